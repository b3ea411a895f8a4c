#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace verdane {

// The confirmation of a new cloud farm's name and area, plain half. The caller sets FarmName,
// Area and HelpForm, runs ShowModal and reads OK. The window half registers its runner; without
// one ShowModal answers as "No" would.
class TfrmNewFarmConfirmDlg {
public:
    using Runner = std::function<void(TfrmNewFarmConfirmDlg& dialog)>;

    static constexpr std::string_view DesignCaption = "New Farm";
    static constexpr std::string_view ShownCaption = "Confirm New Farm";
    static constexpr std::string_view Label2 = "Farm Name";
    static constexpr std::string_view Label3 = "Farm Area";
    static constexpr std::string_view lblText1 =
        "Please confirm that the above Farm Name and Farm Area are correct.";
    static constexpr std::string_view Label1 =
        "After creation, these can only be changed by the VERDANE HelpDesk.";
    static constexpr std::string_view btnContinue = "Yes";
    static constexpr std::string_view btnClose = "No";
    // The settings key of the helpdesk's name and telephone line (the one helpdesk line).
    static constexpr std::string_view HelpdeskKey = "HelpdeskLine";

    bool OK() const { return FOK; }
    std::string FarmName;
    // Hectares.
    float Area = 0.0f;
    // Shows a help topic by its caption; empty, the area's help shows nothing.
    std::function<void(const std::string& topic)> HelpForm;

    const std::string& Caption() const { return m_caption; }
    const std::string& lblName() const { return m_name; }
    const std::string& lblArea() const { return m_area; }
    // The helpdesk line, from the settings; empty hides it.
    const std::string& lblText4() const { return m_helpdesk; }

    // Fills the labels, then shows the window through the registered runner; OK afterwards.
    bool ShowModal();
    void FormShow();
    // "Farm Area" clicked.
    void Label3Click();
    void btnContinueClick();
    void btnCloseClick();

    // The window is to close.
    std::function<void()> OnClose;

    // The window half's runner, none at start; tests set their own.
    static Runner& ShowRunner();

private:
    void close(bool isConfirmed);

    bool FOK = false;
    std::string m_caption{DesignCaption};
    std::string m_name;
    std::string m_area;
    std::string m_helpdesk;
};

}  // namespace verdane
