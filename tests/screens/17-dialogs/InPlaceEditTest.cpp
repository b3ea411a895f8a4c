// The in-place editors' calling protocol and where the value editors go on the screen.
#include "screens/17-dialogs/InPlaceEdit.h"

#include "Common/UndoObject.h"
#include "finance/ExpenseTiming.h"
#include "screens/17-dialogs/PopupPlacement.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace verdane::test {
namespace {

// An owner that counts the change notices reaching it.
class CountingOwner : public TUndoObject {
public:
    // The null parent makes this the top of the chain, and Change counts a notice without passing
    // it on.
    CountingOwner() : TUndoObject(nullptr) {}
    void Change() override { ++changes; }
    int changes = 0;
};

class InPlaceEdit : public ::testing::Test {
protected:
    // Month 7 starts at 40 and month 8 is left unset, giving an undo two different values to
    // restore. The counter is reset last so that notices from this set-up do not count.
    InPlaceEdit() {
        timing.SetFrequency(TExpFreq::efCustom);
        timing.SetPctByMonth(7, 40.0f);
        owner.changes = 0;
    }
    // Changes one month that had a value and one that had none, through two separate calls that
    // could each cause a notice.
    void edit() {
        timing.SetPctByMonth(7, 10.0f);
        timing.SetPctByMonth(8, 90.0f);
    }

    // Declared before timing, which keeps its address as the owner.
    CountingOwner owner;
    TExpenseTiming timing{&owner};
};

TEST_F(InPlaceEdit, AConfirmedEditStaysAndTheOwnerHearsOfItOnceAtTheEnd) {
    {
        // The guard suspends notices when it is built and ends the edit when it is destroyed, so
        // the inner braces decide when the results can be checked.
        InPlaceEditGuard guard(timing);
        EXPECT_TRUE(timing.Suspended());
        edit();
        EXPECT_EQ(owner.changes, 0) << "deferred while the editor shows";
        guard.Confirm();
    }
    EXPECT_FALSE(timing.Suspended());
    // Two months were changed, but the owner gets one notice when the guard goes.
    EXPECT_EQ(owner.changes, 1);
    EXPECT_EQ(timing.GetPctByMonth(7), 10.0f);
    EXPECT_EQ(timing.GetPctByMonth(8), 90.0f);
}

TEST_F(InPlaceEdit, AnEditorNotConfirmedIsUndoneToTheMomentItOpened) {
    {
        InPlaceEditGuard guard(timing);
        // With no Confirm before the closing brace, the guard's destructor puts the old
        // percentages back.
        edit();
    }
    EXPECT_FALSE(timing.Suspended());
    EXPECT_EQ(timing.GetPctByMonth(7), 40.0f);
    EXPECT_EQ(timing.GetPctByMonth(8), 0.0f);
}

TEST_F(InPlaceEdit, AnEditorThatThrowsIsUndoneAndNotificationResumes) {
    // Unwinding destroys the guard before the exception leaves the block, so a failing editor ends
    // the same way as a cancelled one.
    EXPECT_THROW(
        {
            InPlaceEditGuard guard(timing);
            edit();
            throw std::runtime_error("the window failed");
        },
        std::runtime_error);
    EXPECT_FALSE(timing.Suspended());
    EXPECT_EQ(timing.GetPctByMonth(7), 40.0f);
    EXPECT_EQ(timing.GetPctByMonth(8), 0.0f);
}

TEST(PopupPlacement, AMonthlyPopupIsKeptOnTheVirtualScreen) {
    struct Row {
        const char* name;
        TRect screen;
        TRect form;
        TRect kept;
    };
    const TRect desktop{0, 0, 1920, 1080};
    // Two monitors, the second left of the first.
    const TRect wide{-1280, 0, 1920, 1080};
    // A popup that is moved keeps 5 from the left, top and right edges and 45 from the bottom. At
    // the right, 1920 - 5 - 250 = 1665; at the bottom, 1080 - 45 - 300 = 735. One that is too big
    // is cut to the space between the margins, so a 200 wide screen leaves 5 to 195.
    const Row rows[] = {
        {"inside stays", desktop, {100, 100, 350, 400}, {100, 100, 350, 400}},
        {"past the right edge", desktop, {1800, 100, 2050, 400}, {1665, 100, 1915, 400}},
        {"left of the screen", desktop, {-30, 100, 220, 400}, {5, 100, 255, 400}},
        {"within 40 of the bottom", desktop, {100, 800, 350, 1100}, {100, 735, 350, 1035}},
        {"above the screen", desktop, {100, -10, 350, 290}, {100, 5, 350, 305}},
        {"taller than the screen shrinks", desktop, {100, 0, 350, 1200}, {100, 5, 350, 1035}},
        {"wider than the screen shrinks", {0, 0, 200, 1080}, {0, 0, 250, 300}, {5, 0, 195, 300}},
        {"on the left monitor stays", wide, {-1200, 100, -950, 400}, {-1200, 100, -950, 400}},
        {"past the left monitor", wide, {-1300, 100, -1050, 400}, {-1275, 100, -1025, 400}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KeepPopupOnScreen(row.form, row.screen), row.kept);
    }
}

TEST(PopupPlacement, TheTimingPopupKeepsItsMarginsFromTheScreenEdges) {
    struct Row {
        const char* name;
        TPoint at;
        TPoint placed;
    };
    const TRect screen{0, 0, 1920, 1080};
    // The popup is 260 by 330 and has the same margins: 1920 - 5 - 260 = 1655 across and 1080 - 45
    // - 330 = 705 down.
    const Row rows[] = {
        {"inside stays", {500, 500}, {500, 500}},
        {"past the right edge", {1800, 500}, {1655, 500}},
        {"within 40 of the bottom", {500, 800}, {500, 705}},
        {"left and above the screen", {-20, -20}, {5, 5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KeepTimingPopupOnScreen(row.at, 260, 330, screen), row.placed);
    }
}

TEST(PopupPlacement, TheScheduleEditorGoesBelowRightOfTheCellWithinTheWorkArea) {
    struct Row {
        const char* name;
        TPoint cell;
        TPoint placed;
    };
    const TRect workArea{0, 0, 1920, 1040};
    // The editor goes 4 right and 24 below the cell point. If it would not fit, it is pulled back
    // flush with the work area, without a margin: 1920 - 207 = 1713 across or 1040 - 350 = 690
    // down. The two directions are handled separately, so the other offset stays.
    const Row rows[] = {
        {"below right of the cell", {300, 200}, {304, 224}},
        {"near the right edge", {1800, 200}, {1713, 224}},
        {"near the bottom", {300, 900}, {304, 690}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ScheduleEditorPosition(row.cell, 207, 350, workArea), row.placed);
    }
}

}  // namespace
}  // namespace verdane::test
