/*
 * Lists the farm's price sets with a disclaimer grid beneath, and shows one set in a detail view
 * that holds the dairy editor. The list looks up its price list from the selected object on each
 * call, so with no farm selected it is empty. The detail view takes its price set afresh in
 * Refresh, then passes the set and the lock state to the dairy editor before refreshing it. Typed
 * name text stays in the view's own field until validation or tidy-up writes it to the set.
 */
#include "screens/19-reproduction/FrameSchedules.h"

#include "Common/CurrencyExchange.h"
#include "Common/LifetimeID.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/rtl/FormatDateTime.h"
#include "screens/19-reproduction/FrameScheduleGroup.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "stock/Price.h"
#include "stock/PriceList.h"

namespace verdane {

const TFrameDisplayClass& TFrameSchedules::Class() {
    return DeclareFrameDisplayClass<TFrameSchedules>("TFrameSchedules", TFrameList::Class(),
                                                     {"Schedules", {}, 357});
}

const TFrameDisplayClass& TFrameSchedule::Class() {
    return DeclareFrameDisplayClass<TFrameSchedule>("TFrameSchedule", TFrameDisplay::Class(),
                                                    {"Schedule"});
}

namespace {

// Holds the page for the life of the process. The view's constructor reads it and its destructor
// writes it back, so with two views alive the one destroyed last decides the value.
int& schedulePageControlIndex() {
    static int index = 0;
    return index;
}

}  // namespace

// ---- The list ----

TFrameSchedules::TFrameSchedules() {
    FSubFrameClass = &TFrameSchedule::Class();
    FSubCaption = "Schedule";
    FImageIndex = ScheduleImage;
    FFinancial = true;
    HideTabs = true;

    // The disclaimer: a footnote band of one column and three rows, nothing else.
    RAdudIvaruv& grid = FairReport();
    grid.SetBorder(false);
    grid.ReadOnly = true;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(0);
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetColCount(1);
    // The row count follows the text list: three strings give three rows, and getDisclaimerCell
    // uses the row as index into the same list.
    group.FootNote().SetRowCount(static_cast<int>(DisclaimerRows().size()));
    group.FootNote().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        getDisclaimerCell(cell);
    };
}

TFrameSchedules::~TFrameSchedules() = default;

const std::vector<std::string>& TFrameSchedules::DisclaimerRows() {
    static const std::vector<std::string> rows = {
        "Schedule information suppied by Verdane is confidential to subscribers and is not to be "
        "reproduced without prior approval.",
        "This information is believed to be correct at the time of distribution, but prices may "
        "change without prior notice.",
        "Verdane accepts no liability for any loss or damage which may result from actions or "
        "failures to act based on this information.",
    };
    return rows;
}

// Null when the selected object is not a farm; callers must test for it.
TPriceList* TFrameSchedules::schedules() const {
    auto* farm = dynamic_cast<TFarm*>(SelObject());
    return farm ? &farm->Schedules() : nullptr;
}

TStoreList* TFrameSchedules::GetList() {
    return schedules();
}

void TFrameSchedules::FillMenu() {
    FMenu.clear();
    if (TPriceList* list = schedules())
        for (int i = 0; i < list->Count(); ++i) {
            TPrice& price = *list->GetPrice(i);
            TListMenuEntry entry = MenuEntryFor(price);
            if (price.Auto()) entry.ImageIndex = AutoScheduleImage;
            FMenu.push_back(std::move(entry));
        }
    // Runs even without a price list, after the old entries were cleared.
    MenuFilled();
}

void TFrameSchedules::Refresh() {
    TFrameList::Refresh();
    if (Farm()) {
        const std::string warning = Farm()->Exchange().Warning();
        if (!warning.empty()) Warn(warning);
    }
    FairReport().GetGroups(0).FootNote().ResetSpanInfo();
    // Measured after the base refresh and the span reset, and stored before the hook runs, so a
    // handler reading DisclaimerHeight gets the new value.
    m_disclaimerHeight = ScheduleGridHeight(FairReport());
    FairReport().Invalidate();
    if (OnDisclaimerSized) OnDisclaimerSized();
}

