/*
 * Models dated nitrogen applications on a pastoral block, and the list that totals, rescales,
 * copies and stores them. An application turns its rate, area, response and days into daily growth
 * and takes its cost from an entered figure or from the expense plan; the list adds these up by
 * day, month or display range. Setters ignore or limit values outside their range, while reading
 * fills the fields directly and leaves the check to afterRead, which every read path of the list
 * ends with. The binary form has no field names, so its write and read orders must agree, with the
 * file version deciding which fields are present.
 */
#include "land/NitrogenList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/HalfMonths.h"
#include "Common/MonthCode.h"
#include "Common/StoredValueError.h"
#include "farm/Blocks.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "land/CropList.h"
#include "land/LandPeriodListSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const ClassInfo& TNitrogen::Info = RegisterClass<TNitrogen>("TNitrogen", 'N');
const ClassInfo& TNitrogenList::Info = RegisterClass<TNitrogenList>("TNitrogenList");

namespace {

// Legacy gates of the application body.
constexpr std::int16_t NitrogenReservedAbove = 6302;
constexpr std::int16_t DateAbove = 6135;
constexpr std::int16_t NitrogenPaddocksAbove = 6371;
constexpr std::int16_t NitrogenAreaAbove = 5550;
constexpr std::int16_t NitrogenMapPosAbove = 6314;
// The "From" gates are tested with >= and the "Above" gates with >. Version 6338 already holds a
// cost value, while version 6302 still lacks the reserved integer.
constexpr std::int16_t NitrogenCostValueFrom = 6338;
constexpr std::int16_t NitrogenCostFullFrom = 6356;

// Inclusive. SetDays accepts 1 to 199; a stored count may also be 0, which gives no response.
constexpr std::int32_t MaxDays = 199;

// `list` is the application's parent and the block is one step above it. Outside a pastoral block
// the answer is nullptr, and the application has no paddock list to link to.
TUndoList* nitrogenBlockPaddocks(TUndoObject* list) {
    auto* block = list ? dynamic_cast<TPastoralBlock*>(list->Parent()) : nullptr;
    return block ? &block->Paddocks().List() : nullptr;
}

// The cast relies on this being installed on FFertType alone. Values other than 0 and 1 give an
// empty label.
std::string fertTypeLabel(const TUndoObject& sender) {
    switch (static_cast<const TUndoByte&>(sender).Value()) {
        case 0:
            return "Unassigned";
        case 1:
            return "Urea";
        default:
            return "";
    }
}

bool isWinter(const TNitrogen& application) {
    const std::int32_t month = MonthCodeMonth(application.MonthCode());
    return month >= 6 && month <= 8;
}

}  // namespace

// Reads the first number after an "NPK" marker: "NPK 27:5:5" gives 27. The answer is -1 without a
// marker and 0 when a marker has no usable number, and UnknownType depends on that difference. The
// marker must be all upper or all lower case.
std::int32_t NitrogenAnalysisOf(std::string_view comment) {
    std::size_t at = comment.find("NPK");
    if (at == std::string_view::npos) at = comment.find("npk");
    if (at == std::string_view::npos) return -1;
    std::string digits;
    for (std::size_t i = at + 3; i < comment.size(); ++i) {
        const char c = comment[i];
        // Spaces are skipped between digits too, so "NPK 2 7" reads as 27.
        if (c == ' ') continue;
        if (c >= '0' && c <= '9') {
            digits += c;
            continue;
        }
        // Colons and an S are passed over only before the first digit, as in "NPK: 20"; after it
        // they end the number.
        if ((c == ':' || c == 'S' || c == 's') && digits.empty()) continue;
        break;
    }
    // Too many digits do not read as a number.
    if (digits.empty() || digits.size() > 9) return 0;
    // Nine digits make at most 999999999, which fits a 32-bit int, so the conversion cannot
    // overflow.
    return std::stoi(digits);
}

// TNitrogen ------------------------------------------------------------------------------------

