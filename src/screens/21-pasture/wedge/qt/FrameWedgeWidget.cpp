/*
 * Lays out the main feed wedge page as three splitter columns above a hint strip and keeps their
 * sizes in step with the page's model. Control runs in a loop: a resize hands the display panel's
 * size to the model, the model calls onLayoutChanged, and showModel applies the visibilities,
 * colour and sizes it then holds. The hosted frames are borrowed from the model, each in its own
 * widget.
 */
#include "screens/21-pasture/wedge/qt/FrameWedgeWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelWidget.h"
#include "platform/canvas/Color.h"
#include "screens/21-pasture/wedge/FrameWedge.h"
#include "screens/21-pasture/wedge/FrameWedgeDay.h"
#include "screens/21-pasture/wedge/FrameWedgeMobInspector.h"
#include "screens/21-pasture/wedge/FrameWedgeMobList2.h"
#include "screens/21-pasture/wedge/FrameWedgePaddockInspector.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QLabel>
#include <QList>
#include <QResizeEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameWedgeWidget =
    RegisterFrameWidget<FrameWedgeWidget>(TFrameWedge::Class());

// Makes a bare column with a vertical layout free of margins and spacing, so hosted widgets reach
// its edges; the caller still adds it to its splitter.
QWidget* wedgeColumn(QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return column;
}

}  // namespace

FrameWedgeWidget::FrameWedgeWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameWedge& model = Page();
    auto* backLayout = new QVBoxLayout(&pnlDisplayBack());
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->setSpacing(0);
    Splitter1 = new QSplitter(Qt::Horizontal, &pnlDisplayBack());
    backLayout->addWidget(Splitter1, 1);

    pnlLeft = wedgeColumn(Splitter1);
    SplitterLeft = new QSplitter(Qt::Vertical, pnlLeft);
    pnlLeft->layout()->addWidget(SplitterLeft);
    pnlMobs = wedgeColumn(SplitterLeft);
    FrameMobs = MakeBorrowingFrameWidget(model.FrameMobs(), pnlMobs);
    pnlMobs->layout()->addWidget(FrameMobs);
    SplitterLeft->addWidget(pnlMobs);
    FrameWedge3 = MakeBorrowingFrameWidget(model.FrameWedge3(), SplitterLeft);
    SplitterLeft->addWidget(FrameWedge3);
    // Index 1 is the lower pane, so extra height goes to FrameWedge3 and not to the mob grid.
    SplitterLeft->setStretchFactor(1, 1);
    Splitter1->addWidget(pnlLeft);

    pnlCentre = wedgeColumn(Splitter1);
    FrameWedge1 = MakeBorrowingFrameWidget(model.FrameWedge1(), pnlCentre);
    FrameWedge2 = MakeBorrowingFrameWidget(model.FrameWedge2(), pnlCentre);
    static_cast<QVBoxLayout*>(pnlCentre->layout())->addWidget(FrameWedge1, 1);
    pnlCentre->layout()->addWidget(FrameWedge2);
    Splitter1->addWidget(pnlCentre);

    pnlRight = wedgeColumn(Splitter1);
    // Without auto-fill the panel would not paint the window colour that showModel puts in its
    // palette.
    pnlRight->setAutoFillBackground(true);
    FramePaddock = MakeBorrowingFrameWidget(model.FramePaddock(), pnlRight);
    FrameMob = MakeBorrowingFrameWidget(model.FrameMob(), pnlRight);
    static_cast<QVBoxLayout*>(pnlRight->layout())->addWidget(FramePaddock, 1);
    pnlRight->layout()->addWidget(FrameMob);
    FrameMob->setVisible(false);
    FramePaddock->setVisible(false);
    Splitter1->addWidget(pnlRight);
    // The columns were added left, centre, right, so index 1 is the centre. showModel passes its
    // three sizes in this same order.
    Splitter1->setStretchFactor(1, 1);

    pnlHint = new QLabel(QString::fromStdString(TFrameWedge::HintText()), &pnlDisplayBack());
    pnlHint->setFixedHeight(TWedgeLayout::HintHeight);
    backLayout->addWidget(pnlHint);

    // Connected last, because showModel uses the child widgets without null checks.
    model.onLayoutChanged = [this] { showModel(); };
    resize(model.DefaultWidth(), model.DefaultHeight());
    showModel();
}

FrameWedgeWidget::~FrameWedgeWidget() {
    Page().onLayoutChanged = nullptr;
}

TFrameWedge& FrameWedgeWidget::Page() const {
    return static_cast<TFrameWedge&>(View());
}

// The model gets the display panel's size, not this widget's own, since the columns and the hint
// strip live inside that panel.
void FrameWedgeWidget::resizeEvent(QResizeEvent* event) {
    FrameDisplayWidget::resizeEvent(event);
    Page().SetClientSize(pnlDisplayBack().width(), pnlDisplayBack().height());
}

void FrameWedgeWidget::showModel() {
    TFrameWedge& model = Page();
    const TWedgeLayout& layout = model.Layout();
    FramePaddock->setVisible(model.PaddockInspectorVisible());
    FrameMob->setVisible(model.MobInspectorVisible());
    // Resolved to plain RGB first, because the channel macros would misread a system colour
    // constant.
    const TColor face = ColorToRGB(model.Palette().Background.Face());
    const QColor background = QColor::fromRgb(GetRValue(face), GetGValue(face), GetBValue(face));
    QPalette palette = pnlRight->palette();
    palette.setColor(QPalette::Window, background);
    pnlRight->setPalette(palette);
    // Until the model has a positive side width the splitters stay as they are; visibility and
    // colour are already applied by then.
    if (layout.SideWidth <= 0) return;
    const int total = Splitter1->width();
    // The centre gets what the sides leave, never below zero: a total of 1000 with sides of 250
    // gives 250, 500, 250.
    Splitter1->setSizes(
        {layout.SideWidth, std::max(total - 2 * layout.SideWidth, 0), layout.SideWidth});
    // The grid is capped at the splitter's height: a wanted 300 in a height of 200 gives 200 and
    // 0.
    const int gridHeight = std::min(layout.GridPanelHeight, std::max(SplitterLeft->height(), 0));
    SplitterLeft->setSizes({gridHeight, std::max(SplitterLeft->height() - gridHeight, 0)});
    FrameWedge2->setFixedHeight(layout.LowerChartHeight);
}

}  // namespace verdane
