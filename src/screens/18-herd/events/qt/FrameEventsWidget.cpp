/*
 * Builds the two-pane event list screen over its TFrameEvents and redraws it from that model.
 * Control runs in a loop: the model's onContentChanged and the splitter's drag both end in
 * showModel, which copies widths, colours and visibility into the Qt widgets and makes the detail
 * widget when the model has a detail but none is shown. The model announces through
 * onDetailReleasing that its detail is going, and the widget over it is deleted then. The
 * destructor unhooks both callbacks, since they capture this widget.
 */
#include "screens/18-herd/events/qt/FrameEventsWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/model/PanelButton.h"
#include "platform/canvas/Color.h"
#include "screens/18-herd/events/FrameEvents.h"
#include "screens/18-herd/events/qt/EventDetailWidgets.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QHBoxLayout>
#include <QList>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace verdane {

namespace {

// A plain child widget does not paint its Window colour unless auto-fill is on, so setting the
// palette alone would show nothing.
void eventsBackground(QWidget& widget, TColor color) {
    const TColor rgb = ColorToRGB(color);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

constexpr int MiniToolBarHeight = 30;

// Every event list, whichever derived class, shows in this widget.
[[maybe_unused]] const TFrameDisplayClass& frameEventsWidget =
    RegisterFrameWidget<FrameEventsWidget>(TFrameEvents::Class());

}  // namespace

FrameEventsWidget::FrameEventsWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameEvents& model = Events();
    auto* backLayout = new QHBoxLayout(&pnlDisplayBack());
    backLayout->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, &pnlDisplayBack());
    backLayout->addWidget(Splitter1);

    pnlLeft = new QWidget(Splitter1);
    auto* leftLayout = new QVBoxLayout(pnlLeft);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    pnlMiniToolBar = new QWidget(pnlLeft);
    pnlMiniToolBar->setFixedHeight(MiniToolBarHeight);
    auto* barLayout = new QHBoxLayout(pnlMiniToolBar);
    barLayout->setContentsMargins(2, 2, 2, 2);
    btnNew2 = new PanelButtonWidget(model.btnNew2(), pnlMiniToolBar);
    btnDelete2 = new PanelButtonWidget(model.btnDelete2(), pnlMiniToolBar);
    btnDelete2->setFixedWidth(26);
    barLayout->addWidget(btnNew2);
    barLayout->addWidget(btnDelete2);
    barLayout->addStretch(1);
    leftLayout->addWidget(pnlMiniToolBar);
    MenuPanel1 = new MenuPanelWidget(model.MenuPanel1(), pnlLeft);
    leftLayout->addWidget(MenuPanel1, 1);
    Splitter1->addWidget(pnlLeft);

    pnlBack = new QWidget(Splitter1);
    auto* plotBackLayout = new QVBoxLayout(pnlBack);
    plotBackLayout->setContentsMargins(0, 0, 0, 0);
    pnlPlot = new QWidget(pnlBack);
    auto* plotLayout = new QVBoxLayout(pnlPlot);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plotBackLayout->addWidget(pnlPlot);
    Splitter1->addWidget(pnlBack);
    // Extra width goes to the right pane when the window grows, so the list keeps its width.
    Splitter1->setStretchFactor(1, 1);
    // Qt emits this for a moved handle and not for setSizes, so the setSizes in showModel does not
    // call back into here.
    QObject::connect(Splitter1, &QSplitter::splitterMoved, this, [this](int position, int) {
        Events().Splitter1Moved(position);
        showModel();
    });

    model.onContentChanged = [this] { showModel(); };
    // The detail widget holds a reference to the detail model, so it must be deleted before that
    // model goes. The null also lets the next showModel make a widget for a new detail.
    model.onDetailReleasing = [this] {
        delete m_detail;
        m_detail = nullptr;
    };
    resize(model.DefaultWidth(), model.DefaultHeight());
    showModel();
}

FrameEventsWidget::~FrameEventsWidget() {
    TFrameEvents& model = Events();
    model.onContentChanged = nullptr;
    model.onDetailReleasing = nullptr;
    delete m_detail;
    m_detail = nullptr;
}

TFrameEvents& FrameEventsWidget::Events() const {
    return static_cast<TFrameEvents&>(View());
}

void FrameEventsWidget::showModel() {
    TFrameEvents& model = Events();
    pnlMiniToolBar->setVisible(model.ShowMiniToolBar());
    const QList<int> sizes = Splitter1->sizes();
    if (!sizes.isEmpty() && sizes[0] != model.LeftWidth()) {
        // The total of both panes is kept: sizes 200 and 600 with a LeftWidth of 250 become 250
        // and 550. A LeftWidth beyond the total gives the right pane 0, not a negative size.
        const int total = sizes[0] + (sizes.size() > 1 ? sizes[1] : 0);
        Splitter1->setSizes({model.LeftWidth(), std::max(0, total - model.LeftWidth())});
    }
    eventsBackground(*pnlBack, model.Palette().Background.Face());
    pnlPlot->setVisible(model.DetailVisible());
    // An existing widget is kept as it is, so a change of detail shows only after
    // onDetailReleasing has cleared m_detail.
    if (model.Detail() && !m_detail) {
        m_detail = MakeEventDetailWidget(*model.Detail(), pnlPlot);
        pnlPlot->layout()->addWidget(m_detail);
    }
    if (m_detail) m_detail->showModel();
}

}  // namespace verdane
