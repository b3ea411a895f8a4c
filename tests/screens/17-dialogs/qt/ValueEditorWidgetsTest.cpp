// The value editors' windows offscreen: what they render, and how their closes and fields reach
// the plain halves.
#include "../../../farm/FarmTestSupport.h"
#include "Common/AnnualSingle.h"
#include "Common/VerdanePalette.h"
#include "controls/FieldEditBox.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/PaintPanel.h"
#include "controls/RAdudIvaruvEdit.h"
#include "controls/ReportGridWidget.h"
#include "controls/StringPanel.h"
#include "finance/ExpenseTiming.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/notify/Notify.h"
#include "platform/qt/Fonts.h"
#include "screens/17-dialogs/FEditCosts.h"
#include "screens/17-dialogs/FEditNote.h"
#include "screens/17-dialogs/FExpenseTiming1.h"
#include "screens/17-dialogs/FMonthlyPopup2.h"
#include "screens/17-dialogs/FSchedule.h"
#include "screens/17-dialogs/InPlaceEdit.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"
#include "screens/17-dialogs/qt/FrmEditCostsWidget.h"
#include "screens/17-dialogs/qt/FrmEditNoteWidget.h"
#include "screens/17-dialogs/qt/FrmExpTiming1Widget.h"
#include "screens/17-dialogs/qt/FrmMonthlyPopupWidget.h"
#include "screens/17-dialogs/qt/FrmScheduleWidget.h"
#include "stock/ScheduleIncrement.h"
#include "stock/ScheduleIncrementList.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Shows the value editors' windows and checks that typed text, buttons and closes have the right
// effect on the models and series behind them. The monthly popup writes into the fixture's energy
// series while the user types, so the modal tests wrap it in an InPlaceEditGuard and confirm it
// only when the popup was not cancelled. Messages are caught in a list instead of being shown.
// Tests that build a window directly let it settle before using its grid; modal ones act from a
// zero timer.
class ValueEditorWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    ValueEditorWindowTest() {
        // All months start at 11.5, so a month that differs was changed by the test.
        energy.SetMean(11.5f);
        setUp(popup);
    }
    // As the feed screen sets up a new popup.
    void setUp(TfrmMonthlyPopup2& form) {
        form.Caption = "Pasture";
        form.Header = "Energy  (MJME/kgDM)";
        form.MinVal = 0;
        form.MaxVal = 1000;
        form.Decimals = 1;
        // The form holds a pointer to the fixture's series, not a copy, so several forms set up
        // here edit the same values.
        form.Data = &energy;
        form.Left = 100;
        form.Top = 100;
    }
    // Repaint draws at once and processEvents then handles what the drawing has queued, such as
    // layout changes. A few rounds let the grid reach its final cell positions before a test uses
    // them.
    static void settle(ReportGridWidget& grid) {
        for (int i = 0; i < 3; ++i) {
            grid.paintPanel().repaint();
            QApplication::processEvents();
        }
    }
    // Opens the grid's in-place editor on a cell and types the text, without leaving the cell.
    static void typeInCell(ReportGridWidget& widget, int col, int row, const std::string& text) {
        RAdudIvaruv& grid = widget.grid();
        // The cell must be selected first, because Return opens the editor on the selected cell.
        grid.SelectCell(0, TBandType::btData, col, row);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&widget, &enter);
        ASSERT_TRUE(widget.editor().Active());
        // Only puts the text into the editor. Nothing reaches the data until the caller finishes
        // the edit or closes the window.
        widget.editor().Edit().setText(QString::fromStdString(text));
    }
    // Gives null when no modal window is open or when it is of another class, so callers check the
    // result before they use it.
    template <class Window>
    static Window* modal() {
        return dynamic_cast<Window*>(QApplication::activeModalWidget());
    }

    ScratchSettings settings;
    std::vector<std::string> messages;
    // Declared after the list it fills, so the list exists before the handler does and outlives
    // it.
    const NotifyHandler notify{[this](const std::string& text) { messages.push_back(text); },
                               [] {}};
    TAnnualSingle energy{nullptr};
    TfrmMonthlyPopup2 popup;
};

