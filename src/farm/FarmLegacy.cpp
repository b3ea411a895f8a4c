// The farm's legacy (fixed-order) form: the farm header with its signature and the farm-level
// fields in their order, with the version gates of every file version since 6000.
#include "Common/Calendar.h"
#include "Common/FarmHeader.h"
#include "Common/FileVersion.h"
#include "Common/ProductInfo.h"
#include "Common/ReadReferences.h"
#include "Common/UUtility.h"
#include "dairy/FeedList.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Exclusions.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/FarmWalks.h"
#include "farm/General.h"
#include "farm/Notes.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "finance/ContractLists.h"
#include "finance/DairyShareList.h"
#include "finance/ExpensePlanList.h"
#include "finance/MilkContractList.h"
#include "finance/TaxYearList.h"
#include "herd/DairyBreeding.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MatingSpreadList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "land/CoverLog.h"
#include "land/Forecast.h"
#include "land/OldCoverData.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"
#include "stock/DressingOut.h"
#include "stock/LocalPrices.h"
#include "stock/Price.h"
#include "stock/PriceList.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verdane {

namespace {

template <class Visit>
void forEachMobOfFarm(TFarm& farm, Visit visit) {
    for (int p = 0; p < farm.Plans().Count(); ++p) {
        ForEachMob(*farm.Plans().GetPlan(p), visit);
    }
}

// What an old mob's conversion read from its periods before anything was converted.
struct LegacyMobReading {
    TMob* mob = nullptr;
    std::optional<std::int32_t> deaths;
    std::vector<std::pair<std::int32_t, float>> conceptusChanges;
};

LegacyMobReading readLegacyMob(TMob& mob) {
    LegacyMobReading reading{&mob, std::nullopt, {}};
    TMobPeriodList& list = mob.MobPeriods().AllUnits();
    if (const std::optional<std::int32_t> percent = mob.LegacyDeathPercent()) {
        TMobPeriod* first = list.All().First();
        const std::int32_t head = first ? first->All().NumberTot() : 0;
        reading.deaths =
            static_cast<std::int32_t>(Round(static_cast<double>(head) * *percent / 100.0));
    }
    if (mob.LegacyGainsIncludeConceptus()) {
        const TMonthList& months = mob.Cal()->Run()->Months();
        for (int m = 0; m < months.Count() && m < 12; ++m) {
            const std::int32_t code = months.GetMonth(m)->Code();
            TMobPeriodSet* set = list.GetMonthByCode(code, 0);
            TMobPeriod* first = set ? set->First() : nullptr;
            const float change =
                first ? set->Last()->All().EndPregWt() - first->All().StartPregWt() : 0.0f;
            reading.conceptusChanges.emplace_back(code, change);
        }
    }
    return reading;
}

}  // namespace

void TFarm::ConvertLegacyMobValues() {
    TFarm& farm = *this;
    TFarmData* root = rootOfOpenFarms();
    std::vector<TMob*> pending;
    forEachMobOfFarm(farm, [&pending](TMob& mob) {
        if (mob.LegacyDeathPercent() || mob.LegacyGainsIncludeConceptus()) pending.push_back(&mob);
    });
    if (pending.empty()) return;
    const CurrentVersionGuard version;
    if (root) {
        root->ResolveAllTransfers();
    } else {
        forEachMobOfFarm(farm, [](TMob& mob) { mob.MarkTransfersIn(); });
        forEachMobOfFarm(farm, [](TMob& mob) { mob.ResolveTransfersOut(); });
        forEachMobOfFarm(farm, [](TMob& mob) { mob.ResolveTransfersIn(); });
    }
    std::vector<LegacyMobReading> readings;
    readings.reserve(pending.size());
    for (TMob* mob : pending) readings.push_back(readLegacyMob(*mob));
    for (const LegacyMobReading& reading : readings) {
        TMob& mob = *reading.mob;
        if (reading.deaths) mob.Events().All().SetDeathNumber1(*reading.deaths);
        for (const auto& [code, change] : reading.conceptusChanges)
            mob.Bwg().SetByCode(code, mob.GetBwg(code) - change / 30.4f);
        mob.ForgetLegacyValues();
    }
}

