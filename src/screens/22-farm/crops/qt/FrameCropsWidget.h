#pragma once

#include "shell/qt/FrameDisplayWidget.h"

namespace verdane {

class FrameDisplayWidget;
class MenuPanelWidget;
class TDragPanel;
class TFrameCrops;

// The widget of the crops screen: the land map (a drag panel whose plot the screen draws and
// drags on, the outline as a rubber band over the last picture), and below it the crop list and
// the hosted property editor.
class FrameCropsWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameCrops.
    explicit FrameCropsWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameCropsWidget() override;

    TFrameCrops& Crops() const;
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