TNitrogen::TNitrogen(TUndoObject* parent)
    : TLandEvent(parent),
      FArea(this),
      FDays(this),
      FDate1(this),
      FRate(this),
      FResponse(this),
      FMapPos1(nullptr),
      FComment(this),
      FFertType(this),
      FPaddocks(std::make_unique<TPaddockPointerList>(this)),
      FActualCost(this) {
    FPaddocks->SetDataList(nitrogenBlockPaddocks(parent));
    FDays.SetValue(61);
    // A new application starts in the display range's first September. Without a farm there is no
    // calendar to ask, and the date stays as it was constructed.
    if (Farm()) FDate1.SetValue(Cal()->Display()->GetFirstByCalMonth(9));
    FRate.SetValue(40.0f);
    FResponse.SetValue(10.0f);
    FFertType.SetOnGetLabel(&fertTypeLabel);
}

TNitrogen::~TNitrogen() = default;

const ChildTable& TNitrogen::Children() {
    static const ChildTable table(TLandEvent::Children(),
                                  {{"Area", 1, &ChildOf<&TNitrogen::FArea>},
                                   {"Comment", 2, &ChildOf<&TNitrogen::FComment>},
                                   {"Date", 3, &ChildOf<&TNitrogen::FDate1>},
                                   {"Days", 4, &ChildOf<&TNitrogen::FDays>},
                                   {"ActualCost", 5, &ChildOf<&TNitrogen::FActualCost>},
                                   {"Rate", 6, &ChildOf<&TNitrogen::FRate>},
                                   {"Response", 7, &ChildOf<&TNitrogen::FResponse>},
                                   {"MapPos", 8, &ChildOf<&TNitrogen::FMapPos1>},
                                   {"Paddocks", 9, &ChildOf<&TNitrogen::FPaddocks>},
                                   {"FertType", 12, &ChildOf<&TNitrogen::FFertType>},
                                   {"LifetimeID", 13, &ChildOf<&TNitrogen::FLifetimeID>}});
    return table;
}

TPastoralBlock* TNitrogen::pastoralBlock() const {
    return dynamic_cast<TPastoralBlock*>(Block());
}

float TNitrogen::Area() const {
    // While paddocks are linked, their total is the area and replaces any value given to SetArea.
    // It is stored from this const getter, but only when it differs, so plain reads do not write.
    // After the paddocks are removed, the last total read remains.
    if (FPaddocks->Count() > 0) {
        const float paddocks = FPaddocks->Area();
        if (paddocks != FArea.Value()) FArea.SetValue(paddocks);
    }
    return FArea.Value();
}

// Set the dates first: the room left depends on the largest crop area between them. With a block
// of 100 and 30 in crop, 70 is left; a request for 90 becomes 70, and a band at 20 moves to 0 so
// that it ends at 70.
void TNitrogen::SetArea(float area) {
    TPastoralBlock* block = pastoralBlock();
    if (!block) {
        FArea.SetValue(std::max(area, 0.0f));
        return;
    }
    const float left = block->Area() - block->Crops().MaxCropAreaBetween(Date1(), Date2());
    area = std::max(std::min(area, left), 0.0f);
    if (MapPos1() + area > left) SetMapPos1(left - area);
    FArea.SetValue(area);
}

void TNitrogen::SetDate2(double date) {
    // The last day is inclusive: day 100 to day 160 makes 61 days. A date that gives fewer than 1
    // or more than 199 days is ignored and the old length stays.
    const std::int64_t days = Round(date - Date1()) + 1;
    if (days >= 1 && days <= MaxDays) SetDays(static_cast<std::int32_t>(days));
}

void TNitrogen::SetDays(std::int32_t days) {
    if (days < 1 || days > MaxDays) return;
    FDays.SetValue(days);
}

void TNitrogen::SetRate(float rate) {
    // Values out of range are ignored, not limited: 100 leaves the old rate in place, and so does
    // NaN. Zero is accepted and means no response.
    if (rate >= 0.0f && rate < 100.0f) FRate.SetValue(rate);
}

