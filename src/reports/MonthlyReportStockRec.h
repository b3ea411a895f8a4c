#pragma once

#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;
class TPlan;

// One mob's head counts over a report's months: opening, births, purchases, transfers, sales,
// deaths and closing.
class TMonthlyReportStockRecRow : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportStockRecRow(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Caption() const { return FCaption.Value(); }
    void SetCaption(std::string_view text) { FCaption.SetValue(text); }
    std::int32_t Open() const { return FOpen.Value(); }
    void SetOpen(std::int32_t n) { FOpen.SetValue(n); }
    std::int32_t Born() const { return FBorn.Value(); }
    void SetBorn(std::int32_t n) { FBorn.SetValue(n); }
    std::int32_t Close() const { return FClose.Value(); }
    void SetClose(std::int32_t n) { FClose.SetValue(n); }
    std::int32_t Buy() const { return FBuy.Value(); }
    void SetBuy(std::int32_t n) { FBuy.SetValue(n); }
    std::int32_t Sell() const { return FSell.Value(); }
    void SetSell(std::int32_t n) { FSell.SetValue(n); }
    std::int32_t TransferOut() const { return FTransferOut.Value(); }
    void SetTransferOut(std::int32_t n) { FTransferOut.SetValue(n); }
    std::int32_t TransferIn() const { return FTransferIn.Value(); }
    void SetTransferIn(std::int32_t n) { FTransferIn.SetValue(n); }
    std::int32_t Die() const { return FDie.Value(); }
    void SetDie(std::int32_t n) { FDie.SetValue(n); }

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoString FCaption;
    TUndoInteger FOpen;
    TUndoInteger FBorn;
    TUndoInteger FClose;
    TUndoInteger FBuy;
    TUndoInteger FSell;
    TUndoInteger FTransferOut;
    TUndoInteger FTransferIn;
    TUndoInteger FDie;
};

// The stock reconciliation section of a monthly report: a row per mob of the plan, and the
// total row after them. A row need not balance: ageing, weaning, drying off and relocation move
// animals too.
class TMonthlyReportStockRec : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportStockRec(TUndoObject* parent,
                                    const ClassInfo* itemClass = &TMonthlyReportStockRecRow::Info);

    TMonthlyReportStockRecRow* AddRow();
    TMonthlyReportStockRecRow* GetRow(int i) const;
    TMonthlyReportStockRecRow* Rows(int i) const { return GetRow(i); }
    // The rows and the total row, which has no row object.
    int RowCount() const { return Count() + 1; }

    std::int32_t TotOpen() const;
    std::int32_t TotBorn() const;
    std::int32_t TotClose() const;
    std::int32_t TotBuy() const;
    std::int32_t TotSell() const;
    std::int32_t TotTransferOut() const;
    std::int32_t TotTransferIn() const;
    std::int32_t TotDie() const;

    // A row per mob of the plan: the opening head of the range's first month, the closing head
    // of its last, and births, purchases, transfers, sales and deaths summed over its months.
    void Fill(TPlan& plan);

private:
    std::int32_t total(std::int32_t (TMonthlyReportStockRecRow::*column)() const) const;
};

}  // namespace verdane
