/*
 * Words the question from the paddock count, shows it through the registered runner and stores the
 * pressed button's number in FAction before OnClose tells the window to go.
 */
#include "screens/17-dialogs/FNewPaddock.h"

#include "screens/17-dialogs/LandDialogRunners.h"

namespace verdane {

void TfrmNewPaddock::ShowModal() {
    // A count of 1 reads "1 paddock is", while 0 reads "0 paddocks are".
    m_label = std::to_string(FCount) + (FCount == 1 ? " paddock is" : " paddocks are") +
              " already defined, but not assigned to any block.";
    if (const auto& runner = LandDialogRunners().NewPaddock) runner(*this);
}

void TfrmNewPaddock::btnNewClick() {
    close(0);
}

void TfrmNewPaddock::btnReassignClick() {
    close(1);
}

void TfrmNewPaddock::btnCancelClick() {
    close(2);
}

void TfrmNewPaddock::close(int action) {
    FAction = action;
    if (OnClose) OnClose();
}

}  // namespace verdane
