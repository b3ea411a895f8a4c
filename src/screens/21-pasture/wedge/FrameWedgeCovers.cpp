/*
 * Shows the plan's cover points in a list and edits the selected one: its date and average in the
 * header, and the reading of each included paddock in a table below. Refresh drives the detail
 * view: it finds the point and its plan, rebuilds the paddock list from the statuses on the
 * point's date, and then derives the grid size from that list. Drawing and editing both go through
 * paddockAt, so a cell always means the same paddock in either direction. One switch chooses mass
 * or height for the whole view, and heights are stored as ten times the centimetres shown. Edits
 * change the point or a paddock's reading and then refresh, which also replaces the temporary
 * paddock list.
 */
#include "screens/21-pasture/wedge/FrameWedgeCovers.h"

#include "Common/Calendar.h"
#include "farm/FarmWalks.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "land/FeedWedge.h"
#include "land/PaddockDay.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/17-dialogs/FPastureHeight.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameWedgeCover::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeCover>("TFrameWedgeCover", TFrameReport::Class(),
                                                      {"", "wedgecover", 0});
}

const TFrameDisplayClass& TFrameWedgeCovers::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeCovers>(
        "TFrameWedgeCovers", TFrameWedgeBase::Class(), {"Covers", "wedgecover", 383});
}

namespace {

constexpr TColor CoverEntryLabelColor = RGB(223, 227, 232);
constexpr TColor CoverEntryEmptySlotColor = RGB(224, 224, 224);
constexpr TColor CoverEntryPastureColor = RGB(197, 215, 185);
constexpr TColor CoverEntryConservationColor = RGB(254, 241, 181);
constexpr TColor CoverEntryCropColor = RGB(192, 217, 217);
constexpr int CoverEntryListImage = 13;
constexpr const char* CoverEntryFewCovers = "Less than 25% of paddocks have a recorded cover";

// The tags tell the click handlers which entry was chosen. The two menus use separate ranges: the
// units have 0 and 1, the include entries 10, 11 and 12.
enum CoverEntryTag { ceMass = 0, ceHeight = 1, cePasture = 10, ceConservation, ceCrop };

// Paddocks with nitrogen status count as pasture throughout: in the include filter, in the colour
// and in whether a reading can be typed.
bool coverEntryIsPasture(TPaddockStatus status) {
    return status == TPaddockStatus::psPasture || status == TPaddockStatus::psNitrogen;
}

bool coverEntryIsCrop(TPaddockStatus status) {
    return status == TPaddockStatus::psCashCrop || status == TPaddockStatus::psFeedCrop ||
           status == TPaddockStatus::psForageCrop;
}

}  // namespace

bool TTempPaddock::IsPasture() const {
    return coverEntryIsPasture(Status);
}

TColor TTempPaddock::Color() const {
    if (IsPasture()) return CoverEntryPastureColor;
    if (Status == TPaddockStatus::psConservation) return CoverEntryConservationColor;
    // The fallback stands for crops only, because FillPaddocks lets in no status other than
    // pasture, nitrogen, conservation and the three crop kinds.
    return CoverEntryCropColor;
}

TTempPaddock& TTempPaddockList::Add() {
    // Each item is allocated on its own, so a reference to it stays valid while the vector grows.
    // It ends when the list is cleared, which each Refresh does through FillPaddocks.
    m_items.push_back(std::make_unique<TTempPaddock>());
    return *m_items.back();
}

