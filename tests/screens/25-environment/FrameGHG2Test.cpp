// The greenhouse gas screen on the standard System 3 wet farm of 2020: what it fills for each
// object, its tables' cells against the emission data, its options and its page buttons.
#include "screens/25-environment/FrameGHG2.h"

#include "../../farm/FarmTestSupport.h"
#include "../../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/VerdanePersist.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "console/UGenerator.h"
#include "controls/model/DenomSelect.h"
#include "farm/AggregatePlan.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "indicators/GHData.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"
#include "model/SimpleField.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace verdane::test {
namespace {

// Asks the screen for one cell without painting the grid: a reset cell is given its band, group,
// column and row and then passed to the band's handler, which fills in text, colour, span and
// borders. The position has to be set before the call, because the handler answers for the
// position it finds in the cell. A band without a handler leaves the cell as reset.
std::unique_ptr<TReportCellDraw> askGHGCell(TFrameGHG2& view, int group, TBandType type, int col,
                                            int row) {
    RAdudIvaruvBand& band = *view.FairReport().GetGroups(group).GetBand(type);
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Group = group;
    cell->Col = col;
    cell->Row = row;
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(band.Report(), *cell);
    return cell;
}

std::string ghgText(TFrameGHG2& view, int group, TBandType type, int col, int row) {
    return askGHGCell(view, group, type, col, row)->Text();
}

class GHGSystem3Wet : public ::testing::Test {
protected:
    GHGSystem3Wet() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 3, false, 2020);
    }
    TPlan& plan() { return *m_farm.Plan(); }
    int months() { return m_farm.FarmCal()->Display()->Months().Count(); }
    // This and the next helper take the first item there is, so they need a plan with a pastoral
    // block and an enterprise holding a mob, as the generated one has.
    TMob& firstMob() { return *plan().Enterprises().GetEnterprise(0)->Mobs().GetMob(0); }
    TPastoralBlock& firstBlock() { return *plan().Blocks().PastoralList().GetBlock(0); }
    // The farm's nitrogen events are of no fertiliser type.
    void setFertTypes(TFertType type) {
        // Every event of every pastoral block gets the type, so a test can start from a plan
        // without undefined ones. Events added afterwards keep their own type.
        TPastoralBlockList& blocks = plan().Blocks().PastoralList();
        for (int b = 0; b < blocks.Count(); ++b) {
            TNitrogenList& events = blocks.GetBlock(b)->Nitrogen();
            for (int e = 0; e < events.Count(); ++e) events.GetNitrogen(e)->SetFertType(type);
        }
    }

    // Members are built in this order and destroyed in reverse, so the settings and the pasture
    // guard are in place before the farm is filled and last until the farm data are gone.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    // The open farms' root, whose calendar the combined plan's lists take.
    FarmDataScope m_scope;
    // Both references point into what m_scope owns, and m_farm is bound by adding a farm through
    // m_root, so m_scope, m_root and m_farm must stay in this order.
    TFarmData& m_root = m_scope.root();
    TFarm& m_farm;
};

// Maps a column of the source table to its field: 8 is dairy methane, 12 the total. The index is
// col - 8, so col must lie in 8 to 12; columns 2 to 7 belong to stock this dairy farm doesn't
// have.
const TGHGField* ghgSourceField(const TGHPeriodData& d, int col) {
    const TGHGField* const fields[] = {&d.DairyCH4(), &d.DairyN2O(), &d.FertiliserN2O(),
                                       &d.HydrolysisCO2(), &d.Total()};
    return fields[col - 8];
}

// The pathway table's counterpart, for columns 2 to 11: 2 is enteric methane, 5 total methane, 9
// total nitrous oxide and 11 the total.
const TGHGField* ghgPathwayField(const TGHPeriodData& d, int col) {
    const TGHGField* const fields[] = {&d.EntericCH4(),    &d.ManureCH4(), &d.AnaerobicCH4(),
                                       &d.TotalCH4(),      &d.ManureN2O(), &d.AnaerobicN2O(),
                                       &d.FertiliserN2O(), &d.TotalN2O(),  &d.HydrolysisCO2(),
                                       &d.Total()};
    return fields[col - 2];
}

