/*
 * Runs the milk calibration editor as a loop between the grid and the farm's data. Refresh finds
 * the mob, plan, farm and calendar again from the selected object, rebuilds the mob menu and the
 * row codes, and invalidates the table, legend and plot. The grid then asks TableGetCell for its
 * cells, which looks up the code of the row and reads the value. TableAfterEdit writes an entered
 * value straight into the data and calls Refresh again. Values are stored under the current month
 * and mob, so an open edit is ended before either changes.
 */
#include "screens/20-dairy/FrameCalibrateMilk.h"

#include "Common/Calendar.h"
#include "Common/UndoClock.h"
#include "Common/UndoDaily.h"
#include "Common/VerdanePalette.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MobMilk.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/UtilisationList.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Strings.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameCalibrateMilk::Class() {
    return DeclareFrameDisplayClass<TFrameCalibrateMilk>(
        "TFrameCalibrateMilk", TFrameReport::Class(), {"Calibrate Milk", "calibratemilk"});
}

namespace {

constexpr TColor CalibrateSkyBlue = RGB(166, 202, 240);
constexpr TColor CalibrateGold = RGB(245, 216, 132);
constexpr TColor CalibrateLime = RGB(0, 255, 0);
constexpr TColor CalibrateRed = RGB(255, 0, 0);
constexpr TColor CalibrateGrey = RGB(128, 128, 128);
constexpr TColor CalibrateBlue = RGB(0, 0, 255);
constexpr int CalibrateCols = 9;
constexpr int CalibrateLegendRows = 12;
constexpr int CalibrateBodyExtra = 40;
constexpr const char* CalibrateNegativeMessage = "The value cannot be less than 0.";

struct CalibrateLegendItem {
    const char* caption;
    TColor color;
};
// Indexed by legend row, so row 1 is "Actual". Both legend handlers test for a row below 3, a
// limit that has to follow the size of this array.
constexpr CalibrateLegendItem CalibrateLegendItems[3] = {
    {"Model", clWhite}, {"Actual", CalibrateBlue}, {"Calibrated", CalibrateLime}};

}  // namespace

TFrameCalibrateMilk::TFrameCalibrateMilk()
    : m_legend(std::make_unique<RAdudIvaruv>()), m_ownPlot(std::make_unique<TPlotFrame>()) {
    Editable = true;
    HideTabs = true;
    FPrintPlotScaler = 0.7f;
    // Taken before the user can edit anything, as btnCancelClick undoes the farm back to this
    // moment.
    FStartTime = UndoNow();
    // Has to precede setUpPlot, which works on m_plot and not on the owned frame.
    m_plot = m_ownPlot.get();
    setUpPlot();

    // TableAfterEdit stores under whatever Month() says at that time, so an open cell is finished
    // while the old period is still the current one.
    FMonthBar.OnBeforeChange = [this] { FinishEditing(); };
    FMonthBar.OnChange = [this] { Refresh(); };
    FBtnMob.SetCaption("Mob");
    FBtnMob.SetPopupMenu(&FMobMenu);
    FBtnHelp.SetCaption("Help");
    FBtnHelp.OnClick = [this](TPanelButton&) { btnHelpClick(); };
    FBtnAuto.SetCaption("Auto");
    FBtnAuto.OnClick = [this](TPanelButton&) { btnAutoClick(); };
    FBtnOK.SetCaption("OK");
    FBtnOK.OnClick = [this](TPanelButton&) { btnOKClick(); };
    FBtnCancel.SetCaption("Cancel");
    FBtnCancel.OnClick = [this](TPanelButton&) { btnCancelClick(); };

    RAdudIvaruv& table = FairReport();
    table.SetGroupCount(1);
    table.SetPaging(TReportPaging::rpNone);
    table.MaxColWidth = 100;
    table.SetHideSelection(true);
    RAdudIvaruvBand& data = table.GetGroups(0).Data();
    data.SetColCount(CalibrateCols);
    // The number of rows depends on the plan's blocks, so the table stays empty until Refresh
    // builds the row codes.
    data.SetRowCount(0);
    data.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) { TableGetCell(sender, cell); };
    data.OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        TableAfterEdit(sender, cell);
    };
    table.SetRowHeight(RowHeight);

    RAdudIvaruv& legend = *m_legend;
    legend.SetGroupCount(1);
    legend.SetPaging(TReportPaging::rpNone);
    legend.SetBorder(false);
    legend.ReadOnly = true;
    RAdudIvaruvBand& keys = legend.GetGroups(0).Data();
    keys.SetColCount(1);
    keys.SetRowCount(CalibrateLegendRows);
    keys.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        LegendGetCell(sender, cell);
    };
    keys.OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        LegendDrawCell(sender, cell);
    };
}

