// The herd's operations on chosen groups of animals: flags and marks, drafting, dry-off and
// milking changes, matings laid as calvings and written back, forced calvings and the automatic
// dry-off rule.
#include "Common/SharedTypes.h"
#include "Common/UndoObject.h"
#include "herd/AutoDryOff.h"
#include "herd/DairyMating.h"
#include "herd/Herd.h"
#include "herd/MatingHistory.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/Purchase.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Random.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Scope.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace verdane {

namespace {

// With a count of 0 the mean is 0, so callers need no test of their own before the division when
// no animal matched.
std::int32_t roundedMean(double sum, double count) {
    return count > 0 ? static_cast<std::int32_t>(Round(sum / count)) : 0;
}

// The records of one mating by day while the herd writes its calvings back: the list's own
// FindOrCreateByDay walks every record for each calving. Answers as that does (the first record
// of the day, else a new one), so nothing else may add, remove or re-day the list's records
// meanwhile. Days beyond a span of MaxSpan are passed to the list's own look-up. The span only
// grows and never passes MaxSpan, so no record left out of it has a day inside it: an empty
// slot is a day without a record.
class RecordsByDay {
public:
    // Where several records share a day the slot keeps the first, as the test for an empty slot
    // refuses the later ones. Records for days 0, 5 and 5 fill two slots, and the third record
    // can't be reached through this index.
    explicit RecordsByDay(TMatingRecordList& records) : m_records(&records) {
        for (int i = 0; i < records.Count(); ++i) {
            TMatingRecord* record = records.Record(i);
            TMatingRecord** slot = slotOf(record->Day());
            if (slot && !*slot) *slot = record;
        }
    }
    TMatingRecordList* list() const { return m_records; }

    // The slot pointer leads into m_slots, which may move when the span grows, so it is used up
    // here before another slotOf call. Adding a record to the list leaves m_slots alone, so the
    // pointer still holds when the new record is stored through it.
    TMatingRecord& findOrCreate(std::int32_t day) {
        TMatingRecord** slot = slotOf(day);
        if (!slot) return *m_records->FindOrCreateByDay(day);
        if (!*slot) {
            *slot = m_records->Add();
            (*slot)->SetDay(day);
        }
        return **slot;
    }

private:
    static constexpr std::int64_t MaxSpan = 4096;

    // The day's place, the span grown to hold it; null when it would pass MaxSpan.
    TMatingRecord** slotOf(std::int32_t day) {
        if (m_slots.empty()) {
            m_first = day;
            m_slots.assign(1, nullptr);
            return &m_slots[0];
        }
        // The sums are done in 64 bits so that days far apart can't overflow before the span is
        // tested. With m_first 10 and five slots, last is 14; day 7 then needs 7 to 14, eight
        // slots.
        const std::int64_t last = m_first + static_cast<std::int64_t>(m_slots.size()) - 1;
        const std::int64_t from = std::min<std::int64_t>(m_first, day);
        const std::int64_t to = std::max<std::int64_t>(last, day);
        if (to - from + 1 > MaxSpan) return nullptr;
        // Slot i stands for day m_first + i, so room made at the front has to move m_first by the
        // same amount. With m_first 10 and day 7, three null slots go in, the record of day 10
        // moves from index 0 to 3, and day 7 gets index 0.
        if (day < m_first) {
            m_slots.insert(m_slots.begin(), static_cast<std::size_t>(m_first - day), nullptr);
            m_first = day;
        } else if (day > last) {
            m_slots.resize(static_cast<std::size_t>(day - m_first + 1), nullptr);
        }
        return &m_slots[static_cast<std::size_t>(day - m_first)];
    }

    // Borrowed, as are the records in m_slots: the list has to outlive this index.
    TMatingRecordList* m_records;
    std::int32_t m_first = 0;
    std::vector<TMatingRecord*> m_slots;
};

}  // namespace

void THerd::UnflagAll() {
    for (const auto& cell : FCells) cell->SetFlagged(false);
}

void THerd::UnmarkAll() {
    for (const auto& cell : FCells) cell->SetMarked(false);
}

void THerd::UnflagMarked() {
    for (const auto& cell : FCells)
        if (cell->Marked()) cell->SetFlagged(false);
}

// Flags are added and none cleared, so successive calls build a union: dry cells after
// FlagPregnant leaves the cells that are pregnant or dry. A fresh selection needs UnflagAll first.
void THerd::FlagByState(TDairyState l) {
    for (const auto& cell : FCells)
        if (cell->GetIsState(l)) cell->SetFlagged(true);
}

