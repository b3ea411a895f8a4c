/*
 * Covers the herd operations that pick out animals and act on them: flagging, marking by draft
 * rule, selling, drying off, changing milking frequency, and laying calvings on cells. Flags come
 * first and choose the candidates, marking then takes a number of those, and the later operations
 * act on the marked cells. A cell stands for several like animals, so many tests watch that a part
 * of a cell can be taken while the herd's total stays the same. The mating tests pass calvings
 * from a mating into the herd and back, and compare the herd's own write with a slower reference
 * kept here.
 */
#include "Common/SharedTypes.h"
#include "HerdTestSupport.h"
#include "herd/AutoDryOff.h"
#include "herd/DairyMating.h"
#include "herd/Herd.h"
#include "herd/MatingHistory.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

using enum TDairyState;

// One cell's size and mark. Lists of these are compared in herd order, so two herds match only if
// their cells were split and marked alike.
struct MarkImage {
    std::int32_t number;
    bool marked;
    bool operator==(const MarkImage&) const = default;
};

std::vector<MarkImage> marksOf(const THerd& herd) {
    std::vector<MarkImage> out;
    for (int i = 0; i < herd.Count(); ++i)
        out.push_back({herd.GetCell(i)->Number(), herd.GetCell(i)->Marked()});
    return out;
}

// Sums animals, not cells, over the marked cells that pass the test. The test is a plain function
// pointer, so a lambda given here cannot capture anything.
std::int32_t markedWhere(const THerd& herd, bool (*test)(const THerdCell&)) {
    std::int32_t sum = 0;
    for (int i = 0; i < herd.Count(); ++i)
        if (herd.GetCell(i)->Marked() && test(*herd.GetCell(i))) sum += herd.GetCell(i)->Number();
    return sum;
}

class HerdDraftingTest : public HerdFixture {
protected:
    void flagAll() { m_herd.FlagByState(dsAll); }
    // A mated mating of 100 cows whose records calve the given numbers on PSC + day.
    TDairyMating& addMating(std::int32_t matingDay,
                            const std::vector<std::pair<std::int32_t, float>>& calvings) {
        // The mating belongs to m_history, and the reference returned stays tied to it.
        TDairyMating& mating = *m_history.AddMating();
        mating.SetEventDate(matingDay);
        mating.SetMated(true);
        // With 100 cows mated, a submission percentage equals a head count: 5 percent of 100 is 5
        // cows. Conception is set to 100 percent below so that nothing is lost between submission
        // and calving.
        mating.SetNumMated(100);
        TMatingRecordList& records = mating.Spread().Records();
        // Clears whatever spread the mating starts with, so that the given days are the only ones
        // with numbers.
        records.ZeroAll();
        for (const auto& [day, number] : calvings) {
            TMatingRecord& record = *records.FindOrCreateByDay(day);
            record.Methods().NM().SetConcPct(100);
            record.SetSubmPct(number);
        }
        return mating;
    }

    TMatingHistory m_history{nullptr};
};

