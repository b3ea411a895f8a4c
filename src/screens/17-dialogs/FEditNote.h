#pragma once

#include <string>

namespace verdane {

// "Edit Memo": a named note's heading (key) and its multi-line text. The heading may be edited
// only with CanEditKey; the caller writes Key and Content back after OK.
class TfrmEditNote {
public:
    static constexpr const char* Caption = "Edit Memo";

    std::string Key;
    std::string Content;
    bool CanEditKey = false;
    bool OK() const { return FOK; }
    // The caller's screen text size; the heading field takes it too.
    int FontSize = 8;
    // At the mouse position.
    int Left = 0;
    int Top = 0;

    bool HeadingReadOnly() const { return !CanEditKey; }
    // The focus goes to the heading when it is editable, else to the text.
    bool FocusOnHeading() const { return CanEditKey; }

    // The window's fields as the user left them.
    void btnOKClick(const std::string& key, const std::string& content);
    void btnCancelClick() { FOK = false; }
    // The registered window, modally; without one OK stays false.
    void ShowModal();

private:
    bool FOK = false;
};

}  // namespace verdane
