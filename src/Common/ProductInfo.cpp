/*
 * Answers where the program keeps its files and how it names and numbers itself. The first call of
 * ProductInfo() builds the single TProductInfo, which composes its folder paths and then carries
 * settings over from the folder of the earlier short name. The free functions look up their
 * folders on each call, and those for module and data files depend on the InstalledFolders object
 * currently in force. Version texts join the file version with the digits of the executable's
 * version.
 */
#include "Common/ProductInfo.h"

#include "Common/FileVersion.h"
#include "platform/folders/Executable.h"
#include "platform/folders/KnownFolders.h"
#include "platform/rtl/Strings.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace verdane {

namespace fs = std::filesystem;

const char* const TProductInfo::PreviousShortName = "Farm";

namespace {

void copyWithoutOverwriting(const fs::path& from, const fs::path& to) {
    // A failed copy, such as a missing source, is dropped without a word: the migration takes what
    // it can get. A file already at the target is kept.
    std::error_code ignored;
    fs::copy_file(from, to, fs::copy_options::skip_existing, ignored);
}

bool hasBackupExtension(const fs::path& file) {
    // Lower-cased first, so "FARM.BAK" counts as well.
    return LowerCase(file.extension().string()) == ".bak";
}

std::string exeVersionDigits() {
    const ExecutableVersion version = GetExecutableVersion();
    // The four numbers are joined without separators: 1, 2, 3 and 45 give "12345".
    return std::to_string(version.Major) + std::to_string(version.Minor) +
           std::to_string(version.Release) + std::to_string(version.Build);
}

std::string withLeadingZeros(std::string digits) {
    while (digits.size() < 2) digits.insert(digits.begin(), '0');
    return digits;
}

// 8002 gives 8.0.2, 8012 gives 8.0.12; the file version always has four digits.
std::string versionText(const std::string& digits) {
    const std::string v = std::to_string(WriteFileVersion());
    // The digit positions below hold only for a four-digit version; any other length is shown
    // undivided.
    if (v.size() != 4) return v + "." + digits;
    std::string text{v[0], '.', v[1], '.'};
    // The third digit is a tens digit and is left out when 0, so 8002 does not read as 8.0.02.
    if (v[2] != '0') text += v[2];
    text += v[3];
    return text + "." + digits;
}

const InstalledFolders*& currentInstalledFolders() {
    // Returned by reference so that the constructor and destructor of InstalledFolders can replace
    // the pointer. Null means that no installed layout is in force.
    static const InstalledFolders* current = nullptr;
    return current;
}

// A folder relative to the executable's, with its trailing "/". The executable's path has its
// links resolved, so ".." steps can be taken away as text.
std::string besideExecutable(const std::string& exeDir, const std::string& relative) {
    // Appending an empty part adds the trailing slash, and normalising removes the steps:
    // "/opt/app/bin/" with "../lib" gives "/opt/app/lib/".
    return (fs::path(exeDir + relative) / "").lexically_normal().string();
}

// The folder under the executable's of an installed program, or the executable's own folder.
std::string programFolder(const std::string& (InstalledFolders::*folder)() const) {
    const std::string exeDir = GetExeDir();
    const InstalledFolders* installed = currentInstalledFolders();
    if (exeDir.empty() || installed == nullptr) return exeDir;
    std::error_code error;
    // The module folder is the test for both kinds of folder, so modules and data are either both
    // taken from the installed layout or both from beside the executable.
    if (!fs::is_directory(besideExecutable(exeDir, installed->ModuleFolder()), error))
        return exeDir;
    // The member pointer selects which of the two relative folders is used.
    return besideExecutable(exeDir, (installed->*folder)());
}

}  // namespace

TProductInfo::TProductInfo() : m_product(2) {
    const std::string roaming = GetSpecialFolder(SpecialFolder::RoamingAppData);
    const std::string local = GetSpecialFolder(SpecialFolder::LocalAppData);
    m_appRoot = roaming + "/Verdane";
    m_appDir = roaming + "/Verdane/" + ShortName();
    m_feedReaderSrc = local + "/FarmworksPFS/FeedReader/Verdane";
    m_printDir = m_appDir + "/Printing";
    m_backupDir = m_appDir + "/Backup";
    m_exeDir = GetExeDir();
    // GetExeDir ends in a slash, while the paths kept in this object do not.
    if (!m_exeDir.empty()) m_exeDir.pop_back();
    // The paths above are only composed, not created on disk; folders come into being here, and
    // only when there is something to migrate.
    MigrateSettingsFolder(PreviousShortName, ShortName());
}

std::string TProductInfo::Name() {
    return "Verdane Dairy";
}

std::string TProductInfo::Caption() {
    return DoubleAmpersands(Name());
}

