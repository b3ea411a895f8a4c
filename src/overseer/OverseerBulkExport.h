#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// One farm file of the bulk export's source folder and the project file made from it.
class TBulkExportRow {
public:
    const std::string& VdnName() const { return FVdnName; }
    // Keeps a name ending in ".brkd" or ".vdnd" (case counts); any other non-empty name gets
    // the extension ".vdnd".
    void SetVdnName(const std::string& value);
    const std::string& OvpName() const { return FOvpName; }
    // A non-empty name gets the extension ".ovp".
    void SetOvpName(const std::string& value);

private:
    std::string FVdnName;
    std::string FOvpName;
};

// The settings and rows of a bulk export: the source and output folders, kept in the settings
// store under "OverseerSrcDir" and "OverseerOutDir", the template and the rows. Owns the rows.
class TOverseerBulkExport {
public:
    // Reads the two folders from the settings store; an empty one is the current folder.
    TOverseerBulkExport();
    ~TOverseerBulkExport();
    TOverseerBulkExport(const TOverseerBulkExport&) = delete;
    TOverseerBulkExport& operator=(const TOverseerBulkExport&) = delete;

    bool FPauseForEachFarm = true;
    std::string FTemplateName;

    int RowCount() const { return static_cast<int>(FList.size()); }
    TBulkExportRow& Rows(int i) const { return *FList.at(static_cast<std::size_t>(i)); }
    // One row for each entry of the source folder whose name ends in ".brkd" or ".vdnd" (case
    // counts), in the order the file system lists them; none for a folder that cannot be read.
    void BuildRows();
    void ClearRows();

    const std::string& VdnDir() const { return FVdnDir; }
    // Without one trailing separator; a change is stored and saved to "OverseerSrcDir".
    void SetVdnDir(std::string_view value);
    const std::string& OvpDir() const { return FOvpDir; }
    // As typed; a change is stored and saved to "OverseerOutDir".
    void SetOvpDir(std::string_view value);
    // The folder and the name joined by one separator.
    static std::string InFolder(const std::string& folder, const std::string& name);

private:
    std::vector<std::unique_ptr<TBulkExportRow>> FList;
    std::string FVdnDir;
    std::string FOvpDir;
};

}  // namespace verdane
