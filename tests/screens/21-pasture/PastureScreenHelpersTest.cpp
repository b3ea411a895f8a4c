/*
 * Checks the small helpers the pasture screens share: a colour table, a drawing routine and a pair
 * of process-wide slots that have to be emptied between runs.
 */
#include "screens/21-pasture/PastureScreenHelpers.h"

#include "Common/UndoObject.h"
#include "farm/Paddock.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/ProcessState.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(PastureScreenHelpers, StatusColoursAndTheDarkenedSelection) {
    const struct {
        TPaddockStatus status;
        TColor colour;
    } rows[] = {
        {TPaddockStatus::psPasture, RGB(197, 215, 185)},
        {TPaddockStatus::psNitrogen, RGB(153, 204, 153)},
        {TPaddockStatus::psConservation, RGB(254, 241, 181)},
        {TPaddockStatus::psCashCrop, RGB(192, 217, 217)},
        {TPaddockStatus::psFeedCrop, RGB(192, 217, 217)},
        {TPaddockStatus::psForageCrop, RGB(192, 217, 217)},
    };
    // The trace adds the status number to a failure, as the rows share one check.
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.status));
        EXPECT_EQ(PaddockStatusColor(row.status), row.colour);
    }
    // Each channel drops to three quarters: 200 to 150, 100 to 75 and 40 to 30.
    EXPECT_EQ(SelectedStatusColor(RGB(200, 100, 40)), RGB(150, 75, 30));
}

TEST(PastureScreenHelpers, TheSortTriangleStartsThreePixelsRightOfTheCaption) {
    RecordingCanvas canvas;
    DrawSortTriangle(canvas, 50, 20, 2);
    ASSERT_EQ(canvas.calls().size(), 1u);
    const auto& call = canvas.calls()[0];
    EXPECT_EQ(call.kind, RecordingCanvas::Kind::Polygon);
    // From 50 the left corner is at 50 + 3 = 53 and the right one 8 further at 61, with the tip
    // midway at 57. The height runs from 20 - 4 to 20 + 4.
    EXPECT_EQ(call.points, (std::vector<TPoint>{{53, 16}, {61, 16}, {57, 24}}));
    EXPECT_EQ(call.brush.Color, clGray);
}

TEST(PastureScreenHelpers, TheLastSelectedSlotsAreResetWithTheProcess) {
    TUndoObject object(nullptr);
    // The object lives on this test's stack, so a slot left set would point to a dead object once
    // the test ends.
    WedgeLastSelected().Block = &object;
    WedgeLastSelected().SubMob = &object;
    ResetAllProcessState();
    EXPECT_EQ(WedgeLastSelected().Block, nullptr);
    EXPECT_EQ(WedgeLastSelected().SubMob, nullptr);
}

}  // namespace
}  // namespace verdane::test