TEST_F(HerdDraftingTest, FlagsSelectGroupsAndCountsCutThem) {
    // The four cells cover each mix: 3 milking and empty, 2 dry and in calf, 4 dry and empty, 1
    // milking and in calf. Pregnant is thus 2 + 1 and empty 3 + 4.
    THerdCell& milking = addCell(3);
    addCalving(milking, today() - 10);
    addCalving(addCell(2), today() + 30);
    addCell(4);
    THerdCell& both = addCell(1);
    addCalving(both, today() - 100);
    addCalving(both, today() + 200);
    struct Row {
        const char* name;
        void (THerd::*flag)();
        std::int32_t flagged;
    };
    for (const Row& row : {Row{"pregnant", &THerd::FlagPregnant, 3},
                           {"empty", &THerd::FlagEmpty, 7},
                           {"empty and dry", &THerd::FlagEmptyDry, 4}}) {
        SCOPED_TRACE(row.name);
        m_herd.UnflagAll();
        (m_herd.*row.flag)();
        EXPECT_EQ(m_herd.FlaggedNum(), row.flagged);
    }
    // The flags of the last row, 4 empty and dry, are still on. FlagByState adds to them the 3 + 1
    // in milk, which makes 8.
    m_herd.FlagByState(dsLact);
    EXPECT_EQ(m_herd.FlaggedNum(), 8);
    flagAll();
    // The 3 milkers, whose one calving is ten days past, are in neither of these counts: 2 are due
    // on day 30, and 2 + 1 are due after today.
    EXPECT_EQ(m_herd.NumberCalvedBefore(today() + 31), 2);
    EXPECT_EQ(m_herd.NumberCalvedAfter(today()), 3);
    // Day 10 itself counts as above, so the 3 milkers join the 1 at day 100. The 6 dry animals
    // count as below, and the two figures add up to the 10 flagged.
    EXPECT_EQ(m_herd.NumberAboveLactDay(10), 4);
    EXPECT_EQ(m_herd.NumberBelowLactDay(10), 6);
    milking.SetMarked(true);
    EXPECT_EQ(m_herd.FlaggedNumByMark(true), 3);
    EXPECT_EQ(m_herd.FlaggedNumByMark(false), 7);
    // Takes the flag off the marked cell but leaves its mark, so 7 stay flagged and 3 stay marked.
    m_herd.UnflagMarked();
    EXPECT_FALSE(milking.Flagged());
    EXPECT_EQ(m_herd.FlaggedNum(), 7);
    EXPECT_EQ(m_herd.MarkedNum(), 3);
}

TEST_F(HerdDraftingTest, TakingEveryFlaggedAnimalMarksWithoutADraw) {
    for (int i = 0; i < 4; ++i) addCell(i + 1);
    addCell(7);
    // The cell of 7 is left out of the candidates, so the flagged animals are 1 + 2 + 3 + 4 = 10,
    // exactly the number asked for. No cell has to be split and the count stays at 5.
    m_herd.GetCell(4)->SetFlagged(false);
    for (int i = 0; i < 4; ++i) m_herd.GetCell(i)->SetFlagged(true);
    const std::uint32_t seed = RandSeed();
    m_herd.MarkForDrafting(0, 10, TDraftRule::drRandom);
    EXPECT_EQ(RandSeed(), seed);
    EXPECT_EQ(m_herd.Count(), 5);
    EXPECT_EQ(m_herd.MarkedNum(), 10);
    EXPECT_FALSE(m_herd.GetCell(4)->Marked());
}

// The first argument is how many to pass over in the rule's order, the second how many to mark
// after them. By heaviest, 470 and 460 are passed over and 450 down to 410 are marked, which are
// cells 5 down to 1.
TEST_F(HerdDraftingTest, WeightAndConditionRulesKeepTheFirstAndMarkTheNext) {
    struct Row {
        const char* name;
        TDraftRule rule;
        std::vector<bool> marked;
    };
    // Cell i weighs 400 + 10 i and scores 3 + 0.2 i.
    for (const Row& row : {Row{"heaviest", TDraftRule::drLwtHi, {0, 1, 1, 1, 1, 1, 0, 0}},
                           {"lightest", TDraftRule::drLwtLo, {0, 0, 1, 1, 1, 1, 1, 0}},
                           {"fattest", TDraftRule::drBCSHi, {0, 1, 1, 1, 1, 1, 0, 0}},
                           {"leanest", TDraftRule::drBCSLo, {0, 0, 1, 1, 1, 1, 1, 0}}}) {
        SCOPED_TRACE(row.name);
        m_herd.Clear();
        for (int i = 0; i < 8; ++i) addCell(1, 400.0f + 10 * i, 3 + 0.2f * i);
        // Out of weight order in the herd.
        m_herd.Sort1();
        flagAll();
        m_herd.MarkForDrafting(2, 5, row.rule);
        // Each cell holds one animal, so none can be split. The loop below reads eight cells and
        // relies on this.
        ASSERT_EQ(m_herd.Count(), 8);
        std::vector<bool> marked(8);
        for (int i = 0; i < 8; ++i) {
            const THerdCell& cell = *m_herd.GetCell(i);
            // The sort lost the order of making, so the weight gives it back: 430 becomes (430 -
            // 400) / 10 = 3. Rounding takes up the error of the float weights.
            marked[static_cast<std::size_t>(std::lround((cell.Bwt() - 400) / 10))] = cell.Marked();
        }
        EXPECT_EQ(marked, row.marked);
    }
}

