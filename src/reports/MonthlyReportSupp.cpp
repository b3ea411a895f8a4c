/*
 * Builds the supplements section of a monthly report, with opening and closing stock and the flows
 * between them for each feed that is not milk. Fill clears the list, takes the months from the
 * owning report and reads each supplement's period set month by month. Stocks are read at the two
 * ends of the range, while flows are summed across it.
 */
#include "reports/MonthlyReportSupp.h"

#include "Common/ClassRegistry.h"
#include "dairy/Feed.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Plan.h"
#include "reports/MonthlyReport.h"

namespace verdane {

const ClassInfo& TMonthlyReportSuppRow::Info =
    RegisterClass<TMonthlyReportSuppRow>("TMonthlyReportSuppRow");
const ClassInfo& TMonthlyReportSupp::Info = RegisterClass<TMonthlyReportSupp>("TMonthlyReportSupp");

// TMonthlyReportSuppRow ------------------------------------------------------------------------

TMonthlyReportSuppRow::TMonthlyReportSuppRow(TUndoObject* parent)
    : TUndoObject(parent),
      FCaption(this),
      FUnits(this),
      FOpen(this),
      FClose(this),
      FBuy(this),
      FSell(this),
      FProduce(this),
      FConsume(this) {}

// Built once, on the first call. The numbers follow the streaming order: the two texts, then the
// six amounts.
const ChildTable& TMonthlyReportSuppRow::Children() {
    using R = TMonthlyReportSuppRow;
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Caption", 0, &ChildOf<&R::FCaption>},
                                   {"Units", 1, &ChildOf<&R::FUnits>},
                                   {"Open", 2, &ChildOf<&R::FOpen>},
                                   {"Close", 3, &ChildOf<&R::FClose>},
                                   {"Buy", 4, &ChildOf<&R::FBuy>},
                                   {"Sell", 5, &ChildOf<&R::FSell>},
                                   {"Produce", 6, &ChildOf<&R::FProduce>},
                                   {"Consume", 7, &ChildOf<&R::FConsume>}});
    return table;
}

// The values carry no names here, so ReadStream must take them in this same order, with both
// strings ahead of the amounts.
void TMonthlyReportSuppRow::WriteStream(MemoryStream& s) {
    FCaption.WriteStream(s);
    FUnits.WriteStream(s);
    for (TUndoSingle* x : {&FOpen, &FClose, &FBuy, &FSell, &FProduce, &FConsume}) x->WriteStream(s);
}

void TMonthlyReportSuppRow::ReadStream(MemoryStream& s) {
    FCaption.ReadStream(s);
    FUnits.ReadStream(s);
    for (TUndoSingle* x : {&FOpen, &FClose, &FBuy, &FSell, &FProduce, &FConsume}) x->ReadStream(s);
}

// TMonthlyReportSupp ---------------------------------------------------------------------------

TMonthlyReportSupp::TMonthlyReportSupp(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoList(parent, itemClass) {}

// The unchecked cast relies on the item class given to the constructor being TMonthlyReportSuppRow
// or derived from it.
TMonthlyReportSuppRow* TMonthlyReportSupp::AddRow() {
    return static_cast<TMonthlyReportSuppRow*>(AddItem());
}

TMonthlyReportSuppRow* TMonthlyReportSupp::GetRow(int i) const {
    return static_cast<TMonthlyReportSuppRow*>(GetItem(i));
}

// Rows follow the order of the plan's supplements, but their indexes can differ, since milk and
// supplements without a feed are passed over. Without an owning report the section is left empty.
void TMonthlyReportSupp::Fill(TPlan& plan) {
    Clear();
    TMonthlyReport* report = ReportOf(*this);
    if (!report) return;
    const std::vector<std::int32_t> months = report->MonthCodes();
    TSupplementList& supps = plan.Supps();
    for (int i = 0; i < supps.Count(); ++i) {
        TSupplement* supp = supps.GetSupp(i);
        const TFeed* feed = supp->Feed();
        if (!feed || feed->IsMilk()) continue;
        TMonthlyReportSuppRow& row = *AddRow();
        row.SetCaption(feed->Name());
        row.SetUnits(feed->UnitName());
        float open = 0, close = 0, buy = 0, produce = 0, sell = 0, consume = 0;
        for (const std::int32_t code : months) {
            const TSuppPeriodSet* set = supp->Periods().GetMonthByCode(code, 0);
            // A month without a period set adds no flows. If it is the first or last month, the
            // opening or closing stock stays 0; a neighbouring month's stock is not used instead.
            if (!set) continue;
            // Stocks are assigned where flows are added. With 10 bought in June and 5 in July, Buy
            // is 15, Open is June's opening stock and Close is July's closing stock.
            if (code == months.front()) open = set->Open();
            buy += set->BoughtInclAuto();
            produce += set->Produced();
            sell += set->Sold();
            consume += set->Consumed();
            if (code == months.back()) close = set->Close();
        }
        row.SetOpen(open);
        row.SetClose(close);
        row.SetBuy(buy);
        row.SetProduce(produce);
        row.SetSell(sell);
        row.SetConsume(consume);
    }
}

}  // namespace verdane
