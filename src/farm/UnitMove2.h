#pragma once

#include "herd/Purchase.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;
class TFarmlet;

// A dated move of some of a mob's animals from one farm unit to another: an acquisition with the
// destination unit's index (child "DestIndex", ID 16). The source index is not stored.
class TUnitMove2 : public TAcquire {
public:
    static const ClassInfo& Info;
    explicit TUnitMove2(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Any() const override { return true; }
    std::string Caption() const override;
    std::string Description() const override { return "Moved "; }
    TMobEventType EventType() const override { return TMobEventType::etUnitMove2; }
    std::int32_t SortOrder() const override { return 1; }

    std::int32_t DestIndex() const { return FDestIndex.Value(); }
    void SetDestIndex(std::int32_t index) { FDestIndex.SetValue(index); }
    std::int32_t SourceIndex() const { return FSourceIndex; }
    void SetSourceIndex(std::int32_t index) { FSourceIndex = index; }
    // The plan's units at the indexes; an index outside the list gives the whole-farm unit, and
    // outside a plan there is none.
    TFarmlet* Dest() const;
    TFarmlet* Source() const;
    std::string AltCaption() const;
    std::string DatedAltCaption() const;

private:
    TFarmlet* unitAt(std::int32_t index) const;

    TUndoInteger FDestIndex;
    std::int32_t FSourceIndex = 0;
};

}  // namespace verdane
