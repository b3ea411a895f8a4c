/*
 * Creates, finds, sorts and streams the price seasons of one contract, and fills in the built-in
 * ones. Each new season goes through append, which sets the starting levy; AddYear takes the class
 * from the contract's pricing, while AddYearOfType takes it from a type byte in a file. Lookups
 * compare Year(), which can store a year taken from the season's name, so even a search may change
 * a season. GetPrimarySeason also marks the season it returns, and those marks stay until
 * ClearInUseFlags.
 */
#include "finance/MilkPriceYearList.h"

#include "Common/ClassRegistry.h"
#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "finance/BrazilAdjustment.h"
#include "finance/BrazilMilkPriceYear.h"
#include "finance/FonterraMilkPriceYear.h"
#include "finance/MilkContract.h"
#include "finance/MilkPriceMonth.h"
#include "finance/MilkPriceMonthList.h"
#include "finance/OpenCountryMilkPriceYear.h"
#include "finance/SimpleMilkPriceYear.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <array>
#include <cstdlib>
#include <string>
#include <unordered_set>

namespace verdane {

const ClassInfo& TMilkPriceYearList::Info = RegisterClass<TMilkPriceYearList>("TMilkPriceYearList");

namespace {

// readChargeLevyRatioYear holds the same 0.036 as its own literal for old files, so a change here
// does not reach it.
constexpr float NewSeasonLevy = 0.036f;

// One built-in Fonterra-style season.
struct BuiltInSeason {
    // Becomes the stored name only; the displayed name is built from the contract and the year.
    const char* name;
    std::int32_t year;
    // Decides whether the two value-add figures are set as dividends or as solids prices.
    bool useDividend;
    std::array<float, 16> solids;  // June to May, then June to September after the season
    float valueAdd0;               // March: a price to 2009-10, a dividend from 2010-11
    float valueAdd1;               // September
    float ccr;
    float solidsPct;
    float litreCharge;  // cents per litre
    float vcr;
};

// Rows run in ascending year order, and addDefaultFonterra adds them in that order. The 2007 to
// 2009 rows carry value-add prices, the later ones dividends.
constexpr BuiltInSeason BuiltInSeasons[] = {
    {"Fonterra 2007-08",
     2007,
     false,
     {3.5f, 3.5f, 3.6f, 4.2f, 4.35f, 4.35f, 5.05f, 5.55f, 5.7f, 5.9f, 5.95f, 6.05f, 6.15f, 6.3f,
      6.45f, 6.7f},
     0.1f,
     0.2f,
     0.7517f,
     8.5f,
     2.7f,
     0.36f},
    {"Fonterra 2008-09",
     2008,
     false,
     {4.3f, 4.3f, 4.3f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.3f, 4.4f,
      4.5f, 4.72f},
     0.2f,
     0.48f,
     0.7548f,
     8.63f,
     2.76f,
     0.35f},
    {"Fonterra 2009-10",
     2009,
     false,
     {2.9f, 2.9f, 2.9f, 3.25f, 3.25f, 4.0f, 4.0f, 4.15f, 4.25f, 4.6f, 4.85f, 5.0f, 5.15f, 5.4f,
      5.4f, 5.7f},
     0.15f,
     0.35f,
     0.7548f,
     8.63f,
     2.78f,
     0.33f},
    {"Fonterra 2010-11",
     2010,
     true,
     {4.3f, 4.3f, 4.3f, 4.3f, 4.6f, 4.6f, 4.85f, 4.85f, 5.65f, 5.8f, 6.0f, 6.2f, 6.4f, 6.75f, 7.15f,
      7.5f},
     0.08f,
     0.2f,
     0.7548f,
     8.63f,
     2.78f,
     0.33f},
    {"Fonterra 2011-12",
     2011,
     true,
     {4.4f, 4.4f, 4.4f, 4.4f, 4.4f, 4.4f, 4.55f, 4.65f, 4.75f, 4.9f, 5.05f, 5.2f, 5.35f, 5.5f,
      5.75f, 6.05f},
     0.12f,
     0.2f,
     0.7579f,
     8.72f,
     2.78f,
     0.49f},
    {"Fonterra 2012-13",
     2012,
     true,
     {3.85f, 3.85f, 3.85f, 3.85f, 3.85f, 3.85f, 4.25f, 4.25f, 4.25f, 4.75f, 4.95f, 5.15f, 5.4f,
      5.55f, 5.7f, 5.8f},
     0.16f,
     0.16f,
     0.7735f,
     8.85f,
     2.78f,
     0.49f},
    {"Fonterra 2013-14",
     2013,
     true,
     {5.0f, 5.0f, 5.5f, 5.5f, 5.5f, 5.5f, 5.8f, 5.8f, 6.05f, 6.25f, 6.5f, 6.9f, 7.35f, 7.8f, 8.2f,
      8.65f},
     0.16f,
     0.16f,
     0.7641f,
     8.85f,
     2.92f,
     0.51f},
    {"Fonterra 2014-15",
     2014,
     true,
     {4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.75f, 5.0f,
      5.25f, 5.5f, 5.75f},
     0.1f,
     0.1f,
     0.7633f,
     8.85f,
     2.92f,
     0.43f},
};

// The built-in Brazil bands: protein, fat and volume prices per litre.
constexpr std::array<float, 31> BrazilProtein = {
    -0.0536f, -0.0476f, -0.0417f, -0.0357f, -0.0298f, -0.0238f, -0.0179f, -0.0119f,
    -0.006f,  0.0f,     0.0f,     0.0119f,  0.0179f,  0.0308f,  0.0385f,  0.0462f,
    0.0539f,  0.0616f,  0.0693f,  0.077f,   0.077f,   0.077f,   0.077f,   0.077f,
    0.077f,   0.077f,   0.077f,   0.077f,   0.077f,   0.077f,   0.077f};
// Covers bands 0 to 23. addDefaultBrazil computes the fat price above that: band 24 gives 24 x
// 0.001 + 0.0268 = 0.0508, against 0.0286 for band 23.
constexpr std::array<float, 24> BrazilFatTo23 = {
    -0.042f,  -0.0378f, -0.0336f, -0.0294f, -0.0252f, -0.021f, -0.0168f, -0.0126f,
    -0.0084f, -0.0042f, 0.0f,     0.0f,     0.0f,     0.0042f, 0.0084f,  0.0126f,
    0.014f,   0.0175f,  0.021f,   0.0221f,  0.0252f,  0.0268f, 0.0274f,  0.0286f};
// Indexed directly by band, as is BrazilProtein, so both need an entry for each band below
// TBrazilMilkPriceYear::Bands.
constexpr std::array<float, 31> BrazilVolume = {
    0.0f,   0.003f, 0.007f, 0.018f, 0.029f, 0.039f, 0.049f, 0.057f, 0.064f, 0.069f, 0.074f,
    0.079f, 0.084f, 0.085f, 0.087f, 0.088f, 0.089f, 0.09f,  0.091f, 0.092f, 0.092f, 0.098f,
    0.106f, 0.116f, 0.126f, 0.127f, 0.129f, 0.13f,  0.13f,  0.131f, 0.136f};

}  // namespace

// The class given here goes to the base list; append creates seasons from the class it is handed
// instead, which is how one list can hold several kinds.
TMilkPriceYearList::TMilkPriceYearList(TUndoObject* parent, const ClassInfo* seasonClass)
    : TFarmList(parent, seasonClass) {}

const ClassInfo* TMilkPriceYearList::SeasonClass(TMilkPriceType pricing) {
    switch (pricing) {
        case TMilkPriceType::mpFonterra:
        case TMilkPriceType::mpAutoFonterra:
            return &TFonterraMilkPriceYear::Info;
        case TMilkPriceType::mpSimple:
            return &TSimpleMilkPriceYear::Info;
        case TMilkPriceType::mpBrazil:
            return &TBrazilMilkPriceYear::Info;
        case TMilkPriceType::mpOpenCountry:
            return &TOpenCountryMilkPriceYear::Info;
    }
    // Reached when the value matches no enumerator, which a cast from a byte can produce; AddYear
    // and AddYearOfType turn the nullptr into an exception.
    return nullptr;
}

TMilkContract* TMilkPriceYearList::Contract() const {
    return dynamic_cast<TMilkContract*>(Parent());
}

// The cast is unchecked, so nothing but TMilkPriceYear objects may be put into this list.
TMilkPriceYear* TMilkPriceYearList::GetSeason(int i) const {
    return static_cast<TMilkPriceYear*>(GetItem(i));
}

// Sets no year and does not call Change(); both are left to the caller.
TMilkPriceYear* TMilkPriceYearList::append(const ClassInfo& seasonClass) {
    auto* season = static_cast<TMilkPriceYear*>(Add(seasonClass.Create(this)));
    season->SetDairyNZLevy(NewSeasonLevy);
    return season;
}

TMilkPriceYear* TMilkPriceYearList::AddYear() {
    const TMilkContract* contract = Contract();
    const ClassInfo* seasonClass = contract ? SeasonClass(contract->Pricing()) : nullptr;
    // Raised before anything is added, so the list is unchanged on failure.
    if (!seasonClass) throw Error("A season can only be added to a milk contract of a known kind");
    std::unordered_set<std::int32_t> taken;
    // Collected before the new season is appended, so that its own year cannot count as taken.
    for (int i = 0; i < Count(); ++i) taken.insert(GetSeason(i)->Year());
    // With the clock in 2015 and seasons for 2015 and 2016, the search ends at 2017. Gaps before
    // the clock's year are not filled.
    std::int32_t year = TMilkPriceYear::CurrentYear();
    while (taken.count(year)) ++year;
    TMilkPriceYear* season = append(*seasonClass);
    season->SetYear(year);
    Change();
    return season;
}

TMilkPriceYear* TMilkPriceYearList::AddYearOfType(std::uint8_t type) {
    // The range is tested on the raw byte before the cast. Code 4 passes and gives the same class
    // as 0.
    const ClassInfo* seasonClass = type <= static_cast<std::uint8_t>(TMilkPriceType::mpAutoFonterra)
                                       ? SeasonClass(static_cast<TMilkPriceType>(type))
                                       : nullptr;
    if (!seasonClass) throw FileError("Invalid milk price type (" + std::to_string(type) + ")");
    // The year stays unset here; in ReadStream the season's body follows and may supply it.
    TMilkPriceYear* season = append(*seasonClass);
    Change();
    return season;
}

void TMilkPriceYearList::AddDefault(TMilkPriceType pricing) {
    // AddYear makes seasons of the contract's kind; built-in seasons of another kind would not
    // fit them, so a contract of another kind gets none.
    const TMilkContract* contract = Contract();
    // Compares classes, not kinds: mpFonterra and mpAutoFonterra share one class, so either
    // contract accepts the other's built-in seasons.
    if (!contract || SeasonClass(contract->Pricing()) != SeasonClass(pricing)) return;
    // The figures below are amounts in this currency, so the guard has to exist before the first
    // one is set; it lasts to the end of the method.
    const DisplayCurrencyGuard currency(pricing == TMilkPriceType::mpBrazil ? TCurrency::cBRL
                                                                            : TCurrency::cNZD);
    switch (pricing) {
        case TMilkPriceType::mpFonterra:
        case TMilkPriceType::mpAutoFonterra:
            addDefaultFonterra();
            break;
        case TMilkPriceType::mpSimple: {
            auto* season = dynamic_cast<TSimpleMilkPriceYear*>(AddYear());
            if (!season) break;
            season->SetStandard(6.0f);
            season->SetValueAdd(0.0f);
            // Replaces the 0.036 that append gave the season.
            season->SetDairyNZLevy(0.0f);
            season->SetYear(TMilkPriceYear::CurrentYear());
            break;
        }
        case TMilkPriceType::mpBrazil:
            addDefaultBrazil();
            break;
        // This kind has no built-in seasons, so the list stays as it was.
        case TMilkPriceType::mpOpenCountry:
            break;
    }
}

void TMilkPriceYearList::addDefaultFonterra() {
    for (const BuiltInSeason& data : BuiltInSeasons) {
        auto* season = dynamic_cast<TFonterraMilkPriceYear*>(AddYear());
        // A list that kept another class when its contract's pricing changed gets none.
        if (!season) continue;
        season->SetName(data.name);
        TMilkPriceMonthList& months = season->Months();
        // Bounded by the records present as well as by the sixteen figures, so a shorter month
        // list is filled as far as it goes.
        for (int i = 0; i < months.Count() && i < 16; ++i)
            months.GetMonth(i)->SetSolids(data.solids[static_cast<std::size_t>(i)]);
        TMilkPriceMonthList& valueAdd = season->ValueAdd();
        if (data.useDividend) {
            valueAdd.GetMonth(0)->SetDividend(data.valueAdd0);
            valueAdd.GetMonth(1)->SetDividend(data.valueAdd1);
        } else {
            valueAdd.GetMonth(0)->SetSolids(data.valueAdd0);
            valueAdd.GetMonth(1)->SetSolids(data.valueAdd1);
        }
        for (TMilkPriceMonthList* list : {&months, &valueAdd}) {
            list->UpdateCCR(0, data.ccr);
            list->UpdateSolidsPct(0, data.solidsPct);
        }
        season->SetLitreCharge(data.litreCharge);
        season->SetVCR(data.vcr);
        season->SetDairyNZLevy(NewSeasonLevy);
        // Replaces the provisional year AddYear picked. Setting the name is not enough, since the
        // year in a name is used only while the stored year is 0.
        season->SetYear(data.year);
        season->SetUseDividend(data.useDividend);
        // Only the 2014 season gets premiums: values 1 to 8 become 0.52, and 9 to 12 stay as
        // created.
        if (data.year == 2014)
            for (int m = 1; m <= 8; ++m) season->Premiums().SetValue(m, 0.52f);
    }
}

void TMilkPriceYearList::addDefaultBrazil() {
    auto* season = dynamic_cast<TBrazilMilkPriceYear*>(AddYear());
    if (!season) return;
    season->SetBasePriceNotUsed(0.0f);
    // The first four records get 0.25 and the following ones, up to twelve, 0.20.
    for (int i = 0; i < season->Months().Count() && i < 12; ++i)
        season->Months().GetAdjustment(i)->SetPrice(i < 4 ? 0.25f : 0.20f);
    // One pass fills all three band lists; each is checked against its own count because their
    // lengths may differ.
    for (int band = 0; band < TBrazilMilkPriceYear::Bands; ++band) {
        const auto b = static_cast<std::size_t>(band);
        // From band 24 the fat price is band x 0.001 + 0.0268, not a step on from band 23.
        const float fat = band < 24 ? BrazilFatTo23[b] : static_cast<float>(band * 0.001 + 0.0268);
        if (band < season->Protein().Count())
            season->Protein().GetAdjustment(band)->SetPrice(BrazilProtein[b]);
        if (band < season->Fat().Count()) season->Fat().GetAdjustment(band)->SetPrice(fat);
        if (band < season->Volume().Count())
            season->Volume().GetAdjustment(band)->SetPrice(BrazilVolume[b]);
    }
}

TMilkPriceYear* TMilkPriceYearList::MostRecent1() const {
    TMilkPriceYear* best = nullptr;
    for (int i = 0; i < Count(); ++i) {
        TMilkPriceYear* season = GetSeason(i);
        // The strict comparison keeps the earlier item on a tie: for 2013, 2014, 2014 the second
        // item is returned.
        if (!best || season->Year() > best->Year()) best = season;
    }
    return best;
}

TMilkPriceYear* TMilkPriceYearList::GetPrimarySeason(std::int32_t monthCode) const {
    // The month code is year x 100 + month. 201503 gives 2015 and month 3, which is before June,
    // so the season is 2014; 201506 stays 2015.
    std::int32_t year = monthCode / 100;
    if (monthCode - 100 * year < 6) --year;
    TMilkPriceYear* best = nullptr;
    std::int32_t bestDistance = 0;
    for (int i = 0; i < Count(); ++i) {
        TMilkPriceYear* season = GetSeason(i);
        const std::int32_t distance = std::abs(season->Year() - year);
        // For season 2013 with only 2012 and 2014 in the list, both are one year away and the one
        // listed first wins, so sorting can change the answer.
        if (!best || distance < bestDistance) {
            best = season;
            bestDistance = distance;
        }
    }
    if (best) {
        // Stores the season year asked for, not the year of the season found: for 201703 with 2014
        // as the nearest season, Year1 becomes 2016.
        best->SetYear1(year);
        // Flags add up over successive calls, so several seasons can be in use at once.
        best->SetInUse(true);
    }
    return best;
}

// Year1 keeps its last value; only the flags are reset.
void TMilkPriceYearList::ClearInUseFlags() {
    for (int i = 0; i < Count(); ++i) GetSeason(i)->SetInUse(false);
}

TMilkPriceYear* TMilkPriceYearList::FindOrCreateByYear(std::int32_t year) {
    for (int i = 0; i < Count(); ++i)
        if (GetSeason(i)->Year() == year) return GetSeason(i);
    TMilkPriceYear* season = AddYear();
    // Overwrites the free year AddYear chose. The search above goes by Year(), which answers a
    // year from 1900 to 2999 or the clock's.
    season->SetYear(year);
    return season;
}

void TMilkPriceYearList::SortByYear() {
    Sort([](TUndoObject* a, TUndoObject* b) {
        const std::int32_t ya = static_cast<TMilkPriceYear*>(a)->Year();
        const std::int32_t yb = static_cast<TMilkPriceYear*>(b)->Year();
        return ya < yb ? -1 : ya > yb ? 1 : 0;
    });
}

void TMilkPriceYearList::WriteStream(MemoryStream& s) {
    s.WriteInt32(Count());
    for (int i = 0; i < Count(); ++i) {
        TMilkPriceYear* season = GetSeason(i);
        // The season's own kind is written, not the contract's, so a list of mixed kinds reads
        // back with the right classes.
        s.WriteUInt8(static_cast<std::uint8_t>(season->PriceType()));
        season->WriteStream(s);
    }
}

void TMilkPriceYearList::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    // Emptied before the count is checked, so a corrupt count leaves an empty list behind the
    // exception.
    Clear();
    const std::int32_t count = s.ReadInt32();
    // Every stored season takes at least one byte, so a count beyond the bytes left is corrupt.
    if (count < 0 || static_cast<std::size_t>(count) > s.Remaining()) throw StreamReadError();
    for (std::int32_t k = 0; k < count; ++k) {
        // Files up to version 6344 have no type byte; 0 makes their seasons Fonterra-style.
        const std::uint8_t type = v > 6344 ? s.ReadUInt8() : 0;
        // The type must be known first, because each kind reads a different body.
        AddYearOfType(type)->ReadStream(s);
    }
}

}  // namespace verdane
