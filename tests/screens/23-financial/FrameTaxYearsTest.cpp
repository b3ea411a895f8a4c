// The tax values page headless on the standard farm System 2 of 2020: the list of tax years, a
// new year's name and its undo, and the tax year editor's values, edit rules and footnote.
#include "screens/23-financial/FrameTaxYears.h"

#include "../17-dialogs/help/HelpTestSupport.h"
#include "Common/CurrencyExchange.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "StatementScreenTestSupport.h"
#include "controls/model/PanelButton.h"
#include "finance/TaxValueGroup.h"
#include "finance/TaxYear.h"
#include "finance/TaxYearList.h"
#include "platform/clock/Clock.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "screens/23-financial/FrameTaxYear.h"
#include "shell/FrameTitle.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Opens the tax values page on the standard farm with a fixed date and collected messages. The
// undo log is shared by the whole process, so it is emptied before and after each test.
class TaxValuesPage : public StandardStatementFarmTest {
protected:
    TaxValuesPage() { UndoLog().Clear(); }
    ~TaxValuesPage() override {
        // This body runs before the base fixture is destroyed, so the farm is still there when
        // TidyUp stores a name left in the field. The log is cleared after that and not before.
        view.TidyUp();
        UndoLog().Clear();
    }

    TTaxYearList& years() { return m_farm.TaxYears(); }
    // Call this only once the page has a sub frame, as the result of the cast is dereferenced.
    // Asking anew each time also follows a change of the selected year.
    TFrameTaxYear& editor() { return *dynamic_cast<TFrameTaxYear*>(view.SubFrame()); }
    RAdudIvaruvBand& data() { return editor().FairReport().GetGroups(0).Data(); }
    RAdudIvaruvBand& footnote() { return editor().FairReport().GetGroups(0).FootNote(); }
    void open() {
        view.SetSelObject(&m_farm);
        // Drops whatever was logged up to the opening, so that a test can count just its own
        // entries.
        UndoLog().Clear();
    }
    // Takes the row first, while askStatementCell takes the column first. The after-edit handler
    // is called directly, without asking whether the cell is editable, so the handler itself must
    // turn away cells that hold no value.
    void typeInto(int row, int col, const std::string& text) {
        RAdudIvaruv& grid = editor().FairReport();
        TReportCellDraw cell(&grid);
        cell.Row = row;
        cell.Col = col;
        cell.SetText(text);
        data().GetOnAfterEdit()(grid, cell);
    }
    // The years down to the built-in one only.
    void onlyTheBuiltInYear() {
        while (years().Count() > 0) years().DeleteItem(0);
        // The list is emptied first, so the built-in year is at index 0 and is the one the page
        // opens.
        years().Add2015Year();
    }

    // The fixed date makes the name of a first new year predictable: 2021.
    ClockOverride m_clock{EncodeDate(2021, 3, 10)};
    std::vector<std::string> m_messages;
    // The handler writes to m_messages, which is declared before it and so outlives it.
    NotifyHandler m_notify{[this](const std::string& text) { m_messages.push_back(text); }, [] {}};
    TFrameTaxYears view;
};

// Value i is shown on row i + 1, because row 0 holds the block's title. The Friesian block has
// seven values and the Jersey block six.
const std::vector<double> Friesian2015 = {681, 1324, 1655, 501, 900, 1177, 1641};
const std::vector<double> Jersey2015 = {681, 1324, 1655, 501, 900, 1641};

TEST_F(TaxValuesPage, TheBuiltInYearShowsItsValuesInTheDisplayCurrency) {
    onlyTheBuiltInYear();
    const float rate = m_farm.Exchange().GetRate(TCurrency::cNZD);
    for (const TCurrency currency : {TCurrency::cNZD, TCurrency::cUSD}) {
        SCOPED_TRACE(CurrencyCode(currency));
        DisplayCurrencyGuard shown(currency);
        open();
        ASSERT_NE(view.SubFrame(), nullptr);
        EXPECT_EQ(editor().Year()->Name(), "2015");
        // The built-in values are in NZD, so that currency needs no factor. At a rate of 0.6, for
        // example, 681 becomes 408.6 and is shown in whole dollars.
        const double factor = currency == TCurrency::cUSD ? rate : 1.0;
        for (std::size_t i = 0; i < Friesian2015.size(); ++i)
            EXPECT_EQ(statementCellText(data(), 1, static_cast<int>(i) + 1),
                      statementNumber(Friesian2015[i] * factor, 0))
                << "Friesian " << i;
        for (std::size_t i = 0; i < Jersey2015.size(); ++i)
            EXPECT_EQ(statementCellText(data(), 3, static_cast<int>(i) + 1),
                      statementNumber(Jersey2015[i] * factor, 0))
                << "Jersey " << i;
    }
    EXPECT_EQ(view.Title().PageName(), "Tax Values");
    EXPECT_EQ(view.Title().UID, 368u);
    EXPECT_EQ(view.btnNew11().Caption(), "New Tax Year");
}

