/*
 * Shows and edits one period's actual milk in two grids that hold no figures of their own: the
 * cell callbacks read the plan whenever a grid asks for a cell, and the after-edit handlers write
 * straight back to it. Refresh takes the plan and its calendar from the selected object; until it
 * has found both, the callbacks give plain empty boxes. The period is read from the month bar at
 * the moment of use, so an open entry has to be finished before the bar moves. A farm edit redraws
 * both grids, while a mob edit first goes through BalanceShares, which shifts the other mobs'
 * shares to make up 100.
 */
#include "screens/20-dairy/FrameMilkActual.h"

#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/VerdanePalette.h"
#include "dairy/Dairy.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MobMilk.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "model/SimpleField.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameMilkActual::Class() {
    return DeclareFrameDisplayClass<TFrameMilkActual>("TFrameMilkActual", TFrameReport::Class(),
                                                      {"Milk Actuals", "milkactuals"});
}

namespace {

constexpr TColor MilkActualGrey = RGB(128, 128, 128);
constexpr int MilkActualFarmCols = 7;
// Title, headings, volume, fat, protein, milk solids, and a last row for the note with the farm
// total.
constexpr int MilkActualFarmRows = 7;
constexpr int MilkActualMobCols = 6;
constexpr int MilkActualGridGap = 15;
constexpr int MilkActualMobGap = 20;
constexpr const char* NegativeActualMessage = "Actual milk cannot be less than 0.";

// Every cell a face-coloured box: fill and a wide frame in the face colour.
void actualBoxCell(TReportCell& Cell) {
    Cell.Color = clBtnFace;
    Cell.Frame.SetColor(clBtnFace);
    Cell.Frame.SetWidth(5);
}

void actualTitleCell(TReportCell& Cell, const TVerdanePalette& palette, const std::string& text,
                     int span) {
    Cell.SetText(text);
    Cell.ColSpan = span;
    Cell.Bold = true;
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.Color = palette.Header.Face();
    Cell.TextColor = palette.Header.Text();
    // The bottom side is left out and keeps the face colour that actualBoxCell gave it, so callers
    // run actualBoxCell first.
    for (TFrameSide* side : {&Cell.Frame.Top, &Cell.Frame.Left, &Cell.Frame.Right})
        side->Color = palette.Header.Face();
}

void actualUnitCell(TReportCell& Cell, const char* text) {
    Cell.SetText(text);
    Cell.Alignment = TCellAlignment::caLeft;
}

void actualLabelCell(TReportCell& Cell, const std::string& text, bool bold = false) {
    Cell.SetText(text);
    Cell.Alignment = TCellAlignment::caRight;
    Cell.Bold = bold;
}

// A number cell that the grid refuses other text for: zero shows blank where asked.
void actualNumberCell(TReportCell& Cell, float value, bool blankZero, int decimals = 0) {
    Cell.BlankZero = blankZero;
    Cell.Decimals = decimals;
    Cell.SetAsFloat(value);
}

// Blanks alone count as empty. An empty entry means "clear the actual", which the handlers keep
// apart from a typed 0, a valid actual.
bool isEmptyActualEntry(const TReportCellEdit& Cell) {
    return Trim(Cell.Text()).empty();
}

}  // namespace

