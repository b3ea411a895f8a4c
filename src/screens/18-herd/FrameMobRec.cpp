/*
 * Shows animal numbers in a grid of two tables: a reconciliation from opening to closing number,
 * and the closing numbers month by month. Rows are the visible mobs of a selected enterprise, or
 * the enterprises of a selected plan. Refresh resolves the selection into the enterprise or plan,
 * mob list and calendar that the cell callbacks read, so it must run before they can show content
 * and again after a change. An edit in the reconciliation goes to the mob's events and ends in a
 * Refresh. Entering a mob's cell hands that mob, with an event filter or a month, to the embedded
 * events screen.
 */
#include "screens/18-herd/FrameMobRec.h"

#include "Common/Calendar.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/CalvingIn.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/CompoundField.h"
#include "model/TransactionField.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"
#include "screens/18-herd/EventsPanelHeight.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameMobRec::Class() {
    return DeclareFrameDisplayClass<TFrameMobRec>("TFrameMobRec", TFramePlotReport::Class(),
                                                  {"Numbers", "mobrec", 303});
}

namespace {

// Index of the table last selected, 0 or 1. It outlives the page: the destructor writes it and the
// next page's constructor selects that table again.
int g_mobRecTable = 0;

// The constant exists for its initialiser, which registers the reset when the program's statics
// are set up; its value is not read.
[[maybe_unused]] const bool kMobRecTableReset =
    RegisterProcessStateReset("MobRec.Table", [] { g_mobRecTable = 0; });

// Loading and saving must use the same key, or a height set with the splitter would not come back.
constexpr const char* MobRecPanelLayout = "StockRec";
constexpr int MobRecMinEventsHeight = 20;
// The page keeps this much of its height above the events panel.
constexpr int MobRecPageReserve = 120;
// Index of the last reconciliation column, not a count: columns run from 0 to 9, so column counts
// add 1, and the tables indexed by column need ten entries.
constexpr int MobRecLastCol = 9;
// Above this many display months the monthly table is headed by the months' initials.
constexpr int MobRecCaptionedMonths = 14;

// The events of a reconciliation column, by the event types of the mob events (bit n for type
// n), and the undo-log word of entering it.
TEventTypeSet mobRecColumnFilter(int col) {
    // The position is the column number and must follow the switch in fillRecCell. Column 5, the
    // bought animals, has 0x2, which is bit 1 and so event type 1. Columns 0 and 1 set no bit.
    static const TEventTypeSet filters[] = {0,   0,   0x10000, 0x40,  0x8,
                                            0x2, 0x1, 0x1000,  0x800, 0x20000};
    return col >= 0 && col <= MobRecLastCol ? filters[col] : 0;
}

// Gives the undo log its word for a column. The order must match the filters above; a column
// outside 0 to 9 gives an empty word.
const char* mobRecColumnWord(int col) {
    static const char* const words[] = {
        "",          "Open State", "Initials",     "Weans",         "Deaths",
        "Purchases", "Sales",      "Transfers In", "Transfers Out", ""};
    return col >= 0 && col <= MobRecLastCol ? words[col] : "";
}

// The head of all animals, on and off the farm, over a stock-period set's last period.
float mobRecMeanOfLastPeriod(TStockPeriodSet* set) {
    // A month lookup may find no set, and a set may hold no periods; both count as 0 animals, so
    // callers can pass the lookup's result straight in.
    if (!set || set->Count() == 0) return 0.0f;
    return set->Last()->Data().InclOffFarm().All().Number().Daily();
}

// Both the mob rows and the enterprise totals read their stock counts through here, so they cover
// the same display period and both include animals off the farm.
TStockSubData& mobRecDisplayStock(TStockPeriodListSet& periods) {
    return periods.AllUnits().Display().Data().InclOffFarm();
}

}  // namespace