// One cell of 10 has to be divided for 2 passed over and 5 marked. The parts keep the flag and add
// up to 10 again. The cell has calved, so the lactation and calving rules find candidates too.
TEST_F(HerdDraftingTest, EveryRuleMarksTheAskedNumberOutOfOneCell) {
    for (const TDraftRule rule : {TDraftRule::drRandom, TDraftRule::drLwtHi, TDraftRule::drLwtLo,
                                  TDraftRule::drBCSHi, TDraftRule::drBCSLo, TDraftRule::drEarly,
                                  TDraftRule::drLate, TDraftRule::drLactLo, TDraftRule::drLactHi}) {
        SCOPED_TRACE(static_cast<int>(rule));
        m_herd.Clear();
        addCalving(addCell(10), today() - 30);
        flagAll();
        m_herd.MarkForDrafting(2, 5, rule);
        EXPECT_EQ(m_herd.MarkedNum(), 5);
        EXPECT_EQ(m_herd.FlaggedNum(), 10);
        EXPECT_EQ(m_herd.GetNumber(dsAll), 10);
    }
}

TEST_F(HerdDraftingTest, AskingForMoreThanAreFlaggedMarksOnlyTheFlagged) {
    addCell(6, 500).SetFlagged(true);
    addCell(4, 600);
    // The unflagged cell is the heavier one, so a rule that ignored flags would take it first. Of
    // the 6 flagged, 1 is passed over and 5 are left, however many were asked for.
    for (const TDraftRule rule : {TDraftRule::drLwtHi, TDraftRule::drRandom}) {
        SCOPED_TRACE(static_cast<int>(rule));
        // Marks outlive a draft, so they are cleared before the next rule is counted.
        m_herd.UnmarkAll();
        m_herd.MarkForDrafting(1, 20, rule);
        EXPECT_EQ(m_herd.MarkedNum(), 5);
        EXPECT_FALSE(m_herd.GetCell(1)->Marked());
    }
}

TEST_F(HerdDraftingTest, LactationRulesTakeOnlyLactatingAnimals) {
    struct Row {
        const char* name;
        TDraftRule rule;
        std::int32_t sell;
        std::int32_t early;
        std::int32_t late;
    };
    // The cells hold 3 animals at day 10, 2 at day 50 and 5 that are dry. Lowest first for 4 gives
    // 3 + 1, highest first for 3 gives 2 + 1. Asked for 9, both rules stop at the 5 in milk and
    // leave the dry ones unmarked.
    for (const Row& row : {Row{"lowest day first", TDraftRule::drLactLo, 4, 3, 1},
                           {"highest day first", TDraftRule::drLactHi, 3, 1, 2},
                           {"run out", TDraftRule::drLactHi, 9, 3, 2},
                           {"run out low", TDraftRule::drLactLo, 9, 3, 2}}) {
        SCOPED_TRACE(row.name);
        m_herd.Clear();
        addCalving(addCell(3), today() - 10);
        addCalving(addCell(2), today() - 50);
        addCell(5);
        flagAll();
        m_herd.MarkForDrafting(0, row.sell, row.rule);
        EXPECT_EQ(markedWhere(m_herd, [](const THerdCell& c) { return c.LactDay() == 10; }),
                  row.early);
        EXPECT_EQ(markedWhere(m_herd, [](const THerdCell& c) { return c.LactDay() == 50; }),
                  row.late);
        EXPECT_EQ(markedWhere(m_herd, [](const THerdCell& c) { return !c.Lactating(); }), 0);
    }
}

