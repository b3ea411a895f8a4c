/*
 * Turns the wedge's view days into columns and its sub-mobs and farm figures into rows, then
 * answers the grid's cell requests from the wedge and the plan. Refresh rebuilds both lists, runs
 * the wedge and sizes the data band from the list counts; GetCell and AfterEdit then use a cell's
 * row and column as indexes into those same lists, so lists and band must change together. An edit
 * is checked first, then recorded for undo, and only then written to the sub-mob, the wedge or the
 * pastoral blocks. Rows hold bare sub-mob pointers, so the lists must be refilled once sub-mobs
 * are removed.
 */
#include "screens/21-pasture/wedge/FrameWedgeMobList2.h"

#include "Common/MonthCode.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/PrintInfo.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/FWSubMobList.h"
#include "land/FeedWedge.h"
#include "land/WedgeMob.h"
#include "pasture/FarmDayList.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureModel.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameWedgeMobList2::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeMobList2>("TFrameWedgeMobList2",
                                                         TFrameReport::Class(), {"", "wedge", 0});
}

namespace {

constexpr TColor MobListCellColor = RGB(254, 241, 181);
constexpr std::uint32_t MobListGrowthActivity = 110;
constexpr std::uint32_t MobListPostGrazeActivity = 111;

}  // namespace

// Needs a real month code. GetCell sends the caption column, whose code is 0, to captionCell, and
// AfterEdit rejects it, so neither asks it for dates.
std::int32_t TMobListCol::StartDay() const {
    return SubMonthStartDateInt(Code, SubCode);
}

std::int32_t TMobListCol::EndDay() const {
    return SubMonthEndDateInt(Code, SubCode);
}

std::string TMobListCol::Header() const {
    if (Code == 0) return {};
    const std::string month = FormatDateTime("mmm", StartDay());
    switch (SubCode) {
        case 1:
            return "1-10 " + month;
        case 2:
            return "11-20 " + month;
        default:
            // The last day is worked out from the length of the third: for January 31 - 21 + 21
            // gives "21-31 Jan", for a 28-day February 28 - 21 + 21 gives "21-28 Feb".
            return "21-" + std::to_string(EndDay() - StartDay() + 21) + " " + month;
    }
}

// Each column is its own heap object, so the returned reference stays valid while the vector
// grows, until Clear.
TMobListCol& TMobListColList::Add() {
    m_cols.push_back(std::make_unique<TMobListCol>());
    return *m_cols.back();
}

// Walks the days in ascending order and opens a column when the month or third differs from the
// last one, so comparing with the last column is enough to avoid duplicates. View days from 5
// January to 12 February give the caption column, three columns for January and two for February,
// six in all. A third that the window only partly covers still gets a column for its whole length.
void TMobListColList::Fill(TPlan& plan) {
    Clear();
    Add();
    TFeedWedge& wedge = plan.FeedWedge();
    for (std::int32_t day = wedge.WedgeDay1(); day <= wedge.WedgeDay2(); ++day) {
        const std::int32_t code = DateToMonthCode(day);
        const std::int32_t third = DateToSubCode(day);
        const TMobListCol& last = *m_cols.back();
        // The caption column's code 0 matches no real month, so the first day opens a column of
        // its own.
        if (last.Code == code && last.SubCode == third) continue;
        TMobListCol& col = Add();
        col.Code = code;
        col.SubCode = third;
        // The code splits by hundreds: 202503 gives year 2025 and month 3.
        col.Year = code / 100;
        col.Month = code % 100;
    }
}

// Copies the sub-mob's name and milkers flag into the row, so a later rename shows only after the
// next Fill.
TMobListRow& TMobListRowList::add(TRowType type, TWedgeSubMob* subMob) {
    m_rows.push_back(std::make_unique<TMobListRow>());
    TMobListRow& row = *m_rows.back();
    row.RowType = type;
    row.SubMob = subMob;
    if (subMob) {
        row.Milkers = subMob->IsMilkers();
        row.MobName = subMob->Name();
        // A placeholder keeps the row of an unnamed sub-mob recognisable, as captionCell shows
        // this text as it stands.
        if (row.MobName.empty()) row.MobName = "?";
    }
    return row;
}

