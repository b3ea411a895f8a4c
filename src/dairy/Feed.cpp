/*
 * Holds one feed of a farm: its quality, prices and class, and the conversions between counted
 * units and dry matter, energy or wet weight. Setters drop unusable or unchanged values, store the
 * rest and then mark the farm's results for recalculation, but only if a plan, a dairy mob's diet
 * or a crop uses the feed. Cost and price changes mark just the financial results. Crop defaults
 * and nutrient-budget codes are worked out from the class and from words in the name on each call.
 * Before writing, single-value fields are refreshed from the annual and daily ones; after a stream
 * read, they fill whichever of those came in empty.
 */
#include "dairy/Feed.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/VerdanePalette.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmWalks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/MobList.h"
#include "land/CropList.h"
#include "model/StdQuality.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/rtl/Strings.h"

#include <array>
#include <string_view>

namespace verdane {

const ClassInfo& TFeed::Info = RegisterClass<TFeed>("TFeed", 'X');

namespace {

// What the program needs to know about a feed class, kept in one row so that the FeedClass
// functions below cannot disagree.
struct ClassRow {
    const char* caption;
    int sortKey;
    bool canBuy;
    bool canSell;
    bool hasDelay;
};

// Indexed by the numeric value of TFeedClass, so rows must stay in the enum's order. The display
// order is separate and comes from the sort key: the second row has key 3 and the third key 1.
constexpr std::array<ClassRow, 6> ClassRows = {{{"Pasture Conserved", 0, false, true, true},
                                                {"Cash Crop", 3, false, true, true},
                                                {"Harvested Crop", 1, false, true, true},
                                                {"Bought Feed", 4, true, true, false},
                                                {"Grazed Crop", 2, false, false, true},
                                                {"Calf Feed", 5, true, true, false}}};

// A code beyond the table, which a stored byte can hold, gives nullptr. Each caller then chooses
// its own answer for an unknown class.
const ClassRow* classRow(TFeedClass feedClass) {
    const auto code = static_cast<std::size_t>(feedClass);
    return code < ClassRows.size() ? &ClassRows[code] : nullptr;
}

// The static casts hold because this callback is attached to the feed-class child alone, which is
// a TUndoByte.
std::string classLabel(const TUndoObject& sender) {
    return FeedClassAsString(
        static_cast<TFeedClass>(static_cast<const TUndoByte&>(sender).Value()));
}

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// One step of a conversion: computed in double, rounded back to single.
float times(float x, double factor) {
    return static_cast<float>(static_cast<double>(x) * factor);
}
float dividedBy(float x, double divisor) {
    return static_cast<float>(static_cast<double>(x) / divisor);
}

// The steps that one measure needs. UnitsToMeasure applies them and MeasureToUnits undoes them, so
// both directions read the same row.
struct Factors {
    bool unitSize;
    bool dm;
    bool me;
    bool standard;
    bool util;
    bool thousand;
};

// Each flag builds on those before it: every measure with energy also has dry matter and unit
// size, and standard dry matter also needs energy, because it is energy divided by the standard
// quality.
Factors factorsOf(TFeedMeasure measure) {
    switch (measure) {
        case TFeedMeasure::fmDM:
            return {true, true, false, false, false, false};
        case TFeedMeasure::fmUtilDM:
            return {true, true, false, false, true, false};
        case TFeedMeasure::fmTDM:
            return {true, true, false, false, false, true};
        case TFeedMeasure::fmUtilTDM:
            return {true, true, false, false, true, true};
        case TFeedMeasure::fmME:
            return {true, true, true, false, false, false};
        case TFeedMeasure::fmUtilME:
            return {true, true, true, false, true, false};
        case TFeedMeasure::fmStdDM:
            return {true, true, true, true, false, false};
        case TFeedMeasure::fmUtilStdDM:
            return {true, true, true, true, true, false};
        case TFeedMeasure::fmWM:
            return {true, false, false, false, false, false};
        case TFeedMeasure::fmTWM:
            return {true, false, false, false, false, true};
        default:
            // With no step set, both conversions hand the amount back unchanged.
            return {false, false, false, false, false, false};
    }
}

// The values for a feed whose class and name match nothing below.
struct CropDefaults {
    std::int32_t months = 4;
    std::int32_t daysExt = 0;
    std::int32_t startMonth = 0;
    std::int32_t startDay = 1;
    bool regrassing = false;
};

// The class column first, then the words from left to right; every match overwrites.
CropDefaults cropDefaults(TFeedClass feedClass, const std::string& name) {
    CropDefaults d;
    const auto conserved = [&d] {
        d.months = 2;
        d.startMonth = 9;
        d.startDay = 15;
    };
    // The order of these tests decides the result. A feed named "kale silage" is first given 2
    // months from day 15 of month 9, then kale replaces that with 6 months from day 1 of month 12.
    if (feedClass == TFeedClass::fcConserved) conserved();
    if (contains(name, "silage")) conserved();
    // Changes the duration alone, so baleage of a class other than conserved keeps start month 0.
    if (contains(name, "baleage")) d.months = 2;
    if (contains(name, "hay")) conserved();
    if (contains(name, "kale")) {
        d.months = 6;
        d.startMonth = 12;
        d.startDay = 1;
    }
    if (contains(name, "turnips")) {
        d.months = 5;
        d.daysExt = 8;
        d.startMonth = 10;
        d.startDay = 1;
        d.regrassing = true;
    }
    return d;
}

struct TypeWord {
    std::string_view word;
    int type;
};

// The first matching word wins, the reverse of cropDefaults, so the order of a list is part of its
// meaning. Matching is by substring and case-sensitive; callers pass the name in lower case.
int typeByWords(const std::string& name, std::initializer_list<TypeWord> words, int otherwise) {
    for (const TypeWord& w : words)
        if (contains(name, w.word)) return w.type;
    return otherwise;
}

}  // namespace

std::string FeedClassAsString(TFeedClass feedClass) {
    const ClassRow* row = classRow(feedClass);
    return row ? row->caption : std::string();
}

int FeedClassSortInt(TFeedClass feedClass) {
    const ClassRow* row = classRow(feedClass);
    return row ? row->sortKey : 0;
}

bool FeedClassCanBuy(TFeedClass feedClass) {
    const ClassRow* row = classRow(feedClass);
    return row && row->canBuy;
}

bool FeedClassCanSell(TFeedClass feedClass) {
    const ClassRow* row = classRow(feedClass);
    // An unknown class may be sold, whereas the other questions answer no for it.
    return !row || row->canSell;
}

bool FeedClassHasDelay(TFeedClass feedClass) {
    const ClassRow* row = classRow(feedClass);
    return row && row->hasDelay;
}

// TFeed -------------------------------------------------------------------------------------------

TFeed::TFeed(TUndoObject* parent)
    : TFarmObject(parent),
      FUnitName(this),
      FUnitSize(this),
      FDM(this),
      MD(this),
      FME2(this),
      FUtil2(this),
      FCashPrices(this),
      FCanBuyNotUsed(this),
      FME1(this),
      FCostUnit(this),
      FCostHa(this),
      FCashPriceOld(this),
      FUtilisationOld(this),
      FDefYield(this),
      FDigestibility(this),
      FNDF(this),
      FFeedClass(this),
      FOnHandAtStart(this),
      FSellSurplus(this),
      FSystem(this),
      FHasResidual(this),
      FResidual(this),
      FAutoBuy(this),
      FFeedDelay(this),
      FPostHarvest(this),
      FColor(this),
      FCrudeProtein(this),
      FLifetimeID(this) {
    {
        // Creation values are no change of the tree.
        const SuppressGuard quiet(*this);
        // Set under the guard and before the handlers below are attached, so creating a feed does
        // not set off recalculation of the farm.
        FDM.SetValue(100.0f);
        FME2.SetFormat("0.0");
        FME2.SetMean(StdQuality);
        FUtil2.SetFormat("0");
        FUtil2.SetMean(100.0f);
        FUtilisationOld.SetMean(100.0f);
        FSellSurplus.SetValue(true);
        FPostHarvest.SetValue(true);
        FColor.SetValue(0x80FFFF);
        FCrudeProtein.SetValue(-1.0f);
    }
    FCashPrices.SetCarryFwd(true);
    // MD mirrors the mean of the annual ME, so each change of ME has to refresh it before the farm
    // is touched.
    FME2.SetOnChange([this](TUndoAnnual&) {
        MD.SetValue(FME2.Mean());
        touchAllWhenInUse();
    });
    FUtil2.SetOnChange([this](TUndoAnnual&) { touchAllWhenInUse(); });
    // A price alters no feed or animal result, so the financial side alone is marked.
    FCashPrices.SetOnChange([this](TUndoDaily&) { touchFinancialWhenInUse(); });
    FFeedClass.SetOnGetLabel(&classLabel);
    // The icon is drawn by this callback when it is rebuilt; SetColor touches the image to ask for
    // that.
    FImage.SetOnRebuild([this](Bitmap& bitmap) { drawImage(bitmap); });
}

TFeed::~TFeed() = default;

const ChildTable& TFeed::Children() {
    // Built on the first call and shared by all feeds. The numbers are unique within the table and
    // do not follow the order of the rows.
    static const ChildTable table(TFarmObject::Children(),
                                  {{"FeedClass", 11, &ChildOf<&TFeed::FFeedClass>},
                                   {"UnitName", 1, &ChildOf<&TFeed::FUnitName>},
                                   {"UnitSize", 2, &ChildOf<&TFeed::FUnitSize>},
                                   {"System", 12, &ChildOf<&TFeed::FSystem>},
                                   {"Color", 22, &ChildOf<&TFeed::FColor>},
                                   {"DM", 3, &ChildOf<&TFeed::FDM>},
                                   {"ME", 25, &ChildOf<&TFeed::FME2>},
                                   {"Utilisation", 26, &ChildOf<&TFeed::FUtil2>},
                                   {"Digestibility", 8, &ChildOf<&TFeed::FDigestibility>},
                                   {"NDF", 9, &ChildOf<&TFeed::FNDF>},
                                   {"CrudeProtein", 29, &ChildOf<&TFeed::FCrudeProtein>},
                                   {"DefYield", 7, &ChildOf<&TFeed::FDefYield>},
                                   {"CashPrice", 24, &ChildOf<&TFeed::FCashPrices>},
                                   {"CostHa", 5, &ChildOf<&TFeed::FCostHa>},
                                   {"CostUnit", 6, &ChildOf<&TFeed::FCostUnit>},
                                   {"OnHandAtStart", 13, &ChildOf<&TFeed::FOnHandAtStart>},
                                   {"SellSurplus", 14, &ChildOf<&TFeed::FSellSurplus>},
                                   {"HasResidual", 16, &ChildOf<&TFeed::FHasResidual>},
                                   {"Residual", 17, &ChildOf<&TFeed::FResidual>},
                                   {"AutoBuy", 19, &ChildOf<&TFeed::FAutoBuy>},
                                   {"FeedDelay", 20, &ChildOf<&TFeed::FFeedDelay>},
                                   {"FPostHarvest", 21, &ChildOf<&TFeed::FPostHarvest>},
                                   {"ME1", 23, &ChildOf<&TFeed::FME1>, false},
                                   {"MD", 4, &ChildOf<&TFeed::MD>, false},
                                   {"CashPriceOld", 10, &ChildOf<&TFeed::FCashPriceOld>, false},
                                   {"UtilisationOld", 15, &ChildOf<&TFeed::FUtilisationOld>, false},
                                   {"CanBuyNotUsed", 18, &ChildOf<&TFeed::FCanBuyNotUsed>, false},
                                   {"LifetimeID", 28, &ChildOf<&TFeed::FLifetimeID>}});
    return table;
}

bool TFeed::GetIncludeChildInJSON(int i) const {
    // The child at index 0 is included whatever the inherited rule says.
    return i == 0 || TFarmObject::GetIncludeChildInJSON(i);
}

TFarm* TFeed::owningFarm() const {
    // Gives nullptr for a feed that does not belong to a TFarm, so callers must test the result
    // before using it.
    return dynamic_cast<TFarm*>(Farm());
}

void TFeed::Change() {
    // The two flags are tested first because IsInUse walks the plans and their mobs. The inherited
    // call follows in either case.
    if (!Suppressed() && !Suspended())
        if (TFarm* farm = owningFarm(); farm && IsInUse()) farm->TouchAll();
    TFarmObject::Change();
}

// A feed that nothing uses cannot alter the farm's results, so they are left standing.
void TFeed::touchAllWhenInUse() {
    if (TFarm* farm = owningFarm(); farm && IsInUse()) farm->TouchAll();
}

void TFeed::touchFinancialWhenInUse() {
    if (TFarm* farm = owningFarm(); farm && IsInUse()) farm->TouchFinancial();
}

// Conversions -------------------------------------------------------------------------------------

float TFeed::monthME(std::int32_t m) const {
    // Only the last two digits count, so 9 and 202409 both mean month 9. Anything that leaves no
    // month from 1 to 12, such as 0, takes the annual mean.
    const std::int32_t month = m % 100;
    return month >= 1 && month <= 12 ? FME2.GetByMonth(month, 0) : FME2.Mean();
}

float TFeed::monthUtil(std::int32_t m) const {
    // Reads the month in the same way as monthME, so one code picks matching energy and
    // utilisation values.
    const std::int32_t month = m % 100;
    return month >= 1 && month <= 12 ? FUtil2.GetByMonth(month, 0) : FUtil2.Mean();
}

float TFeed::dryMatterShare() const {
    const float table = DM();
    // Only milk with a dry matter above 0 gets a share other than 1; the test on the table value
    // also prevents a division by zero.
    return IsMilk() && table > 0.0f ? MilkSolidsPct / table : 1.0f;
}

// For example, 10 units of size 500 at 40% dry matter in fmTDM go 10, 5000, 2000 and finally 2.
// Every step rounds to single precision, so changing the order of steps can change the last
// digits.
float TFeed::UnitsToMeasure(float x, std::int32_t m, TFeedMeasure measure) const {
    const Factors f = factorsOf(measure);
    if (f.unitSize) x = times(x, UnitSize());
    if (f.dm) x = times(x, static_cast<double>(dryMatterPct()) / 100.0);
    if (f.me) x = times(x, mePerKgDryMatter(monthME(m)));
    // The energy step has run by now, so this turns energy into the amount of standard-quality dry
    // matter that would hold it.
    if (f.standard) x = dividedBy(x, StdQuality);
    if (f.util) x = times(x, static_cast<double>(monthUtil(m)) / 100.0);
    if (f.thousand) x = dividedBy(x, 1000.0);
    return x;
}

// Undoes UnitsToMeasure in reverse order: 2 in fmTDM becomes 2000, and divided by 500 × 40 / 100 =
// 200 gives 10 units again.
float TFeed::MeasureToUnits(float x, std::int32_t m, TFeedMeasure measure) const {
    const Factors f = factorsOf(measure);
    const auto divide = [&x](double divisor) {
        // A step whose divisor is 0 is left out, so a feed with no unit size or no utilisation
        // yields a finite number instead of infinity.
        if (divisor > 0) x = dividedBy(x, divisor);
    };
    if (f.thousand) x = times(x, 1000.0);
    if (f.util) divide(static_cast<double>(monthUtil(m)) / 100.0);
    if (f.standard) x = times(x, StdQuality);
    if (f.me) divide(mePerKgDryMatter(monthME(m)));
    // Unit size and dry matter form one divisor, rounded once. If either is 0, neither is applied.
    // The other branch serves the wet-weight measures, which have no dry matter step.
    if (f.dm)
        divide(static_cast<float>(static_cast<double>(UnitSize()) * dryMatterPct() / 100.0));
    else if (f.unitSize)
        divide(UnitSize());
    return x;
}

// Values and setters ------------------------------------------------------------------------------

float TFeed::DM() const {
    // A cash crop counts as fully dry whatever is stored, and the conversions are affected through
    // this answer as well as the display.
    return FeedClass() == TFeedClass::fcCashCrop ? 100.0f : FDM.Value();
}

void TFeed::SetDM(float x) {
    // The negated range test also refuses NaN. Refused values are dropped silently and the former
    // one stays.
    if (!(x >= 0.0f && x <= 100.0f) || x == DM()) return;
    FDM.SetValue(x);
    touchAllWhenInUse();
}

float TFeed::CashPriceAvg() const {
    // The price is taken over the calendar's display range, so the answer can move when that range
    // does, without any price being edited.
    const TMonthRange& display = *Cal()->Display();
    return const_cast<TDailySingle&>(FCashPrices)
        .GetDailyBetween(display.StartDateInt(), display.EndDateInt());
}

void TFeed::SetCashPriceAvg(float x) {
    if (!(x >= 0.0f)) return;
    const TMonthRange& display = *Cal()->Display();
    // Writes over the same display range that CashPriceAvg reads.
    FCashPrices.SetDailyBetween(display.StartDateInt(), display.EndDateInt(), x);
}

std::string TFeed::Caption() const {
    const std::string name = Name();
    // UK farms see other words for two feeds. The stored name is untouched, and code that searches
    // for words such as silage uses that name, not this caption.
    if (const TFarm* farm = owningFarm(); farm && farm->Context().UK()) {
        if (name == "Pasture Silage") return "Clamp Silage";
        if (name == "Baleage") return "Silage Bales";
    }
    return name;
}

std::string TFeed::UnitNameSingular() const {
    std::string name = UnitName();
    // Two steps, because the plural may stand at the end or inside: "bales" becomes "bale" here,
    // while "tonnes DM" is handled by the replacement below and becomes "tonne DM".
    if (!name.empty() && name.back() == 's') name.pop_back();
    if (const std::size_t at = name.find("tonnes"); at != std::string::npos)
        name.replace(at, 6, "tonne");
    return name;
}

std::string TFeed::ShortUnitName() const {
    const std::string name = UnitName();
    // The search runs on the lower-case copy and the output is taken from the original, so other
    // letters keep their case: "Tonnes DM" becomes "t DM". Both strings must have the same length
    // for the shared index to hold.
    const std::string lower = LowerCase(name);
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        if (lower.compare(i, 6, "tonnes") == 0) {
            out += 't';
            i += 6;
        } else {
            out += name[i++];
        }
    }
    return out;
}

