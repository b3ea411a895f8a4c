// The supplement inventories headless on the standard farm System 2: the menu of supplements and
// the one shown, "New Supplement" and "Delete", the inner table's values in each measure, its
// editable cells and its edits with their undo steps.
#include "screens/22-farm/feeds/FrameSuppInventory.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/ProgramSwitches.h"
#include "Common/UndoLog.h"
#include "SuppScreenTestSupport.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmContext.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/22-farm/feeds/FrameSuppInventories.h"
#include "screens/22-farm/feeds/SuppScreenParts.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Two inner views stand beside the container so that a test can change something through one view
// and see whether the other picks it up.
class SuppInventory : public StandardSuppFarmTest {
protected:
    // The undo log is reached through a free function, not through the fixture, so it is emptied
    // here: the tests that read its count or its last entry must see just their own steps.
    SuppInventory() { UndoLog().Clear(); }
    // The views let go of the farm here, while it still exists: this body runs first, then the
    // members are destroyed, and the farm of the base class goes last.
    ~SuppInventory() override {
        inventories.TidyUp();
        for (TFrameSuppInventory* view : {&inner, &other}) view->TidyUp();
    }

    // Choices such as the measure or TenDaily are set before this call, since the tests read the
    // rows and cells straight after it. The same view may be shown repeatedly with another
    // supplement.
    void show(TFrameSuppInventory& view, TSupplement& shown) {
        view.SetSelObject(&shown);
        view.Refresh();
    }
    RAdudIvaruvBand& data(TFrameSuppInventory& view) {
        return view.FairReport().GetGroups(0).Data();
    }
    // Stands in for the grid's editor: it fills a cell with the text and hands it over as a
    // finished edit. It doesn't ask IsCellEditable first, so a test can also push text at a closed
    // cell. Mind the order of the arguments: row before column here, column before row in
    // askSuppCell and suppCellText.
    void type(TFrameSuppInventory& view, int row, int col, const std::string& text) {
        TReportCellDraw cell(&view.FairReport());
        cell.Row = row;
        cell.Col = col;
        cell.SetText(text);
        view.DataAfterEdit(cell);
    }
    // The captions keep the order of the menu, so back() is the entry listed last.
    std::vector<std::string> menuCaptions() const {
        std::vector<std::string> captions;
        for (const TSuppMenuEntry& entry : inventories.Menu()) captions.push_back(entry.Caption);
        return captions;
    }
    // The month of row 0 in a monthly table. NextMonthCode steps on from it, so one step gives the
    // month of row 1 and two steps that of row 2.
    std::int32_t firstMonth() { return m_farm.FarmCal()->Display()->Months().First()->Code(); }

    TFrameSuppInventories inventories;
    TFrameSuppInventory inner;
    TFrameSuppInventory other;
};

TEST_F(SuppInventory, ListsTheSupplementsThatHoldSomethingAndShowsTheFirst) {
    inventories.SetSelObject(&m_farm);
    EXPECT_EQ(inventories.Plan(), m_farm.Plan());
    // Milk Replacer holds nothing in the display range.
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{"Pasture Silage", "Colostrum/Milk",
                                                        "Calf Meal", "Maize bought"}));
    // An assertion rather than an expectation, because the pointer is followed below.
    ASSERT_NE(inventories.Inventory(), nullptr);
    EXPECT_EQ(inventories.Selected(), &supp("Pasture Silage"));
    EXPECT_EQ(inventories.Inventory()->Supplement(), &supp("Pasture Silage"));
    EXPECT_EQ(inventories.Title().PageName(), "Supplement Inventory");
    EXPECT_EQ(inventories.btnNew().Caption(), "New Supplement");
    EXPECT_GT(inventories.Menu().front().Glyph.Width(), 0);

    // A plan selected shows the same; any other object none.
    inventories.SetSelObject(m_farm.Plan());
    EXPECT_EQ(inventories.Menu().size(), 4u);
    // An enterprise is neither a farm nor a plan: the menu empties, the inner view goes and the
    // client area is hidden.
    inventories.SetSelObject(m_farm.Plan()->Enterprises().GetEnterprise(0));
    EXPECT_TRUE(inventories.Menu().empty());
    EXPECT_EQ(inventories.Inventory(), nullptr);
    EXPECT_FALSE(inventories.ClientVisible());
}

