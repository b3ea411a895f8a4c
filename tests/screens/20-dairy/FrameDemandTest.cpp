/*
 * Recomputes the per-head demand figures from the herd model and compares them, as formatted text,
 * with the cells the page lays out. A test builds the standard farm, points the fixture's one view
 * at a mob with show(), then switches unit or milking state and reads the table again. Dairy cows
 * are checked against dairy period sets filtered by milking state, other mobs against their plain
 * mob period sets. Unit, milking state and selected group outlive a view, so the last test follows
 * them from one view to the next.
 */
#include "screens/20-dairy/FrameDemand.h"

#include "../22-farm/setup/SetupScreenTestSupport.h"
#include "Common/Calendar.h"
#include "dairy/DairyPeriodSet.h"
#include "farm/EnterpriseList.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/WarningPanel.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// The report's group 0 is the plot and group 1 the table; the legend stands in column 6 of the
// plot's data band.
constexpr int DemandTable = 1;
constexpr int DemandLegend = 6;

class DemandPerHead : public SetupFarmTest {
protected:
    // The name must be one that the built farm has, since the result is handed back by reference.
    TMob& mob(const std::string& name) {
        TMob* found = plan().Enterprises().FindMobByName(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    TFrameDemand& show(TMob& shown) {
        m_view.SetSelObject(&shown);
        m_view.Refresh();
        return m_view;
    }
    RAdudIvaruvGroup& table() { return m_view.FairReport().GetGroups(DemandTable); }
    RAdudIvaruvGroup& plot() { return m_view.FairReport().GetGroups(0); }
    // Formats an expected number through a cell of the same report, so rounding and number format
    // agree with the table. BlankZero is set because an expected zero has to compare equal to a
    // cell the table leaves blank.
    std::string valueText(float value, int decimals) {
        TReportCell cell(&m_view.FairReport());
        cell.Reset();
        cell.Decimals = decimals;
        cell.BlankZero = true;
        cell.SetAsFloat(value);
        return cell.Text();
    }
    // Reads plot rows 1 to 5, so the result is shifted by one: rows[0] is grid row 1.
    std::vector<std::string> legend() {
        std::vector<std::string> rows;
        for (int row = 1; row < 6; ++row)
            rows.push_back(setupCellText(plot().Data(), DemandLegend, row));
        return rows;
    }
    // Goes through the menu's click handler, as a user would. A tag that no item carries clicks
    // nothing and leaves the unit as it was.
    void selectUnits(int tag) {
        for (int i = 0; i < m_view.mnuUnits().Count(); ++i)
            if (m_view.mnuUnits().Item(i).Tag == tag)
                m_view.itmUnitsClick(m_view.mnuUnits().Item(i));
    }

    // One view serves a whole test, so a second show() reuses it along with its unit and state.
    // GoogleTest builds a new fixture, and so a new view, for each test.
    TFrameDemand m_view;
};

TEST_F(DemandPerHead, CowModelMilkersReadTheirDairyPeriodsByMilkingState) {
    buildStandard();
    TMob& cows = mob("Cows");
    show(cows);
    EXPECT_EQ(m_view.Title().PageName(), "Demand Per Head");
    EXPECT_EQ(m_view.HelpPage(), "demand");
    EXPECT_EQ(m_view.Title().UID, 255u);
    ASSERT_TRUE(m_view.IsDairyCow());
    EXPECT_TRUE(m_view.ShowLactState());
    m_view.SetLactState(TDairyState::dsLact);
    m_view.Refresh();
    const TMonthList& months = display().Months();
    ASSERT_EQ(table().Data().RowCount(), months.Count());
    // Dairy sets give energy in MJ ME. Unit 1 divides it by 10.8 to get kg of standard dry matter
    // with two decimals, unit 2 leaves it as it is with one: 108 MJ reads 10.00 or 108.0.
    const struct {
        int units;
        float divisor;
        int decimals;
        const char* caption;
    } cases[] = {{1, 10.8f, 2, "Feed Demand kg StdDM/hd/d"},
                 {2, 1.0f, 1, "Feed Demand MJ ME/hd/d"}};
    // Column 7 is missing from this list because it has no width for this page; it is checked on
    // its own below.
    const struct {
        int col;
        TEnergyFactor factor;
        const char* header;
    } cols[] = {
        {2, TEnergyFactor::efPotential, "Potential"}, {3, TEnergyFactor::efMain, "Maintenance"},
        {4, TEnergyFactor::efGain, "Growth"},         {5, TEnergyFactor::efPreg, "Pregnancy"},
        {6, TEnergyFactor::efLact, "Lactation"},      {8, TEnergyFactor::efTotal, "Total"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        selectUnits(c.units);
        ASSERT_EQ(m_view.Units(), c.units);
        EXPECT_EQ(m_view.btnUnits().Caption(), c.units == 1 ? "Std DM" : "ME");
        const auto header = askSetupCell(table().ColHeader(), 2, 0);
        EXPECT_EQ(header->Text(), c.caption);
        // Seven columns from column 2 reach the Total in column 8, with the zero-width column 7
        // counted in.
        EXPECT_EQ(header->ColSpan, 7);
        EXPECT_EQ(askSetupCell(table().ColHeader(), 7, 1)->ColWidth, 0.0);
        int rowsWithValues = 0;
        for (int row = 0; row < months.Count(); ++row) {
            const TMonth& month = *months.GetMonth(row);
            SCOPED_TRACE(month.ShortCaption());
            // The list returns the base set type, and milking states can only be asked of the
            // dairy one. Sub code 0 asks for the month as a whole.
            auto* set = dynamic_cast<TDairyPeriodSet*>(
                cows.MobPeriods().AllUnits().GetMonthByCode(month.Code(), 0));
            ASSERT_NE(set, nullptr);
            EXPECT_EQ(setupCellText(table().Data(), 1, row), " " + month.ShortCaption());
            // Decides between a value and a blank: a month without milkers must show empty text in
            // each column.
            const bool any = set->GetAnyByState(TDairyState::dsLact);
            rowsWithValues += any ? 1 : 0;
            for (const auto& col : cols) {
                SCOPED_TRACE(col.header);
                EXPECT_EQ(setupCellText(table().ColHeader(), col.col, 1), col.header);
                const float me =
                    set->GetMEByState(TDairyState::dsLact, col.factor, TPeriodPos::ppMean);
                const auto cell = askSetupCell(table().Data(), col.col, row);
                EXPECT_EQ(cell->Text(), any ? valueText(me / c.divisor, c.decimals) : "");
                EXPECT_EQ(cell->Alignment, TCellAlignment::caCenterRight);
            }
        }
        // Keeps the loop from passing on blank rows alone.
        EXPECT_GT(rowsWithValues, 6);
        // The total row: the display range's per-head daily value times its days, whole.
        auto* all = dynamic_cast<TDairyPeriodSet*>(&cows.MobPeriods().AllUnits().Display());
        ASSERT_NE(all, nullptr);
        EXPECT_EQ(setupCellText(table().Total(), 1, 0), "Total /hd");
        const float days = static_cast<float>(display().Days());
        for (const auto& col : cols) {
            // Conversion to the unit comes first, then the days, then rounding to a whole number:
            // 54 MJ a day over 365 days is 54 / 10.8 * 365 = 1825 in unit 1.
            const float me = all->GetMEByState(TDairyState::dsLact, col.factor, TPeriodPos::ppMean);
            EXPECT_EQ(setupCellText(table().Total(), col.col, 0),
                      valueText(me / c.divisor * days, 0))
                << col.header;
        }
    }
}

TEST_F(DemandPerHead, AMonthWithoutCowsInTheStateGivesABlankRow) {
    buildStandard();
    TMob& cows = mob("Cows");
    show(cows);
    const TMonthList& months = display().Months();
    int blank = 0;
    for (const TDairyState state : {TDairyState::dsDry, TDairyState::dsLact}) {
        m_view.SetLactState(state);
        m_view.Refresh();
        for (int row = 0; row < months.Count(); ++row) {
            auto* set = dynamic_cast<TDairyPeriodSet*>(
                cows.MobPeriods().AllUnits().GetMonthByCode(months.GetMonth(row)->Code(), 0));
            ASSERT_NE(set, nullptr);
            const bool any = set->GetAnyByState(state);
            // Pregnancy and lactation, columns 5 and 6, are left out: they can be zero, and so
            // blank, while cows are in the state. For the others blank and "no cows" must coincide
            // in both directions.
            for (int col : {2, 3, 4, 8})
                EXPECT_EQ(setupCellText(table().Data(), col, row).empty(), !any)
                    << row << " " << col;
            blank += any ? 0 : 1;
        }
    }
    // The herd is dry before calving: some month lacks milkers.
    EXPECT_GT(blank, 0);
}

TEST_F(DemandPerHead, OtherMobsUseTheHerdModelsFactorsInEitherUnit) {
    buildStandard();
    for (const char* name : {"1-Year Heifers", "Bobby Calves"}) {
        SCOPED_TRACE(name);
        TMob& shown = mob(name);
        show(shown);
        ASSERT_FALSE(m_view.IsDairyCow());
        EXPECT_FALSE(m_view.ShowLactState());
        EXPECT_EQ(m_view.LactState(), TDairyState::dsAll);
        const bool isFemale = shown.MobClass().Sex().IsFemale();
        EXPECT_EQ(isFemale, std::string(name) == "1-Year Heifers");
        // A mob that is not female keeps columns 5 and 6 at zero width, so the Total stays in
        // column 8 for each mob.
        for (int col : {5, 6})
            EXPECT_EQ(askSetupCell(table().ColHeader(), col, 1)->ColWidth == 0.0, !isFemale);
        const std::vector<std::string> rows = legend();
        // The legend follows whether the mob is pregnant in the display range, which is narrower
        // than being female.
        EXPECT_EQ(std::find(rows.begin(), rows.end(), "Pregnancy") != rows.end(),
                  shown.MobPeriods().AllUnits().Display().IsPregnant());
        if (!isFemale) {
            EXPECT_EQ(rows[0], "Maintenance");
            EXPECT_EQ(rows[1], "Growth");
            EXPECT_EQ(rows[2], "Potential");
            EXPECT_EQ(rows[3], "");
        }
        const TMonthList& months = display().Months();
        for (const int units : {1, 2}) {
            selectUnits(units);
            // These sets already give kg of standard dry matter, the reverse of the dairy sets, so
            // the energy unit multiplies: 1.5 kg shows as 1.50 in unit 1 and 16.2 in unit 2.
            const float factor = units == 1 ? 1.0f : 10.8f;
            int rowsWithValues = 0;
            for (int row = 0; row < months.Count(); ++row) {
                TMobPeriodSet* set =
                    shown.MobPeriods().AllUnits().GetMonthByCode(months.GetMonth(row)->Code(), 0);
                ASSERT_NE(set, nullptr);
                const bool any = set->Any();
                rowsWithValues += any ? 1 : 0;
                // Potential has a method of its own in the model; the other columns share one
                // getter and differ by factor.
                const struct {
                    int col;
                    float value;
                } cells[] = {
                    {2, set->AvgPotDailyDMForLWGPerHead()},
                    {3, set->GetAvgDailyDMPerHead(TEnergyFactor::efMain)},
                    {4, set->GetAvgDailyDMPerHead(TEnergyFactor::efGain)},
                    {8, set->GetAvgDailyDMPerHead(TEnergyFactor::efTotal)},
                };
                for (const auto& cell : cells)
                    EXPECT_EQ(setupCellText(table().Data(), cell.col, row),
                              any ? valueText(cell.value * factor, units == 1 ? 2 : 1) : "")
                        << row << " " << cell.col;
            }
            EXPECT_GT(rowsWithValues, 0);
        }
    }
}

TEST_F(DemandPerHead, AGrazedOffMobWarnsAndARenamedMobGetsANameColumn) {
    buildStandard();
    show(mob("Heifer Calves off farm"));
    ASSERT_EQ(m_view.PanelWarning().Count(), 1);
    EXPECT_EQ(m_view.PanelWarning().GetWarning(0).Caption,
              "NB: This off-farm mob does not contribute to farm intake or cover.");
    TMob& cows = mob("Cows");
    show(cows);
    // The view is the one that just showed the off-farm mob, so this also proves that the panel is
    // emptied when the mob changes.
    EXPECT_EQ(m_view.PanelWarning().Count(), 0);
    // While the mob has a single name, the name column is present but has no width.
    EXPECT_EQ(askSetupCell(table().Data(), 0, 0)->ColWidth, 0.0);
    const TMonthList& months = display().Months();
    // The new name starts at the fifth display month, index 4. "Cows" therefore spans four month
    // rows and "Herd" begins at row 4; with three rows a month the span is 12 and "Herd" begins at
    // row 12.
    cows.Names().SetByCode(months.GetMonth(4)->Code(), "Herd");
    for (const bool tenDaily : {false, true}) {
        SCOPED_TRACE(tenDaily);
        // Set before show(), whose refresh then lays out the rows at the new length.
        m_view.TenDaily = tenDaily;
        show(cows);
        const int perMonth = tenDaily ? 3 : 1;
        ASSERT_EQ(table().Data().RowCount(), months.Count() * perMonth);
        EXPECT_EQ(setupCellText(table().ColHeader(), 0, 0), "Date");
        const auto first = askSetupCell(table().Data(), 0, 0);
        EXPECT_TRUE(first->RotateText);
        EXPECT_EQ(first->Text(), "Cows");
        EXPECT_EQ(first->RowSpan, 4 * perMonth);
        EXPECT_EQ(first->ColWidth, 0.5);
        EXPECT_EQ(setupCellText(table().Data(), 0, 4 * perMonth), "Herd");
        EXPECT_EQ(setupCellText(table().Total(), 0, 0), "Total /hd");
    }
}

TEST_F(DemandPerHead, ThePageRemembersUnitStateAndGroupAndIsReachedByName) {
    buildStandard();
    TMob& cows = mob("Cows");
    EXPECT_EQ(TDisplayFrameController().FrameByName(&cows, -1, "demand"), &TFrameDemand::Class());
    EXPECT_EQ(TDisplayFrameController().FrameByName(&mob("1-Year Heifers"), -1, "demand"),
              &TFrameDemand::Class());
    {
        // The braces end this page's life before the remembered values are read, so they cannot
        // come from a live page.
        TFrameDemand page;
        EXPECT_EQ(page.Units(), 1);
        page.SetSelObject(&cows);
        page.Refresh();
        page.SetLactState(TDairyState::dsLact);
        page.itmUnitsClick(page.itmME());
        page.ClickSubButton(true);
    }
    EXPECT_EQ(LastDemandUnits(), 2);
    EXPECT_EQ(LastDemandLactState(), TDairyState::dsLact);
    EXPECT_EQ(LastDemandGroup(), 1);
    {
        // A mob without the bar leaves the remembered state alone.
        TFrameDemand page;
        // A new page takes up the remembered values on construction, before it has an object.
        EXPECT_EQ(page.Units(), 2);
        EXPECT_EQ(page.LactState(), TDairyState::dsLact);
        EXPECT_EQ(page.FairReport().SelGroup(), 1);
        page.SetSelObject(&mob("1-Year Heifers"));
        page.Refresh();
    }
    // The heifers' page itself works with dsAll, which must not overwrite the state remembered
    // from the cows.
    EXPECT_EQ(LastDemandLactState(), TDairyState::dsLact);
}

}  // namespace
}  // namespace verdane::test
