/*
 * Keeps decay percentages by month, either for the whole month (sub-code 0) or for its thirds (1
 * to 3), and turns them into daily amounts. A block's list holds the entered records; the plan's
 * list holds averages that Build derives from the blocks. Edits made on the plan's list are passed
 * to the block lists, and edits on a block's list clear the plan's intact flag so that Build works
 * again. Each record also carries dates derived from its codes, which must be recomputed whenever
 * a code changes, is read or is undone.
 */
#include "pasture/DecayList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FarmObject.h"
#include "Common/MonthCode.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"

#include <algorithm>
#include <limits>

namespace verdane {

const ClassInfo& TDecayRecord::Info = RegisterClass<TDecayRecord>("TDecayRecord");
const ClassInfo& TDecayList::Info = RegisterClass<TDecayList>("TDecayList");

// TDecayRecord ---------------------------------------------------------------------------------

TDecayRecord::TDecayRecord(TUndoObject* parent)
    : TUndoObject(parent), FMonthCode(this), FSubCode(this), FDecayPct(this) {}

const ChildTable& TDecayRecord::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"MonthCode", 0, &ChildOf<&TDecayRecord::FMonthCode>},
                                   {"SubCode", 1, &ChildOf<&TDecayRecord::FSubCode>},
                                   {"DecayPct", 2, &ChildOf<&TDecayRecord::FDecayPct>}});
    return table;
}

// The dates depend on both codes, so this setter and SetSubCode each recompute them.
void TDecayRecord::SetMonthCode(std::int32_t code) {
    FMonthCode.SetValue(code);
    UpdateDates();
}

void TDecayRecord::SetSubCode(std::int32_t subCode) {
    FSubCode.SetValue(subCode);
    UpdateDates();
}

// -1 stands for no percentage. The negated test also catches NaN, which fails all ordered
// comparisons: -5 and NaN give -1, 120 gives 100, and 35 is unchanged.
float TDecayRecord::BoundedDecayPct(float pct) {
    if (!(pct >= 0.0f)) return -1.0f;
    return std::min(pct, 100.0f);
}

// A stored percentage outside 0 to 100 is brought into bounds as it is read.
void TDecayRecord::boundReadPct() {
    const float pct = FDecayPct.Value();
    if (const float bounded = BoundedDecayPct(pct); bounded != pct) FDecayPct.SetValue(bounded);
}

// Spreads the period's loss evenly over its days: a cover of 2000 at 15 percent over 10 days gives
// 2000 * 15 / 1000 = 30 a day. A record without dates has no days and gives 0, which avoids
// dividing by zero.
float TDecayRecord::DailyDecay() const {
    return FDays > 0 ? FCover * DecayPct() / (static_cast<float>(FDays) * 100.0f) : 0.0f;
}

void TDecayRecord::UpdateDates() {
    const std::int32_t code = MonthCode();
    // Code 0 returns before the dates are touched, so they keep their present values.
    if (code == 0) return;
    const std::int32_t month = MonthCodeMonth(code);
    const std::int32_t year = MonthCodeYear(code);
    const std::int32_t subCode = SubCode();
    // A stored code that names no month or third gets no dates rather than failing the read.
    if (month < 1 || month > 12 || year < 1 || year > 9999 || subCode < 0 || subCode > 3) {
        FDate1 = FDate2 = FDays = 0;
        return;
    }
    FDate1 = SubMonthStartDateInt(code, subCode);
    FDate2 = SubMonthEndDateInt(code, subCode);
    // Both end dates belong to the period, hence the 1: dates 101 to 110 are 10 days.
    FDays = FDate2 - FDate1 + 1;
}

// Reading fills the values without passing through the setters, so the bounds and the dates are
// applied afterwards.
void TDecayRecord::ReadStream2(MemoryStream& s) {
    TUndoObject::ReadStream2(s);
    boundReadPct();
    UpdateDates();
}

char TDecayRecord::ReadJSON(MemoryStream& s) {
    const char end = TUndoObject::ReadJSON(s);
    boundReadPct();
    UpdateDates();
    return end;
}

// The dates are not restored with the codes; they are worked out again once the base class has put
// the codes back.
void TDecayRecord::Undo(double backTo) {
    TUndoObject::Undo(backTo);
    UpdateDates();
}

namespace {

// Gives null when the object has no farm that offers a calendar, so callers must test the result.
TCalendar* farmCalendar(const TUndoObject* object) {
    auto* farm = dynamic_cast<FarmAccess*>(FindFarm(object));
    return farm ? farm->FarmCal() : nullptr;
}

}  // namespace

// TDecayList -----------------------------------------------------------------------------------

TDecayList::TDecayList(TUndoObject* parent) : TUndoList(parent, &TDecayRecord::Info) {}

