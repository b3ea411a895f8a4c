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
#include "finance/SaleData.h"
#include "herd/Death.h"
#include "herd/DisposeEvent.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/Purchase.h"
#include "indicators/GHData.h"
#include "platform/rtl/FileIO.h"
#include "reports/StockRecRow.h"
#include "screens/18-herd/FrameStockRec.h"
#include "screens/18-herd/events/FrameDeaths.h"
#include "screens/18-herd/events/FrameTransfers.h"
#include "screens/24-production/FrameTransactions.h"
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

// A statement dump's figures by their captions, each caption with those above it: a row's blank
// levels carry the levels of the rows before it ("Expenses/Stock/Breeding",
// "Revenue/Net Livestock Sales/"). The figure is the whole number in column `column`.
std::map<std::string, long> statementFigures(const std::vector<std::vector<std::string>>& records,
                                             std::size_t column) {
    std::map<std::string, long> figures;
    std::string levels[3];
    for (const std::vector<std::string>& r : records) {
        if (r.size() <= column || !isWholeNumber(r[column])) continue;
        if (!r[0].empty()) levels[0] = r[0], levels[1].clear();
        if (!r[1].empty()) levels[1] = r[1];
        levels[2] = r[2];
        figures[levels[0] + "/" + levels[1] + "/" + levels[2]] = std::stol(r[column]);
    }
    return figures;
}

