#include "platform/qt/QtNotify.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <vector>

namespace verdane {
namespace {

std::vector<QMessageBox*> messageBoxes() {
    std::vector<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
            boxes.push_back(box);
    return boxes;
}

TEST(QtNotify, AMessageBoxOpensFromTheEventLoopNotInsideTheCaller) {
    QtNotify notify;
    NotifyHandler::Message("The farm was saved.");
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
    EXPECT_EQ(boxes[0]->detailedText().toStdString(), "Last Action: Edit\n");
    boxes[0]->close();
    QApplication::processEvents();
}

}  // namespace
}  // namespace verdane
