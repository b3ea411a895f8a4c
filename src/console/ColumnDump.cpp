/*
 * Turns a list of dotted keys into a table, one row per period of the farm's calendar and one
 * column per key, and writes it as text, CSV, JSON or a character graph. Each of these starts with
 * prepare, directly or through Build: it expands report macros, picks the operand's period lists,
 * runs the models and fills what the keys read. walkRows then steps through the periods and has
 * LookupCell read every key. The list pointers are borrowed from the operand or its plan. The list
 * of available columns takes its own path, straight from the plan.
 */
#include "console/ColumnDump.h"

#include "Common/Calendar.h"
#include "Common/JsonText.h"
#include "console/ReportDump.h"
#include "dairy/MilkPeriodList.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/FarmletData.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/Mob.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "indicators/DSMData.h"
#include "indicators/GHData.h"
#include "indicators/ProdData.h"
#include "land/LandPeriodListSet.h"
#include "model/DataNode.h"
#include "model/Period.h"
#include "model/PeriodSet.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>

namespace verdane {

namespace {

// Text at or over the width comes back uncut. The width must not be negative: as a size_t it would
// become a huge length.
std::string padRight(const std::string& text, int width) {
    return text.size() >= static_cast<std::size_t>(width)
               ? text
               : text + std::string(static_cast<std::size_t>(width) - text.size(), ' ');
}

std::string padLeft(const std::string& text, int width) {
    return text.size() >= static_cast<std::size_t>(width)
               ? text
               : std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// Whether text is a number as JSON writes one.
bool isJSONNumber(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    // A leading zero stands alone: for 007 the scan stops after the first 0, and the length test
    // at the end refuses the text. The same test refuses 12kg, where the scan stops at the k.
    if (i < text.size() && text[i] == '0')
        ++i;
    else if (digits() == 0)
        return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0) return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

// A cell as a JSON value: a number with "." and no grouping, null for an empty or not-found
// cell, any other text as a string.
std::string jsonCell(const TColumnDumpCell& found) {
    const std::string& cell = found.Text;
    if (cell.empty() || !found.Found) return "null";
    const FormatSettings& format = CurrentFormat();
    std::string plain;
    for (char c : cell) {
        if (c == ' ') continue;
        // With "." for thousands and "," for decimals, 1.234,5 becomes 1234.5. When both
        // separators are the same character it counts as the decimal one, so it is kept and not
        // dropped.
        if (c == format.ThousandSeparator && format.ThousandSeparator != format.DecimalSeparator)
            continue;
        plain += c == format.DecimalSeparator ? '.' : c;
    }
    if (isJSONNumber(plain)) return plain;
    // Text that JSON would not accept as a number, such as .5 with no leading digit, is tried as a
    // float and spelled anew with up to 15 digits. Infinity and NaN have no JSON number, so they
    // fall through to the quoted form.
    double value = 0.0;
    if (TryTextToFloat(plain, value) && std::isfinite(value)) {
        const std::string general = FloatToStrG(value, 15, '.');
        if (isJSONNumber(general)) return general;
    }
    // The quoted form takes the cell as it was read, not the stripped copy, so words keep their
    // spaces and separators.
    return QuoteJSON(cell);
}

std::string isoDate(std::int32_t day) {
    return FormatDateTime("yyyy-mm-dd", static_cast<double>(day));
}

constexpr char LineBreak = '\n';

}  // namespace

TColumnDump::TColumnDump() : m_reports(std::make_unique<TReportDumpList>()) {}

// Defined here, where the types owned through unique_ptr are complete, as deleting them requires.
TColumnDump::~TColumnDump() = default;

// Found by climbing from the operand to its TFarm ancestor. A null operand, one that is no
// TUndoObject and one outside a farm all end in the same error, so callers can use the result
// without a null test.
TFarm* TColumnDump::farm() const {
    auto* object = dynamic_cast<TUndoObject*>(Operand);
    TFarm* found = object ? object->GetAncestor<TFarm>() : nullptr;
    if (!found) throw Error("The column dump's operand belongs to no farm.");
    return found;
}

// Any index outside the farmlet list, negative or past its end, gives the whole-farm name, so
// GetUnit is called only with an index in range.
std::string TColumnDump::unitName() const {
    if (Farmlet < 0) return "Whole Farm";
    const TFarmletData& units = farm()->Plan()->Farmlets();
    if (Farmlet >= units.Count()) return "Whole Farm";
    return units.GetUnit(Farmlet)->Name();
}

// The caption's " : " separators become dots and a chosen farmlet is added in brackets: "A : B"
// with farmlet "North" gives "A.B.(North)".
std::string TColumnDump::title() const {
    std::string text = ReplaceAll(Operand->Caption(), " : ", ".");
    if (Farmlet >= 0) text += ".(" + unitName() + ")";
    return text;
}

// Everything is cleared first, so an operand of another type keeps no list from an earlier choice.
// A list left null is a normal result: its keys then read as not found. Enterprises, species
// groups and mobs have a stock list alone.
void TColumnDump::chooseLists() {
    m_land = nullptr;
    m_stock = nullptr;
    m_modelA = nullptr;
    m_modelB = nullptr;
    m_financial = nullptr;
    m_milk = nullptr;
    m_isFarm = false;
    m_isBlock = false;
    if (auto* asFarm = dynamic_cast<TFarm*>(Operand)) {
        TPlan& plan = *asFarm->Plan();
        m_isFarm = true;
        m_land = plan.LandPeriods().GetByUnit(Farmlet);
        m_stock = &plan.StockPeriods().GetByUnit(Farmlet);
        m_modelA = &plan.ModelPeriods().GetByUnit(Farmlet);
        m_modelB = &plan.ModelPeriods().AllUnitsAvg();
        m_financial = &plan.FinancialPeriods();
        m_milk = &plan.MilkPeriods();
    } else if (auto* block = dynamic_cast<TPastoralBlock*>(Operand)) {
        // A block of any other type leaves all the lists null and both flags false, so its land,
        // stock and model keys have nothing to read.
        if (block->BlockType() != TBlockType::btPastoral) return;
        m_isBlock = true;
        m_land = block->LandPeriods().GetByUnit(Farmlet);
        m_stock = &block->StockPeriods();
        m_modelA = &block->ModelPeriods2();
        m_modelB = &block->ModelPeriods();
    } else if (auto* enterprise = dynamic_cast<TEnterprise*>(Operand)) {
        m_stock = &enterprise->StockPeriods().GetByUnit(Farmlet);
    } else if (auto* group = dynamic_cast<TSpeciesGroup*>(Operand)) {
        m_stock = &group->StockPeriods().GetByUnit(Farmlet);
    } else if (auto* mob = dynamic_cast<TMob*>(Operand)) {
        m_stock = &mob->StockPeriods().GetByUnit(Farmlet);
    }
}

// Gives the lists that are set, each once, in the fixed order land, stock, model A, model B,
// financial, milk. The duplicate test matters when two members point to one list, which would
// otherwise be filled or refreshed twice. Callers rely on this order for their fills.
std::vector<TPeriodList*> TColumnDump::presentLists() const {
    std::vector<TPeriodList*> lists;
    for (TPeriodList* list : std::initializer_list<TPeriodList*>{m_land, m_stock, m_modelA,
                                                                 m_modelB, m_financial, m_milk})
        if (list && std::find(lists.begin(), lists.end(), list) == lists.end())
            lists.push_back(list);
    return lists;
}

// Null members may enter the read list without harm, since the result is drawn from presentLists,
// which holds no null. With no keys nothing is read, so the result is empty.
std::vector<TPeriodList*> TColumnDump::listsTheKeysRead() const {
    std::vector<TPeriodList*> read;
    for (const std::string& key : m_keys) {
        std::string root;
        std::string rest;
        TDataNode::SplitString(key, root, rest);
        const std::string name = UpperCase(root);
        if (name == "LAND") {
            read.push_back(m_land);
        } else if (name == "STOCK") {
            read.push_back(m_stock);
        } else if (name == "MODEL" || name == "MODELB" || name == "MODELF") {
            read.push_back(m_modelA);
            read.push_back(m_modelB);
        } else {
            // The money and milk lists, and what the indicators build, depend on the order of
            // the fills (the milk list's calf milk comes out otherwise before the money list
            // is filled): every present list is filled, in its order.
            return presentLists();
        }
    }
    // Filtering the present lists, rather than returning the read ones, keeps the fill order fixed
    // and drops repeats: keys "stock.x,land.y,stock.z" still give land, then stock.
    std::vector<TPeriodList*> lists = presentLists();
    std::erase_if(lists, [&read](TPeriodList* list) {
        return std::find(read.begin(), read.end(), list) == read.end();
    });
    return lists;
}

// Keeps every cell's text in its column, which the graph needs because it goes over the values
// again for each line it draws. Column c matches cell c here, as no caption column has been added.
void TColumnDump::Build() {
    prepare();
    walkRows([this](int, const std::vector<TColumnDumpCell>& cells) {
        for (int c = 0; c < Cols.Count(); ++c)
            Cols.GetColumn(c).Rows.push_back(cells[static_cast<std::size_t>(c)].Text);
    });
}

// The order of steps matters: macros are expanded before the lists are chosen and filled, because
// the expanded keys decide what is filled, and the models run before any list that reads them.
// Columns are cleared here, so a caption column must be added after this call.
void TColumnDump::prepare() {
    if (!Operand) throw Error("The column dump has no operand.");
    TCalendar& cal = *farm()->Cal();
    Rows.Build(cal, Interval);
    Cols.Clear();
    m_keys = SplitCommaText(Params);
    for (int i = 0; i < static_cast<int>(m_keys.size());) {
        std::string root;
        std::string rest;
        TDataNode::SplitString(m_keys[static_cast<std::size_t>(i)], root, rest);
        if (LowerCase(root) != "report") {
            ++i;
            continue;
        }
        // The step is worked out from the growth of the key list. A macro replaced by three keys
        // makes the list two longer, so the walk moves on by three. One replaced by nothing makes
        // it one shorter, and the walk stays at the same index, where the next key now stands.
        const std::size_t before = m_keys.size();
        m_reports->Apply(LowerCase(rest), m_keys, i);
        // The macro's keys stand where it stood; the walk goes on after them.
        i += static_cast<int>(m_keys.size() - before) + 1;
    }

    chooseLists();
    if (m_modelA) m_modelA->ForceRun(false);
    if (m_modelB) m_modelB->ForceRun(false);
    // Stock keys read the stock list after its model's hand-over: the list runs the model and
    // takes the eaten pasture quality itself (a farm unit's from the unit's own blocks, a
    // block's from its own model). Other keys read no stock figure the hand-over changes, so
    // the stock list is read as it stands and starts no pasture run.
    const bool stockKeys = std::any_of(m_keys.begin(), m_keys.end(), [](const std::string& key) {
        std::string root;
        std::string rest;
        TDataNode::SplitString(key, root, rest);
        return UpperCase(root) == "STOCK";
    });
    if (m_stock && stockKeys) m_stock->EnsureFilled();
    // The cells read the lists' sets and periods as they stand: the lists the keys read are
    // filled first. Keys of the land, stock and model results alone leave the money and milk
    // lists unfilled (they cost more than the model run that fills the others).
    {
        // The scope object, made only when no key reads stock, lives until the closing brace, so
        // it covers these fills and not the indicator work below.
        std::optional<StockFiguresScope> stockFigures;
        if (!stockKeys) stockFigures.emplace();
        for (TPeriodList* list : listsTheKeysRead()) list->EnsureFilled();
    }

    // Several keys may share a root, but its data is filled once, on the first of them. The flag
    // is set after the work, so a fill that throws leaves the root marked as not prepared.
    const auto prepareRoot = [this](TIndicatorRoot which) {
        bool& done = m_prepared[static_cast<int>(which)];
        if (!done) {
            if (which == TIndicatorRoot::irProduction) prepareProduction();
            if (which == TIndicatorRoot::irGHG) prepareGHG();
            if (which == TIndicatorRoot::irDSM) prepareDSM();
            PrepareIndicators(which);
        }
        done = true;
    };
    for (const std::string& key : m_keys) {
        std::string root;
        std::string rest;
        TDataNode::SplitString(key, root, rest);
        const std::string name = UpperCase(root);
        if (name == "PRODUCTION") prepareRoot(TIndicatorRoot::irProduction);
        if (name == "DSM") prepareRoot(TIndicatorRoot::irDSM);
        if (name == "GHG") prepareRoot(TIndicatorRoot::irGHG);
        // Each key gets one column, in key order. The writers depend on this when they match cell
        // c to a column by position.
        Cols.Add().Header = key;
    }
}

// Calls visit once per period with a running row number from 0. That number indexes Rows and the
// caption column, so the periods walked here must agree with the rows Rows.Build made for the same
// interval. The cells vector is reused for each period, so a visitor must copy what it wants to
// keep. With no keys, visit is never called, and writers that still want caption rows loop over
// Rows themselves.
void TColumnDump::walkRows(
    const std::function<void(int row, const std::vector<TColumnDumpCell>& cells)>& visit) {
    if (m_keys.empty()) return;
    // Period by period, every key's cell; a year's display range is set and its sets refreshed
    // once for all keys.
    std::vector<TColumnDumpCell> cells(m_keys.size());
    int row = 0;
    const auto cellsOf = [&](const TColumnDumpPeriod& period) {
        for (std::size_t c = 0; c < m_keys.size(); ++c) cells[c] = LookupCell(m_keys[c], period);
        visit(row++, cells);
    };
    TCalendar& cal = *farm()->Cal();
    const TMonthList& months = cal.Run()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        switch (Interval) {
            case TColumnDumpInterval::ciMonthly:
                cellsOf({TColumnDumpPeriod::Kind::pkMonth, month.Code(), 0, m, 0});
                break;
            case TColumnDumpInterval::ciTenDaily:
                // Thirds count from 1, while the index runs from 0 over the whole run: the second
                // third of the fourth month (m = 3) has index 3 * 3 + 2 - 1 = 10.
                for (int third = 1; third <= 3; ++third)
                    cellsOf({TColumnDumpPeriod::Kind::pkMonth, month.Code(), third,
                             m * 3 + third - 1, 0});
                break;
            case TColumnDumpInterval::ciDaily:
                // Both ends belong to the month, so its last day gets a row too.
                for (std::int32_t day = month.StartDateInt(); day <= month.EndDateInt(); ++day)
                    cellsOf({TColumnDumpPeriod::Kind::pkDay, month.Code(), 0, 0, day});
                break;
            case TColumnDumpInterval::ciAnnually:
                // A year starts at every twelfth month of the run, counted from the run's first
                // month and not from January.
                if (m % 12 == 0) {
                    cal.Display()->SetStart1Code(month.Code());
                    cal.Display()->SetCount(12);
                    // The display range must be set before this point, and the sets and indicator
                    // displays rebuilt before the cells are read; otherwise a year's row would
                    // show the figures of the range before it.
                    for (TPeriodList* list : presentLists()) list->RefreshSets();
                    if (m_production) m_production->BuildDisplay(cal);
                    if (m_ghg) m_ghg->BuildDisplay(cal);
                    RebuildIndicatorDisplays();
                    cellsOf({TColumnDumpPeriod::Kind::pkDisplay, month.Code(), 0, 0, 0});
                }
                break;
        }
    }
}

// The data is built in a local pointer and stored only after a fill. An operand with no fill here,
// such as a pastoral block, returns early and stores nothing, and with no data stored its
// production keys read as not found.
void TColumnDump::prepareProduction() {
    auto data = std::make_unique<TProdData>();
    data->KPIExtract = true;
    if (auto* asFarm = dynamic_cast<TFarm*>(Operand))
        data->FillFromPlan(*asFarm->Plan(), Farmlet, false);
    else if (auto* enterprise = dynamic_cast<TEnterprise*>(Operand))
        data->FillFromEnterprise(*enterprise, Farmlet, false);
    else if (auto* group = dynamic_cast<TSpeciesGroup*>(Operand))
        data->FillFromGroup(*group, Farmlet, false);
    else if (auto* mob = dynamic_cast<TMob*>(Operand))
        data->FillFromMob(*mob, Farmlet, false);
    else
        return;
    m_production = std::move(data);
}

// Third 0 means the whole month; 1 to 3 pick a ten-day part from SubMonths. There are no daily
// production figures, so a day gives null, which LookupCell turns into a not-found cell.
TDataNode* TColumnDump::productionNode(const TColumnDumpPeriod& period) const {
    if (!m_production) return nullptr;
    switch (period.kind) {
        case TColumnDumpPeriod::Kind::pkMonth:
            return period.third == 0
                       ? m_production->Months.GetByCode(period.monthCode, 0)
                       : m_production->SubMonths.GetByCode(period.monthCode, period.third);
        case TColumnDumpPeriod::Kind::pkDay:
            return nullptr;
        case TColumnDumpPeriod::Kind::pkDisplay:
            return &m_production->Display;
    }
    return nullptr;
}

// Works as prepareProduction does, but a pastoral block has a fill here as well.
void TColumnDump::prepareGHG() {
    auto data = std::make_unique<TGHData>();
    data->KPIExtract = true;
    if (auto* asFarm = dynamic_cast<TFarm*>(Operand))
        data->FillFromPlan(*asFarm->Plan(), Farmlet);
    else if (auto* block = dynamic_cast<TPastoralBlock*>(Operand))
        data->FillFromBlock(*block, Farmlet);
    else if (auto* enterprise = dynamic_cast<TEnterprise*>(Operand))
        data->FillFromEnterprise(*enterprise, Farmlet);
    else if (auto* group = dynamic_cast<TSpeciesGroup*>(Operand))
        data->FillFromGroup(*group, Farmlet);
    else if (auto* mob = dynamic_cast<TMob*>(Operand))
        data->FillFromMob(*mob, Farmlet);
    else
        return;
    m_ghg = std::move(data);
}

// Only a farm fills the data. For other operands the object still exists but stays unfilled, so
// DSMText goes on to ask it for the name instead of stopping at the null test.
void TColumnDump::prepareDSM() {
    m_dsm = std::make_unique<TDSMData>();
    if (auto* asFarm = dynamic_cast<TFarm*>(Operand)) m_dsm->FillFromPlan(*asFarm->Plan());
}

// No value returned means there was nothing to ask, and the caller writes the root's not-found
// text. A returned cell is final, even when its Found flag is false.
std::optional<TColumnDumpCell> TColumnDump::DSMText(std::int32_t periodIndex,
                                                    std::string_view rest) {
    if (!m_dsm || rest.empty()) return std::nullopt;
    TColumnDumpCell cell;
    cell.Found = m_dsm->StringByName(periodIndex, rest, cell.Text);
    return cell;
}

TDataNode* TColumnDump::GHGNode(const TColumnDumpPeriod& period) {
    if (!m_ghg) return nullptr;
    TGHPeriod* found = nullptr;
    switch (period.kind) {
        case TColumnDumpPeriod::Kind::pkMonth:
            found = period.third == 0 ? m_ghg->Months.GetByCode(period.monthCode, 0)
                                      : m_ghg->SubMonths.GetByCode(period.monthCode, period.third);
            break;
        case TColumnDumpPeriod::Kind::pkDay:
            return nullptr;
        case TColumnDumpPeriod::Kind::pkDisplay:
            found = &m_ghg->Display;
            break;
    }
    return found ? &found->Data : nullptr;
}

// Months and their thirds come from the list's sets by code, days from the single period that
// holds the date, and a year from the display set. A missing list, set or period gives null, and
// so does a set with no periods in it, so that an empty set is reported as not found and not as a
// figure.
TDataNode* TColumnDump::listNode(TPeriodList* list, const TColumnDumpPeriod& period) const {
    if (!list) return nullptr;
    switch (period.kind) {
        case TColumnDumpPeriod::Kind::pkMonth: {
            TPeriodSet* set = list->MonthsByCode().GetItem(period.monthCode, period.third);
            return set && set->Any() ? set->ResultData() : nullptr;
        }
        case TColumnDumpPeriod::Kind::pkDay: {
            TPeriod* item = list->GetItemByDate(period.date);
            return item ? item->ResultData() : nullptr;
        }
        case TColumnDumpPeriod::Kind::pkDisplay: {
            TPeriodSet& set = list->Display();
            return set.Any() ? set.ResultData() : nullptr;
        }
    }
    return nullptr;
}

std::string TColumnDump::LookupValue(std::string_view key, const TColumnDumpPeriod& period) {
    return LookupCell(key, period).Text;
}

TColumnDumpCell TColumnDump::LookupCell(std::string_view key, const TColumnDumpPeriod& period) {
    // What a refused macro word left: its message is the cell.
    if (key.ends_with(" not found")) return {std::string(key), false};
    std::string root;
    std::string rest;
    TDataNode::SplitString(key, root, rest);
    const std::string name = UpperCase(root);
    TDataNode* node = nullptr;
    std::optional<TColumnDumpCell> text;
    if (name == "LAND") {
        node = listNode(m_land, period);
    } else if (name == "STOCK") {
        node = listNode(m_stock, period);
    } else if (name == "MODEL") {
        if (m_isFarm && Farmlet < 0 && m_modelA)
            node = listNode(m_modelA, period);
        else if (m_isBlock || (Farmlet >= 0 && m_modelB))
            node = listNode(m_modelB, period);
    } else if (name == "MODELB") {
        node = listNode(m_modelB, period);
    } else if (name == "MODELF") {
        node = listNode(m_modelA, period);
    } else if (name == "FINANCIAL") {
        node = listNode(m_financial, period);
    } else if (name == "MILK") {
        node = listNode(m_milk, period);
    } else if (name == "DSM") {
        if (period.kind != TColumnDumpPeriod::Kind::pkDay)
            text = DSMText(
                period.kind == TColumnDumpPeriod::Kind::pkDisplay ? 0 : period.periodIndex, rest);
    } else if (name == "GHG") {
        if (period.kind != TColumnDumpPeriod::Kind::pkDay) node = GHGNode(period);
    } else if (name == "PRODUCTION") {
        node = productionNode(period);
    }
    // The node looks up the rest of the key. If it fails without naming a part, the message is
    // made from the key's last part: "stock.a.b" gives "b not found", and "stock" alone gives
    // "stock not found". A message the node did supply is kept.
    if (node && !text) {
        std::string output;
        const bool found = node->StringByName(rest, output);
        // A key that ends at a node rather than a value leaves the node's empty rest not found:
        // the key's last part is what names no value (the root, when the key is the root alone).
        if (!found && (output.empty() || output == " not found"))
            output =
                (rest.empty() ? root : std::string(key.substr(key.rfind('.') + 1))) + " not found";
        text = TColumnDumpCell{std::move(output), found};
    }
    // Reached by an unknown root, a list the operand lacks and a period without figures. The root
    // keeps the case it was typed in, though it was matched in upper case.
    if (!text) text = TColumnDumpCell{root + " not found", false};
    return *text;
}

// Needs Rows built and Cols cleared, so it comes after prepare. The caption column lands at index
// 0 and moves every key's column up by one.
void TColumnDump::addHeaderColumn() {
    TColumnDumpCol& col = Cols.AddHeader();
    col.Header = title();
    for (int i = 0; i < Rows.Count(); ++i) col.Rows.push_back(Rows.GetRow(i).Caption);
}

// The first and last flags matter to JSON alone, where several dumps share one enclosing array.
void TColumnDump::WriteTo(std::ostream& out, bool first, bool last) {
    switch (Format) {
        case TColumnDumpFormat::cfText:
            WriteText(out);
            break;
        case TColumnDumpFormat::cfCSV:
            WriteCSV(out);
            break;
        case TColumnDumpFormat::cfJSON:
            WriteJSON(out, first, last);
            break;
        case TColumnDumpFormat::cfGraph:
            WriteGraph(out);
            break;
    }
}

// The text and CSV forms write each row as its cells are read, behind the caption column; the
// text form reads the cells twice, first for the columns' widths, so that no cell is kept.
void TColumnDump::WriteText(std::ostream& out) {
    // The order is fixed: headers are split and the cells measured before the first rule is drawn,
    // since the rule's length comes from the final column widths.
    prepare();
    addHeaderColumn();
    std::size_t headerLines = 0;
    for (int c = 0; c < Cols.Count(); ++c) {
        Cols.GetColumn(c).SplitHeader();
        headerLines = std::max(headerLines, Cols.GetColumn(c).HeaderRows.size());
    }
    walkRows([this](int, const std::vector<TColumnDumpCell>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // Cell c belongs to column c + 1, because column 0 holds the captions. Widths only
            // grow here, so a header wider than its cells keeps its room.
            int& width = Cols.GetColumn(static_cast<int>(c) + 1).MaxWidth;
            width = std::max(width, static_cast<int>(cells[c].Text.size()));
        }
    });
    std::string rule = "+";
    // The two extra dashes match the space on each side of a cell, which keeps the plus signs
    // under the column bars.
    for (int c = 0; c < Cols.Count(); ++c)
        rule += std::string(static_cast<std::size_t>(Cols.GetColumn(c).MaxWidth) + 2, '-') + "+";
    out << LineBreak << rule << LineBreak;
    for (std::size_t h = 0; h < headerLines; ++h) {
        out << '|';
        for (int c = 0; c < Cols.Count(); ++c) {
            const TColumnDumpCol& col = Cols.GetColumn(c);
            // A header with fewer parts than the tallest one is filled up with blank lines below
            // it.
            const std::string part = h < col.HeaderRows.size() ? col.HeaderRows[h] : std::string();
            out << ' ' << padRight(part, col.MaxWidth) << " |";
        }
        out << LineBreak;
    }
    out << rule << LineBreak;
    const TColumnDumpCol& captions = Cols.GetColumn(0);
    const auto line = [&](int r, const std::vector<TColumnDumpCell>* cells) {
        out << "| " << padLeft(captions.Rows[static_cast<std::size_t>(r)], captions.MaxWidth)
            << " |";
        for (int c = 1; c < Cols.Count(); ++c) {
            const std::string empty;
            const std::string& cell =
                cells ? (*cells)[static_cast<std::size_t>(c) - 1].Text : empty;
            out << ' ' << padLeft(cell, Cols.GetColumn(c).MaxWidth) << " |";
        }
        out << LineBreak;
    };
    // Without keys the walk visits nothing, so the captions are written by a loop of their own.
    // The null cell pointer is never read, as the caption column is then the only one.
    if (m_keys.empty()) {
        for (int r = 0; r < Rows.Count() && out; ++r) line(r, nullptr);
    } else {
        walkRows([&](int r, const std::vector<TColumnDumpCell>& cells) {
            // After a failed write the remaining rows are skipped, but the walk still runs to its
            // end, since a visitor cannot stop it.
            if (out) line(r, &cells);
        });
    }
    out << rule << LineBreak;
}

