#pragma once

#include <functional>
#include <memory>

namespace verdane {

class TStoreObject;

// The scale dialog, modal: "Scale <name>" for an enterprise (its stock numbers) or a price set
// (its prices); OK adds its own undo-log entry and snapshot.
class TScaleDialog {
public:
    virtual ~TScaleDialog() = default;
    virtual void SetSelObject(TStoreObject* object) = 0;
    virtual void ShowModal() = 0;
};

// The farm tree's dialogs, one maker each, as the dialogs register them; an empty maker means
// the dialog is not built, and the tree's command stays disabled with its hint.
struct TTreeDialogMakers {
    std::function<std::unique_ptr<TScaleDialog>()> Scale;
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
