// The statement comparisons headless, over two standard farms of one root: the columns per
// farm and their difference, the rows removed across farms, the sharing fall-back, aligned years,
// the screens over one farm's plans, how the pages are reached and dumped.
#include "Common/Calendar.h"
#include "StatementScreenTestSupport.h"
#include "controls/model/PopupMenuModel.h"
#include "finance/DairyShare.h"
#include "finance/FinancialParameter.h"
#include "finance/GrossMargin.h"
#include "finance/Opex.h"
#include "finance/ProfitLoss.h"
#include "finance/Profitability.h"
#include "finance/ReportCompare.h"
#include "screens/23-financial/FrameCompareGrossMargin.h"
#include "screens/23-financial/FrameCompareOpex.h"
#include "screens/23-financial/FrameCompareProfitLoss.h"
#include "screens/23-financial/FrameCompareProfitability.h"
#include "screens/23-financial/FrameFarmOpex.h"
#include "screens/23-financial/FrameFarmProfitability.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Sets farms, or the plans of one farm, side by side on the comparison screens and checks the grid
// against statements filled separately. A ComparisonCase hides the screen's type behind two
// functions, so the same checks run over several screens. SetSelObject fills one statement for
// each included farm or plan, adds a difference when there are exactly two, and drops the rows
// that are empty in all of them; expectValueColumns then ties the cells to those statements. Later
// changes to a farm need a Refresh or a new screen. The last tests cover the menus, the page
// lookup and the text dump.
RAdudIvaruvBand& bandOf(TFrameReport& screen, TBandType type) {
    return *screen.FairReport().GetGroups(0).GetBand(type);
}

// A screen of the comparisons with the comparison it shows.
struct ComparisonCase {
    // Labels the trace output, and the dump test also compares this text to choose the page to
    // dump, so a name changed in the case list has to change there too.
    const char* name;
    // The number of columns before the first value: statement s is shown in column captionCols +
    // s.
    int captionCols;
    // Makes a new screen for each use, owned by the caller, so no selection or sharing choice
    // carries over from one test to the next.
    std::function<std::unique_ptr<TFrameStatement>()> make;
    // The comparison is returned by reference and lives inside the screen, so it must not be used
    // after the screen is gone.
    std::function<TReportCompare&(TFrameStatement&)> data;
};

// Binds one concrete screen type into both functions. The static cast is valid only for a screen
// made by the same case, as nothing checks the type at run time.
template <class Screen>
ComparisonCase comparisonCase(const char* name, int captionCols) {
    return {name, captionCols, [] { return std::make_unique<Screen>(); },
            [](TFrameStatement& screen) -> TReportCompare& {
                return static_cast<Screen&>(screen).Data();
            }};
}

std::vector<ComparisonCase> acrossFarmCases() {
    return {comparisonCase<TFrameCompareProfitLoss>("profit and loss", 3),
            comparisonCase<TFrameCompareGrossMargin>("gross margin", 3),
            comparisonCase<TFrameCompareProfitability>("profitability", 2),
            comparisonCase<TFrameCompareOpex>("operating expenses", 2)};
}

// The value of a row's share as the difference statement stores it.
float differenceOf(const TReportRow& first, const TReportRow& second, int share) {
    // The subtraction is done in double and rounded to float once for each part. The tests compare
    // the result exactly, so a different order of rounding could fail on the last digit.
    const auto farmer = static_cast<float>(static_cast<double>(second.Farmer) - first.Farmer);
    const auto milker = static_cast<float>(static_cast<double>(second.Milker) - first.Milker);
    // Share 1 is the farmer, 2 the milker and 0 the total. The total is built from the two rounded
    // differences: a farmer going from 70 to 90 and a milker from 30 to 20 give 20 - 10 = 10.
    return share == 1 ? farmer : share == 2 ? milker : farmer + milker;
}

