/*
 * Supplies the texts and button states of the cloud error form and passes the form to the handler
 * the window program registered. Connection details enter through the constructor, ShowCloudError
 * resets the form and calls the handler, and the form's flags then tell how it was closed. The
 * handler and the shutdown request are process-wide; without them no form appears and no shutdown
 * is asked for.
 */
#include "cloud/CloudError.h"

#include "Common/Helpdesk.h"
#include "Common/ProductInfo.h"
#include "platform/rtl/ProcessState.h"

namespace verdane {

namespace {

CloudErrorHandler g_cloudErrorHandler;
std::function<void()> g_cloudShutdownRequest;

// The initialiser runs for its side effect, registering the reset; the flag itself is not read.
[[maybe_unused]] const bool cloudErrorHandlersReset =
    RegisterProcessStateReset("CloudError.Handlers", [] {
        g_cloudErrorHandler = nullptr;
        g_cloudShutdownRequest = nullptr;
    });

}  // namespace

TfrmCloudError::TfrmCloudError(CloudErrorInfo info) : m_info(std::move(info)) {}

std::string TfrmCloudError::lblText1() const {
    if (m_info.IsNotAnError) return "You are now working offline.";
    return "There has been a problem connecting with our cloud server. It could be a network "
           "issue, or a problem at our end. You are now working offline.";
}

std::string TfrmCloudError::lblText2() {
    return "You can still access all your cloud files, and your changes will be uploaded next "
           "time you run Verdane while connected. Be aware there is a risk of file contention if "
           "someone else should edit the same file in your absence.";
}

std::vector<std::string> TfrmCloudError::MemoLines() const {
    std::vector<std::string> lines{GetProductVersion()};
    // The pairs point into m_info instead of copying it. With only URL set, the memo has two
    // lines: product and URL.
    const std::pair<const char*, const std::string*> details[] = {{"URL   = ", &m_info.URL},
                                                                  {"Code  = ", &m_info.Code},
                                                                  {"ID    = ", &m_info.ID},
                                                                  {"Error = ", &m_info.Error}};
    for (const auto& [label, value] : details)
        if (!value->empty()) lines.push_back(label + *value);
    return lines;
}

// Only records the choice; ending the program takes a separate RequestCloudShutdown call.
void TfrmCloudError::btnExitClick() {
    m_isExitChosen = true;
    m_isClosed = true;
}

void SetCloudErrorHandler(CloudErrorHandler handler) {
    g_cloudErrorHandler = std::move(handler);
}

void SetCloudShutdownRequest(std::function<void()> request) {
    g_cloudShutdownRequest = std::move(request);
}

void ShowCloudError(TfrmCloudError& form) {
    form.Prepare();
    if (g_cloudErrorHandler) g_cloudErrorHandler(form);
}

void RequestCloudShutdown() {
    if (g_cloudShutdownRequest) g_cloudShutdownRequest();
}

void TfrmCloudSyncDialog::btnCancelClick() {
    m_cancelCaption.clear();
    // Cancelled() is the inverse of this flag, and no method sets it back, so one press lasts for
    // the object's life.
    m_isCancelEnabled = false;
}

std::string TfrmCloudError::pnlHelp() {
    return HelpdeskLine();
}

}  // namespace verdane
