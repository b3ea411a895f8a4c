/*
 * Builds, totals, names and streams the expense budget of one season. The constructor creates the
 * 35 lines from a constant table, and the index of a line in that table is also its place in the
 * line array, the child table's accessors and the stream orders. Totals are derived: a request
 * adds up the group's members for one month code, working out inner groups first, and leaves the
 * result in a slot kept by the year. The legacy reader must take the fields in exactly the order
 * the writer puts them, with branches for older file versions.
 */
#include "finance/ExpenseYear.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "finance/ExpenseField.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpenseTiming.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace verdane {

// The character registered here is the one Code() returns, so the two have to change together.
const ClassInfo& TExpenseYear::Info = RegisterClass<TExpenseYear>("TExpenseYear", '%');

namespace {

// One row per line, placed by its expense_line index. The frequency and first month reach the
// line's timing only when the frequency is not monthly, and the report rows here and in the group
// table together cover 0 to 43 without a repeat.
struct LineInfo {
    const char* key;
    const char* caption;
    TExpModel model;
    TExpFreq frequency;
    std::int32_t from;
    int reportRow;
};

// The 35 lines in child order.
constexpr LineInfo Lines[TExpenseYear::InternalCount] = {
    {"Wages", "Wages", TExpModel::emNone, TExpFreq::efMonth, 7, 0},
    {"MgtWage", "Management Wage", TExpModel::emNone, TExpFreq::efMonth, 7, 1},
    {"Health", "Animal Health", TExpModel::emHealth, TExpFreq::efMonth, 7, 3},
    {"Breeding", "Breeding", TExpModel::emBreeding, TExpFreq::efMonth, 7, 4},
    {"ShedCost", "Farm Dairy", TExpModel::emShed, TExpFreq::efMonth, 7, 5},
    {"Electricity", "Electricity", TExpModel::emNone, TExpFreq::efMonth, 7, 6},
    {"Conservation", "Pasture Conserved", TExpModel::emCons, TExpFreq::efMonth, 7, 8},
    {"CashCrop", "Cash Crop", TExpModel::emCash, TExpFreq::efMonth, 7, 9},
    {"FeedCrop", "Feed Crop", TExpModel::emForage, TExpFreq::efMonth, 7, 10},
    {"BoughtFeed", "Bought Feed", TExpModel::emBoughtFeed, TExpFreq::efMonth, 7, 11},
    {"CalfFeed", "Calf Feed", TExpModel::emCalfFeed, TExpFreq::efMonth, 7, 12},
    {"Grazing", "Grazing", TExpModel::emGrazing, TExpFreq::efMonth, 7, 14},
    {"RunOff", "Run-Off Lease", TExpModel::emNone, TExpFreq::efMonth, 7, 15},
    {"RunOffAdj", "Owned Run-Off Adjustment", TExpModel::emNone, TExpFreq::efMonth, 7, 16},
    {"FertExclN", "Fertiliser (Excl. N)", TExpModel::emNone, TExpFreq::efSixMonth, 10, 18},
    {"Nitrogen", "Nitrogen", TExpModel::emNitrogen, TExpFreq::efMonth, 7, 19},
    {"Irrigation", "Irrigation", TExpModel::emNone, TExpFreq::efMonth, 7, 20},
    {"Regrassing", "Regrassing", TExpModel::emRegrassing, TExpFreq::efMonth, 7, 21},
    {"WeedPest", "Weed & Pest", TExpModel::emNone, TExpFreq::efMonth, 7, 22},
    {"Vehicles", "Vehicles", TExpModel::emNone, TExpFreq::efMonth, 7, 23},
    {"Fuel", "Fuel", TExpModel::emNone, TExpFreq::efMonth, 7, 24},
    {"RMLand", "R&M Land & Buildings", TExpModel::emNone, TExpFreq::efMonth, 7, 25},
    {"RMPlant", "R&M Plant & Equipment", TExpModel::emNone, TExpFreq::efMonth, 7, 26},
    {"Freight", "Freight", TExpModel::emNone, TExpFreq::efMonth, 7, 27},
    {"Misc", "Other Expenses", TExpModel::emNone, TExpFreq::efMonth, 7, 28},
    {"Admin", "Administration", TExpModel::emNone, TExpFreq::efMonth, 7, 30},
    {"Insurance", "Insurance", TExpModel::emNone, TExpFreq::efSixMonth, 7, 31},
    {"ACC", "ACC", TExpModel::emNone, TExpFreq::efSixMonth, 7, 32},
    {"Rates", "Rates", TExpModel::emNone, TExpFreq::efQuarter, 7, 33},
    {"Depreciation", "Depreciation", TExpModel::emNone, TExpFreq::efMonth, 7, 35},
    {"Lease", "Rent/Lease", TExpModel::emNone, TExpFreq::efMonth, 7, 37},
    {"Interest", "Interest", TExpModel::emNone, TExpFreq::efMonth, 7, 38},
    {"Principal", "Principal", TExpModel::emNone, TExpFreq::efMonth, 7, 39},
    {"Drawings", "Drawings", TExpModel::emNone, TExpFreq::efMonth, 7, 40},
    {"Taxation", "Taxation", TExpModel::emNone, TExpFreq::efMonth, 7, 41},
};

using namespace expense_line;

// These values index both the table in groupInfo and m_totals, so a new group needs its table row
// at the same position and a larger slot array.
enum Group : int {
    TotWages,
    TotStock,
    TotFeed,
    TotGrazing,
    TotWorking,
    TotOverheads,
    TotOperating,
    TotOther,
    TotExpenses
};

// A member of a group total: a line, or (with isTotal) another group total.
struct Member {
    // The meaning depends on isTotal: 0 is the Wages line when it is false and the Total Wages
    // group when it is true.
    int index;
    bool isTotal = false;
};

// A group may list only groups that do not lead back to it, because total() follows the members
// recursively; in this table each inner group stands before the group that uses it.
struct GroupInfo {
    const char* caption;
    int reportRow;
    std::initializer_list<Member> members;
};

// The group is used as an index without a check, so callers must pass 0 to 8.
const GroupInfo& groupInfo(int group) {
    static const GroupInfo groups[9] = {
        {"Total Wages", 2, {{Wages}, {MgtWage}}},
        {"Total Stock", 7, {{Health}, {Breeding}, {ShedCost}, {Electricity}}},
        {"Total Feed", 13, {{Conservation}, {CashCrop}, {FeedCrop}, {BoughtFeed}, {CalfFeed}}},
        {"Total Grazing & Run-Off", 17, {{Grazing}, {RunOff}, {RunOffAdj}}},
        {"Total Other Farm Working",
         29,
         {{FertExclN},
          {Nitrogen},
          {Irrigation},
          {Regrassing},
          {WeedPest},
          {Vehicles},
          {Fuel},
          {RMLand},
          {RMPlant},
          {Freight},
          {Misc}}},
        {"Total Overheads", 34, {{Admin}, {Insurance}, {ACC}, {Rates}}},
        {"Total Operating Expenses",
         36,
         {{TotWages, true},
          {TotStock, true},
          {TotFeed, true},
          {TotGrazing, true},
          {TotWorking, true},
          {TotOverheads, true},
          {Depreciation}}},
        {"Total Other Expenses", 42, {{Lease}, {Interest}, {Principal}, {Drawings}, {Taxation}}},
        {"Total Expenses", 43, {{TotOperating, true}, {TotOther, true}}},
    };
    return groups[group];
}

// The lines of the legacy stream before Lease, in their stored order; Misc comes last of all.
constexpr int LegacyOrder[] = {
    Wages,      MgtWage,    Health,   Breeding, ShedCost,    Electricity, Conservation, CashCrop,
    FeedCrop,   BoughtFeed, CalfFeed, Grazing,  RunOff,      RunOffAdj,   FertExclN,    Nitrogen,
    Irrigation, Regrassing, WeedPest, Vehicles, Fuel,        RMLand,      RMPlant,      Freight,
    Admin,      Insurance,  ACC,      Rates,    Depreciation};
// These six lines are written after all the others, and Misc closes the stream although its child
// index is 24. Reordering either array changes the file layout for both the writer and the reader.
constexpr int LegacyTail[] = {Lease, Interest, Principal, Drawings, Taxation, Misc};

// Files before 6602 hold a retired line after each of these.
bool followedByRetiredLine(int line) {
    // Seven lines answer true, so a file before 6602 holds seven extra records among the 29 of
    // LegacyOrder, and one more in version 6343.
    return line == MgtWage || line == Electricity || line == CalfFeed || line == RunOffAdj ||
           line == Freight || line == Rates || line == Depreciation;
}

// The same eleven lines that have a model other than emNone in the line table; a line that gains
// or loses a model cost there has to be changed here too.
constexpr int ModelPricedLines[] = {Health,   Breeding, ShedCost,   Conservation,
                                    CashCrop, FeedCrop, BoughtFeed, CalfFeed,
                                    Grazing,  Nitrogen, Regrassing};

// The record is read into a temporary field and dropped, which moves the stream to the next line
// that is still kept. Skipping this call would make every later line read from the wrong position.
void readRetiredLine(TExpenseYear& year, MemoryStream& s) {
    TExpenseField retired(&year);
    // Declared after the field, so it is released before the field is destroyed.
    const SuppressGuard quiet(retired);
    retired.ReadStream(s);
}

std::string twoDigits(std::int32_t n) {
    // Adding 100 before the second remainder keeps the result in 0 to 99 for negative numbers as
    // well: -1 gives 99, 2013 gives 13 and 2000 gives 0, which is then padded to "00".
    const std::int32_t last = ((n % 100) + 100) % 100;
    return (last < 10 ? "0" : "") + std::to_string(last);
}

// The two-year tag of older names, NN/MM with MM = NN + 1.
std::string tagOf(int first) {
    // For 9 this gives "09/10", padded on both sides so that it matches the tag as written in a
    // name.
    return twoDigits(first) + "/" + twoDigits(first + 1);
}

}  // namespace

