#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {
class TPaddock;
}  // namespace verdane

namespace verdane::meters {

// A meter's identity of a paddock, farm × 1000 + paddock; none when that passes the 32-bit
// range, where it would wrap onto another paddock's identity.
std::optional<std::int32_t> MeterPaddockID(std::int32_t farmID, std::int32_t paddockID);
// Raises Error naming the farm and paddock when they form no identity.
void CheckMeterPaddockID(std::int32_t farmID, std::int32_t paddockID);

// One reading summary of one paddock from a C-Dax pasture meter, with the farm paddock matched
// or chosen for it (not owned; null when none). Owned by its record list.
class TCDAXRecord {
public:
    std::int32_t Session() const { return FSession; }
    std::int32_t FarmID() const { return FFarmID; }
    std::int32_t PaddockID() const { return FPaddockID; }
    std::int32_t RecordCount() const { return FRecordCount; }
    float Height() const { return FHeight; }
    float Intercept() const { return FIntercept; }
    float Slope() const { return FSlope; }
    std::int32_t Downloads() const { return FDownloads; }
    TPaddock* Paddock() const { return FPaddock; }
    void SetPaddock(TPaddock* paddock) { FPaddock = paddock; }

    // Farm × 1000 + paddock: the meter's identity of the paddock. The lists make only records
    // whose identity fits (MeterPaddockID).
    std::int32_t CDaxID() const {
        return static_cast<std::int32_t>(std::int64_t{FFarmID} * 1000 + FPaddockID);
    }
    std::string CDaxIDAsString() const { return std::to_string(CDaxID()); }
    // Intercept + height × slope in double precision (kg DM/ha).
    float Cover() const;

    std::int32_t FSession = 0;
    std::int32_t FFarmID = 0;
    std::int32_t FPaddockID = 0;
    std::int32_t FRecordCount = 0;
    float FHeight = 0.0f;
    float FIntercept = 0.0f;
    float FSlope = 0.0f;
    std::int32_t FDownloads = 0;
    TPaddock* FPaddock = nullptr;
};

// The records of one reading in order, with the error text of the reading (empty when none).
// Owns its records.
class TCDAXRecordList {
public:
    TCDAXRecord& Add();
    // A record of those five fields, the others 0. Raises Error, adding nothing, when the farm
    // and paddock form no identity (MeterPaddockID).
    TCDAXRecord& Add1(std::int32_t farmID, std::int32_t paddockID, float height, float intercept,
                      float slope);
    void Clear();
    int Count() const { return static_cast<int>(m_records.size()); }
    TCDAXRecord& GetRecord(int index) const {
        return *m_records.at(static_cast<std::size_t>(index));
    }
    bool Any() const { return !m_records.empty(); }
    bool AnyPaddocks() const;
    // Removes the records whose height is 0.
    void RemoveEmptyRecords();
    // Removes the records downloaded before (Downloads above 0).
    void RemoveOldRecords();
    // By CDaxID, ascending; records of one ID keep their order.
    void Sort();

    std::string FError;

private:
    std::vector<std::unique_ptr<TCDAXRecord>> m_records;
};

// Where a reading gets the meter's summary text: the meter software's automation server where
// there is one. GetSummary is called on the reading's own thread; empty when the server cannot
// be reached or the call fails.
class CDaxSummarySource {
public:
    virtual ~CDaxSummarySource() = default;
    virtual std::optional<std::string> GetSummary(std::int32_t port) = 0;
};

// The source in force; null when none is registered (this platform registers none, so a reading
// ends without records).
std::shared_ptr<CDaxSummarySource> RegisteredCDaxSummarySource();
// Registers a source for a scope; the one before returns when it ends.
class CDaxSummarySourceScope {
public:
    explicit CDaxSummarySourceScope(std::shared_ptr<CDaxSummarySource> source);
    ~CDaxSummarySourceScope();
    CDaxSummarySourceScope(const CDaxSummarySourceScope&) = delete;
    CDaxSummarySourceScope& operator=(const CDaxSummarySourceScope&) = delete;

private:
    std::shared_ptr<CDaxSummarySource> m_previous;
};

// Reads a C-Dax meter once on a thread of its own. Created with an empty record list; the owner
// sets FPort, calls Start and, once Finished answers true, reads Data() on its own thread. The
// reading shares its record list and source with the thread, so an owner that abandons a reading
// still in progress (Cancel: the meter call cannot be interrupted) and frees the importer leaves
// the late reading writing into a list of its own.
class TCDAXImporter {
public:
    static constexpr const char* XP1Error = "Verdane cannot read from XP1 device";

    TCDAXImporter();
    // A reading still running is abandoned, never waited for.
    ~TCDAXImporter();
    TCDAXImporter(const TCDAXImporter&) = delete;
    TCDAXImporter& operator=(const TCDAXImporter&) = delete;

    TCDAXRecordList& Data() const { return *FData; }

    // Runs Execute on a thread of its own with the registered source; once per importer.
    void Start();
    // The reading on the calling thread: clears the error, asks the registered source for the
    // summary of FPort and reads it.
    void Execute();
    // Whether a started reading has ended; waits up to `milliseconds` for it.
    bool WaitFor(int milliseconds);
    bool Started() const { return m_reading != nullptr; }
    // Stops waiting for a reading in progress: the thread goes on alone, into a list of its own;
    // Data() is an empty list from now on.
    void Abandon();
    // Appends the eight fixed test records (intercept 750, slope 18.6) on the calling thread.
    void FillWithTestData();

    // The summary grammar: tokens at "|" and white space (double quotes keep blanks), the
    // "MAJOR"/"MINOR" version items, the XP1 rule and the data lines of at least 7 integers. A
    // data line whose farm and paddock form no identity is left out, and FError says how many
    // were.
    static void ReadSummary(std::string_view summary, TCDAXRecordList& list);

    std::int32_t FPort = 0;

private:
    struct Reading;

    std::shared_ptr<TCDAXRecordList> FData;
    std::shared_ptr<Reading> m_reading;
};

}  // namespace verdane::meters
