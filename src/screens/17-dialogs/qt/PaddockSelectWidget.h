#pragma once

#include <QFrame>

class QEvent;
class QLabel;
class QMouseEvent;
class QObject;

namespace verdane {

class MenuPanelWidget;
class TPaddockSelect;

// The paddocks field's window half: a lowered frame with the raised top line, the list of
// paddock names and the raised bottom line. A click anywhere on it goes to the plain half, which
// opens the map. The plain half is not owned and must outlive the widget.
class PaddockSelectWidget : public QFrame {
public:
    explicit PaddockSelectWidget(TPaddockSelect& model, QWidget* parent = nullptr);
    ~PaddockSelectWidget() override;

    TPaddockSelect& Model() const { return m_model; }
    QLabel* pnlTop = nullptr;
    MenuPanelWidget* List = nullptr;
    QLabel* pnlBottom = nullptr;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showModel();

    TPaddockSelect& m_model;
};

}  // namespace verdane
