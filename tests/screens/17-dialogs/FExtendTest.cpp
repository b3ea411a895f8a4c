// The extend wizard's plain half: the template rows of a farm, the automatic templates, the
// template grid and its edits, the pages and Go on a standard farm.
#include "screens/17-dialogs/FExtend.h"

#include "../../farm/FarmTestSupport.h"
#include "../../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "farm/Target.h"
#include "farm/Warnings.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/TransferOut.h"
#include "platform/rtl/Error.h"
#include "screens/17-dialogs/ExtendData.h"
#include "shell/FilerDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Names = std::vector<std::string>;

// The first line where two texts differ, with its number, for a readable failure.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) {
            // On a last line without a line break find gives npos; the length is then larger than
            // the rest of the text, and substr cuts it off at the end.
            const std::size_t endA = a.find('\n', i);
            const std::size_t endB = b.find('\n', i);
            return "line " + std::to_string(line) + ": " + a.substr(start, endA - start) + " | " +
                   b.substr(start, endB - start);
        }
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    // Reached when one text is the beginning of the other, or when both are equal, which gives an
    // empty string.
    return a.size() == b.size() ? "" : "one text ends at line " + std::to_string(line);
}

// System 2 from June of the start year, in a root of its own.
class ExtendTest : public ::testing::Test {
protected:
    // The undo log is shared by the whole process, so it is emptied before and after each test;
    // entries left by another test would upset the counts. The dialog gets the farm once it has
    // been filled.
    explicit ExtendTest(int startYear = 2020) {
        UndoLog().Clear();
        farm.SetName("System 2");
        TFarmGenerator().FillStandardFarm(farm, 2, false, startYear);
        dialog.SetFarm(&farm);
    }
    ~ExtendTest() override { UndoLog().Clear(); }

    TPlan& plan() { return *farm.Plan(); }
    TEnterprise& dairy() { return *plan().Enterprises().GetEnterprise(0); }
    // Throws when nothing matches, so a missing mob ends the test with its name instead of a null
    // dereference. The name compared is the mob's present one, so a test that renames a mob must
    // fetch it before.
    TMob& mobNamed(const std::string& name) {
        TMobList& mobs = dairy().Mobs();
        for (int i = 0; i < mobs.Count(); ++i)
            if (mobs.GetMob(i)->Name() == name) return *mobs.GetMob(i);
        throw Error("no mob " + name);
    }
    // Looks through the blocks and the mobs alike in table order and returns the first match.
    TExtendItem& rowNamed(const std::string& name) {
        TExtendData& data = dialog.Data();
        for (int r = 0; r < data.RowCount(); ++r)
            if (data.Rows(r)->Name() == name) return *data.Rows(r);
        throw Error("no row " + name);
    }
    // Gives -1 for a missing row, for tests that need the row number to address a grid cell.
    int rowIndex(const std::string& name) {
        TExtendData& data = dialog.Data();
        for (int r = 0; r < data.RowCount(); ++r)
            if (data.Rows(r)->Name() == name) return r;
        return -1;
    }
    Names rowNames() {
        Names names;
        for (int r = 0; r < dialog.Data().RowCount(); ++r)
            names.push_back(dialog.Data().Rows(r)->Name());
        return names;
    }
    // The grid's cell as its handler fills it, the drop-down list too when asked.
    TReportCell& cell(TBandType band, int col, int row, bool needsList = false) {
        // Each call replaces the previous cell, so a returned reference holds only until the next
        // call. Text or items needed for longer have to be copied.
        m_cell = std::make_unique<TReportCell>(&dialog.FairReport());
        m_cell->Col = col;
        m_cell->Row = row;
        m_cell->NeedsList = needsList;
        RAdudIvaruvBand& which = band == TBandType::btColHeader ? dialog.FairReport().ColHeader()
                                                                : dialog.FairReport().Data();
        which.OnGetCell(dialog.FairReport(), *m_cell);
        return *m_cell;
    }
    // An edit of a data cell, as the grid hands it over.
    void edit(int col, int row, const std::string& text) {
        // The handler gets a fresh cell that carries just position and text, so it must find the
        // row's object from those alone.
        TReportCell edited(&dialog.FairReport());
        edited.Col = col;
        edited.Row = row;
        edited.SetText(text);
        dialog.FairReport().Data().OnAfterEdit(dialog.FairReport(), edited);
    }
    // The rows are made on showing, so names a test wants in them have to be set before this call.
    // The assertion in here leaves only this helper when it fails; the test itself goes on.
    void toTemplates() {
        dialog.FormShow();
        dialog.btnNextClick();
        ASSERT_TRUE(dialog.DefinePage());
    }

