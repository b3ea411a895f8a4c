/*
 * Holds eight cash values in a fixed array and streams them in index order, with neither a count
 * nor a name. The child table gives out the same eight objects by name, so both routes reach one
 * state. A change touches the farm's financial results before it goes on to the base class, except
 * while the farm is loading.
 */
#include "finance/TaxValueGroup.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/FilledArray.h"
#include "farm/Farm.h"

#include <utility>

namespace verdane {

const ClassInfo& TTaxValueGroup::Info = RegisterClass<TTaxValueGroup>("TTaxValueGroup");

TTaxValueGroup::TTaxValueGroup(TUndoObject* parent)
    : TFarmObject(parent), FValues(FilledArray<TFarmCashSingle, ValueCount>(this)) {}

template <int Index>
TUndoObject* TTaxValueGroup::valueChild(TUndoObject& owner) {
    // The cast is unchecked: these functions are put only into this class's own table, so the
    // owner has to be a TTaxValueGroup.
    return &static_cast<TTaxValueGroup&>(owner).FValues[Index];
}

const ChildTable& TTaxValueGroup::Children() {
    // Child numbers run one ahead of the indexes: TaxValues0 is 1 and TaxValues7 is 8.
    static const ChildTable table(TStoreObject::Children(), {{"TaxValues0", 1, &valueChild<0>},
                                                             {"TaxValues1", 2, &valueChild<1>},
                                                             {"TaxValues2", 3, &valueChild<2>},
                                                             {"TaxValues3", 4, &valueChild<3>},
                                                             {"TaxValues4", 5, &valueChild<4>},
                                                             {"TaxValues5", 6, &valueChild<5>},
                                                             {"TaxValues6", 7, &valueChild<6>},
                                                             {"TaxValues7", 8, &valueChild<7>}});
    return table;
}

TFarmCashSingle* TTaxValueGroup::GetByIndex(int index) {
    if (index < 0 || index >= ValueCount) return nullptr;
    return &FValues[static_cast<std::size_t>(index)];
}

const TFarmCashSingle* TTaxValueGroup::GetByIndex(int index) const {
    return const_cast<TTaxValueGroup*>(this)->GetByIndex(index);
}

void TTaxValueGroup::Clear() {
    for (TFarmCashSingle& value : FValues) value.SetValue(0.0f);
}

void TTaxValueGroup::Change() {
    // Every value read reports a change; a farm being read has no results to touch yet.
    auto* farm = dynamic_cast<TFarm*>(Farm());
    // Without a TFarm above it the group has nothing to touch, but the change is still passed on.
    if (farm && !farm->Loading()) farm->TouchFinancial();
    TFarmObject::Change();
}

void TTaxValueGroup::WriteStream(MemoryStream& s) {
    for (TFarmCashSingle& value : FValues) value.WriteStream(s);
}

void TTaxValueGroup::ReadStream(MemoryStream& s) {
    // No count is stored, so the version decides how many values to take. Reading eight from an
    // older file would swallow the start of whatever follows the group.
    const int stored = ReadFileVersion() <= 6385 ? ValueCount - 1 : ValueCount;
    for (int i = 0; i < stored; ++i) FValues[static_cast<std::size_t>(i)].ReadStream(s);
    // The group may hold values from before the read, so the one the file lacks is zeroed, not
    // left.
    if (stored < ValueCount) FValues[ValueCount - 1].SetStoredValue(0.0f);
}

}  // namespace verdane
