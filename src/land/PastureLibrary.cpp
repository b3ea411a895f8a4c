/*
 * Fills two region lists, the library's and the cloud histories', when they are asked for, and
 * gathers the marked sites of both into one coloured list. That list is a cache of plain pointers
 * into the regions: a changed mark only invalidates it, and the next count or lookup rebuilds it.
 * The Y axis range is worked out from the same cache, while the selection is read straight from
 * the list that is chosen.
 */
#include "land/PastureLibrary.h"

#include "Common/ClassRegistry.h"
#include "Common/VerdanePalette.h"
#include "land/HelpModuleFolder.h"
#include "land/PGRegionList.h"
#include "land/PastureHistorySource.h"
#include "land/PastureSite.h"
#include "platform/notify/PleaseWait.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace verdane {

const ClassInfo& TPastureLibrary::Info = RegisterClass<TPastureLibrary>("TPastureLibrary");

TPastureLibrary::TPastureLibrary(TUndoObject* parent)
    : TUndoObject(parent),
      FRegions(std::make_unique<TPGRegionList>(this, 0)),
      FHistory(std::make_unique<TPGRegionList>(this, 1)) {}

// Defined here because the header only declares TPGRegionList, and the unique_ptr members need the
// complete type to delete their lists.
TPastureLibrary::~TPastureLibrary() = default;

void TPastureLibrary::FillRegions() {
    if (FRegions->Loaded()) return;
    FRegions->Clear();
    const std::optional<std::string> folder = HelpModuleFolder::LocalPath();
    std::error_code error;
    const std::filesystem::path file =
        folder ? std::filesystem::path(*folder) / "pgr.lib" : std::filesystem::path();
    // With the error code passed in, a failing file check counts as no file and falls back to the
    // dairy table instead of throwing.
    if (folder && std::filesystem::is_regular_file(file, error))
        FRegions->FillFromFile(file.string(), FCountry);
    else
        FRegions->FillDairy();
    FRegions->SetLoaded(true);
}

void TPastureLibrary::FillHistory() {
    if (!FHistory->Loaded()) loadHistory();
    // Runs on each call, not just after a load, so a time step changed in between is set back to
    // 2.
    for (int r = 0; r < FHistory->Count(); ++r) {
        TPGRegion& region = *FHistory->GetRegion(r);
        for (int s = 0; s < region.Count(); ++s) region.GetSite(s)->SetTimeStep(2);
    }
}

void TPastureLibrary::loadHistory() {
    FHistory->Clear();
    PastureHistorySource* source = RegisteredPastureHistorySource();
    if (source == nullptr) return;
    const PleaseWait progress("Loading Pasture Histories...", 0);
    const std::optional<std::vector<PastureHistoryFarm>> farms = source->LoadFarms();
    if (!farms) return;
    for (const PastureHistoryFarm& farm : *farms) {
        TPGRegion& region = FHistory->Add(farm.Name);
        // A farm without a reply does not stop the loop. The list is still marked as loaded at the
        // end, so later calls do not ask for that farm again.
        if (const std::optional<std::string> reply = source->FetchHistory(farm))
            region.ParseXML(*reply);
    }
    for (int r = 0; r < FHistory->Count(); ++r) {
        TPGRegion& region = *FHistory->GetRegion(r);
        region.AddMean();
        region.AddSpread();
    }
    FHistory->SetLoaded(true);
}

void TPastureLibrary::SetCountry(int country) {
    if (country == FCountry) return;
    FCountry = country;
    FRegions->Clear();
}

void TPastureLibrary::rebuildMarked() {
    m_marked.clear();
    // The list order fixes both the index of a site and its comparison colour, so marking one more
    // library site moves the histories' sites on by one colour.
    for (TPGRegionList* list : {FRegions.get(), FHistory.get()})
        for (int r = 0; r < list->Count(); ++r) {
            TPGRegion& region = *list->GetRegion(r);
            for (int s = 0; s < region.Count(); ++s)
                if (region.GetSite(s)->Marked()) m_marked.push_back(region.GetSite(s));
        }
    for (std::size_t i = 0; i < m_marked.size(); ++i)
        m_marked[i]->SetColor(ComparisonColor(static_cast<int>(i)));
    m_markedValid = true;
}

bool TPastureLibrary::AnyMarked() {
    return MarkedCount() > 0;
}

int TPastureLibrary::MarkedCount() {
    if (!m_markedValid) rebuildMarked();
    return static_cast<int>(m_marked.size());
}

TPastureSite* TPastureLibrary::GetMarkedSite(int index) {
    // MarkedCount also rebuilds a stale list, so the bounds check has to come before m_marked is
    // read.
    if (index < 0 || index >= MarkedCount()) throw ListIndexError(index);
    return m_marked[static_cast<std::size_t>(index)];
}

void TPastureLibrary::UnmarkAll() {
    FRegions->UnmarkAll();
    FHistory->UnmarkAll();
}

int TPastureLibrary::YAxisRange() {
    int range = 50;
    for (int i = 0; i < MarkedCount(); ++i) range = std::max(range, GetMarkedSite(i)->YAxisRange());
    return range;
}

TPGRegion* TPastureLibrary::SelRegion() const {
    return (FSelList == 1 ? FHistory : FRegions)->SelRegion();
}

TPastureSite* TPastureLibrary::SelSite() const {
    TPGRegion* region = SelRegion();
    return region ? region->SelSite() : nullptr;
}

}  // namespace verdane
