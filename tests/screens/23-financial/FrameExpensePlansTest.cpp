// The expenses page headless on the standard farm System 2 of 2020: the plan list with its
// industry part, new and copied plans, a plan's seasons, and the season editor's grid, edits,
// locks and editors through scripted answers.
#include "screens/23-financial/FrameExpensePlans.h"

#include "../../farm/FarmTestSupport.h"
#include "Common/CurrencyExchange.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "finance/ExpenseField.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpensePlanList.h"
#include "finance/ExpenseTiming.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "pasture/PastureSettings.h"
#include "platform/clock/Clock.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/17-dialogs/FEditBreedingCosts.h"
#include "screens/17-dialogs/FEditCosts.h"
#include "screens/17-dialogs/FEditHealthCosts.h"
#include "screens/17-dialogs/FExpenseTiming1.h"
#include "screens/23-financial/FrameExpensePlan.h"
#include "screens/23-financial/FrameExpenseYear.h"
#include "screens/23-financial/FrameExpenseYears.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A divider comes back as "-" whatever its caption, so a test can compare the whole menu, dividers
// included, with one list of strings.
std::vector<std::string> expenseMenuCaptions(const TFrameList& view) {
    std::vector<std::string> captions;
    for (const TListMenuEntry& entry : view.Menu())
        captions.push_back(entry.Style == TMenuItemStyle::isDivider ? "-" : entry.Caption);
    return captions;
}

// Gives the first entry with this caption, or null when none has it. The pointer leads into the
// view's own menu, so look the entry up again after the menu has been rebuilt.
const TListMenuEntry* expenseEntryOf(const TFrameList& view, const std::string& caption) {
    for (const TListMenuEntry& entry : view.Menu())
        if (entry.Caption == caption) return &entry;
    return nullptr;
}

// Matches by the item's address rather than its caption, so plans of the same name can't be mixed
// up. An unlisted item marks the test as failed but doesn't stop it, and the selection stays as it
// was.
void selectExpenseItem(TFrameList& view, const TStoreObject& item) {
    for (const TListMenuEntry& entry : view.Menu())
        if (entry.Item == &item) return view.SelectItem(entry);
    ADD_FAILURE() << "not listed: " << item.Name();
}

// A data or header cell as the grid asks for it.
std::unique_ptr<TReportCellDraw> expenseCell(RAdudIvaruvBand& band, int row, int col) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    // Reset comes first, so whatever it clears, the band type, row and column set after it still
    // stand when the handler reads them.
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Row = row;
    cell->Col = col;
    band.GetOnGetCell()(band.Report(), *cell);
    return cell;
}

// What the grid hands on after the user typed or ticked.
void typeIntoExpenseCell(RAdudIvaruv& grid, int row, int col, const std::string& text) {
    // Calls the after-edit handler of group 0 directly, so the cell's editable state is not
    // consulted. For a tick column the text is "TRUE" when ticked and empty when unticked.
    TReportCellDraw cell(&grid);
    cell.Row = row;
    cell.Col = col;
    cell.SetText(text);
    grid.GetGroups(0).Data().GetOnAfterEdit()(grid, cell);
}

void clickExpenseCell(RAdudIvaruv& grid, int row, int col) {
    // Goes straight to the ellipsis handler without looking at the cell's Ellipsis flag. That lets
    // a test click a button a locked page doesn't show and see what the handler does by itself.
    TReportCellDraw cell(&grid);
    cell.SetBandType(TBandType::btData);
    cell.Row = row;
    cell.Col = col;
    grid.GetGroups(0).Data().GetOnEllipsis()(grid, cell);
}

