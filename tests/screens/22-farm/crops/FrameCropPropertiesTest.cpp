/*
 * Drives the crop properties editor by calling its Validate, Change, Exit and Click handlers
 * directly, then compares the fields it shows with the crop behind them. Handlers write to the
 * crop and the fields follow at once, while a change made on the crop itself shows only after a
 * Refresh. One fixture sets up the small wedge farm, a second a generated standard farm, and a
 * third builds on the first with a crop that has no paddocks yet. The paddock tests install a
 * scripted user before they click the "Area" ellipsis, because the script runs inside that click.
 */
#include "screens/22-farm/crops/FrameCropProperties.h"

#include "../../../farm/FarmTestSupport.h"
#include "Common/CashValues.h"
#include "Common/VerdanePalette.h"
#include "CropScreensTestSupport.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Paddock.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "screens/17-dialogs/cPaddockSelect.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class CropEditorTest : public ::testing::Test {
protected:
    // The editor as a host shows it: the lock, then the crop.
    void show(TCrop& crop, bool isLocked = false) {
        editor.SetLocked(isLocked);
        editor.SetSelObject(&crop);
    }

    // Declared before the editor, so it is destroyed after it: the editor holds a pointer to a
    // crop that lives in this fixture's farm.
    CropScreensFixture fixture;
    TFrameCropProperties editor;
};

TEST_F(CropEditorTest, ShowsTheTurnipCropOfTheWedgeFarm) {
    TCrop& crop = fixture.turnipCrop();
    show(crop);
    ASSERT_EQ(editor.Crop(), &crop);
    EXPECT_EQ(editor.Block(), fixture.south);

    // Every feed but the bought one, in list order.
    const std::vector<std::string>& feeds = editor.edtFeedType().Items;
    EXPECT_EQ(std::count(feeds.begin(), feeds.end(), "Bought maize"), 0);
    // An index of -1 would turn into a huge number in the cast on the next line, so the test stops
    // here if no feed is selected.
    ASSERT_GE(editor.edtFeedType().ItemIndex, 0);
    EXPECT_EQ(feeds[static_cast<std::size_t>(editor.edtFeedType().ItemIndex)], "Turnips");
    const auto turnips = std::find(feeds.begin(), feeds.end(), "Turnips");
    const auto kale = std::find(feeds.begin(), feeds.end(), "Kale");
    // Kale joins in the CropScreensFixture constructor, after the base fixture has made Turnips,
    // so list order puts it behind. A list sorted by name would have it in front.
    EXPECT_LT(turnips, kale);

    EXPECT_EQ(editor.edtName().Text, "Turnips");
    EXPECT_EQ(editor.edtDate1().Date, fixture.day(10));
    EXPECT_EQ(editor.edtDate2().Date, crop.Date2());
    // The field holds a float while the crop counts whole days, hence the cast.
    EXPECT_EQ(editor.edtDays().Value, static_cast<float>(crop.Days()));
    // Dates from six months before the run to its end.
    EXPECT_EQ(editor.edtDate1().MinDate, fixture.date(2018, 12, 1));
    EXPECT_EQ(editor.edtDate2().MaxDate, fixture.date(2020, 5, 31));
    // The crop covers paddock S6, whose area it takes and which makes "Area" read-only.
    EXPECT_FLOAT_EQ(editor.edtArea().Value, 4.5f);
    EXPECT_TRUE(editor.edtArea().ReadOnly);
    EXPECT_TRUE(editor.edtArea().Ellipsis);
    EXPECT_FALSE(editor.edtArea().Red);
    EXPECT_TRUE(editor.edtFollowedBy().Visible);
    // Entry 0 is "New Pasture", the choice that stands for a crop with its regrassing flag set, as
    // the turnip crop has.
    EXPECT_EQ(editor.edtFollowedBy().ItemIndex, 0);
    EXPECT_EQ(editor.edtFollowedBy().Items,
              (std::vector<std::string>{"New Pasture", "Another Crop"}));
    EXPECT_FLOAT_EQ(editor.edtYield().Value, 5.0f);
    EXPECT_EQ(editor.edtYield().Suffix, "tonnes/ha");
    EXPECT_EQ(editor.edtTotalYield().Suffix, "tonnes");
    // 5 tonnes/ha on the 4.5 ha of S6 gives 22.5 tonnes.
    EXPECT_FLOAT_EQ(editor.edtTotalYield().Value, 22.5f);
    EXPECT_FLOAT_EQ(editor.edtDM().Value, 35.0f);
    EXPECT_TRUE(editor.edtDM().Enabled);
    EXPECT_TRUE(editor.edtCropCost().Enabled);
    EXPECT_EQ(editor.edtCropCost().Caption, "Crop Cost $");
    EXPECT_EQ(editor.edtRegrassing().Caption, "Regrassing $");
    EXPECT_EQ(editor.edtTotalCost().Caption, "Total Cost $");
    EXPECT_EQ(editor.lblActual().Caption, "Actual");
    EXPECT_TRUE(editor.edtActualCropCost().Missing);

    EXPECT_EQ(editor.Header().EventCaption, "Turnips");
    EXPECT_EQ(editor.Header().BlockCaption, "South");
    EXPECT_EQ(TEventHeader::Color, RGB(224, 224, 224));
    // Both edge shades are derived from the header's own colour by the same amount, so a change of
    // that colour has to carry through to them.
    EXPECT_EQ(editor.Header().Shadow, DarkenColor(RGB(224, 224, 224), 30));
    EXPECT_EQ(editor.Header().Highlight, LightenColor(RGB(224, 224, 224), 30));
    EXPECT_FALSE(editor.Header().ActualVisible);
    EXPECT_FALSE(editor.Comment().ReadOnly);
    EXPECT_EQ(editor.Comment().Color, clWhite);
    EXPECT_FALSE(editor.ImageOutputsEnabled());
    EXPECT_FALSE(editor.TextOutputsEnabled());
    EXPECT_EQ(editor.Title().PageName(), "Crop Properties");
    EXPECT_TRUE(editor.Miniature());
    EXPECT_FALSE(editor.ShowPopout());
    EXPECT_TRUE(editor.Editable);

    // The paddock list field is given the crop's paddocks, and shows only in paddock mode.
    EXPECT_EQ(editor.PaddockSelect().BottomCaption(), "1 Paddocks, 4.5 ha");
    EXPECT_FALSE(editor.PaddockSelectVisible());
}

