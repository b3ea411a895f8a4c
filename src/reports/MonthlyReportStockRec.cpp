/*
 * Builds the stock reconciliation of a monthly report, one row of head counts per mob of a plan.
 * Fill empties the list, asks the owning report for its month codes and walks the mobs, taking the
 * opening and closing heads from mob periods and the movements from events. The totals are not
 * stored: the Tot methods add up the rows on each call, so they follow later changes to a row.
 * Rows stream their fields in a fixed order that the reading and writing methods must share.
 */
#include "reports/MonthlyReportStockRec.h"

#include "Common/ClassRegistry.h"
#include "Common/MonthCode.h"
#include "dairy/Dairy.h"
#include "herd/CalvingIn.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "reports/MonthlyReport.h"

namespace verdane {

const ClassInfo& TMonthlyReportStockRecRow::Info =
    RegisterClass<TMonthlyReportStockRecRow>("TMonthlyReportStockRecRow");
const ClassInfo& TMonthlyReportStockRec::Info =
    RegisterClass<TMonthlyReportStockRec>("TMonthlyReportStockRec");

// TMonthlyReportStockRecRow --------------------------------------------------------------------

TMonthlyReportStockRecRow::TMonthlyReportStockRecRow(TUndoObject* parent)
    : TUndoObject(parent),
      FCaption(this),
      FOpen(this),
      FBorn(this),
      FClose(this),
      FBuy(this),
      FSell(this),
      FTransferOut(this),
      FTransferIn(this),
      FDie(this) {}

// The table is built once, on the first call, and starts from the base class's children. The
// numbers 0 to 8 follow the order in which WriteStream puts out the fields.
const ChildTable& TMonthlyReportStockRecRow::Children() {
    using R = TMonthlyReportStockRecRow;
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Caption", 0, &ChildOf<&R::FCaption>},
                                   {"Open", 1, &ChildOf<&R::FOpen>},
                                   {"Born", 2, &ChildOf<&R::FBorn>},
                                   {"Close", 3, &ChildOf<&R::FClose>},
                                   {"Buy", 4, &ChildOf<&R::FBuy>},
                                   {"Sell", 5, &ChildOf<&R::FSell>},
                                   {"TransferOut", 6, &ChildOf<&R::FTransferOut>},
                                   {"TransferIn", 7, &ChildOf<&R::FTransferIn>},
                                   {"Die", 8, &ChildOf<&R::FDie>}});
    return table;
}

// Nothing here writes a field name or a count, so position alone tells the values apart. A field
// added, dropped or moved must change in ReadStream at the same place, or every later value lands
// in the wrong field.
void TMonthlyReportStockRecRow::WriteStream(MemoryStream& s) {
    FCaption.WriteStream(s);
    for (TUndoInteger* n :
         {&FOpen, &FBorn, &FClose, &FBuy, &FSell, &FTransferOut, &FTransferIn, &FDie})
        n->WriteStream(s);
}

void TMonthlyReportStockRecRow::ReadStream(MemoryStream& s) {
    FCaption.ReadStream(s);
    for (TUndoInteger* n :
         {&FOpen, &FBorn, &FClose, &FBuy, &FSell, &FTransferOut, &FTransferIn, &FDie})
        n->ReadStream(s);
}

// TMonthlyReportStockRec -----------------------------------------------------------------------

TMonthlyReportStockRec::TMonthlyReportStockRec(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoList(parent, itemClass) {}

// The cast is unchecked: it relies on the list's item class being TMonthlyReportStockRecRow or a
// class derived from it. The constructor takes any ClassInfo, so a caller passing its own must
// keep to that.
TMonthlyReportStockRecRow* TMonthlyReportStockRec::AddRow() {
    return static_cast<TMonthlyReportStockRecRow*>(AddItem());
}

TMonthlyReportStockRecRow* TMonthlyReportStockRec::GetRow(int i) const {
    return static_cast<TMonthlyReportStockRecRow*>(GetItem(i));
}

// Takes the getter as a member pointer, so that the eight Tot methods share one loop. An empty
// list totals 0.
std::int32_t TMonthlyReportStockRec::total(std::int32_t (TMonthlyReportStockRecRow::*column)()
                                               const) const {
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i) sum += (GetRow(i)->*column)();
    return sum;
}

