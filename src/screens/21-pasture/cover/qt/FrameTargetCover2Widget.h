#pragma once

#include "shell/qt/FrameReportWidget.h"

class QLabel;

namespace verdane {

class TDragPanel;
class TFrameTargetCover2;
class TLegendPanel;

// The widget of the target cover editor: the help image with the grid's copy-key hint on the
// tool bar, the report grid with the live plot panel laid over the plot row, and the legend
// panel, which shows only in a miniature view. The panel's frame and the legend panel's legend
// are bound to the view.
class FrameTargetCover2Widget : public FrameReportWidget {
public:
    // The view must be a TFrameTargetCover2.
    explicit FrameTargetCover2Widget(HeldView view, QWidget* parent = nullptr);
    ~FrameTargetCover2Widget() override;

    TFrameTargetCover2& Editor() const;
    TDragPanel& pltCover() const { return *m_plot; }
    TLegendPanel& LegendPanel1() const { return *m_legend; }
    QLabel& imgHelp() const { return *m_help; }

private:
    void placePlot();

    TDragPanel* m_plot = nullptr;
    TLegendPanel* m_legend = nullptr;
    QLabel* m_help = nullptr;
};

}  // namespace verdane
