#pragma once

#include "stock/StockTypes.h"

#include <cstdint>

namespace verdane {

// Nitrous oxide and carbon dioxide from one application of fertiliser nitrogen. Every result is
// formed in double from the 32-bit input and returned as float.
class TGHGFert {
public:
    TGHGFert() { Clear(); }

    float FertiliserN = 0.0f;  // kg N applied
    bool IsUrea = false;

    void Clear();

    float N2ODirect() const;
    float N2OVolatilisation() const;
    float N2OLeaching() const;
    float N2OTotal() const;
    float CO2Hydrolysis() const;
};

// One nitrous-oxide result split by pathway, kg N2O.
class TN2O {
public:
    TN2O() { Clear(); }

    float Direct = 0.0f;
    float Volatilisation = 0.0f;
    float Leaching = 0.0f;

    float Total() const;
    void Clear();
};

// Methane and nitrous oxide from the animals of one mob over one period. Every result is computed
// on each read from the inputs; the caller sets every input before each computation.
class TGHGStock {
public:
    TSpecies Species = TSpecies::spSheep;
    bool IsLamb = false;
    std::int32_t Month = 0;
    std::int32_t Year = 0;
    float HeadCount = 0.0f;
    std::int32_t Days = 0;
    float MEEaten = 0.0f;  // MJ
    float DMEaten = 0.0f;  // kg
    float LWGain = 0.0f;
    float FWGain = 0.0f;
    float VWGain = 0.0f;
    float MilkProtein = 0.0f;

    // Zeroes the anaerobic, urine, dung and organic records; inputs and the total are kept.
    void Clear();

    // Fraction of the dry matter digested; raises "invalid month" or, for deer, "invalid year".
    float Digestibility() const;
    float MethaneConversionRate() const;
    float ManureCH4Factor() const;
    float SheepDMIntakeExponent() const;
    float SheepDMFeedFactor() const;
    float FaecalDM() const;
    float FaecalDMLagoon() const;
    float FaecalDMPasture() const;
    float NIntake() const;
    float NRetainedLWG() const;
    float NRetainedProduct() const;
    float NExcreted() const;
    float NExcretedLagoon() const;
    float NExcretedPasture() const;
    float NExcretedUrine() const;
    float NExcretedDung() const;
    float FeedNitrogen() const;
    float CH4Enteric() const;
    float CH4Manure() const;
    float CH4Anaerobic() const;
    float CH4Total() const;

    // Each fills its own record afresh and returns it.
    const TN2O& N2OAnaerobic();
    const TN2O& N2OUrine();
    const TN2O& N2ODung();
    const TN2O& N2OOrganic();
    // Recomputes the four records and stores their sum, pathway by pathway.
    const TN2O& N2OTotal();

private:
    TN2O FN2OAnaerobic;
    TN2O FN2OUrine;
    TN2O FN2ODung;
    TN2O FN2OOrganic;
    TN2O FN2OTotal;
};

}  // namespace verdane