TEST_F(GHGSystem3Wet, DividedTablesAreTheMonthFieldsOverTheDenominatorWithItsAreaNote) {
    TFrameGHG2 view;
    view.SetSelObject(&plan());
    ASSERT_EQ(view.DenomCode(), 'F');
    // MaxRow() is the last row's index, not the number of rows: 12 months give 11.
    ASSERT_EQ(view.MaxRow(), months() - 1);
    TLandPeriodList* land = view.LandPeriods();
    ASSERT_NE(land, nullptr);
    const TAreaData& area = land->Display().Data().Area();
    // 'T' leaves the figures undivided, so it has no area to note and shows whole numbers. The
    // other three each quote the area they divide by, taken from the display period, and show one
    // decimal.
    const struct {
        const char* code;
        int decimals;
        std::string note;
    } cases[] = {
        {"F", 1,
         "Farm Area (" + FormatFloat("0.0", area.Farm()) + " ha) includes only pastoral blocks."},
        {"T", 0, ""},
        {"G", 1,
         "Graze Area (" + FormatFloat("0.0", area.Pasture()) +
             " ha) excludes all crops and conservation."},
        {"A", 1,
         "Total Area (" + FormatFloat("0.0", area.Total()) +
             " ha) includes forestry and other blocks."},
    };
    double farmTotal = 0;
    for (const auto& c : cases) {
        for (const bool co2e : {false, true}) {
            SCOPED_TRACE(std::string(c.code) + (co2e ? " CO2E" : " gas"));
            view.itmUnitsClick(co2e ? view.itmCO2E() : view.itmNormal());
            view.Denom().SetAsString(c.code);
            // SelChanged() follows SetAsString() so that the view, which is already shown, takes
            // up the new divisor before its cells are read.
            view.Denom().SelChanged();
            ASSERT_EQ(view.DenomCode(), c.code[0]);
            EXPECT_EQ(ghgText(view, TFrameGHG2::SourceGroup, TBandType::btFootNote, 0, 0), c.note);
            EXPECT_EQ(ghgText(view, TFrameGHG2::SourceGroup, TBandType::btColHeader, 8, 0),
                      "kg" + view.Denom().Caption() + (co2e ? " (CO2E)" : ""));
            // Half of the last shown digit plus a little slack: a figure with one decimal may be
            // off by 0.05, a whole number by 0.5.
            const double tolerance = c.decimals == 0 ? 0.51 : 0.051;
            int nonZero = 0;
            for (int row = 0; row <= view.MaxRow(); ++row) {
                const TGHPeriodData& d = view.Data().Months.GetPeriod(row)->Data;
                for (int col = 8; col <= 12; ++col) {
                    auto cell =
                        askGHGCell(view, TFrameGHG2::SourceGroup, TBandType::btData, col, row);
                    const float expected =
                        ghgSourceField(d, col)->ByCode(co2e).GetByCode(c.code[0]);
                    EXPECT_EQ(cell->Decimals, c.decimals);
                    if (expected != 0) ++nonZero;
                    // A zero field is compared as 0 without reading the cell's number, so this
                    // line tests the nonzero cells.
                    EXPECT_NEAR(expected == 0 ? 0 : cell->AsFloat(), expected, tolerance) << col;
                }
                for (int col = 2; col <= 11; ++col) {
                    auto cell =
                        askGHGCell(view, TFrameGHG2::PathwayGroup, TBandType::btData, col, row);
                    const float expected =
                        ghgPathwayField(d, col)->ByCode(co2e).GetByCode(c.code[0]);
                    EXPECT_EQ(cell->Decimals, c.decimals);
                    EXPECT_NEAR(expected == 0 ? 0 : cell->AsFloat(), expected, tolerance) << col;
                }
            }
            // Counts cells of the source table. With 12 months it asks for at least 12 nonzero
            // ones, so a table full of zeros can't pass.
            EXPECT_GT(nonZero, view.MaxRow());
            // Kept from the one pass in gas per farm area, to be held against the data's own
            // quotient after the loops.
            if (c.code[0] == 'F' && !co2e)
                farmTotal =
                    askGHGCell(view, TFrameGHG2::SourceGroup, TBandType::btTotal, 12, 0)->AsFloat();
        }
    }
    // Divided by the farm area, the total is the whole-farm total over the area.
    const float total = view.Data().Display.Data.Total().Raw().Total();
    EXPECT_GT(total, 0.0f);
    EXPECT_NEAR(farmTotal, view.Data().Display.Data.Total().Raw().GetByCode('F'), 0.051);
}

