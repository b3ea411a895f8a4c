#pragma once

#include "shell/qt/FrameDisplayWidget.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSplitter;

namespace verdane {

class TFramePaddocks2;

// The widget of the paddocks screen: the tool bar with "New Paddock", "Duplicate", "Delete" and
// the total area at its right; below it the list view of the paddocks, a splitter and the
// property area that holds the embedded paddock screen's widget.
class FramePaddocks2Widget : public FrameDisplayWidget {
public:
    // The view must be a TFramePaddocks2.
    explicit FramePaddocks2Widget(HeldView view, QWidget* parent = nullptr);
    ~FramePaddocks2Widget() override;

    TFramePaddocks2& Paddocks() const;
    QListWidget& lvPaddocks() const { return *m_list; }
    QLabel& lblTotalArea() const { return *m_total; }
    QPushButton& btnNew() const { return *m_new; }
    QPushButton& btnDuplicate() const { return *m_duplicate; }
    QPushButton& btnDelete() const { return *m_delete; }
    // Null while no paddock is selected.
    FrameDisplayWidget* PaddockWidget() const { return m_frame; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showList();
    void placeTotal();
    void placeFrame();

    QSplitter* m_splitter = nullptr;
    QListWidget* m_list = nullptr;
    QWidget* m_properties = nullptr;
    QLabel* m_total = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_duplicate = nullptr;
    QPushButton* m_delete = nullptr;
    FrameDisplayWidget* m_frame = nullptr;
    bool m_isFilling = false;
};

}  // namespace verdane