// The wait cursor of a search in progress ends with its guard.
TFrameCalibrateMilk::~TFrameCalibrateMilk() = default;

// Null while the index is still -1, which it is before the first Refresh that finds mobs, and for
// an index past the end of the list.
TDairy* TFrameCalibrateMilk::CalibratedMob() const {
    if (FSelIndex < 0 || FSelIndex >= FLactMobs.Count()) return nullptr;
    return FLactMobs.GetMob(FSelIndex)->Mob();
}

// The frame passed in is not owned and needs the full setup, since the settings belong to the
// frame and not to this editor. Before the first Refresh has found a calendar there is nothing to
// show, so only the setup runs.
void TFrameCalibrateMilk::BindPlot(TPlotFrame* plot) {
    m_plot = plot != nullptr ? plot : m_ownPlot.get();
    setUpPlot();
    if (FCal != nullptr) Refresh();
}

void TFrameCalibrateMilk::setUpPlot() {
    TPlotFrame& plot = *m_plot;
    plot.SetMargin(5);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(CalibrateGrey);
    plot.SetColorBackground(clBtnFace);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowTickMarks(true);
    bottom.SetShowLabels(true);
    bottom.SetAutoGrid(true);
    bottom.SetTrueMonths(true);
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1("Milk Solids");
    left.SetCaption2("(kg/d)");
    left.SetMinValue(0);
    left.SetAutoGrid(true);
    left.SetAutoMinorTick(false);
    left.SetMinorTickSize(0);
    left.SetRotateCaptions(false);
    setUpLeftAxis();
}

// Sets the ranges of both axes: the left from the calibrated mob, the bottom from the calendar's
// display range. Called from setUpPlot when a frame is bound and from Refresh, as another mob or
// display range changes the limits.
void TFrameCalibrateMilk::setUpLeftAxis() {
    TDairy* mob = CalibratedMob();
    const float highest = mob != nullptr ? mob->Milk().AxisMax() : 0.0f;
    // Without a mob, or with a highest value of 0, the axis runs from 0 to 1, so that its range
    // never collapses to nothing.
    m_plot->AxisLeft().SetMaxValue(highest > 0 ? highest : 1.0f);
    if (FCal == nullptr) return;
    TMonthRange& display = *FCal->Display();
    TPlotAxis& bottom = m_plot->AxisBottom();
    bottom.SetStartMonth(display.StartMonth());
    bottom.SetStartYear(display.Start1Year());
    // The axis counts days from the start of the display range, so a range of 365 days runs from 0
    // to 365, while the start month and year set above tell it where day 0 lies.
    bottom.SetMinValue(0);
    bottom.SetMaxValue(static_cast<float>(display.Days()));
}

void TFrameCalibrateMilk::FinishEditing() {
    FairReport().FinishEditing();
}

void TFrameCalibrateMilk::toolBarChanged() {
    if (OnToolBarChanged) OnToolBarChanged();
}

void TFrameCalibrateMilk::repaintPlot() {
    if (OnRepaintPlot) OnRepaintPlot();
}

// False without a plan, and also when the plan has no milk period set for the current month and
// sub-code.
bool TFrameCalibrateMilk::periodUsesActualMilk() {
    TMilkPeriodSet* set =
        FPlan != nullptr ? FPlan->MilkPeriods().GetMonthByCode(Month().Code(), Month().SubCode())
                         : nullptr;
    return set != nullptr && set->UseActualMilk();
}

