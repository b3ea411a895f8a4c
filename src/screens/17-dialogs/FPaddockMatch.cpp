/*
 * Hosts the matching grid and turns its two buttons into a result. Initialise passes Source and
 * Plan to the grid, so both are to be set before it; ShowModal then reads FOK when the runner
 * returns.
 */
#include "screens/17-dialogs/FPaddockMatch.h"

#include "Common/UndoClock.h"
#include "farm/Plan.h"
#include "screens/17-dialogs/FFramePaddockMatch.h"

namespace verdane {

TfrmPaddockMatch::Runner& TfrmPaddockMatch::ShowRunner() {
    static Runner runner;
    return runner;
}

TfrmPaddockMatch::TfrmPaddockMatch()
    : FFrame(std::make_unique<TFramePaddockMatch>()), FCreated(UndoNow()) {
    FFrame->Host = this;
}

TfrmPaddockMatch::~TfrmPaddockMatch() = default;

void TfrmPaddockMatch::Initialise() {
    FFrame->Source = Source;
    FFrame->SetSelObject(Plan);
    FFrame->Refresh();
    UpdateButtons();
}

void TfrmPaddockMatch::UpdateButtons() {
    m_isOKEnabled = true;
    m_isCancelEnabled = true;
    m_isHintVisible = true;
    if (OnButtonsChanged) OnButtonsChanged();
}

bool TfrmPaddockMatch::ShowModal() {
    if (const Runner& runner = ShowRunner()) runner(*this);
    return FOK;
}

void TfrmPaddockMatch::btnOKClick() {
    FOK = true;
    if (OnClose) OnClose();
}

void TfrmPaddockMatch::btnCancelClick() {
    // Takes the plan back to the time stored by the constructor, not to the time of showing. It
    // comes before OnClose, so a handler there finds the plan already undone.
    if (Plan) Plan->Undo(FCreated);
    FOK = false;
    if (OnClose) OnClose();
}

}  // namespace verdane
