#pragma once

#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TBlock;
class TMob;
class TStoreObject;

// The farm tree's dialogs that live above the shell, as the tree drives them. The dialogs
// register their makers in TreeDialogMakers(); the window's tree dialogs offer a command only
// while its maker is registered, and otherwise keep it disabled with its hint.

// The scale dialog, modal: "Scale <name>" for an enterprise (its stock numbers) or a price set
// (its prices); OK adds its own undo-log entry and snapshot.
class TScaleDialog {
public:
    virtual ~TScaleDialog() = default;
    virtual void SetSelObject(TStoreObject* object) = 0;
    virtual void ShowModal() = 0;
};

// "Mob Name(s)", modal: edits the mob's names month by month and keeps the transfers and calf
// destinations that name the mob pointing at it.
class TRenameMobDialog {
public:
    virtual ~TRenameMobDialog() = default;
    // Set before ShowModal; not owned.
    virtual void SetMob(TMob& mob) = 0;
    virtual void ShowModal() = 0;
};

// The dialogs the tree can reach, one maker each; an empty maker means the dialog is not built.
struct TTreeDialogMakers {
    std::function<std::unique_ptr<TScaleDialog>()> Scale;
    std::function<std::unique_ptr<TRenameMobDialog>()> RenameMob;
    // The block-area check of the window: true to go on, false when the user cancels; empty, the
    // tree answers as BasicTreeDialogs does.
    std::function<bool(const std::string& caption, TBlock& block)> BlockArea;
};

// The process's makers, empty at start.
TTreeDialogMakers& TreeDialogMakers();

// Replaces the makers for a scope (tests); the ones before return when it ends.
class TreeDialogMakersScope {
public:
    explicit TreeDialogMakersScope(TTreeDialogMakers makers);
    ~TreeDialogMakersScope();
    TreeDialogMakersScope(const TreeDialogMakersScope&) = delete;
    TreeDialogMakersScope& operator=(const TreeDialogMakersScope&) = delete;

private:
    TTreeDialogMakers m_previous;
};

}  // namespace verdane
