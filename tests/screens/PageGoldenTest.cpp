// Golden page dumps: every page whose screen is registered, dumped as the console's report action
// writes it, for the objects of each standard farm, against
// tests/data/pages/<farm>/<page>-<object>.txt. Each page is dumped on a copy of the farm made
// for it alone, so that a golden file changes only when its page does. A page with a screen and
// no golden file fails, and so does a golden file no dump matches. scripts/regenerate-page-dumps
// writes them anew (VERDANE_REGENERATE_PAGES=1). The pages of a farm are split into groups, one
// test each, so that the tests run side by side.
#include "Common/Calendar.h"
#include "StandardFarmPages.h"
#include "farm/Farm.h"
#include "indicators/GHData.h"
#include "platform/rtl/FileIO.h"
#include "reports/StockRecRow.h"
#include "screens/18-herd/FrameStockRec.h"
#include "screens/25-environment/FrameGHG2.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameDisplay.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

constexpr int PageGroups = 4;

bool regenerating() {
    const char* mode = std::getenv("VERDANE_REGENERATE_PAGES");
    return mode != nullptr && *mode != '\0';
}

// The group of the page at index of count pages in name order: runs of neighbours.
int groupOf(std::size_t index, std::size_t count) {
    return static_cast<int>(index * PageGroups / count);
}

// The page whose stem a golden file name begins with (the object names are "farm", "plan",
// "enterpriseN" and "enterpriseN-mobM"); nullopt for a file no page names.
std::optional<std::size_t> pageOfFile(const std::string& file,
                                      const std::vector<std::string>& pages) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string stem = fileStem(pages[i]) + "-";
        if (file.compare(0, stem.size(), stem) != 0) continue;
        std::string object = file.substr(stem.size());
        if (object.size() < 4 || object.compare(object.size() - 4, 4, ".txt") != 0) continue;
        object.resize(object.size() - 4);
        const auto isNumber = [](std::string_view text) {
            return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
        };
        const std::string_view name = object;
        const std::size_t mob = name.find("-mob");
        const std::string_view enterprise = name.substr(0, mob);
        const bool isEnterprise =
            enterprise.rfind("enterprise", 0) == 0 && isNumber(enterprise.substr(10));
        const bool isMobOrNone = mob == std::string_view::npos || isNumber(name.substr(mob + 4));
        if (object == "farm" || object == "plan" || (isEnterprise && isMobOrNone)) return i;
    }
    return std::nullopt;
}

using GoldenParam = std::tuple<StandardFarm, int>;

class PageGoldenTest : public ::testing::TestWithParam<GoldenParam> {
protected:
    PageDumpEnvironment m_environment;
};

TEST_P(PageGoldenTest, EveryPageWithAScreenDumpsAsItsGoldenFile) {
    const StandardFarm& standard = std::get<0>(GetParam());
    const int group = std::get<1>(GetParam());
    const std::filesystem::path folder = goldenFolder(standard);
    const std::vector<std::string> pages = pagesWithAScreen();
    ASSERT_FALSE(pages.empty());
    std::set<std::string> written;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (groupOf(p, pages.size()) != group) continue;
        StandardFarmCopy copy(standard);
        for (const auto& [file, text] : dumpPages(copy.farm(), {pages[p]})) {
            written.insert(file);
            SCOPED_TRACE(file);
            if (regenerating()) {
                std::filesystem::create_directories(folder);
                WriteFileAtomically((folder / file).string(), text);
            }
            const auto expected = testing::readFile((folder / file).string());
            ASSERT_TRUE(expected) << "no golden file: run scripts/regenerate-page-dumps";
            EXPECT_EQ(text, *expected);
        }
    }
    EXPECT_FALSE(written.empty());
    // Every golden file of the group's pages is a dump they make; the first group answers for
    // the files of no page.
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string file = entry.path().filename().string();
            const std::optional<std::size_t> page = pageOfFile(file, pages);
            const int owner = page ? groupOf(*page, pages.size()) : 0;
            if (owner != group || written.count(file) != 0) continue;
            if (regenerating())
                std::filesystem::remove(entry.path());
            else
                ADD_FAILURE() << "no page dumps as " << file;
        }
}