void TNitrogen::SetResponse(float response) {
    // Unlike the rate, a response of zero is refused.
    if (response > 0.0f && response < 100.0f) FResponse.SetValue(response);
}

std::int32_t TNitrogen::SubCode() const {
    return DateToSubCode(DateInt1());
}

std::string TNitrogen::DatedCaption() const {
    return "[" + FormatDateTime("mmm yy", Date1()) + "]   " + Name();
}

std::string TNitrogen::Date1AsString() const {
    return "[" + FormatDateTime("mmm yy", Date1()) + "]";
}

int TNitrogen::BlockIndex() const {
    TPastoralBlock* block = pastoralBlock();
    TPlan* plan = block ? block->owningPlan() : nullptr;
    return plan ? plan->Blocks().PastoralList().IndexOf(block) : -1;
}

bool TNitrogen::CostApplies() const {
    return Farm() && Date1() >= Cal()->Run()->StartDate();
}

float TNitrogen::ModelCost() const {
    // An application that starts before the run has no modelled cost, but BestCost still answers
    // an entered one.
    if (!CostApplies()) return 0.0f;
    TPastoralBlock* block = pastoralBlock();
    TPlan* plan = block ? block->owningPlan() : nullptr;
    TExpensePlan* expenses = plan ? plan->ExpensePlan() : nullptr;
    if (!expenses) return 0.0f;
    // Priced in the expense year nearest the month of the last day, not of the first.
    TExpenseYear* year = expenses->Years().GetNearestByCode(MonthCode2());
    return Amount() * year->Model().Nitrogen().Value();
}

float TNitrogen::BestCost() const {
    // Tests whether a cost was entered, not its size, so an entered cost of zero overrides the
    // model.
    return FActualCost.Exists() ? FActualCost.Value() : ModelCost();
}

bool TNitrogen::respondsOn(double date) const {
    // The zero-day test also protects the division in GetGrowthOn, which calls this first.
    if (Rate() == 0.0f || Days() == 0 || !InScope()) return false;
    // Lets a response that runs past the end of a long-term run carry over to its beginning. In a
    // 12-month run from 1 July, an application on 1 June for 61 days is later than 10 July; moved
    // on a year, that date is day 39 and responds. A run of 18 months moves the date by 12, as
    // only whole years count.
    if (LongTerm() && Date1() > date) date = IncMonth(date, (Cal()->Run()->Count() / 12) * 12);
    const std::int64_t day = Round(date - Date1());
    // Days are counted from 0, so 61 days respond on days 0 to 60.
    return day >= 0 && day < Days();
}

float TNitrogen::GetGrowthOn(double date) const {
    if (!respondsOn(date)) return 0.0f;
    // The whole response is spread evenly: rate 40 on an area of 10 with response 10 is 4000, or
    // about 65.6 a day over 61 days.
    return Rate() * Area() * Response() / static_cast<float>(Days());
}

float TNitrogen::GetGrowthAreaOn(double date) const {
    return respondsOn(date) ? Area() : 0.0f;
}

// True when the response was over more than six months before the run starts; the list's writers
// leave such applications out. For a run from 1 July the limit is 1 January, so one of 61 days
// from 1 October, over by 1 December, is dropped. Without a farm the answer is false and
// everything is written.
bool TNitrogen::Prior() const {
    if (!Farm()) return false;
    return IncMonth(Cal()->Run()->StartDate(), -6) > Date1() + Days();
}

bool TNitrogen::UnknownType() const {
    // A comment with a marker but no number gives 0 and counts as known; only a missing marker
    // gives -1.
    return FertType() == TFertType::ftUnassigned && NitrogenAnalysisOf(Comment()) < 0;
}

float TNitrogen::UreaProportion() const {
    switch (FertType()) {
        case TFertType::ftUrea:
            return 1.0f;
        case TFertType::ftOther:
            return 0.0f;
        default:
            // An unassigned type is judged by its comment: "NPK 46:0:0" counts as all urea, "NPK
            // 27:5:5" as none. A comment without a marker gives -1 and so also 0.
            return NitrogenAnalysisOf(Comment()) > 40 ? 1.0f : 0.0f;
    }
}

