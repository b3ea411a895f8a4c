/*
 * Keeps two undoable forecast values, which the child table exposes by name and number and the
 * binary stream holds by position alone, so ReadStream must take them in the order in which
 * WriteStream puts them.
 */
#include "land/Forecast.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TForecast::Info = RegisterClass<TForecast>("TForecast");

TForecast::TForecast(TUndoObject* parent)
    : TStoreObject(parent), FLastUpdated(this), FLocationID(this) {}

const ChildTable& TForecast::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"LastUpdated", 1, &ChildOf<&TForecast::FLastUpdated>},
                                   {"LocationID", 2, &ChildOf<&TForecast::FLocationID>}});
    return table;
}

void TForecast::WriteStream(MemoryStream& s) {
    FLastUpdated.WriteStream(s);
    FLocationID.WriteStream(s);
}

void TForecast::ReadStream(MemoryStream& s) {
    FLastUpdated.ReadStream(s);
    FLocationID.ReadStream(s);
}

}  // namespace verdane
