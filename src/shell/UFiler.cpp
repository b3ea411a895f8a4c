/*
 * Creates, opens and saves farms as local files, JSON, group files, group indexes or cloud models.
 * An opening puts a new farm into the root's list, loads it, splits plans, then resolves the
 * transfers between the open farms and keeps their saved marks. A save writes back in place where
 * it can and otherwise asks for a name through the injected dialogs or the cloud dialog. FSavedOK
 * carries the outcome of a save to SaveChangesFirst, which an operation that replaces the open
 * farms has to pass before it closes or purges anything.
 */
#include "shell/UFiler.h"

#include "Common/Calendar.h"
#include "Common/FarmFileForm.h"
#include "Common/FileVersion.h"
#include "Common/PersistList.h"
#include "Common/UUtility.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudModel.h"
#include "cloud/dialog/CloudDialog.h"
#include "farm/ActionLog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/General.h"
#include "farm/NewFarmHerd.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "platform/ini/IniFile.h"
#include "platform/notify/Notify.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/Strings.h"
#include "shell/FilerDialogs.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace verdane {

namespace fs = std::filesystem;

namespace {

// Resolves the transfers between the open farms after farms were opened. What the resolution makes
// (the transfer in of a transfer out that a file did not hold yet) follows from the files
// themselves: a farm opened unchanged still reads as saved.
void filerResolveOpened(TFarmData& farms) {
    // Only the farms that read as saved before the resolution are marked again afterwards, so a
    // farm with edits of its own stays unsaved and SaveChangesFirst still asks about it.
    std::vector<TFarm*> saved;
    for (int i = 0; i < farms.Farms().Count(); ++i)
        if (TFarm* farm = farms.Farms().GetFarm(i); farm->Saved()) saved.push_back(farm);
    farms.ResolveAllTransfers();
    for (TFarm* farm : saved) farm->SetSaved(true);
}

// The missing farms of a group index the message names; the others are counted.
constexpr std::size_t GroupIndexMissingShown = 20;

const char* const FilerOpenLocalFilter =
    "Verdane Dairy files (*.vdnd;*.brkd;*.vdndi;*.vdndg;*.bkdg;*.json;*.zip)|"
    "*.vdnd;*.brkd;*.vdndi;*.vdndg;*.bkdg;*.json;*.zip";

// Changes a to z only and ignores the locale; the bytes of a multi-byte character pass through
// untouched.
char filerUpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The extension of the bare file name, dot included and lower-cased; empty without one. A dot in
// a folder's name is no extension.
std::string filerExtensionOf(std::string_view fileName) {
    const std::string bare = StripPath(fileName);
    // The last dot counts, so "herd.json.zip" gives ".zip" and not ".json.zip".
    const std::size_t dot = bare.rfind('.');
    return dot == std::string::npos ? std::string() : LowerCase(bare.substr(dot));
}

// The extension to compare must be given in lower case and with its dot, because the file's own is
// lower-cased first and the comparison is exact.
bool filerHasExtension(std::string_view fileName, std::string_view extension) {
    return filerExtensionOf(fileName) == extension;
}

// The folder of a file name, without its last "/"; empty for a bare name.
std::string filerFolderOf(std::string_view fileName) {
    const std::size_t slash = fileName.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(fileName.substr(0, slash));
}

// The file name with its extension (from the last dot of the bare name) replaced.
std::string filerChangeExtension(std::string_view fileName, std::string_view extension) {
    const std::size_t slash = fileName.rfind('/');
    const std::size_t dot = fileName.rfind('.');
    // A dot before the last slash belongs to a folder: "/farms.old/herd" has no extension and gets
    // the new one appended, while "/farms.old/herd.vdnd" loses its ".vdnd" first.
    const bool hasDot =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(hasDot ? fileName.substr(0, dot) : fileName) + std::string(extension);
}

// Files of the old edition ended ".vdo" or ".vdod"; they are remembered under the current
// extensions. Only the extension changes, never a folder's name.
std::string filerCurrentExtension(const std::string& fileName) {
    const std::string extension = filerExtensionOf(fileName);
    // The search at position 0 is a prefix test that takes both old endings. Replacing just the
    // first four characters keeps a final "d": "herd.vdo" becomes "herd.vdn" and "herd.vdod"
    // becomes "herd.vdnd". The name alone changes here, not the file on disk.
    if (extension.rfind(".vdo", 0) != 0) return fileName;
    std::string renamed = fileName;
    renamed.replace(fileName.size() - extension.size(), 4, ".vdn");
    return renamed;
}

// The farm's file name, else its name, else "changes": what the save-changes prompt names.
std::string filerPromptName(TFarm& farm) {
    // A scenario shares its farm's name and often its file: only the scenario's name tells it
    // apart.
    if (!farm.ScenarioName().empty()) return farm.NamePlusScenario();
    if (!farm.FileName().empty()) return farm.FileName();
    if (!farm.Name().empty()) return farm.Name();
    return "changes";
}

// A group index entry as a path: relative entries lie in the index's folder.
std::string filerResolveEntry(const std::string& entry, const std::string& indexFolder) {
    const fs::path path(entry);
    if (path.is_absolute()) return path.lexically_normal().string();
    // The path is worked out as text, without looking at the disk: "../north/a.vdnd" in an index
    // under "/farms/index" gives "/farms/north/a.vdnd". An empty entry gives the folder itself,
    // which filerIsFile then rejects.
    return (fs::path(indexFolder) / path).lexically_normal().string();
}

// A farm's file as a group index lists it: relative to the index's folder, with ".." where
// needed.
std::string filerRelativeEntry(const std::string& fileName, const std::string& indexFolder) {
    if (fileName.empty()) return {};
    std::error_code error;
    // Both paths are made absolute and normal first, since a relative path can be formed only
    // between two of the same kind. "/farms/north/a.vdnd" seen from "/farms/index" becomes
    // "../north/a.vdnd"; where no relative path exists the absolute one is listed, which
    // filerResolveEntry accepts as it stands.
    const fs::path file = fs::absolute(fileName, error).lexically_normal();
    const fs::path folder = fs::absolute(indexFolder, error).lexically_normal();
    const fs::path relative = file.lexically_relative(folder);
    return relative.empty() ? file.string() : relative.string();
}

bool filerIsFile(const std::string& fileName) {
    std::error_code error;
    // The overload with an error code returns false for a path that is absent or cannot be
    // examined, where the other one would throw.
    return fs::is_regular_file(fileName, error);
}

// The forms a farm's own file is written back in by Save.
enum class FilerOwnForm : std::uint8_t { None, ZippedTagged, JSON, ZippedJSON };

// The form of the farm file at the path, when it is one that Save writes back in place: the
// current zipped tagged form or JSON, zipped or not. Older forms and anything unreadable are
// none, so the user chooses a name for the current form.
FilerOwnForm filerOwnForm(const std::string& fileName) {
    if (!filerIsFile(fileName)) return FilerOwnForm::None;
    std::vector<std::uint8_t> content;
    try {
        content = ReadWholeFile(fileName);
    } catch (const Error&) {
        // A file that cannot be read counts as having no form, so SaveLocal goes on to ask for a
        // name instead of failing.
        return FilerOwnForm::None;
    }
    // The zip test and the form are two separate answers about the same bytes, and both are
    // needed: tagged content is written back in place only when zipped, JSON in either state.
    const bool zipped = IsZipArchive(content);
    switch (DetectFarmFileForm(content)) {
        case TFarmFileForm::Tagged:
            return zipped ? FilerOwnForm::ZippedTagged : FilerOwnForm::None;
        case TFarmFileForm::JSON:
            return zipped ? FilerOwnForm::ZippedJSON : FilerOwnForm::JSON;
        default:
            return FilerOwnForm::None;
    }
}

// Whether the path lies in the folder (or is it).
bool filerIsInside(const std::string& fileName, const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    // The weakly canonical form follows links in the part of the path that exists and accepts a
    // tail that does not, so a file not yet written can be tested as well. An error on either path
    // answers false.
    const fs::path file = fs::weakly_canonical(fileName, error);
    if (error) return false;
    const fs::path base = fs::weakly_canonical(folder, error);
    if (error) return false;
    // Compares whole path elements, not characters, so "/data/cache2/a" does not lie in
    // "/data/cache". The file is inside when every element of the folder was matched; giving both
    // ends keeps a file path shorter than the folder's from being read past its end.
    const auto [baseEnd, fileAt] =
        std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    return baseEnd == base.end();
}

}  // namespace

