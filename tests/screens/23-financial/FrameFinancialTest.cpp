// The financial container's four tabs and its remembered tab, and the capital value, cash flow
// and cash forecast pages reached from the page menus and by page name.
#include "screens/23-financial/FrameFinancial.h"

#include "Common/VerdanePersist.h"
#include "StatementScreenTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/SpeciesGroupList.h"
#include "finance/ProfitLoss.h"
#include "screens/23-financial/FrameCapValue.h"
#include "screens/23-financial/FrameCashFlow2.h"
#include "screens/23-financial/FrameGrossMargin.h"
#include "screens/23-financial/FrameProfitLoss.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

using FinancialOnSystem2 = StandardStatementFarmTest;

// The inner block destroys the first container before a second one is built, so the tab found at
// the end can only come from the persisted index and not from a live object.
TEST_F(FinancialOnSystem2, FourTabsRebuiltOnRefreshAndTheLastTabRemembered) {
    {
        TFrameFinancial container;
        ASSERT_EQ(container.Count(), 4);
        const char* captions[] = {"Profit & Loss", "Cash Forecast", "Capital Value",
                                  "Gross Margin"};
        const TFrameDisplayClass* classes[] = {&TFrameProfitLoss::Class(),
                                               &TFrameCashFlow2::Class(), &TFrameCapValue::Class(),
                                               &TFrameGrossMargin::Class()};
        // Classes are compared by address, so each tab must be built from that very class object
        // and not merely from one with the same name. The unchecked casts further down rely on
        // this order: 0 is profit and loss, 1 the forecast, 2 the capital value.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(container.GetButton(i).Caption(), captions[i]);
            EXPECT_EQ(&container.GetFrame(i).ClassType(), classes[i]);
        }
        EXPECT_EQ(container.Title().HelpPage(), "financial");
        container.SetSelObject(&m_farm);
        // Every tab holds the farm's statement, the hidden ones too.
        auto& forecast = static_cast<TFrameCashFlow2&>(container.GetFrame(1));
        auto& capital = static_cast<TFrameCapValue&>(container.GetFrame(2));
        EXPECT_GT(static_cast<TFrameProfitLoss&>(container.GetFrame(0)).Rows().Count(), 10);
        EXPECT_GT(forecast.Rows().Count(), 10);
        EXPECT_EQ(capital.Plan(), &plan());
        // The forecast tab is emptied by hand while another tab is about to be chosen. More than
        // 10 rows after the click therefore proves that the click refills tabs other than the
        // selected one.
        forecast.Rows().Clear();
        container.TabButtonClick(container.GetButton(3));
        EXPECT_EQ(container.SelIndex(), 3);
        EXPECT_GT(forecast.Rows().Count(), 10);
        EXPECT_EQ(container.HelpPage(), container.GetFrame(3).HelpPage());
        container.TidyUp();
    }
    // The index is read only after TidyUp has run and the container is gone. 3 is the Gross Margin
    // tab clicked above.
    EXPECT_EQ(VerdanePersist().GetAsInt("financialindex"), 3);
    TFrameFinancial reopened;
    // No tab is clicked on this container; selecting the farm must be enough to leave it on the
    // stored tab 3.
    reopened.SetSelObject(&m_farm);
    EXPECT_EQ(reopened.SelIndex(), 3);
    EXPECT_EQ(reopened.SelectedFrame(), &reopened.GetFrame(3));
}

// The first entry with the caption decides: it must be both added to the menu under these facts
// and enabled. A caption that is not listed gives false, so a renamed entry fails the test in the
// same way as a hidden one.
bool financialMenuShows(PageMenuKind kind, const std::string& caption, const PageMenuFacts& facts) {
    for (const PageMenuEntry& entry : PageMenuEntries(kind, facts))
        if (entry.Caption == caption)
            return IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) && entry.Enabled;
    return false;
}

TEST_F(FinancialOnSystem2, MenusAndPageNamesReachTheScreens) {
    PageMenuFacts plain;
    PageMenuFacts containers;
    containers.ReportContainers = true;
    PageMenuFacts diagnostics;
    diagnostics.DiagnosticsOn = true;
    // Each row points at one of the three fact sets above, which therefore have to outlive the
    // table. Cash Flow is looked up with diagnostics on and Financial with report containers on;
    // the other rows need neither.
    const struct {
        PageMenuKind kind;
        const PageMenuFacts* facts;
        const char* caption;
    } menus[] = {
        {PageMenuKind::AllFarms, &plain, "Capital Value"},
        {PageMenuKind::AllFarms, &plain, "Cash Forecast"},
        {PageMenuKind::Farm, &plain, "Capital Value"},
        {PageMenuKind::Farm, &plain, "Cash Forecast"},
        {PageMenuKind::Plan, &plain, "Capital Value"},
        {PageMenuKind::Enterprise, &plain, "Capital Value"},
        {PageMenuKind::SpeciesGroup, &plain, "Capital Value"},
        {PageMenuKind::Farm, &diagnostics, "Cash Flow"},
        {PageMenuKind::Farm, &containers, "Financial"},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.caption);
        EXPECT_TRUE(financialMenuShows(m.kind, m.caption, *m.facts));
    }

    // The standard farm must supply an enterprise at index 0 and a species group at index 3, as
    // both results are dereferenced at once.
    TEnterprise& dairy = *plan().Enterprises().GetEnterprise(0);
    TSpeciesGroup& group = *plan().SpeciesGroups().GetGroup(3);
    // The selected object takes part in the choice of class: "capital value" opens TFrameCapValue
    // on the root and the farm but TFrameCapValue1 on an enterprise or a species group, and the
    // title is the same for both.
    const struct {
        TStoreObject* object;
        const char* page;
        const char* className;
        const char* title;
    } reaches[] = {
        {&m_root, "capital value", "TFrameCapValue", "Capital Value"},
        {&m_farm, "capital value", "TFrameCapValue", "Capital Value"},
        {&dairy, "capital value", "TFrameCapValue1", "Capital Value"},
        {&group, "capital value", "TFrameCapValue1", "Capital Value"},
        {&m_farm, "cash flow", "TFrameCashFlow1", "Cash Flow"},
        {&m_root, "cash forecast", "TFrameCashFlow2", "Cash Forecast"},
        {&m_farm, "financial", "TFrameFinancial", "Financial"},
    };
    const TDisplayFrameController controller;
    for (const auto& r : reaches) {
        SCOPED_TRACE(std::string(r.page) + " " + r.className);
        const TFrameDisplayClass* viewClass = controller.FrameByName(r.object, -1, r.page);
        // A page name that is not found stops the test here, because the following lines
        // dereference the class.
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, r.className);
        ASSERT_TRUE(viewClass->Create);
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        // The object is selected before the title is read, so the name checked is the one shown
        // for that object.
        view->SetSelObject(r.object);
        EXPECT_EQ(view->Title().PageName(), r.title);
    }
}

}  // namespace
}  // namespace verdane::test
