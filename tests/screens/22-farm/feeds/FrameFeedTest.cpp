// The feed property screen headless, on the feeds database of the standard farm System 2: the
// fields by class, lock and series, the edits and refusals, and the monthly editors through a
// scripted popup.
#include "screens/22-farm/feeds/FrameFeed.h"

#include "Common/AnnualSingle.h"
#include "Common/CurrencyExchange.h"
#include "Common/ProgramSwitches.h"
#include "Common/UndoClock.h"
#include "Common/UndoDaily.h"
#include "FeedScreenTestSupport.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "screens/17-dialogs/FMonthlyPopup1.h"
#include "screens/17-dialogs/FMonthlyPopup2.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// A widget that remembers what was asked of it.
class RecordingFeedHost : public FrameFeedHost {
public:
    // The count goes up before the hook runs, so a hook that calls back into the view already sees
    // the new number. An unset hook is skipped, since calling an empty std::function throws.
    void feedShown() override {
        ++shown;
        if (onShown) onShown();
    }
    // Records the colour the view offers and hands back the prepared answer. With no answer set
    // the optional is empty, which gives the view no colour to take.
    std::optional<TColor> chooseColor(TColor color) override {
        asked.push_back(color);
        return answer;
    }
    // Only the energy field has a place on the screen: 400 to 620 across and 300 to 321 down. The
    // monthly editor test works out its popup position from these numbers; the other fields get an
    // empty rectangle.
    TRect fieldScreenRect(TFeedFieldId field) const override {
        return field == TFeedFieldId::Energy ? TRect{400, 300, 620, 321} : TRect{};
    }

    int shown = 0;
    // Runs inside feedShown, while the view is still showing the feed, which lets a test act as a
    // widget that answers back during loading.
    std::function<void()> onShown;
    std::vector<TColor> asked;
    std::optional<TColor> answer;
};

// The twelve months' values of an annual series.
std::array<float, 12> months(const TAnnualSingle& series) {
    // GetByMonth counts months from 1 and the array from 0, so July, month 7, lands in values[6].
    std::array<float, 12> values{};
    for (int m = 1; m <= 12; ++m) values[static_cast<std::size_t>(m - 1)] = series.GetByMonth(m, 0);
    return values;
}

// What the grid hands on after the user typed into a value row of a popup.
void typeInto(TMonthlyPopupBase& popup, int row, const std::string& text) {
    // No keystrokes are simulated: a cell is filled by hand and passed to the grid's after-edit
    // handler. Row 0 is January and row 6 is July, and the values sit in column 1. The popup keeps
    // what was typed until its OK or Cancel button is clicked.
    RAdudIvaruv& grid = popup.FairReport1();
    TReportCellDraw cell(&grid);
    cell.Row = row;
    cell.Col = 1;
    cell.SetText(text);
    grid.Data().GetOnAfterEdit()(grid, cell);
}

// Joins the view to the recording host on the standard feeds farm. A test normally shows a feed
// first, then calls the handlers a widget would call, and compares the field models with the feed
// itself.
class FeedScreen : public StandardFeedsFarmTest {
protected:
    FeedScreen() { view.setFeedHost(&host); }
    // TidyUp stores a field still being typed, so it runs first, while the host is attached and
    // the farm of the base class is still alive. The host is detached after that.
    ~FeedScreen() override {
        view.TidyUp();
        view.setFeedHost(nullptr);
    }
    // Hands the same feed back, so a test can show it and keep a reference in one line. The
    // reference stays good after a rename, where a second lookup by name would not find the feed.
    TFeed& show(TFeed& shown) {
        view.SetSelObject(&shown);
        return shown;
    }
    TFeed& maize() { return feed("Maize bought"); }
    TFeed& silage() { return feed("Pasture Silage"); }

    // Members are destroyed in reverse order, so declaring the host before the view makes it
    // outlive the view that points to it.
    RecordingFeedHost host;
    TFrameFeed view;
};