TEST_F(GHGSystem3Wet, TheSourceTotalIsMethaneNitrousOxideAndUreaCarbonDioxide) {
    // Urea gives the farm carbon dioxide from hydrolysis; without it the third term of the sum
    // could be zero, and its absence from the total would go unnoticed.
    setFertTypes(TFertType::ftUrea);
    TFrameGHG2 view;
    // Chosen before an object is selected, so the first fill already uses it and no SelChanged()
    // is needed.
    view.Denom().SetAsString("T");
    view.SetSelObject(&plan());
    const TGHPeriodData& display = view.Data().Display.Data;
    const double expected = static_cast<double>(display.TotalCH4().Raw().Total()) +
                            display.TotalN2O().Raw().Total() +
                            display.HydrolysisCO2().Raw().Total();
    EXPECT_GT(display.HydrolysisCO2().Raw().Total(), 0.0f);
    auto total = askGHGCell(view, TFrameGHG2::SourceGroup, TBandType::btTotal, 12, 0);
    EXPECT_EQ(total->Decimals, 0);
    // The relative part allows for float rounding in large totals: at 1,000,000 it adds 1 to the
    // 0.51 of display rounding.
    EXPECT_NEAR(total->AsFloat(), expected, 0.51 + expected * 1e-6);
    EXPECT_EQ(ghgText(view, TFrameGHG2::SourceGroup, TBandType::btTotal, 1, 0), "Total");
    EXPECT_EQ(
        askGHGCell(view, TFrameGHG2::SourceGroup, TBandType::btTotal, 5, 0)->Frame.Bottom.Width, 2);
    // The sheep, beef and deer columns take no width.
    for (int col = 2; col <= 7; ++col)
        EXPECT_EQ(askGHGCell(view, TFrameGHG2::SourceGroup, TBandType::btData, col, 0)->ColWidth,
                  0.0);
    EXPECT_EQ(askGHGCell(view, TFrameGHG2::SourceGroup, TBandType::btData, 0, 0)->ColWidth, 0.0);
}

TEST_F(GHGSystem3Wet, NitrogenIsKgNWithTwoDecimalsWhateverTheUnits) {
    TFrameGHG2 view;
    view.SetSelObject(&plan());
    // The texts in gas units are kept first and compared after the switch to CO2 equivalents;
    // intake is a mass of nitrogen and mustn't be converted.
    std::vector<std::string> gas;
    for (int row = 0; row <= view.MaxRow(); ++row)
        gas.push_back(ghgText(view, TFrameGHG2::NitrogenGroup, TBandType::btData, 2, row));
    view.itmUnitsClick(view.itmCO2E());
    int nonEmpty = 0;
    for (int row = 0; row <= view.MaxRow(); ++row) {
        auto cell = askGHGCell(view, TFrameGHG2::NitrogenGroup, TBandType::btData, 2, row);
        EXPECT_EQ(cell->Decimals, 2);
        EXPECT_EQ(cell->Text(), gas[static_cast<std::size_t>(row)]);
        const float intake = view.Data().Months.GetPeriod(row)->Data.NIntake;
        // No intake shows as an empty cell, not as 0.00. The count below makes sure that not every
        // row was empty.
        EXPECT_EQ(cell->Text(), intake == 0 ? std::string() : FormatFloat("#,##0.00", intake));
        if (!cell->Text().empty()) ++nonEmpty;
    }
    EXPECT_GT(nonEmpty, 0);
    EXPECT_EQ(view.FairReport().GetGroups(TFrameGHG2::NitrogenGroup).Total().RowCount(), 0);
}

