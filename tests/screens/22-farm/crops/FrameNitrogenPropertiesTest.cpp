/*
 * Checks the nitrogen properties page by calling its validate handlers with values as if typed,
 * then reading both the application and the fields. An accepted value goes to the application and
 * is shown from there; a refused one leaves the application as it was. Rate, area and total amount
 * depend on each other, and the paddocks chosen on the map, paddock mode, locking and currency
 * limits decide which fields can be edited, are hidden or turn red.
 */
#include "screens/22-farm/crops/FrameNitrogenProperties.h"

#include "Common/CashValues.h"
#include "Common/CurrencyExchange.h"
#include "Common/ProgramSwitches.h"
#include "CropScreensTestSupport.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockList.h"
#include "screens/17-dialogs/cPaddockSelect.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class NitrogenEditorTest : public ::testing::Test {
protected:
    // The lock is set before the application, so the fields are first filled with the right state.
    // Paddock mode is left alone: a test that turned it on keeps it through later calls.
    void show(TNitrogen& nitrogen, bool isLocked = false) {
        editor.SetLocked(isLocked);
        editor.SetSelObject(&nitrogen);
    }
    // An application of 10 ha on North without paddocks, from the run's 40th day.
    TNitrogen& tenHectares() {
        return fixture.nitrogen(*fixture.north, fixture.day(40), 10.0f, "Spring N");
    }

    // Declared before the editor so that it outlives it: the application being edited belongs to
    // the fixture's farm.
    CropScreensFixture fixture;
    TFrameNitrogenProperties editor;
};

TEST_F(NitrogenEditorTest, ThePropertiesPageOfAnApplicationIsTheNitrogenEditor) {
    TNitrogen& nitrogen = fixture.nitrogenN2();
    const TFrameDisplayClass* page =
        TDisplayFrameController().FrameByName(&nitrogen, -1, "properties");
    ASSERT_NE(page, nullptr);
    // Compares addresses, as the class object itself identifies the page. The static cast at the
    // end of the test relies on this check.
    EXPECT_EQ(page, &TFrameNitrogenProperties::Class());
    const std::unique_ptr<TFrameDisplay> view = page->Create();
    EXPECT_EQ(view->Title().PageName(), "Nitrogen Properties");
    EXPECT_EQ(view->Title().UID, 327u);
    view->SetSelObject(&nitrogen);
    EXPECT_EQ(static_cast<TFrameNitrogenProperties&>(*view).Nitrogen(), &nitrogen);
}

TEST_F(NitrogenEditorTest, ShowsTheApplicationOnN2) {
    TNitrogen& nitrogen = fixture.nitrogenN2();
    show(nitrogen);
    EXPECT_EQ(editor.Block(), fixture.north);
    EXPECT_EQ(editor.edtName().Text, nitrogen.Name());
    EXPECT_EQ(editor.edtDate().Date, fixture.day(10));
    EXPECT_EQ(editor.edtDate().MinDate, fixture.date(2018, 12, 1));
    // With the earliest date above, the picker spans 1 December 2018 to 31 May 2020 for an
    // application that starts inside that time.
    EXPECT_EQ(editor.edtDate().MaxDate, fixture.date(2020, 5, 31));
    EXPECT_FLOAT_EQ(editor.edtRate().Value, 40.0f);
    EXPECT_EQ(editor.edtRate().Suffix, "kgN/ha");
    EXPECT_EQ(editor.edtRate().Decimals, 1);
    EXPECT_FALSE(editor.edtRate().Red);
    EXPECT_FLOAT_EQ(editor.edtResponse().Value, 10.0f);
    EXPECT_FLOAT_EQ(editor.edtDuration().Value, 61.0f);
    EXPECT_FLOAT_EQ(editor.edtArea().Value, 2.5f);
    // The area comes from the chosen paddock, so it cannot be typed; the ellipsis button that
    // opens the map remains as the way to change it.
    EXPECT_TRUE(editor.edtArea().ReadOnly);
    EXPECT_TRUE(editor.edtArea().Ellipsis);
    EXPECT_FLOAT_EQ(editor.edtBlockArea().Value, 30.0f);
    // Rate times area: 40 kgN/ha on 2.5 ha is 100. The 30 ha of the whole block plays no part in
    // it.
    EXPECT_FLOAT_EQ(editor.edtAmount().Value, 100.0f);
    EXPECT_TRUE(editor.cbxCostApplies().Checked);
    EXPECT_FALSE(editor.cbxCostApplies().Enabled);
    EXPECT_EQ(editor.edtCost().Caption, "Total Cost $");
    EXPECT_FLOAT_EQ(editor.edtCost().Value, nitrogen.ModelCost());
    // A cost that was never entered is shown as missing, which is different from a cost of 0.
    EXPECT_TRUE(editor.edtActualCost().Missing);
    EXPECT_FALSE(editor.edtActualCost().ReadOnly);
    EXPECT_EQ(editor.cbxFertType().Caption, "Fertiliser ");
    // The blank entry stands for a type not yet assigned and is in the list only while that is so,
    // outside diagnostic mode.
    EXPECT_EQ(editor.cbxFertType().Items, (std::vector<std::string>{"", "Urea", "Other"}));
    EXPECT_EQ(editor.cbxFertType().ItemIndex, 0);
    EXPECT_EQ(editor.Header().EventCaption, nitrogen.Name());
    EXPECT_EQ(editor.Header().BlockCaption, "North");
    EXPECT_TRUE(editor.Header().ActualEnabled);
    // The panel has moved up by now; a page that has not been shown yet still has it at 50.
    EXPECT_EQ(editor.PanelBack().Top(), 9);
    EXPECT_EQ(editor.PaddockSelect().BottomCaption(), "1 Paddocks, 2.5 ha");
    EXPECT_FALSE(editor.ImageOutputsEnabled());
}