TEST_F(FeedScreen, LoadsTheFeedWithItsSuffixesAndTheTitleAndHasNoOutputs) {
    TFeed& shown = show(maize());
    EXPECT_TRUE(view.Editable);
    EXPECT_EQ(view.Title().UID, 271u);
    EXPECT_EQ(view.Title().PageName(), "");
    EXPECT_EQ(view.Title().DisplayCaption(), "Maize bought");
    EXPECT_FALSE(view.ImageOutputsEnabled());
    EXPECT_FALSE(view.TextOutputsEnabled());
    // The number of calls is left open; what counts is that loading told the widget at least once.
    EXPECT_GT(host.shown, 0);

    EXPECT_EQ(view.edtName().Text, "Maize bought");
    EXPECT_EQ(view.edtFeedType().Text, "Bought Feed");
    EXPECT_EQ(view.FeedTypeIndex(), 3);
    EXPECT_EQ(view.edtUnits().Text, "tonnes DM");
    EXPECT_EQ(view.edtUnitSize().Suffix, "kg/tonne DM");
    EXPECT_EQ(view.edtUnitSize().Value, 1000.0f);
    // The expected text comes from the series itself, so the check holds whatever number format
    // AsString uses.
    EXPECT_EQ(view.edtEnergy().Text, shown.ME2().AsString());
    EXPECT_EQ(view.edtEnergy().Suffix, "MJ/kgDM");
    EXPECT_EQ(view.edtYield().Suffix, "tonnes DM/ha");
    EXPECT_EQ(view.edtCashPrice().Caption, "Buy/Sell Price");
    EXPECT_EQ(view.edtCashPrice().Suffix, "$/tonne DM");
    EXPECT_EQ(view.edtCashPrice().Decimals, 2);
    EXPECT_EQ(view.edtCostPerHa().Suffix, "$/ha");
    EXPECT_FLOAT_EQ(view.edtCashPrice().Value, shown.CashPriceAvg());
    EXPECT_TRUE(view.edtAutoBuy().Visible);
    EXPECT_EQ(view.edtAutoBuy().Checked, shown.AutoBuy());
    // Maize is fed on the farm; a new feed is not.
    EXPECT_TRUE(view.lblInUse().Visible);
    // A feed fresh from addFeed is in no plan and has had no colour chosen, so the in-use label
    // goes away and the colour panel shows its prompt.
    show(addFeed("Barley", TFeedClass::fcBought));
    EXPECT_FALSE(view.lblInUse().Visible);
    EXPECT_EQ(view.pnlColorCaption(), "Click here to edit...");
}

TEST_F(FeedScreen, AnEnergyThatDiffersByMonthIsShownReadOnlyAndTheEllipsisStillEditsIt) {
    TFeed& shown = maize();
    shown.ME2().SetDailyByMonth(3, 0, 12.0f);
    // The rest of the test needs months that differ. If March had held 12 like the other months
    // already, the field would stay open to typing and the checks below would mean nothing.
    ASSERT_FALSE(shown.ME2().Invariant());
    show(shown);
    EXPECT_EQ(view.edtEnergy().Text, shown.ME2().AsString());
    EXPECT_TRUE(view.edtEnergy().ReadOnly);
    EXPECT_TRUE(view.edtEnergy().Enabled);
    // Read-only is decided for each series by itself: an uneven energy leaves the utilisation
    // field open.
    EXPECT_FALSE(view.edtUtilisation().ReadOnly);

    // Typing into it changes nothing.
    const std::array<float, 12> before = months(shown.ME2());
    // "9" is a valid number, so it is the uneven series that turns the edit away and not a failure
    // to read the text.
    view.edtEnergyValidate("9");
    EXPECT_EQ(months(shown.ME2()), before);

    // The monthly editor sets every month to one value; the next refresh opens the field.
    int opened = 0;
    TValueEditorWindows windows;
    // This callback takes the place of the popup's window: it gets the popup, plays the user's
    // part and closes it with a button. The counter is captured by reference and outlives the
    // scope object below, which is destroyed first.
    windows.MonthlyPopup = [&opened](TMonthlyPopupBase& popup) {
        ++opened;
        popup.FormShow({0, 0, 1920, 1080});
        // Twelve equal months make the series invariant again. Leaving one row out would keep its
        // old value and could keep the field read-only.
        for (int row = 0; row < 12; ++row) typeInto(popup, row, "11.5");
        popup.btnOKClick();
    };
    // The scripted windows are in force for as long as this object lives, here to the end of the
    // test. It needs a name, because an unnamed temporary would be gone before the ellipsis is
    // clicked.
    const ValueEditorWindowsScope scope(std::move(windows));
    view.edtEnergyEllipsis();
    EXPECT_EQ(opened, 1);
    for (const float value : months(shown.ME2())) EXPECT_FLOAT_EQ(value, 11.5f);
    view.Refresh();
    EXPECT_FALSE(view.edtEnergy().ReadOnly);
    EXPECT_EQ(view.edtEnergy().Text, shown.ME2().AsString());
}

