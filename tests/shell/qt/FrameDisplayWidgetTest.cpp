/*
 * Checks the widget that shows a display view: how it stacks its bars, follows the view's title
 * and state, scales, takes the palette's colours, is chosen by view class and holds its painting.
 * The fixture hands a CountingView to MakeFrameWidget and keeps the widget, which holds the view.
 * Tests mostly change the view and read the result from the widget. After a bar is shown or hidden
 * they call settle() first, because the stack is arranged there. The view is tidied up before the
 * widget is destroyed.
 */
#include "shell/qt/FrameDisplayWidget.h"

#include "../../controls/ControlsTestSupport.h"
#include "../ShellTestSupport.h"
#include "Common/VerdanePersist.h"
#include "Common/WorkerOwnsModel.h"
#include "controls/ButtonBarWidget.h"
#include "controls/ControlAlignLayout.h"
#include "controls/EditPanel.h"
#include "controls/HistPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PlotPanel.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/ButtonBar.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "platform/qt/Fonts.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Rounding.h"
#include "plot/HistPlot.h"
#include "plot/PlotFrame.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameReport.h"
#include "shell/FrameTitle.h"
#include "shell/WarningPanel.h"
#include "shell/qt/FrameReportWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/WarningPanelWidget.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace verdane::test {
namespace {

using testing_support::pixel;

// The position is relative to the direct parent: a tool bar is measured from the frame's corner,
// but a button group inside it from the bar's own.
QRect rectOf(const QWidget& widget) {
    return widget.geometry();
}

class FrameDisplayWidgetTest : public ShellTest {
protected:
    FrameDisplayWidgetTest() {
        installFonts();
        // The frame is 400 by 300 in every test, and the expected rectangles and pixel positions
        // are worked out from that size.
        widget.reset(MakeFrameWidget(std::make_unique<CountingView>()));
        widget->resize(400, 300);
        widget->show();
        settle();
    }
    ~FrameDisplayWidgetTest() override {
        // Has to come before the reset, because view() reaches the view through the widget.
        view().TidyUp();
        widget.reset();
    }
    // The cast is right only while widget holds the CountingView made in the constructor. A test
    // that needs another view makes a widget of its own.
    CountingView& view() const { return static_cast<CountingView&>(widget->View()); }
    // Arranges the bars directly and then delivers the events this causes, so that geometry can be
    // read straight afterwards.
    void settle() {
        widget->arrangeBars();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<FrameDisplayWidget> widget;
};

TEST_F(FrameDisplayWidgetTest, StacksTheHeaderWarningsAndToolBarsAboveTheContent) {
    EXPECT_EQ(rectOf(widget->pnlHeader()), QRect(0, 0, 400, 18));
    EXPECT_TRUE(widget->pnlToolBar1().isHidden());
    EXPECT_TRUE(widget->pnlToolBar2().isHidden());
    EXPECT_TRUE(widget->pnlToolBarMargin().isHidden());
    // The header takes 18 of the 300 rows and the hidden bars take none, which leaves 282 for the
    // content.
    EXPECT_EQ(rectOf(widget->pnlDisplayBack()), QRect(0, 18, 400, 282));

    view().Warn("Cover is low");
    widget->pnlToolBar1().Panel().SetVisible(true);
    widget->pnlToolBarMargin().Panel().SetVisible(true);
    settle();
    // Each part starts where the one above ends: 18 + 20 = 38, then 38 + 30 = 68 and 68 + 7 = 75,
    // which leaves 300 - 75 = 225 for the content.
    EXPECT_EQ(rectOf(widget->PanelWarning()), QRect(0, 18, 400, 20));
    EXPECT_EQ(rectOf(widget->pnlToolBar1()), QRect(0, 38, 400, 30));
    EXPECT_EQ(rectOf(widget->pnlToolBarMargin()), QRect(0, 68, 400, 7));
    EXPECT_EQ(rectOf(widget->pnlDisplayBack()), QRect(0, 75, 400, 225));
    EXPECT_EQ(rectOf(widget->pnlButtons11()), QRect(0, 0, 102, 30));
    // A button of 100 by 28 at 1,1 leaves a margin of one pixel on each side of its 102 by 30
    // group.
    EXPECT_EQ(rectOf(widget->btnPrint11()), QRect(1, 1, 100, 28));
    EXPECT_EQ(widget->btnPrint11().Button().Caption(), "Print");
    EXPECT_EQ(widget->btnPrint11().Button().PopupMenu(), &view().PrintMenu());

    view().PanelWarning().Clear();
    settle();
    // With the warning gone its 20 rows are given back, so the tool bar moves up from 38 to 18.
    EXPECT_EQ(rectOf(widget->pnlToolBar1()), QRect(0, 18, 400, 30));
}

TEST_F(FrameDisplayWidgetTest, TheHeaderShowsTheCaptionIconsAndColours) {
    view().Title().SetPageName("Mating & Calving");
    view().SetShowCloseBox(true);
    TCustomPanel& header = widget->HeaderPanel();
    // The ampersand has to arrive as written, neither doubled nor dropped as a shortcut mark.
    EXPECT_EQ(header.Caption(), "Mating & Calving");
    view().Title().SetPageName("Pasture Cover");
    EXPECT_EQ(header.Caption(), "Pasture Cover");
    EXPECT_TRUE(header.Font().Bold);
    EXPECT_EQ(header.Font().Height, 13);
    EXPECT_EQ(header.Color(), view().HeaderFace());
    EXPECT_EQ(widget->imgPopout().geometry(), QRect(0, 2, 17, 17));
    // The close icon sits at the right end: 400 - 17 = 383.
    EXPECT_EQ(widget->imgClose().geometry(), QRect(383, 2, 17, 17));
    EXPECT_FALSE(widget->imgClose().isHidden());

    const QImage image = widget->grab().toImage();
    // This point lies in the header's second row, far from the icons at both ends, so it shows the
    // background colour.
    EXPECT_EQ(pixel(image, 200, 1), ColorToRGB(view().HeaderFace()));

    view().SetMiniature(true);
    // Read without settle(): the header takes its smaller size within the call to SetMiniature.
    EXPECT_EQ(widget->pnlHeader().height(), 14);
    EXPECT_EQ(header.Font().Height, 11);
    EXPECT_EQ(widget->imgPopout().y(), -1);

    view().SetFaded(true);
    EXPECT_TRUE(widget->imgPopout().isHidden());
    // The close box is still switched on in the view, but fading hides its icon all the same.
    EXPECT_TRUE(widget->imgClose().isHidden());
    EXPECT_EQ(header.Color(), view().HeaderFace());
}

TEST_F(FrameDisplayWidgetTest, AFloatingViewHidesItsHeaderAndTitlesItsForm) {
    QWidget form;
    widget->setParent(&form);
    view().SetIsFloating(true);
    EXPECT_TRUE(widget->pnlHeader().isHidden());
    view().Title().SetPageName("Feed & Supplements");
    EXPECT_EQ(form.windowTitle(), "Feed & Supplements");
    // The form would delete its child at the end of this test, and the fixture's unique_ptr would
    // then delete it a second time. Taking the widget back out leaves the fixture as its only
    // owner.
    widget->setParent(nullptr);
}

TEST_F(FrameDisplayWidgetTest, HeaderAndIconsForwardTheirInputToTheView) {
    QMouseEvent dblClick(QEvent::MouseButtonDblClick, QPointF(100, 5),
                         widget->pnlHeader().mapToGlobal(QPointF(100, 5)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the view's state can be checked on the
    // next line.
    QApplication::sendEvent(&widget->pnlHeader(), &dblClick);
    EXPECT_TRUE(view().UnitOverride());

    RecordingPlacement placement;
    // Declared after the recorder it refers to, so the scope ends first and never points to a
    // destroyed object.
    const ViewPlacementScope scope(placement);
    QWidget& popout = widget->imgPopout();
    // The order matters for the checks below: the release with Ctrl is recorded first, as "panel",
    // and the plain one second, as "form".
    for (const Qt::KeyboardModifiers modifiers : {Qt::ControlModifier, Qt::NoModifier}) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                            popout.mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                            modifiers);
        QApplication::sendEvent(&popout, &release);
    }
    ASSERT_EQ(placement.placed.size(), 2u);
    EXPECT_EQ(placement.placed[0]->kind, "panel");
    EXPECT_EQ(placement.placed[1]->kind, "form");

    view().SetShowCloseBox(true);
    int closes = 0;
    view().OnCloseBox = [&](TViewFrame&) { ++closes; };
    testing_support::click(widget->imgClose(), QPoint(8, 8));
    EXPECT_EQ(closes, 1);
}

TEST_F(FrameDisplayWidgetTest, ANewTextSizeScalesGeometryAndFontsOnceEach) {
    PanelWidget& back = widget->pnlDisplayBack();
    // The controls made here with new belong to their Qt parents and are deleted with the
    // fixture's widget.
    auto* panel = new PanelWidget(&back);
    panel->Panel().SetBounds(10, 20, 100, 40);
    auto* button = new PanelButtonWidget(panel);
    button->Button().SetBounds(0, 0, 50, 20);
    button->Button().SetFont(ScreenFont("Arial", 9));
    auto* label = new QLabel("Cows", &back);
    QFont labelFont("Arial");
    labelFont.setPixelSize(12);
    label->setFont(labelFont);
    label->setGeometry(200, 20, 40, 16);
    auto* field = new TEditPanel(&back);
    field->setGeometry(10, 100, 200, 22);
    field->SetFieldWidth(80);
    field->SetFont(ScreenFont("Arial", 8));
    auto* plot = new TPlotPanel(&back);
    plot->setGeometry(10, 130, 200, 100);
    // Read before the scaling, so that the check is on the change in size and not on a fixed start
    // value.
    const int labelPoints = plot->Plot().AxisLeft().LabelFont().Size;
    auto* hist = new THistPanel(&back);
    hist->setGeometry(10, 240, 200, 40);
    const int histCaptionPoints = hist->Plot().AxisTop().Caption1Font().Size;

    // A view nested in this one already laid out for size 10 is not scaled again.
    auto nestedView = std::make_unique<CountingView>();
    auto* nested = MakeFrameWidget(std::move(nestedView), &back);
    nested->setGeometry(250, 100, 100, 100);
    VerdanePersist().SetScreenText(10);
    // The nested view is scaled first, on its own. Its LastScale() is then already 10 when the
    // outer view scales its contents, and its geometry is noted only after that.
    nested->View().RefreshScale();
    ASSERT_EQ(nested->View().LastScale(), 10);
    const QRect nestedBefore = nested->geometry();

    view().RefreshScale();
    EXPECT_EQ(view().LastScale(), 10);
    // Geometry grows by 10/8: 20 becomes 25 and 100 becomes 125. Halves come out lower here, so
    // 12.5 gives 12, and the button's 62.5 gives 62.
    EXPECT_EQ(panel->geometry(), QRect(12, 25, 125, 50));
    EXPECT_EQ(button->geometry(), QRect(0, 0, 62, 25));
    // Fonts grow by two points rather than by a ratio: 9 becomes 11, and MulDiv(11, 96, 72) turns
    // that into 15 pixels, rounded from 14.67.
    EXPECT_EQ(button->Button().Font().Height, MulDiv(11, 96, 72));
    // The label started at 12 pixels, which is 9 points at 96 to the inch, so it ends at the same
    // height as the button's font.
    EXPECT_EQ(label->font().pixelSize(), MulDiv(11, 96, 72));
    EXPECT_EQ(field->FieldWidth(), 100);
    EXPECT_EQ(field->Font().Height, MulDiv(10, 96, 72));
    EXPECT_EQ(plot->Plot().AxisLeft().LabelFont().Size, labelPoints + 2);
    EXPECT_EQ(plot->Plot().AxisBottom().LabelFont().Size, labelPoints + 2);
    EXPECT_EQ(hist->Plot().AxisTop().Caption1Font().Size, histCaptionPoints + 2);
    EXPECT_EQ(hist->geometry(), QRect(12, 300, 250, 50));
    EXPECT_EQ(nested->geometry(), nestedBefore);
    EXPECT_EQ(widget->HeaderPanel().Font().Height, MulDiv(12, 96, 72));
}

TEST_F(FrameDisplayWidgetTest, ControlsTakeThePalettesFaces) {
    auto* button = new PanelButtonWidget(&widget->pnlDisplayBack());
    auto* bar = new ButtonBarWidget(&widget->pnlDisplayBack());
    bar->Bar().Add().SetCaption("All");
    auto* field = new TEditPanel(&widget->pnlDisplayBack());
    auto* framed = new PanelWidget(&widget->PanelFrameSubToolBar());
    auto* loose = new PanelWidget(&widget->pnlDisplayBack());
    // All start out white, so a palette face found later must have been put there by Loaded().
    for (PanelWidget* panel : {framed, loose}) panel->Panel().SetColor(clWhite);
    button->Button().SetColor(clWhite);
    // MakeFrameWidget has already run Loaded() once, before these controls existed, so it is
    // called again to reach them.
    widget->Loaded();

    const TVerdanePalette& palette = view().Palette();
    // If the palette's own faces were white, the comparisons below could not tell a coloured
    // control from an untouched one.
    ASSERT_NE(palette.Button.Face(), clWhite);
    ASSERT_NE(palette.ButtonPanel.Face(), clWhite);
    EXPECT_EQ(button->Button().Color(), palette.Button.Face());
    EXPECT_EQ(button->Button().DownColor(), palette.ButtonDown.Face());
    EXPECT_EQ(bar->Bar().GetItem(0).DownColor(), palette.ButtonDown.Face());
    EXPECT_EQ(bar->Bar().GetItem(0).Color(), palette.Button.Face());
    EXPECT_EQ(field->ReadOnlyColor(), 0xE0FFFFu);
    EXPECT_EQ(framed->Panel().Color(), palette.ButtonPanel.Face());
    // A panel lying directly on the display area keeps its own colour, while the one on the sub
    // tool bar above takes the palette's.
    EXPECT_EQ(loose->Panel().Color(), clWhite);
    EXPECT_EQ(widget->pnlDisplayBack().Panel().Color(), palette.Background.Face());
    EXPECT_EQ(widget->pnlToolBar1().Panel().Color(), palette.ButtonPanel.Face());
    EXPECT_EQ(widget->btnPrint11().Button().Color(), palette.Button.Face());

    const QImage image = widget->grab().toImage();
    // The point is ten pixels in from the lower right corner of the 400 by 300 frame, away from
    // the controls added at the top left.
    EXPECT_EQ(pixel(image, 390, 290), ColorToRGB(palette.Background.Face()));
}

// A view class derived from CountingView that never gets a widget of its own, so the lookup has to
// fall back on its base class.
class OtherView : public CountingView {
public:
    static const TFrameDisplayClass& Class() {
        // Made once and kept, because classes are told apart by address, as the ClassType() check
        // below does.
        static const TFrameDisplayClass viewClass =
            MakeFrameDisplayClass<OtherView>("TOtherView", CountingView::Class());
        return viewClass;
    }
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// Its type shows which maker was used, and its counter how often Loaded() ran.
class MarkedWidget : public FrameDisplayWidget {
public:
    using FrameDisplayWidget::FrameDisplayWidget;
    void Loaded() override {
        ++loads;
        // The base has to run as well, since it gives the controls their palette colours.
        FrameDisplayWidget::Loaded();
    }
    int loads = 0;
};

TEST_F(FrameDisplayWidgetTest, AViewIsShownByItsClassesWidgetOrItsNearestBasesOne) {
    std::unique_ptr<FrameDisplayWidget> plain(MakeFrameWidget(std::make_unique<OtherView>()));
    EXPECT_EQ(dynamic_cast<MarkedWidget*>(plain.get()), nullptr);
    {
        // The registration holds until the end of this block, and the checks before and after it
        // show that nothing remains of it.
        const FrameWidgetRegistration registration(
            CountingView::Class(), [](HeldView view, QWidget* parent) {
                return new MarkedWidget(std::move(view), parent);
            });
        // CountingView is found directly, and OtherView through its base class.
        for (const TFrameDisplayClass* viewClass : {&CountingView::Class(), &OtherView::Class()}) {
            SCOPED_TRACE(viewClass->ClassName);
            std::unique_ptr<FrameDisplayWidget> made(MakeFrameWidget(viewClass->Create()));
            auto* marked = dynamic_cast<MarkedWidget*>(made.get());
            ASSERT_NE(marked, nullptr);
            // The maker above only constructs the widget, so the single load comes from
            // MakeFrameWidget.
            EXPECT_EQ(marked->loads, 1);
            EXPECT_EQ(&made->View().ClassType(), viewClass);
        }
    }
    std::unique_ptr<FrameDisplayWidget> after(MakeFrameWidget(std::make_unique<CountingView>()));
    EXPECT_EQ(dynamic_cast<MarkedWidget*>(after.get()), nullptr);
}

TEST_F(FrameDisplayWidgetTest, AClassTakesOneWidgetForTheProgramAndTheRegistryListsIt) {
    const auto listed = RegisteredFrameWidgetClasses();
    // The search is for the address of the class object, not for its name.
    EXPECT_NE(std::find(listed.begin(), listed.end(), &TFrameReport::Class()), listed.end());
    try {
        RegisterFrameWidget<MarkedWidget>(TFrameReport::Class());
        // Reached only if the second registration raised no error.
        FAIL() << "a second widget was taken";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "A second widget is registered for TFrameReport.");
    }
    // The first stays.
    std::unique_ptr<FrameDisplayWidget> made(MakeFrameWidget(std::make_unique<TFrameReport>()));
    EXPECT_EQ(dynamic_cast<MarkedWidget*>(made.get()), nullptr);
    EXPECT_NE(dynamic_cast<FrameReportWidget*>(made.get()), nullptr);
}

// A part of a view that counts its paints, as a grid reading its report model would.
class FrameDisplayPaintCounter final : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST_F(FrameDisplayWidgetTest, WhileAWorkerHoldsTheModelTheContentIsNotPaintedAndThePictureStays) {
    auto* part = new FrameDisplayPaintCounter(&widget->pnlDisplayBack());
    part->setGeometry(0, 0, 100, 100);
    part->show();
    // repaint() paints at once, where update() would wait for the event loop. The count above zero
    // shows that the part is visible and that its counter works.
    part->repaint();
    ASSERT_GT(part->paints, 0);
    {
        const WorkerOwnsModelGuard owned;
        EXPECT_TRUE(widget->PaintHeld());
        // Taken once the guard is in place, so a paint counted after this must have happened while
        // the model was held.
        const int before = part->paints;
        part->repaint();
        // The part is asked directly, then through the whole frame, and settle() delivers what is
        // still pending. None of the three ways may reach its paintEvent.
        widget->repaint();
        settle();
        EXPECT_EQ(part->paints, before);
        // A view made meanwhile holds too.
        std::unique_ptr<FrameDisplayWidget> other(
            MakeFrameWidget(std::make_unique<CountingView>()));
        EXPECT_TRUE(other->PaintHeld());
        // This widget is not the fixture's, so its view is tidied up here before the unique_ptr
        // destroys it.
        other->View().TidyUp();
    }
    EXPECT_FALSE(widget->PaintHeld());
    // Read afresh after the guard has gone, because its release may itself have caused a paint.
    // The increase below then belongs to the explicit repaint.
    const int after = part->paints;
    part->repaint();
    EXPECT_GT(part->paints, after);
}

}  // namespace
}  // namespace verdane::test