TFrameMilkActual::TFrameMilkActual() : m_mobGrid(std::make_unique<RAdudIvaruv>()) {
    HideTabs = true;
    FBtnHelp.SetCaption("Help");
    FBtnHelp.OnClick = [this](TPanelButton&) { btnHelpClick(); };
    FBtnDone.SetCaption("Done");
    FBtnDone.OnClick = [this](TPanelButton&) { btnDoneClick(); };
    // The after-edit handlers take the period from Month(), not from the cell, so an open entry
    // must be finished while Month() still names the period it was typed for.
    FMonthBar.OnBeforeChange = [this] { FinishEditing(); };
    FMonthBar.OnChange = [this] { Refresh(); };

    RAdudIvaruv& farm = FairReport();
    farm.SetGroupCount(1);
    farm.SetPaging(TReportPaging::rpNone);
    farm.SetBorder(true);
    RAdudIvaruvBand& farmData = farm.GetGroups(0).Data();
    farmData.SetColCount(MilkActualFarmCols);
    farmData.SetRowCount(MilkActualFarmRows);
    farmData.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        FarmGetCell(sender, cell);
    };
    farmData.OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        FarmAfterEdit(sender, cell);
    };

    RAdudIvaruv& mobs = *m_mobGrid;
    mobs.SetGroupCount(1);
    mobs.SetPaging(TReportPaging::rpNone);
    mobs.SetBorder(true);
    mobs.TabAction = TTabAction::taBlur;
    RAdudIvaruvBand& mobData = mobs.GetGroups(0).Data();
    mobData.SetColCount(MilkActualMobCols);
    // The row count for no mobs; Refresh sets the real one once the mob list is filled.
    mobData.SetRowCount(4);
    mobData.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        MobGetCell(sender, cell);
    };
    mobData.OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        MobAfterEdit(sender, cell);
    };
    farm.SetRowHeight(RowHeight);
    mobs.SetRowHeight(RowHeight);
}

TFrameMilkActual::~TFrameMilkActual() = default;

void TFrameMilkActual::FinishEditing() {
    FairReport().FinishEditing();
    m_mobGrid->FinishEditing();
}

// False without a plan or without milk data for the period, so callers need no null checks of
// their own.
bool TFrameMilkActual::hasModelMilk() {
    TMilkPeriodSet* set =
        FPlan != nullptr ? FPlan->MilkPeriods().GetMonthByCode(Month().Code(), Month().SubCode())
                         : nullptr;
    return set != nullptr && set->Data().ModelGrossMilk().Litres().Total() > 0;
}

// Tests the period's flag and not the totals, so an entered 0 still counts as entered.
bool TFrameMilkActual::sentEntered() {
    return FPlan != nullptr && FPlan->UseActualNet().GetByMonth(Month().Code(), Month().SubCode());
}

void TFrameMilkActual::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FPlan = dynamic_cast<TPlan*>(SelObject());
    m_mobGrid->BackColor1 = Palette().Background.Face();
    m_mobGrid->BackColor2 = Palette().Background.Face();
    Title().SetIncludeObject(false);
    m_infoText.clear();
    FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
    // Without a plan or calendar the rest is skipped, and the grids keep the rows and mobs they
    // had; the cell callbacks test both pointers themselves.
    if (FPlan == nullptr || FCal == nullptr) return;
    FMonthBar.Refresh(*FCal);
    RAdudIvaruv& farm = FairReport();
    farm.SetRowHeight(RowHeight);
    m_mobGrid->SetRowHeight(RowHeight);
    farm.GetGroups(0).Data().ResetSpanInfo();
    farm.Invalidate();

    FLactMobs.Fill(*FPlan);
    RAdudIvaruvBand& mobData = m_mobGrid->GetGroups(0).Data();
    // Title in row 0, headings in row 1, the n mobs from row 2, the total in row n + 2 and an
    // empty closing row. Three mobs give 7 rows: mobs in rows 2 to 4, the total in 5, the empty
    // one in 6. MobGetCell and MobAfterEdit count on this layout.
    mobData.SetRowCount(FLactMobs.Count() + 4);
    mobData.ResetSpanInfo();
    m_mobGrid->Invalidate();
    const bool showMobs = FLactMobs.Count() >= 2;
    if (showMobs != m_isMobPanelVisible) {
        // Stored before the callback runs, so a listener that asks MobPanelVisible() gets the new
        // state, and a Refresh started from the listener does not fire the callback again.
        m_isMobPanelVisible = showMobs;
        if (OnLayoutChanged) OnLayoutChanged();
    }
}

void TFrameMilkActual::RefreshScale() {
    TFrameReport::RefreshScale();
    // Set after the inherited rescale, so that the fixed height is the one that stays.
    FairReport().SetRowHeight(RowHeight);
    m_mobGrid->SetRowHeight(RowHeight);
}

