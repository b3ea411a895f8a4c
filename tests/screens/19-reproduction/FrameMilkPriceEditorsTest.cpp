// The three milk price season editors headless, on seasons of new contracts of the standard farm
// System 2: the header fields, the payment grids and their edits carried forward, the derived
// prices, the dividend block, the premiums popup, the exports and the page's undo point.
#include "screens/19-reproduction/FrameMilkPriceEditors.h"

#include "Common/CashValues.h"
#include "Common/CurrencyExchange.h"
#include "Common/VerdanePersist.h"
#include "MilkPriceScreenTestSupport.h"
#include "finance/FonterraMilkPriceYear.h"
#include "finance/MilkPriceMonth.h"
#include "finance/MilkPriceMonthList.h"
#include "finance/MilkPriceType.h"
#include "finance/OpenCountryMilkPriceYear.h"
#include "finance/SimpleMilkPriceYear.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/17-dialogs/FMonthlyPopup.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// Columns of the Fonterra grid that take input. Column 0 holds the month caption, 4 and 5 the
// derived fat and protein prices, and 6 to 8 the increases on the month before. The Open Country
// grid has its solids price in column 2 as well, but its CCR is in column 7, so these constants do
// not carry over to it.
constexpr int PayoutColumn = 1;
constexpr int SolidsColumn = 2;
constexpr int CCRColumn = 3;

// Opens one Fonterra season, 2020-21, in an editor for each test. The two references are set from
// what the base fixture adds to its farm, so the season a test reads back is the one the editor
// writes to.
class FonterraEditor : public MilkPriceFarmTest {
protected:
    // Members are initialised in the order of their declaration, so contract must stay declared
    // before season: the call that adds the season already uses it.
    FonterraEditor()
        : contract(addContract(TMilkPriceType::mpFonterra)),
          season(static_cast<TFonterraMilkPriceYear&>(addSeason(contract, 2020))) {
        editor.SetSelObject(&season);
    }
    // The body runs before the members and the base fixture are destroyed, so the editor is tidied
    // up while its season and the farm still exist.
    ~FonterraEditor() override { editor.TidyUp(); }

    RAdudIvaruv& grid() { return editor.FairReport(); }
    // Rows 0 to 15 are the season's months, 16 and 17 repeat a two-line heading inside the data
    // band, and 18 and 19 are the two post-season months.
    RAdudIvaruvBand& data() { return grid().GetGroups(0).Data(); }
    RAdudIvaruvBand& header() { return grid().GetGroups(0).ColHeader(); }
    // Takes the row first, as typeIntoPriceCell does, while askCell takes the column first. Both
    // are plain ints, so a swapped pair compiles and quietly reads another cell.
    std::string text(int row, int col) { return askCell(data(), col, row)->Text(); }
    // Index 0 is June of the season's year and 15 is September of the next year, which makes the
    // index equal to the grid row.
    TMilkPriceMonth& month(int i) { return *season.Months().GetMonth(i); }

    TMilkContract& contract;
    TFonterraMilkPriceYear& season;
    TFrameMilkPriceFonterra editor;
};