// Standard farms System 1 and System 2 of the season from June 2020 in one root.
class StatementComparisons : public ::testing::Test {
protected:
    StatementComparisons() : m_first(*m_root.AddFarm()), m_second(*m_root.AddFarm()) {
        // The two farms get different systems, so that swapped columns or a difference taken the
        // wrong way round would show up in the figures.
        TFarmGenerator().FillStandardFarm(m_first, 1, false, 2020);
        TFarmGenerator().FillStandardFarm(m_second, 2, false, 2020);
    }

    // Every value cell of the screen's statement columns shows its statement's value of the
    // screen's share; the difference statement, when there is one, holds the second minus the
    // first in every share.
    static void expectValueColumns(TFrameStatement& screen, TReportCompare& data, int captionCols) {
        RAdudIvaruvBand& cells = bandOf(screen, TBandType::btData);
        ASSERT_EQ(cells.RowCount(), data.RowCount());
        // The number of the sharing choice doubles as the index that GetByGroup takes.
        const int share = static_cast<int>(screen.Sharing());
        for (int s = 0; s < data.Count(); ++s) {
            const TReportFarm& statement = data.GetReportFarm(s);
            for (int r = 0; r < data.RowCount(); ++r) {
                const double value = statement.GetRow(r).GetByGroup(share);
                const auto cell = askStatementCell(cells, captionCols + s, r);
                EXPECT_EQ(cell->Text(), statementNumber(value, 0))
                    << "column " << captionCols + s << " row " << r;
                // In the calls made here the third statement is the difference, whose values are
                // never bold, not even on total lines.
                if (s == 2) {
                    EXPECT_FALSE(cell->Bold);
                }
            }
        }
        // A count of 3 is read as two statements and their difference. Three included farms give
        // the same count, so this helper must not be called for them.
        if (data.Count() != 3) return;
        // All three shares are compared although the screen shows only one, because the difference
        // has to be right before the user switches the share. This inner variable hides the
        // screen's share above.
        for (int share = 0; share <= 2; ++share)
            for (int r = 0; r < data.RowCount(); ++r)
                EXPECT_EQ(data.GetReportFarm(2).GetRow(r).GetByGroup(share),
                          differenceOf(data.GetReportFarm(0).GetRow(r),
                                       data.GetReportFarm(1).GetRow(r), share))
                    << "share " << share << " row " << r;
    }

    // Members are constructed in this order and destroyed in reverse, so the settings guards are
    // in place before the farms are generated and outlive them.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    // The root owns both farms and has to stay above the two references, whose initialisers
    // already call AddFarm on it.
    TFarmData m_root{nullptr};
    TFarm& m_first;
    TFarm& m_second;
};

