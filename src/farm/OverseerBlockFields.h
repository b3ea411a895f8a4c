#pragma once

#include "Common/FarmObject.h"
#include "Common/OptionalValues.h"
#include "Common/UndoValues.h"

#include <array>
#include <string>

namespace verdane {

struct ClassInfo;
class MemoryStream;

// A pastoral block's inputs to the nutrient-budget export that the farm model has no place for:
// climate, soil and irrigation, with eight spare whole numbers and ten spare quantities that are
// stored and never used. Owned by the block (its child "Overseer"); every value starts absent,
// and an absent one leaves the template's value in the export.
class TOverseerBlockFields : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TOverseerBlockFields(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMissingSingle& KmFromCoast() { return FKmFromCoast; }
    TMissingSingle& Rainfall() { return FRainfall; }
    // 1 to 13; 0 means none.
    TMissingInteger& SoilOrder() { return FSoilOrder; }
    TMissingSingle& Temperature() { return FTemperature; }
    // 1 Flat, 2 Rolling, 3 Easy Hill, 4 Steep Hill.
    TMissingInteger& Topography() { return FTopography; }
    TMissingSingle& IrrigRate() { return FIrrigRate; }
    TMissingSingle& FertP() { return FFertP; }
    TMissingSingle& FertK() { return FFertK; }
    TMissingSingle& FertCa() { return FFertCa; }
    TMissingSingle& FertMg() { return FFertMg; }
    TMissingSingle& FertNa() { return FFertNa; }
    TMissingSingle& FertS() { return FFertS; }
    // Months 1 to 12.
    TMissingInteger& IrrigMonth1() { return FIrrigMonth1; }
    TMissingInteger& IrrigMonth2() { return FIrrigMonth2; }
    // 1 to 8 and 1 to 10.
    TMissingInteger& FutureInteger(int n) {
        return *m_futureIntegers.at(static_cast<std::size_t>(n - 1));
    }
    TMissingSingle& FutureSingle(int n) {
        return *m_futureSingles.at(static_cast<std::size_t>(n - 1));
    }
    // Set whenever the object is written in the legacy form; no other use.
    bool Any() const { return FAny.Value(); }

    std::string SoilOrderAsString() const;
    std::string TopographyAsString() const;
    // The month's full name in the user's settings; empty for an absent month or one outside
    // 1 to 12.
    std::string IrrigMonth1AsString() const;
    std::string IrrigMonth2AsString() const;
    static std::string SoilOrderText(int order);

    // Legacy body: the flag, then (from file version 6368) every value in the order of the
    // child table, each in its own form (flag and value).
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TMissingSingle FKmFromCoast{this};
    TMissingSingle FRainfall{this};
    TMissingInteger FSoilOrder{this};
    TMissingSingle FTemperature{this};
    TMissingInteger FTopography{this};
    TMissingSingle FIrrigRate{this};
    TMissingSingle FFertP{this};
    TMissingSingle FFertK{this};
    TMissingSingle FFertCa{this};
    TMissingSingle FFertMg{this};
    TMissingSingle FFertNa{this};
    TMissingSingle FFertS{this};
    TMissingInteger FIrrigMonth1{this};
    TMissingInteger FIrrigMonth2{this};
    TMissingInteger FFutureInteger1{this};
    TMissingInteger FFutureInteger2{this};
    TMissingInteger FFutureInteger3{this};
    TMissingInteger FFutureInteger4{this};
    TMissingInteger FFutureInteger5{this};
    TMissingInteger FFutureInteger6{this};
    TMissingInteger FFutureInteger7{this};
    TMissingInteger FFutureInteger8{this};
    TMissingSingle FFutureSingle1{this};
    TMissingSingle FFutureSingle2{this};
    TMissingSingle FFutureSingle3{this};
    TMissingSingle FFutureSingle4{this};
    TMissingSingle FFutureSingle5{this};
    TMissingSingle FFutureSingle6{this};
    TMissingSingle FFutureSingle7{this};
    TMissingSingle FFutureSingle8{this};
    TMissingSingle FFutureSingle9{this};
    TMissingSingle FFutureSingle10{this};
    std::array<TMissingInteger*, 8> m_futureIntegers;
    std::array<TMissingSingle*, 10> m_futureSingles;
    // Not a child, and without a parent: writing the farm sets it and must not count as a change.
    TUndoBoolean FAny{nullptr};
};

}  // namespace verdane