TEST_F(HerdDraftingTest, CalvingRulesTakeByLastCalvingDay) {
    addCalving(addCell(3), today() + 20);
    addCell(2);
    addCalving(addCell(4), today() + 60);
    flagAll();
    // Animals with no calving count as the latest of all, so the 2 open ones go before those due
    // in 60 days.
    m_herd.MarkForDrafting(0, 2, TDraftRule::drLate);
    EXPECT_EQ(markedWhere(m_herd, [](const THerdCell& c) { return c.Count() == 0; }), 2);
    EXPECT_EQ(m_herd.MarkedNum(), 2);
    m_herd.UnmarkAll();
    // Earliest first takes the 3 due in 20 days and splits the cell due in 60 days for the other
    // 2.
    m_herd.MarkForDrafting(0, 5, TDraftRule::drEarly);
    EXPECT_EQ(markedWhere(m_herd, [](const THerdCell& c) { return c.DaysToCalving() == 20; }), 3);
    EXPECT_EQ(markedWhere(m_herd, [](const THerdCell& c) { return c.DaysToCalving() == 60; }), 2);
}

TEST_F(HerdDraftingTest, TheSameHerdAndArgumentsMarkTheSameAnimals) {
    std::vector<MarkImage> first;
    for (int run = 0; run < 2; ++run) {
        // The two runs start from different seeds, so equal marks show that the draw does not
        // follow the global seed.
        RandSeed() = run == 0 ? 1u : 99u;
        m_herd.SetNormal(450, 0.1f, 4.5f, 0.1f, 100);
        flagAll();
        // Read after the herd is built, so that a change of the seed by SetNormal does not count
        // against the draft.
        const std::uint32_t seed = RandSeed();
        m_herd.MarkForDrafting(3, 20, TDraftRule::drRandom);
        EXPECT_EQ(RandSeed(), seed);
        EXPECT_EQ(m_herd.MarkedNum(), 20);
        if (run == 0)
            first = marksOf(m_herd);
        else
            EXPECT_EQ(marksOf(m_herd), first);
    }
}

TEST_F(HerdDraftingTest, DraftMarkedMovesTheMarkedCellsIntoTheSoldHerd) {
    m_herd.SetBirthWt(40);
    THerdCell& milking = addCell(4, 500);
    addCalving(milking, today() - 10);
    milking.SetMarked(true);
    THerdCell& late = addCell(2, 520);
    addCalving(late, today() - 40);
    late.SetMarked(true);
    addCell(5, 450);
    THerd sold(nullptr);
    // The target herd starts with an animal group of its own. It ends with just the two sold
    // cells, so drafting replaces its content rather than adding to it.
    sold.Add()->SetNumber(9);
    std::int32_t avgLactDay = -1;
    m_herd.DraftMarked(sold, avgLactDay);
    // The mean is weighted by animals: (4 × 10 + 2 × 40) / 6 = 20, where a mean over the two cells
    // would be 25.
    EXPECT_EQ(avgLactDay, 20);
    EXPECT_EQ(m_herd.Count(), 1);
    EXPECT_EQ(m_herd.GetNumber(dsAll), 5);
    EXPECT_EQ(m_herd.GetNumber(dsLact), 0);
    // The live weight and condition lists must shrink with the cells, or they would still describe
    // animals that have left.
    EXPECT_EQ(m_herd.Lwt().Count(), 1);
    EXPECT_EQ(m_herd.BCS().Count(), 1);
    EXPECT_EQ(sold.Count(), 2);
    // The sold herd also takes over the day and the birth weight, on which its state and weight
    // figures rest.
    EXPECT_EQ(sold.Day(), today());
    EXPECT_EQ(sold.BirthWt(), 40);
    EXPECT_EQ(sold.GetNumber(dsLact), 6);
    EXPECT_FLOAT_EQ(sold.GetBwt(dsAll), (2000 + 1040) / 6.0f);
}

