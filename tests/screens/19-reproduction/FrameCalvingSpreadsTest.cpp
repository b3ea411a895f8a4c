/*
 * Checks the farm's list of stored calving spreads and the detail page that edits one of them. The
 * list is reached through the page controller, while the other tests set a spread on the detail
 * page directly, type weekly shares into its table and read the cells back. Row 0 of the table
 * holds the headings, row w is week w and the last row gives the median. The tests work on added
 * spreads, so "Default" serves only as a source to copy. Edits made on the detail page are checked
 * to leave the undo log alone.
 */
#include "screens/19-reproduction/FrameCalvingSpreads.h"

#include "MatingTestSupport.h"
#include "controls/model/PanelButton.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The standard farm's stored spreads: the built-in "Default" and what a test adds.
class StoredCalvingSpreads : public CowsMatingTest {
protected:
    TFrameCalvingSpread& show(TMatingSpread& spread) {
        m_detail.SetSelObject(&spread);
        m_detail.Refresh();
        return m_detail;
    }
    // The new spread belongs to the farm's list; the cast only restores the type that the list's
    // general AddItem does not give.
    TMatingSpread& added() {
        return *static_cast<TMatingSpread*>(m_farm.MatingSpreads().AddItem());
    }
    // A copy of "Default" cut to its first weeks.
    TMatingSpread& defaultCopy(int weeks) {
        TMatingSpread& spread = added();
        // Assign copies the name too, so the copy is also called "Default". Cutting the weeks
        // afterwards touches the copy alone.
        spread.Assign(*m_farm.MatingSpreads().GetSpread(0));
        keepWeeks(spread, weeks);
        return spread;
    }
    RAdudIvaruvBand& data() { return m_detail.FairReport().GetGroups(0).Data(); }
    std::string text(int row, int col) { return bandCell(data(), row, col).Text(); }
    // Typed into the "% Calved" cell of a week counted from 1.
    void typeWeek(int week, const std::string& entry) { typeInto(data(), week, 1, entry); }
    std::string median() { return text(m_detail.MaxRow(), 0); }

    TFrameCalvingSpread m_detail;
};

TEST_F(StoredCalvingSpreads, TheListIsTheFarmsAndIsReachedFromItsPageMenu) {
    const TDisplayFrameController controller;
    // The lower-case name finds the same page as the capitalised one used below, so the lookup
    // ignores case.
    EXPECT_EQ(controller.FrameByName(&m_farm, -1, "calving spreads"),
              &TFrameCalvingSpreads::Class());
    bool isListed = false;
    for (const PageMenuRow& row : PageMenuRows(PageMenuKind::Farm))
        isListed = isListed || std::string(row.Caption) == "Calving Spreads";
    EXPECT_TRUE(isListed);

    const std::unique_ptr<TFrameDisplay> page =
        controller.FrameByName(&m_farm, -1, "Calving Spreads")->Create();
    page->SetSelObject(&m_farm);
    // Casting a reference throws if the controller made another kind of page, which fails the test
    // at once.
    auto& list = dynamic_cast<TFrameCalvingSpreads&>(*page);
    EXPECT_EQ(list.List(), &m_farm.MatingSpreads());
    EXPECT_EQ(list.Title().PageName(), "Calving Spreads");
    EXPECT_EQ(list.Title().HelpPage(), "calvspread");
    EXPECT_EQ(list.Title().UID, 211u);
    EXPECT_EQ(list.SubCaption(), "Calving Spread");
    EXPECT_EQ(list.btnNew11().Width(), 125);
    ASSERT_NE(list.SubFrame(), nullptr);
    EXPECT_EQ(&list.SubFrame()->ClassType(), &TFrameCalvingSpread::Class());
    // Giving the page a farm selects the list's first spread in the detail without a click.
    EXPECT_EQ(list.SubFrame()->SelObject(), m_farm.MatingSpreads().GetSpread(0));

    // New names the spread from the item word.
    list.AddItem();
    // A new spread goes to the end of the list, hence Count() - 1.
    EXPECT_EQ(m_farm.MatingSpreads().GetSpread(m_farm.MatingSpreads().Count() - 1)->Name(),
              "Calving Spread 1");
    page->TidyUp();

    // Only a farm has stored spreads.
    page->SetSelObject(&cows());
    // With a herd instead of a farm selected, the page has no list at all rather than an empty
    // one.
    EXPECT_EQ(list.GetList(), nullptr);
}

TEST_F(StoredCalvingSpreads, ATenWeekSpreadShowsSeventeenWeekRows) {
    TMatingSpread& spread = defaultCopy(10);
    show(spread);
    ASSERT_EQ(spread.Weeks().Count1(), 10);
    EXPECT_EQ(m_detail.MaxRow(), 18);
    // One heading row, 17 weeks and the median row make 19, the last having index 18.
    EXPECT_EQ(data().RowCount(), 19);
    EXPECT_EQ(data().ColCount(), 11);
    EXPECT_EQ(text(0, 0), "Week");
    EXPECT_EQ(text(0, 1), "% Calved");
    EXPECT_EQ(text(0, 2), "% Cumulative");
    EXPECT_EQ(text(17, 0), "17");
    EXPECT_EQ(text(1, 1), "7");
    // Week 11, the first without a number, is blank and editable; the weeks beyond it shaded.
    EXPECT_EQ(text(11, 1), "");
    EXPECT_EQ(bandCell(data(), 11, 1).State(), TCellState::csEditable);
    EXPECT_EQ(bandCell(data(), 2, 2).Color, RGB(255, 255, 224));
    // The first and the last of the shaded weeks stand for the range between them.
    for (const int row : {12, 17}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(bandCell(data(), row, 1).Shaded);
        EXPECT_TRUE(bandCell(data(), row, 2).Shaded);
        EXPECT_EQ(text(row, 1), "");
    }
    TReportCellDraw& plot = bandCell(data(), 0, 3);
    // The plot takes columns 3 to 9 over the full height. With three columns of figures to its
    // left and the legend in column 10, that makes the 11 columns.
    EXPECT_EQ(plot.ColSpan, 7);
    EXPECT_EQ(plot.RowSpan, 19);
    EXPECT_TRUE(plot.OwnerDraw);
    EXPECT_EQ(text(1, 10), "% per Week");
    EXPECT_EQ(text(2, 10), "% Cumulative");
    EXPECT_EQ(bandCell(data(), 18, 0).ColSpan, 3);
    // The axes: the largest week is 19 %.
    EXPECT_FLOAT_EQ(m_detail.LeftAxisMax(), 30);
    // The plot ends at the spread's own ten weeks, not at the 17 that the table offers.
    EXPECT_FLOAT_EQ(m_detail.BottomAxisMax(), 10);
}