// Every revenue and expense row of the profit and loss is the total of the cash flow's row of the
// same figure, which the two statements caption apart; a row either statement drops for being 0
// is 0. The P&L rows that are no cash have no cash-flow row: the changes of livestock and capital
// value, the owned run-off adjustment, depreciation, and rent and interest, which come after the
// EFS. "Other Expenses" has no cash row of its own, and the cash flow's group totals are the
// P&L rows of their groups, that one included.
TEST_P(StandardFarmPageTest, TheProfitAndLossRowsAreTheCashFlowsTotals) {
    const TDisplayFrameController controller;
    const auto dump = [&](const std::string& page) {
        std::ostringstream out;
        EXPECT_EQ(controller.DataDumpPage(&m_farm, -1, "", page, false, false, out),
                  TPageDumpResult::Written)
            << page;
        return dumpRecords(out.str());
    };
    const std::map<std::string, long> pl = statementFigures(dump("profit & loss"), 3);
    const std::map<std::string, long> cash = statementFigures(dump("cash flow"), 15);
    struct Match {
        const char* pl;
        const char* cash;
        // In the cash flow's group total only.
        bool groupOnly = false;
    };
    static constexpr Match matches[] = {
        {"Revenue/Stock/Net Milk Sales - this season", "Revenue/Net Milk Sales - this season/"},
        {"Revenue/Stock/Net Milk Sales - last season", "Revenue/Net Milk Sales - last season/"},
        {"Revenue/Stock/Net Milk Sales - dividend", "Revenue/Net Milk Sales - dividend/"},
        {"Revenue/Stock/Net Livestock Sales", "Revenue/Net Livestock Sales/"},
        {"Revenue/Stock/Contract Grazing", "Revenue/Contract Grazing/"},
        {"Revenue/Crop & Feed/Cash Crops", "Revenue/Cash Crop Sales/"},
        {"Revenue/Crop & Feed/Surplus Feeds", "Revenue/Supplementary Feed Sales/"},
        {"Expenses/Wages/Wages", "Expenditure/Labour/Wages"},
        {"Expenses/Wages/Management Wage", "Expenditure/Labour/Mgt. Wage"},
        {"Expenses/Stock/Animal Health", "Expenditure/Stock/Health"},
        {"Expenses/Stock/Breeding", "Expenditure/Stock/Breeding"},
        {"Expenses/Stock/Farm Dairy", "Expenditure/Stock/Shed"},
        {"Expenses/Stock/Electricity", "Expenditure/Stock/Electricity"},
        {"Expenses/Feed/Crop/Pasture Conserved", "Expenditure/Feed/Pasture Conserved"},
        {"Expenses/Feed/Crop/Cash Crop", "Expenditure/Feed/Cash Crop"},
        {"Expenses/Feed/Crop/Feed Crop", "Expenditure/Feed/Feed Crop"},
        {"Expenses/Feed/Crop/Bought Feed", "Expenditure/Feed/Bought Feed"},
        {"Expenses/Feed/Crop/Calf Feed", "Expenditure/Feed/Calf Feed"},
        {"Expenses/Grazing/Grazing", "Expenditure/Grazing/Grazing Off"},
        {"Expenses/Grazing/Run-Off Lease", "Expenditure/Grazing/Run Off Lease"},
        {"Expenses/Other Farm Working/Fertiliser (Excl. N)", "Expenditure/Other/Fertiliser"},
        {"Expenses/Other Farm Working/Nitrogen", "Expenditure/Other/Nitrogen"},
        {"Expenses/Other Farm Working/Irrigation", "Expenditure/Other/Irrigation"},
        {"Expenses/Other Farm Working/Regrassing", "Expenditure/Other/Regrassing"},
        {"Expenses/Other Farm Working/Weed & Pest Control", "Expenditure/Other/Weed & Pest"},
        {"Expenses/Other Farm Working/Vehicle Expenses", "Expenditure/Other/Vehicles"},
        {"Expenses/Other Farm Working/Fuel", "Expenditure/Other/Fuel"},
        {"Expenses/Other Farm Working/R&M Land/Buildings", "Expenditure/Other/R/M Land"},
        {"Expenses/Other Farm Working/R&M Plant/Equipment", "Expenditure/Other/R/M Plant"},
        {"Expenses/Other Farm Working/Freight & Cartage", "Expenditure/Other/Freight"},
        {"Expenses/Other Farm Working/Other Expenses", "Expenditure/Other/", true},
        {"Expenses/Overheads/Administration Expenses", "Expenditure/Overheads/Admin"},
        {"Expenses/Overheads/Insurance", "Expenditure/Overheads/Insurance"},
        {"Expenses/Overheads/ACC Levies", "Expenditure/Overheads/ACC"},
        {"Expenses/Overheads/Rates", "Expenditure/Overheads/Rates"},
    };
    const std::set<std::string> noCash = {"Revenue/Stock/Change in Livestock Value",
                                          "Revenue/Crop & Feed/Capital Value Change",
                                          "Expenses/Grazing/Owned Run-Off Adj.",
                                          "Expenses/Depreciation/",
                                          "Other Expenses//Rent/Lease",
                                          "Other Expenses//Interest"};
    const auto figure = [](const std::map<std::string, long>& figures, const std::string& key) {
        const auto found = figures.find(key);
        return found != figures.end() ? found->second : 0L;
    };
    std::set<std::string> matched;
    std::set<std::string> matchedCash;
    std::map<std::string, long> groups;
    std::map<std::string, int> groupRows;
    for (const Match& match : matches) {
        SCOPED_TRACE(match.pl);
        matched.insert(match.pl);
        matchedCash.insert(match.cash);
        const std::string cashKey = match.cash;
        if (!match.groupOnly) {
            EXPECT_EQ(figure(pl, match.pl), figure(cash, cashKey));
        }
        if (cashKey.rfind("Expenditure/", 0) == 0) {
            const std::string group = cashKey.substr(0, cashKey.find('/', 12) + 1);
            groups[group] += figure(pl, match.pl);
            ++groupRows[group];
        }
    }
    for (const auto& [group, sum] : groups) {
        SCOPED_TRACE(group);
        // Each row rounded on its own.
        EXPECT_NEAR(figure(cash, group + "Total"), sum, groupRows[group] / 2 + 1);
    }
    // A row of either statement is matched, no cash, or a total.
    for (const auto& [key, value] : pl)
        if (matched.count(key) == 0 && noCash.count(key) == 0 &&
            key.find("Total") == std::string::npos && key.find("Profit") == std::string::npos &&
            key.find("(EFS)") == std::string::npos)
            ADD_FAILURE() << "no cash-flow row for " << key << " " << value;
    for (const auto& [key, value] : cash)
        if (matchedCash.count(key) == 0 && key.find("Total") == std::string::npos &&
            key.find("Cash Surplus") == std::string::npos)
            ADD_FAILURE() << "no profit and loss row for " << key << " " << value;
    EXPECT_GT(figure(pl, "Expenses/Wages/Wages"), 0);
}