TEST_F(HerdDraftingTest, DryingOffTheLastMilkersClearsEveryOnceADayFlag) {
    THerdCell& a = addCell(3);
    addCalving(a, today() - 10);
    a.SetOnceADay(true);
    THerdCell& b = addCell(2);
    addCalving(b, today() - 20);
    b.SetOnceADay(true);
    THerdCell& dry = addCell(4);
    // A dry cell can carry the once-a-day flag, but it is not in the dsOAD number, which below is
    // just the 2 still milking.
    dry.SetOnceADay(true);
    a.SetMarked(true);
    std::int32_t avgLactDay = 0;
    EXPECT_EQ(m_herd.DryOffMarked(avgLactDay), 3);
    EXPECT_EQ(avgLactDay, 10);
    EXPECT_TRUE(dry.OnceADay());
    EXPECT_EQ(m_herd.GetNumber(dsOAD), 2);
    b.SetMarked(true);
    // With the last 2 dried off nobody is in milk, and the flag goes from the whole herd, even
    // from the cell that was dry from the start.
    EXPECT_EQ(m_herd.DryOffMarked(avgLactDay), 2);
    EXPECT_EQ(avgLactDay, 20);
    EXPECT_FALSE(dry.OnceADay());
    EXPECT_EQ(m_herd.GetNumber(dsLact), 0);
}

TEST_F(HerdDraftingTest, ReduceAndRestoreChangeMilkingOfMarkedAndFutureCalvers) {
    THerdCell& milking = addCell(3);
    addCalving(milking, today() - 30);
    milking.SetMarked(true);
    THerdCell& springer = addCell(2);
    addCalving(springer, today() + 30);
    addCell(4);
    std::int32_t avgLactDay = 0;
    // True takes in the animals still to calve, marked or not: 3 + 2 = 5. They count with
    // lactation day 0, so the mean is (3 × 30 + 2 × 0) / 5 = 18.
    EXPECT_EQ(m_herd.ReduceMarked(true, avgLactDay), 5);
    EXPECT_EQ(avgLactDay, 18);
    EXPECT_TRUE(springer.OnceADay());
    EXPECT_EQ(m_herd.GetNumber(dsOAD), 3);
    // The number returned is of animals that changed, so repeating the call gives 0.
    EXPECT_EQ(m_herd.ReduceMarked(true, avgLactDay), 0);
    // False leaves future calvers alone: the 3 marked milkers go back to twice a day and the
    // springers keep their flag.
    EXPECT_EQ(m_herd.RestoreMarked(false, avgLactDay), 3);
    EXPECT_EQ(avgLactDay, 30);
    EXPECT_TRUE(springer.OnceADay());
    EXPECT_EQ(m_herd.GetNumber(dsTAD), 3);
}

TEST_F(HerdDraftingTest, ApplyMatingLaysRecordNumbersOnTheirCalvingDays) {
    addCell(10);
    addCell(4);
    const std::int32_t matingDay = dayOf(2021, 10, 20);
    TDairyMating& mating = addMating(matingDay, {{0, 3}, {4, 5}, {9, 4}});
    const std::int32_t psc = mating.PSC();
    // The records ask for 3 + 5 + 4 = 12 of the 14 animals. They are head counts and are not
    // scaled to the herd's size, so 2 stay open and cells are split to fit.
    m_herd.ApplyMating(matingDay, mating, 0);
    EXPECT_EQ(m_herd.GetCalvedOn(psc), 3);
    EXPECT_EQ(m_herd.GetCalvedOn(psc + 4), 5);
    EXPECT_EQ(m_herd.GetCalvedOn(psc + 9), 4);
    EXPECT_EQ(m_herd.GetNumber(dsAll), 14);
    std::int32_t open = 0;
    for (int i = 0; i < m_herd.Count(); ++i)
        if (m_herd.GetCell(i)->Count() == 0) open += m_herd.GetCell(i)->Number();
    EXPECT_EQ(open, 2);
    // Sorted by last calving, the unmated last.
    EXPECT_EQ(m_herd.GetCell(0)->LastCalvingDay1(), psc);
    EXPECT_EQ(m_herd.GetCell(m_herd.Count() - 1)->Count(), 0);
    // Half of the 5 calves born that day are reckoned female, and the half calf is kept as a
    // fraction.
    EXPECT_FLOAT_EQ(m_herd.GetFemaleCalvesOn(psc + 4), 2.5f);
    // A second application passes over the cells already mated.
    m_herd.ApplyMating(matingDay, mating, 0);
    // The 2 animals still open go to the first record, 3 + 2 = 5. Nothing is then left for the
    // later records, whose numbers stay as they were.
    EXPECT_EQ(m_herd.GetCalvedOn(psc), 5);
    EXPECT_EQ(m_herd.GetCalvedOn(psc + 4), 5);
    EXPECT_EQ(m_herd.GetCell(m_herd.Count() - 1)->LastCalvingDay1(), psc + 9);
}

