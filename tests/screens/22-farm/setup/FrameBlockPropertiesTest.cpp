/*
 * Drives the property screens of pastoral, forestry and other blocks, and of the block groups,
 * without widgets: a view is put on a block, values go in through its fields, and the block is
 * read back. Each test builds its farm first and then calls show(), since the view fills its
 * fields from the farm as it stands. The area tests also install their own dialog makers for a
 * scope, so the block-area check answers without a user. Captions, help pages and ids are spelled
 * out, so a change of them in a screen has to be repeated here.
 */
#include "screens/22-farm/setup/FrameBlockProperties.h"

#include "SetupScreenTestSupport.h"
#include "farm/Blocks.h"
#include "farm/ForestryBlock.h"
#include "farm/General.h"
#include "farm/OtherBlock.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/17-dialogs/FBlockArea.h"
#include "shell/FrameTitle.h"
#include "shell/TreeDialogMakers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The helpers reach into the plan of m_farm, so pastoral(), addForest() and addOther() may be
// called only after the test has built the farm.
class BlockProperties : public SetupFarmTest {
protected:
    TPastoralBlock& pastoral(int index = 0) {
        return *plan().Blocks().PastoralList().GetPastoralBlock(index);
    }
    // The block stays with the plan's list, and the caller gets a reference only. The cast is
    // unchecked and relies on the list making blocks of its group's type.
    TForestryBlock& addForest() {
        return *static_cast<TForestryBlock*>(plan().Blocks().Forestry().List().AddItem());
    }
    TUndevelopedBlock& addOther() {
        return *static_cast<TUndevelopedBlock*>(plan().Blocks().Undeveloped().List().AddItem());
    }
    // The lock is set before the object, and the refresh comes last, so the fields reflect both.
    // Each call sets the lock anew: showing a locked view again without the third argument unlocks
    // it.
    template <class View>
    View& show(View& view, TUndoObject& object, bool locked = false) {
        view.SetLocked(locked);
        view.SetSelObject(&object);
        view.Refresh();
        return view;
    }
    // Every field of the screen's cards that takes input.
    static std::vector<std::string> inputs(const TPropertyCards& cards) {
        // The names come in the order of the cards and their fields, so a comparison checks the
        // order too. Labels are left out even if they take input, and a field without a caption is
        // listed as "notes": a block with a name, an area and a comment box gives "Name", "Area",
        // "notes".
        std::vector<std::string> found;
        for (const TPropertyCard* card : cards.VisibleCards())
            for (const TPropertyField* field : card->VisibleFields())
                if (field->TakesInput() && field->Kind != TPropertyFieldKind::Label)
                    found.push_back(field->Caption.empty() ? "notes" : field->Caption);
        return found;
    }
    // The block-area check answers with a cloud farm of this area; the dialog, when shown,
    // cancels.
    static TTreeDialogMakers scriptedAreaCheck(float farmArea, int& shown) {
        // The maker runs the form's real Execute with a given farm area, and the inner callback
        // runs only if the form is to be shown. shown is held by reference, so the caller's
        // counter must outlive the scope that installs the makers; the tests declare it first.
        TTreeDialogMakers makers;
        makers.BlockArea = [farmArea, &shown](const std::string& caption, TBlock& block) {
            return TfrmBlockArea::Execute(caption, block, farmArea, [&shown](TfrmBlockArea& form) {
                ++shown;
                form.btnCancelClick();
            });
        };
        return makers;
    }
    // The year is read from the platform's clock, so the expectations move with it and hold no
    // fixed year.
    static int thisYear() {
        int year = 0, month = 0, day = 0;
        DecodeDate(Now(), year, month, day);
        return year;
    }
};