// Scripted answers: each editor runs its script on the form (which may change the object) and
// answers OK or Cancel; the input box gives the text set. What was opened is recorded.
class ScriptedExpenseEditors : public ExpenseYearEditors {
public:
    void EditHealth(TfrmEditHealthCosts& form) override {
        opened.push_back("health" + std::string(form.Locked ? " read-only" : ""));
        answer(form);
    }
    void EditBreeding(TfrmEditBreedingCosts& form) override {
        opened.push_back("breeding" + std::string(form.Locked ? " read-only" : ""));
        answer(form);
    }
    void EditCosts(TfrmEditCosts& form) override {
        opened.push_back(form.Caption);
        // Both values are noted before the script runs, so they hold what the page put into the
        // form and not what the script changed.
        lastUrea = form.edtUrea.Value;
        lastNote = form.Label1Caption;
        // The script runs before OK or Cancel, so a cancelled editor has a real change to throw
        // away.
        if (onCosts) onCosts(form);
        answer(form);
    }
    void EditTiming(TfrmExpTiming1& form) override {
        opened.push_back(form.Caption + std::string(form.Locked ? " read-only" : ""));
        if (onTiming) onTiming(form);
        answer(form);
    }
    std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                        const std::string& text) override {
        opened.push_back(title + ": " + prompt + " [" + text + "]");
        // The confirm switch plays no part here. Until a test sets an answer the optional is
        // empty, so the box is recorded but returns no text.
        return inputAnswer;
    }

    // A template because all it needs of a form is the two click methods; the forms need no common
    // base for it.
    template <class Form>
    void answer(Form& form) {
        if (confirm)
            form.btnOKClick();
        else
            form.btnCancelClick();
    }

    bool confirm = true;
    std::function<void(TfrmExpTiming1&)> onTiming;
    std::function<void(TfrmEditCosts&)> onCosts;
    std::optional<std::string> inputAnswer;
    std::vector<std::string> opened;
    float lastUrea = 0;
    std::string lastNote;
};

// Member order matters. The clock and settings guards are in place before the farm is built, the
// farm reference needs its root first, and the view comes last so that it is destroyed first,
// while the farm it shows still exists.
class ExpensesPage : public ::testing::Test {
protected:
    ExpensesPage() : m_farm(*m_root.AddFarm()) {
        // The farm is filled before the default plans and the test's own plan are added, and the
        // working plan gets its expense plan only once "Default" exists.
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        plans().AddDefaultPlans();
        m_own = dynamic_cast<TExpensePlan*>(plans().AddItem());
        m_own->SetName("My Budget");
        m_own->Years().AddBlankYear();
        // The working plan budgets by the built-in "Default".
        m_farm.Plan()->SetExpensePlan(plans().Default());
        // Filling the farm may leave undo entries; clearing them lets a test count only its own
        // steps.
        UndoLog().Clear();
    }
    ~ExpensesPage() override {
        // The page is tidied up while the farm and its plans are still alive, as tidying can write
        // pending edits such as a typed plan name back to them.
        view.TidyUp();
        UndoLog().Clear();
    }

    TExpensePlanList& plans() { return m_farm.ExpensePlans(); }
    void open(TFarm& farm) {
        view.SetSelObject(&farm);
        // Cleared after the selection, so anything recorded while the page opens is not taken for
        // a step of the test.
        UndoLog().Clear();
    }
    // The frames are fetched anew on each call because selecting another plan or season can change
    // the sub-frame. The casts are not checked for null, so a plan must be selected first.
    TFrameExpensePlan& planPage() { return *dynamic_cast<TFrameExpensePlan*>(view.SubFrame()); }
    TFrameExpenseYears& yearsPage() { return planPage().Years(); }
    TFrameExpenseYear& yearPage() {
        return *dynamic_cast<TFrameExpenseYear*>(yearsPage().SubFrame());
    }
    TExpensePlan& planNamed(const std::string& name) {
        for (int i = 0; i < plans().Count(); ++i)
            if (plans().GetPlan(i)->Name() == name) return *plans().GetPlan(i);
        // A missing name fails the test, but the reference must still bind to something, so the
        // first plan is returned. The list must therefore not be empty.
        ADD_FAILURE() << "no plan " << name;
        return *plans().GetPlan(0);
    }
    // Passing this time to Undo takes back the newest entry. The log must hold at least one entry,
    // since the index is its count less one.
    double lastEntryBegan() const { return UndoLog().GetItem(UndoLog().Count() - 1).Began(); }
    // The working plan's expense plan and season opened in the editor.
    TFrameExpenseYear& openWorkingYear() {
        open(m_farm);
        // The scripted editors can be set only after the page is open, because the season frame
        // doesn't exist before that.
        yearPage().setEditors(&m_editors);
        return yearPage();
    }
    // Columns of this band as the tests use them: 0 group, 1 line, 2 model value, 3 tick, 4
    // model-cost button, 5 timing, 6 total, 7 per hectare, 8 per cow. Rows count from 0.
    RAdudIvaruvBand& data() { return yearPage().FairReport().GetGroups(0).Data(); }
    RAdudIvaruvBand& header() { return yearPage().FairReport().GetGroups(0).ColHeader(); }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    // A November date falls in the season that began in the same year, so the clock's season is
    // 2020-21.
    ClockOverride m_clock{EncodeDate(2020, 11, 15)};
    std::vector<std::string> m_messages;
    // Notices are collected instead of shown, so tests can check the text of the latest one.
    NotifyHandler m_notify{[this](const std::string& text) { m_messages.push_back(text); }, [] {}};
    TFarmData m_root{nullptr};
    TFarm& m_farm;
    // Points at a plan held in the farm's list; it stays listed through the tests, which undo only
    // later additions.
    TExpensePlan* m_own = nullptr;
    ScriptedExpenseEditors m_editors;
    TFrameExpensePlans view;
};