void THerd::FlagPregnant() {
    for (const auto& cell : FCells)
        if (cell->Pregnant()) cell->SetFlagged(true);
}

void THerd::FlagEmpty() {
    for (const auto& cell : FCells)
        if (!cell->Pregnant()) cell->SetFlagged(true);
}

void THerd::FlagEmptyDry() {
    for (const auto& cell : FCells)
        if (!cell->Pregnant() && !cell->Lactating()) cell->SetFlagged(true);
}

// The sum is of animals, not cells: two flagged cells of 12 and 8 give 20.
std::int32_t THerd::FlaggedNum() const {
    std::int32_t sum = 0;
    for (const auto& cell : FCells)
        if (cell->Flagged()) sum += cell->Number();
    return sum;
}

std::int32_t THerd::MarkedNum() const {
    std::int32_t sum = 0;
    for (const auto& cell : FCells)
        if (cell->Marked()) sum += cell->Number();
    return sum;
}

// For one state of the flags, the answers for true and false add up to FlaggedNum.
std::int32_t THerd::FlaggedNumByMark(bool mark) const {
    std::int32_t sum = 0;
    for (const auto& cell : FCells)
        if (cell->Flagged() && cell->Marked() == mark) sum += cell->Number();
    return sum;
}

std::int32_t THerd::NumberCalvedBefore(std::int32_t d) const {
    std::int32_t sum = 0;
    for (const auto& cell : FCells)
        if (cell->Flagged() && cell->GetCalvedBefore(d)) sum += cell->Number();
    return sum;
}

std::int32_t THerd::NumberCalvedAfter(std::int32_t d) const {
    std::int32_t sum = 0;
    for (const auto& cell : FCells)
        if (cell->Flagged() && cell->GetCalvedAfter(d)) sum += cell->Number();
    return sum;
}

// Day d itself counts as above, and NumberBelowLactDay takes strictly smaller days, so for the
// same d the two split the flagged animals without overlap.
std::int32_t THerd::NumberAboveLactDay(std::int32_t d) const {
    std::int32_t sum = 0;
    for (const auto& cell : FCells)
        if (cell->Flagged() && cell->LactDay() >= d) sum += cell->Number();
    return sum;
}

std::int32_t THerd::NumberBelowLactDay(std::int32_t d) const {
    std::int32_t sum = 0;
    for (const auto& cell : FCells)
        if (cell->Flagged() && cell->LactDay() < d) sum += cell->Number();
    return sum;
}

namespace {

// The flagged cell of that mark whose day (above 0) is the smallest, or with latest the largest;
// the first such cell in list order on a tie.
template <class Cells, class Day>
THerdCell* pickByDay(const Cells& cells, bool mark, bool latest, Day day) {
    THerdCell* best = nullptr;
    std::int32_t bestDay = 0;
    for (const auto& cell : cells) {
        if (!cell->Flagged() || cell->Marked() != mark) continue;
        const std::int32_t d = day(*cell);
        if (d > 0 && (!best || (latest ? d > bestDay : d < bestDay))) {
            best = cell.get();
            bestDay = d;
        }
    }
    return best;
}

// A cell without a mated calving gives 999999, which passes the test for days above 0. PickEarly
// therefore reaches such a cell only after those with a real calving day, while PickLate takes it
// ahead of them.
std::int32_t calvingDayOf(const THerdCell& cell) {
    return cell.LastCalvingDay1();
}
// Cells whose lactation day is 0 or less are passed over by pickByDay, so the lactation rules can
// run out of cells before the number asked for is reached.
std::int32_t lactDayOf(const THerdCell& cell) {
    return cell.LactDay();
}

}  // namespace

THerdCell* THerd::PickEarly(bool mark) const {
    return pickByDay(FCells, mark, false, calvingDayOf);
}

THerdCell* THerd::PickLate(bool mark) const {
    return pickByDay(FCells, mark, true, calvingDayOf);
}

THerdCell* THerd::PickLactLo(bool mark) const {
    return pickByDay(FCells, mark, false, lactDayOf);
}

THerdCell* THerd::PickLactHi(bool mark) const {
    return pickByDay(FCells, mark, true, lactDayOf);
}

