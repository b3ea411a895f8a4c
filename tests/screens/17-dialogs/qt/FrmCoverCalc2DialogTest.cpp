/*
 * Checks two modal windows, the cover calculator and the slope and intercept form, against the
 * covers of the wedge farm's north block on one measuring day. Each test prepares the plain data,
 * sets a zero timer and then opens the window with a call that blocks. The timer's body runs
 * inside that call, where it reads the fields, makes an edit and closes the window. What the edit
 * left behind is checked after the call returns, so the timer must come first.
 */
#include "screens/17-dialogs/qt/FrmCoverCalc2Dialog.h"

#include "../../21-pasture/WedgeFixture.h"
#include "controls/NumPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PlotPanel.h"
#include "controls/model/PanelButton.h"
#include "land/CoverEventList.h"
#include "platform/qt/Fonts.h"
#include "screens/17-dialogs/FCoverCalc2.h"
#include "screens/17-dialogs/FPastureHeight.h"
#include "screens/17-dialogs/qt/FrmPastureHeightDialog.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class CoverWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // Day 5 of the fixture, which the calculator's title shows as 05 Jun 19.
    std::int32_t measured() { return fixture.day(5); }
    WedgeFixture fixture;
};

TEST_F(CoverWindows, TheCalculatorShowsTheMeanAndItsCancelUndoesTheEdits) {
    auto* point = static_cast<TCoverPointB*>(fixture.north->Covers().GetByDate(measured()));
    ASSERT_NE(point, nullptr);
    TfrmCoverCalc2 model;
    model.SetEvent(point);
    QTimer::singleShot(0, [this] {
        auto* window = dynamic_cast<FrmCoverCalc2Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle().toStdString(), "Cover Measurements 05 Jun 19");
        EXPECT_EQ(window->Panel3->text().toStdString(), "Mean Cover: 2300 kg DM/ha");
        // The chart panel takes the layout's default width.
        EXPECT_EQ(window->Splitter1->sizes().back(), 450);
        EXPECT_FALSE(window->PlotPanel1->grab().toImage().isNull());
        // Changes the paddock's cover directly while the window is open. Cancel must bring back
        // 2300, so the undo covers more than the window's own fields.
        fixture.northPaddocks[0]->Covers().SetMassOn(measured(), 1000.0f);
        window->btnCancel->click();
    });
    model.ShowModal();
    EXPECT_EQ(fixture.northPaddocks[0]->Covers().GetMassOn(measured()), 2300.0f);
}

TEST_F(CoverWindows, TheHeightConversionReadsItsFieldsOnOK) {
    TCoverEvent& event = *fixture.north->Covers().GetByDate(measured())->Event();
    event.SetSlope(3.0f);
    event.SetIntercept(400.0f);
    QTimer::singleShot(0, [] {
        auto* window = dynamic_cast<FrmPastureHeightDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle().toStdString(), "Slope and Intercept");
        EXPECT_EQ(window->edtSlope->Value(), 30.0f);
        // The form shows the slope times ten and the intercept raised by that same amount: 3.0
        // gives 30, and 400 + 30 = 430. OK reverses it: 25 gives 2.5, and 500 - 25 = 475.
        EXPECT_EQ(window->edtIntercept->Value(), 430.0f);
        window->edtSlope->SetValue(25.0f);
        window->edtIntercept->SetValue(500.0f);
        // Calls the button's handler directly, with the button itself as the sender.
        window->btnOK->Button().OnClick(window->btnOK->Button());
    });
    EXPECT_TRUE(TfrmPastureHeight::Edit(event));
    EXPECT_FLOAT_EQ(event.Slope(), 2.5f);
    EXPECT_FLOAT_EQ(event.Intercept(), 475.0f);
}

}  // namespace
}  // namespace verdane::test