TFrameWedgeCover::TFrameWedgeCover() {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetBorder(false);
    grid.MaxColWidth = 80;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 80;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(3);
    group.ColHeader().SetColCount(HeaderCols);
    // There are no data rows until Refresh knows how many paddocks are included.
    group.Data().SetRowCount(0);
    // Each pair is a name column followed by a reading column, which is why even columns are names
    // in the data handlers.
    group.Data().SetColCount(2 * ColPairs);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.ColHeader().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) {
        HeaderAfterEdit(cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };

    auto units = [this](const PopupMenuEntry& sender) { itmUnitsClick(sender); };
    PopupMenuEntry& mass = m_mnuUnits.Add("Mass (kgDM/ha)");
    mass.Tag = ceMass;
    mass.OnClick = units;
    PopupMenuEntry& height = m_mnuUnits.Add("Height (cm)");
    height.Tag = ceHeight;
    height.OnClick = units;
    m_mnuUnits.Add("-");
    m_mnuUnits.Add("Conversion...").OnClick = [this](const PopupMenuEntry&) { itmSlopeClick(); };
    auto include = [this](const PopupMenuEntry& sender) { itmIncludeClick(sender); };
    // The order matters: Refresh sets the check marks of this menu by the positions 0, 1 and 2.
    for (const auto& [caption, tag] :
         {std::pair{"Pasture", cePasture}, std::pair{"Conservation", ceConservation},
          std::pair{"Crop", ceCrop}}) {
        PopupMenuEntry& entry = m_mnuInclude.Add(caption);
        entry.Tag = tag;
        entry.OnClick = include;
    }
    m_btnUnits.SetCaption("Mass");
    m_btnUnits.SetArrow(true);
    m_btnUnits.SetPopupMenu(&m_mnuUnits);
    m_btnInclude.SetCaption("Include");
    m_btnInclude.SetArrow(true);
    m_btnInclude.SetPopupMenu(&m_mnuInclude);
}

TFrameWedgeCover::~TFrameWedgeCover() = default;

bool TFrameWedgeCover::IsLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

void TFrameWedgeCover::FillPaddocks() {
    FPaddocks.Clear();
    if (!FPlan || !FPoint) return;
    // The status is taken on the date of the cover point, so moving the point to another day can
    // change which paddocks are listed.
    const std::int32_t day = FPoint->Date();
    ForEachPastoralBlock(*FPlan, [this, day](TPastoralBlock& block) {
        for (int i = 0; i < block.Paddocks().Count(); ++i) {
            TPaddock* paddock = block.Paddocks().GetPaddock(i);
            const TPaddockStatus status = paddock->GetStatusOn(day);
            // A status in none of the three groups is left out whatever the include switches say.
            const bool included = coverEntryIsPasture(status)                ? FIncludePasture
                                  : status == TPaddockStatus::psConservation ? FIncludeConservation
                                  : coverEntryIsCrop(status)                 ? FIncludeCrop
                                                                             : false;
            if (!included) continue;
            TTempPaddock& item = FPaddocks.Add();
            item.Paddock = paddock;
            item.Status = status;
        }
    });
}

void TFrameWedgeCover::Refresh() {
    TFrameReport::Refresh();
    FPoint = dynamic_cast<TCoverPoint*>(SelObject());
    FPlan = FPoint ? FPoint->GetAncestor<TPlan>() : nullptr;
    FCal = FPlan ? FPlan->Cal() : nullptr;
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    m_btnUnits.SetVisible(true);
    m_btnUnits.SetCaption(FShowHeight ? "Height" : "Mass");
    for (int i = 0; i < m_mnuUnits.Count(); ++i) {
        PopupMenuEntry& entry = m_mnuUnits.Item(i);
        // The entries are found by caption because the menu also holds a separator and the
        // conversion command. These texts must match those given in the constructor.
        if (entry.Caption == "Mass (kgDM/ha)") entry.Checked = !FShowHeight;
        if (entry.Caption == "Height (cm)") entry.Checked = FShowHeight;
    }
    m_mnuInclude.Item(0).Checked = FIncludePasture;
    m_mnuInclude.Item(1).Checked = FIncludeConservation;
    m_mnuInclude.Item(2).Checked = FIncludeCrop;
    // Needs the point and plan found above, and has to run before the row count below is worked
    // out.
    FillPaddocks();
    if (FPoint && FCal && FCal->Run()) {
        const std::int32_t day = FPoint->Date();
        // The run's range is widened to take in the point's own date, so a point outside the run
        // still has a valid date cell. A run from day 100 to 400 with a point on day 90 allows 90
        // to 400.
        FMinDate = std::min(FCal->Run()->StartDateInt(), day);
        FMaxDate = std::max(FCal->Run()->EndDateInt(), day);
    }
    // Rounds up so that a partly filled column still gets its rows. With three column pairs, 10
    // paddocks give (10 + 2) / 3 = 4 rows; no paddocks give 0 rows and an FLastRow of -1.
    FRows = (FPaddocks.Count() + ColPairs - 1) / ColPairs;
    FLastRow = FRows - 1;
    FLastCol = 2 * ColPairs - 1;
    RAdudIvaruvBand& data = FairReport().GetGroups(0).Data();
    data.SetRowCount(FRows);
    data.SetColCount(2 * ColPairs);
    FairReport().Invalidate();
    EnableOutputs(true, true);
    // A point with a supplied average gets no warning, however few paddocks were read on that day.
    if (FPoint && FPlan && FPoint->From() != TCoverFrom::cfSupplied &&
        !FPlan->Covers().Paddocks().GetEnoughOn(FPoint->Date()))
        Warn(CoverEntryFewCovers);
}

