/*
 * Checks the dressing out page on the standard farm: its table of percentages by live weight band,
 * what it accepts as an entry, and its locked state. Row 0 holds the captions, and each later row
 * has the same index as the band in the model, so row 3 of the cow column is GetPct(3).
 */
#include "screens/19-reproduction/FrameDressingOut.h"

#include "MatingTestSupport.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "stock/DressingOut.h"
#include "stock/DressingOutItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

class DressingOutPage : public StandardFarmEventsTest {
protected:
    DressingOutPage() {
        m_page.SetSelObject(&m_farm);
        m_page.Refresh();
    }
    RAdudIvaruvBand& data() { return m_page.FairReport().GetGroups(0).Data(); }
    std::string text(int row, int col) { return bandCell(data(), row, col).Text(); }
    TDressingOutItem& cow() { return m_farm.DressingOut().DairyCow(); }

    TFrameDressingOut m_page;
};

TEST_F(DressingOutPage, ShowsTheDairyTablesWithTheHeifersBands) {
    const TDisplayFrameController controller;
    EXPECT_EQ(controller.FrameByName(&m_farm, -1, "dressing out"), &TFrameDressingOut::Class());
    EXPECT_EQ(m_page.Title().PageName(), "Dressing Out Percentages");
    EXPECT_EQ(m_page.Title().HelpPage(), "dressingout");
    EXPECT_EQ(m_page.Title().UID, 256u);
    EXPECT_EQ(data().RowCount(), 7);
    EXPECT_EQ(text(0, 0), "Live Weight");
    EXPECT_EQ(text(0, 1), "Dairy Heifer");
    EXPECT_EQ(text(0, 2), "Dairy Cow");
    EXPECT_EQ(text(0, 3), "Dairy Bull");
    EXPECT_EQ(text(1, 0), "- 250 kg");
    EXPECT_EQ(text(2, 0), "250 - 350 kg");
    EXPECT_EQ(text(6, 0), "650 + kg");
    // Another band in the cows' table does not change the labels.
    cow().SetLwt2(1, 300);
    // The row labels come from the heifers' table, so moving a band limit for the cows leaves "-
    // 250 kg" as it was.
    EXPECT_EQ(text(1, 0), "- 250 kg");
    cow().SetPct(2, 47.25f);
    // Cells show one decimal while the model keeps the full value, so 47.25 appears as 47.3.
    EXPECT_EQ(text(2, 2), "47.3");
    EXPECT_EQ(bandCell(data(), 2, 2).State(), TCellState::csEditable);
}

TEST_F(DressingOutPage, KeepsTheOldPercentageForAnEntryOutOfRangeOrNoNumber) {
    typeInto(data(), 3, 2, "44.5");
    EXPECT_FLOAT_EQ(cow().GetPct(3), 44.5f);
    const CaughtMessages caught;
    // All three entries leave 44.5 in place, but just one raises a message: 120 and -5 are numbers
    // and are refused silently, whereas "12a" cannot be read as a number.
    for (const char* entry : {"120", "-5", "12a"}) {
        typeInto(data(), 3, 2, entry);
        EXPECT_FLOAT_EQ(cow().GetPct(3), 44.5f) << entry;
        EXPECT_EQ(text(3, 2), "44.5") << entry;
    }
    ASSERT_EQ(caught.messages.size(), 1u);
    EXPECT_EQ(caught.messages[0], "'12a' is not a valid number.");
}

TEST_F(DressingOutPage, ALockedPageShowsThePercentagesReadOnly) {
    m_page.SetLocked(true);
    const TReportCellDraw& cell = bandCell(data(), 1, 1);
    EXPECT_NE(cell.State(), TCellState::csEditable);
    // A locked cell changes its background as well as its state, and it does so without another
    // Refresh after SetLocked.
    EXPECT_EQ(cell.Color, RGB(255, 255, 224));
    const float before = m_farm.DressingOut().DairyHeifer().GetPct(1);
    // Typing is tried anyway, because the state of the cell alone does not prove that an entry is
    // turned away.
    typeInto(data(), 1, 1, "30");
    EXPECT_FLOAT_EQ(m_farm.DressingOut().DairyHeifer().GetPct(1), before);
}

}  // namespace
}  // namespace verdane::test
