/*
 * Builds small farm statements by hand and checks the figures, captions, flags and errors that
 * come back from them. Rows are created through a statement's AddRow or AddRow2, which return a
 * reference to the stored row for the test to go on editing. A comparison takes ownership of whole
 * statements through unique_ptr and works across them by row index, so the statements have to keep
 * their rows aligned. Empty rows are removed at both levels: a statement judges its row alone, a
 * comparison judges the same index in its statements together. Calls that fail are expected to
 * throw Error and to leave the row counts as they were.
 */
#include "finance/ReportFarm.h"

#include "finance/ReportCompare.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

TEST(ReportRow, ShareIndexesReadAndWriteOnlyTheirPart) {
    TReportFarm report;
    TReportRow& row = report.AddRow(0, "Line", 100.0, 30.0, 0, false);
    // Share 0 reads the sum of both parts, 100 + 30 = 130, share 1 reads Farmer and share 2 reads
    // Milker. The indexes 3 and -1 read as 0 and do not throw.
    EXPECT_EQ(row.GetByGroup(0), 130.0f);
    EXPECT_EQ(row.GetByGroup(1), 100.0f);
    EXPECT_EQ(row.GetByGroup(2), 30.0f);
    EXPECT_EQ(row.GetByGroup(3), 0.0f);
    EXPECT_EQ(row.GetByGroup(-1), 0.0f);

    // Share 0 is a sum for reading only: writing or adding through it leaves both parts at 100 and
    // 30, just as the unknown indexes 3 and -1 do.
    for (const int share : {0, 3, -1}) {
        SCOPED_TRACE(share);
        row.SetByGroup(share, 9.0);
        row.IncByGroup(share, 9.0);
        EXPECT_EQ(row.Farmer, 100.0f);
        EXPECT_EQ(row.Milker, 30.0f);
    }
    row.SetByGroup(1, 7.0);
    row.SetByGroup(2, 8.0);
    EXPECT_EQ(row.Farmer, 7.0f);
    EXPECT_EQ(row.Milker, 8.0f);
    // Increments are signed and are not held at zero: 7 + 3 = 10 and 8 - 10 = -2.
    row.IncByGroup(1, 3.0);
    row.IncByGroup(2, -10.0);
    EXPECT_EQ(row.Farmer, 10.0f);
    EXPECT_EQ(row.Milker, -2.0f);

    // IncDM takes effect for share 1 alone. Shares 2 and 0 leave DM at 0, so the 50 read at the
    // end comes from the last call.
    row.IncDM(2, 50.0);
    row.IncDM(0, 50.0);
    EXPECT_EQ(row.DM, 0.0f);
    row.IncDM(1, 50.0);
    EXPECT_EQ(row.DM, 50.0f);
}

TEST(ReportRow, PerHeadAndPerKilogramNeedAQuantity) {
    TReportFarm report;
    TReportRow& row = report.AddRow(0, "Sales", 1000.0, 500.0, 0, false);
    // AddRow takes no number or weight and both start at 0, so the ratios must answer 0 instead of
    // dividing by zero.
    EXPECT_EQ(row.GetDollarsPerHead(0), 0.0f);
    EXPECT_EQ(row.GetDollarsPerKg(0), 0.0f);
    EXPECT_EQ(row.KgPerHead(), 0.0f);
    row.Number = 10.0f;
    row.Weight = 4000.0f;
    // Share 0 gives 1500 / 10 = 150, and the parts give 100 and 50. Weight is the total of the
    // row, not a weight per head: 1000 / 4000 = 0.25 per kilogram and 4000 / 10 = 400 kilograms
    // per head.
    EXPECT_EQ(row.GetDollarsPerHead(0), 150.0f);
    EXPECT_EQ(row.GetDollarsPerHead(1), 100.0f);
    EXPECT_EQ(row.GetDollarsPerHead(2), 50.0f);
    EXPECT_FLOAT_EQ(row.GetDollarsPerKg(1), 0.25f);
    EXPECT_EQ(row.KgPerHead(), 400.0f);
    // A negative number counts as no quantity. Plain division would give 1500 / -3 = -500.
    row.Number = -3.0f;
    EXPECT_EQ(row.GetDollarsPerHead(0), 0.0f);
}

