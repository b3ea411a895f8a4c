#include "reports/MonthlyReportSupp.h"

#include "Common/ClassRegistry.h"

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

TMonthlyReportSuppRow* TMonthlyReportSupp::AddRow() {
    return static_cast<TMonthlyReportSuppRow*>(AddItem());
}

TMonthlyReportSuppRow* TMonthlyReportSupp::GetRow(int i) const {
    return static_cast<TMonthlyReportSuppRow*>(GetItem(i));
}

}  // namespace verdane