void TNitrogen::WriteStream(MemoryStream& s) {
    // Fills the reserved integer that ReadStream reads and drops; without it the later fields
    // would be read from the wrong place.
    s.WriteInt32(0);
    TStoreObject::WriteStream(s);
    FDate1.WriteStream(s);
    FDays.WriteStream(s);
    FRate.WriteStream(s);
    FResponse.WriteStream(s);
    FPaddocks->WriteStream(s);
    FArea.WriteStream(s);
    FMapPos1.WriteStream(s);
    FComment.WriteStream(s);
    FActualCost.WriteStream(s);
}

// Each gate must match what files of that version hold, as one field too many or too few shifts
// all that follow. Fields that an older file lacks keep their values from before the read.
void TNitrogen::ReadStream(MemoryStream& s) {
    const std::int16_t version = ReadFileVersion();
    FLifetimeID.Clear();
    if (version > NitrogenReservedAbove) s.ReadInt32();
    TStoreObject::ReadStream(s);
    if (version > DateAbove) FDate1.ReadStream(s);
    FDays.ReadStream(s);
    // Older files store the length in half-months: 4 becomes 60.8, rounded to 61 days, and 14
    // becomes 213, which is cut to 199. The start date follows the length here, also as a
    // half-month.
    if (version <= DateAbove) {
        // Half-months to days. A count too long for the limit takes the longest response the
        // limit allows, not the half-month count.
        const std::int64_t converted = Round(static_cast<double>(Days()) * 15.2);
        if (converted > MaxDays)
            FDays.SetValue(MaxDays);
        else
            SetDays(static_cast<std::int32_t>(converted));
        const std::int32_t half = s.ReadInt32();
        if (half < 1 || half > HalfMonthCount)
            throw StoredValueError("a nitrogen application's half-month out of range (" +
                                       std::to_string(half) + "; 1 to " +
                                       std::to_string(HalfMonthCount) + ")",
                                   this);
        // Two half-months make a month: 17 and 18 both give (half + 1) / 2 = 9, September. The odd
        // one starts on the 1st and the even one 15 days later, on the 16th. The run must hold
        // that month to supply a year.
        const TMonth* month = Farm() ? Cal()->Run()->GetCalMonth((half + 1) / 2) : nullptr;
        if (!month)
            throw StoredValueError("a nitrogen application's half-month (" + std::to_string(half) +
                                       ") in a month the run does not hold",
                                   this);
        FDate1.SetValue(month->StartDate() + (half % 2 == 0 ? 15 : 0));
    }
    FRate.ReadStream(s);
    FResponse.ReadStream(s);
    if (version <= DateAbove) {
        // The list is not kept, but it has to be read to bring the stream to the next field.
        TUndoIntegerList retired(nullptr);
        retired.ReadStream(s);
    }
    if (version > NitrogenPaddocksAbove) FPaddocks->ReadStream(s);
    if (version > NitrogenAreaAbove) FArea.ReadStream(s);
    if (version > NitrogenMapPosAbove) {
        FMapPos1.ReadStream(s);
        FComment.ReadStream(s);
    }
    if (version >= NitrogenCostFullFrom) {
        FActualCost.ReadStream(s);
    } else if (version >= NitrogenCostValueFrom) {
        FActualCost.ReadValueOnly(s);
        // These versions stored a value with no sign of whether it was entered. It is read to keep
        // the stream in step and then marked as not existing, so BestCost falls back on the
        // modelled cost.
        FActualCost.SetExists(false);
    }
}

void TNitrogen::ReadStream2(MemoryStream& s) {
    // Cleared before the generic read and not after it, so that an ID read through the
    // "LifetimeID" child is not wiped.
    FLifetimeID.Clear();
    TLandEvent::ReadStream2(s);
}

char TNitrogen::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TLandEvent::ReadJSON(s);
}

