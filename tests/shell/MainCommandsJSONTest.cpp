// The Test JSON export: the document of a standard farm and the file the command writes.
#include "MainCommandsTestSupport.h"
#include "cloud/SJList.h"
#include "console/UGenerator.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace verdane::test {
namespace {

using Names = std::vector<std::string>;

// The base fixture has opened its root before this constructor runs, so the generator can fill a
// farm straight away.
class TestJSONTest : public MainCommandsTest {
protected:
    TestJSONTest() {
        TFarm& farm = *root().AddFarm();
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        m_farm = &farm;
    }
    // Borrowed from the root: usable only while that farm stays open.
    TFarm* m_farm = nullptr;
};

TEST_F(TestJSONTest, SystemTwoGivesOneBlockAndOneDairyEnterpriseInTheDocumentsOrder) {
    TSJRecord document;
    BuildTestJSON(*m_farm, document);
    const std::string text = document.WriteToString();
    // ordered_json keeps the keys as they stand in the text. Plain json would sort them, and the
    // order check below would then say nothing about the writer.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);

    Names keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (Names{"name", "type", "use", "totalArea", "cultivableArea", "topography",
                           "suppliers", "blocks", "enterprises"}));
    EXPECT_EQ(json["name"], "System 2");
    EXPECT_EQ(json["type"], "Own Stock");
    EXPECT_EQ(json["use"], "Commercial");
    EXPECT_DOUBLE_EQ(json["totalArea"].get<double>(), 100.0);
    // A parsed number cannot tell 100 from 100.0, so the raw text is searched to pin the written
    // decimal and the spacing.
    EXPECT_NE(text.find("\"totalArea\": 100.0,"), std::string::npos);
    EXPECT_TRUE(json["suppliers"].is_array() && json["suppliers"].empty());

    // ASSERT ends the test here if the block is missing, because indexing past the end of a const
    // array is undefined.
    ASSERT_EQ(json["blocks"].size(), 1u);
    const auto& block = json["blocks"][0];
    Names blockKeys;
    for (auto it = block.begin(); it != block.end(); ++it) blockKeys.push_back(it.key());
    EXPECT_EQ(blockKeys, (Names{"id", "name", "effectiveArea", "ungrazeableArea", "ownership",
                                "type", "dtStart", "dtEnd", "pastureBlock"}));
    EXPECT_EQ(block["id"], "B1");
    EXPECT_EQ(block["dtStart"], "2020-06-01T00:00:00.000Z");
    // The end is exclusive: twelve months from 1 June 2020 run through May 2021, and the date
    // given is the first day after them.
    EXPECT_EQ(block["dtEnd"], "2021-06-01T00:00:00.000Z");
    EXPECT_EQ(block["ownership"], "Owned");
    EXPECT_EQ(block["pastureBlock"]["pastureType"], "Ryegrass/white clover");
    EXPECT_EQ(block["pastureBlock"]["cloverLevel"], "medium");

    ASSERT_EQ(json["enterprises"].size(), 1u);
    const auto& enterprise = json["enterprises"][0];
    EXPECT_EQ(enterprise["id"], "E1");
    EXPECT_EQ(enterprise["speciesName"], "Cattle");
    EXPECT_EQ(enterprise["use"], "Dairy");
    // This count travels as text while totalRSU is a number, so its type is checked before
    // std::stoi reads it.
    ASSERT_TRUE(enterprise["peakCowsMilked"].is_string());
    EXPECT_GT(std::stoi(enterprise["peakCowsMilked"].get<std::string>()), 0);
    EXPECT_GT(enterprise["totalRSU"].get<double>(), 0.0);
}

TEST_F(TestJSONTest, AFarmNameWithAnAccentOrAQuoteIsKeptEscaped) {
    m_farm->SetName("Caf\xC3\xA9 \"North\"");
    TSJRecord document;
    BuildTestJSON(*m_farm, document);
    const std::string text = document.WriteToString();
    // The two UTF-8 bytes C3 A9 go out unchanged and only the quotes gain a backslash; parsing
    // then has to give the original name back.
    EXPECT_NE(text.find("\"name\": \"Caf\xC3\xA9 \\\"North\\\"\","), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(text)["name"], "Caf\xC3\xA9 \"North\"");
}

TEST_F(TestJSONTest, TheCommandWritesTheDocumentToTheFileChosen) {
    const std::string file = path("out.txt");
    dialogs.saves = {file};

    commands.itmTestJSONClick();

    ASSERT_EQ(dialogs.saveOptions.size(), 1u);
    const TFileDialogOptions& options = dialogs.saveOptions[0];
    EXPECT_EQ(options.FileName, "System 2 JSON.txt");
    EXPECT_EQ(options.Filter, "Text File|*.txt");
    EXPECT_EQ(options.Title, "Export JSON To...");
    EXPECT_EQ(options.DefaultExt, "txt");
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TSJRecord document;
    // The expected text is built afresh from the same farm, so this holds only while the command
    // leaves the farm as it was.
    BuildTestJSON(*m_farm, document);
    EXPECT_EQ(text, document.WriteToString());
}

TEST_F(TestJSONTest, SaveVoruzuraJSONDoesNothingWithoutAShownViewAndWritesNothingWhenCancelled) {
    host.isViewShown = false;
    commands.itmSaveVoruzuraJSONClick();
    EXPECT_TRUE(dialogs.saveOptions.empty());

    host.isViewShown = true;
    dialogs.saves = {""};
    commands.itmSaveVoruzuraJSONClick();
    ASSERT_EQ(dialogs.saveOptions.size(), 1u);
    EXPECT_EQ(dialogs.saveOptions[0].FileName, "System 2.json");
}

// Uses the base fixture because the first click needs a root with no farm in it.
TEST_F(MainCommandsTest, TestJSONWithNoFarmOrACancelledDialogWritesNothing) {
    commands.itmTestJSONClick();
    EXPECT_TRUE(dialogs.saveOptions.empty());
    addFarm("North & South");
    dialogs.saves = {""};
    commands.itmTestJSONClick();
    ASSERT_EQ(dialogs.saveOptions.size(), 1u);
    EXPECT_EQ(dialogs.saveOptions[0].FileName, "North && South JSON.txt");
}

}  // namespace
}  // namespace verdane::test
