// The animal-health, miscellaneous price and exchange rate pages headless on the standard farm
// System 2 of 2020, with a second standard farm open where the copy of rates needs one.
#include "../../platform/ScratchFolder.h"
#include "Common/CurrencyExchange.h"
#include "Common/UndoLog.h"
#include "StatementScreenTestSupport.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "farm/FarmContext.h"
#include "platform/notify/Notify.h"
#include "screens/23-financial/FrameExchangeRates.h"
#include "screens/23-financial/FrameHealthPrices.h"
#include "screens/23-financial/FrameMiscPrices.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "shell/WarningPanel.h"
#include "stock/LocalPrices.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Gives the price page tests an empty undo log, a way to type into a cell, and a list of the
// notices shown.
class PriceEditors : public StandardStatementFarmTest {
protected:
    // The base is constructed before this body runs and destroyed after the destructor's body.
    // Clearing at both ends drops whatever the base constructor logged and leaves no entries for
    // the next test.
    PriceEditors() { UndoLog().Clear(); }
    ~PriceEditors() override { UndoLog().Clear(); }

    // Plays an edit by handing a filled cell straight to the band's after-edit handler. The cell's
    // state is not consulted, so a refused edit on a locked page shows that the handler itself
    // refuses. Note the order: row comes before column here, but column before row in
    // statementCellText and askStatementCell.
    static void typeInto(TFrameReport& view, int row, int col, const std::string& text) {
        RAdudIvaruv& grid = view.FairReport();
        TReportCellDraw cell(&grid);
        cell.Row = row;
        cell.Col = col;
        cell.SetText(text);
        grid.GetGroups(0).Data().GetOnAfterEdit()(grid, cell);
    }
    static RAdudIvaruvBand& data(TFrameReport& view) {
        return view.FairReport().GetGroups(0).Data();
    }
    // Money editable in NZD only, USD shown.
    void restrictToNZD() {
        m_farm.Exchange().SetRestrictEdit(true);
        m_farm.Exchange().SetEditCurrency(TCurrency::cNZD);
    }

    std::vector<std::string> m_messages;
    // The handler writes to m_messages through this. Being declared after the list, it is
    // destroyed first and cannot write to a list that is gone.
    NotifyHandler m_notify{[this](const std::string& text) { m_messages.push_back(text); }, [] {}};
};

TEST_F(PriceEditors, HealthGroupsEndAfterTheirClassesAndBeefFillsTwelveRows) {
    TFrameHealthPrices view;
    // The plan is selected, not the farm; the page has to find the farm from it.
    view.SetSelObject(m_farm.Plan());
    EXPECT_EQ(view.Farm(), &m_farm);
    EXPECT_EQ(view.Title().PageName(), "Animal Health Costs");
    EXPECT_EQ(view.Title().HelpPage(), "health");
    EXPECT_EQ(view.Title().UID, 277u);
    RAdudIvaruvBand& header = view.FairReport().GetGroups(0).ColHeader();
    EXPECT_EQ(statementCellText(header, 0, 0), "Animal Health Costs");
    EXPECT_EQ(statementCellText(header, 0, 1), "Sheep");
    EXPECT_EQ(statementCellText(header, 2, 1), "Beef");
    EXPECT_EQ(statementCellText(header, 4, 1), "Deer");
    EXPECT_EQ(statementCellText(header, 3, 1), m_farm.Context().DollarSign() + " / hd / yr");

    EXPECT_EQ(statementCellText(data(view), 0, 2), "Ewe");
    EXPECT_EQ(statementCellText(data(view), 0, 8), "Wether");
    EXPECT_EQ(statementCellText(data(view), 2, 0), "Heifer Calf");
    EXPECT_EQ(statementCellText(data(view), 2, 11), "Steer");
    EXPECT_EQ(statementCellText(data(view), 4, 7), "3-Year Stag");
    // Names stand in columns 0, 2 and 4 and costs in 1, 3 and 5. Beef has a class in all twelve
    // rows, so its cost column is editable throughout.
    for (int row = 0; row < TFrameHealthPrices::RowCount; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(askStatementCell(data(view), 3, row)->State(), TCellState::csEditable);
        for (const int col : {1, 5}) {
            const auto cell = askStatementCell(data(view), col, row);
            // Sheep and deer have nine classes, rows 0 to 8. From row 9 on their cost cells are
            // shaded, closed to editing and without a bottom line; in no row are they merely
            // selectable.
            const bool isPast = row >= 9;
            EXPECT_EQ(cell->Shaded, isPast);
            EXPECT_EQ(cell->State() == TCellState::csEditable, !isPast);
            EXPECT_NE(cell->State(), TCellState::csSelectable);
            EXPECT_EQ(cell->Frame.Bottom.Visible, !isPast);
        }
    }
    EXPECT_EQ(statementCellText(data(view), 0, 9), "");
}