// TNitrogenList --------------------------------------------------------------------------------

TNitrogenList::TNitrogenList(TUndoObject* parent) : TLandEventList(parent, &TNitrogen::Info) {}

TPastoralBlock* TNitrogenList::Block() const {
    return dynamic_cast<TPastoralBlock*>(Parent());
}

void TNitrogenList::Change() {
    if (Suppressed()) return;
    TLandEventList::Change();
    TouchVisible();
}

TUndoObject* TNitrogenList::AddItem() {
    // The name is chosen before the item joins the list, so the newcomer cannot affect the choice.
    const std::string name = UniqueName("Nitrogen ", true);
    TUndoObject* added = TLandEventList::AddItem();
    static_cast<TNitrogen*>(added)->SetName(name);
    Change();
    return added;
}

TUndoObject* TNitrogenList::CreateItemForRead(MemoryStream&, bool) {
    // Does not go through AddItem, so no name is made up for an item about to be read.
    return Add(ItemClass()->Create(this));
}

TNitrogen& TNitrogenList::FindOrCreateNitrogen(std::int32_t code) {
    for (int i = 0; i < Count(); ++i) {
        TNitrogen& application = *GetNitrogen(i);
        // Only auto-created applications are reused, so one entered by hand in the same month is
        // not overwritten.
        if (application.MonthCode() == code && application.AutoCreated()) return application;
    }
    const TMonth* month = Cal()->Run()->GetMonthByCode(code);
    if (!month) throw Error("No run month " + std::to_string(code));
    auto& application = *static_cast<TNitrogen*>(AddItem());
    application.SetDate1(month->StartDate());
    // Replaces the constructor's rate of 40, so the application gives no growth until the caller
    // sets a rate.
    application.SetRate(0.0f);
    application.SetName("1 " + month->ShortCaption());
    application.SetAutoCreated(true);
    return application;
}

float TNitrogenList::GetGrowthOn(double date) const {
    float growth = 0.0f;
    for (int i = 0; i < Count(); ++i) growth += GetNitrogen(i)->GetGrowthOn(date);
    return growth;
}

// Areas are simply added, so land under two responding applications counts twice.
float TNitrogenList::GetGrowthAreaOn(double date) const {
    float area = 0.0f;
    for (int i = 0; i < Count(); ++i) area += GetNitrogen(i)->GetGrowthAreaOn(date);
    return area;
}

float TNitrogenList::GetNAreaAppliedOn(double date) const {
    float area = 0.0f;
    for (int i = 0; i < Count(); ++i)
        if (GetNitrogen(i)->Date1() == date) area += GetNitrogen(i)->Area();
    return area;
}

float TNitrogenList::GetNAmountAppliedOn(double date) const {
    float amount = 0.0f;
    for (int i = 0; i < Count(); ++i)
        if (GetNitrogen(i)->Date1() == date) amount += GetNitrogen(i)->Amount();
    return amount;
}

// Books the full response on the first day, where GetGrowthOn spreads it over the application's
// days.
float TNitrogenList::GetNResponseAppliedOn(double date) const {
    float response = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        const TNitrogen& application = *GetNitrogen(i);
        if (application.Date1() == date) response += application.Amount() * application.Response();
    }
    return response;
}

float TNitrogenList::TotAmount() const {
    float amount = 0.0f;
    for (int i = 0; i < Count(); ++i) amount += GetNitrogen(i)->Amount();
    return amount;
}

// This and TotAmountNonWinter use the same June to August test, so each application falls in
// exactly one of the two totals.
float TNitrogenList::TotAmountWinter() const {
    float amount = 0.0f;
    for (int i = 0; i < Count(); ++i)
        if (isWinter(*GetNitrogen(i))) amount += GetNitrogen(i)->Amount();
    return amount;
}

float TNitrogenList::TotAmountNonWinter() const {
    float amount = 0.0f;
    for (int i = 0; i < Count(); ++i)
        if (!isWinter(*GetNitrogen(i))) amount += GetNitrogen(i)->Amount();
    return amount;
}

