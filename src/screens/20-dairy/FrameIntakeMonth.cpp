/*
 * Shows and edits the feed given to one dairy mob over a month or a third of it, in a grid with a
 * row per feed and a last row for adding one. Refresh takes the mob, plan and farm from the
 * selected object and works out the head-days that turn amounts per head per day into totals; the
 * cell callbacks then paint from that state. An edit comes back through DataAfterEdit, is written
 * to the diet line, moves the plan's fed-out record by the same change and ends in another
 * Refresh. The menus and step buttons finish an open edit before they change the state or period,
 * because an edit is written under whichever are current.
 */
#include "screens/20-dairy/FrameIntakeMonth.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/VerdanePalette.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/FeedList.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cctype>

namespace verdane {

const TFrameDisplayClass& TFrameIntakeMonth::Class() {
    return DeclareFrameDisplayClass<TFrameIntakeMonth>("TFrameIntakeMonth", TFrameReport::Class(),
                                                       {"Feeding Out", "intakemonth"});
}

const char* const TFrameIntakeMonth::InfoText =
    "Check the planned values for each feed. Adjust the amount for any where you fed a different "
    "amount. You can adjust either the kgDM/hd/day or your preferred measurement unit (e.g. "
    "bales). Use the Remove link to delete an unused feed from the list.";

namespace {

FeedingOutDialog* g_feedingOutDialog = nullptr;

constexpr TColor ReadOnlyCellColor = RGB(255, 255, 224);
constexpr TColor clNegativeOnHand = RGB(255, 174, 174);
constexpr TColor clLink = RGB(0, 0, 255);
constexpr const char* AddAnotherFeed = "Add another feed";
constexpr int RowHeight = 20;
constexpr int ColumnCount = 12;

// Relative widths; column 4 of the header's first row is wider.
double columnWidth(int col, bool isFirstHeaderRow) {
    // Columns 1 and 3 never get content and act as gaps; 0 and 11 carry the left and right edges
    // of the box.
    static constexpr double Widths[ColumnCount] = {0.1, 0.2, 1.5, 0.3, 1, 1.2, 1, 1, 1, 1, 1, 1};
    // A column outside the table gets width 1 instead of a read past the array.
    if (col < 0 || col >= ColumnCount) return 1;
    if (col == 4 && isFirstHeaderRow) return 1.2;
    return Widths[col];
}

// Orders names without regard to case, so "barley" comes before "Hay". The casts to unsigned char
// are needed because tolower is undefined for negative char values, which accented letters can
// give.
bool lessFeedName(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Any state other than dsDry reads as "Milkers".
std::string stateCaption(TDairyState state) {
    return state == TDairyState::dsDry ? "Dries" : "Milkers";
}

// Clears the intake's stock check for one edit and sets it back however the edit ends.
class InventoryCheckOff {
public:
    // Remembers the setting found, not simply true, so an intake whose check was already off stays
    // off afterwards.
    explicit InventoryCheckOff(TDairyIntake& intake)
        : m_intake(intake), m_was(intake.CheckInventory()) {
        m_intake.SetCheckInventory(false);
    }
    // Runs on early returns and exceptions too, so no path out of the edit leaves the check off.
    ~InventoryCheckOff() { m_intake.SetCheckInventory(m_was); }
    // A copy would restore the setting a second time, possibly after a later change, so copying is
    // ruled out.
    InventoryCheckOff(const InventoryCheckOff&) = delete;
    InventoryCheckOff& operator=(const InventoryCheckOff&) = delete;

private:
    TDairyIntake& m_intake;
    bool m_was;
};

}  // namespace

// Null while no FeedingOutDialogScope is alive.
FeedingOutDialog* RegisteredFeedingOutDialog() {
    return g_feedingOutDialog;
}

// Only the address is kept, so the dialog must outlive the scope.
FeedingOutDialogScope::FeedingOutDialogScope(FeedingOutDialog& dialog)
    : m_previous(g_feedingOutDialog) {
    g_feedingOutDialog = &dialog;
}

// Puts back the dialog registered before, so scopes can nest, provided they end in the reverse
// order of their creation.
FeedingOutDialogScope::~FeedingOutDialogScope() {
    g_feedingOutDialog = m_previous;
}

TFrameIntakeMonth::TFrameIntakeMonth() {
    Title().SetPageName("Feeding Out");
    Title().SetHelpPage("intakemonth");
    Title().SetIncludeObject(false);
    HideTabs = true;

    for (const char* caption : {"Milkers", "Dries"}) {
        PopupMenuEntry& entry = FMnuState.Add(caption);
        // Wrapping the caption in a string compares the text; comparing the bare pointers would
        // not.
        const TDairyState state =
            std::string(caption) == "Dries" ? TDairyState::dsDry : TDairyState::dsLact;
        entry.OnClick = [this, state](const PopupMenuEntry&) {
            // Ends an open edit while the old state is still set; otherwise the amount typed for
            // the milkers could be written to the dries.
            FairReport().FinishEditing();
            SetLactState(state);
            Refresh();
        };
    }
    // The tag doubles as the month's sub-code: 0 for the whole month, 1 to 3 for the thirds, so
    // the order of the captions matters.
    int tag = 0;
    for (const char* caption : {"Whole Month", "1-10", "11-20", "21-31"}) {
        PopupMenuEntry& entry = FMnuThird.Add(caption);
        entry.Tag = tag++;
        entry.OnClick = [this](const PopupMenuEntry& sender) {
            FairReport().FinishEditing();
            FMonth.SetSubCode(sender.Tag);
            Refresh();
        };
    }

    RAdudIvaruv& grid = FairReport();
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.ColHeader().SetColCount(ColumnCount);
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetRowHeight(RowHeight);
    group.Data().SetColCount(ColumnCount);
    // A placeholder for the "Add a Feed" row; Refresh sets the real count once the mob's lines are
    // known.
    group.Data().SetRowCount(1);
    group.Data().SetRowHeight(RowHeight);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Data().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        DataAfterEdit(sender, cell);
    };
    group.Data().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        DataClick(sender, cell);
    };
}

