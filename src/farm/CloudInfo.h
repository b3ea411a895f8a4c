#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"
#include "farm/LaterBody.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class TCloudModel;

// The cloud identity of a farm file: the cloud farm and model it belongs to, its role and flags.
// Owned by the farm as its child "Cloud". Not built yet: the values the farm clears are held but
// not stored (stored identities are passed over), and no cloud model is ever attached, so there
// is no lock to keep or release: the retain-lock flag is held, and closing a farm that does not
// retain its lock releases none yet.
class TCloudInfo : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TCloudInfo(TUndoObject* parent);

    std::int32_t FarmID() const { return FFarmID.Value(); }
    void SetFarmID(std::int32_t id) { FFarmID.SetValue(id); }
    std::int32_t ModelID() const { return FModelID.Value(); }
    void SetModelID(std::int32_t id) { FModelID.SetValue(id); }
    std::int32_t MonthCode() const { return FMonthCode.Value(); }
    void SetMonthCode(std::int32_t code) { FMonthCode.SetValue(code); }
    std::int32_t Status() const { return FStatus.Value(); }
    void SetStatus(std::int32_t status) { FStatus.SetValue(status); }
    bool IsMonitoring() const { return FIsMonitoring.Value(); }
    void SetIsMonitoring(bool on) { FIsMonitoring.SetValue(on); }
    bool IsCloud() const { return FIsCloud.Value(); }
    void SetIsCloud(bool on) { FIsCloud.SetValue(on); }
    double PricesUpdated() const { return FPricesUpdated.Value(); }
    void SetPricesUpdated(double date) { FPricesUpdated.SetValue(date); }

    TCloudModel* Model() const { return nullptr; }
    bool HasModel() const { return Model() != nullptr; }
    // The estimated area (hectares) of the cloud farm that owns the model; no model is ever
    // attached yet, so there is none.
    float FarmArea() const { return 0.0f; }
    // The farm keeps its model's lock when it is closed.
    bool RetainLock() const { return FRetainLock; }
    void SetRetainLock(bool on) { FRetainLock = on; }
    // Releases the lock of the farm's cloud model; without a model there is none.
    void Unlock() {}

private:
    TUndoInteger FFarmID;
    TUndoInteger FModelID;
    TUndoInteger FMonthCode;
    TUndoInteger FStatus;
    TUndoBoolean FIsMonitoring;
    TUndoBoolean FIsCloud;
    TUndoDate FPricesUpdated;
    bool FRetainLock = false;
};

}  // namespace verdane