TEST_F(GHGSystem3Wet, TheHeadersMonthToggleTriplesTheTableRows) {
    TFrameGHG2 view;
    view.SetSelObject(&plan());
    RAdudIvaruv& grid = view.FairReport();
    TReportCellID click(&grid);
    // Column 2 isn't part of the month heading, so this click must change nothing; column 1 is the
    // one that toggles here.
    click.Col = 2;
    view.MonthHeaderClick(grid, click);
    EXPECT_FALSE(view.TenDaily);
    click.Col = 1;
    view.MonthHeaderClick(grid, click);
    ASSERT_TRUE(view.TenDaily);
    const int rows = months() * 3;
    EXPECT_EQ(view.MaxRow(), rows - 1);
    // Groups 0 and 1 are expected at 31 rows even in ten-daily mode; the toggle sets the rows of
    // the tables after them, 36 for 12 months.
    for (int g = 0; g < TFrameGHG2::GroupCount; ++g)
        EXPECT_EQ(grid.GetGroups(g).Data().RowCount(), g < 2 ? 31 : rows) << g;
    for (int g = TFrameGHG2::SourceGroup; g < TFrameGHG2::GroupCount; ++g) {
        // Row 3 is the first third of the second month: it carries the caption and spans rows 3 to
        // 5, so row 4 must be blank.
        auto first = askGHGCell(view, g, TBandType::btData, 1, 3);
        EXPECT_EQ(first->Text(), m_farm.FarmCal()->Display()->Months().GetMonth(1)->ShortCaption());
        EXPECT_EQ(first->RowSpan, 3);
        EXPECT_EQ(ghgText(view, g, TBandType::btData, 1, 4), "");
        // Odd rows shaded but the month column.
        EXPECT_EQ(askGHGCell(view, g, TBandType::btData, 1, 3)->Color, clWhite);
    }
    // Ten-daily rows read SubMonths by the same index; 4 is the middle third of the second month
    // (4 / 3 = 1, remainder 1).
    const TGHPeriodData& third = view.Data().SubMonths.GetPeriod(4)->Data;
    auto cell = askGHGCell(view, TFrameGHG2::PathwayGroup, TBandType::btData, 2, 4);
    EXPECT_NEAR(cell->AsFloat(), third.EntericCH4().Raw().GetByCode('F'), 0.051);
    EXPECT_GT(third.EntericCH4().Raw().Total(), 0.0f);
    // The click still holds column 1, so it toggles back and the tables return to a row per month.
    view.MonthHeaderClick(grid, click);
    EXPECT_FALSE(view.TenDaily);
    EXPECT_EQ(grid.GetGroups(TFrameGHG2::MethaneGroup).Data().RowCount(), months());
}

TEST_F(GHGSystem3Wet, TheInputsPageIsAMobsAndGivesWayToTheCO2EPage) {
    TFrameGHG2 view;
    view.SetSelObject(&firstMob());
    ASSERT_TRUE(view.btnInputs().Visible());
    EXPECT_FALSE(view.btnUnits().Visible());
    view.btnInputs().Click();
    EXPECT_EQ(view.FairReport().SelGroup(), TFrameGHG2::InputsGroup);
    EXPECT_TRUE(view.btnUnits().Visible());
    EXPECT_EQ(ghgText(view, TFrameGHG2::InputsGroup, TBandType::btColHeader, 7, 0), "HeadCount");
    int dairyRows = 0;
    for (int row = 0; row <= view.MaxRow(); ++row)
        if (ghgText(view, TFrameGHG2::InputsGroup, TBandType::btData, 2, row) == "Dairy")
            ++dairyRows;
    EXPECT_GT(dairyRows, 0);

    // The same view moves from mob to plan with the inputs page open. A plan has no such page, so
    // the view must release that button and fall back to the CO2E plot instead of staying on a
    // group it no longer offers.
    view.SetSelObject(&plan());
    EXPECT_FALSE(view.btnInputs().Visible());
    EXPECT_FALSE(view.btnInputs().Down());
    EXPECT_TRUE(view.btnPlot().Down());
    EXPECT_EQ(view.FairReport().SelGroup(), TFrameGHG2::CO2EGroup);
    EXPECT_FALSE(view.btnUnits().Visible());
}

