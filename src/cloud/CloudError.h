#pragma once

#include <functional>
#include <string>
#include <vector>

namespace verdane {

// What the connection hands to the error display: the detail values and the form's two
// switches. Empty values leave their memo line out.
struct CloudErrorInfo {
    std::string URL;
    std::string Code;
    std::string ID;
    std::string Error;
    // The user chose to work offline: the problem text gives way to the offline note.
    bool IsNotAnError = false;
    // The start-up form offers Continue and Exit.
    bool IsStartup = false;
};

// The state and texts of the cloud error form, without a window: the connection fills it, the
// registered handler shows it modally (the window program's form, or a recording one), and the
// connection then reads whether Exit was chosen. Made for one display and dropped after it.
class TfrmCloudError {
public:
    explicit TfrmCloudError(CloudErrorInfo info);

    static std::string Caption() { return "Verdane Cloud"; }
    const CloudErrorInfo& Info() const { return m_info; }
    bool StartupForm() const { return m_info.IsStartup; }

    std::string lblText1() const;
    static std::string lblText2();
    // The footer's one helpdesk line (the setting); the footer shows only with one.
    static std::string pnlHelp();
    static bool pnlFooterVisible() { return !pnlHelp().empty(); }
    std::string btnOKCaption() const { return m_info.IsStartup ? "Continue" : "OK"; }
    bool btnExitVisible() const { return m_info.IsStartup; }

    // The product and version line, then "URL   = ", "Code  = ", "ID    = " and "Error = "
    // lines for the values that are not empty.
    std::vector<std::string> MemoLines() const;

    bool DetailsShown() const { return m_detailsShown; }
    // 172 pixels with the details hidden, 300 with them shown.
    int FormHeight() const { return m_detailsShown ? 300 : 172; }

    // Prepares the form as each showing starts: the details hidden.
    void Prepare() { m_detailsShown = false; }
    void btnDetailsClick() { m_detailsShown = !m_detailsShown; }
    void btnOKClick() { m_isClosed = true; }
    void btnExitClick();
    bool ExitChosen() const { return m_isExitChosen; }
    bool IsClosed() const { return m_isClosed; }

private:
    CloudErrorInfo m_info;
    bool m_detailsShown = false;
    bool m_isExitChosen = false;
    bool m_isClosed = false;
};

// Shows the form modally and returns when it is closed. The window program registers its form;
// without a handler the form is not shown (a run without a window continues offline).
using CloudErrorHandler = std::function<void(TfrmCloudError& form)>;
void SetCloudErrorHandler(CloudErrorHandler handler);
// The orderly end of the program that Exit in the start-up form asks for.
void SetCloudShutdownRequest(std::function<void()> request);

// Prepares the form and shows it through the registered handler.
void ShowCloudError(TfrmCloudError& form);
// Asks for the registered orderly shutdown; nothing without one.
void RequestCloudShutdown();

// The progress state of a synchronisation, shown by the window program's dialog: a main and a
// second line and the Later button, which, once pressed, stays captionless and disabled.
class TfrmCloudSyncDialog {
public:
    static std::string Caption() { return "Verdane Cloud"; }

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    const std::string& SubText() const { return m_subText; }
    void SetSubText(std::string text) { m_subText = std::move(text); }

    void SetAllowCancel(bool allow) { m_isCancelVisible = allow; }
    bool CancelVisible() const { return m_isCancelVisible; }
    bool CancelEnabled() const { return m_isCancelEnabled; }
    const std::string& CancelCaption() const { return m_cancelCaption; }
    bool Cancelled() const { return !m_isCancelEnabled; }
    void btnCancelClick();

    // Whether the window shows the dialog now.
    bool Visible() const { return m_isVisible; }
    void Show() { m_isVisible = true; }
    void Hide() { m_isVisible = false; }
    // ProgressBar1: range, position and visibility.
    int ProgressMin() const { return m_progressMin; }
    int ProgressMax() const { return m_progressMax; }
    int ProgressPosition() const { return m_progressPosition; }
    bool ProgressVisible() const { return m_isProgressVisible; }
    void SetProgressMin(int value) { m_progressMin = value; }
    void SetProgressMax(int value) { m_progressMax = value; }
    void SetProgressPosition(int value) { m_progressPosition = value; }
    void SetProgressVisible(bool on) { m_isProgressVisible = on; }
    void StepProgress() { ++m_progressPosition; }

private:
    bool m_isVisible = false;
    int m_progressMin = 0;
    int m_progressMax = 100;
    int m_progressPosition = 0;
    bool m_isProgressVisible = true;
    std::string m_text;
    std::string m_subText;
    std::string m_cancelCaption = "Later";
    bool m_isCancelVisible = false;
    bool m_isCancelEnabled = true;
};

}  // namespace verdane
