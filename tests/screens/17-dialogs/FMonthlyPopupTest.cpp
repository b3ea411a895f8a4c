// The three monthly value popups over their values, with the callers' protocol.
#include "screens/17-dialogs/FMonthlyPopup.h"

#include "../../farm/FarmTestSupport.h"
#include "Common/AnnualSingle.h"
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/VerdanePalette.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/notify/Notify.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/17-dialogs/FMonthlyPopup1.h"
#include "screens/17-dialogs/FMonthlyPopup2.h"
#include "screens/17-dialogs/InPlaceEdit.h"
#include "screens/17-dialogs/ValueEditorWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// Drives the monthly popups through their grid callbacks, without a real window: one helper asks
// the popup to fill a cell, another hands it a cell the user has typed into. FormShow, given this
// desktop rectangle, lays the form out and takes its colours from the palette. Edits go straight
// into the series the popup points at, so keeping or dropping them is left to the caller, who
// guards the series and confirms after OK. The later tests cover that protocol, paging by a year
// and the form that holds its own twelve values.
const TRect Desktop{0, 0, 1920, 1080};

// Hands back the grid's one shared cell, filled by the popup's own handler. The next call
// overwrites it, so a reference kept from here is good until then.
TReportCellDraw& dataCell(TMonthlyPopupBase& popup, int row, int col) {
    RAdudIvaruv& grid = popup.FairReport1();
    TReportCellDraw& cell = grid.Data().Cell();
    // Clears what the previous request left, such as shading or colour, which the handler need not
    // set again.
    cell.Reset();
    cell.Row = row;
    cell.Col = col;
    grid.Data().GetOnGetCell()(grid, cell);
    return cell;
}

// What the grid hands on after the user typed into a value cell.
void type(TMonthlyPopupBase& popup, int row, const std::string& text) {
    RAdudIvaruv& grid = popup.FairReport1();
    // A cell of its own, so that typing does not disturb the shared cell a test may still be
    // looking at.
    TReportCellDraw cell(&grid);
    // Rows count from 0 and months from 1, so row 2 of a popup that starts in January is March.
    cell.Row = row;
    cell.Col = 1;
    cell.SetText(text);
    grid.Data().GetOnAfterEdit()(grid, cell);
}

// The energy popup of a feed: an annual series in MJ ME/kg DM, bounds 0 to 1000.
class EnergyPopup : public ::testing::Test {
protected:
    EnergyPopup() {
        energy.SetMean(11.5f);
        setUp(popup);
        popup.FormShow(Desktop);
    }
    // As the feed screen sets up a new popup.
    void setUp(TfrmMonthlyPopup2& form) {
        form.Caption = "Pasture";
        form.Header = "Energy  (MJME/kgDM)";
        form.MinVal = 0;
        form.MaxVal = 1000;
        form.Decimals = 1;
        // The popup works on the fixture's own series; energy is declared before the popup and so
        // outlives it.
        form.Data = &energy;
    }

    ScratchSettings settings;
    std::vector<std::string> messages;
    // Collects the notifications as text. The handler captures the fixture and writes to messages,
    // which is therefore declared first.
    const NotifyHandler notify{[this](const std::string& text) { messages.push_back(text); },
                               [] {}};
    TAnnualSingle energy{nullptr};
    TfrmMonthlyPopup2 popup;
};