// Two farms with their difference and three farms without one both give captionCols + 3 columns.
// The column count cannot tell these apart, so the heading "Difference" decides.
TEST_F(StatementComparisons, TwoFarmsGetTheirColumnsAndTheDifferenceAThirdRemovesIt) {
    for (const ComparisonCase& c : acrossFarmCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TFrameStatement> screen = c.make();
        screen->SetSelObject(&m_root);
        TReportCompare& data = c.data(*screen);
        EXPECT_TRUE(screen->Title().Compare());
        RAdudIvaruvBand& header = bandOf(*screen, TBandType::btColHeader);
        ASSERT_EQ(data.Count(), 3);
        EXPECT_EQ(header.ColCount(), c.captionCols + 3);
        EXPECT_EQ(header.RowCount(), 2);
        // The heading over the captions is a single cell as wide as all caption columns, so the
        // farm names start right after it.
        EXPECT_EQ(askStatementCell(header, 0, 0)->ColSpan, c.captionCols);
        TFarm* farms[] = {&m_first, &m_second};
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(statementCellText(header, c.captionCols + s, 0),
                      farms[s]->CompareName().FarmName);
            EXPECT_EQ(statementCellText(header, c.captionCols + s, 1),
                      farms[s]->CompareName().ScenarioName);
        }
        EXPECT_EQ(statementCellText(header, c.captionCols + 2, 0), "");
        EXPECT_EQ(statementCellText(header, c.captionCols + 2, 1), "Difference");
        ASSERT_GT(data.RowCount(), 3);
        expectValueColumns(*screen, data, c.captionCols);
    }

    TFarm& third = *m_root.AddFarm();
    TFarmGenerator().FillStandardFarm(third, 2, false, 2020);
    for (const ComparisonCase& c : acrossFarmCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TFrameStatement> screen = c.make();
        screen->SetSelObject(&m_root);
        RAdudIvaruvBand& header = bandOf(*screen, TBandType::btColHeader);
        EXPECT_EQ(header.ColCount(), c.captionCols + 3);
        for (int col = c.captionCols; col < header.ColCount(); ++col)
            EXPECT_NE(statementCellText(header, col, 1), "Difference");

        // Left out of reports, the first farm has no column and the difference comes back.
        m_first.SetIncludeInReports(false);
        // The changed report setting reaches the table through this refresh. The header reference
        // taken before it is still the one to read.
        screen->Refresh();
        EXPECT_EQ(header.ColCount(), c.captionCols + 3);
        EXPECT_EQ(statementCellText(header, c.captionCols, 0), m_second.CompareName().FarmName);
        EXPECT_EQ(statementCellText(header, c.captionCols + 2, 1), "Difference");
        // The statements are now those of the second and third farm, so the difference is the
        // third farm minus the second.
        expectValueColumns(*screen, c.data(*screen), c.captionCols);
        // Put back because the next case in the loop again starts from three included farms.
        m_first.SetIncludeInReports(true);
    }
}

// The loop walks the unfiltered rows with r and the displayed rows with a separate counter. If the
// first row is filled, the second empty on both farms and the third empty on one, r = 0 and r = 2
// match the displayed rows 0 and 1.
TEST_F(StatementComparisons, EachFarmsColumnIsItsOwnStatementLessTheRowsEmptyInBoth) {
    // The statements as the comparison fills them, before empty rows go.
    TProfitLossCompare full;
    for (TFarm* farm : {&m_first, &m_second}) {
        TProfitLossFarm& rows = full.Add();
        rows.Cal = &m_root.Cal();
        rows.Fill(m_root.Cal(), *farm->Plan(), true, true);
    }
    TFrameCompareProfitLoss screen;
    screen.SetSelObject(&m_root);
    RAdudIvaruvBand& cells = bandOf(screen, TBandType::btData);
    int shown = 0;
    bool sawEmptyInBoth = false;
    bool sawEmptyInOne = false;
    for (int r = 0; r < full.RowCount(); ++r) {
        const TReportRow& a = full.GetFarm(0).GetRow(r);
        const TReportRow& b = full.GetFarm(1).GetRow(r);
        // Emptiness is judged across both farms. The displayed counter stands still for a row that
        // was dropped, which keeps the two tables in step.
        if (a.Empty() && b.Empty()) {
            sawEmptyInBoth = true;
            continue;
        }
        SCOPED_TRACE(a.GetCaption(1) + " / " + a.GetCaption(3));
        ASSERT_LT(shown, screen.Data().RowCount());
        EXPECT_EQ(screen.Data().GetFarm(0).GetRow(shown).GetCaption(3), a.GetCaption(3));
        EXPECT_EQ(statementCellText(cells, 3, shown), statementNumber(a.GetByGroup(0), 0));
        EXPECT_EQ(statementCellText(cells, 4, shown), statementNumber(b.GetByGroup(0), 0));
        if (a.Empty() != b.Empty()) {
            sawEmptyInOne = true;
            // A row kept for the other farm's sake prints "0" in the column where it is empty, not
            // a blank.
            EXPECT_EQ(statementCellText(cells, a.Empty() ? 3 : 4, shown), "0");
        }
        ++shown;
    }
    // Every displayed row must have been matched, so the screen has none beyond those expected.
    EXPECT_EQ(shown, screen.Data().RowCount());
    // Both situations have to occur on these two farms, otherwise the loop would say nothing about
    // how they are treated.
    EXPECT_TRUE(sawEmptyInBoth);
    EXPECT_TRUE(sawEmptyInOne);
}

