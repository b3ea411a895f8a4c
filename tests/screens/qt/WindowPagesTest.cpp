// Every page of every kind of object of the standard farms, shown in the main window offscreen
// at 1600 x 1000 and grabbed: what the canvases and Qt's labels drew is checked for texts cut by
// their box or lying over one another, plots whose colours are not their legend's, and data
// drawn outside its plot. The walk is split into parts by object kind so that CTest runs them
// side by side. VERDANE_PAGE_WALK_IMAGES=<folder> saves the window of every page with a finding
// there as a picture (of every page, with VERDANE_PAGE_WALK_ALL set too).
#include "../../shell/FVerdaneMainTestSupport.h"
#include "Common/ProgramSwitches.h"
#include "Common/TypeCode.h"
#include "WindowDrawing.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "controls/model/ButtonBar.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "controls/model/PanelButton.h"
#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/ForestryBlock.h"
#include "farm/OpenFarmList.h"
#include "farm/OtherBlock.h"
#include "farm/Plan.h"
#include "platform/qt/Fonts.h"
#include "screens/26-monitoring/FrameMonitorDairy.h"
#include "shell/FrameContainer.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTreeView.h"
#include "shell/ShellSwitches.h"
#include "shell/qt/FVerdaneMainWindow.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSize>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Which tree nodes a part shows the pages of.
enum class WalkNodes { AllFarms, Farm, Blocks, Enterprise, Mobs, Every };

struct WalkPart {
    const char* name;
    TViewMode mode;
    WalkNodes nodes;
};

const WalkPart WalkParts[] = {
    {"AllFarms", TViewMode::Pro, WalkNodes::AllFarms},
    {"FarmPro", TViewMode::Pro, WalkNodes::Farm},
    {"Harrowby", TViewMode::Harrowby, WalkNodes::Every},
    {"Wedge", TViewMode::Wedge, WalkNodes::Every},
    {"Blocks", TViewMode::Pro, WalkNodes::Blocks},
    {"Enterprise", TViewMode::Pro, WalkNodes::Enterprise},
    {"Mobs", TViewMode::Pro, WalkNodes::Mobs},
};

void PrintTo(const WalkPart& part, std::ostream* os) {
    *os << part.name;
}

// Faults outside the plots that the walk finds and that are not mended yet, as
// "part | object | page | finding". Each is a fault to mend, not an allowance: when one is
// mended its line goes, and a line the walk no longer finds fails the test.
const std::set<std::string> KnownFaults = {};

bool isNodeOfPart(const TTreeNode& node, WalkNodes nodes) {
    if (node.Data == nullptr) return false;
    if (nodes == WalkNodes::Every) return true;
    switch (node.Data->Code()) {
        case TypeCode::AllFarms:
            return nodes == WalkNodes::AllFarms;
        case TypeCode::Farm:
            return nodes == WalkNodes::Farm;
        case TypeCode::Block:
            return nodes == WalkNodes::Blocks;
        case TypeCode::Enterprise:
            return nodes == WalkNodes::Enterprise;
        case TypeCode::Mob:
            return nodes == WalkNodes::Mobs;
        default:
            return false;
    }
}

// The selectable pages of the menu, in menu order.
std::vector<std::string> pageCaptions(TMenuPanel& menu) {
    std::vector<std::string> captions;
    const std::function<void(TMenuPanelItem&)> walk = [&](TMenuPanelItem& item) {
        if (item.Selectable() && item.Enabled()) captions.push_back(item.Caption());
        for (int i = 0; i < item.Count(); ++i) walk(item.GetItem(i));
    };
    for (int i = 0; i < menu.Count(); ++i) walk(menu.GetItem(i));
    return captions;
}

TMenuPanelItem* pageItem(TMenuPanel& menu, const std::string& caption) {
    TMenuPanelItem* found = nullptr;
    const std::function<void(TMenuPanelItem&)> walk = [&](TMenuPanelItem& item) {
        if (found == nullptr && item.Selectable() && item.Caption() == caption) found = &item;
        for (int i = 0; i < item.Count() && found == nullptr; ++i) walk(item.GetItem(i));
    };
    for (int i = 0; i < menu.Count() && found == nullptr; ++i) walk(menu.GetItem(i));
    return found;
}