TEST_F(FeedScreen, TheUnitsDropDownHoldsEachUnitOnceWhateverItsCase) {
    // The first spelling met is the one kept. "Bags" from Oats wins over "bags" from Peas,
    // "Tonnes" and "BALES" give way to "tonnes" and "bales", and the empty unit of Swede adds no
    // line.
    addFeed("Oats", TFeedClass::fcBought).SetUnitName("Bags");
    addFeed("Peas", TFeedClass::fcBought).SetUnitName("bags");
    addFeed("Kale", TFeedClass::fcForage).SetUnitName("Tonnes");
    addFeed("Beet", TFeedClass::fcForage).SetUnitName("BALES");
    addFeed("Swede", TFeedClass::fcForage).SetUnitName("");
    show(maize());
    // The seeds first, then the database's units in list order, each once; sorted without case.
    EXPECT_EQ(view.UnitItems(), (std::vector<std::string>{"Bags", "bales", "big bales", "litres",
                                                          "tonnes", "tonnes DM"}));
}

TEST_F(FeedScreen, ANameIsCapitalisedOnlyForAnAsciiLetterAndAnEmptyOneIsIgnored) {
    struct Row {
        const char* typed;
        const char* stored;
    };
    // The rows build on one another: the empty text in the third must leave the name stored by the
    // second. The second begins with the two UTF-8 bytes of an accented e, which are not an ASCII
    // letter and so stay as typed, as does the leading digit of the last.
    const Row rows[] = {{"pasture silage", "Pasture silage"},
                        {"\xC3\xA9lan", "\xC3\xA9lan"},
                        {"", "\xC3\xA9lan"},
                        {"9 grain mix", "9 grain mix"}};
    TFeed& shown = show(maize());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        view.edtNameValidate(row.typed);
        EXPECT_EQ(shown.Name(), row.stored);
        // The field must show what was stored and not what was typed, so an empty entry brings the
        // old name back into view.
        EXPECT_EQ(view.edtName().Text, row.stored);
    }
}

TEST_F(FeedScreen, ABlankCrudeProteinIsStoredAsMinusOneAndShownBlank) {
    TFeed& shown = show(maize());
    view.edtCrudeProteinValidate(14.5f, false);
    EXPECT_FLOAT_EQ(shown.CrudeProtein(), 14.5f);
    EXPECT_FALSE(view.edtCrudeProtein().Missing);
    EXPECT_FLOAT_EQ(view.edtCrudeProtein().Value, 14.5f);
    // The flag decides and the number beside it is ignored. Storing 0 would claim a feed without
    // protein, so a blank is kept as -1, a value no real percentage can have.
    view.edtCrudeProteinValidate(0.0f, true);
    EXPECT_FLOAT_EQ(shown.CrudeProtein(), -1.0f);
    // The refresh rebuilds the field from the feed, which shows that a stored -1 is read back as a
    // blank.
    view.Refresh();
    EXPECT_TRUE(view.edtCrudeProtein().AllowMissing);
    EXPECT_TRUE(view.edtCrudeProtein().Missing);
}

