#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QResizeEvent;
class QWidget;

namespace verdane {

class TfrmPaddockSelect;
class TPaintPanel;
class TSizeGrip;

// The paddock map's window over its plain half: the paint box above a bottom panel with the
// status, the hint and the Clear, OK and Cancel buttons, and a size grip. Every paint, click,
// drag and resize goes to the plain half; the close box rejects, which leaves OK false there.
// The plain half is not owned and must outlive the window.
class FrmPaddockSelectDialog : public QDialog {
public:
    explicit FrmPaddockSelectDialog(TfrmPaddockSelect& model, QWidget* parent = nullptr);
    ~FrmPaddockSelectDialog() override;

    TfrmPaddockSelect& Model() const { return m_model; }
    TPaintPanel* PaintBox1 = nullptr;
    QWidget* pnlBottom = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblHint = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnClear = nullptr;
    TSizeGrip* SizeGrip1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showModel();

    TfrmPaddockSelect& m_model;
};

}  // namespace verdane