// Lays out what does not depend on the selection; the data bands start with no rows until Refresh
// sizes them. The grid's handlers capture this, so the page must exist for as long as the grid can
// call them.
TFrameMobRec::TFrameMobRec() : FFrame(std::make_unique<TFrameAllEventsDisplay>()) {
    Editable = true;
    FFrame->SetIsFloating(true);
    FFrame->SetShowMiniToolBar(true);
    FFrame->SetMonthCode(0);

    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(2);
    grid.MaxColWidth = 65;
    grid.GroupHeader().SetRowCount(0);

    RAdudIvaruvGroup& reconciliation = grid.GetGroups(0);
    reconciliation.Caption = "Reconciliation";
    reconciliation.PrintCaption = "Mob Numbers";
    // Two rows are needed because "Transfer" stands above "In" and "Out"; the other captions span
    // both.
    reconciliation.ColHeader().SetRowCount(2);
    reconciliation.ColHeader().SetColCount(MobRecLastCol + 1);
    reconciliation.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetRecHeaderCell(sender, cell);
    };
    reconciliation.Data().SetColCount(MobRecLastCol + 1);
    reconciliation.Data().SetRowCount(0);
    reconciliation.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetRecDataCell(sender, cell);
    };
    // Just this table gets an edit handler; the numbers by month are display only.
    reconciliation.Data().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        RecAfterEdit(sender, cell);
    };
    reconciliation.Data().OnEnterCell = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        EnterCell(sender, cell);
    };
    reconciliation.Total().SetColCount(MobRecLastCol + 1);
    reconciliation.Total().SetRowCount(1);
    reconciliation.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetRecTotalCell(sender, cell);
    };

    RAdudIvaruvGroup& byMonth = grid.GetGroups(1);
    byMonth.Caption = "Numbers by Month";
    byMonth.PrintCaption = "Mob Numbers by Month";
    byMonth.ColHeader().SetRowCount(1);
    // A placeholder for the name column. Refresh widens all three bands together to one column
    // more than there are display months.
    byMonth.ColHeader().SetColCount(1);
    byMonth.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetMonthHeaderCell(sender, cell);
    };
    byMonth.Data().SetColCount(1);
    byMonth.Data().SetRowCount(0);
    byMonth.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetMonthDataCell(sender, cell);
    };
    byMonth.Data().OnEnterCell = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        EnterCell(sender, cell);
    };
    byMonth.Total().SetColCount(1);
    byMonth.Total().SetRowCount(1);
    byMonth.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetMonthTotalCell(sender, cell);
    };

    grid.SetSelGroup(g_mobRecTable);
    PersistedEventsPanel panel(m_eventsHeight);
    VerdanePersist().LoadPanel(panel, MobRecPanelLayout);
}

TFrameMobRec::~TFrameMobRec() {
    g_mobRecTable = FairReport().SelGroup();
}

void TFrameMobRec::TidyUp() {
    TFramePlotReport::TidyUp();
    FFrame->TidyUp();
}

