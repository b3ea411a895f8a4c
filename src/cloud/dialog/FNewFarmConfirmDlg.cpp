/*
 * Fills the labels, hands the dialog to the registered runner and returns the answer, which both
 * buttons set through the one private close.
 */
#include "cloud/dialog/FNewFarmConfirmDlg.h"

#include "Common/Helpdesk.h"
#include "platform/rtl/FormatFloat.h"

namespace verdane {

TfrmNewFarmConfirmDlg::Runner& TfrmNewFarmConfirmDlg::ShowRunner() {
    static Runner runner;
    return runner;
}

bool TfrmNewFarmConfirmDlg::ShowModal() {
    FormShow();
    // An empty std::function tests false, so with no runner the call is skipped instead of
    // throwing std::bad_function_call.
    if (const Runner& runner = ShowRunner()) runner(*this);
    return FOK;
}

void TfrmNewFarmConfirmDlg::FormShow() {
    m_caption = std::string(ShownCaption);
    m_name = FarmName;
    m_area = FormatFloat("0.0 ha", Area);
    m_helpdesk = HelpdeskLine();
}

void TfrmNewFarmConfirmDlg::Label3Click() {
    if (HelpForm) HelpForm(std::string(Label3));
}

void TfrmNewFarmConfirmDlg::btnContinueClick() {
    close(true);
}

void TfrmNewFarmConfirmDlg::btnCloseClick() {
    close(false);
}

void TfrmNewFarmConfirmDlg::close(bool isConfirmed) {
    FOK = isConfirmed;
    if (OnClose) OnClose();
}

}  // namespace verdane
