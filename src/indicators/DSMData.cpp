/*
 * Flattens a plan's stock, feed, pasture, milk and money results into eight groups of columns and
 * answers them either as a grid of text or by key. FillFromPlan empties the groups, lays out the
 * columns, adds up feed mob by mob weighted by heads, divides by the heads, then fills the
 * pasture, farm and general groups. A data row is one third of a display month, except in Header
 * and General, which hold single values and are shown with rows and columns swapped. Columns are
 * found by headers and type and created on first request, so the order of first requests is the
 * order shown.
 */
#include "indicators/DSMData.h"

#include "Common/Calendar.h"
#include "Common/SharedTypes.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmWalks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/ExpFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/FinancialParameter.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/StockFinancialData.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/CropList.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/DataNode.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Strings.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace verdane {

namespace {

// Removes each character of text that occurs in drop; drop is a set of single characters, not a
// phrase to search for. An empty drop returns the text unchanged.
std::string dsmWithout(std::string_view text, std::string_view drop) {
    std::string result;
    for (char c : text)
        if (drop.find(c) == std::string_view::npos) result += c;
    return result;
}

// A value as the key lookup answers it: bare when it reads as a number, else quoted.
std::string dsmQuoted(std::string text) {
    // An empty text stays empty instead of becoming a pair of quotes. Without this line all_of
    // would also hold for it, so the result would be the same, but the rule is explicit here.
    if (text.empty()) return text;
    // The test looks at the characters only and does not parse. "18.5" stays bare, while the date
    // "11/6" holds a slash and comes back in quotes.
    const bool bare = std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '-' || c == '.' || c == 'E' || (c >= '0' && c <= '9');
    });
    return bare ? text : "\"" + text + "\"";
}

// Borrows the message of the list index error; the callers throw it as a plain Error, so a handler
// sees that type and not ListIndexError.
std::string dsmRangeError(int index) {
    return ListIndexError(index).what();
}

// The data caption of each stock group, in GetStock order.
constexpr const char* DSMStockCaptions[] = {"Dry cow data", "Milking cow data", "Yearling data",
                                            "Calf data"};

// Male mobs qualify while younger than this many whole months; so do calves in a row.
constexpr std::int64_t DSMCalfMonths = 12;
constexpr std::int64_t DSMYearlingMonths = 24;

enum class DSMStockClass : std::uint8_t { Calf, Yearling, Cow };

DSMStockClass dsmClassAt(const TMob& mob, std::int32_t code) {
    const std::int64_t age = Trunc(mob.GetAge1(code));
    if (age <= DSMCalfMonths) return DSMStockClass::Calf;
    if (age <= DSMYearlingMonths) return DSMStockClass::Yearling;
    return DSMStockClass::Cow;
}

// One data row: a display month's third.
struct DSMRow {
    // Position of the row in the data cells, counted from 0 over the whole display range; it is
    // the cell index in the stock, pasture and farm groups alike, which keeps their rows in step.
    int index;
    std::int32_t code;
    // Runs from 1 to 3 and goes with the month's code in the look-ups by period.
    std::int32_t third;
    std::string date;
    int days;
};

// Gives three rows a month in calendar order, and no rows for an empty month list.
std::vector<DSMRow> dsmRows(const TMonthList& months) {
    std::vector<DSMRow> rows;
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        for (std::int32_t third = 1; third <= 3; ++third) {
            static constexpr const char* starts[] = {"1/", "11/", "21/"};
            // For the third month (m = 2) and its second third the index is 3 x 2 + 2 - 1 = 7, and
            // in June the date reads "11/6". The first two thirds have 10 days and the last takes
            // the rest: 8 in a month of 28 days, 11 in one of 31.
            rows.push_back({3 * m + third - 1, month.Code(), third,
                            starts[third - 1] + std::to_string(month.Month()),
                            third < 3 ? 10 : month.Days() - 20});
        }
    }
    return rows;
}

}  // namespace

// --- TDSMCell

std::string TDSMCell::AsString() const {
    // The column decides how its cells are shown, so a cell without a parent is treated as text. A
    // number put in a text column does not show, nor does a text in a numeric one.
    const TColType type = FParent ? FParent->ColType : TColType::ctString;
    switch (type) {
        case TColType::ctString:
            return FText;
        case TColType::ct0dp:
            return FormatFloat("0", FValue);
        case TColType::ct1dp:
            // An exact zero shows as "0" without decimals. A small value that merely rounds to
            // zero still goes through the format with its decimals.
            return FValue == 0.0f ? "0" : FormatFloat("0.0", FValue);
        case TColType::ct2dp:
            return FValue == 0.0f ? "0" : FormatFloat("0.00", FValue);
    }
    return FText;
}

// --- TDSMCol