// Rebuilds everything the callbacks depend on, in order: selection, mob list, calendar, grid size,
// events, name width, panel visibility. The mob pointers are collected afresh here, so they should
// not be kept across a refresh.
void TFrameMobRec::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    PersistedEventsPanel panel(m_eventsHeight);
    VerdanePersist().LoadPanel(panel, MobRecPanelLayout);

    TStoreObject* selected = SelObject() ? StoreObject() : nullptr;
    const char code = selected ? selected->Code() : '\0';
    // The type code decides which of the two is set, so at most one is non-null. With any other
    // selection both stay null and the tables have no rows.
    FEnterprise = code == TypeCode::Enterprise ? dynamic_cast<TEnterprise*>(selected) : nullptr;
    FPlan = code == TypeCode::Plan && selected ? selected->GetAncestor<TPlan>() : nullptr;
    FMobs.clear();
    if (FEnterprise) {
        const TAuxMobList& visible = FEnterprise->Mobs().Visible();
        for (int i = 0; i < visible.Count(); ++i) FMobs.push_back(visible.GetMob(i));
    }
    TFarmObject* owner =
        FEnterprise ? static_cast<TFarmObject*>(FEnterprise) : static_cast<TFarmObject*>(FPlan);
    FFarm = owner ? dynamic_cast<TFarm*>(owner->Farm()) : nullptr;
    FLongTerm = owner && owner->LongTerm();
    FCal = owner ? owner->Cal() : nullptr;

    RAdudIvaruv& grid = FairReport();
    RAdudIvaruvGroup& reconciliation = grid.GetGroups(0);
    RAdudIvaruvGroup& byMonth = grid.GetGroups(1);
    // Header cells set row and column spans while they are drawn, so old spans are dropped before
    // the bands get their new size.
    for (RAdudIvaruvGroup* group : {&reconciliation, &byMonth}) {
        group->ColHeader().ResetSpanInfo();
        group->Data().ResetSpanInfo();
        group->Total().ResetSpanInfo();
    }
    const int rows = FEnterprise ? static_cast<int>(FMobs.size())
                     : FPlan     ? FPlan->Enterprises().Count()
                                 : 0;
    reconciliation.Data().SetRowCount(rows);
    byMonth.Data().SetRowCount(rows);
    // With no rows this is -1, which no row index matches. The name takes column 0, so months
    // occupy columns 1 to FMaxCol: 12 months give FMaxCol 12 and 13 columns.
    FMaxRow = rows - 1;
    FMaxCol = FCal ? FCal->Display()->Months().Count() : 0;
    byMonth.ColHeader().SetColCount(FMaxCol + 1);
    byMonth.Data().SetColCount(FMaxCol + 1);
    byMonth.Total().SetColCount(FMaxCol + 1);
    grid.Invalidate();

    // Shows the selected cell's events again, as the mob in that row may have changed. A selection
    // in a header or total band is passed as row -1, which clears the events screen.
    ShowEventsOf(grid.SelGroup(), grid.SelCol(),
                 grid.SelBandType() == TBandType::btData ? grid.SelRow() : -1);

    FWideName.clear();
    if (FEnterprise) {
        // Goes through all mobs, not just the visible ones in FMobs, so hiding a mob does not
        // alter the text the name column is sized by. Longest is judged by character count.
        TMobList& mobs = FEnterprise->Mobs();
        for (int i = 0; i < mobs.Count(); ++i)
            if (mobs.GetMob(i)->Name().size() > FWideName.size())
                FWideName = mobs.GetMob(i)->Name();
    } else if (FPlan) {
        TEnterpriseList& enterprises = FPlan->Enterprises();
        for (int i = 0; i < enterprises.Count(); ++i) {
            const std::string name = enterprises.GetEnterprise(i)->Name();
            if (name.size() > FWideName.size()) FWideName = name;
        }
    }
    // Only mobs have events to show, so a plan has no panel. ShowEventsOf may already have
    // announced a change, but before this flag was set, hence the further call.
    m_isEventsPanelVisible = FEnterprise != nullptr && !Miniature();
    panelsChanged();
}

// The upper limit comes first so that the minimum wins on a small page. With a page of 400, a
// height of 350 becomes 280; with a page of 100 the limit is -20 and the result is 20. Nothing is
// saved here, so the stored height stays as the splitter left it.
void TFrameMobRec::FrameResize(int pageHeight) {
    m_eventsHeight = std::min(m_eventsHeight, pageHeight - MobRecPageReserve);
    m_eventsHeight = std::max(m_eventsHeight, MobRecMinEventsHeight);
    panelsChanged();
}

// Saved at once, because Refresh loads the stored height again and would otherwise undo the move.
void TFrameMobRec::Splitter1Moved(int height) {
    m_eventsHeight = height;
    PersistedEventsPanel panel(m_eventsHeight);
    VerdanePersist().SavePanel(panel, MobRecPanelLayout);
}

void TFrameMobRec::panelsChanged() {
    if (OnPanelsChanged) OnPanelsChanged();
}

// An enterprise is also locked through the plan it belongs to; a selected plan is checked
// directly.
bool TFrameMobRec::isLocked() const {
    const TPlan* plan = FEnterprise ? FEnterprise->GetAncestor<TPlan>() : FPlan;
    return Locked() || (plan && plan->Locked());
}

// Null means "not a mob row": a plan is shown, or the row is out of range, including the -1 that
// Refresh passes. Callers rely on this instead of checking the mode themselves.
TMob* TFrameMobRec::rowMob(int row) const {
    if (!FEnterprise || row < 0 || row >= static_cast<int>(FMobs.size())) return nullptr;
    return FMobs[static_cast<std::size_t>(row)];
}

// Column 1 is the display's first month, so the index is shifted by one. The name column, a
// missing calendar and a missing month all give 0, which callers treat as no month.
std::int32_t TFrameMobRec::columnMonthCode(int col) const {
    if (!FCal || col < 1) return 0;
    const TMonth* month = FCal->Display()->Months().GetMonth(col - 1);
    return month ? month->Code() : 0;
}

