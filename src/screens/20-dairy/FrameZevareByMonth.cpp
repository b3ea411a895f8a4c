#include "screens/20-dairy/FrameZevareByMonth.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "platform/rtl/ProcessState.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameZevareByMonth::Class() {
    return DeclareFrameDisplayClass<TFrameZevareByMonth>(
        "TFrameZevareByMonth", TFrameReport::Class(), {"Zevare Year Summary", "zevare", 309});
}

namespace {

std::int32_t g_zevareByMonthGroup = 0;

[[maybe_unused]] const bool zevareByMonthGroupResetRegistered =
    RegisterProcessStateReset("DairyScreens.ZevareByMonthGroup", [] { g_zevareByMonthGroup = 0; });

constexpr int ByMonthColumns = 10;

TMobSubPeriod& byMonthSubOf(TMobPeriod& period, int col) {
    // Columns 1-3 the dry cows, 4-6 twice a day, 7-9 once a day.
    if (col <= 3) return period.Dry();
    if (col <= 6) return period.TAD();
    return period.OAD();
}

}  // namespace

std::int32_t& RememberedZevareByMonthGroup() {
    return g_zevareByMonthGroup;
}

TFrameZevareByMonth::TFrameZevareByMonth() {
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetGroupCount(1);
    grid.SetPaging(TReportPaging::rpTab);
    grid.MaxColWidth = 80;
    grid.SetBorder(false);
    const int group = g_zevareByMonthGroup;
    grid.SetSelGroup(group >= 0 && group < grid.GroupCount() ? group : 0);
    RAdudIvaruvGroup& table = grid.GetGroups(0);
    table.GroupHeader().SetRowCount(0);
    table.ColHeader().SetRowCount(2);
    table.ColHeader().SetColCount(ByMonthColumns);
    table.Data().SetColCount(ByMonthColumns);
    table.Data().SetRowCount(0);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    table.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
}

TFrameZevareByMonth::~TFrameZevareByMonth() {
    g_zevareByMonthGroup = FairReport().SelGroup();
}

void TFrameZevareByMonth::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FDairy = dynamic_cast<TMob*>(SelObject());
    FCal = FDairy != nullptr ? FDairy->Cal() : nullptr;
    const int rows = FCal != nullptr ? FCal->Display()->Months().Count() : 0;
    FairReport().GetGroups(0).Data().SetRowCount(rows);
    FMaxRow = rows - 1;
    FairReport().Invalidate();
}

void TFrameZevareByMonth::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    if (Cell.Col == ByMonthColumns - 1) Cell.Frame.Right.Shadow();
    if (Cell.Row == 0) {
        if (Cell.Col == 0) {
            Cell.RowSpan = 2;
            return Cell.SetText("Month");
        }
        static const char* const states[] = {"Dry", "TAD", "OAD"};
        if ((Cell.Col - 1) % 3 != 0) return;
        Cell.ColSpan = 3;
        if (Cell.Col == 7) Cell.Frame.Right.Shadow();
        return Cell.SetText(states[(Cell.Col - 1) / 3]);
    }
    if (Cell.Col == 0) return;
    static const char* const values[] = {"Num", "Lwt", "BCS"};
    Cell.SetText(values[(Cell.Col - 1) % 3]);
}

void TFrameZevareByMonth::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Col == 0)
        InitHeader1Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    if (Cell.Col == ByMonthColumns - 1) Cell.Frame.Right.Shadow();
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Shadow();
    if (Cell.Col > 0) Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    if (FDairy == nullptr || FCal == nullptr) return;
    TMonthList& months = FCal->Display()->Months();
    if (Cell.Row < 0 || Cell.Row >= months.Count()) return;
    const TMonth& month = *months.GetMonth(Cell.Row);
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.WideStr = "0000";
    Cell.BlankZero = true;
    if (Cell.Col == 0) return Cell.SetText(month.AsString3());

    TMobPeriodSet* set = FDairy->MobPeriods().AllUnits().GetMonthByCode(month.Code(), 0);
    TMobPeriod* first = set != nullptr ? set->First() : nullptr;
    if (first == nullptr) return;
    TMobSubPeriod& sub = byMonthSubOf(*first, Cell.Col);
    if (!sub.Any()) return;
    switch ((Cell.Col - 1) % 3) {
        case 0:
            return Cell.SetAsInteger(sub.NumberTot());
        case 1:
            Cell.Decimals = 0;
            return Cell.SetAsFloat(sub.StartLwt());
        default:
            Cell.Decimals = 1;
            return Cell.SetAsFloat(sub.StartBCS());
    }
}

}  // namespace verdane
