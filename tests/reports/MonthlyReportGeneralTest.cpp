/*
 * Checks the general section of the monthly report: how memo texts wrap into lines, how those
 * lines map back to memos and keys, and how an empty section is filled from the plan. Wrapping
 * needs a canvas and a draw width, both set on the section, and measures text through the canvas;
 * a canvas of even character widths makes the breaks countable. The fill tests go through a farm's
 * current report and the reports archived beside it, whose keys are carried over.
 */
#include "reports/MonthlyReportGeneral.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/folders/LoginName.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportData.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace verdane::test {
namespace {

// Every character measures the same, so widths are character counts times the step.
class EvenCanvas : public RecordingCanvas {
public:
    explicit EvenCanvas(int step) : m_step(step) {}
    int textWidth(std::string_view text) const override {
        return m_step * static_cast<int>(text.size());
    }

private:
    int m_step;
};

std::vector<std::size_t> lengthsOf(const std::vector<std::string>& lines) {
    std::vector<std::size_t> lengths;
    for (const std::string& line : lines) lengths.push_back(line.size());
    return lengths;
}

// Holds a section and the canvas it measures with. The section keeps a pointer to the canvas, so
// the canvas is declared first and outlives it.
class MemoFixture : public ::testing::Test {
protected:
    // Adds one more memo on each call and sets the canvas and width of the whole section again, so
    // a test can call it repeatedly.
    TMonthlyReportMemo& memo(const std::string& content, int width = 125) {
        m_section.SetCanvas(&m_canvas);
        m_section.SetDrawWidth(width);
        TMonthlyReportMemo& m = *m_section.AddMemo();
        m.SetContent(content);
        return m;
    }

    ScratchSettings m_settings;
    EvenCanvas m_canvas{1};
    TMonthlyReportGeneral m_section{nullptr};
};

TEST_F(MemoFixture, LinesBreakPastNinetyPercentAndAtASpacePastEightyPercent) {
    // Width 125: the soft limit is 100 and the hard one 112 (112.5 rounds to the even 112);
    // the test uses the width before the character is added, so a line passes it by one.
    EXPECT_EQ(lengthsOf(memo(std::string(250, 'x')).Lines()),
              (std::vector<std::size_t>{113, 113, 24}));
    // Words of nine letters and a space: the first space after 101 characters breaks and is
    // dropped.
    std::string spaced;
    // 200 characters with a space at every tenth. The space at 100 comes too early to break, the
    // one at 110 does, which leaves a line of 109 and a second of 90.
    for (int i = 0; i < 20; ++i) spaced += "wordwords ";
    const std::vector<std::string> lines = memo(spaced).Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 109u);
    EXPECT_EQ(lines[0].back(), 's');
    EXPECT_EQ(lines[1].rfind("wordwords", 0), 0u) << "the breaking space is dropped";
}

TEST_F(MemoFixture, ParagraphsEmptyTextsAndMissingCanvases) {
    EXPECT_EQ(memo("").Lines(), std::vector<std::string>{""});
    const std::vector<std::string> paragraphs = memo("First\nSecond\r\nThird").Lines();
    EXPECT_EQ(paragraphs, (std::vector<std::string>{"First", "Second\r", "Third"}))
        << "a carriage return is an ordinary character";

    TMonthlyReportMemo& kept = memo("Kept as it was");
    EXPECT_EQ(kept.Lines(), std::vector<std::string>{"Kept as it was"});
    // Without a width the new content is stored but the old lines stay. Setting a width again
    // wraps the stored content without another SetContent.
    m_section.SetDrawWidth(0);
    kept.SetContent("Changed");
    EXPECT_EQ(kept.Lines(), std::vector<std::string>{"Kept as it was"});
    m_section.SetDrawWidth(125);
    EXPECT_EQ(kept.Lines(), std::vector<std::string>{"Changed"});
    // A missing canvas acts like a missing width: the last lines are kept.
    m_section.SetCanvas(nullptr);
    kept.SetContent("Again");
    EXPECT_EQ(kept.Lines(), std::vector<std::string>{"Changed"});

    // A section that never had a canvas has no earlier lines to keep, so its memo has none at all.
    TMonthlyReportGeneral alone(nullptr);
    TMonthlyReportMemo& unwrapped = *alone.AddMemo();
    unwrapped.SetContent("No canvas");
    EXPECT_TRUE(unwrapped.Lines().empty());
    EXPECT_EQ(alone.LineCount(), 0);
}

