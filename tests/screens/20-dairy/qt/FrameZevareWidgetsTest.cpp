/*
 * Tests three pages, the report summary, the settings and the once-a-day properties, each through
 * the widget that the frame registry makes for its model. A shared helper brings a page up with
 * the cows selected; the tests then click menus or check boxes and read the result from the
 * widgets and from the global settings. Since the report choice and the settings live outside the
 * fixture, it resets the first and holds a guard for the second around each test.
 */
#include "../DairyIntakeTestSupport.h"
#include "controls/NumPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "dairy/ZevareSettings.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/20-dairy/FrameZevareProperties.h"
#include "screens/20-dairy/FrameZevareReport.h"
#include "screens/20-dairy/qt/FrameZevarePropertiesWidget.h"
#include "screens/20-dairy/qt/FrameZevareReportWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/PropertyCardWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

class ZevareWidgets : public DairyIntakeTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // The report choice outlasts a page, so it is reset before the test, which expects to start at
    // "Dry", and again afterwards, since the summary test leaves another state chosen.
    ZevareWidgets() { ResetZevareReportChoice(); }
    ~ZevareWidgets() override { ResetZevareReportChoice(); }

    // Builds, fills and shows the widget for a view. The returned pointer owns the widget and
    // typed only borrows it, so the caller must keep the result as long as it uses typed. If the
    // registry made another type, typed is null, which callers check first.
    template <class Widget>
    std::unique_ptr<FrameDisplayWidget> show(std::unique_ptr<TFrameDisplay> view, Widget*& typed) {
        std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(view)));
        typed = dynamic_cast<Widget*>(held.get());
        held->resize(1000, 700);
        held->View().SetSelObject(&cows());
        held->View().Refresh();
        held->show();
        QApplication::processEvents();
        return held;
    }

    // Spans each test, because tests below switch flags in the global ZevareSettings(). As a
    // member it is constructed before the fixture's constructor body and destroyed after its
    // destructor body.
    ZevareSettingsGuard m_zevare;
};

// Compares the whole text, so "Inputs" is not found in a longer caption that merely starts with
// it.
bool zevareDrawsText(const RecordingCanvas& canvas, const std::string& text) {
    return std::any_of(canvas.calls().begin(), canvas.calls().end(), [&](const auto& call) {
        const bool isText = call.kind == RecordingCanvas::Kind::Text ||
                            call.kind == RecordingCanvas::Kind::TextRect;
        return isText && call.text == text;
    });
}

TEST_F(ZevareWidgets, TheSummaryShowsItsHeaderAndItsButtons) {
    FrameZevareReportWidget* widget = nullptr;
    auto held = show(std::make_unique<TFrameZevareSumm>(), widget);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(held->grab().isNull());
    RecordingCanvas canvas;
    widget->Page().FairReport().Paint(canvas);
    EXPECT_TRUE(zevareDrawsText(canvas, "Inputs"));
    EXPECT_TRUE(zevareDrawsText(canvas, "Outputs"));
    EXPECT_EQ(widget->btnState().Button().Caption(), "Dry");
    EXPECT_EQ(widget->btnMonth().Button().Caption(),
              cal().Display()->Months().GetMonth(0)->AsString0());
    widget->Page().mnuState().Click(1);
    EXPECT_EQ(widget->btnState().Button().Caption(), "TAD");
}

TEST_F(ZevareWidgets, TheSettingsPageShowsItsFieldsAndHandsEntriesOn) {
    FrameZevarePropertiesWidget* widget = nullptr;
    auto held = show(std::make_unique<TFrameZevareProperties>(), widget);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(held->grab().isNull());
    TFrameZevareProperties& page = widget->Page();
    PropertyCardWidget& left = *widget->CardWidgets()[0];
    TEditPanel* method = left.editOf(page.edtOptimiser());
    ASSERT_NE(method, nullptr);
    EXPECT_TRUE(method->isVisible());
    EXPECT_EQ(method->Caption(), "Solver Method");
    EXPECT_EQ(left.numberOf(page.edtColostrum())->GetText(), "70.0");
    PropertyCardWidget& right = *widget->CardWidgets()[2];
    EXPECT_EQ(right.numberOf(page.edtLactDayOverride())->GetText(), "");
    EXPECT_EQ(right.labelOf(page.lblLastRun())->text().toStdString(), "Last run = 0 iterations");

    QCheckBox* substitution = left.checkBoxOf(page.edtSubstitution());
    ASSERT_NE(substitution, nullptr);
    ASSERT_TRUE(substitution->isChecked());
    // A click toggles, so the box has to start checked, as asserted above, for the setting to end
    // up false.
    substitution->click();
    EXPECT_FALSE(ZevareSettings().UseFeedSubstitution);
    EXPECT_FALSE(substitution->isChecked());
}

TEST_F(ZevareWidgets, TheOnceADayPageGreysTheLactationFieldsWithTheirBox) {
    FrameOADPropertiesWidget* widget = nullptr;
    auto held = show(std::make_unique<TFrameOADProperties>(), widget);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(held->grab().isNull());
    TFrameOADProperties& page = widget->Page();
    PropertyCardWidget& card = *widget->CardWidgets()[0];
    QCheckBox* scaler = card.checkBoxOf(page.cbxOADScale());
    ASSERT_NE(scaler, nullptr);
    scaler->click();
    EXPECT_FALSE(ZevareSettings().UseOADMilkScaler);
    // Clearing the box disables both scale fields but does not empty them: the second still reads
    // "112.0".
    EXPECT_FALSE(card.numberOf(page.edtOADScale1())->Enabled());
    EXPECT_FALSE(card.numberOf(page.edtOADScale2())->Enabled());
    EXPECT_EQ(card.numberOf(page.edtOADScale2())->GetText(), "112.0");
    EXPECT_TRUE(card.labelOf(*page.ItalicNotes().front())->font().italic());
}

}  // namespace
}  // namespace verdane::test
