#pragma once

#include <functional>
#include <string>
#include <vector>

namespace verdane {

class ChangeTimer;
class TFarmData;
class TRecovery;
class TRecoveryFile;

// The one writer of automatic backups, for the main window's backup timer and its last call at
// shut-down: every open farm, as the zipped tagged form of the root's farm list, into a new file
// of the recovery list, then the list pruned. Holds the window's FBackedUp mark: false at the
// start and after every change of the open farms, true once a backup of that state is written.
// The root, list and timer are not owned.
class BackupWriter {
public:
    // Whether the program is the active application (has the input focus).
    using ActiveQuery = std::function<bool()>;

    BackupWriter(TFarmData& root, TRecovery& recovery, ChangeTimer& timer, ActiveQuery isActive);
    BackupWriter(const BackupWriter&) = delete;
    BackupWriter& operator=(const BackupWriter&) = delete;

    bool BackedUp() const { return FBackedUp; }
    void SetBackedUp(bool value) { FBackedUp = value; }

    // Writes only while the program is active, setting "AutoBackup" is on, the farms changed
    // since the last backup and a farm is open. The timer is off, the backing-up flag set and
    // the root's notification suppressed while it writes; each is put back however the write
    // ends. The file goes to a temporary name in the backup folder and is renamed into place, so
    // a failed write leaves no broken backup; its record is then dropped, the mark stays false
    // and the error passes on.
    void tmrBackupTimer();

private:
    TFarmData& m_root;
    TRecovery& m_recovery;
    ChangeTimer& m_timer;
    ActiveQuery m_isActive;
    bool FBackedUp = false;
};

// An item of the "Restore Backup from" submenu: the backup's caption and its file's name, by which
// the choice finds its record again (the list may have been pruned since the menu opened).
struct RestoreMenuEntry {
    std::string Caption;
    std::string FileName;
    bool operator==(const RestoreMenuEntry&) const = default;
};
// The backups of the list, newest first.
std::vector<RestoreMenuEntry> RestoreMenuEntries(TRecovery& recovery);

// The message that refuses a restore while farms are open; empty with none open.
std::string RestoreRefusal(int openFarms);

// Opens every farm of a backup into the root, which holds none, with the root's notification
// suspended for the read. A read that fails closes whatever it opened; the error passes on after
// the notification has been resumed.
void RestoreBackup(TFarmData& root, const TRecoveryFile& file);

}  // namespace verdane