TEST(ReportRow, EmptyNeedsDeletableRowWithoutMoney) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The case "parts cancel" has a sum of 5 - 5 = 0, so Empty must look at each part and not at
    // the total. NaN is not equal to zero, so that row counts as holding money and stays.
    struct Case {
        const char* name;
        float farmer;
        float milker;
        bool canDelete;
        bool empty;
    } const cases[] = {
        {"zero, deletable", 0.0f, 0.0f, true, true},
        {"zero, kept", 0.0f, 0.0f, false, false},
        {"farmer money", 1.0f, 0.0f, true, false},
        {"sharemilker money", 0.0f, -1.0f, true, false},
        {"parts cancel", 5.0f, -5.0f, true, false},
        {"NaN", nan, 0.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TReportFarm report;
        TReportRow& row = report.AddRow(0, "x", c.farmer, c.milker, 0, false);
        row.CanDelete = c.canDelete;
        EXPECT_EQ(row.Empty(), c.empty);
        // Empty is read before this call, because the removal can take away the row that the
        // reference points to.
        report.RemoveEmptyRows();
        EXPECT_EQ(report.Count(), c.empty ? 0 : 1);
    }
}

// A caption spans its own column and the empty levels directly after it. "Revenue", "", "Sub"
// gives 2 at level 1, because the count stops at "Sub".
TEST(ReportRow, ColumnSpansFollowTheEmptyLevels) {
    struct Case {
        const char* c1;
        const char* c2;
        const char* c3;
        int span1;
        int span2;
        int span3;
    } const cases[] = {
        {"Revenue", "", "", 3, 2, 1},
        {"Revenue", "", "Sub", 2, 1, 1},
        {"Revenue", "Stock", "", 1, 2, 1},
        {"Revenue", "Stock", "Milk", 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.c1) + "/" + c.c2 + "/" + c.c3);
        TReportFarm report;
        TReportRow& row = report.AddRow2(0, c.c1, c.c2, c.c3, 0.0, 0.0, 0, false);
        EXPECT_EQ(row.GetColSpan(1), c.span1);
        EXPECT_EQ(row.GetColSpan(2), c.span2);
        EXPECT_EQ(row.GetColSpan(3), c.span3);
        // Levels on either side of 1 to 3 answer with a span of one column.
        EXPECT_EQ(row.GetColSpan(4), 1);
        EXPECT_EQ(row.GetColSpan(0), 1);
    }
}

TEST(ReportRow, RowSpanCountsEqualCaptionsBelowOnly) {
    TReportFarm report;
    report.AddRow2(0, "Revenue", "Stock", "A", 0.0, 0.0, 0, false);
    report.AddRow2(0, "Revenue", "Stock", "B", 0.0, 0.0, 0, false);
    report.AddRow2(0, "Revenue", "Feed", "C", 0.0, 0.0, 0, false);
    report.AddRow2(0, "revenue", "", "", 0.0, 0.0, 0, false);
    report.AddRow2(0, "Expenses", "", "", 0.0, 0.0, 0, false);
    report.AddRow2(0, "Expenses", "", "", 0.0, 0.0, 0, false);
    // The span starts at the row itself and runs down while the caption stays equal: row 0 meets
    // "Revenue" three times, row 1 twice, row 2 once. Equal captions above are not counted, so a
    // row in the middle of a block gives only what remains of it.
    EXPECT_EQ(report.GetRow(0).GetRowSpan(1), 3);
    EXPECT_EQ(report.GetRow(1).GetRowSpan(1), 2);
    EXPECT_EQ(report.GetRow(2).GetRowSpan(1), 1);
    // Letter case counts.
    EXPECT_EQ(report.GetRow(3).GetRowSpan(1), 1);
    // Each level is compared on its own, without regard to the level before it. Rows 3 to 5 share
    // an empty second caption and give 3, although their first captions differ.
    EXPECT_EQ(report.GetRow(0).GetRowSpan(2), 2);
    EXPECT_EQ(report.GetRow(2).GetRowSpan(2), 1);
    // Two empty captions are equal.
    EXPECT_EQ(report.GetRow(3).GetRowSpan(2), 3);
    EXPECT_EQ(report.GetRow(5).GetRowSpan(1), 1);
}

