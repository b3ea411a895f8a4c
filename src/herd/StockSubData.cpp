/*
 * Carries one branch of stock results through the operations of the data tree: naming, adding,
 * joining in time, scaled copying and renewing. Each operation is a written-out list of the same
 * 31 fields rather than a loop over children, so a new field has to be entered in the constructor,
 * both child tables and every one of those lists. The public add and copy methods check the
 * source's kind, work out the root facts once and pass them down to the fields that take them. A
 * branch is given its days by renew before the fill writes totals, because the counts read at the
 * end of the file are daily figures taken from those totals.
 */
#include "herd/StockSubData.h"

#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "model/FieldRenew.h"
#include "model/PeriodSet.h"

#include <string_view>

namespace verdane {

namespace {

// The position of a name is its child index and must match the Children table in GetChild: index 0
// is "Initial" and index 30 is "All" in both. This key order differs from the order the fields are
// declared in. A name too many does not compile, but one too few leaves an empty name at the end.
constexpr std::array<std::string_view, TStockSubData::ChildCountValue> ChildNames = {
    "Initial",
    "Final",
    "DMPot",
    "DMK",
    "DMWaste",
    "MinCov",
    "LiveWt",
    "BodyWtGain",
    "GrossMilk",
    "GrossMilkFat",
    "GrossMilkProtein",
    "GrossMilkSolids",
    "Bought",
    "Sold",
    "Born",
    "Died",
    "TransferIn",
    "TransferOut",
    "AgeIn",
    "AgeOut",
    "Colostrum",
    "NumMilked",
    "BCS",
    "NumZevare",
    "MaxMilkers",
    "NumTAD",
    "NumOAD",
    "NumDry",
    "Lact",
    "Dry",
    "All"};

}  // namespace

// Members are built in the order the header declares them, whatever the order of this list, so the
// two are kept alike. Every child receives this node as its parent while the node itself is still
// under construction; FOnFarm is set last, after all of them.
TStockSubData::TStockSubData(TDataParent parent, bool onFarm)
    : TDataNode(parent),
      FLact(this),
      FDry(this),
      FAll(this),
      FBCS(this),
      FColostrum(this),
      FDMPot(this),
      FDMK(this),
      FDMWaste(this),
      FMinCov(this),
      FNumTAD(this),
      FNumOAD(this),
      FNumDry(this),
      FNumMilked(this),
      FNumZevare(this),
      FLiveWt(this),
      FBodyWtGain(this),
      FGrossMilk(this),
      FGrossMilkFat(this),
      FGrossMilkProtein(this),
      FGrossMilkSolids(this),
      FMaxMilkers(this),
      FAgeIn(this),
      FAgeOut(this),
      FBought(this),
      FSold(this),
      FInitial(this),
      FBorn(this),
      FDied(this),
      FTransferIn(this),
      FTransferOut(this),
      FFinal(this),
      FOnFarm(onFarm) {
    // These two flags are what set the opening and closing transactions apart from the other
    // eight, which are built the same way. They are set here once, and no other method in this
    // file sets them.
    FInitial.SetIsInitial(true);
    FFinal.SetIsFinal(true);
}

// An index outside 0 to 30 gives an empty string, matching the null pointer GetChild returns for
// the same index, so a walk over both stays in step.
std::string TStockSubData::GetChildName(int index) const {
    if (index < 0 || index >= ChildCountValue) return {};
    return std::string(ChildNames[static_cast<std::size_t>(index)]);
}

// A const method can hand out a writable child because the fields are declared mutable.
TDataNode* TStockSubData::GetChild(int index) const {
    if (index < 0 || index >= ChildCountValue) return nullptr;
    // By index, as the names: a table shared by every node instead of pointers in each.
    using Child = TDataNode* (*)(const TStockSubData&);
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr; the node comes in as the argument. An entry missing at the end would still
    // compile, but leave a null pointer that the call below would jump through.
    static constexpr std::array<Child, ChildCountValue> Children = {
        [](const TStockSubData& d) -> TDataNode* { return &d.FInitial; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FFinal; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FDMPot; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FDMK; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FDMWaste; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FMinCov; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FLiveWt; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FBodyWtGain; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FGrossMilk; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FGrossMilkFat; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FGrossMilkProtein; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FGrossMilkSolids; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FBought; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FSold; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FBorn; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FDied; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FTransferIn; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FTransferOut; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FAgeIn; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FAgeOut; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FColostrum; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FNumMilked; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FBCS; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FNumZevare; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FMaxMilkers; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FNumTAD; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FNumOAD; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FNumDry; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FLact; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FDry; },
        [](const TStockSubData& d) -> TDataNode* { return &d.FAll; }};
    return Children[static_cast<std::size_t>(index)](*this);
}

// Runs in key order. Fields that take the facts get the pair made by the caller, this tree's first
// and the source's second; the simple fields and the maximum are added without them. Swapping the
// two facts would compile, as they have the same type.
void TStockSubData::addFromWith(const TStockSubData& x, const TRootFacts& facts,
                                const TRootFacts& sourceFacts) {
    FInitial.addFromWith(x.FInitial, facts, sourceFacts);
    FFinal.addFromWith(x.FFinal, facts, sourceFacts);
    FDMPot.addFrom(x.FDMPot);
    FDMK.addFromWith(x.FDMK, facts, sourceFacts);
    FDMWaste.addFrom(x.FDMWaste);
    FMinCov.addFrom(x.FMinCov);
    FLiveWt.addFromWith(x.FLiveWt, facts, sourceFacts);
    FBodyWtGain.addFrom(x.FBodyWtGain);
    FGrossMilk.addFrom(x.FGrossMilk);
    FGrossMilkFat.addFrom(x.FGrossMilkFat);
    FGrossMilkProtein.addFrom(x.FGrossMilkProtein);
    FGrossMilkSolids.addFrom(x.FGrossMilkSolids);
    FBought.addFromWith(x.FBought, facts, sourceFacts);
    FSold.addFromWith(x.FSold, facts, sourceFacts);
    FBorn.addFromWith(x.FBorn, facts, sourceFacts);
    FDied.addFromWith(x.FDied, facts, sourceFacts);
    FTransferIn.addFromWith(x.FTransferIn, facts, sourceFacts);
    FTransferOut.addFromWith(x.FTransferOut, facts, sourceFacts);
    FAgeIn.addFromWith(x.FAgeIn, facts, sourceFacts);
    FAgeOut.addFromWith(x.FAgeOut, facts, sourceFacts);
    FColostrum.addFrom(x.FColostrum);
    FNumMilked.addFromWith(x.FNumMilked, facts, sourceFacts);
    FBCS.addFromWith(x.FBCS, facts, sourceFacts);
    FNumZevare.addFromWith(x.FNumZevare, facts, sourceFacts);
    FMaxMilkers.addFrom(x.FMaxMilkers);
    FNumTAD.addFromWith(x.FNumTAD, facts, sourceFacts);
    FNumOAD.addFromWith(x.FNumOAD, facts, sourceFacts);
    FNumDry.addFromWith(x.FNumDry, facts, sourceFacts);
    FLact.addFromWith(x.FLact, facts, sourceFacts);
    FDry.addFromWith(x.FDry, facts, sourceFacts);
    FAll.addFromWith(x.FAll, facts, sourceFacts);
}

void TStockSubData::AddFrom(const TDataNode& source) {
    const auto& x = sameKind<TStockSubData>(source);
    // Both sets of facts are taken before any field changes, and once for the whole branch instead
    // of once per field.
    addFromWith(x, TRootFacts(*this), TRootFacts(x));
}

// The first 28 children go through their own AddAdjacent with just the two position flags. The
// three groups, last in key order, also take the facts made here, so these are built once and
// shared by all three.
void TStockSubData::AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) {
    const auto& x = sameKind<TStockSubData>(source);
    const TRootFacts facts(*this);
    const TRootFacts sourceFacts(x);
    FInitial.AddAdjacent(x.FInitial, isFirst, isLast);
    FFinal.AddAdjacent(x.FFinal, isFirst, isLast);
    FDMPot.AddAdjacent(x.FDMPot, isFirst, isLast);
    FDMK.AddAdjacent(x.FDMK, isFirst, isLast);
    FDMWaste.AddAdjacent(x.FDMWaste, isFirst, isLast);
    FMinCov.AddAdjacent(x.FMinCov, isFirst, isLast);
    FLiveWt.AddAdjacent(x.FLiveWt, isFirst, isLast);
    FBodyWtGain.AddAdjacent(x.FBodyWtGain, isFirst, isLast);
    FGrossMilk.AddAdjacent(x.FGrossMilk, isFirst, isLast);
    FGrossMilkFat.AddAdjacent(x.FGrossMilkFat, isFirst, isLast);
    FGrossMilkProtein.AddAdjacent(x.FGrossMilkProtein, isFirst, isLast);
    FGrossMilkSolids.AddAdjacent(x.FGrossMilkSolids, isFirst, isLast);
    FBought.AddAdjacent(x.FBought, isFirst, isLast);
    FSold.AddAdjacent(x.FSold, isFirst, isLast);
    FBorn.AddAdjacent(x.FBorn, isFirst, isLast);
    FDied.AddAdjacent(x.FDied, isFirst, isLast);
    FTransferIn.AddAdjacent(x.FTransferIn, isFirst, isLast);
    FTransferOut.AddAdjacent(x.FTransferOut, isFirst, isLast);
    FAgeIn.AddAdjacent(x.FAgeIn, isFirst, isLast);
    FAgeOut.AddAdjacent(x.FAgeOut, isFirst, isLast);
    FColostrum.AddAdjacent(x.FColostrum, isFirst, isLast);
    FNumMilked.AddAdjacent(x.FNumMilked, isFirst, isLast);
    FBCS.AddAdjacent(x.FBCS, isFirst, isLast);
    FNumZevare.AddAdjacent(x.FNumZevare, isFirst, isLast);
    FMaxMilkers.AddAdjacent(x.FMaxMilkers, isFirst, isLast);
    FNumTAD.AddAdjacent(x.FNumTAD, isFirst, isLast);
    FNumOAD.AddAdjacent(x.FNumOAD, isFirst, isLast);
    FNumDry.AddAdjacent(x.FNumDry, isFirst, isLast);
    FLact.addAdjacentWith(x.FLact, isFirst, isLast, facts, sourceFacts);
    FDry.addAdjacentWith(x.FDry, isFirst, isLast, facts, sourceFacts);
    FAll.addAdjacentWith(x.FAll, isFirst, isLast, facts, sourceFacts);
}

