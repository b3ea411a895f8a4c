#include "farm/LaterBody.h"

#include "Common/FarmObject.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "farm/MonthlyReportData.h"
#include "farm/QAIssueList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// An object whose content is not built yet.
class TLaterObject : public TLaterBody<TUndoObject> {
public:
    explicit TLaterObject(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}
};

// A list whose items have no class yet.
class TLaterList : public TLaterBody<TFarmList> {
public:
    explicit TLaterList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

TEST(LaterBody, SkipJSONValuePassesOverOneValue) {
    struct Case {
        const char* name;
        const char* json;
        char result;
        const char* rest;
    };
    const Case cases[] = {{"number", " 12, \"b\": 1}", '\0', " \"b\": 1}"},
                          {"last number", " 12}", '}', ""},
                          {"text", " \"a,b\", \"c\": 2}", '\0', " \"c\": 2}"},
                          {"object", " {\"x\": [1, {\"y\": 2}]}, \"c\": 2}", '\0', ", \"c\": 2}"},
                          {"array", " [1, [2, 3], {\"z\": 4}], \"c\": 2}", '\0', ", \"c\": 2}"},
                          {"empty array", " []}", '\0', "}"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStream s{std::string_view(c.json)};
        EXPECT_EQ(SkipJSONValue(s), c.result);
        EXPECT_EQ(s.AsString().substr(s.Position()), c.rest);
    }
    MemoryStream truncated{std::string_view(" {\"x\": [1, 2")};
    EXPECT_THROW(SkipJSONValue(truncated), StreamReadError);
}

TEST(LaterBody, ObjectsWithoutChildrenWriteAnEmptyJSONObject) {
    TLaterObject later(nullptr);
    EXPECT_EQ(later.ToJSON(), "{}\r\n");
    MemoryStream s{std::string_view("{\"days\": [1, 2], \"site\": {\"a\": 1}}")};
    EXPECT_EQ(later.ReadJSON(s), '\0');
    EXPECT_EQ(s.Remaining(), 0u);
}

TEST(LaterBody, ListsWithoutAnItemClassPassOverTheirStoredItems) {
    TLaterList supplements(nullptr);
    MemoryStream json{
        std::string_view("[{\"name\": \"Hay\"}, {\"name\": \"Silage\"}], \"next\": 1}")};
    EXPECT_EQ(supplements.ReadJSON(json), '\0');
    EXPECT_EQ(json.AsString().substr(json.Position()), ", \"next\": 1}");
    EXPECT_EQ(supplements.Count(), 0);

    MemoryStream tagged;
    tagged.WriteUInt8(2);
    tagged.WriteUInt8(9);
    tagged.Seek(0);
    supplements.ReadStream2(tagged);
    EXPECT_EQ(supplements.Count(), 0);

    MemoryStream written;
    supplements.WriteStream2(written);
    EXPECT_EQ(written.Size(), supplements.Size());
    EXPECT_EQ(written.Bytes(), std::vector<std::uint8_t>{0});
}

TEST(LaterBody, TheLegacyFormIsRefusedBothWays) {
    TLaterObject later(nullptr);
    TLaterList supplements(nullptr);
    MemoryStream s;
    EXPECT_THROW(later.WriteStream(s), AbstractError);
    EXPECT_THROW(supplements.WriteStream(s), AbstractError);
    EXPECT_THROW(supplements.ReadStream(s), AbstractError);
}

// The bytes of a stream that a test builds.
std::vector<std::uint8_t> bytesOf(const std::function<void(MemoryStream&)>& build) {
    MemoryStream s;
    build(s);
    return s.Bytes();
}

void zeros(MemoryStream& s, int words) {
    for (int i = 0; i < words; ++i) s.WriteInt32(0);
}

struct EmptyBody {
    const char* name;
    std::function<std::unique_ptr<TUndoObject>()> make;
    // The body as written, and as files of an older version hold it.
    std::vector<std::uint8_t> written;
    std::int16_t olderVersion;
    std::vector<std::uint8_t> older;
};

std::vector<EmptyBody> emptyBodies() {
    return {
        {"quality checks", [] { return std::make_unique<TQAIssueList>(nullptr); },
         bytesOf([](MemoryStream& s) { zeros(s, 1); }), 6213,
         bytesOf([](MemoryStream& s) { zeros(s, 1); })},
        // The current report (name, months, 24 empty lists and series, memos, notes), then no
        // archived reports; before 6505 the archived reports alone.
        {"monthly reports", [] { return std::make_unique<TMonthlyReportData>(nullptr); },
         bytesOf([](MemoryStream& s) { zeros(s, 30); }), 6504,
         bytesOf([](MemoryStream& s) { zeros(s, 1); })},
    };
}

TEST(LaterBody, PlaceholdersWriteAndReadTheirEmptyLegacyBodies) {
    for (const EmptyBody& body : emptyBodies()) {
        SCOPED_TRACE(body.name);
        const std::unique_ptr<TUndoObject> object = body.make();
        MemoryStream written;
        object->WriteStream(written);
        EXPECT_EQ(written.Bytes(), body.written);
        for (const auto& [version, bytes] :
             {std::pair{CurrentFileVersion, body.written}, std::pair{body.olderVersion, body.older}}) {
            SCOPED_TRACE(version);
            ReadingFileScope scope;
            scope.SetVersion(version);
            MemoryStream s(bytes);
            EXPECT_NO_THROW(object->ReadStream(s));
            EXPECT_EQ(s.Remaining(), 0u);
            // Cut anywhere, the body is the stream error.
            for (std::size_t length = 0; length < bytes.size(); ++length) {
                MemoryStream cut(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + length));
                EXPECT_THROW(object->ReadStream(cut), StreamReadError) << length;
            }
        }
    }
}

// What the placeholders cannot keep yet is refused, and the farm's reader names it.
TEST(LaterBody, PlaceholderBodiesHoldingRecordsAreRefused) {
    const auto text = [](MemoryStream& s, const std::string& value) {
        s.WriteInt32(static_cast<std::int32_t>(value.size()));
        s.Write(value);
    };
    const struct {
        const char* name;
        const char* field;
        std::function<std::unique_ptr<TUndoObject>()> make;
        std::vector<std::uint8_t> bytes;
        const char* what;
    } cases[] = {
        {"an ignored issue", "FQA", [] { return std::make_unique<TQAIssueList>(nullptr); },
         bytesOf([&](MemoryStream& s) {
             s.WriteInt32(1);
             text(s, "7Heifers");
         }),
         "quality assurance records are"},
        {"notes of the current report", "FMonthlyReports",
         [] { return std::make_unique<TMonthlyReportData>(nullptr); },
         bytesOf([&](MemoryStream& s) {
             zeros(s, 28);
             text(s, "Dry autumn");
             zeros(s, 1);
         }),
         "monthly reports are"},
        {"a birth of the current report", "FMonthlyReports",
         [] { return std::make_unique<TMonthlyReportData>(nullptr); },
         bytesOf([](MemoryStream& s) {
             zeros(s, 3);
             s.WriteInt32(1);
             zeros(s, 40);
         }),
         "monthly reports are"},
        {"an archived report", "FMonthlyReports",
         [] { return std::make_unique<TMonthlyReportData>(nullptr); },
         bytesOf([&](MemoryStream& s) {
             zeros(s, 29);
             s.WriteInt32(1);
             text(s, "June 2020");
             zeros(s, 40);
         }),
         "monthly reports are"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<TUndoObject> object = c.make();
        MemoryStream s(c.bytes);
        EXPECT_THROW(object->ReadStream(s), AbstractError);
        MemoryStream again(c.bytes);
        try {
            CurrentLegacyBodies().Read(c.field, *object, again);
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("This farm cannot be opened from the older fixed-order form yet: "
                                  "its ") +
                          c.what + " not supported in that form.");
        }
    }
}

}  // namespace
}  // namespace verdane::test
