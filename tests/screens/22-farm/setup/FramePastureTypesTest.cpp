/*
 * Drives the pasture type and utilisation frames directly, without widgets. A test builds a farm,
 * hands a list or editor frame its object through SetSelObject, refreshes it, then reads back
 * cells, field states and model values. Cell contents are asked of the grid's bands through the
 * shared helpers, and typed text goes in through AfterEdit with a TypedCell, so the frame's own
 * handlers do the work. Lock and ten-day mode are set on the frame first and reach the grid with
 * the next Refresh, so that order matters.
 */
#include "screens/22-farm/setup/FramePastureTypes.h"

#include "Common/ProgramSwitches.h"
#include "Common/VerdanePersist.h"
#include "SetupScreenTestSupport.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "farm/FarmContext.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// An edit of the cell (col, row) with the typed text, as the grid hands it over.
class TypedCell : public TReportCellEdit {
public:
    // Col and Row are zero-based positions in the data band. Column 0 holds the period's name, so
    // on the monthly grid column 1, row 4 is the first value of May.
    TypedCell(RAdudIvaruv& grid, int col, int row, const std::string& text)
        : TReportCellEdit(&grid) {
        Col = col;
        Row = row;
        SetText(text);
    }
    // Both numeric setters do nothing, so a handler that writes a number back leaves the typed
    // text as it was.
    void SetAsFloat(double) override {}
    void SetAsInteger(std::int32_t) override {}
};

class PastureTypes : public SetupFarmTest {
protected:
    TPastureType& type(int index = 0) { return *m_farm.PastureTypes().GetPastureType(index); }
    // The lock goes in before the object and the refresh, so the refresh already sees it. As it
    // defaults to false, a plain show(type()) also unlocks a view that an earlier call locked.
    TFramePastureType& show(TPastureType& pasture, bool locked = false) {
        m_view.SetLocked(locked);
        m_view.SetSelObject(&pasture);
        m_view.Refresh();
        return m_view;
    }
    // Goes straight to AfterEdit without asking whether the column is editable, so edits of
    // derived columns reach the handler too.
    void edit(int col, int row, const std::string& text) {
        TypedCell cell(m_view.FairReport(), col, row, text);
        m_view.AfterEdit(cell);
    }
    // As a member of the derived fixture, the view is destroyed before the farm it points to,
    // which the base class holds.
    TFramePastureType m_view;
};

TEST_F(PastureTypes, DuplicatingABuiltInTypeGivesAUserDefinedCopy) {
    build();
    // The defaults put a built-in type at index 0, which the assertion below requires before
    // anything is duplicated.
    m_farm.PastureTypes().LoadDefaults();
    ASSERT_TRUE(type().System());
    TFramePastureTypes list;
    list.SetSelObject(&m_farm);
    list.Refresh();
    EXPECT_EQ(list.Title().PageName(), "Pasture Types");
    EXPECT_EQ(list.Title().UID, 341u);
    EXPECT_EQ(list.btnNew11().Caption(), "New Pasture Type");
    EXPECT_EQ(list.btnNew11().Width(), 120);
    // Nothing has been chosen yet: the refresh alone selects the first type and opens its editor
    // as the sub-frame.
    ASSERT_EQ(list.SubObject(), &type());
    ASSERT_NE(dynamic_cast<TFramePastureType*>(list.SubFrame()), nullptr);
    const int before = m_farm.PastureTypes().Count();
    list.DuplicateItem();
    ASSERT_EQ(m_farm.PastureTypes().Count(), before + 1);
    // The copy is appended, so the old count is its index: with 5 types before, it is type(5). The
    // list must also have moved its selection to it.
    TPastureType& copy = type(before);
    EXPECT_EQ(list.SubObject(), &copy);
    EXPECT_FALSE(copy.System());
    EXPECT_NE(copy.Name(), type().Name());
}

TEST_F(PastureTypes, AdvancedIsOfferedInTheAustralianContextOrWithTheSetting) {
    build();
    // Neither condition hides Advanced, and either one alone is enough to show it.
    const struct {
        bool aus;
        bool setting;
        bool shown;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.aus) + std::to_string(c.setting));
        m_farm.Context().SetRegion(c.aus ? 10 : 0);
        // Written on each pass, false included, so a true from one case can't carry over into the
        // next. It has to precede show(), whose refresh decides what is offered.
        VerdanePersist().SetAsBool("AdvPasture", c.setting);
        show(type());
        EXPECT_EQ(m_view.AdvancedVisible(), c.shown);
        // A click on a tab that isn't offered is ignored. In the first case Tab() stays 0, the
        // grid stays visible and text outputs stay enabled; in the other two the advanced controls
        // take the grid's place.
        m_view.TabClick(2);
        EXPECT_EQ(m_view.Tab(), c.shown ? 2 : 0);
        EXPECT_EQ(m_view.GridVisible(), !c.shown);
        EXPECT_EQ(m_view.chkControl.Visible, c.shown);
        EXPECT_EQ(m_view.TextOutputsEnabled(), !c.shown);
        // Returns to the first tab, since the expected 0 after an ignored click holds only if the
        // view started there.
        m_view.TabClick(0);
    }
}