namespace {

LegacyBodies g_defaultBodies;
LegacyBodies* g_bodies = &g_defaultBodies;

class LegacyLoadingScope {
public:
    explicit LegacyLoadingScope(TFarm& farm) : m_farm(farm) { m_farm.SetLoading(true); }
    ~LegacyLoadingScope() { m_farm.SetLoading(false); }
    LegacyLoadingScope(const LegacyLoadingScope&) = delete;
    LegacyLoadingScope& operator=(const LegacyLoadingScope&) = delete;

private:
    TFarm& m_farm;
};

// The price region that the farm class of files before 6305 stands for; -1 leaves it unchanged.
std::int32_t priceRegionOfFarmClass(std::int32_t farmClass) {
    switch (farmClass) {
        case 0:
        case 2:
        case 3:
        case 4:
            return 0;
        case 1:
        case 5:
        case 6:
        case 7:
        case 8:
            return 1;
        default:
            return -1;
    }
}

// "its feeds are", "its model is": what a stored field holds, for the messages of bodies that
// are not built yet. The field names of the fixed-order layout, less the F, in lower case.
std::string whatFieldHolds(std::string_view field) {
    static const std::pair<std::string_view, std::string_view> named[] = {
        {"FSupps", "supplements are"},
        {"FDSM", "DSM details are"},
        {"FAgHubID", "hub identity is"},
        {"FFutureExpansion2", "expansion plans are"}};
    for (const auto& [name, text] : named)
        if (name == field) return std::string(text);
    std::string words;
    for (std::size_t k = field.size() > 1 && field[0] == 'F' ? 1 : 0; k < field.size(); ++k) {
        const char c = field[k];
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper && !words.empty()) words += ' ';
        words += upper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return words + (!words.empty() && words.back() == 's' ? " are" : " is");
}

}  // namespace

// A class still declared as a placeholder has no fixed-order body (not built yet): the
// failure names what is missing instead of the bare "Abstract Error".
void LegacyBodies::Read(std::string_view field, TUndoObject& child, MemoryStream& s) {
    try {
        child.ReadStream(s);
    } catch (const AbstractError&) {
        throw FileError("This farm cannot be opened from the older fixed-order form yet: its " +
                        whatFieldHolds(field) + " not supported in that form.");
    }
}

void LegacyBodies::Write(std::string_view field, TUndoObject& child, MemoryStream& s) {
    try {
        child.WriteStream(s);
    } catch (const AbstractError&) {
        throw Error("This farm cannot be saved in the older fixed-order form yet: its " +
                    whatFieldHolds(field) + " not supported in that form.");
    }
}

LegacyBodies& CurrentLegacyBodies() {
    return *g_bodies;
}

LegacyBodiesOverride::LegacyBodiesOverride(LegacyBodies& bodies) : m_previous(g_bodies) {
    g_bodies = &bodies;
}

LegacyBodiesOverride::~LegacyBodiesOverride() {
    g_bodies = m_previous;
}

void TFarm::WriteStream(MemoryStream& s) {
    LegacyBodies& bodies = CurrentLegacyBodies();
    const auto write = [&bodies, &s](std::string_view field, TUndoObject& child) {
        bodies.Write(field, child, s);
    };
    WriteFarmHeaderLegacy(s, FPadding);
    write("FSavedBy", FSavedBy);
    s.WriteInt32(0);
    write("FCal", *FCal);
    write("FFarmClass", *FFarmClass);
    write("FPriceRegion", *FPriceRegion);
    write("FContracts", *FContracts);
    write("FUtilisations", *FUtilisations);
    write("FExpensePlans", *FExpensePlans);
    write("FDairyShares", *FDairyShares);
    write("FGeneral", *FGeneral);
    write("FPastureTypes", *FPastureTypes);
    write("FSchedules", *FSchedules);
    write("FFeeds", *FFeeds);
    write("FDressingOut", *FDressingOut);
    write("FMatingSpreads", *FMatingSpreads);
    write("FPlans", *FPlans);
    write("FTarget", *FTarget);
    write("FNotes", *FNotes);
    write("FPrices", *FPrices);
    write("FTaxYears", *FTaxYears);
    write("FMilkContracts", *FMilkContracts);
    write("FExclusions", *FExclusions);
    s.WriteInt32(0);
    write("FDairyRegion", *FDairyRegion);
    write("FHideMinCover", *FHideMinCover);
    s.WriteUInt8(0);
    s.WriteUInt8(0);
    write("FFutureExpansion2", *FFutureExpansion2);
    write("FMaxConc", *FMaxConc);
    write("FTerrain", *FTerrain);
    write("FFileName", *FFileName);
    write("FFileNameWithPath", *FFileNameWithPath);
    write("FScenarioName", *FScenarioName);
    write("FFonterraShares", *FFonterraShares);
    write("FExchange", *FExchange);
    write("FBreeding", *FBreeding);
    write("FMaxTemp", *FMaxTemp);
    write("FAllowWedge", *FAllowWedge);
    write("FForecast", *FForecast);
    write("FAgHubID", *FAgHubID);
}