void TFrameWedgeCover::TidyUp() {
    TFrameReport::TidyUp();
    if (FPoint)
        if (TCoverEvent* event = FPoint->Event()) event->SetNewlyCreated(false);
}

// Only the view's filter changes, not the model, so no lock is checked. An unknown tag returns
// before the refresh.
void TFrameWedgeCover::itmIncludeClick(const PopupMenuEntry& sender) {
    switch (sender.Tag) {
        case cePasture:
            FIncludePasture = !FIncludePasture;
            break;
        case ceConservation:
            FIncludeConservation = !FIncludeConservation;
            break;
        case ceCrop:
            FIncludeCrop = !FIncludeCrop;
            break;
        default:
            return;
    }
    Refresh();
}

void TFrameWedgeCover::itmUnitsClick(const PopupMenuEntry& sender) {
    FShowHeight = sender.Tag == ceHeight;
    Refresh();
}

void TFrameWedgeCover::itmSlopeClick() {
    if (!FPoint || IsLocked()) return;
    TCoverEvent* event = FPoint->Event();
    if (!event) return;
    // The dialog works on the event itself, and the view is drawn again only when it reports a
    // change.
    if (TfrmPastureHeight::Edit(*event)) Refresh();
}

TTempPaddock* TFrameWedgeCover::paddockAt(int row, int col) const {
    if (FRows <= 0 || row < 0 || row >= FRows || col < 0 || col > FLastCol) return nullptr;
    // Paddocks run down each column pair before the next pair starts, and both columns of a pair
    // give the same index. With 4 rows, column 3, row 1 is 1 * 4 + 1 = 5. With 10 paddocks, column
    // 4, row 2 gives 10, which is past the end, so the slot is empty.
    const int index = (col / 2) * FRows + row;
    return index < FPaddocks.Count() ? &FPaddocks.GetPaddock(index) : nullptr;
}

