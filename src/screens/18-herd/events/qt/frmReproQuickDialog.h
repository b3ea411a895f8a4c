#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace verdane {

class TNumPanel;
class TfrmReproQuick;

// The window of the quick reproduction dialog over its plain half: the two texts around the days
// field, OK and Cancel; fixed in size, centred on the main window.
class TfrmReproQuickDialog : public QDialog {
public:
    TfrmReproQuickDialog(TfrmReproQuick& model, QWidget* owner);

    QLabel* Label1;
    TNumPanel* edtDays;
    QLabel* Label2;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    TfrmReproQuick& m_model;
};

}  // namespace verdane