TEST_F(FeedScreen, TheCategoryChangesOnlyInDiagnosticReportsModeAndNeverAgainstThePlan) {
    show(maize());
    EXPECT_TRUE(view.edtFeedType().ReadOnly);
    // The guard holds the switch on to the end of the test, so the class edits further down are
    // made with the field open.
    const ProgramSwitchGuard reports(TProgramSwitch::DgnReports, true);
    view.Refresh();
    EXPECT_FALSE(view.edtFeedType().ReadOnly);
    // The lock wins over the switch: the category is read-only again although reports mode is
    // still on.
    view.SetLocked(true);
    EXPECT_TRUE(view.edtFeedType().ReadOnly);
    view.SetLocked(false);

    // The refusal rests on the farm's plan feeding this maize, so the test stops here if the plan
    // no longer does.
    ASSERT_TRUE(maize().BeingFed());
    view.edtFeedTypeValidate(static_cast<int>(TFeedClass::fcCashCrop));
    EXPECT_EQ(m_warnings, std::vector<std::string>{"Maize bought cannot be made into a Cash Crop, "
                                                   "as it is being fed on this farm."});
    EXPECT_EQ(maize().FeedClass(), TFeedClass::fcBought);
    // After a refusal the field goes back to the class the feed still has.
    EXPECT_EQ(view.edtFeedType().Text, "Bought Feed");

    show(silage());
    ASSERT_TRUE(silage().BeingProduced());
    // The warnings pile up in the fixture, so they are cleared before the next exact comparison.
    m_warnings.clear();
    view.edtFeedTypeValidate(static_cast<int>(TFeedClass::fcBought));
    EXPECT_EQ(m_warnings,
              std::vector<std::string>{"Pasture Silage cannot be made into a Buy-only Feed, as it "
                                       "is being produced on this farm."});
    EXPECT_EQ(silage().FeedClass(), TFeedClass::fcConserved);
    // Index 0 is the conserved class, as index 3 was the bought class when the maize was loaded.
    EXPECT_EQ(view.FeedTypeIndex(), 0);

    // Any other change is taken at once.
    m_warnings.clear();
    // The silage is still being produced, but a harvested crop is grown on the farm too, so
    // nothing in the plan contradicts the change. Likewise the maize below may become a grazed
    // crop while it is being fed, because that can still be eaten.
    view.edtFeedTypeValidate(static_cast<int>(TFeedClass::fcFeed));
    EXPECT_EQ(silage().FeedClass(), TFeedClass::fcFeed);
    EXPECT_EQ(view.edtFeedType().Text, "Harvested Crop");
    show(maize());
    view.edtFeedTypeValidate(static_cast<int>(TFeedClass::fcForage));
    EXPECT_EQ(maize().FeedClass(), TFeedClass::fcForage);
    EXPECT_TRUE(m_warnings.empty());
}

