#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelButtonWidget;
class PanelFrameWidget;
class TFrameCoverDay;

// The widget of the paddock covers of one day, as the cover calculator shows it: "New Paddock",
// "Delete Paddock" (enabled while a paddock row is selected), "Covers" and the units button
// ("Mass" or "Height") with their menus on the first tool bar; the table below.
class FrameCoverDayWidget : public FrameReportWidget {
public:
    // The view must be a TFrameCoverDay.
    explicit FrameCoverDayWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameCoverDayWidget() override;

    TFrameCoverDay& CoverDay() const;
    PanelButtonWidget& btnNew() const { return *m_new; }
    PanelButtonWidget& btnDelete() const { return *m_delete; }
    PanelButtonWidget& btnCovers() const { return *m_covers; }
    PanelButtonWidget& btnUnits() const { return *m_units; }

private:
    void showToolBar();

    PanelFrameWidget* m_frame = nullptr;
    PanelButtonWidget* m_new = nullptr;
    PanelButtonWidget* m_delete = nullptr;
    PanelButtonWidget* m_covers = nullptr;
    PanelButtonWidget* m_units = nullptr;
};

}  // namespace verdane
