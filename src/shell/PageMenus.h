#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace verdane {

class TSelection;

// The page menus per kind of selected object, as data: one row per item in menu order, with the
// conditions that add it or enable it. TFrameMenuPanel builds its items from these rows.

enum class PageItemKind : std::uint8_t {
    Page,     // selectable, black text
    Badge,    // a page with the "NEW" badge on its right
    Diag,     // a page in fuchsia, added only while the diagnostics switch is on
    Header,   // a heading in the caption colour
    Group,    // a divider line with a caption
    Divider,  // a divider line without caption
};

enum class PageColourGroup : std::uint8_t { Inputs, Reports, Compare };

// When a row is added, or enabled; every condition is read at the rebuild.
enum class PageCondition : std::uint8_t {
    Always,
    DiagnosticsOn,
    ShowExclusions,
    ShowMatingEvents,
    ShowDSM,
    ReportContainers,
    NotReportContainers,
    UnitsAboveOne,
    UnitsBelowTwo,
    Pastoral,
    PastoralAndUnitsShown,
    Sheep,
    Deer,
    MilkFonterra,  // some milk contract of price type mpFonterra or mpAutoFonterra
    MilkSimple,    // some milk contract of price type mpSimple
    CanBeMated,
    Stag,
    Female,
    NotLongTerm,
    NotMixedAge,
    EnterpriseOnly,
    EnterpriseOnlyAndShowExclusions,
};

// Captions that follow the farm's context instead of a fixed text.
enum class PageCaptionSource : std::uint8_t { Fixed, SchedulesLabel, SupplementsLabel };

// The count some captions carry, as " (n)" when above 0.
enum class PageCountSource : std::uint8_t { None, Notes, Crops, Nitrogen, Paddocks };

// The expandable headers of the farm menu in the normal mode.
enum class PageMenuSection : std::uint8_t { None, DataInput, Reports };

enum class PageMenuKind : std::uint8_t {
    AllFarms,
    Farm,
    FarmTools,
    FarmLite,
    Plan,
    Block,
    Enterprise,
    SpeciesGroup,
    BlockGroup,
    Mob,
};

struct PageMenuRow {
    const char* Caption;  // exactly, trailing spaces included; empty for a divider
    PageItemKind Kind;
    PageColourGroup Colour;
    int Icon;  // -1 for none
    PageCondition ShownWhen = PageCondition::Always;
    PageCondition EnabledWhen = PageCondition::Always;
    PageCaptionSource CaptionSource = PageCaptionSource::Fixed;
    PageCountSource Count = PageCountSource::None;
    // Added only while this header is open.
    PageMenuSection Under = PageMenuSection::None;
    // The header that opens and closes this section.
    PageMenuSection Expands = PageMenuSection::None;
    bool Arrow = false;
};

// What the conditions read, gathered once per rebuild.
struct PageMenuFacts {
    bool ReportContainers = false;
    bool ShowDSM = false;
    bool ShowExclusions = false;
    bool ShowMatingEvents = false;
    bool DiagnosticsOn = false;
    bool InputExpanded = true;
    bool ReportsExpanded = true;
    // Farm units of the plan concerned, the whole-farm unit not counted.
    int Units = 0;
    bool UnitsShown = false;
    bool Pastoral = false;
    bool Sheep = false;
    bool Deer = false;
    bool MilkFonterra = false;
    bool MilkSimple = false;
    bool CanBeMated = false;
    bool Stag = false;
    bool Female = false;
    bool LongTerm = false;
    bool MixedAge = false;
    std::string SchedulesLabel = "Schedules";
    std::string SupplementsLabel = "Supplements";
    int Notes = 0;
    int Crops = 0;
    int Nitrogen = 0;
    int Paddocks = 0;
};

// One row as the rebuild reads it: its caption resolved (without the count), and whether it is
// shown and enabled.
struct PageMenuEntry {
    std::string Caption;
    PageItemKind Kind = PageItemKind::Page;
    PageColourGroup Colour = PageColourGroup::Reports;
    int Icon = -1;
    bool Visible = true;
    bool Enabled = true;
    int Count = 0;
    bool Arrow = false;
    PageMenuSection Expands = PageMenuSection::None;
    bool Expanded = false;
};

// The menu of a selection code in the modes; none for codes without a menu, and for the farm
// with both modes set.
std::optional<PageMenuKind> PageMenuKindFor(char code, bool tools, bool lite);
std::span<const PageMenuRow> PageMenuRows(PageMenuKind kind);
// Every row of the menu with its conditions read from the facts, hidden ones included.
std::vector<PageMenuEntry> PageMenuEntries(PageMenuKind kind, const PageMenuFacts& facts);
// A hidden item is never added, nor a diagnostic page with the switch off.
bool IsPageItemAdded(PageItemKind kind, bool visible, bool diagnosticsOn);
// The caption with " (n)" appended for a count above 0.
std::string PageItemCaption(const std::string& caption, int count);

// Reads the facts of the selection: the four settings, the diagnostics switch, the plan's farm
// units, the block, species, milk contracts, the mob's state, the context's labels and the counts
// (the notes of the root's current farm).
PageMenuFacts GatherPageMenuFacts(const TSelection& sel, bool inputExpanded, bool reportsExpanded);

}  // namespace verdane
