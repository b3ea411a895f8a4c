/*
 * Checks how a C-Dax meter's summary text becomes a list of records and how the importer fetches
 * that text on a thread of its own. The parsing tests hand strings straight to ReadSummary, which
 * fills a list with the accepted records and puts any error text in the same list's FError. The
 * importer tests register a fake source through a scope object, start the reading, wait for it to
 * end and only then look at the importer's list. Sorting and the removal of empty or already
 * downloaded records are separate steps on that list, so they are tested without a meter.
 */
#include "meters/CDax.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace verdane::meters {
namespace {

// A meter answering a fixed summary, after a pause when asked.
class FixedSummary : public CDaxSummarySource {
public:
    // A missing summary stands for a meter that gives no answer, which differs from an answer with
    // empty text.
    explicit FixedSummary(std::optional<std::string> summary,
                          std::chrono::milliseconds pause = std::chrono::milliseconds(0))
        : m_summary(std::move(summary)), m_pause(pause) {}
    std::optional<std::string> GetSummary(std::int32_t port) override {
        askedPort = port;
        // Sleeps on the calling thread, which is the importer's own when the reading was begun
        // with Start.
        std::this_thread::sleep_for(m_pause);
        return m_summary;
    }
    std::int32_t askedPort = -1;

private:
    std::optional<std::string> m_summary;
    std::chrono::milliseconds m_pause;
};

// Has eight comma-separated fields like a data line, yet must never produce a record.
const char* const SummaryHeading = "SESSION,FARM,PADDOCK,COUNT,HEIGHT,INTERCEPT,SLOPE,DOWNLOADS";

TEST(CDaxSummary, ADataLineGivesARecordOfItsFields) {
    TCDAXRecordList list;
    TCDAXImporter::ReadSummary(std::string(SummaryHeading) + "|12,1,7,30,85,700,186,0", list);
    ASSERT_EQ(list.Count(), 1);
    const TCDAXRecord& record = list.GetRecord(0);
    EXPECT_EQ(record.Session(), 12);
    EXPECT_EQ(record.FarmID(), 1);
    EXPECT_EQ(record.PaddockID(), 7);
    EXPECT_EQ(record.RecordCount(), 30);
    EXPECT_EQ(record.Height(), 85.0f);
    EXPECT_EQ(record.Intercept(), 700.0f);
    // The meter sends the slope in tenths, so 186 is read as 18.6.
    EXPECT_FLOAT_EQ(record.Slope(), 18.6f);
    EXPECT_EQ(record.Downloads(), 0);
    EXPECT_EQ(record.CDaxID(), 1007);
    EXPECT_EQ(record.CDaxIDAsString(), "1007");
    // Intercept + height * slope: 700 + 85 * 18.6 = 2281.
    EXPECT_FLOAT_EQ(record.Cover(), 2281.0f);
    EXPECT_EQ(record.Paddock(), nullptr);
    EXPECT_EQ(list.FError, "");
}

TEST(CDaxSummary, VersionItemsLinesAndFieldsAsTheGrammarReadsThem) {
    // Major 03 is taken only with a minor that starts with "0", so 00 and 01 pass while 10 and 20
    // give the XP1 error and no records; major 04 passes even with minor 10. Bars, tabs and line
    // breaks all separate lines. A line needs at least seven fields, and only the eighth, the
    // download count, may be left out.
    const struct {
        const char* name;
        std::string summary;
        int records;
        const char* error;
    } cases[] = {
        {"XP1 device", "MAJOR = 03 MINOR = 10|1,1,1,5,80,700,186,0", 0, TCDAXImporter::XP1Error},
        {"minor 00", "MAJOR = 03 MINOR = 00|1,1,1,5,80,700,186,0", 1, ""},
        {"major 04", "MAJOR = 04|MINOR = 10|1,1,1,5,80,700,186,0", 1, ""},
        {"minor 20", "MAJOR = 03 MINOR = 20|1,1,1,5,80,700,186,0", 0, TCDAXImporter::XP1Error},
        {"minor 01", "MAJOR = 03 MINOR = 01|1,1,1,5,80,700,186,0", 1, ""},
        {"no version items", "1,1,1,5,80,700,186,0\r\n1,1,2,5,80,700,186,0", 2, ""},
        // Major 03 without a minor keeps the two blanks, which do not start with "0".
        {"major 03 alone", "MAJOR = 03|1,1,1,5,80,700,186,0", 0, TCDAXImporter::XP1Error},
        {"an equals sign at the end", "1,1,1,5,80,700,186,0 MAJOR =", 1, ""},
        {"heading line", std::string(SummaryHeading), 0, ""},
        {"six fields", "1,1,1,5,80,700", 0, ""},
        {"seven fields", "1,1,1,5,80,700,186", 1, ""},
        {"tabs and line breaks", "\t1,1,1,5,80,700,186,2\n\n2,1,1,5,80,700,186,0\t", 2, ""},
        {"empty", "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case, so no record or error carries over from the one before.
        TCDAXRecordList list;
        TCDAXImporter::ReadSummary(c.summary, list);
        EXPECT_EQ(list.Count(), c.records);
        EXPECT_EQ(list.FError, c.error);
    }
}

TEST(CDaxSummary, FieldsThatAreNotIntegersReadAsZeroAndExtraFieldsAreIgnored) {
    TCDAXRecordList list;
    TCDAXImporter::ReadSummary("4,x,7,30,8.5,700,186,3,99,100|5,1,\"2\",1,60,,,", list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetRecord(0).FarmID(), 0);
    EXPECT_EQ(list.GetRecord(0).PaddockID(), 7);
    // 8.5 is not an integer, so it reads as 0 and is not cut down to 8. The two fields after the
    // eighth are dropped.
    EXPECT_EQ(list.GetRecord(0).Height(), 0.0f);
    EXPECT_EQ(list.GetRecord(0).Downloads(), 3);
    // A quoted field is read without its quotes; empty fields read 0.
    EXPECT_EQ(list.GetRecord(1).PaddockID(), 2);
    EXPECT_EQ(list.GetRecord(1).Height(), 60.0f);
    EXPECT_EQ(list.GetRecord(1).Intercept(), 0.0f);
    EXPECT_EQ(list.GetRecord(1).Downloads(), 0);
}

TEST(CDaxSummary, ARecordWhoseFarmAndPaddockFormNoIDIsRefused) {
    // The identity farm * 1000 + paddock must fit in 32 signed bits. 2147483 * 1000 + 647 is
    // exactly the largest value, 2147483647, and a paddock of 648 is one too many; at the lower
    // end -2147483 * 1000 - 648 is the smallest and -649 goes past it.
    const struct {
        const char* name;
        const char* line;
        int records;
    } cases[] = {
        {"the largest ID", "1,2147483,647,30,85,700,186,0", 1},
        {"the smallest ID", "1,-2147483,-648,30,85,700,186,0", 1},
        {"a farm past the range", "1,2147483647,5,30,85,700,186,0", 0},
        {"one past the largest", "1,2147483,648,30,85,700,186,0", 0},
        {"one below the smallest", "1,-2147483,-649,30,85,700,186,0", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TCDAXRecordList list;
        TCDAXImporter::ReadSummary(std::string(SummaryHeading) + "|" + row.line, list);
        ASSERT_EQ(list.Count(), row.records);
        if (row.records == 1) {
            // Worked out in 64 bits, so the expected value cannot itself overflow.
            const std::int64_t expected =
                std::int64_t{list.GetRecord(0).FarmID()} * 1000 + list.GetRecord(0).PaddockID();
            EXPECT_EQ(list.GetRecord(0).CDaxID(), expected);
            EXPECT_EQ(list.FError, "");
        } else {
            EXPECT_NE(list.FError.find("no paddock ID"), std::string::npos) << list.FError;
        }
    }
    // A refused line among good ones leaves the good ones.
    TCDAXRecordList list;
    // The refused line comes first, which shows that reading goes on after it.
    TCDAXImporter::ReadSummary("1,2147483647,5,30,85,700,186,0|1,1,7,30,85,700,186,0", list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetRecord(0).CDaxID(), 1007);
    // Adding a record directly reports the same overflow by throwing, and the list keeps its
    // count.
    EXPECT_THROW(list.Add1(2147483647, 5, 80, 700, 18.6f), Error);
    EXPECT_EQ(list.Count(), 1);
}

TEST(CDaxRecordList, TestDataSortsByFarmThenPaddock) {
    TCDAXImporter importer;
    importer.FillWithTestData();
    TCDAXRecordList& list = importer.Data();
    ASSERT_EQ(list.Count(), 8);
    // In the fixed order before sorting.
    EXPECT_EQ(list.GetRecord(0).CDaxID(), 2110);
    list.Sort();
    // Pairs of farm and paddock, compared as numbers: paddock 60 comes before 110, where a
    // comparison as text would reverse them.
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {0, 2}, {1, 1},  {1, 2},
                                                       {1, 3}, {2, 1}, {2, 60}, {2, 110}};
    for (int i = 0; i < list.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.GetRecord(i).FarmID(), expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(list.GetRecord(i).PaddockID(), expected[static_cast<std::size_t>(i)].second);
        EXPECT_EQ(list.GetRecord(i).Intercept(), 750.0f);
        EXPECT_FLOAT_EQ(list.GetRecord(i).Slope(), 18.6f);
    }
    EXPECT_EQ(list.GetRecord(0).Height(), 84.0f);
    // 750 + 84 * 18.6 = 2312.4.
    EXPECT_FLOAT_EQ(list.GetRecord(0).Cover(), 2312.4f);
}

TEST(CDaxRecordList, RemovalsTakeOnlyEmptyOrDownloadedRecords) {
    TCDAXRecordList list;
    // Paddock 1 is empty, 2 is good, 3 was downloaded twice, and 4 is both empty and downloaded.
    // The first removal therefore takes 1 and 4, and the second takes 3.
    TCDAXImporter::ReadSummary(
        "1,1,1,5,0,700,186,0|1,1,2,5,80,700,186,0|1,1,3,5,80,700,186,2|"
        "1,1,4,5,0,700,186,1",
        list);
    ASSERT_EQ(list.Count(), 4);
    list.RemoveEmptyRecords();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetRecord(0).PaddockID(), 2);
    list.RemoveOldRecords();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetRecord(0).PaddockID(), 2);
    // Reading the summary does not assign paddocks.
    EXPECT_FALSE(list.AnyPaddocks());
    list.Clear();
    EXPECT_FALSE(list.Any());
    TCDAXRecord& added = list.Add1(3, 4, 50, 600, 20);
    EXPECT_EQ(added.CDaxID(), 3004);
    // A record added directly belongs to no meter session, so its session stays 0.
    EXPECT_EQ(added.Session(), 0);
}

