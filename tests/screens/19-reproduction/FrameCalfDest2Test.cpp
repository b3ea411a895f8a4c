/*
 * Drives a calf destination frame over the cow mob of the CowsMatingTest fixture, checking both
 * what its table shows and what an edit does to the farm. Most tests call show() to select the
 * cows, set the year and refresh, then read drawn cells with bandCell or enter values with
 * typeInto, and finally look at the rules, the mobs or the undo log. Heifer and bull rules share
 * one data band side by side, so a row number is also the index of a rule on either side. Some
 * tests change the rule lists through historyMating() before the first refresh, and the frame then
 * shows those same lists.
 */
#include "screens/19-reproduction/FrameCalfDest2.h"

#include "Common/Calendar.h"
#include "MatingTestSupport.h"
#include "dairy/Dairy.h"
#include "farm/EnterpriseList.h"
#include "grid/ReportCell.h"
#include "herd/CalvingOut.h"
#include "herd/DestMobList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/DateTime.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace verdane::test {
namespace {

// Columns of the rule table. The heifer side starts at 0, column 5 is the gap and the bull side
// starts at 6, so the bull destination is 6 + 3 = 9.
constexpr int HeiferCaption = 0;
constexpr int HeiferValue = 1;
constexpr int HeiferDest = 3;
constexpr int BullDest = 9;

class CalfDestinations : public CowsMatingTest {
protected:
    // The selection and the year are set before Refresh, which fills the table from them. A test
    // that needs a special rule list or a locked frame prepares it before calling this.
    TFrameCalfDest2& show(std::int32_t year) {
        m_frame.SetSelObject(&cows());
        m_frame.SetCalvingYear(year);
        m_frame.Refresh();
        return m_frame;
    }
    RAdudIvaruvBand& header() { return m_frame.FairReport().GetGroups(0).ColHeader(); }
    RAdudIvaruvBand& data() { return m_frame.FairReport().GetGroups(0).Data(); }
    // Gives a null pointer for a name no mob has; the bobby calf test relies on that to see that
    // an undone mob is gone.
    TMob* mobNamed(const std::string& name) {
        return m_farm.Plan()->Enterprises().FindMobByName(name);
    }