// On the farm the inputs, faecal dry matter and nitrogen tables are the farm's: each month's
// figures are those of its mobs on the farm added up, and the methane table totals its faeces.
TEST_F(GHGSystem3Wet, TheFarmsStockTablesAddUpItsMobs) {
    TFrameGHG2 view;
    view.SetSelObject(&m_farm);
    TMobList& mobs = plan().Enterprises().GetEnterprise(0)->Mobs();
    // Filled per mob for all units. Mobs grazed off are left out because the farm's tables count
    // the stock on the farm alone.
    std::vector<std::unique_ptr<TGHData>> perMob;
    for (int m = 0; m < mobs.Count(); ++m)
        if (mobs.GetMob(m)->Ownership() != TOwnership::osGrazedOff) {
            perMob.push_back(std::make_unique<TGHData>());
            perMob.back()->FillFromMob(*mobs.GetMob(m), -1);
        }
    // With a single mob, a table that showed just that mob would pass too.
    ASSERT_GT(perMob.size(), 1u);
    const struct {
        int group;
        int col;
        // A pointer to the float member lets one loop check unrelated columns; Data.*c.field reads
        // that member from the row's month.
        float TGHPeriodData::*field;
    } columns[] = {{TFrameGHG2::InputsGroup, 7, &TGHPeriodData::HeadCount},
                   {TFrameGHG2::InputsGroup, 9, &TGHPeriodData::DMEaten},
                   {TFrameGHG2::MethaneGroup, 5, &TGHPeriodData::FaecalDM},
                   {TFrameGHG2::NitrogenGroup, 2, &TGHPeriodData::NIntake},
                   {TFrameGHG2::NitrogenGroup, 8, &TGHPeriodData::NExcreted}};
    for (const auto& c : columns) {
        SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.col));
        double total = 0.0;
        for (int row = 0; row <= view.MaxRow(); ++row) {
            double sum = 0.0;
            for (const auto& data : perMob) sum += data->Months.GetPeriod(row)->Data.*c.field;
            total += sum;
            const auto cell = askGHGCell(view, c.group, TBandType::btData, c.col, row);
            EXPECT_NEAR(cell->AsFloat(), sum, 0.51 + 1e-5 * sum) << row;
        }
        EXPECT_GT(total, 0.0);
        if (c.group == TFrameGHG2::MethaneGroup) {
            EXPECT_NEAR(askGHGCell(view, c.group, TBandType::btTotal, c.col, 0)->AsFloat(), total,
                        0.51 + 1e-5 * total);
        }
    }
}

// Needs no farm, as the text depends on the count alone. One event also takes the singular, and 13
// is written in digits.
TEST(GHGFertWarning, TheCountIsAWordUpToThreeThenDigits) {
    const struct {
        int count;
        const char* text;
    } cases[] = {
        {1, "Fertiliser type is not defined for one Nitrogen event."},
        {2, "Fertiliser type is not defined for two Nitrogen events."},
        {3, "Fertiliser type is not defined for three Nitrogen events."},
        {13, "Fertiliser type is not defined for 13 Nitrogen events."},
    };
    for (const auto& c : cases) EXPECT_EQ(TFrameGHG2::unknownFertsWarning(c.count), c.text);
}

TEST_F(GHGSystem3Wet, NitrogenEventsOfNoFertiliserTypeAreWarnedOf) {
    // Gives the existing events a type, so that the count found later is the number of events
    // added here.
    setFertTypes(TFertType::ftUrea);
    TPastoralBlock& block = firstBlock();
    // Four days after the start of the fourth displayed month, so the events fall inside the
    // period the view reports on.
    const double date = m_farm.FarmCal()->Display()->Months().GetMonth(3)->StartDate() + 4;
    // The block keeps its events between passes: each pass adds one, so the second finds two. A
    // new view per pass fills its data afresh.
    for (const int count : {1, 2}) {
        auto& added = *static_cast<TNitrogen*>(block.Nitrogen().AddItem());
        added.SetDate1(date);
        added.SetArea(1.0f);
        added.SetRate(20.0f);
        added.SetFertType(TFertType::ftUnassigned);
        TFrameGHG2 view;
        view.SetSelObject(&block);
        ASSERT_EQ(view.Data().UnknownFerts, count);
        ASSERT_EQ(view.PanelWarning().Count(), 1);
        EXPECT_EQ(view.PanelWarning().GetWarning(0).Caption,
                  TFrameGHG2::unknownFertsWarning(count));
        // A block has no divisors.
        EXPECT_EQ(view.GrossMargin(), 0.0f);
        EXPECT_EQ(view.Product(), 0.0f);
    }
}

TEST_F(GHGSystem3Wet, TheUnitsChoiceCaptionsTheButtonAndOutlivesTheScreen) {
    {
        TFrameGHG2 view;
        EXPECT_FALSE(view.CO2E());
        view.SetSelObject(&plan());
        EXPECT_EQ(view.btnUnits().Caption(), "kg Gas");
        EXPECT_TRUE(view.itmNormal().Checked);
        // Runs the menu item's own handler with the item as sender. Item 1 is the CO2E choice.
        view.mnuUnits().Item(1).OnClick(view.mnuUnits().Item(1));
        EXPECT_TRUE(view.CO2E());
        EXPECT_EQ(view.btnUnits().Caption(), "kg CO2E");
        EXPECT_TRUE(view.itmCO2E().Checked);
        EXPECT_FALSE(view.itmNormal().Checked);
        EXPECT_EQ(ghgText(view, TFrameGHG2::MethaneGroup, TBandType::btColHeader, 9, 1), "CO2E");
    }
    // The first view is destroyed by now, so the choice must have been stored. A new view reads it
    // on construction, before an object is selected, and the greenhouse gas comparison screen goes
    // by the same key.
    EXPECT_TRUE(VerdanePersist().GetAsBool("ghgco2e"));
    TFrameGHG2 next;
    EXPECT_TRUE(next.CO2E());
    next.SetSelObject(&plan());
    EXPECT_EQ(next.btnUnits().Caption(), "kg CO2E");
}