TFrameIntakeMonth::~TFrameIntakeMonth() = default;

// Keeps the state to the two values that the menu ticks and captions can show.
void TFrameIntakeMonth::SetLactState(TDairyState value) {
    FLactState = value == TDairyState::dsLact ? TDairyState::dsLact : TDairyState::dsDry;
}

void TFrameIntakeMonth::toolBarChanged() {
    if (OnToolBarChanged) OnToolBarChanged();
}

// ---- Refresh ----

void TFrameIntakeMonth::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FMob = dynamic_cast<TDairy*>(SelObject());
    // Without a dairy mob the plan and farm are dropped as well, so no pointer from an earlier
    // selection stays in use. The cell and edit callbacks test FMob first and then do nothing.
    if (FMob == nullptr) {
        FPlan = nullptr;
        FFarm = nullptr;
        FairReport().Invalidate();
        return;
    }
    FPlan = FMob->GetAncestor<TPlan>();
    FFarm = dynamic_cast<TFarm*>(FMob->Farm());
    TCalendar* cal = FMob->Cal();
    m_stateCaption = stateCaption(FLactState);
    // Code 0 means that the host chose no month; the first month of the display range is used.
    if (FMonth.Code() == 0 && cal != nullptr) FMonth.SetCode(cal->Display()->Start1Code());

    // The months are added once only, since Refresh runs again after every edit and would
    // otherwise repeat them.
    if (!m_isMonthMenuFilled && cal != nullptr) {
        m_isMonthMenuFilled = true;
        TMonthList& months = cal->Display()->Months();
        for (int i = 0; i < months.Count(); ++i) {
            TMonth& month = *months.GetMonth(i);
            PopupMenuEntry& entry = FMnuMonth.Add(month.AsString0());
            entry.Tag = month.Code();
            entry.OnClick = [this](const PopupMenuEntry& sender) {
                FairReport().FinishEditing();
                FMonth.SetCode(sender.Tag);
                Refresh();
            };
        }
    }

    // The row after the last line, with index FMaxRow, is "Add a Feed"; three lines give rows 0 to
    // 2 and the add row 3.
    FMaxRow = FMob->Intake().Supp().Count();
    RAdudIvaruvBand& data = FairReport().GetGroups(0).Data();
    data.SetRowCount(FMaxRow + 1);
    data.SetRowHeight(RowHeight);

    const std::int32_t code = FMonth.Code();
    const std::int32_t subCode = FMonth.SubCode();
    auto* set =
        dynamic_cast<TDairyPeriodSet*>(FMob->MobPeriods().AllUnits().GetMonthByCode(code, subCode));
    // A period without a dairy set counts as no animals and no days. FDenom is then 0, which
    // blanks the amounts and blocks entry.
    FNumber = set != nullptr ? set->GetAvgNumberByState(FLactState) : 0.0f;
    FDays = set != nullptr ? set->Days() : 0;
    // Head-days: 200 milkers over 30 days give 6000, the factor between a daily amount per head
    // and the group's total.
    FDenom = FNumber * static_cast<float>(FDays);
    FairReport().Invalidate();

    m_monthCaption = FMonth.MonthLabel();
    m_thirdCaption = FMonth.SubLabel();
    m_infoCaption =
        FormatFloat("0", FDays) + " days, average head count " + FormatFloat("0.0", FNumber);
    FMonthEnd = FormatDateTime("d mmm", FMonth.EndDate());
    Title().DateRange = subCode != 0 ? m_monthCaption + " " + m_thirdCaption : m_monthCaption;
    Title().SetObjectPath("");
    SetIsFloating(true);

    const TMonthRange* run = cal != nullptr ? cal->Run() : nullptr;
    // Without a run both ends fall back to the current month, which leaves only steps between its
    // thirds.
    const std::int32_t first = run != nullptr ? run->Start1Code() : code;
    const std::int32_t last =
        run != nullptr && run->Months().Count() > 0 ? run->Months().Last()->Code() : code;
    // Within the first month of the run, going back is possible only from the second or third
    // third; from the whole month or "1-10" it is not.
    m_isPrevEnabled = first < code || subCode == 2 || subCode == 3;
    // The mirror case: in the last month only "1-10" and "11-20" have a later third to go to.
    m_isNextEnabled = code < last || subCode == 1 || subCode == 2;
    toolBarChanged();
}