TEST(CDaxImporter, ReadsTheRegisteredSourceOnItsOwnThread) {
    auto source = std::make_shared<FixedSummary>("MAJOR = 04|2,1,7,30,85,700,186,0");
    const CDaxSummarySourceScope scope(source);
    TCDAXImporter importer;
    // Set before Start, as the reading thread passes it on to the source.
    importer.FPort = 3;
    importer.Start();
    // The list may be read once WaitFor has returned true, because the thread has then finished
    // filling it.
    ASSERT_TRUE(importer.WaitFor(5000));
    EXPECT_EQ(source->askedPort, 3);
    ASSERT_EQ(importer.Data().Count(), 1);
    EXPECT_EQ(importer.Data().GetRecord(0).CDaxID(), 1007);
}

TEST(CDaxImporter, WithoutASourceOrAnAnswerTheReadingEndsEmptyWithoutAnError) {
    {
        TCDAXImporter importer;
        // Planted so the test can tell that a new reading clears the previous error even when it
        // finds no source.
        importer.Data().FError = "old";
        importer.Start();
        ASSERT_TRUE(importer.WaitFor(5000));
        EXPECT_FALSE(importer.Data().Any());
        EXPECT_EQ(importer.Data().FError, "");
    }
    const CDaxSummarySourceScope scope(std::make_shared<FixedSummary>(std::nullopt));
    TCDAXImporter importer;
    // Runs the reading on the test's own thread, so no wait is needed.
    importer.Execute();
    EXPECT_FALSE(importer.Data().Any());
    EXPECT_EQ(importer.Data().FError, "");
}