TEST_F(GHGSystem3Wet, AFarmFillsEveryUnitsEmissionsAndTheSelectedUnitsDivisors) {
    // A second, empty farm unit: every block and mob stays in the first.
    plan().Farmlets().List().AddItem();
    ASSERT_EQ(plan().Farmlets().Count(), 2);
    // Unit -1 stands for all units, and this total is the yardstick for both passes.
    TGHData all;
    all.FillFromPlan(plan(), -1);
    const float allUnits = all.Display.Data.Total().CO2E().Total();
    ASSERT_GT(allUnits, 0.0f);
    TStockPeriodList& wholeStock = plan().StockPeriods().GetByUnit(-1);
    const float wholeProduct = wholeStock.Display().Data().OnFarm().GrossMilkSolids().Total();
    for (const int unit : {0, 1}) {
        SCOPED_TRACE(unit);
        TFrameGHG2 view;
        // The unit has to be chosen before the object, because selecting the object fills the
        // data.
        view.SetSelUnit(unit);
        view.SetSelObject(&m_farm);
        EXPECT_EQ(view.Data().Display.Data.Total().CO2E().Total(), allUnits);
        EXPECT_EQ(view.LandPeriods(), plan().LandPeriods().GetByUnit(unit));
        TStockPeriodList& unitStock = plan().StockPeriods().GetByUnit(unit);
        EXPECT_EQ(view.Product(), unitStock.Display().Data().OnFarm().GrossMilkSolids().Total());
        // Unit 1 is the empty one. The farm still shows the emissions of all units there, while
        // its land and product come from the unit; the plan narrows its emissions as well.
        if (unit == 1) {
            EXPECT_LT(view.Product(), wholeProduct);
            // The plan of the same unit fills that unit's emissions only.
            TFrameGHG2 planView;
            planView.SetSelUnit(unit);
            planView.SetSelObject(&plan());
            EXPECT_LT(planView.Data().Display.Data.Total().CO2E().Total(), allUnits);
        } else {
            EXPECT_GT(view.Product(), 0.0f);
            EXPECT_GT(view.DryMatter(), 0.0f);
            EXPECT_NE(view.GrossMargin(), 0.0f);
        }
    }
}

TEST_F(GHGSystem3Wet, APlanWithoutEnterprisesShowsBlankTables) {
    // Added without running the generator, so its plan has no enterprise.
    TFarm& empty = *m_root.AddFarm();
    TFrameGHG2 view;
    view.SetSelObject(empty.Plan());
    ASSERT_TRUE(view.EmptyFarm());
    ASSERT_GE(view.MaxRow(), 0);
    // Column 0 is left out, being the name column. Tables without a total row are passed over
    // after their data cell; in the others the total is blank too but keeps its bottom line.
    for (int g = TFrameGHG2::SourceGroup; g < TFrameGHG2::GroupCount; ++g)
        for (int col = 1; col < view.FairReport().GetGroups(g).Data().ColCount(); ++col) {
            EXPECT_EQ(ghgText(view, g, TBandType::btData, col, 0), "") << g << ' ' << col;
            if (view.FairReport().GetGroups(g).Total().RowCount() == 0) continue;
            auto total = askGHGCell(view, g, TBandType::btTotal, col, 0);
            EXPECT_EQ(total->Text(), "");
            EXPECT_TRUE(total->Frame.Bottom.Visible);
            EXPECT_EQ(total->Frame.Bottom.Width, 2);
        }
}