// ---- Tool bar ----

void TFrameIntakeMonth::btnStateClick() {
    FMnuState.Item(0).Checked = FLactState == TDairyState::dsLact;
    FMnuState.Item(1).Checked = FLactState == TDairyState::dsDry;
}

void TFrameIntakeMonth::btnMonthClick() {
    for (int i = 0; i < FMnuMonth.Count(); ++i)
        FMnuMonth.Item(i).Checked = FMnuMonth.Item(i).Tag == FMonth.Code();
}

void TFrameIntakeMonth::btnThirdClick() {
    for (int i = 0; i < FMnuThird.Count(); ++i)
        FMnuThird.Item(i).Checked = FMnuThird.Item(i).Tag == FMonth.SubCode();
    // Stays 31 when there is no mob, calendar or matching month; a 28-day February makes the
    // caption "21-28".
    std::int32_t days = 31;
    if (const TCalendar* cal = FMob != nullptr ? FMob->Cal() : nullptr)
        if (const TMonth* month = cal->Run()->GetMonthByCode(FMonth.Code())) days = month->Days();
    FMnuThird.Item(3).Caption = "21-" + std::to_string(days);
}

void TFrameIntakeMonth::btnNextClick() {
    // Tests the flag from the last Refresh, so a call made while the button is disabled cannot
    // step past the run's last month.
    if (!m_isNextEnabled) return;
    FairReport().FinishEditing();
    FMonth.Next();
    Refresh();
}