// The number and intake blocks list the same sub-mobs in the same order. Two qualifying sub-mobs
// give 2 + 2 + 1 rows for numbers, the same again for intake and 8 farm rows, 18 in all. If none
// qualifies, both blocks and their gaps are left out and only the 8 farm rows remain.
void TMobListRowList::Fill(TPlan& plan, bool includeEmpty) {
    Clear();
    TFeedWedge& wedge = plan.FeedWedge();
    TFWSubMobList& subMobs = wedge.SubMobs();
    std::vector<TWedgeSubMob*> qualifying;
    for (int i = 0; i < subMobs.Count(); ++i) {
        TWedgeSubMob* subMob = subMobs.GetSubMob(i);
        // The test covers the whole view window, so a sub-mob listed here can still have no
        // animals in a single third; valueCell tests that again for intake.
        if (includeEmpty || subMob->GetNumberByRange(wedge.WedgeDay1(), wedge.WedgeDay2()) > 0.0f)
            qualifying.push_back(subMob);
    }
    if (!qualifying.empty()) {
        add(TRowType::rtNumberHdr1);
        add(TRowType::rtNumberHdr2);
        for (TWedgeSubMob* subMob : qualifying) add(TRowType::rtNumber, subMob);
        add(TRowType::rtGap);
        add(TRowType::rtIntakeHdr1);
        add(TRowType::rtIntakeHdr2);
        for (TWedgeSubMob* subMob : qualifying) add(TRowType::rtIntake, subMob);
        add(TRowType::rtGap);
    }
    // The two rows of a pair must stay next to each other, because valueCell lets the first span
    // both.
    for (TRowType type :
         {TRowType::rtFarmHdr1, TRowType::rtFarmHdr2, TRowType::rtRotation1, TRowType::rtRotation2,
          TRowType::rtGrowth1, TRowType::rtGrowth2, TRowType::rtPostGraze1, TRowType::rtPostGraze2})
        add(type);
}

TFrameWedgeMobList2::TFrameWedgeMobList2()
    : FRows(std::make_unique<TMobListRowList>()), FCols(std::make_unique<TMobListColList>()) {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetBorder(false);
    grid.MaxColWidth = 60;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 60;
    // The band of column headers stays empty: the date headings are ordinary data rows, repeated
    // above the number, intake and farm blocks.
    group.ColHeader().SetRowCount(0);
    group.Data().SetRowCount(0);
    group.Data().SetColCount(1);
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetCell(cell); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { AfterEdit(cell); };
}

TFrameWedgeMobList2::~TFrameWedgeMobList2() = default;

// Either lock is enough. With no plan, only the frame's own lock counts.
bool TFrameWedgeMobList2::IsLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

void TFrameWedgeMobList2::Refresh() {
    TFrameReport::Refresh();
    TUndoObject* selected = SelObject();
    FPlan = selected ? selected->GetAncestor<TPlan>() : nullptr;
    if (!FPlan && selected)
        if (auto* farm = selected->GetAncestor<TFarm>()) FPlan = farm->Plan();
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    if (FPlan) {
        FCols->Fill(*FPlan);
        FRows->Fill(*FPlan, false);
        // The wedge runs before the grid is invalidated, so the rotation and post-graze figures
        // that valueCell reads are asked for after the run.
        FWedge->Run();
    } else {
        FCols->Clear();
        FRows->Clear();
    }
    Title().SetPageName("");
    Title().SetIncludeObject(true);
    SetShowPopout(false);
    RAdudIvaruvBand& data = FairReport().GetGroups(0).Data();
    data.SetRowCount(FRows->Count());
    // Without a plan the column list is empty, yet the band keeps one column; GetCell's range
    // check covers that case.
    data.SetColCount(std::max(FCols->Count(), 1));
    // Row spans move when the number of sub-mobs changes, so those of the previous layout must not
    // linger.
    data.ResetSpanInfo();
    FairReport().Invalidate();
}

