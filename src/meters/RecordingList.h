#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {
class PrinterDevice;
class RAdudIvaruv;
class TCoverLogList;
class TReportCell;
class TReportCellDraw;
}  // namespace verdane

namespace verdane::meters {

// One printed page of the recording list: its paddocks run down three paddock columns of five
// grid columns each (walk order, paddock, area, cover, spacer).
class TRecordingListPage {
public:
    std::int32_t FCount = 0;
    std::int32_t FFirst = 0;
    std::int32_t FRows = 0;
    std::int32_t FCols = 3;
    std::int32_t FFields = 5;

    int MaxCount() const { return FRows * FCols; }
    // The list index of the paddock in grid column c, row r; -1 for an empty slot.
    int GetPaddockID(int c, int r) const;
    // The first slot after the page's last paddock.
    bool GetIsTotalRow(int c, int r) const;
    // White on odd rows and from the total slot on, light grey on even rows.
    TColor GetCellColor(int c, int r) const;

private:
    int slot(int c, int r) const { return (c / FFields) * FRows + r; }
};

// The paper form of a cover walk: the paddocks of a list in its order, three paddock columns a
// page, each paddock with its walk order, name and area and an empty box for the cover, and the
// list's total area after the last paddock. Owns its pages and the printing grid; the paddock
// list is the caller's.
class TRecordingList {
public:
    static constexpr const char* JobName = "Paddock List";
    // Points of one row and of the page header and column header allowance.
    static constexpr int RowPoints = 13;

    TRecordingList();
    ~TRecordingList();
    TRecordingList(const TRecordingList&) = delete;
    TRecordingList& operator=(const TRecordingList&) = delete;

    // Set by the caller; not owned.
    TCoverLogList* FPaddocks = nullptr;

    int Count() const { return static_cast<int>(FList.size()); }
    TRecordingListPage& GetPage(int index) const {
        return *FList.at(static_cast<std::size_t>(index));
    }
    RAdudIvaruv& Report() const { return *FReport; }
    float PixelsPerPoint() const { return FPixelsPerPoint; }

    // Builds the pages for the printer's page and prints them; false, printing nothing, when the
    // list holds no paddock. The printer's errors reach the caller.
    bool Print(PrinterDevice& printer);
    // The same on the current printer (PrinterError without one).
    bool Print();

private:
    void measure(PrinterDevice& printer);
    void BuildPages(int rows);
    void getGroupHeader(TReportCell& cell);
    void drawGroupHeader(TReportCellDraw& cell);
    void GetColHeader(TReportCell& cell);
    void getData(TReportCell& cell);

    std::vector<std::unique_ptr<TRecordingListPage>> FList;
    std::unique_ptr<RAdudIvaruv> FReport;
    float FPixelsPerPoint = 1.0f;
};

}  // namespace verdane::meters
