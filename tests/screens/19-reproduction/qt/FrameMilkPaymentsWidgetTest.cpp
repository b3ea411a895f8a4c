// The milk payment pages offscreen on the standard farm System 2: the monthly page's first rows as
// painted with its Month drop-down, the simple page's Sharing drop-down, and the season summary.
#include "screens/19-reproduction/qt/FrameMilkPaymentsWidget.h"

#include "../MilkPaymentsTestSupport.h"
#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "finance/MilkPriceType.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/19-reproduction/FrameMilkBySeason.h"
#include "screens/19-reproduction/FrameMilkPayments.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Paints the grid into a canvas that records its calls and looks for one text call holding exactly
// this string. A caption drawn in several pieces or with extra characters doesn't match, and the
// place of the text isn't looked at.
bool gridPaints(RAdudIvaruv& grid, const std::string& text) {
    RecordingCanvas canvas;
    grid.Paint(canvas);
    for (const RecordingCanvas::Call& call : canvas.calls())
        if ((call.kind == RecordingCanvas::Kind::Text ||
             call.kind == RecordingCanvas::Kind::TextRect) &&
            call.text == text)
            return true;
    return false;
}

// The monthly page remembers choices in state shared by its instances, so it is reset before and
// after each test; otherwise one test's month could carry over into the next.
class MilkPaymentsWidgets : public MilkPaymentsFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    MilkPaymentsWidgets() { TFrameMilkByMonth::ResetRemembered(); }
    // The model lives inside the widget, so it is tidied up before the widget is reset, and both
    // happen before the base fixture destroys the farm.
    ~MilkPaymentsWidgets() override {
        if (m_view) m_view->TidyUp();
        m_widget.reset();
        TFrameMilkByMonth::ResetRemembered();
    }
    // Makes the page itself, so View needs a default constructor; the caller names the type and
    // gets a reference that stays good until the widget goes.
    template <class View>
    View& show(TUndoObject& object) {
        auto model = std::make_unique<View>();
        View& view = *model;
        m_view = model.get();
        m_widget.reset(MakeFrameWidget(std::move(model)));
        m_widget->resize(1000, 640);
        view.SetSelObject(&object);
        m_widget->show();
        QApplication::processEvents();
        return view;
    }

    TFrameDisplay* m_view = nullptr;
    std::unique_ptr<FrameDisplayWidget> m_widget;
};

TEST_F(MilkPaymentsWidgets, TheMonthlyPageShowsThisSeasonsStandardProteinFirst) {
    auto& view = show<TFrameMilkByMonth>(m_farm);
    auto* widget = dynamic_cast<FrameMilkPaymentsWidget*>(m_widget.get());
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->ChoiceButton(), nullptr);
    // Comparing addresses proves that the widget's button is bound to the page's own Month button,
    // not to another one with the same caption.
    EXPECT_EQ(&widget->ChoiceButton()->Button(), &view.btnMonth());
    // The expected caption is worked out from the page's current code, so the check holds
    // whichever month the page opens on.
    EXPECT_EQ(view.btnMonth().Caption(), MonthCodeCaption(view.MonthCode()));
    EXPECT_TRUE(widget->ChoiceButton()->isVisible());
    for (const char* text : {"This Season", "Standard", "Protein", "Quantity"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(gridPaints(view.FairReport(), text));
    }
    EXPECT_FALSE(m_widget->grab().toImage().isNull());
}

TEST_F(MilkPaymentsWidgets, TheSimplePageShowsItsSharingChoiceOnlyWithAMilkerShare) {
    // The contract kind and the sharing scheme are both in place before the page is made, so it
    // opens with the milker's 30 percent already known.
    enterprise().SetMilkContract(&addContract(TMilkPriceType::mpSimple));
    shareMilk(30.0f);
    auto& view = show<TFrameMilkReportSimple>(m_farm);
    auto* widget = dynamic_cast<FrameMilkPaymentsWidget*>(m_widget.get());
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->ChoiceButton(), nullptr);
    EXPECT_TRUE(widget->ChoiceButton()->isVisible());
    EXPECT_TRUE(gridPaints(view.FairReport(), "Payment ($)"));
    EXPECT_FALSE(m_widget->grab().toImage().isNull());
}

TEST_F(MilkPaymentsWidgets, TheSeasonSummaryShowsItsSeasonsAndTotals) {
    // No contract or scheme is set up here: the summary is checked on the standard farm as the
    // generator fills it.
    auto& view = show<TFrameMilkBySeason>(m_farm);
    EXPECT_TRUE(gridPaints(view.FairReport(), "Milk Solids"));
    EXPECT_TRUE(gridPaints(view.FairReport(), "Standard"));
    EXPECT_FALSE(m_widget->grab().toImage().isNull());
}

}  // namespace
}  // namespace verdane::test