// The twenty rows are 16 months, 2 heading rows and 2 post-season months. "Sep 21" therefore
// appears twice, in row 15 as the last month and in row 19 as the second post-season month.
TEST_F(FonterraEditor, TheGridHeadsItsColumnsAndListsTheSixteenMonthsAndTheValueAdd) {
    EXPECT_TRUE(editor.Editable);
    EXPECT_TRUE(editor.FFinancial);
    EXPECT_EQ(editor.Title().PageName(), "");
    EXPECT_EQ(editor.Title().ObjectName(), "Fonterra 1 2020-21");
    ASSERT_EQ(data().RowCount(), 20);
    ASSERT_EQ(data().ColCount(), 9);
    const std::array<std::string, 9> upper = {"Monthly",     "Solids",   "Solids",
                                              "CCR",         "Fat",      "Protein",
                                              "Solids inc.", "Fat inc.", "Protein inc."};
    const std::array<std::string, 9> lower = {"Payment", "%",    "$/kg", "",    "c/kg",
                                              "c/kg",    "$/kg", "c/kg", "c/kg"};
    // The heading inside the data repeats the column headings word for word except in column 0,
    // where it names the post-season block.
    for (int col = 0; col < 9; ++col) {
        EXPECT_EQ(askCell(header(), col, 0)->Text(), upper[static_cast<std::size_t>(col)]);
        EXPECT_EQ(askCell(header(), col, 1)->Text(), lower[static_cast<std::size_t>(col)]);
        EXPECT_EQ(text(16, col), col == 0 ? "Value Add" : upper[static_cast<std::size_t>(col)]);
        EXPECT_EQ(text(17, col), col == 0 ? "Payment" : lower[static_cast<std::size_t>(col)]);
    }
    EXPECT_EQ(text(0, 0), "Jun 20");
    EXPECT_EQ(text(15, 0), "Sep 21");
    EXPECT_EQ(text(18, 0), "Mar 21");
    EXPECT_EQ(text(19, 0), "Sep 21");
    // Prices in the three input columns, the header rows never.
    EXPECT_EQ(askCell(data(), SolidsColumn, 3)->State(), TCellState::csEditable);
    EXPECT_EQ(askCell(data(), SolidsColumn, 18)->State(), TCellState::csEditable);
    EXPECT_EQ(askCell(data(), SolidsColumn, 16)->State(), TCellState::csDisplay);
    // Column 4 is the fat price, which is calculated from the solids price, the CCR and the value
    // ratio and so takes no input even in a month row.
    EXPECT_EQ(askCell(data(), 4, 3)->State(), TCellState::csDisplay);
}

// An edit runs on into the following months for as long as they hold the value the edited month
// had before. It stops at the first month that differs, and earlier months are not touched.
TEST_F(FonterraEditor, AnEditIsCarriedForwardWhileTheMonthsHeldTheOldValue) {
    struct Row {
        const char* name;
        int col;
        float (TMilkPriceMonth::*get)() const;
        void (TMilkPriceMonth::*set)(float);
    };
    // The getters and setters are held as member pointers, so the same two edits are run on all
    // three input columns.
    const Row rows[] = {
        {"payout %", PayoutColumn, &TMilkPriceMonth::SolidsPct, &TMilkPriceMonth::SetSolidsPct},
        {"solids price", SolidsColumn, &TMilkPriceMonth::Solids, &TMilkPriceMonth::SetSolids},
        {"CCR", CCRColumn, &TMilkPriceMonth::CCR, &TMilkPriceMonth::SetCCR}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // June to October at 6.00, November on at 5.00.
        for (int i = 0; i < 16; ++i) (month(i).*row.set)(i < 5 ? 6.0f : 5.0f);
        const auto values = [&] {
            std::vector<float> all;
            for (int i = 0; i < 7; ++i) all.push_back((month(i).*row.get)());
            return all;
        };
        // Row 2 goes from 6.00 to 6.50. Months 3 and 4 also held 6.00 and follow, month 5 holds
        // 5.00 and ends the run, and months 0 and 1 lie before the edit.
        typeIntoPriceCell(grid(), 2, row.col, "6.50");
        EXPECT_EQ(values(), (std::vector<float>{6.0f, 6.0f, 6.5f, 6.5f, 6.5f, 5.0f, 5.0f}));
        // Now row 0 goes from 6.00 to 7.00. Month 1 still holds 6.00 and follows, but month 2 was
        // changed to 6.50 above and stops it, although months further on could be compared too.
        typeIntoPriceCell(grid(), 0, row.col, "7.00");
        EXPECT_EQ(values(), (std::vector<float>{7.0f, 7.0f, 6.5f, 6.5f, 6.5f, 5.0f, 5.0f}));
    }
    // The post-season months carry forward among themselves.
    season.ValueAdd().GetMonth(0)->SetSolids(0.1f);
    season.ValueAdd().GetMonth(1)->SetSolids(0.1f);
    // Row 18 is post-season month 0, so the new value has to arrive in month 1, which is row 19.
    typeIntoPriceCell(grid(), 18, SolidsColumn, "0.3");
    EXPECT_FLOAT_EQ(season.ValueAdd().GetMonth(1)->Solids(), 0.3f);
    EXPECT_TRUE(m_messages.empty());
}

// A refused text gives one message and leaves the edited month as it was. All sixteen months are
// checked because an accepted value would have been carried into the later ones.
TEST_F(FonterraEditor, AnEntryThatIsNoNumberIsRefusedAndStoresNothing) {
    for (int i = 0; i < 16; ++i) month(i).SetSolids(6.0f);
    typeIntoPriceCell(grid(), 0, SolidsColumn, "6.5x");
    ASSERT_EQ(m_messages, (std::vector<std::string>{"'6.5x' is not a valid number."}));
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(month(i).Solids(), 6.0f) << i;
    // An empty entry is 0, as the grid reads it.
    typeIntoPriceCell(grid(), 15, SolidsColumn, "");
    EXPECT_FLOAT_EQ(month(15).Solids(), 0.0f);
}