TEST_F(TaxValuesPage, TheGridHoldsTheTwoSteppedBlocks) {
    onlyTheBuiltInYear();
    open();
    EXPECT_EQ(statementCellText(data(), 0, 0), "Friesian Dairy");
    EXPECT_EQ(statementCellText(data(), 2, 0), "Jersey/Other Dairy");
    EXPECT_EQ(askStatementCell(data(), 0, 0)->ColSpan, 2);
    EXPECT_TRUE(askStatementCell(data(), 2, 0)->Bold);
    EXPECT_EQ(statementCellText(data(), 0, 6), "R3Yr+ Steers/Bulls");
    EXPECT_EQ(statementCellText(data(), 2, 5), "R2Yr+ Steers/Bulls");
    EXPECT_EQ(statementCellText(data(), 2, 6), "Breeding Bulls");
    EXPECT_EQ(statementCellText(data(), 0, 7), "Breeding Bulls");
    // The Jersey block is one row shorter, which leaves a blank corner on the last row. It is
    // merged, takes the background colour and has no right or bottom line, so the table looks
    // stepped.
    const auto corner = askStatementCell(data(), 2, 7);
    EXPECT_EQ(corner->ColSpan, 2);
    EXPECT_EQ(corner->Text(), "");
    EXPECT_NE(corner->State(), TCellState::csEditable);
    EXPECT_NE(corner->State(), TCellState::csSelectable);
    EXPECT_EQ(corner->Color, editor().Palette().Background.Face());
    EXPECT_FALSE(corner->Frame.Right.Visible);
    EXPECT_FALSE(corner->Frame.Bottom.Visible);
}

TEST_F(TaxValuesPage, OnlyValueCellsAreEditableAndOnlyWhileUnlockedInTheEditCurrency) {
    onlyTheBuiltInYear();
    open();
    EXPECT_EQ(askStatementCell(data(), 1, 3)->State(), TCellState::csEditable);
    EXPECT_EQ(askStatementCell(data(), 3, 6)->State(), TCellState::csEditable);
    EXPECT_EQ(askStatementCell(data(), 1, 3)->Color, clWhite);
    for (int row = 0; row < 8; ++row) {
        // The two sides must differ, so a cell is editable exactly when its row is neither 0 nor
        // 7. Row 3 gives true against false and passes, and row 7 gives false against true.
        EXPECT_NE(askStatementCell(data(), 3, row)->State() == TCellState::csEditable,
                  row == 0 || row == 7)
            << row;
        EXPECT_NE(askStatementCell(data(), 0, row)->State(), TCellState::csEditable) << row;
    }

    // Money editable in NZD only while USD is shown: nothing editable, the list warns.
    m_farm.Exchange().SetRestrictEdit(true);
    m_farm.Exchange().SetEditCurrency(TCurrency::cNZD);
    {
        DisplayCurrencyGuard shown(TCurrency::cUSD);
        // The shown currency changed behind the page's back, so it has to be refreshed before its
        // edit rules and its warning are read.
        view.Refresh();
        EXPECT_FALSE(editor().CanEdit());
        EXPECT_NE(askStatementCell(data(), 1, 3)->State(), TCellState::csEditable);
        ASSERT_EQ(view.PanelWarning().Count(), 1);
        EXPECT_EQ(view.PanelWarning().GetWarning(0).Caption,
                  "NB. To edit prices, first set currency to NZD.");
        // The year's name is not money, so the currency rule leaves it open. The lock further down
        // closes both the name and the values.
        EXPECT_FALSE(editor().edtNameReadOnly());
    }
    // The currency restriction is lifted first, so that the lock is the only reason left for a
    // closed cell.
    m_farm.Exchange().SetRestrictEdit(false);
    view.SetLocked(true);
    EXPECT_NE(askStatementCell(data(), 1, 3)->State(), TCellState::csEditable);
    EXPECT_TRUE(editor().edtNameReadOnly());
}

