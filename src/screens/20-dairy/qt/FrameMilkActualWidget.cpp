/*
 * Shows the milk editor's two grids, an information label and the "Done" button under a month tool
 * bar. The buttons and grids are models owned by the editor, so this code makes widgets for them
 * and sets no click handlers. Positions are computed in layoutBody, which runs when the body is
 * resized or the editor reports a changed layout.
 */
#include "screens/20-dairy/qt/FrameMilkActualWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/ControlAlignLayout.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"
#include "screens/20-dairy/FrameMilkActual.h"
#include "screens/20-dairy/MilkMonthBar.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <functional>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameMilkActualWidget =
    RegisterFrameWidget<FrameMilkActualWidget>(TFrameMilkActual::Class());

constexpr int ActualsGridGap = 15;
constexpr int ActualsMobGap = 20;
constexpr int ActualsMobMargin = 25;

}  // namespace

// The editor's content under the tool bars, laid out by hand on every resize.
class FrameMilkActualWidget::Body : public QWidget {
public:
    // Empty until the owner's constructor has made the children, which is why resizeEvent tests it
    // before calling.
    explicit Body(QWidget* parent) : QWidget(parent) {}
    std::function<void()> OnResize;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (OnResize) OnResize();
    }
};

// Returns the width the frame needs: the last button ends at 250 + 24 = 274, and 4 more pixels
// make 278. The caller sets that as the frame's width, so the return value must follow any change
// to the offsets.
int AddMilkMonthButtons(PanelFrameWidget& frame, TMilkMonthBar& bar) {
    AddToolButton(frame, bar.btnPrev(), ToolButtonLook("", 4, 24));
    AddToolButton(frame, bar.btnMonth(), ToolButtonLook("", 30, 120).DropArrow());
    AddToolButton(frame, bar.btnSubMonth(), ToolButtonLook("", 152, 96).DropArrow());
    AddToolButton(frame, bar.btnNext(), ToolButtonLook("", 250, 24));
    return 278;
}

FrameMilkActualWidget::FrameMilkActualWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameMilkActual& editor = Editor();
    pnlToolBar1().Panel().SetVisible(true);
    pnlButtons11().setVisible(false);
    PanelFrameWidget* months = MakeToolFrame(pnlToolBar1(), 280);
    months->Frame().SetWidth(AddMilkMonthButtons(*months, editor.MonthBar()));
    PanelFrameWidget* help = MakeToolFrame(pnlToolBar1(), 80, PanelAlign::Right);
    AddToolButton(*help, editor.btnHelp(), ToolButtonLook("", 4, 72));

    auto* backLayout = new ControlAlignLayout(&pnlDisplayBack());
    m_body = new Body(&pnlDisplayBack());
    backLayout->addWidget(m_body);
    backLayout->setAlign(m_body, PanelAlign::Client);
    m_farmGrid = new ReportGridWidget(editor.FairReport(), m_body);
    m_mobGrid = new ReportGridWidget(editor.MobGrid(), m_body);
    m_info = new QLabel(m_body);
    m_done = MakeToolButton(m_body, editor.btnDone(), ToolButtonLook("", 0, 75, 0, 25));
    // Set after the last child is made. No layout is run here; the first comes with the body's
    // resize event or from the editor.
    m_body->OnResize = [this] { layoutBody(); };
    editor.OnLayoutChanged = [this] { layoutBody(); };
}

FrameMilkActualWidget::~FrameMilkActualWidget() {
    // The editor's callback captures this and must not outlast the widget. The body's own callback
    // goes with the body.
    Editor().OnLayoutChanged = nullptr;
}

TFrameMilkActual& FrameMilkActualWidget::Editor() const {
    return static_cast<TFrameMilkActual&>(View());
}

void FrameMilkActualWidget::applyColors(const TVerdanePalette& palette) {
    FrameDisplayWidget::applyColors(palette);
    // m_done is made last, so this one test also covers the body and both grids.
    if (m_done == nullptr) return;
    FillEditorBackground(*m_body, palette.Background.Face());
    m_farmGrid->update();
    m_mobGrid->update();
}

void FrameMilkActualWidget::layoutBody() {
    if (m_done == nullptr) return;
    TFrameMilkActual& editor = Editor();
    const int width = m_body->width();
    const int height = m_body->height();
    // The farm grid gets the full height of its table, and what follows is stacked from it. At a
    // height of 200 the mob grid starts at 15 + 200 + 20 = 235; in a body 800 wide it is 800 - 50
    // = 750 wide.
    const int farmHeight = ScreenGridHeight(editor.FairReport());
    m_farmGrid->setGeometry(0, ActualsGridGap, width, farmHeight);
    // When hidden, the mob grid keeps its old geometry, which is set again on the next layout that
    // shows it.
    m_mobGrid->setVisible(editor.MobPanelVisible());
    if (editor.MobPanelVisible())
        m_mobGrid->setGeometry(ActualsMobMargin, ActualsGridGap + farmHeight + ActualsMobGap,
                               std::max(0, width - 2 * ActualsMobMargin),
                               ScreenGridHeight(editor.MobGrid()));
    const int bar = TFrameMilkActual::BottomBarHeight;
    m_info->setText(EditorText(editor.InfoText()));
    // The bar is measured from the bottom edge. In a body 800 wide the label runs from 8 to 708
    // and the button from 717 to 792, so they do not meet; below a width of 100 the label shrinks
    // to nothing instead of going negative.
    m_info->setGeometry(8, height - bar, std::max(0, width - 100), bar);
    m_done->setGeometry(width - 83, height - bar + 8, 75, 25);
}

}  // namespace verdane
