#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

namespace verdane {

struct ClassInfo;

// One sharing line of a sharemilking scheme: the sharemilker's percentage of one kind of income,
// cost or capital; the farmer has the rest. Owned by its scheme.
class TShareItem : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TShareItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Milker() const { return FMilker.Value(); }
    // Clamped to 0..100; a value that is not a number is refused.
    void SetMilker(float percent);
    // 100 - Milker.
    float Farmer() const;
    // Stores 100 - percent as Milker, with the same clamp.
    void SetFarmer(float percent);
    void Clear() { FMilker.SetValue(0.0f); }

    // The stored percentage alone, read without the clamp.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoSingle FMilker;
};

}  // namespace verdane