// Also stores the farm panel's height, which GridPanelHeight() returns and which is 0 until the
// first call. A farm grid 140 high gives a panel of 155 and a total of 265; with two or more mobs
// and a mob grid 120 high the total becomes 405.
int TFrameMilkActual::RequiredHeight() {
    // Filled again here, so the test for two mobs below goes by the plan's mobs at the time of the
    // call.
    if (FPlan != nullptr) FLactMobs.Fill(*FPlan);
    m_gridPanelHeight = MilkActualGridGap + ScreenGridHeight(FairReport());
    int height = m_gridPanelHeight + BottomBarHeight + ToolBarHeight + SubToolBarHeight + 15;
    if (FLactMobs.Count() >= 2) height += ScreenGridHeight(*m_mobGrid) + MilkActualMobGap;
    return height;
}

void TFrameMilkActual::btnHelpClick() {
    // The flag tells the listener whether this is the first press of Help on this frame; it is
    // cleared even when nobody listens.
    if (OnShowHelpPage) OnShowHelpPage(Title().HelpPage(), FFirstTimeHelp);
    FFirstTimeHelp = false;
}

void TFrameMilkActual::btnDoneClick() {
    // Finished before closing, so that a value still being typed gets to the after-edit handlers
    // while the frame is there.
    FinishEditing();
    closeForm();
}

// ---- The farm grid ----

void TFrameMilkActual::FarmGetCell(RAdudIvaruv&, TReportCell& Cell) {
    // Box style and column widths come before the early returns, so a cell without a plan or
    // period data still fits the grid's look.
    actualBoxCell(Cell);
    if (Cell.Col == 0 || Cell.Col == 6) Cell.ColWidth = 0.1;
    if (Cell.Col == 3 || Cell.Col == 5) Cell.ColWidth = 0.6;
    if (FPlan == nullptr || FCal == nullptr) return;
    const std::int32_t code = Month().Code();
    const std::int32_t sub = Month().SubCode();
    TMilkPeriodSet* set = FPlan->MilkPeriods().GetMonthByCode(code, sub);
    if (set == nullptr) return;
    TMonthMilkData& milk = set->Data();
    const bool modelMilk = milk.ModelGrossMilk().Litres().Total() > 0;
    const bool sent = FPlan->UseActualNet().GetByMonth(code, sub);
    const bool withheld = FPlan->UseActualCalfMilk().GetByMonth(code, sub);
    // A period without modelled milk takes no new entry, but one that already holds an actual
    // stays editable there, so that it can still be changed or cleared. White marks periods with
    // modelled milk, whether or not the frame is locked.
    const auto entryCell = [&](bool entered) {
        Cell.Color = modelMilk ? clWhite : clInputFill;
        const bool editable = !Locked() && (modelMilk || entered);
        Cell.SetState(editable ? TCellState::csEditable : TCellState::csSelectable);
    };
    switch (Cell.Row) {
        case 0:
            if (Cell.Col == 0)
                actualTitleCell(Cell, Palette(), "Total Farm Production (" + Month().Label1() + ")",
                                MilkActualFarmCols);
            return;
        case 1:
            if (Cell.Col == 2) actualLabelCell(Cell, "Sent to Factory", true);
            if (Cell.Col == 4) actualLabelCell(Cell, "Withheld", true);
            // Has to follow actualLabelCell, which aligns to the right.
            if (Cell.Col == 2 || Cell.Col == 4) Cell.Alignment = TCellAlignment::caCenter;
            return;
        default:
            break;
    }
    static const char* const labels[4] = {"Volume", "Fat", "Protein", "Milk Solids"};
    // Rows 0 and 1 have returned above, so Row - 2 runs from 0 (Volume) to 3 (Milk Solids).
    if (Cell.Col == 1 && Cell.Row <= 5) {
        actualLabelCell(Cell, labels[Cell.Row - 2]);
        return;
    }
    if (Cell.Col == 3 && Cell.Row <= 5) {
        actualUnitCell(Cell, Cell.Row == 2 ? "litres" : "kg");
        return;
    }
    if (Cell.Col == 2) {
        TDailySingle* series = Cell.Row == 2   ? &FPlan->ActualNetMilk()
                               : Cell.Row == 3 ? &FPlan->ActualNetFat()
                               : Cell.Row == 4 ? &FPlan->ActualNetProtein()
                                               : nullptr;
        if (series != nullptr) {
            entryCell(sent);
            // The stored total is shown only under the flag. An entered total of 0 shows blank
            // here, unlike the solids below, which show 0 once actuals are entered.
            actualNumberCell(Cell, sent ? series->GetTotalByMonth(code, sub) : 0.0f, true);
        } else if (Cell.Row == 5) {
            Cell.Color = clInputFill;
            Cell.SetState(TCellState::csSelectable);
            // Solids are not stored but added up: 900 kg of fat and 700 kg of protein show 1600.
            // The cell can be selected but not edited.
            const float solids = FPlan->ActualNetFat().GetTotalByMonth(code, sub) +
                                 FPlan->ActualNetProtein().GetTotalByMonth(code, sub);
            actualNumberCell(Cell, sent ? solids : 0.0f, !sent);
        } else if (Cell.Row == 6) {
            // Spans columns 2 to 4. The note appears when some solids were withheld, because the
            // farm's total production is then more than the sent solids shown above it.
            Cell.ColSpan = 3;
            if (sent && milk.BestCalfMilk().Solids().Total() > 0)
                Cell.SetText("(Total " + FormatFloat(",0", milk.BestGrossMilk().Solids().Total()) +
                             " kg)");
        }
        return;
    }
    if (Cell.Col == 4) {
        if (Cell.Row == 2) {
            entryCell(withheld);
            // An entered volume shows even when it is 0. Otherwise the model's volume stands in
            // grey as a suggestion, blank when 0; it is not written to the plan by being shown.
            if (withheld) {
                actualNumberCell(Cell, FPlan->ActualCalfMilk().GetTotalByMonth(code, sub), false);
            } else {
                actualNumberCell(Cell, milk.ModelCalfMilk().Litres().Total(), true);
                Cell.TextColor = MilkActualGrey;
            }
        } else if (Cell.Row == 3) {
            actualUnitCell(Cell, "(calf milk & penicillin)");
            Cell.ColSpan = 2;
        } else if (Cell.Row == 5) {
            Cell.Color = clInputFill;
            Cell.SetState(TCellState::csSelectable);
            actualNumberCell(Cell, milk.BestCalfMilk().Solids().Total(), true);
        }
        return;
    }
    if (Cell.Col == 5 && (Cell.Row == 2 || Cell.Row == 5))
        actualUnitCell(Cell, Cell.Row == 2 ? "litres" : "kg");
}