void TFrameIntakeMonth::btnPrevClick() {
    if (!m_isPrevEnabled) return;
    FairReport().FinishEditing();
    FMonth.Prev();
    Refresh();
}

void TFrameIntakeMonth::btnShowHelpClick() {
    // Passes true on the first press and false afterwards.
    if (OnShowHelpPage) OnShowHelpPage("feedout", FFirstTimeHelp);
    FFirstTimeHelp = false;
}

void TFrameIntakeMonth::btnDoneClick() {
    // The open edit must end before the form closes, or the amount just typed might not be
    // written.
    FairReport().FinishEditing();
    if (OnClose) OnClose();
}

// ---- The grid ----

std::vector<std::string> TFrameIntakeMonth::AddFeedChoices() {
    std::vector<std::string> choices{AddAnotherFeed};
    if (FMob == nullptr || FFarm == nullptr) return choices;
    TDairyIntake& intake = FMob->Intake();
    TFeedList& feeds = FFarm->Feeds();
    std::vector<std::string> names;
    for (int i = 0; i < feeds.Count(); ++i) {
        const TFeed* feed = feeds.GetFeed(i);
        // DataAfterEdit repeats these exclusions for the chosen name, so a change here belongs
        // there too.
        if (feed == nullptr || feed->FeedClass() == TFeedClass::fcCashCrop || intake.Using(feed))
            continue;
        names.push_back(feed->Name());
    }
    // Stable, so names that differ only in case keep the farm's order.
    std::stable_sort(names.begin(), names.end(), lessFeedName);
    choices.insert(choices.end(), names.begin(), names.end());
    return choices;
}

TDairyFeed* TFrameIntakeMonth::LineOfRow(int row) const {
    if (FMob == nullptr || row < 0 || row >= FMaxRow) return nullptr;
    TDairyFeedGroup& lines = FMob->Intake().Supp();
    // Checked against the live count as well, because FMaxRow dates from the last Refresh and
    // lines may have gone since.
    return row < lines.Count() ? lines.GetFeed(row) : nullptr;
}

void TFrameIntakeMonth::GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    if (FMob == nullptr) return;
    InitBasicCell(Cell);
    Cell.ColWidth = columnWidth(Cell.Col, Cell.Row == 0);
    Cell.Shaded = false;
    Cell.Bevel = false;
    Cell.Color = clBtnFace;
    Cell.Frame.SetColor(clBtnFace);
    Cell.Frame.SetWidth(1);
    Cell.SetState(TCellState::csDisplay);
    if (Cell.Row == 0) {
        Cell.Frame.Bottom.Hide();
        // The title in column 0 spans the whole row, so the other columns have nothing to show.
        if (Cell.Col != 0) return;
        Cell.ColSpan = ColumnCount;
        Cell.Color = Palette().Header.Face();
        Cell.TextColor = Palette().Header.Text();
        Cell.Frame.Show();
        Cell.Frame.Bottom.Hide();
        Cell.SetText("Feeding for " + stateCaption(FLactState) + " " +
                     SubMonthCaption(FMonth.Code(), FMonth.SubCode()));
        return;
    }
    Cell.Frame.Top.Hide();
    switch (Cell.Col) {
        case 0:
            Cell.Frame.Left.Show();
            break;
        case 4:
            // Covers the amount and its "kgDM/hd/d" label in column 5; "On-Hand" likewise covers
            // columns 8 and 9.
            Cell.ColSpan = 2;
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.SetText("Daily DM per Head");
            break;
        case 6:
            Cell.SetText("Total");
            break;
        case 8:
            Cell.ColSpan = 2;
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.SetText("On-Hand " + FMonthEnd);
            break;
        case 11:
            Cell.Frame.Right.Show();
            break;
        default:
            break;
    }
}