    ScratchSettings settings;
    // Declaration order matters from here on: the handler captures the list, the farm lives in the
    // root and the dialog points to the farm. Destruction runs backwards, so the dialog goes
    // before the farm it works on.
    std::vector<std::string> warnings;
    WarningHandler m_warnings{[this](const std::string& text) { warnings.push_back(text); }};
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TfrmExtend dialog;
    std::unique_ptr<TReportCell> m_cell;
};

TEST_F(ExtendTest, BlocksOfOneNameInTwoPlansMakeOneRowAndTheLandHeaderSpansTheBlocks) {
    TPlan& first = plan();
    const int firstBlocks = first.Blocks().PastoralList().Count();
    ASSERT_GT(firstBlocks, 0);
    TPastoralBlock& north = *first.Blocks().PastoralList().GetBlock(0);
    north.SetName("North");
    // The second plan repeats one name of the first and adds one of its own, so the two together
    // must give the first plan's rows plus one.
    auto& second = *static_cast<TPlan*>(farm.Plans().AddItem());
    auto& secondNorth = *static_cast<TPastoralBlock*>(second.Blocks().PastoralList().AddItem());
    secondNorth.SetName("North");
    auto& south = *static_cast<TPastoralBlock*>(second.Blocks().PastoralList().AddItem());
    south.SetName("South Only");

    dialog.Data().FillFromFarm(farm);

    TExtendGroup& blocks = dialog.Data().Blocks();
    ASSERT_EQ(blocks.Count(), firstBlocks + 1);
    TExtendItem& row = blocks.GetItem(0);
    EXPECT_EQ(row.Name(), "North");
    EXPECT_TRUE(row.IsBlock());
    // The merged row keeps the blocks of both plans, in plan order, so that one template choice
    // can serve every plan of the farm.
    EXPECT_EQ(row.List(), (std::vector<TFarmObject*>{&north, &secondNorth}));
    EXPECT_EQ(row.Header(), "Land");
    // Only the first row of the group carries the header and the span over all of its rows; the
    // rows after it have span 0 and no text, as they lie under the spanned cell.
    EXPECT_EQ(row.Span(), firstBlocks + 1);
    EXPECT_EQ(blocks.GetItem(firstBlocks).Name(), "South Only");
    EXPECT_EQ(blocks.GetItem(firstBlocks).Span(), 0);
    EXPECT_EQ(blocks.GetItem(firstBlocks).Header(), "");
}

TEST_F(ExtendTest, OnlyMobsWithAnimalsAtTheRunsEndGetRowsUnderTheirEnterprise) {
    // This mob has a name but no animals, so a missing row can only be due to its being empty and
    // not to a missing name.
    TMob& empty = *dairy().Mobs().AddSpeciesItem(dairy().Species());
    empty.Names().SetByCode(farm.FarmCal()->Run()->Start1Code(), "Nobody Here");

    dialog.Data().FillFromFarm(farm);

    const Names names = rowNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Nobody Here"), 0);
    ASSERT_EQ(dialog.Data().Count(), 1);
    TExtendGroup& group = dialog.Data().GetGroup(0);
    EXPECT_EQ(group.Name(), dairy().Name());
    EXPECT_EQ(group.ImageIndex(), 2);
    ASSERT_GT(group.Count(), 0);
    EXPECT_EQ(group.GetItem(0).Header(), dairy().Name());
    EXPECT_EQ(group.GetItem(0).Span(), group.Count());
    const TExtendItem& cows = rowNamed("Cows");
    EXPECT_FALSE(cows.IsBlock());
    EXPECT_EQ(cows.List(), std::vector<TFarmObject*>{&mobNamed("Cows")});
    // Table order: the blocks first, then the groups; nothing past the end.
    EXPECT_TRUE(dialog.Data().Rows(0)->IsBlock());
    EXPECT_EQ(dialog.Data().Rows(dialog.Data().RowCount()), nullptr);
    EXPECT_EQ(dialog.Data().Rows(-1), nullptr);
}