TDSMCell& TDSMCol::GetCell(int row) {
    // Reaching past the end appends the cells in between, so a request for row 7 of an empty
    // column leaves it with 8 cells. This lets the fill write rows in any order, but it also means
    // that a read can lengthen the column and with it the group's row count. Cells are held by
    // pointer, so references handed out earlier survive the growth.
    if (row < 0) throw Error(dsmRangeError(row));
    while (Count() <= row) FList.push_back(std::make_unique<TDSMCell>(this));
    return *FList[static_cast<std::size_t>(row)];
}

// Indexes past the four header lines give an empty text instead of an error.
std::string TDSMCol::GetHeader(int index) const {
    switch (index) {
        case 0:
            return Header0;
        case 1:
            return Header1;
        case 2:
            return Header2;
        case 3:
            return Header3;
        default:
            return {};
    }
}

// The key under which the column is looked up and listed. "Straw/Hay" becomes "StrawHay" and
// "B.C.S." becomes "BCS". Columns with an empty Header2, as in the General group, fall back on
// Header0, so "Farm size" becomes "Farmsize". Changing a header text therefore changes the key
// too.
std::string TDSMCol::Name() const {
    std::string name = dsmWithout(Header2, " ./");
    return name.empty() ? dsmWithout(Header0, " ./") : name;
}

// --- TDSMGroup

TDSMGroup::TDSMGroup(std::string name, bool inverse, int headerRows)
    : FName(std::move(name)), FInverse(inverse), FHeaderRows(headerRows) {}

// Crops are numbered from 1. The result is also null for a valid number in a group whose crop
// columns were not built.
TDSMCol* TDSMGroup::GetCrop(int number) const {
    return number >= 1 && number <= 5 ? FCrop[static_cast<std::size_t>(number - 1)] : nullptr;
}

// The named pointers refer to columns owned by FList, so they must be reset together with it or
// they would dangle. After this a feed look-up finds no column until the standard columns are
// built again.
void TDSMGroup::Clear() {
    FList.clear();
    Date = Number = Pasture1 = Meal = Silage = MaizeSilage = StrawHay = PalmKernel = OtherFeed =
        MEI = nullptr;
    FCrop.fill(nullptr);
}

TDSMCol& TDSMGroup::GetCol(int index) const {
    if (index < 0 || index >= Count()) throw Error(dsmRangeError(index));
    return *FList[static_cast<std::size_t>(index)];
}

// Returns the first column whose four headers and type all match, and otherwise appends a new one.
// isTotal takes no part in the match: an existing column keeps the flag it was created with. The
// same headers with another type give a second column, so repeated requests must pass the same
// type. The reference stays valid until Clear, since the list holds pointers.
TDSMCol& TDSMGroup::FindOrCreate(std::string_view header0, std::string_view header1,
                                 std::string_view header2, std::string_view header3,
                                 TColType colType, bool isTotal) {
    for (const auto& col : FList)
        if (col->Header0 == header0 && col->Header1 == header1 && col->Header2 == header2 &&
            col->Header3 == header3 && col->ColType == colType)
            return *col;
    auto& col = *FList.emplace_back(std::make_unique<TDSMCol>());
    col.Header0 = header0;
    col.Header1 = header1;
    col.Header2 = header2;
    col.Header3 = header3;
    col.ColType = colType;
    col.IsTotal = isTotal;
    return col;
}

void TDSMGroup::BuildStandardColumns1(std::string_view caption) {
    Date = &FindOrCreate(caption, "", "Date", "", TColType::ctString, false);
    Number = &FindOrCreate("", "", "Number", "", TColType::ct0dp, false);
}

// Lays out the feed columns as totals: the fill adds DM times heads to them and later divides by
// the heads. Only milkers get crop columns, so in the other stock groups a crop feed finds a null
// column and adds nothing. MEI exists for milkers and dry cows only and stays null for young
// stock.
void TDSMGroup::BuildStandardColumns2(bool milkers, bool dries) {
    const TColType type = milkers ? TColType::ct2dp : TColType::ct1dp;
    Pasture1 = &FindOrCreate("", "Dry matter consumed", "Pasture", "", type, true);
    Meal = &FindOrCreate("", "", "Meal", "", type, true);
    Silage = &FindOrCreate("", "", "Silage", "", type, true);
    MaizeSilage = &FindOrCreate("", "", "Maize Silage", "", type, true);
    StrawHay = &FindOrCreate("", "", "Straw/Hay", "", type, true);
    PalmKernel = &FindOrCreate("", "", "Palm Kernel", "", type, true);
    OtherFeed = &FindOrCreate("", "", "Other Feed", "", type, true);
    if (milkers)
        for (int c = 1; c <= 5; ++c)
            FCrop[static_cast<std::size_t>(c - 1)] =
                &FindOrCreate("", "", "Crop" + std::to_string(c), "", type, true);
    if (milkers || dries) MEI = &FindOrCreate("", "", "MEI", "", TColType::ct0dp, true);
    if (milkers) FindOrCreate("", "", "Milk NE", "", TColType::ctString, false).Placeholder = true;
}

