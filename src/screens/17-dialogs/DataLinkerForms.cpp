/*
 * Puts each question to the user with a dialog local to the call and returns ShowModal's answer.
 */
#include "screens/17-dialogs/DataLinkerForms.h"

#include "screens/17-dialogs/FDLDialog.h"
#include "screens/17-dialogs/FPaddockMatch.h"

namespace verdane {

bool TDataLinkerForms::ConfirmReceived(int count, const std::string& noun,
                                       const std::string& providers) {
    TfrmDLDialog dialog;
    dialog.AddEntry(count, noun);
    dialog.AddProvider(providers);
    return dialog.ShowModal();
}

bool TDataLinkerForms::MatchPaddocks(TCloudPaddockList& source, TPlan& plan) {
    TfrmPaddockMatch dialog;
    dialog.Source = &source;
    dialog.Plan = &plan;
    // The dialog works on the caller's own list and plan, which are set before Initialise so that
    // it can use them.
    dialog.Initialise();
    return dialog.ShowModal();
}

}  // namespace verdane
