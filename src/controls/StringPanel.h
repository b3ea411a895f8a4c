#pragma once

#include "controls/EditPanel.h"
#include "controls/model/TextField.h"

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class FieldEditBox;
class TPopupListForm;

// The captioned single-line text input: a frameless edit box in the field's edit area does the
// typing. Every text change (typed or written) fires OnChange; Enter and leaving the box while
// changed validate. Optional: a suggestion list opened by the down button (which a screen shows),
// password masking, capitals at word starts, character case and a maximum length.
class TStringPanel : public TEditPanel {
public:
    explicit TStringPanel(QWidget* parent = nullptr);
    ~TStringPanel() override;

    bool AutoCapital() const { return FAutoCapital; }
    void SetAutoCapital(bool isOn);
    bool IsPassword() const { return FIsPassword; }
    void SetIsPassword(bool isOn);
    TEditCharCase CharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase charCase);
    // 0 for none.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length);
    // The suggestion list's entries; the list is made on first use.
    std::vector<std::string> Items();
    void SetItems(const std::vector<std::string>& items);
    TPopupListForm& SuggestionList();
    FieldEditBox& Edit() const { return *FEdit; }
    int GetSelStart() const;
    void SetSelStart(int position);
    void SetBounds(int left, int top, int width, int height);

    std::string GetText() const override;
    void SetText(const std::string& text) override;
    bool Focused() const override;
    void SetFocus() override;
    void StartEdit() override;
    void Validate() override;
    void PaintField(Canvas& canvas) override;
    // Opens the suggestion list under the field box, or closes it when open.
    void ToggleSuggestions();

private:
    void changed();
    void chooseSuggestion();

    std::unique_ptr<TPopupListForm> FListForm;
    bool FAutoCapital = false;
    bool FIsPassword = false;
    FieldEditBox* FEdit;
    TEditCharCase m_charCase = TEditCharCase::ecNormal;
    int m_maxLength = 0;
};

}  // namespace verdane