int TFrameWedgeMobList2::TableHeight() const {
    RAdudIvaruv& grid = FairReport();
    // Until the grid has painted on a screen, at the screen's 96 pixels per inch.
    double pixelsPerPoint = grid.ScreenDest().PixelsPerPoint();
    if (pixelsPerPoint <= 0) pixelsPerPoint = 96.0 / 72.0;
    return grid.GetGroups(0).Data().PixelsPerBand1(pixelsPerPoint);
}

// From six columns on, a column is a fifth of the panel: 6 columns in a panel of 1000 pixels need
// 1200. Multiplying before dividing keeps the remainder: 6 * 1003 / 5 is 1203, while dividing
// first would give 1200.
int TFrameWedgeMobList2::GridWidth(int panelWidth) const {
    return FillsPanel() ? panelWidth : FCols->Count() * panelWidth / 5;
}

// Sets the defaults shared by the cells, lets captionCell or valueCell override them, and finishes
// with the outer edges. The order matters, as the later steps build on the earlier ones.
void TFrameWedgeMobList2::GetCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.SetColor(clBlack);
    cell.Bold = false;
    cell.Color = MobListCellColor;
    cell.SetState(TCellState::csDisplay);
    cell.BlankZero = true;
    // The caption column gets twice the width share of a date column.
    cell.ColWidth = cell.Col == 0 ? 2.0 : 1.0;
    // GetRow and GetCol throw on an index out of range, so cells outside the lists leave here with
    // the defaults only.
    if (cell.Row < 0 || cell.Row >= FRows->Count() || cell.Col < 0 || cell.Col >= FCols->Count())
        return;
    const TMobListRow& row = FRows->GetRow(cell.Row);
    if (cell.Col == 0)
        captionCell(cell, row);
    else
        valueCell(cell, row, FCols->GetCol(cell.Col));
    // The outer edges come last because the helpers change the frame too; a gap row, for instance,
    // hides its right edge.
    if (cell.Col == FCols->Count() - 1) cell.Frame.Right.Shadow();
    if (cell.Row == FRows->Count() - 1) cell.Frame.Bottom.Shadow();
}

