/*
 * Prints the blank form on which covers are written down during a paddock walk. Print measures the
 * printer's text, works out how many rows fit, lets BuildPages cut the paddock list into pages and
 * gives the grid one group per page. The grid then asks for its cells through the handlers set in
 * the constructor, which use the cell's group number as the page index. Those handlers read the
 * pages and the caller's paddock list, so both must stay in place while the grid prints.
 */
#include "meters/RecordingList.h"

#include "Common/DrawingHelpers.h"
#include "Common/VerdanePersist.h"
#include "grid/PrintLogo.h"
#include "grid/PrinterDevice.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CoverLog.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace verdane::meters {

namespace {

// Relative widths of a paddock column's five grid columns.
constexpr double recordingListWidths[] = {0.5, 2.2, 0.8, 1.5, 0.1};
constexpr double recordingHeaderWidths[] = {3.0, 5.0, 5.0};
constexpr TColor recordingListShade = RGB(245, 245, 245);
// The header space above the data rows, in points.
constexpr int recordingListHeaderPoints = 39 + 26;

void recordingListFrame(TReportCell& cell, std::string_view sides) {
    cell.Frame.Show(sides);
    for (int i = 0; i < 4; ++i) cell.Frame.GetByIndex(i)->Color = clBlack;
}

// The common starting look of a cell. The handlers call it first, because it overwrites the frame,
// size, colour and weight that they then adjust.
void recordingListCell(TReportCell& cell) {
    recordingListFrame(cell, "LTRB");
    cell.Size = VerdanePersist().ScreenText();
    cell.Color = clWhite;
    cell.GradientFill = false;
    cell.Shaded = false;
    cell.Bevel = false;
    cell.Bold = false;
    cell.Italic = false;
}

}  // namespace

// All five grid columns of a paddock column give the same paddock. With 40 rows, column 7 and row
// 3 are slot 1 * 40 + 3 = 43, which on a page starting at 120 is paddock 163.
int TRecordingListPage::GetPaddockID(int c, int r) const {
    const int k = slot(c, r);
    return k < FCount ? FFirst + k : -1;
}

// Pages before the last are full, so their slots end at FCount - 1 and the total can only fall on
// the last page.
bool TRecordingListPage::GetIsTotalRow(int c, int r) const {
    return slot(c, r) == FCount;
}

TColor TRecordingListPage::GetCellColor(int c, int r) const {
    if (slot(c, r) >= FCount || r % 2 == 1) return clWhite;
    return recordingListShade;
}

TRecordingList::TRecordingList() : FReport(std::make_unique<RAdudIvaruv>()) {
    RAdudIvaruv& grid = *FReport;
    grid.JobName = JobName;
    grid.SetBorder(true);
    grid.SetBorderColor(clBlack);
    grid.PreGroupGap = 0;
    grid.GroupHeader().SetRowCount(3);
    grid.GroupHeader().SetColCount(3);
    // The handlers capture this object, which is why the class cannot be copied.
    grid.GroupHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        getGroupHeader(cell);
    };
    grid.GroupHeader().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) {
        drawGroupHeader(cell);
    };
    grid.ColHeader().SetRowCount(3);
    // Three paddock columns of five grid columns, less the spacer after the last one.
    grid.ColHeader().SetColCount(14);
    grid.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetColHeader(cell); };
    grid.Data().SetColCount(14);
    grid.Data().SetRowCount(0);
    grid.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { getData(cell); };
    grid.GroupHeader().SetRowHeight(RowPoints);
    grid.SetRowHeight(RowPoints);
}

TRecordingList::~TRecordingList() = default;

// Measuring at size 100 keeps the rounding to whole pixels small: a height of 417 pixels gives
// 4.17 pixels per point. The printer's canvas gets its own font back.
void TRecordingList::measure(PrinterDevice& printer) {
    Canvas& canvas = printer.MeasuringCanvas();
    const Font saved = canvas.font();
    canvas.font() = Font{};
    canvas.font().Name = "Arial";
    canvas.setFontSize(100);
    const int height = canvas.textHeight("0");
    canvas.font() = saved;
    // A height of zero falls back to 1, as Print divides by a row height derived from this value.
    FPixelsPerPoint = height > 0 ? static_cast<float>(height) / 100.0f : 1.0f;
}

// Needs at least one row: with none, a page would hold no paddock and the loop would not advance.
// With 40 rows, 130 paddocks make a page of 120 and a page of 10 starting at index 120.
void TRecordingList::BuildPages(int rows) {
    FList.clear();
    const int total = FPaddocks ? FPaddocks->Count() : 0;
    for (int first = 0; first < total;) {
        auto page = std::make_unique<TRecordingListPage>();
        page->FFirst = first;
        page->FRows = rows;
        page->FCols = 3;
        page->FFields = 5;
        page->FCount = std::min(total - first, page->MaxCount());
        first += page->FCount;
        FList.push_back(std::move(page));
    }
}

bool TRecordingList::Print() {
    return Print(RequirePrinter());
}

bool TRecordingList::Print(PrinterDevice& printer) {
    if (!FPaddocks || FPaddocks->Count() == 0) {
        // Drops the pages of an earlier print, so that Count() is 0 after an empty one.
        FList.clear();
        return false;
    }
    measure(printer);
    // At 4 pixels per point a row is 52 pixels and the headers take 260. A page 3000 pixels high
    // leaves 2740, which is 52 whole rows, and one is held back, giving 51.
    const double row = RowPoints * static_cast<double>(FPixelsPerPoint);
    const double room = printer.PageHeight() - recordingListHeaderPoints * FPixelsPerPoint;
    // A page too short for a row still takes one.
    const int rows = std::max(1, static_cast<int>(Trunc(room / row)) - 1);
    BuildPages(rows);

    RAdudIvaruv& grid = *FReport;
    grid.SetGroupCount(Count());
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.PreGroupGap = 0;
        // The last page gets as many rows as the others; its unused slots print as empty boxes.
        group.Data().SetRowCount(rows);
        group.NewPage = g > 0;
    }
    grid.Print(printer);
    return true;
}

