#include "reports/MonthlyReportStockRec.h"

#include "Common/ClassRegistry.h"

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

void TMonthlyReportStockRecRow::WriteStream(MemoryStream& s) {
    FCaption.WriteStream(s);
    for (TUndoInteger* n : {&FOpen, &FBorn, &FClose, &FBuy, &FSell, &FTransferOut, &FTransferIn, &FDie})
        n->WriteStream(s);
}

void TMonthlyReportStockRecRow::ReadStream(MemoryStream& s) {
    FCaption.ReadStream(s);
    for (TUndoInteger* n : {&FOpen, &FBorn, &FClose, &FBuy, &FSell, &FTransferOut, &FTransferIn, &FDie})
        n->ReadStream(s);
}

// TMonthlyReportStockRec -----------------------------------------------------------------------

TMonthlyReportStockRec::TMonthlyReportStockRec(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoList(parent, itemClass) {}

TMonthlyReportStockRecRow* TMonthlyReportStockRec::AddRow() {
    return static_cast<TMonthlyReportStockRecRow*>(AddItem());
}

TMonthlyReportStockRecRow* TMonthlyReportStockRec::GetRow(int i) const {
    return static_cast<TMonthlyReportStockRecRow*>(GetItem(i));
}

std::int32_t TMonthlyReportStockRec::total(
    std::int32_t (TMonthlyReportStockRecRow::*column)() const) const {
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i) sum += (GetRow(i)->*column)();
    return sum;
}

std::int32_t TMonthlyReportStockRec::TotOpen() const { return total(&TMonthlyReportStockRecRow::Open); }
std::int32_t TMonthlyReportStockRec::TotBorn() const { return total(&TMonthlyReportStockRecRow::Born); }
std::int32_t TMonthlyReportStockRec::TotClose() const { return total(&TMonthlyReportStockRecRow::Close); }
std::int32_t TMonthlyReportStockRec::TotBuy() const { return total(&TMonthlyReportStockRecRow::Buy); }
std::int32_t TMonthlyReportStockRec::TotSell() const { return total(&TMonthlyReportStockRecRow::Sell); }
std::int32_t TMonthlyReportStockRec::TotTransferOut() const {
    return total(&TMonthlyReportStockRecRow::TransferOut);
}
std::int32_t TMonthlyReportStockRec::TotTransferIn() const {
    return total(&TMonthlyReportStockRecRow::TransferIn);
}
std::int32_t TMonthlyReportStockRec::TotDie() const { return total(&TMonthlyReportStockRecRow::Die); }

}  // namespace verdane