// Only the source's facts are needed, since the copy replaces what this branch holds instead of
// combining with it.
void TStockSubData::CopyScaledFrom(const TDataNode& source, float factor) {
    copyScaledWith(sameKind<TStockSubData>(source), factor, TRootFacts(source));
}

// In the order the fields lie in memory: the copy is bound by memory, not by sums.
void TStockSubData::copyScaledWith(const TStockSubData& x, float factor,
                                   const TRootFacts& sourceFacts) {
    // The three groups come first because the header declares them first; only they take the
    // source's facts. FOnFarm is not copied, so the target stays the branch it was built as, and
    // the branch's own days are not set here either.
    FLact.copyScaledWith(x.FLact, factor, sourceFacts);
    FDry.copyScaledWith(x.FDry, factor, sourceFacts);
    FAll.copyScaledWith(x.FAll, factor, sourceFacts);
    FBCS.copyScaled(x.FBCS, factor);
    FColostrum.copyScaled(x.FColostrum, factor);
    FDMPot.copyScaled(x.FDMPot, factor);
    FDMK.copyScaled(x.FDMK, factor);
    FDMWaste.copyScaled(x.FDMWaste, factor);
    FMinCov.copyScaled(x.FMinCov, factor);
    FNumTAD.copyScaled(x.FNumTAD, factor);
    FNumOAD.copyScaled(x.FNumOAD, factor);
    FNumDry.copyScaled(x.FNumDry, factor);
    FNumMilked.copyScaled(x.FNumMilked, factor);
    FNumZevare.copyScaled(x.FNumZevare, factor);
    FLiveWt.copyScaled(x.FLiveWt, factor);
    FBodyWtGain.copyScaled(x.FBodyWtGain, factor);
    FGrossMilk.copyScaled(x.FGrossMilk, factor);
    FGrossMilkFat.copyScaled(x.FGrossMilkFat, factor);
    FGrossMilkProtein.copyScaled(x.FGrossMilkProtein, factor);
    FGrossMilkSolids.copyScaled(x.FGrossMilkSolids, factor);
    FMaxMilkers.copyScaled(x.FMaxMilkers, factor);
    FAgeIn.copyScaled(x.FAgeIn, factor);
    FAgeOut.copyScaled(x.FAgeOut, factor);
    FBought.copyScaled(x.FBought, factor);
    FSold.copyScaled(x.FSold, factor);
    FInitial.copyScaled(x.FInitial, factor);
    FBorn.copyScaled(x.FBorn, factor);
    FDied.copyScaled(x.FDied, factor);
    FTransferIn.copyScaled(x.FTransferIn, factor);
    FTransferOut.copyScaled(x.FTransferOut, factor);
    FFinal.copyScaled(x.FFinal, factor);
}

