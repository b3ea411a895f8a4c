#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A sharemilking scheme: how costs and revenues are split between farmer and sharemilker. Not
// built yet: beyond its name it holds no share items, and stored ones are passed over.
class TDairyShare : public TLaterBody<TFarmObject> {
public:
    static const ClassInfo& Info;
    explicit TDairyShare(TUndoObject* parent) : TLaterBody<TFarmObject>(parent) {}
};

// The farm's sharemilking schemes (its child "DairyShares").
class TDairyShareList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TDairyShareList(TUndoObject* parent) : TFarmList(parent, &TDairyShare::Info) {}

    TDairyShare* GetShare(int i) const;
    // Appends the scheme "No Sharing". Its share items come with the schemes themselves.
    TDairyShare* AddDefaultScheme();
};

}  // namespace verdane
