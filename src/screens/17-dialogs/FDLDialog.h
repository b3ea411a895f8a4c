#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// "New data is available", plain half: what an outside provider sent for the farm, and whether
// to take it now. The caller adds the entries and providers, runs ShowModal and reads OK;
// without a registered runner nothing is shown and OK stays false.
class TfrmDLDialog {
public:
    using Runner = std::function<void(TfrmDLDialog& form)>;

    static constexpr std::string_view Caption = "New data is available";
    static constexpr std::string_view btnYes = "Add Now";
    static constexpr std::string_view btnNo = "Later";

    // The entry lines.
    std::vector<std::string> Items;
    bool OK() const { return FOK; }
    const std::vector<std::string>& Providers() const { return m_providers; }
    const std::string& lblText1() const { return m_text; }

    // "n noun", with "s" after more than one; nothing for a count of 0 or less.
    void AddEntry(int n, const std::string& noun);
    // Each comma-separated name, trimmed, not empty and not held yet (whatever its case).
    void AddProvider(const std::string& text);

    bool ShowModal();
    // Builds the message; OK false.
    void FormShow();
    void btnYesClick();
    void btnNoClick();

    std::function<void()> OnClose;

    // The window half's runner, none at start; tests set their own.
    static Runner& ShowRunner();

private:
    void close(bool isOK);

    std::vector<std::string> m_providers;
    std::string m_text;
    bool FOK = false;
};

}  // namespace verdane