INSTANTIATE_TEST_SUITE_P(StandardFarms, PageGoldenTest,
                         ::testing::Combine(::testing::ValuesIn(StandardFarms),
                                            ::testing::Range(0, PageGroups)),
                         [](const ::testing::TestParamInfo<GoldenParam>& info) {
                             return testNameOf(std::get<0>(info.param)) + "_pages" +
                                    std::to_string(std::get<1>(info.param) + 1);
                         });

// Checks of what the pages of a standard farm show, on one copy of it.
class StandardFarmPageTest : public ::testing::TestWithParam<StandardFarm> {
protected:
    PageDumpEnvironment m_environment;
    StandardFarmCopy m_copy{GetParam()};
    TFarm& m_farm = m_copy.farm();
};

// A standard farm is what a new user opens first: no page of it warns of missing inputs. The
// off-farm mobs' note is a fact about them, and their grazing contract is the user's to choose.
TEST_P(StandardFarmPageTest, EveryPageOpensWithoutAWarning) {
    const std::set<std::string> notes = {
        "NB: This off-farm mob does not contribute to farm intake or cover.",
        "No contract selected"};
    const TDisplayFrameController controller;
    for (const std::string& page : pagesWithAScreen())
        for (const auto& [objectName, object] : pageObjects(m_farm)) {
            const TFrameDisplayClass* viewClass = controller.FrameByName(object, -1, page);
            if (viewClass == nullptr || !viewClass->Create) continue;
            const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
            view->SetSelObject(object);
            view->SetSelUnit(-1);
            for (int i = 0; i < view->PanelWarning().Count(); ++i)
                if (const std::string& text = view->PanelWarning().GetWarning(i).Caption;
                    notes.count(text) == 0)
                    ADD_FAILURE() << page << " of " << objectName << ": " << text;
        }
}

// Per class and in total: open, less aged out, plus aged in and weaned, less deaths, plus
// purchases, less sales, plus transfers in, less transfers out, is the close, and the close is
// the head at the end of the last month; the total row is its classes'.
TEST_P(StandardFarmPageTest, TheStockReconciliationCloses) {
    TFrameStockRec view;
    view.SetSelObject(&m_farm);
    const TStockRecRowList& rows = view.Rows();
    ASSERT_GE(rows.Count(), 2);
    const TMonthList& months = m_farm.FarmCal()->Display()->Months();
    const std::int32_t last = months.GetMonth(months.Count() - 1)->Code();
    TStockRecRow sums;
    for (int i = 0; i < rows.Count(); ++i) {
        const TStockRecRow& row = *rows.GetRow(i);
        if (row.IsBlank) continue;
        SCOPED_TRACE(row.Caption);
        EXPECT_EQ(row.Open - row.AgeOut + row.AgeIn + row.Born - row.Die + row.Buy - row.Sell +
                      row.TrIn - row.TrOut,
                  row.Close);
        EXPECT_EQ(row.GetByMonth(last), row.Close);
        if (row.IsTotal) {
            for (const auto field :
                 {&TStockRecRow::Open, &TStockRecRow::AgeOut, &TStockRecRow::AgeIn,
                  &TStockRecRow::Born, &TStockRecRow::Die, &TStockRecRow::Buy, &TStockRecRow::Sell,
                  &TStockRecRow::TrIn, &TStockRecRow::TrOut, &TStockRecRow::Close})
                EXPECT_EQ(row.*field, sums.*field);
            continue;
        }
        for (const auto field :
             {&TStockRecRow::Open, &TStockRecRow::AgeOut, &TStockRecRow::AgeIn, &TStockRecRow::Born,
              &TStockRecRow::Die, &TStockRecRow::Buy, &TStockRecRow::Sell, &TStockRecRow::TrIn,
              &TStockRecRow::TrOut, &TStockRecRow::Close})
            sums.*field += row.*field;
    }
    EXPECT_GT(sums.Close, 0);
    EXPECT_GT(sums.Sell, 0);
}

// The records of a page dump: fields split at commas outside double quotes, quotes undoubled.
std::vector<std::vector<std::string>> dumpRecords(const std::string& text) {
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::vector<std::string>& record = records.back();
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                record.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                record.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.emplace_back();
        } else if (c == '\n') {
            records.emplace_back(1);
        } else if (c != '\r') {
            record.back() += c;
        }
    }
    return records;
}

