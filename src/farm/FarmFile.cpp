#include "farm/FarmFile.h"

#include "Common/Calendar.h"
#include "Common/FarmFileForm.h"
#include "Common/FileVersion.h"
#include "Common/Helpdesk.h"
#include "Common/ProductInfo.h"
#include "Common/ReadBudget.h"
#include "Common/ReadReferences.h"
#include "Common/UUtility.h"
#include "dairy/FeedList.h"
#include "dairy/SupplementList.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "farm/RunCost.h"
#include "farm/Warnings.h"
#include "finance/MilkContractList.h"
#include "land/OldCoverData.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Strings.h"
#include "stock/BVYears.h"
#include "stock/PriceList.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace verdane {

namespace {

// The longest run a farm file may hold. The window's Extend stops at 60 months, but farms of up
// to twenty seasons are written by the batch tools and run from the console; a longer stored run
// would make every mob and block of a small file allocate the model's results for up to 100 years.
constexpr std::int32_t MaxFarmRunMonths = 240;

bool g_fileBeforeOfferedBasis = false;

// Clears the farm's loading flag in every outcome.
class FarmLoadingScope {
public:
    explicit FarmLoadingScope(TFarm& farm) : m_farm(farm) { m_farm.SetLoading(true); }
    ~FarmLoadingScope() { m_farm.SetLoading(false); }
    FarmLoadingScope(const FarmLoadingScope&) = delete;
    FarmLoadingScope& operator=(const FarmLoadingScope&) = delete;

private:
    TFarm& m_farm;
};

// Sets the padding count, and puts back 0 in every outcome.
class PaddingScope {
public:
    PaddingScope(TFarm& farm, int padding) : m_farm(farm) { m_farm.SetPadding(padding); }
    ~PaddingScope() { m_farm.SetPadding(0); }
    PaddingScope(const PaddingScope&) = delete;
    PaddingScope& operator=(const PaddingScope&) = delete;

private:
    TFarm& m_farm;
};

// Sets the name given to a farm stored without one, and puts back empty in every outcome.
class TmpNameScope {
public:
    TmpNameScope(TFarm& farm, std::string_view name) : m_farm(farm) { m_farm.SetTmpName(name); }
    ~TmpNameScope() { m_farm.SetTmpName(""); }
    TmpNameScope(const TmpNameScope&) = delete;
    TmpNameScope& operator=(const TmpNameScope&) = delete;

private:
    TFarm& m_farm;
};

void setFileNames(TFarm& farm, const std::string& fileName) {
    farm.SetFileNameWithPath(fileName);
    farm.SetFileName(FileNameWithoutFolders(fileName));
}

// Builds whose saves may have damaged crops and feeding.
constexpr std::string_view FaultyBuilds[] = {"6.3.53", "6.3.54", "6.3.55", "6.3.56",
                                             "6.3.57", "6.3.58", "6.3.59", "6.3.60"};

void warnOfFaultyBuild(const std::string& savedBy) {
    const std::string_view build = std::string_view(savedBy).substr(0, 6);
    if (std::find(std::begin(FaultyBuilds), std::end(FaultyBuilds), build) ==
        std::end(FaultyBuilds))
        return;
    // Blocks hold no crops yet, so the crop check is never asked for.
    const std::string helpdesk = HelpdeskLine();
    const std::string helpSentence =
        helpdesk.empty() ? std::string()
                         : " \r\rIf you need any help please call " + helpdesk + ". Thanks.";
    WarningHandler::Warn(
        "Warning - this farm was last saved by Verdane Dairy build " + savedBy +
        ". This version contained a problem which may have affected your crops and feeding. "
        "\r\rYou may want to check that the correct supplements appear in the performance "
        "screen." +
        helpSentence);
}

void warnOfSplitCrops() {
    WarningHandler::Warn(
        "Crop and conservation feed types can no longer be purchased. \rExisting feeds that were "
        "both bought and produced have now been split into separate feeds.");
}

}  // namespace

