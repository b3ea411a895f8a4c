/*
 * Holds one object for each sex type and finds them by index, by sex or by species and name. The
 * constructor adds them in enum order, so position equals enum value.
 */
#include "stock/SexList.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

namespace verdane {

TSexList::TSexList() {
    FList.reserve(SexTypeCount);
    for (int i = 0; i < SexTypeCount; ++i) {
        auto holder = std::make_unique<TSexObject>(nullptr);
        holder->SetSex(static_cast<TSexType>(i));
        FList.push_back(std::move(holder));
    }
}

TSexObject* TSexList::GetItem(int i) const {
    // A bad index throws here, whereas FindBySex returns nullptr.
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return FList[static_cast<std::size_t>(i)].get();
}

void TSexList::FillList(TSpecies species, std::vector<std::string>& list) const {
    list.clear();
    for (const auto& sex : FList)
        if (sex->Species() == species) list.push_back(sex->Name());
}

TSexObject* TSexList::FindByName(TSpecies species, std::string_view caption) const {
    TSexObject* found = nullptr;
    for (const auto& sex : FList)
        if (sex->Name() == caption && sex->Species() == species) found = sex.get();
    return found;
}

TSexObject* TSexList::FindBySex(TSexType sex) const {
    // A negative value turns into a huge unsigned one and fails the range test.
    const auto i = static_cast<std::size_t>(sex);
    return i < FList.size() ? FList[i].get() : nullptr;
}

}  // namespace verdane