// Decides both how a cell is drawn and whether RecAfterEdit stores the entry, so a new editable
// column needs a case here and one there.
bool TFrameMobRec::isEditable(int col, int row) const {
    const TMob* mob = rowMob(row);
    if (!mob || isLocked()) return false;
    const bool isNormal = mob->Ownership() == TOwnership::osNormal;
    switch (col) {
        case 1:
            return FLongTerm && !mob->MixedAge();
        case 2:
            // An opening number can be typed only if it is not linked to another source by the
            // open state, and only while the display starts with the run's first month, since the
            // entry is stored as the mob's initial number.
            return mob->OpenState() == TOpenState::osNone &&
                   FCal->Display()->Start1Code() == FCal->Run()->Start1Code();
        case 4:
        case 8:
            return true;
        case 5:
        case 6:
            return isNormal;
        // For a mob of normal ownership, transfers in depend on a stored program option; for other
        // ownerships they are open to entry.
        case 7:
            return !isNormal || VerdanePersist().GetAsBool("OffFarmTransfers");
        default:
            return false;
    }
}

// ---- The reconciliation ----

void TFrameMobRec::GetRecHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfEdit);
    const bool isTop = Cell.Row == 0;
    if (Cell.Col == MobRecLastCol) Cell.Frame.Right.Shadow();
    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = 3.0;
            if (isTop) Cell.SetText(FPlan ? "Enterprise" : "Mob");
            break;
        case 1:
            // The column has a width only for a long-term enterprise. The data and total cells
            // repeat this condition, and the three must stay alike.
            Cell.ColWidth = FEnterprise && FLongTerm ? 3.0 : 0;
            if (isTop) Cell.SetText("Aged from");
            break;
        case 7:
            // The top cell covers columns 7 and 8. Both cases return early to skip the row span at
            // the end, which would cover "In" and "Out".
            if (isTop) {
                Cell.SetText("Transfer");
                Cell.ColSpan = 2;
            } else {
                Cell.SetText("In");
            }
            return;
        case 8:
            if (!isTop) Cell.SetText("Out");
            return;
        default: {
            static const char* const captions[] = {"",    "",     "Open", "Born", "Die",
                                                   "Buy", "Sell", "",     "",     "Close"};
            if (isTop && Cell.Col >= 2 && Cell.Col <= MobRecLastCol)
                Cell.SetText(captions[Cell.Col]);
            break;
        }
    }
    if (isTop) Cell.RowSpan = 2;
}

void TFrameMobRec::GetRecDataCell(RAdudIvaruv&, TReportCell& Cell) {
    InitDataCell(Cell, TReportFormat::rfEdit, TMonthEra::meNone);
    // Stays wherever nothing overwrites it, as in columns 1 to 9 of a plan's rows.
    Cell.SetText("-");
    Cell.BlankZero = true;
    Cell.Alignment = TCellAlignment::caCenterRight;
    Cell.WideStr = "0000";
    Cell.Decimals = 0;
    if (Cell.Col == MobRecLastCol) Cell.Frame.Right.Shadow();
    switch (Cell.Col) {
        case 0:
            // Applied after InitDataCell so that the header style wins; the settings below then
            // adapt it for names.
            InitHeader2Cell(Cell, TReportFormat::rfEdit);
            Cell.ColWidth = 3.0;
            Cell.Alignment = TCellAlignment::caCenterLeft;
            Cell.WideStr = FWideName;
            Cell.ShrinkText = false;
            break;
        case 1:
            Cell.ColWidth = FEnterprise && FLongTerm ? 3.0 : 0;
            Cell.Alignment = TCellAlignment::caCenter;
            Cell.ShrinkText = false;
            break;
        default:
            break;
    }
    if (FPlan) {
        if (Cell.Col == 0 && Cell.Row >= 0 && Cell.Row < FPlan->Enterprises().Count())
            Cell.SetText(FPlan->Enterprises().GetEnterprise(Cell.Row)->Name());
        return;
    }
    TMob* mob = rowMob(Cell.Row);
    if (!mob) return;
    // Every cell of a mob row can be selected, since entering it shows the mob's events; the
    // editable state is set afterwards for the cells that take input.
    Cell.SetState(TCellState::csSelectable);
    fillRecCell(Cell, *mob);
    if (isEditable(Cell.Col, Cell.Row)) {
        Cell.SetState(TCellState::csEditable);
        Cell.Color = clWhite;
    }
}

