/*
 * Estimates the greenhouse gases of a fertiliser application and of a grazing mob. For the mob,
 * feed eaten drives two chains: with digestibility it gives faecal dry matter and so manure and
 * pond methane, and with nitrogen content it gives excreted nitrogen, split into pond, urine and
 * dung for the nitrous oxide. The const methods recompute from the public inputs on each call, so
 * no order among them is needed, but Month must be set before anything that needs digestibility.
 * The nitrous oxide methods write into member records and return references to them, which a later
 * call overwrites.
 */
#include "indicators/GHGCalculators.h"

#include "model/StdQuality.h"
#include "platform/rtl/Error.h"

#include <cmath>

namespace verdane {

namespace {

// N2O per kg N by pathway (emission factor × 44/28).
constexpr double kUreaDirect = 0.009271428571428571;
// The plain emission factor here is 0.01, as 0.01 × 44/28 = 0.0157143; N2OUrine uses it as well as
// fertiliser other than urea.
constexpr double kOtherDirect = 0.015714285714285715;
constexpr double kVolatilised = 0.0015714285714285715;
constexpr double kLeached = 0.000825;
constexpr double kDungDirect = 0.003928571428571429;
constexpr double kPondVolatilised = 0.0055;
constexpr double kOrganicDirect = 0.025535714285714287;
// Urea from its N, and CO2 from the urea's carbon.
constexpr double kUreaPerN = 2.1739130434782608;
// 44/60, the molar mass of CO2 over that of urea, whose molecule holds one carbon.
constexpr double kCO2PerUrea = 0.7333333333333334;
// Share of the dung and excreted N of a dairy mob that reaches the effluent pond.
constexpr double kPondShare = 0.073;

// Indexed by calendar month less one, so January is the first entry. It serves sheep, beef and
// dairy, for which the year plays no part.
constexpr float kSeasonalDigestibility[12] = {0.681f, 0.681f, 0.661f, 0.661f, 0.661f, 0.738f,
                                              0.738f, 0.738f, 0.777f, 0.777f, 0.777f, 0.681f};
// Deer have one table for the years 1900 to 1999 and another for 2000 to 2099, again with January
// first.
constexpr float kDeerDigestibility1900[12] = {0.718f, 0.706f, 0.699f, 0.719f, 0.731f, 0.768f,
                                              0.783f, 0.764f, 0.783f, 0.790f, 0.781f, 0.707f};
constexpr float kDeerDigestibility2000[12] = {0.689f, 0.687f, 0.669f, 0.674f, 0.676f, 0.744f,
                                              0.748f, 0.744f, 0.778f, 0.780f, 0.778f, 0.687f};

float toSingle(double value) {
    return static_cast<float>(value);
}

// Assigns all three pathways, so a record needs no Clear before it is refilled. A pathway that
// does not apply is passed as a factor of 0.
void fillPathways(TN2O& record, double source, double direct, double volatilised, double leached) {
    record.Direct = toSingle(source * direct);
    record.Volatilisation = toSingle(source * volatilised);
    record.Leaching = toSingle(source * leached);
}

}  // namespace

void TGHGFert::Clear() {
    FertiliserN = 0.0f;
    IsUrea = false;
}

float TGHGFert::N2ODirect() const {
    // For 100 kg N this gives 0.927 kg N2O as urea and 1.571 kg otherwise; the other two pathways
    // ignore IsUrea.
    return toSingle(static_cast<double>(FertiliserN) * (IsUrea ? kUreaDirect : kOtherDirect));
}

float TGHGFert::N2OVolatilisation() const {
    return toSingle(static_cast<double>(FertiliserN) * kVolatilised);
}

float TGHGFert::N2OLeaching() const {
    return toSingle(static_cast<double>(FertiliserN) * kLeached);
}

float TGHGFert::N2OTotal() const {
    // Adds the three results after their rounding to float, so the total agrees with the displayed
    // parts. For 100 kg N as urea: 0.9271 + 0.0825 + 0.1571 = 1.1668 kg.
    return toSingle(static_cast<double>(N2ODirect()) + static_cast<double>(N2OLeaching()) +
                    static_cast<double>(N2OVolatilisation()));
}

float TGHGFert::CO2Hydrolysis() const {
    if (!IsUrea) return 0.0f;
    // 100 kg N is 217.39 kg of urea, which releases 159.42 kg of CO2.
    return toSingle(static_cast<double>(FertiliserN) * kUreaPerN * kCO2PerUrea);
}

float TN2O::Total() const {
    return toSingle(static_cast<double>(Direct) + static_cast<double>(Leaching) +
                    static_cast<double>(Volatilisation));
}

void TN2O::Clear() {
    Direct = 0.0f;
    Volatilisation = 0.0f;
    Leaching = 0.0f;
}

void TGHGStock::Clear() {
    FN2OAnaerobic.Clear();
    FN2OUrine.Clear();
    FN2ODung.Clear();
    FN2OOrganic.Clear();
}

float TGHGStock::Digestibility() const {
    // The month is checked for all species before the table is indexed. Month defaults to 0, so a
    // mob whose month was not set raises here.
    if (Month < 1 || Month > 12) throw Error("invalid month");
    const int index = Month - 1;
    // The year matters for deer alone. Deer in month 6 of 2005 read index 5 of the second table,
    // 0.744; other species in that month get 0.738.
    if (Species == TSpecies::spDeer) {
        if (Year >= 1900 && Year <= 1999) return kDeerDigestibility1900[index];
        if (Year >= 2000 && Year <= 2099) return kDeerDigestibility2000[index];
        throw Error("invalid year");
    }
    return kSeasonalDigestibility[index];
}

// CH4Enteric divides this by 1000. For sheep it multiplies a power of the daily intake per head,
// for the others the dry matter itself, so the sheep figures cannot be compared directly with the
// rest.
float TGHGStock::MethaneConversionRate() const {
    switch (Species) {
        case TSpecies::spSheep:
            return IsLamb ? 11.705f : 21.977f;
        case TSpecies::spBeef:
            return 21.6f;
        case TSpecies::spDeer:
            return 21.25f;
        case TSpecies::spDairy:
            return 21.6f;
    }
    // Reached when Species holds a value outside the four cases; the mob then yields no enteric
    // methane.
    return 0.0f;
}

float TGHGStock::ManureCH4Factor() const {
    switch (Species) {
        case TSpecies::spSheep:
            return 0.000691f;
        case TSpecies::spBeef:
            return 0.00098198f;
        case TSpecies::spDeer:
            return 0.000914788f;
        case TSpecies::spDairy:
            return 0.00098198f;
    }
    return 0.0f;
}

float TGHGStock::SheepDMIntakeExponent() const {
    return IsLamb ? 0.734f : 0.765f;
}

// For lambs the factor grows with the energy density of the feed: 11 MJ per kg gives exp(0.55) =
// 1.733. With no dry matter eaten the ratio cannot be formed, so StdQuality takes its place.
float TGHGStock::SheepDMFeedFactor() const {
    if (!IsLamb) return 1.0f;
    const double ratio = DMEaten > 0.0f
                             ? static_cast<double>(MEEaten) / static_cast<double>(DMEaten)
                             : static_cast<double>(StdQuality);
    return toSingle(std::exp(0.05 * ratio));
}

float TGHGStock::FaecalDM() const {
    // The undigested share: 1000 kg eaten at a digestibility of 0.738 leaves 262 kg.
    return toSingle(static_cast<double>(DMEaten) * (1.0 - static_cast<double>(Digestibility())));
}

float TGHGStock::FaecalDMLagoon() const {
    // Returns before FaecalDM is called, so for other species this does not raise on a bad month.
    if (Species != TSpecies::spDairy) return 0.0f;
    return toSingle(static_cast<double>(FaecalDM()) * kPondShare);
}

// Takes the pond share off a single FaecalDM value, with the same rule as FaecalDMLagoon, so the
// two parts add up to the whole within float rounding. Of 262 kg from a dairy mob, 19.13 kg goes
// to the pond and 242.87 kg to pasture.
float TGHGStock::FaecalDMPasture() const {
    const float faecal = FaecalDM();
    const float lagoon =
        Species == TSpecies::spDairy ? toSingle(static_cast<double>(faecal) * kPondShare) : 0.0f;
    return toSingle(static_cast<double>(faecal) - static_cast<double>(lagoon));
}

float TGHGStock::NIntake() const {
    // Sheep and beef keep this default. The three contents equal those in FeedNitrogen, which sets
    // the urine share, so a change to one belongs in both.
    double content = 0.03;
    if (Species == TSpecies::spDeer)
        content = 0.0307;
    else if (Species == TSpecies::spDairy)
        content = 0.037;
    return toSingle(static_cast<double>(DMEaten) * content);
}

float TGHGStock::NRetainedLWG() const {
    // The default covers beef and dairy. The factors match liveWeightNitrogen in NBData.cpp.
    double factor = 0.0326;
    if (Species == TSpecies::spSheep)
        factor = 0.026;
    else if (Species == TSpecies::spDeer)
        factor = 0.0371;
    return toSingle(static_cast<double>(LWGain) * factor);
}

float TGHGStock::NRetainedProduct() const {
    switch (Species) {
        case TSpecies::spSheep:
            return toSingle(static_cast<double>(FWGain) * 0.134);
        case TSpecies::spBeef:
            return 0.0f;
        case TSpecies::spDeer:
            return toSingle(static_cast<double>(VWGain) * 0.09);
        case TSpecies::spDairy:
            // Milk protein is turned into nitrogen by the usual 6.25 kg of protein per kg N, so 40
            // kg holds 6.4 kg.
            return toSingle(static_cast<double>(MilkProtein) / 6.25);
    }
    return 0.0f;
}

// Intake less what is kept in growth and product, held at 0 when retention exceeds intake. A dairy
// mob eating 1000 kg, gaining 50 kg and giving 40 kg of milk protein excretes 37 - 1.63 - 6.4 =
// 28.97 kg N.
float TGHGStock::NExcreted() const {
    const double excreted = static_cast<double>(NIntake()) - static_cast<double>(NRetainedLWG()) -
                            static_cast<double>(NRetainedProduct());
    return excreted < 0.0 ? 0.0f : toSingle(excreted);
}

float TGHGStock::NExcretedLagoon() const {
    if (Species != TSpecies::spDairy) return 0.0f;
    return toSingle(static_cast<double>(NExcreted()) * kPondShare);
}

float TGHGStock::NExcretedPasture() const {
    return toSingle(static_cast<double>(NExcreted()) - static_cast<double>(NExcretedLagoon()));
}

float TGHGStock::NExcretedUrine() const {
    // The urine share rises with feed nitrogen: 0.03 × 10.5 + 0.34 = 0.655 for sheep and beef,
    // 0.7285 for dairy. Of 26.86 kg N on pasture from a dairy mob, 19.56 kg is urine and 7.29 kg
    // dung.
    return toSingle(static_cast<double>(NExcretedPasture()) *
                    (static_cast<double>(FeedNitrogen()) * 10.5 + 0.34));
}

float TGHGStock::NExcretedDung() const {
    const double dung =
        static_cast<double>(NExcretedPasture()) - static_cast<double>(NExcretedUrine());
    return dung < 0.0 ? 0.0f : toSingle(dung);
}

float TGHGStock::FeedNitrogen() const {
    switch (Species) {
        case TSpecies::spSheep:
        case TSpecies::spBeef:
            return 0.03f;
        case TSpecies::spDeer:
            return 0.0307f;
        case TSpecies::spDairy:
            return 0.037f;
    }
    return 0.0f;
}

float TGHGStock::CH4Enteric() const {
    // From grams to kilograms of methane per kg of dry matter.
    const double rate = static_cast<double>(MethaneConversionRate()) / 1000.0;
    if (Species != TSpecies::spSheep) return toSingle(rate * static_cast<double>(DMEaten));
    // The sheep equation is a power below 1 of the daily intake per head, so the mob's intake is
    // brought down to one head and day, then scaled up again. A period with no days or no head
    // returns 0 instead of dividing by zero. For 100 adult sheep eating 3000 kg in 30 days, intake
    // is 1 kg and the result 0.021977 × 3000 = 65.93 kg.
    const double headDays = static_cast<double>(Days) * static_cast<double>(HeadCount);
    if (headDays == 0.0) return 0.0f;
    const double perHeadDay = static_cast<double>(DMEaten) / headDays;
    return toSingle(rate * static_cast<double>(SheepDMFeedFactor()) *
                    std::pow(perHeadDay, static_cast<double>(SheepDMIntakeExponent())) * headDays);
}

float TGHGStock::CH4Manure() const {
    return toSingle(static_cast<double>(FaecalDMPasture()) *
                    static_cast<double>(ManureCH4Factor()));
}

float TGHGStock::CH4Anaerobic() const {
    // Volatile solids 0.92, 0.24 m3 CH4 per kg, pond conversion 0.74, 0.67 kg per m3.
    const float scaled = toSingle(static_cast<double>(FaecalDMLagoon()) * (10000.0 - 800.0) *
                                  2400.0 * 7400.0 * 6700.0);
    return scaled / 1e16f;
}

float TGHGStock::CH4Total() const {
    return toSingle(static_cast<double>(CH4Enteric()) + static_cast<double>(CH4Manure()) +
                    static_cast<double>(CH4Anaerobic()));
}

const TN2O& TGHGStock::N2OAnaerobic() {
    // The pond itself contributes by volatilisation alone. NExcretedLagoon is 0 for species other
    // than dairy, so their record is all zeros.
    fillPathways(FN2OAnaerobic, NExcretedLagoon(), 0.0, kPondVolatilised, 0.0);
    return FN2OAnaerobic;
}

const TN2O& TGHGStock::N2OUrine() {
    fillPathways(FN2OUrine, NExcretedUrine(), kOtherDirect, kVolatilised, kLeached);
    return FN2OUrine;
}

const TN2O& TGHGStock::N2ODung() {
    // The dung nitrogen is formed here in double and goes on unrounded, unlike the float from
    // NExcretedDung.
    const double dung =
        static_cast<double>(NExcretedPasture()) - static_cast<double>(NExcretedUrine());
    fillPathways(FN2ODung, dung, kDungDirect, kVolatilised, kLeached);
    return FN2ODung;
}

const TN2O& TGHGStock::N2OOrganic() {
    // Starts from the same pond nitrogen as N2OAnaerobic, with the factors for organic matter, so
    // that nitrogen contributes to both records.
    fillPathways(FN2OOrganic, NExcretedLagoon(), kOrganicDirect, kVolatilised, kLeached);
    return FN2OOrganic;
}

const TN2O& TGHGStock::N2OTotal() {
    // These references point at four separate members, so a later call does not disturb an earlier
    // result. The calls also refresh the four records, which is why this method is not const.
    const TN2O& anaerobic = N2OAnaerobic();
    const TN2O& urine = N2OUrine();
    const TN2O& dung = N2ODung();
    const TN2O& organic = N2OOrganic();
    // Takes a pointer to a member so that one expression adds any pathway across the four sources.
    const auto sum = [&](float TN2O::*pathway) {
        return toSingle(static_cast<double>(anaerobic.*pathway) +
                        static_cast<double>(urine.*pathway) + static_cast<double>(dung.*pathway) +
                        static_cast<double>(organic.*pathway));
    };
    FN2OTotal.Direct = sum(&TN2O::Direct);
    FN2OTotal.Volatilisation = sum(&TN2O::Volatilisation);
    FN2OTotal.Leaching = sum(&TN2O::Leaching);
    return FN2OTotal;
}

}  // namespace verdane