void TFeed::SetUnitSize(float x) {
    if (!(x >= 0.0f) || x == FUnitSize.Value()) return;
    FUnitSize.SetValue(x);
    touchAllWhenInUse();
}

void TFeed::SetFeedClass(TFeedClass feedClass) {
    if (feedClass == FeedClass()) return;
    // The class is stored before the dependent settings are adjusted, so any recalculation they
    // set off already sees the new class.
    FFeedClass.SetValue(static_cast<std::uint8_t>(feedClass));
    if (feedClass == TFeedClass::fcCashCrop) SetSellSurplus(true);
    // Classes not named in these two branches keep the post-harvest setting they had.
    if (feedClass == TFeedClass::fcConserved || feedClass == TFeedClass::fcFeed)
        SetPostHarvest(true);
    else if (feedClass == TFeedClass::fcForage)
        SetPostHarvest(false);
    // Overwrites the utilisation entered earlier, so a caller who wants another figure must set it
    // after the class.
    if (feedClass == TFeedClass::fcCashCrop) FUtil2.SetMean(100.0f);
}

void TFeed::SetAutoBuy(bool on) {
    if (on == FAutoBuy.Value()) return;
    FAutoBuy.SetValue(on);
    touchAllWhenInUse();
}

std::int32_t TFeed::FeedDelay() const {
    // The stored delay is ignored, not erased, for classes without one, so it applies again if the
    // class changes back.
    return FeedClassHasDelay(FeedClass()) ? FFeedDelay.Value() : 0;
}

