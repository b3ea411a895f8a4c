/*
 * Checks that TShiftState works as a set of ShiftKey values, in which each key is held apart from
 * the others and the order of adding them does not matter.
 */
#include "platform/input/InputEvents.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

TEST(TShiftState, HoldsEachKeyAndButtonApart) {
    const ShiftKey all[] = {ShiftKey::ssShift, ShiftKey::ssAlt,   ShiftKey::ssCtrl,
                            ShiftKey::ssLeft,  ShiftKey::ssRight, ShiftKey::ssMiddle,
                            ShiftKey::ssDouble};
    for (const ShiftKey key : all) {
        TShiftState state;
        EXPECT_TRUE(state.empty());
        state.include(key);
        // Asking for every key, not just the added one, catches two keys that share a value.
        for (const ShiftKey other : all) EXPECT_EQ(state.contains(other), other == key);
    }
    const TShiftState both{ShiftKey::ssCtrl, ShiftKey::ssLeft};
    EXPECT_EQ(both, TShiftState().include(ShiftKey::ssLeft).include(ShiftKey::ssCtrl));
    EXPECT_NE(both, TShiftState{ShiftKey::ssCtrl});
}

}  // namespace
}  // namespace verdane