// The crop has an area of its own and no paddocks, so the lock is the only thing here that can
// make "Area" read-only.
TEST_F(CropEditorTest, ALockedViewShowsEveryValueReadOnly) {
    TCrop& crop =
        fixture.crop(*fixture.north, *fixture.kale, fixture.day(20), fixture.day(80), 6.0f);
    show(crop, true);
    for (const TEventField* field :
         {&editor.edtName(), &editor.edtDays(), &editor.edtActualCropCost(),
          &editor.edtActualRegrassing(), &editor.edtFeedType(), &editor.edtFollowedBy(),
          &editor.edtYield(), &editor.edtDate1(), &editor.edtDate2(), &editor.edtTotalYield(),
          &editor.edtArea()}) {
        // Names the field by its caption when a check fails, as the loop sees them all through the
        // base class.
        SCOPED_TRACE(field->Caption);
        EXPECT_TRUE(field->ReadOnly);
    }
    EXPECT_TRUE(editor.Comment().ReadOnly);
    EXPECT_EQ(editor.Comment().Color, clBtnFace);

    // No Refresh and no new selection follow: SetLocked alone has to open the fields of the crop
    // already shown.
    editor.SetLocked(false);
    EXPECT_FALSE(editor.edtArea().ReadOnly);
    EXPECT_FALSE(editor.edtName().ReadOnly);
    EXPECT_FALSE(editor.Comment().ReadOnly);
}

// The standard farm System 2, whose one block grows a crop of its conserved silage.
class StandardFarmCropEditorTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, so root must stay above farm,
    // which is a reference to the farm that root hands out here.
    StandardFarmCropEditorTest() : farm(*root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    }
    TCrop& silageCrop() {
        // Takes the first crop of the first block, so it relies on the generator having made both.
        return *farm.Plan()->Blocks().PastoralList().GetBlock(0)->Crops().GetCrop(0);
    }

    ScratchSettings settings;
    TFarmData root{nullptr};
    TFarm& farm;
    TFrameCropProperties editor;
};

