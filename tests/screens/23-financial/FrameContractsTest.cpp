// The contracts page and the contract editor headless, on the standard farm System 2: the menu
// over the five lists with its dividers and in-use marks, the names and undo entries of new,
// copied and deleted contracts, what may be deleted and what is selected after, the lock, the
// fee grids by kind with their carry forward, and the page's reach from a farm's menu.
#include "screens/23-financial/FrameContracts.h"

#include "Common/CurrencyExchange.h"
#include "Common/VerdanePalette.h"
#include "ContractScreenTestSupport.h"
#include "controls/model/PanelButton.h"
#include "farm/FarmContext.h"
#include "finance/AgewiseContract.h"
#include "finance/MonthlyContract.h"
#include "finance/SimpleContract.h"
#include "screens/23-financial/FrameContract.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Drives the contracts page and the contract editor through menu captions, list entries and typed
// cells, then checks the farm's contract lists, the undo log and the cell texts. On the page the
// farm is the selected object, SubObject is the chosen contract and SubFrame the editor that shows
// it. The page tests add their contracts before open, which clears the undo log, and call Refresh
// where the menu or the editor must catch up with a change. The editor tests skip the page and
// show a contract directly. This lookup returns null for an unknown caption, so callers
// dereference it only for entries they expect.
const PopupMenuEntry* contractEntry(PopupMenuModel& menu, const std::string& caption) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) return &menu.Item(i);
    return nullptr;
}

// Clicks the first entry with this caption. A missing one is recorded as a failure that does not
// stop the test, so the checks after it may fail as well.
void chooseContractCommand(PopupMenuModel& menu, const std::string& caption) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) return menu.Click(i);
    ADD_FAILURE() << "no entry " << caption;
}

// The captions of the menu, a divider as "-".
std::vector<std::string> contractMenu(const TFrameList& view) {
    std::vector<std::string> captions;
    for (const TListMenuEntry& entry : view.Menu())
        captions.push_back(entry.Style == TMenuItemStyle::isDivider ? "-" : entry.Caption);
    return captions;
}

// Matches by the object's address and not by its caption, so contracts with equal names stay apart
// and a divider, which has no item, is passed over.
void selectContract(TFrameList& view, const TStoreObject& item) {
    for (const TListMenuEntry& entry : view.Menu())
        if (entry.Item == &item) return view.SelectItem(entry);
    ADD_FAILURE() << "not listed: " << item.Name();
}

// The log must hold at least one entry, since an empty one would ask for index -1.
std::string lastUndoCaption() {
    return UndoLog().GetItem(UndoLog().Count() - 1).Caption();
}

// The start time of the newest entry is what Undo takes to roll the farm back to before it.
double lastUndoBegan() {
    return UndoLog().GetItem(UndoLog().Count() - 1).Began();
}

class ContractsPage : public ContractFarmTest {
protected:
    // Runs while the farm of the base fixture still exists, as the page and its editor refer to
    // contracts in it.
    ~ContractsPage() override { view.TidyUp(); }
    // The log is cleared after the farm is shown, so entries from setting up the contracts are not
    // counted as the page's own.
    void open() {
        view.SetSelObject(&m_farm);
        UndoLog().Clear();
    }
    // Null when the page shows no sub-frame, so tests assert on it before use.
    TFrameContract* editor() const { return dynamic_cast<TFrameContract*>(view.SubFrame()); }

    TFrameContracts view;
};