bool isWholeNumber(const std::string& field) {
    const std::size_t digits = !field.empty() && field[0] == '-' ? 1 : 0;
    return field.size() > digits &&
           std::all_of(field.begin() + static_cast<std::ptrdiff_t>(digits), field.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// The farm's statements reconcile: every cash-flow row's months add to its total (each month
// rounded), and the cash surplus less the owned run-off adjustment and depreciation, with the
// changes of livestock and capital value, is the economic farm surplus; the farm working
// expenses are the cash operating expenses and the run-off adjustment.
TEST_P(StandardFarmPageTest, TheFarmsStatementsReconcile) {
    const TDisplayFrameController controller;
    const auto dump = [&](const std::string& page) {
        std::ostringstream out;
        EXPECT_EQ(controller.DataDumpPage(&m_farm, -1, "", page, false, false, out),
                  TPageDumpResult::Written)
            << page;
        return dumpRecords(out.str());
    };
    long surplus = 0;
    long operating = 0;
    int rows = 0;
    for (const std::vector<std::string>& r : dump("cash flow")) {
        if (r.size() < 16 || !isWholeNumber(r[3]) || !isWholeNumber(r[15])) continue;
        ++rows;
        long months = 0;
        for (int m = 3; m < 15; ++m) months += std::stol(r[static_cast<std::size_t>(m)]);
        EXPECT_NEAR(months, std::stol(r[15]), 6) << r[0] << r[1] << r[2];
        if (r[0] == "Cash Surplus/Deficit") surplus = std::stol(r[15]);
        if (r[1] == "Total Cash Operating Expenses") operating = std::stol(r[15]);
    }
    EXPECT_GT(rows, 20);
    std::map<std::string, long> pl;
    for (const std::vector<std::string>& r : dump("profit & loss"))
        if (r.size() >= 4 && isWholeNumber(r[3]))
            pl[!r[2].empty() ? r[2] : !r[1].empty() ? r[1] : r[0]] = std::stol(r[3]);
    ASSERT_EQ(pl.count("Economic Farm Surplus (EFS)"), 1u);
    const long changes = pl["Change in Livestock Value"] + pl["Capital Value Change"];
    EXPECT_NEAR(surplus - pl["Owned Run-Off Adj."] - pl["Depreciation"] + changes,
                pl["Economic Farm Surplus (EFS)"], 3);
    EXPECT_NEAR(operating + pl["Owned Run-Off Adj."], pl["Total Farm Working Expenses"], 2);
    EXPECT_GT(surplus, 0);
}

// The greenhouse-gas screen of the farm: its pathway table's total row is the display period's
// column keys per farm hectare, its totals are their parts, and the headline's CO2 equivalents add
// to the whole.
TEST_P(StandardFarmPageTest, TheGreenhouseGasScreenEqualsItsColumnKeys) {
    TFrameGHG2 view;
    view.SetSelObject(&m_farm);
    std::ostringstream out;
    view.ExportToFile(out, false);
    const std::vector<std::vector<std::string>> records = dumpRecords(out.str());
    const auto header = std::find_if(records.begin(), records.end(), [](const auto& r) {
        return r.size() > 2 && r[1] == "Enteric";
    });
    ASSERT_NE(header, records.end());
    const auto total = std::find_if(header, records.end(),
                                    [](const auto& r) { return !r.empty() && r[0] == "Total"; });
    ASSERT_NE(total, records.end());
    ASSERT_EQ(total->size(), 11u);
    const char* const keys[] = {"EntericCH4",    "ManureCH4",    "AnaerobicCH4",  "TotalCH4",
                                "ManureN2O",     "AnaerobicN2O", "FertiliserN2O", "TotalN2O",
                                "HydrolysisCO2", "Total"};
    std::vector<double> cells;
    for (std::size_t k = 0; k < std::size(keys); ++k) {
        SCOPED_TRACE(keys[k]);
        const std::string& cell = (*total)[k + 1];
        cells.push_back(cell.empty() ? 0.0 : std::stod(cell));
        std::string value;
        ASSERT_TRUE(
            view.Data().Display.Data.StringByName(std::string(keys[k]) + ".Raw.PerFarmHa", value))
            << value;
        // The key has no decimals from 100, the cell one.
        const double key = std::stod(value);
        EXPECT_NEAR(cells.back(), key, (std::fabs(key) >= 100.0 ? 0.5 : 0.005) + 0.051);
    }
    EXPECT_NEAR(cells[3], cells[0] + cells[1] + cells[2], 0.151);
    EXPECT_NEAR(cells[7], cells[4] + cells[5] + cells[6], 0.151);
    EXPECT_NEAR(cells[9], cells[3] + cells[7] + cells[8], 0.151);
    EXPECT_GT(cells[8], 0.0);

    const TGHPeriodData& season = view.Data().Display.Data;
    const auto co2e = [](const TGHGField& field) { return field.CO2E().GetByCode('F'); };
    EXPECT_NEAR(co2e(season.Total()),
                static_cast<double>(co2e(season.TotalCH4())) + co2e(season.TotalN2O()) +
                    co2e(season.HydrolysisCO2()),
                1e-3 * co2e(season.Total()));
}

INSTANTIATE_TEST_SUITE_P(StandardFarms, StandardFarmPageTest, ::testing::ValuesIn(StandardFarms),
                         [](const ::testing::TestParamInfo<StandardFarm>& info) {
                             return testNameOf(info.param);
                         });

// The README's list of pages with a screen, one line a page: its name and the classes of its rows
// with the objects they are for, those without a screen yet marked so.
std::string pagesWithAScreenText() {
    std::string text;
    const std::vector<std::string> pages = pagesWithAScreen();
    for (const std::string& page : pages) {
        text += "- \"" + page + "\":";
        const char* separator = " ";
        for (const TPageTableRow& row : PageTableRows()) {
            if (row.Name != page) continue;
            const TFrameDisplayClass* viewClass = FindFrameDisplayClass(row.ClassName);
            text += separator + std::string("`") + std::string(row.ClassName) + "`";
            std::string notes = row.IsConditional ? row.Objects : "";
            if (!viewClass || !viewClass->Create)
                notes += notes.empty() ? "no screen yet" : ", no screen yet";
            if (!notes.empty()) text += " (" + notes + ")";
            separator = ", ";
        }
        text += "\n";
    }
    return text;
}

TEST(PagesWithAScreen, TheReadmeListsThePagesWithAScreen) {
    const std::string readme = std::string(VERDANE_TEST_DATA) + "/../../README.md";
    const std::optional<std::string> content = testing::readFile(readme);
    ASSERT_TRUE(content);
    const std::string begin = "<!-- pages with a screen: begin -->\n";
    const std::string end = "<!-- pages with a screen: end -->";
    const std::size_t from = content->find(begin);
    const std::size_t to = content->find(end);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    ASSERT_LT(from, to);
    const std::size_t listStart = from + begin.size();
    const std::string list = pagesWithAScreenText();
    if (regenerating()) {
        WriteFileAtomically(readme, content->substr(0, listStart) + list + content->substr(to));
        return;
    }
    EXPECT_EQ(content->substr(listStart, to - listStart), list)
        << "run scripts/regenerate-page-dumps";
}

TEST(PageGoldenFileNames, PageNamesMakeDistinctStems) {
    EXPECT_EQ(fileStem("profit & loss"), "profit-loss");
    EXPECT_EQ(fileStem("profit & loss "), "profit-loss_");
    EXPECT_EQ(fileStem("cover   "), "cover___");
    EXPECT_EQ(fileStem("zevare - year summary"), "zevare-year-summary");
    std::set<std::string> stems;
    for (const TPageTableRow& row : PageTableRows()) stems.insert(fileStem(row.Name));
    std::set<std::string_view> names;
    for (const TPageTableRow& row : PageTableRows()) names.insert(row.Name);
    EXPECT_EQ(stems.size(), names.size());
}

TEST(PageGoldenFileNames, AGoldenFileNamesItsPageAndAnObjectOfTheFarm) {
    const std::vector<std::string> pages{"cover", "cover ", "profit & loss"};
    EXPECT_EQ(pageOfFile("cover-farm.txt", pages), 0u);
    EXPECT_EQ(pageOfFile("cover_-enterprise1-mob12.txt", pages), 1u);
    EXPECT_EQ(pageOfFile("profit-loss-enterprise2.txt", pages), 2u);
    EXPECT_EQ(pageOfFile("cover-paddock.txt", pages), std::nullopt);
    EXPECT_EQ(pageOfFile("cover-enterprise1-mob.txt", pages), std::nullopt);
    EXPECT_EQ(pageOfFile("profit-farm.txt", pages), std::nullopt);
}

}  // namespace
}  // namespace verdane::test