TEST(ExtendHelpLine, NamesTheYearToComeByTheRunsLength) {
    // The year to come is one more than the full years of the run: 12 months lead to the second
    // year, 48 to the fifth. A length outside these four falls back to the wording without
    // numbers, as 49 does.
    const std::pair<int, const char*> rows[] = {
        {12, "Events etc. for the second year will be copied from each template's first year."},
        {24, "Events etc. for the third year will be copied from each template's second year."},
        {36, "Events etc. for the fourth year will be copied from each template's third year."},
        {48, "Events etc. for the fifth year will be copied from each template's fourth year."},
        {49, "Events etc. for the additional year will be copied from each template."},
    };
    for (const auto& [months, line] : rows) EXPECT_EQ(TfrmExtend::HelpLineFor(months), line);
}

TEST_F(ExtendTest, ShowingOpensPageOneWithThisFileAndTheRunsHelpLine) {
    // The run's length is set before the showing, because the help line is worked out from it
    // then: 24 months make the coming year the third.
    farm.FarmCal()->Run()->SetCount(24);
    dialog.FormShow();
    EXPECT_EQ(dialog.Caption(), "Extend System 2 One Year");
    EXPECT_FALSE(dialog.DefinePage());
    EXPECT_EQ(dialog.Header(), "Select Source Farm");
    EXPECT_EQ(dialog.BackCaption(), "Cancel");
    EXPECT_EQ(dialog.NextCaption(), "Next >");
    EXPECT_FALSE(dialog.SourceExternal());
    EXPECT_FALSE(dialog.SelectEnabled());
    EXPECT_TRUE(dialog.NextEnabled());
    EXPECT_NE(dialog.HelpLine().find("third"), std::string::npos);
    EXPECT_EQ(dialog.FairReport().Data().RowCount(), dialog.Data().RowCount());

    // Another file needs a file before Next; Cancel closes with the farm unchanged.
    dialog.btnSourceExternalClick();
    EXPECT_FALSE(dialog.NextEnabled());
    EXPECT_TRUE(dialog.FileFieldEnabled());
    // Next is called although it is disabled, to show that the handler itself refuses to leave the
    // page without a file and does not rely on the button's state.
    dialog.btnNextClick();
    EXPECT_FALSE(dialog.DefinePage());
    dialog.btnBackClick();
    EXPECT_TRUE(dialog.Closed());
    EXPECT_FALSE(dialog.OK());
    EXPECT_EQ(farm.FarmCal()->Run()->Count(), 24);
}

TEST_F(ExtendTest, TheLocalFileDialogOffersEveryFarmFileFormByItsOwnPattern) {
    const TFileDialogOptions options = TfrmExtend::SourceFileOptions();
    EXPECT_EQ(options.Title, "Select Source Farm");
    EXPECT_EQ(options.Filter, "Verdane Files|*.vdnd;*.brkd;*.brk;*.vdn");
    dialog.FormShow();
    dialog.btnSourceExternalClick();
    TFileDialogOptions asked;
    // The lambda takes the place of the file dialog: it keeps the options it was offered and
    // returns an empty name, which stands for a cancelled choice. File name and external farm must
    // then stay empty.
    dialog.edtFileNameButtonClick([&asked](const TFileDialogOptions& shown) {
        asked = shown;
        return std::string();
    });
    EXPECT_EQ(asked.Title, "Select Source Farm");
    EXPECT_EQ(dialog.FileName(), "");
    EXPECT_EQ(dialog.ExternalFarm(), nullptr);
}

