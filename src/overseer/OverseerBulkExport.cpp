/*
 * Keeps the source and output folders of a bulk export and the rows of farm files to run. The
 * folders are read from the persisted settings at construction and stored again when changed,
 * BuildRows lists the source folder's farm files, and InFolder joins a folder and a name into a
 * path.
 */
#include "overseer/OverseerBulkExport.h"

#include "Common/VerdanePersist.h"

#include <filesystem>
#include <system_error>

namespace verdane {

namespace {

bool bulkIsFarmFileName(std::string_view name) {
    // The length is tested first, since size() - 5 would wrap round for a shorter name.
    return name.size() >= 5 &&
           (name.substr(name.size() - 5) == ".brkd" || name.substr(name.size() - 5) == ".vdnd");
}

std::string bulkWithExtension(const std::string& name, const char* extension) {
    return std::filesystem::path(name).replace_extension(extension).string();
}

std::string bulkFolderSetting(const char* key) {
    std::string folder = VerdanePersist().GetAsString(key);
    if (folder.empty()) {
        std::error_code error;
        // With the error code a failure gives an empty folder instead of an exception.
        folder = std::filesystem::current_path(error).string();
    }
    return folder;
}

}  // namespace

void TBulkExportRow::SetVdnName(const std::string& value) {
    // "north" becomes "north.vdnd", while "north.brkd" is kept.
    FVdnName =
        value.empty() || bulkIsFarmFileName(value) ? value : bulkWithExtension(value, ".vdnd");
}

void TBulkExportRow::SetOvpName(const std::string& value) {
    FOvpName = value.empty() ? value : bulkWithExtension(value, ".ovp");
}

TOverseerBulkExport::TOverseerBulkExport()
    : FVdnDir(bulkFolderSetting("OverseerSrcDir")), FOvpDir(bulkFolderSetting("OverseerOutDir")) {}

TOverseerBulkExport::~TOverseerBulkExport() = default;

void TOverseerBulkExport::ClearRows() {
    FList.clear();
}

void TOverseerBulkExport::BuildRows() {
    ClearRows();
    std::error_code error;
    std::filesystem::directory_iterator entries(FVdnDir, error);
    // A folder that cannot be opened leaves the list empty, the old rows being gone already.
    if (error) return;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (!bulkIsFarmFileName(name)) continue;
        auto row = std::make_unique<TBulkExportRow>();
        row->SetVdnName(name);
        row->SetOvpName(name);
        FList.push_back(std::move(row));
    }
}

void TOverseerBulkExport::SetVdnDir(std::string_view value) {
    std::string folder(value);
    // Stripped before the comparison, so "farms/" after "farms" is no change. The rows stay as
    // they were until BuildRows runs again.
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    if (folder == FVdnDir) return;
    FVdnDir = folder;
    VerdanePersist().SetAsString("OverseerSrcDir", FVdnDir);
}

void TOverseerBulkExport::SetOvpDir(std::string_view value) {
    if (value == FOvpDir) return;
    FOvpDir = value;
    VerdanePersist().SetAsString("OverseerOutDir", FOvpDir);
}

std::string TOverseerBulkExport::InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    const char last = folder.back();
    return last == '/' || last == '\\' ? folder + name : folder + "/" + name;
}

}  // namespace verdane
