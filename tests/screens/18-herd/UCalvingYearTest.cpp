/*
 * Exercises the row of calving-year buttons that a TCalvingYears builds on a host panel from a
 * calendar's display range. Refresh turns the range and an optional cap into years, puts one
 * button per year on the panel, sets the panel's width and picks a selected year, which OnChange
 * reports. The selector numbers its years from the latest to the earliest, while the panel reads
 * from the earliest at the left, so index 0 is the rightmost button. The fixture joins one
 * selector to a recording panel and a list of reported years. Options such as the start month must
 * be set before the first Refresh of a range, as a repeat of the same range rebuilds nothing.
 */
#include "screens/18-herd/UCalvingYear.h"

#include "Common/Calendar.h"
#include "controls/model/PanelButton.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A host's panel: the buttons from left to right as the selector docks them, and its size.
class RecordingYearsPanel : public TCalvingYearsPanel {
public:
    // A button docked left after another lands to its left, so each new one goes to the front.
    // Adding 2025, 2024, 2023 in that order leaves 2023, 2024, 2025 from left to right.
    void AddButton(TPanelButton& button) override { buttons.insert(buttons.begin(), &button); }
    void RemoveButton(TPanelButton& button) override {
        // Matches by address; a button that is not in the list leaves it unchanged.
        buttons.erase(std::remove(buttons.begin(), buttons.end(), &button), buttons.end());
    }
    void SetLoweredWidth(int value) override {
        width = value;
        // Counting the calls tells a row that was never sized again from one sized again to the
        // same width.
        ++sizings;
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> list;
        for (const TPanelButton* button : buttons) list.push_back(button->Caption());
        return list;
    }

    std::vector<TPanelButton*> buttons;
    int width = 0;
    int sizings = 0;
};

// A display range of `months` months from the month code.
struct DisplayCalendar {
    DisplayCalendar(std::int32_t start, std::int32_t months) {
        cal.Display()->SetStart1Code(start);
        cal.Display()->SetCount(months);
    }
    TCalendar cal{nullptr};
};

class CalvingYearsTest : public ::testing::Test {
protected:
    CalvingYearsTest() {
        // The panel is declared before the selector, so it is destroyed after it and the pointer
        // holds for the selector's whole life.
        selector.Panel = &panel;
        selector.OnChange = [this](calving_years::TCalvingYear& sender) {
            reported.push_back(sender.Year());
        };
    }
    // Years in the selector's own order, latest first, the reverse of the panel's captions.
    std::vector<std::int32_t> years() const {
        std::vector<std::int32_t> list;
        for (int i = 0; i < selector.Count(); ++i) list.push_back(selector.GetYear(i).Year());
        return list;
    }

    RecordingYearsPanel panel;
    TCalvingYears selector;
    std::vector<std::int32_t> reported;
};