TEST_F(GHGSystem3Wet, ThePageMenusOpenTheScreen) {
    PageMenuFacts facts;
    // The block's item is a pastoral block's.
    facts.Pastoral = true;
    const struct {
        PageMenuKind kind;
        TStoreObject* object;
    } reaches[] = {
        {PageMenuKind::Farm, &m_farm},
        {PageMenuKind::Plan, &plan()},
        {PageMenuKind::Block, &firstBlock()},
        {PageMenuKind::Enterprise, plan().Enterprises().GetEnterprise(0)},
        {PageMenuKind::Mob, &firstMob()},
        {PageMenuKind::AllFarms, &m_root},
    };
    const TDisplayFrameController controller;
    for (const auto& r : reaches) {
        SCOPED_TRACE(static_cast<int>(r.kind));
        // The page must be found in the menu under its caption and be added for these facts; a
        // missing entry leaves this false.
        bool shown = false;
        for (const PageMenuEntry& entry : PageMenuEntries(r.kind, facts))
            if (entry.Caption == "Greenhouse Gas")
                shown = IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn);
        EXPECT_TRUE(shown);
        // The one name must lead to the same screen class for each of the six kinds of object; the
        // cast further down relies on it.
        const TFrameDisplayClass* viewClass =
            controller.FrameByName(r.object, -1, "Greenhouse Gas");
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, "TFrameGHG2");
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        view->SetSelObject(r.object);
        EXPECT_EQ(view->Title().PageName(), "Greenhouse Gas");
        EXPECT_EQ(view->Title().UID, 274u);
        EXPECT_EQ(view->Title().HelpPage(), "greenhousegas");
        EXPECT_EQ(view->Title().Combined(), r.kind == PageMenuKind::AllFarms);
        auto& ghg = static_cast<TFrameGHG2&>(*view);
        EXPECT_GT(ghg.MaxRow(), 0);
        EXPECT_GT(ghg.Data().Display.Data.Total().CO2E().Total(), 0.0f);
    }
}

TEST_F(GHGSystem3Wet, ARenamedMobGetsItsNameColumn) {
    TMob& mob = firstMob();
    const TMonthList& display = m_farm.FarmCal()->Display()->Months();
    const std::string first = mob.Names().GetMostRecent1(display.First()->Code());
    // The new name starts with the fifth displayed month, so the old one covers four months: 4
    // rows by month, 12 by thirds. The new one takes the rest, 8 or 24 rows with 12 months.
    mob.Names().SetByCode(display.GetMonth(4)->Code(), "Renamed");
    TFrameGHG2 view;
    view.SetSelObject(&mob);
    ASSERT_TRUE(view.NameColumn());
    // The monthly pass must come first, since it ends with the click that switches the view to
    // thirds for the second.
    for (const bool tenDaily : {false, true}) {
        SCOPED_TRACE(tenDaily);
        const int perMonth = tenDaily ? 3 : 1;
        auto header = askGHGCell(view, TFrameGHG2::PathwayGroup, TBandType::btColHeader, 0, 0);
        EXPECT_EQ(header->Text(), "Month");
        EXPECT_EQ(header->ColSpan, 2);
        EXPECT_EQ(header->RowSpan, 3);
        EXPECT_EQ(header->ColWidth, 0.5);
        auto before = askGHGCell(view, TFrameGHG2::PathwayGroup, TBandType::btData, 0, 0);
        EXPECT_EQ(before->Text(), first);
        EXPECT_TRUE(before->RotateText);
        EXPECT_EQ(before->RowSpan, 4 * perMonth);
        // Rows under a spanned name stay blank; the name is given once, in the first row of its
        // span.
        EXPECT_EQ(ghgText(view, TFrameGHG2::PathwayGroup, TBandType::btData, 0, perMonth), "");
        auto after = askGHGCell(view, TFrameGHG2::PathwayGroup, TBandType::btData, 0, 4 * perMonth);
        EXPECT_EQ(after->Text(), "Renamed");
        EXPECT_EQ(after->RowSpan, (display.Count() - 4) * perMonth);
        if (tenDaily) {
            // Grey lines over each month's first third and under its last.
            auto third = askGHGCell(view, TFrameGHG2::PathwayGroup, TBandType::btData, 5, 3);
            EXPECT_TRUE(third->Frame.Top.Visible);
            EXPECT_EQ(third->Frame.Top.Color, static_cast<TColor>(0x00808080));
            EXPECT_TRUE(askGHGCell(view, TFrameGHG2::PathwayGroup, TBandType::btData, 5, 5)
                            ->Frame.Bottom.Visible);
            EXPECT_FALSE(askGHGCell(view, TFrameGHG2::PathwayGroup, TBandType::btData, 5, 4)
                             ->Frame.Top.Visible);
        } else {
            RAdudIvaruv& grid = view.FairReport();
            TReportCellID click(&grid);
            // Column 0 toggles here because, with a name column, the Month heading starts there
            // and spans two columns.
            click.Col = 0;
            view.MonthHeaderClick(grid, click);
        }
    }
    // A plan has no name column.
    view.SetSelObject(&plan());
    EXPECT_FALSE(view.NameColumn());
    EXPECT_EQ(askGHGCell(view, TFrameGHG2::PathwayGroup, TBandType::btColHeader, 0, 0)->ColWidth,
              0.0);
}

