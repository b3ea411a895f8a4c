#include "console/UGenerator.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/SharedTypes.h"
#include "Common/UndoDaily.h"
#include "Common/UndoObject.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/FeedList.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/General.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "herd/DairyMating.h"
#include "herd/Death.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/MobList.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/PriceList.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

#include <array>
#include <initializer_list>
#include <string>

namespace verdane {

namespace {

constexpr int Systems = 5;

// The seven farms: systems 1 and 2, 3 wet and dry, 4 wet and dry, 5.
enum class Variant { s1, s2, s3Wet, s3Dry, s4Wet, s4Dry, s5 };

Variant variantOf(int system, bool dry) {
    switch (system) {
        case 1:
            return Variant::s1;
        case 2:
            return Variant::s2;
        case 3:
            return dry ? Variant::s3Dry : Variant::s3Wet;
        case 4:
            return dry ? Variant::s4Dry : Variant::s4Wet;
        default:
            return Variant::s5;
    }
}

// A day of the season: months June to December fall in the start year, January to May in the
// next unless nextYear says so explicitly for a date.
struct SeasonDay {
    int month;
    int day;
    bool nextYear = false;
};

double dateIn(std::int32_t startYear, SeasonDay d) {
    return EncodeDate(startYear + (d.nextYear ? 1 : 0), d.month, d.day);
}

// The month code of the season's month m (1 to 12).
std::int32_t seasonCode(std::int32_t startYear, int month) {
    return (month >= 6 ? startYear : startYear + 1) * 100 + month;
}

// Twelve values by season month, June first; 0 sets nothing.
using SeasonMonths = std::array<float, 12>;

int seasonMonth(int index) {
    return index < 7 ? index + 6 : index - 6;
}

// The season's daily pasture growth of the block, kg DM/ha/day, June first.
constexpr SeasonMonths Growth = {18, 15, 30, 60, 65, 51, 53, 51, 46, 38, 31, 26};

struct NitrogenRow {
    SeasonDay start;
    std::int32_t days;
    float rate;
};

// Nitrogen applications by variant: start, days, kg N/ha.
const std::array<std::initializer_list<NitrogenRow>, 7> Nitrogen = {{
    {{{6, 19}, 61, 20}, {{8, 19}, 61, 20}, {{11, 19}, 61, 20}, {{3, 27, true}, 61, 20}},
    {{{6, 19}, 61, 30}, {{8, 19}, 61, 30}, {{11, 19}, 61, 30}, {{3, 27, true}, 61, 30}},
    {{{6, 5}, 61, 30}, {{8, 19}, 61, 30}, {{1, 11, true}, 59, 30}, {{1, 30, true}, 61, 30}},
    {{{6, 5}, 61, 30}, {{8, 19}, 61, 30}, {{11, 15}, 30, 30}, {{1, 30, true}, 61, 30}},
    {{{6, 19}, 61, 30},
     {{8, 19}, 61, 30},
     {{11, 2}, 30, 30},
     {{2, 17, true}, 38, 30},
     {{4, 16, true}, 46, 30}},
    {{{6, 19}, 61, 30},
     {{8, 19}, 61, 30},
     {{11, 2}, 30, 30},
     {{1, 1, true}, 40, 30},
     {{4, 16, true}, 46, 30}},
    {{{6, 19}, 61, 30},
     {{8, 19}, 61, 30},
     {{11, 19}, 61, 30},
     {{1, 30, true}, 61, 40},
     {{3, 27, true}, 61, 30}},
}};

constexpr const char* Cows = "Cows";
constexpr const char* BobbyCalves = "Bobby Calves";
constexpr const char* HeiferCalves = "Heifer Calves";
constexpr const char* HeiferCalvesOff = "Heifer Calves off farm";
constexpr const char* Heifers = "1-Year Heifers";
constexpr const char* PastureSilage = "Pasture Silage";
constexpr const char* MaizeBought = "Maize bought";
// Crude protein, % of DM, of the bought feeds: maize silage and a calf meal as feed tables
// give them, so that the nitrogen balance counts what the farm buys.
constexpr float MaizeCrudeProtein = 8.0f;
constexpr float CalfMealCrudeProtein = 18.0f;

struct MobRow {
    const char* name;
    TSexType sex;
    bool mixedAge;
    std::int32_t startAge;
    TOwnership ownership;
    SeasonMonths gain;  // kg/day
};

const std::array<MobRow, 5> Mobs = {{
    {Cows, TSexType::sxDairyHeifer, true, 0, TOwnership::osNormal, {}},
    {BobbyCalves,
     TSexType::sxMixedDairy,
     false,
     -3,
     TOwnership::osNormal,
     {0, 0.6f, 0.6f, 0.6f, 0.6f, 0, 0, 0, 0, 0, 0, 0}},
    {HeiferCalves,
     TSexType::sxDairyHeifer,
     false,
     -3,
     TOwnership::osNormal,
     {0, 0.6f, 0.6f, 0.6f, 0.6f, 0.7f, 0, 0, 0, 0, 0, 0}},
    {HeiferCalvesOff,
     TSexType::sxDairyHeifer,
     false,
     -3,
     TOwnership::osGrazedOff,
     {0, 0, 0, 0, 0, 0.6f, 0.6f, 0.7f, 0.7f, 0.8f, 0.8f, 0.7f}},
    {Heifers,
     TSexType::sxDairyHeifer,
     false,
     9,
     TOwnership::osGrazedOff,
     {0.6f, 0.5f, 0.4f, 0.4f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0, 0}},
}};

using BySystem = std::array<std::int32_t, Systems>;

constexpr BySystem OpeningCows = {260, 300, 350, 400, 480};
constexpr BySystem OpeningHeifers = {57, 66, 77, 88, 105};
constexpr BySystem SecondDeaths = {1, 1, 2, 2, 2};
constexpr BySystem FirstSales = {10, 10, 10, 18, 18};
constexpr BySystem SecondSales = {10, 10, 18, 18, 18};
constexpr BySystem LastSales = {23, 26, 34, 33, 43};
constexpr std::array<SeasonDay, Systems> CowMatings = {
    {{10, 19}, {10, 19}, {10, 10}, {10, 5}, {10, 5}}};
constexpr std::array<SeasonDay, Systems> DryOffs = {
    {{5, 14, true}, {5, 21, true}, {5, 19, true}, {5, 31, true}, {5, 31, true}}};
constexpr std::array<SeasonDay, Systems> HeiferMatings = {
    {{10, 9}, {10, 9}, {10, 9}, {10, 5}, {10, 5}}};

// The cows' pasture intake, kg DM per cow per day, by intake row (1, 2, 3, 4 wet, 4 dry, 5).
struct IntakeRow {
    SeasonMonths lactating;
    SeasonMonths dry;
};

const std::array<IntakeRow, 6> PastureIntake = {{
    {{0, 9.8f, 10, 16, 18, 17, 16, 16, 15, 14, 13.1f, 11.3f}, {8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 7}},
    {{0, 8.7f, 11, 16, 19, 17, 16, 16, 15, 13.4f, 10.9f, 9.5f},
     {6, 6, 8, 8, 8, 8, 8, 5, 5, 5, 5, 5}},
    {{0, 8.5f, 10.9f, 13, 18.5f, 17.5f, 17, 15.5f, 14, 12, 11, 10},
     {5, 5, 5, 5, 8, 8, 8, 5, 5, 5, 5, 5}},
    {{0, 9.9f, 11.8f, 14.4f, 14.3f, 14.9f, 13.7f, 13.2f, 12.7f, 11.6f, 9.2f, 8.5f},
     {5, 5, 5, 5, 5, 5, 5, 3, 3, 3, 3, 3}},
    {{0, 9.9f, 11.8f, 14.4f, 14.4f, 15, 13, 12, 11, 11.3f, 9.2f, 8.5f},
     {5, 5, 5, 5, 5, 5, 5, 3, 3, 3, 3, 3}},
    {{0, 5.7f, 8.4f, 13, 17.5f, 17.3f, 14.7f, 10.3f, 10.5f, 12.1f, 10.7f, 7},
     {3, 3, 3, 5, 5, 5, 5, 3, 3, 3, 3, 3}},
}};

int intakeRowOf(Variant variant) {
    switch (variant) {
        case Variant::s1:
            return 0;
        case Variant::s2:
            return 1;
        case Variant::s3Wet:
        case Variant::s3Dry:
            return 2;
        case Variant::s4Wet:
            return 3;
        case Variant::s4Dry:
            return 4;
        case Variant::s5:
            return 5;
    }
    return 0;
}

// A supplement of the cows: the feed, its opening stock (t DM), DM removed per cow per day.
struct SupplementRow {
    const char* feed;
    float opening;
    SeasonMonths lactating;
    SeasonMonths dry;
};

const std::array<std::initializer_list<SupplementRow>, 7> Supplements = {{
    {{PastureSilage, 40, {0, 3, 3, 0, 0, 0, 0, 0, 0, 2, 2, 2}, {}}},
    {{PastureSilage, 40, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}, {}},
     {MaizeBought,
      20,
      {0, 4, 4, 3, 0, 0, 0, 0, 0, 1.1f, 3, 3},
      {3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}}},
    {{MaizeBought,
      300,
      {0, 5, 5, 5, 0, 1, 1.5f, 2.5f, 3, 4.7f, 5, 5},
      {4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 3}}},
    {{MaizeBought,
      300,
      {0, 5, 5, 5, 0, 1, 1.5f, 2.5f, 3, 4.7f, 5, 5},
      {4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 3}}},
    {{MaizeBought,
      600,
      {0, 6, 7, 6, 5, 4, 5, 5, 5, 6, 8, 9},
      {4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 4}}},
    {{MaizeBought,
      600,
      {0, 6, 7, 6, 5, 4, 5, 6, 6, 6, 8, 9},
      {4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 4}}},
    {{MaizeBought,
      1200,
      {0, 9, 9, 6, 2, 2, 4.7f, 9, 9, 6, 6, 8},
      {6, 6, 6, 5, 0, 0, 0, 0, 0, 0, 0, 6}}},
}};

constexpr std::array<float, Systems> MaizeEnergy = {10.0f, 10.0f, 10.5f, 10.7f, 11.2f};

// Calls set(code, value) for every season month with a value.
template <class Set>
void forEachMonth(std::int32_t startYear, const SeasonMonths& values, Set set) {
    for (int i = 0; i < 12; ++i)
        if (values[static_cast<std::size_t>(i)] != 0.0f)
            set(seasonCode(startYear, seasonMonth(i)), values[static_cast<std::size_t>(i)]);
}

template <class Event>
Event& addEvent(TMob& mob, double date) {
    auto& event = static_cast<Event&>(*mob.Events().AddEvent(Event::Info));
    event.SetEventDate(date);
    return event;
}

void addDeath(TMob& mob, double date, std::int32_t number) {
    auto& death = addEvent<TDeath>(mob, date);
    death.Sell().SetVerb(TSaleVerb::svNumber);
    death.Sell().SetNumber(number);
}

TSale& addSale(TMob& mob, double date) {
    auto& sale = addEvent<TSale>(mob, date);
    sale.SetSaleDest(TSaleDest::sdWorks);
    return sale;
}

void addDryOff(TMob& mob, double date, TDryOffState state) {
    addEvent<TNewDryOff>(mob, date).SetNewState(state);
}

void addTransfer(TMob& mob, double date, TSaleVerb verb, float amount, const char* destination) {
    auto& transfer = addEvent<TTransferOut>(mob, date);
    transfer.SetSource(TSaleSource::dpsAll);
    transfer.Sell().SetVerb(verb);
    transfer.Sell().SetAmount(amount);
    transfer.SetRuleType(TSaleRuleType::rtAboveWt);
    transfer.Dest().SetName(destination);
}

// Calf rules and conception of both matings of the cows.
void setUpMating(TDairyMating& mating) {
    mating.SetMated(true);
    TDestMobList& female = mating.CalvingMobFemale1();
    TDestMobRule& kept = *female.AddRule();
    kept.SetMobName(HeiferCalves);
    kept.SetVerb(TDestMobVerb::dmvNumber);
    kept.SetNumber(57);
    female.AddRule()->SetMobName(BobbyCalves);
    mating.CalvingMobMale1().AddRule()->SetMobName(BobbyCalves);
    TMatingPeriodList& weeks = mating.Spread().Weeks();
    for (int i = 0; i < weeks.Count(); ++i) {
        weeks.GetPeriod(i)->SetConcPctByMethod(1, 55.0f);
        weeks.GetPeriod(i)->SetConcPctByMethod(0, 55.0f);
    }
    // As the mating screens end an edit: the spare week's records, which hold no calving, go
    // (a save would drop them, and the farm read back would show a week fewer).
    if (mating.Spread().Records().DeleteEmpties()) mating.Spread().TouchSets();
}

TFeed& requireFeed(TFarm& farm, const char* name) {
    TFeed* feed = farm.Feeds().FindByName(name);
    if (!feed) throw Error(std::string("The standard farm needs the feed \"") + name + "\".");
    return *feed;
}

}  // namespace

