// The tax year editor in its widget offscreen: both block headings and the source address as a
// blue underlined link in the footnote.
#include "screens/23-financial/qt/FrameTaxYearWidget.h"

#include "../../17-dialogs/help/HelpTestSupport.h"
#include "../StatementScreenTestSupport.h"
#include "finance/TaxYearList.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/23-financial/FrameTaxYear.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Shows the farm's first tax year in its widget and then searches the recorded drawing calls for
// both headings and the link. The link's address comes from the settings text given to the
// HelpWorld member, so the test controls what the footnote must print. That member is constructed
// after the base class has filled the farm, but before the test body creates the screen.
class TaxYearWidget : public StandardStatementFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    HelpWorld m_world{"[GENERAL]\ntaxval=https://tax.example.org/values\n"};
};

TEST_F(TaxYearWidget, TheHeadingsAndTheLinkedSourceArePainted) {
    auto model = std::make_unique<TFrameTaxYear>();
    TFrameTaxYear& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    ASSERT_NE(dynamic_cast<FrameTaxYearWidget*>(widget.get()), nullptr);
    widget->resize(900, 600);
    // Year 0 is selected next, so the farm must have at least one tax year.
    ASSERT_GT(m_farm.TaxYears().Count(), 0);
    screen.SetSelObject(m_farm.TaxYears().GetYear(0));
    widget->show();
    QApplication::processEvents();
    EXPECT_FALSE(widget->grab().toImage().isNull());

    RecordingCanvas canvas;
    screen.FairReport().Paint(canvas);
    // Three separate flags, so a failure tells which text was not painted.
    bool sawFriesian = false;
    bool sawJersey = false;
    bool sawLink = false;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        if (call.kind != RecordingCanvas::Kind::Text &&
            call.kind != RecordingCanvas::Kind::TextRect)
            continue;
        if (call.text == "Friesian Dairy") sawFriesian = true;
        if (call.text == "Jersey/Other Dairy") sawJersey = true;
        // Text, underline and colour must match in one and the same call; the address painted as
        // plain text does not count.
        if (call.text == "https://tax.example.org/values" && call.font.Underline &&
            call.font.Color == RGB(0, 0, 255))
            sawLink = true;
    }
    EXPECT_TRUE(sawFriesian);
    EXPECT_TRUE(sawJersey);
    EXPECT_TRUE(sawLink);
}

}  // namespace
}  // namespace verdane::test