TEST_F(ValueEditorWindowTest, TheEnergyPopupRendersItsMonthsAndLightYellowLockedValues) {
    // Set before the window is built from the model.
    popup.Locked = true;
    FrmMonthlyPopupWidget window(popup);
    window.show();
    settle(*window.FairReport1);
    EXPECT_EQ(window.lblCaption->text().toStdString(), "Pasture");
    // The close image must contrast with the header: the white one on a dark face, the black one
    // on a light face. Just one of the two shows.
    const bool dark = IsDarkColor(popup.Palette().Header.Face());
    EXPECT_EQ(window.imgCloseWhite->isVisible(), dark);
    EXPECT_EQ(window.imgCloseBlack->isVisible(), !dark);
    EXPECT_EQ(window.height(), popup.Height);

    RAdudIvaruv& grid = window.FairReport1->grid();
    // Painting to a recording canvas gives the texts themselves, which a pixel image could not;
    // the cell's colour is read from a real image further down.
    RecordingCanvas canvas;
    grid.Paint(canvas);
    std::vector<std::string> texts;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text ||
            call.kind == RecordingCanvas::Kind::TextRect)
            texts.push_back(call.text);
    for (const char* month : {"Jan", "Feb", "Jun", "Dec"}) {
        SCOPED_TRACE(month);
        EXPECT_NE(std::find(texts.begin(), texts.end(), month), texts.end());
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Energy  (MJME/kgDM)"), texts.end());

    const QImage image = window.FairReport1->paintPanel().grab().toImage();
    TRect cell;
    grid.CellRect(grid.GetGroups(0).Data(), 1, 5, false, cell);
    // Makes sure that the point 2 pixels in from the cell's corner lies inside the cell and off
    // its border.
    ASSERT_GT(cell.Width(), 4);
    EXPECT_EQ(image.pixelColor(cell.Left + 2, cell.Top + 2), QColor(255, 255, 224));
}

TEST_F(ValueEditorWindowTest, AValueTypedThenOKWithoutLeavingTheCellIsStored) {
    QTimer::singleShot(0, [this] {
        auto* window = modal<FrmMonthlyPopupWidget>();
        ASSERT_NE(window, nullptr);
        // Rows count from 0 and months from 1, so row 2 is March, month 3 in the check below.
        typeInCell(*window->FairReport1, 1, 2, "14");
        // A click made by code does not move the focus, so OK itself has to commit the open
        // editor.
        window->btnOK->click();
    });
    {
        // The guard puts the series back when it goes out of scope without Confirm. The inner
        // block ends it before the checks, so they see the final values.
        InPlaceEditGuard edit(energy);
        popup.ShowModal();
        if (!popup.Cancelled()) edit.Confirm();
    }
    EXPECT_FALSE(popup.Cancelled());
    EXPECT_FLOAT_EQ(energy.GetByMonth(3, 0), 14.0f);
}