// Walks the matching cells with a running sum until it reaches the number drawn, so larger cells
// are more likely to be picked. With cells of 3, 5 and 2 animals and r 6, the sums run 3, 8 and
// the second cell is picked.
THerdCell* THerd::PickRandom(bool mark) const {
    const std::int32_t total = FlaggedNumByMark(mark);
    const std::int32_t r = Random(total);
    std::int32_t sum = 0;
    for (const auto& cell : FCells) {
        if (!cell->Flagged() || cell->Marked() != mark) continue;
        // When the matching cells hold no animals the first of them is returned, not null, which
        // lets a caller mark it and move on.
        if (total == 0) return cell.get();
        sum += cell->Number();
        if (sum >= r && cell->Number() > 0) return cell.get();
    }
    return nullptr;
}

// Null ends the caller's loop. The weight and condition rules have no case here because
// MarkForDrafting settles them through the indexes before it picks cells.
THerdCell* THerd::pickCell(TDraftRule rule, bool mark) const {
    switch (rule) {
        case TDraftRule::drRandom:
            return PickRandom(mark);
        case TDraftRule::drEarly:
            return PickEarly(mark);
        case TDraftRule::drLate:
            return PickLate(mark);
        case TDraftRule::drLactLo:
            return PickLactLo(mark);
        case TDraftRule::drLactHi:
            return PickLactHi(mark);
        default:
            return nullptr;
    }
}

// Chooses among the flagged cells in two passes: ASell + AKeep animals are marked from the front
// of the rule's order, then the first AKeep are unmarked again. Keeping 10 and selling 20 by
// drEarly marks the 30 earliest and frees the 10 earliest, so the 11th to 30th stay marked.
// Earlier marks aren't cleared here, so they should be cleared beforehand.
void THerd::MarkForDrafting(std::int32_t AKeep, std::int32_t ASell, TDraftRule ARule) {
    const std::int32_t flagged = FlaggedNum();
    // Only ASell is capped, so keeping wins when there are too few animals. With 25 flagged, 10 to
    // keep and 20 to sell under the random rule, all 25 are marked, 10 are freed and 15 are left
    // to sell.
    ASell = std::min(ASell, flagged);
    if (ASell <= 0) return;
    // Every flagged animal; drAll is asked for no other case.
    if ((AKeep == 0 && ASell == flagged) || ARule == TDraftRule::drAll) {
        for (const auto& cell : FCells)
            if (cell->Flagged()) cell->SetMarked(true);
        return;
    }
    switch (ARule) {
        case TDraftRule::drLwtHi:
            FLwt.MarkTop(ASell + AKeep, true);
            FLwt.MarkTop(AKeep, false);
            return;
        case TDraftRule::drBCSHi:
            FBCS.MarkTop(ASell + AKeep, true);
            FBCS.MarkTop(AKeep, false);
            return;
        case TDraftRule::drLwtLo:
            FLwt.MarkBottom(ASell + AKeep, true);
            FLwt.MarkBottom(AKeep, false);
            return;
        case TDraftRule::drBCSLo:
            FBCS.MarkBottom(ASell + AKeep, true);
            FBCS.MarkBottom(AKeep, false);
            return;
        default:
            break;
    }
    RandSeedGuard seed(31101963u);
    if (ARule == TDraftRule::drRandom) {
        // Discards one to seven draws by the number of cells, then one to seven by ASell, so that
        // herds or drafts of different size can start at different places in the same sequence.
        // With 16 cells and 20 to sell, 3 and then 7 draws are dropped.
        for (int i = Count() % 7 + 1; i > 0; --i) Random();
        for (int i = ASell % 7 + 1; i > 0; --i) Random();
    }
    std::int32_t c = ASell + AKeep;
    while (c > 0 && GetNumber(TDairyState::dsAll) >= 1) {
        THerdCell* cell = pickCell(ARule, false);
        if (!cell) break;
        // The lines after this count on the cell holding just c animals once split. With c 12 and
        // picks of 8 and 10, the first is marked whole, c falls to 4, and the second is cut to 4.
        if (c < cell->Number()) SplitCell(cell, c, false);
        // Marking takes the cell out of the pool that pickCell searches, so the loop also moves on
        // past a cell of 0 animals, which leaves c as it was.
        cell->SetMarked(true);
        c -= cell->Number();
    }
    std::int32_t keep = AKeep;
    while (keep > 0 && GetNumber(TDairyState::dsAll) >= 1) {
        THerdCell* cell = pickCell(ARule, true);
        if (!cell) break;
        if (keep < cell->Number()) SplitCell(cell, keep, false);
        cell->SetMarked(false);
        keep -= cell->Number();
    }
}

