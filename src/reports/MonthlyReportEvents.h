#pragma once

#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;
class TMonthlyReportEvent;
class TPlan;

// One display row of a reported event: a piece of its comment.
struct TEventRow {
    std::string Comment;
    TMonthlyReportEvent* Parent = nullptr;
    bool First = false;
};

enum class TEventRowStatus : std::uint8_t { ersHeader, ersTotal, ersData, ersBlank };

class TMonthlyReportEventList;

// What a row of the events section shows: its list, and on a data row the event's row.
struct TEventRowRef {
    TMonthlyReportEventList* List = nullptr;
    TEventRow* Row = nullptr;
};

// One reported event (or the births of a mob in a month): its mob, dates, number, destination
// or source, value and weight per head and comment, copied from the plan when the report was
// filled. The display rows split the comment and are not stored. Owned by its event list.
class TMonthlyReportEvent : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportEvent(TUndoObject* parent);
    ~TMonthlyReportEvent() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Comment() const { return FComment.Value(); }
    void SetComment(std::string_view text) { FComment.SetValue(text); }
    double Date1() const { return FDate1.Value(); }
    void SetDate1(double date) { FDate1.SetValue(date); }
    double Date2() const { return FDate2.Value(); }
    void SetDate2(double date) { FDate2.SetValue(date); }
    std::string Dest() const { return FDest.Value(); }
    void SetDest(std::string_view text) { FDest.SetValue(text); }
    std::string Mob() const { return FMob.Value(); }
    void SetMob(std::string_view name) { FMob.SetValue(name); }
    std::int32_t Number() const { return FNumber.Value(); }
    void SetNumber(std::int32_t n) { FNumber.SetValue(n); }
    float Value() const { return FValue.Value(); }
    void SetValue(float x) { FValue.SetValue(x); }
    float Weight() const { return FWeight.Value(); }
    void SetWeight(float kg) { FWeight.SetValue(kg); }

    // "d-dd mmm yy" for a span of days, else "dd mmm yy".
    std::string DateAsString() const;
    // Splits the comment into rows of at most 31 characters, preferably at a space after the
    // 21st; the space opens the next row. Without a comment there is one row.
    void BuildRows();
    int RowCount() const { return static_cast<int>(FRows.size()); }
    TEventRow* GetRow(int i) const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoString FComment;
    TUndoDate FDate1;
    TUndoDate FDate2;
    TUndoString FDest;
    TUndoString FMob;
    TUndoInteger FNumber;
    TUndoSingle FValue;
    TUndoSingle FWeight;
    std::vector<std::unique_ptr<TEventRow>> FRows;
};

// The reported events of one kind, with the column captions the screen shows (not stored; an
// empty caption hides its column).
class TMonthlyReportEventList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportEventList(TUndoObject* parent,
                                     const ClassInfo* itemClass = &TMonthlyReportEvent::Info);

    TMonthlyReportEvent* AddEvent();
    TMonthlyReportEvent* GetEvent(int i) const;
    void BuildRows();
    int RowCount() const;
    // The row of that number over the events' rows; none past the end.
    TEventRow* GetByRow(int row) const;
    std::int32_t TotNumber() const;

    std::string Caption;
    std::string DestCaption;
    std::string ValueCaption;
    std::string WeightCaption;
    std::string CommentCaption = "Comment";
};

// The events section of a monthly report: births, deaths, purchases, sales and transfers of the
// report's months, one list each. Transfers in are filled and stored but not among the rows.
class TMonthlyReportAllEvents : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportAllEvents(TUndoObject* parent);
    ~TMonthlyReportAllEvents() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMonthlyReportEventList& Births() const { return *FBirths; }
    TMonthlyReportEventList& Deaths() const { return *FDeaths; }
    TMonthlyReportEventList& Purchases() const { return *FPurchases; }
    TMonthlyReportEventList& Sales() const { return *FSales; }
    TMonthlyReportEventList& TransfersIn() const { return *FTransfersIn; }
    TMonthlyReportEventList& TransfersOut() const { return *FTransfersOut; }

    void Fill(TPlan& plan);
    void Clear();
    void BuildRows();
    // The five shown lists' rows plus a header, a total and a blank row each, but for the blank
    // row after the last.
    int RowCount() const;
    // The row's list, and on a data row its event row; nothing past the end.
    TEventRowRef GetRow(int row) const;
    TEventRowRef Rows(int row) const { return GetRow(row); }
    // ersHeader past the end.
    TEventRowStatus GetRowStatus(int row) const;
    TEventRowStatus RowStatus(int row) const { return GetRowStatus(row); }

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    // The shown list holding the row, the row's place in the list's block and its status.
    TMonthlyReportEventList* locate(int row, int& within, TEventRowStatus& status) const;

    std::unique_ptr<TMonthlyReportEventList> FBirths;
    std::unique_ptr<TMonthlyReportEventList> FDeaths;
    std::unique_ptr<TMonthlyReportEventList> FPurchases;
    std::unique_ptr<TMonthlyReportEventList> FSales;
    std::unique_ptr<TMonthlyReportEventList> FTransfersIn;
    std::unique_ptr<TMonthlyReportEventList> FTransfersOut;
};

}  // namespace verdane