TEST_F(SuppInventory, TheUKContextNamesItsFeedsAndPage) {
    // The region has to be set before the selection, as the title and the caption are read without
    // a further refresh.
    m_farm.Context().SetRegion(11);
    inventories.SetSelObject(&m_farm);
    EXPECT_EQ(inventories.Title().PageName(), "Forage & Feed Inventory");
    EXPECT_EQ(inventories.btnNew().Caption(), "New Feed");
}

TEST_F(SuppInventory, NewSupplementOffersUnusedFeedsButCashCropsAndListsTheOneAddedUntilLeft) {
    // Barley is as unused as Palm Kernel, so its class alone keeps it out of the menu. Both feeds
    // are added before the farm is selected, so that the menu can take them into account.
    TFeed& cash = addFeed("Barley", TFeedClass::fcCashCrop);
    TFeed& bought = addFeed("Palm Kernel", TFeedClass::fcBought);
    inventories.SetSelObject(&m_farm);
    PopupMenuModel& menu = inventories.mnuNew();
    EXPECT_TRUE(suppMenuHas(menu, "Milk Replacer"));
    EXPECT_TRUE(suppMenuHas(menu, "Palm Kernel"));
    EXPECT_FALSE(suppMenuHas(menu, cash.Caption()));
    EXPECT_FALSE(suppMenuHas(menu, "Pasture Silage"));
    EXPECT_TRUE(inventories.btnNew().Enabled());

    // Choosing the feed creates its supplement and selects it. It holds nothing yet, so it is
    // listed just because it was added in this visit to the screen.
    clickSuppMenu(menu, "Palm Kernel");
    EXPECT_EQ(inventories.Selected(), supps().FindByFeed(bought));
    EXPECT_EQ(menuCaptions().back(), "Palm Kernel");
    EXPECT_FALSE(suppMenuHas(inventories.mnuNew(), "Palm Kernel"));

    // Leaving the screen clears the mark: an empty supplement is not listed again.
    inventories.TidyUp();
    inventories.Refresh();
    EXPECT_EQ(menuCaptions().size(), 4u);
}

TEST_F(SuppInventory, OnlyASupplementThatProducesNothingCanBeDeleted) {
    // A bought feed the herd is not fed, with a purchase.
    TFeed& kernel = addFeed("Palm Kernel", TFeedClass::fcBought);
    TSupplement& bought = *supps().FindOrCreateByFeed(kernel);
    // The purchase makes the supplement hold something, which gets it listed without the mark that
    // "New Supplement" leaves.
    bought.SetBought(NextMonthCode(firstMonth()), 0, 8);
    inventories.SetSelObject(&m_farm);
    // Confirms the ground for the refusal that follows: the silage was produced at some time in
    // the whole run, not merely in the display range.
    ASSERT_GT(supp("Pasture Silage").Periods().All().Produced(), 0);
    EXPECT_FALSE(inventories.btnDelete().Enabled());
    // Called directly, past the disabled button: the method has to refuse by itself too.
    inventories.DeleteSupplement();
    EXPECT_NE(supps().FindByFeed(feed("Pasture Silage")), nullptr);

    inventories.SelectSupplement(&bought);
    ASSERT_EQ(bought.Periods().All().Produced(), 0);
    EXPECT_TRUE(inventories.btnDelete().Enabled());
    inventories.DeleteSupplement();
    EXPECT_EQ(supps().IndexOf(&bought), -1);
    EXPECT_EQ(menuCaptions().size(), 4u);
    // The deletion is the newest step, so it is the last entry. Its Began() tells the root how far
    // back to undo.
    const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
    EXPECT_EQ(entry.Action(), "Delete");
    m_root.Undo(entry.Began());
    // The address taken before the deletion is looked up again, so undo must put the same object
    // back and not a fresh copy. Pointers held to a deleted supplement rely on this.
    EXPECT_NE(supps().IndexOf(&bought), -1);

    // Nothing is added or deleted while the plan is locked.
    plan().SetLocked(true);
    // The lock is set on the plan behind the screen's back; the refresh brings the buttons and the
    // inner view's own lock into line with it.
    inventories.Refresh();
    EXPECT_FALSE(inventories.btnNew().Enabled());
    EXPECT_FALSE(inventories.btnDelete().Enabled());
    EXPECT_TRUE(inventories.Inventory()->Locked());
}

