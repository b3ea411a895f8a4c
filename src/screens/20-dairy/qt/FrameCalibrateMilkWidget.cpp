/*
 * Shows the milk calibration editor and passes plot paints and mouse releases on to it. The
 * constructor makes the child widgets, then sets the editor's hooks and binds the plot; from there
 * the editor calls back to repaint the plot, to refresh the state or to let pending events run.
 * showState copies the editor's texts and visibility into the widgets and ends in layoutBody,
 * which also runs on each resize of the body. The destructor undoes the hooks and the binding,
 * since the editor is reached through a view that this widget does not create.
 */
#include "screens/20-dairy/qt/FrameCalibrateMilkWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/ControlAlignLayout.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PlotPanel.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"
#include "screens/20-dairy/FrameCalibrateMilk.h"
#include "screens/20-dairy/MilkEditorDialog.h"
#include "screens/20-dairy/qt/FrameMilkActualWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <functional>

namespace verdane {

namespace {

// Registers the widget for the editor's class while static objects are initialised; the reference
// itself is not read here, hence maybe_unused.
[[maybe_unused]] const TFrameDisplayClass& frameCalibrateMilkWidget =
    RegisterFrameWidget<FrameCalibrateMilkWidget>(TFrameCalibrateMilk::Class());

constexpr int CalibrateMargin = 20;
constexpr int CalibrateAutoPanelWidth = 110;

// The size is in pixels, not points, so the text keeps its height in the fixed bands of layoutBody
// whatever the screen's DPI. The parent owns the label.
QLabel* calibrateLabel(QWidget* parent, int pixelSize, bool bold, bool italic = false) {
    auto* label = new QLabel(parent);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    label->setFont(font);
    return label;
}

}  // namespace

// The content under the tool bars, laid out by hand on every resize, with the black border of
// the framed part.
class FrameCalibrateMilkWidget::Body : public QWidget {
public:
    explicit Body(QWidget* parent) : QWidget(parent) {}
    // Called after each resize of the body; may be empty.
    std::function<void()> OnResize;
    // The frame to draw, in body coordinates; an empty rectangle draws none. layoutBody sets it
    // and then asks for a repaint.
    QRect Border;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (OnResize) OnResize();
    }
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (Border.isEmpty()) return;
        QPainter painter(this);
        painter.setPen(Qt::black);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it is
        // shrunk by one to keep the right and bottom lines inside Border.
        painter.drawRect(Border.adjusted(0, 0, -1, -1));
    }
};

FrameCalibrateMilkWidget::FrameCalibrateMilkWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameCalibrateMilk& editor = Editor();
    pnlToolBar1().Panel().SetVisible(true);
    pnlButtons11().setVisible(false);
    PanelFrameWidget* months = MakeToolFrame(pnlToolBar1(), 400);
    // The month buttons return the x at which the next button starts, and the mob button goes
    // there.
    const int left = AddMilkMonthButtons(*months, editor.MonthBar());
    m_mob = AddToolButton(*months, editor.btnMob(), ToolButtonLook("", left, 112).DropArrow());
    PanelFrameWidget* help = MakeToolFrame(pnlToolBar1(), 80, PanelAlign::Right);
    AddToolButton(*help, editor.btnHelp(), ToolButtonLook("", 4, 72));

    auto* backLayout = new ControlAlignLayout(&pnlDisplayBack());
    m_body = new Body(&pnlDisplayBack());
    backLayout->addWidget(m_body);
    backLayout->setAlign(m_body, PanelAlign::Client);

    m_header = calibrateLabel(m_body, 12, true);
    m_header->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the Window colour that applyColors gives it.
    m_header->setAutoFillBackground(true);
    m_plot = new TPlotPanel(m_body);
    m_plot->OnPaint = [this](TPlotPanel&, Canvas& canvas, const TRect& rect) {
        Editor().PlotPanelPaint(canvas, rect);
    };
    m_plot->OnMouseUp = [this](TPlotPanel&, const MouseEvent& event) {
        Editor().pltLwtMouseUp(event.X);
    };
    m_legend = new ReportGridWidget(editor.Legend(), m_body);
    m_table = new ReportGridWidget(editor.FairReport(), m_body);
    m_auto = MakeToolButton(m_body, editor.btnAuto(), ToolButtonLook("", 0, 90, 0, 25));
    m_progress = calibrateLabel(m_body, 11, true);
    m_hint1 = calibrateLabel(m_body, 11, false);
    m_hint1->setText(QString::fromUtf8(TFrameCalibrateMilk::HintLine1));
    m_hint2 = calibrateLabel(m_body, 11, false, true);
    m_hint2->setText(QString::fromUtf8(TFrameCalibrateMilk::HintLine2));
    for (QLabel* hint : {m_hint1, m_hint2}) {
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
    }
    // "No Lactating Mobs" in 16 points.
    m_noMobs = calibrateLabel(m_body, 21, false);
    m_noMobs->setText(QStringLiteral("No Lactating Mobs"));
    m_noMobs->setAlignment(Qt::AlignCenter);
    m_ok = MakeToolButton(m_body, editor.btnOK(), ToolButtonLook("", 0, 75, 0, 25));
    m_cancel = MakeToolButton(m_body, editor.btnCancel(), ToolButtonLook("", 0, 75, 0, 25));

    // The hooks are in place before the plot is bound, because binding can refresh the editor and
    // so call them. They capture this and must be cleared before the widget goes.
    m_body->OnResize = [this] { layoutBody(); };
    editor.OnRepaintPlot = [this] { m_plot->update(); };
    editor.OnToolBarChanged = [this] { showState(); };
    // Lets paints and timers run while the editor is busy. Mouse and key events stay queued until
    // a later pass of the event loop, so the user can't press a button in the middle of the work.
    editor.OnProcessMessages = [] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // Binding refreshes an editor that shows a mob already.
    editor.BindPlot(&m_plot->Plot());
    showState();
}