TEST_F(ExtendTest, TheSourcesOwnBlocksAndMobsBecomeTheAutomaticTemplates) {
    toTemplates();
    EXPECT_EQ(dialog.Header(), "Define Templates");
    EXPECT_EQ(dialog.BackCaption(), "< Back");
    EXPECT_EQ(dialog.NextCaption(), "Go");
    // With this file as the source, the farm's own working plan provides the templates, so each
    // row finds its namesake in the farm itself.
    EXPECT_EQ(dialog.SrcPlan(), &plan());
    EXPECT_EQ(dialog.Data().SrcPlan(), &plan());
    TPastoralBlock& block = *plan().Blocks().PastoralList().GetBlock(0);
    TExtendItem& blockRow = rowNamed(block.Name());
    EXPECT_EQ(blockRow.Source(), &block);
    EXPECT_EQ(blockRow.NewName(), block.Name());
    EXPECT_FALSE(blockRow.Sources().empty());
    TExtendItem& cows = rowNamed("Cows");
    EXPECT_EQ(cows.Source(), &mobNamed("Cows"));
    EXPECT_EQ(cows.NewName(), "Cows");
    EXPECT_EQ(cows.SourceName(), "Cows");
}

TEST_F(ExtendTest, ABlockWithoutANamesakeTakesTheSourcesFirstBlockAndKeepsItsName) {
    TPastoralBlock& first = *plan().Blocks().PastoralList().GetBlock(0);
    // The showing has to come before the renaming, since it fixes the row's name. Next then looks
    // for that old name in the source and finds none.
    dialog.FormShow();
    // The farm's block is renamed after the rows were made: the source has no block of that name.
    TExtendItem& row = *dialog.Data().Rows(0);
    const std::string rowName = row.Name();
    first.SetName("Renamed");
    dialog.btnNextClick();
    EXPECT_EQ(row.Source(), &first);
    // The new name is the row's own, not "Renamed" from the template, so the farm's block does not
    // take over another block's name.
    EXPECT_EQ(row.NewName(), rowName);
}

// Starts the run a year earlier, so that June 2019 to May 2020 matches the 2019/20 in the names
// below.
class ExtendTest2019 : public ExtendTest {
protected:
    ExtendTest2019() : ExtendTest(2019) {}
};

TEST_F(ExtendTest2019, AnAutomaticNewNameMovesTheRunsYearsOn) {
    TMob& cows = mobNamed("Cows");
    // Set under the run's first month and before the showing, so that the row is already made with
    // the dated name.
    cows.Names().SetByCode(farm.FarmCal()->Run()->Start1Code(), "Cows 2019/20");
    toTemplates();
    EXPECT_EQ(rowNamed("Cows 2019/20").NewName(), "Cows 2020/21");

    // The same step on an item of its own: both halves of the year pair move on by one, 2019/20 to
    // 2020/21, and the text before them stays.
    TExtendItem item("Heifers", false);
    item.SetNewName("Heifers 2019/20");
    item.IncNewNameYear(2009, 2030);
    EXPECT_EQ(item.NewName(), "Heifers 2020/21");
}

