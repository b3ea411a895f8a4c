#pragma once

#include <QWidget>

namespace verdane {

class ReportGridWidget;
class TFrameOverseerGrid;

// The export grid's frame: its report grid, with the tabs of its groups, filling the frame. The
// plain half (not owned) must outlive the widget.
class FrameOverseerGridWidget : public QWidget {
public:
    explicit FrameOverseerGridWidget(TFrameOverseerGrid& frame, QWidget* parent = nullptr);

    TFrameOverseerGrid& Frame() { return m_frame; }
    ReportGridWidget* FairReport1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TFrameOverseerGrid& m_frame;
};

}  // namespace verdane