void TFrameWedgeCover::GetHeaderCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = CoverEntryLabelColor;
    cell.Bevel = false;
    cell.Shaded = false;
    cell.Frame.Hide();
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == 2) cell.Frame.Bottom.Show();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == HeaderCols - 1) cell.Frame.Right.Shadow();
    if (cell.Col == 1 || cell.Col == 2 || cell.Col == 8) cell.ColWidth = 1.2;
    if (cell.Col == 3) cell.ColWidth = 0.4;
    if (!FPoint) return;
    const bool isEditable = !IsLocked();
    // The source text takes the whole top row through its span. Row 1 holds the fields, and row 2
    // only closes the frame.
    if (cell.Row == 0 && cell.Col == 0) {
        TCoverEvent* event = FPoint->Event();
        cell.SetText(event ? event->FromDisplaySource() : "");
        cell.Alignment = TCellAlignment::caLeft;
        cell.ColSpan = HeaderCols;
        cell.Frame.Right.Shadow();
        return;
    }
    // Draws the lower edge of the white date and average cells, which sit in row 1 directly above.
    if (cell.Row == 2 && (cell.Col == 2 || cell.Col == 5)) cell.Frame.Top.Show();
    if (cell.Row != 1) return;
    switch (cell.Col) {
        case 1:
            cell.SetText("Date");
            cell.Alignment = TCellAlignment::caRight;
            break;
        case 2:
            cell.Style = TCellStyle::csDate1;
            cell.Format = "dd mmm yy";
            cell.MinDate = FMinDate;
            cell.MaxDate = FMaxDate;
            cell.SetAsDate(FPoint->Date());
            cell.Color = clWhite;
            cell.Frame.Show();
            cell.Bold = false;
            if (isEditable) cell.SetState(TCellState::csEditable);
            break;
        case 3:
            cell.Frame.Left.Show();
            break;
        case 4:
            cell.SetText("Average");
            cell.Alignment = TCellAlignment::caRight;
            break;
        case 5: {
            cell.Color = clWhite;
            cell.Frame.Show();
            cell.Bold = false;
            cell.BlankZero = true;
            // Only a supplied average is shown as the cell's value. Otherwise the value is 0,
            // which BlankZero hides, and the average to display appears as a prompt: 2345.6 gives
            // the prompt "2346". The user can thus tell a typed average from a derived one.
            const bool isSupplied = FPoint->From() == TCoverFrom::cfSupplied;
            if (FShowHeight) {
                cell.Decimals = 1;
                cell.SetAsFloat(isSupplied ? FPoint->Height() / 10.0f : 0.0f);
                const float prompt = FPoint->DisplayHeight() / 10.0f;
                if (prompt > 0.0f) cell.Prompt = FormatFloat("0.0", prompt);
            } else {
                cell.Decimals = 0;
                cell.SetAsFloat(isSupplied ? FPoint->Mass() : 0.0f);
                const float prompt = FPoint->Display();
                if (prompt > 0.0f) cell.Prompt = std::to_string(std::lround(prompt));
            }
            if (isEditable) cell.SetState(TCellState::csEditable);
            break;
        }
        case 6:
            cell.SetText(FShowHeight ? "cm" : "kg DM/ha");
            cell.Bold = false;
            cell.Alignment = TCellAlignment::caLeft;
            cell.Frame.Left.Show();
            break;
        default:
            break;
    }
}

void TFrameWedgeCover::GetDataCell(TReportCell& cell) {
    const bool isName = cell.Col % 2 == 0;
    if (isName) {
        InitHeader1Cell(cell, TReportFormat::rfParchment);
        cell.ColWidth = 2.0;
        cell.Frame.Left.Show();
    } else {
        InitHeader2Cell(cell, TReportFormat::rfParchment);
        cell.ColWidth = 1.0;
        cell.Frame.Right.Show();
        cell.SetText("");
    }
    if (cell.Col == FLastCol) cell.Frame.Right.Shadow();
    if (cell.Row == FLastRow) cell.Frame.Bottom.Shadow();
    TTempPaddock* item = paddockAt(cell.Row, cell.Col);
    // Slots past the last paddock in the final columns are greyed and never become editable.
    if (!item) {
        cell.Color = CoverEntryEmptySlotColor;
        return;
    }
    if (isName) {
        cell.Color = item->Color();
        cell.SetText(item->Paddock->Name());
        return;
    }
    // Conservation and crop paddocks show their name and colour but take no reading.
    if (!item->IsPasture() || !FPoint) return;
    const std::int32_t day = FPoint->Date();
    TCoverPoint* reading = item->Paddock->Covers().GetByDate(day);
    cell.BlankZero = true;
    cell.Decimals = FShowHeight ? 1 : 0;
    const float mass = reading ? reading->Mass() : 0.0f;
    // The mass decides whether there is a reading to show, even in height mode; a reading without
    // mass is drawn blank like a missing one.
    if (mass > 0.0f)
        cell.SetAsFloat(FShowHeight ? reading->Height() / 10.0f : mass);
    else
        cell.SetAsFloat(0.0);
    cell.Color = clWhite;
    if (!IsLocked()) cell.SetState(TCellState::csEditable);
}

