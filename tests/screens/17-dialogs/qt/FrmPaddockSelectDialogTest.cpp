/*
 * Drives the paddock map, the field that opens it and the two small paddock windows offscreen,
 * with real mouse events and button clicks, against the wedge fixture's block North. Each modal
 * window is answered by a callback queued before the window opens, because the opening call
 * doesn't return until the window closes. The checks then compare three views of one selection:
 * the painted colours, the caption texts and the model's own lists. The map's item rectangles are
 * used as click targets, so the map has to be arranged or painted before a test clicks in it.
 */
#include "screens/17-dialogs/qt/FrmPaddockSelectDialog.h"

#include "../../21-pasture/WedgeFixture.h"
#include "controls/PaintPanel.h"
#include "land/NitrogenList.h"
#include "platform/qt/Fonts.h"
#include "screens/17-dialogs/FAssignPaddocks.h"
#include "screens/17-dialogs/FNewPaddock.h"
#include "screens/17-dialogs/FPaddockSelect.h"
#include "screens/17-dialogs/cPaddockSelect.h"
#include "screens/17-dialogs/qt/FrmAssignPaddocksDialog.h"
#include "screens/17-dialogs/qt/FrmNewPaddockDialog.h"
#include "screens/17-dialogs/qt/PaddockSelectWidget.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Sends press and release as a pair, so it works for widgets that act on either. The release
// carries NoButton as the buttons still held, as Qt reports it. If the click opens a modal window,
// this function returns after that window has closed.
void paddockWindowClick(QWidget& widget, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), widget.mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), widget.mapToGlobal(QPointF(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

// Runs `act` on the modal window once it shows.
template <class Window>
void whenPaddockWindowShown(const std::function<void(Window&)>& act) {
    // The function is captured by copy: `act` refers to a temporary of the caller that may be gone
    // when the timer fires. The window type has to be named in the call, since it can't be deduced
    // from a lambda.
    QTimer::singleShot(0, [act] {
        auto* window = dynamic_cast<Window*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        act(*window);
    });
}

// Turns a Qt colour into a TColor so that it can be compared with RGB values directly. Alpha is
// dropped.
TColor paddockPixel(const QImage& image, int x, int y) {
    const QColor color = image.pixelColor(x, y);
    return RGB(color.red(), color.green(), color.blue());
}

class PaddockWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    WedgeFixture fixture;
};

TEST_F(PaddockWindows, TheMapRendersItsPaddocksAndAClickSelectsOne) {
    TfrmPaddockSelect model;
    // The map is filled by hand, without a block or a field, and then arranged. Four paddocks come
    // out as two rows of two.
    for (int i = 0; i < 4; ++i) {
        TPaddockMapItem& item = model.Map().Add();
        item.Paddock = fixture.northPaddocks[static_cast<std::size_t>(i)];
        item.Name = item.Paddock->Name();
    }
    model.ArrangePaddocks();
    FrmPaddockSelectDialog window(model);
    window.resize(601, 402 + 52);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.PaintBox1->width(), model.PaintBoxWidth());
    EXPECT_EQ(model.Map().RowCount(), 2);
    EXPECT_EQ(model.Map().ColCount(), 2);
    // Paints afresh at each call and samples four pixels in from the left and from Y2, near a
    // corner rather than at the centre. The colours come back in the order of the map's items, so
    // one comparison covers both which paddock changed and which did not.
    const auto fills = [&] {
        const QImage image = window.PaintBox1->grab().toImage();
        std::vector<TColor> colors;
        for (int i = 0; i < model.Map().Count(); ++i) {
            const TPaddockMapItem& item = model.Map().GetItem(i);
            colors.push_back(paddockPixel(image, item.X1 + 4, item.Y2 - 4));
        }
        return colors;
    };
    const TColor green = RGB(197, 215, 185);
    EXPECT_EQ(fills(), (std::vector<TColor>{green, green, green, green}));
    EXPECT_EQ(window.lblStatus->text().toStdString(), "No Paddocks Selected.");
    EXPECT_FALSE(window.btnOK->isEnabled());

    // The middle of the item's rectangle is clicked. Just the second entry may turn yellow, and
    // the status line counts its 2.5 ha.
    const TPaddockMapItem& second = model.Map().GetItem(1);
    paddockWindowClick(*window.PaintBox1,
                       {(second.X1 + second.X2) / 2, (second.Y1 + second.Y2) / 2});
    QApplication::processEvents();
    EXPECT_EQ(fills(), (std::vector<TColor>{green, RGB(255, 255, 128), green, green}));
    EXPECT_EQ(window.lblStatus->text().toStdString(), "1 Paddock Selected, 2.5 ha");
    EXPECT_TRUE(window.btnOK->isEnabled());
    EXPECT_TRUE(window.btnClear->isEnabled());
    // Clear acts on the model at once, so no events need to be processed before the count is read.
    window.btnClear->click();
    EXPECT_EQ(model.Map().SelCount(), 0);
}