// The diagnostic reports' switch on for a scope.
class DiagnosticReportsOn {
public:
    explicit DiagnosticReportsOn(TfrmVerdaneDMain& form) {
        if (!DiagnosticReports()) form.ShowDiagnostics1Click();
    }
    ~DiagnosticReportsOn() { SetProgramSwitch(TProgramSwitch::DgnReports, false); }
    DiagnosticReportsOn(const DiagnosticReportsOn&) = delete;
    DiagnosticReportsOn& operator=(const DiagnosticReportsOn&) = delete;
};

// The pages inside a page: a container's tabs, and the monitoring page's sub-pages for each
// of its mobs.
void walkSubPages(TFrameDisplay* view, const std::string& page,
                  const std::function<void(const std::string&)>& check) {
    if (auto* container = dynamic_cast<TFrameContainer*>(view)) {
        for (int i = 1; i < container->Count(); ++i) {
            TPanelButton& tab = container->GetButton(i);
            const std::string caption = tab.Caption();
            container->TabButtonClick(tab);
            check(page + " > " + caption);
        }
        return;
    }
    auto* monitor = dynamic_cast<TFrameMonitorDairy*>(view);
    if (monitor == nullptr) return;
    const auto choose = [](TMenuPanel& menu, int index) {
        TMenuPanelItem& item = menu.GetItem(index);
        menu.SelectByName(item.Caption());
        return &item;
    };
    for (int first = 0; first < monitor->MenuPanel1().Count(); ++first) {
        TMenuPanelItem* view1 = choose(monitor->MenuPanel1(), first);
        const std::string caption1 = view1->Caption();
        monitor->MenuPanel1Select(view1);
        if (!monitor->MenuPanel2().Visible() || !monitor->MenuPanel2().Any()) {
            if (first > 0) check(page + " > " + caption1);
            continue;
        }
        for (int mob = 0; mob < monitor->MenuPanel2().Count(); ++mob) {
            TMenuPanelItem* view2 = choose(monitor->MenuPanel2(), mob);
            const std::string caption2 = view2->Caption();
            monitor->MenuPanel2Select(view2);
            for (int sub = 0; sub < monitor->MenuPanel3().Count(); ++sub) {
                TMenuPanelItem* view3 = choose(monitor->MenuPanel3(), sub);
                const std::string caption3 = view3->Caption();
                monitor->MenuPanel3Select(view3);
                check(page + " > " + caption1 + " > " + caption2 + " > " + caption3);
            }
        }
    }
}

class WindowPages : public MainFormTest, public ::testing::WithParamInterface<WalkPart> {
protected:
    static void SetUpTestSuite() { installFonts(); }
    ~WindowPages() override { m_window.reset(); }

    // System 2 with a forestry and an undeveloped block beside its pastoral one, and, for all
    // farms, System 4 (wet) beside it.
    std::vector<std::string> farmFiles() {
        std::vector<std::string> files;
        TFarm farm(nullptr);
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        TBlocks& blocks = farm.Plan()->Blocks();
        auto& forestry = *static_cast<TBlock*>(blocks.Forestry().List().AddItem());
        forestry.SetName("Pines");
        forestry.SetArea(20.0f);
        auto& undeveloped = *static_cast<TBlock*>(blocks.Undeveloped().List().AddItem());
        undeveloped.SetName("Gully");
        undeveloped.SetArea(12.0f);
        files.push_back(path("farms/System 2.vdnd"));
        std::filesystem::create_directories(path("farms"));
        farm.SaveToZipFile2(files.back());
        if (GetParam().nodes == WalkNodes::AllFarms) {
            TFarm second(nullptr);
            TFarmGenerator().FillStandardFarm(second, 4, false, 2020);
            files.push_back(path("farms/System 4.vdnd"));
            second.SaveToZipFile2(files.back());
        }
        return files;
    }

    void settle() {
        m_clock.advance(200);
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
    }

    std::unique_ptr<FVerdaneMainWindow> m_window;
};