    TFrameCalfDest2 m_frame;
};

TEST_F(CalfDestinations, TheDateFormatHoldsWhileAFrameExists) {
    // The fixture's m_frame is already alive here, so this is the format with one frame in place.
    // The inner frame must put back exactly this value when it is destroyed.
    const std::string before = GridDateFormat();
    {
        TFrameCalfDest2 frame;
        EXPECT_EQ(GridDateFormat(), "dd mmm yy");
    }
    EXPECT_EQ(GridDateFormat(), before);
}

TEST_F(CalfDestinations, ShowsTheRulesOfBothSides) {
    TFrameCalfDest2& frame = show(2020);
    ASSERT_TRUE(frame.TableVisible());
    TDestMobList& heifers = *frame.Rules(true);
    TDestMobList& bulls = *frame.Rules(false);
    ASSERT_GE(heifers.Count(), 1);
    // The longer side sets the height: two heifer rules and one bull rule give two rows.
    EXPECT_EQ(data().RowCount(), std::max(heifers.Count(), bulls.Count()));
    EXPECT_EQ(heifers.LastRule()->Verb(), TDestMobVerb::dmvAll);
    EXPECT_EQ(bulls.LastRule()->Verb(), TDestMobVerb::dmvAll);

    EXPECT_EQ(bandCell(data(), 0, HeiferCaption).Text(), heifers.GetRule(0)->VerbAsString());
    EXPECT_EQ(bandCell(data(), 0, 2).Text(), "into");
    EXPECT_EQ(bandCell(data(), 0, HeiferDest).Text(), heifers.GetRule(0)->MobName());
    const std::vector<std::string> items = bandCell(data(), 0, HeiferCaption).Items;
    EXPECT_EQ(items, (std::vector<std::string>{"All", "First [count]", "Born by [date]"}));
    // The catch-all choice is called All on the first row but Remainder below it, where earlier
    // rules have already taken their calves.
    EXPECT_EQ(bandCell(data(), 1, HeiferCaption).Items.front(), "Remainder");
    EXPECT_EQ(bandCell(data(), 0, 4).Text(),
              "(" + std::to_string(heifers.GetRule(0)->Weaned()) + ")");

    // The shorter side's rows are blank.
    if (bulls.Count() < heifers.Count()) {
        // The last heifer row lies past the end of the bull list. With three heifer rules and one
        // bull rule this is row 2, while the only bull rule is in row 0.
        TReportCellDraw& blank = bandCell(data(), heifers.Count() - 1, BullDest);
        EXPECT_EQ(blank.Text(), "");
        EXPECT_NE(blank.State(), TCellState::csEditable);
    }
    const std::string heading = bandCell(header(), 0, 0).Text();
    EXPECT_EQ(heading, "Heifer Calves (" + std::to_string(frame.CalfCount(true)) + ")");
}

// Lines of a table of two heifer rules and one bull rule: L, T, R, B each "-" hidden, "s" shown
// silver (the grid's default), "k" shown black, "S" shadowed.
TEST_F(CalfDestinations, TheRuleTablesDrawTheirEdgesAndTheGap) {
    // Each list is cut down from the front, so its last rule survives. That leaves one rule a
    // side, and turning the heifer rule into "first 5" leaves that side without an All rule. The
    // refresh in show() appends one, which gives the two against one that the asserts confirm.
    TDestMobList& heifers = historyMating().CalvingMobFemale1();
    TDestMobList& bulls = historyMating().CalvingMobMale1();
    while (bulls.Count() > 1) bulls.DeleteItem(0);
    while (heifers.Count() > 1) heifers.DeleteItem(0);
    bulls.GetRule(0)->SetVerb(TDestMobVerb::dmvAll);
    heifers.GetRule(0)->SetVerb(TDestMobVerb::dmvNumber);
    heifers.GetRule(0)->SetNumber(5);
    TFrameCalfDest2& frame = show(2020);
    ASSERT_EQ(frame.Rules(true)->Count(), 2);
    ASSERT_EQ(frame.Rules(false)->Count(), 1);
    // Width is tested before colour, so a line two wide reads as S even when it is black.
    const auto side = [](const TFrameSide& line) {
        if (!line.Visible) return '-';
        if (line.Width == 2) return 'S';
        return line.Color == clBlack ? 'k' : 's';
    };
    // For example, "ksSs" is a black left line, a silver top, a shadowed right and a silver
    // bottom.
    const auto lines = [&side](const TReportCellDraw& cell) {
        return std::string{side(cell.Frame.Left), side(cell.Frame.Top), side(cell.Frame.Right),
                           side(cell.Frame.Bottom)};
    };
    struct Case {
        bool isHeader;
        int row;
        int col;
        const char* lines;
    };
    // The bull side ends one row earlier than the heifer side, so its shadowed bottom is in row 0
    // while the heifers' is in row 1. Bull cells in row 1 are blank and keep just a black top and
    // a silver bottom line. The gap column has no top or bottom line in any of its cases.
    const Case cases[] = {
        {true, 0, 0, "ksSs"},   {true, 0, 4, "ssSs"},   {true, 0, 5, "s-s-"},
        {true, 0, 6, "ksSs"},   {false, 0, 0, "ks-s"},  {false, 0, 2, "-s-s"},
        {false, 0, 3, "-s-s"},  {false, 0, 4, "-sSs"},  {false, 1, 0, "ks-S"},
        {false, 1, 4, "-sSS"},  {false, 0, 5, "S-k-"},  {false, 1, 5, "S---"},
        {false, 0, 6, "ks-S"},  {false, 0, 10, "-sSS"}, {false, 1, 6, "-k-s"},
        {false, 1, 10, "-k-s"},
    };
    for (const Case& c : cases) {
        TReportCellDraw& cell = bandCell(c.isHeader ? header() : data(), c.row, c.col);
        EXPECT_EQ(lines(cell), c.lines)
            << (c.isHeader ? "header " : "row ") << c.row << " col " << c.col;
    }
    // The destination column is sized for the side's longest name.
    frame.Rules(true)->GetRule(0)->SetMobName("Replacement Heifer Calves");
    // There is no refresh after the renaming, so the width text has to follow the rule's current
    // name. Row 1 must carry the long name too, although it belongs to the rule in row 0.
    for (const int row : {0, 1})
        EXPECT_EQ(bandCell(data(), row, HeiferDest).WideStr, "Replacement Heifer Calves") << row;
    // The blank cells' bottom line melts into their background.
    TReportCellDraw& blank = bandCell(data(), 1, 8);
    // The line itself stays visible, as the cases for columns 6 and 10 show; it is the matching
    // colour that hides it.
    EXPECT_EQ(blank.Frame.Bottom.Color, blank.Color);
}

TEST_F(CalfDestinations, ADestinationListOffersYoungMobsOfTheSideAndTheAddItems) {
    TFrameCalfDest2& frame = show(2020);
    const std::vector<std::string> heifers = frame.Destinations(true);
    const std::vector<std::string> bulls = frame.Destinations(false);
    EXPECT_EQ(heifers.front(), "<None>");
    // The add items close the list, after the existing mobs, so they are checked by counting back
    // from the end.
    EXPECT_EQ(std::vector<std::string>(heifers.end() - 3, heifers.end()),
              (std::vector<std::string>{"<Add Heifer Calves>", "<Add Mixed Calves>",
                                        "<Add Bobby Calves>"}));
    EXPECT_EQ(bulls[bulls.size() - 3], "<Add Bull Calves>");
    auto has = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    // Calves under 6 months: heifers for the heifer side only; mixed ones for both.
    EXPECT_TRUE(has(heifers, "Heifer Calves"));
    EXPECT_FALSE(has(bulls, "Heifer Calves"));
    EXPECT_TRUE(has(heifers, "Bobby Calves"));
    EXPECT_TRUE(has(bulls, "Bobby Calves"));
    EXPECT_FALSE(has(heifers, "Cows"));
    EXPECT_FALSE(has(heifers, "1-Year Heifers"));
}

TEST_F(CalfDestinations, AddHeiferCalvesTwiceMakesTwoUniquelyNamedMobs) {
    // The farm's own heifer calves take another name, so that the base is free.
    mobNamed("Heifer Calves")->Names().SetByCode(m_farm.Cal()->Run()->Start1Code(), "Calves");
    TFrameCalfDest2& frame = show(2020);
    TDestMobRule& rule = *frame.Rules(true)->GetRule(0);
    const int entries = UndoLog().Count();
    typeInto(data(), 0, HeiferDest, "<Add Heifer Calves>");
    EXPECT_EQ(rule.MobName(), "Heifer Calves");
    // Creating the mob and pointing the rule at it must make one undo entry together, not two.
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(lastEntry().Action(), "Set");
    EXPECT_EQ(lastEntry().Element(), "Heifer Calf Destination");
    frame.Refresh();
    // The base name is now taken by the mob just made, so the same choice has to create another
    // one with a number added.
    typeInto(data(), 0, HeiferDest, "<Add Heifer Calves>");
    EXPECT_EQ(rule.MobName(), "Heifer Calves 2");

    TMob& mob = *mobNamed("Heifer Calves 2");
    EXPECT_EQ(mob.MobClass().Sex().Sex(), TSexType::sxDairyHeifer);
    EXPECT_FALSE(mob.MixedAge());
    // The expected age is the whole months from the first calving to the start of the run, at 30.4
    // days a month. A gap of 100 days is 3.29 and gives 3. Truncation goes towards zero, so a
    // calving 45 days after the start gives -1, not -2. Without a calving date the age is 0.
    const double first = cows().FirstCalvingDate();
    const auto age = first > 0 ? static_cast<std::int32_t>(
                                     std::trunc((m_farm.Cal()->Run()->StartDate() - first) / 30.4))
                               : 0;
    EXPECT_EQ(mob.StartAge(), age);
    EXPECT_FLOAT_EQ(mob.AdjustMatureWt(), cows().AdjustMatureWt());
}

TEST_F(CalfDestinations, AddBobbyCalvesMakesAMixedMobSellingBobbiesOverTheRun) {
    TFrameCalfDest2& frame = show(2020);
    typeInto(data(), 0, BullDest, "<Add Bobby Calves>");
    // The farm already has a mob called Bobby Calves, so the new one takes the number 2.
    EXPECT_EQ(frame.Rules(false)->GetRule(0)->MobName(), "Bobby Calves 2");
    auto& mob = static_cast<TDairy&>(*mobNamed("Bobby Calves 2"));
    EXPECT_EQ(mob.MobClass().Sex().Sex(), TSexType::sxMixedDairy);
    EXPECT_TRUE(mob.SellBobbies());
    EXPECT_DOUBLE_EQ(mob.BobbyDate1(), m_farm.Cal()->Run()->StartDate());
    EXPECT_DOUBLE_EQ(mob.BobbyDate2(), m_farm.Cal()->Run()->EndDate());
    // Undone with its entry.
    undoLastEntry();
    EXPECT_EQ(mobNamed("Bobby Calves 2"), nullptr);
}

TEST_F(CalfDestinations, BornByOnTheFirstRowGivesADateCellInTheRun) {
    TFrameCalfDest2& frame = show(2020);
    typeInto(data(), 0, HeiferCaption, "Born by [date]");
    TDestMobRule& rule = *frame.Rules(true)->GetRule(0);
    EXPECT_EQ(rule.Verb(), TDestMobVerb::dmvDate);
    // The cell drops the "[date]" placeholder of the chosen item, because the date goes in the
    // next column.
    EXPECT_EQ(bandCell(data(), 0, HeiferCaption).Text(), "Born by");
    TReportCellDraw& date = bandCell(data(), 0, HeiferValue);
    EXPECT_EQ(date.Style, TCellStyle::csDate);
    EXPECT_EQ(date.State(), TCellState::csEditable);
    EXPECT_DOUBLE_EQ(date.MinDate, m_farm.Cal()->Run()->StartDate());
    EXPECT_DOUBLE_EQ(date.MaxDate, m_farm.Cal()->Run()->EndDate());

    TReportCellDraw edit(&m_frame.FairReport());
    edit.Row = 0;
    edit.Col = HeiferValue;
    edit.SetAsDate(EncodeDate(2020, 8, 20));
    // The handler is called directly with a hand-made cell that carries a real date instead of
    // typed text. Row 0 and column 1 tell it that the value belongs to the first heifer rule.
    data().GetOnAfterEdit()(m_frame.FairReport(), edit);
    EXPECT_DOUBLE_EQ(rule.UntilDate(), EncodeDate(2020, 8, 20));
}

TEST_F(CalfDestinations, AListWithoutAnAllRuleGetsOneAtRefresh) {
    TDestMobList& bulls = historyMating().CalvingMobMale1();
    // Turning the closing All rule into a number leaves the list without a catch-all, so the
    // refresh must add a rule at the end and keep this one.
    bulls.LastRule()->SetVerb(TDestMobVerb::dmvNumber);
    bulls.LastRule()->SetNumber(5);
    const int before = bulls.Count();
    show(2020);
    ASSERT_EQ(bulls.Count(), before + 1);
    EXPECT_EQ(bulls.LastRule()->Verb(), TDestMobVerb::dmvAll);
}

TEST_F(CalfDestinations, NumbersAreTypedRoundedAndNonNumbersRefused) {
    TFrameCalfDest2& frame = show(2020);
    typeInto(data(), 0, HeiferCaption, "First [count]");
    TDestMobRule& rule = *frame.Rules(true)->GetRule(0);
    ASSERT_EQ(rule.Verb(), TDestMobVerb::dmvNumber);
    typeInto(data(), 0, HeiferValue, "12.5");
    // Halves go up: 12.5 becomes 13, where rounding to the even number would give 12.
    EXPECT_EQ(rule.Number(), 13);
    // Created before the bad entry so that it catches the message the refusal shows. The old
    // number and the undo log must both stay as they were.
    CaughtMessages caught;
    const int entries = UndoLog().Count();
    typeInto(data(), 0, HeiferValue, "abc");
    EXPECT_EQ(rule.Number(), 13);
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_EQ(caught.messages.size(), 1u);
}

TEST_F(CalfDestinations, ALockedFrameHasNoEditableRuleCells) {
    m_frame.SetLocked(true);
    show(2020);
    for (int col : {HeiferCaption, HeiferDest, BullDest})
        EXPECT_NE(bandCell(data(), 0, col).State(), TCellState::csEditable) << col;
}

TEST_F(CalfDestinations, HeifersBornOn31DecemberCountInTheHeader) {
    TFrameCalfDest2& frame = show(2020);
    const std::int32_t before = frame.CalfCount(true);
    TCalvingRecordList& records = cows().CalvingOut().GetByYear(2020).Records();
    TCalvingRecord& late =
        *records.FindOrCreateByDaySex(static_cast<std::int32_t>(EncodeDate(2020, 12, 31)), true);
    // Three above the current best number makes the expected rise 3 whatever the record held
    // before. The count is read again without a refresh, so it must come from the records at the
    // time of the call.
    late.NumActual().SetValue(late.NumBest() + 3);
    EXPECT_EQ(frame.CalfCount(true), before + 3);
}

TEST_F(CalfDestinations, AYearCalvingAfterTheRunShowsOnlyTheNote) {
    TFrameCalfDest2& frame = show(2021);
    TCalvingRecordList& records = cows().CalvingOut().GetByYear(2021).Records();
    // The note takes its month from the calving records, so the year needs at least one. It is
    // created only when the list is empty, and its number is set so that the year has calves.
    if (records.Count() == 0)
        records.FindOrCreateByDaySex(static_cast<std::int32_t>(EncodeDate(2021, 7, 25)), true)
            ->NumActual()
            .SetValue(5);
    frame.Refresh();
    EXPECT_FALSE(frame.TableVisible());
    EXPECT_EQ(data().RowCount(), 0);
    const std::string month = "July 2021";
    EXPECT_EQ(frame.Note(), "\rThis calving starts in " + month +
                                ", so adjusting the calving spread will not affect the current "
                                "season's performance.");
    EXPECT_EQ(frame.Border(), 10);
}

}  // namespace
}  // namespace verdane::test
