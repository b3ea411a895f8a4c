#pragma once

#include "Common/StoreObject.h"
#include "Common/UndoValues.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;

// The farm's weather-forecast settings: when forecast data were last updated and the forecast
// location. Owned by the farm (child "Forecast"); nothing else reads them, they travel with the
// file. Legacy body: LastUpdated, then LocationID (no name).
class TForecast : public TStoreObject {
public:
    static const ClassInfo& Info;
    explicit TForecast(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    double LastUpdated() const { return FLastUpdated.Value(); }
    void SetLastUpdated(double date) { FLastUpdated.SetValue(date); }
    std::int32_t LocationID() const { return FLocationID.Value(); }
    void SetLocationID(std::int32_t id) { FLocationID.SetValue(id); }

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoDate FLastUpdated;
    TUndoInteger FLocationID;
};

}  // namespace verdane
