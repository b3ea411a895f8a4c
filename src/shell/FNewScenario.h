#pragma once

#include <string>
#include <vector>

namespace verdane {

class TFarm;
class TFarmData;

// The new-scenario dialog, "New Scenario": a base farm chosen among the open farms and the new
// scenario's name, OK (enabled by a name) and Cancel. The window shows it modally; what the user
// chose stays here for the command to read. Points to farms it does not own; Prepare again
// before each showing.
class TfrmNewScenario {
public:
    static constexpr const char* Caption = "New Scenario";

    // The open farms that are not read-only as the choices (a new scenario locks its base's
    // plans and names its scenario, which a read-only farm must not take), an empty name, not
    // confirmed. The base preselected is the first choice whose scenario is "base" in any case,
    // else the first without a scenario, else the first choice.
    void Prepare(TFarmData& root);

    const std::vector<TFarm*>& Farms() const { return m_farms; }
    // The captions of the choices, in the same order: each farm's name plus scenario.
    std::vector<std::string> Captions() const;

    TFarm* Base() const { return m_base; }
    // Index among the choices; one outside them chooses none.
    void SetBaseIndex(int index);
    // The name field's text, as typed.
    const std::string& NameText() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The scenario's name: the text with a first letter "a" to "z" made upper case.
    std::string Name() const;
    bool OKEnabled() const { return !m_name.empty(); }

    // OK confirms when it is enabled and a base is chosen; Cancel never does.
    void OK() { m_confirmed = OKEnabled() && m_base != nullptr; }
    void Cancel() { m_confirmed = false; }
    bool Confirmed() const { return m_confirmed; }

private:
    std::vector<TFarm*> m_farms;
    TFarm* m_base = nullptr;
    std::string m_name;
    bool m_confirmed = false;
};

}  // namespace verdane