TEST_F(SuppInventory, EveryCellIsThePeriodsValueInTheMeasure) {
    struct Case {
        const char* name;
        TFeedMeasure measure;
        bool tenDaily;
    };
    // The measures are paired with both row lengths, so that the conversion is tried on months as
    // well as on thirds.
    const Case cases[] = {{"units by month", TFeedMeasure::fmUnits, false},
                          {"DM by third", TFeedMeasure::fmTDM, true},
                          {"utilised DM by month", TFeedMeasure::fmUtilTDM, false}};
    for (const char* feedName : {"Calf Meal", "Pasture Silage"}) {
        TSupplement& shown = supp(feedName);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(feedName) + ", " + c.name);
            SetSuppInventoryMeasure(c.measure);
            inner.TenDaily = c.tenDaily;
            show(inner, shown);
            // The display range is a year: 12 monthly rows, or 12 x 3 = 36 rows by thirds.
            ASSERT_EQ(data(inner).RowCount(), c.tenDaily ? 36 : 12);
            for (int row = 0; row < data(inner).RowCount(); ++row) {
                // The row itself says which month and which third it stands for, so the expected
                // value is looked up by code and not by counting rows.
                const TSuppMonthRow& month = inner.Rows()[static_cast<std::size_t>(row)];
                TSuppPeriodSet& set = *shown.Periods().GetMonthByCode(month.Code, month.SubCode);
                // Indexed by the column number of the table. The zeros at 0, 6 and 7 are fillers
                // that keep Close() at column 8; the loop below passes over them.
                const float units[] = {
                    0, set.Open(), set.BoughtInclAuto(), set.Produced(), set.Sold(), set.Consumed(),
                    0, 0,          set.Close()};
                for (const int col : {1, 2, 3, 4, 5, 8}) {
                    // The month goes into the conversion, because a feed's quality may differ from
                    // month to month.
                    const float expected =
                        shown.Feed()->UnitsToMeasure(units[col], month.Code, c.measure);
                    const auto cell = askSuppCell(data(inner), col, row);
                    // One decimal for amounts between 0 and 100 of either sign, none from 100 up,
                    // and none for zero: 85.25 gets one, 120.4 gets none.
                    EXPECT_EQ(cell->Decimals,
                              std::fabs(expected) > 0 && std::fabs(expected) < 100 ? 1 : 0);
                    // Zero shows as a blank, which can't be read back as a number. Otherwise the
                    // tolerance is half of the last digit shown: 0.05 with one decimal, 0.5
                    // without.
                    if (expected == 0)
                        EXPECT_EQ(cell->Text(), "") << row << "," << col;
                    else
                        EXPECT_NEAR(cell->AsFloat(), expected, cell->Decimals == 1 ? 0.05 : 0.5)
                            << row << "," << col;
                }
            }
            // The total over the display range, with the year's means.
            TSuppPeriodSet& display = shown.Periods().Display();
            const auto total = askSuppCell(inner.FairReport().GetGroups(0).Total(), 5, 0);
            const float fed = shown.Feed()->UnitsToMeasure(display.Consumed(), 0, c.measure);
            if (fed != 0) {
                EXPECT_NEAR(total->AsFloat(), fed, 0.5);
            }
        }
    }
}

