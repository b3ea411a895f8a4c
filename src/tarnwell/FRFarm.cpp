#include "tarnwell/FRFarm.h"

#include "tarnwell/FRSequence.h"
#include "tarnwell/FolderListing.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace tarnwell {

namespace {

// The shared file is read by another program: "." and English month names always.
const verdane::FormatSettings& fileFormat() {
    static const verdane::FormatSettings invariant;
    return invariant;
}

// A name the reader would split or trim is written as comma text in double quotes.
std::string csvName(const std::string& name) {
    const bool quote = name.find_first_of(",\"") != std::string::npos ||
                       (!name.empty() && (name.front() == ' ' || name.back() == ' '));
    if (!quote) return name;
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

// The text in Windows-1252, as the reader expects without a byte-order mark; a text that code
// page cannot hold goes out as UTF-8 behind its byte-order mark, so that no name is lost.
std::string csvBytes(const std::string& text) {
    std::string narrow = verdane::Utf8ToCp1252(text);
    if (verdane::Cp1252ToUtf8(narrow) == text) return narrow;
    return "\xEF\xBB\xBF" + text;
}

std::string farmFileName(const std::string& farmName, std::int32_t day, const std::string& folder) {
    const std::string stem = folder + "/" + (farmName.empty() ? std::string("Farm") : farmName) +
                             " " + verdane::FormatDateTime("dd mmm yy", day, fileFormat());
    std::error_code error;
    std::string name = stem + ".csv";
    for (int k = 1; std::filesystem::exists(std::filesystem::symlink_status(name, error)); ++k)
        name = stem + std::to_string(k) + ".csv";
    return name;
}

// Writes the day's lines for the paddocks given (in order); the first free name is taken, and a
// file that appears under it meanwhile is kept and the next name tried.
std::string writeDayFile(const std::string& farmName, std::int32_t day,
                         const std::vector<const TFRPaddock*>& paddocks,
                         const std::string& folder) {
    std::string text;
    for (const TFRPaddock* paddock : paddocks) {
        text += csvName(paddock->Name()) + "," +
                verdane::FormatFloat("0.0", paddock->GetMeanByDate(day), fileFormat()) + "\r\n";
    }
    if (text.empty()) return {};
    const std::string bytes = csvBytes(text);
    for (;;) {
        const std::string name = farmFileName(farmName, day, folder);
        if (verdane::WriteNewFileAtomically(name, bytes)) return name;
    }
}

}  // namespace

std::string TFREvent::GetCSVFileName(const std::string& folder) const {
    return farmFileName(m_parent.Parent().Name(), m_date, folder);
}

std::string TFREvent::WriteCSVFile(const std::string& folder) const {
    const TFRPaddockList& list = m_parent.Parent().Paddocks();
    std::vector<const TFRPaddock*> paddocks;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetPaddock(i).GetAnyByDate(m_date)) paddocks.push_back(&list.GetPaddock(i));
    return writeDayFile(m_parent.Parent().Name(), m_date, paddocks, folder);
}

TFREvent& TFREventList::Add(std::int32_t date) {
    m_byDate.emplace(date, m_events.Count());
    return m_events.Add(std::make_unique<TFREvent>(*this, date));
}

void TFREventList::Clear() {
    m_events.Clear();
    m_byDate.clear();
}

TFREvent& TFREventList::FindOrCreateByDate(std::int32_t date) {
    const auto found = m_byDate.find(date);
    if (found != m_byDate.end()) return m_events.Get(found->second);
    return Add(date);
}

void TFRFarm::Clear() {
    m_paddocks.Clear();
    m_events.Clear();
}

void TFRFarm::ReadData(const std::string& folder) {
    for (const ListedEntry& entry : ListFolder(folder)) {
        auto paddock = std::make_unique<TFRPaddock>(entry.Name);
        paddock->ReadData(entry.Path);
        m_paddocks.Add(std::move(paddock));
    }
}

std::vector<std::string> TFRFarm::WriteCSVFiles(const std::string& folder) {
    m_events.Clear();
    m_paddocks.Sort();
    // The paddocks of each day in sorted order, gathered once: the same lines as each event's
    // own scan of every paddock, in time proportional to the readings.
    std::unordered_map<std::int32_t, std::vector<const TFRPaddock*>> paddocksByDay;
    for (int p = 0; p < m_paddocks.Count(); ++p) {
        const TFRPaddock& paddock = m_paddocks.GetPaddock(p);
        for (int s = 0; s < paddock.Count(); ++s) {
            const TFRSequence& sequence = paddock.GetSequence(s);
            bool first = true;
            std::int32_t last = 0;
            for (int r = 0; r < sequence.Count(); ++r) {
                const std::int32_t date = sequence.GetReading(r).Date;
                if (!first && date == last) continue;
                first = false;
                last = date;
                m_events.FindOrCreateByDate(date);
                std::vector<const TFRPaddock*>& day = paddocksByDay[date];
                if (day.empty() || day.back() != &paddock) day.push_back(&paddock);
            }
        }
    }
    std::vector<std::string> written;
    for (int e = 0; e < m_events.Count(); ++e) {
        const std::int32_t day = m_events.GetEvent(e).Date();
        std::string path = writeDayFile(m_name, day, paddocksByDay[day], folder);
        if (!path.empty()) written.push_back(std::move(path));
    }
    return written;
}

}  // namespace tarnwell
