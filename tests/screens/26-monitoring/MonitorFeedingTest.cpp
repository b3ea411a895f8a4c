/*
 * Tests the feeding page, which shows one mob at a time with its pasture, feeds and totals by
 * month, first for the milkers and then for the dries. The fixture calls the page's own handlers
 * directly: cell() has one cell filled, type() ends an edit, click() presses a cell and enter()
 * selects a row. Row positions depend on the mob and its feeds, so tests look them up with rowOf()
 * and rowOfFeed() after show(). The last two rows are details that change with the selected row.
 * Edits are checked in the intake or supplement model, in the undo log, and again after an undo.
 */
#include "screens/26-monitoring/MonitorFeeding.h"

#include "../20-dairy/DairyIntakeTestSupport.h"
#include "Common/MonthCode.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "dairy/ZevareSettings.h"
#include "farm/FarmFile.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/20-dairy/OfferedBasisNote.h"
#include "shell/FrameTitle.h"
#include "stock/BreedObject.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

namespace mf = monitor_feeding;

// The milkers are fed maize in FeedingSeptember.
constexpr std::int32_t FeedingSeptember = 202009;

// Adds to the dairy intake fixture the page itself and helpers that address its grid by meaning
// instead of by fixed numbers. Four caption columns come first, so the month at index i is in
// column i + 4.
class MonitorFeeding : public DairyIntakeTest {
protected:
    ~MonitorFeeding() override { UndoLog().Clear(); }
    // The lookup is dereferenced and cast without a check, so the farm must hold a mob of exactly
    // this name and it must be a TDairy.
    TDairy& heifers() {
        return static_cast<TDairy&>(*m_farm.Plan()->Enterprises().FindMobByName("1-Year Heifers"));
    }
    // The page follows the mob passed here, so a test can switch between the cows and the heifers
    // on the same page. After an undo or a calendar change, call it again before reading cells.
    TFrameMonitorFeeding& show(TDairy& mob) {
        m_page.SetSelObject(&mob);
        m_page.Refresh();
        return m_page;
    }
    RAdudIvaruvBand& data() { return m_page.FairReport().GetGroups(0).Data(); }
    // The data band's cell as its handler fills it; valid until the next call.
    TReportCellDraw& cell(int row, int col) {
        TReportCellDraw& result = data().Cell();
        // Cleared first, so that a colour, span or state the handler leaves alone cannot carry
        // over from the cell asked for before.
        result.Reset();
        result.Row = row;
        result.Col = col;
        m_page.GetDataCell(m_page.FairReport(), result);
        return result;
    }
    void type(int row, int col, const std::string& text) {
        // The edit travels in a cell of its own, not in the band's shared one. The handler is
        // called whether or not the cell is editable, so a test that cares must check State()
        // first.
        TReportCellDraw edit(&m_page.FairReport());
        edit.Row = row;
        edit.Col = col;
        edit.SetText(text);
        m_page.DataAfterEdit(m_page.FairReport(), edit);
    }
    void click(int row, int col) {
        TReportCellID id(&m_page.FairReport());
        id.Row = row;
        id.Col = col;
        m_page.DataClick(m_page.FairReport(), id);
    }
    void enter(int row) {
        TReportCellID id(&m_page.FairReport());
        id.Row = row;
        id.Col = 4;
        // The report's selection is moved before the handler runs, so both agree on the row.
        // Column 4 is the first month.
        m_page.FairReport().SelectCell(0, TBandType::btData, 4, row);
        m_page.DataEnterCell(m_page.FairReport(), id);
    }
    // Passing dsAll accepts any state, so the first row of the type is returned; the milkers' rows
    // stand above the dries' rows. A result of -1 means that the page has no such row, which some
    // tests expect.
    int rowOf(mf::TIntakeRowType type, TDairyState state = TDairyState::dsAll) {
        for (int i = 0; i < m_page.Rows().Count(); ++i) {
            const mf::TDairyIntakeRow& row = *m_page.Rows().GetRow(i);
            if (row.FRowType == type && (state == TDairyState::dsAll || row.FState == state))
                return i;
        }
        return -1;
    }
    int rowOfFeed(const TFeed& feed, TDairyState state) {
        for (int i = 0; i < m_page.Rows().Count(); ++i) {
            const mf::TDairyIntakeRow& row = *m_page.Rows().GetRow(i);
            // The row type is tested before FFeed is followed, so rows that are not feed rows are
            // never dereferenced.
            if (row.FRowType == mf::TIntakeRowType::irtFeed && row.FState == state &&
                row.FFeed->Feed() == &feed)
                return i;
        }
        return -1;
    }
    int columnOf(std::int32_t code, std::int32_t subCode = 0) {
        // Searches the months on display only, so a code outside the display range fails here.
        // With sub-code 0, the month at index 3 gives column 7.
        TMonthList& parts = cal().Display()->SubMonths();
        for (int i = 0; i < parts.Count(); ++i)
            if (parts.GetMonth(i)->Code() == code && parts.GetMonth(i)->SubCode() == subCode)
                return i + 4;
        ADD_FAILURE() << "no column for " << code << "/" << subCode;
        return -1;
    }
    // Needs at least one entry; on an empty log the index would be -1.
    const TUndoLogItem& lastEntry() { return UndoLog().GetItem(UndoLog().Count() - 1); }
    // For feeds that already have a line in the cows' intake; the name must also be one that
    // feedNamed() knows.
    TDairyFeed& line(const std::string& name) {
        TDairyFeed* found = cows().Intake().Feeds().GetFeedByType(&feedNamed(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::vector<mf::TIntakeRowType> kinds() {
        std::vector<mf::TIntakeRowType> result;
        for (int i = 0; i < m_page.Rows().Count(); ++i)
            result.push_back(m_page.Rows().GetRow(i)->FRowType);
        return result;
    }

    // Declared ahead of the page, so it is built before the page and destroyed after it.
    ZevareSettingsGuard m_zevare;
    TFrameMonitorFeeding m_page;
};

TEST_F(MonitorFeeding, MilkersAndDriesEachGetPastureFeedsAndTotal) {
    int panelHeight = 0;
    m_page.OnSetPanelHeight = [&](int height) { panelHeight = height; };
    show(cows());
    // The page fills its host's panel.
    EXPECT_EQ(panelHeight, 999999);
    EXPECT_EQ(m_page.Title().PageName(), "Feeding");
    EXPECT_EQ(m_page.HelpPage(), "feedingnumbers");
    EXPECT_EQ(data().ColCount(), cal().Display()->SubMonths().Count() + 4);
    EXPECT_EQ(data().RowCount(), m_page.Rows().Count());
    // Rows are 20 pixels high, header rows included.
    EXPECT_EQ(m_page.TableHeight(), m_page.Rows().Count() * 20);
    const int milkers = rowOf(mf::TIntakeRowType::irtPasture, TDairyState::dsLact);
    const int dries = rowOf(mf::TIntakeRowType::irtPasture, TDairyState::dsDry);
    // Rows 0 and 1 belong to the header, whose month cells span both, so the milkers' pasture is
    // at row 2.
    ASSERT_EQ(milkers, 2);
    ASSERT_GT(dries, milkers);
    EXPECT_EQ(cell(milkers, 0).Text(), "Milkers");
    EXPECT_TRUE(cell(milkers, 0).Bold);
    EXPECT_EQ(cell(dries, 0).Text(), "Dries");
    EXPECT_EQ(cell(milkers, 1).Text(), "Pasture");
    EXPECT_EQ(cell(milkers, 1).Color, RGB(197, 215, 185));
    EXPECT_EQ(cell(milkers, 1).ColSpan, 3);
    const int maize = rowOfFeed(feedNamed("Maize bought"), TDairyState::dsLact);
    ASSERT_GT(maize, milkers);
    // The state's first feed row carries the unit.
    ASSERT_EQ(m_page.Rows().GetRow(milkers + 1)->FRowType, mf::TIntakeRowType::irtFeed);
    EXPECT_TRUE(m_page.Rows().GetRow(milkers + 1)->FFirstFeed);
    EXPECT_EQ(cell(milkers + 1, 0).Text(), "kgDM/hd/d");
    // Maize need not be the first feed. Only when another feed stands above it must its unit cell
    // be empty.
    if (maize != milkers + 1) {
        EXPECT_EQ(cell(maize, 0).Text(), "");
    }
    EXPECT_EQ(cell(maize, 1).Text(), "Maize bought");
    EXPECT_EQ(cell(maize, 1).Color, LightenColor(feedNamed("Maize bought").Color(), 50));
    // Column 3 is the cell that clears a feed line when it is clicked, and the page draws it
    // itself.
    EXPECT_TRUE(cell(maize, 3).OwnerDraw);
    // The pasture row spans its feed rows and the total.
    const int total = rowOf(mf::TIntakeRowType::irtTotal, TDairyState::dsLact);
    // With pasture on row 2 and the total on row 5, the span is 5 - 2 + 1 = 4 rows.
    EXPECT_EQ(m_page.Rows().GetRow(milkers)->FRowSpan, total - milkers + 1);
    EXPECT_EQ(cell(total, 1).Text(), "Total (Utilised)");
    EXPECT_TRUE(cell(total, 1).Bold);
    const std::vector<mf::TIntakeRowType> all = kinds();
    // No row has been selected yet, so the two detail rows at the bottom are still the empty
    // kinds.
    const std::vector<mf::TIntakeRowType> tail(all.end() - 2, all.end());
    EXPECT_EQ(tail, (std::vector<mf::TIntakeRowType>{mf::TIntakeRowType::irtNull1,
                                                     mf::TIntakeRowType::irtNull2}));
    // Period cells: the month caption, a fed value to one decimal, editable.
    const int col = columnOf(FeedingSeptember);
    EXPECT_EQ(cell(0, col).Text(), cal().Display()->SubMonths().GetMonth(col - 4)->AsString3());
    EXPECT_TRUE(cell(0, col).Bold);
    EXPECT_EQ(cell(0, col).RowSpan, 2);
    // This refers to the band's shared cell, so it has to be read before cell() is called again.
    TReportCellDraw& fed = cell(maize, col);
    EXPECT_EQ(fed.State(), TCellState::csEditable);
    EXPECT_EQ(fed.Text(),
              FormatFloat("0.0", line("Maize bought")
                                     .GetIntakeByView(TDairyState::dsLact, FeedingSeptember, 0,
                                                      TIntakeView::ivDMTot)));
}

TEST_F(MonitorFeeding, ANonLactatingMobShowsTheWeightRowsAndOnlyTheDries) {
    show(heifers());
    const std::vector<mf::TIntakeRowType> rows = kinds();
    // Makes sure that the fixed indexes used below exist.
    ASSERT_GE(rows.size(), 7u);
    EXPECT_EQ(rows[2], mf::TIntakeRowType::irtLwg);
    EXPECT_EQ(rows[3], mf::TIntakeRowType::irtLwt);
    EXPECT_EQ(rowOf(mf::TIntakeRowType::irtPasture, TDairyState::dsLact), -1);
    const int pasture = rowOf(mf::TIntakeRowType::irtPasture, TDairyState::dsDry);
    // The two weight rows take rows 2 and 3 and push the pasture down to 4, where the cows have it
    // at 2.
    ASSERT_EQ(pasture, 4);
    EXPECT_EQ(cell(pasture, 0).Text(), "kgDM/hd/d");
    EXPECT_FALSE(cell(pasture, 0).Bold);
    EXPECT_EQ(cell(2, 0).Text(), "Body Weight Gain (kg/d)");
    EXPECT_EQ(cell(3, 0).Text(), "End Live Weight (kg)");
    EXPECT_EQ(cell(3, 0).ColSpan, 4);
    // A month with heifers shows their gain and end weight.
    const int col = columnOf(FeedingSeptember);
    // The cast gives null when the month holds another kind of set, and the assertion stops the
    // test before it is used.
    auto* set = dynamic_cast<TDairyPeriodSet*>(
        heifers().MobPeriods().AllUnits().GetMonthByCode(FeedingSeptember, 0));
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(set->GetAnyByState(TDairyState::dsDry));
    EXPECT_EQ(cell(2, col).Text(),
              FormatFloat("0.0", set->GetBodyWtGainByState(TDairyState::dsDry)));
    // The gain is taken over the whole month, but the end weight comes from the month's last part
    // only.
    EXPECT_EQ(cell(3, col).Text(),
              FormatFloat("0", set->Last()->GetByState(TDairyState::dsDry).EndLwt()));
}

TEST_F(MonitorFeeding, ANewlyAddedFeedKeepsItsRowUntilTheDeleteGlyphClearsIt) {
    TFeed& hay = addFeed("Meadow hay", TFeedClass::fcBought);
    show(cows());
    const std::vector<std::string> choices = m_page.FeedChoices();
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(choices.front(), "Select a Feed");
    EXPECT_NE(std::find(choices.begin(), choices.end(), "Meadow hay"), choices.end());
    // A feed that already has a row on the page is not offered a second time.
    EXPECT_EQ(std::find(choices.begin(), choices.end(), "Maize bought"), choices.end());
    const auto lower = [](std::string text) {
        // The character goes through unsigned char because tolower is undefined for negative
        // values, which a plain char can hold.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    // Entry 0 is the prompt and takes no part in the sorting, so the first pair compared is
    // entries 1 and 2.
    for (std::size_t i = 2; i < choices.size(); ++i)
        EXPECT_LE(lower(choices[i - 1]), lower(choices[i])) << choices[i];

    const int entries = UndoLog().Count();
    // The top left cell doubles as the feed chooser: a feed's name typed there adds a row under
    // the milkers and under the dries.
    type(0, 0, "Meadow hay");
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(lastEntry().Action(), "Add");
    EXPECT_EQ(lastEntry().Element(), "Feed");
    int row = rowOfFeed(hay, TDairyState::dsLact);
    ASSERT_GT(row, 0);
    EXPECT_GT(rowOfFeed(hay, TDairyState::dsDry), row);
    // Refreshing keeps it though nothing is fed.
    m_page.Refresh();
    row = rowOfFeed(hay, TDairyState::dsLact);
    ASSERT_GT(row, 0);

    click(row, 3);
    ASSERT_EQ(UndoLog().Count(), entries + 2);
    EXPECT_EQ(lastEntry().Action(), "Delete");
    EXPECT_EQ(lastEntry().Element(), "Meadow hay");
    EXPECT_EQ(lastEntry().Operand(), "Cows");
    // Nothing was fed, so one click on the milkers' row removes the hay from both states.
    EXPECT_EQ(rowOfFeed(hay, TDairyState::dsLact), -1);
    EXPECT_EQ(rowOfFeed(hay, TDairyState::dsDry), -1);

    // A fed line cleared through the glyph comes back, fed, with one undo.
    const int maize = rowOfFeed(feedNamed("Maize bought"), TDairyState::dsLact);
    const int col = columnOf(FeedingSeptember);
    // Copied into a string of its own, because the cell it comes from is filled anew by later
    // calls.
    const std::string fed = cell(maize, col).Text();
    ASSERT_FALSE(fed.empty());
    click(maize, 3);
    EXPECT_EQ(rowOfFeed(feedNamed("Maize bought"), TDairyState::dsLact), -1);
    // Unlike the hay, the maize keeps its dries row: the click cleared the milkers' line only.
    EXPECT_GT(rowOfFeed(feedNamed("Maize bought"), TDairyState::dsDry), 0);
    m_root.Undo(lastEntry().Began());
    m_page.Refresh();
    ASSERT_EQ(rowOfFeed(feedNamed("Maize bought"), TDairyState::dsLact), maize);
    EXPECT_EQ(cell(maize, col).Text(), fed);
}

TEST_F(MonitorFeeding, TheShownValueToOneDecimalWritesNoUndoEntry) {
    show(cows());
    const int row = rowOfFeed(feedNamed("Maize bought"), TDairyState::dsLact);
    const int col = columnOf(FeedingSeptember);
    const std::string shown = cell(row, col).Text();
    ASSERT_FALSE(shown.empty());
    const float before = line("Maize bought").Lact().GetDMEaten(FeedingSeptember, 0);
    const int entries = UndoLog().Count();
    type(row, col, shown);
    // The extra digit vanishes at one decimal: if 4.2 is shown, then 4.24 still rounds to 4.2 and
    // counts as no change. Without this rule, leaving a cell untouched could replace the stored
    // value by its rounded form.
    type(row, col, shown + "4");
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_FLOAT_EQ(line("Maize bought").Lact().GetDMEaten(FeedingSeptember, 0), before);
    // Text that is not a number is dropped without an undo entry.
    type(row, col, "abc");
    EXPECT_EQ(UndoLog().Count(), entries);
}

// One edit of the page: where to type what, the undo element, what the model then holds.
struct FeedingEdit {
    std::string name;
    // Row, column and text are functions because they depend on the page as show() has laid it out
    // for this edit, not as it was when the table was built.
    std::function<int()> row;
    std::function<int()> col;
    std::function<std::string()> text;
    std::string element;
    // Runs while the edit is still in place, before the undo.
    std::function<void()> check;
};

TEST_F(MonitorFeeding, EachEditWritesItsModelAndOneUndoTakesItBack) {
    // With substitution on, raising a feed would also lower the pasture, and the checks below
    // would mix two effects.
    ZevareSettings().UseFeedSubstitution = false;
    TDairyIntake& intake = cows().Intake();
    const int col = columnOf(FeedingSeptember);
    const auto maizeRow = [this] {
        return rowOfFeed(feedNamed("Maize bought"), TDairyState::dsLact);
    };
    // Written by an edit's text function and read by its check, so the text has to be produced
    // first; the loop below keeps that order.
    float supplement = 0;
    float entered = 0;
    const FeedingEdit edits[] = {
        {"pasture", [this] { return rowOf(mf::TIntakeRowType::irtPasture, TDairyState::dsLact); },
         [col] { return col; }, [] { return std::string("9.5"); }, "Pasture Intake",
         [&] {
             EXPECT_NEAR(intake.Past().GetDMRemoved(TDairyState::dsLact, FeedingSeptember, 0), 9.5f,
                         1e-3);
             EXPECT_TRUE(intake.HasBeenEdited());
         }},
        {"feed", maizeRow, [col] { return col; },
         [&] {
             // Adding 1.5 to the shown value makes sure the entry differs at one decimal and is
             // not taken for an unchanged cell.
             entered = std::stof(cell(maizeRow(), col).Text()) + 1.5f;
             return FormatFloat("0.0", entered);
         },
         "Maize bought Intake",
         [&] {
             // Half a step at one decimal is 0.05; the tolerance adds a little for float error.
             EXPECT_NEAR(line("Maize bought")
                             .GetIntakeByView(TDairyState::dsLact, FeedingSeptember, 0,
                                              TIntakeView::ivDMTot),
                         entered, 0.051);
             // The position is counted from below the two header rows, so maize on row 4 gives 2.
             EXPECT_EQ(intake.LastSupp(), maizeRow() - 2);
         }},
        {"a total below the supplement",
         [this] { return rowOf(mf::TIntakeRowType::irtTotal, TDairyState::dsLact); },
         [col] { return col; },
         [&] {
             supplement = intake.Supp().GetDMEaten(TDairyState::dsLact, FeedingSeptember, 0);
             // The typed total is 1 below this, so it must exceed 1 for the total to stay
             // positive.
             EXPECT_GT(supplement, 1.0f);
             return std::to_string(supplement - 1.0f);
         },
         "Total Intake",
         [&] {
             // When the total is smaller than the supplement, pasture drops to 0 and the
             // supplement is cut to the total: from 4 and a typed total of 3, pasture ends at 0
             // and supplement at 3.
             EXPECT_FLOAT_EQ(intake.Past().GetDMEaten(TDairyState::dsLact, FeedingSeptember, 0),
                             0.0f);
             EXPECT_NEAR(intake.Supp().GetDMEaten(TDairyState::dsLact, FeedingSeptember, 0),
                         supplement - 1.0f, 1e-3);
         }},
    };
    for (const FeedingEdit& edit : edits) {
        SCOPED_TRACE(edit.name);
        show(cows());
        const int row = edit.row();
        ASSERT_GE(row, 0);
        const int at = edit.col();
        const std::string oldText = cell(row, at).Text();
        ASSERT_EQ(cell(row, at).State(), TCellState::csEditable);
        const int entries = UndoLog().Count();
        type(row, at, edit.text());
        // Asserted rather than expected, since the undo further down works on the last entry and
        // would otherwise take back the wrong one.
        ASSERT_EQ(UndoLog().Count(), entries + 1);
        EXPECT_EQ(lastEntry().Element(), edit.element);
        EXPECT_EQ(lastEntry().Operand(), "Cows");
        edit.check();
        m_root.Undo(lastEntry().Began());
        // The page is laid out again from the restored model, so the old text must come from there
        // and not from cells left over.
        show(cows());
        EXPECT_EQ(cell(row, at).Text(), oldText);
    }
}

TEST_F(MonitorFeeding, TheSelectedSupplementsPurchasesAndOpeningStockAreEditedUndoably) {
    show(cows());
    const int maize = rowOfFeed(feedNamed("Maize bought"), TDairyState::dsLact);
    // The purchase and stock rows exist only while a feed row is selected, so this must come
    // before they are read or edited.
    enter(maize);
    const int purchase = m_page.Rows().Count() - 2;
    const int stock = m_page.Rows().Count() - 1;
    ASSERT_EQ(m_page.Rows().GetRow(purchase)->FRowType, mf::TIntakeRowType::irtPurchase);
    TSupplement& supp = *m_farm.Plan()->Supps().FindByFeed(feedNamed("Maize bought"));
    // The opening stock is editable on white while the display starts with the run.
    TReportCellDraw& opening = cell(stock, 2);
    EXPECT_EQ(opening.State(), TCellState::csEditable);
    EXPECT_EQ(opening.Color, clWhite);
    EXPECT_EQ(opening.ColSpan, 2);

    struct Case {
        const char* name;
        int row;
        int col;
        std::string element;
        std::function<float()> value;
    };
    const int col = columnOf(FeedingSeptember);
    const Case cases[] = {
        {"purchase", purchase, col, "Maize bought Purchase",
         [&] { return supp.Periods().GetMonthByCode(FeedingSeptember, 0)->BoughtInclAuto(); }},
        {"opening stock", stock, 2, "Initial Maize bought",
         [&] { return supp.Periods().Display().Open(); }},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.name);
        // The undo at the end of the previous round may have reset the detail rows, so the feed is
        // selected afresh.
        enter(maize);
        const float before = edit.value();
        const int entries = UndoLog().Count();
        type(edit.row, edit.col, "123");
        ASSERT_EQ(UndoLog().Count(), entries + 1);
        EXPECT_EQ(lastEntry().Element(), edit.element);
        // Brings the supplement's periods up to date before they are read, after the edit and
        // again after the undo.
        m_farm.Plan()->Supps().Refresh();
        EXPECT_NEAR(edit.value(), 123.0f, 0.5f);
        m_root.Undo(lastEntry().Began());
        m_farm.Plan()->Supps().Refresh();
        EXPECT_NEAR(edit.value(), before, 1e-3);
    }

    // A display that starts after the run's first month shows the opening stock read-only.
    cal().Run()->SetCount(24);
    // The run now has 24 months, so the display can begin one month into it. Its opening stock
    // then follows from the month before and is no longer an input.
    cal().Display()->SetStart1Code(cal().Run()->Start1Code() + 1);
    show(cows());
    enter(rowOfFeed(feedNamed("Maize bought"), TDairyState::dsLact));
    TReportCellDraw& late = cell(m_page.Rows().Count() - 1, 2);
    EXPECT_EQ(late.State(), TCellState::csSelectable);
    EXPECT_EQ(late.Color, RGB(255, 255, 244));
}

TEST_F(MonitorFeeding, AWeightGainEntrySetsTheGainUndoably) {
    show(heifers());
    const int col = columnOf(FeedingSeptember);
    ASSERT_EQ(m_page.Rows().GetRow(2)->FRowType, mf::TIntakeRowType::irtLwg);
    // A condition of this test, not a result: the gain cell is expected to be editable where this
    // answers false.
    ASSERT_FALSE(heifers().GetZevareCountry(FeedingSeptember, false));
    ASSERT_EQ(cell(2, col).State(), TCellState::csEditable);
    const float before = heifers().GetBwg1(FeedingSeptember, 0);
    type(2, col, "0.9");
    EXPECT_EQ(lastEntry().Element(), "Weight Gain");
    EXPECT_EQ(lastEntry().Operand(), "1-Year Heifers");
    EXPECT_NEAR(heifers().GetBwg1(FeedingSeptember, 0), 0.9f, 1e-4);
    m_root.Undo(lastEntry().Began());
    EXPECT_FLOAT_EQ(heifers().GetBwg1(FeedingSeptember, 0), before);
}

TEST_F(MonitorFeeding, TheSubstitutionRateFollowsTheFormulaInSinglePrecision) {
    mf::TMonitorSubstitution fixture;
    fixture.D = 30;
    fixture.LW = 500;
    fixture.DMI = 14;
    fixture.S = 3;
    fixture.MD = 11.5f;
    fixture.BV = 0;
    fixture.DamBreed = TBreedType::brJersey1;
    // P = 14 / 5 = 2.8; a = 0.235; e = (30 - 55.965) / (-228.71 - 59.478 x 30).
    const float P = 2.8f;
    // By hand, -25.965 / -2013.05 gives about 0.0129.
    const auto e = static_cast<float>((30 - 55.965) / (-228.71 - 59.478 * 30));
    // The terms are -0.5 + 0.658 + 0.0129 + 0.09 - 0.01 - 0.05, which add up to 0.2009. The 0.235f
    // is widened only after rounding to single precision, so the expected value carries the same
    // rounding.
    const auto SR = static_cast<float>(-0.5 + static_cast<double>(0.235f) * P + e + 0.03 * 3 +
                                       -0.01 + 0.1 * (11.5 - 12));
    EXPECT_FLOAT_EQ(mf::MonitorSubstitutionRate(fixture), SR);
    EXPECT_NEAR(SR, 0.2009f, 1e-4);
    // One more kilogram of supplement at this rate takes 0.2009 off the 14 of pasture.
    EXPECT_NEAR(14.0f - 1.0f * SR, 13.7991f, 1e-4);

    // The rate is held within 0 and 1; a breed outside the seven takes c = k = 0.
    struct Case {
        const char* name;
        float S;
        std::int32_t D;
        TBreedType breed;
        float expected;
    };
    // For the large supplement, 0.03 * 40 = 1.2 replaces 0.09 and lifts the sum to about 1.31,
    // which is held at 1. The breed outside the seven loses the -0.01 term, which gives 0.2109.
    const Case cases[] = {
        {"a large supplement", 40, 30, TBreedType::brJersey1, 1.0f},
        {"late in lactation with little pasture", 0, 200, TBreedType::brFriesian1, 0.0f},
        {"a breed outside the seven", 3, 30, TBreedType::brGirolando, SR + 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mf::TMonitorSubstitution inputs = fixture;
        inputs.S = c.S;
        inputs.D = c.D;
        inputs.DamBreed = c.breed;
        // Applies to the case with D = 200 only: 2 / 5 = 0.4 of pasture is too little to outweigh
        // the -0.5, so the sum is negative and is held at 0.
        if (c.D > 40) inputs.DMI = 2;
        EXPECT_NEAR(mf::MonitorSubstitutionRate(inputs), c.expected, 1e-5);
    }
}

// The edit ends by running the plan's land and stock results again, which moves the pasture
// utilisation: the pasture eaten afterwards is compared with the same edit made without the
// switch, which leaves the substitution out and nothing else.
TEST_F(MonitorFeeding, ASupplementRiseReplacesPastureAndAFallChangesNone) {
    TDairyIntake& intake = cows().Intake();
    show(cows());
    const int row = rowOfFeed(feedNamed("Maize bought"), TDairyState::dsLact);
    const int col = columnOf(FeedingSeptember);
    const float shown = std::stof(cell(row, col).Text());
    const auto pasture = [&] {
        return intake.Past().GetDMEaten(TDairyState::dsLact, FeedingSeptember, 0);
    };
    const auto eatenNow = [&] {
        return line("Maize bought").Lact().GetDMEaten(FeedingSeptember, 0);
    };
    const float eatenBefore = eatenNow();
    // The edit with and without the switch; answers the pasture eaten after it.
    const auto edit = [&](float value, bool useSubstitution) {
        ZevareSettings().UseFeedSubstitution = useSubstitution;
        show(cows());
        // The entry and the snapshot are written before the value is typed, so they hold the state
        // from before the edit.
        UndoLog().Add("", "Feeding", "Cows");
        m_root.SaveSnapshot();
        type(row, col, FormatFloat("0.0", value));
        const float result = pasture();
        // The flag on the pasture must be off once the edit is over, with the switch on as well as
        // off.
        EXPECT_FALSE(intake.Past().GetFeed(0)->Substitution());
        return result;
    };
    const float withoutRise = edit(shown + 1.0f, false);
    // Measured before the undo below takes the edit back. The amount eaten need not rise by the
    // full 1.0 that was typed, so the later bound uses this figure.
    const float rise = eatenNow() - eatenBefore;
    ASSERT_GT(rise, 0.5f);
    m_root.Undo(lastEntry().Began());
    const float withRise = edit(shown + 1.0f, true);
    // 0 < SR <= 1: pasture falls, by no more than the rise.
    EXPECT_LT(withRise, withoutRise - 0.01f);
    // As an example, a rise of 0.9 at a rate of 0.2 takes 0.18 off the pasture, well inside the
    // 0.9 allowed. The 0.01 leaves room for rounding.
    EXPECT_GE(withRise, withoutRise - rise - 0.01f);
    m_root.Undo(lastEntry().Began());

    const float withoutFall = edit(shown - 1.0f, false);
    ASSERT_LT(eatenNow(), eatenBefore);
    m_root.Undo(lastEntry().Began());
    // On a fall the switch must make no difference at all, so the two results are compared as
    // equal floats and not within a margin.
    EXPECT_FLOAT_EQ(edit(shown - 1.0f, true), withoutFall);
}

TEST_F(MonitorFeeding, MoreThanTwelveMonthsGiveInitials) {
    show(cows());
    const int col = columnOf(FeedingSeptember);
    EXPECT_EQ(cell(0, col).Text().size(), 6u);
    // The run is lengthened first, so that a display of 13 months fits inside it.
    cal().Run()->SetCount(24);
    cal().Display()->SetCount(13);
    show(cows());
    ASSERT_GT(cal().Display()->Count(), 12);
    // Column 4 is the first month on display; past twelve months its caption shrinks from six
    // characters to a single letter.
    EXPECT_EQ(cell(0, 4).Text(), cal().Display()->SubMonths().GetMonth(0)->Initial());
    EXPECT_EQ(cell(0, 4).Text().size(), 1u);
}

TEST_F(MonitorFeeding, TheDetailRowsFollowTheSelectedRow) {
    show(cows());
    // Selecting a row changes what the two detail rows are but not how many rows there are, so
    // these indexes hold for the whole test.
    const int detail1 = m_page.Rows().Count() - 2;
    const int detail2 = m_page.Rows().Count() - 1;
    const int pasture = rowOf(mf::TIntakeRowType::irtPasture, TDairyState::dsLact);
    enter(pasture);
    EXPECT_EQ(m_page.LastSelRow(), pasture);
    EXPECT_EQ(m_page.Rows().GetRow(detail1)->FRowType, mf::TIntakeRowType::irtPastQual1);
    EXPECT_EQ(cell(detail1, 0).Text(), "Pasture (diet)");
    EXPECT_EQ(cell(detail2, 0).Text(), "MJME/kgDM");

    const int maize = rowOfFeed(feedNamed("Maize bought"), TDairyState::dsLact);
    enter(maize);
    EXPECT_EQ(m_page.Rows().GetRow(detail1)->FRowType, mf::TIntakeRowType::irtPurchase);
    EXPECT_EQ(m_page.Rows().GetRow(detail2)->FRowType, mf::TIntakeRowType::irtInventory);
    EXPECT_EQ(cell(detail1, 1).Text(), "Buy");
    EXPECT_EQ(cell(detail2, 1).Text(), "On-Hand");
    // A long caption may run over both detail rows, so the parts are joined with a space before
    // they are compared. The unit in brackets appears only for a feed that has one.
    std::string caption = cell(detail1, 0).Text();
    if (!cell(detail2, 0).Text().empty()) caption += " " + cell(detail2, 0).Text();
    const std::string unit = feedNamed("Maize bought").ShortUnitName();
    EXPECT_EQ(caption, unit.empty() ? "Maize bought" : "Maize bought (" + unit + ")");

    for (const mf::TIntakeRowType kind :
         {mf::TIntakeRowType::irtHeader, mf::TIntakeRowType::irtTotal}) {
        // Selecting the maize first fills the detail rows, so the empty kinds found afterwards are
        // the work of the second selection and not a leftover.
        enter(maize);
        enter(rowOf(
            kind, kind == mf::TIntakeRowType::irtTotal ? TDairyState::dsLact : TDairyState::dsAll));
        EXPECT_EQ(m_page.Rows().GetRow(detail1)->FRowType, mf::TIntakeRowType::irtNull1);
        EXPECT_EQ(m_page.Rows().GetRow(detail2)->FRowType, mf::TIntakeRowType::irtNull2);
        EXPECT_EQ(cell(detail1, 0).Text(), "");
    }
}

TEST_F(MonitorFeeding, TheOfferedBasisNoteShowsOnceBetweenTheFeedingScreens) {
    std::vector<std::string> messages;
    // The handler collects messages into the vector above, which is declared first and therefore
    // outlives it.
    const NotifyHandler notify([&](const std::string& text) { messages.push_back(text); }, [] {});
    show(cows());
    EXPECT_TRUE(messages.empty());
    // The flag is shared beyond this test, so its old value is kept here. It is put back before
    // the assertions, because a failed ASSERT leaves the function at once.
    const bool wasBefore = FileBeforeOfferedBasis();
    SetFileBeforeOfferedBasis(true);
    show(cows());
    show(heifers());
    SetFileBeforeOfferedBasis(wasBefore);
    // Two pages were shown with the flag set, one for the cows and one for the heifers, and only
    // the first may speak up.
    ASSERT_EQ(messages.size(), 1u);
    // Searching backwards from position 0 can match at the start only, so this tests that the
    // message begins with the text.
    EXPECT_EQ(messages[0].rfind("Please note: \rSupplements in the feeding screen should now be "
                                "defined on an Offered basis. \r",
                                0),
              0u);
    EXPECT_TRUE(OfferedBasisNoteShown());
}

}  // namespace
}  // namespace verdane::test