TEST_F(PriceEditors, AHealthEditStoresTheClassCostWhichItsSlotSharesAndLockingStopsEdits) {
    TFrameHealthPrices view;
    view.SetSelObject(&m_farm);
    // Row 2 of the sheep column is class 2, so the typed 12.5 must be stored under that index and
    // shown with two decimals.
    typeInto(view, 2, 1, "12.5");
    EXPECT_FLOAT_EQ(m_farm.Prices().GetAnHealthNotUsed(2), 12.5F);
    EXPECT_EQ(statementCellText(data(view), 1, 2), "12.50");
    // Every shown class of the same slot shows the stored cost too.
    const int slot = TLocalPrices::SlotOf(2);
    for (int row = 0; row < TFrameHealthPrices::RowCount; ++row)
        for (const int col : {1, 3, 5}) {
            // A cell without a class gives a negative index, which has to be ruled out before
            // SlotOf is asked.
            const int sc = TFrameHealthPrices::ClassIndexOf(row, col);
            if (sc >= 0 && TLocalPrices::SlotOf(sc) == slot) {
                EXPECT_EQ(statementCellText(data(view), col, row), "12.50") << sc;
            }
        }
    // A cost of 0 is stored as 0 but shown as a blank cell.
    typeInto(view, 2, 1, "0");
    EXPECT_EQ(statementCellText(data(view), 1, 2), "");
    typeInto(view, 2, 1, "x");
    EXPECT_FLOAT_EQ(m_farm.Prices().GetAnHealthNotUsed(2), 0.0F);

    view.SetLocked(true);
    for (int row = 0; row < TFrameHealthPrices::RowCount; ++row)
        for (int col = 0; col < TFrameHealthPrices::ColCount; ++col)
            EXPECT_NE(askStatementCell(data(view), col, row)->State(), TCellState::csEditable);
    // The edit handler is called although the page is locked, and the stored cost must stay 0
    // instead of becoming 7.
    typeInto(view, 2, 1, "7");
    EXPECT_FLOAT_EQ(m_farm.Prices().GetAnHealthNotUsed(2), 0.0F);
}

TEST_F(PriceEditors, MiscellaneousRowsEditTheirValueAndRefuseABadInterestRate) {
    TFrameMiscPrices view;
    view.SetSelObject(&m_farm);
    EXPECT_EQ(view.Title().PageName(), "Miscellaneous Prices");
    EXPECT_EQ(view.Title().HelpPage(), "miscprice");
    EXPECT_EQ(view.Title().UID, 298u);
    const std::string dollar = m_farm.Context().DollarSign();
    EXPECT_EQ(statementCellText(data(view), 0, 0), "General Costs");
    EXPECT_EQ(statementCellText(data(view), 0, 1), "Nitrogen Fertiliser");
    EXPECT_EQ(statementCellText(data(view), 2, 1), dollar + " / kg N");
    EXPECT_EQ(statementCellText(data(view), 2, 2), dollar + " / t Urea");
    EXPECT_EQ(statementCellText(data(view), 2, 3), dollar + " / ha");
    EXPECT_EQ(statementCellText(data(view), 2, 4), "%");

    TLocalPrices& prices = m_farm.Prices();
    // A known rate is stored first so that the refusal can be seen: after 120 is typed the rate is
    // still 7.5, and the cell shows the stored rate again.
    prices.SetInterestRateNotUsed(7.5F);
    typeInto(view, 4, 1, "120");
    EXPECT_FLOAT_EQ(prices.InterestRateNotUsed(), 7.5F);
    EXPECT_EQ(statementCellText(data(view), 1, 4), "7.5");
    typeInto(view, 1, 1, "1.85");
    EXPECT_FLOAT_EQ(prices.NPriceNotUsed(), 1.85F);
    EXPECT_EQ(statementCellText(data(view), 1, 1), "1.85");
    const float nitrogen = prices.NPriceNotUsed();
    // The urea row does not pass its entry on to the nitrogen price: after 900 is typed, the price
    // per kg N is still 1.85 and the urea cell is blank.
    typeInto(view, 2, 1, "900");
    EXPECT_FLOAT_EQ(prices.NPriceNotUsed(), nitrogen);
    EXPECT_EQ(statementCellText(data(view), 1, 2), "");

    // Typed while USD shows, stored in the farm's currency.
    {
        // The guard shows USD only until this block ends, so the same stored cost can be read in
        // both currencies.
        DisplayCurrencyGuard shown(TCurrency::cUSD);
        view.Refresh();
        typeInto(view, 3, 1, "704.7");
        // The getter answers in the currency being shown, so the cost reads 704.7 here and about
        // 1000 once the guard has gone.
        EXPECT_NEAR(prices.RegrassCostNotUsed(), 704.7F, 0.01F);
    }
    // 704.70 USD at 0.7047 USD per NZD.
    EXPECT_NEAR(prices.RegrassCostNotUsed(), 1000.0F, 0.05F);
}