// Fat divided by protein equals the value ratio, and a stored ratio of 0 means that 0.36 is used.
// With 0.5, solids 7.00 and CCR 1.3, fat is 16.1 / (1.3 / 0.5 + 1) = 16.1 / 3.6 = 4.4722, shown as
// 447.22 c/kg, and protein is twice that.
TEST_F(FonterraEditor, FatAndProteinPricesAreDerivedWithTheValueRatio) {
    for (const float vcr : {0.5f, 0.0f}) {
        SCOPED_TRACE(vcr);
        season.SetVCR(vcr);
        month(1).SetSolids(7.0f);
        month(1).SetCCR(1.3f);
        // The values were set on the season directly and not through the editor, so the view is
        // refreshed before its field and cells are read.
        editor.Refresh();
        const float used = vcr == 0 ? 0.36f : vcr;
        // The field shows the ratio in use: a season that stores 0 is displayed as 0.36.
        EXPECT_FLOAT_EQ(editor.edtVCR().Value, used);
        EXPECT_NEAR(month(1).Fat() / month(1).Pro(), used, 1e-5);
        EXPECT_NEAR(month(1).Fat(), 2.3f * 7.0f / (1.3f / used + 1), 1e-4);
        EXPECT_EQ(text(1, 4), FormatFloat("0.00", month(1).Fat() * 100.0));
        EXPECT_EQ(text(1, 5), FormatFloat("0.00", month(1).Pro() * 100.0));
    }
}

TEST_F(FonterraEditor, TheLevyIsTypedInCentsAndKeptInDollars) {
    EXPECT_EQ(editor.edtLevy().Caption, "DairyNZ Levy");
    EXPECT_EQ(editor.edtLevy().Suffix, "c/kgMS");
    EXPECT_EQ(editor.edtLitreCharge().Suffix, "c/litre");
    // The handler divides by 100 on the way in and the field multiplies on the way out: 3.6 c/kgMS
    // is stored as 0.036 and shown as 3.60 again. Code that sets the season directly has to pass
    // dollars.
    editor.edtLevyValidate(3.6f);
    EXPECT_FLOAT_EQ(season.DairyNZLevy(), 0.036f);
    EXPECT_FLOAT_EQ(editor.edtLevy().Value, 3.6f);
    EXPECT_EQ(editor.edtLevy().Decimals, 2);
    // The field hands over a float, and the season keeps a whole year: 2019.4 becomes 2019. The
    // title is built from the year, so it has to follow the edit.
    editor.edtYearValidate(2019.4f);
    EXPECT_EQ(season.Year(), 2019);
    EXPECT_EQ(editor.Title().ObjectName(), "Fonterra 1 2019-20");
}

// An increase is the difference to the month before within the same block. Rows 0 and 18 begin
// their blocks and have nothing to compare with, so they are blank, while row 1 equals row 0 and
// shows 0.00. Row 3 gives 6.40 - 6.00 = 0.40.
TEST_F(FonterraEditor, TheFirstMonthsIncreasesAreBlankAndALaterUnchangedMonthShowsZero) {
    for (int i = 0; i < 16; ++i) month(i).SetSolids(6.0f);
    month(3).SetSolids(6.4f);
    for (int col = 6; col <= 8; ++col) {
        EXPECT_EQ(text(0, col), "") << col;
        EXPECT_EQ(text(18, col), "") << col;
        EXPECT_EQ(text(1, col), "0.00") << col;
    }
    EXPECT_EQ(text(3, 6), "0.40");
}

