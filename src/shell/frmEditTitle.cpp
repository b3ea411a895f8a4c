/*
 * Holds the edited title's texts as strings and passes changes on to the working title.
 */
#include "shell/frmEditTitle.h"

#include "shell/FrameTitle.h"

namespace verdane {

TfrmEditTitle::TfrmEditTitle() : m_title(std::make_unique<TFrameTitle>()) {}

TfrmEditTitle::~TfrmEditTitle() = default;

void TfrmEditTitle::Fill() {
    m_mainText = m_title->PageCaption();
    m_subText = m_title->PrintSubCaption();
    m_helpPage = m_title->HelpPage();
    m_helpTitle = std::to_string(m_title->Hash());
    m_isSetDefaultEnabled = !m_title->IsDefault();
}

void TfrmEditTitle::MainChanged(const std::string& text) {
    m_mainText = text;
    // Fill's own text coming back is no edit, so it does not become a user caption.
    if (text != m_title->PageCaption()) m_title->UserMain().SetValue(text);
    m_isSetDefaultEnabled = !m_title->IsDefault();
}

void TfrmEditTitle::SubChanged(const std::string& text) {
    m_subText = text;
    if (text != m_title->PrintSubCaption()) m_title->UserSub().SetValue(text);
    m_isSetDefaultEnabled = !m_title->IsDefault();
}

void TfrmEditTitle::SetToDefaults() {
    // Reset comes first, since Fill reads the title.
    m_title->Reset();
    Fill();
}

}  // namespace verdane