// The result moves on with the first of July: 30 June 2013 goes back to December 2012 and gives
// 2012, while 1 July 2013 goes back to January 2013 and gives 2013.
std::int32_t CurrentSeasonYear() {
    int year = 0, month = 0, day = 0;
    DecodeDate(IncMonth(Now(), -6), year, month, day);
    return year;
}

// Fills every slot of FLines, which line() dereferences without a check, so nothing may ask for a
// line before the loop has reached it. The model's defaults are set last, still under the guard.
TExpenseYear::TExpenseYear(TUndoObject* parent)
    : TFarmObject(parent), FModel(std::make_unique<TExpenseModel>(this)), FLifetimeID(this) {
    // Creation values are no change of the tree.
    const SuppressGuard quiet(*this);
    for (int i = 0; i < InternalCount; ++i) {
        const LineInfo& info = Lines[i];
        auto field = std::make_unique<TExpenseField>(this, info.caption);
        field->SetModelState(info.model);
        if (info.frequency != TExpFreq::efMonth) {
            // The frequency has to be set before the first month, because changing it puts From
            // back to July. For FertExclN the reverse order would lose its October start (10) and
            // leave 7.
            field->Timing().SetFrequency(info.frequency);
            field->Timing().SetFrom(info.from);
        }
        FLines[static_cast<std::size_t>(i)] = std::move(field);
    }
    FModel->SetDefault();
}

