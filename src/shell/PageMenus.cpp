/*
 * Holds the page menus as constant tables of rows and turns one table, with a set of facts, into
 * the entries of a menu. PageMenuKindFor picks the table from the selection's type code,
 * GatherPageMenuFacts flattens the selection and the settings into plain values, and
 * PageMenuEntries resolves each row's caption, visibility, enabling and count from them.
 * IsPageItemAdded and PageItemCaption hold the last rules, on diagnostic items and on the count in
 * the caption. Only GatherPageMenuFacts reads live farm data and settings; the other functions
 * depend on their arguments and the tables alone.
 */
#include "shell/PageMenus.h"

#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePersist.h"
#include "farm/Block.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/Notes.h"
#include "farm/OpenFarms.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "farm/Selection.h"
#include "farm/SpeciesGroupList.h"
#include "finance/MilkPriceType.h"
#include "herd/Mob.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

#include <array>

namespace verdane {

namespace {

// Short names for the colour groups, so that each row of the tables below fits on a line or two.
constexpr PageColourGroup pmIn = PageColourGroup::Inputs;
constexpr PageColourGroup pmRep = PageColourGroup::Reports;
constexpr PageColourGroup pmCmp = PageColourGroup::Compare;

// The base of the other row builders, which call it and then overwrite the fields they care about.
// The braces fill PageMenuRow by position, so this order must follow the order the type expects.
// Rows without a picture pass icon -1, which lies outside the range MenuPanelImages draws and
// gives an empty picture there.
constexpr PageMenuRow pmRow(const char* caption, PageItemKind kind, PageColourGroup colour,
                            int icon, PageCondition shown = PageCondition::Always,
                            PageCondition enabled = PageCondition::Always) {
    return {caption, kind, colour, icon, shown, enabled};
}

// A row under one of the farm menu's expandable headers.
constexpr PageMenuRow pmUnder(PageMenuSection section, const char* caption, PageItemKind kind,
                              PageColourGroup colour, int icon,
                              PageCondition shown = PageCondition::Always) {
    // No enabling condition is passed on, so a row made here is enabled whenever it is shown.
    PageMenuRow row = pmRow(caption, kind, colour, icon, shown);
    row.Under = section;
    return row;
}

// A page whose caption is not known until the menu is built: the farm's context words it. The
// empty text given to pmRow is never used, because PageMenuEntries looks at CaptionSource first
// and takes the label from the facts.
constexpr PageMenuRow pmLabel(PageCaptionSource source, PageColourGroup colour, int icon,
                              PageMenuSection section = PageMenuSection::None) {
    PageMenuRow row = pmRow("", PageItemKind::Page, colour, icon);
    row.CaptionSource = source;
    row.Under = section;
    return row;
}

// The row stores only where its number comes from; pageCount looks the number up when the entries
// are built. The condition stands before the section in the parameters, so a row in a section has
// to spell out PageCondition::Always to reach the last one, as the farm menu's Notes row does.
constexpr PageMenuRow pmCounted(const char* caption, PageCountSource count, PageColourGroup colour,
                                int icon, PageCondition shown = PageCondition::Always,
                                PageMenuSection section = PageMenuSection::None) {
    PageMenuRow row = pmRow(caption, PageItemKind::Page, colour, icon, shown);
    row.Count = count;
    row.Under = section;
    return row;
}

// A header the user can open and close. It names its section in Expands and not in Under: a header
// lying under its own section would vanish on closing, and nothing would be left to open it again.
constexpr PageMenuRow pmExpandingHeader(const char* caption, PageColourGroup colour,
                                        PageMenuSection section) {
    PageMenuRow row = pmRow(caption, PageItemKind::Header, colour, -1);
    row.Expands = section;
    return row;
}

// The container page that carries the arrow mark.
constexpr PageMenuRow pmArrowed(PageMenuRow row) {
    // The row is taken by value, so this marks a copy and can wrap any of the other builders
    // inside a constant table.
    row.Arrow = true;
    return row;
}

constexpr PageCaptionSource pmSchedules = PageCaptionSource::SchedulesLabel;
constexpr PageCaptionSource pmSupplements = PageCaptionSource::SupplementsLabel;

// The order of the rows is the order of the menu, since PageMenuEntries walks a table from top to
// bottom. Spaces at the end of a caption are part of it: "Cover " under Compare Reports and
// "Cover" under Combined Reports are different strings, and trimming them would make the two rows
// equal by caption. The Diagnostics group needs its DiagnosticsOn condition because it is of kind
// Group; rows of kind Diag need none, as IsPageItemAdded drops them when diagnostics are off.
constexpr auto AllFarmsRows = std::to_array<PageMenuRow>({
    pmRow("Properties", PageItemKind::Page, pmIn, 3),
    pmRow("Compare Reports", PageItemKind::Header, pmCmp, -1),
    pmRow("Profit & Loss ", PageItemKind::Page, pmCmp, 38),
    pmRow("Gross Margin ", PageItemKind::Page, pmCmp, 38),
    pmRow("Diagnostics", PageItemKind::Group, pmCmp, -1, PageCondition::DiagnosticsOn),
    pmRow("Profitability ", PageItemKind::Diag, pmCmp, 38),
    pmRow("Operating Expenses", PageItemKind::Diag, pmCmp, 38),
    pmRow("", PageItemKind::Divider, pmCmp, -1),
    pmRow("Supply", PageItemKind::Page, pmCmp, 38),
    pmRow("Demand", PageItemKind::Page, pmCmp, 38),
    pmRow("Supply-Demand", PageItemKind::Page, pmCmp, 38),
    pmRow("Cover ", PageItemKind::Page, pmCmp, 38),
    pmRow("Greenhouse Gas ", PageItemKind::Badge, pmCmp, 38),
    pmRow("", PageItemKind::Divider, pmCmp, -1),
    pmRow("Physical Summary ", PageItemKind::Page, pmCmp, 38),
    pmRow("Milk Solids", PageItemKind::Page, pmCmp, 38),
    pmRow("BCS", PageItemKind::Page, pmCmp, 38),
    pmRow("QA Summary", PageItemKind::Page, pmCmp, 38),
    pmRow("Monthly Summary", PageItemKind::Page, pmCmp, 38),
    pmRow("", PageItemKind::Divider, pmCmp, -1),
    pmRow("Farm Summary ", PageItemKind::Page, pmCmp, 38),
    pmRow("Production Summary", PageItemKind::Page, pmCmp, 38),
    pmRow("Combined Reports", PageItemKind::Header, pmCmp, -1),
    pmRow("Financial", PageItemKind::Group, pmCmp, -1),
    pmRow("Profit & Loss", PageItemKind::Page, pmCmp, 38),
    pmRow("Cash Forecast", PageItemKind::Page, pmCmp, 38),
    pmRow("Gross Margin", PageItemKind::Page, pmCmp, 38),
    pmRow("Capital Value", PageItemKind::Page, pmCmp, 38),
    pmRow("Profitability", PageItemKind::Diag, pmCmp, 38),
    pmRow("Farm", PageItemKind::Group, pmCmp, -1),
    pmRow("Cover", PageItemKind::Page, pmCmp, 38),
    pmRow("Supply/Demand", PageItemKind::Page, pmCmp, 38),
    pmRow("Physical Summary", PageItemKind::Page, pmCmp, 38),
    pmRow("Greenhouse Gas", PageItemKind::Badge, pmCmp, 38),
    pmRow("Pasture", PageItemKind::Group, pmCmp, -1),
    pmRow("Land Use", PageItemKind::Page, pmCmp, 38),
    pmRow("Pasture Growth", PageItemKind::Page, pmCmp, 38),
    pmRow("PGR Diagnostic", PageItemKind::Diag, pmCmp, 38),
    pmRow("Quality", PageItemKind::Page, pmCmp, 38),
    pmRow("Stock", PageItemKind::Group, pmCmp, 38),
    pmRow("Stock Rec.", PageItemKind::Page, pmCmp, 38),
    pmRow("Intake", PageItemKind::Page, pmCmp, 38),
    pmRow("Allowance Plot", PageItemKind::Diag, pmCmp, 38),
});

// Names for the farm menu's two sections, the ones whose open state the facts carry as
// InputExpanded and ReportsExpanded.
constexpr PageMenuSection pmInput = PageMenuSection::DataInput;
constexpr PageMenuSection pmReports = PageMenuSection::Reports;

// The one table with expandable headers: apart from the two headers, each row lies under one of
// them and is hidden while it is closed. Some rows come as opposites of which one shows. With
// ReportContainers on, Financial is a single arrowed page; with it off, it is a group followed by
// its own pages. Mob Sizes stands for 0 or 1 units, Mobs/Farmlets for 2 or more. A caption is no
// unique key here: "Milk" is both a group and a page, and "Model Days" stands twice.
constexpr auto FarmRows = std::to_array<PageMenuRow>({
    pmExpandingHeader("Data Input", pmIn, pmInput),
    pmUnder(pmInput, "Properties", PageItemKind::Page, pmIn, 3),
    pmUnder(pmInput, "Harrowby", PageItemKind::Page, pmIn, 17),
    pmUnder(pmInput, "Exclusions", PageItemKind::Page, pmIn, 0, PageCondition::ShowExclusions),
    pmCounted("Notes", PageCountSource::Notes, pmIn, 4, PageCondition::Always, pmInput),
    pmUnder(pmInput, "Prices", PageItemKind::Group, pmIn, -1),
    pmLabel(pmSchedules, pmIn, 5, pmInput),
    pmUnder(pmInput, "Contracts", PageItemKind::Page, pmIn, 6),
    pmUnder(pmInput, "Tax Values", PageItemKind::Page, pmIn, 19),
    pmUnder(pmInput, "Milk Prices", PageItemKind::Page, pmIn, 35),
    pmUnder(pmInput, "Sharing", PageItemKind::Page, pmIn, 24),
    pmUnder(pmInput, "Herd Costs", PageItemKind::Diag, pmIn, 18),
    pmUnder(pmInput, "Miscellaneous", PageItemKind::Diag, pmIn, 18),
    pmUnder(pmInput, "Expenses", PageItemKind::Page, pmIn, 25),
    pmUnder(pmInput, "Databases", PageItemKind::Group, pmIn, -1),
    pmUnder(pmInput, "Crops & Feeds", PageItemKind::Page, pmIn, 7),
    pmUnder(pmInput, "Pasture Types", PageItemKind::Page, pmIn, 8),
    pmUnder(pmInput, "Dressing Out", PageItemKind::Page, pmIn, 9),
    pmUnder(pmInput, "Breeding Methods", PageItemKind::Page, pmIn, 15),
    pmUnder(pmInput, "Calving Spreads", PageItemKind::Page, pmIn, 20),
    pmUnder(pmInput, "Utilisation Patterns", PageItemKind::Page, pmIn, 37),
    pmUnder(pmInput, "BVs Genetic", PageItemKind::Diag, pmIn, 46),
    pmUnder(pmInput, "BVs Economic", PageItemKind::Diag, pmIn, 46),
    pmUnder(pmInput, "", PageItemKind::Divider, pmIn, -1),
    pmUnder(pmInput, "Pasture Covers", PageItemKind::Page, pmIn, 41),
    pmLabel(pmSupplements, pmIn, 7, pmInput),
    pmUnder(pmInput, "Overseer", PageItemKind::Page, pmIn, 40),

    pmExpandingHeader("Reports", pmRep, pmReports),
    pmArrowed(pmUnder(pmReports, "Financial", PageItemKind::Page, pmRep, 47,
                      PageCondition::ReportContainers)),
    pmUnder(pmReports, "Financial", PageItemKind::Group, pmRep, -1,
            PageCondition::NotReportContainers),
    pmUnder(pmReports, "Profit & Loss", PageItemKind::Page, pmRep, 38,
            PageCondition::NotReportContainers),
    pmUnder(pmReports, "Cash Forecast", PageItemKind::Page, pmRep, 38,
            PageCondition::NotReportContainers),
    pmUnder(pmReports, "Gross Margin", PageItemKind::Page, pmRep, 38,
            PageCondition::NotReportContainers),
    pmUnder(pmReports, "Capital Value", PageItemKind::Page, pmRep, 38,
            PageCondition::NotReportContainers),
    pmUnder(pmReports, "Diagnostics", PageItemKind::Group, pmRep, -1, PageCondition::DiagnosticsOn),
    pmUnder(pmReports, "Profitability", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "Operating Expenses", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "Cash Flow", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "Gross Margin Old", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "Farm", PageItemKind::Group, pmRep, -1),
    pmUnder(pmReports, "Production", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "Cover", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Supply/Demand", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Physical Summary", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Supplements ", PageItemKind::Page, pmRep, 38,
            PageCondition::NotReportContainers),
    pmUnder(pmReports, "Greenhouse Gas", PageItemKind::Badge, pmRep, 38),
    pmUnder(pmReports, "N Balance", PageItemKind::Badge, pmRep, 38),
    pmUnder(pmReports, "Pasture", PageItemKind::Group, pmRep, -1),
    pmUnder(pmReports, "Land Use", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Pasture Growth", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "PGR Diagnostic", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "PGR Targets", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "Model Days", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "Compare Growth", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Quality", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Stock", PageItemKind::Group, pmRep, -1),
    pmUnder(pmReports, "Mobs/Farmlets", PageItemKind::Page, pmRep, 38,
            PageCondition::UnitsAboveOne),
    pmUnder(pmReports, "Mob Sizes", PageItemKind::Page, pmRep, 38, PageCondition::UnitsBelowTwo),
    pmUnder(pmReports, "Stock Rec.", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Transactions", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Allocation", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Intake", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "BCS", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Weight Rec.", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Colostrum", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "Milk", PageItemKind::Group, pmRep, -1),
    pmUnder(pmReports, "Milk", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Payments by Month", PageItemKind::Page, pmRep, 38,
            PageCondition::MilkFonterra),
    pmUnder(pmReports, "Season Summary", PageItemKind::Page, pmRep, 38,
            PageCondition::MilkFonterra),
    pmUnder(pmReports, "Payments - Simple", PageItemKind::Page, pmRep, 38,
            PageCondition::MilkSimple),
    pmUnder(pmReports, "Milk Solids", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "", PageItemKind::Divider, pmRep, -1, PageCondition::ShowDSM),
    pmUnder(pmReports, "Summaries", PageItemKind::Page, pmRep, 47, PageCondition::ReportContainers),
    pmUnder(pmReports, "DSM Report", PageItemKind::Page, pmRep, 38, PageCondition::ShowDSM),
    pmUnder(pmReports, "QA Summary", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Monthly Management Report", PageItemKind::Page, pmRep, 38),
    pmUnder(pmReports, "Summaries", PageItemKind::Group, pmRep, -1,
            PageCondition::NotReportContainers),
    pmUnder(pmReports, "Farm Summary ", PageItemKind::Page, pmRep, 38,
            PageCondition::NotReportContainers),
    pmUnder(pmReports, "Production Summary", PageItemKind::Page, pmRep, 38,
            PageCondition::NotReportContainers),
    pmUnder(pmReports, "", PageItemKind::Divider, pmRep, -1, PageCondition::DiagnosticsOn),
    pmUnder(pmReports, "DB KPIs", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "EventDump", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "Tuhono Whenua", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "Diagnostic", PageItemKind::Group, pmRep, -1, PageCondition::DiagnosticsOn),
    pmUnder(pmReports, "Counts", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "Model Days", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "Growth Rates - diagnostic", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "Allowance Plot", PageItemKind::Diag, pmRep, 38),
    pmUnder(pmReports, "", PageItemKind::Divider, pmRep, -1, PageCondition::DiagnosticsOn),
    pmUnder(pmReports, "Mob Linkages", PageItemKind::Diag, pmRep, 38),
});

// The farm's menu when only the tools flag is set. Its headers are plain ones and its rows lie in
// no section, so the expanded flags change nothing here. No row has a condition of its own;
// Profitability alone comes and goes, being of kind Diag.
constexpr auto FarmToolsRows = std::to_array<PageMenuRow>({
    pmRow("Data Input", PageItemKind::Header, pmIn, -1),
    pmRow("Harrowby", PageItemKind::Page, pmIn, 17),
    pmLabel(pmSupplements, pmIn, 7),
    pmCounted("Notes", PageCountSource::Notes, pmIn, 4),
    pmRow("Databases", PageItemKind::Group, pmIn, -1),
    pmRow("Crops & Feeds", PageItemKind::Page, pmIn, 7),
    pmRow("Reports", PageItemKind::Header, pmRep, -1),
    pmRow("Farm Summary ", PageItemKind::Page, pmRep, 38),
    pmRow("Production Summary", PageItemKind::Page, pmRep, 38),
    pmRow("Physical Summary", PageItemKind::Page, pmRep, 38),
    pmRow("Profit & Loss", PageItemKind::Page, pmRep, 38),
    pmRow("Profitability", PageItemKind::Diag, pmRep, 38),
    pmRow("Monthly Management Report", PageItemKind::Page, pmRep, 38),
    pmRow("Stock", PageItemKind::Group, pmRep, -1),
    pmRow("Stock Rec.", PageItemKind::Page, pmRep, 38),
    pmRow("Sales", PageItemKind::Page, pmRep, 38),
    pmRow("Purchases", PageItemKind::Page, pmRep, 38),
    pmRow("Deaths", PageItemKind::Page, pmRep, 38),
    pmRow("Transfers", PageItemKind::Page, pmRep, 38),
});

// The farm's menu when only the lite flag is set. Several pages exist both as input and as report
// and are told apart by a space at the end: "Feed Wedge" is the input page, "Feed Wedge " the
// report, and likewise "Paddock Allocation". The last divider carries DiagnosticsOn because the
// Diag row after it disappears with diagnostics off, which would leave the divider at the foot of
// the menu with nothing below it.
constexpr auto FarmLiteRows = std::to_array<PageMenuRow>({
    pmRow("Data Input", PageItemKind::Header, pmIn, -1),
    pmRow("Feed Wedge", PageItemKind::Page, pmIn, 17),
    pmRow("Setup", PageItemKind::Group, pmIn, -1),
    pmRow("Land", PageItemKind::Page, pmIn, 29),
    pmRow("Animals", PageItemKind::Page, pmIn, 28),
    pmRow("Recording", PageItemKind::Group, pmIn, -1),
    pmRow("Crops", PageItemKind::Page, pmIn, 11),
    pmRow("Nitrogen", PageItemKind::Page, pmIn, 12),
    pmRow("Covers", PageItemKind::Page, pmIn, 27),
    pmRow("Paddock Allocation", PageItemKind::Page, pmIn, 30),
    pmLabel(pmSupplements, pmIn, 7),
    pmCounted("Notes", PageCountSource::Notes, pmIn, 4),
    pmRow("Databases", PageItemKind::Group, pmIn, -1),
    pmRow("Crops & Feeds", PageItemKind::Page, pmIn, 7),
    pmRow("Utilisation Patterns", PageItemKind::Page, pmIn, 37),
    pmRow("Reports", PageItemKind::Header, pmRep, -1),
    pmRow("Paddock List", PageItemKind::Page, pmRep, 38),
    pmRow("Cover Measurements", PageItemKind::Page, pmRep, 38),
    pmRow("Paddock Allocation ", PageItemKind::Page, pmRep, 38),
    pmRow("Growth Rate ", PageItemKind::Page, pmRep, 38),
    pmRow("Cover   ", PageItemKind::Page, pmRep, 38),
    pmRow("Supply/Demand", PageItemKind::Diag, pmRep, 38),
    pmRow("Allocation", PageItemKind::Diag, pmRep, 38),
    pmRow("Net Growth", PageItemKind::Diag, pmRep, 38),
    pmRow("Quality", PageItemKind::Diag, pmRep, 38),
    pmRow("Daily", PageItemKind::Diag, pmRep, 38),
    pmRow("Feed Wedge ", PageItemKind::Page, pmRep, 38),
    pmRow("Farm Reports", PageItemKind::Group, pmRep, -1),
    pmRow("Farm Summary", PageItemKind::Page, pmRep, 38),
    pmRow("Production Summary", PageItemKind::Page, pmRep, 38),
    pmRow("Physical Summary", PageItemKind::Page, pmRep, 38),
    pmRow("Profit & Loss", PageItemKind::Page, pmRep, 38),
    pmRow("", PageItemKind::Divider, pmRep, -1, PageCondition::DiagnosticsOn),
    pmRow("Diagnostics", PageItemKind::Diag, pmRep, 38),
});

// A plan's menu. The kind of a row decides whether it depends on diagnostics, and it can differ
// between tables for the same caption: Mob Linkages is a plain page here, shown to everyone, but a
// Diag row in the farm's and the enterprise's tables. Changing a kind in one table therefore
// leaves the others as they are.
constexpr auto PlanRows = std::to_array<PageMenuRow>({
    pmRow("Data Input", PageItemKind::Header, pmIn, -1),
    pmRow("Properties", PageItemKind::Page, pmIn, 3),
    pmLabel(pmSupplements, pmIn, 7),
    pmRow("Reports", PageItemKind::Header, pmIn, -1),
    pmRow("Financial", PageItemKind::Group, pmRep, -1),
    pmRow("Gross Margin", PageItemKind::Page, pmRep, 38),
    pmRow("Capital Value", PageItemKind::Page, pmRep, 38),
    pmRow("Farm", PageItemKind::Group, pmRep, -1),
    pmRow("Pasture Growth", PageItemKind::Page, pmRep, 38),
    pmRow("PGR Diagnostic", PageItemKind::Diag, pmRep, 38),
    pmRow("PGR Targets", PageItemKind::Diag, pmRep, 38),
    pmRow("Intake", PageItemKind::Page, pmRep, 38),
    pmRow("Farm Demand", PageItemKind::Diag, pmRep, 38),
    pmRow("Supply/Demand", PageItemKind::Page, pmRep, 38),
    pmRow("Cover", PageItemKind::Page, pmRep, 38),
    pmRow("Production", PageItemKind::Page, pmRep, 38),
    pmRow("Greenhouse Gas", PageItemKind::Page, pmRep, 38),
    pmRow("N Balance", PageItemKind::Page, pmRep, 38),
    pmRow("Physical Summary", PageItemKind::Page, pmRep, 38),
    pmRow("Pasture", PageItemKind::Group, pmRep, -1),
    pmRow("Land Use", PageItemKind::Page, pmRep, 38),
    pmRow("Quality", PageItemKind::Page, pmRep, 38),
    pmRow("Stock", PageItemKind::Group, pmRep, -1),
    pmRow("Mob Sizes", PageItemKind::Page, pmRep, 38, PageCondition::UnitsBelowTwo),
    pmRow("Mobs/Farmlets", PageItemKind::Page, pmRep, 38, PageCondition::UnitsAboveOne),
    pmRow("Stock Rec.", PageItemKind::Page, pmRep, 38),
    pmRow("Sales", PageItemKind::Page, pmRep, 38),
    pmRow("Transactions", PageItemKind::Page, pmRep, 38),
    pmRow("Allocation", PageItemKind::Page, pmRep, 38),
    pmRow("", PageItemKind::Divider, pmRep, -1),
    pmRow("Mob Linkages", PageItemKind::Page, pmRep, 38),
});

// A block's menu. Only the Data Input header and Properties are unconditional, so a block that is
// not pastoral gets just those two. A pastoral block in a plan that does not show its farmlets
// keeps the inputs other than Pasture Covers, and of the reports only Land Use and Greenhouse Gas.
// The divider shares the condition of the rows above it, so it does not end up directly below the
// Reports header. "Pasture Growth " with a space is the input page, without it the report.
constexpr auto BlockRows = std::to_array<PageMenuRow>({
    pmRow("Data Input", PageItemKind::Header, pmIn, -1),
    pmRow("Properties", PageItemKind::Page, pmIn, 3),
    pmRow("Pasture Growth ", PageItemKind::Page, pmIn, 10, PageCondition::Pastoral),
    pmCounted("Crops", PageCountSource::Crops, pmIn, 11, PageCondition::Pastoral),
    pmCounted("Nitrogen", PageCountSource::Nitrogen, pmIn, 12, PageCondition::Pastoral),
    pmRow("Pasture Covers", PageItemKind::Page, pmIn, 41, PageCondition::PastoralAndUnitsShown),
    pmCounted("Paddocks", PageCountSource::Paddocks, pmIn, 26, PageCondition::Pastoral),
    pmRow("Overseer", PageItemKind::Page, pmIn, 40, PageCondition::Pastoral),
    // Forestry and other blocks have no reports: no header that would head nothing.
    pmRow("Reports", PageItemKind::Header, pmRep, -1, PageCondition::Pastoral),
    pmRow("Pasture Growth", PageItemKind::Page, pmRep, 38, PageCondition::PastoralAndUnitsShown),
    pmRow("PGR Diagnostic", PageItemKind::Diag, pmRep, 38, PageCondition::PastoralAndUnitsShown),
    pmRow("PGR Targets", PageItemKind::Diag, pmRep, 38, PageCondition::PastoralAndUnitsShown),
    pmRow("Intake", PageItemKind::Page, pmRep, 38, PageCondition::PastoralAndUnitsShown),
    pmRow("Supply/Demand", PageItemKind::Page, pmRep, 38, PageCondition::PastoralAndUnitsShown),
    pmRow("Cover", PageItemKind::Page, pmRep, 38, PageCondition::PastoralAndUnitsShown),
    pmRow("Quality", PageItemKind::Diag, pmRep, 38, PageCondition::PastoralAndUnitsShown),
    pmRow("", PageItemKind::Divider, pmRep, -1, PageCondition::PastoralAndUnitsShown),
    pmRow("Land Use", PageItemKind::Page, pmRep, 38, PageCondition::Pastoral),
    pmRow("Greenhouse Gas", PageItemKind::Badge, pmRep, 38, PageCondition::Pastoral),
});

// The enterprise's and the species group's menu: the group's has no input items.
constexpr auto EnterpriseRows = std::to_array<PageMenuRow>({
    pmRow("Data Input", PageItemKind::Header, pmIn, -1, PageCondition::EnterpriseOnly),
    pmRow("Properties", PageItemKind::Page, pmIn, 3, PageCondition::EnterpriseOnly),
    pmRow("Exclusions", PageItemKind::Page, pmIn, 34,
          PageCondition::EnterpriseOnlyAndShowExclusions),
    pmRow("Numbers", PageItemKind::Page, pmIn, 0, PageCondition::EnterpriseOnly),
    pmRow("Reports", PageItemKind::Header, pmRep, -1, PageCondition::EnterpriseOnly),
    pmRow("Financial", PageItemKind::Group, pmRep, -1),
    pmRow("Gross Margin", PageItemKind::Page, pmRep, 38),
    pmRow("Capital Value", PageItemKind::Page, pmRep, 38),
    pmRow("Intake", PageItemKind::Group, pmRep, -1),
    pmRow("Allocation", PageItemKind::Page, pmRep, 38),
    pmRow("Intake", PageItemKind::Page, pmRep, 38),
    pmRow("Production", PageItemKind::Diag, pmRep, 38),
    pmRow("Greenhouse Gas", PageItemKind::Badge, pmRep, 38),
    pmRow("BCS", PageItemKind::Diag, pmRep, 38),
    pmRow("Transactions", PageItemKind::Group, pmRep, -1),
    pmRow("Mob Sizes", PageItemKind::Page, pmRep, 38, PageCondition::UnitsBelowTwo),
    pmRow("Mobs/Farmlets", PageItemKind::Page, pmRep, 38, PageCondition::UnitsAboveOne),
    pmRow("Stock Rec.", PageItemKind::Page, pmRep, 38),
    pmRow("Shearings", PageItemKind::Page, pmRep, 38, PageCondition::Sheep),
    pmRow("Velvet", PageItemKind::Page, pmRep, 38, PageCondition::Deer),
    pmRow("Weight Rec.", PageItemKind::Page, pmRep, 38),
    pmRow("Transactions", PageItemKind::Diag, pmRep, 38),
    pmRow("Sales", PageItemKind::Page, pmRep, 38),
    pmRow("Purchases", PageItemKind::Page, pmRep, 38),
    pmRow("Deaths", PageItemKind::Page, pmRep, 38),
    pmRow("Transfers", PageItemKind::Page, pmRep, 38),
    pmRow("Milk", PageItemKind::Group, pmRep, -1),
    pmRow("Milk", PageItemKind::Page, pmRep, 38),
    pmRow("Counts", PageItemKind::Diag, pmRep, 38),
    pmRow("", PageItemKind::Divider, pmRep, -1, PageCondition::DiagnosticsOn),
    pmRow("Mob Linkages", PageItemKind::Diag, pmRep, 38),
});

// A single page needs no header above it.
constexpr auto BlockGroupRows = std::to_array<PageMenuRow>({
    pmRow("Properties", PageItemKind::Page, pmIn, 3),
});

// A mob's menu, and the only table that uses the enabling condition. The mating rows stay in view
// but disabled for a mob that cannot be mated, and Velvet is shown for any deer but enabled for
// stags alone. Mating Events is listed as a page that follows its setting and as a Diag row that
// follows diagnostics. The rows marked both Diag and Female pass two gates: the condition here,
// and the diagnostics test in IsPageItemAdded.
constexpr auto MobRows = std::to_array<PageMenuRow>({
    pmRow("Data Input", PageItemKind::Header, pmIn, -1),
    pmRow("Properties", PageItemKind::Page, pmIn, 3),
    pmRow("Numbers", PageItemKind::Page, pmIn, 0),
    pmRow("Mating Events", PageItemKind::Page, pmIn, 15, PageCondition::ShowMatingEvents,
          PageCondition::CanBeMated),
    pmRow("Mating Events", PageItemKind::Diag, pmIn, 15, PageCondition::Always,
          PageCondition::CanBeMated),
    pmRow("Mating & Calving", PageItemKind::Page, pmIn, 15, PageCondition::Always,
          PageCondition::CanBeMated),
    pmRow("Shearing", PageItemKind::Page, pmIn, 42, PageCondition::Sheep),
    pmRow("Velvet", PageItemKind::Page, pmIn, 42, PageCondition::Deer, PageCondition::Stag),
    pmRow("Location", PageItemKind::Page, pmIn, 39),
    pmRow("Performance", PageItemKind::Page, pmIn, 14),
    pmRow("Events", PageItemKind::Page, pmIn, 16),
    pmRow("Reports", PageItemKind::Header, pmIn, -1),
    pmRow("Demand", PageItemKind::Page, pmRep, 38),
    pmRow("Intake", PageItemKind::Page, pmRep, 38),
    pmRow("BCS", PageItemKind::Diag, pmRep, 38),
    pmRow("Production", PageItemKind::Diag, pmRep, 38),
    pmRow("Greenhouse Gas", PageItemKind::Badge, pmRep, 38),
    pmRow("Transactions", PageItemKind::Group, pmRep, -1),
    pmRow("Shearings", PageItemKind::Page, pmRep, 38, PageCondition::Sheep),
    pmRow("Transactions", PageItemKind::Diag, pmRep, 38),
    pmRow("Sales", PageItemKind::Page, pmRep, 38),
    pmRow("Purchases", PageItemKind::Page, pmRep, 38),
    pmRow("Deaths", PageItemKind::Page, pmRep, 38),
    pmRow("Transfers", PageItemKind::Page, pmRep, 38),
    pmRow("Mgt. Events", PageItemKind::Page, pmRep, 38, PageCondition::NotLongTerm),
    pmRow("Contract", PageItemKind::Page, pmRep, 38),
    pmRow("Profile", PageItemKind::Page, pmRep, 38),
    pmRow("Milk", PageItemKind::Group, pmRep, -1),
    pmRow("Milk", PageItemKind::Page, pmRep, 38),
    pmRow("Milkers", PageItemKind::Page, pmRep, 38),
    pmRow("Diagnostic", PageItemKind::Group, pmRep, -1, PageCondition::DiagnosticsOn),
    pmRow("Zevare Properties", PageItemKind::Diag, pmRep, 3, PageCondition::Female),
    pmRow("OAD Properties", PageItemKind::Diag, pmRep, 3, PageCondition::Female),
    pmRow("Counts", PageItemKind::Diag, pmRep, 3),
    pmRow("Calf Energy", PageItemKind::Diag, pmRep, 3, PageCondition::NotMixedAge),
    pmRow("Zevare - year summary", PageItemKind::Diag, pmRep, 38, PageCondition::Female),
    pmRow("Zevare - summary", PageItemKind::Diag, pmRep, 38, PageCondition::Female),
    pmRow("Zevare - feeding", PageItemKind::Diag, pmRep, 38, PageCondition::Female),
    pmRow("Zevare - energy", PageItemKind::Diag, pmRep, 38, PageCondition::Female),
    pmRow("Zevare - energy supply", PageItemKind::Diag, pmRep, 38, PageCondition::Female),
    pmRow("Zevare - weights", PageItemKind::Diag, pmRep, 38, PageCondition::Female),
    pmRow("Zevare - maintenance", PageItemKind::Diag, pmRep, 38, PageCondition::Female),
    pmRow("Zevare - yield", PageItemKind::Diag, pmRep, 38, PageCondition::Female),
    pmRow("Zevare - composition", PageItemKind::Diag, pmRep, 38, PageCondition::Female),
    pmRow("Zevare - alveoli", PageItemKind::Diag, pmRep, 38, PageCondition::Female),
    pmRow("Zevare - heat stress", PageItemKind::Diag, pmRep, 38, PageCondition::Female),
});

// Answers for both conditions of a row, the one for showing and the one for enabling, so a new
// condition can serve either. The menu's kind is a parameter of its own because the facts do not
// say which menu is being built.
bool pageConditionHolds(PageCondition condition, PageMenuKind kind, const PageMenuFacts& facts) {
    switch (condition) {
        case PageCondition::Always:
            return true;
        case PageCondition::DiagnosticsOn:
            return facts.DiagnosticsOn;
        case PageCondition::ShowExclusions:
            return facts.ShowExclusions;
        case PageCondition::ShowMatingEvents:
            return facts.ShowMatingEvents;
        case PageCondition::ShowDSM:
            return facts.ShowDSM;
        case PageCondition::ReportContainers:
            return facts.ReportContainers;
        case PageCondition::NotReportContainers:
            return !facts.ReportContainers;
        // This and the next case are exact opposites for whole numbers, so a pair of rows using
        // them shows one and never both: 1 unit gives Mob Sizes, 2 give Mobs/Farmlets. Moving one
        // limit without the other would show both rows or neither.
        case PageCondition::UnitsAboveOne:
            return facts.Units > 1;
        case PageCondition::UnitsBelowTwo:
            return facts.Units < 2;
        case PageCondition::Pastoral:
            return facts.Pastoral;
        // A row holds one condition for showing, so two tests that must both pass need a combined
        // value such as this one.
        case PageCondition::PastoralAndUnitsShown:
            return facts.Pastoral && facts.UnitsShown;
        case PageCondition::Sheep:
            return facts.Sheep;
        case PageCondition::Deer:
            return facts.Deer;
        case PageCondition::MilkFonterra:
            return facts.MilkFonterra;
        case PageCondition::MilkSimple:
            return facts.MilkSimple;
        case PageCondition::CanBeMated:
            return facts.CanBeMated;
        case PageCondition::Stag:
            return facts.Stag;
        case PageCondition::Female:
            return facts.Female;
        case PageCondition::NotLongTerm:
            return !facts.LongTerm;
        case PageCondition::NotMixedAge:
            return !facts.MixedAge;
        // Tests the menu and not a fact: the species group shares the enterprise's table, and this
        // is what takes the input items and the Reports header out of the group's menu.
        case PageCondition::EnterpriseOnly:
            return kind == PageMenuKind::Enterprise;
        case PageCondition::EnterpriseOnlyAndShowExclusions:
            return kind == PageMenuKind::Enterprise && facts.ShowExclusions;
    }
    // Reached only by a value outside the cases above, which hides or disables its row. The switch
    // has no default label, so that a compiler can warn when a new condition is left out.
    return false;
}

// Serves two questions: whether a row's own section is open, from Under, and whether the section a
// header controls is open, from Expands. A row in no section counts as open, since there is
// nothing that could close it.
bool pageSectionOpen(PageMenuSection section, const PageMenuFacts& facts) {
    switch (section) {
        case PageMenuSection::None:
            return true;
        case PageMenuSection::DataInput:
            return facts.InputExpanded;
        case PageMenuSection::Reports:
            return facts.ReportsExpanded;
    }
    return false;
}

// Turns a row's count source into a number. A row that counts nothing gets 0, the same as an empty
// list, and PageItemCaption writes no brackets for either.
int pageCount(PageCountSource source, const PageMenuFacts& facts) {
    switch (source) {
        case PageCountSource::None:
            return 0;
        case PageCountSource::Notes:
            return facts.Notes;
        case PageCountSource::Crops:
            return facts.Crops;
        case PageCountSource::Nitrogen:
            return facts.Nitrogen;
        case PageCountSource::Paddocks:
            return facts.Paddocks;
    }
    return 0;
}

}  // namespace

// Chooses the menu for a type code; an empty result means there is no page menu for it. The two
// flags matter for a farm only: a plan, block or mob gets the same menu whatever they are.
std::optional<PageMenuKind> PageMenuKindFor(char code, bool tools, bool lite) {
    switch (code) {
        case TypeCode::AllFarms:
            return PageMenuKind::AllFarms;
        case TypeCode::Farm:
            // The three tests cover neither flag, tools alone and lite alone. Both flags together
            // match none of them and give no menu.
            if (!tools && !lite) return PageMenuKind::Farm;
            if (tools && !lite) return PageMenuKind::FarmTools;
            if (lite && !tools) return PageMenuKind::FarmLite;
            return std::nullopt;
        case TypeCode::Plan:
            return PageMenuKind::Plan;
        case TypeCode::Block:
            return PageMenuKind::Block;
        case TypeCode::Enterprise:
            return PageMenuKind::Enterprise;
        case TypeCode::SpeciesGroup:
            return PageMenuKind::SpeciesGroup;
        case TypeCode::BlockGroup:
            return PageMenuKind::BlockGroup;
        case TypeCode::Mob:
            return PageMenuKind::Mob;
        // Codes without pages of their own end here, so callers must be ready for an empty result.
        default:
            return std::nullopt;
    }
}

// The span points into the constant tables, which last as long as the program, so it can be kept
// without copying the rows.
std::span<const PageMenuRow> PageMenuRows(PageMenuKind kind) {
    switch (kind) {
        case PageMenuKind::AllFarms:
            return AllFarmsRows;
        case PageMenuKind::Farm:
            return FarmRows;
        case PageMenuKind::FarmTools:
            return FarmToolsRows;
        case PageMenuKind::FarmLite:
            return FarmLiteRows;
        case PageMenuKind::Plan:
            return PlanRows;
        case PageMenuKind::Block:
            return BlockRows;
        // The two kinds differ through the EnterpriseOnly conditions, so a row added to the shared
        // table without one appears in both menus.
        case PageMenuKind::Enterprise:
        case PageMenuKind::SpeciesGroup:
            return EnterpriseRows;
        case PageMenuKind::BlockGroup:
            return BlockGroupRows;
        case PageMenuKind::Mob:
            return MobRows;
    }
    // A value outside the enumeration gives no rows, and so PageMenuEntries returns an empty list.
    return {};
}

// Gives one entry for each row, hidden ones included, so entry n belongs to row n of the table.
// Leaving hidden rows out would break that match. Visible does not take account of diagnostics for
// Diag rows: such an entry can be visible here and still be refused by IsPageItemAdded, which has
// to be asked before an item is added.
std::vector<PageMenuEntry> PageMenuEntries(PageMenuKind kind, const PageMenuFacts& facts) {
    std::vector<PageMenuEntry> entries;
    for (const PageMenuRow& row : PageMenuRows(kind)) {
        PageMenuEntry entry;
        // Only a fixed caption comes from the table. The other two come from the facts, so the
        // facts must have been gathered for the current selection before this is called.
        switch (row.CaptionSource) {
            case PageCaptionSource::Fixed:
                entry.Caption = row.Caption;
                break;
            case PageCaptionSource::SchedulesLabel:
                entry.Caption = facts.SchedulesLabel;
                break;
            case PageCaptionSource::SupplementsLabel:
                entry.Caption = facts.SupplementsLabel;
                break;
        }
        entry.Kind = row.Kind;
        entry.Colour = row.Colour;
        entry.Icon = row.Icon;
        // Both tests must pass. With 2 units, the farm's Mobs/Farmlets row is visible while
        // Reports is open; once Reports is closed the section test fails and the row is hidden,
        // whatever the number of units.
        entry.Visible =
            pageSectionOpen(row.Under, facts) && pageConditionHolds(row.ShownWhen, kind, facts);
        // Worked out apart from Visible, so an entry can be visible and disabled, or hidden and
        // enabled.
        entry.Enabled = pageConditionHolds(row.EnabledWhen, kind, facts);
        entry.Count = pageCount(row.Count, facts);
        entry.Arrow = row.Arrow;
        entry.Expands = row.Expands;
        // The test for None comes first because pageSectionOpen answers true for it; without the
        // test, every ordinary row would be reported as an expanded header.
        entry.Expanded =
            row.Expands != PageMenuSection::None && pageSectionOpen(row.Expands, facts);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// A hidden item is never added, and a Diag item needs diagnostics on as well. A visible Diag item
// with diagnostics off gives false, a visible Page item gives true either way, and a hidden Diag
// item stays out even with diagnostics on.
bool IsPageItemAdded(PageItemKind kind, bool visible, bool diagnosticsOn) {
    return visible && (kind != PageItemKind::Diag || diagnosticsOn);
}

// Puts the count after the caption: "Notes" with 3 becomes "Notes (3)".
std::string PageItemCaption(const std::string& caption, int count) {
    // Zero and negative counts leave the caption bare, so "Notes" with 0 stays "Notes". Rows that
    // count nothing rely on this, as their count is 0.
    if (count <= 0) return caption;
    return caption + " (" + std::to_string(count) + ")";
}

// Collects what the menu conditions, labels and counts need, so that building the entries
// afterwards touches no farm object. Settings and flags that do not depend on the selection come
// first; then each part is filled in only if the object it needs is there. A fact that cannot be
// found keeps the value PageMenuFacts starts with.
PageMenuFacts GatherPageMenuFacts(const TSelection& sel, bool inputExpanded, bool reportsExpanded) {
    PageMenuFacts facts;
    TVerdanePersist& settings = VerdanePersist();
    // The settings are read anew on each call, so a changed setting takes effect the next time the
    // facts are gathered.
    facts.ReportContainers = settings.GetAsBool("ReportContainers");
    facts.ShowDSM = settings.GetAsBool("ShowDSM");
    facts.ShowExclusions = settings.GetAsBool("ShowExclusions");
    facts.ShowMatingEvents = settings.GetAsBool("ShowMatingEvents");
    facts.DiagnosticsOn = DiagnosticReports();
    // The open state of the two sections is the caller's to keep; it is passed through here so
    // that the entries need only the facts.
    facts.InputExpanded = inputExpanded;
    facts.ReportsExpanded = reportsExpanded;
    const char code = sel.Code();
    // With nothing selected, the settings and flags above are still filled in, while the labels,
    // the counts and the facts about the selected object keep their starting values.
    if (code == TypeCode::NoSelection) return facts;

    if (TPlan* plan = sel.Plan()) {
        // The farmlet count decides between Mob Sizes and Mobs/Farmlets. UnitsShown is a separate
        // question, whether the plan shows its farmlets, and governs a block's reports.
        facts.Units = plan->Farmlets().Count();
        facts.UnitsShown = plan->ShowFarmlets();
        const TEnterpriseList& enterprises = plan->Enterprises();
        // Either of two price types sets this flag, as both lead to the same payment pages.
        // MilkSimple is asked for separately, so both flags can be true at once and the pages of
        // both kinds then appear together.
        facts.MilkFonterra = enterprises.GetAnyMilk(TMilkPriceType::mpFonterra) ||
                             enterprises.GetAnyMilk(TMilkPriceType::mpAutoFonterra);
        facts.MilkSimple = enterprises.GetAnyMilk(TMilkPriceType::mpSimple);
    }
    // The wording for schedules and supplements depends on the farm's context. These two labels
    // become the captions of the rows made by pmLabel.
    if (TFarmContext* context = sel.Context()) {
        facts.SchedulesLabel = context->GetLabelSchedule(true);
        facts.SupplementsLabel = context->GetLabelSupplement(true);
    }
    // The notes are those of the current farm in the open farm data, not of the selected object,
    // so the count does not depend on which part of that farm is selected. Without farm data or a
    // current farm the count is left alone.
    if (TFarmData* root = FarmData())
        if (TFarm* current = root->Current()) facts.Notes = current->Notes().Count();

    // Filled in by the enterprise, species group and mob branches alone; for any other selection
    // it stays empty.
    std::optional<TSpecies> species;
    if (code == TypeCode::Block) {
        // The cast gives null both for a null block and for an object of another class, so the one
        // null test below covers both before the block's type is read.
        auto* block = dynamic_cast<TBlock*>(sel.Block());
        facts.Pastoral = block != nullptr && block->BlockType() == TBlockType::btPastoral;
        // Pastoral comes from the block's type, while the counts need the class that owns the
        // lists, hence a second cast. Crops and nitrogen count the visible entries; paddocks count
        // the whole list.
        if (auto* pastoral = dynamic_cast<TPastoralBlock*>(block)) {
            facts.Crops = pastoral->Crops().Visible().Count();
            facts.Nitrogen = pastoral->Nitrogen().Visible().Count();
            facts.Paddocks = pastoral->Paddocks().Count();
        }
    } else if (code == TypeCode::Enterprise) {
        // If the cast fails the species stays empty, and the rows that depend on Sheep or Deer are
        // hidden.
        if (auto* enterprise = dynamic_cast<TEnterprise*>(sel.Enterprise()))
            species = enterprise->Species();
    } else if (code == TypeCode::SpeciesGroup) {
        if (auto* group = dynamic_cast<TSpeciesGroup*>(sel.SelObject())) species = group->Species();
    } else if (code == TypeCode::Mob) {
        // The sex, age and term facts are set in this branch alone, since only the mob's table has
        // conditions that use them.
        if (auto* mob = dynamic_cast<TMob*>(sel.Mob())) {
            species = mob->Species();
            const TSexObject& sex = mob->MobClass().Sex();
            facts.Female = sex.IsFemale();
            facts.Stag = sex.Sex() == TSexType::sxStag;
            facts.MixedAge = mob->MixedAge();
            facts.LongTerm = mob->LongTerm();
            // Whether the mob can be mated is judged at the end date of the calendar's display
            // period. The question is asked only of a mob that belongs to a farm; for one without,
            // CanBeMated is left as it started.
            if (mob->Farm() != nullptr)
                facts.CanBeMated = mob->GetCanBeMated(mob->Cal()->Display()->EndDate());
        }
    }
    // An empty optional equals no value, so both flags are false when no species was found. They
    // are set after the branches so that enterprise, group and mob share the same two lines.
    facts.Sheep = species == TSpecies::spSheep;
    facts.Deer = species == TSpecies::spDeer;
    return facts;
}

}  // namespace verdane
