/*
 * Builds a four-column table of deaths with a total row, pulling the cell contents through
 * callbacks. The constructor shapes the single grid group and connects the callbacks; Refresh then
 * gathers the mobs, runs them, collects and sorts their deaths and sets the row count. The cell
 * methods read only what the last Refresh stored. The pointers in FDeaths are borrowed from the
 * mobs' event sets, so they must not outlive those events.
 */
#include "screens/18-herd/events/FrameDeaths.h"

#include "Common/StoreObject.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Death.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "platform/rtl/ProcessState.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameDeaths::Class() {
    return DeclareFrameDisplayClass<TFrameDeaths>("TFrameDeaths", TFrameReport::Class(),
                                                  {"Deaths", {}, 254});
}

namespace {

// Shared by all pages of this class: the destructor stores the selected group and the next
// constructor restores it. The registered reset puts it back to 0.
int g_deathsGroup = 0;

[[maybe_unused]] const bool kDeathsStateReset =
    RegisterProcessStateReset("Deaths.Group", [] { g_deathsGroup = 0; });

}  // namespace

TFrameDeaths::TFrameDeaths() {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    grid.MaxColWidth = 100;
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.ColHeader().SetRowCount(1);
    // FMaxCol is the last column index, so 3 makes four columns, 0 to 3. The header, data and
    // total parts must use the same count because initColumn serves all three.
    group.ColHeader().SetColCount(FMaxCol + 1);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().SetRowCount(0);
    group.Data().SetColCount(FMaxCol + 1);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Total().SetRowCount(1);
    group.Total().SetColCount(FMaxCol + 1);
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };
    grid.SetSelGroup(g_deathsGroup);
}

TFrameDeaths::~TFrameDeaths() {
    g_deathsGroup = FairReport().SelGroup();
}

void TFrameDeaths::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    m_source = GatherEventTableMobs(SelObject() ? StoreObject() : nullptr, true);
    FPlan = m_source.Plan;
    std::vector<TMobEvent*> deaths;
    for (TMob* mob : m_source.Mobs) {
        // The run comes before the events are read, since the test on Died below depends on its
        // result.
        mob->MobPeriods().AllUnits().ForceRun(false);
        TEventSet& display = mob->Events().Display();
        for (int i = 0; i < display.Count(); ++i)
            if (auto* death = dynamic_cast<TDeath*>(display.GetEvent(i));
                death && death->Died() > 0)
                deaths.push_back(death);
    }
    // The sorter works on base-class pointers, hence the copy back into FDeaths. The static_cast
    // there holds because only TDeath objects were collected.
    m_source.SortByDateAndMob(deaths);
    FDeaths.clear();
    for (TMobEvent* death : deaths) FDeaths.push_back(static_cast<TDeath*>(death));
    // An empty list gives -1, which no data row matches.
    FMaxRow = static_cast<int>(FDeaths.size()) - 1;

    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // The row count follows FDeaths, so the grid asks for exactly the rows that exist; the repaint
    // comes last, once rows and spans are both up to date.
    group.Data().SetRowCount(static_cast<int>(FDeaths.size()));
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
}

std::int32_t TFrameDeaths::TotalDied() const {
    std::int32_t total = 0;
    for (const TDeath* death : FDeaths) total += death->Died();
    return total;
}

void TFrameDeaths::initColumn(TReportCell& Cell) const {
    Cell.Frame.Hide();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    switch (Cell.Col) {
        case 1:
            Cell.ColWidth = m_source.MobColWidth();
            break;
        case 2:
            Cell.Alignment = TCellAlignment::caRight;
            Cell.WideStr = "100";
            break;
        case 3:
            Cell.ColWidth = 2;
            break;
        default:
            break;
    }
}

void TFrameDeaths::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitEventTableHeader(Cell);
    initColumn(Cell);
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Show();
    static const char* const captions[] = {"Date", "Mob", "Number", "Comment"};
    if (Cell.Col >= 0 && Cell.Col <= FMaxCol) Cell.SetText(captions[Cell.Col]);
}

void TFrameDeaths::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    TFrameReport::InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    initColumn(Cell);
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Show();
    if (Cell.Col == 3) Cell.Alignment = TCellAlignment::caLeft;
    // The dash stands in any cell that gets no other text, including a row outside the list; the
    // bounds test must stay ahead of the index below.
    Cell.SetText("-");
    if (Cell.Row < 0 || Cell.Row >= static_cast<int>(FDeaths.size())) return;
    const TDeath& death = *FDeaths[static_cast<std::size_t>(Cell.Row)];
    switch (Cell.Col) {
        case 0:
            return Cell.SetText(death.DateYearAsString());
        case 1:
            return Cell.SetText(death.Mob() ? m_source.MobCaption(*death.Mob()) : std::string());
        case 2:
            return Cell.SetAsInteger(death.Died());
        case 3:
            return Cell.SetText(death.CommentText());
        default:
            return;
    }
}

void TFrameDeaths::GetTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    TFrameReport::InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    initColumn(Cell);
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Shadow();
    if (Cell.Col == 0) Cell.SetText("Total");
    // Summed again each time the cell is asked for, so no stored total can fall behind the list:
    // deaths of 3 and 2 show 5.
    if (Cell.Col == 2) Cell.SetAsInteger(TotalDied());
}

}  // namespace verdane