// The indexes go first because their predicate reads the cells through plain pointers, and erasing
// from FCells destroys those cells. The calving list points into the cells too, so it is touched
// before they go.
void THerd::removeMarkedCells() {
    const auto marked = [](const THerdCell* cell) { return cell->Marked(); };
    FBCS.RemoveIf(marked);
    FLwt.RemoveIf(marked);
    FCalvings.Touch();
    std::erase_if(FCells, [](const std::unique_ptr<THerdCell>& cell) { return cell->Marked(); });
}

// Moves the marked cells into ASold as copies and then deletes the originals. ASold must be
// another herd, since it is cleared before the marked cells are read.
void THerd::DraftMarked(THerd& ASold, std::int32_t& AvgLactDay) {
    ASold.Clear();
    // A cell's lactation, pregnancy and conceptus weight follow its herd's day and birth weight,
    // so ASold needs both to match before its cells are asked for them.
    ASold.SetBirthWt(FBirthWt);
    ASold.SetDay(FDay);
    double lactating = 0;
    double lactDays = 0;
    for (const auto& cell : FCells) {
        if (!cell->Marked()) continue;
        ASold.Add()->Assign(*cell);
        // The average covers milking animals only, weighted by number: 30 at day 100, 10 at day
        // 200 and 20 dry give 5000 / 40, or 125. It is gathered here because removeMarkedCells
        // destroys the cells.
        if (cell->Lactating()) {
            lactating += cell->Number();
            lactDays += static_cast<double>(cell->Number()) * cell->LactDay();
        }
    }
    removeMarkedCells();
    FCache.TouchTodayOnwards();
    AvgLactDay = roundedMean(lactDays, lactating);
}

std::int32_t THerd::DryOffMarked(std::int32_t& AvgLactDay) {
    std::int32_t dried = 0;
    double lactDays = 0;
    for (const auto& cell : FCells) {
        if (!cell->Marked()) continue;
        // Read before DryOff, which deletes the calving that the lactation day is counted from. A
        // marked cell that was already dry returns 0 from DryOff and so has no weight in the
        // average.
        const std::int32_t lactDay = cell->LactDay();
        const std::int32_t n = cell->DryOff();
        dried += n;
        lactDays += static_cast<double>(n) * lactDay;
    }
    AvgLactDay = roundedMean(lactDays, dried);
    FCache.TouchTodayOnwards();
    // Once no cell with animals is milking, the once-a-day setting is cleared throughout the herd.
    // ReduceMarked can have set it on dry pregnant cells, which would otherwise start their next
    // lactation milked once a day.
    const bool anyLactating = std::any_of(FCells.begin(), FCells.end(), [](const auto& cell) {
        return cell->Number() > 0 && cell->Lactating();
    });
    if (!anyLactating)
        for (const auto& cell : FCells) cell->SetOnceADay(false);
    return dried;
}

// IncludeFutureBirths brings in dry pregnant cells whether marked or not, so that they calve into
// once-a-day milking. Both the result and the average count those dry animals too.
std::int32_t THerd::ReduceMarked(bool IncludeFutureBirths, std::int32_t& AvgLactDay) {
    std::int32_t changed = 0;
    double lactDays = 0;
    for (const auto& cell : FCells) {
        const bool eligible =
            cell->Marked() || (IncludeFutureBirths && cell->Pregnant() && !cell->Lactating());
        // Cells already on once a day are skipped, so the result is the number changed: 60 marked
        // animals with 20 already reduced give 40.
        if (!eligible || cell->OnceADay()) continue;
        cell->SetOnceADay(true);
        changed += cell->Number();
        lactDays += static_cast<double>(cell->Number()) * cell->LactDay();
    }
    AvgLactDay = roundedMean(lactDays, changed);
    TouchRepro();
    FCache.TouchTodayOnwards();
    return changed;
}