TEST_F(SuppInventory, OneDecimalBelowAHundredNoneAboveAndZeroBlank) {
    show(inner, supp("Maize bought"));
    // Row 0 with column 1 is the opening stock, the one cell of that column open to typing in a
    // normal view.
    const int row = 0;
    const struct {
        const char* typed;
        // 85.25 lies halfway between two values of one decimal, so the expected text comes from
        // the program's own formatter and not from a literal that assumes a way of rounding.
        std::string shown;
    } cases[] = {{"85.25", FormatFloat(",0.0", 85.25)}, {"120.4", "120"}, {"0", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case overwrites the one before in the same cell. The refresh then reads the text
        // back from the supplement instead of from what was typed.
        type(inner, row, 1, c.typed);
        inner.Refresh();
        EXPECT_EQ(suppCellText(data(inner), 1, row), c.shown);
    }
}

// The measure belongs to the program and not to a view, so a choice made in one view's menu shows
// in the other once that one is refreshed.
TEST_F(SuppInventory, TheMeasureIsOneChoiceOfEveryInventory) {
    show(inner, supp("Calf Meal"));
    show(other, supp("Colostrum/Milk"));
    EXPECT_EQ(other.btnMeasure().Caption(), "litres");
    // The heading breaks into two lines, and the second carries the unit, so it has to change with
    // the measure.
    EXPECT_EQ(askSuppCell(other.FairReport().GetGroups(0).ColHeader(), 0, 0)->Items,
              (std::vector<std::string>{"Colostrum/", "Milk (litres)"}));

    clickSuppMenu(inner.mnuMeasure(), "DM");
    EXPECT_EQ(inner.btnMeasure().Caption(), "DM");
    other.Refresh();
    EXPECT_EQ(other.btnMeasure().Caption(), "DM");
    EXPECT_EQ(askSuppCell(other.FairReport().GetGroups(0).ColHeader(), 0, 0)->Items,
              (std::vector<std::string>{"Colostrum/", "Milk (t DM)"}));
    EXPECT_TRUE(other.mnuMeasure().Item(1).Checked);

    clickSuppMenu(other.mnuMeasure(), "Units");
    inner.Refresh();
    // "Units" stands for each feed's own unit: the same choice reads tonnes for the meal here and
    // litres for the colostrum above.
    EXPECT_EQ(inner.btnMeasure().Caption(), "tonnes");
    EXPECT_EQ(SuppInventoryMeasure(), TFeedMeasure::fmUnits);
}

TEST_F(SuppInventory, ColostrumIsPutInTheVatNotBought) {
    show(inner, supp("Colostrum/Milk"));
    // Column 2 is the same column in both views; its heading depends on the feed shown.
    EXPECT_EQ(suppCellText(inner.FairReport().GetGroups(0).ColHeader(), 2, 0), "Vat");
    show(inner, supp("Calf Meal"));
    EXPECT_EQ(suppCellText(inner.FairReport().GetGroups(0).ColHeader(), 2, 0), "Buy");
}

TEST_F(SuppInventory, OpeningStockInTheFirstThirdSetsTheStockAtTheStartOfTheRun) {
    TSupplement& maize = supp("Maize bought");
    inner.TenDaily = true;
    show(inner, maize);
    // With thirds, row 0 is the first third of the first month. Row 1 is still the same month, yet
    // its opening stock follows from row 0 and is closed.
    ASSERT_EQ(inner.Rows().front().SubCode, 1);
    EXPECT_TRUE(inner.IsCellEditable(0, 1));
    EXPECT_FALSE(inner.IsCellEditable(1, 1));
    type(inner, 0, 1, "55");
    // The edit lands in the supplement's stock on hand at the start, and the period then opens
    // with the same 55.
    EXPECT_FLOAT_EQ(maize.OpenOnHand(), 55.0f);
    EXPECT_FLOAT_EQ(maize.Periods().GetMonthByCode(firstMonth(), 1)->Open(), 55.0f);
}

TEST_F(SuppInventory, EditsAreTypedInTheMeasureAndEachUndoesInOneStep) {
    TSupplement& meal = supp("Calf Meal");
    const std::int32_t code = NextMonthCode(firstMonth());
    SetSuppInventoryMeasure(TFeedMeasure::fmTDM);
    show(inner, meal);
    const float before = meal.GetBought(code, 0);
    // Row 1 is the month in code, and column 2 the purchases.
    type(inner, 1, 2, "0.89");
    // 0.89 t DM of a 89 % DM feed sold by the tonne.
    EXPECT_NEAR(meal.GetBought(code, 0), 1.0f, 1e-4f);
    // The entry names the action, the kind of thing changed and the supplement, which is what the
    // user reads when choosing a step to undo.
    const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
    EXPECT_EQ(entry.Action(), "Edit");
    EXPECT_EQ(entry.Element(), "Supplements");
    EXPECT_EQ(entry.Operand(), "Calf Meal");
    m_root.Undo(entry.Began());
    EXPECT_FLOAT_EQ(meal.GetBought(code, 0), before);

    // Column 4 holds the sales: 0.445 t DM / 0.89 = 0.5 t as sold. One undo must bring back the 0
    // from before.
    type(inner, 1, 4, "0.445");
    EXPECT_NEAR(meal.GetSold(code, 0), 0.5f, 1e-4f);
    m_root.Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began());
    EXPECT_FLOAT_EQ(meal.GetSold(code, 0), 0.0f);
}