TEST(ReportFarm, AddRowSetsItsValuesAndLeavesTheFlagsFalse) {
    TReportFarm report;
    TReportRow& row = report.AddRow2(4, "A", "B", "C", 1.5, 2.5, 2, true);
    EXPECT_EQ(row.Parent(), &report);
    EXPECT_EQ(row.Category, 4);
    EXPECT_EQ(row.GetCaption(1), "A");
    EXPECT_EQ(row.GetCaption(2), "B");
    EXPECT_EQ(row.GetCaption(3), "C");
    // A level past the third gives an empty caption, not an error.
    EXPECT_EQ(row.GetCaption(4), "");
    EXPECT_EQ(row.Farmer, 1.5f);
    EXPECT_EQ(row.Milker, 2.5f);
    EXPECT_EQ(row.Decimals, 2);
    EXPECT_TRUE(row.NA);
    EXPECT_FALSE(row.IsHeader);
    EXPECT_FALSE(row.IsTotal);
    EXPECT_FALSE(row.CanDelete);
    EXPECT_EQ(row.Tag, 0);
    EXPECT_EQ(report.Count(), 1);
    // The returned reference is the stored row and not a copy, which is what lets callers set
    // flags and quantities after adding.
    EXPECT_EQ(&report.GetRow(0), &row);
}

TEST(ReportFarm, IncOrCreateRowAddsToTheLastMatchOrAppends) {
    TReportFarm report;
    report.AddRow(1, "Feed", 10.0, 1.0, 0, false);
    report.AddRow(2, "Other", 0.0, 0.0, 0, false);
    report.AddRow(3, "Feed", 20.0, 2.0, 1, false);
    // Both row 0 and row 2 are called "Feed", and the last one is taken: 20 + 5 = 25 and 2 + 0.5 =
    // 2.5. On a match, the category, decimals and NA of the call (9, 4, true) are ignored.
    TReportRow& later = report.IncOrCreateRow(9, "Feed", 5.0, 0.5, 4, true);
    EXPECT_EQ(&later, &report.GetRow(2));
    EXPECT_EQ(report.GetRow(0).Farmer, 10.0f);
    EXPECT_EQ(later.Farmer, 25.0f);
    EXPECT_EQ(later.Milker, 2.5f);
    EXPECT_EQ(later.Category, 3);
    EXPECT_EQ(later.Decimals, 1);
    EXPECT_FALSE(later.NA);
    EXPECT_EQ(report.Count(), 3);
    // Exact comparison: another letter case is another caption.
    TReportRow& added = report.IncOrCreateRow(9, "feed", 5.0, 0.5, 4, true);
    EXPECT_EQ(report.Count(), 4);
    EXPECT_EQ(&added, &report.GetRow(3));
    // An appended row does take the category, decimals and NA of the call.
    EXPECT_EQ(added.Category, 9);
    EXPECT_EQ(added.Farmer, 5.0f);
    EXPECT_EQ(added.Decimals, 4);
    EXPECT_TRUE(added.NA);
}