TEST_F(PastureTypes, TheControlBandIsEnabledWithControl) {
    build();
    // Without the setting the click on tab 2 would be ignored and the advanced controls would not
    // be on show.
    VerdanePersist().SetAsBool("AdvPasture", true);
    type().Control().SetEnabled(false);
    show(type());
    m_view.TabClick(2);
    EXPECT_FALSE(m_view.edtCover1.TakesInput());
    EXPECT_FALSE(m_view.edtCover2.TakesInput());
    // The click writes through to the model and opens both cover fields at once; no Refresh is
    // called in between.
    ASSERT_TRUE(m_view.chkControl.Click(true));
    EXPECT_TRUE(type().Control().Enabled());
    EXPECT_TRUE(m_view.edtCover1.TakesInput());
    EXPECT_TRUE(m_view.edtCover2.TakesInput());
    ASSERT_TRUE(m_view.edtCover1.Enter(2600.0f));
    ASSERT_TRUE(m_view.edtCover2.Enter(3400.0f));
    ASSERT_TRUE(m_view.chkNoDecay.Click(true));
    EXPECT_FLOAT_EQ(type().Control().Cover1(), 2600.0f);
    EXPECT_FLOAT_EQ(type().Control().Cover2(), 3400.0f);
    EXPECT_TRUE(type().NoDecay());
    // Locked, none of the advanced controls takes input.
    show(type(), true);
    // Control was ticked above, so the cover fields would take input here if it were not for the
    // lock.
    for (const TPropertyField* field :
         {&m_view.chkControl, &m_view.edtCover1, &m_view.edtCover2, &m_view.chkNoLoss,
          &m_view.chkNoDecay, &m_view.chkEditDecay})
        EXPECT_FALSE(field->TakesInput()) << field->Caption;
    EXPECT_FALSE(m_view.edtName.TakesInput());
}

TEST_F(PastureTypes, TheGridHasAMonthRowOrThreeTenDayRows) {
    build();
    show(type());
    RAdudIvaruv& grid = m_view.FairReport();
    EXPECT_EQ(grid.Data().RowCount(), 12);
    EXPECT_EQ(setupCellText(grid.Data(), 0, 0), "Jan");
    EXPECT_EQ(setupCellText(grid.Data(), 0, 11), "Dec");
    // Twelve months of three parts give 36 rows. Row r belongs to month r / 3 + 1 and part r % 3 +
    // 1, so row 3 starts February and row 4 is its second part, read below as GetGreen(2, 2).
    m_view.TenDaily = true;
    m_view.Refresh();
    EXPECT_EQ(grid.Data().RowCount(), 36);
    EXPECT_EQ(setupCellText(grid.Data(), 0, 3), "Feb");
    // The month's name is one cell spanning its three rows, which is why the row under it has no
    // text of its own.
    EXPECT_EQ(askSetupCell(grid.Data(), 0, 3)->RowSpan, 3);
    EXPECT_EQ(setupCellText(grid.Data(), 0, 4), "");
    // The ten-day rows read their parts.
    EXPECT_EQ(setupCellText(grid.Data(), 1, 4),
              FormatFloat("0", type().Controlled().GetGreen(2, 2)));
}

TEST_F(PastureTypes, OnlyTheGreenStemAndEnergyColumnsAreEditable) {
    build();
    // The switch has to be on before the view is constructed. The fixture's m_view already exists
    // by now, so this test makes its own; being declared later, that view is also destroyed before
    // the guard.
    ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, true);
    TFramePastureType view;
    view.SetSelObject(&type());
    view.Refresh();
    EXPECT_EQ(view.MaxCol(), 11);
    RAdudIvaruv& grid = view.FairReport();
    // The tab only changes column widths: 1 to 6 show on the first tab, 7 to 11 on the second. A
    // hidden column has no width but still reports the same editable state.
    for (int tab : {0, 1}) {
        view.TabClick(tab);
        for (int col = 1; col <= 11; ++col) {
            SCOPED_TRACE("tab " + std::to_string(tab) + " col " + std::to_string(col));
            const auto cell = askSetupCell(grid.Data(), col, 0);
            // Leaves columns 1, 2, 4, 5, 7, 8 and 9 editable. Column 3 is the derived dead share,
            // and 10 and 11 are the diagnostic columns.
            const bool editable = col != 3 && col != 6 && col < 10;
            EXPECT_EQ(cell->State() == TCellState::csEditable, editable);
            const bool shown = tab == 0 ? col <= 6 : col >= 7;
            EXPECT_EQ(cell->ColWidth > 0, shown);
            if (col >= 10) {
                EXPECT_EQ(cell->TextColor, TFramePastureType::DiagnosticColor);
            }
        }
    }
    view.SetLocked(true);
    view.Refresh();
    EXPECT_NE(askSetupCell(grid.Data(), 1, 0)->State(), TCellState::csEditable);
}

