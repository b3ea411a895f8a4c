#include "tarnwell/FRFarm.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "tarnwell/FRSequence.h"
#include "tarnwell/FolderListing.h"
#include "tarnwell/TempFolder.h"
#include "tarnwell/Termination.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tarnwell {

namespace {

// The shared file is read by another program: "." and English month names always.
const verdane::FormatSettings& fileFormat() {
    static const verdane::FormatSettings invariant;
    return invariant;
}

// Beginnings of names that would put a byte-order mark at the start of a file: U+FEFF itself,
// and "ï»¿", "ÿþ" and "þÿ", whose Windows-1252 bytes are EF BB BF, FF FE and FE FF. Unquoted,
// they would make the reader take the file for UTF-8 or UTF-16.
constexpr std::string_view MarkLookalikes[] = {"\xEF\xBB\xBF", "\xC3\xAF\xC2\xBB\xC2\xBF",
                                               "\xC3\xBF\xC3\xBE", "\xC3\xBE\xC3\xBF"};

// A name the reader would split, trim or take for a byte-order mark is written in double
// quotes, a quote doubled (RFC 4180); inside the quotes line breaks and blanks are kept as they
// are.
std::string csvName(const std::string& name, bool alwaysQuoted = false) {
    bool quote = alwaysQuoted || name.find_first_of(",\"\r\n") != std::string::npos;
    if (!name.empty()) {
        const auto trimmed = [](char c) { return c == ' ' || c == '\t'; };
        quote = quote || trimmed(name.front()) || trimmed(name.back());
    }
    for (const std::string_view mark : MarkLookalikes) quote = quote || name.starts_with(mark);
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

std::string csvStem(const std::string& farmName, std::int32_t day, const std::string& folder) {
    return folder + "/" + CSVFileFarmPart(farmName) + " " +
           verdane::FormatDateTime("dd mmm yy", day, fileFormat());
}

// The first name of the stem no entry has: stem.csv, then stem1.csv, stem2.csv, ...
std::string freeName(const std::string& stem, int& next) {
    std::error_code error;
    for (;; ++next) {
        std::string name = stem + (next == 0 ? std::string() : std::to_string(next)) + ".csv";
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, error))) return name;
    }
}

// The day's file: one line per paddock given (in order), behind a line holding the farm's full
// name as one quoted field when the file name cannot carry it (the reader skips a line of one
// field). Empty when there is no paddock line.
std::string dayFileText(const std::string& farmName, std::int32_t day,
                        const std::vector<const TFRPaddock*>& paddocks) {
    std::string text;
    for (const TFRPaddock* paddock : paddocks) {
        text += csvName(paddock->Name()) + "," +
                verdane::FormatFloat("0.0", paddock->GetMeanByDate(day), fileFormat()) + "\r\n";
    }
    if (text.empty()) return text;
    if (!farmName.empty() && CSVFileFarmPart(farmName) != farmName)
        text = csvName(farmName, true) + "\r\n" + text;
    return csvBytes(text);
}

verdane::FileSystemError writeFailure(const std::string& what, const std::string& path) {
    const std::string reason = std::strerror(errno);
    return verdane::FileSystemError(what + " " + path + ": " + reason, reason);
}

// A new file of the bytes (it must not exist yet), flushed to the disk.
void writeNewFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) throw writeFailure("Unable to create", path);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            const verdane::FileSystemError failure = writeFailure("Unable to write", path);
            ::close(fd);
            throw failure;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0) {
        const verdane::FileSystemError failure = writeFailure("Unable to write", path);
        ::close(fd);
        throw failure;
    }
    if (::close(fd) != 0) throw writeFailure("Unable to write", path);
}

// Writes each day's file into a staging folder beside the output, flushed to the disk, and then
// moves each under the first free name of its day, never over an existing file: a reader never
// sees a part-written file, and the cost stays in proportion to the days (no folder scan per
// file). What is not moved in place goes with the staging folder.
class DayFileWriter {
public:
    explicit DayFileWriter(const std::string& folder) : m_folder(folder) {}

    void Add(const std::string& farmName, std::int32_t day, const std::string& bytes) {
        CheckTermination();
        if (!m_staging) m_staging.emplace(m_folder);
        const std::string staged = m_staging->Path() + "/" + std::to_string(m_staged.size());
        writeNewFile(staged, bytes);
        m_staged.push_back({staged, csvStem(farmName, day, m_folder)});
    }

    std::vector<std::string> Commit() {
        std::vector<std::string> written;
        if (!m_staging) return written;
        for (const Staged& file : m_staged) {
            CheckTermination();
            int next = 0;
            for (;;) {
                std::string name = freeName(file.Stem, next);
                if (verdane::MoveFileIfAbsent(file.Path, name)) {
                    written.push_back(std::move(name));
                    break;
                }
            }
        }
        return written;
    }

private:
    struct Staged {
        std::string Path;
        std::string Stem;
    };
    std::string m_folder;
    std::optional<TempFolder> m_staging;
    std::vector<Staged> m_staged;
};

}  // namespace

std::string CSVFileFarmPart(const std::string& farmName) {
    if (farmName.empty()) return "Farm";
    std::string part;
    for (const char c : farmName) {
        const auto byte = static_cast<unsigned char>(c);
        part += byte < 0x20 || byte == 0x7F ? '_' : c;
    }
    if (part.size() > CSVFileFarmPartLimit) {
        std::size_t cut = CSVFileFarmPartLimit;
        // Back to the start of a character, so that the name stays UTF-8.
        while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80) --cut;
        part.resize(cut);
    }
    return part;
}

std::string TFREvent::GetCSVFileName(const std::string& folder) const {
    int next = 0;
    return freeName(csvStem(m_parent.Parent().Name(), m_date, folder), next);
}

std::string TFREvent::WriteCSVFile(const std::string& folder) const {
    const TFRPaddockList& list = m_parent.Parent().Paddocks();
    std::vector<const TFRPaddock*> paddocks;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetPaddock(i).GetAnyByDate(m_date)) paddocks.push_back(&list.GetPaddock(i));
    const std::string bytes = dayFileText(m_parent.Parent().Name(), m_date, paddocks);
    if (bytes.empty()) return {};
    DayFileWriter writer(folder);
    writer.Add(m_parent.Parent().Name(), m_date, bytes);
    return writer.Commit().front();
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

void TFRFarm::ReadData(const std::string& folder, const TFREntryName& name) {
    for (const ListedEntry& entry : ListFolder(folder)) {
        auto paddock = std::make_unique<TFRPaddock>(entry.Name);
        paddock->ReadData(entry.Path, name.Child(entry.Name));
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
            for (const TFRSequence::DayRun& run : paddock.GetSequence(s).DayRuns()) {
                m_events.FindOrCreateByDate(run.Day);
                std::vector<const TFRPaddock*>& day = paddocksByDay[run.Day];
                if (day.empty() || day.back() != &paddock) day.push_back(&paddock);
            }
        }
    }
    DayFileWriter writer(folder);
    for (int e = 0; e < m_events.Count(); ++e) {
        const std::int32_t day = m_events.GetEvent(e).Date();
        const std::string bytes = dayFileText(m_name, day, paddocksByDay[day]);
        if (!bytes.empty()) writer.Add(m_name, day, bytes);
    }
    return writer.Commit();
}

}  // namespace tarnwell