TEST_F(ContractsPage, TheMenuListsTheFiveKindsWithADividerBetweenGroupsAndTheUsedOneBold) {
    TContract& age1 = addContract(contracts().ByAge(), "Age A");
    TContract& age2 = addContract(contracts().ByAge(), "Age B");
    addContract(contracts().ByMonth(), "Month A");
    TContract& dm = addContract(contracts().ByDMMonth(), "DM Month");
    // Giving the contract to a mob is what puts it in use, which drives the bold mark, the first
    // selection and the ban on deleting.
    mob("Heifer Calves off farm").SetContractOff(&dm);
    open();

    // By-age and by-month contracts share a group, so no divider stands between them, and the
    // empty weight-gain group adds no second one.
    EXPECT_EQ(contractMenu(view),
              (std::vector<std::string>{"Age A", "Age B", "Month A", "-", "DM Month"}));
    // The contract in use wins the selection although it comes last in the menu.
    EXPECT_EQ(view.SubObject(), &dm);
    for (const TListMenuEntry& entry : view.Menu()) {
        // Dividers carry no contract and have no marks to check.
        if (!entry.Item) continue;
        SCOPED_TRACE(entry.Caption);
        // Bold stands for use and Selected for the selection; they fall on the same entry here
        // because the used contract was chosen on opening.
        EXPECT_EQ(entry.Bold, entry.Item == &dm);
        EXPECT_EQ(entry.Selected, entry.Item == &dm);
        EXPECT_EQ(entry.ImageIndex, 11);
    }
    // The display list holds the contracts in menu order but without the divider.
    EXPECT_EQ(view.DisplayList(),
              (std::vector<TContract*>{&age1, &age2, contracts().ByMonth().GetContract(0), &dm}));
    EXPECT_EQ(view.Title().PageName(), "Contracts");
    EXPECT_EQ(view.Title().UID, 239u);
    EXPECT_TRUE(view.FFinancial);
    EXPECT_EQ(view.btnNew11().Caption(), "New Contract");
    EXPECT_EQ(view.btnDelete11().Hint(), "Delete Contract");
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->Contract(), &dm);

    // A contract in use cannot go; another can.
    EXPECT_FALSE(view.btnDelete11().Enabled());
    EXPECT_FALSE(contractEntry(view.mnuContract(), "Delete")->Enabled);
    EXPECT_TRUE(view.btnDuplicate11().Enabled());
    // Selecting an unused contract must enable the button and the menu entry together.
    selectContract(view, age2);
    EXPECT_TRUE(view.btnDelete11().Enabled());
    EXPECT_TRUE(contractEntry(view.mnuContract(), "Delete")->Enabled);
}

// The dry matter contract is added first but listed last: the order follows the kinds, with weight
// gain before dry matter, and not the time of adding.
TEST_F(ContractsPage, WithoutAContractInUseTheFirstInDisplayOrderIsSelected) {
    addContract(contracts().ByDMAge(), "DM");
    TContract& gain = addContract(contracts().ByWeightGain(), "Gain");
    open();
    EXPECT_EQ(contractMenu(view), (std::vector<std::string>{"Gain", "-", "DM"}));
    EXPECT_EQ(view.SubObject(), &gain);
}

TEST_F(ContractsPage, NewContractsTakeTheirKindsNamesAndOneUndoEntryEach) {
    open();
    // The base's own "New" stays first, hidden.
    EXPECT_EQ(view.mnuContract().Item(0).Caption, "New Contract");
    EXPECT_FALSE(view.mnuContract().Item(0).Visible);
    struct Row {
        const char* command;
        // The same action has a short caption in the button's menu and a longer one starting with
        // New in the page's menu, so the flag picks the menu to search.
        bool fromButton;
        const char* name;
        const char* undo;
        TContractType type;
    };
    // The order of the rows matters, as the names depend on what earlier rows added. The second
    // by-age contract gets number 2, while the first weight-gain contract takes the bare name and
    // the second gets 2.
    const Row rows[] = {
        {"Grazing (by age)", true, "Grazing Contract (by age) 1", "Add Grazing Contract (by age)",
         TContractType::ctByAge},
        {"New Grazing Contract (by age)", false, "Grazing Contract (by age) 2",
         "Add Grazing Contract (by age)", TContractType::ctByAge},
        {"Grazing (by month)", true, "Grazing Contract (by month) 1",
         "Add Grazing Contract (by month)", TContractType::ctByMonth},
        {"Weight Gain", true, "LWG Contract", "Add Weight Gain Contract",
         TContractType::ctByWeightGain},
        {"New Weight Gain Contract", false, "LWG Contract 2", "Add Weight Gain Contract",
         TContractType::ctByWeightGain},
        {"DM Eaten (by age)", true, "DM Contract (by age) 1", "Add Dry Matter Age Contract",
         TContractType::ctByDMAge},
        {"New DM Eaten Contract (by month)", false, "DM Contract (by month) 1",
         "Add Dry Matter Month Contract", TContractType::ctByDMMonth},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Taken anew for each command, so a command that logs two entries or none fails at its own
        // row.
        const int entries = UndoLog().Count();
        chooseContractCommand(row.fromButton ? view.mnuNewContract() : view.mnuContract(),
                              row.command);
        auto* contract = dynamic_cast<TContract*>(view.SubObject());
        // Fatal, because the checks below dereference the pointer.
        ASSERT_NE(contract, nullptr);
        EXPECT_EQ(contract->Name(), row.name);
        EXPECT_EQ(contract->ContractType(), row.type);
        EXPECT_EQ(UndoLog().Count(), entries + 1);
        EXPECT_EQ(lastUndoCaption(), row.undo);
        // Rebuilding the page must keep the new contract selected and not fall back to the first
        // one.
        view.Refresh();
        EXPECT_EQ(view.SubObject(), contract);
    }
    EXPECT_EQ(contractMenu(view),
              (std::vector<std::string>{
                  "Grazing Contract (by age) 1", "Grazing Contract (by age) 2",
                  "Grazing Contract (by month) 1", "-", "LWG Contract", "LWG Contract 2", "-",
                  "DM Contract (by age) 1", "DM Contract (by month) 1"}));
    // Goes back to the start of the last command only: the by-month dry matter contract goes,
    // while the by-age one from the command before stays.
    m_farm.Undo(lastUndoBegan());
    EXPECT_EQ(contracts().ByDMMonth().Count(), 0);
    EXPECT_EQ(contracts().ByDMAge().Count(), 1);
}

