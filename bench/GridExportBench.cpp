// The grid's text exports of one data band of five columns, 1,000 and 10,000 rows, every tenth
// row spanning two columns: the text file, the comma text and the first HTML form. The cells
// are answered from the row and column alone, as a screen answers from prepared data. Each
// benchmark reports the ratio of the 10,000-row export to the 1,000-row one (linear: about 10),
// timed in this thread's processor seconds.

#include "ThreadClock.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace verdane {
namespace {

struct ExportGrid {
    RAdudIvaruv grid;

    explicit ExportGrid(int rows) {
        RAdudIvaruvBand& data = grid.GetGroups(0).Data();
        data.SetRowCount(rows);
        data.SetColCount(5);
        data.SetRowHeight(14);
        data.OnGetCell = [](RAdudIvaruv&, TReportCell& cell) {
            if (cell.Row % 10 == 0 && cell.Col == 0) cell.ColSpan = 2;
            if (cell.Col == 0)
                cell.SetText("Paddock " + std::to_string(cell.Row));
            else
                cell.SetAsFloat(cell.Row * 12.5 + cell.Col);
        };
    }
};

using ExportRun = std::size_t (*)(RAdudIvaruv&);

std::size_t exportToFile(RAdudIvaruv& grid) {
    std::ostringstream out;
    grid.ExportToFile(out, "Caption", false, "Footer");
    return out.str().size();
}

std::size_t exportCSV(RAdudIvaruv& grid) {
    return grid.CSV().size();
}

std::size_t exportHTML(RAdudIvaruv& grid) {
    return grid.HTML().size();
}

double secondsPerExport(RAdudIvaruv& grid, ExportRun run, int passes) {
    const double start = ThreadSeconds();
    for (int k = 0; k < passes; ++k) benchmark::DoNotOptimize(run(grid));
    return (ThreadSeconds() - start) / passes;
}

void runExport(benchmark::State& state, ExportRun run) {
    ExportGrid small(1000);
    ExportGrid large(10000);
    for (auto _ : state) benchmark::DoNotOptimize(run(large.grid));
    constexpr int passes = 5;
    state.counters["ratio_10000_to_1000_rows"] =
        secondsPerExport(large.grid, run, passes) / secondsPerExport(small.grid, run, 10 * passes);
}

void BM_GridExportToFile(benchmark::State& state) {
    runExport(state, exportToFile);
}
BENCHMARK(BM_GridExportToFile);

void BM_GridCSV(benchmark::State& state) {
    runExport(state, exportCSV);
}
BENCHMARK(BM_GridCSV);

void BM_GridHTML(benchmark::State& state) {
    runExport(state, exportHTML);
}
BENCHMARK(BM_GridHTML);

}  // namespace
}  // namespace verdane