TEST_F(TaxValuesPage, EditsStoreTheirValueAndAZeroShowsEmpty) {
    onlyTheBuiltInYear();
    open();
    TTaxYear& year = *editor().Year();
    typeInto(4, 1, "1,234");
    // Row 4 stores to index 3, one less for the title row, and the comma in the typed text is
    // accepted as a thousands separator.
    EXPECT_FLOAT_EQ(year.Friesian().GetByIndex(3)->Value(), 1234.0F);
    typeInto(6, 3, "0");
    EXPECT_FLOAT_EQ(year.Jersey().GetByIndex(5)->Value(), 0.0F);
    EXPECT_EQ(statementCellText(data(), 3, 6), "");
    // Mistyped: the old value stays.
    typeInto(2, 1, "12a");
    EXPECT_FLOAT_EQ(year.Friesian().GetByIndex(1)->Value(), 1324.0F);
    // The blank corner and the captions take nothing.
    typeInto(7, 3, "55");
    typeInto(1, 0, "55");
    // These indexes lie one past the values each block shows: 0 to 5 for Jersey and 0 to 6 for
    // Friesian. They must still read 0 after the refused edits.
    EXPECT_FLOAT_EQ(year.Jersey().GetByIndex(6)->Value(), 0.0F);
    EXPECT_FLOAT_EQ(year.Friesian().GetByIndex(7)->Value(), 0.0F);
}

TEST_F(TaxValuesPage, ANewYearFollowsTheMostRecentOneOrTodayAndOneUndoRemovesIt) {
    struct Case {
        const char* name;
        std::vector<const char*> existing;
        const char* expected;
    };
    // The highest year counts, not the last in the list: 2019 stands in the middle and gives 2020,
    // where the last entry, 2017, would give 2018. With no years the date decides.
    const Case cases[] = {
        {"after 2019", {"2015", "2019", "2017"}, "2020"},
        {"alone", {}, "2021"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (years().Count() > 0) years().DeleteItem(0);
        for (const char* name : c.existing) years().AddItem()->SetName(name);
        open();
        const int before = years().Count();
        view.AddItem();
        ASSERT_EQ(years().Count(), before + 1);
        EXPECT_EQ(view.SubObject()->Name(), c.expected);
        ASSERT_EQ(UndoLog().Count(), 1);
        EXPECT_EQ(UndoLog().GetItem(0).Action(), "Add");
        EXPECT_EQ(UndoLog().GetItem(0).Element(), "Tax Year");
        // The data is undone first and the log second. Both calls read the start from the log's
        // first entry, so that entry must still be there for the data.
        m_root.Undo(UndoLog().GetItem(0).Began());
        UndoLog().Undo(UndoLog().GetItem(0).Began());
        EXPECT_EQ(years().Count(), before);
        view.Refresh();
    }
}

TEST_F(TaxValuesPage, TheNameFieldRenamesTheYearOnValidationAndTidyUp) {
    onlyTheBuiltInYear();
    open();
    EXPECT_EQ(editor().edtNameCaption(), "Year");
    EXPECT_EQ(editor().edtNameText(), "2015");
    editor().NameTyped("2016/17");
    editor().edtNameValidate();
    EXPECT_EQ(years().GetYear(0)->Name(), "2016/17");
    // The number is made of the name's digits without the slash, so 2016/17 reads as 201617 and
    // not as 2016.
    EXPECT_EQ(years().GetYear(0)->Year(), 201617);
    // This name is typed but not validated. TidyUp must store it, or leaving the page would lose
    // the text.
    editor().NameTyped("2018");
    view.TidyUp();
    EXPECT_EQ(years().GetYear(0)->Name(), "2018");
}

TEST_F(TaxValuesPage, TheFootnoteNamesTheSourceAndAClickAsksForItsPage) {
    // Supplies the help entry for taxval, whose address the footnote must append to its fixed
    // text. It is set up before the page opens.
    HelpWorld world("[GENERAL]\ntaxval=https://tax.example.org/values\n");
    onlyTheBuiltInYear();
    open();
    std::vector<std::string> asked;
    editor().OnHelp = [&](TFrameDisplay&, const std::string& page) { asked.push_back(page); };
    const auto cell = askStatementCell(footnote(), 0, 0);
    EXPECT_TRUE(cell->OwnerDraw);
    EXPECT_EQ(cell->Text(),
              std::string(TFrameTaxYear::FootnoteText) + "https://tax.example.org/values");
    EXPECT_FALSE(cell->Frame.Top.Visible);
    TReportCellDraw click(&editor().FairReport());
    footnote().GetOnClick()(editor().FairReport(), click);
    EXPECT_EQ(asked, std::vector<std::string>{"TAXVAL"});
    // Without a handler a click must do nothing. Resetting it also matters because the lambda
    // refers to a local list that is gone before the fixture tidies up the page.
    editor().OnHelp = nullptr;
    footnote().GetOnClick()(editor().FairReport(), click);
    EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
}  // namespace verdane::test