// The reverse of ReduceMarked, with the same choice of cells; those already milked twice a day are
// left out of the count and the average.
std::int32_t THerd::RestoreMarked(bool IncludeFutureBirths, std::int32_t& AvgLactDay) {
    std::int32_t changed = 0;
    double lactDays = 0;
    for (const auto& cell : FCells) {
        const bool eligible =
            cell->Marked() || (IncludeFutureBirths && cell->Pregnant() && !cell->Lactating());
        if (!eligible || !cell->OnceADay()) continue;
        cell->SetOnceADay(false);
        changed += cell->Number();
        lactDays += static_cast<double>(cell->Number()) * cell->LactDay();
    }
    AvgLactDay = roundedMean(lactDays, changed);
    TouchRepro();
    FCache.TouchTodayOnwards();
    return changed;
}

// Hands out each record's number to cells in list order, giving them a calving on PSC plus the
// record's day. The guard puts the order back with Sort1 and touches the cache on every way out
// after this point, exceptions included.
void THerd::ApplyMating(std::int32_t d, TDairyMating& AMating, std::int32_t ADryOffDay) {
    if (!AMating.Mated()) return;
    const OnExit finish([this] {
        Sort1();
        FCache.TouchTodayOnwards();
    });
    Sort2();
    TMatingSpread& spread = AMating.Spread();
    const std::int32_t psc = spread.PSC();
    TMatingRecordList& records = spread.Records();
    // The cursor runs on from one record to the next, so a cell that was given a calving or passed
    // over isn't offered to a later record of this mating.
    int cursor = 0;
    for (int r = 0; r < records.Count(); ++r) {
        TMatingRecord& record = *records.Record(r);
        const std::int32_t calvingDay = psc + record.Day();
        if (calvingDay <= ADryOffDay) continue;
        std::int32_t n = record.Number();
        while (n > 0 && cursor < Count()) {
            THerdCell* cell = GetCell(cursor);
            if (cell->GetPregnantOn(calvingDay) || cell->GetAnyMatingsAfter(d)) {
                ++cursor;
                continue;
            }
            // The split has to come before AddCalving, or the animals beyond n would be given the
            // calving as well.
            if (n < cell->Number()) SplitCell(cell, n, true);
            THerdCalving* calving = cell->AddCalving();
            // Setting the mating day sets the calving day 279 days later: a calving on day 40000
            // is stored with mating day 39721.
            calving->SetMatingDay(calvingDay - 279);
            calving->SetPctFemale(record.FemalePct());
            calving->Methods().AssignFrom(record);
            n -= cell->Number();
            ++cursor;
        }
    }
}

void THerd::ReadFromMatingHistory(TMatingHistory& AMatings, std::int32_t ADryOffDay,
                                  std::int32_t AMaxNum, bool IsTransferIn) {
    for (int i = 0; i < AMatings.Count(); ++i) {
        TDairyMating& mating = *AMatings.GetMating(i);
        mating.SetMobCount(AMaxNum);
        ApplyMating(static_cast<std::int32_t>(std::trunc(mating.EventDate())), mating, ADryOffDay);
    }
    // Comes after the matings are laid, because SetLactNum reaches its number by moving calvings
    // that already exist.
    if (IsTransferIn && AMatings.NumLact().Exists() && ADryOffDay == 0)
        SetLactNum(AMatings.NumLact().Value());
}