bool TFrameCalibrateMilk::planHasAnimals() {
    if (FPlan == nullptr) return false;
    TStockPeriodSet* set =
        FPlan->StockPeriods().AllUnits().GetMonthByCode(Month().Code(), Month().SubCode());
    return set != nullptr && set->Data().InclOffFarm().Any();
}

// The steps depend on each other: the pointers come first, then the mob list, then the selection,
// and only then the menu, axes, rows and buttons that read them. Both early exits still call
// toolBarChanged, so the widget learns of the state even when there is nothing to calibrate.
void TFrameCalibrateMilk::Refresh() {
    TFrameReport::Refresh();
    FMob = dynamic_cast<TDairy*>(SelObject());
    FPlan = FMob != nullptr ? FMob->GetAncestor<TPlan>() : nullptr;
    FFarm = FMob != nullptr ? dynamic_cast<TFarm*>(FMob->Farm()) : nullptr;
    FCal = FMob != nullptr ? FMob->Cal() : nullptr;
    EnableOutputs(true, true);
    FairReport().BackColor1 = clBtnFace;
    FairReport().BackColor2 = clBtnFace;
    if (FPlan == nullptr || FCal == nullptr) {
        toolBarChanged();
        return;
    }
    FLactMobs.Fill(*FPlan);
    m_hasNoMobs = FLactMobs.Count() == 0;
    if (m_hasNoMobs) {
        FBtnMob.SetVisible(false);
        FBtnAuto.SetEnabled(false);
        toolBarChanged();
        return;
    }
    // Only the first fill takes the mob from the frame's selected object; later refreshes keep the
    // one picked from the menu. A mob that is not in the list gives a negative index, which
    // becomes 0, the first entry.
    if (FSelIndex == -1) FSelIndex = std::max(0, FLactMobs.IndexOfMob(FMob));
    TDairy& mob = *CalibratedMob();
    FMobMenu.Clear();
    for (int i = 0; i < FLactMobs.Count(); ++i) {
        PopupMenuEntry& entry = FMobMenu.Add(FLactMobs.GetMob(i)->Mob()->Name());
        // The tag carries the list index to itmMobClick, so two mobs with the same name still
        // select correctly.
        entry.Tag = i;
        entry.Checked = i == FSelIndex;
        entry.OnClick = [this](const PopupMenuEntry& sender) { itmMobClick(sender.Tag); };
    }
    setUpLeftAxis();
    FBtnMob.SetCaption(mob.Name());
    FBtnMob.SetVisible(FLactMobs.Count() >= 2);
    m_headerText = "Calibrate Milk for " + mob.Name();

    // Maps grid rows to row codes. With two blocks the list holds the six fixed codes, then 200
    // and 201, then RowClosing: nine rows, with the first block in grid row 6.
    FRows = {RowMobHeading, RowMob, RowTotals, RowSeparator, RowCaution, RowLandHeading};
    TPastoralBlockGroup& blocks = FPlan->Blocks().Pastoral();
    for (int i = 0; i < blocks.Count(); ++i) FRows.push_back(RowFirstBlock + i);
    FRows.push_back(RowClosing);
    RAdudIvaruv& table = FairReport();
    RAdudIvaruvBand& data = table.GetGroups(0).Data();
    data.SetRowCount(static_cast<int>(FRows.size()));
    // Column spans depend on the code of a row, and a changed number of blocks moves the codes to
    // other grid rows.
    data.ResetSpanInfo();
    table.SetRowHeight(RowHeight);
    Title().SetIncludeObject(IsFloating());

    FMonthBar.Refresh(*FCal);
    m_isAutoAllowed = periodUsesActualMilk() && planHasAnimals() && !Locked();
    // The permission is kept apart from the busy flag, so a Refresh in the middle of a search does
    // not enable the button again.
    FBtnAuto.SetEnabled(m_isAutoAllowed && !m_isBusy);
    table.Invalidate();
    m_legend->Invalidate();
    toolBarChanged();
    repaintPlot();
}

void TFrameCalibrateMilk::RefreshScale() {
    TFrameReport::RefreshScale();
    FairReport().SetRowHeight(RowHeight);
}