// The area of all the plan's pastoral blocks, not just this list's own block; 0 outside a plan.
float TNitrogenList::pastoralArea() const {
    TPastoralBlock* block = Block();
    TPlan* plan = block ? block->owningPlan() : nullptr;
    return plan ? plan->Blocks().PastoralList().TotalArea() : 0.0f;
}

void TNitrogenList::SetTotAmount(float amount) {
    // Read once before the loop, since each SetRate changes what TotAmount would answer. Going
    // from 2000 to 3000 turns a rate of 40 into 60. SetRate ignores a result of 100 or more, and
    // that application keeps its old rate.
    const float total = TotAmount();
    if (total > 0.0f) {
        for (int i = 0; i < Count(); ++i)
            GetNitrogen(i)->SetRate(GetNitrogen(i)->Rate() * amount / total);
        return;
    }
    const TMonthList& months = Cal()->Run()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        // With nothing to scale, the amount goes on the run's first September; a run without one
        // is left unchanged.
        if (months.GetMonth(m)->Month() != 9) continue;
        TNitrogen& application = FindOrCreateNitrogen(months.GetMonth(m)->Code());
        application.SetArea(pastoralArea());
        // Divides by the area read back, because SetArea may have limited it to the room in the
        // block. An amount of 4000 on 100 gives a rate of 40.
        if (application.Area() > 0.0f) application.SetRate(amount / application.Area());
        return;
    }
}

void TNitrogenList::SetTotAmountNonWinter(float amount) {
    const float total = TotAmountNonWinter();
    if (total > 0.0f) {
        for (int i = 0; i < Count(); ++i) {
            TNitrogen& application = *GetNitrogen(i);
            // Winter applications are left as they are, and `total` leaves them out too, so the
            // scaling fits the rest.
            if (!isWinter(application)) application.SetRate(application.Rate() * amount / total);
        }
        return;
    }
    const TMonthList& months = Cal()->Run()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t month = months.GetMonth(m)->Month();
        if (month != 11 && month != 3) continue;
        TNitrogen& application = FindOrCreateNitrogen(months.GetMonth(m)->Code());
        application.SetArea(pastoralArea());
        // Half the amount goes to each month. In a 12-month run with one November and one March,
        // 4000 on an area of 100 gives a rate of 20 in both.
        if (application.Area() > 0.0f) application.SetRate(amount / (application.Area() * 2));
    }
}

float TNitrogenList::Cost() const {
    float cost = 0.0f;
    for (int i = 0; i < Count(); ++i) cost += GetNitrogen(i)->BestCost();
    return cost;
}

float TNitrogenList::GetCostByMonth(std::int32_t code, std::int32_t subCode) const {
    float cost = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        const TNitrogen& application = *GetNitrogen(i);
        // Sub-code 0 stands for the whole month; another value limits the sum to that part of it.
        if (application.MonthCode() == code && (subCode == 0 || application.SubCode() == subCode))
            cost += application.BestCost();
    }
    return cost;
}

float TNitrogenList::DisplayAmount() const {
    const TMonthRange& display = *Cal()->Display();
    float amount = 0.0f;
    // The first day alone decides: an application that starts before the display range is left out
    // even if its response reaches into it.
    for (int i = 0; i < Count(); ++i)
        if (display.GetDateInRange(GetNitrogen(i)->Date1())) amount += GetNitrogen(i)->Amount();
    return amount;
}

float TNitrogenList::DisplayCost() const {
    const TMonthRange& display = *Cal()->Display();
    float cost = 0.0f;
    for (int i = 0; i < Count(); ++i)
        if (display.GetDateInRange(GetNitrogen(i)->Date1())) cost += GetNitrogen(i)->BestCost();
    return cost;
}

std::string TNitrogenList::QAString() const {
    TPastoralBlock* block = Block();
    // An empty text when there is no block or no area to divide by.
    if (!block || block->Area() == 0.0f) return {};
    return FormatFloat("0", DisplayAmount() / block->Area());
}

