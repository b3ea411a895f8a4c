/*
 * Holds a sharing scheme as 46 lines in one array, and translates between the two orders in which
 * those lines are addressed. Storage order rules the array, the child table and the legacy stream;
 * display order rules the names and positions shown to the user, and StorageOfDisplay maps the
 * second to the first. Each reader clears the lifetime identity before it takes in new values.
 * Changes go up through Change() to the farm's financial results, and IsInUse() asks the farm's
 * plans whether one of them shares by this scheme.
 */
#include "finance/DairyShare.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/DairyShareList.h"
#include "finance/ShareItem.h"

#include <string_view>

namespace verdane {

// The '^' here is the same character Code() returns; keep the two equal.
const ClassInfo& TDairyShare::Info = RegisterClass<TDairyShare>("TDairyShare", '^');

namespace {

// Names of the lines in storage order.
constexpr std::array<std::string_view, TDairyShare::LineCount> LineNames = {
    "MilkIncome", "CalfIncome",  "FeedIncome",   "CropIncome",    "GrazeIncome",  "SellStockIncome",
    "HealthCost", "AICost",      "ShedCost",     "InterestStock", "InterestFeed", "NitrogenCost",
    "ForageCost", "ConsCost",    "CashCropCost", "RegrassCost",   "GrazeCost",    "BoughtFeed",
    "BuyStock",   "CapValStock", "CapValCrop",   "Wages",         "MgtWage",      "Electricity",
    "CalfFeed",   "RunOffLease", "RunOffAdj",    "Fertiliser",    "Irrigation",   "WeedAndPest",
    "Vehicles",   "Fuel",        "RMBuildings",  "RMPlant",       "Freight",      "Admin",
    "Insurance",  "ACC",         "Rates",        "Depreciation",  "Misc",         "Lease",
    "Interest",   "Principal",   "Drawings",     "Taxation"};

// The storage position of the line at each display position.
constexpr std::array<int, TDairyShare::LineCount> StorageOfDisplay = {
    0,  1,  2,  3,  4,  5,  21, 22, 6,  7,  8,  23, 13, 14, 12, 17, 24, 16, 25, 26, 27, 11, 28,
    15, 29, 30, 31, 32, 33, 34, 40, 35, 36, 37, 38, 39, 41, 42, 43, 44, 45, 19, 20, 9,  10, 18};

// Makes a separate plain function for each storage position, so that a table entry can name its
// line without carrying an index. The cast is unchecked: the owner must be a TDairyShare, which
// holds as long as only this class's table uses these functions.
template <int Position>
TUndoObject* lineChild(TUndoObject& owner) {
    return static_cast<TDairyShare&>(owner).GetByIndex(Position);
}

// Lines stored by files of each version: up to 6336 the first 21, up to 6603 the first 43.
int storedLineCount(std::int16_t version) {
    // Both limits are inclusive: version 6336 gives 21 lines, 6337 gives 43 and 6604 gives all 46.
    // The older forms are prefixes of the storage order, so a new line can only be appended to it,
    // with a further limit here.
    if (version <= 6336) return 21;
    if (version <= 6603) return 43;
    return TDairyShare::LineCount;
}

}  // namespace

TDairyShare::TDairyShare(TUndoObject* parent)
    : TFarmObject(parent), FIsCurrent(this), FLifetimeID(this) {
    // Every slot is filled here and none is replaced later, which is why the loops and line()
    // dereference without a null check.
    for (auto& each : FLines) each = std::make_unique<TShareItem>(this);
}

TDairyShare::~TDairyShare() {
    // The lines go last to first, while the flag and the identity still exist; left to member
    // destruction, they would go after both.
    for (auto it = FLines.rbegin(); it != FLines.rend(); ++it) it->reset();
}

// Child k holds the line at storage position k - 1, named after display position k - 1.
const ChildTable& TDairyShare::Children() {
    // The names follow display order while the positions simply count up. Child 8, "MgtWage",
    // therefore holds position 7, the AICost line, while the line MgtWage() returns is at position
    // 22, in child 23, "Irrigation". Pairing names and lines anew would load the percentages of
    // existing farms into other lines.
    static const ChildTable table(TStoreObject::Children(),
                                  {
                                      {"MilkIncome", 1, &lineChild<0>},
                                      {"CalfIncome", 2, &lineChild<1>},
                                      {"FeedIncome", 3, &lineChild<2>},
                                      {"CropIncome", 4, &lineChild<3>},
                                      {"GrazeIncome", 5, &lineChild<4>},
                                      {"SellStockIncome", 6, &lineChild<5>},
                                      {"Wages", 7, &lineChild<6>},
                                      {"MgtWage", 8, &lineChild<7>},
                                      {"HealthCost", 9, &lineChild<8>},
                                      {"AICost", 10, &lineChild<9>},
                                      {"ShedCost", 11, &lineChild<10>},
                                      {"Electricity", 12, &lineChild<11>},
                                      {"ConsCost", 13, &lineChild<12>},
                                      {"CashCropCost", 14, &lineChild<13>},
                                      {"ForageCost", 15, &lineChild<14>},
                                      {"BoughtFeed", 16, &lineChild<15>},
                                      {"CalfFeed", 17, &lineChild<16>},
                                      {"GrazeCost", 18, &lineChild<17>},
                                      {"RunOffLease", 19, &lineChild<18>},
                                      {"RunOffAdj", 20, &lineChild<19>},
                                      {"Fertiliser", 21, &lineChild<20>},
                                      {"NitrogenCost", 22, &lineChild<21>},
                                      {"Irrigation", 23, &lineChild<22>},
                                      {"RegrassCost", 24, &lineChild<23>},
                                      {"WeedAndPest", 25, &lineChild<24>},
                                      {"Vehicles", 26, &lineChild<25>},
                                      {"Fuel", 27, &lineChild<26>},
                                      {"RMBuildings", 28, &lineChild<27>},
                                      {"RMPlant", 29, &lineChild<28>},
                                      {"Freight", 30, &lineChild<29>},
                                      {"Misc", 31, &lineChild<30>},
                                      {"Admin", 32, &lineChild<31>},
                                      {"Insurance", 33, &lineChild<32>},
                                      {"ACC", 34, &lineChild<33>},
                                      {"Rates", 35, &lineChild<34>},
                                      {"Depreciation", 36, &lineChild<35>},
                                      {"Lease", 37, &lineChild<36>},
                                      {"Interest", 38, &lineChild<37>},
                                      {"Principal", 39, &lineChild<38>},
                                      {"Drawings", 40, &lineChild<39>},
                                      {"Taxation", 41, &lineChild<40>},
                                      {"CapValStock", 42, &lineChild<41>},
                                      {"CapValCrop", 43, &lineChild<42>},
                                      {"InterestStock", 44, &lineChild<43>},
                                      {"InterestFeed", 45, &lineChild<44>},
                                      {"BuyStock", 46, &lineChild<45>},
                                      {"IsCurrent", 47, &ChildOf<&TDairyShare::FIsCurrent>},
                                      {"LifetimeID", 48, &ChildOf<&TDairyShare::FLifetimeID>},
                                  });
    return table;
}

TShareItem* TDairyShare::GetByIndex(int index) const {
    if (index < 0 || index >= LineCount) return nullptr;
    return FLines[static_cast<std::size_t>(index)].get();
}

TShareItem* TDairyShare::GetByDisplayIndex(int index) const {
    if (index < 0 || index >= LineCount) return nullptr;
    // Display position 6 maps to storage position 21, the Wages line, whereas GetByIndex(6) gives
    // HealthCost.
    return GetByIndex(StorageOfDisplay[static_cast<std::size_t>(index)]);
}

// Takes a display position, so it pairs with GetByDisplayIndex() and not with GetByIndex(): for 6
// it returns "Wages", although storage position 6 is HealthCost.
std::string TDairyShare::GetNameByIndex(int index) {
    if (index < 0 || index >= LineCount) return {};
    return std::string(
        LineNames[static_cast<std::size_t>(StorageOfDisplay[static_cast<std::size_t>(index)])]);
}

// Stops at the first line with a share above zero; a share of exactly 0 does not count.
bool TDairyShare::Any() const {
    for (const auto& each : FLines)
        if (each->Milker() > 0.0f) return true;
    return false;
}

void TDairyShare::Clear() {
    for (const auto& each : FLines) each->Clear();
}

// Compares by address, so a plan sharing by another scheme with equal percentages does not count.
// A scheme outside a farm or its list is not in use, and CanDelete() then allows its deletion.
bool TDairyShare::IsInUse() const {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    // Only a scheme of the farm's list can be a plan's; asking a plan about another could add
    // the default scheme to an empty list.
    if (!farm || farm->DairyShares().IndexOf(this) < 0) return false;
    // Reached only when the list holds this scheme and so is not empty, which keeps Sharing() from
    // adding a default scheme during a mere query.
    TPlanList& plans = farm->Plans();
    for (int i = 0; i < plans.Count(); ++i)
        if (plans.GetPlan(i)->Sharing() == this) return true;
    return false;
}

// A scheme without a farm still passes the change on, but has no results to touch.
void TDairyShare::Change() {
    TFarmObject::Change();
    // Every value read reports a change; a farm being read has no results to touch yet, and
    // touching every plan for each of them would make reading cost schemes x plans.
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (farm && !farm->Loading()) farm->TouchFinancial();
}

void TDairyShare::ReadStream2(MemoryStream& s) {
    // Cleared before the base reads, because clearing afterwards would wipe an identity the file
    // does supply.
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
}

char TDairyShare::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TFarmObject::ReadJSON(s);
}

void TDairyShare::WriteStream(MemoryStream& s) {
    TFarmObject::WriteStream(s);
    // Position alone identifies a line in this form, as no line name is written; the loop order is
    // therefore part of the file format.
    for (const auto& each : FLines) each->WriteStream(s);
    FIsCurrent.WriteStream(s);
}

void TDairyShare::ReadStream(MemoryStream& s) {
    // This form carries no identity, so the scheme would otherwise keep the one it had before the
    // read.
    FLifetimeID.Clear();
    TFarmObject::ReadStream(s);
    const int stored = storedLineCount(ReadFileVersion());
    // Lines beyond the stored count are not touched and keep their present values. A file of
    // version 6500 fills positions 0 to 42, up to Interest, and leaves Principal, Drawings and
    // Taxation as they were.
    for (int i = 0; i < stored; ++i) FLines[static_cast<std::size_t>(i)]->ReadStream(s);
    // The flag follows directly after the last stored line, so a wrong line count would make this
    // read start at the wrong place.
    FIsCurrent.ReadStream(s);
}

}  // namespace verdane