// In dividend mode the post-season rows show shares times dollars per share. The share count
// belongs to the farm and the dividend to the post-season month, so the two inputs are stored in
// different objects.
TEST_F(FonterraEditor, TheDividendShowsTheFarmsSharesAndEachMonthsTotal) {
    EXPECT_EQ(editor.edtPostSeason().Items, (std::vector<std::string>{"Value Add", "Dividend"}));
    m_farm.SetFonterraShares(1200);
    // The argument is the index into the field's items: 0 is Value Add and 1 is Dividend.
    editor.edtPostSeasonValidate(1);
    EXPECT_TRUE(season.UseDividend());
    EXPECT_EQ(editor.edtPostSeason().ItemIndex, 1);
    EXPECT_EQ(text(16, 0), "Dividend");
    EXPECT_EQ(text(16, 1), "Shares");
    EXPECT_EQ(text(16, 3), "$/share");
    EXPECT_EQ(text(16, 4), "$ Total");
    // One cell covers columns 1 and 2 of rows 18 and 19, because the same number of shares applies
    // to both months. It is addressed by its top left corner, and a whole number is shown, hence
    // no decimals.
    const auto shares = askCell(data(), 1, 18);
    EXPECT_EQ(shares->Decimals, 0);
    EXPECT_EQ(shares->ColSpan, 2);
    EXPECT_EQ(shares->RowSpan, 2);
    EXPECT_EQ(shares->Text(), "1,200");
    EXPECT_EQ(shares->State(), TCellState::csEditable);

    // Column 3, which is the CCR in the month rows, is the dividend per share here. 1200 shares at
    // 0.25 give the 300 expected in column 4.
    typeIntoPriceCell(grid(), 19, 3, "0.25");
    EXPECT_FLOAT_EQ(season.ValueAdd().GetMonth(1)->Dividend(), 0.25f);
    EXPECT_EQ(text(19, 4), "300");
    // A total of 0 shows.
    EXPECT_EQ(text(18, 4), "0");
    // Typing over the shares changes the farm's count, and the total of row 19 follows from it:
    // 2000 x 0.25 = 500.
    typeIntoPriceCell(grid(), 18, 1, "2000");
    EXPECT_FLOAT_EQ(m_farm.FonterraShares(), 2000.0f);
    EXPECT_EQ(text(19, 4), "500");
}

// Two separate reasons make the page read-only: the season belongs to the automatic contract, or
// the page is locked. The table tries each one without the other.
TEST_F(FonterraEditor, TheAutomaticContractsSeasonsAndALockedPageAreReadOnly) {
    TMilkContract* automatic = contracts().AutoFonterra();
    ASSERT_NE(automatic, nullptr);
    ASSERT_GT(automatic->Years()->Count(), 0);
    struct Row {
        const char* name;
        TMilkPriceYear* season;
        bool locked;
    };
    const Row rows[] = {{"automatic", automatic->Years()->GetSeason(0), false},
                        {"locked", &season, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        editor.SetSelObject(row.season);
        // Set in both rounds, so the automatic season is really tested on an unlocked page.
        editor.SetLocked(row.locked);
        for (const TMilkPriceField* field :
             {&editor.edtYear(), &editor.edtLevy(), &editor.edtLitreCharge(), &editor.edtVCR(),
              &editor.edtPostSeason(), &editor.edtPremiums()})
            EXPECT_TRUE(field->ReadOnly) << field->Caption;
        EXPECT_EQ(askCell(data(), SolidsColumn, 2)->State(), TCellState::csDisplay);
        const float before = row.season->DairyNZLevy();
        // The handler is called directly, past the read-only field, and still must store nothing.
        // The refusal is therefore expected in the handler itself and not just in the field's
        // flag.
        editor.edtLevyValidate(9);
        EXPECT_FLOAT_EQ(row.season->DairyNZLevy(), before);
        auto& monthly = static_cast<TMonthlyMilkPriceYear&>(*row.season);
        const float price = monthly.Months().GetMonth(2)->Solids();
        typeIntoPriceCell(grid(), 2, SolidsColumn, "99");
        EXPECT_FLOAT_EQ(monthly.Months().GetMonth(2)->Solids(), price);
    }
}

// The header lines carry what the fields show and not what is stored: the levy of 0.036 dollars is
// written as 3.60 cents and the ratio of 0 as 0.36. What follows must match the grid's own export
// line for line.
TEST_F(FonterraEditor, TheExportHasTheFourHeaderLinesAndThenTheGrid) {
    season.SetDairyNZLevy(0.036f);
    season.SetLitreCharge(1.5f);
    season.SetVCR(0);
    std::vector<std::string> lines;
    editor.GetCSV1(lines);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"Year,2020", "DairyNZ Levy,3.60", "Litre Charge,1.50",
                                        "VCR,0.36"}));
    std::vector<std::string> gridLines;
    grid().GetCSV1(gridLines);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), gridLines);
    // Counts the hits of line and caption, as a check that the grid export compared above really
    // contains month and post-season rows and is not merely equal.
    int dataLines = 0;
    for (const std::string& line : gridLines)
        for (const char* caption : {"Jun 20", "Jul 20", "Mar 21", "Sep 21", "Value Add"})
            if (line.find(caption) != std::string::npos) ++dataLines;
    EXPECT_GE(dataLines, 5);
}