// Expects a mob row, and so an enterprise with its calendar. Opening, closing, bought, sold and
// transferred-out numbers come from the mob periods, deaths and transfers in from the stock data,
// births from the calvings.
void TFrameMobRec::fillRecCell(TReportCell& Cell, TMob& mob) {
    TMobPeriodSet& display = mob.MobPeriods().AllUnits().Display();
    const TMonthRange& range = *FCal->Display();
    switch (Cell.Col) {
        case 0:
            Cell.SetText(mob.Name());
            return;
        case 1: {
            // "None" is shown as an empty cell, and RecAfterEdit turns an empty entry back into
            // "None". The choices are filled in only when the grid asks for them.
            Cell.Style = TCellStyle::csList;
            const std::string link = mob.MixedAge() ? std::string() : mob.OpenStateAsString();
            Cell.SetText(link == "None" ? std::string() : link);
            if (Cell.NeedsList) mob.FillOpenStateMenu(Cell.Items);
            return;
        }
        case 2:
            Cell.SetAsInteger(display.First() ? display.First()->All().InitialNumber() : 0);
            return;
        case 3: {
            // Only dairy mobs carry calvings; others show 0. The upper bound is the day after the
            // display's last day, and the total row must use the same bounds to agree with the
            // rows.
            auto* dairy = dynamic_cast<TDairy*>(&mob);
            Cell.SetAsInteger(dairy ? dairy->CalvingIn().GetNumberBetween(range.StartDateInt(),
                                                                          range.EndDateInt() + 1)
                                    : 0);
            return;
        }
        case 4:
            Cell.SetAsFloat(mobRecDisplayStock(mob.StockPeriods()).Died().Count());
            return;
        case 5:
            Cell.SetAsInteger(display.GetTotalNumber(TStockTransaction::stBought));
            return;
        case 6:
            Cell.SetAsInteger(display.GetTotalNumber(TStockTransaction::stSold));
            return;
        case 7:
            Cell.SetAsFloat(mobRecDisplayStock(mob.StockPeriods()).TransferIn().Count());
            return;
        case 8:
            Cell.SetAsInteger(display.GetTotalNumber(TStockTransaction::stTrOut));
            return;
        case 9:
            Cell.SetAsInteger(display.Last() ? display.Last()->All().NumberTot() : 0);
            return;
        default:
            return;
    }
}

void TFrameMobRec::GetRecTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    InitDataCell(Cell, TReportFormat::rfEdit, TMonthEra::meNone);
    // A total of zero is not blanked, unlike a zero in the rows above.
    Cell.BlankZero = false;
    Cell.Alignment = TCellAlignment::caCenterRight;
    Cell.WideStr = "0000";
    Cell.Decimals = 0;
    Cell.Frame.Bottom.Shadow();
    if (Cell.Col == MobRecLastCol) Cell.Frame.Right.Shadow();
    if (Cell.Col == 0) {
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
        Cell.Frame.Bottom.Shadow();
        Cell.ColWidth = 3.0;
        Cell.Alignment = TCellAlignment::caCenterLeft;
        // A plan's reconciliation has no totals.
        if (FEnterprise) Cell.SetText("Total");
        return;
    }
    if (Cell.Col == 1) Cell.ColWidth = FEnterprise && FLongTerm ? 3.0 : 0;
    if (!FEnterprise || !FCal) return;
    // Totals are read from the enterprise's own stock periods rather than added up from the rows.
    // Births are the exception: they are summed over the mobs in FMobs.
    TStockPeriodListSet& periods = FEnterprise->StockPeriods();
    switch (Cell.Col) {
        case 2:
            Cell.SetAsFloat(mobRecDisplayStock(periods).Initial().Count());
            return;
        case 3: {
            const TMonthRange& range = *FCal->Display();
            std::int32_t born = 0;
            for (TMob* mob : FMobs)
                if (auto* dairy = dynamic_cast<TDairy*>(mob))
                    born += dairy->CalvingIn().GetNumberBetween(range.StartDateInt(),
                                                                range.EndDateInt() + 1);
            Cell.SetAsInteger(born);
            return;
        }
        case 4:
            Cell.SetAsFloat(mobRecDisplayStock(periods).Died().Count());
            return;
        case 5:
            Cell.SetAsFloat(mobRecDisplayStock(periods).Bought().Count());
            return;
        case 6:
            Cell.SetAsFloat(mobRecDisplayStock(periods).Sold().Count());
            return;
        case 7:
            Cell.SetAsFloat(mobRecDisplayStock(periods).TransferIn().Count());
            return;
        case 8:
            Cell.SetAsFloat(mobRecDisplayStock(periods).TransferOut().Count());
            return;
        case 9:
            Cell.SetAsFloat(mobRecMeanOfLastPeriod(&periods.AllUnits().Display()));
            return;
        default:
            return;
    }
}