// Neither farm has a sharing plan, so a choice of the milker's share must not stick: the screen
// returns to the total in its state, its caption and its figures.
TEST_F(StatementComparisons, MilkerShareWithoutASharingPlanFallsBackToTheTotal) {
    ASSERT_FALSE(TFrameStatement::PlanShares(*m_first.Plan()));
    ASSERT_FALSE(TFrameStatement::PlanShares(*m_second.Plan()));
    for (const ComparisonCase& c : acrossFarmCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TFrameStatement> screen = c.make();
        screen->SetSelObject(&m_root);
        PopupMenuEntry* milker = nullptr;
        // The entry is found by its caption, so the test does not depend on its position in the
        // menu.
        for (int i = 0; i < screen->mnuSharing().Count(); ++i)
            if (screen->mnuSharing().Item(i).Caption == "Milker Share")
                milker = &screen->mnuSharing().Item(i);
        ASSERT_NE(milker, nullptr);
        // The handler is called directly because farms without sharing offer no visible button
        // that would open the menu.
        screen->itmSharingClick(*milker);
        EXPECT_FALSE(screen->btnSharing().Visible());
        EXPECT_EQ(screen->Sharing(), TSharePart::shTot);
        EXPECT_EQ(screen->btnSharing().Caption(), "Total");
        expectValueColumns(*screen, c.data(*screen), c.captionCols);
    }
}

// Filling a profit and loss statement takes the root's calendar as an argument, while filling a
// profitability statement takes only the plan. The separate statements below are filled in these
// two ways, and so show which screen follows the aligned months.
TEST_F(StatementComparisons, AlignedYearsLineTheProfitAndLossUpButNotTheProfitability) {
    // A year later and a month short of the root's first month once aligned.
    m_second.FarmCal()->Run()->SetStart1Code(202107);
    m_root.SetAlignYears(true);
    // The start code and the alignment are both set before the calendar is updated; CalDelta and
    // the range warning are read only afterwards.
    m_root.UpdateCalendar();
    ASSERT_EQ(m_second.CalDelta(), 100);
    ASSERT_TRUE(m_root.RangeWarning());

    TFrameCompareProfitLoss profitLoss;
    profitLoss.SetSelObject(&m_root);
    TProfitLossFarm lined;
    lined.Cal = &m_root.Cal();
    lined.Fill(m_root.Cal(), *m_second.Plan(), true, true);
    const TProfitLossFarm& shownLined = profitLoss.Data().GetFarm(1);
    for (int r = 0, k = 0; r < lined.Count(); ++r) {
        // Index k moves on only when tag and caption both match. A row without a match must be one
        // that is empty for this farm. The bound on k comes first, since the displayed rows may
        // run out before the full statement does.
        if (k < shownLined.Count() && shownLined.GetRow(k).Tag == lined.GetRow(r).Tag &&
            shownLined.GetRow(k).GetCaption(3) == lined.GetRow(r).GetCaption(3)) {
            EXPECT_EQ(statementCellText(bandOf(profitLoss, TBandType::btData), 4, k),
                      statementNumber(lined.GetRow(r).GetByGroup(0), 0));
            ++k;
        } else {
            EXPECT_TRUE(lined.GetRow(r).Empty());
        }
    }
    RAdudIvaruvBand& notes = bandOf(profitLoss, TBandType::btFootNote);
    // The statement's own two notes come first and the range note is added after them, whereas the
    // profitability screen below has the range note alone.
    ASSERT_EQ(notes.RowCount(), 3);
    EXPECT_EQ(statementCellText(notes, 0, 0), TProfitLossFarm::GetFootNote(0));
    EXPECT_EQ(statementCellText(notes, 0, 1), TProfitLossFarm::GetFootNote(1));
    EXPECT_EQ(statementCellText(notes, 0, 2),
              "NB: One or more farms do not cover the whole reporting period.");
    EXPECT_EQ(askStatementCell(notes, 0, 0)->Color, static_cast<TColor>(0x00E8E8E8));

    TFrameCompareProfitability profitability;
    profitability.SetSelObject(&m_root);
    TProfitabilityCompare direct;
    for (TFarm* farm : {&m_first, &m_second}) {
        TProfitabilityFarm& rows = direct.Add();
        rows.Cal = &m_root.Cal();
        rows.Fill(*farm->Plan(), true);
    }
    // Empty rows are removed from the whole comparison once both farms are in, so a row used by
    // either farm stays and the row indexes of the farms still agree.
    direct.RemoveEmptyRows();
    ASSERT_EQ(profitability.Data().RowCount(), direct.RowCount());
    for (int r = 0; r < direct.RowCount(); ++r)
        EXPECT_EQ(statementCellText(bandOf(profitability, TBandType::btData), 3, r),
                  statementNumber(direct.GetFarm(1).GetRow(r).GetByGroup(0), 0));
    RAdudIvaruvBand& note = bandOf(profitability, TBandType::btFootNote);
    ASSERT_EQ(note.RowCount(), 1);
    EXPECT_EQ(statementCellText(note, 0, 0),
              "NB: One or more farms do not cover the whole reporting period.");
}

