/*
 * Builds small herds of cells, where a cell stands for a number of like animals, and checks what
 * the herd and its live weight and condition score indexes report. Cells come from SetNormal or
 * the fixture's addCell and addCalving, and the herd's day then decides which are dry, pregnant or
 * lactating. Queries follow a later change of the day or of a cell with no refresh call between.
 * References to cells are held while others are added, inserted or sorted, so a cell must keep its
 * address. Expected means are weighted by animals, not by cells.
 */
#include "herd/Herd.h"

#include "Common/SharedTypes.h"
#include "HerdTestSupport.h"
#include "herd/ConceptusWt.h"
#include "herd/Hist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace verdane::test {
namespace {

using enum TDairyState;

// The defaulted comparison is exact, floats included, so two images match only if no value differs
// by even a rounding step. Calvings, flags and marks are not part of the image.
struct CellImage {
    std::int32_t number;
    float bwt;
    float bcs;
    std::int32_t randomNum;
    bool operator==(const CellImage&) const = default;
};

// Cells are taken in herd order, so equal images also mean the same number of cells in the same
// order.
std::vector<CellImage> imageOf(const THerd& herd) {
    std::vector<CellImage> out;
    for (int i = 0; i < herd.Count(); ++i) {
        const THerdCell& cell = *herd.GetCell(i);
        out.push_back({cell.Number(), cell.Bwt(), cell.BCS(), cell.RandomNum()});
    }
    return out;
}

// Adds up the cells directly and does not go through GetNumber, so it can serve as a separate
// check on how a fill shares out its animals.
std::int32_t totalNumber(const THerd& herd) {
    std::int32_t sum = 0;
    for (int i = 0; i < herd.Count(); ++i) sum += herd.GetCell(i)->Number();
    return sum;
}

using HerdTest = HerdFixture;

// Ten animals over 30 cells leave at least 20 cells with a number of zero. Those cells stay in the
// herd, yet they must not pull on the means.
TEST_F(HerdTest, SetNormalSpreadsFewAnimalsOverTheBinCountWithTheRequestedMeans) {
    m_herd.SetNormal(480, 0.1f, 4.6f, 0.08f, 10);
    EXPECT_EQ(m_herd.Count(), 30);
    EXPECT_EQ(totalNumber(m_herd), 10);
    // No cell has a calving here, so live weight carries no conceptus and its mean is the plain
    // 480 that was asked for.
    EXPECT_NEAR(m_herd.Lwt().GetMean(dsAll), 480, 1e-3);
    EXPECT_NEAR(m_herd.BCS().GetMean(dsAll), 4.6, 1e-5);
    EXPECT_EQ(m_herd.GetNumber(dsAll), 10);
    EXPECT_NEAR(m_herd.GetLwtMean(dsAll), 480, 1e-3);
    EXPECT_GT(m_herd.Lwt().GetCV(dsAll), 0.03f);
    EXPECT_GT(m_herd.BCS().GetCV(dsAll), 0.02f);
}

// The image holds RandomNum too, so the random numbers of the cells must also be independent of
// the caller's seed, not just the weights and scores.
TEST_F(HerdTest, SetNormalIsTheSameWhateverTheSeedAndPutsTheSeedBack) {
    RandSeed() = 7;
    m_herd.SetNormal(450, 0.12f, 4.5f, 0.1f, 200);
    EXPECT_EQ(RandSeed(), 7u);
    const auto first = imageOf(m_herd);
    RandSeed() = 123456789;
    m_herd.SetNormal(450, 0.12f, 4.5f, 0.1f, 200);
    EXPECT_EQ(RandSeed(), 123456789u);
    EXPECT_EQ(imageOf(m_herd), first);
    EXPECT_EQ(totalNumber(m_herd), 200);
}

TEST_F(HerdTest, SetNormalSpreadsCVsAboveOneAsOneAndZeroAsAHundredth) {
    struct Row {
        const char* name;
        float cv;
        float sameAs;
    };
    // A CV of 2.5 must fill exactly as 1.0 does, and 0 exactly as 0.01. The exact comparison works
    // because SetNormal repeats itself for equal arguments, whatever the seed.
    for (const Row& row : {Row{"above 1", 2.5f, 1.0f}, {"zero", 0.0f, 0.01f}}) {
        SCOPED_TRACE(row.name);
        m_herd.SetNormal(450, row.cv, 4.5f, row.cv, 60);
        const auto capped = imageOf(m_herd);
        m_herd.SetNormal(450, row.sameAs, 4.5f, row.sameAs, 60);
        EXPECT_EQ(capped, imageOf(m_herd));
    }
}

// The count is raised to 1 when it is stored, as the settings show, so a fill always has a cell to
// put its animals in and all 25 land in that one.
TEST_F(HerdTest, TargetBinCountBelowOneFillsAsACountOfOne) {
    for (const std::int32_t count : {0, -5}) {
        SCOPED_TRACE(count);
        SetTargetBinCount(count);
        EXPECT_EQ(ZevareSettings().TargetBinCount, 1);
        m_herd.SetNormal(450, 0.1f, 4.5f, 0.1f, 25);
        ASSERT_EQ(m_herd.Count(), 1);
        EXPECT_EQ(m_herd.GetCell(0)->Number(), 25);
    }
    // The next fill reads the setting afresh and replaces the single cell from before: four cells,
    // not five. The fixture's guard puts the setting back afterwards.
    SetTargetBinCount(4);
    m_herd.SetNormal(450, 0.1f, 4.5f, 0.1f, 20);
    EXPECT_EQ(m_herd.Count(), 4);
}

TEST_F(HerdTest, SmoothPerturbsCellsAndKeepsBothMeans) {
    m_herd.SetNormal(450, 0.1f, 4.5f, 0.1f, 100);
    const float lwt = m_herd.Lwt().GetMean(dsAll);
    const float bcs = m_herd.BCS().GetMean(dsAll);
    const auto before = imageOf(m_herd);
    // Read after SetNormal, so the comparison below covers Smooth alone.
    const std::uint32_t seed = RandSeed();
    m_herd.Smooth();
    EXPECT_EQ(RandSeed(), seed);
    EXPECT_NE(imageOf(m_herd), before);
    EXPECT_NEAR(m_herd.Lwt().GetMean(dsAll), lwt, 1e-3);
    EXPECT_NEAR(m_herd.BCS().GetMean(dsAll), bcs, 1e-5);
    // Without calvings body weight and live weight are the same, so both means must come back to
    // the value from before.
    EXPECT_NEAR(m_herd.GetBwt(dsAll), lwt, 1e-3);
}

// Only the herd's day changes between the checks, so a cell's state has to be worked out from its
// calvings and that day and cannot be stored in the cell.
TEST_F(HerdTest, StatesFollowTheDayWithoutAnEditOfTheCell) {
    THerdCell& cell = addCell(10);
    const std::int32_t calving = today() + 20;
    addCalving(cell, calving);
    EXPECT_TRUE(cell.Pregnant());
    EXPECT_FALSE(cell.Lactating());
    // With 20 days to go in a pregnancy of 279, the cell is on day 259.
    EXPECT_EQ(cell.PregDay(), 259);
    EXPECT_EQ(m_herd.GetNumber(dsDry), 10);
    // The calving day itself already belongs to the lactation: the pregnancy has ended and the ten
    // animals have moved from dsDry to dsLact. They count as dsTAD because once-a-day milking was
    // not set.
    m_herd.SetDay(calving);
    EXPECT_FALSE(cell.Pregnant());
    EXPECT_TRUE(cell.Lactating());
    EXPECT_TRUE(cell.Colostrum());
    EXPECT_EQ(m_herd.GetNumber(dsLact), 10);
    EXPECT_EQ(m_herd.GetNumber(dsTAD), 10);
    EXPECT_EQ(m_herd.GetNumber(dsDry), 0);
    // Still lactating years later: the herd has no lactation length.
    m_herd.SetDay(calving + 800);
    EXPECT_TRUE(cell.Lactating());
    EXPECT_EQ(cell.LactDay(), 800);
    // DryOff returns the animals it dried off. A second call finds none in milk and returns 0, so
    // adding up its results does not count animals twice.
    EXPECT_EQ(cell.DryOff(), 10);
    EXPECT_FALSE(cell.Lactating());
    EXPECT_EQ(cell.DryOff(), 0);
}

TEST_F(HerdTest, OnceADayCellsAreLactatingOnlyOnceTheyCalve) {
    THerdCell& milking = addCell(4);
    addCalving(milking, today() - 30);
    milking.SetOnceADay(true);
    THerdCell& dry = addCell(6);
    dry.SetOnceADay(true);
    // The six dry animals have the once-a-day setting too, but dsOAD takes lactating cells only,
    // which gives 4 and not 10.
    EXPECT_EQ(m_herd.GetNumber(dsOAD), 4);
    EXPECT_EQ(m_herd.GetNumber(dsTAD), 0);
    EXPECT_EQ(m_herd.GetNumber(dsDry), 6);
    EXPECT_EQ(m_herd.GetLactDay(dsLact), 30);
}

TEST_F(HerdTest, CellsDeriveFirstAndLastCalvingsAndCalvesByDay) {
    THerdCell& cell = addCell(10);
    // Without a calving the two results lie at opposite ends, 999999 after any real day and 0
    // before it. Sort1 and Sort2 likewise put such a cell last and first.
    EXPECT_EQ(cell.LastCalvingDay1(), 999999);
    EXPECT_EQ(cell.LastCalvingDay2(), 0);
    EXPECT_EQ(cell.FirstCalvingDay(), 0);
    // The later calving is added first, so first and last must be found by day and not by position
    // in the cell.
    THerdCalving& late = addCalving(cell, today() + 100);
    late.SetPctFemale(30);
    addCalving(cell, today() - 50);
    EXPECT_EQ(cell.FirstCalvingDay(), today() - 50);
    EXPECT_EQ(cell.LastCalvingDay1(), today() + 100);
    EXPECT_EQ(cell.DaysToCalving(), 100);
    // Both bounds are strict: a calving on day 100 is after day 99 and before day 101, but neither
    // after nor before day 100.
    EXPECT_TRUE(cell.GetCalvedAfter(today() + 99));
    EXPECT_FALSE(cell.GetCalvedAfter(today() + 100));
    EXPECT_TRUE(cell.GetCalvedBefore(today() + 101));
    EXPECT_FALSE(cell.GetCalvedBefore(today() + 100));
    // Of ten calves, 30 percent are female, which gives 3 and leaves 7 males.
    EXPECT_FLOAT_EQ(m_herd.GetFemaleCalvesOn(today() + 100), 3);
    EXPECT_FLOAT_EQ(m_herd.GetMaleCalvesOn(today() + 100), 7);
    EXPECT_EQ(m_herd.GetCalvedOn(today() + 100), 10);
    EXPECT_EQ(m_herd.FirstCalvingDay(), today() - 50);
    EXPECT_EQ(m_herd.HighestLactDay(), 50);
}

TEST_F(HerdTest, TheDayCalvingsOfOneWalkAreTheThreeLookUpsOfThatDay) {
    // Cells calving on the day, on other days, twice, not at all and emptied, with scores and
    // female shares that round differently, so that a sum in another order or over another
    // set of cells would differ.
    const std::int32_t d = today() + 40;
    addCalving(addCell(7, 430, 4.3f), d).SetPctFemale(37);
    addCell(5, 470, 5.1f);
    THerdCell& twice = addCell(3, 500, 3.7f);
    addCalving(twice, d).SetPctFemale(61);
    addCalving(twice, d - 300);
    addCalving(addCell(11, 410, 4.9f), d + 1);
    THerdCell& emptied = addCell(4, 450, 6.2f);
    addCalving(emptied, d);
    // The calving stays in the cell when its number goes to zero, so this cell still matches the
    // day but has no animals to add.
    emptied.SetNumber(0);
    addCalving(addCell(9, 440, 4.1f), d).SetPctFemale(45);
    for (const std::int32_t day : {d, d + 1, d - 300, d + 2}) {
        SCOPED_TRACE(day - d);
        const THerd::DayCalvings found = m_herd.GetCalvingsOn(day);
        // These comparisons are exact even for the float sums, so DayCalvings has to add in the
        // same order and over the same cells as the single queries.
        EXPECT_EQ(found.female, m_herd.GetFemaleCalvesOn(day));
        EXPECT_EQ(found.calved, m_herd.GetCalvedOn(day));
        EXPECT_EQ(found.bcsAtCalving, m_herd.GetBCSAtCalving(day));
    }
    // The cells of 7, 3 and 9 calve on this day, 19 in all. The 11 calve a day later and the
    // emptied cell adds nothing.
    EXPECT_EQ(m_herd.GetCalvingsOn(d).calved, 19);
    // No animal calves on this day, so the mean score is 0 and not a division by zero.
    EXPECT_EQ(m_herd.GetCalvingsOn(d + 2).bcsAtCalving, 0.0f);
}

TEST_F(HerdTest, CalvingsMoveOnlyWithinTheCalvingYearOfTheDay) {
    const std::int32_t d = dayOf(2021, 8, 1);
    THerdCell& cell = addCell(2);
    addCalving(cell, d + 12);
    addCalving(cell, dayOf(2022, 3, 1));
    // The calving moves from 13 August to 1 August 2021 and the result is the 12 days it moved.
    // The one in March 2022 belongs to another calving year and stays put.
    EXPECT_EQ(cell.AdvanceCalvingTo(d), 12);
    EXPECT_EQ(cell.GetCalving(0)->CalvingDay(), d);
    EXPECT_EQ(cell.GetCalving(0)->MatingDay(), d - 279);
    EXPECT_EQ(cell.GetCalving(1)->CalvingDay(), dayOf(2022, 3, 1));
    EXPECT_EQ(cell.AdvanceCalvingTo(d), 0);
    cell.DelayCalvingUntil(d + 5);
    EXPECT_EQ(cell.GetCalving(0)->CalvingDay(), d + 5);
    // The day passed in picks the year: 1 June 2022 moves the calving of March 2022 and leaves the
    // one of August 2021 alone.
    cell.DelayCalvingUntil(dayOf(2022, 6, 1));
    EXPECT_EQ(cell.GetCalving(0)->CalvingDay(), d + 5);
    EXPECT_EQ(cell.GetCalving(1)->CalvingDay(), dayOf(2022, 6, 1));
}

TEST_F(HerdTest, CalvingDayQueriesOverTheCells) {
    THerdCell& a = addCell(2, 450, 4);
    addCalving(a, today());
    THerdCell& b = addCell(6, 450, 5);
    addCalving(b, today());
    addCalving(addCell(3), today() - 3);
    addCalving(addCell(5), today() + 1);
    // The score is weighted by animals: (2 * 4 + 6 * 5) / 8 = 4.75, where a plain mean of the two
    // cells would be 4.5.
    EXPECT_FLOAT_EQ(m_herd.GetBCSAtCalving(today()), 4.75f);
    EXPECT_EQ(m_herd.GetBCSAtCalving(today() + 2), 0);
    // The 8 that calved today and the 3 that calved three days ago make 11; the 5 due tomorrow are
    // still dry.
    EXPECT_EQ(m_herd.GetColostrumNumber(dsAll), 11);
    EXPECT_EQ(m_herd.GetColostrumNumber(dsDry), 0);
    m_herd.SetDay(today() + 1);
    // A day later the cell of 3 is on day 4 and drops out, while the 5 have calved: 8 + 5 = 13.
    // Colostrum therefore covers lactation days 0 to 3.
    EXPECT_EQ(m_herd.GetColostrumNumber(dsLact), 13);
    b.SetOnceADay(true);
    EXPECT_EQ(m_herd.GetColostrumNumber(dsOAD), 6);
}

TEST_F(HerdTest, InsertPlacesACellAndSplitCanInsertAfter) {
    THerdCell& first = addCell(1);
    THerdCell& last = addCell(2);
    THerdCell& middle = *m_herd.Insert(1);
    EXPECT_EQ(m_herd.GetCell(1), &middle);
    EXPECT_EQ(m_herd.GetCell(2), &last);
    EXPECT_EQ(m_herd.Lwt().Count(), 3);
    first.SetNumber(9);
    // The cell given keeps 4 of its 9 animals and the new cell takes the other 5. The last
    // argument places the new cell directly after the old one.
    THerdCell& rest = *m_herd.SplitCell(&first, 4, true);
    EXPECT_EQ(m_herd.GetCell(1), &rest);
    EXPECT_EQ(first.Number(), 4);
    EXPECT_EQ(rest.Number(), 5);
    // The inserted cell was given no animals, so the total is 4 + 5 + 2 = 11.
    EXPECT_EQ(m_herd.GetNumber(dsAll), 11);
}

TEST_F(HerdTest, SettingEitherDayOfACalvingMovesTheWholePregnancy) {
    THerdCalving& calving = *addCell(1).AddCalving();
    calving.SetMatingDay(today());
    EXPECT_EQ(calving.CalvingDay(), today() + 279);
    calving.SetCalvingDay(today() + 10);
    EXPECT_EQ(calving.MatingDay(), today() + 10 - 279);
}

TEST_F(HerdTest, RemoveDoubleLactationsKeepsTheMostRecent) {
    THerdCell& cell = addCell(3);
    addCalving(cell, today() - 400);
    addCalving(cell, today() - 20);
    addCalving(cell, today() + 200);
    // Of the two past calvings only the one 20 days ago may stay. The one 200 days ahead is a
    // pregnancy, not a lactation, and must survive.
    m_herd.RemoveDoubleLactations();
    ASSERT_EQ(cell.Count(), 2);
    EXPECT_EQ(cell.LactDay(), 20);
    EXPECT_EQ(cell.GetCalving(1)->CalvingDay(), today() + 200);
}

TEST_F(HerdTest, IndexStatisticsWeighCellsByNumber) {
    addCell(3, 400, 4);
    addCell(1, 600, 6);
    EXPECT_FLOAT_EQ(m_herd.Lwt().GetMean(dsAll), 450);
    // The deviation divides by the number of animals, not by one less: (3 * 50² + 1 * 150²) / 4 =
    // 7500.
    EXPECT_NEAR(m_herd.Lwt().GetStDev(dsAll), std::sqrt(7500.0f), 1e-2);
    EXPECT_NEAR(m_herd.Lwt().GetCV(dsAll), std::sqrt(7500.0f) / 450, 1e-5);
    EXPECT_EQ(m_herd.Lwt().GetStDev(dsLact), 0);
    EXPECT_EQ(m_herd.Lwt().GetMean(dsLact), 0);
    m_herd.GetCell(1)->SetNumber(3);
    EXPECT_FLOAT_EQ(m_herd.Lwt().GetMean(dsAll), 500);
    THerd zero(nullptr);
    zero.Add()->SetBCS(0);
    // A lone cell with a score of 0 has neither spread nor mean, and the CV must come out as 0,
    // not as 0/0.
    zero.GetCell(0)->SetNumber(5);
    EXPECT_EQ(zero.BCS().GetCV(dsAll), 0);
}

TEST_F(HerdTest, SetMeanShiftsOnlyTheCellsOfTheState) {
    THerdCell& milking = addCell(2, 500, 4);
    addCalving(milking, today() - 10);
    THerdCell& dry = addCell(2, 400, 5);
    // Only the milking cell moves, by 20. The mean body weight at the end is then (2 * 520 + 2 *
    // 400) / 4 = 460.
    m_herd.Lwt().SetMean(dsLact, 520);
    m_herd.BCS().SetMean(dsDry, 5.5f);
    EXPECT_FLOAT_EQ(milking.Bwt(), 520);
    EXPECT_FLOAT_EQ(dry.Bwt(), 400);
    EXPECT_FLOAT_EQ(dry.BCS(), 5.5f);
    EXPECT_FLOAT_EQ(milking.BCS(), 4);
    EXPECT_FLOAT_EQ(m_herd.GetBwt(dsAll), 460);
}

TEST_F(HerdTest, LiveWeightCarriesTheConceptus) {
    m_herd.SetBirthWt(40);
    THerdCell& cell = addCell(5, 500);
    addCalving(cell, today() + 1);
    EXPECT_EQ(cell.PregDay(), 278);
    EXPECT_FLOAT_EQ(cell.PregWt(), 40.0f * ConceptusWtTable().Percent(278) / 100);
    EXPECT_GT(cell.PregWt(), 70);
    EXPECT_FLOAT_EQ(m_herd.Lwt().GetMean(dsAll), 500 + cell.PregWt());
    // The conceptus weight is fixed by the day of pregnancy and the birth weight, so the whole
    // shift in live weight falls on body weight.
    m_herd.Lwt().SetMean(dsAll, 600);
    EXPECT_FLOAT_EQ(cell.Lwt(), 600);
    EXPECT_FLOAT_EQ(cell.Bwt(), 600 - cell.PregWt());
}

TEST_F(HerdTest, CountsAboveAndBelowAreStrictAndOverFlaggedCells) {
    for (const float bwt : {400.0f, 450.0f, 500.0f, 550.0f}) addCell(2, bwt).SetFlagged(true);
    // Taking the flag off the 550 cell keeps its two animals out of the counts; otherwise
    // NumberAbove(450) would be 4.
    m_herd.GetCell(3)->SetFlagged(false);
    EXPECT_EQ(m_herd.Lwt().NumberAbove(450), 2);
    EXPECT_EQ(m_herd.Lwt().NumberAbove(449), 4);
    EXPECT_EQ(m_herd.Lwt().NumberBelow(450), 2);
    EXPECT_EQ(m_herd.Lwt().NumberBelow(450.5f), 4);
}

TEST_F(HerdTest, MarkTopSplitsTheCellInWhichTheCountEnds) {
    addCell(4, 400).SetFlagged(true);
    THerdCell& top = addCell(8, 500);
    top.SetFlagged(true);
    // The count starts at the heaviest flagged cell and ends inside it, so its 8 animals split
    // into 5 marked and 3 unmarked. The 400 cell is never reached.
    m_herd.Lwt().MarkTop(5, true);
    ASSERT_EQ(m_herd.Count(), 3);
    EXPECT_EQ(top.Number(), 5);
    EXPECT_TRUE(top.Marked());
    const THerdCell& rest = *m_herd.GetCell(2);
    EXPECT_EQ(rest.Number(), 3);
    EXPECT_FALSE(rest.Marked());
    EXPECT_EQ(rest.RandomNum(), top.RandomNum());
    EXPECT_EQ(m_herd.MarkedNum(), 5);
    // A count of 0 marks nothing and also leaves the earlier marks in place.
    m_herd.BCS().MarkBottom(0, true);
    EXPECT_EQ(m_herd.MarkedNum(), 5);
}

TEST_F(HerdTest, HistogramsBinByWidthAndCarryTheMean) {
    addCell(2, 410, 4.2f).SetFlagged(true);
    addCell(3, 480, 4.8f);
    const THist& lwt = m_herd.Lwt().GetAsHist(false);
    EXPECT_FLOAT_EQ(lwt.UnitsPerBin(), 25);
    // 410 / 25 = 16.4 goes to bin 16 and 480 / 25 = 19.2 to bin 19. Bins 16 and 19 times 25 would
    // average 445, so the true mean of 452 needs the carry kept beside the bins.
    EXPECT_FLOAT_EQ(lwt.Data(16), 2);
    EXPECT_FLOAT_EQ(lwt.Data(19), 3);
    EXPECT_NEAR(lwt.Mean(), 452, 1e-3);
    const THist& flagged = m_herd.BCS().GetAsHist(true);
    EXPECT_FLOAT_EQ(flagged.Count(), 2);
    EXPECT_FLOAT_EQ(flagged.Data(8), 2);
    EXPECT_NEAR(flagged.Mean(), 4.2, 1e-5);
}

TEST_F(HerdTest, CalvingHistogramCountsWeeksToCalving) {
    addCalving(addCell(2), today() + 1);
    addCalving(addCell(3), today() + 8);
    addCalving(addCell(4), today() - 6);
    addCell(5);
    const THist& weeks = m_herd.GetCalvingAsHist(false);
    EXPECT_FLOAT_EQ(weeks.Data(0), 2);
    EXPECT_FLOAT_EQ(weeks.Data(1), 3);
    // Weeks round down, not towards zero: six days past calving is week -1, so it does not mix
    // with the coming week. The cell without a calving is left out, which makes the total 9.
    EXPECT_FLOAT_EQ(weeks.Data(-1), 4);
    EXPECT_FLOAT_EQ(weeks.Count(), 9);
}

TEST_F(HerdTest, SortsOrderByLastCalvingThenRandomNumber) {
    THerdCell& open = addCell(1);
    THerdCell& late = addCell(1);
    addCalving(late, today() + 50);
    THerdCell& early = addCell(1);
    addCalving(early, today() + 10);
    m_herd.Sort1();
    EXPECT_EQ(m_herd.GetCell(0), &early);
    EXPECT_EQ(m_herd.GetCell(1), &late);
    EXPECT_EQ(m_herd.GetCell(2), &open);
    m_herd.Sort2();
    EXPECT_EQ(m_herd.GetCell(0), &open);
    EXPECT_EQ(m_herd.GetCell(1), &early);
}

TEST_F(HerdTest, AssignAndMergeCopyCellsWithTheirCalvings) {
    m_herd.SetBirthWt(38);
    THerdCell& cell = addCell(7, 470, 4.4f);
    addCalving(cell, today() + 30).SetPctFemale(60);
    cell.SetOnceADay(true);
    THerd copy(nullptr);
    copy.Assign(m_herd);
    EXPECT_EQ(copy.Day(), today());
    EXPECT_EQ(copy.BirthWt(), 38);
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(imageOf(copy), imageOf(m_herd));
    EXPECT_EQ(copy.GetCell(0)->GetCalving(0)->CalvingDay(), today() + 30);
    EXPECT_EQ(copy.GetCell(0)->GetCalving(0)->PctFemale(), 60);
    EXPECT_TRUE(copy.GetCell(0)->OnceADay());
    // Merge adds cells to those already there, so 7 becomes 14. All 14 count as pregnant, since
    // the calvings came along.
    copy.Merge(m_herd);
    EXPECT_EQ(copy.GetNumber(dsAll), 14);
    EXPECT_EQ(copy.GetPregNum(dsAll), 14);
}

TEST_F(HerdTest, CalvingListHoldsCalvingsOfCellsWithAnimalsByMatingDay) {
    THerdCell& a = addCell(2);
    addCalving(a, dayOf(2022, 8, 20));
    addCalving(a, dayOf(2021, 8, 1));
    addCalving(addCell(0), dayOf(2021, 7, 1));
    addCalving(addCell(3), dayOf(2022, 7, 1));
    TCalvingList& list = m_herd.Calvings();
    list.Fill(0);
    // Fill(0) takes calvings of every year. The two of the first cell and the one of the cell of 3
    // are listed, while the cell without animals is passed over.
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetCalving(0)->CalvingDay(), dayOf(2021, 8, 1));
    EXPECT_EQ(list.GetCalving(0)->EarliestDay(), dayOf(2021, 8, 1) - 279);
    EXPECT_EQ(list.GetCalving(1)->CalvingDay(), dayOf(2022, 7, 1));
    list.Fill(2022);
    EXPECT_EQ(list.Count(), 2);
    // Calvings on or after the day count, so 1 July takes both cells, 2 + 3, and 2 July only the
    // one calving on 20 August.
    EXPECT_EQ(m_herd.GetCanCalveOn(dayOf(2022, 7, 1)), 5);
    EXPECT_EQ(m_herd.GetCanCalveOn(dayOf(2022, 7, 2)), 2);
    // The 2 come from the calving of 1 August 2021. The cell of 3 calves in 2022 and does not
    // count for a day in 2021.
    EXPECT_EQ(m_herd.GetCanCalveOn(dayOf(2021, 7, 2)), 2);
}

}  // namespace
}  // namespace verdane::test
