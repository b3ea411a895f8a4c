#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"
#include "Common/ZonedDates.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;
class CloudModelAccess;
class TCloudModel;

// The cloud identity of a farm file: the cloud farm and model it is a copy of, the month and
// status of that copy, whether it is a monitoring model, and when prices, paddocks and covers
// were last taken from the cloud. Owned by the farm as its child "Cloud" and stored in every
// form; the legacy body holds the first seven values only. While the farm is open it may be
// linked to a cloud model of the mirror (not owned), through which the user's role and the
// model's lock are reached. Every read puts the owning farm's calendar in the monitoring mode
// the stored flag gives.
class TCloudInfo : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCloudInfo(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::int32_t FarmID() const { return FFarmID.Value(); }
    void SetFarmID(std::int32_t id) { FFarmID.SetValue(id); }
    std::int32_t ModelID() const { return FModelID.Value(); }
    void SetModelID(std::int32_t id) { FModelID.SetValue(id); }
    std::int32_t MonthCode() const { return FMonthCode.Value(); }
    void SetMonthCode(std::int32_t code) { FMonthCode.SetValue(code); }
    std::uint8_t Status() const { return FStatus.Value(); }
    void SetStatus(std::uint8_t status) { FStatus.SetValue(status); }
    bool IsMonitoring() const { return FIsMonitoring.Value(); }
    // A change also sets the owning farm's calendar to the same monitoring mode; an equal value
    // changes nothing.
    void SetIsMonitoring(bool on);
    bool IsCloud() const { return FIsCloud.Value(); }
    void SetIsCloud(bool on) { FIsCloud.SetValue(on); }
    double PricesUpdated() const { return FPricesUpdated.Value(); }
    void SetPricesUpdated(double date) { FPricesUpdated.SetValue(date); }
    double PaddocksUpdated() const { return FPaddocksUpdated.Value(); }
    void SetPaddocksUpdated(double date) { FPaddocksUpdated.SetValue(date); }
    double CoversUpdated() const { return FCoversUpdated.Value(); }
    void SetCoversUpdated(double date) { FCoversUpdated.SetValue(date); }
    TUndoDate13& PricesUpdatedDate() { return FPricesUpdated; }
    TUndoDate13& PaddocksUpdatedDate() { return FPaddocksUpdated; }
    TUndoDate13& CoversUpdatedDate() { return FCoversUpdated; }

    TCloudModel* Model() const;
    CloudModelAccess* ModelAccess() const { return FModel; }
    void SetModel(CloudModelAccess* model) { FModel = model; }
    bool HasModel() const { return FModel != nullptr; }
    // The estimated area (hectares) of the cloud farm that owns the model; 0 without a model.
    float FarmArea() const;
    // The user's role on the model's cloud farm; 0 without a model.
    int Role() const;
    // "Farmer", "Consultant", "Associate", "2° Farmer", "2° Consultant", "Limited User" for
    // roles 1 to 6; empty for any other.
    std::string RoleName() const;
    // An associate sees the farm but cannot change it.
    bool IsReadOnly() const { return Role() == 3; }
    // The farm keeps its model's lock when it is closed.
    bool RetainLock() const { return FRetainLock; }
    void SetRetainLock(bool on) { FRetainLock = on; }
    // Releases the lock of the linked cloud model; nothing without one.
    void Unlock();

    // Legacy body: FarmID, ModelID, MonthCode, Status, IsMonitoring, IsCloud, then PricesUpdated
    // in files above version 6502. The writer always writes all seven. A read that fails leaves
    // the record as it was.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    void applyMonitoring();
    void readLegacyBody(MemoryStream& s);
    // Runs `read` over a scratch record, then over this one from the same place; answers what
    // the second read answers.
    template <class Read>
    auto readWhole(MemoryStream& s, Read read);

    TUndoInteger FFarmID;
    TUndoInteger FModelID;
    TUndoInteger FMonthCode;
    TUndoByte FStatus;
    TUndoBoolean FIsMonitoring;
    TUndoBoolean FIsCloud;
    TUndoDate13 FPricesUpdated;
    TUndoDate13 FPaddocksUpdated;
    TUndoDate13 FCoversUpdated;
    CloudModelAccess* FModel = nullptr;
    bool FRetainLock = false;
};

}  // namespace verdane
