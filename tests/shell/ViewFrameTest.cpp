/*
 * Drives a bare TViewFrame through selection, unit override, popping out and header states, and
 * checks which hooks it calls and in what order. PlainView appends each hook's name to a list, so
 * a test clears that list after its set-up and then compares it whole. Popouts go to a
 * RecordingPlacement that a ViewPlacementScope puts in force, and header notifications go to a
 * RecordingViewHost. The farms serve as selectable objects and are compared by address.
 */
#include "shell/ViewFrame.h"

#include "ShellTestSupport.h"
#include "farm/Farm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The view base alone, recording its hooks.
class PlainView : public TViewFrame {
public:
    // A popout is made from the class returned here, so popping out a PlainView yields a
    // CountingView. The popout test relies on this when it casts the placed views.
    const TFrameDisplayClass& ClassType() const override { return CountingView::Class(); }
    // The doubled ampersand shows whether a caption reaches the placement unaltered; the popout
    // test expects both characters in the form's caption.
    std::string DisplayCaption() const override { return "Plain && Simple"; }
    void Refresh() override { calls.push_back("Refresh"); }
    void RefreshColor() override { calls.push_back("RefreshColor"); }
    void RefreshTitle() override { calls.push_back("RefreshTitle"); }
    void TidyUp() override { calls.push_back("TidyUp"); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

class ViewFrameTest : public ShellTest {
protected:
    PlainView view;
    TFarm farm{nullptr};
    TFarm otherFarm{nullptr};
};

TEST_F(ViewFrameTest, StartsWithNoObjectTheWholeFarmAndOnlyThePopoutIcon) {
    EXPECT_EQ(view.SelObject(), nullptr);
    EXPECT_EQ(view.SelUnit(), -1);
    EXPECT_FALSE(view.UnitOverride());
    EXPECT_FALSE(view.IsFloating());
    EXPECT_FALSE(view.IsShelved());
    EXPECT_FALSE(view.Miniature());
    EXPECT_FALSE(view.Faded());
    EXPECT_TRUE(view.ShowPopout());
    EXPECT_FALSE(view.ShowCloseBox());
    EXPECT_TRUE(view.PopoutVisible());
    EXPECT_FALSE(view.CloseVisible());
    EXPECT_TRUE(view.HeaderVisible());
    EXPECT_EQ(view.HeaderHeight(), 18);
    EXPECT_EQ(view.DefaultHeight(), 500);
    EXPECT_EQ(view.DefaultWidth(), 500);
    EXPECT_TRUE(view.Sizeable());
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(ViewFrameTest, SelectingTidiesUpTheOldObjectAndRefreshesOnlyOnAChange) {
    // Nothing was selected before, so there is no old object to tidy up and Refresh comes alone.
    view.SetSelObject(&farm);
    EXPECT_EQ(view.calls, Calls{"Refresh"});
    view.SetSelObject(&farm);
    EXPECT_EQ(view.calls, Calls{"Refresh"});
    // Replacing one object with another calls TidyUp before Refresh, so the old object's work is
    // finished before the new one is shown.
    view.SetSelObject(&otherFarm);
    EXPECT_EQ(view.calls, (Calls{"Refresh", "TidyUp", "Refresh"}));
    view.calls.clear();
    view.SetSelObject(nullptr);
    EXPECT_EQ(view.calls, (Calls{"TidyUp", "Refresh"}));
    EXPECT_EQ(view.SelObject(), nullptr);

    view.SetSelObject(&farm);
    view.calls.clear();
    // Unlike SetSelObject(nullptr), which runs TidyUp and Refresh, ClearSelObject drops the object
    // without calling a hook.
    view.ClearSelObject();
    EXPECT_EQ(view.SelObject(), nullptr);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(ViewFrameTest, ANewUnitRefreshesOnlyWithAnObjectAndTheSameUnitOnlyClearsTheOverride) {
    // Without an object the unit is stored for later and no hook runs.
    view.SetSelUnit(2);
    EXPECT_EQ(view.SelUnit(), 2);
    EXPECT_TRUE(view.calls.empty());

    view.SetSelObject(&farm);
    view.calls.clear();
    view.SetSelUnit(1);
    EXPECT_EQ(view.calls, (Calls{"TidyUp", "Refresh"}));

    view.ToggleUnitOverride();
    // The override hides the unit instead of erasing it: SelUnit() reads -1 while it is on, and
    // unit 1 is still remembered.
    EXPECT_EQ(view.SelUnit(), -1);
    view.calls.clear();
    // Unit 1 equals the stored unit, not the -1 being read, so this call ends the override without
    // a TidyUp or Refresh.
    view.SetSelUnit(1);
    EXPECT_FALSE(view.UnitOverride());
    EXPECT_EQ(view.SelUnit(), 1);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(ViewFrameTest, TheHeaderDoubleClickTogglesTheOverrideAndRefreshesInOrder) {
    view.SetSelObject(&farm);
    view.SetSelUnit(2);
    view.calls.clear();
    view.HeaderDblClick();
    EXPECT_TRUE(view.UnitOverride());
    EXPECT_EQ(view.SelUnit(), -1);
    EXPECT_EQ(view.calls, (Calls{"RefreshTitle", "RefreshColor", "Refresh"}));
    view.HeaderDblClick();
    // The second double click brings back the stored unit 2, which the first one had only masked.
    EXPECT_EQ(view.SelUnit(), 2);
}

TEST_F(ViewFrameTest, APopoutGetsTheObjectAndTheUnitAsReadUnderTheOverride) {
    RecordingPlacement placement;
    // The placement is declared before its scope, so it outlives the scope that refers to it.
    const ViewPlacementScope scope(placement);
    view.SetSelObject(&farm);
    view.SetSelUnit(2);
    view.ToggleUnitOverride();
    view.calls.clear();

    // With Ctrl the popout goes to a side panel, and without it to a floating form; the order of
    // these two clicks fixes placed[0] and placed[1] below.
    view.imgPopoutMouseUp(TShiftState{ShiftKey::ssCtrl});
    view.imgPopoutMouseUp(TShiftState{});
    EXPECT_EQ(view.calls, (Calls{"TidyUp", "TidyUp"}));
    // The view stays as it was.
    EXPECT_TRUE(view.UnitOverride());

    ASSERT_EQ(placement.placed.size(), 2u);
    for (const auto& placed : placement.placed) {
        SCOPED_TRACE(placed->kind);
        EXPECT_TRUE(placed->isShown);
        EXPECT_EQ(&placed->view->ClassType(), &CountingView::Class());
        EXPECT_EQ(placed->view->SelObject(), &farm);
        // The popout receives the unit as read, -1, and not the stored 2. Its own override stays
        // off, so -1 is its real selection.
        EXPECT_EQ(placed->view->SelUnit(), -1);
        EXPECT_FALSE(placed->view->UnitOverride());
    }
    // The cast holds because the loop above checked that each placed view's class is
    // CountingView::Class().
    auto& panelView = static_cast<CountingView&>(*placement.placed[0]->view);
    auto& formView = static_cast<CountingView&>(*placement.placed[1]->view);
    EXPECT_EQ(placement.placed[0]->kind, "panel");
    // The panel's view has its title refreshed as the last step and its placement gets no caption;
    // the form takes the caption from DisplayCaption() and its view does not end on RefreshTitle.
    EXPECT_EQ(panelView.calls.back(), "RefreshTitle");
    EXPECT_EQ(placement.placed[0]->caption, "");
    EXPECT_EQ(placement.placed[1]->kind, "form");
    EXPECT_NE(formView.calls.back(), "RefreshTitle");
    EXPECT_EQ(placement.placed[1]->caption, "Plain && Simple");
}

// A view of a read-only farm pops out as read-only as it is, in a floating form and in a side
// panel; an editable one pops out editable.
TEST_F(ViewFrameTest, APopoutIsAsLockedAsTheViewItComesFrom) {
    RecordingPlacement placement;
    const ViewPlacementScope scope(placement);
    const std::unique_ptr<TFrameDisplay> shown = CountingView::Class().Create();
    shown->SetLocked(true);
    shown->SetSelObject(&farm);
    shown->imgPopoutMouseUp(TShiftState{ShiftKey::ssCtrl});
    shown->imgPopoutMouseUp(TShiftState{});
    ASSERT_EQ(placement.placed.size(), 2u);
    for (const auto& placed : placement.placed) EXPECT_TRUE(placed->view->Locked()) << placed->kind;
    // Unlocking the source affects the next popout, so the lock is read at the moment of the
    // click.
    shown->SetLocked(false);
    shown->imgPopoutMouseUp(TShiftState{});
    ASSERT_EQ(placement.placed.size(), 3u);
    EXPECT_FALSE(placement.placed.back()->view->Locked());
}

TEST_F(ViewFrameTest, APopoutWithoutPlacementsOnlyTidiesUp) {
    // No ViewPlacementScope is in force here, so the click has nowhere to put a view but still
    // runs TidyUp.
    view.imgPopoutMouseUp(TShiftState{});
    EXPECT_EQ(view.calls, Calls{"TidyUp"});
}

TEST_F(ViewFrameTest, HeaderStatesFollowFloatingMiniatureAndFading) {
    RecordingViewHost host;
    view.setHost(&host);
    // Read after attaching, so that changes raised by attaching itself are not credited to the
    // setters below.
    const int changesAtAttach = host.headerChanges;

    view.SetIsFloating(true);
    EXPECT_FALSE(view.HeaderVisible());
    view.SetIsFloating(false);
    EXPECT_TRUE(view.HeaderVisible());

    view.SetMiniature(true);
    EXPECT_EQ(view.HeaderHeight(), 14);
    EXPECT_EQ(view.HeaderFontSize(), 8);
    EXPECT_EQ(view.IconTop(), -1);
    view.SetMiniature(false);
    EXPECT_EQ(view.HeaderHeight(), 18);
    EXPECT_EQ(view.HeaderFontSize(), 10);
    EXPECT_EQ(view.IconTop(), 2);
    const int changesBefore = host.headerChanges;
    // Setting the value it already has must not notify the host, so the count stays as it was.
    view.SetMiniature(false);
    EXPECT_EQ(host.headerChanges, changesBefore);
    EXPECT_GT(changesBefore, changesAtAttach);

    view.SetShowCloseBox(true);
    EXPECT_TRUE(view.CloseVisible());
    // Fading overrides both icon settings: ShowCloseBox is still true here, yet neither icon is
    // visible.
    view.SetFaded(true);
    EXPECT_FALSE(view.PopoutVisible());
    EXPECT_FALSE(view.CloseVisible());
    view.SetShowCloseBox(false);
    view.SetFaded(false);
    EXPECT_TRUE(view.PopoutVisible());
    EXPECT_FALSE(view.CloseVisible());
    view.SetShowPopout(false);
    EXPECT_FALSE(view.PopoutVisible());
    // The host is local to this test while the view belongs to the fixture and lives longer, so
    // the view must let go of it before the test returns.
    view.setHost(nullptr);
}

TEST_F(ViewFrameTest, TheCloseIconRaisesOnCloseBoxWithTheView) {
    // The first click comes before a handler is set and must pass quietly; the second reports the
    // view itself as sender.
    view.imgCloseClick();
    TViewFrame* sender = nullptr;
    view.OnCloseBox = [&](TViewFrame& closing) { sender = &closing; };
    view.imgCloseClick();
    EXPECT_EQ(sender, &view);
}

}  // namespace
}  // namespace verdane::test