TEST_F(StandardFarmCropEditorTest, AConservedCropHidesFollowedByAndARefreshWritesNothing) {
    TCrop& crop = silageCrop();
    ASSERT_EQ(crop.Feed()->FeedClass(), TFeedClass::fcConserved);
    // A regrassing flag a file may hold: showing the crop must leave it.
    crop.SetRegrassing(true);
    // The plan takes the farm's default expense plan when first asked for it, which the
    // regrassing cost does.
    farm.Plan()->ExpensePlan();
    {
        const SuspendGuard held(farm);
        // Selecting and refreshing are both covered, as either could write a tidied value back to
        // the crop. The flag is read inside the block, while the guard still holds the farm
        // suspended.
        editor.SetSelObject(&crop);
        editor.Refresh();
        EXPECT_FALSE(farm.ChangedWhileSuspended());
    }
    // The field is hidden but the flag on the crop survives. Only an actual choice of a conserved
    // feed clears it, as the next test shows.
    EXPECT_FALSE(editor.edtFollowedBy().Visible);
    EXPECT_TRUE(crop.Regrassing());
    EXPECT_EQ(editor.edtName().Text, crop.Name());
}

TEST_F(CropEditorTest, ChoosingAConservedFeedEndsTheRegrassing) {
    TCrop& crop = fixture.turnipCrop();
    show(crop);
    ASSERT_TRUE(crop.Regrassing());
    const auto& feeds = editor.edtFeedType().Items;
    const auto silage = std::find(feeds.begin(), feeds.end(), "Pasture silage");
    // A feed that was not found would give the list's size as its index below, one past the last
    // entry.
    ASSERT_NE(silage, feeds.end());
    editor.edtFeedTypeValidate(static_cast<int>(silage - feeds.begin()));
    EXPECT_EQ(crop.Feed(), fixture.silage);
    EXPECT_FALSE(crop.Regrassing());
    EXPECT_FALSE(editor.edtFollowedBy().Visible);
    // "Turnips" does not contain the new feed's caption, so the crop is renamed to the caption
    // with the first free number, here 1.
    EXPECT_EQ(editor.edtName().Text, "Pasture silage 1");
}

// Only the dry matter and the utilised total are switched off. A cash crop still has a total
// yield, and unlike a conserved one it can still be followed by new pasture.
TEST_F(CropEditorTest, ACashCropDisablesDryMatterAndTotalUtilised) {
    TCrop& crop =
        fixture.crop(*fixture.north, *fixture.squash, fixture.day(20), fixture.day(100), 5.0f);
    show(crop);
    EXPECT_FALSE(editor.edtDM().Enabled);
    EXPECT_FALSE(editor.edtTotalUtilised().Enabled);
    EXPECT_TRUE(editor.edtTotalYield().Enabled);
    EXPECT_TRUE(editor.edtFollowedBy().Visible);
}

TEST_F(CropEditorTest, ACropWithoutCostShowsABlankDisabledCropCostAndTheRegrassingInTheTotal) {
    // A crop from the run's first day has no cost.
    TCrop& crop =
        fixture.crop(*fixture.north, *fixture.kale, fixture.day(1), fixture.day(90), 5.0f);
    crop.SetRegrassing(true);
    crop.RegrassingCostActual().SetValue(250.0f);
    ASSERT_FALSE(crop.CostApplies());
    show(crop);
    // The value is 0 and DisplayZero is off, which leaves the field blank instead of showing a
    // cost of nothing. The total is then the 250 of actual regrassing alone.
    EXPECT_FLOAT_EQ(editor.edtCropCost().Value, 0.0f);
    EXPECT_FALSE(editor.edtCropCost().DisplayZero);
    EXPECT_FALSE(editor.edtCropCost().Enabled);
    EXPECT_FLOAT_EQ(editor.edtTotalCost().Value, 250.0f);
    EXPECT_FLOAT_EQ(editor.edtActualRegrassing().Value, 250.0f);
    EXPECT_FALSE(editor.edtActualRegrassing().Missing);

    // A day later it costs its hectares: 5 ha at 100 plus its yield's units at 0.
    crop.SetDate1(fixture.day(2));
    // SetDate1 went to the crop and not through the editor's handler, so the fields are stale
    // until this call.
    editor.Refresh();
    EXPECT_TRUE(editor.edtCropCost().Enabled);
    EXPECT_TRUE(editor.edtCropCost().DisplayZero);
    EXPECT_FLOAT_EQ(editor.edtCropCost().Value, 500.0f);
    // 500 for the crop plus the 250 of actual regrassing entered above.
    EXPECT_FLOAT_EQ(editor.edtTotalCost().Value, 750.0f);
}