// On false, value is left untouched, so the caller must return without storing. Zero is accepted.
bool TFrameMilkActual::readEntry(const TReportCellEdit& Cell, float& value) const {
    double entered = 0;
    // Text that is not a number was reported by the grid; it changes nothing.
    if (!Cell.TryAsFloat(entered)) return false;
    if (entered < 0) {
        NotifyHandler::Message(NegativeActualMessage);
        return false;
    }
    value = static_cast<float>(entered);
    return true;
}

// Clearing any of the three sent cells clears all three totals with the period's flag, so that
// no hidden value comes back when one of them is typed again.
void TFrameMilkActual::FarmAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    if (FPlan == nullptr || FCal == nullptr || Locked()) return;
    const std::int32_t code = Month().Code();
    const std::int32_t sub = Month().SubCode();
    // Emptiness is settled before the number is read: a cleared cell goes on with value 0, while a
    // rejected entry returns with the plan unchanged.
    const bool isEmpty = isEmptyActualEntry(Cell);
    float value = 0;
    if (!isEmpty && !readEntry(Cell, value)) return;
    if (Cell.Col == 2 && Cell.Row >= 2 && Cell.Row <= 4) {
        TDailySingle* const sent[3] = {&FPlan->ActualNetMilk(), &FPlan->ActualNetFat(),
                                       &FPlan->ActualNetProtein()};
        if (isEmpty) {
            for (TDailySingle* series : sent) series->SetTotalByMonth(code, sub, 0);
            FPlan->UseActualNet().SetByMonth(code, sub, false);
        } else {
            // One flag covers all three totals. Typing just 900 for fat marks volume and protein
            // as entered too, with whatever totals they hold.
            sent[Cell.Row - 2]->SetTotalByMonth(code, sub, value);
            FPlan->UseActualNet().SetByMonth(code, sub, true);
        }
    } else if (Cell.Col == 4 && Cell.Row == 2) {
        // Clearing and typing share this path: an empty cell writes 0 and drops the flag, so the
        // model's volume comes back; a typed 0 writes 0 and sets the flag.
        FPlan->ActualCalfMilk().SetTotalByMonth(code, sub, value);
        FPlan->UseActualCalfMilk().SetByMonth(code, sub, !isEmpty);
    } else {
        return;
    }
    FairReport().Invalidate();
    // The mob cells and their total depend on the sent flag and the farm's solids, so they change
    // with a farm entry.
    m_mobGrid->Invalidate();
}

