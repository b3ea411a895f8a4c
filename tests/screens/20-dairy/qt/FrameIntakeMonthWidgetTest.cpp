/*
 * Tests the month feeding editor as a widget and inside its modal form, together with the
 * arithmetic that keeps this form on the screen. The fixture puts an editor on the first third of
 * November for the milking cows, and the tests then read button captions, labels and recorded
 * text. The modal test queues its checks before it opens the form, because the call that opens it
 * does not return until the form is closed.
 */
#include "screens/20-dairy/qt/FrameIntakeMonthWidget.h"

#include "../DairyIntakeTestSupport.h"
#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Month codes are year times 100 plus month: 2020 * 100 + 11 = 202011, shown on the button as
// "November 20".
constexpr std::int32_t WidgetNovember = 202011;

class IntakeMonthWidget : public DairyIntakeTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // Month, third and state are set before the cows are selected, and the refresh comes last so
    // that it works from all four.
    void open(TFrameIntakeMonth& editor) {
        editor.Month().SetCode(WidgetNovember);
        editor.Month().SetSubCode(1);
        editor.SetLactState(TDairyState::dsLact);
        editor.SetSelObject(&cows());
        editor.Refresh();
    }
};

// True if a drawn text begins with start. rfind with position 0 can match only at the front, so
// "Feeding for Milkers " is found whatever follows it.
bool drawsText(const RecordingCanvas& canvas, const std::string& start) {
    return std::any_of(canvas.calls().begin(), canvas.calls().end(), [&](const auto& call) {
        const bool isText = call.kind == RecordingCanvas::Kind::Text ||
                            call.kind == RecordingCanvas::Kind::TextRect;
        return isText && call.text.rfind(start, 0) == 0;
    });
}

TEST_F(IntakeMonthWidget, ShowsTheHeaderTheAddLinkAndTheBarsOfTheEditor) {
    auto model = std::make_unique<TFrameIntakeMonth>();
    TFrameIntakeMonth& editor = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameIntakeMonthWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(760, 360);
    open(editor);
    widget->show();
    QApplication::processEvents();
    EXPECT_FALSE(widget->grab().isNull());

    RecordingCanvas canvas;
    editor.FairReport().Paint(canvas);
    EXPECT_TRUE(drawsText(canvas, "Feeding for Milkers "));
    EXPECT_TRUE(drawsText(canvas, "Add a Feed"));
    EXPECT_EQ(widget->btnState().Button().Caption(), "Milkers");
    EXPECT_EQ(widget->btnMonth().Button().Caption(), "November 20");
    EXPECT_EQ(widget->btnThird().Button().Caption(), "1-10");
    EXPECT_EQ(widget->lblInfo().text().toStdString(), editor.InfoCaption());
    EXPECT_EQ(widget->lblText().text().toStdString(), TFrameIntakeMonth::InfoText);
    EXPECT_TRUE(widget->btnPrev().Button().Enabled());

    // The arrows and the state follow the editor.
    editor.mnuMonth().Click(0);
    // Item 0 is the whole month, and the month menu already stands on its first entry, so there is
    // no earlier period and the back arrow is disabled.
    editor.mnuThird().Click(0);
    EXPECT_FALSE(widget->btnPrev().Button().Enabled());
    editor.mnuState().Click(1);
    EXPECT_EQ(widget->btnState().Button().Caption(), "Dries");
    EXPECT_EQ(widget->btnThird().Button().Caption(), "Whole Month");
}

TEST(FeedingOutPlacement, TheFormIsKeptOnTheScreenArea) {
    const QRect area(0, 0, 1000, 800);
    const QSize size(300, 200);
    struct Case {
        QPoint wanted;
        QPoint placed;
    };
    // A 300 by 200 form in a 1000 by 800 area can start at most at x = 1000 - 300 = 700 and y =
    // 800 - 200 = 600. So (900, 700) becomes (700, 600), while (5000, 50) has only its x changed.
    const Case cases[] = {
        {{100, 100}, {100, 100}},
        {{900, 700}, {700, 600}},
        {{-50, -20}, {0, 0}},
        {{5000, 50}, {700, 50}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(ClampedTopLeft(each.wanted, size, area), each.placed)
            << each.wanted.x() << "," << each.wanted.y();
    // Larger than the area: its corner.
    EXPECT_EQ(ClampedTopLeft({300, 300}, {2000, 2000}, area), QPoint(0, 0));
}

// The form the opener finds: the editor in a modal "Feeding Out" dialog, on the screen although
// asked for far off it, closed by "Done".
TEST_F(IntakeMonthWidget, TheRegisteredFormShowsTheEditorModallyUntilDone) {
    FeedingOutDialog* form = RegisteredFeedingOutDialog();
    ASSERT_NE(dynamic_cast<FeedingOutForm*>(form), nullptr);
    TFrameIntakeMonth editor;
    open(editor);
    bool seen = false;
    // ShowModal blocks in an event loop of its own, so the checks are queued first and run inside
    // that loop. The flag seen shows that they ran at all; without it a form that never opened
    // would go unnoticed.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Feeding Out");
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        const QRect area = screen->availableGeometry();
        // QRect::right() is left + width - 1, so the first x past the area is right() + 1;
        // bottom() works the same way.
        EXPECT_LE(dialog->x() + dialog->width(), area.right() + 1);
        EXPECT_LE(dialog->y() + dialog->height(), area.bottom() + 1);
        auto* widget = dialog->findChild<FrameIntakeMonthWidget*>();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(&widget->Editor(), &editor);
        widget->btnDone().Button().Click();
    });
    form->ShowModal(editor, VerdanePalette(), "Feeding Out", "FeedOut", TPoint{100000, 100000});
    EXPECT_TRUE(seen);
    // The editor outlives the form's modal run, so no close handler may be left on it.
    EXPECT_FALSE(editor.OnClose);
}

}  // namespace
}  // namespace verdane::test
