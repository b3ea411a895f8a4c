/*
 * Holds one process-wide set of dialog makers and lets a scope swap in another set.
 */
#include "shell/TreeDialogMakers.h"

#include <utility>

namespace verdane {

namespace {

TTreeDialogMakers& treeDialogMakers() {
    // Built on first use, so makers can be registered during static initialisation too.
    static TTreeDialogMakers makers;
    return makers;
}

}  // namespace

TTreeDialogMakers& TreeDialogMakers() {
    return treeDialogMakers();
}

TreeDialogMakersScope::TreeDialogMakersScope(TTreeDialogMakers makers)
    : m_previous(std::move(treeDialogMakers())) {
    treeDialogMakers() = std::move(makers);
}

TreeDialogMakersScope::~TreeDialogMakersScope() {
    treeDialogMakers() = std::move(m_previous);
}

}  // namespace verdane