TEST_P(WindowPages, ShowTheirTextsWholeApartAndTheirPlotsInTheirLegendsColours) {
    root().Cloud().Connect().SetOffline(true);
    const std::vector<std::string> files = farmFiles();
    TConsoleParams params;
    params.Fill({files.front()});
    m_window = ShowMainWindow({files.front()}, params);
    FVerdaneMainWindow& window = *m_window;
    window.resize(1600, 1000);
    window.StartTimer().stop();
    window.Form().FormShowTimer();
    settle();
    ASSERT_EQ(window.size(), QSize(1600, 1000));
    for (std::size_t i = 1; i < files.size(); ++i) root().AddFarm()->LoadFromFile(files[i]);
    root().ResolveAllTransfers();
    window.Form().LoadTreeView();
    settle();
    ASSERT_EQ(root().Farms().Count(), static_cast<int>(files.size()));
    if (GetParam().mode != TViewMode::Pro) {
        TButtonBar& modes = window.Form().barMode;
        modes.SetItemIndex(GetParam().mode == TViewMode::Wedge ? 0 : 1);
        window.Form().ChangeToolsMode(&modes);
        settle();
        ASSERT_EQ(ViewMode(), GetParam().mode);
    }

    // The diagnostic pages too.
    const DiagnosticReportsOn diagnostics(window.Form());
    settle();
    WindowDrawingRecorder recorder(window);
    TFrameTreeView& tree = window.Form().Tree();
    // The objects first: selecting one may rebuild the tree.
    std::vector<TStoreObject*> objects;
    for (TTreeNode* node : tree.Items().All())
        if (isNodeOfPart(*node, GetParam().nodes)) objects.push_back(node->Data);
    ASSERT_FALSE(objects.empty());
    const char* imageFolder = std::getenv("VERDANE_PAGE_WALK_IMAGES");
    std::set<std::string> found;
    int pages = 0;
    int plots = 0;
    // Grabs the window as it is and checks it as that page.
    const auto check = [&](const std::string& page) {
        settle();
        recorder.Grab();
        ++pages;
        // Nothing recorded would mean nothing checked.
        EXPECT_FALSE(recorder.Texts().empty()) << page;
        for (const DrawnMark& mark : recorder.Marks())
            if (mark.kind == CanvasMark::PlotArea) ++plots;
        const std::vector<DrawingFinding> findings = recorder.Check();
        if (imageFolder != nullptr && (!findings.empty() || std::getenv("VERDANE_PAGE_WALK_ALL"))) {
            QString file = QString::fromStdString(page);
            file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
            recorder.Image().save(QDir(QString::fromUtf8(imageFolder)).filePath(file + ".png"));
        }
        for (const DrawingFinding& finding : findings) {
            const std::string line = page + " | " + finding.line();
            found.insert(line);
            if (finding.isInPlot || KnownFaults.count(line) == 0) ADD_FAILURE() << line;
        }
    };
    for (TStoreObject* object : objects) {
        TTreeNode* node = nullptr;
        for (TTreeNode* each : tree.Items().All())
            if (each->Data == object) node = each;
        ASSERT_NE(node, nullptr);
        const std::string objectName = node->Text;
        tree.TreeView1Click(node);
        settle();
        for (const std::string& caption : pageCaptions(window.Form().Menu().MenuPanel1())) {
            TMenuPanelItem* item = pageItem(window.Form().Menu().MenuPanel1(), caption);
            ASSERT_NE(item, nullptr) << objectName << " | " << caption;
            window.Form().Menu().OnSelect(*item);
            settle();
            const std::string page =
                std::string(GetParam().name) + " | " + objectName + " | " + caption;
            check(page);
            walkSubPages(window.Form().frameDisplay(), page, check);
        }
    }
    EXPECT_GT(pages, 0);
    EXPECT_GT(plots, 0);
    const std::string prefix = std::string(GetParam().name) + " | ";
    for (const std::string& known : KnownFaults)
        if (known.rfind(prefix, 0) == 0 && found.count(known) == 0)
            ADD_FAILURE() << "no longer found, so mended: remove it from the list: " << known;
}

INSTANTIATE_TEST_SUITE_P(Parts, WindowPages, ::testing::ValuesIn(WalkParts),
                         [](const ::testing::TestParamInfo<WalkPart>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace verdane::test