// Files before 6302 kept the local prices in each price set. The farm takes those of the set its
// working plan's first enterprise prices with, else of the first set; an enterprise without a
// stored set (no such file stores one) falls back to the first set read from the file, not to
// the automatic set the read has just put at the head, which carries none: taking that one would
// lose the file's costs for the defaults. A chosen set that carries none leaves them as they are.
void TFarm::takeCarriedLocalPrices(TUndoObject* firstRead) {
    TUndoObject* chosen = FSchedules->First();
    if (TPlan* plan = Plan())
        if (auto* enterprise = dynamic_cast<TEnterprise*>(plan->Enterprises().First()))
            chosen = enterprise->Schedule();
    if (chosen == FSchedules->First() && chosen != firstRead) chosen = firstRead;
    auto* set = dynamic_cast<TPrice*>(chosen);
    if (set && set->LocalPricesNotUsed()) FPrices->CopyFrom(*set->LocalPricesNotUsed());
}

// The version branches in stream order; the conversions that need the whole farm (older covers,
// the mobs' values, rations and purchased crops) run once every child is read and resolved.
void TFarm::ReadStream(MemoryStream& s) {
    const ReadReferenceScope references;
    const LegacyLoadingScope loading(*this);
    ReadingFileScope version;
    LegacyBodies& bodies = CurrentLegacyBodies();
    const auto read = [&bodies, &s](std::string_view field, TUndoObject& child) {
        bodies.Read(field, child, s);
    };
    FConverted = false;

    const std::int16_t v = ReadFarmHeaderLegacy(s, version, FPadding);
    SetFileBeforeOfferedBasis(v < 6370);
    FPlans->ClearWithoutUndo();

    if (v > 6337) read("FSavedBy", FSavedBy);
    if (v > 6302) s.ReadInt32();
    if (v > 6135) read("FCal", *FCal);
    if (v > 6207)
        read("FFarmClass", *FFarmClass);
    else
        FFarmClass->SetValue(0);
    if (v > 6304) {
        read("FPriceRegion", *FPriceRegion);
    } else if (const std::int32_t region = priceRegionOfFarmClass(FFarmClass->Value());
               region >= 0) {
        FPriceRegion->SetValue(region);
    }
    if (v > 6299)
        read("FContracts", *FContracts);
    else
        FContracts->Clear();
    if (v > 6335)
        read("FUtilisations", *FUtilisations);
    else
        FUtilisations->LoadDefaults();
    if (v > 6336) {
        read("FExpensePlans", *FExpensePlans);
        read("FDairyShares", *FDairyShares);
    } else {
        FExpensePlans->AddDefaultPlans();
        FDairyShares->AddDefaultScheme();
    }

    read("FGeneral", *FGeneral);
    if (v < 6112) {
        TPlan* plan = static_cast<TPlan*>(FPlans->AddItem());
        read("FPlan", *plan);
        plan->SetLocked(false);
        plan->SetName("Plan");
        if (!plan->Blocks().PastoralList().Any() && !plan->Enterprises().Any())
            FPlans->DeleteLast();
    } else {
        read("FPastureTypes", *FPastureTypes);
        read("FSchedules", *FSchedules);
        read("FFeeds", *FFeeds);
        read("FDressingOut", *FDressingOut);
        if (v > 6312) read("FMatingSpreads", *FMatingSpreads);
        read("FPlans", *FPlans);
    }
    // Older files have no spread list.
    if (v <= 6312) FMatingSpreads->AddDefaultSpread();

    std::vector<std::int32_t> convertedPoints;
    std::vector<float> convertedCovers;
    if (v < 6112) {
        TPlan* plan = static_cast<TPlan*>(FPlans->AddItem());
        read("FPlan", *plan);
        plan->SetLocked(false);
        plan->SetName(FPlans->Count() == 1 ? "Plan" : "Actual");
        // The old target covers of the general options become cover points of the working plan,
        // once its older covers are converted (which clears its log).
        const TMonthRange& run = *FCal->Run();
        for (int m = 1; m <= 12; ++m) {
            const float cover = FGeneral->GetTargetEndCoverM(m);
            const TMonth* month = run.GetCalMonth(m);
            if (cover <= 0.0f || !month) continue;
            convertedPoints.push_back(month->EndDateInt());
            convertedCovers.push_back(cover);
        }
        if (const TMonth* first = run.Months().First()) {
            const float start = FGeneral->GetTargetStartCoverM(first->Month());
            if (start > 0.0f) plan->Blocks().PastoralList().SetInitialCover(start);
        }
    }
    FPlans->Normalise();

    const bool hasTarget = v > 6122;
    if (hasTarget) read("FTarget", *FTarget);
    if (v > 6125)
        read("FNotes", *FNotes);
    else
        FNotes->Clear();
    TUndoObject* firstRead = FSchedules->First();
    FSchedules->EnsureAutoPriceExists(true);
    if (v > 6301)
        read("FPrices", *FPrices);
    else
        takeCarriedLocalPrices(firstRead);
    for (int i = 0; i < FSchedules->Count(); ++i) FSchedules->GetPrice(i)->FreeLocalPrices();
    if (v < 6602) FExpensePlans->UpdateModelPrices();
    if (v > 6308)
        read("FTaxYears", *FTaxYears);
    else
        FTaxYears->AddDefaultYears();
    // Files from 6325 to 6353 hold the old price-year layout, which the list reads by the version.
    if (v >= 6325)
        read("FMilkContracts", *FMilkContracts);
    else
        FMilkContracts->AddDefaultContracts();
    for (int i = 0; i < FPlans->Count(); ++i) FPlans->GetPlan(i)->ResolveFeedsEtc();
    resolveMilkContracts(false);
    resolveWedgeGrazings();
    FCapValMonthCode->SetValue(lastRunMonthCode());
    if (v > 6303) read("FExclusions", *FExclusions);
    if (v > 6305) {
        s.ReadInt32();
        read("FDairyRegion", *FDairyRegion);
        if (v > 6320 && v < 6337) read("FDairyShares", *FDairyShares);
        read("FHideMinCover", *FHideMinCover);
        s.ReadUInt8();
        s.ReadUInt8();
        read("FFutureExpansion2", *FFutureExpansion2);
    }
    if (v > 6365) read("FMaxConc", *FMaxConc);
    if (v > 6343)
        read("FTerrain", *FTerrain);
    else
        FTerrain->SetValue(0);
    if (v < 6307 || Name().empty())
        SetName(FPadding < 1 ? FarmNameFromFileName(FileName()) : FTmpName);
    if (v > 6349) {
        read("FFileName", *FFileName);
        read("FFileNameWithPath", *FFileNameWithPath);
    }
    if (v > 6381) read("FScenarioName", *FScenarioName);
    if (v > 6382) read("FFonterraShares", *FFonterraShares);
    if (v > 6385) read("FExchange", *FExchange);
    if (v > 6387)
        read("FBreeding", *FBreeding);
    else
        FBreeding->SetDefaults();
    if (v > 6368) read("FMaxTemp", *FMaxTemp);
    if (v > 6402) read("FAllowWedge", *FAllowWedge);
    if (v > 6507) read("FForecast", *FForecast);
    if (v > 6600) read("FAgHubID", *FAgHubID);

    checkCalendarYears();
    checkRunCost();
    for (int i = 0; i < FPlans->Count(); ++i)
        ConvertOldCovers(*FPlans->GetPlan(i), TCoverForm::cfLegacy, v);
    for (std::size_t k = 0; k < convertedPoints.size(); ++k)
        Plan()->Covers().SetMassOn(convertedPoints[k], convertedCovers[k]);
    // The conversion of a file without a target reads the working plan's end covers, so it runs
    // once every child is read.
    if (!hasTarget) FTarget->Convert(convertedPoints);
    // Reading periods runs the herd: only once the whole farm is read and resolved, reading
    // every mob before converting any, so that the order of the mobs in the file does not count.
    ConvertLegacyMobValues();
    if (v < 6122) ConvertOldRations(*this);
    // After the plans are read, so that whole milk is kept while a supplement holds it.
    FFeeds->SortByFeedClass();
    FFeeds->RemoveWholeMilk();
    if (ConvertPurchasedCrops(*this)) m_purchasedCropsSplit = true;
}

namespace {

// Runs a legacy save with the program's version stamped in SavedBy; a save that fails puts back
// the stamp and the saved state it found, so that the farm is left as it was.
template <class Save>
void saveStamped(TFarm& farm, Save save) {
    const std::string savedBy = farm.SavedBy();
    const bool saved = farm.Saved();
    farm.SetSavedBy(GetVersionString());
    try {
        save();
    } catch (...) {
        farm.SetSavedBy(savedBy);
        if (!farm.ReadOnly()) farm.SetSaved(saved);
        throw;
    }
    farm.SetSaved(true);
}

}  // namespace

void TFarm::SaveToFile(const std::string& fileName) {
    saveStamped(*this, [&] { TFarmObject::SaveToFile(fileName); });
}

void TFarm::SaveToZipFile(const std::string& fileName) {
    saveStamped(*this, [&] { TFarmObject::SaveToZipFile(fileName); });
}

void TFarm::SaveInOldFormat(const std::string& fileName) {
    const WriteFileVersionGuard version(OldFormatFileVersion);
    SaveToZipFile(fileName);
}

}  // namespace verdane