std::string DoubleAmpersands(std::string_view text) {
    // "A & B" becomes "A && B"; all other characters pass through unchanged.
    std::string doubled;
    for (const char c : text) {
        doubled += c;
        if (c == '&') doubled += '&';
    }
    return doubled;
}

std::string TProductInfo::ShortName() {
    return "Dairy";
}

std::string TProductInfo::FileTypeName(std::int32_t ACode) {
    switch (ACode) {
        case 0:
            return "Verdane Farm";
        case 17:
            return "Verdane Dairy";
        case 18:
            return "Verdane Drystock";
        case 42:
            return "Verdane Lite";
        default:
            return {};
    }
}

TProductInfo& ProductInfo() {
    // Constructed on the first call, so that call also does the disk work of the migration.
    static TProductInfo instance;
    return instance;
}

void MigrateSettingsFolder(const std::string& OldName, const std::string& NewName) {
    const fs::path root = GetSpecialFolder(SpecialFolder::RoamingAppData) + "/Verdane";
    const fs::path oldFolder = root / OldName;
    const fs::path newFolder = root / NewName;
    std::error_code error;
    // Runs only while the old folder exists and the new one does not, so an existing new folder is
    // never touched. If its existence cannot be determined, nothing is done either.
    if (!fs::is_directory(oldFolder, error) || fs::exists(newFolder, error) || error) return;
    fs::create_directory(newFolder, error);
    fs::create_directory(newFolder / "Backup", error);
    fs::create_directory(newFolder / "Printing", error);
    copyWithoutOverwriting(oldFolder / "forms.ini", newFolder / "forms.ini");
    copyWithoutOverwriting(oldFolder / "settings.ini", newFolder / "settings.ini");
    // A missing Backup folder sets the error and the loop is skipped. The increment sets the error
    // anew, so a failed check of one entry does not end the loop, but a failed step does.
    for (fs::directory_iterator entry(oldFolder / "Backup", error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && hasBackupExtension(entry->path())) {
            copyWithoutOverwriting(entry->path(), newFolder / "Backup" / entry->path().filename());
        }
    }
}

std::string GetSpecialFolder(SpecialFolder folder) {
    return KnownFolderPath(folder == SpecialFolder::RoamingAppData ? KnownFolder::RoamingAppData
                                                                   : KnownFolder::LocalAppData);
}

std::string GetExeDir() {
    const std::string executable = ExecutablePath();
    const std::size_t slash = executable.rfind('/');
    // Keeps the slash, so callers can append names directly; a path without any slash gives an
    // empty text.
    return slash == std::string::npos ? std::string() : executable.substr(0, slash + 1);
}

InstalledFolders::InstalledFolders(std::string moduleFolder, std::string dataFolder)
    : m_moduleFolder(std::move(moduleFolder)),
      m_dataFolder(std::move(dataFolder)),
      m_previous(currentInstalledFolders()) {
    // The member initialiser has already saved the previous pointer. Objects must be destroyed in
    // the reverse order of their making, or the pointer restored would be the wrong one.
    currentInstalledFolders() = this;
}

InstalledFolders::~InstalledFolders() {
    currentInstalledFolders() = m_previous;
}

std::string GetModuleDir() {
    return programFolder(&InstalledFolders::ModuleFolder);
}

std::string GetDataDir() {
    return programFolder(&InstalledFolders::DataFolder);
}

std::string GetLocalAppDir() {
    return GetSpecialFolder(SpecialFolder::LocalAppData) + "/Verdane";
}

std::string GetLocalTempDir() {
    return KnownFolderPath(KnownFolder::Temp);
}

std::string GetIniDir() {
    std::error_code error;
    if (const std::string dataDir = GetDataDir(); !dataDir.empty()) {
        const std::string beside = dataDir + "ini";
        // An "ini" folder in the data directory wins, but it is never created here.
        if (fs::is_directory(beside, error)) return beside;
    }
    const std::string folder = GetSpecialFolder(SpecialFolder::RoamingAppData) + "/Verdane";
    // An error, like a folder that already exists, does not matter to the result: the path is
    // returned in any case.
    fs::create_directory(folder, error);
    return folder;
}

std::string GetExeVersion() {
    const ExecutableVersion version = GetExecutableVersion();
    return std::to_string(version.Major) + "." + std::to_string(version.Minor) + "." +
           std::to_string(version.Release) + "." + std::to_string(version.Build);
}

std::string GetVersionString() {
    return versionText(withLeadingZeros(exeVersionDigits()));
}

std::string GetDisplayVersion() {
    return versionText(exeVersionDigits());
}

std::string GetBuildNumber() {
    return std::to_string(WriteFileVersion()) + withLeadingZeros(exeVersionDigits());
}

std::string GetProductVersion() {
    // Name() is static, so asking for the version does not construct the TProductInfo or start the
    // migration.
    return TProductInfo::Name() + " " + GetVersionString();
}

}  // namespace verdane
