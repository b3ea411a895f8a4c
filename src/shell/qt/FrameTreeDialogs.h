#pragma once

#include "shell/FrameTreeView.h"

#include <QDialog>

#include <string>

class QLabel;

namespace verdane {

// "Change Farmlet": asks whether to move an object into a farm unit. Enter confirms, Escape
// cancels.
class TfrmConfirmUnitMove : public QDialog {
public:
    TfrmConfirmUnitMove(const std::string& objectName, const std::string& unitName,
                        QWidget* parent = nullptr);
    QLabel& Label() const { return *m_label; }
    bool OK() const { return result() == QDialog::Accepted; }

private:
    QLabel* m_label;
};

// "Enterprise Drag & Drop": merge the dragged enterprise into the target, just rearrange them,
// or cancel (the default, also on Escape).
class TfrmEntMerge : public QDialog {
public:
    explicit TfrmEntMerge(QWidget* parent = nullptr);
    // 0 merge, 1 rearrange, 2 cancel.
    int Action() const { return m_action; }

private:
    int m_action = 2;
};

// The tree's dialogs in the window: the two above shown modally at the drop point, the
// block-area check as registered in TreeDialogMakers(), the rest as BasicTreeDialogs answers.
class QtTreeDialogs : public BasicTreeDialogs {
public:
    explicit QtTreeDialogs(QWidget* parent);

    // Without a registered check, as BasicTreeDialogs answers.
    bool BlockArea(const std::string& caption, TBlock& block) override;

private:
    QWidget* m_parent;
};

}  // namespace verdane