// With nothing to compare there is no difference column either, so the header shrinks to the
// captions and the table has no rows.
TEST_F(StatementComparisons, NoFarmIncludedLeavesTheCaptionColumnsOnly) {
    m_first.SetIncludeInReports(false);
    m_second.SetIncludeInReports(false);
    for (const ComparisonCase& c : acrossFarmCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TFrameStatement> screen = c.make();
        screen->SetSelObject(&m_root);
        EXPECT_EQ(bandOf(*screen, TBandType::btColHeader).ColCount(), c.captionCols);
        EXPECT_EQ(bandOf(*screen, TBandType::btData).RowCount(), 0);
    }
    TFrameCompareProfitLoss screen;
    screen.SetSelObject(&m_root);
    RAdudIvaruvBand& notes = bandOf(screen, TBandType::btFootNote);
    // The footnote band keeps its two rows on an empty comparison, but their cells are blank.
    ASSERT_EQ(notes.RowCount(), 2);
    EXPECT_EQ(statementCellText(notes, 0, 0), "");
    EXPECT_EQ(statementCellText(notes, 0, 1), "");
}

// The four added plans make five with the existing one. More than two columns get no difference,
// so the header has 2 + 5 columns.
TEST_F(StatementComparisons, EveryPlanOfAFarmGetsAFilledColumn) {
    for (int i = 0; i < 4; ++i) m_first.Plans().AddItem();
    TPlanList& plans = m_first.Plans();
    ASSERT_EQ(plans.Count(), 5);
    // Distinct names let the header check show that each plan is in its own column.
    for (int i = 0; i < plans.Count(); ++i) plans.GetPlan(i)->SetName("Plan " + std::to_string(i));

    TFrameFarmProfitability screen;
    screen.SetSelObject(&m_first);
    EXPECT_FALSE(screen.Title().Compare());
    EXPECT_EQ(screen.Title().UID, 266u);
    TProfitabilityCompare expected;
    for (int i = 0; i < plans.Count(); ++i) {
        TProfitabilityFarm& rows = expected.Add();
        rows.Cal = m_first.FarmCal();
        // The screens over one farm's plans use the farm's own calendar and the compact statement,
        // unlike the comparison across farms, which uses the root's calendar and the fuller fill.
        rows.FillCompact(*plans.GetPlan(i), false);
    }
    expected.RemoveEmptyRows();
    RAdudIvaruvBand& header = bandOf(screen, TBandType::btColHeader);
    RAdudIvaruvBand& cells = bandOf(screen, TBandType::btData);
    ASSERT_EQ(header.ColCount(), 2 + 5);
    ASSERT_EQ(cells.RowCount(), expected.RowCount());
    ASSERT_GT(cells.RowCount(), 2);
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(statementCellText(header, 2 + p, 1), plans.GetPlan(p)->Name());
        for (int r = 0; r < expected.RowCount(); ++r)
            EXPECT_EQ(statementCellText(cells, 2 + p, r),
                      statementNumber(expected.GetFarm(p).GetRow(r).GetByGroup(0), 0));
    }
}

