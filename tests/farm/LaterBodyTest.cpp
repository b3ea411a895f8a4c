/*
 * Pins down how a class built on TLaterBody behaves while it has no content of its own. Such an
 * object reads past whatever is stored for it without keeping any of it, and writes an empty body
 * in its place. The legacy form is the exception and throws instead.
 */
#include "farm/LaterBody.h"

#include "Common/FarmObject.h"
#include "farm/Farm.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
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

TEST(LaterBody, ObjectsWithoutChildrenWriteAnEmptyJSONObject) {
    TLaterObject later(nullptr);
    EXPECT_EQ(later.ToJSON(), "{}\r\n");
    // The nested array and object have to be skipped as a whole, so nothing may remain after the
    // outer closing brace.
    MemoryStream s{std::string_view("{\"days\": [1, 2], \"site\": {\"a\": 1}}")};
    EXPECT_EQ(later.ReadJSON(s), '\0');
    EXPECT_EQ(s.Remaining(), 0u);
}

TEST(LaterBody, ListsWithoutAnItemClassPassOverTheirStoredItems) {
    TLaterList supplements(nullptr);
    // The text goes on after the list's closing bracket, as it would inside an enclosing object.
    // Reading has to stop right behind that bracket, or the next key would be lost.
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
    // Size() has to agree with the bytes really written, here the single zero byte of a list
    // without items.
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

}  // namespace
}  // namespace verdane::test