// Rebuilds the history from the herd's calvings. While the loop runs, the records hold sums
// weighted by animals; they become percentages of TotNum when the finish guard runs.
void THerd::WriteToMatingHistory(TMatingHistory& AMatings, std::int32_t TotNum) {
    // The history's owners hear of the rewrite once, at its end, not of each value made.
    const SuspendGuard held(AMatings);
    const ReproTouchHeld reproTouch(AMatings);
    // Filling the list also sets each calving's EarliestDay, which matingOf reads below.
    FCalvings.Fill(0);
    AMatings.ClearWithoutUndo();
    const bool noUndo = AMatings.NoUndo();
    AMatings.SetNoUndo(true);
    // Declared after the two guards above, so it runs before they let go, and the conversion and
    // the lactating number still fall within the held rewrite. It also restores the undo setting
    // if something below throws.
    const OnExit finish([&] {
        AMatings.ConvertToPercentages(static_cast<float>(TotNum));
        // The sums are percentages now: their room goes back.
        for (int i = 0; i < AMatings.Count(); ++i) {
            TMatingRecordList& records = AMatings.GetMating(i)->Spread().Records();
            for (int r = 0; r < records.Count(); ++r) records.Record(r)->DropMethodSums();
        }
        AMatings.NumLact().SetValue(GetNumber(TDairyState::dsLact));
        AMatings.SetNoUndo(noUndo);
    });
    // Every mating of the cleared history is made below, so the one a calving year finds is
    // the last made whose own calving year it is: kept by year rather than searched for.
    struct Made {
        std::int32_t year;
        TDairyMating* mating;
        // The purchase whose number the mating's number mated is (its NumMated rule), found
        // once: nothing below changes the mating's flag or the history's owner.
        const TPurchase* carrier;
        // The mating's day, which nothing below moves.
        std::int32_t day;
    };
    std::vector<Made> byYear;
    // The reference points into byYear and lasts only until the next mating is added, so it is
    // fetched afresh for each calving.
    const auto matingOf = [&](const THerdCalving& calving) -> Made& {
        const std::int32_t year = calving.CalvingYear();
        for (auto it = byYear.rbegin(); it != byYear.rend(); ++it)
            if (it->year == year) return *it;
        TDairyMating& made = *AMatings.FindOrCreateByCalvingYear(year, calving.EarliestDay(), true);
        const TMatingHistory* history = made.UseInitialNum() ? made.History() : nullptr;
        byYear.push_back({made.CalvingYear(), &made,
                          history ? dynamic_cast<const TPurchase*>(history->Parent()) : nullptr,
                          made.DateInt()});
        return byYear.back();
    };
    const auto numMated = [](const Made& made) {
        return made.carrier ? made.carrier->Number() : made.mating->StoredNumMated();
    };
    // One per record list, made on its first look-up; two years may find the same mating.
    std::vector<RecordsByDay> byDay;
    // Look-ups go by the list's address, so two years that lead to one mating share one index.
    // With an index each, neither would see the records added through the other, and a day could
    // get two records.
    const auto recordsOf = [&](TMatingRecordList& records) -> RecordsByDay& {
        for (RecordsByDay& known : byDay)
            if (known.list() == &records) return known;
        return byDay.emplace_back(records);
    };
    for (THerdCalving* calving : FCalvings.Items()) {
        const std::int32_t number = calving->Parent()->Number();
        Made& made = matingOf(*calving);
        TDairyMating& mating = *made.mating;
        mating.SetMated(true);
        // numMated is the mating's NumMated, found without walking up to its carrier.
        mating.SetNumMated(numMated(made) + number, numMated(made));
        // A calving of a cell without animals can leave the mating's number at 0; no record is
        // made for it then.
        if (numMated(made) <= 0) continue;
        // Records count days from the mating's own day: a calving mated on day 39721 under a
        // mating of day 39716 goes to record day 5.
        TMatingRecord& record =
            recordsOf(mating.Spread().Records()).findOrCreate(calving->MatingDay() - made.day);
        const auto n = static_cast<float>(number);
        // Weighting by animals lets unlike cells share a record. On one day, 30 animals with 100%
        // AI and 10 with none give a Total of 40 and an AI share sum of 3000, which is 75 per
        // animal.
        record.Total += n;
        for (int m = 0; m < 4; ++m)
            record.AddMethodSums(m, n * calving->Methods().GetByIndex(m).Pct(),
                                 n * calving->Methods().GetByIndex(m).ConcPct());
    }
    // Records added past the default ones leave their lists' room doubled: it is given back.
    for (RecordsByDay& known : byDay) known.list()->RecoverMemory();
}

// Moves the calvings of qualifying cells to the day until, in list order, until count animals are
// dealt with, and returns how many could not be found. Count() is read again on each pass because
// a split adds cells.
std::int32_t THerd::delayCalvings(std::int32_t count, std::int32_t until,
                                  bool (*qualifies)(const THerdCell&, std::int32_t),
                                  std::int32_t day) {
    for (int i = 0; i < Count() && count > 0; ++i) {
        THerdCell* cell = GetCell(i);
        if (!qualifies(*cell, day) || cell->Number() <= 0) continue;
        if (count < cell->Number()) {
            SplitCell(cell, count, false);
            FCalvings.Touch();
        }
        cell->DelayCalvingUntil(until);
        FCache.TouchTodayOnwards();
        count -= cell->Number();
    }
    return count;
}