void TFrameIntakeMonth::GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    if (FMob == nullptr) return;
    InitBasicCell(Cell);
    Cell.ColWidth = columnWidth(Cell.Col, false);
    Cell.Color = clBtnFace;
    Cell.Frame.SetColor(clBtnFace);
    Cell.Frame.SetWidth(5);
    // Every cell starts as display only; the branches below open just those that may be edited or
    // clicked.
    Cell.SetState(TCellState::csDisplay);
    const int col = Cell.Col;

    if (Cell.Row >= FMaxRow) {
        // The "Add a Feed" row.
        Cell.Frame.Top.Hide();
        Cell.Frame.Left.Hide();
        Cell.Frame.Right.Hide();
        if (col == 0) Cell.Frame.Left.Show();
        if (col == 11) Cell.Frame.Right.Show();
        if (col == 2 && !Locked()) {
            Cell.Style = TCellStyle::csList;
            Cell.HideButton = true;
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.SetText("Add a Feed");
            Cell.TextColor = clLink;
            Cell.Underline = true;
            Cell.SetState(TCellState::csEditable);
            // The choices are gathered and sorted only when the grid asks for the list, not at
            // each paint.
            if (Cell.NeedsList) Cell.Items = AddFeedChoices();
        }
        return;
    }

    TDairyFeed* line = LineOfRow(Cell.Row);
    if (line == nullptr) return;
    const TFeed* feed = line->Feed();
    TDietSubItem* item = line->GetByState(FLactState);
    const std::int32_t code = FMonth.Code();
    const std::int32_t subCode = FMonth.SubCode();
    // Amounts need head-days to convert with, so a period without animals cannot be edited even
    // when unlocked.
    const bool canEnter = FDenom > 0 && !Locked();
    switch (col) {
        case 0:
            Cell.Frame.Left.Show();
            Cell.Frame.Top.Hide();
            Cell.Frame.Bottom.Hide();
            break;
        case 2:
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.SetText(feed != nullptr ? feed->Name() : std::string());
            Cell.Color = LightenColor(feed != nullptr ? feed->Color() : clWhite, 50);
            break;
        case 4:
        case 6:
            if (FDenom <= 0 || item == nullptr) {
                Cell.Color = ReadOnlyCellColor;
                break;
            }
            Cell.Bold = true;
            Cell.Decimals = 2;
            Cell.BlankZero = true;
            // Units are stored per head per day: 0.05 bales times 6000 head-days shows 300 bales
            // in column 6, while column 4 shows the stored kg DM as it is.
            Cell.SetAsFloat(col == 4 ? item->GetDMRemoved(code, subCode)
                                     : item->GetUNRemoved(code, subCode) * FDenom);
            if (canEnter) {
                Cell.Color = clWhite;
                Cell.SetState(TCellState::csEditable);
            } else {
                Cell.Color = ReadOnlyCellColor;
            }
            break;
        case 5:
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.SetText("kgDM/hd/d");
            break;
        case 7:
        case 9:
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.SetText(feed != nullptr ? feed->UnitName() : std::string());
            break;
        case 8: {
            // Showing the stock makes no supplement: a feed without one has none on hand.
            float onHand = 0;
            TSupplement* supp =
                FPlan != nullptr && feed != nullptr ? FPlan->Supps().FindByFeed(*feed) : nullptr;
            if (supp != nullptr)
                if (TSuppPeriodSet* set = supp->Periods().GetMonthByCode(code, subCode))
                    onHand = set->Close();
            Cell.Bold = true;
            Cell.Decimals = 2;
            Cell.SetAsFloat(onHand);
            // The stock can go below zero because editAmount switches the stock check off; such a
            // figure gets its own colour.
            Cell.Color = onHand < 0 ? clNegativeOnHand : ReadOnlyCellColor;
            break;
        }
        case 10:
            // Offered only while the line holds no feeding; DataClick makes the same test before
            // it deletes.
            if (!line->All().Any() && !Locked()) {
                Cell.SetText("Remove");
                Cell.TextColor = clLink;
                Cell.Underline = true;
                Cell.SetState(TCellState::csSelectable);
            }
            break;
        case 11:
            Cell.Frame.Right.Show();
            Cell.Frame.Top.Hide();
            Cell.Frame.Bottom.Hide();
            break;
        default:
            break;
    }
}

