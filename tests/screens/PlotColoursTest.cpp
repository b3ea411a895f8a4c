// The plots of every report page of a standard farm (and of all farms), painted headless: what a
// plot fills inside its data area is in the colours its legend shows, never black.
#include "../farm/FarmTestSupport.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "pasture/PastureSettings.h"
#include "platform/canvas/Color.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

using Kind = RecordingCanvas::Kind;

bool isWithin(const TRect& inner, const TRect& outer) {
    return inner.Left >= outer.Left - 1 && inner.Top >= outer.Top - 1 &&
           inner.Right <= outer.Right + 1 && inner.Bottom <= outer.Bottom + 1;
}

// A fill that covers nothing: a rectangle or polygon without area (a series at 0).
bool isEmpty(const RecordingCanvas::Call& call) {
    if (call.kind == Kind::FillRect) return call.rect.Width() <= 0 || call.rect.Height() <= 0;
    long long twiceArea = 0;
    for (std::size_t i = 0; i < call.points.size(); ++i) {
        const TPoint& a = call.points[i];
        const TPoint& b = call.points[(i + 1) % call.points.size()];
        twiceArea += static_cast<long long>(a.X) * b.Y - static_cast<long long>(b.X) * a.Y;
    }
    return twiceArea == 0;
}

// What the drawing fills inside plot areas (while clipped to one) that its legend does not
// explain: black, which the legend never shows, or, with a legend, no fill in any of its
// colours. (A stacked series may fill in a colour its legend leaves out where the next series
// covers it whole, so colours outside the legend are the window walk's to judge, by pixels.)
std::set<std::string> unexplainedFills(const std::vector<RecordingCanvas::Call>& calls) {
    std::vector<TRect> plots;
    std::set<TColor> legend;
    for (const auto& call : calls) {
        if (call.kind != Kind::Mark) continue;
        if (call.mark == CanvasMark::PlotArea)
            plots.push_back(call.rect);
        else
            legend.insert(ColorToRGB(call.markColor));
    }
    std::set<std::string> faults;
    std::optional<TRect> clip;
    bool anyFill = false;
    bool anyInLegend = false;
    for (const auto& call : calls) {
        if (call.kind == Kind::Clip) clip = call.rect;
        if (call.kind == Kind::ClearClip) clip.reset();
        const bool isFill = call.kind == Kind::Polygon || call.kind == Kind::FillRect;
        if (!isFill || call.brush.Style != BrushStyle::Solid || !clip || isEmpty(call)) continue;
        const bool inPlot = std::any_of(plots.begin(), plots.end(),
                                        [&](const TRect& plot) { return isWithin(*clip, plot); });
        if (!inPlot) continue;
        const TColor colour = ColorToRGB(call.brush.Color);
        anyFill = true;
        anyInLegend = anyInLegend || legend.count(colour) != 0;
        if (colour == clBlack && legend.count(clBlack) == 0) faults.insert("a black fill");
    }
    if (anyFill && !legend.empty() && !anyInLegend)
        faults.insert("no fill in a colour of its legend");
    return faults;
}

// The page names whose rows answer a registered screen.
std::set<std::string> plotPageNames() {
    std::set<std::string> pages;
    for (const TPageTableRow& row : PageTableRows())
        if (const TFrameDisplayClass* viewClass = FindFrameDisplayClass(row.ClassName);
            viewClass && viewClass->Create)
            pages.emplace(row.Name);
    return pages;
}

class PlotColours : public ::testing::Test {
protected:
    PlotColours() : m_farm(*m_root.AddFarm()), m_other(*m_root.AddFarm()) {
        // All farms: the process root with two farms open.
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        TFarmGenerator().FillStandardFarm(m_other, 4, false, 2020);
    }

    std::vector<std::pair<std::string, TStoreObject*>> objects() {
        std::vector<std::pair<std::string, TStoreObject*>> list{
            {"all farms", &m_root}, {"farm", &m_farm}, {"plan", m_farm.Plan()}};
        TPastoralBlockList& blocks = m_farm.Plan()->Blocks().PastoralList();
        for (int b = 0; b < blocks.Count(); ++b)
            list.emplace_back("block " + std::to_string(b + 1), blocks.GetPastoralBlock(b));
        TEnterpriseList& enterprises = m_farm.Plan()->Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e) {
            TEnterprise* enterprise = enterprises.GetEnterprise(e);
            list.emplace_back(enterprise->Name(), enterprise);
            for (int m = 0; m < enterprise->Mobs().Count(); ++m)
                list.emplace_back(enterprise->Mobs().GetMob(m)->Name(),
                                  enterprise->Mobs().GetMob(m));
        }
        return list;
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    ClockOverride m_clock{EncodeDate(2021, 1, 15)};
    FarmDataScope m_scope;
    TFarmData& m_root = m_scope.root();
    TFarm& m_farm;
    TFarm& m_other;
};

TEST_F(PlotColours, EveryReportPlotFillsInItsLegendsColoursNeverBlack) {
    const TDisplayFrameController controller;
    int painted = 0;
    for (const std::string& page : plotPageNames())
        for (const auto& [objectName, object] : objects()) {
            const TFrameDisplayClass* viewClass = controller.FrameByName(object, -1, page);
            if (viewClass == nullptr || !viewClass->Create) continue;
            std::unique_ptr<TFrameDisplay> view = viewClass->Create();
            auto* report = dynamic_cast<TFrameReport*>(view.get());
            if (report == nullptr) continue;
            view->SetSelObject(object);
            RAdudIvaruv& grid = report->FairReport();
            for (int group = 0; group < grid.GroupCount(); ++group) {
                SCOPED_TRACE(page + " of " + objectName + ", group " + std::to_string(group));
                grid.SetSelGroup(group);
                grid.SetPanelSize(1200, 800);
                // The first paint after a change only lays the grid out.
                RecordingCanvas layout;
                grid.Paint(layout);
                RecordingCanvas canvas;
                grid.Paint(canvas);
                ++painted;
                for (const std::string& fault : unexplainedFills(canvas.calls()))
                    ADD_FAILURE() << fault;
            }
        }
    EXPECT_GT(painted, 100);
}

}  // namespace
}  // namespace verdane::test
