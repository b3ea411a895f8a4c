#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's weather-forecast settings. Not built yet: it holds no settings, and stored ones are
// passed over.
class TForecast : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TForecast(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}
};

}  // namespace verdane
