#pragma once

#include "screens/17-dialogs/FAutoReturn.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace verdane {

class TNumPanel;

// The calver return dialog's window, without border icons: the two day fields and the read-only
// interval in whole days, OK (the default button) and Cancel. Each change and each accepted
// value goes to the plain half, and the window then shows what follows.
class FrmAutoReturnWidget : public QDialog {
public:
    explicit FrmAutoReturnWidget(QWidget* parent = nullptr);

    TfrmAutoReturn& Model() { return m_model; }
    std::int32_t Days1() const { return m_model.Days1(); }
    void SetDays1(std::int32_t days) { m_model.SetDays1(days); }
    std::int32_t Days2() const { return m_model.Days2(); }
    void SetDays2(std::int32_t days) { m_model.SetDays2(days); }
    bool OK() const { return m_model.OK(); }
    // The plain half's FormShow, then the modal loop.
    int ShowModal();

    TNumPanel* edtDays1 = nullptr;
    TNumPanel* edtDays2 = nullptr;
    QLabel* Label1 = nullptr;
    TNumPanel* edtInterval = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The day fields, their minimum and the interval as the plain half holds them.
    void showModel();
    void showInterval();

    TfrmAutoReturn m_model;
};

}  // namespace verdane