// The single-value counterpart of the stock layouts, used for General. It sets the same pointers,
// so FindFeed1 serves both kinds of group.
void TDSMGroup::BuildStandardColumns3() {
    Pasture1 = &FindOrCreate("Pasture used (t DM/ha)", "", "", "", TColType::ct2dp, false);
    Meal = &FindOrCreate("Meal fed", "", "", "", TColType::ct1dp, true);
    Silage = &FindOrCreate("Silage fed", "", "", "", TColType::ct1dp, true);
    MaizeSilage = &FindOrCreate("Maize Silage fed", "", "", "", TColType::ct1dp, true);
    StrawHay = &FindOrCreate("Straw/Hay fed", "", "", "", TColType::ct1dp, true);
    PalmKernel = &FindOrCreate("Palm Kernel fed", "", "", "", TColType::ct1dp, true);
    OtherFeed = &FindOrCreate("Other Feed fed", "", "", "", TColType::ct1dp, true);
    FindOrCreate("Nitrogen", "", "", "", TColType::ct0dp, false);
    for (const char* caption : {"Conserved", "Hay", "Haylage", "Silage"})
        FindOrCreate(caption, "", "", "", TColType::ctString, false).Placeholder = true;
    for (int c = 1; c <= 5; ++c)
        FCrop[static_cast<std::size_t>(c - 1)] =
            &FindOrCreate("Crop" + std::to_string(c), "", "", "", TColType::ct1dp, true);
    // Writing a zero at once gives these columns their cell; the later figures overwrite it
    // because they ask for the same caption and type.
    for (const char* caption : {"Milk Income ($)", "Concentrates ($)", "Fodder ($)"})
        FindOrCreate(caption, "", "", "", TColType::ct0dp, false).GetCell(0).SetValue(0.0f);
}

// Picks the column by a part of the feed's name, in lower case. The order of the tests matters, as
// the first hit wins: a name holding both "f2" and "c1" goes to Silage. A name with none of the
// parts goes to OtherFeed. The result is null when the group has not built the chosen column, and
// callers must test for that.
TDSMCol* TDSMGroup::FindFeed1(const TFeed& feed) const {
    const std::string name = LowerCase(feed.Name());
    const auto holds = [&name](const char* part) { return name.find(part) != std::string::npos; };
    if (holds("f1")) return Meal;
    if (holds("f2")) return Silage;
    if (holds("f3")) return MaizeSilage;
    if (holds("f4")) return StrawHay;
    if (holds("f5")) return PalmKernel;
    for (int c = 1; c <= 5; ++c)
        if (holds(("c" + std::to_string(c)).c_str())) return GetCrop(c);
    return OtherFeed;
}

// Pasture is settled first, before the line's feed is asked for. A line that is neither pasture
// nor tied to a feed has no column.
TDSMCol* TDSMGroup::FindFeed2(const TDairyFeed& line) const {
    if (line.IsPasture()) return Pasture1;
    const TFeed* feed = line.Feed();
    return feed ? FindFeed1(*feed) : nullptr;
}

// Columns can differ in length, so the longest one sets the size of the group; the shorter ones
// are filled up when their missing cells are read.
int TDSMGroup::maxCellCount() const {
    int cells = 0;
    for (const auto& col : FList) cells = std::max(cells, col->Count());
    return cells;
}

// In an inverse group each column is drawn as a line, so the width comes from the cells plus the
// header. General, with one cell a column and one header row, is 2 wide.
int TDSMGroup::ColCount() {
    return FInverse ? maxCellCount() + FHeaderRows : Count();
}

int TDSMGroup::RowCount() {
    return FInverse ? Count() : maxCellCount() + FHeaderRows;
}

// Takes the position as drawn and swaps it back for an inverse group. In General, column 1 of row
// 0 becomes column 0, row 1; less the one header row that is cell 0 of "Farm size". A column index
// out of range throws. A row past the end of a column creates the cells, which is why this is not
// const.
std::string TDSMGroup::GetAsString(int col, int row) {
    if (FInverse) std::swap(col, row);
    TDSMCol& column = GetCol(col);
    if (row < FHeaderRows) return column.GetHeader(row);
    if (column.Placeholder) return "0";
    return column.GetCell(row - FHeaderRows).AsString();
}

// Compares without regard to case and returns the first match. Names can repeat: Pasture has
// "Allow" under both MILKER and DRY COW, and a look-up reaches only the former.
TDSMCol* TDSMGroup::GetByName(std::string_view name) const {
    for (const auto& col : FList)
        if (SameText(col->Name(), name)) return col.get();
    return nullptr;
}