TEST_F(HerdDraftingTest, ApplyMatingSkipsCalvingsUpToTheDryOffDay) {
    addCell(10);
    const std::int32_t matingDay = dayOf(2021, 10, 20);
    TDairyMating& mating = addMating(matingDay, {{0, 3}, {4, 5}});
    const std::int32_t psc = mating.PSC();
    // A calving on the given day is skipped too, so with psc + 4 both records drop out and the
    // cell is not even split. One day less lets the second record through.
    m_herd.ApplyMating(matingDay, mating, psc + 4);
    EXPECT_EQ(m_herd.Count(), 1);
    EXPECT_EQ(m_herd.GetCell(0)->Count(), 0);
    m_herd.ApplyMating(matingDay, mating, psc + 3);
    EXPECT_EQ(m_herd.GetCalvedOn(psc), 0);
    EXPECT_EQ(m_herd.GetCalvedOn(psc + 4), 5);
    // A mating not marked as mated lays no calvings, whatever its records hold.
    mating.SetMated(false);
    m_herd.Clear();
    addCell(10);
    m_herd.ApplyMating(matingDay, mating, 0);
    EXPECT_EQ(m_herd.GetCell(0)->Count(), 0);
}

TEST_F(HerdDraftingTest, MatingsWrittenBackReadIntoTheSameCalvings) {
    addCell(6);
    addCell(4);
    const std::int32_t matingDay = dayOf(2021, 10, 20);
    TDairyMating& mating = addMating(matingDay, {{0, 3}, {4, 5}, {9, 2}});
    const std::int32_t psc = mating.PSC();
    m_herd.ApplyMating(matingDay, mating, 0);
    TMatingHistory written(nullptr);
    m_herd.WriteToMatingHistory(written, 10);
    ASSERT_EQ(written.Count(), 1);
    EXPECT_TRUE(written.GetMating(0)->Mated());
    EXPECT_EQ(written.GetMating(0)->PSC(), psc);
    EXPECT_EQ(written.NumLact().Value(), 0);
    THerd copy(nullptr);
    copy.SetDay(today());
    // The copy starts as one cell of 10, unlike the source's 6 and 4. Only the numbers per calving
    // day have to agree, not how the cells are cut.
    copy.Add()->SetNumber(10);
    copy.ReadFromMatingHistory(written, 0, 10, false);
    for (const std::int32_t day : {psc, psc + 4, psc + 9}) {
        SCOPED_TRACE(day - psc);
        EXPECT_EQ(copy.GetCalvedOn(day), m_herd.GetCalvedOn(day));
    }
}

