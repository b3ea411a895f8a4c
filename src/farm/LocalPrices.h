#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's local prices (animal health, shearing, wool, semen, interest and the like). Not built
// yet: beyond its name it holds no prices, and stored ones are passed over.
class TLocalPrices : public TLaterBody<TFarmObject> {
public:
    static const ClassInfo& Info;
    explicit TLocalPrices(TUndoObject* parent) : TLaterBody<TFarmObject>(parent) {}
    char Code() const override { return 'Z'; }

    // Holding no prices yet, there is nothing to empty.
    void Clear();
};

}  // namespace verdane