TEST_F(ContractsPage, GrazingNamesAreUniqueAcrossTheByAgeAndByMonthLists) {
    addContract(contracts().ByMonth(), "Grazing Contract (by month) 1");
    // Put in the by-age list under a by-month name on purpose. A search of the by-month list alone
    // would find number 2 free, and the test would see that instead of 3.
    addContract(contracts().ByAge(), "Grazing Contract (by month) 2");
    open();
    view.NewMonthContract();
    ASSERT_NE(view.SubObject(), nullptr);
    EXPECT_EQ(view.SubObject()->Name(), "Grazing Contract (by month) 3");
}

TEST_F(ContractsPage, CopiesOfTheWeightGainContractTakeTheBareNameWhenItIsFree) {
    open();
    view.NewWeightGainContract();
    TStoreObject* first = view.SubObject();
    ASSERT_NE(first, nullptr);
    auto& gain = static_cast<TSimpleContract&>(*first);
    // A value other than the default shows that the copy takes over the fee as well as the kind.
    gain.SetValue(1.25f);
    view.DuplicateItem();
    TStoreObject* second = view.SubObject();
    EXPECT_EQ(second->Name(), "LWG Contract 2");
    EXPECT_EQ(lastUndoCaption(), "Duplicate LWG Contract");
    EXPECT_FLOAT_EQ(static_cast<TSimpleContract*>(second)->Value(), 1.25f);
    // The copy needs an identity of its own, or the two contracts could not be told apart by it.
    EXPECT_NE(static_cast<TContract*>(second)->LifetimeID().GUID().AsString(),
              gain.LifetimeID().GUID().AsString());
    // Copying the copy still counts on from the base name, giving 3 and not a suffix on a suffix.
    view.DuplicateItem();
    EXPECT_EQ(view.SubObject()->Name(), "LWG Contract 3");

    view.Refresh();
    // The duplicate left the newest copy selected, so the first is picked again through the
    // refreshed menu before it is deleted.
    selectContract(view, *first);
    const int entries = UndoLog().Count();
    view.DeleteItem();
    EXPECT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(lastUndoCaption(), "Delete LWG Contract");
    // The copy at the deleted one's place is selected.
    EXPECT_EQ(view.SubObject(), second);
    // Numbers 2 and 3 are still taken but the bare name is free again, so this copy gets it. One
    // deleted and one added leaves three.
    view.DuplicateItem();
    EXPECT_EQ(view.SubObject()->Name(), "LWG Contract");
    EXPECT_EQ(contracts().ByWeightGain().Count(), 3);
}

