#pragma once

#include "shell/qt/FrameDisplayWidget.h"

#include <array>
#include <memory>

class QLabel;
class QPlainTextEdit;

namespace verdane {

class MeasuringCanvas;
class ReportGridWidget;
class TFrameMonthlyReport;
class TListPanel;

// The widget of the monthly management report: the memo buttons on the first tool bar, the
// eight sub-page buttons on the second, and in the display area the header strip (the reporting
// period's two month pickers and the archive panel) over the shown sub-page: one of the seven
// grids or the notes box. The buttons, grids and picker entries are the screen's own; the widget
// shows them and hands the user's choices and typing back.
class FrameMonthlyReportWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameMonthlyReport.
    explicit FrameMonthlyReportWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameMonthlyReportWidget() override;

    TFrameMonthlyReport& Report() const;
    ReportGridWidget& PageGrid(int page) const { return *m_grids[static_cast<std::size_t>(page)]; }
    QPlainTextEdit& Memo1() const { return *m_notes; }
    TListPanel& edtMonth1() const { return *m_month1; }
    TListPanel& edtMonth2() const { return *m_month2; }
    QWidget& pnlArchive() const { return *m_archive; }

    void applyColors(const TVerdanePalette& palette) override;

private:
    class ArchivePanel;
    // Shows the screen's state: the pickers, the notes, the archive panel and the sub-page.
    void showState();

    std::unique_ptr<MeasuringCanvas> m_measuring;
    QWidget* m_strip = nullptr;
    TListPanel* m_month1 = nullptr;
    TListPanel* m_month2 = nullptr;
    QWidget* m_archive = nullptr;
    std::array<ReportGridWidget*, 7> m_grids{};
    QPlainTextEdit* m_notes = nullptr;
    bool m_isShowing = false;
};

}  // namespace verdane