// This order is not alphabetical: by name, "Bay of Plenty" would come first.
const std::vector<std::string> RegionOrder = {
    "Northland",           "Waikato",    "Bay of Plenty", "Taranaki",
    "Hawkes Bay/Manawatu", "West Coast", "Canterbury",    "Southland"};

// The expected menu has the header at 0, the eight regions at 1 to 8, "Other" at 9 and the
// remaining plans from 10 on.
TEST_F(ExpensesPage, TheMenuListsTheIndustryPlansInRegionOrderUnderTheirHeaderThenTheOthers) {
    open(m_farm);
    std::vector<std::string> industry;
    for (int i = 0; i < plans().Count(); ++i)
        if (plans().GetPlan(i)->SystemDNZ()) industry.push_back(plans().GetPlan(i)->Name());
    ASSERT_EQ(industry.size(), RegionOrder.size());
    const std::vector<std::string> captions = expenseMenuCaptions(view);
    // Header, eight regions, "Other" and at least one further plan make 11 entries. The assertion
    // stops the test before the fixed positions below could run past the end.
    ASSERT_GE(captions.size(), RegionOrder.size() + 3);
    EXPECT_EQ(captions[0], "Dairy NZ");
    EXPECT_EQ(std::vector<std::string>(captions.begin() + 1, captions.begin() + 9), RegionOrder);
    EXPECT_EQ(captions[9], "Other");
    const std::vector<std::string> others(captions.begin() + 10, captions.end());
    // Only presence is checked for these plans, so further default plans on the farm don't break
    // the test.
    EXPECT_NE(std::find(others.begin(), others.end(), "Default"), others.end());
    EXPECT_NE(std::find(others.begin(), others.end(), "My Budget"), others.end());

    const TListMenuEntry& head = view.Menu()[0];
    EXPECT_EQ(head.Style, TMenuItemStyle::isHeader);
    EXPECT_EQ(head.Color, std::optional<TColor>(0x00808000));
    EXPECT_EQ(head.TextColor, std::optional<TColor>(0x00FFFFFF));
    EXPECT_EQ(view.Menu()[1].Color, std::optional<TColor>(clInputFill));
    EXPECT_EQ(view.Menu()[1].ImageIndex, 20);
    // An ordinary plan has no colour set at all, which differs from having a default colour set.
    EXPECT_FALSE(expenseEntryOf(view, "My Budget")->Color.has_value());

    // The plan the working plan uses: bold, selected by default, not deletable.
    TExpensePlan* used = m_farm.Plan()->ExpensePlan();
    ASSERT_NE(used, nullptr);
    // Nothing has been selected by hand yet, so this is the page's own choice.
    EXPECT_EQ(view.SubObject(), used);
    const TListMenuEntry* usedEntry = expenseEntryOf(view, used->Name());
    ASSERT_NE(usedEntry, nullptr);
    EXPECT_TRUE(usedEntry->Bold);
    EXPECT_TRUE(usedEntry->Selected);
    EXPECT_FALSE(view.btnDelete11().Enabled());
    EXPECT_FALSE(expenseEntryOf(view, "My Budget")->Bold);
    selectExpenseItem(view, *m_own);
    // The delete button follows the selection: off for the plan in use, on again for a plan
    // nothing here depends on.
    EXPECT_TRUE(view.btnDelete11().Enabled());
    EXPECT_EQ(view.Title().PageName(), "Expenses");
    EXPECT_EQ(view.btnNew11().Caption(), "New Expense Plan");
}

