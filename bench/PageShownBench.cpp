// A page shown against the model run of its farm: the "pasture covers" page of the plan, its
// report model filled (the view refreshed on the plan) and its grid laid out and painted on a
// canvas that draws nothing, for System 2 over one season and for the large farm (the batch
// farm's herd of 200 cows on 400 pastoral blocks over ten seasons). Each farm is built and run in
// a fresh process: first the model run (land, stock, per-block pasture and financial results),
// then the page, each timed on the process's thread. Reported per farm: page_to_run (at most 1/2
// wanted), the least and the median over the rounds, the median seconds of each step, and the
// peak resident memory of a process that runs the farm and shows the page (least and median; the
// large farm's is wanted at most 600 MiB).
#include "BatchFarm.h"
#include "FirstRun.h"
#include "ThreadClock.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "finance/PlanFinancialPeriodList.h"
#include "grid/cFairReport.h"
#include "herd/StockPeriodListSet.h"
#include "land/LandPeriodListSet.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/Error.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameReport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace verdane;

// Draws nothing; text is as wide as the recording canvas measures it.
class BlankCanvas : public Canvas {
public:
    void fillRect(const TRect&) override {}
    void polygon(const std::vector<TPoint>&) override {}
    void textOut(int, int, std::string_view) override {}
    int textWidth(std::string_view text) const override {
        return static_cast<int>(text.size()) * (font().Height / 2 + (font().Bold ? 1 : 0));
    }
    int textHeight(std::string_view) const override { return font().Height; }
    void draw(int, int, const Bitmap&) override {}
    void drawTransparent(int, int, const Bitmap&) override {}
    void textRect(const TRect&, int, int, std::string_view) override {}
    void drawFocusRect(const TRect&) override {}
    void drawCheckBox(const TRect&, bool, bool) override {}
    void drawPicture(const TRect&, const Picture&) override {}

protected:
    void drawLine(TPoint, TPoint) override {}
};

enum class PageFarm { System2, Large };

struct Steps {
    double run = 0;
    double page = 0;
};

void buildFarm(TFarmData& root, TFarm& farm, PageFarm which) {
    if (which == PageFarm::System2)
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    else
        bench::BuildBatchFarm(root, farm, 10, 0, 400);
}

// The page's view on the plan, refreshed, its grid laid out for a window of 1280 by 900 pixels
// and painted.
void showPage(TPlan& plan) {
    const TDisplayFrameController controller;
    const TFrameDisplayClass* viewClass = controller.FrameByName(&plan, -1, "pasture covers");
    if (!viewClass || !viewClass->Create) throw Error("no pasture covers page");
    std::unique_ptr<TFrameDisplay> view = viewClass->Create();
    view->SetSelObject(&plan);
    view->SetSelUnit(-1);
    view->Refresh();
    if (auto* report = dynamic_cast<TFrameReport*>(view.get())) {
        RAdudIvaruv& grid = report->FairReport();
        grid.SetPanelSize(1280, 900);
        grid.Recalc();
        BlankCanvas canvas;
        grid.Paint(canvas);
    }
    view->TidyUp();
}

// The run and the page of a fresh farm, in this process.
Steps runAndShowOnce(PageFarm which) {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    buildFarm(root, farm, which);
    TPlan& plan = *farm.Plan();
    Steps steps;
    double began = ThreadSeconds();
    plan.LandPeriods().AllUnits().EnsureFilled();
    plan.StockPeriods().AllUnits().EnsureFilled();
    plan.ModelPeriods().AllUnits().EnsureFilled();
    plan.FinancialPeriods().EnsureFilled();
    steps.run = ThreadSeconds() - began;
    began = ThreadSeconds();
    showPage(plan);
    steps.page = ThreadSeconds() - began;
    return steps;
}

// The run and the page of a fresh farm, in this process; negative times, and the reason on the
// standard error, on failure.
Steps runAndShow(PageFarm which) {
    try {
        return runAndShowOnce(which);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "page benchmark: %s\n", error.what());
        return {-1, -1};
    }
}

// The process's peak resident memory so far, in MiB.
double peakMiB() {
    rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return -1.0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The peak memory of a fresh process that runs the farm and shows the page; negative on failure.
double runAndShowPeak(PageFarm which) {
    return runAndShow(which).page < 0 ? -1.0 : peakMiB();
}

double medianSeconds(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_PageShownAgainstRun(benchmark::State& state, PageFarm which, int rounds) {
    std::vector<double> ratios;
    std::vector<double> runs;
    std::vector<double> pages;
    std::vector<double> peaks;
    for (auto _ : state)
        for (int round = 0; round < rounds; ++round) {
            // One fresh process answers the run, another the page: a measure answers one value.
            const double run = bench::InFreshChild([which] { return runAndShow(which).run; });
            const double page = bench::InFreshChild([which] { return runAndShow(which).page; });
            const double peak = bench::InFreshChild([which] { return runAndShowPeak(which); });
            if (run <= 0 || page < 0 || peak <= 0) {
                state.SkipWithError("the farm did not run or the page did not show");
                return;
            }
            ratios.push_back(page / run);
            runs.push_back(run);
            pages.push_back(page);
            peaks.push_back(peak);
        }
    std::sort(ratios.begin(), ratios.end());
    state.counters["page_to_run_min"] = ratios.front();
    state.counters["page_to_run_median"] = ratios[ratios.size() / 2];
    state.counters["run_s_median"] = medianSeconds(runs);
    state.counters["page_s_median"] = medianSeconds(pages);
    std::sort(peaks.begin(), peaks.end());
    state.counters["peak_mib_min"] = peaks.front();
    state.counters["peak_mib_median"] = peaks[peaks.size() / 2];
}
BENCHMARK_CAPTURE(BM_PageShownAgainstRun, System2, PageFarm::System2, 5)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PageShownAgainstRun, LargeFarm, PageFarm::Large, 3)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