void TFarmGenerator::FillStandardFarm(TFarm& AFarm, int AIndex, bool Dry,
                                      std::int32_t StartYear) const {
    if (AIndex < 1 || AIndex > Systems) throw Error("The standard farm system must be 1 to 5.");
    const auto system = static_cast<std::size_t>(AIndex - 1);
    const Variant variant = variantOf(AIndex, Dry);
    const auto row = static_cast<std::size_t>(variant);
    const SuspendGuard suspended(AFarm);

    // 1-4: an empty short-term farm named after the system, with its default libraries.
    AFarm.Clear();
    AFarm.FarmCal()->Run()->SetStart1Code(StartYear * 100 + 6);
    AFarm.FarmCal()->Display()->SetStart1Code(StartYear * 100 + 6);
    AFarm.General().SetLongTerm(false);
    std::string name = "System " + std::to_string(AIndex);
    if (AIndex == 3 || AIndex == 4) name += Dry ? " dry" : " wet";
    AFarm.SetName(name);
    AFarm.SetHasDefaultName(true);
    AFarm.LoadDefaultLibraries();
    AFarm.General().SetLastUsedFileName("");
    AFarm.SetConverted(false);
    AFarm.SetSaved(false);
    AFarm.SetDairyRegion(static_cast<std::uint8_t>(TDairyRegion::drWaikato));
    // A new farm's libraries hold no feeds: the calf feeds and the silage the farm makes are
    // added here.
    TFeedList& feeds = AFarm.Feeds();
    feeds.EnsureCalfFeeds();
    if (!feeds.FindByName(PastureSilage))
        feeds.AddFeed(PastureSilage, TFeedClass::fcConserved, "tonnes DM", 1000.0f, 100.0f, 10.8f,
                      100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0);

    // 5-6: the bought maize and the dairy utilisation pattern.
    TFeed* maize = feeds.AddFeed(
        MaizeBought, TFeedClass::fcBought, "tonnes DM", 1000.0f, 100.0f, MaizeEnergy[system], 85.0f,
        65.0f, variant == Variant::s5 ? 35.0f : 49.0f, 0.0f, 340.0f, 0.0f, 0.0f, 0.0f, 1);
    maize->SetCrudeProtein(MaizeCrudeProtein);
    if (auto* pattern =
            static_cast<TUtilisation*>(AFarm.Utilisations().FindByName("Dairy Default"))) {
        pattern->SetByMonth(5, 95.0f);
        for (const int month : {6, 7, 8}) pattern->SetByMonth(month, 90.0f);
        pattern->SetByMonth(9, 95.0f);
    }

    // 7-9: one pastoral block with its growth, silage crop and nitrogen.
    TPlan& plan = *AFarm.Plan();
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    auto& block = *static_cast<TPastoralBlock*>(blocks.AddItem());
    block.SetPastureType(AFarm.PastureTypes().FindByName("North Island"));
    block.SetArea(100.0f);
    forEachMonth(StartYear, Growth, [&](std::int32_t code, float rate) {
        block.PGRDaily().SetDailyByMonth(code, 0, rate);
    });
    if (AIndex <= 2) {
        TFeed& silage = requireFeed(AFarm, PastureSilage);
        TCrop& crop = block.Crops().AddCrop(silage);
        silage.SetHasResidual(false);
        crop.SetDate1(dateIn(StartYear, {10, 10}));
        crop.SetDate2(dateIn(StartYear, {11, 29}));
        crop.SetRawYieldPerHa(2.5f);
        crop.SetArea(AIndex == 1 ? 18.0f : 7.6f);
    }
    for (const NitrogenRow& n : Nitrogen[row]) {
        auto& nitrogen = *static_cast<TNitrogen*>(block.Nitrogen().AddItem());
        nitrogen.SetDate1(dateIn(StartYear, n.start));
        nitrogen.SetDays(n.days);
        nitrogen.SetRate(n.rate);
        nitrogen.SetResponse(10.0f);
        nitrogen.SetArea(100.0f);
        nitrogen.SetFertType(TFertType::ftUrea);
    }

    // 10: the dairy enterprise's five mobs.
    TEnterprise& enterprise = *plan.Enterprises().FindOrCreateEnterprise(TSpecies::spDairy);
    std::array<TDairy*, 5> mobs{};
    for (std::size_t i = 0; i < Mobs.size(); ++i) {
        const MobRow& mobRow = Mobs[i];
        auto& mob = *static_cast<TDairy*>(enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy));
        mob.MobClass().DamBreed().SetBreed(TBreedType::brFriesianX);
        mob.MobClass().SireBreed().SetBreed(TBreedType::brFriesianX);
        mob.Names().SetByCode(StartYear * 100 + 6, mobRow.name);
        mob.MobClass().Sex().SetSex(mobRow.sex);
        mob.SetMixedAge(mobRow.mixedAge);
        if (!mobRow.mixedAge) mob.SetStartAge(mobRow.startAge);
        if (mobRow.ownership != TOwnership::osNormal) mob.SetOwnership(mobRow.ownership);
        forEachMonth(StartYear, mobRow.gain,
                     [&](std::int32_t code, float gain) { mob.SetBwg(code, gain); });
        mobs[i] = &mob;
    }
    TDairy& cows = *mobs[0];
    TDairy& heiferCalves = *mobs[2];
    TDairy& heifers = *mobs[4];
    cows.BV().SetBW(90.0);
    mobs[1]->SetSellBobbies(true);
    heifers.SetAdjustMatureWt(0.95f);

    // 11: opening herds; the calf mobs fill through the calf rules only.
    const double runStart = AFarm.FarmCal()->Run()->StartDate();
    TPurchase& openingCows = cows.Events().Initial();
    openingCows.SetEventDate(runStart);
    openingCows.SetNumber(OpeningCows[system]);
    openingCows.SetLiveWt(480.0f);
    openingCows.SetBCS(4.5f);
    TPurchase& openingHeifers = heifers.Events().Initial();
    openingHeifers.SetEventDate(runStart);
    openingHeifers.SetNumber(OpeningHeifers[system]);
    openingHeifers.SetLiveWt(240.0f);

    // 12: the cows' deaths and sales.
    addDeath(cows, dateIn(StartYear, {9, 16}), 2);
    addDeath(cows, dateIn(StartYear, {10, 16}), SecondDeaths[system]);
    TSale& first = addSale(cows, dateIn(StartYear, {3, 16, true}));
    first.Sell().SetVerb(TSaleVerb::svNumber);
    first.Sell().SetNumber(FirstSales[system]);
    TSale& second = addSale(cows, dateIn(StartYear, {4, 16, true}));
    second.Sell().SetVerb(TSaleVerb::svNumber);
    second.Sell().SetNumber(SecondSales[system]);
    second.SetSource(TSaleSource::dpsEmpty);
    second.SetRuleType(TSaleRuleType::rtBelowWt);
    TSale& third = addSale(cows, dateIn(StartYear, {5, 1, true}));
    third.Sell().SetVerb(TSaleVerb::svAll);
    third.SetSource(TSaleSource::dpsEmpty);
    TSale& fourth = addSale(cows, dateIn(StartYear, {5, 16, true}));
    fourth.Sell().SetVerb(TSaleVerb::svNumber);
    fourth.Sell().SetNumber(LastSales[system]);

    // 13: this season's mating and the one the opening herd carries.
    const SeasonDay matingDay = CowMatings[system];
    setUpMating(addEvent<TDairyMating>(cows, dateIn(StartYear, matingDay)));
    TDairyMating& carried = *openingCows.Matings().AddMating();
    carried.SetEventDate(dateIn(StartYear - 1, matingDay));
    carried.SetMated(true);
    carried.SetNumMated(OpeningCows[system]);
    setUpMating(carried);

    // 14-15: dry-offs and transfers.
    if (AIndex == 1) addDryOff(cows, dateIn(StartYear, {4, 23, true}), TDryOffState::dosOAD);
    if (AIndex == 2) addDryOff(cows, dateIn(StartYear, {5, 10, true}), TDryOffState::dosOAD);
    addDryOff(cows, dateIn(StartYear, DryOffs[system]), TDryOffState::dosDry);
    addTransfer(heiferCalves, dateIn(StartYear, {11, 15}), TSaleVerb::svNumber, 120.0f,
                HeiferCalvesOff);
    addTransfer(heifers, dateIn(StartYear, {5, 1, true}), TSaleVerb::svAll, 0.0f, Cows);

    // 16: the blocks' opening state.
    blocks.SetInitialCover(2300.0f);
    blocks.SetInitialPctGreen(80.2f);
    blocks.SetInitialPctDead(19.8f);
    blocks.SetInitialControl(0.0f);

    // 17: the cows' pasture intake.
    TDairyIntake& cowIntake = cows.Intake();
    cowIntake.SetHasBeenEdited(true);
    const IntakeRow& pasture = PastureIntake[static_cast<std::size_t>(intakeRowOf(variant))];
    forEachMonth(StartYear, pasture.lactating, [&](std::int32_t code, float dm) {
        cowIntake.Past().SetDMRemoved(TDairyState::dsLact, code, 0, dm);
    });
    forEachMonth(StartYear, pasture.dry, [&](std::int32_t code, float dm) {
        cowIntake.Past().SetDMRemoved(TDairyState::dsDry, code, 0, dm);
    });

    // 18: the cows' supplements.
    for (const SupplementRow& supplement : Supplements[row]) {
        TFeed& feed = requireFeed(AFarm, supplement.feed);
        // A conserved feed cannot be bought: marked as bought automatically, a read would take
        // the farm for an old file and split the feed into a bought version.
        if (feed.CanBuy()) feed.SetAutoBuy(true);
        plan.Supps().FindOrCreateByFeed(feed)->SetOpenOnHand(supplement.opening);
        TDairyFeed& line = *cowIntake.Feeds().FindOrCreateByType(&feed);
        forEachMonth(StartYear, supplement.lactating,
                     [&](std::int32_t code, float dm) { line.Lact().SetDMRemoved(code, 0, dm); });
        forEachMonth(StartYear, supplement.dry,
                     [&](std::int32_t code, float dm) { line.Dry().SetDMRemoved(code, 0, dm); });
    }

    // 19: the heifer calves' feeding.
    TDairyIntake& calfIntake = heiferCalves.Intake();
    calfIntake.SetHasBeenEdited(true);
    calfIntake.Past().SetDMRemoved(TDairyState::dsLact, seasonCode(StartYear, 11), 0, 2.9f);
    const auto feedCalves = [&](const char* name,
                                std::initializer_list<std::pair<int, float>> fed) {
        TFeed& feed = requireFeed(AFarm, name);
        feed.SetAutoBuy(true);
        TDairyFeed& line = *calfIntake.Feeds().FindOrCreateByType(&feed);
        // The amounts count a milk feed as the feeds table does: litres of one kg.
        for (const auto& [month, dm] : fed)
            line.Lact().SetStoredRemoved(seasonCode(StartYear, month), 0, dm);
    };
    feedCalves("Calf Meal", {{8, 0.1f}, {9, 0.2f}, {10, 0.4f}});
    requireFeed(AFarm, "Calf Meal").SetCrudeProtein(CalfMealCrudeProtein);
    feedCalves("Milk Replacer", {{9, 3.8f}, {10, 3.9f}});

    // 20: the heifers' mating.
    addEvent<TDairyMating>(heifers, dateIn(StartYear, HeiferMatings[system]));

    for (TDairy* mob : mobs) mob->Events().RefreshSets();

    // What every read of a farm file makes sure of, so that the farm saved and opened again is
    // the farm made here: the automatic price set, the capital value month at the end of the run
    // and the feeds in class order.
    AFarm.Schedules().EnsureAutoPriceExists();
    AFarm.SetCapValMonthCode(AFarm.FarmCal()->Run()->Months().Last()->Code());
    AFarm.Feeds().SortByFeedClass();
}

void TFarmGenerator::FlattenCoverTo(TFarm& AFarm, float ACov) const {
    const SuspendGuard farmSuspended(AFarm);
    TPlan& plan = *AFarm.Plan();
    const SuspendGuard planSuspended(plan);
    plan.Blocks().PastoralList().SetInitialCover(ACov);
    TCoverLog& covers = plan.Covers();
    for (int i = covers.Count() - 1; i >= 0; --i) covers.DeleteItem(i);
}

}  // namespace verdane