// Everything but the table is fixed: 350 for the plot, header band, hint and extra, and 110 for
// the bars and the closing 15. A table 180 high thus needs 640.
int TFrameCalibrateMilk::RequiredHeight() {
    const int body = PlotPanelHeight + ScreenGridHeight(FairReport()) + HeaderBandHeight +
                     HintPanelHeight + CalibrateBodyExtra;
    return BottomBarHeight + body + ToolBarHeight + SubToolBarHeight + 15;
}

// ---- Buttons ----

void TFrameCalibrateMilk::btnOKClick() {
    if (m_isBusy) return;
    // Earlier edits are already in the farm's data, so only a cell that is still open needs
    // finishing.
    FinishEditing();
    closeForm();
}

void TFrameCalibrateMilk::btnCancelClick() {
    if (m_isBusy) return;
    // Comes before the undo, so that a value written by the open cell is rolled back with the
    // rest.
    FinishEditing();
    if (FFarm != nullptr) FFarm->Undo(FStartTime);
    closeForm();
}

void TFrameCalibrateMilk::btnHelpClick() {
    if (m_isBusy) return;
    // The flag is true for the first click only; later clicks pass false.
    if (OnShowHelpPage) OnShowHelpPage(Title().HelpPage(), FFirstTimeHelp);
    FFirstTimeHelp = false;
}

void TFrameCalibrateMilk::itmMobClick(int index) {
    if (m_isBusy || index < 0 || index >= FLactMobs.Count()) return;
    // Has to run before the index changes, because TableAfterEdit writes to the mob at FSelIndex.
    FinishEditing();
    FSelIndex = index;
    Refresh();
}

// ---- The table ----

TPastoralBlock* TFrameCalibrateMilk::blockOfRow(int code) const {
    if (FPlan == nullptr || code < RowFirstBlock) return nullptr;
    TPastoralBlockGroup& blocks = FPlan->Blocks().Pastoral();
    // Code 201 gives index 1. An index past the last block yields null, which the callers treat as
    // a row without a block.
    const int index = code - RowFirstBlock;
    return index < blocks.Count() ? blocks.GetBlock(index) : nullptr;
}

// Works in two passes over the row code: the first switch picks the background, the second the
// text or value. Column 0 is a narrow margin, and the others form pairs: 1-2 for the name, then
// 3-4, 5-6 and 7-8, each either a value with its unit or one spanned heading.
void TFrameCalibrateMilk::TableGetCell(RAdudIvaruv&, TReportCell& Cell) {
    Cell.Color = clBtnFace;
    Cell.Frame.SetColor(clBtnFace);
    Cell.Frame.SetWidth(5);
    Cell.Alignment = TCellAlignment::caLeft;
    if (Cell.Col == CalibrateCols - 1) Cell.Frame.Right.Hide();
    if (Cell.Col == 0) Cell.ColWidth = 0.2;
    TDairy* mob = CalibratedMob();
    if (mob == nullptr || FCal == nullptr || Cell.Row < 0 ||
        Cell.Row >= static_cast<int>(FRows.size()))
        return;
    const int code = FRows[static_cast<std::size_t>(Cell.Row)];
    if (Cell.Col == 0) return;
    switch (code) {
        case RowMobHeading:
        case RowMob:
        case RowTotals:
            Cell.Color = CalibrateSkyBlue;
            break;
        case RowCaution:
        case RowLandHeading:
            // The land section ends at column 6, so columns 7 and 8 keep the button-face colour
            // and look empty.
            if (Cell.Col <= 6) Cell.Color = CalibrateGold;
            break;
        case RowSeparator:
            // The row has no content; its top edge takes the colour of the mob section to close
            // that section off. RowClosing does the same for the land section.
            Cell.Frame.Top.Color = CalibrateSkyBlue;
            return;
        case RowClosing:
            if (Cell.Col <= 6) Cell.Frame.Top.Color = CalibrateGold;
            return;
        default:
            if (Cell.Col <= 6) Cell.Color = CalibrateGold;
            break;
    }
    // Odd columns start a pair, and the even column after them is covered wherever the span is 2.
    const bool spansTwo = Cell.Col % 2 == 1;
    switch (code) {
        case RowMobHeading: {
            static const char* const captions[4] = {nullptr, "Pasture Offered", "MS Model",
                                                    "MS Actual"};
            Cell.Bold = true;
            if (!spansTwo) return;
            Cell.ColSpan = 2;
            // Halving the column picks the caption: column 3 gives 1, "Pasture Offered", and
            // column 7 gives 3, "MS Actual". Entry 0 is null because column 1 shows the period's
            // label in its place.
            Cell.SetText(Cell.Col == 1 ? Month().Label1() : captions[Cell.Col / 2]);
            return;
        }
        case RowCaution:
            if (Cell.Col != 1) return;
            Cell.ColSpan = 6;
            Cell.Bold = true;
            Cell.TextColor = CalibrateRed;
            Cell.SetText("Adjust with caution");
            return;
        case RowLandHeading: {
            static const char* const captions[3] = {nullptr, "Pasture Quality", "Utilisation"};
            Cell.Bold = true;
            // Stops at column 5, as the captions have no entry for column 7, whose half would be
            // 3.
            if (!spansTwo || Cell.Col > 5) return;
            Cell.ColSpan = 2;
            Cell.SetText(Cell.Col == 1 ? Month().Label1() : captions[Cell.Col / 2]);
            return;
        }
        default:
            getValueCell(Cell, code);
            return;
    }
}