// The herd pages agree with the stock reconciliation: the head of each row of the sales,
// purchases and deaths pages, and of each move in and out of the transfers page, counted in the
// stock class its mob was in that month, add per class to the reconciliation's Sell, Buy, Die,
// Tr.In and Tr.Out, and the pages' totals are its total row's.
TEST_P(StandardFarmPageTest, TheSalesDeathsAndTransfersPagesAgreeWithTheStockReconciliation) {
    using Field = std::int32_t TStockRecRow::*;
    std::map<std::string, TStockRecRow> pages;
    const auto add = [&](const TMobEvent& event, Field field, std::int32_t head) {
        ASSERT_NE(event.Mob(), nullptr);
        pages[event.Mob()->GetNewStockClass(event.MonthCode())].*field += head;
    };
    const auto show = [&](TFrameDisplay& view) {
        view.SetSelUnit(-1);
        view.SetSelObject(&m_farm);
    };
    TFrameSales sales;
    TFramePurchases purchases;
    for (const auto& [view, field] :
         {std::pair<TFrameTransactions*, Field>{&sales, &TStockRecRow::Sell},
          {&purchases, &TStockRecRow::Buy}}) {
        show(*view);
        const TSaleData& data = view->Data();
        for (int i = 0; i < data.Count(); ++i)
            if (const TSaleRow& row = data.GetRow(i); row.Event != nullptr)
                add(*row.Event, field, row.Ewes.Number + row.Lambs.Number);
    }
    TFrameDeaths deaths;
    show(deaths);
    for (const TDeath* death : deaths.Deaths()) add(*death, &TStockRecRow::Die, death->Died());
    TFrameTransfers transfers;
    show(transfers);
    for (const TMobEvent* event : transfers.Events()) {
        if (const auto* in = dynamic_cast<const TAcquire*>(event))
            add(*event, &TStockRecRow::TrIn, in->Number());
        else if (const auto* out = dynamic_cast<const TDisposeEvent*>(event))
            add(*event, &TStockRecRow::TrOut, out->Sold());
        else
            ADD_FAILURE() << event->DatedCaptionWithMob();
    }

    TFrameStockRec view;
    view.SetSelObject(&m_farm);
    const TStockRecRowList& rows = view.Rows();
    const Field fields[] = {&TStockRecRow::Sell, &TStockRecRow::Buy, &TStockRecRow::Die,
                            &TStockRecRow::TrIn, &TStockRecRow::TrOut};
    const char* const columns[] = {"Sell", "Buy", "Die", "Tr.In", "Tr.Out"};
    std::set<std::string> shown;
    for (int i = 0; i < rows.Count(); ++i) {
        const TStockRecRow& row = *rows.GetRow(i);
        if (row.IsBlank) continue;
        if (row.IsTotal) {
            EXPECT_EQ(row.Sell, sales.Data().GetNumber(TSaleType::stTotal, TAgeType::atEwe) +
                                    sales.Data().GetNumber(TSaleType::stTotal, TAgeType::atLamb));
            EXPECT_EQ(row.Buy,
                      purchases.Data().GetNumber(TSaleType::stTotal, TAgeType::atEwe) +
                          purchases.Data().GetNumber(TSaleType::stTotal, TAgeType::atLamb));
            EXPECT_EQ(row.Die, deaths.TotalDied());
            EXPECT_EQ(row.TrIn, transfers.TotalIn());
            EXPECT_EQ(row.TrOut, transfers.TotalOut());
            continue;
        }
        shown.insert(row.Caption);
        const TStockRecRow& listed = pages[row.Caption];
        for (std::size_t f = 0; f < std::size(fields); ++f)
            EXPECT_EQ(row.*fields[f], listed.*fields[f]) << row.Caption << " " << columns[f];
    }
    for (const auto& [stockClass, listed] : pages)
        EXPECT_EQ(shown.count(stockClass), 1u) << "no reconciliation row for " << stockClass;
    EXPECT_GT(sales.Data().Count(), 0);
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
