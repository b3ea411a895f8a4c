#pragma once

#include "shell/FrameList.h"
#include "shell/FrameReport.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

class TDairyShare;
class TReportCell;
class TReportCellEdit;

// The page "sharing" of a farm: its cost and revenue sharing schemes in the list, with New,
// Duplicate and Delete (a scheme in use by a plan cannot be deleted), and the selected scheme's
// detail beside it.
class TFrameDairyShares : public TFrameList {
public:
    TFrameDairyShares();
    ~TFrameDairyShares() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The selected farm's schemes; null when the selected object is no farm.
    TStoreList* GetList() override;
    // Only a farm has schemes: for any other object there is no table to export.
    void GetCSV1(std::vector<std::string>& Lines) override;
    void ExportToFile(std::ostream& F, bool DataOnly) override;
};

// One sharing scheme: its name, then for each revenue, expense and capital line the farm's and
// the milker's percentage, which always add up to 100. The page is editable as a whole (its
// entry and snapshot are taken when it opens).
class TFrameDairyShare : public TFrameReport {
public:
    TFrameDairyShare();
    ~TFrameDairyShare() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int Columns = 4;
    static constexpr int FarmColumn = 2;
    static constexpr int MilkerColumn = 3;
    // The caption of a display row; empty outside 0..45.
    static const char* LineCaption(int row);

    TDairyShare* Share() const { return FShare; }

    // "Name", read-only when the view is locked.
    const std::string& edtName() const { return m_name; }
    bool edtNameReadOnly() const { return Locked(); }
    void edtNameChange(const std::string& text) { m_typedName = text; }
    void edtNameValidate(const std::string& text);

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    // The farm column stores 100 - v as the milker's share, the milker column v, both bounded to
    // 0..100; a text that is not a number is refused with the grid's message.
    void DataAfterEdit(TReportCellEdit& cell);

    void TidyUp() override;
    void Refresh() override;

private:
    TDairyShare* FShare = nullptr;
    std::string m_name;
    std::optional<std::string> m_typedName;
};

}  // namespace verdane