// Stops at the first period where crops and nitrogen together exceed the block. FWarningMonth is
// set only when the answer is true, so read it only then.
bool TNitrogenList::PastureAreaExceeded() {
    TPastoralBlock* block = Block();
    if (!block) return false;
    TLandPeriodSet& periods = block->LandPeriods().AllUnits().All();
    for (int i = 0; i < periods.Count(); ++i) {
        TLandPeriod& period = *periods.GetPeriod(i);
        const TAreaData& area = period.Data().Area();
        // The 0.1 absorbs rounding in the summed areas: on a block of 50, a total of 50.05 passes
        // and 50.2 is reported. Periods without nitrogen are skipped, even when crops alone exceed
        // the block.
        if (area.Nitrogen() > 0.0f && area.RawCrop() + area.Nitrogen() > block->Area() + 0.1f) {
            FWarningMonth = FormatDateTime("mmm yy", period.StartDate());
            return true;
        }
    }
    return false;
}

TAuxList<TNitrogen>& TNitrogenList::Visible() {
    // Rebuilt when the list was marked stale or when the ranges or plan count in the key have
    // moved. The reference is to the cache itself, so a later call may refill it under a caller
    // still holding it.
    if (!FVisible.Intact() || !(m_visibleKey == rangeKey())) {
        m_visibleKey = rangeKey();
        FVisible.Clear();
        for (int i = 0; i < Count(); ++i)
            if (GetNitrogen(i)->Visible()) FVisible.Add(GetNitrogen(i));
        FVisible.SetIntact(true);
        FVisible.SortWith([](TNitrogen* a, TNitrogen* b) {
            // Start date, then length, then name, so that events with the same dates keep a steady
            // order.
            if (a->Date1() != b->Date1()) return a->Date1() < b->Date1() ? -1 : 1;
            if (a->Days() != b->Days()) return a->Days() < b->Days() ? -1 : 1;
            return a->Name().compare(b->Name());
        });
    }
    return FVisible;
}

void TNitrogenList::SortByDate() {
    Sort([](TUndoObject* a, TUndoObject* b) {
        const double d1 = static_cast<TNitrogen*>(a)->Date1();
        const double d2 = static_cast<TNitrogen*>(b)->Date1();
        return d1 < d2 ? -1 : (d1 > d2 ? 1 : 0);
    });
}

void TNitrogenList::SetDefaultMapPositions() {
    TPastoralBlock* block = Block();
    const float blockArea = block ? block->Area() : 0.0f;
    float position = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        TNitrogen& application = *GetNitrogen(i);
        // Stacks the bands upwards and starts again at 0 when the next would not fit. On a block
        // of 100, areas of 40, 40 and 30 are placed at 0, 40 and 0.
        if (position + application.Area() > blockArea) position = 0.0f;
        application.SetMapPos1(position);
        position += application.Area();
    }
}

// Fills the last `months` months of this run from the source's second-last occurrence of the same
// calendar month. A run of 24 with `months` 12 fills indexes 12 to 23; a larger `months` than the
// run holds starts at 0.
void TNitrogenList::Extend(TNitrogenList& source, std::int32_t months) {
    if (source.Count() == 0 || !Farm() || !source.Farm()) return;
    const TMonthRange& run = *Cal()->Run();
    const TMonthRange& sourceRun = *source.Cal()->Run();
    const int count = run.Count();
    for (int m = std::max(0, count - months); m < count; ++m) {
        const std::int32_t code = run.Months().GetMonth(m)->Code();
        const TMonth* sourceMonth = sourceRun.GetSecondLastByCalMonth(MonthCodeMonth(code));
        if (!sourceMonth) continue;
        const std::int32_t sourceCode = sourceMonth->Code();
        // Taken before copying, so that if the source is this same list, the copies added below
        // are not scanned in this pass.
        const int sourceCount = source.Count();
        for (int i = 0; i < sourceCount; ++i) {
            TNitrogen& original = *source.GetNitrogen(i);
            if (original.MonthCode() != sourceCode) continue;
            auto& copy = *static_cast<TNitrogen*>(AddItem());
            copy.Assign(original);
            // Assign brought the original's name with it, replacing the one from AddItem, so a
            // unique name is made again.
            copy.SetName(UniqueName(original.Name(), true));
            // Shifted by whole months, which keeps the application at its place within the month.
            copy.SetDate1(IncMonth(original.Date1(), MonthsBetweenCodes(sourceCode, code)));
            // With no paddocks linked, Area answers the copy's own stored value instead of a
            // paddock total.
            copy.Paddocks().Clear();
            copy.SetComment("");
        }
    }
}

