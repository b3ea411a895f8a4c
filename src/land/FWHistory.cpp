/*
 * Turns the crops and nitrogen applications that touch one paddock into a dated list of entries.
 * Build makes the entries, sorts them and marks the list intact; AddIfNew instead merges
 * ready-made entries and drops repeats, leaving the sorting to the caller. Entries point back at
 * the land events without owning them, so they must not be used after those events are gone.
 */
#include "land/FWHistory.h"

#include "dairy/Feed.h"
#include "farm/Paddock.h"
#include "farm/PastoralBlock.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "platform/rtl/FormatDateTime.h"

#include <algorithm>
#include <cmath>

namespace verdane {

std::int32_t TFWEvent::DateInt() const {
    // Floor goes to the earlier day even below zero: -1.25 gives -2, where a bare cast would give
    // -1.
    return static_cast<std::int32_t>(std::floor(Date));
}

std::string TFWEvent::DateAsString() const {
    return FormatDateTime("dd mmm yy", Date);
}

bool TFWEvent::Equals(const TFWEvent& other) const {
    // A crop's two entries share Data, so the caption is what tells Into from Out of.
    return Data == other.Data && Caption == other.Caption;
}

TFWEvent& TFWHistory::Add() {
    return *m_events.emplace_back(std::make_unique<TFWEvent>());
}

bool TFWHistory::AddIfNew(std::unique_ptr<TFWEvent> event) {
    for (const auto& present : m_events)
        if (present->Equals(*event)) return false;
    m_events.push_back(std::move(event));
    return true;
}

void TFWHistory::Sort() {
    // Stable, so entries of one date keep the order they were added in: a crop that starts and
    // ends on the same date still shows Into first.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const auto& a, const auto& b) { return a->Date < b->Date; });
}

void TFWHistory::Build(const TPaddock& paddock) {
    Clear();
    if (TPastoralBlock* block = paddock.Block()) {
        TCropList& crops = block->Crops();
        for (int i = 0; i < crops.Count(); ++i) {
            TCrop& crop = *crops.GetCrop(i);
            if (!crop.IncludesPaddock(paddock)) continue;
            const std::string feed = crop.Feed() ? crop.Feed()->Name() : std::string();
            TFWEvent& into = Add();
            into.Caption = "Into " + feed;
            into.Date = crop.Date1();
            into.Data = &crop;
            into.LandEvent = &crop;
            into.DataCode = TDataCode::dcCrop;
            into.CanDelete = true;
            into.Flagged = crop.Flagged();
            // The flag passes to this entry alone; building another paddock's history finds it
            // cleared unless it has been set again.
            crop.SetFlagged(false);
            // CanDelete and Flagged keep their default of false here, so of a crop's two entries
            // only Into can carry them.
            TFWEvent& out = Add();
            out.Caption = "Out of " + feed;
            out.Date = crop.Date2();
            out.Data = &crop;
            out.LandEvent = &crop;
            out.DataCode = TDataCode::dcCrop;
        }
        TNitrogenList& nitrogen = block->Nitrogen();
        for (int i = 0; i < nitrogen.Count(); ++i) {
            TNitrogen& application = *nitrogen.GetNitrogen(i);
            if (!application.IncludesPaddock(paddock)) continue;
            TFWEvent& entry = Add();
            entry.Caption = "Apply N";
            entry.Date = application.Date1();
            entry.Data = &application;
            entry.LandEvent = &application;
            entry.DataCode = TDataCode::dcNitr;
            entry.CanDelete = true;
            entry.Flagged = application.Flagged();
            application.SetFlagged(false);
        }
    }
    Sort();
    m_intact = true;
}

}  // namespace verdane