TEST_F(MemoFixture, DisplayLinesOverTheMemos) {
    memo("One");
    memo(std::string(120, 'x'));  // two lines
    memo("Three");
    m_section.GetMemo(0)->SetKey("Farm Name");
    m_section.GetMemo(1)->SetKey("Long");
    m_section.GetMemo(2)->SetKey("Short");
    EXPECT_EQ(m_section.LineCount(), 4);
    const struct {
        int line;
        bool first, last;
        int span;
        const char* key;
        int memo;
    } rows[] = {{0, true, false, 1, "Farm Name", 0},
                {1, true, true, 2, "Long", 1},
                {2, false, false, 0, "", 1},
                {3, true, true, 1, "Short", 2},
                {4, false, true, 0, "", -1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(m_section.First(r.line), r.first);
        EXPECT_EQ(m_section.Last(r.line), r.last);
        EXPECT_EQ(m_section.KeySpan(r.line), r.span);
        // Keys are compared only on lines that start a memo.
        if (r.span) {
            EXPECT_EQ(m_section.GetKey(r.line), r.key);
        }
        EXPECT_EQ(m_section.MemoByLine(r.line), r.memo < 0 ? nullptr : m_section.GetMemo(r.memo));
    }
    EXPECT_EQ(m_section.GetLine(3), "Three");
    EXPECT_EQ(m_section.GetLine(9), "");

    TMonthlyReportGeneral single(nullptr);
    single.SetCanvas(&m_canvas);
    single.SetDrawWidth(125);
    single.AddMemo()->SetContent("Only");
    EXPECT_FALSE(single.Last(0)) << "its one line is not one past a memo's last";

    EXPECT_FALSE(m_section.GetMemo(0)->CanDelete());
    EXPECT_TRUE(m_section.GetMemo(1)->CanDelete());
    m_section.GetMemo(1)->SetSelected(true);
    m_section.GetMemo(2)->SetSelected(true);
    // Selecting a memo clears the one selected before, so at most one is selected.
    EXPECT_EQ(m_section.SelMemo(), m_section.GetMemo(2));
    EXPECT_FALSE(m_section.GetMemo(1)->Selected());
    EXPECT_EQ(m_section.GetMemo(2)->Index(), 2);
}

TEST_F(MemoFixture, KeyedLookUps) {
    m_section.SetByKey("Feed", "Plenty");
    m_section.SetByKey("Feed", "Short");
    m_section.SetByKey("Water", "Fine");
    // Setting a key that exists replaces its text; only a new key adds a memo.
    EXPECT_EQ(m_section.Count(), 2);
    EXPECT_EQ(m_section.ByKey("Feed"), "Short");
    EXPECT_EQ(m_section.ByKey("feed"), "") << "keys compare exactly";
    EXPECT_TRUE(m_section.GetKeyExists("Water"));
    // Renaming a key that is not there does nothing and creates no memo.
    m_section.RenameKey("Missing", "Other");
    EXPECT_FALSE(m_section.GetKeyExists("Other"));
    m_section.RenameKey("Water", "Rain");
    EXPECT_EQ(m_section.ByKey("Rain"), "Fine");
}

class GeneralFill : public ::testing::Test {
protected:
    GeneralFill() {
        m_farm.SetName("Hill Farm");
        // The report covers its months as they lie in the run.
        m_farm.FarmCal()->Run()->SetStart1Code(202006);
        current().SetCode1(202006);
        current().SetCode2(202006);
    }
    TMonthlyReport& current() { return m_farm.Plan()->MonthlyReports().Current(); }
    // Adds an archived report whose memos have keys but no text.
    TMonthlyReport& archive(std::initializer_list<const char*> keys) {
        auto& report =
            *static_cast<TMonthlyReport*>(m_farm.Plan()->MonthlyReports().Reports().AddItem());
        for (const char* key : keys) report.General().AddMemo()->SetKey(key);
        return report;
    }
    std::vector<std::string> keys() {
        std::vector<std::string> out;
        for (int i = 0; i < current().General().Count(); ++i)
            out.push_back(current().General().GetMemo(i)->Key());
        return out;
    }

    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
};

TEST_F(GeneralFill, AnEmptySectionGetsTheStandardMemosAndTheArchivedKeys) {
    archive({"Months", "Feed", "   ", " Water\t"});
    archive({"Feed", "Staff"});
    current().General().Fill(*m_farm.Plan());
    // The three standard memos come first, then the archived keys in the order they are met. The
    // blank key is dropped, Water loses its surrounding white space and the second Feed is not
    // repeated. Months is a different key from Month, so it is carried over too.
    EXPECT_EQ(keys(), (std::vector<std::string>{"Farm Name", "Month", "Author", "Months", "Feed",
                                                "Water", "Staff"}));
    TMonthlyReportGeneral& general = current().General();
    EXPECT_EQ(general.ByKey("Farm Name"), "Hill Farm");
    EXPECT_EQ(general.ByKey("Month"), "June 2020");
    // Only keys are taken from the archive, so the carried memo is empty.
    EXPECT_EQ(general.ByKey("Months"), "");
    // The expected author is the effective user, so the test needs an account entry for that user.
    const passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(general.ByKey("Author"), user->pw_name);
    EXPECT_EQ(GetLoginName(), user->pw_name);

    general.SetByKey("Month", "edited");
    general.Fill(*m_farm.Plan());
    EXPECT_EQ(general.ByKey("Month"), "edited") << "a section with memos is left alone";
    EXPECT_EQ(general.Count(), 7);
}

TEST_F(GeneralFill, ARangeIsCaptionedUnderMonths) {
    current().SetCode2(202008);
    current().General().Fill(*m_farm.Plan());
    // For more than one month the standard memo is keyed Months, in the place that Month has
    // otherwise.
    EXPECT_EQ(keys(), (std::vector<std::string>{"Farm Name", "Months", "Author"}));
    EXPECT_EQ(current().General().ByKey("Months"), "Jun - Aug 2020");
}

}  // namespace
}  // namespace verdane::test
