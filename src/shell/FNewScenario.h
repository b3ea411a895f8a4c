#pragma once

#include <string>
#include <vector>

namespace verdane {

class TFarm;
class TFarmData;

// The least new-scenario dialog: a base farm chosen among the open farms, the new scenario's
// name, OK and Cancel. The window shows it modally; what the user chose stays here for the
// command to read. Points to farms it does not own; Prepare again before each showing.
class TfrmNewScenario {
public:
    // The open farms as the choices, the current farm as the base, an empty name, not confirmed.
    void Prepare(TFarmData& root);

    const std::vector<TFarm*>& Farms() const { return m_farms; }
    // The captions of the choices, in the same order: each farm's name plus scenario.
    std::vector<std::string> Captions() const;

    TFarm* Base() const { return m_base; }
    // Index among the choices; one outside them chooses none.
    void SetBaseIndex(int index);
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // OK confirms when a base is chosen; Cancel never does.
    void OK() { m_confirmed = m_base != nullptr; }
    void Cancel() { m_confirmed = false; }
    bool Confirmed() const { return m_confirmed; }

private:
    std::vector<TFarm*> m_farms;
    TFarm* m_base = nullptr;
    std::string m_name;
    bool m_confirmed = false;
};

}  // namespace verdane
