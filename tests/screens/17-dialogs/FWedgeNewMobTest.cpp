/*
 * Checks how the new-mob form works out its ages, default name and confirmed state from a calendar
 * and the user's input. Each test first sets the calendar's run and display ranges through the
 * fixture, which hands the calendar to the form. The tests then call the form's event handlers
 * directly and read the results back. The two ages are tied together, and the name depends on the
 * sex, the mixed-age choice and the rounded start age.
 */
#include "screens/17-dialogs/FWedgeNewMob.h"

#include "Common/Calendar.h"
#include "platform/rtl/Error.h"
#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane {
namespace {

// A calendar whose run starts in June 2020 and lasts `runMonths`, displayed from July 2020 for
// `displayMonths`.
class WedgeNewMobTest : public ::testing::Test {
protected:
    void setRanges(int runMonths, int displayMonths) {
        calendar.Run()->SetStart1Code(202006);
        calendar.Run()->SetCount(runMonths);
        calendar.Display()->SetStart1Code(202007);
        calendar.Display()->SetCount(displayMonths);
        form.SetCal(&calendar);
    }

    // The form is given a pointer to this calendar, so the calendar is declared first and
    // destroyed last.
    TCalendar calendar{nullptr};
    TfrmWedgeNewMob form;
};

TEST_F(WedgeNewMobTest, OpensMixedAgeWithTheAgesOfTheDisplayRange) {
    setRanges(24, 12);
    EXPECT_EQ(TfrmWedgeNewMob::Caption, "New Mob");
    EXPECT_EQ(TfrmWedgeNewMob::SexItems(),
              (std::vector<std::string>{"Heifers/Cows", "Bulls", "Mixed"}));
    // The form counts as confirmed before it is even shown; it takes a cancel to clear that.
    EXPECT_TRUE(form.OK());
    form.FormShow();
    EXPECT_EQ(form.SexIndex(), 0);
    EXPECT_TRUE(form.MixedAge());
    EXPECT_FALSE(form.AgesEnabled());
    EXPECT_EQ(form.Age1(), 12);
    // The display range is 12 months, from July 2020 to July 2021, so the second age is 12 + 12 =
    // 24.
    EXPECT_EQ(form.Age2(), 24);
    EXPECT_EQ(form.Age1Caption(), "Age in Jul 20");
    EXPECT_EQ(form.Age2Caption(), "Age in Jul 21");
    form.edtMixedAgeClick(false);
    EXPECT_TRUE(form.AgesEnabled());
}

TEST_F(WedgeNewMobTest, EachAgeMovesTheOtherByTheRunRangesMonths) {
    // The two ranges differ in length on purpose. The run's 24 months give 6 + 24 = 30 and 20 - 24
    // = -4, where the display's 12 would give 18 and 8. A negative age is kept, not clamped to 0.
    setRanges(24, 12);
    form.FormShow();
    form.edtAge1Validate(6);
    EXPECT_EQ(form.Age2(), 30);
    form.edtAge2Validate(20);
    EXPECT_EQ(form.Age1(), -4);
}

TEST_F(WedgeNewMobTest, TheDefaultNameFollowsTheSexTheMixedAgeAndTheStartAge) {
    setRanges(12, 12);
    struct Case {
        int sex;
        bool mixedAge;
        float startAge;
        TSexType expectedSex;
        const char* name;
    };
    // Below a rounded start age of 12 the name is a calf name, and from 12 on an adult one. A
    // mixed-age mob ignores the age, so a bull mob at 3 is still "Bulls".
    for (const Case& c : {Case{0, true, 12, TSexType::sxDairyHeifer, "Cows"},
                          Case{0, false, 12, TSexType::sxDairyHeifer, "Heifers"},
                          Case{0, false, 11, TSexType::sxDairyHeifer, "Heifer Calves"},
                          Case{1, true, 3, TSexType::sxDairyBull, "Bulls"},
                          Case{1, false, 12, TSexType::sxDairyBull, "Bulls"},
                          Case{1, false, 0, TSexType::sxDairyBull, "Bull Calves"},
                          Case{2, true, 0, TSexType::sxMixedDairy, "Mixed"},
                          Case{2, false, 30, TSexType::sxMixedDairy, "Mixed"},
                          Case{2, false, 5, TSexType::sxMixedDairy, "Mixed Calves"},
                          // 11.5 rounds to 12, 12.5 to 12 and 10.5 to 10.
                          Case{0, false, 11.5f, TSexType::sxDairyHeifer, "Heifers"},
                          Case{0, false, 12.5f, TSexType::sxDairyHeifer, "Heifers"},
                          Case{0, false, 11.4f, TSexType::sxDairyHeifer, "Heifer Calves"}}) {
        SCOPED_TRACE(c.name + std::string(" ") + std::to_string(c.startAge));
        // One form serves all the cases, so it is shown again and all three inputs are set before
        // the name is read.
        form.FormShow();
        form.edtSexValidate(c.sex);
        form.edtMixedAgeClick(c.mixedAge);
        form.edtAge1Validate(c.startAge);
        EXPECT_EQ(form.Sex(), c.expectedSex);
        EXPECT_EQ(form.DefaultName(), c.name);
    }
}

TEST_F(WedgeNewMobTest, TheStartAgeRoundsHalvesToEvenAndRefusesAnAgeBeyondAWholeNumber) {
    setRanges(12, 12);
    form.FormShow();
    // Halves go to the even neighbour: 10.5 to 10, but 11.5 to 12.
    for (const auto& [typed, age] : {std::pair{10.5f, 10}, {11.5f, 12}, {-0.5f, 0}, {6.0f, 6}}) {
        SCOPED_TRACE(typed);
        form.edtAge1Validate(typed);
        EXPECT_EQ(form.StartAge(), age);
    }
    // 3.0e9 is beyond a 32-bit integer, whose largest value is 2147483647, and 1.0e20 is beyond a
    // 64-bit one too. Entering such an age is accepted; the error comes when StartAge is asked
    // for.
    for (float typed : {3.0e9f, -3.0e9f, 1.0e20f}) {
        SCOPED_TRACE(typed);
        form.edtAge1Validate(typed);
        EXPECT_THROW(form.StartAge(), Error);
    }
    // A mixed-age mob never asks for it.
    form.edtMixedAgeClick(true);
    // The age is still 1.0e20 from the loop, so this would throw if the name looked at it.
    EXPECT_EQ(form.DefaultName(), "Cows");
}

TEST_F(WedgeNewMobTest, OnlyOKLeavesItConfirmedAndTheCloseBoxCancels) {
    setRanges(12, 12);
    // Cancel comes first because the form starts out confirmed; OK alone would prove nothing.
    form.btnCancelClick();
    EXPECT_FALSE(form.OK());
    form.btnOKClick();
    EXPECT_TRUE(form.OK());
    form.CloseBoxClick();
    EXPECT_FALSE(form.OK());
}

}  // namespace
}  // namespace verdane
