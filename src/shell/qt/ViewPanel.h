#pragma once

#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "shell/ViewPlacement.h"

#include <QPointer>

namespace verdane {

class FrameDisplayWidget;

// A side panel without bevels holding one view, and the top-aligned splitter that separates it
// from the panel above; the registry places the splitter in the pane. The panel owns the view's
// widget and frees its splitter, wherever that is parented.
class TViewPanel : public PanelWidget, public PlacedView {
public:
    TViewPanel();
    ~TViewPanel() override;

    // Null until SetFrame.
    FrameDisplayWidget* Frame() const { return m_frame; }
    // Takes the view's widget, filling the panel.
    void SetFrame(FrameDisplayWidget* frame);
    SplitterWidget& Splitter() const { return *m_splitter; }

    TFrameDisplay& View() override;
    // A side panel has no title bar.
    void SetCaption(const std::string&) override {}
    void Show() override { show(); }

private:
    FrameDisplayWidget* m_frame = nullptr;
    QPointer<SplitterWidget> m_splitter;
};

}  // namespace verdane
