/*
 * Turns the summary text of a pasture meter into a list of paddock records. The text comes from a
 * process-wide registered source, and a reading runs either on the caller's thread through Execute
 * or on its own through Start; both pass the text to ReadSummary, which splits it, checks the
 * version and appends the records. A started reading shares its list with the importer but takes
 * no lock on it, so the owner should touch the list only after WaitFor has answered true.
 * Abandoning a running reading gives the importer a fresh list and leaves the old one to the
 * thread.
 */
#include "meters/CDax.h"

#include "platform/rtl/Error.h"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

namespace verdane::meters {

namespace {

// Guards only the pointer below. Readers copy the pointer under it and call the source after
// letting go, so a slow meter call does not block registration.
std::mutex g_cdaxSourceMutex;
std::shared_ptr<CDaxSummarySource> g_cdaxSource;

bool isCDaxBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Splits at white space and at `separator`; a double-quoted run keeps its blanks and separators
// and loses its quotes. Empty tokens between two separators are kept, as comma text has them.
std::vector<std::string> splitCDaxTokens(std::string_view text, char separator) {
    // With a comma as separator, "a,,b" gives "a", "" and "b", and "a," gives "a" and "". Empty or
    // blank text gives no tokens.
    std::vector<std::string> tokens;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        while (i < n && isCDaxBlank(text[i])) ++i;
        if (i >= n) break;
        std::string token;
        bool isQuoted = false;
        while (i < n) {
            const char c = text[i];
            if (isQuoted) {
                if (c == '"') {
                    // Inside quotes a doubled quote stands for one quote character; a single one
                    // ends the quoted run but not the token, so ab"c d"e is the one token abc de.
                    // A run that is not closed reaches to the end of the text.
                    if (i + 1 < n && text[i + 1] == '"') {
                        token += '"';
                        ++i;
                    } else {
                        isQuoted = false;
                    }
                } else {
                    token += c;
                }
                ++i;
                continue;
            }
            if (c == '"') {
                isQuoted = true;
                ++i;
                continue;
            }
            if (c == separator || isCDaxBlank(c)) break;
            token += c;
            ++i;
        }
        tokens.push_back(std::move(token));
        while (i < n && isCDaxBlank(text[i])) ++i;
        // A separator ends this token; one at the very end leaves an empty last token.
        if (i < n && text[i] == separator) {
            ++i;
            while (i < n && isCDaxBlank(text[i])) ++i;
            if (i >= n) tokens.emplace_back();
        }
    }
    return tokens;
}

// A decimal integer, else 0.
std::int32_t cdaxInteger(const std::string& field) {
    std::size_t start = 0;
    // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over.
    if (!field.empty() && field[0] == '+') start = 1;
    std::int32_t value = 0;
    const char* first = field.data() + start;
    const char* last = field.data() + field.size();
    if (first == last) return 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole field must be a number in the 32-bit range: "12x", "4.5" and 3000000000 all give
    // 0.
    if (error != std::errc() || end != last) return 0;
    return value;
}

}  // namespace

float TCDAXRecord::Cover() const {
    // Worked out in double and rounded to float once at the end: intercept 750, height 76 and
    // slope 18.6 give about 2163.6.
    return static_cast<float>(static_cast<double>(FIntercept) +
                              static_cast<double>(FHeight) * static_cast<double>(FSlope));
}

TCDAXRecord& TCDAXRecordList::Add() {
    // Each record has its own allocation, so a reference to it stays valid while the list grows or
    // is sorted, until the record is removed or the list cleared.
    m_records.push_back(std::make_unique<TCDAXRecord>());
    return *m_records.back();
}

