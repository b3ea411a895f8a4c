#pragma once

#include "shell/FrameTreeView.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace verdane {

class PanelButtonWidget;
class TFarmlet;

// "Change Farmlet": asks whether to move an object into a farm unit. The caller sets DragObj and
// DropObj and runs ShowModal, which sizes the window to the question. OK or Enter confirms,
// Cancel or Escape cancels; OK is false at creation.
class TfrmConfirmUnitMove : public QDialog {
public:
    explicit TfrmConfirmUnitMove(QWidget* parent = nullptr);

    TStoreObject* DragObj() const { return FDragObj; }
    void SetDragObj(TStoreObject* object) { FDragObj = object; }
    TFarmlet* DropObj() const { return FDropObj; }
    void SetDropObj(TFarmlet* unit) { FDropObj = unit; }
    bool OK() const { return FOK; }
    int ShowModal();

    QLabel* Label1 = nullptr;
    PanelButtonWidget* btnOK = nullptr;
    PanelButtonWidget* btnCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finish(bool isOK);

    TStoreObject* FDragObj = nullptr;
    TFarmlet* FDropObj = nullptr;
    bool FOK = false;
};

// "Enterprise Drag & Drop": merge the dragged enterprise into the target, just rearrange them
// (the default button), or cancel (also Escape and the close box). The caller sets DragEnt and
// DropEnt and runs ShowModal.
class TfrmEntMerge : public QDialog {
public:
    explicit TfrmEntMerge(QWidget* parent = nullptr);

    TEnterprise* DragEnt() const { return FDragEnt; }
    void SetDragEnt(TEnterprise* enterprise) { FDragEnt = enterprise; }
    TEnterprise* DropEnt() const { return FDropEnt; }
    void SetDropEnt(TEnterprise* enterprise) { FDropEnt = enterprise; }
    // 0 merge, 1 rearrange, 2 cancel.
    int Action() const { return m_action; }
    // Enterprises of two species are rearranged without asking; otherwise the window, captioned
    // "<dragged> dragged onto <target>", runs modally. Answers Action.
    int ShowModal();

    QLabel* Label1 = nullptr;
    QPushButton* btnMerge = nullptr;
    QPushButton* btnRearrange = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    TEnterprise* FDragEnt = nullptr;
    TEnterprise* FDropEnt = nullptr;
    int m_action = 2;
};

// The tree's dialogs in the window: the two above shown modally at the drop point, the mob-name
// dialog and the block-area check as registered in TreeDialogMakers(), the rest as
// BasicTreeDialogs answers.
class QtTreeDialogs : public BasicTreeDialogs {
public:
    explicit QtTreeDialogs(QWidget* parent);

    bool ConfirmUnitMove(TStoreObject& object, TFarmlet& unit, TPoint screen) override;
    int EnterpriseMerge(TEnterprise& dragged, TEnterprise& target, TPoint screen) override;
    bool RenameMobAvailable() const override;
    void RenameMob(TMob& mob) override;
    // Without a registered check, as BasicTreeDialogs answers.
    bool BlockArea(const std::string& caption, TBlock& block) override;

private:
    QWidget* m_parent;
};

}  // namespace verdane