void TColumnDump::WriteCSV(std::ostream& out) {
    prepare();
    addHeaderColumn();
    std::vector<std::string> line;
    for (int c = 0; c < Cols.Count(); ++c) line.push_back(Cols.GetColumn(c).Header);
    out << JoinCommaText(line) << LineBreak;
    const TColumnDumpCol& captions = Cols.GetColumn(0);
    // As in the text form, a dump without keys still lists its captions, one to a line.
    if (m_keys.empty()) {
        for (int r = 0; r < Rows.Count() && out; ++r)
            out << JoinCommaText({captions.Rows[static_cast<std::size_t>(r)]}) << LineBreak;
        return;
    }
    walkRows([&](int r, const std::vector<TColumnDumpCell>& cells) {
        if (!out) return;
        // Assigning a single caption empties the line left by the row before, so each row starts
        // afresh while the vector's storage is reused.
        line.assign(1, captions.Rows[static_cast<std::size_t>(r)]);
        for (const TColumnDumpCell& cell : cells) line.push_back(cell.Text);
        out << JoinCommaText(line) << LineBreak;
    });
}

// Writes one object of the "objects" array. The first dump opens the document and the last closes
// it; those between add their object and a comma. A run of dumps to one stream must therefore set
// each flag exactly once, while a single dump sets both. No caption column is added, so names and
// cells share the same index.
void TColumnDump::WriteJSON(std::ostream& out, bool first, bool last) {
    prepare();
    const auto member = [&out](int indent, std::string_view name, const std::string& value,
                               bool comma) {
        out << std::string(static_cast<std::size_t>(indent), ' ') << QuoteJSON(name) << ": "
            << value << (comma ? "," : "") << LineBreak;
    };
    if (first) out << '{' << LineBreak << "  \"objects\":" << LineBreak << "  [" << LineBreak;
    out << "    {" << LineBreak;
    member(6, "objectCode", QuoteJSON(OpCode), true);
    member(6, "objectName", QuoteJSON(Operand->Name()), true);
    // Farmlet is -1 for the whole farm, so adding one writes 0 for it and numbers the farmlets
    // from 1.
    member(6, "farmletIndex", std::to_string(Farmlet + 1), true);
    member(6, "farmletName", QuoteJSON(unitName()), true);
    out << "      \"rows\":" << LineBreak << "      [" << LineBreak;
    std::vector<std::string> names;
    for (int c = 0; c < Cols.Count(); ++c) names.push_back(Cols.GetColumn(c).CamelCaseHeader());
    walkRows([&](int r, const std::vector<TColumnDumpCell>& cells) {
        if (!out) return;
        const TColumnDumpRow& row = Rows.GetRow(r);
        out << "        {" << LineBreak;
        member(10, "caption", QuoteJSON(row.Caption), true);
        member(10, "startDate", QuoteJSON(isoDate(row.StartDate)), true);
        member(10, "endDate", QuoteJSON(isoDate(row.EndDate)), true);
        // The comma is fixed because at least one cell follows: rows are visited only when there
        // are keys.
        member(10, "days", std::to_string(row.Days()), true);
        for (std::size_t c = 0; c < cells.size(); ++c)
            member(10, names[c], jsonCell(cells[c]), c + 1 < cells.size());
        // The last row is recognised by Rows.Count, so the commas are right only while the walk
        // and Rows agree on the number of rows.
        out << (r + 1 < Rows.Count() ? "        }," : "        }") << LineBreak;
    });
    out << "      ]" << LineBreak;
    if (last)
        out << "    }" << LineBreak << "  ]" << LineBreak << '}' << LineBreak;
    else
        out << "    }," << LineBreak;
}

