/*
 * Shows an event detail as a view of its own by wrapping the widget that MakeEventDetailWidget
 * picks for the view's class. The detail is created once and fills the display panel; after that,
 * showing the widget or rearranging its bars makes it read its model again.
 */
#include "screens/18-herd/events/qt/EventDetailFrameWidget.h"

#include "controls/PanelWidget.h"
#include "screens/18-herd/events/FrameEventProperties.h"
#include "screens/18-herd/events/qt/EventDetailWidgets.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QMetaObject>
#include <QVBoxLayout>

namespace verdane {

namespace {

// Every detail screen, whichever its class, shows as a view of its own in this widget.
[[maybe_unused]] const TFrameDisplayClass& eventDetailFrameWidget =
    RegisterFrameWidget<EventDetailFrameWidget>(TFrameEventProperties::Class());

}  // namespace

EventDetailFrameWidget::EventDetailFrameWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    auto* layout = new QVBoxLayout(&pnlDisplayBack());
    layout->setContentsMargins(0, 0, 0, 0);
    m_detail = MakeEventDetailWidget(Detail(), &pnlDisplayBack());
    layout->addWidget(m_detail);
    resize(Detail().DefaultWidth(), Detail().DefaultHeight());
}

// The detail keeps a reference to the model, so it goes first, while the base part is still whole,
// instead of waiting for Qt to delete child widgets.
EventDetailFrameWidget::~EventDetailFrameWidget() {
    delete m_detail;
}

TFrameEventProperties& EventDetailFrameWidget::Detail() const {
    return static_cast<TFrameEventProperties&>(View());
}

void EventDetailFrameWidget::arrangeBars() {
    FrameDisplayWidget::arrangeBars();
    // Queued, so the detail is redrawn from the event loop after the running refresh has returned;
    // with this as context, Qt drops the call if the widget is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { m_detail->showModel(); }, Qt::QueuedConnection);
}

void EventDetailFrameWidget::showEvent(QShowEvent* event) {
    FrameDisplayWidget::showEvent(event);
    m_detail->showModel();
}

}  // namespace verdane
