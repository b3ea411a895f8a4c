// The data-received question and the paddock-match grid: the message, the grid's columns, rows
// and lists, its edits, Later's undo, and both dialogs reached through the data linker.
#include "screens/17-dialogs/FPaddockMatch.h"

#include "../../farm/FarmTestSupport.h"
#include "../21-pasture/WedgeFixture.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudPaddock.h"
#include "cloud/DataLinkerDialogs.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "screens/17-dialogs/DataLinkerForms.h"
#include "screens/17-dialogs/FDLDialog.h"
#include "screens/17-dialogs/FFramePaddockMatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Texts = std::vector<std::string>;

// Counts of zero or less add no entry, and 1 keeps the noun singular. Provider names are trimmed,
// blanks are skipped, and a repeat differing only in case is dropped with the first spelling kept.
// The space inside "Acme Data" does not split it.
TEST(DataReceivedDialog, EntriesCountTheirNounAndProvidersAreSplitOnCommasOnly) {
    TfrmDLDialog dialog;
    for (const int n : {1, 3, 0, -2}) dialog.AddEntry(n, "Paddock");
    EXPECT_EQ(dialog.Items, (Texts{"1 Paddock", "3 Paddocks"}));
    dialog.AddProvider("Acme Data, B");
    dialog.AddProvider("acme data,,");
    EXPECT_EQ(dialog.Providers(), (Texts{"Acme Data", "B"}));
    dialog.FormShow();
    // The text uses bare carriage returns as line ends. Each entry ends with one and another
    // precedes the question, which is why a message without entries has three in a row after the
    // colon. Providers are joined by a comma without a space.
    EXPECT_EQ(
        dialog.lblText1(),
        "Verdane has received data for this farm from Acme Data,B:\r"
        "\r\xE2\x80\xA2  1 Paddock\r\xE2\x80\xA2  3 Paddocks\r\rDo you want to add this data?");
}

TEST(DataReceivedDialog, WithoutProvidersTheSourceIsExternalAndQuotesAreDropped) {
    TfrmDLDialog none;
    // Nothing but a comma and spaces leaves no provider name, so the wording falls back to the
    // external source.
    none.AddProvider(" , ");
    none.FormShow();
    EXPECT_EQ(none.lblText1(),
              "Verdane has received data for this farm from an external source:\r\r\rDo you want "
              "to add this data?");
    TfrmDLDialog quoted;
    quoted.AddProvider("\"Field\" Co");
    quoted.FormShow();
    EXPECT_EQ(quoted.lblText1(),
              "Verdane has received data for this farm from Field Co:\r\r\rDo you want to add "
              "this data?");
}

TEST(DataReceivedDialog, AddNowAndLaterAnswerThroughTheWindow) {
    for (const bool isYes : {true, false}) {
        // The runner belongs to the class, not to one dialog, so it is set before ShowModal and
        // stays set until replaced. It captures isYes by value, since it outlives the loop pass.
        TfrmDLDialog::ShowRunner() = [isYes](TfrmDLDialog& shown) {
            if (isYes)
                shown.btnYesClick();
            else
                shown.btnNoClick();
        };
        TfrmDLDialog dialog;
        EXPECT_EQ(dialog.ShowModal(), isYes);
    }
    // With no runner nobody answers the window, and that counts as Later: ShowModal returns false.
    TfrmDLDialog::ShowRunner() = nullptr;
    TfrmDLDialog unseen;
    EXPECT_FALSE(unseen.ShowModal());
}

