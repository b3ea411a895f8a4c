/*
 * Builds the Qt side of a list-and-detail screen and keeps it in step with its model. The
 * constructor creates the child widgets, hooks up the model's callbacks and calls showModel, which
 * copies captions, colours, visibility and sizes from the model and runs again at each content
 * change. Splitter drags go the other way, to the model. The detail widget only borrows the
 * model's frame, so it is created when a frame exists and deleted when the model announces its
 * release.
 */
#include "screens/21-pasture/wedge/qt/FrameWedgeBaseWidget.h"

#include "controls/MenuPanelWidget.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "platform/canvas/Color.h"
#include "screens/21-pasture/wedge/FrameWedgeBase.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace verdane {

namespace {

constexpr int WedgeListHeaderHeight = 18;

// The reference exists for the effect of its initializer, which registers this widget for
// TFrameWedgeBase during static initialization.
[[maybe_unused]] const TFrameDisplayClass& wedgeBaseWidget =
    RegisterFrameWidget<FrameWedgeBaseWidget>(TFrameWedgeBase::Class());

}  // namespace

FrameWedgeBaseWidget::FrameWedgeBaseWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameWedgeBase& model = Base();
    auto* backLayout = new QHBoxLayout(&pnlDisplayBack());
    backLayout->setContentsMargins(0, 0, 0, 0);
    Splitter2 = new QSplitter(Qt::Horizontal, &pnlDisplayBack());
    backLayout->addWidget(Splitter2);

    pnlLeft1 = new QWidget(Splitter2);
    auto* leftLayout = new QVBoxLayout(pnlLeft1);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    pnlHeader1 = new QLabel(pnlLeft1);
    pnlHeader1->setFixedHeight(WedgeListHeaderHeight);
    QFont bold("Arial");
    bold.setBold(true);
    pnlHeader1->setFont(bold);
    leftLayout->addWidget(pnlHeader1);
    // The order of this array fixes the index under which each bar's panel and buttons are stored;
    // showModel lists the bars in the same order and has to match.
    TWedgeToolBar* bars[] = {&model.pnlToolBarMob(), &model.pnlToolBarEvent(),
                             &model.pnlToolBarBlock()};
    for (int i = 0; i < 3; ++i) leftLayout->addWidget(makeToolBar(*bars[i], i));
    MenuPanel1 = new MenuPanelWidget(model.MenuPanel1(), pnlLeft1);
    // The stretch of 1 gives the list the height left over by the header and tool bars.
    leftLayout->addWidget(MenuPanel1, 1);
    Splitter2->addWidget(pnlLeft1);

    pnlClient = new QWidget(Splitter2);
    auto* clientLayout = new QVBoxLayout(pnlClient);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    Splitter2->addWidget(pnlClient);
    // Extra width goes to the detail side when the window grows, so the list tends to keep its
    // width.
    Splitter2->setStretchFactor(1, 1);
    // The signal comes from moving the handle, not from setSizes, so the width set in showModel is
    // not reported back to the model.
    QObject::connect(Splitter2, &QSplitter::splitterMoved, this,
                     [this](int position, int) { Base().Splitter2Moved(position); });

    model.onContentChanged = [this] { showModel(); };
    // The detail widget has to go before the frame it borrows. Clearing the pointer lets showModel
    // make a new one for the next frame.
    model.onSubFrameReleasing = [this] {
        delete m_detail;
        m_detail = nullptr;
    };
    resize(model.DefaultWidth(), model.DefaultHeight());
    // Comes last because showModel uses the labels, panels, buttons and splitter made above.
    showModel();
}

FrameWedgeBaseWidget::~FrameWedgeBaseWidget() {
    TFrameWedgeBase& model = Base();
    // The callbacks capture this, so they are cleared before anything is taken down; a later call
    // from the model would otherwise reach a destroyed widget.
    model.onContentChanged = nullptr;
    model.onSubFrameReleasing = nullptr;
    delete m_detail;
    m_detail = nullptr;
}