bool FileBeforeOfferedBasis() {
    return g_fileBeforeOfferedBasis;
}
void SetFileBeforeOfferedBasis(bool on) {
    g_fileBeforeOfferedBasis = on;
}

std::string FileNameWithoutFolders(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Members of TFarm that belong to its files -------------------------------------------------------

void TFarm::checkCalendarYears() const {
    for (const TMonthRange* range : {FCal->Run(), FCal->Display()}) {
        const std::int32_t code = range->Start1Code();
        const std::int32_t year = code / 100;
        const std::int32_t month = code % 100;
        if (year < 1900 || year > 2200 || month < 1 || month > 12)
            throw FileError("Invalid calendar range");
    }
    const std::int32_t months = FCal->Run()->Count();
    if (months > MaxFarmRunMonths)
        throw FileError("The run range of " + std::to_string(months) + " months is longer than " +
                        std::to_string(MaxFarmRunMonths) + " months, the longest a farm runs.");
}

void TFarm::checkRunCost() {
    if (const std::size_t body = ReadBodyBytes()) CheckRunCost(*this, body);
}

void TFarm::afterRead(bool tagged) {
    // First, while the lists hold the file's order: the sort and the conversions below move
    // and delete items.
    RebindReplacedReferences(*this);
    checkCalendarYears();
    checkRunCost();
    FSchedules->EnsureAutoPriceExists(true);
    // Both forms store the breeding-value years by index; unresolved, a JSON read would fall
    // back to the default years and change the herd's results.
    if (TBVYears* years = WorkingPlanBV()) years->Resolve();
    resolveMilkContracts(tagged);
    resolveWedgeGrazings();
    for (int i = 0; i < FPlans->Count(); ++i)
        ConvertOldCovers(*FPlans->GetPlan(i), tagged ? TCoverForm::cfTagged : TCoverForm::cfJSON,
                         ReadFileVersion());
    FFeeds->SortByFeedClass();
    if (Name().empty()) SetName(FPadding < 1 ? FarmNameFromFileName(FileName()) : FTmpName);
    FCapValMonthCode->SetValue(lastRunMonthCode());
    if (ConvertPurchasedCrops(*this)) m_purchasedCropsSplit = true;
}

void TFarm::resolveWedgeGrazings() {
    for (int i = 0; i < FPlans->Count(); ++i) {
        TEnterpriseList& enterprises = FPlans->GetPlan(i)->Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e) enterprises.GetEnterprise(e)->Resolve();
    }
}

void TFarm::resolveMilkContracts(bool workingPlanOnly) {
    FMilkContracts->UpdateNames();
    const int count = FPlans->Count();
    for (int i = workingPlanOnly ? count - 1 : 0; i >= 0 && i < count; ++i)
        FPlans->GetPlan(i)->ResolveMilkContracts();
}

void TFarm::WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                      std::string_view code) {
    SetSavedBy(GetVersionString());
    TFarmObject::WriteJSON(out, tag, indent, comma, code);
}

char TFarm::ReadJSON(MemoryStream& s) {
    const ReadReferenceScope references;
    const FarmLoadingScope loading(*this);
    const ReadingFileScope version;
    const char end = TFarmObject::ReadJSON(s);
    afterRead(false);
    return end;
}

void TFarm::LoadFromFile(const std::string& fileName) {
    m_purchasedCropsSplit = false;
    {
        const SuspendGuard suspended(*this);
        setFileNames(*this, fileName);
        ReadFarmFileContent(*this, ReadWholeFile(fileName));
        setFileNames(*this, fileName);
        // A file that stored no file name names the farm after the file it was opened from.
        if (Name().empty() && FPadding < 1) {
            const FarmLoadingScope loading(*this);
            SetName(FarmNameFromFileName(FileName()));
        }
    }
    // The root's calendar waited while the farm's was read.
    if (TFarmData* root = rootOfOpenFarms()) root->UpdateCalendar();
    // After the suspension ends, since the change it passes on marks the farm unsaved.
    SetSaved(!FConverted);
    warnOfFaultyBuild(SavedBy());
    if (m_purchasedCropsSplit) warnOfSplitCrops();
    m_purchasedCropsSplit = false;
}