TEST_F(BlockProperties, ThePastoralScreenShowsTheBlockAndItsInitialConditionsOnAShortTermFarm) {
    buildStandard();
    TFramePastoralProperties view;
    TPastoralBlock& block = pastoral();
    show(view, block);
    EXPECT_EQ(view.Title().PageName(), "Properties");
    EXPECT_EQ(view.HelpPage(), "blockproperties");
    EXPECT_EQ(view.Title().UID, 335u);
    EXPECT_FALSE(view.TextOutputsEnabled());
    EXPECT_EQ(view.PropertyCards().VisibleCaptions(),
              (std::vector<std::string>{"Name & Area", "Pasture", "Initial Pasture Conditions"}));
    EXPECT_EQ(view.edtBlockType.Text, "Pastoral");
    EXPECT_EQ(view.edtName.Text, block.Name());
    EXPECT_FLOAT_EQ(view.edtArea.Value, block.Area());
    EXPECT_EQ(view.edtArea.Decimals, 1);
    // There is one item for each pasture type and no blank one, so an item's index is also its
    // index in the farm's list. The edit test relies on that when it chooses by index.
    EXPECT_EQ(view.edtPastureType.Items.size(),
              static_cast<std::size_t>(m_farm.PastureTypes().Count()));
    EXPECT_EQ(view.edtPastureType.ItemText(),
              static_cast<TPastureType*>(block.PastureType())->Name());
    EXPECT_EQ(view.edtUtilisation.ItemText(),
              static_cast<TUtilisation*>(block.Utilisation())->Name());
    // Zeros read "0" on a short-term farm.
    for (const TPropertyField* field :
         {&view.edtPctGreen, &view.edtPctDead, &view.edtPctStem, &view.edtControl})
        EXPECT_TRUE(field->DisplayZero) << field->Caption;
    EXPECT_FLOAT_EQ(view.edtPctStem.Value, block.InitialPctStem());
    // The stem percentage is shown but cannot be entered, which is why it is missing from the
    // inputs below.
    EXPECT_TRUE(view.edtPctStem.ReadOnly);
    EXPECT_EQ(inputs(view.PropertyCards()),
              (std::vector<std::string>{"Name", "Area", "Pasture Type", "Utilisation", "Cover",
                                        "Percent Green", "Percent Dead", "Pasture Control"}));

    // The export holds one "caption,value" line for each of three fields, the area with one
    // decimal; the name and the initial conditions are not part of it.
    std::vector<std::string> lines;
    view.GetCSV1(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Area," + FormatFloat("0.0", block.Area()),
                                               "Pasture Type," + view.edtPastureType.ItemText(),
                                               "Utilisation," + view.edtUtilisation.ItemText()}));
}

TEST_F(BlockProperties, ALongTermFarmHasNoInitialConditionsAndALockedViewNoInput) {
    build();
    TFramePastoralProperties view;
    // The term is set before the view is shown, because showing the block decides which cards are
    // visible.
    m_farm.General().SetLongTerm(true);
    show(view, pastoral());
    EXPECT_EQ(view.PropertyCards().VisibleCaptions(),
              (std::vector<std::string>{"Name & Area", "Pasture"}));
    EXPECT_FLOAT_EQ(view.edtPctGreen.Value, 0.0f);
    EXPECT_FALSE(view.edtPctGreen.DisplayZero);
    EXPECT_TRUE(view.edtCover.ReadOnly);

    // The farm goes back to short term, where the fields do take input, so that the empty list
    // below is due to the lock alone.
    m_farm.General().SetLongTerm(false);
    show(view, pastoral(), true);
    EXPECT_TRUE(inputs(view.PropertyCards()).empty());
    // Entering into a locked field reports false and leaves the block as it was.
    EXPECT_FALSE(view.edtName.Enter("Renamed"));
    EXPECT_NE(pastoral().Name(), "Renamed");
}

TEST_F(BlockProperties, EditsReachTheBlock) {
    build();
    // The list has to hold utilisations before the screen fills its items, or Choose(0) below
    // would have nothing to pick.
    m_farm.Utilisations().LoadDefaults();
    TFramePastoralProperties view;
    TPastoralBlock& block = pastoral();
    show(view, block);
    ASSERT_TRUE(view.edtName.Enter(std::string("North")));
    EXPECT_EQ(block.Name(), "North");
    // The name edit refreshes the screen.
    EXPECT_EQ(view.edtName.Text, "North");
    const int last = m_farm.PastureTypes().Count() - 1;
    ASSERT_TRUE(view.edtPastureType.Choose(last));
    EXPECT_EQ(block.PastureType(), m_farm.PastureTypes().GetPastureType(last));
    ASSERT_TRUE(view.edtUtilisation.Choose(0));
    EXPECT_EQ(block.Utilisation(), m_farm.Utilisations().GetUtilisation(0));
    ASSERT_TRUE(view.edtCover.Enter(2100.0f));
    // The cover is entered on the block's screen but kept by its paddocks, so the first paddock is
    // read here.
    EXPECT_FLOAT_EQ(block.Paddocks().List().GetPaddock(0)->InitialCover(), 2100.0f);
    ASSERT_TRUE(view.edtControl.Enter(40.0f));
    // The control is entered as a percentage and stored as a fraction: 40 / 100 = 0.4.
    EXPECT_FLOAT_EQ(block.InitialControl(), 0.4f);
    // An index outside the list changes nothing.
    ASSERT_TRUE(view.edtUtilisation.Choose(99));
    // Choose() reports true for 99 as well, so its result does not tell whether the block changed.
    // The utilisation is still the one chosen at index 0.
    EXPECT_EQ(block.Utilisation(), m_farm.Utilisations().GetUtilisation(0));
}

