#pragma once

#include "controls/model/PopupMenuModel.h"
#include "shell/FramePlotReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TCoverPoint;
class TCoverPointB;
class TPlan;
class TReportCell;
class TReportCellEdit;
class PersistedWindow;
class TSortableCoverLogList;
class TfrmCoverCalc2;

// The cover day's CSV import as the screen drives it: laid out from a form layout, shown only
// once its file choice succeeded.
class CoverDayCSVImport {
public:
    virtual ~CoverDayCSVImport() = default;
    virtual PersistedWindow& Layout() = 0;
    virtual bool LoadFile() = 0;
    virtual void ShowModal() = 0;
};

// The cover day's window dialogs. The window program registers them; without a registration the
// commands are disabled with a hint naming the missing form.
class CoverDayDialogs {
public:
    virtual ~CoverDayDialogs() = default;
    virtual std::unique_ptr<CoverDayCSVImport> CoverCSV(TPlan& plan, TCoverPointB& event) = 0;
    // Asks for the printer and prints the recording list of the paddocks in their order; false
    // when the print dialog was cancelled.
    virtual bool PrintRecordingList(TSortableCoverLogList& paddocks) = 0;
};
CoverDayDialogs* RegisteredCoverDayDialogs();
class CoverDayDialogsScope {
public:
    explicit CoverDayDialogsScope(CoverDayDialogs& dialogs);
    ~CoverDayDialogsScope();
    CoverDayDialogsScope(const CoverDayDialogsScope&) = delete;
    CoverDayDialogsScope& operator=(const CoverDayDialogsScope&) = delete;

private:
    CoverDayDialogs* m_previous;
};

// The covers of every paddock below one block or plan cover point on its day, as mass or height,
// with the paddocks' block, name, area and walk order editable. Hosted by the cover calculator,
// which took a snapshot of the plan when it opened: the edits here write no undo entry. Owns the
// sorted list of the paddocks' logs.
class TFrameCoverDay : public TFramePlotReport {
public:
    static constexpr const char* FewCoversWarning =
        "Less than 25% of paddocks have a recorded cover";

    TFrameCoverDay();
    ~TFrameCoverDay() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TCoverPointB* Event() const { return FEvent; }
    TPlan* Plan() const;
    TSortableCoverLogList& Paddocks() const { return *FPaddocks; }
    TfrmCoverCalc2* Host() const { return FHost; }
    void SetHost(TfrmCoverCalc2* host) { FHost = host; }
    bool FarmLevel() const { return FFarmLevel; }
    void SetFarmLevel(bool farmLevel) { FFarmLevel = farmLevel; }
    bool ShowHeight() const { return FShowHeight; }
    bool IsLocked() const;
    // The selected data row; -1 for none.
    int SelectedRow() const { return m_selectedRow; }
    bool DeleteEnabled() const { return m_isDeleteEnabled; }
    bool PrintListEnabled() const { return m_isPrintListEnabled; }
    const std::string& UnitsCaption() const { return m_unitsCaption; }

    void Refresh() override;

    // ---- The table's callbacks ----
    void GetColHeader(TReportCell& cell);
    void GetData(TReportCell& cell);
    void GetTotal(TReportCell& cell);
    void DataAfterEdit(TReportCellEdit& cell);
    // A header click: that column's key, reversed when it is the key already.
    void ColumnHeaderClick(int col);
    // Entering a data cell.
    void SelectRow(int row);

    // ---- Commands ----
    void btnNewClick();
    void btnDeleteClick();
    void itmClearClick();
    void SetShowHeight(bool showHeight);
    void itmConversionClick();
    // The C-Dax import into this day (when the window registered it): undone when cancelled.
    void itmCDaxClick();
    void itmImportCSVClick();
    void itmPrintListClick();
    PopupMenuModel& CoversMenu() { return m_mnuCovers; }
    PopupMenuModel& UnitsMenu() { return m_mnuUnits; }
    // After every refresh: the tool bar follows DeleteEnabled and UnitsCaption.
    std::function<void()> OnRefreshed;

private:
    void refreshHost();
    // The import's menu item follows the registration.
    void requireCDax();
    void touch();
    void LogActivity(std::uint32_t code) const;
    std::int32_t date() const;

    TCoverPointB* FEvent = nullptr;
    std::unique_ptr<TSortableCoverLogList> FPaddocks;
    TfrmCoverCalc2* FHost = nullptr;
    bool FFarmLevel = false;
    bool FShowHeight = false;
    std::string FWideStr;
    int m_selectedRow = -1;
    bool m_isDeleteEnabled = false;
    bool m_isPrintListEnabled = false;
    std::string m_unitsCaption = "Mass";
    // "Import (C-Dax Pasture Meter) ..." in the covers menu.
    static constexpr int CDaxItem = 2;
    PopupMenuModel m_mnuCovers;
    PopupMenuModel m_mnuUnits;
};

}  // namespace verdane