// Defined here, where TExpenseField and TExpenseModel are complete types; the header only
// forward-declares them, and the unique_ptr members need the full types to delete what they own.
TExpenseYear::~TExpenseYear() = default;

// Gives the child table a plain function for each array slot. The cast is unchecked, so the owner
// handed in must be a TExpenseYear.
template <int Index>
TUndoObject* TExpenseYear::lineChild(TUndoObject& owner) {
    return static_cast<TExpenseYear&>(owner).FLines[Index].get();
}

// Extends the inherited table and is built once, on the first call. The number of a line is its
// index plus 4, from Wages (0, number 4) to Taxation (34, number 38), and the template argument
// must be that same index.
const ChildTable& TExpenseYear::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {
                                      {"SystemDNZ", 1, &ChildOf<&TExpenseYear::FSystemDNZ>},
                                      {"Year", 2, &ChildOf<&TExpenseYear::FYear>},
                                      {"Model", 3, &ChildOf<&TExpenseYear::FModel>},
                                      {"LifetimeID", 99, &ChildOf<&TExpenseYear::FLifetimeID>},
                                      {"Wages", 4, &lineChild<0>},
                                      {"MgtWage", 5, &lineChild<1>},
                                      {"Health", 6, &lineChild<2>},
                                      {"Breeding", 7, &lineChild<3>},
                                      {"ShedCost", 8, &lineChild<4>},
                                      {"Electricity", 9, &lineChild<5>},
                                      {"Conservation", 10, &lineChild<6>},
                                      {"CashCrop", 11, &lineChild<7>},
                                      {"FeedCrop", 12, &lineChild<8>},
                                      {"BoughtFeed", 13, &lineChild<9>},
                                      {"CalfFeed", 14, &lineChild<10>},
                                      {"Grazing", 15, &lineChild<11>},
                                      {"RunOff", 16, &lineChild<12>},
                                      {"RunOffAdj", 17, &lineChild<13>},
                                      {"FertExclN", 18, &lineChild<14>},
                                      {"Nitrogen", 19, &lineChild<15>},
                                      {"Irrigation", 20, &lineChild<16>},
                                      {"Regrassing", 21, &lineChild<17>},
                                      {"WeedPest", 22, &lineChild<18>},
                                      {"Vehicles", 23, &lineChild<19>},
                                      {"Fuel", 24, &lineChild<20>},
                                      {"RMLand", 25, &lineChild<21>},
                                      {"RMPlant", 26, &lineChild<22>},
                                      {"Freight", 27, &lineChild<23>},
                                      {"Misc", 28, &lineChild<24>},
                                      {"Admin", 29, &lineChild<25>},
                                      {"Insurance", 30, &lineChild<26>},
                                      {"ACC", 31, &lineChild<27>},
                                      {"Rates", 32, &lineChild<28>},
                                      {"Depreciation", 33, &lineChild<29>},
                                      {"Lease", 34, &lineChild<30>},
                                      {"Interest", 35, &lineChild<31>},
                                      {"Principal", 36, &lineChild<32>},
                                      {"Drawings", 37, &lineChild<33>},
                                      {"Taxation", 38, &lineChild<34>},
                                  });
    return table;
}