// Exactly two plans bring the difference back: the captions take columns 0 and 1, the plans 2 and
// 3, and the difference column 4.
TEST_F(StatementComparisons, TwoPlansOfAFarmGetTheirDifference) {
    m_first.Plans().AddItem();
    m_first.Plans().GetPlan(0)->SetName("Base");
    m_first.Plans().GetPlan(1)->SetName("Option");
    const ComparisonCase cases[] = {
        comparisonCase<TFrameFarmProfitability>("profitability", 2),
        comparisonCase<TFrameFarmOpex>("operating expenses", 2),
    };
    for (const ComparisonCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TFrameStatement> screen = c.make();
        screen->SetSelObject(&m_first);
        RAdudIvaruvBand& header = bandOf(*screen, TBandType::btColHeader);
        ASSERT_EQ(header.ColCount(), 2 + 3);
        // The caption heading is as tall as both header rows, leaving no separate cell under it.
        EXPECT_EQ(askStatementCell(header, 0, 0)->RowSpan, 2);
        EXPECT_EQ(statementCellText(header, 2, 1), "Base");
        EXPECT_EQ(statementCellText(header, 3, 1), "Option");
        EXPECT_EQ(statementCellText(header, 4, 1), "Difference");
        expectValueColumns(*screen, c.data(*screen), 2);
    }
}

TEST_F(StatementComparisons, ThePagesAreReachedAsTheUserReachesThem) {
    PageMenuFacts facts;
    // The facts are captured by reference, so switching the diagnostics on further down changes
    // what later calls answer. The first entry with the caption decides, and an unknown caption
    // counts as not listed.
    const auto listed = [&facts](PageMenuKind kind, const std::string& caption) {
        for (const PageMenuEntry& entry : PageMenuEntries(kind, facts))
            if (entry.Caption == caption)
                return IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn);
        return false;
    };
    EXPECT_TRUE(listed(PageMenuKind::AllFarms, "Profit & Loss "));
    EXPECT_TRUE(listed(PageMenuKind::AllFarms, "Gross Margin "));
    EXPECT_FALSE(listed(PageMenuKind::AllFarms, "Profitability "));
    EXPECT_FALSE(listed(PageMenuKind::Farm, "Operating Expenses"));
    facts.DiagnosticsOn = true;
    EXPECT_TRUE(listed(PageMenuKind::AllFarms, "Profitability "));
    EXPECT_TRUE(listed(PageMenuKind::AllFarms, "Operating Expenses"));
    EXPECT_TRUE(listed(PageMenuKind::Farm, "Profitability"));
    EXPECT_TRUE(listed(PageMenuKind::Farm, "Operating Expenses"));

    // The trailing space in a caption is significant: on the root, "Profit & Loss " leads to the
    // comparison, while the same words without it lead to the combined statement.
    const struct {
        TStoreObject* object;
        const char* caption;
        const char* className;
    } reaches[] = {
        {&m_root, "Profit & Loss ", "TFrameCompareProfitLoss"},
        {&m_root, "Profit & Loss", "TFrameProfitLoss"},
        {&m_root, "Gross Margin ", "TFrameCompareGrossMargin"},
        {&m_root, "Profitability ", "TFrameCompareProfitability"},
        {&m_root, "Operating Expenses", "TFrameCompareOpex"},
        {&m_first, "Profitability", "TFrameFarmProfitability"},
        {&m_first, "Operating Expenses", "TFrameFarmOpex"},
        {m_first.Plan(), "Operating Expenses", "TFrameOpex"},
    };
    const TDisplayFrameController controller;
    for (const auto& r : reaches) {
        SCOPED_TRACE(r.caption);
        // The lookup depends on the object as well as the caption: "Operating Expenses" leads to
        // three different classes for the root, a farm and a plan.
        const TFrameDisplayClass* viewClass = controller.FrameByName(r.object, -1, r.caption);
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, r.className);
        // A class found by name must also carry the function that creates its screen.
        EXPECT_TRUE(viewClass->Create);
    }
}