// The fields each class enables, captions and hides.
TEST_F(FeedScreen, TheClassesEnableCaptionAndHideTheirFields) {
    struct Row {
        const char* name;
        TFeedClass feedClass;
        // An empty notice means the label is hidden as well as blank; the check below derives its
        // visibility from the first character.
        const char* notice;
        bool priceEnabled;
        bool priceVisible;
        // Covers dry matter, NDF, crude protein and digestibility, which are switched together.
        bool qualityEnabled;
        // Covers yield, feed delay, post-harvest and the two costs, and also decides whether the
        // residual box is visible.
        bool cropFieldsEnabled;
        const char* delayCaption;
        bool nameReadOnly;
        bool autoBuyVisible;
        const char* autoBuyCaption;
        const char* energySuffix;
    };
    // The standard farm has no grazed crop or cash crop, so they are added here. Pellets is a calf
    // feed under a name of its own, to set against the calf feeds the farm comes with.
    addFeed("Turnips", TFeedClass::fcForage);
    addFeed("Wheat", TFeedClass::fcCashCrop);
    addFeed("Pellets", TFeedClass::fcCalfFeed);
    // The calf feeds show that class alone does not settle everything. Calf Meal and Pellets
    // differ only in whether the name can be edited. The two milks count energy per litre and have
    // their quality fields off, and Milk Replacer also hides its price and words the automatic
    // purchase differently.
    const Row rows[] = {
        {"Turnips", TFeedClass::fcForage, "No capital value (perishable).", false, false, true,
         true, "Feed available", false, false, "Automatically buy when needed", "MJ/kgDM"},
        {"Wheat", TFeedClass::fcCashCrop, "Not available for feeding to animals.", true, true,
         false, true, "Crop available", false, false, "Automatically buy when needed", "MJ/kgDM"},
        {"Pasture Silage", TFeedClass::fcConserved, "", true, true, true, true, "Feed available",
         false, false, "Automatically buy when needed", "MJ/kgDM"},
        {"Maize bought", TFeedClass::fcBought, "", true, true, true, false, "Feed available", false,
         true, "Automatically buy when needed", "MJ/kgDM"},
        {"Calf Meal", TFeedClass::fcCalfFeed, "", true, true, true, false, "Feed available", true,
         true, "Automatically buy when needed", "MJ/kgDM"},
        {"Colostrum/Milk", TFeedClass::fcCalfFeed, "", true, true, false, false, "Feed available",
         true, true, "Automatically buy when needed", "MJ/litre"},
        {"Milk Replacer", TFeedClass::fcCalfFeed, "", true, false, false, false, "Feed available",
         true, true, "Use whole milk when needed", "MJ/litre"},
        {"Pellets", TFeedClass::fcCalfFeed, "", true, true, true, false, "Feed available", false,
         true, "Automatically buy when needed", "MJ/kgDM"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TFeed& shown = show(feed(row.name));
        // The expectations of a row belong to its class, so a feed of another class stops the test
        // instead of giving a string of misleading failures.
        ASSERT_EQ(shown.FeedClass(), row.feedClass);
        EXPECT_EQ(view.lblFeeding().Visible, row.notice[0] != '\0');
        EXPECT_EQ(view.lblFeeding().Caption, row.notice);
        EXPECT_EQ(view.edtCashPrice().Enabled, row.priceEnabled);
        // Visible: the price greys only; a grazed crop can be neither bought nor sold.
        EXPECT_EQ(view.edtCashPrice().Visible, row.priceVisible);
        for (const TFeedField* quality : {&view.edtDryMatter(), &view.edtNDF(),
                                          &view.edtCrudeProtein(), &view.edtDigestibility()})
            EXPECT_EQ(quality->Enabled, row.qualityEnabled);
        const bool cashCrop = row.feedClass == TFeedClass::fcCashCrop;
        // Energy and utilisation follow a different rule from the quality fields: only a cash crop
        // loses them, while the milks keep them, because milk is fed and has an energy value.
        EXPECT_EQ(view.edtEnergy().Enabled, !cashCrop);
        EXPECT_EQ(view.edtUtilisation().Enabled, !cashCrop);
        for (const TFeedField* cropField :
             {&view.edtYield(), &view.edtFeedDelay(), &view.edtPostHarvest(), &view.edtCostPerHa(),
              &view.edtCostPerUnit()})
            EXPECT_EQ(cropField->Enabled, row.cropFieldsEnabled);
        EXPECT_EQ(view.cbxResidual().Visible, row.cropFieldsEnabled);
        // The label stays in place and turns grey where the box beside it disappears.
        EXPECT_EQ(view.lblResidual().TextColor, row.cropFieldsEnabled ? clBlack : clGrayText);
        EXPECT_EQ(view.edtFeedDelay().Caption, row.delayCaption);
        EXPECT_EQ(view.edtName().ReadOnly, row.nameReadOnly);
        EXPECT_EQ(view.edtAutoBuy().Visible, row.autoBuyVisible);
        EXPECT_EQ(view.edtAutoBuy().Caption, row.autoBuyCaption);
        EXPECT_EQ(view.edtEnergy().Suffix, row.energySuffix);
        // The caption depends on whether the feed can be bought, so the expectation asks the feed.
        // It holds for Turnips too, although the price is hidden there.
        EXPECT_EQ(view.edtCashPrice().Caption, shown.CanBuy() ? "Buy/Sell Price" : "Sell Price");
    }
}

TEST_F(FeedScreen, TheLockMakesEveryFieldReadOnlyOrGreyAndTheColourDialogStaysShut) {
    TFeed& shown = show(silage());
    const TColor before = shown.Color();
    // The host will answer with this colour. One click must offer the feed's current colour, store
    // the answer and show it on the panel.
    host.answer = RGB(10, 20, 30);
    view.pnlColorClick();
    EXPECT_EQ(host.asked, std::vector<TColor>{before});
    EXPECT_EQ(shown.Color(), RGB(10, 20, 30));
    EXPECT_EQ(view.ColorValue(), RGB(10, 20, 30));

    view.SetLocked(true);
    // A different answer is prepared on purpose: if the dialog did open under the lock, the stored
    // colour would change as well as the count of questions.
    host.answer = RGB(200, 0, 0);
    view.pnlColorClick();
    EXPECT_EQ(host.asked.size(), 1u) << "the colour dialog opened while locked";
    EXPECT_EQ(shown.Color(), RGB(10, 20, 30));
    EXPECT_EQ(view.pnlColorCaption(), "");
    for (const TFeedField* field :
         {&view.edtName(), &view.edtUnitSize(), &view.edtDryMatter(), &view.edtYield(),
          &view.edtFeedDelay(), &view.edtDigestibility(), &view.edtNDF(), &view.edtResidual(),
          &view.edtEnergy(), &view.edtUtilisation(), &view.edtCashPrice(), &view.edtCostPerHa(),
          &view.edtCostPerUnit(), &view.edtFeedType()})
        EXPECT_TRUE(field->ReadOnly) << field->Caption;
    // These are greyed as well as read-only. The units field is checked for grey alone and is not
    // in the list above.
    for (const TFeedField* field : {&view.edtUnits(), &view.edtDryMatter(), &view.edtEnergy(),
                                    &view.edtYield(), &view.edtCashPrice(), &view.edtResidual()})
        EXPECT_FALSE(field->Enabled) << field->Caption;
    EXPECT_FALSE(view.cbxResidual().Enabled);
    EXPECT_FALSE(view.edtAutoBuy().Enabled);
}

TEST_F(FeedScreen, PricesInAnotherCurrencyAreReadOnlyAndTheColourShowsItsValueInDiagnosticMode) {
    // Both settings are needed before the feed is shown: editing is tied to one currency, and that
    // currency is made a different one from the farm's.
    m_farm.Exchange().SetRestrictEdit(true);
    m_farm.Exchange().SetEditCurrency(TCurrency::cUSD);
    TFeed& shown = show(maize());
    EXPECT_FALSE(view.CanEditPrices());
    for (const TFeedField* field :
         {&view.edtCashPrice(), &view.edtCostPerHa(), &view.edtCostPerUnit()})
        EXPECT_TRUE(field->ReadOnly);
    // A unit size is a weight and not money, so the currency does not close it.
    EXPECT_FALSE(view.edtUnitSize().ReadOnly);

    const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, true);
    // The expected text keeps the leading zeros: a dollar sign and eight hex digits. The colour is
    // set on the feed behind the view's back, so the refresh is needed to show it.
    shown.SetColor(0x0080FFFF);
    view.Refresh();
    EXPECT_EQ(view.pnlColorCaption(), "$0080FFFF");
}

