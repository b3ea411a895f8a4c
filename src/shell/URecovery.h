#pragma once

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TRecovery;

// One automatic backup in the backup folder: a file named by its rotation index (0 to 3), the
// local time it was made as "ddmmyyhhnn", and ".bak". Made and owned by its TRecovery, which
// alone names it, so a record never points outside the backup folder.
class TRecoveryFile {
public:
    explicit TRecoveryFile(TRecovery& AParent) : FParent(&AParent) {}
    TRecoveryFile(const TRecoveryFile&) = delete;
    TRecoveryFile& operator=(const TRecoveryFile&) = delete;

    TRecovery& Parent() const { return *FParent; }
    // When the backup was made; a file found on disk has its last-modified time.
    double Date = 0.0;
    int Index = 0;
    // The bare name in the backup folder.
    const std::string& FileName() const { return FFileName; }
    // Date as "ddd dd mmm yy hh:nn am/pm".
    std::string Caption() const;
    // The backup folder, "/" and FileName.
    std::string FileNameWithDir() const;
    // Removes the file; one already gone is no error.
    void DeleteBackupFile() const;

private:
    friend class TRecovery;
    TRecovery* FParent;
    std::string FFileName;
};

// The backups in one folder, newest first once sorted, kept to at most 40 by Update. It owns its
// records, not the files: Clear and the destructor leave every file on disk; Delete and Update
// remove files.
class TRecovery {
public:
    // Reads the folder's backups (LoadFiles).
    explicit TRecovery(std::string ABackupDir);
    ~TRecovery();
    TRecovery(const TRecovery&) = delete;
    TRecovery& operator=(const TRecovery&) = delete;

    const std::string& BackupDir() const { return FBackupDir; }

    // Rebuilds the list, newest first, from the "*.bak" files of the folder (none when it does
    // not exist). A name whose first character is not a digit gives no index: that file is not
    // listed.
    void LoadFiles();
    // A new record with the next index and a name of the current local time; Date stays 0 and
    // nothing is written.
    TRecoveryFile& AddFile();
    // Newest first by Date.
    void Sort();
    // Prunes to 40 files: from the oldest up to the sixth newest, files whose index is not 3 go
    // while more than 40 remain; then the oldest go.
    void Update();
    // Removes the file of record i from disk and the record from the list.
    void Delete(int i);
    // Forgets a record without touching the disk: the record of a backup that failed to write.
    void forget(const TRecoveryFile& file);
    void Clear();
    TRecoveryFile& GetFile(int i) const;
    // The record of that file name; null when the list holds none.
    TRecoveryFile* findFile(const std::string& fileName) const;
    int Count() const { return static_cast<int>(FList.size()); }
    bool Any() const { return !FList.empty(); }
    // The newest file after sorting; null when the list is empty.
    TRecoveryFile* MostRecent();
    // The newest file's index plus one, wrapping after 3; 0 for an empty list.
    int NextIndex();

private:
    std::string FBackupDir;
    std::vector<std::unique_ptr<TRecoveryFile>> FList;
};

}  // namespace verdane