void TFrameIntakeMonth::DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell) {
    if (FMob == nullptr || Locked()) return;
    if (Cell.Row >= FMaxRow) {
        if (Cell.Col != 2) return;
        const std::string chosen = Cell.Text();
        // The list's first item is a prompt, not a feed, so choosing it adds nothing.
        if (chosen.empty() || chosen == AddAnotherFeed || FFarm == nullptr) return;
        TFeed* feed = FFarm->Feeds().FindByName(chosen);
        if (feed == nullptr || feed->FeedClass() == TFeedClass::fcCashCrop ||
            FMob->Intake().Using(feed))
            return;
        auto* line = static_cast<TDairyFeed*>(FMob->Intake().Feeds().AddItem());
        line->SetFeed(feed);
        Refresh();
        return;
    }
    // Only the daily amount and the total can be entered.
    if (Cell.Col != 4 && Cell.Col != 6) return;
    // Text that is not a number was reported by the grid; it writes nothing.
    double entered = 0;
    if (!Cell.TryAsFloat(entered)) return;
    editAmount(Cell.Row, Cell.Col, static_cast<float>(entered));
}

void TFrameIntakeMonth::editAmount(int row, int col, float value) {
    TDairyFeed* line = LineOfRow(row);
    TDietSubItem* item = line != nullptr ? line->GetByState(FLactState) : nullptr;
    TFeed* feed = line != nullptr ? line->Feed() : nullptr;
    // FDenom must be above zero here, since a total is divided by it below.
    if (item == nullptr || feed == nullptr || FPlan == nullptr || FDenom <= 0) return;
    const std::int32_t code = FMonth.Code();
    const std::int32_t subCode = FMonth.SubCode();
    // The stock on hand limits no entry here: the check is off for the whole edit.
    const InventoryCheckOff unchecked(FMob->Intake());
    // Taken before the write, because the fed-out record is corrected by the difference between
    // old and new.
    const float oldUnits = item->GetUNRemoved(code, subCode) * FDenom;
    if (col == 4)
        item->SetDMRemoved(code, subCode, value);
    else
        item->SetUNRemoved(code, subCode, value / FDenom);
    // Redraws even if no supplement is found below and the method returns before Refresh.
    FairReport().Invalidate();
    // Read back from the item in units, so an entry in kg DM also yields the change that the
    // fed-out record needs.
    const float newUnits = item->GetUNRemoved(code, subCode) * FDenom;
    TSupplement* supp = FPlan->Supps().FindOrCreateByFeed(*feed);
    if (supp == nullptr) return;
    const float fed = supp->GetFedOut(code, subCode, TFedTo::ftTotal, false);
    // Adds the change instead of storing the new total, so feeding recorded from elsewhere is
    // kept: with 500 fed out, a move from 300 to 360 makes 560.
    supp->SetFedOut(code, subCode, TFedTo::ftTotal, false, fed - oldUnits + newUnits);
    supp->Periods().Touch();
    Refresh();
}

void TFrameIntakeMonth::DataClick(RAdudIvaruv& Sender, TReportCellID& Cell) {
    // Column 10 holds the "Remove" link; clicks elsewhere do nothing.
    if (FMob == nullptr || Locked() || Cell.Col != 10) return;
    TDairyFeed* line = LineOfRow(Cell.Row);
    if (line == nullptr || line->All().Any()) return;
    // The grid row serves as the index of the feed to delete; the Refresh that follows renumbers
    // the rows.
    FMob->Intake().DeleteFeed(Cell.Row);
    Refresh();
}

}  // namespace verdane