TEST_F(FeedScreen, TheResidualBoxIsTheOppositeOfHavingAResidualAndLoadingWritesNothing) {
    TFeed& shown = show(silage());
    // The box is worded the other way round: clearing it gives the feed a residual and opens the
    // field, ticking it takes the residual away and leaves the field blank and grey.
    view.cbxResidualClick(false);
    EXPECT_TRUE(shown.HasResidual());
    EXPECT_FALSE(view.cbxResidual().Checked);
    EXPECT_TRUE(view.edtResidual().Enabled);
    view.edtResidualValidate(1600.0f);
    EXPECT_FLOAT_EQ(shown.Residual(), 1600.0f);
    view.cbxResidualClick(true);
    EXPECT_FALSE(shown.HasResidual());
    EXPECT_TRUE(view.edtResidual().Missing);
    EXPECT_FALSE(view.edtResidual().Enabled);

    // A widget that clicks the boxes as it shows them, as a box does when set, changes nothing.
    TFeed& bought = maize();
    const bool autoBuy = bought.AutoBuy();
    // Both clicks ask for a change: the maize has no residual, and the other box gets the opposite
    // of its present value. A view that obeyed them while loading would therefore be caught by the
    // checks below.
    host.onShown = [this, autoBuy] {
        view.cbxResidualClick(false);
        view.edtAutoBuyClick(!autoBuy);
    };
    show(bought);
    // Showing a feed and refreshing it both call the hook, so both paths are covered.
    view.Refresh();
    EXPECT_EQ(bought.AutoBuy(), autoBuy);
    EXPECT_FALSE(bought.HasResidual());
    // With the hook gone the same click comes from outside a load and is obeyed, which shows that
    // loading alone was the reason it was ignored before.
    host.onShown = nullptr;
    view.edtAutoBuyClick(!autoBuy);
    EXPECT_EQ(bought.AutoBuy(), !autoBuy);
}

