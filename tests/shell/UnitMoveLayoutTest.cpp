/*
 * Checks the width and button positions UnitMoveLayout derives from a label width, against fixed
 * cases.
 */
#include "shell/UnitMoveLayout.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

TEST(UnitMoveLayout, TheClientIsTheQuestionPlus20AtLeast220WithTheButtonsAboutItsMiddle) {
    struct Case {
        int label;
        int width, ok, cancel;
    };
    // Width 221 halves to 110, giving 110 - 85 = 25 and 110 + 5 = 115; 222 halves to 111, moving
    // both buttons by one.
    for (const Case& c :
         {Case{0, 220, 25, 115}, Case{120, 220, 25, 115}, Case{200, 220, 25, 115},
          Case{201, 221, 25, 115}, Case{202, 222, 26, 116}, Case{300, 320, 75, 165}}) {
        SCOPED_TRACE(c.label);
        const TUnitMoveLayout layout = UnitMoveLayout(c.label);
        EXPECT_EQ(layout.ClientWidth, c.width);
        EXPECT_EQ(layout.OKLeft, c.ok);
        EXPECT_EQ(layout.CancelLeft, c.cancel);
    }
}

}  // namespace
}  // namespace verdane