void TFarm::LoadFromFileWithPadding(const std::string& fileName, std::string_view farmName,
                                    int padding) {
    const PaddingScope paddingScope(*this, padding);
    const TmpNameScope nameScope(*this, farmName);
    LoadFromFile(fileName);
}

void TFarm::SaveToFileWithPadding(const std::string& fileName, int padding) {
    const PaddingScope scope(*this, padding);
    SaveToZipFile2(fileName);
}

// Opening through the root ---------------------------------------------------------------------

TFarm& OpenFarmFile(TFarmData& root, const std::string& fileName) {
    TFarm* const previous = root.Current();
    TFarm* farm = root.AddFarm();
    try {
        farm->LoadFromFile(fileName);
    } catch (...) {
        root.Farms().CloseItem(root.Farms().IndexOf(farm));
        root.SetCurrent(previous);
        root.UpdateCalendar();
        throw;
    }
    root.UpdateCalendar();
    return *farm;
}

// Splitting farms of several plans ---------------------------------------------------------------

namespace {

std::string withoutExtension(const std::string& fileName) {
    const std::size_t dot = fileName.find_last_of('.');
    const std::size_t slash = fileName.find_last_of("\\/");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return fileName;
    return fileName.substr(0, dot);
}

// One split of `farm`, at `index` of the list: the new farm, inserted at `index`, is returned.
// Cloud models have no class yet, so neither farm takes one over or saves into a cloud cache.
TFarm& splitOnce(TFarmData& root, TFarm& farm, int index) {
    auto& actual = static_cast<TFarm&>(*root.Farms().InsertItem(index));
    {
        const CurrentVersionGuard version;
        actual.Assign(farm);
    }
    actual.Cloud().Assign(farm.Cloud());
    actual.Plans().KeepLast();
    actual.Plans().UpdateNames();
    actual.SetLastUsedFileName(farm.General().LastUsedFileName());
    actual.SetScenarioName(std::string(TrimOf("Actual " + actual.ScenarioName(), " ")));
    actual.SetSaved(false);
    actual.SetReadOnly(farm.ReadOnly());

    farm.Plans().DeleteLast();
    farm.SetScenarioName(std::string(TrimOf("Plan " + farm.ScenarioName(), " ")));
    farm.SetConverted(true);
    farm.SetFileName("");
    farm.SetFileNameWithPath("");
    farm.Plans().UpdateNames();
    farm.SetLastUsedFileName(withoutExtension(farm.General().LastUsedFileName()) + "Plan.vdnd");
    farm.SetSaved(false);

    root.SetCurrent(&actual);
    return actual;
}

}  // namespace

bool SplitPlans(TFarmData& root, bool showMessage) {
    bool split = false;
    TFarm* lastVisited = nullptr;
    for (int i = 0; i < root.Farms().Count(); ++i) {
        TFarm* farm = root.Farms().GetFarm(i);
        lastVisited = farm;
        const int position = i;
        while (farm->Plans().Count() > 1) {
            splitOnce(root, *farm, position);
            split = true;
            ++i;
        }
    }
    if (showMessage && split) {
        std::string text =
            "This file has been split into separate Actual and Plan files, \rbecause " +
            TProductInfo::Name() +
            " no longer supports having more than one model in the same file. ";
        if (lastVisited && lastVisited->Cloud().IsCloud())
            text +=
                "\r\rIn the cloud, the Actual file has been saved under Monitoring, \rand the Plan "
                "file has been saved under Plans.";
        WarningHandler::Warn(text);
    }
    return split;
}

namespace {

[[maybe_unused]] const bool farmFileFlagsResetRegistered =
    RegisterProcessStateReset("FarmFile.ReadFlags", [] { g_fileBeforeOfferedBasis = false; });

}  // namespace

}  // namespace verdane
