#pragma once

#include <memory>
#include <string>

namespace verdane {

class TFrameTitle;

// The title editor's state and rules, which the "Edit Page Title" dialog shows: a working copy
// of a view's title, the texts of its "Title" and "Subtitle (for printing)" fields, the help
// labels and the "Set to Defaults" state. The dialog never writes the view's title: only the
// caller copies the working copy back, and only on OK.
class TfrmEditTitle {
public:
    TfrmEditTitle();
    ~TfrmEditTitle();
    TfrmEditTitle(const TfrmEditTitle&) = delete;
    TfrmEditTitle& operator=(const TfrmEditTitle&) = delete;

    TFrameTitle& Title() const { return *m_title; }

    // Fills the fields from the title (on show, and after Set to Defaults).
    void Fill();
    const std::string& MainText() const { return m_mainText; }
    const std::string& SubText() const { return m_subText; }
    // The help page, and the title's hash as a decimal number.
    const std::string& HelpPageText() const { return m_helpPage; }
    const std::string& HelpTitleText() const { return m_helpTitle; }
    bool SetDefaultEnabled() const { return m_isSetDefaultEnabled; }

    // A field's text as the user edits it: a text other than the caption in force becomes the
    // user's own caption.
    void MainChanged(const std::string& text);
    void SubChanged(const std::string& text);
    // Title.Reset, then the fields anew.
    void SetToDefaults();

    bool OK() const { return m_isOK; }
    void SetOK(bool value) { m_isOK = value; }

private:
    std::unique_ptr<TFrameTitle> m_title;
    std::string m_mainText;
    std::string m_subText;
    std::string m_helpPage;
    std::string m_helpTitle;
    bool m_isSetDefaultEnabled = false;
    bool m_isOK = false;
};

}  // namespace verdane