TEST_F(ExtendTest, TheGridShowsTheObjectsTheirTemplatesAndNewNames) {
    toTemplates();
    EXPECT_EQ(cell(TBandType::btColHeader, 0, 0).Text(), "Object");
    // The first heading covers two columns, since an object takes the group's name in column 0 and
    // its own in column 1.
    EXPECT_EQ(cell(TBandType::btColHeader, 0, 0).ColSpan, 2);
    EXPECT_DOUBLE_EQ(cell(TBandType::btColHeader, 0, 0).ColWidth, 0.7);
    EXPECT_EQ(cell(TBandType::btColHeader, 2, 0).Text(), "Template");
    EXPECT_DOUBLE_EQ(cell(TBandType::btColHeader, 2, 0).ColWidth, 1.5);
    EXPECT_EQ(cell(TBandType::btColHeader, 3, 0).Text(), "New Name");

    TExtendData& data = dialog.Data();
    const int blockCount = data.Blocks().Count();
    EXPECT_EQ(cell(TBandType::btData, 0, 0).Text(), "Land");
    EXPECT_EQ(cell(TBandType::btData, 0, 0).RowSpan, blockCount);
    EXPECT_EQ(cell(TBandType::btData, 1, 0).Text(), data.Rows(0)->Name());
    EXPECT_EQ(cell(TBandType::btData, 2, 0).Text(), data.Rows(0)->SourceName());
    EXPECT_EQ(cell(TBandType::btData, 2, 0).TextColor, RGB(47, 25, 25));
    EXPECT_EQ(cell(TBandType::btData, 2, 0).State(), TCellState::csEditable);
    // A block's new name cannot be edited: its cell is shaded and blank although the row itself
    // has one. Only mob rows offer that column for typing.
    EXPECT_TRUE(cell(TBandType::btData, 3, 0).Shaded);
    EXPECT_EQ(cell(TBandType::btData, 3, 0).Text(), "");
    EXPECT_EQ(cell(TBandType::btData, 3, 0).State(), TCellState::csDisplay);
    Names blockChoices = {"<None>"};
    for (int b = 0; b < plan().Blocks().PastoralList().Count(); ++b)
        blockChoices.push_back(plan().Blocks().PastoralList().GetBlock(b)->Name());
    // The drop-down list is asked for here through NeedsList; it starts with the choice of no
    // template and follows the order of the source's blocks.
    EXPECT_EQ(cell(TBandType::btData, 2, 0, true).Items, blockChoices);

    const int cows = rowIndex("Cows");
    ASSERT_GE(cows, blockCount);
    // The mob rows start right after the blocks, so row blockCount is the first of the
    // enterprise's group and shows its name.
    EXPECT_EQ(cell(TBandType::btData, 0, blockCount).Text(), dairy().Name());
    // The template column shows the long name, while the new name is built from the short one.
    EXPECT_EQ(cell(TBandType::btData, 2, cows).Text(), mobNamed("Cows").LongName());
    EXPECT_EQ(cell(TBandType::btData, 3, cows).Text(), "Cows");
    EXPECT_EQ(cell(TBandType::btData, 3, cows).State(), TCellState::csEditable);
    // The cows' choices: every source mob of their species and a like class, by long name.
    const Names choices = cell(TBandType::btData, 2, cows, true).Items;
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(choices.front(), "<None>");
    EXPECT_NE(std::find(choices.begin(), choices.end(), mobNamed("Cows").LongName()),
              choices.end());
}

TEST_F(ExtendTest, ATypedNewNameSurvivesATemplateChangeAndAFollowingOneFollows) {
    toTemplates();
    const int cows = rowIndex("Cows");
    ASSERT_GE(cows, 0);
    // Another mob row of the farm, whose template is another mob than the cows.
    int other = -1;
    // The search starts behind the block rows, because the edits below cast the source to a mob.
    for (int r = dialog.Data().Blocks().Count(); r < dialog.Data().RowCount() && other < 0; ++r)
        if (r != cows && dialog.Data().Rows(r)->Source() &&
            dialog.Data().Rows(r)->Source() != &mobNamed("Cows"))
            other = r;
    ASSERT_GE(other, 0);
    TExtendItem& otherRow = *dialog.Data().Rows(other);
    auto& otherMob = static_cast<TMob&>(*otherRow.Source());
    TExtendItem& cowsRow = *dialog.Data().Rows(cows);
    int changes = 0;
    dialog.OnChange = [&changes] { ++changes; };

    // The cows' new name still equals their template's: it follows the new template.
    edit(2, cows, otherMob.LongName());
    EXPECT_EQ(cowsRow.Source(), &otherMob);
    EXPECT_EQ(cowsRow.NewName(), otherMob.Name());
    EXPECT_EQ(changes, 1);

    // A typed name stays whatever the template.
    edit(3, cows, "Milkers");
    edit(2, cows, mobNamed("Cows").LongName());
    EXPECT_EQ(cowsRow.Source(), &mobNamed("Cows"));
    EXPECT_EQ(cowsRow.NewName(), "Milkers");

    // "<None>" takes a following name away; a template chosen then gives its name.
    otherRow.SetNewName(otherRow.SourceName());
    edit(2, other, "<None>");
    EXPECT_EQ(otherRow.Source(), nullptr);
    EXPECT_EQ(otherRow.NewName(), "");
    edit(2, other, otherMob.LongName());
    EXPECT_EQ(otherRow.NewName(), otherMob.Name());

    // A block row takes the source's block of the chosen name.
    TPastoralBlock& block = *plan().Blocks().PastoralList().GetBlock(0);
    // Block rows go by the plain block name and not by a long name, and they too can be cleared
    // and chosen again.
    edit(2, 0, "<None>");
    EXPECT_EQ(dialog.Data().Rows(0)->Source(), nullptr);
    edit(2, 0, block.Name());
    EXPECT_EQ(dialog.Data().Rows(0)->Source(), &block);
}

