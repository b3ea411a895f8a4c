#pragma once

#include "herd/MobEvent.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;

// A condition scoring: the mean body condition score of the animals in one lactation state.
// Children after the event's seven: BCS 6, NumberScored 7, AppliesTo 8, ResetBCS 9,
// FutureExp 10.
class TBCS : public TMobEvent {
public:
    static const ClassInfo& Info;
    explicit TBCS(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Any() const override { return true; }
    std::string Caption() const override { return "BCS"; }
    std::string Description() const override { return "BCS"; }
    TMobEventType EventType() const override { return TMobEventType::etBCS; }
    std::int32_t SortOrder() const override { return 51; }

    // 0 when none was recorded.
    float BCS() const { return FBCS.Value(); }
    void SetBCS(float score) { FBCS.SetValue(score); }
    std::int32_t NumberScored() const { return FNumberScored.Value(); }
    void SetNumberScored(std::int32_t n) { FNumberScored.SetValue(n); }
    // The state scored: 0 all, 1 dry, 2 lactating, 3 once-a-day, 4 twice-a-day.
    std::uint8_t AppliesTo() const { return FAppliesTo.Value(); }
    void SetAppliesTo(std::uint8_t state) { FAppliesTo.SetValue(state); }
    // Kept with the event; the model does not read it.
    bool ResetBCS() const { return FResetBCS.Value(); }

    // Legacy body after the event's head: BCS, NumberScored, AppliesTo, ResetBCS, FutureExp.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoSingle FBCS;
    TUndoInteger FNumberScored;
    TUndoByte FAppliesTo;
    TUndoBoolean FResetBCS;
    TUndoBoolean FFutureExp;
};

}  // namespace verdane