TEST_F(NitrogenEditorTest, ItsCardPanelStartsLowerUntilTheFirstRefresh) {
    TFrameNitrogenProperties fresh;
    EXPECT_EQ(fresh.PanelBack().Top(), 50);
    EXPECT_EQ(fresh.PanelBack().Height(), 263 - 24);
}

TEST_F(NitrogenEditorTest, ADurationOutsideOneTo199DaysLeavesTheDays) {
    TNitrogen& nitrogen = tenHectares();
    show(nitrogen);
    struct Case {
        float typed;
        std::int32_t days;
    };
    // The order matters, as all rows use one application. The refused values come first, while it
    // still has its 61 days; after the 199 row a refused value would leave 199. Both limits, 1 and
    // 199, are themselves accepted.
    const Case cases[] = {{0.0f, 61},    {200.0f, 61}, {-3.0f, 61},
                          {199.0f, 199}, {1.0f, 1},    {30.0f, 30}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.typed);
        editor.edtDurationValidate(row.typed);
        EXPECT_EQ(nitrogen.Days(), row.days);
        // After a refusal the field goes back to the application's days and does not keep what was
        // typed.
        EXPECT_FLOAT_EQ(editor.edtDuration().Value, static_cast<float>(row.days));
    }
}

TEST_F(NitrogenEditorTest, TotalAmountSetsTheRateOnTheArea) {
    TNitrogen& nitrogen = tenHectares();
    show(nitrogen);
    editor.edtAmountValidate(400.0f);
    // The typed total is divided by the 10 ha: 400 gives 40 kgN/ha, and 250 below gives 25.
    EXPECT_FLOAT_EQ(nitrogen.Rate(), 40.0f);
    editor.edtAmountValidate(250.0f);
    EXPECT_FLOAT_EQ(nitrogen.Rate(), 25.0f);
    EXPECT_FLOAT_EQ(editor.edtAmount().Value, 250.0f);
    // Beyond the rate's limit the model keeps the rate.
    editor.edtAmountValidate(1500.0f);
    // 1500 over 10 ha would be 150 kgN/ha, which is refused, so the 25 from the step before stays.
    EXPECT_FLOAT_EQ(nitrogen.Rate(), 25.0f);

    // With no area the amount is ignored, and the area and rate show red at 0.
    editor.edtAreaValidate(0.0f);
    EXPECT_TRUE(editor.edtArea().Red);
    editor.edtAmountValidate(400.0f);
    // With 0 ha there is nothing to divide the total by, so the last rate is kept.
    EXPECT_FLOAT_EQ(nitrogen.Rate(), 25.0f);
    editor.edtRateValidate(0.0f);
    EXPECT_TRUE(editor.edtRate().Red);
}