void TFeed::SetFeedDelay(std::int32_t days) {
    if (days == FFeedDelay.Value()) return;
    FFeedDelay.SetValue(days);
    touchAllWhenInUse();
}

bool TFeed::IsSilage() const {
    // Goes by the stored name: a conserved feed called "Baleage" is not silage here, even though
    // its UK caption contains the word.
    return FeedClass() == TFeedClass::fcConserved && contains(LowerCase(Name()), "silage");
}

void TFeed::SetColor(TColor color) {
    FColor.SetValue(static_cast<std::int32_t>(color));
    // The icon is painted in the feed's colour and would otherwise keep the former one.
    FImage.Touch();
}

TColor TFeed::ContrastColor() const {
    const TColor rgb = ColorToRGB(Color());
    const int sum = GetRValue(rgb) + GetGValue(rgb) + GetBValue(rgb);
    // The three channels add up to at most 765. The creation colour sums to 638 and is darkened;
    // black sums to 0 and is lightened.
    return sum >= 250 ? DarkenColor(Color(), 50) : LightenColor(Color(), 50);
}

void TFeed::SetHasResidual(bool on) {
    if (on == FHasResidual.Value()) return;
    FHasResidual.SetValue(on);
    touchAllWhenInUse();
}

void TFeed::SetResidual(float x) {
    if (x == FResidual.Value()) return;
    FResidual.SetValue(x);
    // The amount has no effect while the residual is switched off, so it is stored without a
    // recalculation.
    if (HasResidual()) touchAllWhenInUse();
}