// The mob's row, its totals and the block rows.
void TFrameCalibrateMilk::getValueCell(TReportCell& Cell, int code) {
    TDairy& mob = *CalibratedMob();
    TMobMilk& milk = mob.Milk();
    const std::int32_t month = Month().Code();
    const std::int32_t sub = Month().SubCode();
    const bool hasActual = milk.GetHasActual(month, sub);
    // Formats an input cell. When locked it can still be selected, but not edited; a zero is left
    // blank.
    const auto editable = [&](float value, int decimals) {
        Cell.Color = clWhite;
        Cell.Alignment = TCellAlignment::caCenter;
        Cell.BlankZero = true;
        Cell.Decimals = decimals;
        Cell.SetAsFloat(value);
        Cell.SetState(Locked() ? TCellState::csSelectable : TCellState::csEditable);
    };
    // Formats a result cell. The colour and state are set even when `visible` is false, so a
    // period without actual milk shows an empty cell in the same style.
    const auto shown = [&](float value, int decimals, bool visible) {
        Cell.Color = LightenColor(CalibrateSkyBlue, 50);
        Cell.SetState(TCellState::csSelectable);
        Cell.Decimals = decimals;
        if (visible) Cell.SetAsFloat(value);
    };
    if (code == RowMob || code == RowTotals) {
        // Both rows share the column layout: per head and day with two decimals in the mob's row,
        // whole totals in the other.
        const bool perHead = code == RowMob;
        switch (Cell.Col) {
            case 1:
                Cell.ColSpan = 2;
                if (perHead)
                    Cell.SetText(mob.Name());
                else
                    Cell.Bold = true;
                return;
            case 3:
                if (perHead)
                    editable(mob.Intake().Past().GetDMRemoved(TDairyState::dsLact, month, sub), 2);
                return;
            case 4:
                if (perHead) Cell.SetText("kgDM/hd/d");
                return;
            case 5:
                shown(
                    perHead ? milk.GetModelMSDailyPerHead(month, sub) : milk.GetModelMS(month, sub),
                    perHead ? 2 : 0, true);
                break;
            case 7:
                shown(perHead ? milk.GetActualMSDailyPerHead(month, sub)
                              : milk.GetActualMS(month, sub),
                      perHead ? 2 : 0, hasActual);
                break;
            case 6:
            case 8:
                Cell.SetText(perHead ? "kg/hd/d" : "kg Total");
                return;
            default:
                return;
        }
        // Reached only by the columns that break out of the switch, 5 and 7, so the model and
        // actual totals of a calibrated period turn lime over the blue set by `shown`.
        if (!perHead && milk.GetCalibrated(month, sub)) Cell.Color = CalibrateLime;
        return;
    }
    TPastoralBlock* block = blockOfRow(code);
    if (block == nullptr) return;
    TDairyIntake& intake = mob.Intake();
    switch (Cell.Col) {
        case 1:
            Cell.ColSpan = 2;
            Cell.SetText(block->Name());
            return;
        case 3: {
            editable(intake.Past().GetMD(TDairyState::dsLact, month, sub), 1);
            // The value shown comes from the pasture intake, while edits go to PastQualActual.
            // Black text marks a period with an entered quality above 0; grey marks one without.
            const bool entered = intake.PastQualActual().GetDailyByMonth(month, sub) > 0;
            Cell.TextColor = entered ? clBlack : CalibrateGrey;
            return;
        }
        case 4:
            Cell.SetText("MJME/kgDM");
            return;
        case 5: {
            auto* pattern = dynamic_cast<TUtilisation*>(block->Utilisation());
            // Utilisation is read by month alone, without the sub-code, so the ten-day thirds of a
            // month share one value. A block whose utilisation is not a TUtilisation shows as 0,
            // which is left blank.
            editable(pattern != nullptr ? pattern->GetByMonth(Month().Month()) : 0.0f, 0);
            return;
        }
        case 6:
            Cell.SetText("%");
            return;
        default:
            return;
    }
}

