#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class OperandSource;
class TFarm;
class TStoreObject;

// One selected pair of an object and a farm unit.
struct TConsoleOperand {
    // The unit's index in the plan's farm-unit list; -1 for the whole farm.
    std::int32_t Farmlet = -1;
    // Not owned.
    TStoreObject* Operand = nullptr;
    // Names the operand in the column dump's JSON: "F1", B, E or S and a position, or E, a
    // position, M and a position for a mob.
    std::string Code;
};

// Turns the operand and farm-unit texts of the command line into the ordered operands of a
// console action. Positions in the texts count from 1 in the lists of the farm's working plan.
// A text that names no object of the plan, or a unit number that is no unit of the plan, raises
// Error and leaves the selection empty: a console action never quietly falls back to something
// other than what was asked for.
class TConsoleOperandList {
public:
    // ParseOperands, ParseFarmlets, then Build, once each.
    void ParseOperands(TFarm& farm, std::string_view operands);
    void ParseFarmlets(TFarm& farm, std::string_view farmlets);
    void Build(TFarm& farm);

    // The same over given lists.
    void ParseOperands(const OperandSource& lists, std::string_view operands);
    void ParseFarmlets(const OperandSource& lists, std::string_view farmlets);
    void Build(const OperandSource& lists);

    int Count() const { return static_cast<int>(m_operands.size()); }
    // Raises the list-index error outside 0..Count()-1.
    const TConsoleOperand& GetOperand(int index) const;
    // An operand text named a kind of object, even when it selected nothing.
    bool Any() const { return FAny; }
    const std::vector<TStoreObject*>& Selected() const { return m_selected; }
    // Decimal unit numbers: 0 for the whole farm, n for the n-th farm unit.
    const std::vector<std::string>& FarmletTexts() const { return m_farmlets; }

private:
    void ParseOperand(const OperandSource& lists, const std::string& item);
    void ParseFarmlet(const OperandSource& lists, const std::string& item);

    std::vector<TConsoleOperand> m_operands;
    std::vector<TStoreObject*> m_selected;
    std::vector<std::string> m_farmlets;
    bool FAny = false;
};

}  // namespace verdane
