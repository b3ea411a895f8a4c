/*
 * Keeps the choices of the new-scenario dialog in one list of farm pointers that Prepare fills.
 * Captions, the preselected base and SetBaseIndex work on that same list, so a position in
 * Captions picks the matching farm.
 */
#include "shell/FNewScenario.h"

#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "platform/rtl/Strings.h"

namespace verdane {

namespace {

// Two full passes, so a "base" farm late in the list wins over an earlier one without a scenario.
TFarm* newScenarioPreselection(const std::vector<TFarm*>& farms) {
    for (TFarm* farm : farms)
        if (LowerCase(farm->ScenarioName()) == "base") return farm;
    for (TFarm* farm : farms)
        if (farm->ScenarioName().empty()) return farm;
    return farms.empty() ? nullptr : farms.front();
}

}  // namespace

void TfrmNewScenario::Prepare(TFarmData& root) {
    m_farms.clear();
    for (int i = 0; i < root.Farms().Count(); ++i)
        if (TFarm* farm = root.Farms().GetFarm(i); !farm->ReadOnly()) m_farms.push_back(farm);
    m_base = newScenarioPreselection(m_farms);
    m_name.clear();
    m_confirmed = false;
}

std::vector<std::string> TfrmNewScenario::Captions() const {
    std::vector<std::string> captions;
    for (const TFarm* farm : m_farms) captions.push_back(farm->NamePlusScenario());
    return captions;
}

// A list box's -1 gives a null base, and OK then leaves the dialog unconfirmed.
void TfrmNewScenario::SetBaseIndex(int index) {
    m_base = index >= 0 && index < static_cast<int>(m_farms.size())
                 ? m_farms[static_cast<std::size_t>(index)]
                 : nullptr;
}

std::string TfrmNewScenario::Name() const {
    std::string name = m_name;
    // The empty test must come first, as it guards name[0]. "north" becomes "North"; "2nd" stays.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

}  // namespace verdane