// The wedge farm (blocks North N1..N6 and South S1..S6) with two incoming paddocks.
class PaddockMatchTest : public ::testing::Test {
protected:
    // The two incoming paddocks become rows 0 and 1 of the grid. N2 has a namesake on the farm;
    // Far Corner has none, and neither Home nor Back is a farm block.
    PaddockMatchTest() {
        addIncoming("Home", "N2", 2.5f);
        addIncoming("Back", "Far Corner", 4.0f);
    }
    // The runners are shared by the whole program and some capture locals of a test by reference.
    // Clearing them here, also after a failed assertion, keeps a later test from calling into
    // variables that are gone.
    ~PaddockMatchTest() override {
        TfrmDLDialog::ShowRunner() = nullptr;
        TfrmPaddockMatch::ShowRunner() = nullptr;
    }
    TCloudPaddock& addIncoming(const std::string& block, const std::string& name, float area) {
        TCloudPaddock& paddock = source.Add();
        paddock.BlockName = block;
        paddock.Name = name;
        paddock.Area = area;
        // Count is read after Add, so the IDs run 1, 2 and so on.
        paddock.ID = source.Count();
        return paddock;
    }
    // Source and Plan go in before Initialise. The form gets plain pointers, so both must outlive
    // it.
    void open(TfrmPaddockMatch& form, TPlan& plan) {
        form.Source = &source;
        form.Plan = &plan;
        form.Initialise();
    }
    // Asks the handler of one band in group 0 for a cell. The result refers to the shared m_cell,
    // so the next call overwrites it: finish with one cell before asking for another. With
    // needsList set, the handler also fills Items with the choices of the drop-down.
    TReportCell& cell(TfrmPaddockMatch& form, TBandType band, int col, int row,
                      bool needsList = false) {
        RAdudIvaruv& grid = form.Frame().FairReport();
        RAdudIvaruvGroup& group = grid.GetGroups(0);
        RAdudIvaruvBand& asked = band == TBandType::btColHeader ? group.ColHeader()
                                 : band == TBandType::btTotal   ? group.Total()
                                                                : group.Data();
        m_cell.Reset();
        m_cell.NeedsList = needsList;
        m_cell.Col = col;
        m_cell.Row = row;
        asked.GetOnGetCell()(grid, m_cell);
        return m_cell;
    }
    // Returned by value, so unlike the result of cell() a list stays valid after further calls.
    Texts list(TfrmPaddockMatch& form, int col, int row) {
        return cell(form, TBandType::btData, col, row, true).Items;
    }
    // Plays a finished edit: builds a cell holding the new text and hands it to the after-edit
    // handler of the data band. It uses a cell of its own, so m_cell is left alone.
    void edit(TfrmPaddockMatch& form, int col, int row, const std::string& text) {
        RAdudIvaruv& grid = form.Frame().FairReport();
        TReportCell edited(&grid);
        edited.Col = col;
        edited.Row = row;
        edited.SetText(text);
        grid.GetGroups(0).Data().GetOnAfterEdit()(grid, edited);
    }

    // Declared first, so it is in place before the wedge farm is built and goes away after it.
    ScratchSettings settings;
    WedgeFixture wedge;
    TCloudPaddockList source;
    TReportCell m_cell{nullptr};
};

TEST_F(PaddockMatchTest, TheGridShowsTheIncomingPaddocksBesideTheFarmBlockAndPaddock) {
    TfrmPaddockMatch form;
    open(form, wedge.plan());
    EXPECT_TRUE(form.btnOKEnabled());
    EXPECT_TRUE(form.btnCancelEnabled());
    EXPECT_TRUE(form.pnlHintVisible());
    EXPECT_EQ(form.Frame().FairReport().GetGroups(0).Data().RowCount(), 2);
    // The longest of the incoming texts, ahead of Home, Back and N2.
    EXPECT_EQ(form.Frame().WideText(), "Far Corner");
    EXPECT_EQ(form.Frame().FairReport().BackColor1, RGB(210, 227, 233));
    struct Row {
        const char* name;
        TBandType band;
        int col;
        int row;
        std::string text;
        int span;
        double width;
    };
    // Columns 0 to 2 are the incoming side, 3 is a narrow gap, and 4 and 5 are the farm block and
    // paddock. The heading therefore spans 3 columns on the left and 2 on the right, and the area
    // column is half as wide. The total is 2.5 + 4.0 = 6.5.
    const Row rows[] = {
        {"incoming header", TBandType::btColHeader, 0, 0, "Incoming", 3, 1.0},
        {"farm header", TBandType::btColHeader, 4, 0, "Verdane", 2, 1.0},
        {"area header", TBandType::btColHeader, 2, 1, "Area (ha)", 1, 0.5},
        {"gap", TBandType::btColHeader, 3, 1, "", 1, 0.1},
        {"incoming block", TBandType::btData, 0, 0, "Home", 1, 1.0},
        {"incoming area", TBandType::btData, 2, 1, "4.0", 1, 0.5},
        {"farm block", TBandType::btData, 4, 0, "North", 1, 1.0},
        {"unmatched paddock", TBandType::btData, 5, 1, "<Create New>", 1, 1.0},
        {"total", TBandType::btTotal, 0, 0, "Total (2 Paddocks)", 2, 1.0},
        {"total area", TBandType::btTotal, 2, 0, "6.5", 1, 0.5},
        {"total farm columns", TBandType::btTotal, 4, 0, "", 2, 1.0},
    };
    // Set on the source after the form was initialised, so the cell can only show North if the
    // handler looks at the source when it is asked. Index 0 is the first block of the plan.
    source.GetPaddock(0).SetVdnBlock(0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TReportCell& shown = cell(form, row.band, row.col, row.row);
        EXPECT_EQ(shown.Text(), row.text);
        EXPECT_EQ(shown.ColSpan, row.span);
        EXPECT_DOUBLE_EQ(shown.ColWidth, row.width);
    }
    EXPECT_EQ(cell(form, TBandType::btData, 1, 0).Color, TFramePaddockMatch::IncomingColor);
    EXPECT_EQ(cell(form, TBandType::btData, 4, 0).Color, TFramePaddockMatch::BlockColor);
    EXPECT_EQ(list(form, 4, 0), (Texts{"North", "South"}));
}

