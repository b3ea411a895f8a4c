#pragma once

#include <QDialog>

#include <string>

class QListWidget;
class QPushButton;
class QWidget;

namespace verdane {

// The check-list dialog: the caller adds the entries, runs Execute and reads the ticks back.
// OK is enabled only while some entry is ticked; Execute is true exactly when OK closed it.
// Laid out to the pixel at a fixed 327 x 359 client in "Arial" 12 pixels.
class TfrmSelect : public QDialog {
public:
    explicit TfrmSelect(QWidget* parent = nullptr);

    void AddItem(const std::string& s);
    bool Execute();
    // index must lie inside the list.
    bool GetChecked(int i) const;
    int SelCount() const;
    void btnSelectAllClick();
    void CheckListBox1ClickCheck();

    QListWidget* CheckListBox1;
    QWidget* Panel1;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnSelectAll;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();
};

}  // namespace verdane
