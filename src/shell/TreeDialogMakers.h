#pragma once

#include <functional>
#include <string>

namespace verdane {

class TBlock;

// The farm tree's dialogs, one entry each, as the dialogs register them; an empty entry means
// the dialog is not built, and the tree answers as BasicTreeDialogs does.
struct TTreeDialogMakers {
    // The block-area check of the window: true to go on, false when the user cancels.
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