void TFeed::SetPostHarvest(bool on) {
    if (on == FPostHarvest.Value()) return;
    FPostHarvest.SetValue(on);
    touchAllWhenInUse();
}

void TFeed::SetCostHa(float x) {
    // Negative and NaN costs are dropped, and an unchanged cost does not disturb the financial
    // results.
    if (!(x >= 0.0f) || x == FCostHa.Value()) return;
    FCostHa.SetValue(x);
    touchFinancialWhenInUse();
}

void TFeed::SetCostUnit(float x) {
    if (!(x >= 0.0f) || x == FCostUnit.Value()) return;
    FCostUnit.SetValue(x);
    touchFinancialWhenInUse();
}

void TFeed::SetDefYield(float x) {
    if (x >= 0.0f) FDefYield.SetValue(x);
}

void TFeed::SetDigestibility(float x) {
    if (x >= 0.0f) FDigestibility.SetValue(x);
}

void TFeed::SetNDF(float x) {
    if (x >= 0.0f) FNDF.SetValue(x);
}

// Crop defaults and the nutrient budget -----------------------------------------------------------

std::int32_t TFeed::DefMonths() const {
    // This and the four methods below work out the defaults afresh, so renaming the feed or
    // changing its class alters them at once.
    return cropDefaults(FeedClass(), LowerCase(Name())).months;
}
std::int32_t TFeed::DefDaysExt() const {
    return cropDefaults(FeedClass(), LowerCase(Name())).daysExt;
}
std::int32_t TFeed::DefStartMonth() const {
    return cropDefaults(FeedClass(), LowerCase(Name())).startMonth;
}
std::int32_t TFeed::DefStartDay() const {
    return cropDefaults(FeedClass(), LowerCase(Name())).startDay;
}
bool TFeed::DefRegrassing() const {
    return cropDefaults(FeedClass(), LowerCase(Name())).regrassing;
}

