#pragma once

#include "shell/qt/FrameDisplayWidget.h"

namespace verdane {

class EventPropertiesWidget;
class TFrameEventProperties;

// The widget of a detail screen shown as a view of its own, as the detail's pop-out places it
// in a side panel: the detail's widget fills the display panel and shows the detail again once
// each refresh of the view is done. The view must be a TFrameEventProperties.
class EventDetailFrameWidget : public FrameDisplayWidget {
public:
    explicit EventDetailFrameWidget(HeldView view, QWidget* parent = nullptr);
    ~EventDetailFrameWidget() override;

    TFrameEventProperties& Detail() const;
    EventPropertiesWidget& DetailWidget() const { return *m_detail; }

    // A refresh of the view begins by arranging its bars: the detail shows its new state after.
    void arrangeBars() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    EventPropertiesWidget* m_detail;
};

}  // namespace verdane