TEST_F(ContractsPage, DeletingTheLastSelectsTheNewLastAndTheOnlyOneLeavesNoEditor) {
    addContract(contracts().ByAge(), "Age");
    TContract& month = addContract(contracts().ByMonth(), "Month");
    TContract& dm = addContract(contracts().ByDMAge(), "DM");
    open();
    selectContract(view, dm);
    view.DeleteItem();
    // Nothing follows the deleted contract, so the selection moves to the one before it, even
    // though that is in another list.
    EXPECT_EQ(view.SubObject(), &month);
    view.Refresh();
    EXPECT_EQ(contractMenu(view), (std::vector<std::string>{"Age", "Month"}));

    // Removed straight from the farm's list and not through the page, so the page needs the
    // refresh to learn that one contract is left.
    contracts().ByAge().DeleteItem(0);
    view.Refresh();
    view.DeleteItem();
    // The selection is empty at once; the editor is checked after the refresh that follows.
    EXPECT_EQ(view.SubObject(), nullptr);
    view.Refresh();
    EXPECT_EQ(view.SubFrame(), nullptr);
    EXPECT_FALSE(view.ClientVisible());
    // Undone, the contract is back.
    m_farm.Undo(lastUndoBegan());
    EXPECT_EQ(contracts().ByMonth().Count(), 1);
}

TEST_F(ContractsPage, ALockedPageOffersNoNewDuplicateOrDelete) {
    addContract(contracts().ByAge(), "Age");
    open();
    view.SetLocked(true);
    view.Refresh();
    EXPECT_FALSE(view.btnNew11().Enabled());
    EXPECT_FALSE(view.btnDuplicate11().Enabled());
    EXPECT_FALSE(view.btnDelete11().Enabled());
    // Dividers are skipped, since the lock is about commands.
    for (int i = 0; i < view.mnuContract().Count(); ++i)
        if (view.mnuContract().Item(i).Caption != "-") {
            EXPECT_FALSE(view.mnuContract().Item(i).Enabled) << view.mnuContract().Item(i).Caption;
        }
    for (int i = 0; i < view.mnuNewContract().Count(); ++i)
        EXPECT_FALSE(view.mnuNewContract().Item(i).Enabled);
    // Calls the command directly, past the disabled button, to show that the page itself refuses
    // to add while locked.
    view.NewAgeContract();
    EXPECT_EQ(contracts().ByAge().Count(), 1);
    ASSERT_NE(editor(), nullptr);
    // The lock reaches the embedded editor too, for the name as well as the fees.
    EXPECT_TRUE(editor()->edtNameReadOnly());
    EXPECT_FALSE(editor()->CanEdit());
}

TEST_F(ContractsPage, ShowsTheCurrencyNoticeWhenMoneyIsEditedInAnotherCurrency) {
    addContract(contracts().ByAge(), "Age");
    open();
    EXPECT_EQ(view.PanelWarning().Count(), 0);
    // The restriction and the edit currency are set together; the notice is looked for after the
    // refresh.
    m_farm.Exchange().SetRestrictEdit(true);
    m_farm.Exchange().SetEditCurrency(TCurrency::cUSD);
    view.Refresh();
    ASSERT_EQ(view.PanelWarning().Count(), 1);
    EXPECT_EQ(view.PanelWarning().GetWarning(0).Caption,
              "NB. To edit prices, first set currency to USD.");
}

TEST_F(ContractsPage, IsReachedFromAFarmsMenuByItsPageName) {
    bool listed = false;
    for (const PageMenuRow& row : PageMenuRows(PageMenuKind::Farm))
        if (std::string(row.Caption) == "Contracts") listed = true;
    EXPECT_TRUE(listed);
    const TDisplayFrameController controller;
    const TFrameDisplayClass* found = controller.FrameByName(&m_farm, -1, "Contracts");
    // The name must lead to this page's own class record, compared by address.
    ASSERT_EQ(found, &TFrameContracts::Class());
    ASSERT_TRUE(found->Create);
    EXPECT_NE(dynamic_cast<TFrameContracts*>(found->Create().get()), nullptr);
}

// ---- The editor ----

class ContractEditor : public ContractFarmTest {
protected:
    // The tidy-up also stores a name typed and not yet confirmed, so the contract must still be
    // alive here. It is, as the base fixture's farm is destroyed later.
    ~ContractEditor() override { editor.TidyUp(); }
    void show(TContract& contract) { editor.SetSelObject(&contract); }
    RAdudIvaruvGroup& grid() { return editor.FairReport().GetGroups(0); }
    std::string header(int col, int row) { return contractCellText(grid().ColHeader(), col, row); }
    std::string data(int col, int row) { return contractCellText(grid().Data(), col, row); }

    TFrameContract editor;
};