int TFeed::OverseerCategory() const {
    const std::string name = LowerCase(Name());
    // Straw is tested before the class, so a feed with that word in its name gets 3 whether it was
    // bought or harvested.
    if (contains(name, "straw")) return 3;
    switch (FeedClass()) {
        case TFeedClass::fcConserved:
            // Among conserved feeds, only the word hay separates the two codes; silage and baleage
            // both give 2.
            return contains(name, "hay") ? 1 : 2;
        case TFeedClass::fcCashCrop:
            return 4;
        case TFeedClass::fcFeed:
        case TFeedClass::fcForage:
            return 5;
        case TFeedClass::fcBought:
        case TFeedClass::fcCalfFeed:
            return 7;
        default:
            return 1;
    }
}

int TFeed::OverseerType() const {
    // Needed because an unknown class gets category 1 above, whose list would answer 2 for a name
    // without lucerne.
    if (!classRow(FeedClass())) return 1;
    const std::string name = LowerCase(Name());
    // The category selects the word list, so the same word can give different codes: maize is 5 in
    // a conserved feed and 4 in a cash crop.
    switch (OverseerCategory()) {
        case 1:
            return typeByWords(name, {{"lucerne", 5}}, 2);
        case 2:
            // Baleage stands first, so "lucerne baleage" gives 4 and not 8.
            return typeByWords(
                name,
                {{"baleage", 4}, {"maize", 5}, {"cereal", 6}, {"triticale", 7}, {"lucerne", 8}}, 2);
        case 3:
            return typeByWords(
                name, {{"corn", 6}, {"wheat", 2}, {"oat", 3}, {"ryegrass", 4}, {"pea", 5}}, 1);
        case 4:
            return typeByWords(
                name, {{"wheat", 2}, {"oat", 3}, {"maize", 4}, {"pea", 5}, {"soya", 6}}, 1);
        case 5:
            return typeByWords(
                name, {{"annual", 1}, {"turnip", 2}, {"kale", 3}, {"rape", 4}, {"sorghum", 7}}, 9);
        case 7:
            return typeByWords(name, {{"lucerne", 5}, {"molasses", 6}, {"palm", 7}}, 1);
        default:
            return 1;
    }
}