TEST_F(ExpensesPage, WithoutIndustryPlansTheMenuIsFlatAndWithOnlyThemItEndsInADivider) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, bool>> plans;
        std::vector<std::string> menu;
    };
    // In the first case "Southland" leads although it isn't flagged as an industry plan, so its
    // region name still counts for the order. "alpha" before "Zeta" shows the rest sorted without
    // regard to case, as byte order would put the capital Z first.
    const Case cases[] = {
        {"no industry plans",
         {{"Zeta", false}, {"Southland", false}, {"alpha", false}},
         {"Southland", "alpha", "Zeta"}},
        {"only industry plans",
         {{"Southland", true}, {"Waikato", true}},
         {"Dairy NZ", "Waikato", "Southland", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new farm holding only the plans named, so the fixture farm's defaults
        // can't slip into the menu.
        TFarm& bare = *m_root.AddFarm();
        for (const auto& [name, regional] : c.plans)
            bare.ExpensePlans().FindOrCreateByName(name, regional);
        TFrameExpensePlans page;
        page.SetSelObject(&bare);
        EXPECT_EQ(expenseMenuCaptions(page), c.menu);
        page.TidyUp();
    }
}

TEST_F(ExpensesPage, NewPlansAreNumberedWithOneSeasonOfTheClocksYearAndEachUndoesInOneStep) {
    open(m_farm);
    // Taken before the additions, so it is also the index of the first new plan, which the checks
    // after the undo rely on.
    const int count = plans().Count();
    for (const char* name : {"Expense Plan 1", "Expense Plan 2"}) {
        SCOPED_TRACE(name);
        view.AddItem();
        auto* plan = dynamic_cast<TExpensePlan*>(view.SubObject());
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->Name(), name);
        ASSERT_EQ(plan->Years().Count(), 1);
        EXPECT_EQ(plan->Years().GetYear(0)->Year(), 2020);
        EXPECT_EQ(plan->Years().GetYear(0)->YearRangeAsString(), "2020-21");
        EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Add Expense Plan");
    }
    // Undoes only the second addition. The plan and its first season go together, so one plan more
    // than at the start remains, still with its own season.
    m_farm.Undo(lastEntryBegan());
    EXPECT_EQ(plans().Count(), count + 1);
    EXPECT_EQ(plans().GetPlan(count)->Years().Count(), 1);
}

// The copy keeps the seasons but drops both system flags, which is what moves it under "Other" and
// makes it deletable.
TEST_F(ExpensesPage, ACopyOfAnIndustryPlanIsAnOrdinaryPlanListedUnderOther) {
    open(m_farm);
    selectExpenseItem(view, planNamed("Waikato"));
    const int count = plans().Count();
    view.DuplicateItem();
    auto* copy = dynamic_cast<TExpensePlan*>(view.SubObject());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Waikato 1");
    EXPECT_FALSE(copy->SystemDNZ());
    EXPECT_FALSE(copy->System());
    EXPECT_EQ(copy->Years().Count(), planNamed("Waikato").Years().Count());
    // The menu is read only after a refresh, so that it includes the copy.
    view.Refresh();
    const std::vector<std::string> captions = expenseMenuCaptions(view);
    const auto other = std::find(captions.begin(), captions.end(), "Other");
    const auto at = std::find(captions.begin(), captions.end(), "Waikato 1");
    // If "Other" were missing, its iterator would be the end and this would fail. If the copy were
    // missing this could still pass, so the next check is needed too.
    EXPECT_LT(other, at);
    EXPECT_NE(at, captions.end());
    EXPECT_TRUE(view.btnDelete11().Enabled());
    m_farm.Undo(lastEntryBegan());
    EXPECT_EQ(plans().Count(), count);
}

// The own plan already has 2020, so the first addition takes 2021 and the second 2022.
TEST_F(ExpensesPage, ASeasonAddedInNovember2020IsTheFirstUnusedYearFrom2020) {
    open(m_farm);
    selectExpenseItem(view, *m_own);
    TFrameExpenseYears& seasons = yearsPage();
    EXPECT_EQ(seasons.ExpensePlan(), m_own);
    EXPECT_EQ(seasons.edtExpensePlanNameText(), "My Budget");
    EXPECT_TRUE(seasons.ToolBarVisible());
    EXPECT_FALSE(seasons.pnlDairyNZVisible());
    ASSERT_EQ(m_own->Years().Count(), 1);
    EXPECT_EQ(m_own->Years().GetYear(0)->Year(), 2020);
    seasons.AddItem();
    auto* added = dynamic_cast<TExpenseYear*>(seasons.SubObject());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Year(), 2021);
    // The stored name is a numbered label separate from the year range the menu shows: "Season" is
    // listed as "2021-22" and "Season 2" as "2022-23".
    EXPECT_EQ(added->StoredName(), "Season");
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Add Expense Season");
    seasons.AddItem();
    EXPECT_EQ(dynamic_cast<TExpenseYear*>(seasons.SubObject())->StoredName(), "Season 2");
    seasons.Refresh();
    EXPECT_EQ(expenseMenuCaptions(seasons),
              (std::vector<std::string>{"2020-21", "2021-22", "2022-23"}));
    EXPECT_EQ(seasons.Menu()[0].ImageIndex, 3);
    EXPECT_FALSE(seasons.ShowPopout());
    EXPECT_EQ(seasons.btnNew11().Caption(), "New Expense Year");
    EXPECT_EQ(seasons.Title().PageName(), "");
    m_farm.Undo(lastEntryBegan());
    // Only the newest season is undone: 2022 goes, while 2020 and 2021 stay.
    EXPECT_EQ(m_own->Years().Count(), 2);

    // The name typed is stored when the page is tidied up.
    seasons.ExpensePlanNameTyped("Our Budget");
    seasons.TidyUp();
    EXPECT_EQ(m_own->Name(), "Our Budget");
}