// The row counts data rows from 0, without the header rows. When the name is unknown the output
// carries the message and the result is false, so callers must check the result before using the
// text as a value.
bool TDSMGroup::StringByName(int row, std::string_view name, std::string& output) {
    TDSMCol* col = GetByName(name);
    if (!col) {
        output = std::string(name) + " not found";
        return false;
    }
    output = col->Placeholder ? "0" : dsmQuoted(col->GetCell(row).AsString());
    return true;
}

void TDSMGroup::ListAllColumns(std::ostream& out, std::string_view prefix,
                               std::string_view filter) const {
    // The caption without its spaces, in lower case, equals the word by which
    // TDSMData::StringByName picks the group, so "Milking Cows" is listed as "MilkingCows" and
    // found as "milkingcows".
    const std::string caption = dsmWithout(FName, " ");
    for (const auto& col : FList) {
        // Placeholders and the date are left out of the list, though a look-up by name still
        // answers them.
        if (col->Placeholder) continue;
        const std::string name = col->Name();
        if (name == "Date") continue;
        TDataNode::WriteOnMatch(out, std::string(prefix) + "." + caption + "." + name, filter);
    }
}

// --- TDSMData

namespace {

struct DSMGroupRow {
    const char* caption;
    bool inverse;
    int headerRows;
    const char* word;
};

// The order is fixed: DSMStockGroups refers to these rows by index. headerRows tells how many of a
// column's four headers are shown; Pasture needs all four because its units stand in the last. A
// word must remain the caption in lower case without spaces, or listed names would no longer be
// found.
constexpr DSMGroupRow DSMGroupTable[TDSMData::GroupCount] = {
    {"Header", true, 1, "header"},     {"Milking Cows", false, 3, "milkingcows"},
    {"Dry Cows", false, 3, "drycows"}, {"Yearlings", false, 3, "yearlings"},
    {"Calves", false, 3, "calves"},    {"Pasture", false, 4, "pasture"},
    {"Farm", false, 3, "farm"},        {"General", true, 1, "general"}};

// Indexes into the group table of GetStock's order.
constexpr int DSMStockGroups[] = {2, 1, 3, 4};

// The General group's figures from the plan's display sets. The model reads those sets only
// over a range with months; without any, every figure stays 0.
struct DSMTotals {
    double peakMilked = 0.0;
    double litres = 0.0;
    double fat = 0.0;
    double protein = 0.0;
    double pastureUsed = 0.0;
    double nitrogen = 0.0;
    // Tonnes of DM fed out of each supplement that the group shows.
    std::vector<std::pair<const TFeed*, double>> fed;
    double milkIncome = 0.0;
    double concentrates = 0.0;
    double fodder = 0.0;
    double nitrogenCost = 0.0;
    double agistment = 0.0;
    double operatingProfit = 0.0;
    double totalOperating = 0.0;
};

// Must be called only when the display range has months. It reads the whole range's figures at
// once instead of adding up the rows of the other groups.
DSMTotals dsmDisplayTotals(TPlan& plan) {
    DSMTotals totals;
    TStockPeriodSet& stock = plan.StockPeriods().AllUnits().Display();
    totals.peakMilked = stock.MaxNumMilkedOnFarm1();
    const TMonthMilk& net = plan.MilkPeriods().Display().Data().BestNetMilk();
    totals.litres = net.Litres().Total();
    totals.fat = net.Fat().Total();
    totals.protein = net.Protein().Total();
    // Divided by 1000 to match the caption's t DM/ha: 12500 becomes 12.5.
    totals.pastureUsed =
        static_cast<double>(
            stock.Data().OnFarm().All().Demand().Pasture().Eaten().DM().PerFarmHa()) /
        1000.0;
    totals.nitrogen = plan.LandPeriods().AllUnits().Display().Data().NAmount().Total();
    TSupplementList& supplements = plan.Supps();
    for (int i = 0; i < supplements.Count(); ++i) {
        TSupplement& supplement = *supplements.GetSupp(i);
        const TFeed* feed = supplement.Feed();
        if (!feed || feed->IsMilk()) continue;
        TSuppPeriodSet& display = supplement.Periods().Display();
        // Fodder gathers the buying cost of supplements outside the bought and calf feed classes.
        // Bought feed is left out because its cost comes in through concentrates below, and adding
        // it here would count it twice.
        if (feed->FeedClass() != TFeedClass::fcBought &&
            feed->FeedClass() != TFeedClass::fcCalfFeed)
            totals.fodder += display.BuyCost();
        // Calf feed is in neither fodder nor the tonnes fed. Bought feed passes this test, so its
        // tonnes do count.
        if (feed->FeedClass() == TFeedClass::fcCalfFeed) continue;
        // Units times unit size gives kilograms, then tonnes, then the DM share as a percentage.
        // 10 units of 500 at 30 % DM give 10 x 500 / 1000 x 30 / 100 = 1.5.
        totals.fed.emplace_back(feed, static_cast<double>(display.Consumed()) * feed->UnitSize() /
                                          1000.0 * feed->DM() / 100.0);
    }
    const TPlanFinancialData& money = plan.FinancialPeriods().Display().Data();
    const TExpFinancialData& expenses = money.Expenses();
    totals.milkIncome = money.Stock().TotMilk().Dollars();
    totals.concentrates = expenses.BoughtFeed().Dollars();
    totals.nitrogenCost = expenses.Nitrogen().Dollars();
    totals.agistment = expenses.GrazingOff().Dollars();
    totals.operatingProfit = money.EFS().Dollars();
    totals.totalOperating = expenses.TotOperating().GetDollarsByShare(TSharePart::shTot);
    return totals;
}

}  // namespace