TEST_F(NitrogenEditorTest, OnceAFertiliserIsChosenTheEmptyEntryIsGone) {
    TNitrogen& nitrogen = tenHectares();
    show(nitrogen);
    ASSERT_EQ(editor.cbxFertType().Items, (std::vector<std::string>{"", "Urea", "Other"}));
    editor.cbxFertTypeValidate(1);
    EXPECT_EQ(nitrogen.FertType(), TFertType::ftUrea);
    EXPECT_EQ(editor.cbxFertType().Items, (std::vector<std::string>{"Urea", "Other"}));
    EXPECT_EQ(editor.cbxFertType().ItemIndex, 0);
    // The same index as before now means another entry. With the blank gone, 0 is Urea and 1 is
    // Other, so the handler must read the index against the list being shown.
    editor.cbxFertTypeValidate(1);
    EXPECT_EQ(nitrogen.FertType(), TFertType::ftOther);
    EXPECT_EQ(editor.cbxFertType().ItemIndex, 1);

    // In diagnostic mode the type can be unassigned again.
    const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, true);
    // The refresh brings the blank entry back, which moves Other from index 1 to 2.
    editor.Refresh();
    EXPECT_EQ(editor.cbxFertType().Items, (std::vector<std::string>{"", "Urea", "Other"}));
    EXPECT_EQ(editor.cbxFertType().ItemIndex, 2);
    editor.cbxFertTypeValidate(0);
    EXPECT_EQ(nitrogen.FertType(), TFertType::ftUnassigned);
}

TEST_F(NitrogenEditorTest, DateRateResponseAreaAndNameGoToTheApplication) {
    TNitrogen& nitrogen = tenHectares();
    show(nitrogen);
    editor.edtDateValidate(fixture.day(60));
    EXPECT_EQ(nitrogen.Date1(), fixture.day(60));
    // The length is kept.
    EXPECT_EQ(nitrogen.Days(), 61);
    editor.edtRateValidate(55.0f);
    EXPECT_FLOAT_EQ(nitrogen.Rate(), 55.0f);
    // Refused as too high, so the 55 set just before remains. A response of 0 is turned down in
    // the same way further on.
    editor.edtRateValidate(100.0f);
    EXPECT_FLOAT_EQ(nitrogen.Rate(), 55.0f);
    editor.edtResponseValidate(12.0f);
    EXPECT_FLOAT_EQ(nitrogen.Response(), 12.0f);
    editor.edtResponseValidate(0.0f);
    EXPECT_FLOAT_EQ(nitrogen.Response(), 12.0f);
    // Typing an area works here because the application has no paddocks. The total follows at
    // once: 12 ha at 55 kgN/ha is 660.
    editor.edtAreaValidate(12.0f);
    EXPECT_FLOAT_EQ(nitrogen.Area(), 12.0f);
    EXPECT_FLOAT_EQ(editor.edtAmount().Value, 12.0f * 55.0f);
    editor.edtNameValidate("Late N");
    EXPECT_EQ(nitrogen.Name(), "Late N");
    EXPECT_EQ(editor.Header().EventCaption, "Late N");
    editor.edtActualCostValidate(480.0f, false);
    EXPECT_FLOAT_EQ(nitrogen.ActualCost().Value(), 480.0f);
    EXPECT_FALSE(editor.edtActualCost().Missing);
    // The second argument says that the value is missing, and it decides over the number: 0 with
    // true clears the cost and does not store a cost of nothing.
    editor.edtActualCostValidate(0.0f, true);
    EXPECT_TRUE(nitrogen.ActualCost().Missing());
    editor.edtCommentChange("urea 46");
    // The comment is read only after TidyUp, by which time the typed text must have reached the
    // application.
    editor.TidyUp();
    EXPECT_EQ(nitrogen.Comment(), "urea 46");
}

TEST_F(NitrogenEditorTest, AnEarlyApplicationStillShowsItsDay) {
    TNitrogen& nitrogen = fixture.nitrogen(*fixture.north, fixture.date(2018, 10, 5), 5.0f);
    show(nitrogen);
    // The start lies before the usual earliest date of 1 December 2018, so the picker's lower
    // limit moves down to it. Otherwise the field could not show the application's own date.
    EXPECT_EQ(editor.edtDate().MinDate, fixture.date(2018, 10, 5));
    EXPECT_EQ(editor.edtDate().Date, fixture.date(2018, 10, 5));
    EXPECT_FALSE(editor.cbxCostApplies().Checked);
}