TEST_F(CropEditorTest, ANewFeedRenamesACropThatLacksItsCaption) {
    struct Case {
        const char* name;
        const char* before;
        bool otherTurnips1;
        const char* after;
    };
    const Case cases[] = {
        {"named after the old feed", "Kale 1", false, "Turnips 1"},
        {"the first number taken", "Kale 1", true, "Turnips 2"},
        {"holds the new caption", "Early Turnips", false, "Early Turnips"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row needs its own farm and editor. On a shared farm the first row would leave a
        // "Turnips 1" behind and the third row's neighbours would depend on the order of the rows.
        CropScreensFixture farm;
        TFrameCropProperties view;
        TCrop& crop =
            farm.crop(*farm.north, *farm.kale, farm.day(20), farm.day(80), 4.0f, row.before);
        // Takes the number 1, so the crop under test must move on to "Turnips 2". The fixture's
        // own turnip crop has no number in its name and blocks none.
        if (row.otherTurnips1)
            farm.crop(*farm.north, *farm.turnips, farm.day(100), farm.day(140), 4.0f, "Turnips 1");
        view.SetSelObject(&crop);
        const auto& feeds = view.edtFeedType().Items;
        const auto turnips = std::find(feeds.begin(), feeds.end(), "Turnips");
        view.edtFeedTypeValidate(static_cast<int>(turnips - feeds.begin()));
        EXPECT_EQ(crop.Feed(), farm.turnips);
        // The rename depends on the name containing the new caption, not on its matching it:
        // "Early Turnips" contains "Turnips" and is kept, "Kale 1" does not and is replaced.
        EXPECT_EQ(crop.Name(), row.after);
        EXPECT_EQ(view.edtName().Text, row.after);
        // The feed's default yield comes with it.
        EXPECT_FLOAT_EQ(crop.RawYieldPerHa(), 5.0f);
    }
}

TEST_F(CropEditorTest, DatesPushEachOtherByACalendarMonth) {
    TCrop& crop = fixture.crop(*fixture.north, *fixture.kale, fixture.date(2019, 8, 1),
                               fixture.date(2019, 9, 30), 4.0f);
    show(crop);
    // 15 October lies after the last day, 30 September, so the last day is pushed to one month
    // after the new first day. Both ends count: 17 days in October and 15 in November make 32.
    editor.edtDate1Validate(fixture.date(2019, 10, 15));
    EXPECT_EQ(crop.Date1(), fixture.date(2019, 10, 15));
    EXPECT_EQ(crop.Date2(), fixture.date(2019, 11, 15));
    EXPECT_EQ(editor.edtDays().Value, 32.0f);

    // The same rule backwards: 10 September lies before the first day, 15 October, so the first
    // day moves to 10 August.
    editor.edtDate2Validate(fixture.date(2019, 9, 10));
    EXPECT_EQ(crop.Date2(), fixture.date(2019, 9, 10));
    EXPECT_EQ(crop.Date1(), fixture.date(2019, 8, 10));
    EXPECT_EQ(editor.edtDate1().Date, fixture.date(2019, 8, 10));

    // A date inside the crop's days moves only its own end.
    editor.edtDate2Validate(fixture.date(2019, 8, 31));
    EXPECT_EQ(crop.Date1(), fixture.date(2019, 8, 10));
    // 10 to 31 August with both ends counted.
    EXPECT_EQ(editor.edtDays().Value, 22.0f);
}

TEST_F(CropEditorTest, DaysSetTheLastDayWithinTheRunAndNoneKeepsTheLength) {
    TCrop& crop = fixture.crop(*fixture.north, *fixture.kale, fixture.date(2020, 3, 1),
                               fixture.date(2020, 3, 30), 4.0f);
    show(crop);
    struct Case {
        int typed;
        double last;
    };
    // The rows run in this order on one crop. 61 days from 1 March are 31 in March and 30 in
    // April, so they end on 30 April; 0 and -5 are ignored and expect that same date.
    const Case cases[] = {
        {61, fixture.date(2020, 4, 30)},
        {0, fixture.date(2020, 4, 30)},
        {-5, fixture.date(2020, 4, 30)},
        // Cut at the run's last day.
        {400, fixture.date(2020, 5, 31)},
        {10, fixture.date(2020, 3, 10)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.typed);
        editor.edtDaysValidate(row.typed);
        EXPECT_EQ(crop.Date2(), row.last);
        // The field shows the length the crop really has, not the number typed: after 400 it
        // stands at the 92 days from 1 March to 31 May.
        EXPECT_EQ(editor.edtDays().Value, static_cast<float>(crop.Days()));
    }
}

TEST_F(CropEditorTest, TotalsOfTenOrLessShowADecimal) {
    struct Case {
        float yieldPerHa;
        float total;
        int decimals;
    };
    // On 2 ha; 80 % of the yield is utilised.
    const Case cases[] = {{7.0f, 14.0f, 0}, {5.05f, 10.1f, 0}, {5.0f, 10.0f, 1}, {2.5f, 5.0f, 1}};
    TCrop& crop =
        fixture.crop(*fixture.north, *fixture.kale, fixture.day(20), fixture.day(80), 2.0f);
    show(crop);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.total);
        editor.edtYieldValidate(row.yieldPerHa);
        EXPECT_FLOAT_EQ(editor.edtTotalYield().Value, row.total);
        EXPECT_EQ(editor.edtTotalYield().Decimals, row.decimals);
        EXPECT_FLOAT_EQ(editor.edtTotalUtilised().Value, row.total * 0.8f);
        // Each total picks its decimals from its own value. A yield of 5.05 gives a total of 10.1
        // without a decimal, but 8.08 utilised with one. Exactly 10 still shows a decimal.
        EXPECT_EQ(editor.edtTotalUtilised().Decimals, row.total * 0.8f > 10.0f ? 0 : 1);
    }
}

