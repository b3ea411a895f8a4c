// The printed cover recording list: its pages, its cells and what reaches the printer, on the
// paddocks of the standard farm of system 2 (twenty paddocks of one block).

#include "meters/RecordingList.h"

#include "../grid/FakePrinter.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/PrintLogo.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CoverLog.h"
#include "platform/canvas/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdane::meters {
namespace {

// A page 135 points high holds Trunc((135 - 65) / 13) - 1 = 4 rows: twelve paddocks.
constexpr int FourRowPage = 135;

// Gives the paddocks distinct walk orders and areas, so a cell's text shows which paddock filled
// it. A test calls take, then Print, and then inspects the pages, the grid's cells or the calls
// recorded by the printer.
class RecordingListPrint : public ::testing::Test {
protected:
    RecordingListPrint() {
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2013);
        TPaddockData& paddocks = farm.Plan()->Blocks().PastoralList().GetBlock(0)->Paddocks();
        for (int i = 0; i < paddocks.Count(); ++i) {
            paddocks.GetPaddock(i)->Covers().SetWalkOrder(i + 1);
            // Areas rise by half a hectare: paddock 1 has 1.0, paddock 2 has 1.5 and paddock 13
            // has 7.0.
            paddocks.GetPaddock(i)->SetArea(1.0f + 0.5f * static_cast<float>(i));
        }
    }
    // The first `count` paddocks' logs, in order.
    void take(int count) {
        // Appends to the logs without clearing them, so a test that takes twice must clear in
        // between unless the first take added none. It also sets the list's pointer again.
        TPaddockData& paddocks = farm.Plan()->Blocks().PastoralList().GetBlock(0)->Paddocks();
        for (int i = 0; i < count; ++i) logs.Add(&paddocks.GetPaddock(i)->Covers());
        list.FPaddocks = &logs;
    }
    // Asks the grid's own cell handler for one cell, without painting. The group is the page's
    // index, so the list must have been printed first.
    std::unique_ptr<TReportCell> dataCell(int group, int col, int row) {
        RAdudIvaruv& grid = list.Report();
        auto cell = std::make_unique<TReportCell>(&grid);
        cell->Group = group;
        cell->Col = col;
        cell->Row = row;
        grid.GetGroups(group).Data().GetOnGetCell()(grid, *cell);
        return cell;
    }
    // Gathers the text of both drawing kinds from all pages, since the printer records them on one
    // canvas.
    std::vector<std::string> pageTexts() const {
        std::vector<std::string> texts;
        for (const auto& call : printer.page.calls())
            if (call.kind == RecordingCanvas::Kind::Text ||
                call.kind == RecordingCanvas::Kind::TextRect)
                texts.push_back(call.text);
        return texts;
    }

    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    // Declared before the list, which holds a pointer to it.
    TCoverLogList logs;
    TRecordingList list;
    testing::FakePrinter printer{500, FourRowPage};
};