// In use
// --------------------------------------------------------------------------------------------

bool TFeed::BeingProduced() const {
    TFarm* farm = owningFarm();
    if (!farm || farm->Plans().Count() == 0) return false;
    // Asks the last plan, which is the working one; earlier plans are not consulted. BeingFed does
    // the same.
    return farm->Plans().GetPlan(farm->Plans().Count() - 1)->Supps().GetBeingProduced(*this);
}

bool TFeed::BeingFed() const {
    TFarm* farm = owningFarm();
    if (!farm || farm->Plans().Count() == 0) return false;
    return farm->Plans().GetPlan(farm->Plans().Count() - 1)->Supps().GetBeingFed(*this);
}

int TFeed::InUseByCrops() const {
    TFarm* farm = owningFarm();
    if (!farm || farm->Plans().Count() == 0) return 0;
    // The working plan is the last one; Plan() is not asked, since it makes a plan when the
    // list is empty and this runs while a farm is read.
    TPlan* plan = farm->Plans().GetPlan(farm->Plans().Count() - 1);
    const TPastoralBlockList& blocks = plan->Blocks().PastoralList();
    int count = 0;
    // Adds up the crops over all pastoral blocks, so a feed used on several blocks is counted for
    // each.
    for (int b = 0; b < blocks.Count(); ++b)
        count += blocks.GetBlock(b)->Crops().CountUsingFeed(*this);
    return count;
}

