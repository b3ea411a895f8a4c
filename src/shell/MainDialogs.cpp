/*
 * Holds the process-wide set of dialog makers and turns an empty maker into a disabled menu item
 * with a hint. MainDialogs() hands out the set by reference and MainDialogsScope swaps it for a
 * while. MainFormItemStates reads it at the moment of the call, so states computed earlier do not
 * follow a later registration.
 */
#include "shell/MainDialogs.h"

#include <utility>

namespace verdane {

namespace {

// A function-local static is built on the first call, so code that runs during static
// initialisation can already register makers.
TMainDialogMakers& mainDialogMakers() {
    static TMainDialogMakers makers;
    return makers;
}

}  // namespace

const std::function<std::unique_ptr<TModifyDialog>()>& TMainDialogMakers::Modify(
    TModifyTool tool) const {
    switch (tool) {
        case TModifyTool::PGR:
            return ModifyPGR;
        case TModifyTool::Nitrogen:
            return ModifyNitrogen;
        case TModifyTool::Lwt:
            return ModifyLwt;
        case TModifyTool::Numbers:
            return ModifyNumbers;
        case TModifyTool::Sale:
            break;
    }
    // Sale breaks out of the switch to end here, so a value outside the enum also gets a valid
    // reference. The reference points into this object and is not a copy.
    return ModifySell;
}

TMainDialogMakers& MainDialogs() {
    return mainDialogMakers();
}

// The initialiser moves the old makers out before the body moves the new ones in. Nested scopes
// must end in reverse order, because each destructor puts back what its own constructor found.
MainDialogsScope::MainDialogsScope(TMainDialogMakers makers)
    : m_previous(std::move(mainDialogMakers())) {
    mainDialogMakers() = std::move(makers);
}

MainDialogsScope::~MainDialogsScope() {
    mainDialogMakers() = std::move(m_previous);
}

std::string MissingFormHint(const std::string& what) {
    std::string sentence = what;
    // The empty test guards sentence[0]. Only a to z is raised: "the help pane" gives "The help
    // pane is not available in this version."
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
        sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    return sentence + " is not available in this version.";
}

// This can only disable. A registered form leaves Enabled as it was, so callers set Enabled before
// calling.
void RequireForm(TMenuItemState& item, bool registered, const std::string& what) {
    if (registered) return;
    item.Enabled = false;
    item.Hint = MissingFormHint(what);
}

TMainFormItemStates MainFormItemStates(bool offline, bool hasRemoteSupport) {
    const TMainDialogMakers& makers = MainDialogs();
    TMainFormItemStates states;
    for (TMenuItemState* item : {&states.Settings, &states.StockClasses, &states.Help,
                                 &states.Updates, &states.NetPromoterScore})
        item->Enabled = true;
    RequireForm(states.Settings, static_cast<bool>(makers.Settings), "the settings dialog");
    RequireForm(states.StockClasses, static_cast<bool>(makers.StockClasses),
                "the stock-class editor");
    RequireForm(states.Help, static_cast<bool>(makers.HelpPane), "the help pane");
    RequireForm(states.Updates, static_cast<bool>(makers.Updates), "the updates dialog");
    RequireForm(states.NetPromoterScore, static_cast<bool>(makers.NetPromoterScore),
                "the feedback survey");
    states.RunTeamViewer.Enabled = hasRemoteSupport;
    if (!hasRemoteSupport)
        states.RunTeamViewer.Hint =
            "No remote-support installer is in the program's folder and no download page is set.";
    states.GoOffline.Enabled = !offline;
    return states;
}

}  // namespace verdane
