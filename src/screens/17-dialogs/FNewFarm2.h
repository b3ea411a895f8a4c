#pragma once

#include "cloud/dialog/CloudNewDialogs.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TfrmHelp;

// The new cloud farm dialog's plain half: name, region, district, area, the real-farm box and
// the GST number of a farm to be made in the cloud store, with the name checked there first. It
// creates nothing; the caller reads the answers after a confirmed close. The window half shows
// the fields, passes every change on and closes on OnClose; ShowModal runs the registered
// runner (none: nothing is shown and OK stays false).
class TfrmNewFarm2 : public TNewCloudFarmDialog {
public:
    using Runner = std::function<void(TfrmNewFarm2& form)>;

    static constexpr std::string_view Caption = "New Farm";
    static constexpr int ClientWidth = 528;
    static constexpr int ClientHeight = 518;
    static constexpr std::string_view NameCaption = "Name";
    static constexpr std::string_view RegionCaption = "Region";
    static constexpr std::string_view DistrictCaption = "District";
    static constexpr std::string_view AreaCaption = "Farm Area";
    static constexpr std::string_view IsRealCaption = "This is a real farm";
    static constexpr std::string_view GSTCaption = "GST Number";
    static constexpr std::string_view LearnMoreCaption = "Learn more...";
    static constexpr std::string_view OKCaption = "Create Farm";
    static constexpr std::string_view CancelCaption = "Cancel";
    static constexpr std::string_view Header = "New Verdane Farm";
    static constexpr std::string_view Explanation =
        "A Verdane farm represents a single farm property. Every file created in or saved into "
        "this farm must match the particulars below.";
    static constexpr float MinimumArea = 0.1f;

    // An entry of the region list.
    struct TRegionEntry {
        std::string Name;
        int Code = 0;
    };

    // Fills the region list; nothing is chosen.
    TfrmNewFarm2();

    // ---- Caller's side ----
    bool OK() const { return FOK; }
    TfrmHelp* HelpForm = nullptr;
    bool Training = false;
    // The cloud state whose farm list counts names, and whose connection's action log takes the
    // creation line; not owned.
    TCloudData* Cloud = nullptr;

    void SetCloud(TCloudData* cloud) override { Cloud = cloud; }
    void SetTraining(bool on) override { Training = on; }
    void SetFarmName(const std::string& name) override;
    bool ShowModal() override;
    std::string FarmName() const override;
    float Area() const override { return m_area; }
    bool IsReal() const override { return m_isReal; }
    std::string GSTNumber() const override;
    int RegionID() const override;
    int DistrictID() const override;

    // ---- The fields ----
    const std::string& NameText() const { return m_name; }
    // Whether a key typed into the name field is kept: backspace, space, digits and ASCII
    // letters.
    static bool NameKeyAccepted(char32_t key);
    void edtFarmNameChange(const std::string& text);
    const std::vector<TRegionEntry>& Regions() const { return m_regions; }
    // -1 none.
    int RegionIndex() const { return m_regionIndex; }
    void edtRegionChange(int index);
    const std::vector<std::string>& Districts() const { return m_districts; }
    bool DistrictEnabled() const { return m_isDistrictEnabled; }
    // -1 none.
    int DistrictIndex() const { return m_districtIndex; }
    void edtDistrictChange(int index);
    void edtAreaChange(float hectares);
    void edtIsRealChange(bool on);
    const std::string& GSTText() const { return m_gst; }
    bool GSTEnabled() const { return m_isGSTEnabled; }
    void edtGSTNumberChange(const std::string& text);
    bool OKEnabled() const { return m_isOKEnabled; }

    // "Learn more...": the help topic "Effective Area".
    void lblLearnMoreClick();
    // "Create Farm": the name count (unless Training), then the confirmation.
    void btnOKClick();
    void btnCancelClick();

    // The window is to close; the fields changed (the window shows them again).
    std::function<void()> OnClose;
    std::function<void()> OnChange;

    // The window half's runner, none at start; tests set their own.
    static Runner& ShowRunner();

private:
    // After every change of a field.
    void UpdateControls();
    void close(bool isOK);

    std::vector<TRegionEntry> m_regions;
    std::vector<std::string> m_districts;
    std::string m_name;
    std::string m_gst;
    float m_area = 0.0f;
    int m_regionIndex = -1;
    int m_districtIndex = -1;
    int FRegion = 0;
    bool m_isReal = true;
    bool m_isDistrictEnabled = true;
    bool m_isGSTEnabled = true;
    bool m_isOKEnabled = false;
    bool FOK = false;
};

}  // namespace verdane
