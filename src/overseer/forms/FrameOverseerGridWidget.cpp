/*
 * Hosts the report grid of the export frame in a plain widget and stretches it over the whole
 * area, at construction and again on each resize.
 */
#include "overseer/forms/FrameOverseerGridWidget.h"

#include "controls/ReportGridWidget.h"
#include "overseer/FrameOverseerGrid.h"

#include <QResizeEvent>

namespace verdane {

FrameOverseerGridWidget::FrameOverseerGridWidget(TFrameOverseerGrid& frame, QWidget* parent)
    : QWidget(parent), m_frame(frame) {
    FairReport1 = new ReportGridWidget(frame.FairReport1(), this);
    FairReport1->setGeometry(rect());
}

void FrameOverseerGridWidget::resizeEvent(QResizeEvent* event) {
    FairReport1->setGeometry(0, 0, event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

}  // namespace verdane