// Looks at the supplements of every plan, then at the dairy mobs of every plan, and last at the
// crops of the working plan alone. The first hit ends the search, so an unused feed costs the full
// walk.
bool TFeed::IsInUse() const {
    TFarm* farm = owningFarm();
    if (!farm) return false;
    TPlanList& plans = farm->Plans();
    for (int p = 0; p < plans.Count(); ++p)
        if (plans.GetPlan(p)->Supps().GetInUse(*this)) return true;
    const auto feedsOnThis = [this](TMob& mob) {
        // Mobs of other kinds have no dairy diet to search and answer false.
        auto* dairy = dynamic_cast<TDairy*>(&mob);
        return dairy && dairy->Intake().Using(this);
    };
    for (int p = 0; p < plans.Count(); ++p)
        if (AnyMob(*plans.GetPlan(p), feedsOnThis)) return true;
    return InUseByCrops() > 0;
}

// Compares floats exactly and takes ME by its annual mean, so two feeds with different monthly
// patterns but equal means still match. Prices, utilisation and fibre are not compared.
bool TFeed::NearEnough(const TFeed& x) const {
    return Name() == x.Name() && DM() == x.DM() && FeedClass() == x.FeedClass() &&
           FME2.Mean() == x.FME2.Mean() && UnitSize() == x.UnitSize();
}

void TFeed::Set1(std::string_view name, TFeedClass feedClass, std::string_view unitName,
                 float unitSize) {
    SetName(name);
    SetFeedClass(feedClass);
    SetUnitName(unitName);
    SetUnitSize(unitSize);
}