void TColumnDump::WriteGraph(std::ostream& out) {
    Build();
    if (!Cols.Any()) return;
    const std::string caption = title();
    const std::int64_t top = Cols.AxisLabelMaxIndex();
    const std::int64_t bottom = Cols.AxisLabelMinIndex();
    const double gap = Cols.AxisLabelGap();
    const std::string blank = Cols.AxisLabelBlank();
    // Spreads about 24 lines over the labelled steps: labels 0 to 4 give 24 / 4 = 6 lines per
    // step. With equal ends there is nothing to divide, and 1 stands in. A span of 60 rounds 0.4
    // down to 0, and the loop below then draws no lines.
    const std::int64_t steps = top > bottom ? Round(24.0 / static_cast<double>(top - bottom)) : 1;
    const bool tenDaily = Interval == TColumnDumpInterval::ciTenDaily;
    // Three ten-day points of one character, or one monthly point of two, take the same width as
    // the month's piece of the axis line.
    const std::size_t perRow = tenDaily ? 1 : 2;
    const TMonthList& months = farm()->Cal()->Run()->Months();

    // Cell values once, column by column.
    std::vector<std::vector<float>> values(static_cast<std::size_t>(Cols.Count()));
    for (int c = 0; c < Cols.Count(); ++c)
        for (int r = 0; r < Rows.Count(); ++r)
            values[static_cast<std::size_t>(c)].push_back(Cols.GetColumn(c).GetValue(r));

    out << LineBreak;
    std::string line = Cols.GetAxisLabel(top) + "+-";
    for (int m = 0; m < months.Count(); ++m) line += tenDaily ? "---" : "--";
    out << line << (tenDaily ? "-+" : "+") << LineBreak;

    int lineNumber = 0;
    for (std::int64_t l = top - 1; l >= bottom && steps > 0; --l) {
        for (std::int64_t s = steps - 1; s >= 0; --s) {
            // The bottom label's own line is the axis, drawn after the loop.
            if (l == bottom && s == 0) continue;
            line = s == 0 ? Cols.GetAxisLabel(l) + "+" : blank + "|";
            line += ' ';
            // Each line covers a band that includes its low end but not its high end, so a value
            // falls on one line only. With gap 10, label 2, four steps and s = 1, the band runs
            // from 22.5 up to 25, and 24 is drawn there.
            const double low = gap * (static_cast<double>(l) + static_cast<double>(s) / steps);
            const double high = gap * (static_cast<double>(l) + static_cast<double>(s + 1) / steps);
            std::string plot;
            for (int c = 0; c < Cols.Count(); ++c) {
                const char symbol = Cols.GetColumn(c).Symbol;
                for (int r = 0; r < Rows.Count(); ++r) {
                    const std::size_t at = static_cast<std::size_t>(r) * perRow;
                    if (plot.size() < at + 1) plot.resize(at + 1, ' ');
                    const double v =
                        values[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
                    // One column never meets itself, as each row has its own position, so a star
                    // means that two or more columns share the spot.
                    if (low <= v && v < high) plot[at] = plot[at] == ' ' ? symbol : '*';
                }
            }
            line += plot;
            if (lineNumber == 0)
                line += " | " + caption;
            else if (lineNumber >= 2 && lineNumber <= Cols.Count() + 1)
                line += " | " + Cols.GetColumn(lineNumber - 2).Legend();
            else
                line += " |";
            out << line << LineBreak;
            ++lineNumber;
        }
    }

    line = Cols.GetAxisLabel(bottom) + "+-";
    for (int m = 0; m < months.Count(); ++m) line += tenDaily ? "-+-" : "+-";
    out << line << (tenDaily ? "-+" : "+") << LineBreak;
    line = blank + "  ";
    for (int m = 0; m < months.Count(); ++m)
        line += tenDaily ? " " + months.GetMonth(m)->Initial() + " "
                         : months.GetMonth(m)->Initial() + " ";
    out << line << ' ' << LineBreak;
}

// Lists what keys can name, taken from the whole plan whatever the operand within the farm, and
// without prepare, so Params and the chosen farmlet play no part. Everything is gathered in a
// string first, so an error during a fill leaves the output stream untouched.
void TColumnDump::WriteAvailableColumnList(std::ostream& out, std::string_view filter,
                                           bool compact) {
    if (!Operand) throw Error("The column dump has no operand.");
    TPlan& plan = *farm()->Plan();
    std::ostringstream lines;
    const auto listSet = [&](TPeriodList& list, std::string_view root) {
        // A list without a result tree adds no lines and raises no error.
        if (TDataNode* node = list.All().ResultData())
            node->ListAllColumns(lines, root, filter, compact);
    };
    listSet(plan.LandPeriods().AllUnits(), "land");
    listSet(plan.StockPeriods().AllUnits(), "stock");
    listSet(plan.ModelPeriods().AllUnits(), "model");
    listSet(plan.FinancialPeriods(), "financial");
    listSet(plan.MilkPeriods(), "milk");
    TDSMData dsm;
    dsm.FillFromPlan(plan);
    dsm.ListAllColumns(lines, "dsm", filter);
    ListIndicatorColumns(TIndicatorRoot::irDSM, lines, filter, compact);
    TProdData production;
    production.FillFromPlan(plan, -1, false);
    production.Display.ListAllColumns(lines, "production", filter, compact);
    TGHData ghg;
    ghg.FillFromPlan(plan, -1);
    ghg.Display.Data.ListAllColumns(lines, "ghg", filter, compact);
    ListIndicatorColumns(TIndicatorRoot::irGHG, lines, filter, compact);
    m_reports->ListAllColumns(lines, "report", filter, compact);
    // The result trees end their lines as the stored text forms do; the console uses this
    // platform's line break.
    out << ReplaceAll(lines.str(), "\r\n", "\n");
}

}  // namespace verdane