TEST_F(ContractEditor, TheByAgeGridShowsTwentyOneBandsInTwoColumns) {
    auto& contract = static_cast<TAgewiseContract&>(addContract(contracts().ByAge(), "Age"));
    // Fee i is 1.5 + i, so a cell's text tells which band it came from.
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i) contract.SetGrazingFee(i, 1.5f + i);
    show(contract);
    EXPECT_EQ(grid().Data().ColCount(), 4);
    // The 21 bands fill two pairs of columns: 0 to 10 on the left and 11 to 20 on the right, which
    // leaves the last right-hand row over.
    EXPECT_EQ(grid().Data().RowCount(), 11);
    EXPECT_EQ(header(0, 0), "Age");
    EXPECT_EQ(header(0, 1), "(months)");
    EXPECT_EQ(header(1, 0), "Grazing Fee");
    EXPECT_EQ(header(1, 1), "($/hd/week)");
    EXPECT_EQ(header(3, 1), "($/hd/week)");
    struct Row {
        int col;
        int row;
        const char* text;
    };
    // Band i stands for age i + 4, apart from the open ends. Row 8 on the right is band 19, so it
    // reads age 23 and a fee of 20.50.
    const Row cells[] = {{0, 0, "0 - 4"}, {1, 0, "1.50"},   {0, 1, "5"},    {1, 1, "2.50"},
                         {0, 10, "14"},   {1, 10, "11.50"}, {2, 0, "15"},   {3, 0, "12.50"},
                         {2, 8, "23"},    {3, 8, "20.50"},  {2, 9, "24 +"}, {3, 9, "21.50"},
                         {2, 10, ""},     {3, 10, ""}};
    for (const Row& cell : cells) EXPECT_EQ(data(cell.col, cell.row), cell.text) << cell.col;
    // The spare cell must look like page and not like grid: background colour, no left frame, no
    // editing.
    const auto empty = askStatementCell(grid().Data(), 3, 10);
    EXPECT_EQ(empty->Color, editor.Palette().Background.Face());
    EXPECT_EQ(empty->State(), TCellState::csDisplay);
    EXPECT_FALSE(empty->Frame.Left.Visible);
    const auto fee = askStatementCell(grid().Data(), 1, 0);
    EXPECT_EQ(fee->State(), TCellState::csEditable);
    EXPECT_EQ(fee->Color, clWhite);
    EXPECT_EQ(askStatementCell(grid().Data(), 3, 0)->Frame.Right.Width, 2);
}

TEST_F(ContractEditor, FeesTypedInCarryForwardOverTheBandsOrMonthsThatHeldTheOldFee) {
    // Bands 0 to 4 start at 2 and bands 5 to 20 at 8, so the carry has a clear run to fill and a
    // lower run to leave alone.
    auto& byAge = static_cast<TAgewiseContract&>(addContract(contracts().ByAge(), "Age"));
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i)
        byAge.SetGrazingFee(i, i < 5 ? 2.0f : 8.0f);
    show(byAge);
    // Fee 5 (age 9) is row 5 of the left column.
    typeIntoContractCell(editor.FairReport(), 5, 1, "9.5");
    // Bands 5 to 20 all held the old 8, so all of them follow to 9.5, while the bands before the
    // typed one keep their 2.
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i)
        EXPECT_FLOAT_EQ(byAge.GetGrazingFee(i), i < 5 ? 2.0f : 9.5f) << i;
    // The right column holds fees 11 to 20.
    typeIntoContractCell(editor.FairReport(), 0, 3, "");
    // Empty text counts as a fee of zero and carries like any other, from band 11 to the end. Band
    // 10 held the same 9.5 but lies before the typed cell, so it stays.
    EXPECT_FLOAT_EQ(byAge.GetGrazingFee(10), 9.5f);
    EXPECT_FLOAT_EQ(byAge.GetGrazingFee(11), 0.0f);
    EXPECT_FLOAT_EQ(byAge.GetGrazingFee(20), 0.0f);

    auto& byMonth = static_cast<TMonthlyContract&>(addContract(contracts().ByMonth(), "Month"));
    // The change of fee between March and April is where a carry from January has to stop.
    const float fees[] = {5, 5, 5, 8, 8, 8, 8, 8, 8, 8, 8, 8};
    for (int m = 1; m <= 12; ++m) byMonth.SetMonthlyFee(m, fees[m - 1]);
    show(byMonth);
    EXPECT_EQ(grid().Data().RowCount(), 6);
    EXPECT_EQ(data(0, 0), "Jan");
    EXPECT_EQ(data(2, 5), "Dec");
    // The typing helper takes the row before the column, the reverse of data(), so this is
    // January's fee. February and March held the same 5 and follow to 6; April held 8 and does
    // not.
    typeIntoContractCell(editor.FairReport(), 0, 1, "6");
    EXPECT_EQ((std::vector<float>{byMonth.GetMonthlyFee(1), byMonth.GetMonthlyFee(2),
                                  byMonth.GetMonthlyFee(3), byMonth.GetMonthlyFee(4)}),
              (std::vector<float>{6, 6, 6, 8}));
    // Month 7 is the right column's first row.
    typeIntoContractCell(editor.FairReport(), 0, 3, "7.25");
    // June held the same 8 as July but comes before it, and a fee never carries backwards.
    EXPECT_FLOAT_EQ(byMonth.GetMonthlyFee(6), 8.0f);
    EXPECT_FLOAT_EQ(byMonth.GetMonthlyFee(7), 7.25f);
    EXPECT_FLOAT_EQ(byMonth.GetMonthlyFee(12), 7.25f);
    EXPECT_EQ(data(3, 0), "7.25");

    // A weight-gain contract has one fee for all stock classes, so its grid needs no carry.
    auto& gain = static_cast<TSimpleContract&>(addContract(contracts().ByWeightGain(), "Gain"));
    show(gain);
    EXPECT_EQ(header(0, 0), "Grazing Fee");
    EXPECT_EQ(header(0, 1), "(all stock classes)");
    EXPECT_EQ(data(0, 0), "$/kg LWG");
    typeIntoContractCell(editor.FairReport(), 0, 1, "1.4");
    EXPECT_FLOAT_EQ(gain.Value(), 1.4f);
    EXPECT_EQ(data(1, 0), "1.40");
}