TPlan* TDecayList::plan() const {
    for (TUndoObject* o = Parent(); o; o = o->Parent())
        if (auto* found = dynamic_cast<TPlan*>(o)) return found;
    return nullptr;
}

// Runs the edit on the Decay list of each pastoral block of the plan, and does nothing when the
// list is not under a plan.
template <class Edit>
void TDecayList::forEachBlockList(Edit edit) {
    TPlan* owner = plan();
    if (!owner) return;
    const TPastoralBlockList& blocks = owner->Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) edit(blocks.GetBlock(b)->Decay());
}

TDecayRecord* TDecayList::GetRecord(int index) const {
    return static_cast<TDecayRecord*>(GetItem(index));
}

TDecayRecord* TDecayList::GetByCode(std::int32_t code, std::int32_t subCode) const {
    for (int i = 0; i < Count(); ++i) {
        TDecayRecord* record = GetRecord(i);
        if (record->MonthCode() == code && record->SubCode() == subCode) return record;
    }
    return nullptr;
}

// -1 can mean either no record or a record without a percentage; GetHasDecay tells the two apart.
float TDecayList::GetDecayPct(std::int32_t code, std::int32_t subCode) const {
    const TDecayRecord* record = GetByCode(code, subCode);
    return record ? record->DecayPct() : -1.0f;
}

bool TDecayList::GetHasDecay(std::int32_t code, std::int32_t subCode) const {
    return GetByCode(code, subCode) != nullptr;
}

// Does not check for a record with the same codes; SetDecayPct has already looked for one and
// bounded the percentage.
TDecayRecord& TDecayList::addRecord(std::int32_t code, std::int32_t subCode, float pct) {
    auto* record = static_cast<TDecayRecord*>(AddItem());
    record->SetMonthCode(code);
    record->SetSubCode(subCode);
    record->SetDecayPct(pct);
    return *record;
}

void TDecayList::SetDecayPct(std::int32_t code, std::int32_t subCode, float pct) {
    // An edit of the plan's list goes to the blocks instead. During Build the flag lets the same
    // call write to the plan's list itself.
    if (FIsPlan && !FBuilding) {
        forEachBlockList([&](TDecayList& list) { list.SetDecayPct(code, subCode, pct); });
        return;
    }
    pct = TDecayRecord::BoundedDecayPct(pct);
    if (TDecayRecord* record = GetByCode(code, subCode)) {
        if (pct != record->DecayPct()) InvalidatePlanDecay();
        record->SetDecayPct(pct);
        return;
    }
    InvalidatePlanDecay();
    addRecord(code, subCode, pct);
    // A month is held either whole or in thirds: a new whole-month record removes thirds 1 to 3,
    // and a new third removes the whole-month record but leaves the other thirds. These calls only
    // delete, so they do not lead back into this method.
    if (subCode <= 0) {
        for (std::int32_t third = 1; third <= 3; ++third) SetHasDecay(code, third, false);
    } else {
        SetHasDecay(code, 0, false);
    }
    InvalidatePlanDecay();
}

void TDecayList::SetHasDecay(std::int32_t code, std::int32_t subCode, bool hasDecay) {
    if (FIsPlan && !FBuilding) {
        forEachBlockList([&](TDecayList& list) { list.SetHasDecay(code, subCode, hasDecay); });
        return;
    }
    if (hasDecay == GetHasDecay(code, subCode)) return;
    if (hasDecay) {
        // Marks the period as present with no percentage yet; SetDecayPct creates the record and
        // removes the ones it conflicts with.
        SetDecayPct(code, subCode, -1.0f);
    } else {
        for (int i = Count() - 1; i >= 0; --i) {
            const TDecayRecord* record = GetRecord(i);
            if (record->MonthCode() == code && record->SubCode() == subCode) {
                DeleteItem(i);
                break;
            }
        }
    }
    InvalidatePlanDecay();
}

// The first record whose dates include the day answers, with both end dates counted. -1 means that
// no record covers the day, while 0 can be a real result.
float TDecayList::GetDecayOn(std::int32_t date) const {
    for (int i = 0; i < Count(); ++i) {
        const TDecayRecord* record = GetRecord(i);
        if (record->Date1() <= date && date <= record->Date2()) return record->DailyDecay();
    }
    return -1.0f;
}

void TDecayList::InvalidatePlanDecay() {
    // The plan's list must not invalidate itself, or the writes made by Build would clear the flag
    // it has just set.
    if (FIsPlan) return;
    if (TPlan* owner = plan()) owner->Decay().SetIntact(false);
}

namespace {

// Clears the building flag however the rebuild ends.
class BuildingGuard {
public:
    explicit BuildingGuard(bool& building) : m_building(building) { m_building = true; }
    ~BuildingGuard() { m_building = false; }
    BuildingGuard(const BuildingGuard&) = delete;
    BuildingGuard& operator=(const BuildingGuard&) = delete;

private:
    bool& m_building;
};

}  // namespace

