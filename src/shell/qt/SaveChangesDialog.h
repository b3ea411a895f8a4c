#pragma once

#include "shell/FilerDialogs.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;

namespace verdane {

class PanelButtonWidget;

// The save-changes prompt: a small tool window "Close" asking "Save " + FarmName + " first?",
// with "Yes! / Keep my changes", "No / Discard changes" and "Cancel" from right to left. Action
// holds the answer (KeepChanges, DiscardChanges or Cancel); each time the prompt is shown it
// starts as Cancel, so closing the window without a choice is Cancel whatever was answered
// before. The "Retain Lock" switch stays hidden.
class TfrmSaveChanges : public QDialog, public TSaveChangesPrompt {
public:
    explicit TfrmSaveChanges(QWidget* parent = nullptr);

    const std::string& FarmName() const { return FFarmName; }
    void SetFarmName(const std::string& name);
    int Action() const { return FAction; }

    // Shows the prompt modally for that farm and answers its Action.
    int Ask(const std::string& FarmName) override;

    QLabel& lblQuestion() const { return *m_question; }
    PanelButtonWidget& btnYes() const { return *m_yes; }
    PanelButtonWidget& btnNo() const { return *m_no; }
    PanelButtonWidget& btnCancel() const { return *m_cancel; }
    QCheckBox& cbxRetainLock() const { return *m_retainLock; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void answer(int action);

    std::string FFarmName;
    int FAction = Cancel;
    QLabel* m_question;
    PanelButtonWidget* m_yes;
    PanelButtonWidget* m_no;
    PanelButtonWidget* m_cancel;
    QCheckBox* m_retainLock;
    QLabel* m_retainLockLabel;
};

}  // namespace verdane