// ---- The premiums popup ----

class PremiumsPopup : public FonterraEditor {
protected:
    // The popup's window: records what it was given, types the values and closes as told.
    void showPopup(bool ok) {
        // The hook is called in place of showing the window, so the popup is filled and closed
        // without a user. It is installed just for the one ellipsis call: emplace opens the scope
        // and reset ends it.
        TValueEditorWindows shown;
        shown.MonthlyPopup = [this, ok](TMonthlyPopupBase& base) {
            auto& popup = static_cast<TfrmMonthlyPopup&>(base);
            caption = popup.Caption;
            header = popup.Header;
            wasLocked = popup.Locked;
            minimum = popup.MinVal;
            decimals = popup.Decimals;
            // Every month gets another value, 0.05 to 0.60, so a shift by one month would show.
            // They are typed before either button is clicked, which gives Cancel something to
            // discard.
            for (int m = 1; m <= 12; ++m) popup.SetValue(m, 0.05f * static_cast<float>(m));
            popup.Width = 321;
            popup.Height = 345;
            if (ok)
                popup.btnOKClick();
            else
                popup.btnCancelClick();
        };
        windows.emplace(std::move(shown));
        editor.edtPremiumsEllipsis();
        windows.reset();
    }
    int savedWidth() {
        // The width is read through a fresh popup that loads the stored layout, so it proves what
        // was saved and not what the shown popup still held.
        TfrmMonthlyPopup probe;
        VerdanePersist().LoadForm(probe, TfrmMonthlyPopup::LayoutName);
        return probe.Width;
    }

    std::optional<ValueEditorWindowsScope> windows;
    std::string caption;
    std::string header;
    bool wasLocked = false;
    // The starting values of -1 differ from what the tests expect, so a popup that was never
    // opened makes them fail.
    float minimum = -1;
    int decimals = -1;
};

TEST_F(PremiumsPopup, OKStoresTheTwelvePremiums) {
    showPopup(true);
    EXPECT_EQ(caption, "Fonterra 1 2020-21");
    EXPECT_EQ(header, "Premium $/kg MS");
    EXPECT_FALSE(wasLocked);
    EXPECT_FLOAT_EQ(minimum, 0.0f);
    EXPECT_EQ(decimals, 2);
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(season.Premiums().GetValue(m), 0.05f * m) << m;
    EXPECT_EQ(editor.edtPremiums().Text, season.Premiums().AsString());
    EXPECT_EQ(savedWidth(), 321);
}

// Month 3 is given 0.20 beforehand while the popup types 0.15 for it, so both an overwritten and a
// cleared premium would be noticed. The size is saved whichever button closes the popup.
TEST_F(PremiumsPopup, CancelKeepsThePremiumsButSavesThePopupsSize) {
    season.Premiums().SetValue(3, 0.2f);
    showPopup(false);
    for (int m = 1; m <= 12; ++m)
        EXPECT_FLOAT_EQ(season.Premiums().GetValue(m), m == 3 ? 0.2f : 0.0f) << m;
    EXPECT_EQ(savedWidth(), 321);
}

// The lock reaches the popup as its Locked flag. Values are still typed and OK is still clicked
// here, and none of them may arrive in the season.
TEST_F(PremiumsPopup, ALockedPageOpensItReadOnly) {
    editor.SetLocked(true);
    showPopup(true);
    EXPECT_TRUE(wasLocked);
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(season.Premiums().GetValue(m), 0.0f) << m;
}

// A host whose "Premiums" field sits at the right edge of a small screen.
class EdgeHost : public FrameMilkPriceHost {
public:
    void fieldsShown() override {}
    // The field ends at the right edge, 800, and its bottom at 601 lies just below the work area's
    // 600. A popup opened under it has to be moved both left and up to fit.
    TRect premiumsScreenRect() const override { return {700, 580, 800, 601}; }
    TRect workAreaAt(TPoint) const override { return {0, 0, 800, 600}; }
};