TEST_F(CropEditorTest, TotalYieldSetsTheYieldPerHectareUnlessTheAreaIsZero) {
    TCrop& crop =
        fixture.crop(*fixture.north, *fixture.kale, fixture.day(20), fixture.day(80), 4.0f);
    show(crop);
    // 50 tonnes over 4 ha give 12.5 tonnes/ha.
    editor.edtTotalYieldValidate(50.0f);
    EXPECT_FLOAT_EQ(crop.RawYieldPerHa(), 12.5f);
    EXPECT_FLOAT_EQ(editor.edtYield().Value, 12.5f);

    editor.edtAreaValidate(0.0f);
    EXPECT_TRUE(editor.edtArea().Red);
    // With no area there is nothing to divide by, so the typed total is dropped and the yield per
    // hectare stays at 12.5.
    editor.edtTotalYieldValidate(90.0f);
    EXPECT_FLOAT_EQ(crop.RawYieldPerHa(), 12.5f);

    // The model keeps the area within the block.
    editor.edtAreaValidate(45.0f);
    EXPECT_FLOAT_EQ(crop.Area(), 30.0f);
    EXPECT_FLOAT_EQ(editor.edtArea().Value, 30.0f);
    editor.edtYieldValidate(0.0f);
    EXPECT_TRUE(editor.edtYield().Red);
}

TEST_F(CropEditorTest, ActualCostsTakeTheirValueOrLoseIt) {
    TCrop& crop =
        fixture.crop(*fixture.north, *fixture.kale, fixture.day(20), fixture.day(80), 4.0f);
    show(crop);
    // The second argument says whether the box was left empty. When it is true the number beside
    // it is ignored and the actual cost is removed, not set to 0.
    editor.edtActualCropCostValidate(900.0f, false);
    EXPECT_TRUE(crop.ProductionCostActual().Exists());
    EXPECT_FLOAT_EQ(crop.ProductionCostActual().Value(), 900.0f);
    EXPECT_FLOAT_EQ(editor.edtTotalCost().Value, 900.0f + crop.RegrassingCostBest());
    EXPECT_FALSE(editor.edtActualCropCost().Missing);
    editor.edtActualCropCostValidate(0.0f, true);
    EXPECT_TRUE(crop.ProductionCostActual().Missing());
    EXPECT_TRUE(editor.edtActualCropCost().Missing);

    editor.edtActualRegrassingValidate(120.0f, false);
    EXPECT_FLOAT_EQ(crop.RegrassingCostActual().Value(), 120.0f);
    // The actual crop cost was removed above, so the total falls back on the modelled cost and
    // adds the actual regrassing.
    EXPECT_FLOAT_EQ(editor.edtTotalCost().Value, crop.ProductionCostModel() + 120.0f);
}