// ---- The mob grid ----

void TFrameMilkActual::MobGetCell(RAdudIvaruv&, TReportCell& Cell) {
    actualBoxCell(Cell);
    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = 0.1;
            break;
        case 1:
            Cell.ColWidth = 1.5;
            break;
        case 3:
        case 5:
            Cell.ColWidth = 0.6;
            break;
        case 4:
            Cell.ColWidth = 0.8;
            break;
        default:
            break;
    }
    if (FPlan == nullptr || FCal == nullptr) return;
    const int n = FLactMobs.Count();
    if (Cell.Row == 0) {
        if (Cell.Col == 0)
            actualTitleCell(Cell, Palette(), "Split among Milking Mobs", MilkActualMobCols);
        return;
    }
    if (Cell.Row == 1) {
        if (Cell.Col == 2) actualLabelCell(Cell, "Milk Solids", true);
        if (Cell.Col == 4) actualLabelCell(Cell, "Percent", true);
        if (Cell.Col == 2 || Cell.Col == 4) Cell.Alignment = TCellAlignment::caCenter;
        return;
    }
    // Leaves the closing row n + 3 an empty box.
    if (Cell.Row > n + 2) return;
    if (Cell.Col == 3) {
        actualUnitCell(Cell, "kg");
        return;
    }
    if (Cell.Col == 5) {
        actualUnitCell(Cell, "%");
        return;
    }
    const std::int32_t code = Month().Code();
    const std::int32_t sub = Month().SubCode();
    const bool sent = sentEntered();
    // Handled before the mob lookup below, where row n + 2 would ask for mob n, one past the last.
    if (Cell.Row == n + 2) {
        if (Cell.Col == 1) actualLabelCell(Cell, "Total", true);
        if (Cell.Col == 2 || Cell.Col == 4) {
            Cell.Color = clInputFill;
            Cell.SetState(TCellState::csSelectable);
        }
        TMilkPeriodSet* set = FPlan->MilkPeriods().GetMonthByCode(code, sub);
        if (Cell.Col == 2 && sent && set != nullptr)
            actualNumberCell(Cell, set->Data().BestGrossMilk().Solids().Total(), false);
        // A fixed 100, not the sum of the rows; BalanceShares is what makes the shares agree with
        // it.
        if (Cell.Col == 4 && sent) actualNumberCell(Cell, 100, false);
        return;
    }
    TDairy* mob = FLactMobs.GetMob(Cell.Row - 2)->Mob();
    if (Cell.Col == 1) {
        actualLabelCell(Cell, mob->Name());
        return;
    }
    if (Cell.Col != 2 && Cell.Col != 4) return;
    TMobMilk& milk = mob->Milk();
    const bool modelMilk = hasModelMilk();
    Cell.Color = clWhite;
    Cell.SetState(Locked() ? TCellState::csSelectable : TCellState::csEditable);
    // With neither sent actuals nor modelled milk there is nothing to split, so the cell overrides
    // the editable state set above.
    if (!sent && !modelMilk) {
        Cell.Color = clInputFill;
        Cell.SetState(TCellState::csSelectable);
    }
    // Bold marks the figure the user fixed, kilograms or percent; the other column follows from
    // it. A share of 0 % is printed only if the user fixed it as a percentage and the sent actuals
    // are entered.
    const TMobMilkStatus status = milk.GetStatus(code, sub);
    if (Cell.Col == 2) {
        Cell.Bold = status == TMobMilkStatus::msKg;
        actualNumberCell(Cell, sent ? milk.GetActualMS(code, sub) : 0.0f, !sent);
    } else {
        Cell.Bold = status == TMobMilkStatus::msPct;
        actualNumberCell(Cell, sent ? milk.GetPercent(code, sub) : 0.0f, !Cell.Bold || !sent, 2);
    }
}