// Follows the memory order of copyScaledWith, not the key order. The three groups renew themselves
// and the other 28 fields go through renewField, all with the same days, so that the branch and
// its fields agree on the day count by which totals become daily numbers.
void TStockSubData::renew(float days) {
    setOwnDays(days);
    FLact.renew(days);
    FDry.renew(days);
    FAll.renew(days);
    renewField(FBCS, days);
    renewField(FColostrum, days);
    renewField(FDMPot, days);
    renewField(FDMK, days);
    renewField(FDMWaste, days);
    renewField(FMinCov, days);
    renewField(FNumTAD, days);
    renewField(FNumOAD, days);
    renewField(FNumDry, days);
    renewField(FNumMilked, days);
    renewField(FNumZevare, days);
    renewField(FLiveWt, days);
    renewField(FBodyWtGain, days);
    renewField(FGrossMilk, days);
    renewField(FGrossMilkFat, days);
    renewField(FGrossMilkProtein, days);
    renewField(FGrossMilkSolids, days);
    renewField(FMaxMilkers, days);
    renewField(FAgeIn, days);
    renewField(FAgeOut, days);
    renewField(FBought, days);
    renewField(FSold, days);
    renewField(FInitial, days);
    renewField(FBorn, days);
    renewField(FDied, days);
    renewField(FTransferIn, days);
    renewField(FTransferOut, days);
    renewField(FFinal, days);
}