// The history as written by searching it for each calving's year, the way a history of any
// content is searched: what the herd's own write must give.
void writeBySearching(THerd& herd, TMatingHistory& AMatings, std::int32_t TotNum) {
    herd.Calvings().Fill(0);
    AMatings.ClearWithoutUndo();
    // Undo stays off from here until the totals are converted, and is turned on again as the last
    // step.
    AMatings.SetNoUndo(true);
    for (THerdCalving* calving : herd.Calvings().Items()) {
        const std::int32_t number = calving->Parent()->Number();
        // The mating is looked up anew for each calving and made if its calving year has none yet,
        // with the calving's earliest day to place it.
        TDairyMating& mating = *AMatings.FindOrCreateByCalvingYear(calving->CalvingYear(),
                                                                   calving->EarliestDay(), true);
        mating.SetMated(true);
        mating.SetNumMated(mating.NumMated() + number);
        // A calving of no animals can leave a mating behind but adds no record to it.
        if (mating.NumMated() <= 0) continue;
        // Records are kept by days from the mating's own date, not by calendar day.
        TMatingRecord& record =
            *mating.Spread().Records().FindOrCreateByDay(calving->MatingDay() - mating.DateInt());
        const auto n = static_cast<float>(number);
        record.Total += n;
        for (int m = 0; m < 4; ++m) {
            TMatingMethod& method = *record.Methods().GetByIndex(m);
            // Each percentage is weighted by the calving's animals: 4 animals at 20 percent and 6
            // at 10 add 80 + 60 = 140. These are raw sums until the conversion.
            method.FTot += n * calving->Methods().GetByIndex(m).Pct();
            method.FConcTot += n * calving->Methods().GetByIndex(m).ConcPct();
        }
    }
    // Has to wait until every calving is in, since it turns the sums gathered above into
    // percentages.
    AMatings.ConvertToPercentages(static_cast<float>(TotNum));
    AMatings.NumLact().SetValue(herd.GetNumber(dsLact));
    AMatings.SetNoUndo(false);
}

// The fixed-order form: every stored value but the matings' identities, which are new for
// every mating made.
std::vector<std::uint8_t> bytesOf(TMatingHistory& history) {
    MemoryStream s;
    history.WriteStream(s);
    return s.Bytes();
}

TEST_F(HerdDraftingTest, MatingsOfManySeasonsAreWrittenAsBySearchingTheHistory) {
    // Cells calving every season for eight seasons, some seasons twice in a cell, with mixed
    // methods; the herd's calving years start in June and January, the history's in January.
    for (const int startMonth : {6, 1}) {
        SCOPED_TRACE(startMonth);
        m_herd.Clear();
        m_herd.Calving().SetStartMonth(startMonth);
        for (int c = 0; c < 12; ++c) {
            THerdCell& cell = addCell(3 + c % 4);
            for (int season = 0; season < 8; ++season) {
                // Leaves out a different season in each of five successive cells, so the matings
                // do not all draw on the same cells.
                if ((c + season) % 5 == 0) continue;
                THerdCalving& calving =
                    addCalving(cell, dayOf(2014 + season, 7, 20) + 9 * c + season % 3);
                calving.Methods().AI().SetPct(static_cast<float>(10 * (c % 3)));
                calving.Methods().NM().SetPct(100.0f - static_cast<float>(10 * (c % 3)));
                calving.Methods().AI().SetConcPct(60);
                // Seasons 1 and 5 get a second calving in the January after the July one. With
                // years from June both fall in one calving year, with years from January in two.
                if (season % 4 == 1) addCalving(cell, dayOf(2015 + season, 1, 10) + c);
            }
        }
        TMatingHistory written(nullptr);
        TMatingHistory searched(nullptr);
        m_herd.WriteToMatingHistory(written, 40);
        writeBySearching(m_herd, searched, 40);
        // Two empty histories would also compare equal, so this first shows that the seasons were
        // written.
        EXPECT_GE(written.Count(), 8);
        EXPECT_EQ(written.Count(), searched.Count());
        EXPECT_EQ(bytesOf(written), bytesOf(searched));
    }
}

TEST_F(HerdDraftingTest, SetCalvedOnMovesCalvingsAndCarriesTheShortfall) {
    const std::int32_t d = dayOf(2021, 8, 1);
    addCalving(addCell(4), d + 10);
    addCalving(addCell(2), d + 20);
    addCalving(addCell(5), dayOf(2022, 8, 1));
    // Ten are asked for, but only 4 + 2 calvings of this season can be brought forward. The 4
    // short are carried, and the 5 due a year later are not touched.
    m_herd.SetCalvedOn(d, 10);
    EXPECT_EQ(m_herd.GetCalvedOn(d), 6);
    EXPECT_EQ(m_herd.CarryCalves(), 4);
    const std::int32_t next = d + 1;
    addCalving(addCell(9), d + 30);
    // The day's own number is 0, and the 4 carried are added to it. They come out of the 9 due on
    // d + 30, which leaves 5 there.
    m_herd.SetCalvedOn(next, 0);
    EXPECT_EQ(m_herd.GetCalvedOn(next), 4);
    EXPECT_EQ(m_herd.CarryCalves(), 0);
    EXPECT_EQ(m_herd.GetCalvedOn(d + 30), 5);
    // Too many: the surplus waits a day.
    m_herd.SetCalvedOn(next, 1);
    // Four stood on this day and one is wanted, so 3 move to the next.
    EXPECT_EQ(m_herd.GetCalvedOn(next), 1);
    EXPECT_EQ(m_herd.GetCalvedOn(next + 1), 3);
    EXPECT_EQ(m_herd.GetCalvedOn(dayOf(2022, 8, 1)), 5);
}

