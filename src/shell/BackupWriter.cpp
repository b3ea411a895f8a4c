#include "shell/BackupWriter.h"

#include "Common/UndoObject.h"
#include "Common/VerdanePersist.h"
#include "farm/AutoBackup.h"
#include "farm/ChangeTimer.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Scope.h"
#include "shell/URecovery.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace verdane {
namespace {

// Suppresses every open farm for a scope: some writers tidy what they write, and that must not
// mark a saved farm unsaved.
class BackupFarmsSuppressed {
public:
    explicit BackupFarmsSuppressed(TFarmData& root) {
        for (int i = 0; i < root.Farms().Count(); ++i)
            m_guards.push_back(std::make_unique<SuppressGuard>(*root.Farms().GetFarm(i)));
    }

private:
    std::vector<std::unique_ptr<SuppressGuard>> m_guards;
};

}  // namespace

BackupWriter::BackupWriter(TFarmData& root, TRecovery& recovery, ChangeTimer& timer,
                           ActiveQuery isActive)
    : m_root(root), m_recovery(recovery), m_timer(timer), m_isActive(std::move(isActive)) {}

void BackupWriter::tmrBackupTimer() {
    if (!(m_isActive && m_isActive())) return;
    if (!VerdanePersist().GetAsBool("AutoBackup") || FBackedUp || m_root.None()) return;
    // The timer comes back as it was: on after a tick, still off when shut-down stopped it.
    const bool wasEnabled = m_timer.Enabled();
    m_timer.SetEnabled(false);
    {
        const OnExit restartTimer([this, wasEnabled] { m_timer.SetEnabled(wasEnabled); });
        const AutoBackupScope backingUp;
        const SuppressGuard suppressed(m_root);
        const BackupFarmsSuppressed farmsSuppressed(m_root);
        // A first start on a new machine has no backup folder yet.
        std::error_code ignored;
        std::filesystem::create_directories(m_recovery.BackupDir(), ignored);
        TRecoveryFile& file = m_recovery.AddFile();
        file.Date = Now();
        try {
            m_root.Farms().SaveToZipFile2(file.FileNameWithDir());
        } catch (...) {
            m_recovery.forget(file);
            throw;
        }
        m_recovery.Update();
    }
    FBackedUp = true;
}

std::vector<RestoreMenuEntry> RestoreMenuEntries(TRecovery& recovery) {
    recovery.Sort();
    std::vector<RestoreMenuEntry> entries;
    for (int i = 0; i < recovery.Count(); ++i) {
        const TRecoveryFile& file = recovery.GetFile(i);
        entries.push_back({file.Caption(), file.FileName()});
    }
    return entries;
}

std::string RestoreRefusal(int openFarms) {
    if (openFarms == 1) return "Close the current farm before restoring a backup.";
    if (openFarms > 1) return "Close all farms before restoring a backup.";
    return {};
}

void RestoreBackup(TFarmData& root, const TRecoveryFile& file) {
    try {
        const SuspendGuard suspended(root);
        root.Farms().LoadFromFile(file.FileNameWithDir());
    } catch (...) {
        root.CloseAll();
        throw;
    }
}

}  // namespace verdane
