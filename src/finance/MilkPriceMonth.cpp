/*
 * Turns a month's solids price and composition into fat and protein prices, and stores the record
 * in versioned form. The record holds no year or ratio of its own: it climbs through its list to
 * the season for both, so results depend on where it is attached. Every write path first zeroes
 * the two retired values, which still occupy their places in the layout.
 */
#include "finance/MilkPriceMonth.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "finance/MonthlyMilkPriceYear.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"

namespace verdane {

const ClassInfo& TFonterraMilkPriceMonth::Info =
    RegisterClass<TFonterraMilkPriceMonth>("TFonterraMilkPriceMonth");
const ClassInfo& TOpenCountryMilkPriceMonth::Info =
    RegisterClass<TOpenCountryMilkPriceMonth>("TOpenCountryMilkPriceMonth");

TMilkPriceMonth::TMilkPriceMonth(TUndoObject* parent)
    : TFarmObject(parent),
      FFatNotUsed(this),
      FProteinNotUsed(this),
      FSolids(this),
      FSolidsPct(this),
      FCCR(this),
      FDividend(this) {}

// Ids 1 to 6 follow the order used by WriteStream; the retired values keep 1 and 2.
const ChildTable& TMilkPriceMonth::Children() {
    static const ChildTable table(
        TStoreObject::Children(),
        {{"FatNotUsed", 1, &ChildOf<&TMilkPriceMonth::FFatNotUsed>},
         {"ProteinNotUsed", 2, &ChildOf<&TMilkPriceMonth::FProteinNotUsed>},
         {"Solids", 3, &ChildOf<&TMilkPriceMonth::FSolids>},
         {"SolidsPct", 4, &ChildOf<&TMilkPriceMonth::FSolidsPct>},
         {"CCR", 5, &ChildOf<&TMilkPriceMonth::FCCR>},
         {"Dividend", 6, &ChildOf<&TMilkPriceMonth::FDividend>}});
    return table;
}

// Two steps up: the parent is the month list and its parent the season. A detached record or list
// gives nullptr.
TMilkPriceYear* TMilkPriceMonth::Season() const {
    const TUndoObject* list = Parent();
    return list ? dynamic_cast<TMilkPriceYear*>(list->Parent()) : nullptr;
}

std::int32_t TMilkPriceMonth::Year() const {
    const TMilkPriceYear* season = Season();
    if (!season) return 0;
    // In a season of 2014, a January record flagged as next year gives 2015.
    return season->Year() + (FNextYear ? 1 : 0);
}

std::int32_t TMilkPriceMonth::Year1() const {
    const TMilkPriceYear* season = Season();
    if (!season) return 0;
    return season->Year1() + (FNextYear ? 1 : 0);
}

std::string TMilkPriceMonth::Caption() const {
    if (FMonth < 1 || FMonth > 12) return {};
    const std::int32_t year = Year();
    // 2000 only fills the date argument; the format does not print it.
    if (year <= 0) return FormatDateTime("mmm", EncodeDate(2000, FMonth, 1));
    return FormatDateTime("mmm yy", EncodeDate(year, FMonth, 1));
}

// The cast also fails for a missing season, so a detached record still gets a usable default.
float TMilkPriceMonth::vcr() const {
    if (const auto* season = dynamic_cast<const TMonthlyMilkPriceYear*>(Season()))
        return season->VCR();
    return TMonthlyMilkPriceYear::DefaultVCR;
}

float TMilkPriceMonth::Fat() const {
    const float ccr = CCR();
    return (ccr + 1.0f) * Solids() / (ccr / vcr() + 1.0f);
}

float TMilkPriceMonth::Pro() const {
    const float ccr = CCR();
    return (ccr + 1.0f) * Solids() / (vcr() + ccr);
}

float TMilkPriceMonth::ExpectedVolume(float solids) const {
    const float pct = SolidsPct();
    // The negated test also turns away NaN. With 8 percent, 400 kg needs 5000 litres.
    if (!(pct > 0.0f)) return 0.0f;
    return solids * 100.0f / pct;
}

float TMilkPriceMonth::DividendTot() const {
    const auto* farm = dynamic_cast<const TFarm*>(Farm());
    return farm ? farm->FonterraShares() * Dividend() : 0.0f;
}

// Month and NextYear stay, since they describe the record's position and not its prices.
void TMilkPriceMonth::Clear() {
    FSolids.SetValue(0.0f);
    FSolidsPct.SetValue(0.0f);
    FCCR.SetValue(0.0f);
    FDividend.SetValue(0.0f);
}

// Tests first, so a record already at 0 gets no SetValue call from being saved.
void TMilkPriceMonth::zeroRetired() {
    if (FFatNotUsed.Value() != 0.0f) FFatNotUsed.SetValue(0.0f);
    if (FProteinNotUsed.Value() != 0.0f) FProteinNotUsed.SetValue(0.0f);
}

void TMilkPriceMonth::WriteStream2(MemoryStream& s) {
    zeroRetired();
    TFarmObject::WriteStream2(s);
}

void TMilkPriceMonth::WriteJSON(std::string& out, std::string_view tag, int indent,
                                std::string_view comma, std::string_view code) {
    zeroRetired();
    TFarmObject::WriteJSON(out, tag, indent, comma, code);
}

void TMilkPriceMonth::WriteXML(std::string& out, std::string_view tag, int indent,
                               std::string_view header) {
    zeroRetired();
    TFarmObject::WriteXML(out, tag, indent, header);
}

void TMilkPriceMonth::WriteStream(MemoryStream& s) {
    zeroRetired();
    FFatNotUsed.WriteStream(s);
    FProteinNotUsed.WriteStream(s);
    FSolids.WriteStream(s);
    FSolidsPct.WriteStream(s);
    FCCR.WriteStream(s);
    FDividend.WriteStream(s);
}

// Fields are unnamed, so the order must match WriteStream and even the retired values must be read
// to reach Solids. A 6327 file supplies SolidsPct but neither CCR nor Dividend, which then keep
// their present values.
void TMilkPriceMonth::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    FFatNotUsed.ReadStream(s);
    FProteinNotUsed.ReadStream(s);
    FSolids.ReadStream(s);
    if (v > 6326) FSolidsPct.ReadStream(s);
    if (v > 6327) FCCR.ReadStream(s);
    if (v > 6382) FDividend.ReadStream(s);
}

}  // namespace verdane