// Builds the panel for one bar and records it and its three buttons under index. The first button
// takes the spare width, the other two are fixed at 28 pixels. Index 0, the mob bar, also gets the
// label, so lblNoEdit1 is set once that bar is built.
QWidget* FrameWedgeBaseWidget::makeToolBar(TWedgeToolBar& bar, int index) {
    QWidget* panel = new QWidget(pnlLeft1);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    toolBarButtons[index][0] = new PanelButtonWidget(bar.Wide, panel);
    toolBarButtons[index][1] = new PanelButtonWidget(bar.Duplicate, panel);
    toolBarButtons[index][2] = new PanelButtonWidget(bar.Delete, panel);
    toolBarButtons[index][1]->setFixedWidth(28);
    toolBarButtons[index][2]->setFixedWidth(28);
    layout->addWidget(toolBarButtons[index][0], 1);
    layout->addWidget(toolBarButtons[index][1]);
    layout->addWidget(toolBarButtons[index][2]);
    if (index == 0) {
        lblNoEdit1 = new QLabel(panel);
        lblNoEdit1->setWordWrap(true);
        QFont small("Arial");
        small.setPointSize(8);
        lblNoEdit1->setFont(small);
        // The label tells why the tool bar is disabled: it keeps the text colour of an enabled
        // one, where a disabled panel would draw it grey on grey.
        QPalette readable = lblNoEdit1->palette();
        readable.setColor(QPalette::Disabled, QPalette::WindowText,
                          readable.color(QPalette::Active, QPalette::WindowText));
        lblNoEdit1->setPalette(readable);
        layout->addWidget(lblNoEdit1, 1);
    }
    pnlToolBars[index] = panel;
    return panel;
}

TFrameWedgeBase& FrameWedgeBaseWidget::Base() const {
    // The cast is unchecked and relies on the constructor's requirement on the view.
    return static_cast<TFrameWedgeBase&>(View());
}

void FrameWedgeBaseWidget::showModel() {
    TFrameWedgeBase& model = Base();
    pnlHeader1->setText(QString::fromStdString(model.HeaderCaption1()));
    // Converted to plain RGB first, because the red, green and blue parts are read out one by one
    // for the style sheet.
    const TColor face = ColorToRGB(model.HeaderFace1());
    const TColor text = ColorToRGB(model.HeaderText1());
    pnlHeader1->setAutoFillBackground(true);
    pnlHeader1->setStyleSheet(QString("background: rgb(%1,%2,%3); color: rgb(%4,%5,%6);")
                                  .arg(GetRValue(face))
                                  .arg(GetGValue(face))
                                  .arg(GetBValue(face))
                                  .arg(GetRValue(text))
                                  .arg(GetGValue(text))
                                  .arg(GetBValue(text)));
    TWedgeToolBar* bars[] = {&model.pnlToolBarMob(), &model.pnlToolBarEvent(),
                             &model.pnlToolBarBlock()};
    for (int i = 0; i < 3; ++i) {
        pnlToolBars[i]->setVisible(bars[i]->Visible);
        pnlToolBars[i]->setEnabled(bars[i]->Enabled);
        pnlToolBars[i]->setFixedHeight(bars[i]->Height);
    }
    // Here the mob bar's buttons follow the model one by one, while the other two bars are shown
    // or hidden as a whole.
    toolBarButtons[0][0]->setVisible(model.pnlToolBarMob().Wide.Visible());
    toolBarButtons[0][1]->setVisible(model.pnlToolBarMob().Duplicate.Visible());
    toolBarButtons[0][2]->setVisible(model.pnlToolBarMob().Delete.Visible());
    lblNoEdit1->setVisible(model.NoEditLabelVisible());
    lblNoEdit1->setText(QString::fromStdString(model.NoEditLabelText()));
    const QList<int> sizes = Splitter2->sizes();
    // Moves the splitter only when the width differs, and keeps the total: sizes 200 and 600 with
    // a LeftWidth of 250 become 250 and 550. The max keeps the right side from going negative when
    // the total is smaller than LeftWidth.
    if (!sizes.isEmpty() && sizes[0] != model.LeftWidth()) {
        const int total = sizes[0] + (sizes.size() > 1 ? sizes[1] : 0);
        Splitter2->setSizes({model.LeftWidth(), std::max(0, total - model.LeftWidth())});
    }
    pnlClient->setVisible(model.ClientVisible());
    // An existing detail widget is kept across content changes; only a release of the frame makes
    // room for a new one.
    if (model.Frame() && !m_detail) {
        m_detail = MakeBorrowingFrameWidget(*model.Frame(), pnlClient);
        pnlClient->layout()->addWidget(m_detail);
    }
}

}  // namespace verdane
