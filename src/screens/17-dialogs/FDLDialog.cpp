/*
 * Collects what has arrived and from whom, words it as one question and records the answer.
 * Entries and providers must be added before ShowModal, because FormShow builds the text once from
 * what is held then.
 */
#include "screens/17-dialogs/FDLDialog.h"

#include "platform/rtl/Strings.h"

#include <algorithm>

namespace verdane {

namespace {

// Folds only the letters A to Z, independent of the locale; other bytes, such as those of accented
// letters, must match exactly.
bool dlDialogSameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

}  // namespace

TfrmDLDialog::Runner& TfrmDLDialog::ShowRunner() {
    // Built on first use and returned by reference, so assigning to the result installs the
    // runner.
    static Runner runner;
    return runner;
}

void TfrmDLDialog::AddEntry(int n, const std::string& noun) {
    if (n <= 0) return;
    Items.push_back(std::to_string(n) + " " + noun + (n > 1 ? "s" : ""));
}

void TfrmDLDialog::AddProvider(const std::string& text) {
    std::size_t start = 0;
    // A missing comma counts as one at the end of the text, which puts start past the size and
    // ends the loop. "A, b,,a" adds A and b: the empty piece is skipped and the last is already
    // held.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string name(Trim(std::string_view(text).substr(start, comma - start)));
        start = comma + 1;
        if (name.empty()) continue;
        const bool isHeld =
            std::any_of(m_providers.begin(), m_providers.end(),
                        [&](const std::string& held) { return dlDialogSameText(held, name); });
        if (!isHeld) m_providers.push_back(name);
    }
}

bool TfrmDLDialog::ShowModal() {
    FormShow();
    if (const Runner& runner = ShowRunner()) runner(*this);
    return FOK;
}

void TfrmDLDialog::FormShow() {
    std::string providers;
    for (const std::string& provider : m_providers) {
        if (!providers.empty()) providers += ',';
        for (const char c : provider)
            if (c != '"') providers += c;
    }
    if (providers.empty()) providers = "an external source";
    m_text = "Verdane has received data for this farm from " + providers + ":\r";
    for (const std::string& line : Items) m_text += "\r\xE2\x80\xA2  " + line;
    m_text += "\r\rDo you want to add this data?";
    // Cleared before the runner starts, so a window closed without either button counts as No.
    FOK = false;
}

void TfrmDLDialog::btnYesClick() {
    close(true);
}

void TfrmDLDialog::btnNoClick() {
    close(false);
}

void TfrmDLDialog::close(bool isOK) {
    // The answer is stored first, so that the OnClose handler can already read it.
    FOK = isOK;
    if (OnClose) OnClose();
}

}  // namespace verdane
