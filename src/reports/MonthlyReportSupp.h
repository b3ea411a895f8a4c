#pragma once

#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <string>

namespace verdane {

struct ClassInfo;
class TPlan;

// One supplement's stock and flows over a report's months, in the inventory's units.
class TMonthlyReportSuppRow : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportSuppRow(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Caption() const { return FCaption.Value(); }
    void SetCaption(std::string_view text) { FCaption.SetValue(text); }
    std::string Units() const { return FUnits.Value(); }
    void SetUnits(std::string_view text) { FUnits.SetValue(text); }
    float Open() const { return FOpen.Value(); }
    void SetOpen(float x) { FOpen.SetValue(x); }
    float Close() const { return FClose.Value(); }
    void SetClose(float x) { FClose.SetValue(x); }
    float Buy() const { return FBuy.Value(); }
    void SetBuy(float x) { FBuy.SetValue(x); }
    float Sell() const { return FSell.Value(); }
    void SetSell(float x) { FSell.SetValue(x); }
    float Produce() const { return FProduce.Value(); }
    void SetProduce(float x) { FProduce.SetValue(x); }
    float Consume() const { return FConsume.Value(); }
    void SetConsume(float x) { FConsume.SetValue(x); }

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoString FCaption;
    TUndoString FUnits;
    TUndoSingle FOpen;
    TUndoSingle FClose;
    TUndoSingle FBuy;
    TUndoSingle FSell;
    TUndoSingle FProduce;
    TUndoSingle FConsume;
};

// The supplements section of a monthly report: a row per supplement that is not milk.
class TMonthlyReportSupp : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportSupp(TUndoObject* parent,
                                const ClassInfo* itemClass = &TMonthlyReportSuppRow::Info);

    TMonthlyReportSuppRow* AddRow();
    TMonthlyReportSuppRow* GetRow(int i) const;
    TMonthlyReportSuppRow* Rows(int i) const { return GetRow(i); }

    // A row per supplement whose feed is not milk: the first month's opening stock, the last
    // month's closing stock and the flows summed over the months.
    void Fill(TPlan& plan);
};

}  // namespace verdane
