/*
 * Combines, copies and clears a period's milk figures as one tree node. In each operation the base
 * call deals with the milk kinds, and the override then treats the counters, which are not
 * children. Joining in time and summing over entities differ only in the cow count and the days.
 * The use-actual choices and the milking days are left alone by all of these operations.
 */
#include "dairy/MonthMilkData.h"

#include <algorithm>
#include <string_view>

namespace verdane {

namespace {

// Must keep the order of m_children, since GetChildName and GetChild take the same index; a swap
// in one array alone would put one kind's name on another's figures.
constexpr std::array<std::string_view, TMonthMilkData::ChildCountValue> ChildNames = {
    "ModelCalf", "ActualCalf", "BestCalf", "ModelGross",
    "ModelNet",  "ActualNet",  "BestNet",  "BestGross"};

}  // namespace

// m_children holds the addresses of this object's own members, so a memberwise copy would point
// back into its source.
TMonthMilkData::TMonthMilkData(TDataParent parent)
    : TDataNode(parent),
      FModelCalfMilk(this),
      FActualCalfMilk(this),
      FBestCalfMilk(this),
      FModelGrossMilk(this),
      FModelNetMilk(this),
      FActualNetMilk(this),
      FBestNetMilk(this),
      FBestGrossMilk(this),
      m_children{&FModelCalfMilk, &FActualCalfMilk, &FBestCalfMilk, &FModelGrossMilk,
                 &FModelNetMilk,  &FActualNetMilk,  &FBestNetMilk,  &FBestGrossMilk} {}

std::string TMonthMilkData::GetChildName(int index) const {
    if (index < 0 || index >= ChildCountValue) return {};
    return std::string(ChildNames[static_cast<std::size_t>(index)]);
}

TDataNode* TMonthMilkData::GetChild(int index) const {
    if (index < 0 || index >= ChildCountValue) return nullptr;
    return m_children[static_cast<std::size_t>(index)];
}

// A 30-day stretch with 200 cows joined to a 31-day one with 180 gives 61 days and a largest count
// of 200.
void TMonthMilkData::AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) {
    TDataNode::AddAdjacent(source, isFirst, isLast);
    const auto& x = sameKind<TMonthMilkData>(source);
    FAreaDays += x.FAreaDays;
    FCowDays += x.FCowDays;
    FMaxCows = std::max(FMaxCows, x.FMaxCows);
    FDays += x.FDays;
}

// Two entities with 200 and 180 cows over the same 30 days give 380 cows; adding the days too
// would count them twice.
void TMonthMilkData::AddFrom(const TDataNode& source) {
    TDataNode::AddFrom(source);
    const auto& x = sameKind<TMonthMilkData>(source);
    FAreaDays += x.FAreaDays;
    FCowDays += x.FCowDays;
    FMaxCows += x.FMaxCows;
}

// FIntact is not copied: the target keeps its own.
void TMonthMilkData::CopyFrom(const TDataNode& source) {
    TDataNode::CopyFrom(source);
    const auto& x = sameKind<TMonthMilkData>(source);
    FAreaDays = x.FAreaDays;
    FCowDays = x.FCowDays;
    FMaxCows = x.FMaxCows;
    FDays = x.FDays;
}

void TMonthMilkData::Clear() {
    TDataNode::Clear();
    FAreaDays = 0.0f;
    FCowDays = 0.0f;
    FMaxCows = 0.0f;
    FDays = 0;
    FIntact = false;
}

// The compact pattern is written by hand: 3 model, 2 actual and 3 best kinds make up the eight of
// ChildNames, so a new kind has to be added in both places.
void TMonthMilkData::ListAllColumns(std::ostream& file, std::string_view prefix,
                                    std::string_view filter, bool compact) const {
    if (!compact) {
        TDataNode::ListAllColumns(file, prefix, filter, compact);
        return;
    }
    // As the milk kinds' own listing: the fields' suffixes.
    WriteOnMatch(file,
                 std::string(prefix) +
                     ".{Model{Gross|Net|Calf}|Actual{Net|Calf}|Best{Gross|Net|Calf}}"
                     ".{Litres|Fat|Protein|Solids}" +
                     std::string(TSimpleField::CompactSuffixes),
                 filter);
}

}  // namespace verdane
