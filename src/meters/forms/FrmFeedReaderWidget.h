#pragma once

#include "meters/FeedReader.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace verdane {
class ReportGridWidget;
class TDatePanel;
class TListPanel;
class TPlan;
}  // namespace verdane

namespace verdane::meters {

// The window of the feed-reader import, "Feed Reader Import": the instruction, the session
// files and the measurement date in the top panel, the records' grid (the model's, hidden until
// Go) and the foot note with Go/OK and Cancel in the bottom panel. Every user action goes to the
// model half and the window then shows what the model holds. An error of a step (a file that
// cannot be read) is reported through notify's message, and the dialog stays in its stage.
class FrmFeedReaderWidget : public QDialog {
public:
    // The height the grid takes when the records are listed; the form is that much shorter
    // before, and grows by it (moving up by half) at the first Go.
    static constexpr int GridHeight = 360;

    // `appRoot` as for the model: the product's unless given.
    explicit FrmFeedReaderWidget(TPlan& plan, std::string appRoot = {}, QWidget* parent = nullptr);
    ~FrmFeedReaderWidget() override;

    TfrmFeedReader& Model() { return m_model; }

    QWidget* pnlTop;
    QLabel* Label1;
    TListPanel* edtFile;
    TDatePanel* edtDate;
    ReportGridWidget* FairReport1;
    QWidget* pnlBottom;
    QLabel* lblFootNote;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // Escape and the close box cancel as Cancel does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void btnOKClick();
    void showModel();
    // The model's date in the field, also no date (0): the field clamps a date to its bounds.
    void showDate();
    void grow();

    TfrmFeedReader m_model;
    bool m_isGrown = false;
};

// Opens the feed-reader import modally for the plan; true when OK applied a file. The caller has
// written the undo entry and taken the plan's snapshot.
bool ShowFeedReaderImport(TPlan& plan, QWidget* parent = nullptr, const std::string& appRoot = {});

}  // namespace verdane::meters
