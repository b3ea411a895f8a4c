/*
 * Finds the farm above an object by walking up its parents and asks it for the calendar and the
 * long-term mode through FarmAccess. TFarmObject and TFarmList each keep the farm they found, and
 * accessOf keeps the last interface cast for each thread, so repeated look-ups avoid both the walk
 * and the cast.
 */
#include "Common/FarmObject.h"

#include "Common/ClassRegistry.h"
#include "platform/rtl/Error.h"

#include <typeinfo>

namespace verdane {

const ClassInfo& TFarmObject::Info = RegisterClass<TFarmObject>("TFarmObject");
const ClassInfo& TFarmList::Info = RegisterClass<TFarmList>("TFarmList");

namespace {

FarmAccess& accessOf(TStoreObject* farm) {
    // The cast across the hierarchy is costly and asked for on every calendar look-up; the last
    // answer is kept for the same object of the same class, for which it cannot differ.
    thread_local const TStoreObject* lastFarm = nullptr;
    thread_local const std::type_info* lastClass = nullptr;
    thread_local FarmAccess* lastAccess = nullptr;
    // The null test comes first because typeid on a null object throws. The kept farm pointer is
    // only compared, never followed, and the class test turns away an object of another class at
    // the same address.
    if (farm && farm == lastFarm && &typeid(*farm) == lastClass) return *lastAccess;
    auto* access = dynamic_cast<FarmAccess*>(farm);
    // A null farm ends here too, as dynamic_cast of null gives null.
    if (!access) throw Error("The object is not part of a farm");
    lastFarm = farm;
    lastClass = &typeid(*farm);
    lastAccess = access;
    return *access;
}

TStoreObject* cachedFarm(TStoreObject*& cache, const TUndoObject* self) {
    // Only a found farm is kept; an object outside any farm searches again on its next call.
    if (!cache) cache = FindFarm(self);
    return cache;
}

}  // namespace

TStoreObject* FindFarm(const TUndoObject* from) {
    // Starts at the object itself, so a farm is its own farm.
    for (const TUndoObject* o = from; o; o = o->Parent())
        if (CachedCast<const FarmAccess>(o))
            return const_cast<TStoreObject*>(CachedCast<const TStoreObject>(o));
    return nullptr;
}

TStoreObject* TFarmObject::Farm() const {
    return cachedFarm(FFarm, this);
}
TCalendar* TFarmObject::Cal() const {
    return accessOf(Farm()).FarmCal();
}
bool TFarmObject::LongTerm() const {
    return accessOf(Farm()).FarmLongTerm();
}
// Throws unless a derived class overrides it.
float TFarmObject::GetDenom(char, std::int32_t, std::int32_t, int) {
    throw AbstractError();
}

TStoreObject* TFarmList::Farm() const {
    return cachedFarm(FFarm, this);
}
TCalendar* TFarmList::Cal() const {
    return accessOf(Farm()).FarmCal();
}
bool TFarmList::LongTerm() const {
    return accessOf(Farm()).FarmLongTerm();
}

}  // namespace verdane