// Editing is restricted to NZD and USD is shown before the page selects the farm, so its first
// fill already meets the mismatch.
TEST_F(PriceEditors, MiscellaneousValuesAreReadOnlyWhenMoneyIsEditedInAnotherCurrency) {
    restrictToNZD();
    DisplayCurrencyGuard shown(TCurrency::cUSD);
    TFrameMiscPrices view;
    view.SetSelObject(&m_farm);
    EXPECT_FALSE(view.CanEdit());
    ASSERT_EQ(view.PanelWarning().Count(), 1);
    EXPECT_EQ(view.PanelWarning().GetWarning(0).Caption,
              "NB. To edit prices, first set currency to NZD.");
    // Rows 1 to 4 hold the values, row 0 being a heading. They can be selected but not edited, and
    // their colour is not the white of an open cell.
    for (int row = 1; row <= 4; ++row) {
        const auto cell = askStatementCell(data(view), 1, row);
        EXPECT_EQ(cell->State(), TCellState::csSelectable) << row;
        EXPECT_NE(cell->Color, clWhite) << row;
    }
    const float rate = m_farm.Prices().RegrassCostNotUsed();
    // The handler must refuse as well: the edit arrives without passing through the cell's state,
    // and the stored cost stays as it was.
    typeInto(view, 3, 1, "999");
    EXPECT_FLOAT_EQ(m_farm.Prices().RegrassCostNotUsed(), rate);
}

TEST_F(PriceEditors, OutsideAFarmBothPricePagesShowNothing) {
    TFrameMiscPrices misc;
    misc.SetSelObject(&m_root);
    EXPECT_EQ(misc.Farm(), nullptr);
    EXPECT_EQ(data(misc).RowCount(), 0);
    TFrameExchangeRates rates;
    rates.SetSelObject(&m_root);
    EXPECT_FALSE(rates.FieldsEnabled());
    // With no farm selected a rate is dropped silently. 0.5 satisfies the greater-than-0 rule, so
    // no notice is due on that account either.
    rates.edtNZDValidate(0.5F);
    EXPECT_TRUE(m_messages.empty());
}

// Adds two standard farms to the first, one writable and one read-only, so that the copy of rates
// has both a target and a farm it must leave alone.
class ExchangeRatesPage : public PriceEditors {
protected:
    ExchangeRatesPage() : m_second(*m_root.AddFarm()), m_readOnly(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_second, 2, false, 2020);
        TFarmGenerator().FillStandardFarm(m_readOnly, 2, false, 2020);
        // The farm is made read-only after it has been filled, so the generator works on a
        // writable farm.
        m_readOnly.SetReadOnly(true);
        // The base fixture cleared the log before these farms existed; clearing again drops
        // anything that filling them has logged.
        UndoLog().Clear();
    }
    TFarm& m_second;
    TFarm& m_readOnly;
};

TEST_F(ExchangeRatesPage, TheCopyButtonShowsWithTwoFarmsAndIsEnabledWhenAWritableFarmDiffers) {
    TFrameExchangeRates view;
    view.SetSelObject(&m_farm);
    EXPECT_EQ(view.Title().PageName(), "Exchange Rates");
    EXPECT_EQ(view.Title().UID, 261u);
    EXPECT_FALSE(view.ImageOutputsEnabled());
    EXPECT_FALSE(view.TextOutputsEnabled());
    EXPECT_FLOAT_EQ(view.edtNZDValue(), 0.7047F);
    EXPECT_FLOAT_EQ(view.edtBRLValue(), 0.5646F);
    EXPECT_TRUE(view.btnSyncVisible());
    // All three farms start with the same rates, so the button is visible but has nothing to copy.
    EXPECT_FALSE(view.btnSyncEnabled());
    EXPECT_EQ(view.btnUpdateLeft(), 20);

    // A read-only farm that differs does not count.
    m_readOnly.Exchange().SetRate(TCurrency::cNZD, 0.6F);
    view.Refresh();
    EXPECT_FALSE(view.btnSyncEnabled());

    // Rates whose check numbers agree still differ.
    view.edtNZDValidate(0.70475F);
    view.Refresh();
    // 0.70475 and 0.7047 are only 0.00005 apart, and the check sums come out equal. The button
    // therefore has to compare the rates themselves.
    EXPECT_EQ(m_farm.Exchange().CheckSum(), m_second.Exchange().CheckSum());
    EXPECT_TRUE(view.btnSyncEnabled());

    view.edtNZDValidate(0.65F);
    view.Refresh();
    EXPECT_FLOAT_EQ(m_farm.Exchange().GetRate(TCurrency::cNZD), 0.65F);
    EXPECT_TRUE(view.btnSyncEnabled());
}