// The year's parent is the list and the list's parent is the plan, so the name is looked up two
// levels above. The stored name plays no part here; it is read through StoredName.
std::string TExpenseYear::Name() const {
    std::string name;
    if (const TUndoObject* list = Parent())
        if (const auto* plan = dynamic_cast<const TStoreObject*>(list->Parent()))
            name = plan->Name();
    const std::string range = YearRangeAsString();
    return range.empty() ? name : name + " " + range;
}

// The range check belongs here because line() indexes the array directly.
TExpenseField& TExpenseYear::GetInternalField(int i) const {
    if (i < 0 || i >= InternalCount) throw ListIndexError(i);
    return line(i);
}

// Returns the group's one slot, not a copy. The next request for the same group overwrites it, and
// so does a request for an outer group that contains it: a Total Feed reference taken for one
// month shows another month's amounts after GetTotExpenses is called for that month. Callers
// should read what they need before asking again.
TExpenseField& TExpenseYear::total(int group, std::int32_t c) {
    const GroupInfo& info = groupInfo(group);
    auto& slot = m_totals[static_cast<std::size_t>(group)];
    // The field is made once and then reused, so its address stays the same for the life of the
    // year; only its amounts change.
    if (!slot) {
        slot = std::make_unique<TExpenseField>(this, info.caption);
        slot->SetIsTotal(true);
    }
    // Summed in double and narrowed to float once at the end, so that rounding does not build up
    // with each member.
    double perHa = 0.0, perCow = 0.0, perMS = 0.0, perLitre = 0.0, sum = 0.0;
    for (const Member& member : info.members) {
        // An inner group is worked out for the same month code before its five amounts are read,
        // so the outer sum cannot pick up figures left from an earlier month.
        const TExpenseField& field = member.isTotal ? total(member.index, c) : line(member.index);
        perHa += field.GetPerHa(c);
        perCow += field.GetPerCow(c);
        perMS += field.GetPerMS(c);
        perLitre += field.GetPerLitre(c);
        sum += field.GetTotal(c);
    }
    slot->SetTotals(static_cast<float>(perHa), static_cast<float>(perCow),
                    static_cast<float>(perMS), static_cast<float>(perLitre),
                    static_cast<float>(sum));
    return *slot;
}

TExpenseField& TExpenseYear::GetTotWages(std::int32_t c) {
    return total(TotWages, c);
}
TExpenseField& TExpenseYear::GetTotStock(std::int32_t c) {
    return total(TotStock, c);
}
TExpenseField& TExpenseYear::GetTotFeed(std::int32_t c) {
    return total(TotFeed, c);
}
TExpenseField& TExpenseYear::GetTotGrazing(std::int32_t c) {
    return total(TotGrazing, c);
}
TExpenseField& TExpenseYear::GetTotWorking(std::int32_t c) {
    return total(TotWorking, c);
}
TExpenseField& TExpenseYear::GetTotOverheads(std::int32_t c) {
    return total(TotOverheads, c);
}
TExpenseField& TExpenseYear::GetTotOperating(std::int32_t c) {
    return total(TotOperating, c);
}
TExpenseField& TExpenseYear::GetTotOther(std::int32_t c) {
    return total(TotOther, c);
}
// Reaches every other group through Total Operating Expenses and Total Other Expenses, so one call
// refreshes all nine slots for c.
TExpenseField& TExpenseYear::GetTotExpenses(std::int32_t c) {
    return total(TotExpenses, c);
}

// Lines are searched first and returned as they stand, without using c; only a total is computed
// for it. Row 13 matches no line, so the second loop finds Total Feed there.
TExpenseField* TExpenseYear::GetReportField(std::int32_t c, int i) {
    for (int l = 0; l < InternalCount; ++l)
        if (Lines[l].reportRow == i) return &line(l);
    for (int g = 0; g < 9; ++g)
        if (groupInfo(g).reportRow == i) return &total(g, c);
    return nullptr;
}

