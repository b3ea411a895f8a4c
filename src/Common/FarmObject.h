#pragma once

#include "Common/StoreList.h"
#include "Common/StoreObject.h"

#include <string>

namespace verdane {

class TCalendar;

// What objects inside a farm reach of the farm that owns them; the farm class implements it.
class FarmAccess {
public:
    virtual ~FarmAccess() = default;
    virtual TCalendar* FarmCal() = 0;
    virtual bool FarmLongTerm() const = 0;
};

// A store object that belongs to a farm and finds it (and its calendar) quickly.
class TFarmObject : public TStoreObject {
public:
    static const ClassInfo& Info;
    explicit TFarmObject(TUndoObject* parent) : TStoreObject(parent) {}

    // The owning farm, found on first use and kept; nullptr outside any farm.
    TStoreObject* Farm() const;
    // The farm's calendar and long-term mode; raise Error outside a farm.
    TCalendar* Cal() const;
    bool LongTerm() const;
    // Denominator for the code over the days day1..day2 and a farm unit (-1 all units);
    // abstract here.
    virtual float GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet);

private:
    mutable TStoreObject* FFarm = nullptr;
};

// A store list that belongs to a farm.
class TFarmList : public TStoreList {
public:
    static const ClassInfo& Info;
    explicit TFarmList(TUndoObject* parent, const ClassInfo* itemClass = nullptr)
        : TStoreList(parent, itemClass) {}

    TStoreObject* Farm() const;
    TCalendar* Cal() const;
    bool LongTerm() const;

private:
    mutable TStoreObject* FFarm = nullptr;
};

// The nearest farm at or above `from`; nullptr when there is none.
TStoreObject* FindFarm(const TUndoObject* from);

}  // namespace verdane
