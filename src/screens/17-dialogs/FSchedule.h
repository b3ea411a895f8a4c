#pragma once

#include "platform/canvas/Canvas.h"

#include <memory>

namespace verdane {

class RAdudIvaruv;
class TReportCell;
class TReportCellEdit;
class TScheduleIncrementList;

// "Schedule Increments": the carcass-weight bands of one works price class, each its lower
// weight ("From", the next band's as "To") and its price adjustment per kg carcass weight, in a
// grid with an empty last row for a new band. There is no OK or Cancel: every edit is made on
// the list at once, after the caller added its undo-log entry (element Caption, operand its
// object's name) and took the price group's snapshot; then it sets Locked and Schedule, places
// the editor at the clicked cell and shows it. Owns its grid; the list is the caller's.
class TfrmSchedule {
public:
    static constexpr const char* Caption = "Schedule Increments";
    static constexpr int Width = 207;
    static constexpr int Height = 350;

    TfrmSchedule();
    ~TfrmSchedule();
    TfrmSchedule(const TfrmSchedule&) = delete;
    TfrmSchedule& operator=(const TfrmSchedule&) = delete;

    TScheduleIncrementList* Schedule = nullptr;
    bool Locked = false;
    RAdudIvaruv& FairReport1() const { return *FFairReport1; }
    int Left = 0;
    int Top = 0;
    // 4 pixels right of and 24 below the clicked cell's top-left corner (virtual-desktop
    // pixels); the window keeps it within the screen's work area as it shows.
    void PlaceAtCell(TPoint cellCorner);
    void KeepInWorkArea(const TRect& workArea);

    // The grid's bands for the list: three header rows, one data row per band and one more.
    void FormShow();
    // Ends any cell edit in progress, committing it.
    void FormClose();
    // The registered window, modally; it calls FormShow when it shows.
    void ShowModal();

private:
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void afterEdit(TReportCellEdit& cell);
    int bandCount() const;

    std::unique_ptr<RAdudIvaruv> FFairReport1;
    TPoint m_cellCorner;
};

}  // namespace verdane
