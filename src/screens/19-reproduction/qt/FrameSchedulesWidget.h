#pragma once

#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameListWidget.h"

class QLabel;
class QLineEdit;

namespace verdane {

class TFrameSchedule;
class TFrameSchedules;

// The widget of the price-set list: the list view's widget with the disclaimer grid below the
// list, as high as it needs.
class FrameSchedulesWidget : public FrameListWidget {
public:
    // The view must be a TFrameSchedules.
    explicit FrameSchedulesWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameSchedulesWidget() override;

    TFrameSchedules& Schedules() const;

private:
    void sizeDisclaimer();
};

// The widget of one price set: the name field, "(in use)" and the last-update label at the top,
// the dairy schedule editor's widget in the back panel below.
class FrameScheduleWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameSchedule.
    explicit FrameScheduleWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameScheduleWidget() override;

    TFrameSchedule& Schedule() const;
    QLineEdit& edtName() const { return *m_name; }
    QLabel& lblInUse() const { return *m_inUse; }
    QLabel& lblLastUpdated() const { return *m_lastUpdated; }
    FrameDisplayWidget& DairyWidget() const { return *m_dairy; }

private:
    void showControls();

    QLineEdit* m_name = nullptr;
    QLabel* m_inUse = nullptr;
    QLabel* m_lastUpdated = nullptr;
    FrameDisplayWidget* m_dairy = nullptr;
};

}  // namespace verdane