// Stores one entered value. The row code and column choose the target: column 3 is the pasture
// offered in the mob's row and the pasture quality in a block's row, column 5 a block's
// utilisation. Other cells return without a refresh.
void TFrameCalibrateMilk::TableAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    TDairy* mob = CalibratedMob();
    if (mob == nullptr || FCal == nullptr || FFarm == nullptr || Locked() || m_isBusy) return;
    if (Cell.Row < 0 || Cell.Row >= static_cast<int>(FRows.size())) return;
    const int code = FRows[static_cast<std::size_t>(Cell.Row)];
    double entered = 0;
    // Text that is not a number was reported by the grid; it changes nothing.
    if (!Cell.TryAsFloat(entered)) return;
    // The user is told and the data stays as it was.
    if (entered < 0 && Cell.Col == 3) {
        NotifyHandler::Message(CalibrateNegativeMessage);
        return;
    }
    const auto value = static_cast<float>(entered);
    const std::int32_t month = Month().Code();
    const std::int32_t sub = Month().SubCode();
    if (code == RowMob && Cell.Col == 3) {
        mob->Intake().Past().SetDMRemoved(TDairyState::dsLact, month, sub, value);
    } else if (TPastoralBlock* block = blockOfRow(code)) {
        if (Cell.Col == 3) {
            mob->Intake().PastQualActual().SetDailyByMonth(month, sub, value);
        } else if (Cell.Col == 5) {
            auto* current = dynamic_cast<TUtilisation*>(block->Utilisation());
            // The change goes into a custom pattern kept under the block's name, and the block is
            // pointed at it before the month is set. `current` is null when the block has no
            // pattern of that type.
            TUtilisation* custom = FFarm->Utilisations().FindOrCreateCustom(block->Name(), current);
            if (custom == nullptr) return;
            block->SetUtilisation(custom);
            custom->SetByMonth(Month().Month(), value);
        } else {
            return;
        }
    } else {
        return;
    }
    // Every input here moves the model, so the results, axis limits and plot are all brought up to
    // date, not just the edited cell.
    Refresh();
}

// ---- The legend ----

void TFrameCalibrateMilk::LegendGetCell(RAdudIvaruv&, TReportCell& Cell) {
    Cell.Color = clBtnFace;
    Cell.Frame.SetVisible(false);
    Cell.ColWidth = 1.5;
    // Sends each legend cell through LegendDrawCell, including the rows after the third, which
    // have no text.
    Cell.OwnerDraw = true;
    Cell.Alignment = TCellAlignment::caLeft;
    if (Cell.Row >= 0 && Cell.Row < 3) Cell.SetText(CalibrateLegendItems[Cell.Row].caption);
}

void TFrameCalibrateMilk::LegendDrawCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    if (Cell.Row >= 0 && Cell.Row < 3)
        Cell.DrawLegendItem(CalibrateLegendItems[Cell.Row].color);
    else
        Cell.Draw();
}

}  // namespace verdane