// Writes a row's caption in two passes, first the text and borders, then the tint. Where a title
// has a units line, the title hides its bottom border and the units hide their top one, so the two
// rows read as one cell. "Number" and "Farm" have no units and span both rows instead.
void TFrameWedgeMobList2::captionCell(TReportCell& cell, const TMobListRow& row) {
    if (row.RowType == TRowType::rtGap) {
        cell.Frame.Left.Hide();
        cell.Frame.Right.Hide();
        cell.Frame.Top.Shadow();
        cell.Color = Palette().Background.Face();
        return;
    }
    InitHeader1Cell(cell, TReportFormat::rfEdit);
    cell.Frame.SetColor(clBlack);
    cell.Alignment = TCellAlignment::caLeft;
    auto title = [&cell](const char* text) {
        cell.SetText(text);
        cell.Bold = true;
    };
    auto titleAbove = [&cell, &title](const char* text) {
        title(text);
        cell.Frame.Bottom.Hide();
    };
    auto unitsBelow = [&cell](const char* text) {
        cell.SetText(text);
        cell.Italic = true;
        cell.Frame.Top.Hide();
    };
    switch (row.RowType) {
        case TRowType::rtNumberHdr1:
            title("Number");
            cell.RowSpan = 2;
            break;
        case TRowType::rtNumber:
        case TRowType::rtIntake:
            cell.SetText(row.MobName);
            break;
        case TRowType::rtIntakeHdr1:
            titleAbove("Pasture Intake");
            break;
        case TRowType::rtIntakeHdr2:
            unitsBelow("kg DM/hd/d");
            break;
        case TRowType::rtFarmHdr1:
            title("Farm");
            cell.RowSpan = 2;
            break;
        case TRowType::rtRotation1:
            titleAbove("Rotation");
            break;
        case TRowType::rtRotation2:
            unitsBelow("days");
            break;
        case TRowType::rtGrowth1:
            titleAbove("Pasture Growth");
            break;
        case TRowType::rtGrowth2:
            unitsBelow("kg DM/ha/d");
            break;
        case TRowType::rtPostGraze1:
            titleAbove("Post Graze");
            break;
        case TRowType::rtPostGraze2:
            unitsBelow("kg DM/ha");
            break;
        // The second heading rows of "Number" and "Farm" arrive here; they need no text because
        // the cell above spans them.
        default:
            break;
    }
    switch (row.RowType) {
        case TRowType::rtNumber:
        case TRowType::rtIntake:
        case TRowType::rtRotation1:
        case TRowType::rtRotation2:
        case TRowType::rtGrowth1:
        case TRowType::rtGrowth2:
        case TRowType::rtPostGraze1:
        case TRowType::rtPostGraze2:
            // Lightens the colour the cell already has, so this must come after InitHeader1Cell.
            // The heading rows keep the full shade.
            cell.Color = LightenColor(cell.Color, 40);
            break;
        default:
            break;
    }
}

// Heading and gap rows are finished in the first switch and return; only rows with figures reach
// InitDataCell and the second switch. The second row of a rotation, growth or post-graze pair
// falls to the default there, because the first row's cell spans it.
void TFrameWedgeMobList2::valueCell(TReportCell& cell, const TMobListRow& row,
                                    const TMobListCol& col) {
    if (!FPlan) return;
    const bool isEditable = !IsLocked();
    // Marks a cell as one that takes input. The white background stays when the frame is locked;
    // only the editable state is withheld.
    auto editable = [&cell, isEditable] {
        cell.Color = clWhite;
        if (isEditable) cell.SetState(TCellState::csEditable);
    };
    switch (row.RowType) {
        case TRowType::rtNumberHdr1:
        case TRowType::rtIntakeHdr1:
        case TRowType::rtFarmHdr1:
            InitHeader1Cell(cell, TReportFormat::rfEdit);
            cell.Frame.SetColor(clBlack);
            cell.SetText(col.Header());
            cell.RowSpan = 2;
            return;
        case TRowType::rtNumberHdr2:
        case TRowType::rtIntakeHdr2:
        case TRowType::rtFarmHdr2:
            InitHeader1Cell(cell, TReportFormat::rfEdit);
            cell.Frame.SetColor(clBlack);
            return;
        case TRowType::rtGap:
            cell.Frame.Left.Hide();
            cell.Frame.Right.Hide();
            cell.Frame.Top.Shadow();
            cell.Color = Palette().Background.Face();
            return;
        default:
            break;
    }
    InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    cell.Frame.SetColor(clBlack);
    const std::int32_t first = col.StartDay();
    const std::int32_t last = col.EndDay();
    switch (row.RowType) {
        case TRowType::rtNumber:
            cell.SetAsFloat(row.SubMob->GetNumberByRange(first, last));
            break;
        case TRowType::rtIntake:
            // A sub-mob without animals in this third has no intake to show or edit. AfterEdit
            // makes the same test, and the two must agree.
            if (row.SubMob->GetNumberByRange(first, last) > 0.0f) {
                cell.Decimals = 1;
                // The number is taken over the whole third, but the intake is read at its first
                // day, the day AfterEdit passes to SetIntake.
                cell.SetAsFloat(row.SubMob->GetIntake(first));
                editable();
            }
            break;
        case TRowType::rtRotation1:
            cell.SetAsFloat(FWedge->GetRotation(first));
            cell.RowSpan = 2;
            editable();
            break;
        case TRowType::rtGrowth1:
            // The model periods are brought up first because the growth below comes from the
            // model's day list, not from the wedge. AfterEdit writes to a different place, the
            // blocks' PGRDaily.
            FPlan->ModelPeriods().AllUnits().ForceRun(false);
            cell.SetAsFloat(
                FPlan->Model().Days().GetByRange(TFarmDayCode::fdcPotGrowth1, first, last));
            cell.RowSpan = 2;
            editable();
            break;
        case TRowType::rtPostGraze1:
            cell.SetAsFloat(FWedge->GetPostGraze(first));
            cell.RowSpan = 2;
            cell.Frame.Bottom.Shadow();
            editable();
            break;
        default:
            break;
    }
}

