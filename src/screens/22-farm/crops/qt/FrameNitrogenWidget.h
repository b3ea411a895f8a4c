#pragma once

#include "shell/qt/FrameReportWidget.h"

class QSplitter;

namespace verdane {

class FrameDisplayWidget;
class MenuPanelWidget;
class TDragPanel;
class TFrameNitrogen;

// The widget of the nitrogen screen: the land map (a drag panel whose plot the screen draws and
// drags on, the outline as a rubber band over the last picture), and below it, past a splitter,
// the list of applications and the hosted property editor; "Table" shows the report grid in their
// place.
class FrameNitrogenWidget : public FrameReportWidget {
public:
    // The view must be a TFrameNitrogen.
    explicit FrameNitrogenWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameNitrogenWidget() override;

    TFrameNitrogen& Nitrogen() const;
    TDragPanel& Map() const { return *m_map; }
    // The map and the bottom panel, shown while "Plot" is down.
    QWidget& MapPage() const { return *m_page; }
    QWidget& Events() const { return *m_events; }
    QSplitter& Splitter1() const { return *m_splitter1; }
    QSplitter& Splitter2() const { return *m_splitter2; }

    void subButtonsChanged() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showModel();
    void showLayout();
    void releaseDetail();

    QWidget* m_page = nullptr;
    QSplitter* m_splitter1 = nullptr;
    QSplitter* m_splitter2 = nullptr;
    QWidget* m_events = nullptr;
    TDragPanel* m_map;
    MenuPanelWidget* m_list;
    QWidget* m_editorPanel;
    FrameDisplayWidget* m_detail = nullptr;
};

}  // namespace verdane
