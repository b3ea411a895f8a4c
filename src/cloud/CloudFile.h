#pragma once

#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "Common/ZonedDates.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;
class TCloudCache;
class TCloudConnect;
class TCloudFarm;
class TCloudModel;
class TFarm;

// One stored version of a cloud model: the farm file cached under a generated name in the
// cache folder, with its dates, who modified it, its month and status, the farm's last note and
// the price date it was built with. Owned by the model's version list; the cache and the
// connection are those of the cloud state that holds the mirror (none outside one).
class TCloudFile : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCloudFile(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TSyncDate& FileDate() { return FFileDate; }
    TSyncDate& PriceDate() { return FPriceDate; }
    std::string FileName() const { return FFileName.Value(); }
    void SetFileName(const std::string& name) { FFileName.SetValue(name); }
    bool LongTerm() const { return FLongTerm.Value(); }
    void SetLongTerm(bool on) { FLongTerm.SetValue(on); }
    TUndoDate13& ModifiedDate() { return FModifiedDate; }
    const TUndoDate13& ModifiedDate() const { return FModifiedDate; }
    std::string ModifiedName() const { return FModifiedName.Value(); }
    void SetModifiedName(const std::string& name) { FModifiedName.SetValue(name); }
    std::int32_t MonthCode() const { return FMonthCode.Value(); }
    void SetMonthCode(std::int32_t code) { FMonthCode.SetValue(code); }
    std::string NoteContent() const { return FNoteContent.Value(); }
    void SetNoteContent(const std::string& text) { FNoteContent.SetValue(text); }
    std::string NoteHeader() const { return FNoteHeader.Value(); }
    void SetNoteHeader(const std::string& header) { FNoteHeader.SetValue(header); }
    TUndoDate13& NoteDate() { return FNoteDate; }
    std::int32_t StatusID() const { return FStatusID.Value(); }
    void SetStatusID(std::int32_t status) { FStatusID.SetValue(status); }
    bool StatusChanged() const { return FStatusChanged.Value(); }
    void SetStatusChanged(bool on) { FStatusChanged.SetValue(on); }
    // Not stored: an older version already uploaded, which may be purged.
    bool DeleteMe = false;

    TCloudModel* Model();
    TCloudFarm* Farm();
    TCloudCache* Cache();
    TCloudConnect* Connect();
    std::string FarmName();
    std::string ModelName();
    bool IsMonitoring();
    std::string FilePath();
    std::string ArchivePath();
    // The cached file's last write on the UTC + 13 hours clock; 0 when there is no file.
    double FileModDateUTC13();
    bool NoFile();
    // The version needs uploading.
    bool Updated() const;
    // "mmmm yyyy" and "mmm yy" of the month; empty without one.
    std::string MonthAsString() const;
    std::string MonthAsString1() const;
    std::string ModifiedInitials() const;
    std::string ModifiedAsString() const;
    std::string ModifiedAsString1() const;
    std::string ModifiedName1() const;
    std::string NoteCaption() const;
    std::string StatusAsString() const;
    std::string StatusAsString1() const;

    bool SaveToCache(TFarm& farm, bool modified);
    bool LoadFromCache(TFarm& farm, bool lock);
    // Moves the cached file into the archive as ".extension", or "-1.extension", "-2..." when
    // taken.
    void ArchiveFile(const std::string& extension);

    // Uploads the farm as a new version: a file record, then the zipped farm. StatusChanged is
    // cleared on success only; a monitoring model's intake document follows, whatever the
    // result, with the new record's ID (-1 without one).
    bool UploadToServer(TFarm& farm);
    // fileID stays -1 when the reply names no record.
    bool CreateFileOnServer(std::int32_t& fileID, TFarm& farm);
    bool UpdateFileOnServer(std::int32_t fileID, TFarm& farm);
    // Silent: a failure keeps its text in the connection's ErrMessage.
    bool PostIntakeData(std::int32_t fileID, TFarm& farm);
    // Applies the cloud price files to the farm when their date has changed.
    void UpdatePrices(TFarm& farm);
    // A monitoring model's paddocks and new cover observations from the data linker.
    void LoadPaddocksFromDadoradeza(TFarm& farm);
    void LoadCoversFromDadoradeza(TFarm& farm);

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

    // The farm's last note and long-term flag, into this version.
    void copyNote(TFarm& farm);

private:
    TSyncDate FFileDate;
    TUndoString FFileName;
    TUndoBoolean FLongTerm;
    TUndoDate13 FModifiedDate;
    TUndoString FModifiedName;
    TUndoInteger FMonthCode;
    TUndoString FNoteContent;
    TUndoString FNoteHeader;
    TUndoDate13 FNoteDate;
    TUndoInteger FStatusID;
    TUndoBoolean FStatusChanged;
    TSyncDate FPriceDate;
};

// The stored versions of a cloud model, oldest first; the last is the current one.
class TCloudFileList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TCloudFileList(TUndoObject* parent);

    TCloudFile* Add() { return static_cast<TCloudFile*>(AddItem()); }
    TCloudFile* GetFile(int i) const { return static_cast<TCloudFile*>(GetItem(i)); }
    TCloudFile* First() const { return static_cast<TCloudFile*>(TUndoList::First()); }
    // The last version; an empty list first gets one.
    TCloudFile* Current();
    TCloudFile* FindOrCreateByFileName(const std::string& name);
    // An undoable removal.
    void Remove(TCloudFile* file);
    // Archives ("purged") and drops the versions marked DeleteMe, never the current one.
    void PurgeFiles();
};

}  // namespace verdane