void TNitrogenList::DropBefore(std::int32_t code) {
    // Judged by the last day's month, so an application that started earlier but still runs in
    // `code` is kept.
    deleteWhere([code](const TLandEvent& event) { return event.MonthCode2() < code; });
}

void TNitrogenList::MoveYear(std::int32_t years) {
    for (int i = 0; i < Count(); ++i)
        GetNitrogen(i)->SetDate1(IncMonth(GetNitrogen(i)->Date1(), years * 12));
}

void TNitrogenList::ResolvePaddocks() {
    for (int i = 0; i < Count(); ++i) GetNitrogen(i)->Paddocks().Resolve();
}

// Must leave out the same applications as WriteStream2 and count the same variable-length prefix,
// or the size would not match the bytes written.
std::size_t TNitrogenList::Size() const {
    std::uint32_t written = 0;
    std::size_t total = 0;
    for (int i = 0; i < Count(); ++i) {
        if (GetNitrogen(i)->Prior()) continue;
        ++written;
        total += GetNitrogen(i)->Size();
    }
    return total + static_cast<std::size_t>(SizeOfInt(written));
}

void TNitrogenList::WriteStream(MemoryStream& s) {
    std::int32_t written = 0;
    // The count comes first in the stream, so both loops must apply the same Prior test; otherwise
    // a reader would expect the wrong number of items.
    for (int i = 0; i < Count(); ++i) written += GetNitrogen(i)->Prior() ? 0 : 1;
    s.WriteInt32(written);
    for (int i = 0; i < Count(); ++i)
        if (!GetNitrogen(i)->Prior()) GetNitrogen(i)->WriteStream(s);
}

void TNitrogenList::WriteStream2(MemoryStream& s) {
    std::uint32_t written = 0;
    for (int i = 0; i < Count(); ++i) written += GetNitrogen(i)->Prior() ? 0 : 1;
    WriteInt(s, written);
    for (int i = 0; i < Count(); ++i)
        if (!GetNitrogen(i)->Prior()) GetNitrogen(i)->WriteStream2(s);
}

// The checks come before the purge: InScope compares dates, so a date out of range would otherwise
// be deleted quietly as out of scope instead of being reported.
void TNitrogenList::afterRead() {
    for (int i = 0; i < Count(); ++i) {
        const TNitrogen& application = *GetNitrogen(i);
        CheckStoredLandDate(application, "a nitrogen application", "date1", application.Date1());
        // Zero is let through, although SetDays refuses it, because respondsOn handles it as no
        // response.
        if (application.Days() < 0 || application.Days() > MaxDays)
            throw StoredValueError("a nitrogen application's response out of range (\"days\": " +
                                       std::to_string(application.Days()) + "; 0 to " +
                                       std::to_string(MaxDays) + ")",
                                   &application);
    }
    PurgeOutOfRange();
}

void TNitrogenList::ReadStream(MemoryStream& s) {
    TLandEventList::ReadStream(s);
    afterRead();
}

void TNitrogenList::ReadStream2(MemoryStream& s) {
    TLandEventList::ReadStream2(s);
    afterRead();
}

char TNitrogenList::ReadJSON(MemoryStream& s) {
    const char end = TLandEventList::ReadJSON(s);
    afterRead();
    return end;
}

}  // namespace verdane