TEST_F(PaddockWindows, TheFieldOpensTheMapAndTakesOnlyAConfirmedSelection) {
    TNitrogen& application = *fixture.north->Nitrogen().GetNitrogen(0);
    TPaddockSelect field;
    // The field is given its block, the object and the list to edit before Refresh, and the widget
    // is built over a field that is already filled. The application starts with one paddock of 2.5
    // ha.
    field.SetBlock(fixture.north);
    field.SetSelObject(&application);
    field.SetSelPaddocks(&application.Paddocks());
    field.Refresh();
    PaddockSelectWidget widget(field);
    widget.resize(200, 160);
    widget.show();
    QApplication::processEvents();
    EXPECT_EQ(widget.pnlTop->text().toStdString(), "Paddocks (click to edit)");
    EXPECT_EQ(widget.pnlBottom->text().toStdString(), "1 Paddocks, 2.5 ha");

    // The close box of the map changes nothing.
    bool wasShowing = false;
    // The selection is cleared in the map and the map is then closed without OK, so the
    // application must still have its one paddock afterwards. PaddockSelectShowing is read inside
    // the callback because it is true just while the map is up.
    whenPaddockWindowShown<FrmPaddockSelectDialog>([&](FrmPaddockSelectDialog& map) {
        wasShowing = PaddockSelectShowing();
        map.Model().btnClearClick();
        map.close();
    });
    paddockWindowClick(*widget.pnlBottom, {5, 5});
    EXPECT_TRUE(wasShowing);
    EXPECT_FALSE(PaddockSelectShowing());
    EXPECT_EQ(application.Paddocks().Count(), 1);

    whenPaddockWindowShown<FrmPaddockSelectDialog>([](FrmPaddockSelectDialog& map) {
        EXPECT_EQ(map.windowTitle().toStdString(), map.Model().Caption());
        // A paint gives the paddocks their rectangles; then N1 is clicked on, N2 off and N6 on.
        map.PaintBox1->grab();
        // Clicks toggle. From N2 alone the selection goes to N1 and N2, then N1, then N1 and N6,
        // which is the two paddocks of 6.5 ha in the status line.
        for (const int i : {0, 1, 5}) {
            const TPaddockMapItem& item = map.Model().Map().GetItem(i);
            paddockWindowClick(*map.PaintBox1, {(item.X1 + item.X2) / 2, (item.Y1 + item.Y2) / 2});
        }
        EXPECT_EQ(map.lblStatus->text().toStdString(), "2 Paddocks Selected, 6.5 ha");
        map.btnOK->click();
    });
    // This click goes to the field itself and not to its bottom panel, so both places are shown to
    // open the map.
    paddockWindowClick(widget, {3, 60});
    EXPECT_EQ(widget.pnlBottom->text().toStdString(), "2 Paddocks, 6.5 ha");
    EXPECT_EQ(field.List().Count(), 2);
}

TEST_F(PaddockWindows, TheNewAndAssignWindowsAnswerWithTheirButtons) {
    TfrmNewPaddock question;
    question.SetCount(3);
    // The count was set before the window opens, and the label's sentence is built from it.
    // btnReassign ends the window, and Action then reads 1.
    whenPaddockWindowShown<FrmNewPaddockDialog>([](FrmNewPaddockDialog& window) {
        EXPECT_EQ(window.windowTitle().toStdString(), "New Paddock");
        EXPECT_EQ(window.Label1->text().toStdString(),
                  "3 paddocks are already defined, but not assigned to any block.");
        window.btnReassign->click();
    });
    question.ShowModal();
    EXPECT_EQ(question.Action(), 1);

    // The new paddock goes into the plan's own list, which holds those that belong to no block. On
    // OK it moves: that list drops to 0 and North goes up to 7.
    TPaddock& spare = *fixture.plan().Paddocks().AddPaddock();
    spare.SetName("Spare");
    spare.SetArea(1.2f);
    TfrmAssignPaddocks assign;
    assign.SetBlock(fixture.north);
    assign.Fill();
    whenPaddockWindowShown<FrmAssignPaddocksDialog>([&assign](FrmAssignPaddocksDialog& window) {
        EXPECT_EQ(window.windowTitle().toStdString(), "Unassigned Paddocks");
        EXPECT_EQ(window.Panel2->text().toStdString(), "Select any paddocks that belong to North:");
        // Selected through the model's menu panel instead of with the mouse. The two labels must
        // follow immediately, as no events are processed in between.
        assign.MenuPanel1().GetItem(0).SetSelected(true);
        EXPECT_EQ(window.lblCount->text().toStdString(), "1 paddock selected.");
        EXPECT_EQ(window.lblArea->text().toStdString(), "(1.2 ha)");
        window.btnOK->click();
    });
    assign.ShowModal();
    EXPECT_EQ(fixture.north->Paddocks().Count(), 7);
    EXPECT_EQ(fixture.plan().Paddocks().Count(), 0);
}

}  // namespace
}  // namespace verdane::test
