// Showing pages in the window writes nothing into the farm: no undo entry of the page shown before
// is ratified and the farm stays saved, on the standard farm System 2 read from its file.
#include "../../shell/FVerdaneMainTestSupport.h"
#include "Common/ProgramSwitches.h"
#include "Common/UndoLog.h"
#include "controls/model/MenuPanel.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/MobList.h"
#include "platform/qt/Fonts.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTreeView.h"
#include "shell/qt/FVerdaneMainWindow.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class PagesLeaveNoTrace : public MainFormTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    ~PagesLeaveNoTrace() override { m_window.reset(); }

    FVerdaneMainWindow& show() {
        TConsoleParams params;
        m_window = ShowMainWindow({}, params);
        m_window->StartTimer().stop();
        return *m_window;
    }
    static void settle() {
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
    }
    // Chooses the page of that caption in the page menu, as a click does.
    void choose(FVerdaneMainWindow& window, const std::string& caption) {
        TMenuPanel& menu = window.Form().Menu().MenuPanel1();
        for (int i = 0; i < menu.Count(); ++i) {
            if (menu.GetItem(i).Caption() != caption) continue;
            window.Form().Menu().OnSelect(menu.GetItem(i));
            settle();
            return;
        }
        ADD_FAILURE() << "no page " << caption;
    }

    // The captions of the page menu's selectable pages, as the selection shows them.
    static std::vector<std::string> pages(FVerdaneMainWindow& window) {
        std::vector<std::string> captions;
        TMenuPanel& menu = window.Form().Menu().MenuPanel1();
        for (int i = 0; i < menu.Count(); ++i) {
            const TMenuPanelItem& item = menu.GetItem(i);
            if (item.Selectable() && item.Enabled() && !item.Caption().empty())
                captions.push_back(item.Caption());
        }
        return captions;
    }

    std::unique_ptr<FVerdaneMainWindow> m_window;
    // The breeding-value pages are diagnostic pages.
    ProgramSwitchGuard m_diagnostic{TProgramSwitch::Diagnostic, true};
    ProgramSwitchGuard m_reports{TProgramSwitch::DgnReports, true};
};

TEST_F(PagesLeaveNoTrace, ShowingTheFarmsPagesOneAfterAnotherWritesNothing) {
    FVerdaneMainWindow& window = show();
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        root().CloseAll();
        TFarm& farm = OpenFarmFile(root(), writeSystemTwo("farms/System 2.vdnd"));
        farm.SetReadOnly(readOnly);
        farm.SetSaved(true);
        UndoLog().Clear();
        window.Form().LoadTreeView();
        window.Form().Tree().Sel().SetSelObject(&farm);
        settle();
        for (const char* page :
             {"Harrowby", "Notes", "Schedules", "BVs Economic", "BVs Genetic",
              "Monthly Management Report", "Capital Value", "Expenses", "Harrowby"}) {
            SCOPED_TRACE(page);
            m_clock.advance(1);
            choose(window, page);
            EXPECT_EQ(UndoLog().RatifiedCount(), 0) << UndoLog().LastRatifiedMessage();
            EXPECT_TRUE(farm.Saved());
        }
    }
    root().CloseAll();
    UndoLog().Clear();
}

// Every page of the farm and of one object of each kind below it, shown in menu order, on the
// farm read-only and writable (where a write would also mark it changed).
TEST_F(PagesLeaveNoTrace, EveryPageOfTheFarmAndOfEachKindOfObjectWritesNothing) {
    FVerdaneMainWindow& window = show();
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        root().CloseAll();
        TFarm& farm = OpenFarmFile(root(), writeSystemTwo("farms/System 2.vdnd"));
        farm.SetReadOnly(readOnly);
        window.Form().LoadTreeView();
        TPlan& plan = *farm.Plan();
        TEnterprise& enterprise = *plan.Enterprises().GetEnterprise(0);
        const struct {
            const char* kind;
            TStoreObject* object;
        } objects[] = {
            {"farm", &farm},
            {"block", plan.Blocks().PastoralList().GetPastoralBlock(0)},
            {"enterprise", &enterprise},
            {"mob", enterprise.Mobs().GetMob(0)},
        };
        for (const auto& object : objects) {
            SCOPED_TRACE(object.kind);
            UndoLog().Clear();
            window.Form().Tree().Sel().SetSelObject(object.object);
            settle();
            const std::vector<std::string> captions = pages(window);
            EXPECT_GT(captions.size(), 1U);
            for (const std::string& page : captions) {
                SCOPED_TRACE(page);
                const int ratified = UndoLog().RatifiedCount();
                farm.SetSaved(true);
                m_clock.advance(1);
                choose(window, page);
                EXPECT_EQ(UndoLog().RatifiedCount(), ratified) << UndoLog().LastRatifiedMessage();
                EXPECT_TRUE(farm.Saved());
            }
        }
    }
    root().CloseAll();
    UndoLog().Clear();
}

}  // namespace
}  // namespace verdane::test