TEST_F(CropEditorTest, NameFollowedByAndCommentGoToTheCrop) {
    TCrop& crop =
        fixture.crop(*fixture.north, *fixture.kale, fixture.day(20), fixture.day(80), 4.0f);
    show(crop);
    editor.edtNameValidate("Back kale");
    EXPECT_EQ(crop.Name(), "Back kale");
    EXPECT_EQ(editor.Header().EventCaption, "Back kale");
    editor.edtFollowedByValidate(0);
    EXPECT_TRUE(crop.Regrassing());
    editor.edtFollowedByValidate(1);
    EXPECT_FALSE(crop.Regrassing());

    // Typing keeps the text; leaving the box stores it.
    editor.edtCommentChange("sown late");
    EXPECT_EQ(crop.Comment(), "");
    editor.edtCommentExit();
    EXPECT_EQ(crop.Comment(), "sown late");
    // A pending comment is stored by the tidy-up too.
    editor.edtCommentChange("sown late, wet");
    editor.TidyUp();
    EXPECT_EQ(crop.Comment(), "sown late, wet");
    // Leaving without typing writes nothing.
    crop.SetComment("from elsewhere");
    // The box still holds "sown late, wet". Storing it without a pending edit would overwrite the
    // comment set from elsewhere.
    editor.edtCommentExit();
    EXPECT_EQ(crop.Comment(), "from elsewhere");
}

TEST_F(CropEditorTest, PaddockModeShowsThePaddockListInPlaceOfTheCosts) {
    TCrop& crop =
        fixture.crop(*fixture.north, *fixture.kale, fixture.day(20), fixture.day(80), 4.0f);
    show(crop);
    editor.SetPaddockMode(true);
    EXPECT_TRUE(editor.PaddockSelectVisible());
    for (const TEventField* field :
         {&editor.edtCropCost(), &editor.edtRegrassing(), &editor.edtTotalCost(),
          &editor.edtActualCropCost(), &editor.edtActualRegrassing(), &editor.lblModel(),
          &editor.lblActual()}) {
        SCOPED_TRACE(field->Caption);
        EXPECT_FALSE(field->Visible);
    }
    // This crop has no paddocks, so here it is the mode itself that locks "Area"; leaving the mode
    // opens it again.
    EXPECT_TRUE(editor.edtArea().ReadOnly);
    editor.SetPaddockMode(false);
    EXPECT_TRUE(editor.edtCropCost().Visible);
    EXPECT_FALSE(editor.edtArea().ReadOnly);
    EXPECT_FALSE(editor.PaddockSelectVisible());
}

// Paddocks chosen on the map through the "Area" ellipsis.
class CropPaddockChoiceTest : public CropEditorTest {
protected:
    CropPaddockChoiceTest()
        : crop(
              fixture.crop(*fixture.north, *fixture.kale, fixture.day(20), fixture.day(80), 4.0f)) {
        // A known place, so that the tests can tell whether a choice of paddocks moved the crop
        // and whether undo brought it back.
        crop.SetMapPos1(20.0f);
        show(crop);
    }
    std::vector<std::string> paddockNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < crop.Paddocks().Count(); ++i)
            names.push_back(crop.Paddocks().GetPaddock(i)->Name());
        return names;
    }
    TCrop& crop;
};