std::int32_t TMonthlyReportStockRec::TotOpen() const {
    return total(&TMonthlyReportStockRecRow::Open);
}
std::int32_t TMonthlyReportStockRec::TotBorn() const {
    return total(&TMonthlyReportStockRecRow::Born);
}
std::int32_t TMonthlyReportStockRec::TotClose() const {
    return total(&TMonthlyReportStockRecRow::Close);
}
std::int32_t TMonthlyReportStockRec::TotBuy() const {
    return total(&TMonthlyReportStockRecRow::Buy);
}
std::int32_t TMonthlyReportStockRec::TotSell() const {
    return total(&TMonthlyReportStockRecRow::Sell);
}
std::int32_t TMonthlyReportStockRec::TotTransferOut() const {
    return total(&TMonthlyReportStockRecRow::TransferOut);
}
std::int32_t TMonthlyReportStockRec::TotTransferIn() const {
    return total(&TMonthlyReportStockRecRow::TransferIn);
}
std::int32_t TMonthlyReportStockRec::TotDie() const {
    return total(&TMonthlyReportStockRecRow::Die);
}

// The list is cleared before the report is looked up, so a section without an owning report ends
// up empty and does not keep old rows. With no months, each mob still gets a row, all zeros.
void TMonthlyReportStockRec::Fill(TPlan& plan) {
    Clear();
    TMonthlyReport* report = ReportOf(*this);
    if (!report) return;
    const std::vector<std::int32_t> months = report->MonthCodes();
    // All milking states.
    constexpr int allAnimals = 0;
    for (TMob* mob : ReportMobsOf(plan)) {
        TMonthlyReportStockRecRow& row = *AddRow();
        row.SetCaption(mob->Name());
        auto* dairy = dynamic_cast<TDairy*>(mob);
        std::int32_t open = 0, born = 0, close = 0, buy = 0, sell = 0, out = 0, in = 0, die = 0;
        // For a range of June to August, the opening head comes from June's first period, the
        // closing head from August's last, and the movements from all three months. In a range of
        // one month the same code passes both tests. A missing period leaves that head at 0.
        for (const std::int32_t code : months) {
            TMobPeriodSet* periods = mob->MobPeriods().AllUnits().GetMonthByCode(code, 0);
            if (code == months.front() && periods && periods->First())
                open += periods->First()->All().InitialNumber();
            if (code == months.back() && periods && periods->Last())
                close += periods->Last()->All().NumberTot();
            // Births come from the calving records, which are reached through TDairy, so any other
            // mob shows 0 born. The second bound passed is the day after the month's end date.
            if (dairy)
                born += dairy->CalvingIn().GetNumberBetween(SubMonthStartDateInt(code, 0),
                                                            SubMonthEndDateInt(code, 0) + 1);
            const TEventSet& events = mob->Events().GetMonthByCode(code, 0);
            buy += events.GetPurchaseNumber(allAnimals);
            in += events.GetTransferInNumber1(allAnimals);
            out += events.GetTransferOutNumber1(allAnimals);
            sell += events.GetSaleNumber(allAnimals);
            die += events.GetDeathNumber2(allAnimals);
        }
        // The sums are gathered in locals, so each field of the row is set once per mob and not
        // once per month.
        row.SetOpen(open);
        row.SetBorn(born);
        row.SetClose(close);
        row.SetBuy(buy);
        row.SetSell(sell);
        row.SetTransferOut(out);
        row.SetTransferIn(in);
        row.SetDie(die);
    }
}

}  // namespace verdane
