#include "shell/FNewScenario.h"

#include "farm/Farm.h"
#include "farm/FarmData.h"

namespace verdane {

void TfrmNewScenario::Prepare(TFarmData& root) {
    m_farms.clear();
    for (int i = 0; i < root.Farms().Count(); ++i) m_farms.push_back(root.Farms().GetFarm(i));
    m_base = root.Current();
    m_name.clear();
    m_confirmed = false;
}

std::vector<std::string> TfrmNewScenario::Captions() const {
    std::vector<std::string> captions;
    for (const TFarm* farm : m_farms) captions.push_back(farm->NamePlusScenario());
    return captions;
}

void TfrmNewScenario::SetBaseIndex(int index) {
    m_base = index >= 0 && index < static_cast<int>(m_farms.size())
                 ? m_farms[static_cast<std::size_t>(index)]
                 : nullptr;
}

}  // namespace verdane