TEST_F(ExtendTest, BackAndNextWithTheSameSourceKeepTheChosenTemplates) {
    toTemplates();
    const int cows = rowIndex("Cows");
    // Three choices that the automatic step would never make by itself, so any rerun of it on the
    // second Next would show.
    edit(2, cows, "<None>");
    edit(3, cows, "Milkers");
    edit(2, 0, "<None>");
    dialog.btnBackClick();
    EXPECT_FALSE(dialog.DefinePage());
    EXPECT_FALSE(dialog.Closed());
    EXPECT_EQ(dialog.BackCaption(), "Cancel");
    // The source is still the same plan, so Next must not make the templates again. A cleared
    // template has to survive as well, and not be taken for one still to be filled.
    dialog.btnNextClick();
    EXPECT_TRUE(dialog.DefinePage());
    EXPECT_EQ(rowNamed("Cows").Source(), nullptr);
    EXPECT_EQ(rowNamed("Cows").NewName(), "Milkers");
    EXPECT_EQ(dialog.Data().Rows(0)->Source(), nullptr);
}

TEST_F(ExtendTest, GoExtendsTheRunInOneRatifiedUndoStepThatUndoes) {
    // Taken before the dialog does anything, so the comparison at the end also covers changes that
    // showing the pages might make.
    const std::string before = farm.ToJSON();
    const TMonthRange& run = *farm.FarmCal()->Run();
    ASSERT_EQ(run.Count(), 12);
    toTemplates();
    // Emptied after the pages have been passed, so that the single entry counted below can only
    // come from Go.
    UndoLog().Clear();

    dialog.btnNextClick();

    EXPECT_TRUE(dialog.OK());
    EXPECT_TRUE(dialog.Closed());
    EXPECT_EQ(run.Count(), 24);
    // The run grows from 12 to 24 months, but the displayed range keeps its length of 12.
    EXPECT_EQ(farm.FarmCal()->Display()->Count(), 12);
    // Plan and target name themselves as their template, since the source is this very farm.
    EXPECT_EQ(plan().ExtendTemplate(), &plan());
    EXPECT_EQ(farm.Target().ExtendTemplate(), &farm.Target());
    ASSERT_EQ(UndoLog().Count(), 1);
    const TUndoLogItem& entry = UndoLog().GetItem(0);
    EXPECT_TRUE(entry.Ratified());
    EXPECT_EQ(entry.Caption(), "Extend One Year");
    EXPECT_EQ(warnings, std::vector<std::string>{});
    // The next edit keeps the extension's entry.
    UndoLog().Add("", "Name", "North");
    EXPECT_EQ(UndoLog().Count(), 2);

    // Goes back to the moment the extension began, which also passes the later entry. The farm's
    // whole JSON has to match, not just the run's length.
    farm.Undo(entry.Began());
    EXPECT_EQ(run.Count(), 12);
    const std::string after = farm.ToJSON();
    EXPECT_TRUE(after == before) << firstDifference(after, before);
}

// The entry does not wait for a change to reach the root: with the root's notification held
// back, the next edit's entry would otherwise drop it.
TEST_F(ExtendTest, GoRatifiesItsEntryEvenWhenNoChangeReachesTheRoot) {
    toTemplates();
    UndoLog().Clear();
    {
        const SuppressGuard quiet(root);
        // The guard covers Go alone; it ends with the block, so notifications work again when the
        // next entry is added below.
        dialog.btnNextClick();
    }
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_TRUE(UndoLog().GetItem(0).Ratified());
    UndoLog().Add("", "Name", "North");
    EXPECT_EQ(UndoLog().GetItem(0).Caption(), "Extend One Year");
}

