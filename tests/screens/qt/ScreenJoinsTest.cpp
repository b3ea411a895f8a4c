// The joins between what a screen declares and where it is named: page rows, view classes and
// their bases, activity codes, help pages, widget registrations and page-menu captions, over the
// screens and widgets as the program links them (whole).
#include "shell/DisplayFrameController.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace verdane::test {
namespace {

// The classes no page row names, and how they are reached instead.
const std::set<std::string_view> ClassesReachedOtherwise = {
    // The view bases of the shell.
    "TFrameDisplay",
    "TFrameReport",
    "TFramePlotReport",
    "TFrameList",
    "TFrameContainer",
    "TFrameProperties",
    // The bases of screens of one kind: the statements, the milk tables, the event lists, the
    // feed wedge, the cow-model tables.
    "TFrameStatement",
    "TFrameMilkTable",
    "TFrameEvents",
    "TFrameWedgeBase",
    "TFrameWedgeDay",
    "TFrameZevareReport",
    // The sales, purchases and transactions screens' base.
    "TFrameTransactions",
    // The parts of the performance page.
    "TFrameDairyIntake",
    "TFrameDairyProd",
    "TFrameCover2",
    // The modal milk editors the production part opens.
    "TFrameMilkActual",
    "TFrameCalibrateMilk",
    // Made by other screens: the feed wedge's views and embedded parts, the event list's details.
    "TFrameDairyIntake1",
    "TFrameCover2a",
    "TFrameCover2b",
    "TFrameCoverReportA",
    "TFrameIntakeMonth",
    "TFrameWedgeDay1",
    "TFrameWedgeDay2",
    "TFrameWedgeDay3",
    "TFrameWedgeMobList2",
    "TFrameWedgePaddockInspector",
    "TFrameWedgeMobInspector",
    "TFrameWedgeStockInspector",
    // The printable feed wedge report's two day pages.
    "TFrameWedgeDayReport",
    "TFrameWedgeDayReport1",
    "TFrameWedgeDayReport2",
    "TFrameWedgeGrazing",
    "TFrameWedgeGrazingMob",
    "TFrameWedgeGrazingDay",
    "TFrameWedgeMob",
    "TFrameWedgeCover",
    "TFrameCoverMeasurement",
    "TFrameWedgeBlock",
    "TFrameWedgePaddocks",
    "TFrameEventProperties",
    "TFrameTransactionProperties",
    "TFrameAcquire",
    "TFramePurchase",
    "TFrameTransferIn",
    "TFrameInitial",
    "TFrameFinal",
    "TFrameDispose",
    "TFrameSale",
    "TFrameDeath",
    "TFrameTransferOut",
    "TFrameWeight",
    "TFrameMgteEvent",
    "TFrameBCS",
    "TFrameDryOff",
    "TFrameAutoDryOff",
    "TFrameRelocate",
    // The mating detail (the event list's, the summary's window), the year-round detail and the
    // summary (the mating pages'), the stored spread (the list's detail).
    "TFrameDairyMating",
    "TFrameDairyMating3",
    "TFrameDairyMating2",
    "TFrameCalvingSpread2",
    "TFrameCalfDest2",
    "TFrameCalvingSpread",
    // Embedded below their tables by other screens.
    "TFrameAllEvents",
    // Hosted by the land maps and the monitoring land page: the crop editor and the tree editors.
    "TFrameCropProperties",
    "TFrameCrops2",
    "TFrameNitrogen2",
    // The crop and nitrogen maps of a block as the feed wedge's pages host them.
    "TFrameCrops1",
    "TFrameNitrogen1",
    // The tabs of the supplements container, and the inventory of one supplement inside its tab.
    "TFrameSuppInventories",
    "TFrameSuppInventory",
    "TFrameSuppFeeding",
    "TFrameSuppFinancial",
    // The paddock screen's embedded paddock, the utilisation list's detail.
    "TFramePaddock",
    "TFrameUtilisation",
    // The milk prices page's seasons and their editors.
    "TFrameMilkPrices",
    "TFrameMilkPriceSimple",
    "TFrameMilkPriceFonterra",
    "TFrameMilkPriceOpenCountry",
    // The expenses page's plan, its seasons and the season editor.
    "TFrameExpensePlan",
    "TFrameExpenseYears",
    "TFrameExpenseYear",
    // The price-set list's detail view and the schedule editor inside it.
    "TFrameSchedule",
    "TFrameScheduleGroup",
    "TFrameDairyPrices2",
    // The contracts list's detail view.
    "TFrameContract",
    // The tax values list's detail view.
    "TFrameTaxYear",
    // The monthly report lists' detail views.
    "TFrameMonthlyReport",
    "TFrameMonthlyReport1",
    // The numbers page's calving tables, and the details of the breeding-value and sharing lists.
    "TFrameCalvingOut",
    "TFrameCalvingIn",
    "TFrameBreedingValue",
    "TFrameGeneticBreedingValue",
    "TFrameDairyShare",
    // The cover measurements list and its detail (the covers container's, the monitoring land
    // page's), the cover calculator's table and the calibration dialog's screen.
    "TFrameCoverEvents",
    "TFrameCoverEvent",
    "TFrameCoverDay",
    "TFramePastureCalibration",
    // The paddock-match dialog's grid.
    "TFramePaddockMatch",
    // The monitoring page's sub-pages, which the page makes: its month grids, the feeding of a
    // mob, the calving numbers and the calf tally.
    "MonitorMonthGrid",
    "TFrameMonitorLocation",
    "TFrameMonitorFrequency",
    "TFrameMonitorTransactions",
    "TFrameMonitorBCS",
    "TFrameMonitorMilk",
    "TFrameMonitorLand",
    "TFrameMonitorFeeding",
    "TFrameMonitorCalvings",
    "TFrameMonitorCalfTally",
};

// Page views whose title is the selected object's name alone: no page name and no help page.
const std::set<std::string_view> ViewsTitledByTheirObject = {
    "TFrameFeed",
    "TFramePastureType",
    // The calf energy placeholder keeps the report view's default title.
    "TFrameTempDiag",
};

// Page views that count no activity of their own: their title carries no page identity, or a
// container's tabs count theirs.
const std::set<std::string_view> ViewsWithoutActivityCode = {
    "TFrameBlockGroupProperties",
    "TFramePastureType",
    "TFrameSupplements",
    "TFramePastureReports",
    "TFrameFinancial",
    "TFrameSummaries",
    "TFrameContractReport",
    // Diagnostics pages with no page identity.
    "TFrameEventDump",
    "TFrameTempDiag",
};

// Menu items that name no page: choosing one leaves the view area empty.
const std::set<std::string_view> CaptionsOfNoPage = {
    "Gross Margin Old", "Farm Demand", "Shearing", "Shearings", "Velvet",
};

std::set<std::string_view> pageRowClassNames() {
    std::set<std::string_view> names;
    for (const TPageTableRow& row : PageTableRows()) names.insert(row.ClassName);
    return names;
}

TEST(ScreenJoins, EveryRegisteredClassIsNamedByAPageRowOrReachedOtherwise) {
    const std::set<std::string_view> named = pageRowClassNames();
    for (const TFrameDisplayClass* viewClass : RegisteredFrameDisplayClasses()) {
        SCOPED_TRACE(viewClass->ClassName);
        const bool isNamed = named.count(viewClass->ClassName) != 0;
        const bool isOtherwise = ClassesReachedOtherwise.count(viewClass->ClassName) != 0;
        EXPECT_TRUE(isNamed || isOtherwise) << "no page row names it";
        EXPECT_FALSE(isNamed && isOtherwise)
            << "named by a page row and listed as reached otherwise";
    }
    // The list holds no stale names.
    for (const std::string_view name : ClassesReachedOtherwise) {
        SCOPED_TRACE(std::string(name));
        EXPECT_NE(FindFrameDisplayClass(name), nullptr);
    }
}

TEST(ScreenJoins, EveryRegisteredClassHasItsNameAndARegisteredBase) {
    for (const TFrameDisplayClass* viewClass : RegisteredFrameDisplayClasses()) {
        SCOPED_TRACE(viewClass->ClassName);
        EXPECT_EQ(FindFrameDisplayClass(viewClass->ClassName), viewClass);
        if (viewClass == &TFrameDisplay::Class()) {
            EXPECT_EQ(viewClass->Base, nullptr);
            continue;
        }
        ASSERT_NE(viewClass->Base, nullptr);
        EXPECT_EQ(FindFrameDisplayClass(viewClass->Base->ClassName), viewClass->Base);
        EXPECT_TRUE(viewClass->InheritsFrom(TFrameDisplay::Class()));
    }
}

// Classes that count their uses under the code of another: the greenhouse gas and feed supply
// comparisons count as one activity.
const std::map<std::string_view, std::uint32_t> ClassesSharingACode = {
    {"TFrameCompareSupply", 237},
};

TEST(ScreenJoins, ActivityCodesAreUnique) {
    std::map<std::uint32_t, std::string> owners;
    for (const TFrameDisplayClass* viewClass : RegisteredFrameDisplayClasses()) {
        const std::uint32_t code = viewClass->TitleInfo.UID;
        if (code == 0) continue;
        const auto shared = ClassesSharingACode.find(viewClass->ClassName);
        if (shared != ClassesSharingACode.end() && shared->second == code) continue;
        const auto [owner, isNew] = owners.try_emplace(code, viewClass->ClassName);
        EXPECT_TRUE(isNew) << viewClass->ClassName << " and " << owner->second << " share UID "
                           << code;
    }
    EXPECT_FALSE(owners.empty());
}

// A page's view, made as the page registry makes it, has a page name and a help page, unless
// its title is its object's name alone; it shows its class's activity code, unless its tabs
// count theirs.
TEST(ScreenJoins, EveryPageViewHasAHelpPageAndItsClasssCode) {
    const std::set<std::string_view> named = pageRowClassNames();
    for (const std::set<std::string_view>* list :
         {&ViewsTitledByTheirObject, &ViewsWithoutActivityCode})
        for (const std::string_view name : *list) {
            SCOPED_TRACE(std::string(name));
            EXPECT_EQ(named.count(name), 1u);
            EXPECT_NE(FindFrameDisplayClass(name), nullptr);
        }
    int made = 0;
    for (const TFrameDisplayClass* viewClass : RegisteredFrameDisplayClasses()) {
        if (!viewClass->Create || named.count(viewClass->ClassName) == 0) continue;
        SCOPED_TRACE(viewClass->ClassName);
        ++made;
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        EXPECT_EQ(&view->ClassType(), viewClass);
        const bool titledByObject = ViewsTitledByTheirObject.count(viewClass->ClassName) != 0;
        EXPECT_EQ(view->Title().PageName().empty(), titledByObject);
        EXPECT_EQ(view->HelpPage().empty(), titledByObject);
        const bool hasNoCode = ViewsWithoutActivityCode.count(viewClass->ClassName) != 0;
        if (hasNoCode && !viewClass->PageTitle()) {
            EXPECT_EQ(view->Title().UID, 0u);
            continue;
        }
        ASSERT_NE(viewClass->PageTitle(), nullptr);
        EXPECT_EQ(view->Title().UID, viewClass->PageTitle()->UID);
        EXPECT_EQ(view->Title().UID == 0u, hasNoCode);
    }
    EXPECT_GT(made, 0);
}

TEST(ScreenJoins, EveryWidgetIsForARegisteredClass) {
    const std::vector<const TFrameDisplayClass*> widgets = RegisteredFrameWidgetClasses();
    for (const TFrameDisplayClass* viewClass : widgets) {
        ASSERT_NE(viewClass, nullptr);
        SCOPED_TRACE(viewClass->ClassName);
        EXPECT_EQ(FindFrameDisplayClass(viewClass->ClassName), viewClass) << "not registered";
    }
    EXPECT_GT(widgets.size(), 4u);
}

// The captions a menu row can show: its own, or the context's labels of a farm in either region.
std::vector<std::string> captionsOf(const PageMenuRow& row) {
    switch (row.CaptionSource) {
        case PageCaptionSource::SchedulesLabel:
            return {"Schedules", "Beef & Lamb Prices"};
        case PageCaptionSource::SupplementsLabel:
            return {"Supplements", "Forage & Feeds"};
        case PageCaptionSource::Fixed:
            break;
    }
    return {row.Caption};
}

TEST(ScreenJoins, EveryPageMenuCaptionNamesAPageRow) {
    std::set<std::string> rowNames;
    for (const TPageTableRow& row : PageTableRows()) rowNames.emplace(row.Name);
    std::set<std::string_view> captionsUsed;
    for (const PageMenuKind kind :
         {PageMenuKind::AllFarms, PageMenuKind::Farm, PageMenuKind::FarmTools,
          PageMenuKind::FarmLite, PageMenuKind::Plan, PageMenuKind::Block, PageMenuKind::Enterprise,
          PageMenuKind::SpeciesGroup, PageMenuKind::BlockGroup, PageMenuKind::Mob})
        for (const PageMenuRow& row : PageMenuRows(kind)) {
            if (row.Kind != PageItemKind::Page && row.Kind != PageItemKind::Badge &&
                row.Kind != PageItemKind::Diag)
                continue;
            for (const std::string& caption : captionsOf(row)) {
                SCOPED_TRACE("\"" + caption + "\"");
                if (CaptionsOfNoPage.count(caption) != 0) {
                    captionsUsed.insert(*CaptionsOfNoPage.find(caption));
                    EXPECT_EQ(rowNames.count(PageTableName(caption)), 0u);
                    continue;
                }
                EXPECT_EQ(rowNames.count(PageTableName(caption)), 1u) << "no page row";
            }
        }
    EXPECT_EQ(captionsUsed.size(), CaptionsOfNoPage.size());
}

}  // namespace
}  // namespace verdane::test