TEST(ReportFarm, AddFromIntoAnEmptyStatementCopiesCaptionsAndValues) {
    TReportFarm source;
    // Each of the four flags is set in one source row and clear in the other, so neither a
    // forgotten copy nor a constant value could pass.
    TReportRow& a = source.AddRow2(3, "Revenue", "Stock", "Milk", 100.0, 40.0, 1, true);
    a.IsTotal = true;
    a.Tag = 17;
    a.DM = 5.0f;
    a.Number = 6.0f;
    a.Weight = 7.0f;
    TReportRow& b = source.AddRow2(4, "Expenses", "", "Wages", -3.0, 0.0, 0, false);
    b.CanDelete = true;
    b.IsHeader = true;
    TReportFarm target;
    target.AddFrom(source);
    ASSERT_EQ(target.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TReportRow& s = source.GetRow(i);
        const TReportRow& t = target.GetRow(i);
        // The target holds rows of its own, whose parent is the target and not the source.
        EXPECT_EQ(t.Parent(), &target);
        EXPECT_EQ(t.Category, s.Category);
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(t.GetCaption(level), s.GetCaption(level));
        EXPECT_EQ(t.Farmer, s.Farmer);
        EXPECT_EQ(t.Milker, s.Milker);
        EXPECT_EQ(t.Decimals, s.Decimals);
        EXPECT_EQ(t.NA, s.NA);
        EXPECT_EQ(t.Tag, s.Tag);
        EXPECT_EQ(t.DM, s.DM);
        EXPECT_EQ(t.Number, s.Number);
        EXPECT_EQ(t.Weight, s.Weight);
        EXPECT_EQ(t.IsTotal, s.IsTotal);
        EXPECT_EQ(t.IsHeader, s.IsHeader);
        EXPECT_EQ(t.CanDelete, s.CanDelete);
    }
}

TEST(ReportFarm, AddFromSumsByIndexAndOnlySetsFlags) {
    TReportFarm target;
    TReportRow& t0 = target.AddRow(1, "Mine", 10.0, 1.0, 0, false);
    t0.CanDelete = true;
    t0.IsTotal = true;
    t0.Tag = 5;
    TReportRow& t1 = target.AddRow(2, "Extra", 7.0, 7.0, 0, false);
    t1.Tag = 9;
    TReportFarm shorter;
    shorter.AddRow(8, "Theirs", 250.0, 2.0, 3, true).Tag = 6;
    target.AddFrom(shorter);
    ASSERT_EQ(target.Count(), 2);
    // Matched by index, its own caption and category kept; flags never cleared.
    EXPECT_EQ(t0.GetCaption(1), "Mine");
    EXPECT_EQ(t0.Category, 1);
    // The money is added by row index: 10 + 250 = 260 and 1 + 2 = 3.
    EXPECT_EQ(t0.Farmer, 260.0f);
    EXPECT_EQ(t0.Milker, 3.0f);
    // The tag is taken over, not added: 5 becomes 6, where a sum would give 11.
    EXPECT_EQ(t0.Tag, 6);
    EXPECT_TRUE(t0.CanDelete);
    EXPECT_TRUE(t0.IsTotal);
    // The extra row of the target is unchanged.
    EXPECT_EQ(t1.Farmer, 7.0f);
    EXPECT_EQ(t1.Milker, 7.0f);
    EXPECT_EQ(t1.Tag, 9);
}

TEST(ReportFarm, ClearDeleteAndCategoryCount) {
    TReportFarm report;
    TCalendar* const noCalendar = nullptr;
    report.Name1 = "Hill";
    report.Name2 = "Base";
    report.AddRow(1, "a", 0.0, 0.0, 0, false);
    report.AddRow(2, "b", 0.0, 0.0, 0, false);
    report.AddRow(1, "c", 0.0, 0.0, 0, false);
    EXPECT_EQ(report.CategoryCount(1), 2);
    EXPECT_EQ(report.CategoryCount(2), 1);
    EXPECT_EQ(report.CategoryCount(3), 0);
    report.Delete(1);
    ASSERT_EQ(report.Count(), 2);
    EXPECT_EQ(report.GetRow(1).GetCaption(1), "c");
    // After one deletion the valid indexes are 0 and 1, so 2 is the first one past the end. The
    // failed call removes nothing.
    EXPECT_THROW(report.Delete(2), Error);
    EXPECT_THROW(report.GetRow(-1), Error);
    EXPECT_EQ(report.Count(), 2);
    report.Clear();
    EXPECT_EQ(report.Count(), 0);
    // Clear drops the rows only; the two names stay.
    EXPECT_EQ(report.Name1, "Hill");
    EXPECT_EQ(report.Name2, "Base");
    EXPECT_EQ(report.Cal, noCalendar);
    try {
        report.GetRow(0);
        // Reached only if GetRow returns, so a missing exception fails the test. The try block
        // stands in for EXPECT_THROW because the message, with the index asked for, is checked
        // too.
        ADD_FAILURE() << "no range error";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "List index out of bounds (0)");
    }
}