TEST_F(ExtendTest, GoCountsTheTransfersThatFindNoDestinationNextYear) {
    int transfers = 0;
    TMobList& mobs = dairy().Mobs();
    for (int m = 0; m < mobs.Count(); ++m) {
        TEventList& events = mobs.GetMob(m)->Events();
        for (int i = 0; i < events.Count(); ++i)
            if (auto* transfer = dynamic_cast<TTransferOut*>(events.GetEvent(i))) {
                // Gives every transfer a destination that no mob is called, so none can be found
                // in the added year.
                transfer->Dest().Mob().SetName("Nowhere");
                ++transfers;
            }
    }
    // Without a transfer in the standard farm the test would prove nothing, so this fails it
    // early.
    ASSERT_GT(transfers, 0);
    toTemplates();
    dialog.btnNextClick();
    ASSERT_EQ(warnings.size(), 1u);
    // The expected number is read from the farm and not from the transfers counted above, as the
    // two need not agree; the count above only shows that there was something to miss. The ending
    // follows the number, with no "s" for exactly 1.
    const std::int32_t missing = farm.ExtendWarning1();
    ASSERT_GT(missing, 0);
    EXPECT_EQ(warnings[0], "Warning - Verdane could not set a destination mob for " +
                               std::to_string(missing) + " future stock transfer event" +
                               (missing == 1 ? "" : "s") + ".");
    // Transfers without a destination bring a warning, but they do not stop the extension.
    EXPECT_TRUE(dialog.OK());
}

class ExtendFromAnotherFile : public ExtendTest {
protected:
    // Builds the farm in a root of its own that ends with this function, so the dialog can get at
    // it only through the saved file. The first block's new name has no namesake in the farm being
    // extended.
    std::string saved(const std::string& name) {
        const std::string file = folder / name;
        TFarmData other{nullptr};
        TFarm& source = *other.AddFarm();
        source.SetName("Source");
        TFarmGenerator().FillStandardFarm(source, 2, false, 2020);
        source.Plan()->Blocks().PastoralList().GetBlock(0)->SetName("Elsewhere");
        source.SaveToZipFile(file);
        return file;
    }
    verdane::testing::ScratchFolder folder;
};

TEST_F(ExtendFromAnotherFile, ACloudFileChosenWithSelectIsTheSource) {
    // Home and data folders are moved into the scratch folder before settings and cloud objects
    // are made, so that the cached file does not land in the real user's folders. The settings and
    // the root declared below hide the fixture's members of the same name; the farm being extended
    // still belongs to the fixture's root.
    const verdane::testing::EnvironmentGuard home("HOME", folder / "home");
    const verdane::testing::EnvironmentGuard data("XDG_DATA_HOME", folder / "home/data");
    const verdane::testing::EnvironmentGuard config("XDG_CONFIG_HOME", folder / "home/config");
    const verdane::testing::EnvironmentGuard cache("XDG_CACHE_HOME", folder / "home/cache");
    const ScratchSettings settings;
    TFarmData root{nullptr};
    TCloudFarm& cloudFarm = *root.Cloud().Farms().Add();
    cloudFarm.SetID(5);
    cloudFarm.SetName("Source");
    TCloudModel& model = *cloudFarm.Folders().FindOrCreateByName("Scenarios")->Models().Add();
    model.SetID(77);
    model.SetName("Base");
    {
        // The source farm is closed and gone before the dialog loads it, so what it finds can only
        // come from the cache.
        TFarmData other{nullptr};
        TFarm& source = *other.AddFarm();
        TFarmGenerator().FillStandardFarm(source, 2, false, 2020);
        source.SetName("Source");
        ASSERT_TRUE(model.Files().Current()->SaveToCache(source, false));
        other.CloseAll();
    }
    int asked = 0;
    TCloudModel* answer = nullptr;
    // Captures the answer by reference, so setting it later changes what the same lambda returns:
    // first null, which stands for a choice not made, then the model.
    const auto choose = [&asked, &answer] {
        ++asked;
        return answer;
    };
    dialog.FormShow();
    EXPECT_FALSE(dialog.SelectEnabled());
    // With this file as the source, Select must do nothing, not even ask; the count stays at 0.
    dialog.btnSelectClick(choose);
    EXPECT_EQ(asked, 0);
    dialog.btnSourceExternalClick();
    EXPECT_TRUE(dialog.SelectEnabled());
    dialog.btnSelectClick(choose);
    EXPECT_EQ(asked, 1);
    // Asked once, but without a model chosen nothing is loaded.
    EXPECT_EQ(dialog.ExternalFarm(), nullptr);
    answer = &model;
    dialog.btnSelectClick(choose);
    EXPECT_EQ(dialog.FileName(), model.PseudoFileName());
    ASSERT_NE(dialog.ExternalFarm(), nullptr);
    EXPECT_EQ(dialog.ExternalFarm()->Name(), "Source");
    EXPECT_TRUE(dialog.NextEnabled());
    dialog.btnNextClick();
    EXPECT_EQ(dialog.SrcPlan(), dialog.ExternalFarm()->Plan());
}