TEST_F(BlockProperties, TheAreaEditGoesThroughTheBlockAreaCheck) {
    // One pastoral block of a cloud farm silently takes the farm's area.
    {
        // The layout asks for a single block, the case in which the check may take over the farm's
        // area without asking.
        PlanResultsLayout layout;
        layout.months = 12;
        layout.blocks = 1;
        layout.herd = false;
        PlanResultsFarm::build(m_farm, layout);
        int shown = 0;
        const TreeDialogMakersScope check(scriptedAreaCheck(100.0f, shown));
        TFramePastoralProperties view;
        show(view, pastoral());
        ASSERT_TRUE(view.edtArea.Enter(40.0f));
        // The 40 entered gives way to the farm's 100, and the counter at 0 shows that no form was
        // opened on the way.
        EXPECT_FLOAT_EQ(pastoral().Area(), 100.0f);
        EXPECT_EQ(shown, 0);
    }
}

TEST_F(BlockProperties, ACancelledBlockAreaCheckRestoresTheArea) {
    build();
    const float before = pastoral().Area();
    int shown = 0;
    // The farm's area is set apart from both values of the block: with 50 before, the farm has 100
    // and the entry is 57. The form opens once, and its cancel brings back the 50.
    const TreeDialogMakersScope check(scriptedAreaCheck(before * 2, shown));
    TFramePastoralProperties view;
    show(view, pastoral());
    // Enter() reports true even though the check is cancelled afterwards, so only the block's area
    // shows the outcome.
    ASSERT_TRUE(view.edtArea.Enter(before + 7.0f));
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(pastoral().Area(), before);
    // Without a cloud model the area is taken as entered.
    const TreeDialogMakersScope none{TTreeDialogMakers()};
    // The empty makers cover the scripted ones until the end of the test, so the same entry now
    // stays.
    ASSERT_TRUE(view.edtArea.Enter(before + 7.0f));
    EXPECT_FLOAT_EQ(pastoral().Area(), before + 7.0f);
}

TEST_F(BlockProperties, ABlockNeverPlantedShowsThisYearAndKeepsZeroUntilAccepted) {
    buildStandard();
    TForestryBlock& forest = addForest();
    forest.SetPlanted(0);
    // The farm is marked as saved after the set-up, so that Saved() below proves that showing the
    // screen wrote nothing to it.
    m_farm.SetSaved(true);
    TFrameForestryProperties view;
    show(view, forest);
    EXPECT_EQ(view.edtPlanted.Value, static_cast<float>(thisYear()));
    EXPECT_EQ(forest.Planted(), 0);
    EXPECT_TRUE(m_farm.Saved());
    // The value entered equals the one already shown, yet it has to be written, because the block
    // still holds 0. Skipping an edit that leaves the field's text unchanged would lose it.
    ASSERT_TRUE(view.edtPlanted.Enter(view.edtPlanted.Value));
    EXPECT_EQ(forest.Planted(), thisYear());

    forest.SetPlanted(0);
    show(view, forest);
    // The step counts from the year shown and not from the stored 0: with 2030 on the screen, a
    // step of -1 stores 2029.
    ASSERT_TRUE(view.edtPlanted.Step(-1));
    EXPECT_EQ(forest.Planted(), thisYear() - 1);
    ASSERT_TRUE(view.edtPlanted.Step(1));
    EXPECT_EQ(forest.Planted(), thisYear());
}