std::optional<std::int32_t> MeterPaddockID(std::int32_t farmID, std::int32_t paddockID) {
    // Computed in 64 bits so that the range check sees the true value: farm 2147483 with paddock
    // 647 just fits, with paddock 648 it does not.
    const std::int64_t id = std::int64_t{farmID} * 1000 + paddockID;
    if (id < std::numeric_limits<std::int32_t>::min() ||
        id > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(id);
}

void CheckMeterPaddockID(std::int32_t farmID, std::int32_t paddockID) {
    if (!MeterPaddockID(farmID, paddockID))
        throw Error("The meter record of farm " + std::to_string(farmID) + " and paddock " +
                    std::to_string(paddockID) +
                    " has no paddock ID: 1000 times the farm plus the paddock lies beyond the "
                    "32-bit range.");
}

TCDAXRecord& TCDAXRecordList::Add1(std::int32_t farmID, std::int32_t paddockID, float height,
                                   float intercept, float slope) {
    // Checked before Add, which has already put its record in the list when it returns.
    CheckMeterPaddockID(farmID, paddockID);
    TCDAXRecord& record = Add();
    record.FFarmID = farmID;
    record.FPaddockID = paddockID;
    record.FHeight = height;
    record.FIntercept = intercept;
    record.FSlope = slope;
    return record;
}

void TCDAXRecordList::Clear() {
    m_records.clear();
}

bool TCDAXRecordList::AnyPaddocks() const {
    return std::any_of(m_records.begin(), m_records.end(),
                       [](const auto& record) { return record->Paddock() != nullptr; });
}

void TCDAXRecordList::RemoveEmptyRecords() {
    // An exact comparison is enough for heights read from a summary, which are whole numbers. A
    // height field that could not be read became 0 and its record goes too.
    std::erase_if(m_records, [](const auto& record) { return record->Height() == 0.0f; });
}

void TCDAXRecordList::RemoveOldRecords() {
    std::erase_if(m_records, [](const auto& record) { return record->Downloads() > 0; });
}

void TCDAXRecordList::Sort() {
    // Moves the owning pointers and not the records. Farm 1 paddock 3 (1003) comes before farm 2
    // paddock 1 (2001).
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const auto& a, const auto& b) { return a->CDaxID() < b->CDaxID(); });
}

std::shared_ptr<CDaxSummarySource> RegisteredCDaxSummarySource() {
    const std::lock_guard lock(g_cdaxSourceMutex);
    // Returns a shared copy, so a source in use stays alive even when its scope ends during the
    // call.
    return g_cdaxSource;
}

CDaxSummarySourceScope::CDaxSummarySourceScope(std::shared_ptr<CDaxSummarySource> source) {
    const std::lock_guard lock(g_cdaxSourceMutex);
    // A null source is accepted and hides the one before it; readings then end without records.
    m_previous = std::exchange(g_cdaxSource, std::move(source));
}

CDaxSummarySourceScope::~CDaxSummarySourceScope() {
    const std::lock_guard lock(g_cdaxSourceMutex);
    // Puts back what this scope found, so nested scopes must end in the reverse order of their
    // creation.
    g_cdaxSource = std::move(m_previous);
}

// What the reading thread and its owner share: the end flag under its mutex.
struct TCDAXImporter::Reading {
    std::mutex mutex;
    std::condition_variable ended;
    bool isEnded = false;
    // Used by the owner alone. A std::thread destroyed while joinable ends the program, so the
    // importer's destructor goes through Abandon, which joins or detaches it.
    std::thread thread;
};

namespace {

void readCDaxMeter(CDaxSummarySource* source, std::int32_t port, TCDAXRecordList& list) {
    // Only the error text is cleared; records already in the list stay, and new ones are added
    // after them.
    list.FError.clear();
    if (!source) return;
    std::optional<std::string> summary;
    try {
        summary = source->GetSummary(port);
    } catch (const std::exception&) {
        // A failed call is an absent server: no records and no error text.
        summary.reset();
    }
    if (summary) TCDAXImporter::ReadSummary(*summary, list);
}

}  // namespace

TCDAXImporter::TCDAXImporter() : FData(std::make_shared<TCDAXRecordList>()) {}

TCDAXImporter::~TCDAXImporter() {
    Abandon();
}

void TCDAXImporter::Start() {
    // m_reading is not reset, even by Abandon, so a second Start does nothing.
    if (m_reading) return;
    m_reading = std::make_shared<Reading>();
    m_reading->thread = std::thread(
        [reading = m_reading, list = FData, source = RegisteredCDaxSummarySource(), port = FPort] {
            readCDaxMeter(source.get(), port, *list);
            // The flag is set after the list is complete and under the mutex, so an owner that
            // sees it set also sees all the records.
            const std::lock_guard lock(reading->mutex);
            reading->isEnded = true;
            reading->ended.notify_all();
        });
}

void TCDAXImporter::Execute() {
    // Holds the source for the length of the call. This writes to the same list as a started
    // reading, so it must not run beside one.
    const std::shared_ptr<CDaxSummarySource> source = RegisteredCDaxSummarySource();
    readCDaxMeter(source.get(), FPort, *FData);
}

bool TCDAXImporter::WaitFor(int milliseconds) {
    // Without a Start there is nothing to wait for, and the answer is true at once. A wait of 0
    // milliseconds merely asks for the state.
    if (!m_reading) return true;
    std::unique_lock lock(m_reading->mutex);
    const bool isEnded = m_reading->ended.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                                   [this] { return m_reading->isEnded; });
    lock.unlock();
    if (isEnded && m_reading->thread.joinable()) m_reading->thread.join();
    return isEnded;
}