// The groups are created once and live as long as this object; Clear only empties them. A pointer
// to a group therefore survives a new fill, while a pointer to one of its columns does not.
TDSMData::TDSMData() {
    for (int g = 0; g < GroupCount; ++g) {
        const DSMGroupRow& row = DSMGroupTable[g];
        FGroups[static_cast<std::size_t>(g)] =
            std::make_unique<TDSMGroup>(row.caption, row.inverse, row.headerRows);
    }
}

TDSMData::~TDSMData() = default;

TDSMGroup* TDSMData::GetGroup(int index) const {
    return index >= 0 && index < GroupCount ? FGroups[static_cast<std::size_t>(index)].get()
                                            : nullptr;
}

// Follows the order dry cows, milkers, yearlings, calves, which differs from the group table and
// must agree with DSMStockCaptions. Null outside 0 to 3.
TDSMGroup* TDSMData::GetStock(int index) const {
    return index >= 0 && index < 4 ? GetGroup(DSMStockGroups[index]) : nullptr;
}

void TDSMData::Clear() {
    for (auto& group : FGroups) group->Clear();
}

// The head of the key picks the group without regard to case and the rest names the column. An
// unknown group is reported by its word in lower case.
bool TDSMData::StringByName(int row, std::string_view key, std::string& output) {
    std::string head;
    std::string rest;
    TDataNode::SplitString(key, head, rest);
    const std::string word = LowerCase(head);
    for (int g = 0; g < GroupCount; ++g)
        if (word == DSMGroupTable[g].word) return GetGroup(g)->StringByName(row, rest, output);
    output = word + " not found";
    return false;
}

void TDSMData::ListAllColumns(std::ostream& out, std::string_view prefix,
                              std::string_view filter) const {
    for (const auto& group : FGroups) group->ListAllColumns(out, prefix, filter);
}