TEST_F(ContractEditor, WithoutCurrencyEditingFeesAreLightYellowAndFixedWhileTheNameChanges) {
    auto& contract = static_cast<TAgewiseContract&>(addContract(contracts().ByAge(), "Age"));
    // A known fee to start from, so an edit that slipped through would show.
    contract.SetGrazingFee(0, 3.0f);
    m_farm.Exchange().SetRestrictEdit(true);
    m_farm.Exchange().SetEditCurrency(TCurrency::cUSD);
    show(contract);
    EXPECT_FALSE(editor.CanEdit());
    const auto fee = askStatementCell(grid().Data(), 1, 0);
    // The state is checked as well as the colour, since the colour alone would not stop typing.
    EXPECT_NE(fee->State(), TCellState::csEditable);
    EXPECT_EQ(fee->Color, clInputFill);
    // Typing into a fixed cell must leave the contract's fee as it was.
    typeIntoContractCell(editor.FairReport(), 0, 1, "9");
    EXPECT_FLOAT_EQ(contract.GetGrazingFee(0), 3.0f);

    // The currency restriction covers money only, so the name stays editable although CanEdit is
    // false.
    EXPECT_FALSE(editor.edtNameReadOnly());
    EXPECT_EQ(editor.edtNameCaption(), "Name");
    EXPECT_EQ(editor.edtNameText(), "Age");
    editor.edtNameValidate("Young stock");
    EXPECT_EQ(contract.Name(), "Young stock");
    // A name typed and left is stored by the tidy-up.
    editor.NameTyped("Calves");
    editor.TidyUp();
    EXPECT_EQ(contract.Name(), "Calves");
}

TEST_F(ContractEditor, InTheUnitedKingdomTheDryMatterByAgeHeaderTakesPence) {
    m_farm.Context().SetRegion(11);
    TContract& byAge = addContract(contracts().ByDMAge(), "DM age");
    TContract& byMonth = addContract(contracts().ByDMMonth(), "DM month");
    show(byAge);
    EXPECT_EQ(header(1, 1), "(p/kgDM)");
    // Changed after show and read without a refresh, so the cell must take its text from the
    // contract when asked. Dry matter fees show no decimals: 12.4 reads 12.
    static_cast<TAgewiseContract&>(byAge).SetGrazingFee(0, 12.4f);
    EXPECT_EQ(data(1, 0), "12");
    show(byMonth);
    EXPECT_EQ(header(1, 1), "(c/kgDM)");
    EXPECT_EQ(header(0, 0), "Month");
}

}  // namespace
}  // namespace verdane::test
