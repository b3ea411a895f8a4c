#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TFarm;
class TFarmData;
class TFilerDialogs;
enum class TCloudDialogType : std::uint8_t;

// The default file name of a farm: empty without a name; otherwise the name without "." and "|",
// each word's first letter upper-cased, " (" + scenario + ")" unless the scenario is empty or
// "base" in any case, the suffix, every "/" and "\" removed, then ".vdnd". No folder.
std::string DefaultFileName(TFarm& farm, std::string_view suffix);
// The file name without its folder: the text after the last "/".
std::string StripPath(std::string_view fileName);

// The one object through which the window opens and saves farms: local farm files, group
// indexes and group files, the cloud cache, the older and the JSON forms, and the cloud through
// the cloud dialog and the cache of the cloud state. It holds no farm: farms
// live in the root of open farms, the current farm being the root's. It asks through the dialogs
// given (not owned) and logs each command's line to the root's action log.
class TBrackelFiler {
public:
    // `root` (not owned) nullptr means the process root at each call.
    explicit TBrackelFiler(TFilerDialogs& dialogs, TFarmData* root = nullptr);

    // Whether the last save or save-as happened; true at creation.
    bool SavedOK() const { return FSavedOK; }
    TFilerDialogs& Dialogs() const { return m_dialogs; }

    // Asks about every unsaved open farm in order (only the current one when OnlyCurrent) and
    // saves those the user keeps; false when the user cancelled or a save did not happen.
    bool SaveChangesFirst(bool OnlyCurrent);
    // A new default farm: "New Farm " and the lowest free number, one pastoral block and a dairy
    // mob "Cows" of no head; unsaved, with no file. `m` and `y` of 1 or more start its run.
    // False, starting nothing, when the save-changes prompt was cancelled.
    bool New(bool Replace, bool lt, int m, int y);

    // Opens the farm files, the group index or the group file chosen in the dialog; true when a
    // farm was opened. A file that fails closes its farm and the error propagates; farms opened
    // before it stay open.
    bool OpenLocal(bool Replace);
    // Loads one file into a farm already added to the root.
    bool OpenFileInto(const std::string& AFileName, TFarm& AFarm, bool Padding, bool ReadOnly);
    bool OpenFromCache(bool Replace);
    // The open farms replaced by those a group index lists, each not read-only; the index is
    // read once. The listed files that are missing (or no regular files) are passed over and
    // named together in one message afterwards. An index that cannot be read raises FileError
    // and closes nothing.
    void OpenGroupIndex(const std::string& indexName);
    // The open farms replaced by every farm of a group file, each not read-only.
    void openGroupFile(const std::string& groupName);
    // Reopens recent entry AIndex (0 the oldest) as a local file; false, doing nothing, for an
    // index outside the list.
    bool ReopenLocal(int AIndex);
    // A tag above 0 is a cloud model's identifier.
    void Reopen(int AIndex, int ATag);
    // An entry "id::caption" with an identifier is a cloud model; any other a local path.
    void Reopen1(int AIndex, const std::string& AName);

    void OpenFromCloud(bool Welcome);
    void InitialOpen() { OpenFromCloud(true); }
    void Open() { OpenFromCloud(false); }
    void Add() { AddFromCloud(); }
    void AddFromCloud();
    void ReopenFromCloud(int AModelID);

    bool Save(TFarm* AFarm) { return SaveToCloud(AFarm); }
    // The farm's cloud model's cache file; without a model, offline, SaveLocal; otherwise the
    // cloud save form.
    bool SaveToCloud(TFarm* AFarm);
    // Save of a farm that is not in the cloud while the session is offline or in training
    // mode: its own local file in the form it was read in (the zipped tagged form or JSON), or,
    // for a farm from no such file, the file the user names in the save dialog; either marks
    // the farm saved. False when the dialog was cancelled.
    bool SaveLocal(TFarm* AFarm);
    bool SaveAs(TFarm* AFarm) { return SaveAsToCloud(AFarm); }
    bool SaveAsToCloud(TFarm* AFarm);
    // The current zipped form, which leaves the saved mark alone, or with OldFormat the
    // unzipped older form of file version 6605, which marks the farm saved.
    bool SaveAsLocal(TFarm* AFarm, bool OldFormat);
    bool SaveAsJSON(TFarm* AFarm, const std::string& ACode);
    bool SaveAsZippedJSON(TFarm* AFarm, const std::string& ACode);

    // With more than one farm open: saves every farm, then writes the group index chosen in a
    // dialog, its [Farms] listing each farm's file relative to the index's folder. True when the
    // index was written.
    bool SaveGroupIndex();
    // With more than one farm open: writes the list of open farms in the older unzipped form to
    // the group file chosen in a dialog. The farms' saved marks stay as they were, since their
    // own files are not written. True when the file was written.
    bool SaveGroupFile();

private:
    TFarmData& root() const;
    void log(const std::string& text) const;
    // Undo log and every open farm's history, up to now.
    void purgeUndo() const;
    // Opens a farm file into a new farm; a failure closes that farm and propagates.
    bool openIntoNewFarm(const std::string& fileName, bool padding);
    void openFiles(const std::vector<std::string>& fileNames, bool replace);
    bool saveJSON(TFarm* AFarm, const std::string& ACode, bool zipped);
    // Makes the dialog, synchronises the cloud state and shows the dialog; true when it completed.
    bool showCloudDialog(TCloudDialogType type);
    // Plans split, transfers resolved, paddocks and covers fetched into every linked farm.
    void afterCloudOpen();

    TFilerDialogs& m_dialogs;
    TFarmData* m_root;
    bool FSavedOK = true;
};

}  // namespace verdane
