/*
 * Holds and checks the answers for a new cloud farm. Each field handler stores its value and ends
 * in UpdateControls, which refills the districts when the region changed, works out whether OK is
 * allowed and calls OnChange. ShowModal hands the form to the runner. btnOKClick checks the name
 * and asks for confirmation, and close records the result before OnClose.
 */
#include "screens/17-dialogs/FNewFarm2.h"

#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarmList.h"
#include "cloud/dialog/FNewFarmConfirmDlg.h"
#include "farm/ActionLog.h"
#include "farm/FarmContext.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Strings.h"
#include "screens/17-dialogs/help/FHelp.h"

namespace verdane {

namespace {

constexpr const char* NewFarm2HelpTopic = "Effective Area";

}  // namespace

TfrmNewFarm2::Runner& TfrmNewFarm2::ShowRunner() {
    static Runner runner;
    return runner;
}

TfrmNewFarm2::TfrmNewFarm2() {
    // Excluded codes are skipped, so a list index is not a region code: with code 1 left out,
    // index 1 holds code 2. RegionID translates back.
    for (int code = 0; code < TFarmContext::RegionCount; ++code)
        if (TFarmContext::IncludeRegion(code, true))
            m_regions.push_back({TFarmContext::RegionNameByIndex(code), code});
    UpdateControls();
}

void TfrmNewFarm2::SetFarmName(const std::string& name) {
    edtFarmNameChange(name);
}

bool TfrmNewFarm2::ShowModal() {
    // Clears the answer of an earlier showing. FOK is read as soon as the runner returns, so the
    // runner has to last until the window has closed.
    FOK = false;
    if (const Runner& runner = ShowRunner()) runner(*this);
    return FOK;
}

std::string TfrmNewFarm2::FarmName() const {
    return std::string(Trim(m_name));
}

std::string TfrmNewFarm2::GSTNumber() const {
    return std::string(Trim(m_gst));
}

int TfrmNewFarm2::RegionID() const {
    // 0 stands for no region, and UpdateControls relies on that: OK needs a code above 0.
    return m_regionIndex >= 0 ? m_regions[static_cast<std::size_t>(m_regionIndex)].Code : 0;
}

int TfrmNewFarm2::DistrictID() const {
    return m_districtIndex >= 0 ? m_districtIndex : 0;
}

bool TfrmNewFarm2::NameKeyAccepted(char32_t key) {
    return key == U'\b' || key == U' ' || (key >= U'0' && key <= U'9') ||
           (key >= U'A' && key <= U'Z') || (key >= U'a' && key <= U'z');
}

void TfrmNewFarm2::edtFarmNameChange(const std::string& text) {
    m_name = text;
    UpdateControls();
}

void TfrmNewFarm2::edtRegionChange(int index) {
    m_regionIndex = index >= 0 && index < static_cast<int>(m_regions.size()) ? index : -1;
    UpdateControls();
}

void TfrmNewFarm2::edtDistrictChange(int index) {
    m_districtIndex = index >= 0 && index < static_cast<int>(m_districts.size()) ? index : -1;
    UpdateControls();
}

void TfrmNewFarm2::edtAreaChange(float hectares) {
    m_area = hectares;
    UpdateControls();
}

void TfrmNewFarm2::edtIsRealChange(bool on) {
    m_isReal = on;
    UpdateControls();
}

void TfrmNewFarm2::edtGSTNumberChange(const std::string& text) {
    m_gst = text;
    UpdateControls();
}

void TfrmNewFarm2::UpdateControls() {
    const int region = RegionID();
    // Refilling only on a new region keeps the chosen district while other fields are edited.
    // FRegion starts at 0, as does RegionID with nothing chosen, so the constructor's call skips
    // this block.
    if (region != FRegion) {
        FRegion = region;
        m_districts.clear();
        const int count = TFarmContext::DistrictCount(region);
        m_isDistrictEnabled = count > 0;
        for (int district = 0; district < count; ++district)
            m_districts.push_back(TFarmContext::DistrictNameByIndex(region, district));
        m_districtIndex = m_districts.empty() ? -1 : 0;
    }
    m_isGSTEnabled = m_isReal;
    // Where a region has districts, index 0, preset by the refill, does not count as a choice: of
    // three entries only 1 and 2 allow OK. The area limit is inclusive, so 0.1f passes.
    m_isOKEnabled = !FarmName().empty() && region > 0 &&
                    (m_districtIndex > 0 || !m_isDistrictEnabled) && m_area >= MinimumArea;
    if (OnChange) OnChange();
}

void TfrmNewFarm2::lblLearnMoreClick() {
    if (HelpForm) HelpForm->ShowTopicByName(NewFarm2HelpTopic);
}

void TfrmNewFarm2::btnOKClick() {
    const std::string name = FarmName();
    if (!Training) {
        // Without a cloud state the count is -1 and takes the same path as a negative count: a
        // message, and the dialog stays open.
        const int count = Cloud ? Cloud->Farms().FarmCountByName(name) : -1;
        if (count < 0) {
            NotifyHandler::Message("Problem creating farm - unable to connect to the server.");
            return;
        }
        if (count > 0) {
            NotifyHandler::Message("There is already a Verdane farm called " + name + ".\r\r" +
                                   "Try adding more information to the name (e.g. district or "
                                   "owner)" +
                                   " to make it unique.");
            return;
        }
    }
    TfrmNewFarmConfirmDlg confirm;
    confirm.FarmName = name;
    confirm.Area = m_area;
    if (TfrmHelp* help = HelpForm)
        confirm.HelpForm = [help](const std::string& topic) { help->ShowTopicByName(topic); };
    // Declining the confirmation leaves this dialog open with its answers kept.
    if (!confirm.ShowModal()) return;
    close(true);
    if (Cloud)
        if (TActionLog* log = Cloud->Connect().ActionLog())
            log->LogToFile("New farm created " + name);
}

void TfrmNewFarm2::btnCancelClick() {
    close(false);
}

void TfrmNewFarm2::close(bool isOK) {
    FOK = isOK;
    if (OnClose) OnClose();
}

}  // namespace verdane
