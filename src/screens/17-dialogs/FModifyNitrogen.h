#pragma once

#include "screens/17-dialogs/FModify.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TPlan;

// What the nitrogen search reads and changes of the pastoral blocks, by block index, besides
// the feasibility, snapshot and undo of every search.
class TModifyNitrogenAccess : public TModifyAccess {
public:
    // Whether the plan's cover log holds a point in the month.
    virtual bool CoverIn(std::int32_t code) = 0;
    virtual float PastureArea(int block, std::int32_t code) = 0;
    virtual void ClearAutoCreated(int block) = 0;
    // Sets the block's auto-created event of the month (made when missing) to 60 days over the
    // block's area at 45 kg N/ha with the response.
    virtual void AddEvent(int block, std::int32_t code, float response) = 0;
    // Multiplies the rate of every auto-created event of the blocks (the ticked ones: an
    // unticked block keeps what earlier runs gave it).
    virtual void ScaleAutoCreated(const std::vector<int>& blocks, float factor) = 0;
    // Sorts every pastoral block's events by date.
    virtual void SortByDate() = 0;
};

// One run of the nitrogen search: the display months, whether the farm is long-term, the ticked
// blocks, the response of the events it makes, and what it reports.
struct TModifyNitrogenRun {
    std::vector<std::int32_t> Months;
    bool LongTerm = false;
    std::vector<int> Blocks;
    float Response = 10.0f;
    std::function<void()> Update;
    // Receives the first infeasible display month.
    std::function<void(std::int32_t code)> FirstProblemMonth;
};

// On an infeasible display range adds nitrogen 4, 3, 5, 2, 6 and 1 months before its first
// infeasible month, one month at a time and then cumulatively, until the range is feasible; on a
// feasible range halves the auto-created rates down as far as it stays feasible. Every block's
// events end sorted by date.
void ModifyNitrogenSearch(TModifyNitrogenAccess& access, const TModifyNitrogenRun& run);

std::unique_ptr<TModifyNitrogenAccess> MakeModifyNitrogenPlanAccess(TPlan& plan);

class TModifyNitrogenBlock : public TModifyObject {
public:
    float RangeMax() const override { return FRangeMax; }
    void SetRangeMax(float x) { FRangeMax = x; }

private:
    float FRangeMax = 0;
};

// The nitrogen worker: one item per pastoral block in group order.
class TModifyNitrogen : public TModify {
public:
    float Response() const { return FResponse.load(std::memory_order_relaxed); }
    void SetResponse(float x) { FResponse.store(x, std::memory_order_relaxed); }
    std::int32_t FirstProblemMonth() const { return FFirstProblemMonth; }

    bool AnySelected() const override;
    void FillObjectList() override;
    void UpdateDisplayData() override;
    void Execute() override;
    TModifyNitrogenRun SearchRun();
    TModifyNitrogenBlock* GetItem(int index) const {
        return static_cast<TModifyNitrogenBlock*>(TModify::GetItem(index));
    }

private:
    std::atomic<float> FResponse{10.0f};
    std::int32_t FFirstProblemMonth = 0;
};

// The response field of the nitrogen dialog as plain state; the window half shows it as a number
// panel.
struct TModifyResponseField {
    static constexpr const char* Caption = "Response";
    static constexpr const char* Suffix = "kgDM/kgN";
    static constexpr int Decimals = 0;
    static constexpr float RangeMax = 25.0f;
    static constexpr bool AllowMissing = false;
    float Value = 10.0f;
    bool Visible = true;
};

// "Add Nitrogen", with the response of the events in the bottom panel.
class TfrmModifyNitrogen : public TfrmModify {
public:
    void InitTool() override;
    void FormShow() override;
    void btnGoClick() override;
    void DataTerminate() override;
    // Brings the typed value into 0 to 25, hands it to the worker and redoes the list click.
    void edtResponseValidate();

    TModifyResponseField edtResponse;

private:
    TModifyNitrogen* worker() const;
};

}  // namespace verdane