void TFrameSchedules::DuplicateItem() {
    auto* original = dynamic_cast<TPrice*>(SubObject());
    TPriceList* list = schedules();
    if (!original || !list || !Farm() || Locked()) return;
    // The snapshot and undo entry come before AddItem, so they are taken while the list is still
    // without the copy.
    Farm()->SaveSnapshot();
    UndoLog().Add("Duplicate", original->Name(), "");
    auto* copy = dynamic_cast<TPrice*>(list->AddItem());
    if (!copy) return;
    copy->Assign(*original);
    TLifetimeID::InitialiseAll(*copy);
    // Cleared after Assign, so that values taken from an automatic or built-in original cannot put
    // the flags back.
    copy->SetAuto(false);
    copy->SetSystem(false);
    // The copy's own name must not count as taken.
    const std::string copied = copy->Name();
    copy->SetName("");
    copy->SetName(list->UniqueName(copied, true));
    FSubObject = copy;
}

void TFrameSchedules::getDisclaimerCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.SetVisible(false);
    cell.Alignment = TCellAlignment::caLeft;
    cell.Color = Palette().Background.Face();
    // The unsigned cast lets one comparison cover both ends: row -1 becomes a huge number and,
    // like row 3, gets no text.
    const auto row = static_cast<std::size_t>(cell.Row);
    if (row < DisclaimerRows().size()) cell.SetText(DisclaimerRows()[row]);
}

// ---- The schedule view ----

TFrameSchedule::TFrameSchedule()
    : FDairy(std::make_unique<TFrameDairyPrices2>()), m_activePage(schedulePageControlIndex()) {
    FDairy->Hosted = true;
}

TFrameSchedule::~TFrameSchedule() {
    // A view closed on page 2 makes the next one start on page 2. A reset made while a view is
    // alive is overwritten here.
    schedulePageControlIndex() = m_activePage;
}

int TFrameSchedule::SharedPageIndex() {
    return schedulePageControlIndex();
}

void TFrameSchedule::ResetSharedPageIndex() {
    schedulePageControlIndex() = 0;
}

const std::vector<std::string>& TFrameSchedule::PageCaptions() {
    static const std::vector<std::string> captions = {"Sheep", "Bull Beef", "Prime Beef", "Deer",
                                                      "Dairy"};
    return captions;
}

void TFrameSchedule::Refresh() {
    TFrameDisplay::Refresh();
    EnableOutputs(false, false);
    FPrice = dynamic_cast<TPrice*>(SelObject());
    m_inUse.Caption = "(in use)";
    m_inUse.Visible = FPrice && FPrice->IsInUse();
    Title().SetPageName("");
    Title().SetObjectName(FPrice ? FPrice->Name() : std::string());
    m_lastUpdated.Visible = FPrice && FPrice->Auto();
    m_lastUpdated.Caption =
        m_lastUpdated.Visible
            ? "(Last Updated " + FormatDateTime("mmm yy", FPrice->AutoLastUpdated()) + ")"
            : std::string();
    FDairy->SetSelObject(FPrice);
    FDairy->SetLocked(Locked());
    // Replaces whatever was typed but not yet validated with the stored name.
    m_name.Text = FPrice ? FPrice->Name() : std::string();
    // edtNameValidate relies on this flag instead of testing the lock again, so a changed lock
    // counts only after the next Refresh.
    m_name.ReadOnly = !FPrice || Locked() || FPrice->Auto();
    FDairy->Refresh();
    if (OnControlsChanged) OnControlsChanged();
}

void TFrameSchedule::RefreshColor() {
    TFrameDisplay::RefreshColor();
    FDairy->RefreshColor();
}

void TFrameSchedule::edtNameChange(const std::string& text) {
    m_name.Text = text;
}

void TFrameSchedule::edtNameValidate() {
    // A rejected empty name leaves the field empty until Refresh restores the stored one.
    if (!FPrice || m_name.ReadOnly || m_name.Text.empty() || m_name.Text == FPrice->Name()) return;
    FPrice->SetName(m_name.Text);
}

void TFrameSchedule::TidyUp() {
    TFrameDisplay::TidyUp();
    // Without a price set the dairy editor's tidy-up is skipped too.
    if (!FPrice) return;
    FDairy->TidyUp();
    edtNameValidate();
}

}  // namespace verdane