// Helpers ------------------------------------------------------------------------------------

std::string DefaultFileName(TFarm& farm, std::string_view suffix) {
    // Builds the name in steps whose order matters. "north st. farm" loses its dot, then gets
    // capitals as "North St Farm"; only after that are the scenario and the suffix added, so they
    // keep their own case. Scenario "Dry" with no suffix gives "North St Farm (Dry).vdnd", while a
    // scenario called "base" in any case is left out. A farm without a name gives an empty string,
    // with no extension either.
    const std::string name = farm.Name();
    if (name.empty()) return {};
    std::string result;
    for (const char c : name)
        if (c != '.' && c != '|') result += c;
    for (std::size_t i = 0; i < result.size(); ++i)
        if (i == 0 || result[i - 1] == ' ') result[i] = filerUpperAscii(result[i]);
    const std::string scenario = farm.ScenarioName();
    if (!scenario.empty() && LowerCase(scenario) != "base") result += " (" + scenario + ")";
    result += suffix;
    // Slashes are taken out last, so those in the scenario name or the suffix go too and the
    // result cannot point into another folder.
    std::string withoutFolders;
    for (const char c : result)
        if (c != '/' && c != '\\') withoutFolders += c;
    return withoutFolders + ".vdnd";
}

std::string StripPath(std::string_view fileName) {
    // Only "/" separates folders here; a name that ends in one gives an empty string.
    const std::size_t slash = fileName.rfind('/');
    return std::string(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
}

// The filer ------------------------------------------------------------------------------------

TBrackelFiler::TBrackelFiler(TFilerDialogs& dialogs, TFarmData* root)
    : m_dialogs(dialogs), m_root(root) {}

TFarmData& TBrackelFiler::root() const {
    // Looked up anew at each call: the farms given to the constructor win, else the program's own
    // are used. A filer may therefore be built before those exist, as long as no operation runs
    // until they do.
    TFarmData* root = m_root ? m_root : FarmData();
    if (!root) throw Error("No farms can be opened or saved before the program has started.");
    return *root;
}

void TBrackelFiler::log(const std::string& text) const {
    root().ActionLog().LogToFile(text);
}

void TBrackelFiler::purgeUndo() const {
    // One clock reading serves both purges, so the undo log and the farms are purged against the
    // same time.
    const double now = UndoNow();
    UndoLog().Purge(now);
    root().Purge(now);
}

// Goes through the unsaved farms in list order and stops at the first cancelled question or failed
// save; farms saved before that stay saved. False tells the caller to give up its operation.
bool TBrackelFiler::SaveChangesFirst(bool OnlyCurrent) {
    TFarmData& farms = root();
    if (farms.None()) return true;
    const std::unique_ptr<TSaveChangesPrompt> prompt = m_dialogs.MakeSaveChangesPrompt();
    TFarm* const current = farms.Current();
    bool answer = true;
    for (int i = 0; answer && i < farms.Farms().Count(); ++i) {
        TFarm* farm = farms.Farms().GetFarm(i);
        if (OnlyCurrent && farm != current) continue;
        if (farm->Saved()) continue;
        switch (prompt->Ask(filerPromptName(*farm))) {
            case TSaveChangesPrompt::KeepChanges:
                Save(farm);
                // The result comes through FSavedOK, which the save methods set, so a cancelled
                // file dialog counts like a cancelled question.
                answer = FSavedOK;
                break;
            case TSaveChangesPrompt::DiscardChanges:
                // Discarding leaves the farm marked unsaved and goes on to the next one.
                break;
            default:
                answer = false;
                break;
        }
    }
    return answer;
}

// New ------------------------------------------------------------------------------------------

bool TBrackelFiler::New(bool Replace, bool lt, int m, int y) {
    // Comes before the purge and CloseAll, so a cancelled question leaves the open farms and their
    // undo data as they were.
    if (Replace && !SaveChangesFirst(false)) return false;
    TFarmData& farms = root();
    purgeUndo();
    if (Replace) farms.CloseAll();
    TFarm& farm = *farms.AddFarm();
    farm.Clear();
    TCalendar& cal = *farm.FarmCal();
    // A month or year below 1 means not given and leaves the calendar as Clear set it. The run and
    // display periods are set together so that both start at the same time.
    if (m >= 1) {
        cal.Run()->SetStart1Month(m);
        cal.Display()->SetStart1Month(m);
    }
    if (y >= 1) {
        cal.Run()->SetStart1Year(y);
        cal.Display()->SetStart1Year(y);
    }
    farm.General().SetLongTerm(lt);
    initNewFarmWedgeDates(farm);
    farm.SetName(farms.Farms().UniqueName("New Farm"));
    // SaveAsLocal looks at this flag: while it is set, the first local save names the farm after
    // the chosen file.
    farm.SetHasDefaultName(true);
    farm.LoadDefaultLibraries();
    // Without a remembered file SaveLocal finds nothing to write back to and asks for a name.
    farm.General().SetLastUsedFileName("");
    farm.Cloud().SetIsCloud(true);
    farm.SetConverted(false);
    farm.SetDairyRegion(2);
    addNewFarmHerdAndBlock(farm, "", std::nullopt);
    // Set after the farm is filled, so that SaveChangesFirst asks about a new farm even when the
    // user has changed nothing in it.
    farm.SetSaved(false);
    if (Replace) farms.Cloud().Synchronise(false, false, true);
    return true;
}

// Opening ------------------------------------------------------------------------------------

bool TBrackelFiler::OpenFileInto(const std::string& AFileName, TFarm& AFarm, bool Padding,
                                 bool ReadOnly) {
    TFarmData& farms = root();
    {
        // The inner block ends the suspension right after the load, also when the load throws, so
        // the plans are split with the farms active again.
        const SuspendGuard suspended(farms);
        if (Padding)
            AFarm.LoadFromFileWithPadding(AFileName, FarmNameFromFileName(StripPath(AFileName)), 1);
        else
            AFarm.LoadFromFile(AFileName);
    }
    AFarm.General().SetLastUsedFileName(filerCurrentExtension(AFileName));
    AFarm.Cloud().SetIsCloud(false);
    // Only ever sets the flag: with ReadOnly false the farm keeps whatever the load gave it.
    if (ReadOnly) AFarm.SetReadOnly(true);
    SplitPlans(farms, true);
    // Comes last, because loading and splitting the plans may alter the farm; failure is reported
    // by exception, not by the return value.
    AFarm.SetSaved(true);
    return true;
}

bool TBrackelFiler::openIntoNewFarm(const std::string& fileName, bool padding) {
    TFarmData& farms = root();
    // The farm joins the list before its file is read, so each way out without success has to take
    // it off again; otherwise an empty or half-read farm would stay open.
    TFarm* farm = farms.AddFarm();
    bool opened = false;
    try {
        opened = OpenFileInto(fileName, *farm, padding, false);
    } catch (const FileError& e) {
        // CloseCurrent acts on the current farm, so the new one is made current first; without
        // this another open farm could be closed in its place.
        farms.SetCurrent(farm);
        farms.CloseCurrent();
        // In the console's words: the reason, not the reader's "Stream read error".
        throw FileError(FarmOpenFailureText(fileName, e));
    } catch (...) {
        farms.SetCurrent(farm);
        farms.CloseCurrent();
        throw;
    }
    if (opened) {
        farm->Cloud().SetIsCloud(false);
    } else {
        farms.SetCurrent(farm);
        farms.CloseCurrent();
    }
    return opened;
}

void TBrackelFiler::openFiles(const std::vector<std::string>& fileNames, bool replace) {
    TFarmData& farms = root();
    if (replace) farms.CloseAll();
    for (const std::string& fileName : fileNames) {
        if (openIntoNewFarm(fileName, false)) SplitPlans(farms, true);
    }
    // Done once after the last file, since a transfer may name a farm that comes later in the
    // selection.
    filerResolveOpened(farms);
}

void TBrackelFiler::OpenGroupIndex(const std::string& indexName) {
    TFarmData& farms = root();
    // Read once, before anything is closed: an index that cannot be read changes nothing.
    const IniContents index = IniFile(indexName).Read();
    farms.CloseAll();
    const WaitCursor busy;
    const std::string folder = filerFolderOf(indexName);
    // The number of keys sets how far the loop counts, and the entries are then read by name as
    // Farm0, Farm1 and so on, the numbering SaveGroupIndex writes. A gap in the numbers reads as
    // an empty entry and ends up among the missing files.
    const int count = static_cast<int>(index.ReadSection("Farms").size());
    std::vector<std::string> missing;
    for (int i = 0; i < count; ++i) {
        const std::string entry = index.ReadString("Farms", "Farm" + std::to_string(i), "");
        const std::string fileName = filerResolveEntry(entry, folder);
        if (filerIsFile(fileName))
            openIntoNewFarm(fileName, false);
        else
            missing.push_back(fileName);
    }
    filerResolveOpened(farms);
    // The farms that did not open are named together, after those that did.
    if (missing.size() == 1) {
        NotifyHandler::Message("File " + missing.front() + " not found.");
    } else if (!missing.empty()) {
        std::string text = "These files of the group index were not found:";
        // With 23 files missing, 20 are listed and the last line says "... and 3 more.".
        const std::size_t shown = std::min(missing.size(), GroupIndexMissingShown);
        for (std::size_t i = 0; i < shown; ++i) text += "\n" + missing[i];
        if (missing.size() > shown)
            text += "\n... and " + std::to_string(missing.size() - shown) + " more.";
        NotifyHandler::Message(text);
    }
}

// A group file holds the list of open farms; it opens as the group it is, every farm of it, as a
// backup does.
void TBrackelFiler::openGroupFile(const std::string& groupName) {
    TFarmData& farms = root();
    farms.CloseAll();
    const WaitCursor busy;
    try {
        const SuspendGuard suspended(farms);
        farms.Farms().LoadFromFile(groupName);
    } catch (...) {
        // A group that fails part way leaves farms in the list; they are closed so that no partial
        // group stays open, and the caller still gets the exception.
        farms.CloseAll();
        throw;
    }
    // Waits until the guard's block has ended, so the calendar is updated for the complete list
    // and with the farms no longer suspended.
    farms.UpdateCalendar();
    for (int i = 0; i < farms.Farms().Count(); ++i) {
        TFarm& farm = *farms.Farms().GetFarm(i);
        farm.Cloud().SetIsCloud(false);
        // The mark is set before the transfers are resolved, because filerResolveOpened restores
        // it only for farms that already had it.
        farm.SetSaved(true);
    }
    SplitPlans(farms, true);
    filerResolveOpened(farms);
}

bool TBrackelFiler::OpenLocal(bool Replace) {
    if (Replace && !SaveChangesFirst(false)) return false;
    TFarmData& farms = root();
    TFileDialogOptions options;
    options.InitialDir = farms.LastUsedDir();
    options.Title = "Open";
    options.MultiSelect = true;
    options.DefaultExt = "vdnd";
    options.Filter = FilerOpenLocalFilter;
    const std::vector<std::string> chosen = m_dialogs.Open(options);
    // Cancelling returns before the folder is remembered and the undo data purged.
    if (chosen.empty()) return false;
    const std::string& first = chosen.front();
    VerdanePersist().SetAsString("DataDir", filerFolderOf(first));
    purgeUndo();
    // The first chosen file decides for the whole selection: an index or a group is opened alone,
    // while farm files all go to openFiles.
    if (filerHasExtension(first, ".bkdg") || filerHasExtension(first, ".vdndi"))
        OpenGroupIndex(first);
    else if (filerHasExtension(first, ".vdndg"))
        openGroupFile(first);
    else
        openFiles(chosen, Replace);
    // One name per opening enters the recent list, the one the current farm remembers;
    // OpenFileInto has already given it the current extension.
    if (TFarm* current = farms.Current())
        VerdanePersist().Recent().UpdateWith(current->General().LastUsedFileName());
    return farms.Any();
}

bool TBrackelFiler::OpenFromCache(bool Replace) {
    if (Replace && !SaveChangesFirst(false)) return false;
    TFarmData& farms = root();
    TFileDialogOptions options;
    options.InitialDir = farms.Cloud().Cache().Dir();
    options.Title = "Open";
    options.Filter = "All files|*.*";
    const std::vector<std::string> chosen = m_dialogs.Open(options);
    if (chosen.empty()) return false;
    log("Open Cache File " + chosen.front());
    purgeUndo();
    // Opens with padding, which also hands the loader a farm name derived from the bare file name.
    const bool opened = openIntoNewFarm(chosen.front(), true);
    filerResolveOpened(farms);
    farms.Cloud().Synchronise(false, false, true);
    return opened;
}

bool TBrackelFiler::ReopenLocal(int AIndex) {
    TPersistList& recent = VerdanePersist().Recent();
    if (AIndex < 0 || AIndex >= recent.Count()) return false;
    // A copy, because UpdateWith changes the list below while the name is still in use.
    const std::string entry = recent.GetItem(AIndex);
    TFarmData& farms = root();
    const bool opened = openIntoNewFarm(entry, false);
    // A file that cannot be opened throws before this line, so it does not move within the recent
    // list.
    recent.UpdateWith(entry);
    filerResolveOpened(farms);
    farms.Cloud().Synchronise(false, false, true);
    return opened;
}

void TBrackelFiler::Reopen(int AIndex, int ATag) {
    // A positive tag is the id of a cloud model; with zero or less the index picks an entry of the
    // local recent list.
    if (ATag > 0)
        ReopenFromCloud(ATag);
    else
        ReopenLocal(AIndex);
}

void TBrackelFiler::Reopen1(int AIndex, const std::string& AName) {
    const std::size_t separator = AName.find("::");
    // A cloud entry has its model id before the first "::", as in "123::North", which reopens
    // model 123. A name that starts with "::" has no id and is taken as local.
    if (separator != std::string::npos && separator > 0) {
        int id = 0;
        const char* begin = AName.data();
        const char* end = begin + separator;
        const auto [stop, error] = std::from_chars(begin, end, id);
        // The number must fill the whole part before the separator and fit an int; "12a::North"
        // stops at the "a" and falls through to the local list.
        if (error == std::errc() && stop == end) {
            ReopenFromCloud(id);
            return;
        }
    }
    ReopenLocal(AIndex);
}

// The cloud -------------------------------------------------------------------------------------

bool TBrackelFiler::showCloudDialog(TCloudDialogType type) {
    TFarmData& farms = root();
    const std::unique_ptr<TCloudDialogForm> form = m_dialogs.MakeCloudDialog(type, farms);
    farms.Cloud().Synchronise(false, false, true);
    // Follows the synchronisation, so visibility is worked out from the refreshed farm list.
    if (type == TCloudDialogType::dtWelcome) farms.Cloud().Farms().UpdateVisibility();
    return form->ShowModal();
}

void TBrackelFiler::afterCloudOpen() {
    TFarmData& farms = root();
    // Runs whatever the dialog answered, since OpenFromCloud and AddFromCloud do not look at its
    // result. It goes over all open farms, including those open before; a farm without a cloud
    // model is passed over in the last step.
    SplitPlans(farms, true);
    filerResolveOpened(farms);
    for (int i = 0; i < farms.Farms().Count(); ++i) {
        TFarm& farm = *farms.Farms().GetFarm(i);
        if (TCloudModel* model = farm.Cloud().Model()) model->UpdateFarmFromDadoRadeza(farm);
    }
}

void TBrackelFiler::OpenFromCloud(bool Welcome) {
    if (!SaveChangesFirst(false)) return;
    showCloudDialog(Welcome ? TCloudDialogType::dtWelcome : TCloudDialogType::dtOpen);
    afterCloudOpen();
}

void TBrackelFiler::AddFromCloud() {
    log("Cloud Add");
    showCloudDialog(TCloudDialogType::dtAdd);
    afterCloudOpen();
}

void TBrackelFiler::ReopenFromCloud(int AModelID) {
    const WaitCursor busy;
    TFarmData& farms = root();
    TCloudData& cloud = farms.Cloud();
    // Brings the models and their locks up to date before they are looked up and tested below.
    cloud.Synchronise(false, false, true);
    TCloudModel* model = cloud.Farms().GetModelByID(AModelID);
    if (!model) return;
    TCloudFarm* cloudFarm = model->Farm();
    // An associate gets a read-only copy whether or not the model is locked, so the lock question
    // is left out for one and the user answers a single question. An unknown model id has already
    // ended the call without a message.
    const bool associate = cloudFarm && cloudFarm->IsAssociate();
    const std::string farmName = cloudFarm ? cloudFarm->Name() : std::string();
    if (associate && !QuestionHandler::Confirm("You are an associate user for " + farmName + ". " +
                                               "Do you want to open a read-only copy?"))
        return;
    if (model->LockedByOther() && !associate &&
        !QuestionHandler::Confirm(farmName + " " + model->Name() + " is currently locked by " +
                                  model->LockName() + ". " +
                                  "Do you want to open a read-only copy?"))
        return;
    // Either reason is enough. The result then steers the load, the farm's flag and whether the
    // model is updated.
    const bool readOnly = associate || model->LockedByOther();
    TFarm* farm = farms.AddFarm();
    model->DownloadIfNeeded();
    TCloudFile* file = model->Files().Current();
    // The cache is told by its second argument whether the farm is opened for editing. On failure
    // the farm added above is removed by its index and no farm stays current.
    if (!file || !file->LoadFromCache(*farm, !readOnly)) {
        farms.Farms().CloseItem(farms.Farms().IndexOf(farm));
        farms.SetCurrent(nullptr);
        return;
    }
    farm->SetReadOnly(readOnly);
    if (!readOnly) {
        model->NeedsUpdate = 1;
        model->UpdateFarmFromDadoRadeza(*farm);
    }
    log("Cloud Reopen");
    // Set after the model has updated the farm, since that may change it; filerResolveOpened then
    // keeps the mark.
    farm->SetSaved(true);
    SplitPlans(farms, true);
    filerResolveOpened(farms);
}

bool TBrackelFiler::SaveToCloud(TFarm* AFarm) {
    // Each way out sets FSavedOK as well as the return value, because SaveChangesFirst reads the
    // field and not the result.
    if (!AFarm) return FSavedOK = false;
    const WaitCursor busy;
    // A read-only farm (another user's lock, an associate's copy) never writes its cache file.
    TCloudModel* model = AFarm->ReadOnly() ? nullptr : AFarm->Cloud().Model();
    // The direct route, for a farm that has a cloud model and is not read-only. A cache write that
    // fails falls through to the cloud's save dialog rather than ending the save.
    if (model && model->Files().Current()->SaveToCache(*AFarm, true)) {
        log("Cloud Save");
        purgeUndo();
        AFarm->SetSaved(true);
        return FSavedOK = true;
    }
    // Not in the cloud, and no cloud to save it to: its own local file, or one the user names.
    if (!AFarm->Cloud().Model() && root().Cloud().Offline() && !ReadOnlySession())
        return FSavedOK = SaveLocal(AFarm);
    // Takes what is left: a read-only farm, a failed cache write, and a farm without a model while
    // the cloud is online or the session is read-only.
    return FSavedOK = SaveAsToCloud(AFarm);
}

bool TBrackelFiler::SaveLocal(TFarm* AFarm) {
    if (!AFarm) return FSavedOK = false;
    const std::string fileName = AFarm->General().LastUsedFileName();
    // A file of the cloud cache keeps the cache's own form; a read-only farm keeps its file.
    const bool isOwnFile = !fileName.empty() && !AFarm->Cloud().IsCloud() && !AFarm->ReadOnly() &&
                           !filerIsInside(fileName, root().Cloud().Cache().Dir());
    // The file is examined only when it is the farm's own; in all other cases the form is None,
    // which leads to the save dialog.
    const FilerOwnForm form = isOwnFile ? filerOwnForm(fileName) : FilerOwnForm::None;
    if (form == FilerOwnForm::None) {
        if (!SaveAsLocal(AFarm, false)) return FSavedOK = false;
    } else {
        const std::string bareName = StripPath(fileName);
        log("Save Local File " + bareName);
        {
            const WaitCursor busy;
            // The farm goes back in the form found on disk, so a file the user keeps as JSON stays
            // JSON and does not turn into the tagged form under the same name.
            if (form == FilerOwnForm::ZippedTagged)
                AFarm->SaveToZipFile2(fileName);
            else if (form == FilerOwnForm::JSON)
                AFarm->SaveToJSONFile(fileName, "");
            else
                AFarm->SaveToZippedJSONFile(fileName, "");
        }
        AFarm->SetConverted(false);
        VerdanePersist().Recent().UpdateWith(fileName);
        purgeUndo();
    }
    AFarm->SetSaved(true);
    return FSavedOK = true;
}

bool TBrackelFiler::SaveAsToCloud(TFarm* AFarm) {
    if (!AFarm) return FSavedOK = false;
    TFarmData& farms = root();
    // The cloud dialog is given the farms as a whole and no particular one, so the farm to save is
    // made current first.
    if (farms.Current() != AFarm) farms.SetCurrent(AFarm);
    const bool saved = showCloudDialog(TCloudDialogType::dtSave);
    if (saved) {
        log("Cloud Save As");
        purgeUndo();
        AFarm->SetSaved(true);
        // A read-only farm comes here from SaveToCloud. Once it has been saved the flag is
        // dropped, so the next SaveToCloud can write through the farm's model directly.
        AFarm->SetReadOnly(false);
    }
    return FSavedOK = saved;
}

// Local saves ---------------------------------------------------------------------------------

bool TBrackelFiler::SaveAsLocal(TFarm* AFarm, bool OldFormat) {
    if (!AFarm) return false;
    FSavedOK = true;
    const std::string lastUsed = AFarm->General().LastUsedFileName();
    TFileDialogOptions options;
    options.FileName =
        lastUsed.empty() ? DefaultFileName(*AFarm, AFarm->General().FarmDesc()) : lastUsed;
    // Older names lack the final letter: "herd.vdn" is proposed as "herd.vdnd" and "herd.brk" as
    // "herd.brkd".
    if (filerHasExtension(options.FileName, ".vdn") || filerHasExtension(options.FileName, ".brk"))
        options.FileName += "d";
    options.Title = "Save As...";
    options.InitialDir = filerFolderOf(lastUsed);
    options.DefaultExt = "vdnd";
    options.Filter = "Verdane Dairy files|*.vdnd";
    options.OverwritePrompt = true;
    const std::string chosen = m_dialogs.Save(options);
    if (chosen.empty()) {
        // Tells SaveChangesFirst that nothing was written, so it stops the operation that asked.
        // Nothing on the farm has been changed up to here.
        FSavedOK = false;
        return false;
    }
    VerdanePersist().SetAsString("DataDir", filerFolderOf(chosen));
    // The name is kept as the user typed it: where case tells files apart, a capitalised name
    // would be another file.
    const std::string& fileName = chosen;
    const std::string bareName = StripPath(fileName);
    AFarm->General().SetLastUsedFileName(fileName);
    AFarm->SetFileNameWithPath(fileName);
    AFarm->SetFileName(bareName);
    log("Save As Local File " + bareName);
    if (AFarm->HasDefaultName()) {
        // Cuts at the first dot, so "North.v2.vdnd" names the farm "North"; a name without a dot
        // is taken whole. The flag is then cleared, so later saves under other names leave the
        // farm's name alone.
        AFarm->SetName(bareName.substr(0, bareName.find('.')));
        AFarm->SetHasDefaultName(false);
    }
    if (OldFormat) {
        // The older version number holds just for this write; the guard ends with the block, also
        // when the write throws. A farm saved this way is not marked saved here.
        const WriteFileVersionGuard version(OldFormatFileVersion);
        AFarm->SaveToFile(fileName);
    } else {
        AFarm->SaveToZipFile2(fileName);
        // A farm without a cloud model is kept in this file, which now holds every change (so
        // Exit asks nothing); one with a model still has them to save to the cloud.
        if (!AFarm->Cloud().HasModel()) AFarm->SetSaved(true);
    }
    AFarm->SetConverted(false);
    VerdanePersist().Recent().UpdateWith(fileName);
    purgeUndo();
    return true;
}

bool TBrackelFiler::saveJSON(TFarm* AFarm, const std::string& ACode, bool zipped) {
    if (!AFarm) return false;
    const std::string lastUsed = AFarm->General().LastUsedFileName();
    // ACode becomes the suffix of the proposed name only when the farm has no remembered file, but
    // it goes to the writer in either case.
    const std::string proposed = lastUsed.empty() ? DefaultFileName(*AFarm, ACode) : lastUsed;
    TFileDialogOptions options;
    options.FileName = filerChangeExtension(proposed, zipped ? ".json.zip" : ".json");
    options.Title = zipped ? "Save Zipped JSON As..." : "Save JSON As...";
    options.InitialDir = filerFolderOf(lastUsed);
    options.DefaultExt = "json";
    options.Filter = zipped ? "Zipped JSON files|*.json.zip" : "JSON files|*.json";
    options.OverwritePrompt = true;
    const std::string chosen = m_dialogs.Save(options);
    if (chosen.empty()) {
        // A zipped export does not count as a save, so cancelling it leaves the last outcome
        // alone; cancelling plain JSON reports a failed save.
        if (!zipped) FSavedOK = false;
        return false;
    }
    log("Save As JSON File");
    {
        const WaitCursor busy;
        if (zipped)
            AFarm->SaveToZippedJSONFile(chosen, ACode);
        else
            AFarm->SaveToJSONFile(chosen, ACode);
    }
    // Plain JSON enters the recent list and purges the undo data, a zipped file does neither. In
    // both cases the farm keeps its remembered file name and its saved mark, so the next local
    // save still goes where it went before.
    if (!zipped) {
        AFarm->SetConverted(false);
        VerdanePersist().Recent().UpdateWith(chosen);
        purgeUndo();
    }
    return true;
}

bool TBrackelFiler::SaveAsJSON(TFarm* AFarm, const std::string& ACode) {
    return saveJSON(AFarm, ACode, false);
}

bool TBrackelFiler::SaveAsZippedJSON(TFarm* AFarm, const std::string& ACode) {
    return saveJSON(AFarm, ACode, true);
}

// Groups ----------------------------------------------------------------------------------------

bool TBrackelFiler::SaveGroupIndex() {
    TFarmData& farms = root();
    if (farms.Farms().Count() <= 1) return false;
    for (int i = 0; i < farms.Farms().Count(); ++i) {
        TFarm* farm = farms.Farms().GetFarm(i);
        // The index stores paths and no farm data, so each farm has to be on disk first. A save
        // that succeeds but leaves the farm marked unsaved stops the index too.
        if (!Save(farm) || !farm->Saved()) return false;
    }
    log("File Save Group Index");
    TFileDialogOptions options;
    options.Filter = "Verdane Dairy Index Files (*.vdndi)|*.vdndi";
    options.OverwritePrompt = true;
    options.DefaultExt = "vdndi";
    const std::string indexName = m_dialogs.Save(options);
    if (indexName.empty()) return false;
    // Entries are written relative to the index's own folder, so the index and its farms can be
    // moved together and OpenGroupIndex still finds them.
    const std::string folder = filerFolderOf(indexName);
    IniFile::Entries entries;
    for (int i = 0; i < farms.Farms().Count(); ++i)
        entries.emplace_back(
            "Farm" + std::to_string(i),
            filerRelativeEntry(farms.Farms().GetFarm(i)->General().LastUsedFileName(), folder));
    IniFile(indexName).WriteSection("Farms", entries);
    return true;
}

bool TBrackelFiler::SaveGroupFile() {
    TFarmData& farms = root();
    if (farms.Farms().Count() <= 1) return false;
    log("File Save Group");
    TFileDialogOptions options;
    options.Filter = "Verdane Dairy Group Files (*.vdndg)|*.vdndg";
    options.OverwritePrompt = true;
    options.DefaultExt = "vdndg";
    const std::string groupName = m_dialogs.Save(options);
    if (groupName.empty()) return false;
    // The farms themselves go into this one file, so they need not be saved one by one beforehand
    // as for an index. Their saved marks and remembered file names are not touched here.
    farms.Farms().SaveToFile(groupName);
    return true;
}

}  // namespace verdane