// Does nothing unless the plan belongs to a farm with a cloud model and a sink is registered, so
// an edit does not depend on logging.
void TFrameWedgeMobList2::LogActivity(std::uint32_t code) const {
    auto* farm = FPlan ? dynamic_cast<TFarm*>(FPlan->Farm()) : nullptr;
    if (!farm || !farm->Cloud().HasModel()) return;
    if (ActivitySink* sink = RegisteredActivitySink())
        sink->LogActivity(*farm->Cloud().Model(), code);
}

// The first switch names the undo entry and turns away rows that take no edit; the second makes
// the change. Splitting them lets every refusal happen before the undo log or the snapshot is
// touched, so a dropped edit leaves no empty undo step.
void TFrameWedgeMobList2::AfterEdit(TReportCellEdit& cell) {
    if (!FPlan || IsLocked()) return;
    if (cell.Row < 0 || cell.Row >= FRows->Count() || cell.Col < 1 || cell.Col >= FCols->Count())
        return;
    const TMobListRow& row = FRows->GetRow(cell.Row);
    const TMobListCol& col = FCols->GetCol(cell.Col);
    const char* element = nullptr;
    switch (row.RowType) {
        case TRowType::rtIntake:
            if (row.SubMob->GetNumberByRange(col.StartDay(), col.EndDay()) <= 0.0f) return;
            element = "Intake";
            break;
        case TRowType::rtRotation1:
            element = "Rotation Length";
            break;
        case TRowType::rtGrowth1:
            element = "Pasture Growth";
            break;
        case TRowType::rtPostGraze1:
            element = "Post Graze Mass";
            break;
        default:
            return;
    }
    double typed = 0.0;
    // Text that is not a number is dropped without a message.
    if (!cell.TryAsFloat(typed)) return;
    const auto value = static_cast<float>(typed);
    UndoLog().Add("", element, "");
    // The snapshot must come before the setters below, as it is there to keep the state from
    // before the edit.
    FPlan->SaveSnapshot();
    switch (row.RowType) {
        case TRowType::rtIntake:
            // Intake is set by the start day alone, whereas rotation and post-graze are set over
            // the third's full range of days.
            row.SubMob->SetIntake(col.StartDay(), value);
            break;
        case TRowType::rtRotation1:
            FWedge->SetRotationByRange(col.StartDay(), col.EndDay(), value);
            break;
        case TRowType::rtGrowth1: {
            LogActivity(MobListGrowthActivity);
            TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
            // The typed rate goes to each pastoral block for this third, so rates that differed
            // between blocks become equal. The third is addressed by month code and number here,
            // not by a range of days.
            for (int i = 0; i < blocks.Count(); ++i)
                blocks.GetBlock(i)->PGRDaily().SetDailyByMonth(col.Code, col.SubCode, value);
            break;
        }
        case TRowType::rtPostGraze1:
            LogActivity(MobListPostGrazeActivity);
            FWedge->SetPostGrazeByRange(col.StartDay(), col.EndDay(), value);
            break;
        default:
            break;
    }
}

}  // namespace verdane