// Runs while the base class still holds the view and m_plot still exists, since Qt deletes the
// children later. After it the editor has no callback into this widget and no pointer to its plot.
FrameCalibrateMilkWidget::~FrameCalibrateMilkWidget() {
    TFrameCalibrateMilk& editor = Editor();
    editor.OnRepaintPlot = nullptr;
    editor.OnToolBarChanged = nullptr;
    editor.OnProcessMessages = nullptr;
    editor.BindPlot(nullptr);
}

// The cast is unchecked, so it relies on the constructor's rule about the view's type.
TFrameCalibrateMilk& FrameCalibrateMilkWidget::Editor() const {
    return static_cast<TFrameCalibrateMilk&>(View());
}

void FrameCalibrateMilkWidget::applyColors(const TVerdanePalette& palette) {
    FrameDisplayWidget::applyColors(palette);
    // m_cancel is the last child made, so once it is set all the others exist too. showState and
    // layoutBody use the same test.
    if (m_cancel == nullptr) return;
    FillEditorBackground(*m_body, clBtnFace);
    QPalette colours = m_header->palette();
    colours.setColor(QPalette::Window, EditorColor(palette.Header.Face()));
    colours.setColor(QPalette::WindowText, EditorColor(palette.Header.Text()));
    m_header->setPalette(colours);
    m_table->update();
    m_legend->update();
}

// Pulls the whole state from the editor, so it can be called after any change and in any number.
// The progress label and the mob button need both their own flag and a lactating mob to show.
void FrameCalibrateMilkWidget::showState() {
    if (m_cancel == nullptr) return;
    TFrameCalibrateMilk& editor = Editor();
    m_header->setText(EditorText(editor.HeaderText()));
    m_progress->setText(EditorText(editor.ProgressText()));
    m_progress->setVisible(editor.ProgressVisible() && !editor.NoLactatingMobs());
    m_mob->setVisible(editor.btnMob().Visible() && !editor.NoLactatingMobs());
    layoutBody();
}

// Places everything by hand from the body's current size. Sizes that could go negative in a small
// window are held at 0.
void FrameCalibrateMilkWidget::layoutBody() {
    if (m_cancel == nullptr) return;
    TFrameCalibrateMilk& editor = Editor();
    const bool empty = editor.NoLactatingMobs();
    // The progress label is left out because showState alone decides whether it shows.
    for (QWidget* part : std::initializer_list<QWidget*>{m_header, m_plot, m_legend, m_table,
                                                         m_auto, m_hint1, m_hint2})
        part->setVisible(!empty);
    m_noMobs->setVisible(empty);
    const int width = m_body->width();
    const int bar = TFrameCalibrateMilk::BottomBarHeight;
    const int height = m_body->height() - bar;
    // Leaves 8 pixels between the buttons and at the right edge: in a body 800 wide, OK covers 634
    // to 709 and Cancel 717 to 792.
    m_ok->setGeometry(width - 166, height + 8, 75, 25);
    m_cancel->setGeometry(width - 83, height + 8, 75, 25);
    const QRect border(CalibrateMargin, CalibrateMargin, std::max(0, width - 2 * CalibrateMargin),
                       std::max(0, height - 2 * CalibrateMargin));
    // Without lactating mobs the frame goes too, and the hidden parts keep their old geometry
    // until a later call places them.
    m_body->Border = empty ? QRect() : border;
    m_noMobs->setGeometry(border);
    m_body->update();
    if (empty) return;
    // One pixel in on each side keeps the parts off the border line: a body 800 wide gives a
    // border of 760 and an inner width of 758.
    const int x = border.left() + 1;
    const int inner = std::max(0, border.width() - 2);
    int y = border.top() + 1;
    m_header->setGeometry(x, y, inner, TFrameCalibrateMilk::HeaderBandHeight);
    y += TFrameCalibrateMilk::HeaderBandHeight;
    const int legend = TFrameCalibrateMilk::LegendWidth;
    const int plotHeight = TFrameCalibrateMilk::PlotPanelHeight;
    m_plot->setGeometry(x, y, std::max(0, inner - legend), plotHeight);
    m_legend->setGeometry(x + std::max(0, inner - legend), y, legend, plotHeight);
    y += plotHeight;
    const int tableHeight = ScreenGridHeight(editor.FairReport());
    // Keeps a 110-pixel column free at the right for the Auto button and the progress label. An
    // inner width of 758 gives a table of 648, with both starting 10 pixels after it.
    const int tableWidth = std::max(0, inner - CalibrateAutoPanelWidth);
    m_table->setGeometry(x, y, tableWidth, tableHeight);
    m_auto->setGeometry(x + tableWidth + 10, y + 8, 90, 25);
    m_progress->setGeometry(x + tableWidth + 10, y + 40, CalibrateAutoPanelWidth - 10, 20);
    const int hint = TFrameCalibrateMilk::HintPanelHeight;
    // QRect's bottom is its last row, the one the border line is on, so the hints end on the row
    // just above the line.
    const int hintTop = border.bottom() - hint;
    constexpr int firstLine = 14;
    m_hint1->setGeometry(x, hintTop, inner, firstLine);
    m_hint2->setGeometry(x, hintTop + firstLine, inner, hint - firstLine);
}

}  // namespace verdane