TEST_F(FeedScreen, TypedEnergyBecomesTheYearsValueAndATextThatIsNoNumberIsReported) {
    TFeed& shown = show(maize());
    view.edtEnergyValidate("12.5");
    // One typed number is written to the whole year, so the series is invariant and its mean is
    // the number itself.
    EXPECT_TRUE(shown.ME2().Invariant());
    EXPECT_FLOAT_EQ(shown.ME2().Mean(), 12.5f);
    view.edtUtilisationValidate("80");
    EXPECT_FLOAT_EQ(shown.Util2().Mean(), 80.0f);

    // A text that cannot be read must do three things: warn with the text quoted, leave the stored
    // 12.5 alone, and put the stored value back in the field.
    view.edtEnergyValidate("twelve");
    EXPECT_EQ(m_warnings, std::vector<std::string>{"'twelve' is not a valid floating point value"});
    EXPECT_FLOAT_EQ(shown.ME2().Mean(), 12.5f);
    EXPECT_EQ(view.edtEnergy().Text, shown.ME2().AsString());
}

TEST_F(FeedScreen, ATidyUpStoresTheFieldBeingTyped) {
    struct Row {
        TFeedFieldId field;
        const char* typed;
        std::function<bool(const TFeed&)> stored;
    };
    // TidyUp applies the same rules as leaving the field: the name gets its capital, a blank
    // protein becomes -1, and a delay of 12.7 is cut to 12 whole days, not rounded to 13.
    const Row rows[] = {
        {TFeedFieldId::Name, "oaten hay", [](const TFeed& f) { return f.Name() == "Oaten hay"; }},
        {TFeedFieldId::UnitSize, "250", [](const TFeed& f) { return f.UnitSize() == 250.0f; }},
        {TFeedFieldId::CrudeProtein, "", [](const TFeed& f) { return f.CrudeProtein() == -1.0f; }},
        {TFeedFieldId::FeedDelay, "12.7", [](const TFeed& f) { return f.FeedDelay() == 12; }},
        {TFeedFieldId::Utilisation, "75", [](const TFeed& f) { return f.Util2().Mean() == 75.0f; }},
    };
    // A conserved feed is used because its crop fields are enabled; on the bought maize the feed
    // delay would be greyed.
    TFeed& typedInto = show(silage());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        // FieldTyped reports text that has not been validated yet, and TidyUp has to store it. The
        // view goes on showing the same feed afterwards, so the next row can type again.
        view.FieldTyped(row.field, row.typed);
        view.TidyUp();
        EXPECT_TRUE(row.stored(typedInto));
    }
    // A validated field is not stored again.
    view.FieldTyped(TFeedFieldId::UnitSize, "300");
    view.edtUnitSizeValidate(300.0f);
    // The size is changed behind the view after 300 was validated. Had the view still held 300 as
    // unfinished typing, the tidy-up would write it over this 400.
    typedInto.SetUnitSize(400.0f);
    view.TidyUp();
    EXPECT_EQ(typedInto.UnitSize(), 400.0f);
}