std::int32_t THerd::advanceCalvings(std::int32_t count, std::int32_t year, std::int32_t to) {
    FCalvings.Fill(year);
    // Cells split below are not in this list.
    const std::vector<THerdCalving*> calvings = FCalvings.Items();
    for (THerdCalving* calving : calvings) {
        if (count <= 0) break;
        THerdCell* cell = calving->Parent();
        // The calving day is read at this point, not when the list was copied, so a calving that
        // an earlier step for the same cell already moved to the day is skipped and its animals
        // aren't counted twice.
        if (calving->CalvingDay() <= to || cell->Number() <= 0) continue;
        if (count < cell->Number()) {
            SplitCell(cell, count, true);
            FCalvings.Touch();
        }
        cell->AdvanceCalvingTo(to);
        FCache.TouchTodayOnwards();
        count -= cell->Number();
    }
    return count;
}

// Makes n2 animals calve on day d by delaying the surplus to d + 1 or bringing later calvings
// forward, and carries a shortfall into the next call. With 4 already calving, n2 10 and a carry
// of 2, 12 are wanted; if only 5 more can be moved, 3 are carried on.
void THerd::SetCalvedOn(std::int32_t d, std::int32_t n2) {
    const std::int32_t already = GetCalvedOn(d);
    const std::int32_t wanted = n2 + FCarryCalves;
    FCarryCalves = 0;
    if (wanted == already) return;
    const std::int32_t left =
        wanted < already
            ? delayCalvings(
                  already - wanted, d + 1,
                  [](const THerdCell& cell, std::int32_t day) { return cell.GetCalvedOn(day); }, d)
            : advanceCalvings(wanted - already, FCalving.YearOf(d), d);
    if (left <= 0) return;
    FCarryCalves = wanted - GetCalvedOn(d);
}

// Surplus milkers have their calving put off to tomorrow, and missing ones are calved today. From
// 50 milking to 40, 10 animals move to FDay + 1. The number left over is dropped, so n is reached
// only as far as there are calvings to move.
void THerd::SetLactNum(std::int32_t n) {
    const std::int32_t lactating = GetNumber(TDairyState::dsLact);
    if (n == lactating) return;
    if (n < lactating)
        delayCalvings(
            lactating - n, FDay + 1,
            [](const THerdCell& cell, std::int32_t) { return cell.Lactating(); }, FDay);
    else
        advanceCalvings(n - lactating, 0, FDay);
}

// Applies the rule to the whole herd, whatever its flags and marks. With SaveEvents it acts only
// on the 1st, 11th and 21st of a month, so the animals due in between are gathered into one event.
std::int32_t THerd::AutoDryOff(TAutoDryOff& AAutoDryOff, bool SaveEvents) {
    if (!AAutoDryOff.Active()) return 0;
    if (SaveEvents) {
        int year = 0, month = 0, day = 0;
        DecodeDate(FDay, year, month, day);
        if (day != 1 && day != 11 && day != 21) return 0;
    }
    const bool hasBefore = AAutoDryOff.DaysBeforeCalving().Exists();
    const std::int32_t before = AAutoDryOff.DaysBeforeCalving().Value();
    const bool hasAfter = AAutoDryOff.DaysAfterCalving().Exists();
    const std::int32_t after = AAutoDryOff.DaysAfterCalving().Value();
    std::int32_t dried = 0;
    double lactDays = 0;
    double pregDays = 0;
    for (const auto& cell : FCells) {
        const bool lactating = cell->Lactating();
        // With 60 days before calving, a milking cell is dried once its pregnancy day passes 279 -
        // 60 = 219. With 300 days after calving, it is dried from lactation day 301. Either limit
        // is enough, and one that isn't set has no effect.
        const bool dry = (lactating && hasBefore && cell->PregDay() > 279 - before) ||
                         (hasAfter && cell->LactDay() > after);
        if (!dry) continue;
        const std::int32_t n = cell->Number();
        dried += n;
        lactDays += static_cast<double>(n) * cell->LactDay();
        pregDays += static_cast<double>(n) * cell->PregDay();
        // Has to follow the sums above, since it removes the calving that the lactation day comes
        // from.
        cell->DryOff();
    }
    // No event is stored when nothing was dried, which also keeps the two averages from dividing
    // by 0.
    if (SaveEvents && dried > 0) {
        TAutoDryOffEvent& event = *AAutoDryOff.Events().Add();
        event.SetEventDate(FDay);
        event.SetNumber(dried);
        event.SetAvgLactDay(static_cast<float>(lactDays / dried));
        event.SetAvgPregDay(static_cast<float>(pregDays / dried));
    }
    FCache.TouchTodayOnwards();
    return dried;
}

}  // namespace verdane
