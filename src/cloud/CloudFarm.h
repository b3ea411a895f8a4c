#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "Common/ZonedDates.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;
class TCloudConnect;
class TCloudFarmList;
class TCloudFolderList;
class TCloudModel;
class TFarm;

// One farm of the user's cloud account as the mirror keeps it. Owned by the cloud farm list;
// owns its folders, which own the models. Child 16 is a reserved slot, written as 0 and ignored
// on read.
class TCloudFarm : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCloudFarm(TUndoObject* parent);
    ~TCloudFarm() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::int32_t ID() const { return FID.Value(); }
    void SetID(std::int32_t id) { FID.SetValue(id); }
    std::string Name() const { return FName.Value(); }
    void SetName(const std::string& name) { FName.SetValue(name); }
    bool IsDairy() const { return FIsDairy.Value(); }
    void SetIsDairy(bool on) { FIsDairy.SetValue(on); }
    bool IsZoZoder() const { return FIsZoZoder.Value(); }
    void SetIsZoZoder(bool on) { FIsZoZoder.SetValue(on); }
    // The stored code, else 3 for a dairy farm, 5 in region 11, 2 for IsZoZoder, else 1.
    std::int32_t PriceFileCode() const;
    void SetPriceFileCode(std::int32_t code) { FPriceFileCode.SetValue(code); }
    TCloudFolderList& Folders() const { return *FFolders; }
    bool NewlyCreated() const { return FNewlyCreated.Value(); }
    void SetNewlyCreated(bool on) { FNewlyCreated.SetValue(on); }
    bool Deleted() const { return FDeleted.Value(); }
    bool Deactivated() const { return FDeactivated.Value(); }
    bool Renamed() const { return FRenamed.Value(); }
    void SetRenamed(bool on) { FRenamed.SetValue(on); }
    std::int32_t UserRole() const { return FUserRole.Value(); }
    void SetUserRole(std::int32_t role) { FUserRole.SetValue(role); }
    // Farms 7477-7482, 7608, 7644, 7684, 7706, 7766, 7789 and 7793 report region 11, district 0.
    std::int32_t RegionID() const;
    void SetRegionID(std::int32_t region) { FRegionID.SetValue(region); }
    std::int32_t DistrictID() const;
    void SetDistrictID(std::int32_t district) { FDistrictID.SetValue(district); }
    std::int32_t RegionCode() const;
    float EstArea() const { return FEstArea.Value(); }
    void SetEstArea(float area) { FEstArea.SetValue(area); }
    bool IsReal() const { return FIsReal.Value(); }
    void SetIsReal(bool on) { FIsReal.SetValue(on); }
    std::string GSTNumber() const { return FGSTNumber.Value(); }
    void SetGSTNumber(const std::string& number) { FGSTNumber.SetValue(number); }
    bool Active() const { return FActive.Value(); }
    void SetActive(bool on) { FActive.SetValue(on); }
    TUndoDate13& CreatedOn() { return FCreatedOn; }
    std::int32_t CreatedBy() const { return FCreatedBy.Value(); }
    void SetCreatedBy(std::int32_t user) { FCreatedBy.SetValue(user); }
    // False when deleted.
    bool Selected() const { return !Deleted() && FSelected.Value(); }
    void SetSelected(bool on) { FSelected.SetValue(on); }

    // Not stored: the merge's mark.
    std::uint8_t Marked = 0;

    TCloudFarmList* FarmList();
    TCloudConnect* Connect();
    std::string RoleName() const;
    bool IsFarmer() const;
    bool IsConsultant() const;
    bool IsAssociate() const;
    bool Inactive() const { return !Active(); }
    bool ReadOnly() const { return IsAssociate() || Inactive(); }
    bool IsCreator();
    bool AnyModels() const;
    std::string LogName() const;
    TCloudModel* MonitoringModel() const;
    std::int32_t StatusID() const;
    std::int32_t StatusMonth() const;
    std::string MonthAsString() const;
    std::string StatusAsString() const;
    std::string ModifiedAsString() const;
    double ModifiedDateUTC13() const;

    bool FilterMatch(const std::string& text) const;
    bool ActiveMatch(bool hideInactive) const { return hideInactive ? Active() : true; }
    bool VdnFileCompatible(TFarm& farm, std::string& message) const;
    void Delete() { FDeleted.SetValue(true); }
    void DeActivate();
    void Rename(const std::string& name);
    void SelectExclusively();

    // POST "farms": the new server ID from the "Location:" header.
    bool CreateOnServer();
    // DELETE "farms/ID" of a pending deactivation.
    bool DeactivateOnServer();
    // PUT "farms" of a pending rename.
    void UploadMetadata();

    // Legacy body, in the manifest's version gates (TCloudStreamVersion).
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;

    // The new ID in the raw response header lines: the digits after the first "farms/" of the
    // "Location:" line, or -1 when there are none.
    static std::int32_t IDFromLocation(const std::vector<std::string>& headerLines);

private:
    TUndoInteger FID;
    TUndoString FName;
    TUndoBoolean FIsDairy;
    TUndoBoolean FIsZoZoder;
    TUndoInteger FPriceFileCode;
    std::unique_ptr<TCloudFolderList> FFolders;
    TUndoBoolean FNewlyCreated;
    TUndoBoolean FDeleted;
    TUndoBoolean FDeactivated;
    TUndoBoolean FRenamed;
    TUndoInteger FUserRole;
    TUndoInteger FRegionID;
    TUndoInteger FDistrictID;
    TUndoSingle FEstArea;
    TUndoBoolean FIsReal;
    TUndoString FGSTNumber;
    TUndoInteger FReserved;
    TUndoBoolean FActive;
    TUndoDate13 FCreatedOn;
    TUndoInteger FCreatedBy;
    TUndoBoolean FSelected;
};

// The version of the manifest being read: the legacy bodies of the mirror branch on it. The
// cloud state sets it while it reads a manifest; otherwise it is the current version.
inline constexpr std::int32_t CurrentCloudStreamVersion = 1007;
std::int32_t CloudStreamVersion();
class CloudStreamVersionGuard {
public:
    explicit CloudStreamVersionGuard(std::int32_t version);
    ~CloudStreamVersionGuard();
    CloudStreamVersionGuard(const CloudStreamVersionGuard&) = delete;
    CloudStreamVersionGuard& operator=(const CloudStreamVersionGuard&) = delete;

private:
    std::int32_t m_previous;
};

}  // namespace verdane