TEST_F(ExchangeRatesPage, CopyingChangesWritableFarmsAndOneUndoRestoresThem) {
    // The read-only farm gets a rate of its own, so a copy that wrongly reached it would show as
    // 0.65 in place of 0.6.
    m_readOnly.Exchange().SetRate(TCurrency::cNZD, 0.6F);
    TFrameExchangeRates view;
    view.SetSelObject(&m_farm);
    view.edtNZDValidate(0.65F);
    view.edtBRLValidate(0.2F);
    view.Refresh();
    // The two edits above are cleared from the log, so the single entry counted later belongs to
    // the copy.
    UndoLog().Clear();
    view.btnSyncClick();
    EXPECT_FLOAT_EQ(m_second.Exchange().GetRate(TCurrency::cNZD), 0.65F);
    EXPECT_FLOAT_EQ(m_second.Exchange().GetRate(TCurrency::cBRL), 0.2F);
    EXPECT_FLOAT_EQ(m_readOnly.Exchange().GetRate(TCurrency::cNZD), 0.6F);
    // There is no Refresh after the click: the copy itself must disable the button. The read-only
    // farm still differs and again does not count.
    EXPECT_FALSE(view.btnSyncEnabled());
    // Two rates were changed, yet the copy makes one entry, so one undo takes back both.
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Action(), "Copy");
    EXPECT_EQ(UndoLog().GetItem(0).Element(), "Exchange Rates");

    // The entry's start time identifies the step, and the same value goes first to the root and
    // then to the log.
    const double began = UndoLog().GetItem(0).Began();
    m_root.Undo(began);
    UndoLog().Undo(began);
    EXPECT_FLOAT_EQ(m_second.Exchange().GetRate(TCurrency::cNZD), 0.7047F);
    EXPECT_FLOAT_EQ(m_second.Exchange().GetRate(TCurrency::cBRL), 0.5646F);
    // The first farm keeps 0.65, because its own edit came before the copy and is not part of the
    // undone step.
    EXPECT_FLOAT_EQ(m_farm.Exchange().GetRate(TCurrency::cNZD), 0.65F);
}

TEST_F(ExchangeRatesPage, ARefusedRateIsReportedAndTheFieldShowsTheStoredRate) {
    TFrameExchangeRates view;
    view.SetSelObject(&m_farm);
    // Zero is the boundary case: a rate must be above 0, not merely non-negative.
    const float bad[] = {0.0F, -1.0F};
    for (const float value : bad) {
        // The BRL edit below is refused too and may add a notice, so the list is emptied on each
        // pass. The comparison then demands exactly one message from the NZD edit.
        m_messages.clear();
        view.edtNZDValidate(value);
        EXPECT_EQ(m_messages, std::vector<std::string>{"An exchange rate must be greater than 0."});
        EXPECT_FLOAT_EQ(view.edtNZDValue(), 0.7047F);
        view.edtBRLValidate(value);
        EXPECT_FLOAT_EQ(view.edtBRLValue(), 0.5646F);
    }
    EXPECT_FLOAT_EQ(m_farm.Exchange().GetRate(TCurrency::cNZD), 0.7047F);
    EXPECT_FLOAT_EQ(m_farm.Exchange().GetRate(TCurrency::cBRL), 0.5646F);
}

TEST_F(ExchangeRatesPage, TheWebLinksAskForTheirPages) {
    TFrameExchangeRates view;
    view.SetSelObject(&m_farm);
    view.btnUpdateClick();  // nothing without a help event
    std::vector<std::string> asked;
    view.OnHelp = [&](TFrameDisplay&, const std::string& page) { asked.push_back(page); };
    view.btnUpdateClick();
    view.label1Click();
    view.Label2Click();
    // Three pages are asked for by three clicks; the click made before the event was set leaves no
    // trace. The button and the first label lead to the same page.
    EXPECT_EQ(asked, (std::vector<std::string>{"NZDUSD", "NZDUSD", "BRLUSD"}));
}