// A typing slip used to be taken as 0 and wipe the purchase; it changes nothing now. An emptied
// cell still stores 0.
TEST_F(SuppInventory, TextThatIsNoNumberChangesNothing) {
    TSupplement& maize = supp("Maize bought");
    const std::int32_t code = NextMonthCode(firstMonth());
    maize.SetBought(code, 0, 12);
    show(inner, maize);
    // Counted after the purchase is set up, so that a step logged by the setup can't blur the
    // comparison.
    const int entries = UndoLog().Count();
    type(inner, 1, 2, "x");
    EXPECT_FLOAT_EQ(maize.GetBought(code, 0), 12.0f);
    // Text that is refused must not leave an empty undo step behind either.
    EXPECT_EQ(UndoLog().Count(), entries);
    type(inner, 1, 2, "");
    EXPECT_FLOAT_EQ(maize.GetBought(code, 0), 0.0f);
}

TEST_F(SuppInventory, OpenOnlyInTheFirstRowAndAGrazedCropTradesOnlyWhereItDoes) {
    show(inner, supp("Maize bought"));
    EXPECT_TRUE(inner.IsCellEditable(0, 1));
    // Away from row 0 the opening stock is closed, and so are production, consumption and closing
    // stock, which are worked out and not typed.
    for (const int col : {1, 3, 5, 8}) EXPECT_FALSE(inner.IsCellEditable(4, col)) << col;
    for (const int col : {2, 4}) EXPECT_TRUE(inner.IsCellEditable(4, col)) << col;
    // How the cell is drawn must agree with IsCellEditable: purchases are open here, production is
    // not.
    EXPECT_EQ(askSuppCell(data(inner), 2, 4)->State(), TCellState::csEditable);
    EXPECT_EQ(askSuppCell(data(inner), 3, 4)->State(), TCellState::csDisplay);

    TFeed& kale = addFeed("Kale", TFeedClass::fcForage);
    TSupplement& grazed = *supps().FindOrCreateByFeed(kale);
    const std::int32_t code = NextMonthCode(NextMonthCode(firstMonth()));
    // The purchase falls two months on, in row 2. That opens the purchase cell of that row alone:
    // row 1 has no purchase, and the sales cell of row 2 stays closed because nothing is sold
    // there.
    grazed.SetBought(code, 0, 3);
    show(inner, grazed);
    EXPECT_FALSE(inner.IsCellEditable(1, 2));
    EXPECT_TRUE(inner.IsCellEditable(2, 2));
    EXPECT_FALSE(inner.IsCellEditable(2, 4));
    // Its opening stock is typed in, but keeps the era colour.
    const auto open = askSuppCell(data(inner), 1, 0, true);
    EXPECT_EQ(open->State(), TCellState::csEditable);
    EXPECT_NE(open->Color, clWhite);
}

// Diagnostic mode used to open every cell whatever the lock; it opens the other rows' cells of
// an unlocked view only.
TEST_F(SuppInventory, DiagnosticModeOpensEveryRowButNeverALockedView) {
    // Kept in a named variable so that the guard lives to the end of the test; an unnamed one
    // would be gone after this line.
    const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, true);
    TSupplement& maize = supp("Maize bought");
    show(inner, maize);
    // This cell is closed without the switch, as the test before shows for the same feed, row and
    // column.
    EXPECT_TRUE(inner.IsCellEditable(4, 1));

    // No refresh follows: the lock has to hold from the moment it is set, and it outranks the
    // diagnostic switch.
    inner.SetLocked(true);
    for (const int col : {1, 2, 4}) EXPECT_FALSE(inner.IsCellEditable(0, col)) << col;
    const std::int32_t code = NextMonthCode(firstMonth());
    const float before = maize.GetBought(code, 0);
    const int entries = UndoLog().Count();
    // The edit is handed in although the cell is closed, so it is the handler that must drop it,
    // with neither a changed purchase nor a log entry.
    type(inner, 1, 2, "40");
    EXPECT_FLOAT_EQ(maize.GetBought(code, 0), before);
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_EQ(askSuppCell(data(inner), 2, 1)->State(), TCellState::csDisplay);
}

}  // namespace
}  // namespace verdane::test