TEST_F(StoredCalvingSpreads, TheMedianRowFollowsTheCumulativeHalf) {
    // Shares of 20, 10 and 20 reach exactly 50 at the end of week 3, so the median falls between
    // weeks 3 and 4, at 3.5. Shares of 30 and 30 go from 30 to 60 within week 2, which gives 2.0.
    // No shares give 0.0.
    const struct {
        const char* name;
        std::vector<const char*> weeks;
        const char* median;
    } cases[] = {{"empty", {}, "Median Calving Week 0.0"},
                 {"exactly half after week 3", {"20", "10", "20", "50"}, "Median Calving Week 3.5"},
                 {"half passed in week 2", {"30", "30", "40"}, "Median Calving Week 2.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMatingSpread& spread = added();
        // Starts from no weeks, so that the typed shares are the whole spread.
        keepWeeks(spread, 0);
        show(spread);
        // Weeks are typed in order because only the first week without a number is open; those
        // beyond it are shaded.
        for (std::size_t i = 0; i < c.weeks.size(); ++i)
            typeWeek(static_cast<int>(i) + 1, c.weeks[i]);
        EXPECT_EQ(median(), c.median);
    }
}

TEST_F(StoredCalvingSpreads, AShareThatWouldPassAHundredEndsTheCumulativeAtAHundred) {
    TMatingSpread& spread = defaultCopy(10);
    show(spread);
    const int entries = UndoLog().Count();
    typeWeek(4, "30");
    // Read after the edit, as the larger share in week 4 may leave fewer weeks before the
    // cumulative reaches 100.
    const int last = spread.Weeks().Count1();
    EXPECT_EQ(text(last, 2), "100");
    EXPECT_EQ(text(4, 1), "30");
    // The shares are floats, so the remainder may miss 0 slightly.
    EXPECT_NEAR(spread.EmptyPct(), 0, 0.01);
    EXPECT_EQ(UndoLog().Count(), entries);
    // Refused: a text that is not a number.
    CaughtMessages caught;
    typeWeek(4, "x");
    EXPECT_EQ(caught.messages.size(), 1u);
    EXPECT_EQ(text(4, 1), "30");
}

// Mended: every view deleted the records without a calving share, submissions and all.
TEST_F(StoredCalvingSpreads, OpeningASpreadChangesNoneOfItsRecords) {
    TMatingSpread& spread = defaultCopy(10);
    // Index 5 is the sixth week, well inside the ten that the copy keeps.
    TMatingPeriod& week = *spread.Weeks().GetPeriod(5);
    // Submitted, but none conceives.
    for (int method = 0; method < 4; ++method) week.SetConcPctByMethod(method, 0);
    // Confirms the case under test: a week with submissions but no calvings, which a share-based
    // clean-up would throw away.
    ASSERT_GT(week.SubmPct(), 0);
    ASSERT_FLOAT_EQ(week.CalvingPct(), 0);
    const float submitted = week.SubmPct();
    const int records = spread.Records().Count();
    show(spread);
    // Shown twice, since neither the first view nor a repeated one may remove records.
    show(spread);
    EXPECT_EQ(spread.Records().Count(), records);
    EXPECT_FLOAT_EQ(spread.Weeks().GetPeriod(5)->SubmPct(), submitted);

    // An edit of the page drops what is left without a share.
    typeWeek(1, "8");
    EXPECT_LT(spread.Records().Count(), records);
}

TEST_F(StoredCalvingSpreads, TheNameIsStoredWithoutAnEntryAndReadOnlyWhenLocked) {
    TMatingSpread& spread = defaultCopy(4);
    show(spread);
    EXPECT_EQ(m_detail.edtName(), "Default");
    const int entries = UndoLog().Count();
    m_detail.edtNameChange("Early");
    // TidyUp finishes the page's pending work, after which the name must be in the spread.
    m_detail.TidyUp();
    EXPECT_EQ(spread.Name(), "Early");
    EXPECT_EQ(UndoLog().Count(), entries);
    m_detail.SetLocked(true);
    show(spread);
    EXPECT_TRUE(m_detail.edtNameReadOnly());
    EXPECT_NE(bandCell(data(), 1, 1).State(), TCellState::csEditable);
    // Typing into a locked cell is ignored, and week 1 keeps the 7 that came with the copy.
    typeWeek(1, "50");
    EXPECT_EQ(text(1, 1), "7");
}

}  // namespace
}  // namespace verdane::test