// The popup's right and bottom edges must land exactly on the work area's 800 and 600. This test
// installs its own hook because showPopup does not record the position.
TEST_F(PremiumsPopup, ThePopupIsKeptOnTheScreenOfItsField) {
    EdgeHost host;
    editor.setPriceHost(&host);
    int left = -1;
    int top = -1;
    int width = 0;
    int height = 0;
    TValueEditorWindows shown;
    shown.MonthlyPopup = [&](TMonthlyPopupBase& popup) {
        left = popup.Left;
        top = popup.Top;
        width = popup.Width;
        height = popup.Height;
        popup.btnCancelClick();
    };
    windows.emplace(std::move(shown));
    editor.edtPremiumsEllipsis();
    windows.reset();
    // The host is a local of this test while the editor belongs to the fixture and lives longer,
    // so the pointer is taken back before the host goes out of scope.
    editor.setPriceHost(nullptr);
    EXPECT_EQ(left + width, 800);
    EXPECT_EQ(top + height, 600);
    EXPECT_GE(left, 0);
}

// ---- Simple and Open Country ----

TEST_F(MilkPriceFarmTest, TheSimpleEditorShowsItsTwoPricesTheirTotalAndExportsThem) {
    TMilkContract& contract = addContract(TMilkPriceType::mpSimple);
    auto& season = static_cast<TSimpleMilkPriceYear&>(addSeason(contract, 2020));
    TFrameMilkPriceSimple editor;
    editor.SetSelObject(&season);
    EXPECT_FALSE(editor.edtLitreCharge().Visible);
    EXPECT_FALSE(editor.edtPostSeason().Visible);
    EXPECT_TRUE(editor.edtPremiums().Visible);
    // The total is the standard price plus the value add, 6.00 + 0.50 = 6.50. The levy of 3.6
    // cents is stored but not taken off it.
    editor.edtStandardValidate(6.0f);
    editor.edtValueAddValidate(0.5f);
    editor.edtLevyValidate(3.6f);
    EXPECT_FLOAT_EQ(season.Standard(), 6.0f);
    EXPECT_FLOAT_EQ(season.ValueAdd(), 0.5f);
    EXPECT_EQ(editor.edtTotal().Caption, "Total (before premiums)");
    EXPECT_FLOAT_EQ(editor.edtTotal().Value, 6.5f);
    EXPECT_TRUE(editor.edtTotal().ReadOnly);
    EXPECT_EQ(editor.edtStandard().Suffix, "$/kg");
    std::vector<std::string> lines;
    editor.GetCSV1(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Year,2020", "DairyNZ Levy,3.60", "Standard,6.00",
                                               "ValueAdd,0.50", "Total,6.50"}));

    editor.ClientResized(700);
    EXPECT_EQ(editor.CentredPanelLeft(), (700 - TFrameMilkPriceSimple::CentredPanelWidth) / 2);

    // Prices of another currency are read-only.
    m_farm.Exchange().SetRestrictEdit(true);
    m_farm.Exchange().SetEditCurrency(TCurrency::cUSD);
    // The currency was changed on the farm behind the editor's back, so it is refreshed before its
    // fields are read. The handler called afterwards must leave the 6.00 in place.
    editor.Refresh();
    EXPECT_FALSE(editor.CanEdit());
    EXPECT_TRUE(editor.edtStandard().ReadOnly);
    editor.edtStandardValidate(9.0f);
    EXPECT_FLOAT_EQ(season.Standard(), 6.0f);
}