// Call after Set1 when both are used: choosing the cash-crop class there sets utilisation to 100
// and would replace the value given here.
void TFeed::Set2(float dm, float md, float digestibility, float ndf, float utilisation) {
    SetDM(dm);
    SetDigestibility(digestibility);
    SetNDF(ndf);
    FME2.SetMean(md);
    FUtil2.SetMean(utilisation);
}

// Tagged and JSON forms
// -----------------------------------------------------------------------------

void TFeed::refreshShadows() {
    // Derived values: refreshing them is no edit of the farm.
    const SuppressGuard quiet(*this);
    // The order matters: FME1 takes the monthly values first, and MD is then the mean of that
    // copy.
    FME1.CopyFromAnnual(FME2);
    MD.SetValue(FME1.Mean());
    // Without a farm the single price keeps its value.
    if (Farm()) FCashPriceOld.SetValue(CashPriceAvg());
}

void TFeed::WriteStream2(MemoryStream& s) {
    // Must come before the inherited write, so that the single-value fields going out agree with
    // the annual and daily ones. WriteXML does the same.
    refreshShadows();
    TFarmObject::WriteStream2(s);
}

void TFeed::WriteXML(std::string& out, std::string_view tag, int indent, std::string_view header) {
    refreshShadows();
    TFarmObject::WriteXML(out, tag, indent, header);
}

void TFeed::ReadStream2(MemoryStream& s) {
    // Cleared first, so that an identifier held before the read does not linger if the stream
    // brings none.
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
    // These fallbacks run in sequence: with both annual ME fields empty and an MD of 10.5, FME1
    // gets a mean of 10.5 and the next line passes it to FME2. Swapping them would copy an empty
    // FME1.
    if (FME1.Empty()) FME1.SetMean(MD.Value());
    if (FME2.Empty()) FME1.CopyToAnnual(FME2);
    if (FUtil2.Empty()) FUtilisationOld.CopyToAnnual(FUtil2);
    // Prices need a farm, because the single price is spread over the calendar's display range.
    if (FCashPrices.Empty() && Farm()) SetCashPriceAvg(FCashPriceOld.Value());
}

char TFeed::ReadJSON(MemoryStream& s) {
    // Cleared for the same reason as in ReadStream2, but the fallbacks for empty annual values are
    // not run here.
    FLifetimeID.Clear();
    return TFarmObject::ReadJSON(s);
}

// Icon
// ----------------------------------------------------------------------------------------------

void TFeed::drawImage(Bitmap& bitmap) {
    // The bitmap is replaced before the canvas is made, because the canvas must draw on the new
    // one.
    bitmap = Bitmap(15, 13);
    BitmapCanvas canvas(bitmap);
    canvas.brush().Style = BrushStyle::Solid;
    canvas.brush().Color = VerdanePalette().ListView.Face();
    // Fills the whole area with the list view's face colour, so that the parts around the sack
    // blend into the list.
    canvas.fillRect({0, 0, 15, 13});
    const TColor color = Color();
    const auto line = [&canvas](TColor penColor, int x1, int y1, int x2, int y2) {
        canvas.pen().Color = penColor;
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    };
    // A sack: the box in the feed's colour, lit from the top left and shaded to the bottom right.
    canvas.pen().Style = PenStyle::Solid;
    canvas.pen().Width = 1;
    canvas.pen().Color = clBlack;
    canvas.brush().Color = color;
    // The pen draws the black outline and the brush fills the inside, so both have to be set by
    // now.
    canvas.rectangle({1, 3, 14, 13});
    // Later strokes paint over earlier ones where they meet, so the order decides the corner
    // pixels: the silver left edge covers the start of the second row.
    line(DarkenColor(color, 20), 2, 4, 13, 4);
    line(color, 2, 5, 13, 5);
    line(DarkenColor(color, 50), 12, 5, 12, 12);
    line(DarkenColor(color, 30), 2, 11, 12, 11);
    line(clSilver, 2, 5, 2, 11);
    // The last three strokes form the sack's neck above the box.
    line(clBlack, 4, 1, 11, 1);
    line(clBlack, 4, 2, 4, 3);
    line(clBlack, 10, 2, 10, 3);
}

}  // namespace verdane