// Stores an entry in the mob's events. Columns 2 and 4 to 8 take numbers, column 1 the open state;
// the closing Refresh brings totals, closing numbers and events into line.
void TFrameMobRec::RecAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    if (OnMakeActive) OnMakeActive();
    TMob* mob = rowMob(Cell.Row);
    // Checked again at the time of storing, with the same rule that drew the cell.
    if (!mob || !isEditable(Cell.Col, Cell.Row)) return;
    if (Cell.Col == 1) {
        const std::string text = Cell.Text();
        mob->SetOpenStateAsString(text.empty() ? "None" : text);
        Refresh();
        return;
    }
    double typed = 0;
    // Text that is not a number is dropped without touching the mob.
    if (!Cell.TryAsFloat(typed)) return;
    // Tested before rounding, so -0.4 is refused although it would round to 0. The refresh puts
    // the stored number back in the cell.
    if (typed < 0) {
        NotifyHandler::Message("A number of animals cannot be below 0.");
        Refresh();
        return;
    }
    // Animals are whole: an entry of 12.6 is stored as 13.
    const auto number = static_cast<std::int32_t>(Round(typed));
    TEventSet& display = mob->Events().Display();
    switch (Cell.Col) {
        case 2:
            // The opening number belongs to the initial events; the other columns write to the
            // events of the display period.
            mob->Events().Initial().SetNumber(number);
            break;
        case 4:
            display.SetDeathNumber1(number);
            break;
        case 5:
            display.SetPurchaseNumber(0, number);
            break;
        case 6:
            display.SetSaleNumber(0, number);
            break;
        case 7:
            display.SetTransferInNumber1(0, number);
            break;
        case 8:
            display.SetTransferOutNumber1(0, number);
            break;
        default:
            return;
    }
    Refresh();
}

// ---- The numbers by month ----

void TFrameMobRec::initMonthCell(TReportCell& Cell, bool isTotal) {
    // Starts without borders and adds them by position: a line above the first row, lines around
    // the name column, a shadow at the right edge. The total band's only row is row 0 too, so it
    // also gets the line above.
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Frame.Hide();
    if (Cell.Row == 0 || Cell.BandType() == TBandType::btColHeader) Cell.Frame.Top.Show();
    if (Cell.Col <= 1) Cell.Frame.Left.Show();
    if (Cell.Col == 0) Cell.Frame.Right.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (isTotal) Cell.Frame.Bottom.Shadow();
    if (Cell.BandType() == TBandType::btData && Cell.Row == FMaxRow) Cell.Frame.Bottom.Show();
    // The total row continues the striping as the row after the last. With four rows FMaxRow is 3
    // and the total counts as row 4, so it is white below the shaded row 3.
    const int shadingRow = isTotal ? FMaxRow + 1 : Cell.Row;
    if (Cell.BandType() != TBandType::btColHeader)
        Cell.Color = shadingRow % 2 == 1 ? GetRowShading(!Palette().Printing) : clWhite;
    Cell.BlankZero = true;
    Cell.Alignment = TCellAlignment::caCenterRight;
    Cell.WideStr = "0000";
    Cell.Decimals = 0;
    if (Cell.Col == 0) Cell.ColWidth = 3.0;
}

void TFrameMobRec::GetMonthHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initMonthCell(Cell, false);
    // Restyles the cell after initMonthCell, so colour and borders have to be set once more below.
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = Palette().Header.Face();
    Cell.Frame.Hide();
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Show();
    if (Cell.Col <= 1) Cell.Frame.Left.Show();
    if (Cell.Col == 0) Cell.Frame.Right.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Col == 0) {
        Cell.SetText(FPlan ? "Enterprise" : "Mob");
        return;
    }
    const TMonth* month = FCal ? FCal->Display()->Months().GetMonth(Cell.Col - 1) : nullptr;
    if (!month) return;
    // FMaxCol equals the number of months: 14 months still get their full captions, 15 get
    // initials.
    Cell.SetText(FMaxCol > MobRecCaptionedMonths ? month->Initial() : month->EndCaption());
}