TEST_F(BlockProperties, TheForestryAndOtherScreensDifferByTheirTreeFields) {
    build();
    TForestryBlock& forest = addForest();
    TUndevelopedBlock& other = addOther();
    TFrameForestryProperties forestView;
    TFrameUndevelopedProperties otherView;
    // Both views are held as pointers to the forestry screen, from which the other screen derives,
    // so one loop can check them through the same fields. The rows differ in help page, id, type,
    // inputs and the start of the hint.
    const struct {
        const char* name;
        TFrameForestryProperties* view;
        TBlock* block;
        const char* helpPage;
        unsigned uid;
        const char* type;
        std::vector<std::string> inputs;
        const char* hintStart;
    } cases[] = {
        {"forestry",
         &forestView,
         &forest,
         "forestproperties",
         273,
         "Forestry",
         {"Name", "Area", "Predominantly", "Planted Year", "notes"},
         "Forestry blocks are"},
        {"other",
         &otherView,
         &other,
         "undevproperties",
         372,
         "Other",
         {"Name", "Area", "notes"},
         "\"Other\" blocks are"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(*c.view, *c.block);
        EXPECT_EQ(c.view->HelpPage(), c.helpPage);
        EXPECT_EQ(c.view->Title().UID, c.uid);
        EXPECT_EQ(c.view->edtBlockType.Text, c.type);
        EXPECT_EQ(inputs(c.view->PropertyCards()), c.inputs);
        // rfind with position 0 looks only at the start of the text, so a result of 0 means that
        // the hint begins with these words.
        EXPECT_EQ(c.view->lblHint.Text.rfind(c.hintStart, 0), 0u);
        EXPECT_NE(c.view->lblHint.Text.find(" \r\nThey contribute to \"Total Area\", but not to "
                                            "\"Farm Area\". \r\nClick here to find out more."),
                  std::string::npos);
        std::string asked;
        c.view->OnHelp = [&asked](TFrameDisplay&, const std::string& page) { asked = page; };
        // Pressing the hint asks for the page "Area", not for the screen's own help page.
        ASSERT_TRUE(c.view->lblHint.Press());
        EXPECT_EQ(asked, "Area");
        // Set directly, without the block-area check.
        ASSERT_TRUE(c.view->edtArea.Enter(12.5f));
        EXPECT_FLOAT_EQ(c.block->Area(), 12.5f);
        std::vector<std::string> lines;
        c.view->GetCSV1(lines);
        EXPECT_EQ(lines, std::vector<std::string>{"Area,12.5"});
        // This leaves the view locked at the end of the round, so the forestry view has to be
        // shown again after the loop before it takes input.
        show(*c.view, *c.block, true);
        EXPECT_TRUE(inputs(c.view->PropertyCards()).empty());
    }
    show(forestView, forest);
    ASSERT_TRUE(forestView.edtTreeType.Choose(4));
    // The block keeps the tree type as a byte, hence the cast of the enumerator.
    EXPECT_EQ(forest.TreeType(), static_cast<std::uint8_t>(TTreeType::ttIndigenous));
    // A screen of one kind shows nothing of a block of the other.
    show(forestView, other);
    // The view must let go of the forest it showed before; if it kept it, edits would still go to
    // a block that is no longer selected.
    EXPECT_EQ(forestView.Block(), nullptr);
}

TEST_F(BlockProperties, TypedNotesAreWrittenOnLeavingOrTidyingUpOnly) {
    build();
    TForestryBlock& forest = addForest();
    forest.SetNotes("old");
    TFrameForestryProperties view;
    show(view, forest);
    EXPECT_EQ(view.edtComment.Text, "old");
    // Type() changes only the box and marks the comment as changed; the block keeps "old" until
    // the box is left or the view is tidied up.
    ASSERT_TRUE(view.edtComment.Type("planted after the storm"));
    EXPECT_EQ(forest.Notes(), "old");
    EXPECT_TRUE(view.CommentChanged());
    // The page is switched.
    view.TidyUp();
    EXPECT_EQ(forest.Notes(), "planted after the storm");
    EXPECT_FALSE(view.CommentChanged());

    // Leaving the box without typing writes nothing.
    forest.SetNotes("kept");
    // Assigning the text directly does not count as typing, so leaving the box must not carry it
    // over to the block.
    view.edtComment.Text = "not typed";
    ASSERT_TRUE(view.edtComment.Leave());
    EXPECT_EQ(forest.Notes(), "kept");
    ASSERT_TRUE(view.edtComment.Type("typed"));
    ASSERT_TRUE(view.edtComment.Leave());
    EXPECT_EQ(forest.Notes(), "typed");
}

TEST_F(BlockProperties, TheGroupScreenShowsTheWholeFarmsTotalReadOnly) {
    buildStandard();
    // This is the one area the test sets itself, so the forestry total at the end has to be
    // exactly 30.
    addForest().SetArea(30.0f);
    TFrameBlockGroupProperties view;
    const struct {
        TBlockGroup* group;
        const char* type;
    } cases[] = {
        {&plan().Blocks().Pastoral(), "Pastoral"},
        {&plan().Blocks().Forestry(), "Forestry"},
        {&plan().Blocks().Undeveloped(), "Other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        show(view, *c.group);
        // The view was shown unlocked, so it is the screen itself that refuses input here and not
        // the lock.
        EXPECT_FALSE(view.Editable);
        EXPECT_EQ(view.edtBlockType.Text, c.type);
        EXPECT_FLOAT_EQ(view.edtTotalArea.Value, c.group->GetArea(-1));
        EXPECT_TRUE(inputs(view.PropertyCards()).empty());
    }
    // The view still stands on the last case, the undeveloped group, which has no blocks and so a
    // total of 0. Showing the forestry group next must replace that value.
    EXPECT_FLOAT_EQ(view.edtTotalArea.Value, 0.0f);
    show(view, plan().Blocks().Forestry());
    EXPECT_FLOAT_EQ(view.edtTotalArea.Value, 30.0f);
    EXPECT_EQ(view.HelpPage(), "blockgroupproperties");
}

}  // namespace
}  // namespace verdane::test
