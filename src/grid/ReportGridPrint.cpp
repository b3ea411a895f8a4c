// Printing the grid: the whole report on pages with page headers and footers, continued bands
// and page breaks that keep headers with their first rows, or one group onto an outside canvas.
// A print runs twice: a dry run counts the pages, so that every page can show the page count.

#include "grid/PrintInfo.h"
#include "grid/PrinterDevice.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/notify/WaitCursor.h"

#include <algorithm>

namespace verdane {

namespace {

// Holds Busy for a print or page count, however it ends.
class PrintBusyGuard {
public:
    // Keeping the earlier value lets guards nest: a page count started while Busy is already true
    // leaves it true when it ends.
    explicit PrintBusyGuard(bool& busy) : m_busy(busy), m_previous(busy) { m_busy = true; }
    ~PrintBusyGuard() { m_busy = m_previous; }
    PrintBusyGuard(const PrintBusyGuard&) = delete;
    PrintBusyGuard& operator=(const PrintBusyGuard&) = delete;

private:
    bool& m_busy;
    bool m_previous;
};

// Rows of a printed row beyond this many are not kept on one page.
constexpr int printedSpanLimit = 10;

// PrintGroup clears the span info of these bands before and after its work. Each type here must be
// one that RAdudIvaruvGroup::GetBand knows, since the loop below uses the pointer without a null
// test.
constexpr TBandType printedGroupBands[] = {TBandType::btGroupHeader, TBandType::btColHeader,
                                           TBandType::btData, TBandType::btTotal,
                                           TBandType::btFootNote};
// These bands belong to the report, not to a group, so PrintGroup stamps them with the current
// group number before drawing.
constexpr TBandType printedReportBands[] = {TBandType::btContinued,  TBandType::btFootNote,
                                            TBandType::btPageHeader, TBandType::btPageFooter,
                                            TBandType::btTitle,      TBandType::btSubTitle};

void resetPrintedSpans(RAdudIvaruvGroup& group) {
    for (const TBandType type : printedGroupBands) group.GetBand(type)->ResetSpanInfo();
}

}  // namespace

// Takes the tallest row span that starts in the row. Covered cells report 0 and the result starts
// at 1, so spans of 3, 1 and 0 give 3 and a fully covered row gives 1.
int RAdudIvaruvBand::RowSpanOfRow(int r) const {
    int span = 1;
    for (int c = 0; c < ColCount(); ++c) span = std::max(span, GetRowSpan(c, r));
    return span;
}

// The footer is drawn before PageNum goes up and the header after it, so each shows the number of
// its own page. Sub-reports use the root's header and footer. The dry run moves PageNum and YPos
// in the same way but leaves the device alone and fires no event.
void RAdudIvaruv::NewPage(grid::TPrintInfo& Dest) {
    RAdudIvaruv& root = RootReport();
    root.PageFooter().Draw(Dest, Dest.Height());
    if (!Dest.DryRun) {
        if (Dest.DestType == TPrintDestType::dtPrinter && Dest.Device != nullptr) {
            Dest.Device->NewPage();
            // The canvas is fetched again after the page change, so that the header below goes
            // onto the new page.
            Dest.Canvas = &Dest.Device->PageCanvas();
        }
        if (OnNewPage) OnNewPage(*this, Dest);
    }
    ++Dest.PageNum;
    Dest.YPos = Dest.Top();
    root.PageHeader().Draw(Dest, Dest.Height());
}

void RAdudIvaruv::PrintGroup(grid::TPrintInfo& Dest, bool First, int g) {
    if (g < 0 || g >= GroupCount()) return;
    RAdudIvaruvGroup& group = GetGroups(g);
    // Spans gathered earlier, perhaps for a preview, are dropped so that EnsureSpanInfo(false)
    // asks the handler again for print.
    resetPrintedSpans(group);
    for (const TBandType type : printedReportBands) GetBand(type).GroupID = g;

    int gap = group.PixelsPerPreGroupGap(Dest);
    // The first group, and every group of a sub-report, gets half the gap, rounded down: 9 becomes
    // 4.
    if (First || ParentReport != nullptr) gap /= 2;
    Dest.YPos += gap;
    if (group.NewPage) NewPage(Dest);

    RAdudIvaruvBand& data = group.Data();
    data.EnsureSpanInfo(false);
    const int columnHeader = group.ColHeader().PixelsPerBand(Dest);
    const int groupHeader = group.GroupHeader().PixelsPerBand(Dest);
    const int h = data.PixelsPerRow(Dest);
    const int footer = RootReport().PageFooter().PixelsPerBand(Dest);
    const int rows = data.RowCount();
    const int firstSpan = rows > 0 ? data.RowSpanOfRow(0) : 1;
    // Headers move to a new page together with the first row and the rows it spans. With YPos 700,
    // headers of 20 and 14, a footer of 10, h 14 and a span of 2, the page must reach down to 772.
    if (!IsVerdane && Dest.YPos + groupHeader + columnHeader + footer +
                              h * std::min(firstSpan, printedSpanLimit) >
                          Dest.Bottom())
        NewPage(Dest);

    group.GroupHeader().Draw(Dest, Dest.Height());
    group.ColHeader().Draw(Dest, Dest.Height());

    // A group that runs on repeats its column header beneath the continued band.
    const auto breakPage = [&] {
        NewPage(Dest);
        Continued().Draw(Dest, Dest.Height());
        group.ColHeader().Draw(Dest, Dest.Height());
    };
    bool isFirstRow = true;
    for (int i = 0; i < rows; ++i) {
        const int span = data.RowSpanOfRow(i);
        // Room is asked for the whole span up to the limit: at h 14 a span of 12 reserves 140, not
        // 168.
        if (Dest.YPos + h * std::min(span, printedSpanLimit) + footer > Dest.Bottom()) {
            breakPage();
            isFirstRow = true;
        }
        // The look-ahead tells DrawRow that the next row will not fit below this one. The group's
        // final row never gets the flag, because i + 1 < rows fails there.
        const bool isLastRow =
            i + 1 < rows && Dest.YPos + h + h * data.RowSpanOfRow(i + 1) + footer > Dest.Bottom();
        data.DrawRow(Dest, i, isFirstRow, isLastRow);
        isFirstRow = false;
    }
    // The total breaks the page the same way as a data row, so it stands under repeated column
    // headers.
    if (Dest.YPos + group.Total().PixelsPerBand(Dest) + footer > Dest.Bottom()) breakPage();
    group.Total().Draw(Dest, Dest.Height());
    group.FootNote().Draw(Dest, Dest.Height());
    // Spans gathered for print must not stay behind for the next drawing of the group.
    resetPrintedSpans(group);
}

// Sub-reports run through this same method with the same Dest, so they continue at the YPos their
// parent reached. Only the report without a parent draws the opening page header and the closing
// footer.
void RAdudIvaruv::DoPrint(grid::TPrintInfo& Dest) {
    const bool isSubReport = ParentReport != nullptr;
    RAdudIvaruv& root = RootReport();
    if (!isSubReport) PageHeader().Draw(Dest, Dest.Height());

    const int title = Title().PixelsPerBand(Dest);
    const int subTitle = SubTitle().PixelsPerBand(Dest);
    const int pageHeader = root.PageHeader().PixelsPerBand(Dest);
    const int pageFooter = root.PageFooter().PixelsPerBand(Dest);
    // True when something already stands on the page below its header, as for a sub-report that
    // follows its parent's groups.
    if (Dest.YPos > Dest.Top() + pageHeader) Dest.YPos += GetGroups(0).PixelsPerPreGroupGap(Dest);
    if (Dest.YPos + title + subTitle + pageFooter > Dest.Bottom()) NewPage(Dest);
    Title().Draw(Dest, Dest.Height());
    SubTitle().Draw(Dest, Dest.Height());

    bool isFirst = true;
    for (int g = 0; g < GroupCount(); ++g) {
        // Left-out groups do not use up isFirst, so the first group really printed gets the halved
        // gap.
        if (!GetGroups(g).IncludeWhenPrinting) continue;
        PrintGroup(Dest, isFirst, g);
        isFirst = false;
    }
    for (RAdudIvaruv* subReport : FSubReports) subReport->DoPrint(Dest);

    const int footNote = FootNote().PixelsPerBand(Dest);
    int gap = static_cast<int>(PreGroupGap * Dest.PixelsPerPoint());
    // The gap is given up before a page is. With Bottom 800, YPos 770, gap 10, foot note 14 and
    // footer 10, the sum is 804; without the gap it is 794 and the foot note stays on this page.
    if (Dest.YPos + gap + footNote + pageFooter > Dest.Bottom()) {
        gap = 0;
        if (Dest.YPos + footNote + pageFooter > Dest.Bottom()) NewPage(Dest);
    }
    Dest.YPos += gap;
    FootNote().Draw(Dest, Dest.Height());
    if (!isSubReport) PageFooter().Draw(Dest, Dest.Height());
}

// PageNum starts at 1 and rises with each NewPage, so after three breaks the dry run leaves 4,
// which becomes PageCount. The count is right only if both passes break alike, so handlers should
// give the same spans and sizes in each.
void RAdudIvaruv::runTwoPasses(grid::TPrintInfo& Dest) {
    Dest.PageNum = 1;
    Dest.YPos = Dest.Top();
    Dest.DryRun = true;
    Dest.PageCount = 1;
    DoPrint(Dest);
    Dest.PageCount = Dest.PageNum;
    Dest.PageNum = 1;
    Dest.YPos = Dest.Top();
    Dest.DryRun = false;
    DoPrint(Dest);
}

void RAdudIvaruv::Print() {
    Print(RequirePrinter());
}

void RAdudIvaruv::Print(PrinterDevice& APrinter) {
    if (GroupCount() == 0) return;
    {
        // The inner block ends the guard before Invalidate, so the repaint is requested with Busy
        // already restored.
        const PrintBusyGuard busy(Busy);
        grid::TPrintInfo dest;
        dest.DestType = TPrintDestType::dtPrinter;
        dest.Device = &APrinter;
        dest.PageRect = {0, 0, APrinter.PageWidth(), APrinter.PageHeight()};
        APrinter.SetTitle(JobName);
        APrinter.BeginDoc();
        try {
            dest.Canvas = &APrinter.PageCanvas();
            runTwoPasses(dest);
        } catch (...) {
            try {
                // The job is closed even after a failure. Once the inner catch has ended, the bare
                // throw below passes on the exception from printing, not the one from EndDoc.
                APrinter.EndDoc();
            } catch (const Error&) {
                // The first failure is the one the caller hears of.
            }
            Invalidate();
            throw;
        }
        APrinter.EndDoc();
    }
    Invalidate();
}

// With dtExternal, NewPage never swaps the canvas; every page goes to ACanvas, and OnNewPage is
// where the caller can act on a page change.
void RAdudIvaruv::PrintToCanvas(Canvas& ACanvas, const TRect& ARect) {
    if (GroupCount() == 0) return;
    {
        const PrintBusyGuard busy(Busy);
        grid::TPrintInfo dest;
        dest.Canvas = &ACanvas;
        dest.DestType = TPrintDestType::dtExternal;
        dest.PageRect = ARect;
        runTwoPasses(dest);
    }
    Invalidate();
}

// Prints one group in a single real pass, with both page numbers fixed at 1 and no opening page
// header. A group too long for ARect still goes through NewPage, and an index out of range draws
// nothing.
void RAdudIvaruv::PrintGroupToCanvas(int g, Canvas& ACanvas, const TRect& ARect) {
    if (GroupCount() == 0) return;
    {
        const PrintBusyGuard busy(Busy);
        grid::TPrintInfo dest;
        dest.Canvas = &ACanvas;
        dest.DestType = TPrintDestType::dtExternal;
        dest.PageRect = ARect;
        dest.PageNum = 1;
        dest.PageCount = 1;
        dest.YPos = dest.Top();
        dest.DryRun = false;
        PrintGroup(dest, false, g);
    }
    Invalidate();
}

int RAdudIvaruv::PageCount() {
    PrinterDevice* printer = CurrentPrinter();
    return printer != nullptr ? PageCount(*printer) : 0;
}

// Runs only the dry pass, on the measuring canvas and without BeginDoc, so no print job starts.
// The last PageNum is the count; 0 means no groups or a printer error.
int RAdudIvaruv::PageCount(PrinterDevice& APrinter) {
    if (GroupCount() == 0) return 0;
    const PrintBusyGuard busy(Busy);
    const WaitCursor cursor;
    try {
        grid::TPrintInfo dest;
        dest.DestType = TPrintDestType::dtPrinter;
        dest.Device = &APrinter;
        dest.PageRect = {0, 0, APrinter.PageWidth(), APrinter.PageHeight()};
        dest.Canvas = &APrinter.MeasuringCanvas();
        dest.PageNum = 1;
        dest.PageCount = 1;
        dest.YPos = dest.Top();
        dest.DryRun = true;
        DoPrint(dest);
        return dest.PageNum;
    } catch (const PrinterError&) {
        return 0;
    }
}

}  // namespace verdane