// Only the second year is shortened, so 1999 gives "1999-00".
std::string TExpenseYear::YearRangeAsString() const {
    const std::int32_t year = Year();
    if (year <= 1000) return {};
    return std::to_string(year) + "-" + twoDigits(year + 1);
}

std::string TExpenseYear::DateRangeAsString() const {
    // Widened to 64 bits so that adding one cannot overflow, whatever year is stored.
    const std::int64_t year = Year();
    if (year < 1000) return {};
    return "(Jun " + std::to_string(year) + " - May " + std::to_string(year + 1) + ")";
}

void TExpenseYear::SetModelFlags() {
    for (const int l : ModelPricedLines) line(l).SetDenom(TExpDenom::edModel);
}

// Skipped for a year not in use, when no TFarm is found above it, and while the farm is loading,
// when values are being set by the reader and not by an edit.
void TExpenseYear::Change() {
    TFarmObject::Change();
    if (!m_inUse) return;
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (farm && !farm->Loading()) farm->TouchFinancial();
}

// The steps build on each other: "Cant 09/10" loses its tag, then the blank left behind, and only
// then equals "Cant" and becomes "Canterbury". A region is replaced only when it is the whole
// remaining name.
std::string TExpenseYear::OldName() const {
    std::string name = StoredName();
    for (int first = 6; first <= 14; ++first) {
        const std::string tag = tagOf(first);
        if (const std::size_t at = name.find(tag); at != std::string::npos)
            name.erase(at, tag.size());
    }
    const std::size_t begin = name.find_first_not_of(' ');
    // A name of blanks alone has no first character to keep; without this case substr would throw
    // on npos.
    name = begin == std::string::npos ? std::string()
                                      : name.substr(begin, name.find_last_not_of(' ') - begin + 1);
    if (const std::size_t at = name.find("_DNZF_"); at != std::string::npos) name.erase(at, 6);
    static constexpr std::pair<std::string_view, std::string_view> Regions[] = {
        {"Nth", "Northland"},        {"WaiBOP", "Waikato"},
        {"Tara", "Taranaki"},        {"HBMana", "Hawkes Bay/Manawatu"},
        {"WestCoast", "West Coast"}, {"Cant", "Canterbury"},
        {"Sth", "Southland"}};
    for (const auto& [old, region] : Regions)
        if (name == old) return std::string(region);
    return name;
}

// The order of the search decides, not the place in the name: "08/09 07/08" gives 2007 because
// 07/08 is tried first. "Nth 09/10" gives 2009.
std::int32_t TExpenseYear::OldYear() const {
    const std::string name = StoredName();
    for (int first = 6; first <= 14; ++first)
        if (name.find(tagOf(first)) != std::string::npos) return 2000 + first;
    return 0;
}

void TExpenseYear::ReadStream2(MemoryStream& s) {
    // Has to come before the read, since clearing afterwards would wipe an identity that the input
    // had just supplied.
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
}

char TExpenseYear::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TFarmObject::ReadJSON(s);
}

// The layout has no count or tags of its own at this level, so position alone tells the reader
// what comes next. The lifetime identity is not written in this form.
void TExpenseYear::WriteStream(MemoryStream& s) {
    TFarmObject::WriteStream(s);
    FSystemDNZ.WriteStream(s);
    FYear.WriteStream(s);
    FModel->WriteStream(s);
    for (const int l : LegacyOrder) line(l).WriteStream(s);
    for (const int l : LegacyTail) line(l).WriteStream(s);
}

void TExpenseYear::ReadStream(MemoryStream& s) {
    FLifetimeID.Clear();
    const std::int16_t version = ReadFileVersion();
    TFarmObject::ReadStream(s);
    FSystemDNZ.ReadStream(s);
    if (version >= 6602) {
        FYear.ReadStream(s);
        FModel->ReadStream(s);
    } else {
        // Files before 6602 hold neither a year nor model rates at this point, so nothing is read
        // from the stream here and the model keeps what it had.
        FYear.SetValue(CurrentSeasonYear());
    }
    for (const int l : LegacyOrder) {
        line(l).ReadStream(s);
        if (version >= 6602) continue;
        // Version 6343 has two retired records after Rates: this one and the one that every file
        // before 6602 has there.
        if (l == expense_line::Rates && version == 6343) readRetiredLine(*this, s);
        if (followedByRetiredLine(l)) readRetiredLine(*this, s);
    }
    if (version > 6602)
        for (const int l : LegacyTail) line(l).ReadStream(s);
}

}  // namespace verdane