void TFrameMobRec::GetMonthDataCell(RAdudIvaruv&, TReportCell& Cell) {
    initMonthCell(Cell, false);
    if (Cell.Col == 0) {
        // The row's stripe is kept aside because InitHeader2Cell brings its own style; without
        // this the name would lose its row's shading.
        const TColor shade = Cell.Color;
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
        Cell.Color = shade;
        Cell.Frame.Hide();
        Cell.Frame.Left.Show();
        Cell.Frame.Right.Show();
        if (Cell.Row == 0) Cell.Frame.Top.Show();
        if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Show();
        Cell.Alignment = TCellAlignment::caCenterLeft;
        Cell.WideStr = FWideName;
    }
    // Rows of a plan are enterprises, which have no events to show, so they cannot be selected.
    if (FEnterprise) Cell.SetState(TCellState::csSelectable);
    const std::int32_t code = columnMonthCode(Cell.Col);
    if (TMob* mob = rowMob(Cell.Row)) {
        if (Cell.Col == 0) {
            Cell.SetText(mob->Name());
        } else if (code != 0) {
            // The number at the end of the month's last period; a month without periods counts as
            // 0, which is blanked.
            TMobPeriodSet* set = mob->MobPeriods().AllUnits().GetMonthByCode(code, 0);
            Cell.SetAsInteger(set && set->Last() ? set->Last()->All().NumberTot() : 0);
        }
        return;
    }
    if (!FPlan || Cell.Row < 0 || Cell.Row >= FPlan->Enterprises().Count()) return;
    TEnterprise& enterprise = *FPlan->Enterprises().GetEnterprise(Cell.Row);
    if (Cell.Col == 0)
        Cell.SetText(enterprise.Name());
    else if (code != 0)
        Cell.SetAsFloat(
            mobRecMeanOfLastPeriod(enterprise.StockPeriods().AllUnits().GetMonthByCode(code, 0)));
}

void TFrameMobRec::GetMonthTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    initMonthCell(Cell, true);
    if (Cell.Col == 0) {
        Cell.Alignment = TCellAlignment::caCenter;
        Cell.SetText("Total");
        return;
    }
    const std::int32_t code = columnMonthCode(Cell.Col);
    // Unlike the reconciliation, this table has totals for a plan too, read from the plan's own
    // stock periods.
    TStockPeriodListSet* periods = FEnterprise ? &FEnterprise->StockPeriods()
                                   : FPlan     ? &FPlan->StockPeriods()
                                               : nullptr;
    if (!periods || code == 0) return;
    Cell.SetAsFloat(mobRecMeanOfLastPeriod(periods->AllUnits().GetMonthByCode(code, 0)));
}

// ---- The events panel ----

void TFrameMobRec::EnterCell(RAdudIvaruv& Sender, TReportCellID& Cell) {
    ShowEventsOf(Cell.Group, Cell.Col, Cell.Row);
}

// Called on entering a cell and from Refresh. For a plan it returns without touching the events
// screen, whose panel Refresh hides.
void TFrameMobRec::ShowEventsOf(int group, int col, int row) {
    if (!FEnterprise) return;
    TMob* mob = rowMob(row);
    const int lastCol = group == 0 ? MobRecLastCol : FMaxCol;
    // A position that is no mob cell empties the events screen, so it cannot go on showing the
    // previous mob.
    if ((group != 0 && group != 1) || !mob || col < 0 || col > lastCol) {
        FFrame->SetSelObject(nullptr);
        FFrame->Refresh();
        panelsChanged();
        return;
    }
    TEventsCell cell;
    cell.Mob = mob;
    if (group == 0) {
        // The log entry names the column and mob on entry, before anything is typed; RecAfterEdit
        // adds none itself. Its Refresh comes back here, so the next entry and snapshot follow if
        // the selection is still on a mob's cell in this table.
        UndoLog().Add("", mobRecColumnWord(col), mob->Name());
        FEnterprise->SaveSnapshot();
        cell.Filter = mobRecColumnFilter(col);
    } else {
        // The monthly table narrows by month instead of event type, so the filter keeps its
        // default. The name column gives code 0, the value the constructor also starts the events
        // screen with.
        cell.MonthCode = columnMonthCode(col);
    }
    FFrame->ShowCell(cell);
    panelsChanged();
}

}  // namespace verdane