// The row numbers checked here are the ones the other tests type and click into, so moving a row
// in the table means changing them as well.
TEST_F(ExpensesPage, TheGridShowsTheRowTableAndTheHeaders) {
    TFrameExpenseYear& editor = openWorkingYear();
    TExpenseYear* year = editor.ExpenseYear();
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->Plan(), m_farm.Plan());
    EXPECT_EQ(data().RowCount(), 44);
    EXPECT_EQ(expenseCell(data(), 3, 1)->Text(), "Animal Health");
    EXPECT_EQ(expenseCell(data(), 3, 0)->Text(), "Stock");
    // The group caption sits in the first row of its group and spans the rest: 5 rows from row 3
    // reach row 7, and 12 rows from row 18 reach row 29.
    EXPECT_EQ(expenseCell(data(), 3, 0)->RowSpan, 5);
    EXPECT_EQ(expenseCell(data(), 18, 0)->RowSpan, 12);
    for (const auto& [row, caption] : std::vector<std::pair<int, std::string>>{
             {35, "Depreciation"}, {36, "Total Operating Expenses"}, {43, "Total Expenses"}}) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(expenseCell(data(), row, 0)->Text(), caption);
        // These rows belong to no group, so their caption covers both the group and the line
        // column.
        EXPECT_EQ(expenseCell(data(), row, 0)->ColSpan, 2);
    }
    // Each row's line is the year's report field, model kinds included.
    for (int row = 0; row < 44; ++row) {
        TExpenseField* line = year->GetReportField(0, row);
        ASSERT_NE(line, nullptr) << row;
        // Total lines are left out of the comparison of model kinds; they need only exist.
        if (!line->IsTotal()) {
            EXPECT_EQ(line->ModelState(), TFrameExpenseYear::Row(row).Model) << row;
        }
    }
    EXPECT_TRUE(expenseCell(data(), 43, 6)->Bold);
    EXPECT_EQ(expenseCell(header(), 0, 0)->Text(), "($/year)");
    EXPECT_EQ(expenseCell(header(), 0, 2)->Text(), "Model");
    EXPECT_EQ(expenseCell(header(), 1, 2)->Text(), "(tick to use)");
    EXPECT_EQ(expenseCell(header(), 0, 8)->Text(), "$ / Cow");
    auto cows = expenseCell(header(), 1, 8);
    EXPECT_TRUE(cows->Italic);
    EXPECT_EQ(cows->Size, 9);
    // The number of cows depends on the farm, so only the opening bracket is checked.
    EXPECT_EQ(cows->Text().front(), '(');
    EXPECT_FALSE(editor.lblDateRangeCaption().empty());
    EXPECT_EQ(editor.lblDateRangeCaption(), "  " + year->DateRangeAsString() + "  ");
}

TEST_F(ExpensesPage, TickingAModelLineUsesTheModelValueAndUntickingRestoresTheUnit) {
    TFrameExpenseYear& editor = openWorkingYear();
    TExpenseYear& year = *editor.ExpenseYear();
    RAdudIvaruv& grid = editor.FairReport();
    TExpenseField& health = year.Health();
    // Fixes a known unit and amount, 50 per cow, that unticking must bring back later.
    health.SetPerCow(0, 50.0f);
    ASSERT_EQ(health.Denom(), TExpDenom::edPerCow);

    typeIntoExpenseCell(grid, 3, 3, "TRUE");
    EXPECT_EQ(health.Denom(), TExpDenom::edModel);
    auto model = expenseCell(data(), 3, 2);
    EXPECT_TRUE(model->Bold);
    // Makes sure the equal texts compared next show a real amount and not two zeros or blanks.
    EXPECT_GT(health.GetModelValue(0), 0.0f);
    EXPECT_EQ(model->Text(), expenseCell(data(), 3, 6)->Text());
    auto timing = expenseCell(data(), 3, 5);
    EXPECT_EQ(timing->Text(), "As Incurred");
    EXPECT_EQ(timing->Color, clInputFill);
    EXPECT_EQ(expenseCell(data(), 3, 3)->Style, TCellStyle::csCheckBox);
    EXPECT_TRUE(expenseCell(data(), 3, 3)->AsBoolean());

    // Unticking passes empty text. In a tick column that means "off", whereas in a value column it
    // stores 0.
    typeIntoExpenseCell(grid, 3, 3, "");
    EXPECT_EQ(health.Denom(), TExpDenom::edPerCow);
    EXPECT_FLOAT_EQ(health.Value(), 50.0f);
    // Bold marks the cell the line is budgeted by, so it moves from the model column back to the
    // per-cow column.
    EXPECT_TRUE(expenseCell(data(), 3, 8)->Bold);
    EXPECT_FALSE(expenseCell(data(), 3, 2)->Bold);
}