TEST_F(ExtendFromAnotherFile, TheOtherFilesWorkingPlanIsTheSourceAndTheExtensionRuns) {
    const std::string file = saved("source.vdnd");
    dialog.FormShow();
    dialog.btnSourceExternalClick();
    // The chooser returns the full path, while the dialog shows just the file's name.
    dialog.edtFileNameButtonClick([&file](const TFileDialogOptions&) { return file; });
    EXPECT_EQ(dialog.FileName(), "source.vdnd");
    ASSERT_NE(dialog.ExternalFarm(), nullptr);
    EXPECT_TRUE(dialog.NextEnabled());

    dialog.btnNextClick();
    TPlan* source = dialog.ExternalFarm()->Plan();
    EXPECT_EQ(dialog.SrcPlan(), source);
    // The block renamed in the other file has no namesake there: the first block stands in.
    EXPECT_EQ(dialog.Data().Rows(0)->Source(), source->Blocks().PastoralList().GetBlock(0));
    EXPECT_EQ(rowNamed("Cows").Source()->Name(), "Cows");
    // Both farms have a mob called "Cows", so equal names prove nothing; the pointer shows that
    // the template comes from the other file.
    EXPECT_NE(rowNamed("Cows").Source(), &mobNamed("Cows"));

    dialog.btnNextClick();
    EXPECT_TRUE(dialog.OK());
    EXPECT_EQ(farm.FarmCal()->Run()->Count(), 24);
    // Nothing of the farm leans on the other file's farm, which goes with the dialog.
    EXPECT_EQ(plan().ExtendTemplate(), &plan());
    EXPECT_EQ(mobNamed("Cows").ExtendTemplate(), &mobNamed("Cows"));
}

TEST_F(ExtendFromAnotherFile, AFileThatCannotBeReadLeavesTheDialogAsItWas) {
    const std::string good = saved("source.vdnd");
    const std::string bad = folder / "broken.vdnd";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the dialog reads it.
    std::ofstream(bad) << "not a farm";
    dialog.FormShow();
    dialog.btnSourceExternalClick();
    dialog.LoadSourceFile(good);
    TFarm* loaded = dialog.ExternalFarm();
    // The error reaches the caller, and the farm loaded before must still be the same object under
    // the same file name. The new farm may therefore take its place only once it has been read in
    // full.
    EXPECT_THROW(dialog.LoadSourceFile(bad), std::exception);
    EXPECT_EQ(dialog.ExternalFarm(), loaded);
    EXPECT_EQ(dialog.FileName(), "source.vdnd");
    EXPECT_FALSE(dialog.DefinePage());
}

TEST_F(ExtendFromAnotherFile, ASecondFileLeavesNoRowOnTheFirstFilesObjects) {
    const std::string first = saved("first.vdnd");
    const std::string second = saved("second.vdnd");
    dialog.FormShow();
    dialog.btnSourceExternalClick();
    dialog.LoadSourceFile(first);
    dialog.btnNextClick();
    // Shows that the rows really pointed into the first file, without which the check for null
    // below would pass on its own.
    ASSERT_NE(rowNamed("Cows").Source(), nullptr);
    dialog.btnBackClick();

    dialog.LoadSourceFile(second);

    EXPECT_EQ(dialog.FileName(), "second.vdnd");
    EXPECT_EQ(dialog.SrcPlan(), nullptr);
    // Checked before Next is pressed: loading alone has to clear each row, since a source left
    // over would point into a farm that the dialog has replaced.
    for (int r = 0; r < dialog.Data().RowCount(); ++r)
        EXPECT_EQ(dialog.Data().Rows(r)->Source(), nullptr) << dialog.Data().Rows(r)->Name();
    // The new file is a new source: its templates are made again.
    dialog.btnNextClick();
    EXPECT_EQ(dialog.SrcPlan(), dialog.ExternalFarm()->Plan());
    EXPECT_NE(rowNamed("Cows").Source(), nullptr);
}

}  // namespace
}  // namespace verdane::test
