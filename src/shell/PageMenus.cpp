#include "shell/PageMenus.h"

#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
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

using pmK = PageItemKind;
using pmC = PageCondition;
using pmS = PageMenuSection;
constexpr PageColourGroup pmIn = PageColourGroup::Inputs;
constexpr PageColourGroup pmRep = PageColourGroup::Reports;
constexpr PageColourGroup pmCmp = PageColourGroup::Compare;

constexpr PageMenuRow pmRow(const char* caption, pmK kind, PageColourGroup colour, int icon,
                            pmC shown = pmC::Always, pmC enabled = pmC::Always) {
    return {caption, kind, colour, icon, shown, enabled};
}

// A row under one of the farm menu's expandable headers.
constexpr PageMenuRow pmUnder(pmS section, const char* caption, pmK kind, PageColourGroup colour,
                              int icon, pmC shown = pmC::Always) {
    PageMenuRow row = pmRow(caption, kind, colour, icon, shown);
    row.Under = section;
    return row;
}

constexpr PageMenuRow pmLabel(PageCaptionSource source, PageColourGroup colour, int icon,
                              pmS section = pmS::None) {
    PageMenuRow row = pmRow("", pmK::Page, colour, icon);
    row.CaptionSource = source;
    row.Under = section;
    return row;
}

constexpr PageMenuRow pmCounted(const char* caption, PageCountSource count, PageColourGroup colour,
                                int icon, pmC shown = pmC::Always, pmS section = pmS::None) {
    PageMenuRow row = pmRow(caption, pmK::Page, colour, icon, shown);
    row.Count = count;
    row.Under = section;
    return row;
}

constexpr PageMenuRow pmExpandingHeader(const char* caption, PageColourGroup colour, pmS section) {
    PageMenuRow row = pmRow(caption, pmK::Header, colour, -1);
    row.Expands = section;
    return row;
}

// The container page that carries the arrow mark.
constexpr PageMenuRow pmArrowed(PageMenuRow row) {
    row.Arrow = true;
    return row;
}

constexpr PageCaptionSource pmSchedules = PageCaptionSource::SchedulesLabel;
constexpr PageCaptionSource pmSupplements = PageCaptionSource::SupplementsLabel;

constexpr auto AllFarmsRows = std::to_array<PageMenuRow>({
    pmRow("Properties", pmK::Page, pmIn, 3),
    pmRow("Compare Reports", pmK::Header, pmCmp, -1),
    pmRow("Profit & Loss ", pmK::Page, pmCmp, 38),
    pmRow("Gross Margin ", pmK::Page, pmCmp, 38),
    pmRow("Diagnostics", pmK::Group, pmCmp, -1, pmC::DiagnosticsOn),
    pmRow("Profitability ", pmK::Diag, pmCmp, 38),
    pmRow("Operating Expenses", pmK::Diag, pmCmp, 38),
    pmRow("", pmK::Divider, pmCmp, -1),
    pmRow("Supply", pmK::Page, pmCmp, 38),
    pmRow("Demand", pmK::Page, pmCmp, 38),
    pmRow("Supply-Demand", pmK::Page, pmCmp, 38),
    pmRow("Cover ", pmK::Page, pmCmp, 38),
    pmRow("Greenhouse Gas ", pmK::Badge, pmCmp, 38),
    pmRow("", pmK::Divider, pmCmp, -1),
    pmRow("Physical Summary ", pmK::Page, pmCmp, 38),
    pmRow("Milk Solids", pmK::Page, pmCmp, 38),
    pmRow("BCS", pmK::Page, pmCmp, 38),
    pmRow("QA Summary", pmK::Page, pmCmp, 38),
    pmRow("Monthly Summary", pmK::Page, pmCmp, 38),
    pmRow("", pmK::Divider, pmCmp, -1),
    pmRow("Farm Summary ", pmK::Page, pmCmp, 38),
    pmRow("Production Summary", pmK::Page, pmCmp, 38),
    pmRow("Combined Reports", pmK::Header, pmCmp, -1),
    pmRow("Financial", pmK::Group, pmCmp, -1),
    pmRow("Profit & Loss", pmK::Page, pmCmp, 38),
    pmRow("Cash Forecast", pmK::Page, pmCmp, 38),
    pmRow("Gross Margin", pmK::Page, pmCmp, 38),
    pmRow("Capital Value", pmK::Page, pmCmp, 38),
    pmRow("Profitability", pmK::Diag, pmCmp, 38),
    pmRow("Farm", pmK::Group, pmCmp, -1),
    pmRow("Cover", pmK::Page, pmCmp, 38),
    pmRow("Supply/Demand", pmK::Page, pmCmp, 38),
    pmRow("Physical Summary", pmK::Page, pmCmp, 38),
    pmRow("Greenhouse Gas", pmK::Badge, pmCmp, 38),
    pmRow("Pasture", pmK::Group, pmCmp, -1),
    pmRow("Land Use", pmK::Page, pmCmp, 38),
    pmRow("Pasture Growth", pmK::Page, pmCmp, 38),
    pmRow("PGR Diagnostic", pmK::Diag, pmCmp, 38),
    pmRow("Quality", pmK::Page, pmCmp, 38),
    pmRow("Stock", pmK::Group, pmCmp, 38),
    pmRow("Stock Rec.", pmK::Page, pmCmp, 38),
    pmRow("Intake", pmK::Page, pmCmp, 38),
    pmRow("Allowance Plot", pmK::Diag, pmCmp, 38),
});