// The column typed into decides the line's unit: 120 in column 7 replaces 80 per cow with 120 per
// hectare, and the other columns are worked out from it.
TEST_F(ExpensesPage, TypingPerHectareIntoAPerCowLineMakesItAPerHectareLine) {
    TFrameExpenseYear& editor = openWorkingYear();
    TExpenseYear& year = *editor.ExpenseYear();
    TExpenseField& electricity = year.Electricity();
    electricity.SetPerCow(0, 80.0f);
    const float cows = m_farm.Plan()->GetDenomCows(0);
    typeIntoExpenseCell(editor.FairReport(), 6, 7, "120");
    EXPECT_EQ(electricity.Denom(), TExpDenom::edPerHa);
    EXPECT_FLOAT_EQ(electricity.Value(), 120.0f);
    EXPECT_TRUE(expenseCell(data(), 6, 7)->Bold);
    EXPECT_FALSE(expenseCell(data(), 6, 8)->Bold);
    ASSERT_GT(cows, 0.0f);
    // Per cow now follows from the total: a total of 12,000 over 300 cows, for instance, would
    // read 40.
    EXPECT_NEAR(electricity.GetPerCow(0), electricity.GetTotal(0) / cows, 0.01);

    // A typed text that is not a number changes nothing; an emptied cell stores 0.
    typeIntoExpenseCell(editor.FairReport(), 6, 8, "12a");
    // The bad text went into the per-cow column, so an unchanged per-hectare unit shows it was
    // refused before the unit could switch.
    EXPECT_EQ(electricity.Denom(), TExpDenom::edPerHa);
    EXPECT_FLOAT_EQ(electricity.Value(), 120.0f);
    EXPECT_EQ(m_messages.back(), "'12a' is not a valid number.");
    // Emptying counts as an entry in its column, so the line turns into a total of 0 instead of
    // keeping 120 per hectare.
    typeIntoExpenseCell(editor.FairReport(), 6, 6, "");
    EXPECT_EQ(electricity.Denom(), TExpDenom::edTotal);
    EXPECT_FLOAT_EQ(electricity.Value(), 0.0f);
}