TEST_F(PaddockMatchTest, APaddockHeldByOneRowIsLeftOutOfTheOtherRowsLists) {
    TfrmPaddockMatch form;
    open(form, wedge.plan());
    edit(form, 4, 0, "North");
    edit(form, 5, 0, "N2");
    edit(form, 4, 1, "North");
    // The match is stored as an index within the block, counted from 0, so N2 is 1.
    EXPECT_EQ(source.GetPaddock(0).VdnPaddock(), 1);
    EXPECT_EQ(cell(form, TBandType::btData, 5, 0).Text(), "N2");
    EXPECT_EQ(cell(form, TBandType::btData, 5, 0).Color, RGB(192, 220, 192));
    // Row 1 loses N2 because row 0 holds it, while row 0 still lists its own choice in the next
    // check; otherwise its drop-down could not show the current value.
    EXPECT_EQ(list(form, 5, 1), (Texts{"<Create New>", "N1", "N3", "N4", "N5", "N6"}));
    EXPECT_EQ(list(form, 5, 0), (Texts{"<Create New>", "N1", "N2", "N3", "N4", "N5", "N6"}));
    edit(form, 5, 1, "N4");
    EXPECT_EQ(list(form, 5, 0), (Texts{"<Create New>", "N1", "N2", "N3", "N5", "N6"}));
    // Create New is stored as -1, which also hands N4 back to the other rows.
    edit(form, 5, 1, "<Create New>");
    EXPECT_EQ(source.GetPaddock(1).VdnPaddock(), -1);
}

TEST_F(PaddockMatchTest, ABlockChangeClearsThePaddockWhichShowsCreateNewInYellow) {
    TfrmPaddockMatch form;
    open(form, wedge.plan());
    edit(form, 4, 0, "North");
    edit(form, 5, 0, "N2");
    ASSERT_TRUE(source.GetPaddock(0).Matched());
    // The paddock index counts within its block: kept across the change, the 1 that meant N2 would
    // now point at the second paddock of South. So the block change resets it to -1.
    edit(form, 4, 0, "South");
    EXPECT_EQ(source.GetPaddock(0).VdnBlock(), 1);
    EXPECT_EQ(source.GetPaddock(0).VdnPaddock(), -1);
    // This refers to the shared cell, so both checks on it come before the next call of cell().
    const TReportCell& paddock = cell(form, TBandType::btData, 5, 0);
    EXPECT_EQ(paddock.Text(), "<Create New>");
    EXPECT_EQ(paddock.Color, RGB(255, 255, 0));
    // A name that is no block of the plan clears the block to -1, and its cell goes blank rather
    // than keeping the typed text.
    edit(form, 4, 0, "Nowhere");
    EXPECT_EQ(source.GetPaddock(0).VdnBlock(), -1);
    EXPECT_EQ(cell(form, TBandType::btData, 4, 0).Text(), "");
}

TEST_F(PaddockMatchTest, WithOnePastoralBlockTheBlockColumnIsHidden) {
    // Owns the farm used below, so it has to stay alive as long as the form.
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TPastoralBlockList& blocks = farm.Plan()->Blocks().PastoralList();
    while (blocks.Count() > 0) blocks.CloseItem(0);
    auto& only = static_cast<TPastoralBlock&>(*blocks.AddItem());
    TPaddockList& paddocks = only.Paddocks().List();
    while (paddocks.Count() > 0) paddocks.CloseItem(0);
    // The block's paddocks were emptied first, so the drop-down can be compared with exactly A and
    // B.
    for (const char* name : {"A", "B"}) paddocks.AddPaddock()->SetName(name);
    TfrmPaddockMatch form;
    open(form, *farm.Plan());
    EXPECT_FALSE(form.Frame().ShowsBlocks());
    // Hiding means a width of 0 in all three bands. The span drops to 1 as well, and the farm
    // heading moves to column 5, because a heading that began in the hidden column would be lost.
    for (const TBandType band : {TBandType::btColHeader, TBandType::btData, TBandType::btTotal}) {
        EXPECT_DOUBLE_EQ(cell(form, band, 4, 0).ColWidth, 0.0);
        EXPECT_EQ(cell(form, band, 4, 0).ColSpan, 1);
    }
    EXPECT_EQ(cell(form, TBandType::btColHeader, 5, 0).Text(), "Verdane");
    // No block was picked in this row, yet the paddocks are offered: the single block is taken as
    // chosen.
    EXPECT_EQ(list(form, 5, 0), (Texts{"<Create New>", "A", "B"}));
}

