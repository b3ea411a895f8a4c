#include "Common/JsonText.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string_view>

namespace verdane::test {
namespace {

TEST(JsonText, SkipJSONValuePassesOverOneValue) {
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
                          {"empty array", " []}", '\0', "}"},
                          {"last item of a list", " 3], 4", ']', ", 4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStream s{std::string_view(c.json)};
        EXPECT_EQ(SkipJSONValue(s), c.result);
        EXPECT_EQ(s.AsString().substr(s.Position()), c.rest);
    }
    MemoryStream truncated{std::string_view(" {\"x\": [1, 2")};
    EXPECT_THROW(SkipJSONValue(truncated), StreamReadError);
}

}  // namespace
}  // namespace verdane::test