TEST_F(ValueEditorWindowTest, EveryCloseButOKLeavesTheSeriesAsBefore) {
    struct Row {
        const char* name;
        std::function<void(FrmMonthlyPopupWidget&)> close;
    };
    // Each row is one way out of the popup. All four must count as a cancel, including the two
    // that press no button.
    const Row rows[] = {
        {"Cancel", [](FrmMonthlyPopupWidget& window) { window.btnCancel->click(); }},
        {"the close image",
         [](FrmMonthlyPopupWidget& window) {
             // Which image is shown depends on the header's colour, so the visible one is picked
             // at run time.
             QLabel* image =
                 window.imgCloseWhite->isVisible() ? window.imgCloseWhite : window.imgCloseBlack;
             // A label has no click() of its own, so the mouse release is sent to it directly.
             QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4),
                                 image->mapToGlobal(QPointF(4, 4)), Qt::LeftButton, Qt::NoButton,
                                 Qt::NoModifier);
             QApplication::sendEvent(image, &release);
         }},
        {"Escape",
         [](FrmMonthlyPopupWidget& window) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&window, &escape);
         }},
        {"the window manager", [](FrmMonthlyPopupWidget& window) { window.close(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTimer::singleShot(0, [&] {
            auto* window = modal<FrmMonthlyPopupWidget>();
            ASSERT_NE(window, nullptr);
            typeInCell(*window->FairReport1, 1, 0, "3");
            window->FairReport1->grid().FinishEditing();
            // Proves that the 3 really reached the series. Without this the 11.5 found afterwards
            // could mean that nothing had ever been written.
            EXPECT_FLOAT_EQ(energy.GetByMonth(1, 0), 3.0f) << "written at once";
            row.close(*window);
        });
        // A fresh form for each row, so no result is carried over from the close before it.
        TfrmMonthlyPopup2 shown;
        setUp(shown);
        {
            InPlaceEditGuard edit(energy);
            shown.ShowModal();
            // The same steps a caller takes: the edit is kept only if the popup was not cancelled.
            // Here that never happens, so the guard restores January to 11.5.
            if (!shown.Cancelled()) edit.Confirm();
        }
        EXPECT_TRUE(shown.Cancelled());
        EXPECT_FLOAT_EQ(energy.GetByMonth(1, 0), 11.5f);
    }
}

TEST_F(ValueEditorWindowTest, ATextThatIsNoNumberIsRefusedAndTheValueStays) {
    FrmMonthlyPopupWidget window(popup);
    window.show();
    settle(*window.FairReport1);
    typeInCell(*window.FairReport1, 1, 4, "lots");
    // Finishing the edit is what parses the text. The refusal goes to the message list, and row 4,
    // May, keeps its value.
    window.FairReport1->grid().FinishEditing();
    EXPECT_EQ(messages, std::vector<std::string>{"'lots' is not a valid number."});
    EXPECT_FLOAT_EQ(energy.GetByMonth(5, 0), 11.5f);
}

TEST_F(ValueEditorWindowTest, APopupAtTheRightEdgeOfTheDesktopIsMovedInside) {
    const TRect desktop = VirtualScreenRect();
    // The field starts 20 pixels from the right edge, so a popup placed at its left would run off
    // the desktop.
    popup.PlaceAtField(
        {desktop.Right - 20, desktop.Top + 50, desktop.Right + 200, desktop.Top + 71});
    FrmMonthlyPopupWidget window(popup);
    window.show();
    QApplication::processEvents();
    // The popup is pushed left until 5 pixels remain: on a desktop ending at 1920, a window 300
    // wide starts at 1615. Vertically it keeps its place, one pixel below the field's top.
    EXPECT_EQ(window.x(), desktop.Right - window.width() - 5);
    EXPECT_EQ(window.y(), desktop.Top + 51);
}

TEST_F(ValueEditorWindowTest, TheScheduleGridRefusesAMistypedWeightAndTakesANewBand) {
    TScheduleIncrementList bands{nullptr};
    bands.SetCaption("Steer");
    // The weights are added in rising order, and the indexes used below follow that order.
    for (const float weight : {200.0f, 250.0f}) bands.AddIncrement()->SetMinCwt(weight);
    TfrmSchedule editor;
    editor.Schedule = &bands;
    FrmScheduleWidget window(editor);
    window.show();
    settle(*window.FairReport1);
    EXPECT_EQ(window.size(), QSize(TfrmSchedule::Width, TfrmSchedule::Height));
    EXPECT_EQ(window.windowTitle().toStdString(), "Schedule Increments");

    typeInCell(*window.FairReport1, 0, 1, "abc");
    window.FairReport1->grid().FinishEditing();
    EXPECT_EQ(messages, std::vector<std::string>{"'abc' is not a valid number."});
    // Three and not two: one increment stands before the pair added above, so 200 is at index 1
    // and 250 at index 2.
    ASSERT_EQ(bands.Count(), 3);
    EXPECT_EQ(bands.GetIncrement(1)->MinCwt(), 200.0f);

    // Row 3 lies just past the last band, at index 2; a valid weight typed there makes a new band.
    typeInCell(*window.FairReport1, 0, 3, "320");
    window.close();
    ASSERT_EQ(bands.Count(), 4) << "closing commits the edit in progress";
    EXPECT_EQ(bands.GetIncrement(3)->MinCwt(), 320.0f);
    // Four bands and one spare row for the next entry.
    EXPECT_EQ(editor.FairReport1().Data().RowCount(), 5);
}

TEST_F(ValueEditorWindowTest, TheUreaFieldFollowsTheNitrogenCost) {
    TfrmEditCosts editor;
    editor.SetUpNitrogen(1.2f, "$");
    FrmEditCostsWidget window(editor);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle().toStdString(), "Nitrogen Fertiliser");
    EXPECT_TRUE(window.edtUrea->isVisible());
    EXPECT_EQ(window.edtCost->GetText(), "1.20");
    // The two fields keep a fixed ratio: 552 / 1.20 is 460, and 690 / 460 gives the 1.50 expected
    // below.
    EXPECT_EQ(window.edtUrea->GetText(), "552");
    window.edtUrea->Edit().setText(QStringLiteral("690"));
    // Setting the text does not update the other field by itself; validating does, as when the
    // user leaves the field.
    window.edtUrea->Validate();
    EXPECT_EQ(window.edtCost->GetText(), "1.50");
    window.btnOK->click();
    EXPECT_TRUE(editor.OK());
    EXPECT_FLOAT_EQ(editor.edtCost.Value, 1.5f);
}

