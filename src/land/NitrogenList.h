#pragma once

#include "Common/CashValues.h"
#include "Common/PlainLists.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "land/LandEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TPastoralBlock;
class TPaddockPointerList;
class TPlan;

// The stored order is the code.
enum class TFertType : std::uint8_t { ftUnassigned = 0, ftUrea = 1, ftOther = 2 };

// The N value of the fertiliser analysis in a comment ("NPKS 46:0:0:0" gives 46, "NPK" without
// digits 0); -1 when the comment holds no analysis (no "NPK" or "npk").
std::int32_t NitrogenAnalysisOf(std::string_view comment);

// One nitrogen application on part of a pastoral block: a rate on Date1 whose growth response
// is spread evenly over Days days. With paddocks its area is theirs. Owned by the block's
// nitrogen list.
class TNitrogen : public TLandEvent {
public:
    static const ClassInfo& Info;
    explicit TNitrogen(TUndoObject* parent);
    ~TNitrogen() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'N'; }
    std::string Caption() const override { return Name(); }

    // With paddocks, stores their summed area first.
    float Area() const override;
    double Date1() const override { return FDate1.Value(); }
    double Date2() const override { return Date1() + Days() - 1; }
    std::int32_t Days() const override { return FDays.Value(); }
    float MapPos1() const override { return FMapPos1.Value(); }
    float MapPos2() const override { return MapPos1() + Area(); }
    TPaddockPointerList& Paddocks() const override { return *FPaddocks; }
    // Clamped to 0 and to the pasture the block's crops leave over the response.
    void SetArea(float area) override;
    void SetDate1(double date) override { FDate1.SetValue(date); }
    // Sets the day count so that Date2 reads back as the date, within the limits of Days.
    void SetDate2(double date) override;
    // Counts outside 1 to 199 are ignored.
    void SetDays(std::int32_t days) override;
    void SetMapPos1(float position) override { FMapPos1.SetValue(position); }
    void SetMapPos2(float position) override { SetArea(position - MapPos1()); }

    // kg N/ha; stored only from 0 to under 100.
    float Rate() const { return FRate.Value(); }
    void SetRate(float rate);
    // kg DM per kg N; stored only above 0 and under 100.
    float Response() const { return FResponse.Value(); }
    void SetResponse(float response);
    TFertType FertType() const { return static_cast<TFertType>(FFertType.Value()); }
    void SetFertType(TFertType type) { FFertType.SetValue(static_cast<std::uint8_t>(type)); }
    std::string Comment() const { return FComment.Value(); }
    void SetComment(std::string_view comment) { FComment.SetValue(comment); }
    bool AutoCreated() const { return FAutoCreated; }
    void SetAutoCreated(bool on) { FAutoCreated = on; }

    float Amount() const { return Area() * Rate(); }
    double Duration() const { return Date2() - Date1(); }
    std::int32_t MonthCode() const { return MonthCode1(); }
    // The ten-day part of Date1: 1, 2 or 3.
    std::int32_t SubCode() const;
    std::string DatedCaption() const;
    std::string Date1AsString() const;
    int BlockIndex() const;
    bool CostApplies() const;
    float ModelCost() const;
    TMissingCashSingle& ActualCost() { return FActualCost; }
    const TMissingCashSingle& ActualCost() const { return FActualCost; }
    float BestCost() const;
    // kg DM a day of the whole application on the date; in a long-term run a response past the
    // run's end counts again at its start.
    float GetGrowthOn(double date) const;
    float GetGrowthAreaOn(double date) const;
    // Ended more than six months before the run's first month.
    bool Prior() const;
    bool UnknownType() const;
    float UreaProportion() const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    TPastoralBlock* pastoralBlock() const;
    // Steps 1 to 4 of the response: whether the application responds on the date.
    bool respondsOn(double date) const;

    mutable TUndoSingle FArea;
    bool FAutoCreated = false;
    TUndoInteger FDays;
    TUndoDate FDate1;
    TUndoSingle FRate;
    TUndoSingle FResponse;
    TUndoSingle FMapPos1;
    TUndoString FComment;
    TUndoByte FFertType;
    std::unique_ptr<TPaddockPointerList> FPaddocks;
    TMissingCashSingle FActualCost;
};

// The nitrogen applications of a pastoral block; the block is its parent. Keeps the visible
// applications, sorted, until the list changes or TouchVisible. The binary forms leave out
// Prior applications; every reader purges those outside the run.
class TNitrogenList : public TLandEventList {
public:
    static const ClassInfo& Info;
    explicit TNitrogenList(TUndoObject* parent);

    TPastoralBlock* Block() const;
    TNitrogen* GetNitrogen(int index) const { return static_cast<TNitrogen*>(GetItem(index)); }
    void Change() override;
    // Named "Nitrogen", then "Nitrogen 2", ...
    TUndoObject* AddItem() override;
    // The first application made by this call for the run month, else a new one on its first
    // day at rate 0.
    TNitrogen& FindOrCreateNitrogen(std::int32_t code);

    float GetGrowthOn(double date) const;
    float GetGrowthAreaOn(double date) const;
    float GetNAreaAppliedOn(double date) const;
    float GetNAmountAppliedOn(double date) const;
    float GetNResponseAppliedOn(double date) const;
    float TotAmount() const;
    float Amount() const { return TotAmount(); }
    // Scales every rate, or without nitrogen adds one application in the run's first September.
    void SetTotAmount(float amount);
    float TotAmountWinter() const;
    float TotAmountNonWinter() const;
    // Scales the rates outside winter, or adds half in every November and March of the run.
    void SetTotAmountNonWinter(float amount);
    float Cost() const;
    // Sub-code 0 sums the whole month.
    float GetCostByMonth(std::int32_t code, std::int32_t subCode) const;
    float DisplayAmount() const;
    float DisplayCost() const;
    // kg N per block hectare over the display range, "0"; empty for a block of no area.
    std::string QAString() const;
    bool PastureAreaExceeded();
    const std::string& WarningMonth() const { return FWarningMonth; }
    TAuxList<TNitrogen>& Visible();
    void TouchVisible() { FVisible.Touch(); }
    void SortByDate();
    void SetDefaultMapPositions();
    void Extend(TNitrogenList& source, std::int32_t months);
    void DropBefore(std::int32_t code) override;
    void MoveYear(std::int32_t years);
    void ResolvePaddocks();

    std::size_t Size() const override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

protected:
    TUndoObject* CreateItemForRead(MemoryStream& s, bool tagged) override;

private:
    float pastoralArea() const;
    // Raises the file error for a stored application with no valid days, then purges.
    void afterRead();

    TAuxList<TNitrogen> FVisible;
    RangeKey m_visibleKey;
    std::string FWarningMonth;
};

}  // namespace verdane
