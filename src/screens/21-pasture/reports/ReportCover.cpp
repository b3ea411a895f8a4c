/*
 * Builds a cover report without a window by letting an owned screen frame supply the cells of the
 * report's own grid. The constructor sets up a plot and a table group and ties their callbacks to
 * the frame. Refresh passes the settings and selection to the frame first and sizes the grid from
 * it afterwards. The selected group is kept in a file-level variable, written by the destructor
 * and read by the next constructor.
 */
#include "screens/21-pasture/reports/ReportCover.h"

#include "Common/StoreObject.h"
#include "console/DataDumpFrame.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/rtl/ProcessState.h"
#include "screens/21-pasture/reports/FrameCoverReport.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

namespace {

// The group every windowless cover report shows, kept apart from the screen's.
int g_reportCoverGroup = 0;

// A process state reset returns the remembered group to 0, the plot.
[[maybe_unused]] const bool reportCoverGroupResetRegistered =
    RegisterProcessStateReset("ReportCover.Group", [] { g_reportCoverGroup = 0; });

// The console's "cover4": the report of the object, read back as its table's comma lines.
class ReportCoverDataDumpFrame : public TDataDumpFrame {
public:
    // Only stores the flag. The report hands it to the cover frame in Refresh, which SetSelObject
    // triggers, so set it before the object.
    void SetTenDaily(bool value) override { m_report.FTenDaily = value; }
    void SetSelObject(TStoreObject* object) override { m_report.SetSelObject(object); }
    void SetTag1(int) override {}
    void GetCSV1(std::vector<std::string>& ACSV) override { m_report.GetCSV1(ACSV); }

private:
    TReportCover m_report;
};

const DataDumpFrameScope reportCoverDataDumpRegistration(
    "TReportCover", []() -> std::unique_ptr<TDataDumpFrame> {
        return std::make_unique<ReportCoverDataDumpFrame>();
    });

}  // namespace

TReportCover::TReportCover() : m_cover(std::make_unique<TFrameCoverReport>()) {
    Title().SetPageName(PageName);
    Title().SetHelpPage(HelpPage);
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    // The groups must exist before GetGroups is asked for them and before GoToTab, which returns
    // at once on a grid without groups.
    grid.SetGroupCount(2);
    // The callbacks hold a reference to this frame, so m_cover must keep the same object for as
    // long as the grid asks for cells.
    TFrameCoverReport& cover = *m_cover;
    RAdudIvaruvGroup& plot = grid.GetGroups(TFrameCoverReport::PlotGroup);
    plot.Caption = "Plot";
    plot.IsPlot = true;
    plot.IncludeWhenExporting = false;
    plot.MaxColWidth = 100;
    plot.Data().SetColCount(TFrameCoverReport::PlotCols);
    plot.Data().SetRowCount(TFrameCoverReport::PlotRows);
    plot.Data().OnGetCell = [&cover](RAdudIvaruv&, TReportCell& cell) { cover.GetPlotCell(cell); };
    plot.Data().OnDrawCell = [&cover](RAdudIvaruv&, TReportCellDraw& cell) {
        cover.DrawPlotCell(cell);
    };
    RAdudIvaruvGroup& table = grid.GetGroups(TFrameCoverReport::TableGroup);
    table.Caption = "Table";
    table.IncludeWhenExporting = true;
    table.MaxColWidth = 100;
    table.ColHeader().SetRowCount(2);
    table.ColHeader().SetColCount(cover.MaxCol() + 1);
    table.ColHeader().OnGetCell = [&cover](RAdudIvaruv&, TReportCell& cell) {
        cover.GetHeaderCell(cell);
    };
    table.Data().SetColCount(cover.MaxCol() + 1);
    table.Data().SetRowCount(0);
    table.Data().OnGetCell = [&cover](RAdudIvaruv&, TReportCell& cell) { cover.GetDataCell(cell); };
    grid.FootNote().SetColCount(1);
    grid.FootNote().SetRowCount(0);
    GoToTab(g_reportCoverGroup);
}

TReportCover::~TReportCover() {
    // The base class still owns a live grid here, since its members are destroyed only after this
    // body.
    g_reportCoverGroup = FairReport().SelGroup();
}

void TReportCover::Refresh() {
    TReporter::Refresh();
    // The settings go in ahead of the selection, so that the frame works from the new values when
    // it is refreshed.
    m_cover->TenDaily = FTenDaily;
    m_cover->SetSelUnit(FSelUnit);
    if (m_cover->SelObject() != SelObject())
        m_cover->SetSelObject(SelObject());
    else
        m_cover->Refresh();
    RAdudIvaruv& grid = FairReport();
    RAdudIvaruv& screenGrid = m_cover->FairReport();
    grid.FootNote().SetRowCount(screenGrid.FootNote().RowCount());
    RAdudIvaruvGroup& table = grid.GetGroups(TFrameCoverReport::TableGroup);
    // MaxRow is the index of the last row, hence the added 1: an index of 11 means 12 rows.
    table.Data().SetRowCount(m_cover->MaxRow() + 1);
    // The row count may have changed, so spans recorded for the former layout are dropped before
    // the grid is redrawn.
    for (int g = 0; g < grid.GroupCount(); ++g) {
        grid.GetGroups(g).ColHeader().ResetSpanInfo();
        grid.GetGroups(g).Data().ResetSpanInfo();
    }
    grid.Invalidate();
}

}  // namespace verdane
