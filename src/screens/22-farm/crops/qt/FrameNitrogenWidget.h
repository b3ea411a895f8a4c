#pragma once

#include "shell/qt/FrameDisplayWidget.h"

namespace verdane {

class FrameDisplayWidget;
class MenuPanelWidget;
class TDragPanel;
class TFrameNitrogen;

// The widget of the nitrogen screen: the land map (a drag panel whose plot the screen draws and
// drags on, the outline as a rubber band over the last picture), and below it the list of
// applications and the hosted property editor.
class FrameNitrogenWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameNitrogen.
    explicit FrameNitrogenWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameNitrogenWidget() override;

    TFrameNitrogen& Nitrogen() const;
    TDragPanel& Map() const { return *m_map; }

private:
    void showModel();
    void releaseDetail();

    TDragPanel* m_map;
    MenuPanelWidget* m_list;
    QWidget* m_editorPanel;
    FrameDisplayWidget* m_detail = nullptr;
};

}  // namespace verdane
