#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

// What the program is called, the file-type code it writes into farm files, and where its
// per-user and per-installation folders lie. The folders are formed once, by the constructor,
// never end in "/" and never change afterwards. One instance serves the process
// (ProductInfo()); tests make their own.
class TProductInfo {
public:
    // Forms the folders from the current known folders, then runs the settings-folder migration.
    // Raises Error when the per-user folders or the program's own path cannot be found.
    TProductInfo();

    // The edition code; every value below is the one for this code.
    std::uint8_t Product() const { return m_product; }
    const std::string& AppDir() const { return m_appDir; }
    const std::string& AppRoot() const { return m_appRoot; }
    const std::string& BackupDir() const { return m_backupDir; }
    const std::string& ExeDir() const { return m_exeDir; }
    const std::string& FeedReaderSrc() const { return m_feedReaderSrc; }
    const std::string& PrintDir() const { return m_printDir; }

    static std::string Name();
    // Name with every "&" doubled, for places where a single "&" marks a keyboard accelerator.
    static std::string Caption();
    // Names the per-user settings folder.
    static std::string ShortName();
    std::int32_t FileCode() const { return 17; }
    // The letter that marks this product's files in the cloud cache.
    char CacheCode() const { return 'D'; }
    // The product that writes the file-type code, for the message that refuses a file of another
    // product; empty for a code no product of the family writes.
    static std::string FileTypeName(std::int32_t ACode);

    // The settings-folder name of the earlier edition whose settings the first start copies.
    static const char* const PreviousShortName;

private:
    std::uint8_t m_product;
    std::string m_appDir;
    std::string m_appRoot;
    std::string m_backupDir;
    std::string m_exeDir;
    std::string m_feedReaderSrc;
    std::string m_printDir;
};

// The text with every "&" doubled.
std::string DoubleAmpersands(std::string_view text);

// The process-wide instance, formed on first use.
TProductInfo& ProductInfo();

// Copies the earlier edition's settings folder under the roaming "Verdane" folder to the new
// name, once: only when the old folder exists and the new one does not. Creates the new folder
// with "Backup" and "Printing", copies forms.ini, settings.ini and every "*.bak" backup; never
// overwrites a file, and ignores every failure.
void MigrateSettingsFolder(const std::string& OldName, const std::string& NewName);

// The free folder routines. GetSpecialFolder raises Error where the platform has no such folder
// (an empty answer would place the program's files at the root of the file system).
enum class SpecialFolder { RoamingAppData, LocalAppData };
std::string GetSpecialFolder(SpecialFolder folder);
// The executable's folder with its trailing "/"; empty when its name has no "/".
std::string GetExeDir();

// Where an installed program keeps its window module and its data, each as a folder relative to
// the executable's (such as "../libexec/verdanedairy" and "../share/verdanedairy"). The program's
// main registers them for its lifetime; a registration restores the one before it when it ends. A
// program whose installed module folder does not exist runs from a build tree, which holds
// everything beside the executable, and so does a program that registers none (a test).
class InstalledFolders {
public:
    InstalledFolders(std::string moduleFolder, std::string dataFolder);
    ~InstalledFolders();
    InstalledFolders(const InstalledFolders&) = delete;
    InstalledFolders& operator=(const InstalledFolders&) = delete;

    const std::string& ModuleFolder() const { return m_moduleFolder; }
    const std::string& DataFolder() const { return m_dataFolder; }

private:
    std::string m_moduleFolder;
    std::string m_dataFolder;
    const InstalledFolders* m_previous;
};

// The folder of the program's window module, with its trailing "/": the executable's folder in a
// build tree, the installed module folder otherwise; empty as GetExeDir is.
std::string GetModuleDir();
// The folder of the installation's data (the help pages, the growth-rate table, the machine-wide
// settings.ini, the "ini" folder), with its trailing "/": the executable's folder in a build tree,
// the installed data folder otherwise; empty as GetExeDir is.
std::string GetDataDir();

// Root of logs and caches: the local application-data folder + "/Verdane".
std::string GetLocalAppDir();
// The system's folder for temporary files.
std::string GetLocalTempDir();
// The data folder + "ini" when that folder exists; otherwise the roaming application-data
// folder + "/Verdane", created (one level) when missing, a failure being ignored.
std::string GetIniDir();

// Version texts. They follow WriteFileVersion(), which the old-format save changes while it
// writes, and the executable's version.
std::string GetExeVersion();
std::string GetVersionString();
std::string GetDisplayVersion();
std::string GetBuildNumber();
std::string GetProductVersion();

}  // namespace verdane