// The fill writes the All number as animals times days times the branch's share, so a branch with
// a share of 0 counts as empty even when the mob has animals.
bool TStockSubData::Any() const {
    return FAll.Number().Daily() > 0.0f;
}

// With 200 animals milked twice a day and 50 once a day the result is 250. The fill takes the
// start of both fields from the group's initial number, and the mean and finish from its total
// number.
float TStockSubData::GetLactCount(TPeriodPos position) const {
    return FNumTAD.DailyAt(position) + FNumOAD.DailyAt(position);
}

float TStockSubData::GetDryCount(TPeriodPos position) const {
    return FNumDry.DailyAt(position);
}

// For example, 50000 opening, 2000 bought, 8000 sold and 49000 closing give 8000 + 49000 - 50000 -
// 2000 = 5000. Births and deaths are not terms of the sum: the weight of an animal that died
// counts as a loss, being in the opening or bought weight but in none of the outgoing ones.
float TStockSubData::LiveWtChange() const {
    return FSold.TotLiveWt() + FFinal.TotLiveWt() + FTransferOut.TotLiveWt() + FAgeOut.TotLiveWt() -
           FInitial.TotLiveWt() - FBought.TotLiveWt() - FTransferIn.TotLiveWt() -
           FAgeIn.TotLiveWt();
}

// The same balance as LiveWtChange on carcass weights; a change to the terms of one belongs in the
// other too.
float TStockSubData::CarcassWtChange() const {
    return FSold.TotCarcWt() + FFinal.TotCarcWt() + FTransferOut.TotCarcWt() + FAgeOut.TotCarcWt() -
           FInitial.TotCarcWt() - FBought.TotCarcWt() - FTransferIn.TotCarcWt() -
           FAgeIn.TotCarcWt();
}

// Looks two levels up: the parent node is the stock data that owns this branch, and that data's
// own parent is either a period or a set.
float TStockSubData::NonEmptyDays() const {
    const TDataNode* data = Parent().Node();
    if (!data) return 0.0f;
    if (const TPeriod* period = data->Parent().Period()) return Any() ? period->Days() : 0.0f;
    const TPeriodSet* set = data->Parent().Set();
    if (!set) return 0.0f;
    // For a set the periods are asked one by one, since the joined number cannot tell which of
    // them were empty. Periods of 10, 20 and 15 days with the middle one empty give 25.
    float days = 0.0f;
    for (int i = 0; i < set->Count(); ++i) {
        const auto* period = dynamic_cast<const TStockPeriod*>(set->GetItem(i));
        // Items that are not stock periods add no days.
        if (!period) continue;
        // Picks the branch of the same location in the period's data, so days on the farm are not
        // mixed with days that include animals off it. Only the yes or no leaves the callback, not
        // a reference to the data.
        const bool any = period->readData([this](const TStockData& periodData) {
            return (FOnFarm ? periodData.OnFarm() : periodData.InclOffFarm()).Any();
        });
        if (any) days += static_cast<float>(period->Days());
    }
    return days;
}

float TStockSubData::GetHeadCount(TPeriodPos position) const {
    return FAll.Number().DailyAt(position);
}

// The fill stores this maximum as a plain head count, not multiplied by days, so it is read as it
// stands instead of as a daily figure.
float TStockSubData::GetMilkerCount(TPeriodPos) const {
    return FMaxMilkers.Value();
}

// Can differ from GetLactCount: the fill takes this number from the lactating group's net number,
// but the twice- and once-a-day numbers from their total numbers.
float TStockSubData::GetCurrentMilkerCount(TPeriodPos position) const {
    return FNumMilked.DailyAt(position);
}

// Lactating and dry animals together, each weighted by its own share in the fill.
float TStockSubData::GetZevareCount(TPeriodPos position) const {
    return FNumZevare.DailyAt(position);
}

// The 'H' denominator is 0 for an empty branch. Other codes go to the base class by its qualified
// name, as an unqualified call would come back here without end.
float TStockSubData::GetDenom(char code) const {
    return code == 'H' ? FAll.Number().Daily() : TDataNode::GetDenom(code);
}

}  // namespace verdane