TEST(CDaxImporter, AnAbandonedReadingFinishesIntoItsOwnList) {
    auto source =
        std::make_shared<FixedSummary>("1,1,7,30,85,700,186,0", std::chrono::milliseconds(300));
    std::weak_ptr<FixedSummary> watched = source;
    const auto started = std::chrono::steady_clock::now();
    {
        // Moving the pointer leaves the test with only the weak one, so the scope and the reading
        // thread alone keep the source alive.
        const CDaxSummarySourceScope scope(std::move(source));
        auto importer = std::make_unique<TCDAXImporter>();
        importer->Start();
        // The source sleeps for 300 ms, so a wait of 10 ms must end with the reading still
        // running.
        EXPECT_FALSE(importer->WaitFor(10));
        importer->Abandon();
        // After Abandon the importer's list stays empty; the late record goes into a list that the
        // thread keeps for itself.
        EXPECT_FALSE(importer->Data().Any());
        importer.reset();
    }
    // Neither abandoning nor freeing waited for the meter.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
    // The thread still holds its source until it ends.
    EXPECT_FALSE(watched.expired());
    // Allows up to two seconds, 200 rounds of 10 ms, for the thread to end and release the last
    // reference.
    for (int i = 0; i < 200 && !watched.expired(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace verdane::meters