TEST_F(CropPaddockChoiceTest, ThreePaddocksGiveTheCropTheirAreaAndPlace) {
    // The count before the change is also the index of the entry the change will add.
    const int entries = UndoLog().Count();
    // Taken before the edit, as the undo at the end rolls the plan back to this moment.
    const double before = UndoNow();
    std::string caption;
    bool allowsNone = false;
    ScriptedPaddockMap map([&](TfrmPaddockSelect& dialog) {
        caption = dialog.Caption();
        allowsNone = dialog.AllowNone();
        EXPECT_EQ(dialog.Map().Count(), 6);
        EXPECT_EQ(dialog.Map().SelCount(), 0);
        // Items are counted from 0 in paddock order, so 1, 2 and 4 are N2, N3 and N5.
        ScriptedPaddockMap::select(dialog, {1, 2, 4});
        dialog.btnOKClick();
    });
    editor.edtAreaEllipsisClick();
    EXPECT_EQ(caption, "Paddocks for Kale");
    EXPECT_TRUE(allowsNone);
    EXPECT_EQ(paddockNames(), (std::vector<std::string>{"N2", "N3", "N5"}));
    // 2.5 + 3 + 4 ha, placed where the pointer list puts them.
    EXPECT_FLOAT_EQ(crop.Area(), 9.5f);
    EXPECT_FLOAT_EQ(crop.MapPos1(), crop.Paddocks().YPos());
    EXPECT_FLOAT_EQ(editor.edtArea().Value, 9.5f);
    EXPECT_TRUE(editor.edtArea().ReadOnly);
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(UndoLog().GetItem(entries).Element(), "Paddocks");
    EXPECT_EQ(UndoLog().GetItem(entries).Operand(), "Kale");

    // The map opens with the crop's paddocks chosen.
    int preselected = 0;
    ScriptedPaddockMap again([&](TfrmPaddockSelect& dialog) {
        preselected = dialog.Map().SelCount();
        // Cancelling keeps this second visit from changing the crop, so the undo below has only
        // the first choice to take back.
        dialog.btnCancelClick();
    });
    editor.edtAreaEllipsisClick();
    EXPECT_EQ(preselected, 3);

    // One undo puts the crop back.
    fixture.plan().Undo(before);
    EXPECT_TRUE(paddockNames().empty());
    EXPECT_FLOAT_EQ(crop.Area(), 4.0f);
    EXPECT_FLOAT_EQ(crop.MapPos1(), 20.0f);
}

TEST_F(CropPaddockChoiceTest, AnEmptyChoiceClearsThePaddocksAndKeepsAreaAndPlace) {
    ScriptedPaddockMap first([](TfrmPaddockSelect& dialog) {
        ScriptedPaddockMap::select(dialog, {0});
        dialog.btnOKClick();
    });
    editor.edtAreaEllipsisClick();
    ASSERT_EQ(paddockNames(), (std::vector<std::string>{"N1"}));
    // Read after N1 was chosen: what must survive the empty choice is the area and place N1 gave,
    // not the 4 ha and 20 the crop began with.
    const float area = crop.Area();
    const float place = crop.MapPos1();

    ScriptedPaddockMap none([](TfrmPaddockSelect& dialog) {
        // A click on a chosen paddock releases it, so clicking N1 again leaves nothing chosen. OK
        // accepts that because the map is opened with AllowNone.
        ScriptedPaddockMap::select(dialog, {0});
        EXPECT_EQ(dialog.Map().SelCount(), 0);
        dialog.btnOKClick();
    });
    editor.edtAreaEllipsisClick();
    EXPECT_TRUE(paddockNames().empty());
    EXPECT_FLOAT_EQ(crop.Area(), area);
    EXPECT_FLOAT_EQ(crop.MapPos1(), place);
    EXPECT_FALSE(editor.edtArea().ReadOnly);
}

// Keeps each logged code in the order it came, so a test can check both how many there were and
// which.
class CountingActivitySink : public ActivitySink {
public:
    void LogActivity(TCloudModel&, std::uint32_t code) override { codes.push_back(code); }
    std::vector<std::uint32_t> codes;
};

TEST_F(CropPaddockChoiceTest, CancelChangesNothingAndAFarmWithoutCloudModelCountsNothing) {
    CountingActivitySink sink;
    // Declared after the sink so that it ends first and the sink outlives its use.
    const ActivitySinkScope counting(sink);
    const int entries = UndoLog().Count();
    ScriptedPaddockMap cancel([](TfrmPaddockSelect& dialog) {
        ScriptedPaddockMap::select(dialog, {0, 1});
        dialog.btnCancelClick();
    });
    editor.edtAreaEllipsisClick();
    EXPECT_TRUE(paddockNames().empty());
    EXPECT_EQ(UndoLog().Count(), entries);

    // The choice goes through this time and the crop gets its two paddocks, which shows that the
    // empty sink below is not merely the result of the cancel.
    ScriptedPaddockMap confirm([](TfrmPaddockSelect& dialog) {
        ScriptedPaddockMap::select(dialog, {0, 1});
        dialog.btnOKClick();
    });
    editor.edtAreaEllipsisClick();
    EXPECT_EQ(paddockNames().size(), 2u);
    EXPECT_TRUE(sink.codes.empty());
}

}  // namespace
}  // namespace verdane::test
