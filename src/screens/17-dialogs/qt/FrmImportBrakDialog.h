#pragma once

#include "screens/17-dialogs/FImportBrak.h"
#include "shell/MainDialogs.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace verdane {

// The import dialog's window, centred on the screen: the list of the source's items with their
// icons (several selectable, captions editable in place), the note on selecting more than one,
// OK (the default, enabled once an item is selected) and Cancel (Escape). Execute asks for the
// source file, then shows the list; the plain half imports when the list closes with OK, asking
// the destination and the block areas through the dialogs of this program.
class FrmImportBrakDialog : public QDialog, public TImportDialog {
public:
    explicit FrmImportBrakDialog(TFarmData& root, QWidget* parent = nullptr);
    ~FrmImportBrakDialog() override;

    TfrmImportBrak& Model() { return m_model; }
    void Execute() override;
    // Fills the list from the plain half's items and sets the caption; OK waits for a selection.
    void showList();

    // How the source is chosen, unless set: a question, then a local farm file's open dialog or
    // the cloud dialog's selection form.
    TfrmImportBrak::ChooseSource ChooseSource;

    QListWidget* ListView1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    // FormResize: OK 182 and Cancel 97 pixels left of the right edge.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<std::string> chooseFile();
    void ListView1Click();

    TfrmImportBrak m_model;
    bool m_isFilling = false;
};

}  // namespace verdane
