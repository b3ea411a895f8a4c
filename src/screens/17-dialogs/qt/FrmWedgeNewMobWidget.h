#pragma once

#include "screens/17-dialogs/FWedgeNewMob.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace verdane {

class TListPanel;
class TNumPanel;

// The new feed-wedge mob dialog's window, a small tool window: the sex list, "Mixed Age", the
// two age fields, OK and Cancel. Showing runs the plain half's FormShow; every edit goes to the
// plain half and the window then shows its state. Any close but OK (Cancel, Escape, the close
// box) leaves OK false.
class FrmWedgeNewMobWidget : public QDialog {
public:
    explicit FrmWedgeNewMobWidget(QWidget* parent = nullptr);

    TfrmWedgeNewMob& Model() { return m_model; }
    bool OK() const { return m_model.OK(); }

    TListPanel* edtSex = nullptr;
    QCheckBox* edtMixedAge = nullptr;
    TNumPanel* edtAge1 = nullptr;
    TNumPanel* edtAge2 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // Escape and the close box come here.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showModel();

    TfrmWedgeNewMob m_model;
};

}  // namespace verdane
