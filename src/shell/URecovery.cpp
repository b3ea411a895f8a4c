/*
 * Keeps an in-memory list of the backup files in one folder and deletes the oldest once there are
 * too many. Construction scans the folder; AddFile then takes the next rotation index from the
 * newest record and hands back a record that has a name but no file yet. Update orders the list
 * and prunes records together with their files. Records are held by unique_ptr, so references to
 * them survive sorting, but positions do not: MostRecent, NextIndex and AddFile also sort.
 */
#include "shell/URecovery.h"

#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace verdane {
namespace {

namespace fs = std::filesystem;

constexpr int RecoveryMaxFiles = 40;
constexpr int RecoveryKeptNewest = 5;
// Files with this index outlive the others in Update's first pass, and NextIndex wraps after it.
constexpr int RecoveryLastIndex = 3;

// The file's last-modified time as a local day number; 0 when it cannot be read.
double recoveryModifiedTime(const fs::path& file) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error) return 0.0;
    // The file clock may count from another epoch, so the time is converted before it is read as
    // seconds since 1970.
    const auto system = std::chrono::file_clock::to_sys(written);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) return 0.0;
    return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min, local.tm_sec, static_cast<int>(milliseconds % 1000));
}

bool recoveryHasBakExtension(const fs::path& file) {
    return LowerCase(file.extension().string()) == ".bak";
}

// A name LoadFiles or AddFile could have given: a bare file name, never a path.
bool recoveryIsBareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::string TRecoveryFile::Caption() const {
    return FormatDateTime("ddd dd mmm yy hh:nn am/pm", Date);
}

std::string TRecoveryFile::FileNameWithDir() const {
    return FParent->BackupDir() + "/" + FFileName;
}

void TRecoveryFile::DeleteBackupFile() const {
    if (!recoveryIsBareName(FFileName)) return;
    std::error_code error;
    fs::remove(FileNameWithDir(), error);
}

TRecovery::TRecovery(std::string ABackupDir) : FBackupDir(std::move(ABackupDir)) {
    LoadFiles();
}

TRecovery::~TRecovery() = default;

void TRecovery::LoadFiles() {
    Clear();
    std::error_code error;
    // The error_code forms end the loop instead of throwing, so a missing folder gives an empty
    // list.
    for (fs::directory_iterator entry(FBackupDir, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        const std::string name = path.filename().string();
        std::error_code typeError;
        if (!recoveryHasBakExtension(path) || entry->is_directory(typeError)) continue;
        if (name.empty() || name[0] < '0' || name[0] > '9') continue;
        auto file = std::make_unique<TRecoveryFile>(*this);
        file->FFileName = name;
        file->Date = recoveryModifiedTime(path);
        file->Index = name[0] - '0';
        FList.push_back(std::move(file));
    }
    Sort();
}

TRecoveryFile& TRecovery::AddFile() {
    auto file = std::make_unique<TRecoveryFile>(*this);
    // Taken before the new record joins the list. Until its Date is set, that record sorts as the
    // oldest, and Update would prune it first.
    file->Index = NextIndex();
    file->FFileName = std::to_string(file->Index) + FormatDateTime("ddmmyyhhnn", Now()) + ".bak";
    FList.push_back(std::move(file));
    return *FList.back();
}

void TRecovery::Sort() {
    std::stable_sort(FList.begin(), FList.end(),
                     [](const auto& a, const auto& b) { return a->Date > b->Date; });
}

void TRecovery::Update() {
    Sort();
    // Walking from the oldest end, a deletion shifts only records already passed. With 42 files
    // whose oldest has index 3, that one is skipped and the next two go if neither has index 3.
    for (int i = Count() - 1; i >= RecoveryKeptNewest && Count() > RecoveryMaxFiles; --i)
        if (GetFile(i).Index != RecoveryLastIndex) Delete(i);
    while (Count() > RecoveryMaxFiles) Delete(Count() - 1);
}

void TRecovery::Delete(int i) {
    GetFile(i).DeleteBackupFile();
    FList.erase(FList.begin() + i);
}

// Matches by address and destroys the record, so the caller's reference is dead afterwards.
void TRecovery::forget(const TRecoveryFile& file) {
    std::erase_if(FList, [&file](const auto& item) { return item.get() == &file; });
}

void TRecovery::Clear() {
    FList.clear();
}

TRecoveryFile& TRecovery::GetFile(int i) const {
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return *FList[static_cast<std::size_t>(i)];
}

TRecoveryFile* TRecovery::findFile(const std::string& fileName) const {
    for (const auto& file : FList)
        if (file->FileName() == fileName) return file.get();
    return nullptr;
}

TRecoveryFile* TRecovery::MostRecent() {
    Sort();
    return FList.empty() ? nullptr : FList.front().get();
}

int TRecovery::NextIndex() {
    const TRecoveryFile* newest = MostRecent();
    if (newest == nullptr) return 0;
    // A newest index of 2 gives 3, and 3 gives 0; a higher digit read from a file name also gives
    // 0.
    const int next = newest->Index + 1;
    return next > RecoveryLastIndex ? 0 : next;
}

}  // namespace verdane
