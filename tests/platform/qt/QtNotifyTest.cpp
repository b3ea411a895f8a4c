/*
 * Checks that notifications sent through the static NotifyHandler calls appear as Qt message boxes
 * while a QtNotify is alive. A call only queues the box, so each test runs the event loop before
 * it looks for the box among the top-level widgets. Each test also closes its box and runs the
 * loop again, because the next one counts visible boxes and expects exactly one.
 */
#include "platform/qt/QtNotify.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QStyle>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace verdane {
namespace {

std::vector<QMessageBox*> messageBoxes() {
    std::vector<QMessageBox*> boxes;
    // Hidden boxes are left out, so a box that was closed but still exists is not counted.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
            boxes.push_back(box);
    return boxes;
}

TEST(QtNotify, AMessageBoxOpensFromTheEventLoopNotInsideTheCaller) {
    QtNotify notify;
    NotifyHandler::Message("The farm was saved.");
    // Still empty, since the box may not open before control is back in the event loop.
    EXPECT_TRUE(messageBoxes().empty());
    QApplication::processEvents();
    const std::vector<QMessageBox*> boxes = messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->text().toStdString(), "The farm was saved.");
    EXPECT_EQ(boxes[0]->standardButtons(), QMessageBox::Ok);
    boxes[0]->close();
    QApplication::processEvents();
}

TEST(QtNotify, AMessageWithDetailsShowsThemInTheBoxReadyToCopy) {
    QtNotify notify;
    NotifyHandler::MessageWithDetails("Access violation", "Last Action: Edit\n");
    QApplication::processEvents();
    const std::vector<QMessageBox*> boxes = messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->text().toStdString(), "Access violation");
    // The trailing line break must survive, as the details are meant to be copied unchanged.
    EXPECT_EQ(boxes[0]->detailedText().toStdString(), "Last Action: Edit\n");
    boxes[0]->close();
    QApplication::processEvents();
}

// A short message keeps its box wide enough for the whole title in the title-bar font, beside the
// bar's icon and three buttons, at the default font and at 125 % of it.
TEST(QtNotify, AShortMessageLeavesRoomForTheWholeTitle) {
    const QFont standard = QApplication::font("QMdiSubWindowTitleBar");
    for (const double scale : {1.0, 1.25}) {
        SCOPED_TRACE(scale);
        QFont font = standard;
        // pointSizeF() is -1 for a font sized in pixels, so such a font is scaled by its pixel
        // size. Adding 0.5 rounds to the nearest pixel: 13 * 1.25 = 16.25 gives 16.
        if (standard.pointSizeF() > 0)
            font.setPointSizeF(standard.pointSizeF() * scale);
        else
            font.setPixelSize(static_cast<int>(standard.pixelSize() * scale + 0.5));
        // Set before the box is made, so that its width is worked out with the scaled font.
        QApplication::setFont(font, "QMdiSubWindowTitleBar");
        {
            QtNotify notify("Verdane Dairy");
            NotifyHandler::Message("Saved.");
            QApplication::processEvents();
            const std::vector<QMessageBox*> boxes = messageBoxes();
            ASSERT_EQ(boxes.size(), 1u);
            QMessageBox& box = *boxes[0];
            EXPECT_EQ(box.windowTitle().toStdString(), "Verdane Dairy");
            const QFontMetrics metrics(font);
            // One square stands for the icon or a button; it is as high as the bar, or as the font
            // where that is higher. With a title 100 wide and squares of 20, the box needs at
            // least 180.
            const int square =
                std::max(box.style()->pixelMetric(QStyle::PM_TitleBarHeight), metrics.height());
            EXPECT_GE(box.width(), metrics.horizontalAdvance("Verdane Dairy") + 4 * square);
            box.close();
            QApplication::processEvents();
        }
    }
    // The font is global to the application, so later tests need the standard one back.
    QApplication::setFont(standard, "QMdiSubWindowTitleBar");
}

}  // namespace
}  // namespace verdane