void TDSMData::FillFromPlan(TPlan& plan) {
    Clear();
    const TMonthList& months = plan.Cal()->Display()->Months();
    const std::vector<DSMRow> rows = dsmRows(months);

    TDSMCol& strategy = Header().FindOrCreate("Strategy", "", "", "", TColType::ctString, false);
    // Without an owning farm the Strategy column still exists but gets no text.
    if (TFarm* farm = plan.owningFarm()) strategy.GetCell(0).SetText(farm->FileName());

    // The calls from here on set the column order: date and number, then condition and milk per
    // cow, then the feeds. Moving BuildStandardColumns2 up would place the feeds before the milk.
    for (int s = 0; s < 4; ++s) GetStock(s)->BuildStandardColumns1(DSMStockCaptions[s]);
    Milkers().FindOrCreate("", "", "B.C.S.", "", TColType::ctString, false).Placeholder = true;
    TDSMCol& litres = Milkers().FindOrCreate("", "Product", "Litres", "", TColType::ct1dp, false);
    TDSMCol& fat = Milkers().FindOrCreate("", "per cow", "Fat", "", TColType::ct1dp, false);
    TDSMCol& protein = Milkers().FindOrCreate("", "", "Prot", "", TColType::ct1dp, false);
    Dries().FindOrCreate("", "", "B.C.S.", "", TColType::ctString, false).Placeholder = true;
    Milkers().BuildStandardColumns2(true, false);
    Dries().BuildStandardColumns2(false, true);
    Yearlings().BuildStandardColumns2(false, false);
    Calves().BuildStandardColumns2(false, false);

    // Heads, feed and energy eaten of every qualifying mob by row.
    const auto addFeed = [](TDSMGroup& group, TDairyFeed& line, int row, float dm, float heads) {
        // dm is per head, so it is weighted by the heads here and divided by the row's heads
        // later. 100 cows eating 10 and 50 eating 16 give 1800 over 150 heads, or 12 each.
        if (dm <= 0.0f || heads <= 0.0f) return;
        if (TDSMCol* col = group.FindFeed2(line)) col->GetCell(row).Inc(dm * heads);
    };
    ForEachMob(plan, [&](TMob& mob) {
        // The test for months must come before the male test, which reads month 0.
        if (mob.Ownership() == TOwnership::osGrazedOff || months.Count() == 0) return;
        // A male mob qualifies while younger than 13 whole months at the first display
        // month.
        if (!mob.MobClass().Sex().IsFemale() &&
            Trunc(mob.GetAge1(months.GetMonth(0)->Code())) > DSMCalfMonths)
            return;
        // Null for a mob of another kind, which is still passed through the head counts but has no
        // diet to add.
        auto* dairy = dynamic_cast<TDairy*>(&mob);
        TMobPeriodList& periods = mob.MobPeriods().AllUnits();
        for (const DSMRow& row : rows) {
            for (int s = 0; s < 4; ++s) GetStock(s)->Date->GetCell(row.index).SetText(row.date);
            // Null when the mob has no such period or it is not a dairy one; the averages below
            // then answer 0, so the row gains neither heads nor feed.
            auto* set = dynamic_cast<TDairyPeriodSet*>(periods.GetMonthByCode(row.code, row.third));
            // Judged anew for each row, so a mob ageing from 12 to 13 months moves from Calves to
            // Yearlings within the range. All thirds of a month share one class.
            const DSMStockClass stockClass = dsmClassAt(mob, row.code);
            const auto average = [set](TDairyState state) {
                return set ? set->GetAvgNumberByStateOnFarm(state) : 0.0f;
            };
            const float all = average(TDairyState::dsAll);
            const float dry = average(TDairyState::dsDry);
            const float lact = average(TDairyState::dsLact);
            switch (stockClass) {
                case DSMStockClass::Calf:
                    Calves().Number->GetCell(row.index).Inc(all);
                    break;
                case DSMStockClass::Yearling:
                    Yearlings().Number->GetCell(row.index).Inc(all);
                    break;
                case DSMStockClass::Cow:
                    // A cow mob can be partly dry and partly in milk, so it is split over two
                    // groups by its average heads in each state. Young stock is counted whole.
                    Dries().Number->GetCell(row.index).Inc(dry);
                    Milkers().Number->GetCell(row.index).Inc(lact);
                    break;
            }
            if (!dairy) continue;
            TDairyFeedGroup& diet = dairy->Intake().Diet();
            for (int f = 0; f < diet.Count(); ++f) {
                TDairyFeed& line = *diet.GetFeed(f);
                // The dry figure also serves calves and yearlings, weighted by all their heads;
                // only milkers use the lactating one.
                const float dmDry = line.Dry().GetDMRemoved(row.code, row.third);
                switch (stockClass) {
                    case DSMStockClass::Calf:
                        addFeed(Calves(), line, row.index, dmDry, all);
                        break;
                    case DSMStockClass::Yearling:
                        addFeed(Yearlings(), line, row.index, dmDry, all);
                        break;
                    case DSMStockClass::Cow:
                        addFeed(Dries(), line, row.index, dmDry, dry);
                        addFeed(Milkers(), line, row.index,
                                line.Lact().GetDMRemoved(row.code, row.third), lact);
                        break;
                }
            }
            // Keeps young stock out of the energy sums, which belong to the two cow groups.
            if (stockClass != DSMStockClass::Cow) continue;
            Dries().MEI->GetCell(row.index).Inc(
                diet.GetMEEaten(TDairyState::dsDry, row.code, row.third) * dry);
            Milkers().MEI->GetCell(row.index).Inc(
                diet.GetMEEaten(TDairyState::dsLact, row.code, row.third) * lact);
        }
    });

    // Milk per net milker.
    TMilkPeriodList& milk = plan.MilkPeriods();
    // These figures are already per cow, so they are set and not added, and their columns are not
    // marked as totals; the division below leaves them alone.
    for (const DSMRow& row : rows) {
        TMilkPeriodSet* set = milk.GetMonthByCode(row.code, row.third);
        if (!set) continue;
        const TMonthMilk& gross = set->Data().BestGrossMilk();
        litres.GetCell(row.index).SetValue(gross.Litres().PerNetMilker());
        fat.GetCell(row.index).SetValue(gross.Fat().PerNetMilker());
        protein.GetCell(row.index).SetValue(gross.Protein().PerNetMilker());
    }

    // Totals per head.
    for (const DSMRow& row : rows) {
        // Turns the sums into means per head. It must run once, after the last mob has been added,
        // since a second pass would divide again. A row without heads becomes 0 instead of a
        // division by zero.
        for (int s = 0; s < 4; ++s) {
            TDSMGroup& group = *GetStock(s);
            const float heads = group.Number->GetCell(row.index).Value();
            for (int c = 0; c < group.Count(); ++c) {
                TDSMCol& col = group.GetCol(c);
                if (!col.IsTotal) continue;
                TDSMCell& cell = col.GetCell(row.index);
                cell.SetValue(heads > 0.0f ? cell.Value() / heads : 0.0f);
            }
        }
    }

    // Pasture by third.
    TLandPeriodList& land = plan.LandPeriods().AllUnits();
    TModelPeriodList& model = plan.ModelPeriods().AllUnits();
    TStockPeriodList& stock = plan.StockPeriods().AllUnits();
    TDSMGroup& pasture = Pasture();
    for (const DSMRow& row : rows) {
        TLandPeriodSet* landSet = land.GetMonthByCode(row.code, row.third);
        TModelPeriodSet* modelSet = model.GetMonthByCode(row.code, row.third);
        TStockPeriodSet* stockSet = stock.GetMonthByCode(row.code, row.third);
        // Finds the column again on each row; the first row creates it, which fixes the order of
        // the columns. A missing period set adds 0, so the row still gets its cell.
        const auto add = [&](std::string_view header2, std::string_view header3, TColType type,
                             float value) {
            pasture.FindOrCreate("", "", header2, header3, type, false)
                .GetCell(row.index)
                .Inc(value);
        };
        TDSMCol& date =
            pasture.FindOrCreate("Pasture data", "", "Date", "", TColType::ctString, false);
        pasture.Date = &date;
        date.GetCell(row.index).SetText(row.date);
        add("Farm size", "ha", TColType::ct1dp, landSet ? landSet->Data().Area().Pasture() : 0.0f);
        add("Growth", "kg DM/ha/d", TColType::ct1dp,
            modelSet ? modelSet->Data().Pasture().Growth().Net2().DailyPerGrazeHa() : 0.0f);
        // Solves a straight line for the digestibility: 10.385 gives (10.385 + 0.535) / 0.156 =
        // 70. The test encloses the whole formula, because a missing set put through it as 0 would
        // show about 3.4 instead of 0.
        add("Digest", "DMD%", TColType::ct1dp,
            landSet
                ? static_cast<float>(
                      (static_cast<double>(landSet->Data().PastureME().DailyPerGrazeHa()) + 0.535) /
                      0.156)
                : 0.0f);
        add("Cover", "kgDM/ha", TColType::ct0dp,
            modelSet ? modelSet->Data().Pasture().FinishCover() : 0.0f);
        const TDietField* demand = stockSet ? &stockSet->Data().OnFarm().All().Demand() : nullptr;
        add("Total Demand", "kgDM/ha/d", TColType::ct1dp,
            demand ? demand->Total().Removed().DM().DailyPerGrazeHa() : 0.0f);
        add("Supp. Demand", "kgDM/ha/day", TColType::ct1dp,
            demand ? demand->Supplement().Removed().DM().DailyPerGrazeHa() : 0.0f);
    }
    // Called after the rows, so these columns stand to the right of the computed ones.
    const auto placeholder = [&pasture](std::string_view header1, std::string_view header2,
                                        std::string_view header3) {
        pasture.FindOrCreate("", header1, header2, header3, TColType::ctString, false).Placeholder =
            true;
    };
    placeholder("MILKER", "Pregraz", "kg DM/ha");
    placeholder("", "Allow", "kg DM/cow\"kg DM/ha");
    placeholder("", "Residual", "DMD%");
    placeholder("", "Diet Dig", "kg DM/ha");
    placeholder("DRY COW", "Pregraz", "kg DM/cow");
    placeholder("", "Allow", "kg DM/ha");
    placeholder("", "Residual", "kg DM");
    placeholder("", "Total consumed", "");

    // The farm's milk and money; a month's money shared equally by its thirds.
    TPlanFinancialPeriodList& financial = plan.FinancialPeriods();
    TDSMGroup& farmGroup = Farm();
    for (const DSMRow& row : rows) {
        TMilkPeriodSet* milkSet = milk.GetMonthByCode(row.code, row.third);
        // Money is read for the month as a whole, so its three rows see the same amounts and each
        // takes a third. An income of 30000 with feed costs of 12000 gives 10000 for Income and
        // 6000 for IOFC in each row. Milk is read by third and is not divided.
        TPlanFinancialPeriodSet* money = financial.GetMonthByCode(row.code, 0);
        const TMonthMilk* gross = milkSet ? &milkSet->Data().BestGrossMilk() : nullptr;
        double income = 0.0;
        double feedCosts = 0.0;
        if (money) {
            const TPlanFinancialData& data = money->Data();
            income = data.Stock().TotMilk().Dollars();
            feedCosts = data.Feed().GetCosts(TSharePart::shTot);
        }
        // Returns null for a placeholder, so a result may be dereferenced only when false is
        // passed. The placeholders are requested inside the loop to take their place between
        // Income and IOFC.
        const auto cell = [&](std::string_view header1, std::string_view header2, TColType type,
                              bool isPlaceholder) -> TDSMCell* {
            TDSMCol& col = farmGroup.FindOrCreate("", header1, header2, "", type, false);
            col.Placeholder = isPlaceholder;
            return isPlaceholder ? nullptr : &col.GetCell(row.index);
        };
        TDSMCol& date =
            farmGroup.FindOrCreate("Farm data", "", "Date", "", TColType::ctString, false);
        farmGroup.Date = &date;
        date.GetCell(row.index).SetText(row.date);
        cell("", "Litres", TColType::ct0dp, false)->Inc(gross ? gross->Litres().Total() : 0.0f);
        cell("", "Fat", TColType::ct0dp, false)->Inc(gross ? gross->Fat().Total() : 0.0f);
        cell("", "Prot", TColType::ct0dp, false)->Inc(gross ? gross->Protein().Total() : 0.0f);
        cell("", "Income", TColType::ct0dp, false)->Inc(static_cast<float>(income / 3.0));
        cell("FEED COSTS ($)", "Milkers", TColType::ctString, true);
        cell("", "Dries", TColType::ctString, true);
        cell("", "Youngsters", TColType::ctString, true);
        cell("", "IOFC", TColType::ct0dp, false)
            ->Inc(static_cast<float>((income - feedCosts) / 3.0));
        cell("", "Days", TColType::ct0dp, false)->Inc(static_cast<float>(row.days));
    }

    // The display range's totals.
    TDSMGroup& general = General();
    // Overwrites the cell, unlike the adding lambda of the pasture rows. A caption and type
    // already laid out reuse that column; others are appended.
    const auto value = [&general](std::string_view caption, TColType type, double amount) {
        general.FindOrCreate(caption, "", "", "", type, false)
            .GetCell(0)
            .SetValue(static_cast<float>(amount));
    };
    const auto zero = [&general](std::string_view caption) {
        general.FindOrCreate(caption, "", "", "", TColType::ctString, false).Placeholder = true;
    };
    // With an empty display range the defaults apply and the columns are still laid out with
    // zeros.
    const DSMTotals totals = months.Count() > 0 ? dsmDisplayTotals(plan) : DSMTotals{};
    value("Farm size", TColType::ct0dp, plan.Blocks().GetAreaTotal(-1));
    value("Herd size peak milk", TColType::ct0dp, totals.peakMilked);
    value("Litres", TColType::ct0dp, totals.litres);
    value("Fat", TColType::ct0dp, totals.fat);
    value("Protein", TColType::ct0dp, totals.protein);
    // Has to come before the values that share its captions, which then land in its columns, and
    // before the feeds below, since it sets the pointers FindFeed1 returns.
    general.BuildStandardColumns3();
    value("Pasture used (t DM/ha)", TColType::ct2dp, totals.pastureUsed);
    value("Nitrogen", TColType::ct0dp, totals.nitrogen);
    // Adds instead of setting, as several supplements can share one column.
    for (const auto& [feed, tonnes] : totals.fed)
        if (TDSMCol* col = general.FindFeed1(*feed))
            col->GetCell(0).Inc(static_cast<float>(tonnes));
    value("Milk Income ($)", TColType::ct0dp, totals.milkIncome);
    value("Concentrates ($)", TColType::ct0dp, totals.concentrates);
    value("Fodder ($)", TColType::ct0dp, totals.fodder);
    value("Nitrogen ($)", TColType::ct0dp, totals.nitrogenCost);
    value("Agistment ($)", TColType::ct0dp, totals.agistment);
    // With the space and "($)" these are columns of their own, separate from the "Crop1" to
    // "Crop5" laid out above for the feed.
    for (int c = 1; c <= 5; ++c) zero("Crop " + std::to_string(c) + " ($)");
    zero("IOFC ($)");
    zero("Cow costs ($)");
    value("Operating Profit ($)", TColType::ct0dp, totals.operatingProfit);
    for (const char* caption :
         {"Cow potential", "Part. factor", "Hay conserved", "Haylage conserved"})
        zero(caption);
    // Adds up the crops over the pastoral blocks whose feed is silage; a crop without a feed is
    // passed over. A yield of 45000 counts as 45.
    double silage = 0.0;
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TCropList& crops = blocks.GetBlock(b)->Crops();
        for (int c = 0; c < crops.Count(); ++c) {
            const TCrop& crop = *crops.GetCrop(c);
            if (const TFeed* feed = crop.Feed(); feed && feed->IsSilage())
                silage += static_cast<double>(crop.RawYieldDM()) / 1000.0;
        }
    }
    value("Silage conserved", TColType::ct1dp, silage);
    // Asking for the cell creates it without a text, so the column shows blank and, not being a
    // placeholder, is listed with the others.
    general.FindOrCreate("Nitrogen applications", "", "", "", TColType::ctString, false).GetCell(0);
    value("Total Operating Expenses ($)", TColType::ct0dp, totals.totalOperating);
}

}  // namespace verdane
