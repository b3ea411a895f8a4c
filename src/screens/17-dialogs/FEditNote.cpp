/*
 * Takes the window's texts into Key and Content on OK; a heading that may not be edited keeps its
 * old Key.
 */
#include "screens/17-dialogs/FEditNote.h"

#include "screens/17-dialogs/ValueEditorWindows.h"

namespace verdane {

void TfrmEditNote::btnOKClick(const std::string& key, const std::string& content) {
    if (CanEditKey) Key = key;
    Content = content;
    FOK = true;
}

void TfrmEditNote::ShowModal() {
    FOK = false;
    if (const auto& window = ValueEditorWindows().EditNote) window(*this);
}

}  // namespace verdane