// The three monthly editors: what each popup is given, and where it goes.
TEST_F(FeedScreen, TheMonthlyEditorsEditTheirSeriesWithTheirHeadersAndBounds) {
    // Copies what the popup was given, since the popup is looked at only inside the callback. The
    // series address is kept as a plain pointer because the editors work on two different series
    // types.
    struct Seen {
        std::string caption;
        std::string header;
        float minVal = 0;
        float maxVal = 0;
        int decimals = 0;
        const void* data = nullptr;
        const TCalendar* cal = nullptr;
        int left = 0;
        int top = 0;
        int width = 0;
    };
    Seen seen;
    TValueEditorWindows windows;
    windows.MonthlyPopup = [&seen](TMonthlyPopupBase& popup) {
        // Five values are named and the remaining members fall back to their defaults, so nothing
        // seen in one popup can pass for a value of the next.
        seen = {popup.Caption, popup.Header, popup.MinVal, popup.MaxVal, popup.Decimals};
        if (auto* annual = dynamic_cast<TfrmMonthlyPopup2*>(&popup)) seen.data = annual->Data;
        // The price editor opens the kind of popup that carries a calendar; energy and utilisation
        // use the other kind. The casts tell them apart, and a popup of neither kind would leave
        // the series pointer null.
        if (auto* daily = dynamic_cast<TfrmMonthlyPopup1*>(&popup)) {
            seen.data = daily->Data;
            seen.cal = daily->Cal;
        }
        seen.left = popup.Left;
        seen.top = popup.Top;
        seen.width = popup.Width;
        popup.btnCancelClick();
    };
    const ValueEditorWindowsScope scope(std::move(windows));
    TFeed& shown = show(maize());

    view.edtEnergyEllipsis();
    EXPECT_EQ(seen.caption, "Maize bought");
    // The header joins the field's caption and its unit with two spaces, and it says MJME where
    // the field's suffix says MJ.
    EXPECT_EQ(seen.header, "Energy  (MJME/kgDM)");
    EXPECT_EQ(seen.minVal, 0.0f);
    EXPECT_EQ(seen.maxVal, 1000.0f);
    EXPECT_EQ(seen.decimals, 1);
    EXPECT_EQ(seen.data, &shown.ME2());
    // Right edges aligned, one pixel below the field's top.
    EXPECT_EQ(seen.left + seen.width, 620);
    EXPECT_EQ(seen.top, 301);

    view.edtUtilisationEllipsis();
    EXPECT_EQ(seen.header, "Utilisation  (%)");
    EXPECT_EQ(seen.maxVal, 100.0f);
    EXPECT_EQ(seen.decimals, 1);
    EXPECT_EQ(seen.data, &shown.Util2());

    view.edtCashPriceEllipsis();
    EXPECT_EQ(seen.header, "Buy/Sell Price  ($/tonne DM)");
    EXPECT_EQ(seen.decimals, 2);
    EXPECT_EQ(seen.data, &shown.CashPrices());
    EXPECT_EQ(seen.cal, shown.Cal());
}

TEST_F(FeedScreen, AMonthlyEditorIsOneChangeAndOneUndoStepAndCancelTakesItBack) {
    TFeed& shown = show(maize());
    const std::array<float, 12> before = months(shown.ME2());
    // Builds the script for either button. The choice is captured by value, because the parameter
    // is gone by the time the popup opens.
    const auto editAndClose = [](bool ok) {
        return [ok](TMonthlyPopupBase& popup) {
            popup.FormShow({0, 0, 1920, 1080});
            typeInto(popup, 0, "9");
            typeInto(popup, 6, "13");
            if (ok)
                popup.btnOKClick();
            else
                popup.btnCancelClick();
        };
    };
    {
        // The inner block ends the scope of these scripted windows before the second script is
        // installed.
        TValueEditorWindows windows;
        windows.MonthlyPopup = editAndClose(false);
        const ValueEditorWindowsScope scope(std::move(windows));
        // Cleared just before the editor opens, so the count covers the editor alone and not the
        // loading of the feed.
        m_changes.reset();
        view.edtEnergyEllipsis();
    }
    EXPECT_EQ(months(shown.ME2()), before);
    // Two rows were typed and taken back, yet listeners hear of it once, the same as after OK.
    EXPECT_EQ(m_changes.notices(), 1);

    // Taken after the cancelled edit and before the accepted one, so undoing to this moment
    // reverses the second editor only.
    const double moment = UndoNow();
    {
        TValueEditorWindows windows;
        windows.MonthlyPopup = editAndClose(true);
        const ValueEditorWindowsScope scope(std::move(windows));
        m_changes.reset();
        view.edtEnergyEllipsis();
    }
    EXPECT_EQ(m_changes.notices(), 1);
    EXPECT_FLOAT_EQ(shown.ME2().GetByMonth(1, 0), 9.0f);
    EXPECT_FLOAT_EQ(shown.ME2().GetByMonth(7, 0), 13.0f);
    // April was not typed into, so it must still hold its old value, which sits at index 3.
    EXPECT_FLOAT_EQ(shown.ME2().GetByMonth(4, 0), before[3]);
    // One undo back to before the editor takes every month back.
    m_farm.Undo(moment);
    EXPECT_EQ(months(shown.ME2()), before);
}

}  // namespace
}  // namespace verdane::test