TEST_F(HerdDraftingTest, SetLactNumCalvesOrUncalvesTheDifference) {
    addCalving(addCell(5), today() - 20);
    addCalving(addCell(6), today() + 40);
    // Five are in milk, so 3 of the 6 due later calve today. Going down to 2 then takes 6 out of
    // milk without removing any animal from the herd.
    m_herd.SetLactNum(8);
    EXPECT_EQ(m_herd.GetNumber(dsLact), 8);
    EXPECT_EQ(m_herd.GetCalvedOn(today()), 3);
    m_herd.SetLactNum(2);
    EXPECT_EQ(m_herd.GetNumber(dsLact), 2);
    EXPECT_EQ(m_herd.GetNumber(dsAll), 11);
}

TEST_F(HerdDraftingTest, AutoDryOffActsOnCheckDaysWithinTheDaysBeforeCalving) {
    TAutoDryOff rule(nullptr);
    rule.DaysBeforeCalving().SetValue(60);
    THerdCell& soon = addCell(3);
    addCalving(soon, dayOf(2021, 4, 1));
    addCalving(soon, dayOf(2021, 12, 20));
    THerdCell& later = addCell(4);
    addCalving(later, dayOf(2021, 4, 1));
    addCalving(later, dayOf(2022, 2, 1));
    m_herd.SetDay(dayOf(2021, 11, 5));
    // The 3 are 45 days from calving, inside the 60, yet nothing happens: with events on, the rule
    // acts on its check days and this is not one.
    EXPECT_EQ(m_herd.AutoDryOff(rule, true), 0);
    EXPECT_EQ(m_herd.GetNumber(dsLact), 7);
    m_herd.SetDay(dayOf(2021, 11, 11));
    // Read before the rule acts, since drying off ends the lactation that the event has to report.
    const std::int32_t lactDay = soon.LactDay();
    const std::int32_t pregDay = soon.PregDay();
    // On this day the next calvings are 39 and 82 days off, so only the first cell is inside the
    // 60 days.
    EXPECT_EQ(m_herd.AutoDryOff(rule, true), 3);
    EXPECT_EQ(m_herd.GetNumber(dsLact), 4);
    ASSERT_EQ(rule.Events().Count(), 1);
    const TAutoDryOffEvent& event = *rule.Events().GetDryOff(0);
    EXPECT_EQ(event.Number(), 3);
    EXPECT_EQ(event.DateInt(), dayOf(2021, 11, 11));
    EXPECT_FLOAT_EQ(event.AvgLactDay(), static_cast<float>(lactDay));
    EXPECT_FLOAT_EQ(event.AvgPregDay(), static_cast<float>(pregDay));
    // Without events every day is a check day; days after calving dry the rest.
    rule.DaysAfterCalving().SetValue(200);
    m_herd.SetDay(dayOf(2021, 11, 12));
    // The 4 left are 225 days past calving, beyond the 200, though still 81 days from the next
    // one. No event is added.
    EXPECT_EQ(m_herd.AutoDryOff(rule, false), 4);
    EXPECT_EQ(rule.Events().Count(), 1);
    TAutoDryOff inactive(nullptr);
    EXPECT_EQ(m_herd.AutoDryOff(inactive, false), 0);
}

}  // namespace
}  // namespace verdane::test