constexpr pmS pmInput = pmS::DataInput;
constexpr pmS pmReports = pmS::Reports;

constexpr auto FarmRows = std::to_array<PageMenuRow>({
    pmExpandingHeader("Data Input", pmIn, pmInput),
    pmUnder(pmInput, "Properties", pmK::Page, pmIn, 3),
    pmUnder(pmInput, "Harrowby", pmK::Page, pmIn, 17),
    pmUnder(pmInput, "Exclusions", pmK::Page, pmIn, 0, pmC::ShowExclusions),
    pmCounted("Notes", PageCountSource::Notes, pmIn, 4, pmC::Always, pmInput),
    pmUnder(pmInput, "Prices", pmK::Group, pmIn, -1),
    pmLabel(pmSchedules, pmIn, 5, pmInput),
    pmUnder(pmInput, "Contracts", pmK::Page, pmIn, 6),
    pmUnder(pmInput, "Tax Values", pmK::Page, pmIn, 19),
    pmUnder(pmInput, "Milk Prices", pmK::Page, pmIn, 35),
    pmUnder(pmInput, "Sharing", pmK::Page, pmIn, 24),
    pmUnder(pmInput, "Herd Costs", pmK::Diag, pmIn, 18),
    pmUnder(pmInput, "Miscellaneous", pmK::Diag, pmIn, 18),
    pmUnder(pmInput, "Expenses", pmK::Page, pmIn, 25),
    pmUnder(pmInput, "Databases", pmK::Group, pmIn, -1),
    pmUnder(pmInput, "Crops & Feeds", pmK::Page, pmIn, 7),
    pmUnder(pmInput, "Pasture Types", pmK::Page, pmIn, 8),
    pmUnder(pmInput, "Dressing Out", pmK::Page, pmIn, 9),
    pmUnder(pmInput, "Breeding Methods", pmK::Page, pmIn, 15),
    pmUnder(pmInput, "Calving Spreads", pmK::Page, pmIn, 20),
    pmUnder(pmInput, "Utilisation Patterns", pmK::Page, pmIn, 37),
    pmUnder(pmInput, "BVs Genetic", pmK::Diag, pmIn, 46),
    pmUnder(pmInput, "BVs Economic", pmK::Diag, pmIn, 46),
    pmUnder(pmInput, "", pmK::Divider, pmIn, -1),
    pmUnder(pmInput, "Pasture Covers", pmK::Page, pmIn, 41),
    pmLabel(pmSupplements, pmIn, 7, pmInput),
    pmUnder(pmInput, "Overseer", pmK::Page, pmIn, 40),

    pmExpandingHeader("Reports", pmRep, pmReports),
    pmArrowed(pmUnder(pmReports, "Financial", pmK::Page, pmRep, 47, pmC::ReportContainers)),
    pmUnder(pmReports, "Financial", pmK::Group, pmRep, -1, pmC::NotReportContainers),
    pmUnder(pmReports, "Profit & Loss", pmK::Page, pmRep, 38, pmC::NotReportContainers),
    pmUnder(pmReports, "Cash Forecast", pmK::Page, pmRep, 38, pmC::NotReportContainers),
    pmUnder(pmReports, "Gross Margin", pmK::Page, pmRep, 38, pmC::NotReportContainers),
    pmUnder(pmReports, "Capital Value", pmK::Page, pmRep, 38, pmC::NotReportContainers),
    pmUnder(pmReports, "Diagnostics", pmK::Group, pmRep, -1, pmC::DiagnosticsOn),
    pmUnder(pmReports, "Profitability", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "Operating Expenses", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "Cash Flow", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "Gross Margin Old", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "Farm", pmK::Group, pmRep, -1),
    pmUnder(pmReports, "Production", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "Cover", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Supply/Demand", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Physical Summary", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Supplements ", pmK::Page, pmRep, 38, pmC::NotReportContainers),
    pmUnder(pmReports, "Greenhouse Gas", pmK::Badge, pmRep, 38),
    pmUnder(pmReports, "N Balance", pmK::Badge, pmRep, 38),
    pmUnder(pmReports, "Pasture", pmK::Group, pmRep, -1),
    pmUnder(pmReports, "Land Use", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Pasture Growth", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "PGR Diagnostic", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "PGR Targets", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "Model Days", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "Compare Growth", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Quality", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Stock", pmK::Group, pmRep, -1),
    pmUnder(pmReports, "Mobs/Farmlets", pmK::Page, pmRep, 38, pmC::UnitsAboveOne),
    pmUnder(pmReports, "Mob Sizes", pmK::Page, pmRep, 38, pmC::UnitsBelowTwo),
    pmUnder(pmReports, "Stock Rec.", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Transactions", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Allocation", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Intake", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "BCS", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Weight Rec.", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Colostrum", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "Milk", pmK::Group, pmRep, -1),
    pmUnder(pmReports, "Milk", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Payments by Month", pmK::Page, pmRep, 38, pmC::MilkFonterra),
    pmUnder(pmReports, "Season Summary", pmK::Page, pmRep, 38, pmC::MilkFonterra),
    pmUnder(pmReports, "Payments - Simple", pmK::Page, pmRep, 38, pmC::MilkSimple),
    pmUnder(pmReports, "Milk Solids", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "", pmK::Divider, pmRep, -1, pmC::ShowDSM),
    pmUnder(pmReports, "Summaries", pmK::Page, pmRep, 47, pmC::ReportContainers),
    pmUnder(pmReports, "DSM Report", pmK::Page, pmRep, 38, pmC::ShowDSM),
    pmUnder(pmReports, "QA Summary", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Monthly Management Report", pmK::Page, pmRep, 38),
    pmUnder(pmReports, "Summaries", pmK::Group, pmRep, -1, pmC::NotReportContainers),
    pmUnder(pmReports, "Farm Summary ", pmK::Page, pmRep, 38, pmC::NotReportContainers),
    pmUnder(pmReports, "Production Summary", pmK::Page, pmRep, 38, pmC::NotReportContainers),
    pmUnder(pmReports, "", pmK::Divider, pmRep, -1, pmC::DiagnosticsOn),
    pmUnder(pmReports, "DB KPIs", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "EventDump", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "Tuhono Whenua", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "Diagnostic", pmK::Group, pmRep, -1, pmC::DiagnosticsOn),
    pmUnder(pmReports, "Counts", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "Model Days", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "Growth Rates - diagnostic", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "Allowance Plot", pmK::Diag, pmRep, 38),
    pmUnder(pmReports, "", pmK::Divider, pmRep, -1, pmC::DiagnosticsOn),
    pmUnder(pmReports, "Mob Linkages", pmK::Diag, pmRep, 38),
});

constexpr auto FarmToolsRows = std::to_array<PageMenuRow>({
    pmRow("Data Input", pmK::Header, pmIn, -1),
    pmRow("Harrowby", pmK::Page, pmIn, 17),
    pmLabel(pmSupplements, pmIn, 7),
    pmCounted("Notes", PageCountSource::Notes, pmIn, 4),
    pmRow("Databases", pmK::Group, pmIn, -1),
    pmRow("Crops & Feeds", pmK::Page, pmIn, 7),
    pmRow("Reports", pmK::Header, pmRep, -1),
    pmRow("Farm Summary ", pmK::Page, pmRep, 38),
    pmRow("Production Summary", pmK::Page, pmRep, 38),
    pmRow("Physical Summary", pmK::Page, pmRep, 38),
    pmRow("Profit & Loss", pmK::Page, pmRep, 38),
    pmRow("Profitability", pmK::Diag, pmRep, 38),
    pmRow("Monthly Management Report", pmK::Page, pmRep, 38),
    pmRow("Stock", pmK::Group, pmRep, -1),
    pmRow("Stock Rec.", pmK::Page, pmRep, 38),
    pmRow("Sales", pmK::Page, pmRep, 38),
    pmRow("Purchases", pmK::Page, pmRep, 38),
    pmRow("Deaths", pmK::Page, pmRep, 38),
    pmRow("Transfers", pmK::Page, pmRep, 38),
});

constexpr auto FarmLiteRows = std::to_array<PageMenuRow>({
    pmRow("Data Input", pmK::Header, pmIn, -1),
    pmRow("Feed Wedge", pmK::Page, pmIn, 17),
    pmRow("Setup", pmK::Group, pmIn, -1),
    pmRow("Land", pmK::Page, pmIn, 29),
    pmRow("Animals", pmK::Page, pmIn, 28),
    pmRow("Recording", pmK::Group, pmIn, -1),
    pmRow("Crops", pmK::Page, pmIn, 11),
    pmRow("Nitrogen", pmK::Page, pmIn, 12),
    pmRow("Covers", pmK::Page, pmIn, 27),
    pmRow("Paddock Allocation", pmK::Page, pmIn, 30),
    pmLabel(pmSupplements, pmIn, 7),
    pmCounted("Notes", PageCountSource::Notes, pmIn, 4),
    pmRow("Databases", pmK::Group, pmIn, -1),
    pmRow("Crops & Feeds", pmK::Page, pmIn, 7),
    pmRow("Utilisation Patterns", pmK::Page, pmIn, 37),
    pmRow("Reports", pmK::Header, pmRep, -1),
    pmRow("Paddock List", pmK::Page, pmRep, 38),
    pmRow("Cover Measurements", pmK::Page, pmRep, 38),
    pmRow("Paddock Allocation ", pmK::Page, pmRep, 38),
    pmRow("Growth Rate ", pmK::Page, pmRep, 38),
    pmRow("Cover   ", pmK::Page, pmRep, 38),
    pmRow("Supply/Demand", pmK::Diag, pmRep, 38),
    pmRow("Allocation", pmK::Diag, pmRep, 38),
    pmRow("Net Growth", pmK::Diag, pmRep, 38),
    pmRow("Quality", pmK::Diag, pmRep, 38),
    pmRow("Daily", pmK::Diag, pmRep, 38),
    pmRow("Feed Wedge ", pmK::Page, pmRep, 38),
    pmRow("Farm Reports", pmK::Group, pmRep, -1),
    pmRow("Farm Summary", pmK::Page, pmRep, 38),
    pmRow("Production Summary", pmK::Page, pmRep, 38),
    pmRow("Physical Summary", pmK::Page, pmRep, 38),
    pmRow("Profit & Loss", pmK::Page, pmRep, 38),
    pmRow("", pmK::Divider, pmRep, -1, pmC::DiagnosticsOn),
    pmRow("Diagnostics", pmK::Diag, pmRep, 38),
});

constexpr auto PlanRows = std::to_array<PageMenuRow>({
    pmRow("Data Input", pmK::Header, pmIn, -1),
    pmRow("Properties", pmK::Page, pmIn, 3),
    pmLabel(pmSupplements, pmIn, 7),
    pmRow("Reports", pmK::Header, pmIn, -1),
    pmRow("Financial", pmK::Group, pmRep, -1),
    pmRow("Gross Margin", pmK::Page, pmRep, 38),
    pmRow("Capital Value", pmK::Page, pmRep, 38),
    pmRow("Farm", pmK::Group, pmRep, -1),
    pmRow("Pasture Growth", pmK::Page, pmRep, 38),
    pmRow("PGR Diagnostic", pmK::Diag, pmRep, 38),
    pmRow("PGR Targets", pmK::Diag, pmRep, 38),
    pmRow("Intake", pmK::Page, pmRep, 38),
    pmRow("Farm Demand", pmK::Diag, pmRep, 38),
    pmRow("Supply/Demand", pmK::Page, pmRep, 38),
    pmRow("Cover", pmK::Page, pmRep, 38),
    pmRow("Production", pmK::Page, pmRep, 38),
    pmRow("Greenhouse Gas", pmK::Page, pmRep, 38),
    pmRow("N Balance", pmK::Page, pmRep, 38),
    pmRow("Physical Summary", pmK::Page, pmRep, 38),
    pmRow("Pasture", pmK::Group, pmRep, -1),
    pmRow("Land Use", pmK::Page, pmRep, 38),
    pmRow("Quality", pmK::Page, pmRep, 38),
    pmRow("Stock", pmK::Group, pmRep, -1),
    pmRow("Mob Sizes", pmK::Page, pmRep, 38, pmC::UnitsBelowTwo),
    pmRow("Mobs/Farmlets", pmK::Page, pmRep, 38, pmC::UnitsAboveOne),
    pmRow("Stock Rec.", pmK::Page, pmRep, 38),
    pmRow("Sales", pmK::Page, pmRep, 38),
    pmRow("Transactions", pmK::Page, pmRep, 38),
    pmRow("Allocation", pmK::Page, pmRep, 38),
    pmRow("", pmK::Divider, pmRep, -1),
    pmRow("Mob Linkages", pmK::Page, pmRep, 38),
});

constexpr auto BlockRows = std::to_array<PageMenuRow>({
    pmRow("Data Input", pmK::Header, pmIn, -1),
    pmRow("Properties", pmK::Page, pmIn, 3),
    pmRow("Pasture Growth ", pmK::Page, pmIn, 10, pmC::Pastoral),
    pmCounted("Crops", PageCountSource::Crops, pmIn, 11, pmC::Pastoral),
    pmCounted("Nitrogen", PageCountSource::Nitrogen, pmIn, 12, pmC::Pastoral),
    pmRow("Pasture Covers", pmK::Page, pmIn, 41, pmC::PastoralAndUnitsShown),
    pmCounted("Paddocks", PageCountSource::Paddocks, pmIn, 26, pmC::Pastoral),
    pmRow("Overseer", pmK::Page, pmIn, 40, pmC::Pastoral),
    pmRow("Reports", pmK::Header, pmRep, -1),
    pmRow("Pasture Growth", pmK::Page, pmRep, 38, pmC::PastoralAndUnitsShown),
    pmRow("PGR Diagnostic", pmK::Diag, pmRep, 38, pmC::PastoralAndUnitsShown),
    pmRow("PGR Targets", pmK::Diag, pmRep, 38, pmC::PastoralAndUnitsShown),
    pmRow("Intake", pmK::Page, pmRep, 38, pmC::PastoralAndUnitsShown),
    pmRow("Supply/Demand", pmK::Page, pmRep, 38, pmC::PastoralAndUnitsShown),
    pmRow("Cover", pmK::Page, pmRep, 38, pmC::PastoralAndUnitsShown),
    pmRow("Quality", pmK::Diag, pmRep, 38, pmC::PastoralAndUnitsShown),
    pmRow("", pmK::Divider, pmRep, -1, pmC::PastoralAndUnitsShown),
    pmRow("Land Use", pmK::Page, pmRep, 38, pmC::Pastoral),
    pmRow("Greenhouse Gas", pmK::Badge, pmRep, 38, pmC::Pastoral),
});

// The enterprise's and the species group's menu: the group's has no input items.
constexpr auto EnterpriseRows = std::to_array<PageMenuRow>({
    pmRow("Data Input", pmK::Header, pmIn, -1, pmC::EnterpriseOnly),
    pmRow("Properties", pmK::Page, pmIn, 3, pmC::EnterpriseOnly),
    pmRow("Exclusions", pmK::Page, pmIn, 34, pmC::EnterpriseOnlyAndShowExclusions),
    pmRow("Numbers", pmK::Page, pmIn, 0, pmC::EnterpriseOnly),
    pmRow("Reports", pmK::Header, pmRep, -1, pmC::EnterpriseOnly),
    pmRow("Financial", pmK::Group, pmRep, -1),
    pmRow("Gross Margin", pmK::Page, pmRep, 38),
    pmRow("Capital Value", pmK::Page, pmRep, 38),
    pmRow("Intake", pmK::Group, pmRep, -1),
    pmRow("Allocation", pmK::Page, pmRep, 38),
    pmRow("Intake", pmK::Page, pmRep, 38),
    pmRow("Production", pmK::Diag, pmRep, 38),
    pmRow("Greenhouse Gas", pmK::Badge, pmRep, 38),
    pmRow("BCS", pmK::Diag, pmRep, 38),
    pmRow("Transactions", pmK::Group, pmRep, -1),
    pmRow("Mob Sizes", pmK::Page, pmRep, 38, pmC::UnitsBelowTwo),
    pmRow("Mobs/Farmlets", pmK::Page, pmRep, 38, pmC::UnitsAboveOne),
    pmRow("Stock Rec.", pmK::Page, pmRep, 38),
    pmRow("Shearings", pmK::Page, pmRep, 38, pmC::Sheep),
    pmRow("Velvet", pmK::Page, pmRep, 38, pmC::Deer),
    pmRow("Weight Rec.", pmK::Page, pmRep, 38),
    pmRow("Transactions", pmK::Diag, pmRep, 38),
    pmRow("Sales", pmK::Page, pmRep, 38),
    pmRow("Purchases", pmK::Page, pmRep, 38),
    pmRow("Deaths", pmK::Page, pmRep, 38),
    pmRow("Transfers", pmK::Page, pmRep, 38),
    pmRow("Milk", pmK::Group, pmRep, -1),
    pmRow("Milk", pmK::Page, pmRep, 38),
    pmRow("Counts", pmK::Diag, pmRep, 38),
    pmRow("", pmK::Divider, pmRep, -1, pmC::DiagnosticsOn),
    pmRow("Mob Linkages", pmK::Diag, pmRep, 38),
});

constexpr auto BlockGroupRows = std::to_array<PageMenuRow>({
    pmRow("Properties", pmK::Page, pmIn, 3),
});

constexpr auto MobRows = std::to_array<PageMenuRow>({
    pmRow("Data Input", pmK::Header, pmIn, -1),
    pmRow("Properties", pmK::Page, pmIn, 3),
    pmRow("Numbers", pmK::Page, pmIn, 0),
    pmRow("Mating Events", pmK::Page, pmIn, 15, pmC::ShowMatingEvents, pmC::CanBeMated),
    pmRow("Mating Events", pmK::Diag, pmIn, 15, pmC::Always, pmC::CanBeMated),
    pmRow("Mating & Calving", pmK::Page, pmIn, 15, pmC::Always, pmC::CanBeMated),
    pmRow("Shearing", pmK::Page, pmIn, 42, pmC::Sheep),
    pmRow("Velvet", pmK::Page, pmIn, 42, pmC::Deer, pmC::Stag),
    pmRow("Location", pmK::Page, pmIn, 39),
    pmRow("Performance", pmK::Page, pmIn, 14),
    pmRow("Events", pmK::Page, pmIn, 16),
    pmRow("Reports", pmK::Header, pmIn, -1),
    pmRow("Demand", pmK::Page, pmRep, 38),
    pmRow("Intake", pmK::Page, pmRep, 38),
    pmRow("BCS", pmK::Diag, pmRep, 38),
    pmRow("Production", pmK::Diag, pmRep, 38),
    pmRow("Greenhouse Gas", pmK::Badge, pmRep, 38),
    pmRow("Transactions", pmK::Group, pmRep, -1),
    pmRow("Shearings", pmK::Page, pmRep, 38, pmC::Sheep),
    pmRow("Transactions", pmK::Diag, pmRep, 38),
    pmRow("Sales", pmK::Page, pmRep, 38),
    pmRow("Purchases", pmK::Page, pmRep, 38),
    pmRow("Deaths", pmK::Page, pmRep, 38),
    pmRow("Transfers", pmK::Page, pmRep, 38),
    pmRow("Mgt. Events", pmK::Page, pmRep, 38, pmC::NotLongTerm),
    pmRow("Contract", pmK::Page, pmRep, 38),
    pmRow("Profile", pmK::Page, pmRep, 38),
    pmRow("Milk", pmK::Group, pmRep, -1),
    pmRow("Milk", pmK::Page, pmRep, 38),
    pmRow("Milkers", pmK::Page, pmRep, 38),
    pmRow("Diagnostic", pmK::Group, pmRep, -1, pmC::DiagnosticsOn),
    pmRow("Zevare Properties", pmK::Diag, pmRep, 3, pmC::Female),
    pmRow("OAD Properties", pmK::Diag, pmRep, 3, pmC::Female),
    pmRow("Counts", pmK::Diag, pmRep, 3),
    pmRow("Calf Energy", pmK::Diag, pmRep, 3, pmC::NotMixedAge),
    pmRow("Zevare - year summary", pmK::Diag, pmRep, 38, pmC::Female),
    pmRow("Zevare - summary", pmK::Diag, pmRep, 38, pmC::Female),
    pmRow("Zevare - feeding", pmK::Diag, pmRep, 38, pmC::Female),
    pmRow("Zevare - energy", pmK::Diag, pmRep, 38, pmC::Female),
    pmRow("Zevare - energy supply", pmK::Diag, pmRep, 38, pmC::Female),
    pmRow("Zevare - weights", pmK::Diag, pmRep, 38, pmC::Female),
    pmRow("Zevare - maintenance", pmK::Diag, pmRep, 38, pmC::Female),
    pmRow("Zevare - yield", pmK::Diag, pmRep, 38, pmC::Female),
    pmRow("Zevare - composition", pmK::Diag, pmRep, 38, pmC::Female),
    pmRow("Zevare - alveoli", pmK::Diag, pmRep, 38, pmC::Female),
    pmRow("Zevare - heat stress", pmK::Diag, pmRep, 38, pmC::Female),
});

bool pageConditionHolds(pmC condition, PageMenuKind kind, const PageMenuFacts& facts) {
    switch (condition) {
        case pmC::Always:
            return true;
        case pmC::DiagnosticsOn:
            return facts.DiagnosticsOn;
        case pmC::ShowExclusions:
            return facts.ShowExclusions;
        case pmC::ShowMatingEvents:
            return facts.ShowMatingEvents;
        case pmC::ShowDSM:
            return facts.ShowDSM;
        case pmC::ReportContainers:
            return facts.ReportContainers;
        case pmC::NotReportContainers:
            return !facts.ReportContainers;
        case pmC::UnitsAboveOne:
            return facts.Units > 1;
        case pmC::UnitsBelowTwo:
            return facts.Units < 2;
        case pmC::Pastoral:
            return facts.Pastoral;
        case pmC::PastoralAndUnitsShown:
            return facts.Pastoral && facts.UnitsShown;
        case pmC::Sheep:
            return facts.Sheep;
        case pmC::Deer:
            return facts.Deer;
        case pmC::MilkFonterra:
            return facts.MilkFonterra;
        case pmC::MilkSimple:
            return facts.MilkSimple;
        case pmC::CanBeMated:
            return facts.CanBeMated;
        case pmC::Stag:
            return facts.Stag;
        case pmC::Female:
            return facts.Female;
        case pmC::NotLongTerm:
            return !facts.LongTerm;
        case pmC::NotMixedAge:
            return !facts.MixedAge;
        case pmC::EnterpriseOnly:
            return kind == PageMenuKind::Enterprise;
        case pmC::EnterpriseOnlyAndShowExclusions:
            return kind == PageMenuKind::Enterprise && facts.ShowExclusions;
    }
    return false;
}

bool pageSectionOpen(pmS section, const PageMenuFacts& facts) {
    switch (section) {
        case pmS::None:
            return true;
        case pmS::DataInput:
            return facts.InputExpanded;
        case pmS::Reports:
            return facts.ReportsExpanded;
    }
    return false;
}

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

std::optional<PageMenuKind> PageMenuKindFor(char code, bool tools, bool lite) {
    switch (code) {
        case 'A':
            return PageMenuKind::AllFarms;
        case 'F':
            if (!tools && !lite) return PageMenuKind::Farm;
            if (tools && !lite) return PageMenuKind::FarmTools;
            if (lite && !tools) return PageMenuKind::FarmLite;
            return std::nullopt;
        case 'P':
            return PageMenuKind::Plan;
        case 'B':
            return PageMenuKind::Block;
        case 'E':
            return PageMenuKind::Enterprise;
        case 'G':
            return PageMenuKind::SpeciesGroup;
        case 'W':
            return PageMenuKind::BlockGroup;
        case 'M':
            return PageMenuKind::Mob;
        default:
            return std::nullopt;
    }
}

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
        case PageMenuKind::Enterprise:
        case PageMenuKind::SpeciesGroup:
            return EnterpriseRows;
        case PageMenuKind::BlockGroup:
            return BlockGroupRows;
        case PageMenuKind::Mob:
            return MobRows;
    }
    return {};
}

std::vector<PageMenuEntry> PageMenuEntries(PageMenuKind kind, const PageMenuFacts& facts) {
    std::vector<PageMenuEntry> entries;
    for (const PageMenuRow& row : PageMenuRows(kind)) {
        PageMenuEntry entry;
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
        entry.Visible =
            pageSectionOpen(row.Under, facts) && pageConditionHolds(row.ShownWhen, kind, facts);
        entry.Enabled = pageConditionHolds(row.EnabledWhen, kind, facts);
        entry.Count = pageCount(row.Count, facts);
        entry.Arrow = row.Arrow;
        entry.Expands = row.Expands;
        entry.Expanded = row.Expands != pmS::None && pageSectionOpen(row.Expands, facts);
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool IsPageItemAdded(PageItemKind kind, bool visible, bool diagnosticsOn) {
    return visible && (kind != PageItemKind::Diag || diagnosticsOn);
}

std::string PageItemCaption(const std::string& caption, int count) {
    if (count <= 0) return caption;
    return caption + " (" + std::to_string(count) + ")";
}

PageMenuFacts GatherPageMenuFacts(const TSelection& sel, bool inputExpanded, bool reportsExpanded) {
    PageMenuFacts facts;
    TVerdanePersist& settings = VerdanePersist();
    facts.ReportContainers = settings.GetAsBool("ReportContainers");
    facts.ShowDSM = settings.GetAsBool("ShowDSM");
    facts.ShowExclusions = settings.GetAsBool("ShowExclusions");
    facts.ShowMatingEvents = settings.GetAsBool("ShowMatingEvents");
    facts.DiagnosticsOn = DiagnosticReports();
    facts.InputExpanded = inputExpanded;
    facts.ReportsExpanded = reportsExpanded;
    const char code = sel.Code();
    if (code == '?') return facts;

    if (TPlan* plan = sel.Plan()) {
        facts.Units = plan->Farmlets().Count();
        facts.UnitsShown = plan->ShowFarmlets();
        const TEnterpriseList& enterprises = plan->Enterprises();
        facts.MilkFonterra = enterprises.GetAnyMilk(TMilkPriceType::mpFonterra) ||
                             enterprises.GetAnyMilk(TMilkPriceType::mpAutoFonterra);
        facts.MilkSimple = enterprises.GetAnyMilk(TMilkPriceType::mpSimple);
    }
    if (TFarmContext* context = sel.Context()) {
        facts.SchedulesLabel = context->GetLabelSchedule(true);
        facts.SupplementsLabel = context->GetLabelSupplement(true);
    }
    if (TFarmData* root = FarmData())
        if (TFarm* current = root->Current()) facts.Notes = current->Notes().Count();

    std::optional<TSpecies> species;
    if (code == 'B') {
        auto* block = dynamic_cast<TBlock*>(sel.Block());
        facts.Pastoral = block != nullptr && block->BlockType() == TBlockType::btPastoral;
        if (auto* pastoral = dynamic_cast<TPastoralBlock*>(block)) {
            facts.Crops = pastoral->Crops().Visible().Count();
            facts.Nitrogen = pastoral->Nitrogen().Visible().Count();
            facts.Paddocks = pastoral->Paddocks().Count();
        }
    } else if (code == 'E') {
        if (auto* enterprise = dynamic_cast<TEnterprise*>(sel.Enterprise()))
            species = enterprise->Species();
    } else if (code == 'G') {
        if (auto* group = dynamic_cast<TSpeciesGroup*>(sel.SelObject())) species = group->Species();
    } else if (code == 'M') {
        if (auto* mob = dynamic_cast<TMob*>(sel.Mob())) {
            species = mob->Species();
            const TSexObject& sex = mob->MobClass().Sex();
            facts.Female = sex.IsFemale();
            facts.Stag = sex.Sex() == TSexType::sxStag;
            facts.MixedAge = mob->MixedAge();
            facts.LongTerm = mob->LongTerm();
            if (mob->Farm() != nullptr)
                facts.CanBeMated = mob->GetCanBeMated(mob->Cal()->Display()->EndDate());
        }
    }
    facts.Sheep = species == TSpecies::spSheep;
    facts.Deer = species == TSpecies::spDeer;
    return facts;
}

}  // namespace verdane
