// The calver return dialog offscreen: what the window shows of the plain half's steps.

#include "screens/17-dialogs/qt/FrmAutoReturnWidget.h"

#include "controls/FieldEditBox.h"
#include "controls/NumPanel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

namespace verdane {
namespace {

TEST(AutoReturnWindow, ShowsTheRaisedSecondDayAndTheIntervalAndOKKeepsTheDays) {
    FrmAutoReturnWidget dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Calver Return Policy");
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    dialog.SetDays1(30);
    // Set below the first day on purpose. The second day is raised to 30, and its field's minimum
    // becomes 30 as well.
    dialog.SetDays2(10);
    std::string second;
    float minimum = 0;
    std::string interval;
    std::string unit;
    std::string widened;
    // Runs inside ShowModal below. With the dialog as context object, the shot is dropped if the
    // dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&] {
        second = dialog.edtDays2->GetText();
        minimum = dialog.edtDays2->RangeMin();
        interval = dialog.edtInterval->GetText();
        unit = dialog.Label2->text().toStdString();
        // The first day moved down: the window widens to 21 days.
        dialog.edtDays1->Edit().setText("10");
        dialog.edtDays1->Validate();
        // The interval counts both end days: 30 to 30 gives 1, and 10 to 30 gives 30 - 10 + 1 =
        // 21, hence "1 21".
        interval += " " + dialog.edtInterval->GetText();
        widened = dialog.Label2->text().toStdString();
        dialog.btnOK->click();
    });
    dialog.ShowModal();
    EXPECT_EQ(second, "30");
    EXPECT_EQ(minimum, 30.0f);
    EXPECT_EQ(interval, "1 21");
    EXPECT_EQ(unit, "day.");
    EXPECT_EQ(widened, "days.");
    EXPECT_TRUE(dialog.OK());
    EXPECT_EQ(dialog.Days1(), 10);
    // Moving the first day down to 10 does not pull the raised second day back to the 10 it was
    // first given.
    EXPECT_EQ(dialog.Days2(), 30);
    EXPECT_TRUE(dialog.edtInterval->ReadOnly());
}

TEST(AutoReturnWindow, CancelLeavesItUnconfirmed) {
    FrmAutoReturnWidget dialog;
    dialog.SetDays1(10);
    dialog.SetDays2(20);
    QTimer::singleShot(0, &dialog, [&] { dialog.btnCancel->click(); });
    dialog.ShowModal();
    // The days were valid, so it is the button alone that decides the result.
    EXPECT_FALSE(dialog.OK());
}

}  // namespace
}  // namespace verdane
