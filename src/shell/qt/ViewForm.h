#pragma once

#include "shell/ViewPlacement.h"

#include <QWidget>

#include <functional>

namespace verdane {

class FrameDisplayWidget;
class PanelWidget;

// A floating window that stays on top and holds one view on a panel that fills it (no bevels,
// no caption). The form owns the view's widget, which owns the view. Its activation and close
// are reported to whoever made it.
class TViewForm : public QWidget, public PlacedView {
public:
    TViewForm();
    ~TViewForm() override;

    PanelWidget& Panel() const { return *m_panel; }
    // Null until SetFrame.
    FrameDisplayWidget* Frame() const { return m_frame; }
    // Takes the view's widget onto the panel.
    void SetFrame(FrameDisplayWidget* frame);

    TFrameDisplay& View() override;
    void SetCaption(const std::string& caption) override;
    void SetSize(int width, int height) override;
    void Show() override;

    std::function<void(TViewForm& sender)> OnActivate;
    std::function<void(TViewForm& sender)> OnClose;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PanelWidget* m_panel;
    FrameDisplayWidget* m_frame = nullptr;
};

}  // namespace verdane
