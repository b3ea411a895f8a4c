#pragma once

#include "herd/DisposeEvent.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;

enum class TDryOffState : std::uint8_t { dosDry = 0, dosOAD = 1, dosTAD = 2 };

// A change of lactation state on a day: the disposal's rules pick the cows, which stay in the
// mob and are dried off, reduced to once-a-day milking or restored to twice a day. The number
// moved is the disposal's Sold.
// Children after the disposal's: FutureExpansion 15 (left out of JSON), NewState 16.
class TNewDryOff : public TDisposeEvent {
public:
    static const ClassInfo& Info;
    explicit TNewDryOff(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Any() const override { return true; }
    // "Dry Off ", "Reduce " or "Restore " by the new state, and the number moved.
    std::string Caption() const override;
    std::string Description() const override { return "Drying Off"; }
    TMobEventType EventType() const override { return TMobEventType::etNewDryOff; }
    std::int32_t SortOrder() const override { return 20; }

    TDryOffState NewState() const { return static_cast<TDryOffState>(FNewState.Value()); }
    // Also sets the rule type, and for once- and twice-a-day the source the cows come from.
    void SetNewState(TDryOffState state);

    // Legacy body: the disposal's, FutureExpansion, then NewState from 6362 (else dry); a source
    // a dry-off cannot draw from reads as lactating.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoBoolean FFutureExpansion;
    TUndoByte FNewState;
};

}  // namespace verdane