TEST_F(RecordingListPrint, AFullPageHasNoTotalRowAndOneMorePaddockMakesASecondPage) {
    take(12);
    ASSERT_TRUE(list.Print(printer));
    ASSERT_EQ(list.Count(), 1);
    const TRecordingListPage& full = list.GetPage(0);
    EXPECT_EQ(full.FRows, 4);
    EXPECT_EQ(full.FCount, 12);
    // Fourteen columns hold three groups of paddock cells, starting at columns 0, 5 and 10. With
    // all twelve slots taken there is no room for a total.
    for (int c = 0; c < 14; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_FALSE(full.GetIsTotalRow(c, r));

    // Without this the thirteen logs would follow the first twelve.
    logs.Clear();
    take(13);
    ASSERT_TRUE(list.Print(printer));
    ASSERT_EQ(list.Count(), 2);
    const TRecordingListPage& second = list.GetPage(1);
    // Indexes count from zero over the whole list, so the thirteenth paddock is 12.
    EXPECT_EQ(second.FFirst, 12);
    EXPECT_EQ(second.FCount, 1);
    EXPECT_EQ(second.GetPaddockID(0, 0), 12);
    // The total sits in the slot right after the last paddock, here row 1.
    EXPECT_TRUE(second.GetIsTotalRow(1, 1));
    EXPECT_EQ(dataCell(1, 1, 0)->Text(), "Paddock 13");
    const auto total = dataCell(1, 0, 1);
    EXPECT_EQ(total->Text(), "Total");
    // The caption covers the walk order and name columns, leaving the area column for the sum.
    EXPECT_EQ(total->ColSpan, 2);
    EXPECT_TRUE(total->Bold);
    // The area of all thirteen paddocks, 1 + 1.5 + ... + 7 ha.
    EXPECT_EQ(dataCell(1, 2, 1)->Text(), "52.0");
    // Slots below the total stay blank.
    EXPECT_EQ(dataCell(1, 2, 2)->Text(), "");
}

TEST_F(RecordingListPrint, PaddocksRunDownEachColumnWithAlternateRowsShaded) {
    take(10);
    ASSERT_TRUE(list.Print(printer));
    const TRecordingListPage& page = list.GetPage(0);
    struct Case {
        int col;
        int row;
        int id;
        TColor color;
    };
    // A paddock's index is the column group times the rows per page plus the row: column 11 is in
    // group 2, so row 1 gives 2 * 4 + 1 = 9. Index 10 is past the ten paddocks and gives -1. Row 2
    // is an even row, yet it stays white there because no paddock fills it.
    const Case cases[] = {
        {0, 0, 0, RGB(245, 245, 245)},  {3, 1, 1, clWhite},
        {5, 0, 4, RGB(245, 245, 245)},  {11, 1, 9, clWhite},
        {10, 0, 8, RGB(245, 245, 245)}, {10, 2, -1, clWhite},  // the total slot
        {12, 3, -1, clWhite},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(page.GetPaddockID(c.col, c.row), c.id) << c.col << "," << c.row;
        EXPECT_EQ(page.GetCellColor(c.col, c.row), c.color) << c.col << "," << c.row;
    }
    EXPECT_EQ(dataCell(0, 0, 1)->Text(), "2");
    EXPECT_EQ(dataCell(0, 1, 1)->Alignment, TCellAlignment::caLeft);
    EXPECT_EQ(dataCell(0, 2, 1)->Text(), "1.5");
    // The fourth column is left empty for the cover to be written in by hand.
    EXPECT_EQ(dataCell(0, 3, 1)->Text(), "");
    EXPECT_EQ(dataCell(0, 0, 0)->Color, RGB(245, 245, 245));
}

TEST_F(RecordingListPrint, TwoPagesReachThePrinterWithTheirPageNumbers) {
    take(13);
    ASSERT_TRUE(list.Print(printer));
    // One break separates two pages; the first page asks for none.
    EXPECT_EQ(std::count(printer.log.begin(), printer.log.end(), "new page"), 1);
    EXPECT_EQ(printer.log.front(), "title Paddock List");
    const std::vector<std::string> texts = pageTexts();
    for (const char* text : {"Page 1 of 2", "Page 2 of 2", "Pasture Cover Recording List", "Date:",
                             "Walk", "Order", "kgDM/ha", "Paddock 1", "Paddock 13", "Total"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

// Each page's header carries the logo at 95 % of its cell's width, 324 / 1216 of that high.
TEST_F(RecordingListPrint, EveryPageHeaderDrawsTheLogoInItsCell) {
    Bitmap logo(1216, 324);
    // Holds the logo registered for this test alone; being declared after the bitmap, it is
    // destroyed before it.
    const PrintLogoRegistration registration(logo);
    take(13);
    ASSERT_TRUE(list.Print(printer));
    int drawn = 0;
    for (const auto& call : printer.page.calls()) {
        if (call.kind != RecordingCanvas::Kind::Draw) continue;
        ++drawn;
        // The header's columns weigh 3, 5 and 5 of the page's 500 points.
        const int cell = 500 * 3 / 13;
        // The cell is 1500 / 13 = 115 points after integer division, so the logo is about 109 wide
        // and 29 high. The tolerance leaves room for borders and rounding.
        EXPECT_NEAR(call.picture.Width(), cell * 0.95, 3.0);
        EXPECT_NEAR(call.picture.Height(), call.picture.Width() * 324.0 / 1216.0, 1.0);
    }
    EXPECT_EQ(drawn, 2);
}

TEST_F(RecordingListPrint, NothingIsPrintedWithoutPaddocksAndAShortPageTakesOneRow) {
    // An empty list and a null pointer are both refused, and neither reaches the printer.
    take(0);
    EXPECT_FALSE(list.Print(printer));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(printer.log.empty());
    list.FPaddocks = nullptr;
    EXPECT_FALSE(list.Print(printer));

    take(7);
    // The row formula gives Trunc((40 - 65) / 13) - 1 = -2, which is raised to one row. Three
    // paddocks then fit on a page, and seven need pages of 3, 3 and 1.
    testing::FakePrinter tiny{500, 40};
    ASSERT_TRUE(list.Print(tiny));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetPage(0).FRows, 1);
    EXPECT_EQ(list.GetPage(2).FCount, 1);
}

}  // namespace
}  // namespace verdane::meters