void TDecayList::Build() {
    if (!FIsPlan || FIntact) return;
    // Set before the early returns below, so a plan without blocks or calendar keeps an empty list
    // and is not rebuilt on each call until the flag is cleared.
    FIntact = true;
    BuildingGuard building(FBuilding);
    // A derived copy of the blocks' records: remaking it is no edit of the farm.
    SuppressGuard quiet(*this);
    ClearWithoutUndo();
    TPlan* owner = plan();
    if (!owner) return;
    const TPastoralBlockList& blocks = owner->Blocks().PastoralList();
    if (blocks.Count() == 0) return;
    const TCalendar* calendar = farmCalendar(this);
    if (!calendar) return;
    const TMonthList& months = calendar->Run()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        for (std::int32_t subCode = 0; subCode <= 3; ++subCode) {
            // A period enters the plan's list only when all blocks have a record for it; the first
            // block without one ends the scan and the period is skipped.
            bool everyBlock = true;
            double weighted = 0.0;
            double plain = 0.0;
            double area = 0.0;
            for (int b = 0; b < blocks.Count() && everyBlock; ++b) {
                TPastoralBlock& block = *blocks.GetBlock(b);
                const TDecayRecord* record = block.Decay().GetByCode(code, subCode);
                if (!record) {
                    everyBlock = false;
                    break;
                }
                // Percentages are weighted by area: 10 on an area of 30 and 20 on an area of 10
                // give (300 + 200) / 40 = 12.5. The plain sum serves when the total area is zero
                // and would give 15 here.
                weighted += static_cast<double>(record->DecayPct()) * block.Area();
                plain += record->DecayPct();
                area += block.Area();
            }
            if (!everyBlock) continue;
            // Blocks without area weigh equally rather than dividing by nothing.
            const float mean = area > 0.0 ? static_cast<float>(weighted / area)
                                          : static_cast<float>(plain / blocks.Count());
            // FBuilding is set, so both calls act on this list: the first adds the record and the
            // second gives it the mean.
            SetHasDecay(code, subCode, true);
            SetDecayPct(code, subCode, mean);
        }
    }
}

// Keeps the records of the given month itself. Codes can be compared as numbers because a year
// counts 100, so a later month has the larger code.
void TDecayList::DropAfter(std::int32_t code) {
    DeleteItems([code](const TUndoObject& item) {
        return static_cast<const TDecayRecord&>(item).MonthCode() > code;
    });
}

void TDecayList::DropBefore(std::int32_t code) {
    DeleteItems([code](const TUndoObject& item) {
        return static_cast<const TDecayRecord&>(item).MonthCode() < code;
    });
}

// Adds 100 to the code for each year, so 202406 moved by 2 becomes 202606. The sum is made in 64
// bits so that the range test sees the true value, and SetMonthCode then recomputes the dates.
void TDecayList::MoveYear(std::int32_t years) {
    for (int i = 0; i < Count(); ++i) {
        TDecayRecord* record = GetRecord(i);
        const std::int64_t moved =
            static_cast<std::int64_t>(record->MonthCode()) + static_cast<std::int64_t>(years) * 100;
        // A stored code so far out that it would wrap stays where it is.
        if (moved < std::numeric_limits<std::int32_t>::min() ||
            moved > std::numeric_limits<std::int32_t>::max())
            continue;
        record->SetMonthCode(static_cast<std::int32_t>(moved));
    }
}

// Fills the last months of this farm's run from the source's records, matching by calendar month.
// Periods the source month lacks are removed first, then those it has are copied with their
// percentages; a month with no counterpart in the source is left alone.
void TDecayList::Extend(const TDecayList& source, std::int32_t months) {
    const TCalendar* calendar = farmCalendar(this);
    const TCalendar* sourceCalendar = farmCalendar(&source);
    if (!calendar || !sourceCalendar) return;
    const TMonthList& run = calendar->Run()->Months();
    // A run of 24 months extended by 12 starts at index 12; when months exceeds the run, the start
    // is held at 0.
    for (int m = std::max(0, run.Count() - months); m < run.Count(); ++m) {
        const TMonth* month = run.GetMonth(m);
        const TMonth* from = sourceCalendar->Run()->GetSecondLastByCalMonth(month->Month());
        if (!from) continue;
        const std::int32_t code = month->Code();
        const std::int32_t sourceCode = from->Code();
        for (std::int32_t subCode = 0; subCode <= 3; ++subCode)
            if (!source.GetHasDecay(sourceCode, subCode)) SetHasDecay(code, subCode, false);
        for (std::int32_t subCode = 0; subCode <= 3; ++subCode)
            if (source.GetHasDecay(sourceCode, subCode))
                SetDecayPct(code, subCode, source.GetDecayPct(sourceCode, subCode));
    }
}

}  // namespace verdane