// A copy needs a second farm. With just one open the button is hidden and not merely disabled,
// while the rates can still be edited.
TEST_F(PriceEditors, WithOneFarmOpenTheCopyButtonIsHidden) {
    TFrameExchangeRates view;
    view.SetSelObject(&m_farm);
    EXPECT_FALSE(view.btnSyncVisible());
    EXPECT_TRUE(view.FieldsEnabled());
}

TEST_F(PriceEditors, ThePagesAreReachedByMenuAndByName) {
    PageMenuFacts plain;
    PageMenuFacts diagnostics;
    diagnostics.DiagnosticsOn = true;
    // Entries come as a flat list in which a group entry heads the items after it. The lambda
    // remembers whether the latest group was "Prices", so an item with the right caption under
    // another group gives false.
    const auto shows = [](const std::string& caption, const PageMenuFacts& facts) {
        bool underPrices = false;
        for (const PageMenuEntry& entry : PageMenuEntries(PageMenuKind::Farm, facts)) {
            if (entry.Kind == PageItemKind::Group) underPrices = entry.Caption == "Prices";
            if (entry.Caption == caption)
                return underPrices &&
                       IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn);
        }
        return false;
    };
    EXPECT_TRUE(shows("Tax Values", plain));
    // The same entry is looked up with and without diagnostics, which shows that the diagnostics
    // setting alone decides whether it appears.
    EXPECT_TRUE(shows("Miscellaneous", diagnostics));
    EXPECT_FALSE(shows("Miscellaneous", plain));
    // No menu lists the health and exchange rate pages: they open by name only.
    for (int kind = 0; kind <= static_cast<int>(PageMenuKind::Mob); ++kind)
        for (const PageMenuRow& row : PageMenuRows(static_cast<PageMenuKind>(kind))) {
            // PageMenuRows takes no facts, so this search of the rows does not depend on whether
            // diagnostics are on.
            const std::string caption = row.Caption;
            EXPECT_NE(caption, "Animal Health") << kind;
            EXPECT_NE(caption, "Exchange Rates") << kind;
        }

    // Two names, "misc." and "miscellaneous", lead to the same page, and the health and exchange
    // rate pages are found here although no menu row bears their caption.
    const struct {
        const char* page;
        const char* className;
    } rows[] = {
        {"tax values", "TFrameTaxYears"},
        {"animal health", "TFrameHealthPrices"},
        {"misc.", "TFrameMiscPrices"},
        {"miscellaneous", "TFrameMiscPrices"},
        {"exchange rates", "TFrameExchangeRates"},
    };
    const TDisplayFrameController controller;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.page);
        const TFrameDisplayClass* viewClass = controller.FrameByName(&m_farm, -1, r.page);
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, r.className);
        ASSERT_TRUE(viewClass->Create);
        // The temporary view lives until the comparison is done. Its class must be the very object
        // that the controller returned, so the addresses are compared.
        EXPECT_EQ(&viewClass->Create()->ClassType(), viewClass);
    }
}

TEST_F(PriceEditors, TheConsoleWritesTheHealthAndMiscellaneousTables) {
    // The cost is set before the farm is saved. The console works on a root of its own, so 850 can
    // reach the table only through the file.
    m_farm.Prices().SetRegrassCostNotUsed(850);
    verdane::testing::ScratchFolder folder;
    const std::string farmFile = folder / "System2.vdnd";
    const std::string output = folder / "page.txt";
    m_farm.SaveToZipFile2(farmFile);
    const struct {
        const char* page;
        const char* expected;
    } cases[] = {
        {"animal health", "\"Ewe Hogget\""},
        {"miscellaneous", "\"Regrassing\",850,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Every case starts with an empty root, declared before the console that is given it, so
        // that the root outlives the console.
        TFarmData consoleRoot(nullptr);
        TConsoleParams params;
        params.Fill({farmFile, output, "/R", c.page});
        std::ostringstream out, err;
        TVerdaneConsole console(consoleRoot);
        // Both cases write to the same output path. Stopping on a failed run keeps the second case
        // from reading the table left by the first.
        ASSERT_EQ(console.Execute(params, out, err), 0) << err.str();
        EXPECT_EQ(err.str(), "");
        const std::optional<std::string> table = verdane::testing::readFile(output);
        ASSERT_TRUE(table.has_value());
        // The expected text includes its punctuation: captions are quoted, while the number stands
        // bare between commas.
        EXPECT_NE(table->find(c.expected), std::string::npos) << *table;
    }
}

}  // namespace
}  // namespace verdane::test