bool TFrameWedgeCover::typedValue(const TReportCellEdit& cell, double& value) {
    value = 0.0;
    return cell.TryAsFloat(value);
}

void TFrameWedgeCover::DataAfterEdit(TReportCellEdit& cell) {
    if (!FPoint || IsLocked()) return;
    TTempPaddock* item = paddockAt(cell.Row, cell.Col);
    // Repeats the conditions under which GetDataCell makes a cell editable; the two have to change
    // together.
    if (!item || cell.Col % 2 == 0 || !item->IsPasture()) return;
    double value = 0.0;
    if (!typedValue(cell, value)) return;
    // Reached only once the text has been parsed, so unreadable input creates no reading.
    TCoverPoint* reading = item->Paddock->Covers().FindOrCreateOn(FPoint->Date());
    // True for an empty text as well as one of spaces and tabs. In height mode a cleared cell then
    // goes through SetMass instead of SetHeight, as zero mass is what GetDataCell draws as blank.
    // A typed 7.5 cm is stored as 75.
    const bool isEmpty = cell.StoredText().find_first_not_of(" \t") == std::string::npos;
    if (FShowHeight && !isEmpty)
        reading->SetHeight(static_cast<float>(value * 10.0));
    else
        reading->SetMass(static_cast<float>(value));
    // The edit changed the paddock's own reading and not the selected point, so the point is
    // touched separately. The item must not be used after the Refresh that follows, which rebuilds
    // its list.
    FPoint->Touch();
    Refresh();
}

void TFrameWedgeCover::HeaderAfterEdit(TReportCellEdit& cell) {
    if (!FPoint || !FPlan || IsLocked() || cell.Row != 1) return;
    double value = 0.0;
    if (!typedValue(cell, value)) return;
    if (cell.Col == 2) {
        // Drops any time of day, so 45000.75 becomes day 45000.
        const auto day = static_cast<std::int32_t>(std::floor(value));
        const std::int32_t old = FPoint->Date();
        if (day != old) {
            // Two cover events may not share a date. When the day is taken the point keeps its old
            // date, and the refresh below puts that date back in the cell.
            if (FPlan->Covers().GetByDate(day))
                NotifyHandler::Message("There is already a cover event on " +
                                       FormatDateTime("dd mmm yy", day));
            else
                FPlan->Covers().ChangeDate(old, day);
        }
        Refresh();
    } else if (cell.Col == 5) {
        // Column 5 is read in the unit on show, so a typed average of 7.5 is stored as a height of
        // 75 in height mode and as a mass of 7.5 otherwise.
        if (FShowHeight)
            FPoint->SetHeight(static_cast<float>(value * 10.0));
        else
            FPoint->SetMass(static_cast<float>(value));
        Refresh();
    }
}

TFrameWedgeCovers::TFrameWedgeCovers() {
    FSubFrameClass = &TFrameWedgeCover::Class();
    FSubCaption = "Cover";
    FImageIndex = CoverEntryListImage;
    setHeaderCaption1("Covers");
    FIncludeAll = true;
    pnlToolBarEvent().Visible = true;
    assignNew(&TFrameWedgeBase::NewManualEvent);
    // The entry is looked up by its caption, so this text must match the one the base uses.
    listEntry("Rename").Visible = false;
    SetSubObject(WedgeLastSelected().Plan);
}

void TFrameWedgeCovers::Refresh() {
    TFrameWedgeBase::Refresh();
    FillCoverList();
}

}  // namespace verdane