// The fields of a comma line, the quotes of text fields removed.
std::vector<std::string> dumpFields(const std::string& line) {
    // The line is split at each comma, even one between quotes, so the helper suits lines whose
    // texts hold no commas. The caller checks the field count against the grid before using the
    // fields.
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        // Quotes are removed only as a pair. The length check comes first, so a field consisting
        // of one quote is left as it is.
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
            field = field.substr(1, field.size() - 2);
        fields.push_back(field);
    }
    // Reading up to a comma yields no field after the last one: "a,b," would give only a and b.
    // The empty third field is added here so that a blank last cell still counts.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

std::vector<std::string> dumpLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Splitting at line feeds leaves the carriage return of a CR LF ending on the line, where
        // it would spoil the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The controller is asked for a page by object and name, and its text is compared with a second
// screen of the same kind filled from the same root.
TEST_F(StatementComparisons, TheTablesAreDumpedAsTheGridShowsThem) {
    const TDisplayFrameController controller;
    for (const char* page : {"profitability", "operating expenses"}) {
        SCOPED_TRACE(page);
        std::ostringstream dump;
        // These dumps must contain the plan's name in quotes. The comparison dumps further down
        // pass true as the fifth argument and hold data lines only, as their line count shows.
        EXPECT_EQ(controller.DataDumpPage(&m_first, -1, "", page, false, false, dump),
                  TPageDumpResult::Written);
        EXPECT_NE(dump.str().find("\"" + m_first.Plan()->Name() + "\""), std::string::npos)
            << dump.str();
    }
    for (const ComparisonCase& c : acrossFarmCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TFrameStatement> screen = c.make();
        screen->SetSelObject(&m_root);
        // The names are given in lower case, so the lookup ignores case, but the trailing space of
        // the comparison pages still has to be there.
        const std::string page = std::string(c.name) == "profit and loss" ? "profit & loss "
                                 : std::string(c.name) == "gross margin"  ? "gross margin "
                                 : std::string(c.name) == "profitability" ? "profitability "
                                                                          : "operating expenses";
        std::ostringstream dump;
        ASSERT_EQ(controller.DataDumpPage(&m_root, -1, "", page, true, false, dump),
                  TPageDumpResult::Written);
        const std::vector<std::string> lines = dumpLines(dump.str());
        RAdudIvaruvBand& cells = bandOf(*screen, TBandType::btData);
        // A line covered by the double-height line above it writes no line.
        std::size_t line = 0;
        for (int r = 0; r < cells.RowCount(); ++r) {
            if (r > 0 && askStatementCell(cells, c.captionCols, r - 1)->RowSpan > 1) continue;
            ASSERT_LT(line, lines.size()) << dump.str();
            const std::vector<std::string> fields = dumpFields(lines[line]);
            // The captions are written as fields too, so a field has the same index as its grid
            // column.
            ASSERT_EQ(static_cast<int>(fields.size()), cells.ColCount()) << lines[line];
            for (int col = c.captionCols; col < cells.ColCount(); ++col) {
                std::string text = statementCellText(cells, col, r);
                // The grid shows 1,234 where the dump writes 1234, since a thousands comma would
                // split the number into two fields.
                std::erase(text, ',');
                EXPECT_EQ(fields[static_cast<std::size_t>(col)], text) << lines[line];
            }
            ++line;
        }
        // All lines must have been used up, so the dump holds nothing that the grid does not show.
        EXPECT_EQ(line, lines.size());
    }
}

}  // namespace
}  // namespace verdane::test
