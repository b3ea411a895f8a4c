#include "Common/FarmFileForm.h"

#include "platform/zip/Zip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using FormContent = std::vector<std::uint8_t>;

FormContent formContentOf(const std::string& text) {
    return FormContent(text.begin(), text.end());
}

FormContent legacyFormHead(int version, const FormContent& mark) {
    FormContent head = {static_cast<std::uint8_t>(version & 0xFF),
                        static_cast<std::uint8_t>(version >> 8)};
    head.insert(head.end(), mark.begin(), mark.end());
    return head;
}

const FormContent LegacyFormSignature = {0xA9, 0, 'V', 0, 'E', 0, 'R', 0, 'D', 0, 'A', 0};

// The console's JSON outputs open with keys no farm holds; a farm's JSON, by hand or written,
// opens with its children's keys.
TEST(FarmFileForm, TellsEachFormAndTheConsolesOutputsFromFarms) {
    const std::string treeOutline =
        "{\n  \"name\": \"Hill \\\"A\\\"\",\n  \"code\": \"F\",\n  \"blocks\": [\n";
    const struct {
        const char* name;
        FormContent content;
        TFarmFileForm form;
    } cases[] = {
        {"tagged", {0x54, 0x45, 0x04, 0x03, 0x42, 0x1F}, TFarmFileForm::Tagged},
        {"older form with its signature", legacyFormHead(8002, LegacyFormSignature),
         TFarmFileForm::Legacy},
        {"older form with its file code", legacyFormHead(6306, {17, 0, 0, 0}),
         TFarmFileForm::Legacy},
        {"older form of an unmarked version", legacyFormHead(5999, LegacyFormSignature),
         TFarmFileForm::NotAFarm},
        {"farm JSON", formContentOf("{\r\n  \"savedBy\": \"8.0\",\r\n  \"name\": \"Hill\"\r\n}"),
         TFarmFileForm::JSON},
        {"farm JSON named first", formContentOf("{\"name\":\"Hill\",\"cal\":{}}"),
         TFarmFileForm::JSON},
        {"tree outline", formContentOf(treeOutline), TFarmFileForm::ConsoleOutput},
        {"column dump", formContentOf("{\r\n  \"objects\":\r\n  [\r\n"),
         TFarmFileForm::ConsoleOutput},
        {"KPI dump", formContentOf("{ \"periods\":\n  [\n"), TFarmFileForm::ConsoleOutput},
        {"metadata dump", formContentOf("[\r\n  { \"Name\": \"Hill\"},\r\n]\r\n"),
         TFarmFileForm::NotAFarm},
        {"text", formContentOf("planted oats\n"), TFarmFileForm::NotAFarm},
        {"empty", {}, TFarmFileForm::NotAFarm},
        {"zipped farm JSON", ZipOneEntry("data.json", formContentOf("{\"name\":\"Hill\"}")),
         TFarmFileForm::JSON},
        {"zipped tree outline", ZipOneEntry("out.json", formContentOf(treeOutline)),
         TFarmFileForm::ConsoleOutput},
        {"damaged zip", formContentOf("PK\x03\x04 not an archive"), TFarmFileForm::NotAFarm},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectFarmFileForm(c.content), c.form);
    }
}

TEST(FarmFileForm, FailuresAreTypedAndToldInTheConsolesWords) {
    const struct {
        const char* name;
        std::exception_ptr error;
        std::string reason;
    } cases[] = {
        {"no farm", std::make_exception_ptr(NotAFarmFileError("Unable to open this file (27760)")),
         "it is not a farm file."},
        {"version", std::make_exception_ptr(UnsupportedVersionError(5999)),
         "it is of file version 5999, which this program does not read."},
        {"cut short", std::make_exception_ptr(StreamReadError()),
         "the file ends too soon; it is cut short."},
        {"unknown class", std::make_exception_ptr(UnknownClassError("a stock event of kind 5")),
         "it holds a stock event of kind 5, which this program cannot read."},
        {"other", std::make_exception_ptr(FileError("Invalid calendar range")),
         "Invalid calendar range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            std::rethrow_exception(c.error);
        } catch (const std::exception& e) {
            EXPECT_EQ(FarmOpenFailureText("a/Hill.vdnd", e),
                      "Cannot open the farm file \"a/Hill.vdnd\": " + c.reason);
        }
    }
    EXPECT_EQ(std::string(UnsupportedVersionError(10001).what()),
              "Unable to open this file (10001)");
    EXPECT_EQ(UnsupportedVersionError(10001).Version(), 10001);
    EXPECT_EQ(std::string(UnknownClassError("a mob of species 7").what()),
              "The file holds a mob of species 7, which has no class that reads it.");
}

}  // namespace
}  // namespace verdane::test
