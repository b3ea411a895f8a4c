#pragma once

#include "screens/17-dialogs/FExpenseTiming1.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace verdane {

class TListPanel;
class TNumPanel;

// The expense timing popup's window: the frequency and first-month lists, the check boxes of
// the paying months over the custom percentage fields (one of the two panels shows), OK and
// Cancel. Every choice goes to the model, and the window then shows what the model holds.
class FrmExpTiming1Widget : public QDialog {
public:
    explicit FrmExpTiming1Widget(TfrmExpTiming1& model, QWidget* parent = nullptr);

    TListPanel* edtFreq;
    TListPanel* edtFrom;
    QWidget* Panel1;
    QWidget* Panel2;
    // By season position, July first; each carries its calendar month as its tag.
    std::array<QCheckBox*, 12> CheckBoxes{};
    std::array<QLabel*, 12> Labels{};
    std::array<TNumPanel*, 12> PctFields{};
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showModel();

    TfrmExpTiming1& m_model;
    bool m_isShowing = false;
};

}  // namespace verdane
