#pragma once

#include "shell/UpdateLock.h"

class QWidget;

namespace verdane {

// A window's painting held off through Qt's updates switch.
class WidgetUpdateLock : public UpdateLockTarget {
public:
    explicit WidgetUpdateLock(QWidget& widget) : m_widget(widget) {}
    bool updatesLocked() const override;
    void setUpdatesLocked(bool locked) override;

private:
    QWidget& m_widget;
};

}  // namespace verdane