TEST_F(GHGSystem3Wet, AllFarmsDivideByTheCombinedPlanAndNoteAShortRun) {
    TFarm& second = *m_root.AddFarm();
    TFarmGenerator().FillStandardFarm(second, 3, false, 2020);
    // Added up from each farm's own plan, so the combined plan isn't compared with itself.
    double milkSolids = 0;
    for (TFarm* farm : {&m_farm, &second})
        milkSolids += farm->Plan()
                          ->StockPeriods()
                          .GetByUnit(-1)
                          .Display()
                          .Data()
                          .OnFarm()
                          .GrossMilkSolids()
                          .Total();
    TFrameGHG2 view;
    view.SetSelObject(&m_root);
    EXPECT_EQ(view.LandPeriods(), &m_root.Combined().LandPeriods());
    // The milk solids of the combined plan, counted once.
    EXPECT_NEAR(view.Product(), milkSolids, milkSolids * 1e-5);
    EXPECT_EQ(view.FairReport().FootNote().RowCount(), 0);
    TGHData one;
    one.FillFromPlan(plan(), -1);
    // Both farms are filled with the same arguments, so the root has to show twice one farm's
    // emissions.
    EXPECT_NEAR(view.Data().Display.Data.Total().Raw().Total(),
                2 * one.Display.Data.Total().Raw().Total(),
                one.Display.Data.Total().Raw().Total() * 1e-4);

    // Moves the start of the reporting period to a year after the farms' run starts (+100 in a
    // month code is one year), so they no longer cover all of it. The note is looked for after a
    // refresh.
    m_root.Cal().Display()->SetStart1Code(m_farm.FarmCal()->Run()->Start1Code() + 100);
    ASSERT_TRUE(m_root.RangeWarning());
    view.Refresh();
    EXPECT_EQ(view.FairReport().FootNote().RowCount(), 1);
}

TEST_F(GHGSystem3Wet, TheConsolesReportActionWritesTheEightTables) {
    verdane::testing::ScratchFolder folder;
    const std::string farmFile = folder / "System3.vdnd";
    const std::string output = folder / "page.txt";
    m_farm.SaveToZipFile2(farmFile);
    // A root of its own, so the tables come from the saved file and not from the farm in memory.
    TFarmData consoleRoot(nullptr);
    TConsoleParams params;
    params.Fill({farmFile, output, "/R", "greenhouse gas"});
    std::ostringstream out, err;
    TVerdaneConsole console(consoleRoot);
    ASSERT_EQ(console.Execute(params, out, err), 0) << err.str();
    // An output file that can't be read becomes an empty text, which fails the searches below
    // instead of stopping here.
    const std::string table = verdane::testing::readFile(output).value_or("");
    for (const char* text :
         {"\"Methane\"", "\"Nitrous Oxide\"", "\"HeadCount\"", "\"Faecal DM\"", "\"Excreted\"",
          "\"Total Pasture\"", "\"Total Manure\"", "\"Total Fertiliser\"",
          "\"Farm Area (100.0 ha) includes only pastoral blocks.\""})
        EXPECT_NE(table.find(text), std::string::npos) << text;
    // One total row for each of the six tables that have one, and a row per month in each of
    // the eight.
    std::istringstream lines(table);
    int totals = 0;
    int firstMonths = 0;
    const std::string firstMonth =
        "\"" + m_farm.FarmCal()->Display()->Months().First()->ShortCaption() + "\"";
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 tests for the start of a line. The closing quote and comma keep a
        // longer caption that begins alike from being counted.
        if (line.rfind("\"Total\",", 0) == 0) ++totals;
        if (line.rfind(firstMonth + ",", 0) == 0) ++firstMonths;
    }
    EXPECT_EQ(totals, 6);
    EXPECT_EQ(firstMonths, 8);
}

}  // namespace
}  // namespace verdane::test