void TFrameMilkActual::MobAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    if (FPlan == nullptr || FCal == nullptr || Locked()) return;
    const int i = Cell.Row - 2;
    // Lets through just the mob rows and their two value columns.
    if (i < 0 || i >= FLactMobs.Count() || (Cell.Col != 2 && Cell.Col != 4)) return;
    const std::int32_t code = Month().Code();
    const std::int32_t sub = Month().SubCode();
    TMobMilk& milk = FLactMobs.GetMob(i)->Mob()->Milk();
    if (isEmptyActualEntry(Cell)) {
        // Clearing keeps the stored share and merely gives up the user's claim on it, so later
        // balancing may change it.
        milk.SetStatus(code, sub, TMobMilkStatus::msNone);
    } else {
        float value = 0;
        if (!readEntry(Cell, value)) return;
        if (Cell.Col == 2) {
            milk.SetStatus(code, sub, TMobMilkStatus::msKg);
            milk.SetActualMS(code, sub, value);
        } else {
            milk.SetStatus(code, sub, TMobMilkStatus::msPct);
            milk.SetPercent(code, sub, value);
        }
    }
    // Balancing works on GetPercent alone, so a kilogram entry counts there with the percentage
    // the mob reports for it.
    BalanceShares(i);
    m_mobGrid->Invalidate();
}

// Visits the mobs after i in a circle and gives each candidate 100 less all the others, stopping
// at the first that can take it without going below 0. With shares 50, 30, 20 and mob 0 set to 75,
// mob 1 gets 100 - 95 = 5. With mob 0 set to 90, mob 1 would get -10 and is set to 0, then mob 2
// gets 10.
void TFrameMilkActual::BalanceShares(int i) {
    const int n = FLactMobs.Count();
    if (n == 0) return;
    const std::int32_t code = Month().Code();
    const std::int32_t sub = Month().SubCode();
    // Pass 1 touches mobs the user did not fix, pass 2 also those fixed by percentage, and pass 3
    // any mob, with i last. If i is set to 120, the others drop to 0 and pass 3 brings i itself to
    // 100; a lone mob gets 100 the same way.
    for (int pass = 1; pass <= 3; ++pass) {
        for (int j = 1; j <= n; ++j) {
            const int g = (i + j) % n;
            TMobMilk& milk = FLactMobs.GetMob(g)->Mob()->Milk();
            const TMobMilkStatus status = milk.GetStatus(code, sub);
            const bool isFree = status == TMobMilkStatus::msDefault ||
                                status == TMobMilkStatus::msNone ||
                                (pass == 2 && status == TMobMilkStatus::msPct);
            // At j = n the index is back at i, whose new value must stand during the first two
            // passes.
            if (pass < 3 && (j >= n || !isFree)) continue;
            // Summed afresh for each candidate, so that mobs already cut to 0 in this call are
            // counted as 0.
            float others = 0;
            for (int k = 0; k < n; ++k)
                if (k != g) others += FLactMobs.GetMob(k)->Mob()->Milk().GetPercent(code, sub);
            const float remainder = 100 - others;
            milk.SetPercent(code, sub, std::max(0.0f, remainder));
            // A mob that absorbed the difference is no longer fixed, so its figure loses the bold
            // type and is free in later balancing.
            milk.SetStatus(code, sub, TMobMilkStatus::msNone);
            if (remainder >= 0) return;
        }
    }
}

}  // namespace verdane