// The farm is set to the same restricted foreign currency that makes the simple editor read-only,
// and this editor must ignore it.
TEST_F(MilkPriceFarmTest, TheOpenCountryGridBlanksItsColumnsWithoutAQuantityAndIsAlwaysEditable) {
    TMilkContract& contract = addContract(TMilkPriceType::mpOpenCountry);
    auto& season = static_cast<TOpenCountryMilkPriceYear&>(addSeason(contract, 2020));
    m_farm.Exchange().SetRestrictEdit(true);
    m_farm.Exchange().SetEditCurrency(TCurrency::cUSD);
    TFrameMilkPriceOpenCountry editor;
    editor.SetSelObject(&season);
    EXPECT_TRUE(editor.CanEdit());
    EXPECT_FALSE(editor.edtPremiums().Visible);
    RAdudIvaruvGroup& group = editor.FairReport().GetGroups(0);
    ASSERT_EQ(group.Data().RowCount(), 16);
    ASSERT_EQ(group.Data().ColCount(), 13);
    const auto incentives = askCell(group.ColHeader(), 3, 0);
    EXPECT_EQ(incentives->Text(), "Incentives $/kg");
    EXPECT_EQ(incentives->ColSpan, 3);
    EXPECT_EQ(askCell(group.ColHeader(), 6, 1)->Text(), "value $/kg");
    for (int i = 0; i < 16; ++i) season.Months().GetMonth(i)->SetSolids(5.0f);
    // Columns 3 to 6 depend on a quantity that this season does not have, so they are blank and
    // closed to input even though the months have a solids price.
    for (int col = 3; col <= 6; ++col) {
        const auto cell = askCell(group.Data(), col, 4);
        EXPECT_EQ(cell->Text(), "") << col;
        EXPECT_EQ(cell->State(), TCellState::csDisplay) << col;
    }
    // Column 10 behaves like the increases of the Fonterra grid: blank in the first month, and
    // 0.00 in a later month that did not change.
    EXPECT_EQ(askCell(group.Data(), 10, 0)->Text(), "");
    EXPECT_EQ(askCell(group.Data(), 10, 4)->Text(), "0.00");
    EXPECT_EQ(askCell(group.Data(), 7, 4)->State(), TCellState::csEditable);
    // Edits are carried forward here too. Month 15 held the same 5.00 as month 14 and follows to
    // 5.50, while month 13 lies before the edit and stays.
    typeIntoPriceCell(editor.FairReport(), 14, 2, "5.5");
    EXPECT_FLOAT_EQ(season.Months().GetMonth(14)->Solids(), 5.5f);
    EXPECT_FLOAT_EQ(season.Months().GetMonth(15)->Solids(), 5.5f);
    EXPECT_FLOAT_EQ(season.Months().GetMonth(13)->Solids(), 5.0f);
    typeIntoPriceCell(editor.FairReport(), 0, 7, "1.4");
    EXPECT_FLOAT_EQ(season.Months().GetMonth(15)->CCR(), 1.4f);
}

// One undo to the entry made when the page was opened must take back the edits of two seasons, not
// just those of the season selected last.
TEST_F(MilkPriceFarmTest, UndoToThePagesOpeningEntryRestoresEverySeasonEditedSince) {
    TMilkContract& contract = addContract(TMilkPriceType::mpFonterra);
    auto& first = static_cast<TFonterraMilkPriceYear&>(addSeason(contract, 2019));
    auto& second = static_cast<TFonterraMilkPriceYear&>(addSeason(contract, 2020));
    for (int i = 0; i < 16; ++i) {
        first.Months().GetMonth(i)->SetSolids(6.0f);
        second.Months().GetMonth(i)->SetSolids(6.0f);
    }
    // As the window opens an editable page.
    UndoLog().Add("", "Milk Prices", m_farm.Name());
    m_root.SaveSnapshot();
    // Taken before the first edit, because edits may add entries of their own and the last entry
    // would then be a later one.
    const double opened = lastEntryBegan();
    TFrameMilkPriceFonterra editor;
    editor.SetSelObject(&first);
    typeIntoPriceCell(editor.FairReport(), 0, SolidsColumn, "7");
    editor.edtLevyValidate(5);
    editor.SetSelObject(&second);
    typeIntoPriceCell(editor.FairReport(), 0, SolidsColumn, "8");
    editor.edtPostSeasonValidate(1);
    // All sixteen months held 6.00, so the 7 typed into June must have reached month 15. Checked
    // before the undo, since the test would prove little if the edit had not been stored.
    ASSERT_FLOAT_EQ(first.Months().GetMonth(15)->Solids(), 7.0f);
    m_root.Undo(opened);
    for (const TFonterraMilkPriceYear* season : {&first, &second}) {
        EXPECT_FLOAT_EQ(season->Months().GetMonth(0)->Solids(), 6.0f);
        EXPECT_FLOAT_EQ(season->Months().GetMonth(15)->Solids(), 6.0f);
        // The test did not set this levy beforehand, so 0.036 is what a new season starts with.
        // The edit had made it 0.05 in the first season.
        EXPECT_FLOAT_EQ(season->DairyNZLevy(), 0.036f);
        EXPECT_FALSE(season->UseDividend());
    }
}

}  // namespace
}  // namespace verdane::test