TEST_F(ValueEditorWindowTest, TheTimingListsFollowTheFrequencyChosen) {
    TExpenseTiming timing{nullptr};
    TfrmExpTiming1 editor;
    // The editor works on this object directly, so changes show in it before the window is closed.
    editor.Timing = &timing;
    editor.Caption = "Repairs Timing";
    FrmExpTiming1Widget window(editor);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle().toStdString(), "Repairs Timing");
    EXPECT_TRUE(window.Panel1->isVisible());
    EXPECT_FALSE(window.edtFrom->Enabled());
    // Choosing an entry and validating it go together: the dependent list is read only after
    // Validate.
    window.edtFreq->SetItemIndex(2);
    window.edtFreq->Validate();
    EXPECT_EQ(window.edtFrom->Items(), (std::vector<std::string>{"July", "August", "September"}));
    EXPECT_EQ(window.edtFrom->Caption(), "from");
    window.edtFrom->SetItemIndex(1);
    window.edtFrom->Validate();
    // The second entry, August, is stored as calendar month 8 and not as its list index 1.
    EXPECT_EQ(timing.From(), 8);
    EXPECT_TRUE(window.CheckBoxes[1]->isChecked());
    EXPECT_FALSE(window.CheckBoxes[0]->isChecked());
    // This frequency swaps the month boxes of Panel1 for the percentage fields of Panel2; the two
    // are not shown together.
    window.edtFreq->SetItemIndex(5);
    window.edtFreq->Validate();
    EXPECT_TRUE(window.Panel2->isVisible());
    EXPECT_FALSE(window.Panel1->isVisible());
    // The twelfth field already holds the full 100 percent, though the test has entered none.
    EXPECT_EQ(window.PctFields[11]->GetText(), "100.0");
}

TEST_F(ValueEditorWindowTest, ANoteWhoseKeyIsFixedOpensInItsTextAndCancelKeepsTheMemo) {
    TfrmEditNote editor;
    // Key and content are given before ShowModal; with the key set, the heading is read-only and
    // the focus goes to the text.
    editor.Key = "Farm Name";
    editor.Content = "Home block";
    bool headingReadOnly = false;
    bool textFocused = false;
    QTimer::singleShot(0, [&] {
        auto* window = modal<FrmEditNoteWidget>();
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        QApplication::processEvents();
        headingReadOnly = window->edtHeading->ReadOnly();
        // hasFocus is true only in an active window, which an offscreen run may not grant. The
        // window's own focus widget answers the question either way.
        textFocused = window->edtContent->hasFocus() || window->focusWidget() == window->edtContent;
        // The memo must really differ before Cancel, or the unchanged content below would prove
        // nothing.
        window->edtContent->setPlainText(QStringLiteral("Changed"));
        window->btnCancel->click();
    });
    editor.ShowModal();
    EXPECT_TRUE(headingReadOnly);
    EXPECT_TRUE(textFocused);
    EXPECT_FALSE(editor.OK());
    EXPECT_EQ(editor.Content, "Home block");
}

}  // namespace
}  // namespace verdane::test