// Whether the values, the tick and the buttons of a line may be used, by the page's state.
TEST_F(ExpensesPage, IndustryPlansMoneyInAnotherCurrencyAndALockKeepTheirCellsAsTheyShould) {
    struct Case {
        const char* name;
        bool industry;
        bool otherCurrency;
        bool locked;
        bool valuesEditable;
        bool yearReadOnly;
        bool buttons;
        std::vector<std::string> doubleClicks;
    };
    const std::vector<std::string> allEditors = {"health", "breeding", "Nitrogen Timing"};
    // The restrictions differ. An industry plan closes its values and year but keeps its buttons,
    // another currency closes only the values, and a lock closes all three and makes the editors
    // that still open read-only.
    const Case cases[] = {
        {"own plan", false, false, false, true, false, true, allEditors},
        {"industry plan", true, false, false, false, true, true, allEditors},
        {"money edited in another currency", false, true, false, false, false, true, allEditors},
        {"locked",
         false,
         false,
         true,
         false,
         true,
         false,
         {"health read-only", "breeding read-only", "Nitrogen Timing read-only"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TExpensePlan& plan = c.industry ? planNamed("Waikato") : *m_own;
        m_farm.Plan()->SetExpensePlan(&plan);
        // Both currency settings and the lock are set in every round, so nothing carries over from
        // the case before.
        m_farm.Exchange().SetRestrictEdit(c.otherCurrency);
        m_farm.Exchange().SetEditCurrency(c.otherCurrency ? TCurrency::cUSD : TCurrency::cNZD);
        // Set before the page opens; the check on the seasons page below shows that the lock is
        // passed down to it.
        view.SetLocked(c.locked);
        open(m_farm);
        selectExpenseItem(view, plan);
        ASSERT_NE(view.SubFrame(), nullptr);
        TFrameExpenseYears& seasons = yearsPage();
        EXPECT_EQ(view.btnNew11().Enabled(), !c.locked);
        EXPECT_EQ(seasons.Locked(), c.locked);
        EXPECT_EQ(seasons.ToolBarVisible(), !c.industry);
        EXPECT_EQ(seasons.pnlDairyNZVisible(), c.industry);
        EXPECT_EQ(seasons.pnlDairyNZ2Visible(), c.industry);
        EXPECT_EQ(seasons.edtDairyNZChecked(), c.industry);
        TFrameExpenseYear& editor = yearPage();
        m_editors.opened.clear();
        // Set again in each round, since opening the page on another plan can bring a different
        // season frame.
        editor.setEditors(&m_editors);
        EXPECT_EQ(editor.edtYearReadOnly(), c.yearReadOnly);
        for (int col = 6; col <= 9; ++col) {
            auto value = expenseCell(data(), 6, col);
            EXPECT_EQ(value->State() == TCellState::csEditable, c.valuesEditable) << col;
            EXPECT_EQ(value->Color, c.valuesEditable ? clWhite : clInputFill) << col;
        }
        TExpenseYear& year = *editor.ExpenseYear();
        // Takes nitrogen off the model, so that its timing is its own to edit rather than "As
        // Incurred". It is set on the object directly and so works in the locked case too.
        year.Nitrogen().SetDenom(TExpDenom::edTotal);
        // Only the lock removes the tick box; an industry plan or another currency leaves it
        // usable.
        EXPECT_EQ(expenseCell(data(), 3, 3)->Style == TCellStyle::csCheckBox, !c.locked);
        EXPECT_EQ(expenseCell(data(), 3, 4)->Ellipsis, c.buttons);
        EXPECT_EQ(expenseCell(data(), 38, 2)->Ellipsis, c.buttons);
        EXPECT_EQ(expenseCell(data(), 19, 5)->Ellipsis, c.buttons);
        // Electricity has no model-cost button in any of the cases.
        EXPECT_FALSE(expenseCell(data(), 6, 4)->Ellipsis);
        // Double-clicks on every model-cost button and a timing.
        for (const int row : {3, 4, 5, 19, 21}) clickExpenseCell(editor.FairReport(), row, 4);
        clickExpenseCell(editor.FairReport(), 38, 2);
        clickExpenseCell(editor.FairReport(), 19, 5);
        std::vector<std::string> expected = c.doubleClicks;
        // Unlocked, the seven clicks open seven editors, and the input boxes start with the
        // model's present costs, two decimals for the shed and none for regrassing. Locked, only
        // three of the clicks open anything, so the table's list applies.
        if (!c.locked)
            expected = {"health",
                        "breeding",
                        "Farm Dairy: Shed costs ($/cow/yr) [" +
                            FormatFloat("0.00", year.Model().ShedCost().Value()) + "]",
                        "Nitrogen Fertiliser",
                        "Regrassing: Regrassing cost ($/ha) [" +
                            FormatFloat("0", year.Model().Regrass().Value()) + "]",
                        "Interest",
                        "Nitrogen Timing"};
        EXPECT_EQ(m_editors.opened, expected);
        view.SetLocked(false);
    }
}

TEST_F(ExpensesPage, ACancelledTimingEditorLeavesTheTimingAndAConfirmedOneKeepsIt) {
    TFrameExpenseYear& editor = openWorkingYear();
    TExpenseField& line = editor.ExpenseYear()->Electricity();
    // A total puts the line on its own amount, and the monthly frequency differs from the
    // quarterly one the script picks, so any change will show.
    line.SetTotal(0, 1200.0f);
    line.Timing().SetFrequency(TExpFreq::efMonth);
    const std::string before = line.Timing().AsString();
    // Lets the test prove that a cancelled editor leaves no undo entry behind.
    const int entries = UndoLog().Count();
    bool suspended = false;
    m_editors.onTiming = [&](TfrmExpTiming1& form) {
        // Read while the editor is open, as the suspension is lifted again by the time the click
        // returns.
        suspended = form.Timing->Suspended();
        form.edtFreqValidate(static_cast<int>(TExpFreq::efQuarter));
    };
    m_editors.confirm = false;
    clickExpenseCell(editor.FairReport(), 6, 5);
    EXPECT_TRUE(suspended) << "no notice while the editor shows";
    // The script had already changed the form to quarterly, so the month here shows that Cancel
    // put the old timing back.
    EXPECT_EQ(line.Timing().Frequency(), TExpFreq::efMonth);
    EXPECT_EQ(line.Timing().AsString(), before);
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_EQ(m_editors.opened.back(), "Electricity Timing");

    m_editors.confirm = true;
    clickExpenseCell(editor.FairReport(), 6, 5);
    EXPECT_EQ(line.Timing().Frequency(), TExpFreq::efQuarter);
    EXPECT_FALSE(line.Timing().Suspended());
    EXPECT_EQ(expenseCell(data(), 6, 5)->Text(), line.Timing().AsString());
}

TEST_F(ExpensesPage, TheNitrogenEditorShowsTheUreaPriceAndTheInputBoxesRefuseAMistypedNumber) {
    TFrameExpenseYear& editor = openWorkingYear();
    TExpenseModel& model = editor.ExpenseYear()->Model();
    model.Nitrogen().SetValue(2.14f);
    m_editors.onCosts = [](TfrmEditCosts& form) { form.edtCost.Value = 2.5f; };
    clickExpenseCell(editor.FairReport(), 19, 4);
    // Urea is 46 % nitrogen, so a tonne holds 460 kg, and 460 x 2.14 = 984.4. The price is noted
    // before the script sets 2.5, so it reflects the old cost.
    EXPECT_NEAR(m_editors.lastUrea, 984.4f, 0.01f);
    EXPECT_FLOAT_EQ(model.Nitrogen().Value(), 2.5f);

    model.Regrass().SetValue(600.0f);
    // Not a number, so the stored 600 must stay and the user is told.
    m_editors.inputAnswer = "12a";
    clickExpenseCell(editor.FairReport(), 21, 4);
    EXPECT_FLOAT_EQ(model.Regrass().Value(), 600.0f);
    ASSERT_FALSE(m_messages.empty());
    EXPECT_EQ(m_messages.back(), "'12a' is not a valid number.");
    // Outer spaces and the thousands comma are accepted, giving 1250.
    m_editors.inputAnswer = " 1,250 ";
    clickExpenseCell(editor.FairReport(), 21, 4);
    EXPECT_FLOAT_EQ(model.Regrass().Value(), 1250.0f);
    m_editors.inputAnswer = "310.5";
    clickExpenseCell(editor.FairReport(), 5, 4);
    EXPECT_FLOAT_EQ(model.ShedCost().Value(), 310.5f);

    m_editors.onCosts = [](TfrmEditCosts& form) { form.edtCost.Value = 7.5f; };
    m_editors.confirm = false;
    // Kept for comparison, because the script puts 7.5 into the form before Cancel is pressed.
    const float rate = model.InterestRate();
    clickExpenseCell(editor.FairReport(), 38, 2);
    EXPECT_FLOAT_EQ(model.InterestRate(), rate) << "cancelled";
    EXPECT_EQ(m_editors.lastNote, TFrameExpenseYear::InterestNote);
    m_editors.confirm = true;
    clickExpenseCell(editor.FairReport(), 38, 2);
    EXPECT_FLOAT_EQ(model.InterestRate(), 7.5f);
}

// Needs no fixture: the menu is built from default facts and the lookup uses an empty farm.
TEST(ExpensesPageReach, IsListedUnderDataInputAndOpensThePlanList) {
    std::vector<std::string> captions;
    for (const PageMenuEntry& entry : PageMenuEntries(PageMenuKind::Farm, PageMenuFacts{}))
        captions.push_back(entry.Caption);
    const auto input = std::find(captions.begin(), captions.end(), "Data Input");
    const auto expenses = std::find(captions.begin(), captions.end(), "Expenses");
    ASSERT_NE(input, captions.end());
    ASSERT_NE(expenses, captions.end());
    EXPECT_LT(input, expenses);
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    const TDisplayFrameController controller;
    const TFrameDisplayClass* found = controller.FrameByName(&farm, -1, "Expenses");
    // Compares addresses, so the lookup must return the page's own class record and not merely one
    // with the same name.
    EXPECT_EQ(found, &TFrameExpensePlans::Class());
    ASSERT_NE(found, nullptr);
    // Checked first because the next line calls it.
    ASSERT_TRUE(found->Create);
    // The created frame lives only to the end of this statement, so the cast result is compared
    // with null and not kept.
    EXPECT_NE(dynamic_cast<TFrameExpensePlans*>(found->Create().get()), nullptr);
}

}  // namespace
}  // namespace verdane::test