TEST(ReportFarm, RemoveEmptyRowsKeepsTheOthersInOrder) {
    TReportFarm report;
    for (const char* caption : {"a", "b", "c", "d"}) {
        TReportRow& row = report.AddRow(0, caption, 0.0, 0.0, 0, false);
        row.CanDelete = true;
    }
    // Rows b and d are each saved by a different condition, money and a cleared flag. Rows a and c
    // go from either side of b, which would expose a loop that skips a row after a removal.
    report.GetRow(1).Farmer = 1.0f;
    report.GetRow(3).CanDelete = false;
    report.RemoveEmptyRows();
    ASSERT_EQ(report.Count(), 2);
    EXPECT_EQ(report.GetRow(0).GetCaption(1), "b");
    EXPECT_EQ(report.GetRow(1).GetCaption(1), "d");
}

// Two statements of one builder: rows a (money in farm 1 only), b (none), c (kept).
std::unique_ptr<TReportFarm> comparedFarm(double moneyOfA) {
    auto report = std::make_unique<TReportFarm>();
    // AddRow returns the row, so the flag can be set in the same statement. Row c never gets it
    // and therefore stays even without money.
    report->AddRow(0, "a", moneyOfA, 0.0, 0, false).CanDelete = true;
    report->AddRow(0, "b", 0.0, 0.0, 0, false).CanDelete = true;
    report->AddRow(1, "c", 0.0, 0.0, 0, false);
    return report;
}

TEST(ReportCompare, AnEmptyComparisonHasNoRows) {
    TReportCompare compare;
    EXPECT_EQ(compare.Count(), 0);
    EXPECT_EQ(compare.RowCount(), 0);
    EXPECT_EQ(compare.CategoryCount(0), 0);
    compare.RemoveEmptyRows();
    EXPECT_THROW(compare.GetReportFarm(0), Error);
    TReportFarm diff;
    // With no statements to subtract, the call fails before it adds a row to its target.
    EXPECT_THROW(compare.FillDifference(diff), Error);
    EXPECT_EQ(diff.Count(), 0);
}

TEST(ReportCompare, ARowGoesOnlyWhenEmptyInEveryStatement) {
    TReportCompare compare;
    // The return value is the index of the statement just added.
    EXPECT_EQ(compare.AddReportFarm(comparedFarm(0.0)), 0);
    EXPECT_EQ(compare.AddReportFarm(comparedFarm(42.0)), 1);
    // Rows are counted per statement and not summed over both, hence 3 and not 6. Category 0
    // covers a and b.
    EXPECT_EQ(compare.RowCount(), 3);
    EXPECT_EQ(compare.CategoryCount(0), 2);
    // Row a is empty in statement 0 but holds 42 in statement 1, so it stays in both. Row b is
    // empty in both and leaves both, which keeps the indexes aligned.
    compare.RemoveEmptyRows();
    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(f);
        const TReportFarm& report = compare.GetReportFarm(f);
        ASSERT_EQ(report.Count(), 2);
        EXPECT_EQ(report.GetRow(0).GetCaption(1), "a");
        EXPECT_EQ(report.GetRow(1).GetCaption(1), "c");
    }
}

TEST(ReportCompare, AShorterStatementFailsBeforeAnyRowGoes) {
    TReportCompare compare;
    compare.AddReportFarm(comparedFarm(0.0));
    auto shorter = std::make_unique<TReportFarm>();
    shorter->AddRow(0, "a", 0.0, 0.0, 0, false).CanDelete = true;
    compare.AddReportFarm(std::move(shorter));
    // Row a is empty and deletable in both statements, so a loop that removed rows as it went
    // would drop it before meeting the missing row 1. The counts of 3 and 1 show that nothing was
    // removed.
    EXPECT_THROW(compare.RemoveEmptyRows(), Error);
    EXPECT_EQ(compare.GetReportFarm(0).Count(), 3);
    EXPECT_EQ(compare.GetReportFarm(1).Count(), 1);
    TReportFarm diff;
    EXPECT_THROW(compare.FillDifference(diff), Error);
    EXPECT_EQ(diff.Count(), 0);
}