void TCDAXImporter::Abandon() {
    if (!m_reading || !m_reading->thread.joinable()) return;
    bool isEnded = false;
    {
        const std::lock_guard lock(m_reading->mutex);
        isEnded = m_reading->isEnded;
    }
    // A finished reading is joined and its records stay in Data().
    if (isEnded) {
        m_reading->thread.join();
        return;
    }
    // The thread holds the reading, its list and its source; this side lets go of them.
    m_reading->thread.detach();
    // References taken from Data() before this point belong to the thread's list and may dangle
    // once it ends; Data() must be asked again.
    FData = std::make_shared<TCDAXRecordList>();
}

void TCDAXImporter::FillWithTestData() {
    static constexpr struct {
        std::int32_t farm, paddock;
        float height;
    } testRecords[] = {{2, 110, 76}, {2, 60, 68}, {2, 1, 126}, {1, 3, 10},
                       {1, 2, 96},   {1, 1, 34},  {0, 2, 102}, {0, 1, 84}};
    // The records go in by descending CDaxID, from 2110 down to 1, so Sort reverses them.
    for (const auto& record : testRecords)
        FData->Add1(record.farm, record.paddock, record.height, 750.0f, 18.6f);
}

void TCDAXImporter::ReadSummary(std::string_view summary, TCDAXRecordList& list) {
    const std::vector<std::string> tokens = splitCDaxTokens(summary, '|');
    // The blanks stand for a missing item. A summary with major "03" and no minor therefore counts
    // as an XP1 device, since a blank is not '0'.
    std::string major = "  ";
    std::string minor = "  ";
    // The bounds leave a neighbour on both sides of each "=". The sign must be a token of its own:
    // "MAJOR = 03" is recognised, "MAJOR=03" is a single token and is not. If an item is repeated,
    // the last one counts.
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
        if (tokens[i] != "=") continue;
        if (tokens[i - 1] == "MAJOR") major = tokens[i + 1];
        if (tokens[i - 1] == "MINOR") minor = tokens[i + 1];
    }
    // The minor version's leading character: XP1 devices answer minor versions 10 and up.
    if (major == "03" && (minor.empty() || minor[0] != '0')) {
        // With major "03", minor "12" ends here and minor "07" is read on. No data line has been
        // read yet, so the list gains no records.
        list.FError = XP1Error;
        return;
    }
    int refused = 0;
    for (const std::string& token : tokens) {
        // White space has already split the summary, so a data line with blanks after its commas
        // is one token only when it is quoted. The token 12,1,3,40,85,750,186 gives session 12,
        // farm 1, paddock 3, 40 readings, height 85, intercept 750 and slope 18.6.
        const std::vector<std::string> fields = splitCDaxTokens(token, ',');
        // Drops the column heading and the short tokens, among them the version items.
        if (fields.size() < 7 || fields[0] == "SESSION") continue;
        const std::int32_t farm = cdaxInteger(fields[1]);
        const std::int32_t paddock = cdaxInteger(fields[2]);
        // A wrapped identity would match and order the record as another paddock's.
        if (!MeterPaddockID(farm, paddock)) {
            ++refused;
            continue;
        }
        TCDAXRecord& record = list.Add();
        record.FSession = cdaxInteger(fields[0]);
        record.FFarmID = farm;
        record.FPaddockID = paddock;
        record.FRecordCount = cdaxInteger(fields[3]);
        record.FHeight = static_cast<float>(cdaxInteger(fields[4]));
        record.FIntercept = static_cast<float>(cdaxInteger(fields[5]));
        // The meter gives the slope in tenths: 186 becomes 18.6.
        record.FSlope = static_cast<float>(cdaxInteger(fields[6]) / 10.0);
        // The eighth field is optional; without it the count stays 0 and RemoveOldRecords keeps
        // the record.
        if (fields.size() > 7) record.FDownloads = cdaxInteger(fields[7]);
    }
    // Unlike the XP1 error, this text can stand beside records: the acceptable lines of the same
    // summary are in the list.
    if (refused == 1)
        list.FError =
            "1 record of the meter was left out: its farm and paddock numbers form no "
            "paddock ID.";
    else if (refused > 1)
        list.FError = std::to_string(refused) +
                      " records of the meter were left out: their farm and paddock numbers form "
                      "no paddock ID.";
}

}  // namespace verdane::meters
