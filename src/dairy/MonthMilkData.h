#pragma once

#include "dairy/MonthMilk.h"
#include "model/DataNode.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdane {

// The eight kinds of milk of a milk period or set (model, actual and best; gross, net and fed
// to calves), the period's choice of actual milk, and four counters that combining keeps:
// area-days, cow-days, the largest cow count and the days covered. Nothing fills the counters
// yet; they stay 0. Owned by its period or set.
class TMonthMilkData : public TDataNode {
public:
    static constexpr int ChildCountValue = 8;

    explicit TMonthMilkData(TDataParent parent);

    TMonthMilk& ModelCalfMilk() { return FModelCalfMilk; }
    TMonthMilk& ActualCalfMilk() { return FActualCalfMilk; }
    TMonthMilk& BestCalfMilk() { return FBestCalfMilk; }
    TMonthMilk& ModelGrossMilk() { return FModelGrossMilk; }
    TMonthMilk& ModelNetMilk() { return FModelNetMilk; }
    TMonthMilk& ActualNetMilk() { return FActualNetMilk; }
    TMonthMilk& BestNetMilk() { return FBestNetMilk; }
    TMonthMilk& BestGrossMilk() { return FBestGrossMilk; }
    const TMonthMilk& ModelGrossMilk() const { return FModelGrossMilk; }
    const TMonthMilk& ModelNetMilk() const { return FModelNetMilk; }
    const TMonthMilk& BestGrossMilk() const { return FBestGrossMilk; }

    bool Intact() const { return FIntact; }
    void SetIntact(bool intact) { FIntact = intact; }
    bool UseActualMilk() const { return FUseActualMilk; }
    void SetUseActualMilk(bool use) { FUseActualMilk = use; }
    bool UseActualCalfMilk() const { return FUseActualCalfMilk; }
    void SetUseActualCalfMilk(bool use) { FUseActualCalfMilk = use; }
    float MilkingDays() const { return FMilkingDays; }
    float AreaDays() const { return FAreaDays; }
    void SetAreaDays(float value) { FAreaDays = value; }
    float CowDays() const { return FCowDays; }
    void SetCowDays(float value) { FCowDays = value; }
    float MaxCows() const { return FMaxCows; }
    void SetMaxCows(float value) { FMaxCows = value; }
    std::int32_t DaysCovered() const { return FDays; }
    void SetDaysCovered(std::int32_t days) { FDays = days; }

    int GetChildCount() const override { return ChildCountValue; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;

    // Each after the same operation on the children. Joined in time the counters add and the
    // cow count keeps the larger; summed over entities the counters and the cow count add
    // (the days stay).
    void AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) override;
    void AddFrom(const TDataNode& source) override;
    void CopyFrom(const TDataNode& source) override;
    // The counters become 0 and the data not intact.
    void Clear() override;
    // Compact: one pattern line for the eight kinds, their fields and measures.
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const override;

private:
    bool FIntact = false;
    TMonthMilk FModelCalfMilk;
    TMonthMilk FActualCalfMilk;
    TMonthMilk FBestCalfMilk;
    bool FUseActualCalfMilk = false;
    TMonthMilk FModelGrossMilk;
    TMonthMilk FModelNetMilk;
    TMonthMilk FActualNetMilk;
    TMonthMilk FBestNetMilk;
    TMonthMilk FBestGrossMilk;
    bool FUseActualMilk = false;
    float FMilkingDays = 0.0f;
    float FAreaDays = 0.0f;
    float FCowDays = 0.0f;
    float FMaxCows = 0.0f;
    std::int32_t FDays = 0;
    std::array<TMonthMilk*, ChildCountValue> m_children;
};

}  // namespace verdane
