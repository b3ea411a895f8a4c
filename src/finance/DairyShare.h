#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/UndoValues.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TShareItem;

// The 46 sharing lines of a scheme in storage order, the order of the legacy form and of the
// stored children 1 to 46.
enum class TShareLine : std::uint8_t {
    MilkIncome,
    CalfIncome,
    FeedIncome,
    CropIncome,
    GrazeIncome,
    SellStockIncome,
    HealthCost,
    AICost,
    ShedCost,
    InterestStock,
    InterestFeed,
    NitrogenCost,
    ForageCost,
    ConsCost,
    CashCropCost,
    RegrassCost,
    GrazeCost,
    BoughtFeed,
    BuyStock,
    CapValStock,
    CapValCrop,
    Wages,
    MgtWage,
    Electricity,
    CalfFeed,
    RunOffLease,
    RunOffAdj,
    Fertiliser,
    Irrigation,
    WeedAndPest,
    Vehicles,
    Fuel,
    RMBuildings,
    RMPlant,
    Freight,
    Admin,
    Insurance,
    ACC,
    Rates,
    Depreciation,
    Misc,
    Lease,
    Interest,
    Principal,
    Drawings,
    Taxation
};

// A sharemilking scheme: how each kind of income, cost and capital is divided between the farmer
// and the sharemilker, one sharing line each. Owned by the farm's scheme list; plans point to it.
// Stored child k holds the line at storage position k - 1 under the name of the line at display
// position k - 1, so from child 7 on a child's name is not that of the line it holds ("Wages"
// holds HealthCost). The JSON and XML forms of stored farms use these names and must keep them.
class TDairyShare : public TFarmObject {
public:
    static const ClassInfo& Info;
    static constexpr int LineCount = 46;

    explicit TDairyShare(TUndoObject* parent);
    ~TDairyShare() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return '^'; }

    int Count() const { return LineCount; }
    // The line at a storage position; nullptr outside 0..45.
    TShareItem* GetByIndex(int index) const;
    // The line at a display position (the order of the sharing screen); nullptr outside 0..45.
    TShareItem* GetByDisplayIndex(int index) const;
    // The name of the line at a display position; empty outside 0..45.
    static std::string GetNameByIndex(int index);

    TShareItem& MilkIncome() const { return line(TShareLine::MilkIncome); }
    TShareItem& CalfIncome() const { return line(TShareLine::CalfIncome); }
    TShareItem& FeedIncome() const { return line(TShareLine::FeedIncome); }
    TShareItem& CropIncome() const { return line(TShareLine::CropIncome); }
    TShareItem& GrazeIncome() const { return line(TShareLine::GrazeIncome); }
    TShareItem& SellStockIncome() const { return line(TShareLine::SellStockIncome); }
    TShareItem& HealthCost() const { return line(TShareLine::HealthCost); }
    TShareItem& AICost() const { return line(TShareLine::AICost); }
    TShareItem& ShedCost() const { return line(TShareLine::ShedCost); }
    TShareItem& InterestStock() const { return line(TShareLine::InterestStock); }
    TShareItem& InterestFeed() const { return line(TShareLine::InterestFeed); }
    TShareItem& NitrogenCost() const { return line(TShareLine::NitrogenCost); }
    TShareItem& ForageCost() const { return line(TShareLine::ForageCost); }
    TShareItem& ConsCost() const { return line(TShareLine::ConsCost); }
    TShareItem& CashCropCost() const { return line(TShareLine::CashCropCost); }
    TShareItem& RegrassCost() const { return line(TShareLine::RegrassCost); }
    TShareItem& GrazeCost() const { return line(TShareLine::GrazeCost); }
    TShareItem& BoughtFeed() const { return line(TShareLine::BoughtFeed); }
    TShareItem& BuyStock() const { return line(TShareLine::BuyStock); }
    TShareItem& CapValStock() const { return line(TShareLine::CapValStock); }
    TShareItem& CapValCrop() const { return line(TShareLine::CapValCrop); }
    TShareItem& Wages() const { return line(TShareLine::Wages); }
    TShareItem& MgtWage() const { return line(TShareLine::MgtWage); }
    TShareItem& Electricity() const { return line(TShareLine::Electricity); }
    TShareItem& CalfFeed() const { return line(TShareLine::CalfFeed); }
    TShareItem& RunOffLease() const { return line(TShareLine::RunOffLease); }
    TShareItem& RunOffAdj() const { return line(TShareLine::RunOffAdj); }
    TShareItem& Fertiliser() const { return line(TShareLine::Fertiliser); }
    TShareItem& Irrigation() const { return line(TShareLine::Irrigation); }
    TShareItem& WeedAndPest() const { return line(TShareLine::WeedAndPest); }
    TShareItem& Vehicles() const { return line(TShareLine::Vehicles); }
    TShareItem& Fuel() const { return line(TShareLine::Fuel); }
    TShareItem& RMBuildings() const { return line(TShareLine::RMBuildings); }
    TShareItem& RMPlant() const { return line(TShareLine::RMPlant); }
    TShareItem& Freight() const { return line(TShareLine::Freight); }
    TShareItem& Admin() const { return line(TShareLine::Admin); }
    TShareItem& Insurance() const { return line(TShareLine::Insurance); }
    TShareItem& ACC() const { return line(TShareLine::ACC); }
    TShareItem& Rates() const { return line(TShareLine::Rates); }
    TShareItem& Depreciation() const { return line(TShareLine::Depreciation); }
    TShareItem& Misc() const { return line(TShareLine::Misc); }
    TShareItem& Lease() const { return line(TShareLine::Lease); }
    TShareItem& Interest() const { return line(TShareLine::Interest); }
    TShareItem& Principal() const { return line(TShareLine::Principal); }
    TShareItem& Drawings() const { return line(TShareLine::Drawings); }
    TShareItem& Taxation() const { return line(TShareLine::Taxation); }

    // A line gives the sharemilker something.
    bool Any() const;
    // Every line back to the farmer alone.
    void Clear();
    // A plan of the farm shares by it; a plan without a scheme of its own shares by the first.
    bool IsInUse() const override;
    bool CanDelete() const override { return !IsInUse(); }
    // Passes the change on, then touches the financial results of the owning farm unless the
    // farm is being read.
    void Change() override;

    bool IsCurrent() const { return FIsCurrent.Value(); }
    void SetIsCurrent(bool isCurrent) { FIsCurrent.SetValue(isCurrent); }
    TLifetimeID& LifetimeID() { return FLifetimeID; }

    // The identity is cleared first, so that a file without one yields a cleared identity.
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    // The name, the percentages in storage order (fewer in files up to 6336 and 6603) and the
    // flag; the identity is not part of this form.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TShareItem& line(TShareLine which) const { return *FLines[static_cast<std::size_t>(which)]; }

    std::array<std::unique_ptr<TShareItem>, LineCount> FLines;
    TUndoBoolean FIsCurrent;
    TLifetimeID FLifetimeID;
};

}  // namespace verdane
