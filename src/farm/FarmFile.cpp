#include "farm/FarmFile.h"

#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "Common/ProductInfo.h"
#include "Common/UUtility.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "farm/Warnings.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/BVYears.h"

#include <algorithm>
#include <iterator>

namespace verdane {

namespace {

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
    WarningHandler::Warn(
        "Warning - this farm was last saved by Verdane Dairy build " + savedBy +
        ". This version contained a problem which may have affected your crops and feeding. "
        "\r\rYou may want to check that the correct supplements appear in the performance "
        "screen. \r\rIf you need any help please call the helpdesk at " +
        VerdanePersist().GetAsString("HelpdeskPhone") + ". Thanks.");
}

}  // namespace

std::string FileNameWithoutFolders(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Members of TFarm that belong to its files -------------------------------------------------------

void TFarm::afterRead(bool tagged) {
    // Price sets, milk contracts and feeds have no class yet, so there is nothing of theirs to
    // ensure, rename, resolve or sort.
    if (tagged)
        if (TBVYears* years = WorkingPlanBV()) years->Resolve();
    if (Name().empty()) SetName(FPadding < 1 ? FarmNameFromFileName(FileName()) : FTmpName);
    FCapValMonthCode->SetValue(lastRunMonthCode());
}

void TFarm::WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                      std::string_view code) {
    SetSavedBy(GetVersionString());
    TFarmObject::WriteJSON(out, tag, indent, comma, code);
}

char TFarm::ReadJSON(MemoryStream& s) {
    const FarmLoadingScope loading(*this);
    const ReadingFileScope version;
    const char end = TFarmObject::ReadJSON(s);
    afterRead(false);
    return end;
}

void TFarm::LoadFromFile(const std::string& fileName) {
    {
        const SuspendGuard suspended(*this);
        setFileNames(*this, fileName);
        TFarmObject::LoadFromFile(fileName);
        setFileNames(*this, fileName);
        // A file that stored no file name names the farm after the file it was opened from.
        if (Name().empty() && FPadding < 1) {
            const FarmLoadingScope loading(*this);
            SetName(FarmNameFromFileName(FileName()));
        }
    }
    // After the suspension ends, since the change it passes on marks the farm unsaved.
    SetSaved(!FConverted);
    warnOfFaultyBuild(SavedBy());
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

}  // namespace verdane