// The logo fills column 0 over three rows, the title covers columns 1 and 2 over two, and the date
// and page number share the third. Cells under a span keep the common look.
void TRecordingList::getGroupHeader(TReportCell& cell) {
    recordingListCell(cell);
    if (cell.Row == 0) cell.ColWidth = recordingHeaderWidths[std::clamp(cell.Col, 0, 2)];
    if (cell.Col == 0 && cell.Row == 0) {
        cell.RowSpan = 3;
        cell.OwnerDraw = true;
        recordingListFrame(cell, "R");
    } else if (cell.Col == 1 && cell.Row == 0) {
        cell.SetText("Pasture Cover Recording List");
        cell.Size = 16;
        cell.ColSpan = 2;
        cell.RowSpan = 2;
        recordingListFrame(cell, "LTR");
    } else if (cell.Col == 1 && cell.Row == 2) {
        cell.SetText("Date:");
        cell.Alignment = TCellAlignment::caLeft;
        cell.Size = 12;
        recordingListFrame(cell, "LB");
    } else if (cell.Col == 2 && cell.Row == 2) {
        // Groups count from 0, so group 0 of two pages reads "Page 1 of 2".
        cell.SetText("Page " + std::to_string(cell.Group + 1) + " of " + std::to_string(Count()));
        cell.Alignment = TCellAlignment::caRight;
        cell.Size = 10;
        recordingListFrame(cell, "RB");
    }
}

// Fits the logo to 95 % of the cell's width at a fixed proportion: a cell 640 wide gives a picture
// of 608 by 162. Without a usable logo only the frame is drawn.
void TRecordingList::drawGroupHeader(TReportCellDraw& cell) {
    Canvas* canvas = cell.Canvas;
    if (!canvas) return;
    const Bitmap* logo = PrintLogo();
    const int width = static_cast<int>(std::lround(cell.Width() * 0.95));
    const int height = static_cast<int>(std::lround(width * 324.0 / 1216.0));
    if (logo && width > 0 && height > 0 && logo->Width() > 0 && logo->Height() > 0) {
        // The logo as a 24-bit picture of its own size, stretched into the cell.
        Bitmap picture = *logo;
        // Works on the copy, so the shared logo keeps its size for the next page.
        ResampleBitmap(picture, width, height);
        canvas->draw(cell.Left, cell.Top + (cell.Height() - height) / 2, picture);
    }
    // After the picture, so that the frame lies on top of it.
    cell.DrawFrame();
}

void TRecordingList::GetColHeader(TReportCell& cell) {
    recordingListCell(cell);
    const int field = cell.Col % 5;
    cell.ColWidth = recordingListWidths[field];
    // The spacer must leave here, because the caption arrays below have only four entries.
    if (field == 4) {
        recordingListFrame(cell, "LR");
        return;
    }
    if (cell.Row == 0) {
        recordingListFrame(cell, "B");
        return;
    }
    cell.Shaded = true;
    if (cell.Row == 1) {
        static const char* const first[] = {"Walk", "Paddock", "Area", "Cover"};
        cell.SetText(first[field]);
        // "Paddock" has no second line, so its cell takes both caption rows.
        if (field == 1)
            cell.RowSpan = 2;
        else
            recordingListFrame(cell, "LTR");
    } else {
        static const char* const second[] = {"Order", "", "ha", "kgDM/ha"};
        cell.SetText(second[field]);
        recordingListFrame(cell, "LRB");
    }
}

void TRecordingList::getData(TReportCell& cell) {
    recordingListCell(cell);
    const int field = cell.Col % 5;
    cell.ColWidth = recordingListWidths[field];
    if (field == 4) {
        recordingListFrame(cell, "LR");
        return;
    }
    if (cell.Group < 0 || cell.Group >= Count()) return;
    const TRecordingListPage& page = GetPage(cell.Group);
    cell.Color = page.GetCellColor(cell.Col, cell.Row);
    const int id = page.GetPaddockID(cell.Col, cell.Row);
    // The index is checked against the list again, as the list may have become shorter since the
    // pages were built.
    if (id >= 0 && FPaddocks && id < FPaddocks->Count()) {
        TCoverLog& log = *FPaddocks->GetLog(id);
        switch (field) {
            case 0:
                cell.SetAsInteger(log.WalkOrder());
                break;
            case 1:
                cell.SetText(log.Name());
                cell.Alignment = TCellAlignment::caLeft;
                break;
            case 2:
                cell.Decimals = 1;
                cell.SetAsFloat(log.AreaTot());
                break;
            // The cover column stays empty, to be filled in by hand.
            default:
                break;
        }
        return;
    }
    if (!page.GetIsTotalRow(cell.Col, cell.Row)) return;
    cell.Shaded = true;
    cell.Bold = true;
    if (field == 0) {
        cell.SetText("Total");
        // The caption runs across walk order and paddock, which puts the total directly under the
        // areas.
        cell.ColSpan = 2;
    } else if (field == 2 && FPaddocks) {
        cell.Decimals = 1;
        cell.SetAsFloat(FPaddocks->TotArea());
    }
}

}  // namespace verdane::meters
