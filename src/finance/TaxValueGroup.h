#pragma once

#include "Common/CashValues.h"
#include "Common/FarmObject.h"

#include <array>

namespace verdane {

struct ClassInfo;

// The tax values per head of one species group of a tax year, indexes 0 to 7 (what each index
// holds depends on the group). Owned by its year. The name is never set.
class TTaxValueGroup : public TFarmObject {
public:
    static const ClassInfo& Info;
    static constexpr int ValueCount = 8;

    explicit TTaxValueGroup(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // The value at an index; nullptr outside 0..7.
    TFarmCashSingle* GetByIndex(int index);
    const TFarmCashSingle* GetByIndex(int index) const;
    // Every value to 0.
    void Clear();

    // Touches the financial results of every plan of the farm (unless it is being read), then
    // passes the change on.
    void Change() override;

    // The eight values (seven from files up to 6385, the eighth keeping 0); no name.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    template <int Index>
    static TUndoObject* valueChild(TUndoObject& owner);

    std::array<TFarmCashSingle, ValueCount> FValues;
};

}  // namespace verdane
