#pragma once

#include "shell/qt/FrameDisplayWidget.h"

class QSplitter;
class QVBoxLayout;

namespace verdane {

class PanelButtonWidget;
class PanelFrameWidget;
class PanelWidget;
class TFramePasture;

// The widget of the pasture covers page: no header of its own; pnlTop holding pnlGrowth (the
// growth editor while it is always shown) over pnlCover (the cover screen), the splitter, and
// pnlEvents holding the tool bar with "Cover Measurements" and "Growth Rate" over the measurement
// list or the growth editor. The page's layout flags say what shows where.
class FramePastureWidget : public FrameDisplayWidget {
public:
    // The view must be a TFramePasture.
    explicit FramePastureWidget(HeldView view, QWidget* parent = nullptr);
    ~FramePastureWidget() override;

    TFramePasture& Pasture() const;
    FrameDisplayWidget& CoverWidget() const { return *m_cover; }
    FrameDisplayWidget& GrowthWidget() const { return *m_growth; }
    FrameDisplayWidget& MeasureWidget() const { return *m_measure; }
    QWidget& pnlTop() const { return *m_top; }
    QWidget& pnlGrowth() const { return *m_growthPanel; }
    QWidget& pnlCover() const { return *m_coverPanel; }
    QWidget& pnlEvents() const { return *m_events; }
    PanelWidget& pnlExtraToolBar() const { return *m_toolBar; }
    QSplitter& Splitter1() const { return *m_splitter; }
    PanelButtonWidget& btnMeasurements() const { return *m_measurements; }
    PanelButtonWidget& btnGrowthRate() const { return *m_growthRate; }

    void headerChanged() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeParts();
    // pnlEvents at the page's height, while the splitter has room for it.
    void showEventsHeight();

    QSplitter* m_splitter = nullptr;
    QWidget* m_top = nullptr;
    QWidget* m_growthPanel = nullptr;
    QWidget* m_coverPanel = nullptr;
    QWidget* m_events = nullptr;
    QVBoxLayout* m_growthLayout = nullptr;
    QVBoxLayout* m_eventsLayout = nullptr;
    PanelWidget* m_toolBar = nullptr;
    PanelFrameWidget* m_buttons = nullptr;
    PanelButtonWidget* m_measurements = nullptr;
    PanelButtonWidget* m_growthRate = nullptr;
    FrameDisplayWidget* m_cover = nullptr;
    FrameDisplayWidget* m_growth = nullptr;
    FrameDisplayWidget* m_measure = nullptr;
};

}  // namespace verdane
