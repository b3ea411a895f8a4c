/*
 * Keeps one array of expense figures in which lines hold stored amounts and totals are worked out
 * from them when read. Bulk operations touch the lines alone; reading a total refills that total's
 * own slot and hands back a reference to it. Totals built on other totals refresh those first, so
 * no extra call is needed after a line changes. One name table, in the order of Item, tells lines
 * from totals and names the children.
 */
#include "finance/ExpFinancialData.h"

#include <string_view>

namespace verdane {

namespace {

using Item = TExpFinancialData::Item;

struct ItemRow {
    std::string_view Name;
    bool IsTotal;
};

// Rows are looked up by the number of the Item, so their order must match the enum exactly: row 7
// is TotStock in both. A row left out at the end would still compile, as an empty name counted as
// a line.
constexpr std::array<ItemRow, TExpFinancialData::ItemCount> Items = {{
    {"Wages", false},        {"MgtWage", false},     {"TotWages", true},
    {"Health", false},       {"Breeding", false},    {"ShedCost", false},
    {"Electricity", false},  {"TotStock", true},     {"Conservation", false},
    {"CashCrop", false},     {"FeedCrop", false},    {"BoughtFeed", false},
    {"CalfFeed", false},     {"Inventory", false},   {"TotFeed", true},
    {"TotFeedCash", true},   {"GrazingOff", false},  {"RunOff", false},
    {"RunOffAdj", false},    {"TotGrazing", true},   {"TotGrazingCash", true},
    {"Fertiliser", false},   {"Nitrogen", false},    {"TotFertiliser", true},
    {"Irrigation", false},   {"Regrassing", false},  {"WeedPest", false},
    {"Vehicles", false},     {"Fuel", false},        {"RMLand", false},
    {"RMPlant", false},      {"Freight", false},     {"Misc", false},
    {"TotWorking", true},    {"Admin", false},       {"Insurance", false},
    {"ACC", false},          {"Rates", false},       {"TotOverheads", true},
    {"Depreciation", false}, {"TotOperating", true}, {"Lease", false},
    {"Interest", false},     {"Principal", false},   {"Drawings", false},
    {"Taxation", false},     {"TotOther", true},     {"Total", true},
    {"Total1", true},        {"CashTotal", true},    {"TotVariable", true},
}};

const ItemRow& rowOf(Item item) {
    return Items[static_cast<std::size_t>(item)];
}

}  // namespace

TExpFinancialData::TExpFinancialData(TDataParent parent)
    : TFinancialData(parent), FNodes(makeLeaves<ItemCount>()) {}

bool TExpFinancialData::IsTotal(Item item) {
    return rowOf(item).IsTotal;
}

void TExpFinancialData::Clear() {
    for (std::size_t i = 0; i < FNodes.size(); ++i)
        if (!Items[i].IsTotal) FNodes[i].Clear();
}

// Totals are skipped because their next read overwrites them anyway. The flag adjacent goes
// unchanged to each line's own AddFrom.
void TExpFinancialData::AddFrom(const TExpFinancialData& data, bool adjacent) {
    for (std::size_t i = 0; i < FNodes.size(); ++i)
        if (!Items[i].IsTotal) FNodes[i].AddFrom(data.FNodes[i], adjacent);
}

const TFinancialParameter& TExpFinancialData::Get(Item item) const {
    return IsTotal(item) ? total(item) : node(item);
}

std::string TExpFinancialData::GetChildName(int index) const {
    if (index < 0 || index >= ItemCount) return {};
    return std::string(Items[static_cast<std::size_t>(index)].Name);
}

TDataNode* TExpFinancialData::GetChild(int index) const {
    if (index < 0 || index >= ItemCount) return nullptr;
    // The cast drops the const of Get because the tree interface hands out mutable nodes. A change
    // made through a total's node lasts only until that total is next read.
    return const_cast<TFinancialParameter*>(&Get(static_cast<Item>(index)));
}

// Each braced list is evaluated before SetSignedSum runs, so a total named in it has already
// refreshed its own slot when the sum reads it. The references between totals form no cycle, and a
// new case must keep it so or the calls would never end.
const TFinancialParameter& TExpFinancialData::total(Item item) const {
    TFinancialParameter& holder = node(item);
    switch (item) {
        case Item::TotWages:
            SetSignedSum(holder, {{&Wages(), 1}, {&MgtWage(), 1}});
            break;
        case Item::TotStock:
            SetSignedSum(holder,
                         {{&Health(), 1}, {&Breeding(), 1}, {&ShedCost(), 1}, {&Electricity(), 1}});
            break;
        case Item::TotFeed:
            SetSignedSum(holder, {{&Conservation(), 1},
                                  {&CashCrop(), 1},
                                  {&FeedCrop(), 1},
                                  {&BoughtFeed(), 1},
                                  {&Inventory(), 1},
                                  {&CalfFeed(), 1}});
            break;
        // Starts from TotFeed and takes Inventory back out: feed of 500 that includes an inventory
        // change of 80 gives 420.
        case Item::TotFeedCash:
            SetSignedSum(holder, {{&TotFeed(), 1}, {&Inventory(), -1}});
            break;
        case Item::TotGrazing:
            SetSignedSum(holder, {{&GrazingOff(), 1}, {&RunOff(), 1}, {&RunOffAdj(), 1}});
            break;
        case Item::TotGrazingCash:
            SetSignedSum(holder, {{&TotGrazing(), 1}, {&RunOffAdj(), -1}});
            break;
        case Item::TotFertiliser:
            SetSignedSum(holder, {{&Fertiliser(), 1}, {&Nitrogen(), 1}});
            break;
        case Item::TotWorking:
            SetSignedSum(holder, {{&Irrigation(), 1},
                                  {&Regrassing(), 1},
                                  {&WeedPest(), 1},
                                  {&Vehicles(), 1},
                                  {&Fuel(), 1},
                                  {&RMLand(), 1},
                                  {&RMPlant(), 1},
                                  {&Freight(), 1},
                                  {&Misc(), 1}});
            break;
        case Item::TotOverheads:
            SetSignedSum(holder, {{&Admin(), 1}, {&Insurance(), 1}, {&ACC(), 1}, {&Rates(), 1}});
            break;
        case Item::TotOperating:
            // Feed without the inventory change, but grazing with the owned run-off adjustment.
            SetSignedSum(holder, {{&TotWages(), 1},
                                  {&TotStock(), 1},
                                  {&TotFeedCash(), 1},
                                  {&TotGrazing(), 1},
                                  {&TotFertiliser(), 1},
                                  {&TotWorking(), 1},
                                  {&TotOverheads(), 1},
                                  {&Depreciation(), 1}});
            break;
        case Item::TotOther:
            SetSignedSum(holder, {{&Lease(), 1},
                                  {&Interest(), 1},
                                  {&Principal(), 1},
                                  {&Drawings(), 1},
                                  {&Taxation(), 1}});
            break;
        // Counts every one of the 36 lines exactly once, through its group or, for Depreciation,
        // directly.
        case Item::Total:
            // Feed with the inventory change.
            SetSignedSum(holder, {{&TotWages(), 1},
                                  {&TotStock(), 1},
                                  {&TotFeed(), 1},
                                  {&TotGrazing(), 1},
                                  {&TotFertiliser(), 1},
                                  {&TotWorking(), 1},
                                  {&TotOverheads(), 1},
                                  {&Depreciation(), 1},
                                  {&TotOther(), 1}});
            break;
        // Comes out as Total less Inventory, since TotOperating uses the cash feed figure. With
        // lines summing to 1000 and Inventory 50, it is 950.
        case Item::Total1:
            SetSignedSum(holder, {{&TotOperating(), 1}, {&TotOther(), 1}});
            break;
        // With lines summing to 1000, of which Depreciation is 100, Inventory 50 and RunOffAdj 30,
        // this gives 820.
        case Item::CashTotal:
            SetSignedSum(
                holder,
                {{&Total(), 1}, {&Depreciation(), -1}, {&Inventory(), -1}, {&RunOffAdj(), -1}});
            break;
        // Mixes two group totals with three single lines: Nitrogen counts but Fertiliser does not,
        // and GrazingOff counts without RunOff or RunOffAdj.
        case Item::TotVariable:
            SetSignedSum(holder, {{&TotStock(), 1},
                                  {&TotFeedCash(), 1},
                                  {&Nitrogen(), 1},
                                  {&Regrassing(), 1},
                                  {&GrazingOff(), 1}});
            break;
        // Reached only for a plain line, whose stored figure is returned untouched; Get never
        // sends one here.
        default:
            break;
    }
    return holder;
}

}  // namespace verdane
