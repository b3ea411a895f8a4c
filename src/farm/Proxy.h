#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The HTTP proxy settings of the cloud connection, owned by the root of open farms. Not built yet:
// it holds no settings.
class TProxy : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TProxy(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}
};

}  // namespace verdane