TEST_F(EnergyPopup, ListsTheMonthsUnderTheHeaderWithTheValues) {
    RAdudIvaruv& grid = popup.FairReport1();
    EXPECT_EQ(grid.ColHeader().ColCount(), 2);
    EXPECT_EQ(grid.ColHeader().RowCount(), 1);
    EXPECT_EQ(grid.Data().RowCount(), 12);
    TReportCellDraw& header = grid.ColHeader().Cell();
    header.Reset();
    grid.ColHeader().GetOnGetCell()(grid, header);
    EXPECT_EQ(header.Text(), "Energy  (MJME/kgDM)");
    EXPECT_EQ(header.ColSpan, 2);
    EXPECT_TRUE(header.Frame.Left.Visible);
    EXPECT_EQ(header.Frame.Left.Color, clBlack);

    EXPECT_EQ(dataCell(popup, 0, 0).Text(), "Jan");
    EXPECT_TRUE(dataCell(popup, 0, 0).Shaded);
    EXPECT_EQ(dataCell(popup, 11, 0).Text(), "Dec");
    TReportCellDraw& value = dataCell(popup, 6, 1);
    EXPECT_EQ(value.Text(), "11.5");
    EXPECT_EQ(value.State(), TCellState::csEditable);
    EXPECT_EQ(value.Color, clWhite);
    EXPECT_FALSE(value.GradientFill);
}