TEST(ReportCompare, TheDifferenceIsTheSecondMinusTheFirst) {
    TReportCompare compare;
    auto first = std::make_unique<TReportFarm>();
    TReportRow& r0 = first->AddRow2(5, "Profit", "two", "three", 100.0, 10.0, 2, false);
    r0.IsTotal = true;
    r0.Tag = 44;
    r0.DM = 3.0f;
    first->AddRow(6, "Other", 1.0, 0.0, 0, false);
    auto second = std::make_unique<TReportFarm>();
    second->AddRow2(7, "Profit!", "", "", 250.0, 4.0, 0, false);
    second->AddRow(6, "Other", 1.0, 0.0, 0, true);
    compare.AddReportFarm(std::move(first));
    compare.AddReportFarm(std::move(second));
    auto diff = std::make_unique<TReportFarm>();
    diff->Name1 = "stale";
    // The reference is taken before the unique_ptr is moved away; the statement itself stays where
    // it is, so the reference remains valid while the comparison owns it.
    TReportFarm& difference = *diff;
    compare.AddReportFarm(std::move(diff));
    // The target is itself the third statement of the comparison. Its old name is replaced and
    // only the first two statements are subtracted.
    compare.FillDifference(difference);
    EXPECT_EQ(compare.Count(), 3);
    EXPECT_EQ(difference.Name1, "");
    EXPECT_EQ(difference.Name2, "Difference");
    ASSERT_EQ(difference.Count(), 2);
    const TReportRow& d0 = difference.GetRow(0);
    // 250 - 100 = 150 and 4 - 10 = -6.
    EXPECT_EQ(d0.Farmer, 150.0f);
    EXPECT_EQ(d0.Milker, -6.0f);
    // Category, first caption and decimals come from the first statement: 5 and not 7, "Profit"
    // and not "Profit!", 2 and not 0. The lower captions, the total flag, the tag and DM are not
    // carried over.
    EXPECT_EQ(d0.Category, 5);
    EXPECT_EQ(d0.GetCaption(1), "Profit");
    EXPECT_EQ(d0.GetCaption(2), "");
    EXPECT_EQ(d0.GetCaption(3), "");
    EXPECT_EQ(d0.Decimals, 2);
    EXPECT_FALSE(d0.IsTotal);
    EXPECT_EQ(d0.Tag, 0);
    EXPECT_EQ(d0.DM, 0.0f);
    EXPECT_FALSE(d0.NA);
    // NA is set only in the second statement's row, and that is enough to set it in the
    // difference.
    EXPECT_TRUE(difference.GetRow(1).NA);
    EXPECT_EQ(difference.GetRow(1).Farmer, 0.0f);
}

TEST(ReportCompare, DifferenceNeedsTwoStatements) {
    TReportCompare compare;
    compare.AddReportFarm(comparedFarm(1.0));
    TReportFarm diff;
    EXPECT_THROW(compare.FillDifference(diff), Error);
    EXPECT_EQ(diff.Count(), 0);
    // The name is still empty and not "Difference", so the check on the number of statements comes
    // before any change to the target.
    EXPECT_EQ(diff.Name2, "");
}

TEST(ReportCompare, ClearAndDeleteFreeStatements) {
    TReportCompare compare;
    compare.AddReportFarm(comparedFarm(1.0));
    compare.AddReportFarm(comparedFarm(2.0));
    compare.Delete(0);
    ASSERT_EQ(compare.Count(), 1);
    // The later statement moves down to index 0, which leaves index 1 out of range for the next
    // call.
    EXPECT_EQ(compare.GetReportFarm(0).GetRow(0).Farmer, 2.0f);
    EXPECT_THROW(compare.Delete(1), Error);
    compare.Clear();
    EXPECT_EQ(compare.Count(), 0);
    EXPECT_EQ(compare.RowCount(), 0);
}

}  // namespace
}  // namespace verdane::test