// A cap of 0 sets no limit, a cap of 2024 drops 2025, and a cap past the last year adds nothing.
// IncludePrior puts one more year before the earliest, and without post-calvings the row ends with
// the last displayed month's own year.
TEST_F(CalvingYearsTest, TheRowCoversTheCalvingYearsTheDisplayRangeTouches) {
    struct Case {
        const char* name;
        bool postCalvings;
        bool prior;
        std::int32_t cap;
        std::vector<std::int32_t> years;
    };
    // June 2023 to May 2024; 31 May 2024 + 279 days is 6 March 2025.
    const Case cases[] = {
        {"the defaults", true, false, 0, {2025, 2024, 2023}},
        {"without post-calvings", false, false, 0, {2024, 2023}},
        {"with the prior year", true, true, 0, {2025, 2024, 2023, 2022}},
        {"capped", true, false, 2024, {2024, 2023}},
        {"a cap above the last year", true, false, 2030, {2025, 2024, 2023}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host and row for each case, so that no button or remembered range carries over
        // from the case before.
        RecordingYearsPanel host;
        TCalvingYears row;
        row.Panel = &host;
        row.IncludePostCalvings = c.postCalvings;
        row.IncludePrior = c.prior;
        const DisplayCalendar season(202306, 12);
        row.Refresh(season.cal, c.cap);
        std::vector<std::int32_t> got;
        for (int i = 0; i < row.Count(); ++i) got.push_back(row.GetYear(i).Year());
        EXPECT_EQ(got, c.years);
        // Fatal on a mismatch, because front() below needs at least one button.
        ASSERT_EQ(host.buttons.size(), c.years.size());
        // Docked left one after the other: the earliest year at the left.
        EXPECT_EQ(host.buttons.front()->Caption(), "Calving " + std::to_string(c.years.back()));
        // A hundred pixels a button plus two: three years give 302, two give 202.
        EXPECT_EQ(host.width, static_cast<int>(c.years.size()) * 100 + 2);
    }
}

TEST_F(CalvingYearsTest, AButtonIsACalvingYearsToggleOfAHundredPixels) {
    const DisplayCalendar season(202306, 12);
    selector.Refresh(season.cal, 0);
    ASSERT_EQ(selector.Count(), 3);
    EXPECT_EQ(panel.captions(),
              (std::vector<std::string>{"Calving 2023", "Calving 2024", "Calving 2025"}));
    const TPanelButton& button = selector.GetYear(0).Button();
    // The tag carries the year as a number, apart from the caption's text.
    EXPECT_EQ(button.Tag(), 2025);
    EXPECT_EQ(button.Width(), 100);
    EXPECT_EQ(button.Align(), PanelAlign::Left);
    EXPECT_EQ(button.DownColor(), static_cast<TColor>(0x00E0E0E0));
    // With three years the valid indexes are 0 to 2, so 3 is the first one refused.
    EXPECT_THROW(selector.GetYear(3), Error);
}

TEST_F(CalvingYearsTest, TheFirstRefreshSelectsTheEarliestYearAndReportsItOnce) {
    const DisplayCalendar season(202306, 12);
    selector.Refresh(season.cal, 0);
    EXPECT_EQ(reported, (std::vector<std::int32_t>{2023}));
    ASSERT_NE(selector.Selected(), nullptr);
    EXPECT_EQ(selector.Selected()->Year(), 2023);
    // Index 2 is the earliest of the three years, 2023, and index 0 the latest, 2025.
    EXPECT_TRUE(selector.GetYear(2).Button().Down());
    EXPECT_FALSE(selector.GetYear(0).Button().Down());
}

TEST_F(CalvingYearsTest, ASecondRefreshOfTheSameRangeChangesNothing) {
    const DisplayCalendar season(202306, 12);
    selector.Refresh(season.cal, 0);
    const calving_years::TCalvingYear* first = &selector.GetYear(0);
    // The start month, the prior year and the cap all change here, yet the range is the same, so
    // none of them takes effect: the same first year object, one report and one sizing remain.
    selector.Calving().SetStartMonth(7);
    selector.IncludePrior = true;
    selector.Refresh(season.cal, 2024);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(&selector.GetYear(0), first);
    EXPECT_EQ(years(), (std::vector<std::int32_t>{2025, 2024, 2023}));
    EXPECT_EQ(panel.sizings, 1);
}

TEST_F(CalvingYearsTest, TheSelectedYearStaysWhileTheNewRangeHoldsIt) {
    const DisplayCalendar season(202306, 12);
    selector.Refresh(season.cal, 0);
    // Index 1 is 2024, a year that the next range also holds.
    selector.GetYear(1).Button().Click();
    EXPECT_EQ(reported, (std::vector<std::int32_t>{2023, 2024}));

    // June 2024 to May 2025; 279 days after 31 May 2025 is 6 March 2026, hence 2026 at the top of
    // the row.
    const DisplayCalendar later(202406, 12);
    selector.Refresh(later.cal, 0);
    EXPECT_EQ(years(), (std::vector<std::int32_t>{2026, 2025, 2024}));
    EXPECT_EQ(reported.back(), 2024);
    // The buttons of the old row left the panel before they went.
    EXPECT_EQ(panel.captions(),
              (std::vector<std::string>{"Calving 2024", "Calving 2025", "Calving 2026"}));

    // This range starts in June 2027 and no longer holds 2024, so the selection falls back to the
    // earliest year of the new row.
    const DisplayCalendar muchLater(202706, 12);
    selector.Refresh(muchLater.cal, 0);
    EXPECT_EQ(reported.back(), 2027);
}

TEST_F(CalvingYearsTest, ClickingTheYearThatIsDownRaisesNothing) {
    const DisplayCalendar season(202306, 12);
    selector.Refresh(season.cal, 0);
    // Index 2 is 2023, which the first Refresh already selected, so the count of reports stays at
    // one.
    selector.GetYear(2).Button().Click();
    EXPECT_EQ(reported.size(), 1u);
    selector.GetYear(0).Button().Click();
    EXPECT_EQ(reported.back(), 2025);
    // At most one year is down.
    int down = 0;
    for (int i = 0; i < selector.Count(); ++i) down += selector.GetYear(i).Selected() ? 1 : 0;
    EXPECT_EQ(down, 1);
    EXPECT_EQ(selector.Selected()->Year(), 2025);
}

TEST_F(CalvingYearsTest, ACapBelowTheFirstYearLeavesTheRowEmpty) {
    const DisplayCalendar season(202306, 12);
    // The range begins in 2023, so a cap of 2022 leaves no year at all. Nothing is selected or
    // reported, the panel is never sized, and the colour has no first button to come from and is
    // the default one.
    selector.Refresh(season.cal, 2022);
    EXPECT_FALSE(selector.Any());
    EXPECT_EQ(selector.Count(), 0);
    EXPECT_EQ(selector.Selected(), nullptr);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(panel.sizings, 0);
    EXPECT_EQ(selector.ButtonColor(), clBtnFace);
}

TEST_F(CalvingYearsTest, AnEmptiedRowKeepsThePanelAsItWas) {
    const DisplayCalendar season(202306, 12);
    selector.Refresh(season.cal, 0);
    const DisplayCalendar later(202406, 12);
    // The earliest year of this range is 2024, above the cap of 2023. The three old buttons leave
    // the panel, but its width stays at the 302 they were given.
    selector.Refresh(later.cal, 2023);
    EXPECT_FALSE(selector.Any());
    EXPECT_TRUE(panel.buttons.empty());
    EXPECT_EQ(panel.width, 302);
}

TEST_F(CalvingYearsTest, TheCalvingYearStartMonthMovesTheYears) {
    // Post-calvings are off so that the row shows just the years of the displayed months
    // themselves.
    selector.IncludePostCalvings = false;
    // With a July start, calving year 2022 runs from July 2022 to June 2023, which is why the
    // range's first month belongs to it.
    selector.Calving().SetStartMonth(7);
    const DisplayCalendar season(202306, 12);
    selector.Refresh(season.cal, 0);
    // June 2023 lies in calving year 2022; May 2024 in 2023.
    EXPECT_EQ(years(), (std::vector<std::int32_t>{2023, 2022}));
}

TEST_F(CalvingYearsTest, TheButtonColourIsTheFirstButtonsAndColoursTheRowNow) {
    const DisplayCalendar season(202306, 12);
    selector.Refresh(season.cal, 0);
    EXPECT_EQ(selector.ButtonColor(), clBtnFace);
    // Applies to the buttons that exist now; the colour is not kept for buttons built later.
    selector.SetButtonColor(clWhite);
    for (int i = 0; i < selector.Count(); ++i)
        EXPECT_EQ(selector.GetYear(i).Button().Color(), clWhite);
    EXPECT_EQ(selector.ButtonColor(), clWhite);
    // A later rebuild's buttons have the default colour again.
    const DisplayCalendar later(202406, 12);
    // The range has to differ from the last one, or no rebuild would happen and the row would stay
    // white.
    selector.Refresh(later.cal, 0);
    EXPECT_EQ(selector.ButtonColor(), clBtnFace);
}

TEST(CalvingYearsWithoutPanel, ButtonsGoOnNoPanel) {
    // Neither Panel nor OnChange is set: the years and the selection must not depend on a host
    // being there.
    TCalvingYears selector;
    const DisplayCalendar season(202306, 12);
    selector.Refresh(season.cal, 0);
    EXPECT_EQ(selector.Count(), 3);
    EXPECT_EQ(selector.Selected()->Year(), 2023);
}

}  // namespace
}  // namespace verdane::test
