#pragma once

#include "screens/20-dairy/FrameIntakeMonth.h"
#include "shell/qt/FrameReportWidget.h"

#include <QPoint>
#include <QRect>

class QLabel;

namespace verdane {

class PanelButtonWidget;
class PanelFrameWidget;
class PanelWidget;

// The widget of the "Feeding Out" editor: on the first tool bar, after the Print button, the
// state, month and third buttons with their menus and the previous and next arrows, and "Help"
// at the right; the explanation above the grid; at the bottom the information label and "Done".
// Every control shows the editor's state and hands its clicks to the editor.
class FrameIntakeMonthWidget : public FrameReportWidget {
public:
    // The view must be a TFrameIntakeMonth.
    explicit FrameIntakeMonthWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameIntakeMonthWidget() override;

    TFrameIntakeMonth& Editor() const;
    PanelButtonWidget& btnState() const { return *m_state; }
    PanelButtonWidget& btnMonth() const { return *m_month; }
    PanelButtonWidget& btnThird() const { return *m_third; }
    PanelButtonWidget& btnPrev() const { return *m_prev; }
    PanelButtonWidget& btnNext() const { return *m_next; }
    PanelButtonWidget& btnHelp() const { return *m_help; }
    PanelButtonWidget& btnDone() const { return *m_done; }
    QLabel& lblText() const { return *m_text; }
    QLabel& lblInfo() const { return *m_info; }

private:
    void showBars();

    PanelButtonWidget* m_state = nullptr;
    PanelButtonWidget* m_month = nullptr;
    PanelButtonWidget* m_third = nullptr;
    PanelButtonWidget* m_prev = nullptr;
    PanelButtonWidget* m_next = nullptr;
    PanelButtonWidget* m_help = nullptr;
    PanelButtonWidget* m_done = nullptr;
    PanelWidget* m_textPanel = nullptr;
    PanelWidget* m_bottom = nullptr;
    QLabel* m_text = nullptr;
    QLabel* m_info = nullptr;
};

// The top-left corner at which a window of that size lies wholly on the screen area, as near to
// the wanted corner as it can be; a window larger than the area starts at the area's corner.
QPoint ClampedTopLeft(QPoint wanted, QSize size, const QRect& area);

// The window program's "Feeding Out" form: the editor's widget in a modal dialog, placed as the
// opener asks and kept on the screen, its layout restored and saved under the key.
class FeedingOutForm : public FeedingOutDialog {
public:
    void ShowModal(TFrameIntakeMonth& editor, const TVerdanePalette& palette,
                   const std::string& caption, const std::string& layoutKey,
                   TPoint screenPoint) override;
};

}  // namespace verdane