TEST_F(NitrogenEditorTest, InPaddockModeAnAreaWithoutPaddocksShowsTheRateRed) {
    TNitrogen& nitrogen = tenHectares();
    show(nitrogen);
    // Outside paddock mode 10 ha without paddocks is acceptable; the same application turns red
    // once the mode is on.
    EXPECT_FALSE(editor.edtRate().Red);
    editor.SetPaddockMode(true);
    editor.Refresh();
    EXPECT_TRUE(editor.edtRate().Red);
    EXPECT_TRUE(editor.PaddockSelectVisible());
    // Paddock mode hides the block area, the total amount, the costs and their labels.
    for (const TEventField* field :
         {&editor.edtBlockArea(), &editor.edtAmount(), &editor.cbxCostApplies(), &editor.edtCost(),
          &editor.edtActualCost(), &editor.lblModel(), &editor.lblActual()}) {
        SCOPED_TRACE(field->Caption);
        EXPECT_FALSE(field->Visible);
    }
    // The N2 application's area is its paddock's.
    show(fixture.nitrogenN2());
    // Paddock mode is still on here. The rate is not red because this application's 2.5 ha are
    // backed by a paddock.
    EXPECT_FALSE(editor.edtRate().Red);
}

TEST_F(NitrogenEditorTest, MoneyThatCannotBeEditedKeepsTheActualCostReadOnly) {
    TFarmCurrencyExchange& exchange = fixture.home().Exchange();
    exchange.SetRestrictEdit(true);
    exchange.SetEditCurrency(TCurrency::cUSD);
    show(tenHectares());
    EXPECT_FALSE(editor.CanEdit());
    EXPECT_TRUE(editor.edtActualCost().ReadOnly);
    // The currency limit affects money only; the rate stays open for editing, and a single warning
    // is shown.
    EXPECT_FALSE(editor.edtRate().ReadOnly);
    ASSERT_EQ(editor.PanelWarning().Count(), 1);
}

TEST_F(NitrogenEditorTest, ALockedViewShowsEveryValueReadOnly) {
    show(tenHectares(), true);
    for (const TEventField* field :
         {&editor.edtName(), &editor.edtDate(), &editor.edtRate(), &editor.edtResponse(),
          &editor.edtDuration(), &editor.edtArea(), &editor.edtActualCost()}) {
        SCOPED_TRACE(field->Caption);
        EXPECT_TRUE(field->ReadOnly);
    }
    // The list of types is locked by disabling it, while the typed fields above become read-only.
    EXPECT_FALSE(editor.cbxFertType().Enabled);
    EXPECT_FALSE(editor.Header().ActualEnabled);
    EXPECT_TRUE(editor.Comment().ReadOnly);
}

TEST_F(NitrogenEditorTest, PaddocksChosenOnTheMapGiveTheirAreaAndPlace) {
    TNitrogen& nitrogen = tenHectares();
    show(nitrogen);
    std::string caption;
    // The script stands in for the user when the map opens, so it must exist before the ellipsis
    // is clicked. It selects paddocks 3, 4 and 5 and presses OK.
    ScriptedPaddockMap map([&](TfrmPaddockSelect& dialog) {
        caption = dialog.Caption();
        ScriptedPaddockMap::select(dialog, {3, 4, 5});
        dialog.btnOKClick();
    });
    // Taken before the click, so that undoing to this moment covers everything the choice on the
    // map changes.
    const double before = UndoNow();
    editor.edtAreaEllipsisClick();
    EXPECT_EQ(caption, "Paddocks for Spring N");
    EXPECT_EQ(nitrogen.Paddocks().Count(), 3);
    // The paddocks' 12 ha replace the 10 ha typed before, and the place on the map now follows the
    // paddocks as well.
    EXPECT_FLOAT_EQ(nitrogen.Area(), 3.5f + 4.0f + 4.5f);
    EXPECT_FLOAT_EQ(nitrogen.MapPos1(), nitrogen.Paddocks().YPos());
    // The field was open while there were no paddocks; from now on the area is theirs.
    EXPECT_TRUE(editor.edtArea().ReadOnly);
    fixture.plan().Undo(before);
    // One undo brings back both the empty paddock list and the old 10 ha.
    EXPECT_EQ(nitrogen.Paddocks().Count(), 0);
    EXPECT_FLOAT_EQ(nitrogen.Area(), 10.0f);
}

}  // namespace
}  // namespace verdane::test