TEST_F(PaddockMatchTest, LaterUndoesThePlanToTheCreationAndProceedKeepsIt) {
    // Later runs first because it puts N1 back. Proceed leaves the paddock renamed, so in the
    // other order the Later pass would not start from N1.
    for (const bool isProceed : {false, true}) {
        SCOPED_TRACE(isProceed ? "Proceed" : "Later");
        // Saved before the form is created, so the undo has the state with the old name to go back
        // to.
        wedge.plan().SaveSnapshot();
        TfrmPaddockMatch form;
        open(form, wedge.plan());
        wedge.northPaddocks[0]->SetName(isProceed ? "Kept" : "Changed");
        int closes = 0;
        form.OnClose = [&closes] { ++closes; };
        if (isProceed)
            form.btnOKClick();
        else
            form.btnCancelClick();
        EXPECT_EQ(form.OK(), isProceed);
        EXPECT_EQ(closes, 1);
        // Read through the pointer taken before the undo, so the undo must restore this paddock in
        // place and not replace it.
        EXPECT_EQ(wedge.northPaddocks[0]->Name(), isProceed ? "Kept" : "N1");
    }
}

TEST_F(PaddockMatchTest, TheDataLinkerAsksThroughBothDialogsAndAppliesTheMatches) {
    VerdanePersist().SetAsBool("dlcovers", true);
    TDataLinkerForms forms;
    // Declared after forms, so the scope ends before the object it refers to is destroyed.
    const DataLinkerDialogsScope scope(forms);
    // The list is sorted by name first: "Far Corner" comes before "N2".
    source.GetPaddock(0).ProviderName = "B";
    source.GetPaddock(1).ProviderName = "Acme Data";
    std::string asked;
    TfrmDLDialog::ShowRunner() = [&asked](TfrmDLDialog& shown) {
        asked = shown.lblText1();
        shown.btnYesClick();
    };
    Texts shownRows;
    // The rows arrive with matches already made. N2 was found by name in North although its
    // incoming block is Home; Far Corner has no namesake and starts in North as a new paddock.
    TfrmPaddockMatch::ShowRunner() = [&](TfrmPaddockMatch& shown) {
        for (int row = 0; row < 2; ++row)
            shownRows.push_back(cell(shown, TBandType::btData, 4, row).Text() + "/" +
                                cell(shown, TBandType::btData, 5, row).Text());
        // The list comes sorted by name; the unmatched one goes to South as a new paddock.
        edit(shown, 4, 0, "South");
        shown.btnOKClick();
    };
    EXPECT_TRUE(source.ApplyToFarm(wedge.home()));
    EXPECT_EQ(asked,
              "Verdane has received data for this farm from Acme Data,B:\r\r\xE2\x80\xA2  2 "
              "Paddocks\r\rDo you want to add this data?");
    EXPECT_EQ(shownRows, (Texts{"North/<Create New>", "North/N2"}));
    // The matched paddock takes over the incoming area, while the unmatched one is appended to
    // South as its seventh paddock. North keeps its six, so moving the row to South left nothing
    // behind there.
    EXPECT_FLOAT_EQ(wedge.northPaddocks[1]->Area(), 2.5f);
    const TPaddockData& south = wedge.south->Paddocks();
    ASSERT_EQ(south.Count(), 7);
    EXPECT_EQ(south.GetPaddock(6)->Name(), "Far Corner");
    EXPECT_EQ(wedge.north->Paddocks().Count(), 6);
}

// Later here is not a full undo: N2, matched by name before the window opened, still receives its
// area of 2.5. Far Corner is not created, so both blocks keep six paddocks, and ApplyToFarm
// returns false.
TEST_F(PaddockMatchTest, LaterInTheMatchAppliesOnlyTheMatchedRowsAndDeclines) {
    VerdanePersist().SetAsBool("dlcovers", true);
    TDataLinkerForms forms;
    const DataLinkerDialogsScope scope(forms);
    TfrmDLDialog::ShowRunner() = [](TfrmDLDialog& shown) { shown.btnYesClick(); };
    // Counts the windows shown, to prove that the false result came from the match grid and not
    // from an earlier exit.
    int shown = 0;
    TfrmPaddockMatch::ShowRunner() = [&shown](TfrmPaddockMatch& form) {
        ++shown;
        form.btnCancelClick();
    };
    EXPECT_FALSE(source.ApplyToFarm(wedge.home()));
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(wedge.northPaddocks[1]->Area(), 2.5f);
    EXPECT_EQ(wedge.north->Paddocks().Count(), 6);
    EXPECT_EQ(wedge.south->Paddocks().Count(), 6);
}

}  // namespace
}  // namespace verdane::test