TEST_F(PastureTypes, AGreenEditKeepsTheTargetSummingToAHundred) {
    build();
    show(type());
    // Row 4 is May, so the value lands in month 5; part 0 addresses the month as a whole. With
    // green at 60, stem and dead must share the remaining 40.
    edit(1, 4, "60");
    TPastureTarget& controlled = type().Controlled();
    EXPECT_FLOAT_EQ(controlled.GetGreen(5, 0), 60.0f);
    EXPECT_NEAR(controlled.GetGreen(5, 0) + controlled.GetStem(5, 0) + controlled.GetDead(5, 0),
                100.0f, 1e-3f);
    edit(8, 4, "9.5");
    EXPECT_FLOAT_EQ(type().GetQualStem(5, 0), 9.5f);
    // Dead is derived: an edit of its column changes nothing.
    const float dead = controlled.GetDead(5, 0);
    edit(3, 4, "50");
    EXPECT_FLOAT_EQ(controlled.GetDead(5, 0), dead);
    // Text that can't be read as a number leaves the earlier 60 in place and does not turn it into
    // zero.
    edit(1, 4, "not a number");
    EXPECT_FLOAT_EQ(controlled.GetGreen(5, 0), 60.0f);
}

class Utilisations : public SetupFarmTest {
protected:
    TUtilisation& pattern(int index = 0) { return *m_farm.Utilisations().GetUtilisation(index); }
};

TEST_F(Utilisations, TheGridShowsTheMonthsWithBlankZeros) {
    build();
    m_farm.Utilisations().LoadDefaults();
    // Both months are set before the refresh: a zero shows as an empty cell, and 75 shows without
    // decimals.
    pattern().SetByMonth(1, 0.0f);
    pattern().SetByMonth(2, 75.0f);
    TFrameUtilisation view;
    view.SetSelObject(&pattern());
    view.Refresh();
    RAdudIvaruv& grid = view.FairReport();
    EXPECT_EQ(setupCellText(grid.ColHeader(), 1, 0), "Utilisation %");
    EXPECT_EQ(setupCellText(grid.Data(), 0, 0), "Jan");
    EXPECT_EQ(setupCellText(grid.Data(), 1, 0), "");
    EXPECT_EQ(setupCellText(grid.Data(), 1, 1), "75");
    EXPECT_EQ(setupCellText(grid.FootNote(), 0, 0),
              "NB. Pasture utilisation only applies to adult stock.");
    // Row 2 is March, which the model counts as month 3.
    TypedCell cell(grid, 1, 2, "80");
    view.AfterEdit(cell);
    EXPECT_FLOAT_EQ(pattern().GetByMonth(3), 80.0f);
    ASSERT_TRUE(view.edtName.Enter(std::string("Spring")));
    EXPECT_EQ(pattern().Name(), "Spring");

    view.SetLocked(true);
    view.Refresh();
    EXPECT_FALSE(view.edtName.TakesInput());
    EXPECT_NE(askSetupCell(grid.Data(), 1, 1)->State(), TCellState::csEditable);
    // AfterEdit is called directly, past the cell's read-only state, so the handler itself has to
    // refuse the edit: March keeps its 80.
    TypedCell locked(grid, 1, 2, "10");
    view.AfterEdit(locked);
    EXPECT_FLOAT_EQ(pattern().GetByMonth(3), 80.0f);
}

TEST_F(Utilisations, DuplicatingABuiltInPatternGivesAUserDefinedCopy) {
    build();
    m_farm.Utilisations().LoadDefaults();
    TFrameUtilisations list;
    list.SetSelObject(&m_farm);
    list.Refresh();
    EXPECT_EQ(list.Title().UID, 376u);
    EXPECT_EQ(list.HelpPage(), "utilisations");
    EXPECT_EQ(list.btnNew11().Width(), 145);
    ASSERT_NE(list.SubObject(), nullptr);
    ASSERT_TRUE(static_cast<TUtilisation*>(list.SubObject())->System());
    list.DuplicateItem();
    // DuplicateItem moves the selection to the copy, so the sub-object has to be fetched again;
    // the one read before is the original.
    auto* copy = static_cast<TUtilisation*>(list.SubObject());
    EXPECT_FALSE(copy->System());
    // Exact equality suits a copied value, as nothing is recalculated on the way.
    EXPECT_EQ(copy->GetByMonth(6), pattern(0).GetByMonth(6));
}

}  // namespace
}  // namespace verdane::test
