#include "cloud/CloudCache.h"

#include "Common/ClassRegistry.h"
#include "Common/ProductInfo.h"
#include "Common/ProgramSwitches.h"
#include "cloud/CloudConnect.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace verdane {

const ClassInfo& TCloudCache::Info = RegisterClass<TCloudCache>("TCloudCache");

namespace fs = std::filesystem;

namespace {

// The length of an average month, in days.
constexpr double CacheAverageMonthDays = 30.4375;
// Archive entries this many whole average months away from now, or more, are deleted.
constexpr int CacheArchiveKeepMonths = 6;

// The entry's own modification time (a link's, not its target's) as a local day number; false
// when it cannot be read.
bool cacheEntryTime(const fs::path& entry, double& dayNumber) {
    struct stat status {};
    if (::lstat(entry.c_str(), &status) != 0) return false;
    const std::time_t seconds = status.st_mtim.tv_sec;
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) return false;
    dayNumber = EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec,
                               static_cast<int>(status.st_mtim.tv_nsec / 1000000));
    return true;
}

std::string cacheLocalAppDir() {
    try {
        return GetLocalAppDir();
    } catch (const Error&) {
        // Without a local application folder its part of the path is empty.
        return {};
    }
}

}  // namespace

TCloudCache::TCloudCache(TUndoObject* parent)
    : TUndoObject(parent), FSavedDir(this), FPortable(this) {}

const ChildTable& TCloudCache::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"SavedDir", 0, &ChildOf<&TCloudCache::FSavedDir>},
                                   {"Portable", 1, &ChildOf<&TCloudCache::FPortable>}});
    return table;
}

std::string TCloudCache::cacheName() const {
    const char code = ProductInfo().CacheCode();
    if (!FConnect || FConnect->Training()) return std::string("LOCAL") + code;
    std::string name = std::to_string(FConnect->UserID()) + code;
    const std::int32_t target = FConnect->TargetDB();
    if (target == 0 || target == 1)
        name += 'P';
    else if (target == 2 || target == 3)
        name += 'T';
    return name;
}

const std::string& TCloudCache::Dir() {
    if (!FDir.empty()) return FDir;
    FDir = cacheLocalAppDir() + "/Caches/" + cacheName();
    std::error_code error;
    if (!fs::exists(FDir, error)) {
        const std::string older = FDir.substr(0, FDir.size() - 1);
        if (fs::is_directory(older, error)) fs::rename(older, FDir, error);
    }
    fs::create_directories(FDir, error);
    return FDir;
}

std::string TCloudCache::ArchiveDir() {
    const std::string archive = Dir() + "/Archive";
    std::error_code error;
    fs::create_directories(archive, error);
    return archive;
}

bool TCloudCache::Valid() {
    return Portable() || SavedDir() == Dir();
}

void TCloudCache::PurgeArchive() {
    const fs::path archive = ArchiveDir();
    std::error_code error;
    // An archive that is a link, or not a folder, could lead the deletions out of the cache.
    if (fs::is_symlink(archive, error) || !fs::is_directory(fs::symlink_status(archive, error)))
        return;
    const double now = Now();
    fs::directory_iterator entries(archive, error);
    if (error) return;
    for (const fs::directory_entry& entry : entries) {
        // Only what lies in the archive folder itself: a sub-folder is not a file to delete.
        const fs::path path = archive / entry.path().filename();
        if (fs::is_directory(fs::symlink_status(path, error))) continue;
        double stamp = 0.0;
        if (!cacheEntryTime(path, stamp)) continue;
        const double months = std::trunc(std::fabs(now - stamp) / CacheAverageMonthDays);
        if (months > CacheArchiveKeepMonths) fs::remove(path, error);
    }
}

void TCloudCache::Reset() {
    const std::string dir = Dir();
    const std::string base = dir + FormatDateTime("-ddmmmyy-hhnn", Now());
    std::string aside = base;
    std::error_code error;
    for (char letter = 'A'; fs::exists(aside, error) && letter <= 'Z'; ++letter)
        aside = base + letter;
    // A name still taken is never renamed over (an empty folder would be replaced).
    if (!fs::exists(aside, error)) fs::rename(dir, aside, error);
    fs::create_directories(dir, error);
}

void TCloudCache::refreshStored() {
    FSavedDir.SetValue(Dir());
    FPortable.SetValue(DiagnosticMode());
}

void TCloudCache::WriteStream(MemoryStream& s) {
    refreshStored();
    FSavedDir.WriteStream(s);
    FPortable.WriteStream(s);
}

void TCloudCache::WriteStream2(MemoryStream& s) {
    refreshStored();
    TUndoObject::WriteStream2(s);
}

void TCloudCache::ReadStream(MemoryStream& s) {
    FSavedDir.ReadStream(s);
    FPortable.ReadStream(s);
}

}  // namespace verdane