TEST_F(EnergyPopup, AnEntryIsClampedToTheBoundsAndAZeroShowsEmpty) {
    struct Row {
        const char* typed;
        float stored;
        const char* shown;
    };
    // 1500 is cut to 1000 and -5 raised to 0, which shows as an empty cell. 12.25 lies within the
    // bounds and is stored in full; the one decimal affects the display alone, which reads 12.3.
    const Row rows[] = {{"1500", 1000.0f, "1,000.0"}, {"-5", 0.0f, ""}, {"12.25", 12.25f, "12.3"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        type(popup, 2, row.typed);
        EXPECT_FLOAT_EQ(energy.GetByMonth(3, 0), row.stored);
        EXPECT_EQ(dataCell(popup, 2, 1).Text(), row.shown);
    }
    EXPECT_FLOAT_EQ(energy.GetByMonth(4, 0), 11.5f) << "only March was set";
    EXPECT_TRUE(messages.empty());
}

TEST_F(EnergyPopup, ATextThatIsNoNumberIsReportedAndStoresNothing) {
    type(popup, 2, "abc");
    EXPECT_EQ(messages, std::vector<std::string>{"'abc' is not a valid number."});
    EXPECT_FLOAT_EQ(energy.GetByMonth(3, 0), 11.5f);
}

TEST_F(EnergyPopup, ALockedPopupShowsLightYellowValuesAndTakesNoEdit) {
    // Set after FormShow, so the lock has to be looked at whenever a cell is drawn or an edit
    // arrives, not just when the form opens.
    popup.Locked = true;
    for (int row = 0; row < 12; ++row) {
        TReportCellDraw& value = dataCell(popup, row, 1);
        EXPECT_EQ(value.Color, RGB(255, 255, 224));
        EXPECT_EQ(value.State(), TCellState::csDisplay);
    }
    // The helper calls the edit handler directly and bypasses the cell's display state, so the
    // popup itself has to refuse the value.
    type(popup, 2, "20");
    EXPECT_FLOAT_EQ(energy.GetByMonth(3, 0), 11.5f);
}

TEST_F(EnergyPopup, TheFormTakesThePaletteAndItsHeightFromTheGrid) {
    struct Row {
        const char* name;
        TColor header;
        bool white;
    };
    // The close image turns white on a dark header. By the weighting in the note below, this
    // header comes to 11.96 + 35.22 + 13.68 = 60.86 and the light one to 228.15.
    const Row rows[] = {{"dark header", RGB(40, 60, 120), true},
                        {"light header", RGB(220, 230, 240), false},
                        // 0.299 * 100 + 0.587 * 160 + 0.114 * 60 = 130.66: still dark.
                        {"just dark", RGB(100, 160, 60), true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        popup.Palette().Header.SetFace(row.header);
        popup.Palette().Background.SetFace(RGB(200, 210, 220));
        // Shown again for the row, because the form picks up the palette's colours here.
        popup.FormShow(Desktop);
        EXPECT_EQ(popup.WhiteCloseImage(), row.white);
        EXPECT_EQ(popup.TitleColor(), row.header);
        EXPECT_EQ(popup.BottomColor(), RGB(200, 210, 220));
        EXPECT_EQ(popup.FairReport1().BackColor1, RGB(200, 210, 220));
    }
    RAdudIvaruv& grid = popup.FairReport1();
    // Band heights are asked for at 96 pixels to the inch and 72 points to the inch, 1.33 pixels
    // to a point.
    const double pixelsPerPoint = 96.0 / 72.0;
    EXPECT_EQ(popup.Height, grid.ColHeader().PixelsPerBand1(pixelsPerPoint) +
                                grid.Data().PixelsPerBand1(pixelsPerPoint) +
                                TMonthlyPopupBase::ButtonPanelHeight +
                                TMonthlyPopupBase::TitleBarHeight + 13);
    EXPECT_GT(grid.Data().PixelsPerBand1(pixelsPerPoint), 12 * 10);
}

TEST_F(EnergyPopup, APopupAtTheRightEdgeOfTheDesktopIsMovedInside) {
    popup.PlaceAtField({1900, 300, 2000, 321});
    // The popup lines up its right edge with the field's, at 2000, and sits one pixel below the
    // field's top. This may lie outside the desktop; FormShow is what moves it in.
    EXPECT_EQ(popup.Left, 2000 - popup.Width);
    EXPECT_EQ(popup.Top, 301);
    popup.Left = 1800;
    popup.FormShow(Desktop);
    // Pushed left until 5 pixels remain to the desktop's right edge; the top already fits and
    // stays.
    EXPECT_EQ(popup.Left, 1920 - popup.Width - 5);
    EXPECT_EQ(popup.Top, 301);
}

// The callers' protocol over a window that does what the user did.
class PopupWithCaller : public EnergyPopup {
protected:
    // A new popup shown by the caller; true when the caller kept the edits.
    bool showAs(const std::function<void(TMonthlyPopupBase&)>& user) {
        TValueEditorWindows windows;
        windows.MonthlyPopup = user;
        // Stands in for the window while the scope lives, so it has to be in place before
        // ShowModal.
        const ValueEditorWindowsScope scope(std::move(windows));
        TfrmMonthlyPopup2 shown;
        setUp(shown);
        // Taken before the popup is shown, while the series still holds the old values. Unless it
        // is confirmed, it puts them back when it goes out of scope, which is before the caller
        // looks at the series.
        InPlaceEditGuard edit(energy);
        shown.ShowModal();
        if (!shown.Cancelled()) edit.Confirm();
        return edit.Confirmed();
    }
};

TEST_F(PopupWithCaller, OnlyOKKeepsTheEdits) {
    struct Row {
        const char* name;
        std::function<void(TMonthlyPopupBase&)> close;
        bool kept;
    };
    // A popup counts as cancelled until OK is pressed, so the last two rows drop the edits
    // although Cancel was not clicked.
    const Row rows[] = {
        {"OK", [](TMonthlyPopupBase& form) { form.btnOKClick(); }, true},
        {"Cancel or a close image", [](TMonthlyPopupBase& form) { form.btnCancelClick(); }, false},
        // Escape or the window manager: the window closes the form without a button.
        {"any other close", [](TMonthlyPopupBase& form) { form.FormClose(); }, false},
        {"a window that never closed the form", [](TMonthlyPopupBase&) {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Needed afresh for each row, since the OK row leaves 9 in January and 13 in June.
        energy.SetMean(11.5f);
        const bool kept = showAs([&](TMonthlyPopupBase& form) {
            form.FormShow(Desktop);
            type(form, 0, "9");
            type(form, 5, "13");
            row.close(form);
        });
        EXPECT_EQ(kept, row.kept);
        EXPECT_FLOAT_EQ(energy.GetByMonth(1, 0), row.kept ? 9.0f : 11.5f);
        EXPECT_FLOAT_EQ(energy.GetByMonth(6, 0), row.kept ? 13.0f : 11.5f);
    }
}

TEST_F(PopupWithCaller, WithoutAWindowThePopupCountsAsCancelled) {
    // With no window set, ShowModal returns without showing anything and the caller sees a cancel.
    const ValueEditorWindowsScope none({});
    popup.ShowModal();
    EXPECT_TRUE(popup.Cancelled());
}

// The paged popup over a daily series and the calendar of a farm whose display runs June 2020
// to May 2021.
class PagedPopup : public ::testing::Test {
protected:
    PagedPopup() {
        cal.Run()->SetStart1Code(202006);
        // The run covers two years and the display the first of them. The growth set for June 2021
        // is thus outside the display, and shows up after one step forward.
        cal.Run()->SetCount(24);
        cal.Display()->SetStart1Code(202006);
        cal.Display()->SetCount(12);
        growth.SetDailyByMonth(202106, 0, 40.0f);
        popup.Data = &growth;
        popup.Cal = &cal;
        popup.FormShow(Desktop);
    }

    ScratchSettings settings;
    TCalendar cal{nullptr};
    TDailySingle growth{nullptr};
    TfrmMonthlyPopup1 popup;
};

TEST_F(PagedPopup, NextShowsTheMonthsAYearOnAndEditsGoThere) {
    ASSERT_EQ(popup.FairReport1().Data().RowCount(), 12);
    EXPECT_EQ(dataCell(popup, 0, 0).Text(), "Jun 20");
    EXPECT_EQ(dataCell(popup, 0, 1).Text(), "");
    popup.btnNextClick();
    EXPECT_EQ(popup.YearDelta(), 1);
    EXPECT_EQ(dataCell(popup, 0, 0).Text(), "Jun 21");
    EXPECT_EQ(dataCell(popup, 11, 0).Text(), "May 22");
    EXPECT_EQ(dataCell(popup, 0, 1).Text(), "40");
    type(popup, 1, "25");
    // Row 1 is July of the year on show, so the edit goes to July 2021 and July 2020 keeps its
    // zero.
    EXPECT_FLOAT_EQ(growth.GetDailyByMonth(202107, 0), 25.0f);
    EXPECT_FLOAT_EQ(growth.GetDailyByMonth(202007, 0), 0.0f);
    popup.btnPrevClick();
    // Two steps back from a year ahead end at a year behind, June 2019, which is before the run
    // begins; paging does not stop at the run's start.
    popup.btnPrevClick();
    EXPECT_EQ(dataCell(popup, 0, 0).Text(), "Jun 19");
}

// The twelve values of the form itself, with the saved layout "Util12".
TEST(MonthlyValuesPopup, HoldsTwelveValuesAndRestoresItsLayout) {
    ScratchSettings settings;
    TfrmMonthlyPopup popup;
    VerdanePersist().LoadForm(popup, TfrmMonthlyPopup::LayoutName);
    EXPECT_EQ(popup.Width, 250);
    for (int m = 1; m <= 12; ++m) popup.SetValue(m, static_cast<float>(m * 10));
    // A month outside 1 to 12 is ignored when set and reads as zero.
    popup.SetValue(13, 5.0f);
    EXPECT_EQ(popup.GetValue(13), 0.0f);
    popup.FormShow(Desktop);
    EXPECT_EQ(dataCell(popup, 3, 0).Text(), "Apr");
    EXPECT_EQ(dataCell(popup, 3, 1).Text(), "40");
    type(popup, 3, "44");
    EXPECT_EQ(popup.GetValue(4), 44.0f);

    popup.Left = 321;
    VerdanePersist().SaveForm(popup, TfrmMonthlyPopup::LayoutName);
    // A second form shows that the position comes from the saved layout and not from the first
    // object.
    TfrmMonthlyPopup again;
    VerdanePersist().LoadForm(again, TfrmMonthlyPopup::LayoutName);
    EXPECT_EQ(again.Left, 321);
    EXPECT_EQ(again.Height, popup.Height);
}

}  // namespace
}  // namespace verdane::test
