/*
 * Passes each change to a diet on to its pasture, supplement and deficit intakes alike. The total
 * and net fields are caches made and refilled inside const getters, so merging and copying leave
 * them alone. The two shares are ratios that merging re-weights from the intakes as they stand,
 * before those are added together. The methods ending in With take tree facts built once by the
 * caller and hand them to all three intakes.
 */
#include "model/DietField.h"

#include "model/FieldRenew.h"
#include "platform/rtl/Strings.h"

#include <string>

namespace verdane {

namespace {

float eatenDM(const TIntakeField& intake, bool daily) {
    const TSimpleField1& dm = intake.Eaten().DM();
    return daily ? dm.Daily() : dm.Total();
}

void sumInto(TSimpleField1& target, const TSimpleField1& a, const TSimpleField1& b) {
    target.SetTotal(a.Total() + b.Total());
    target.setStoredPerGrazeHa1(a.PerGrazeHa1() + b.PerGrazeHa1());
}

}  // namespace

TDietField::TDietField(TDataParent parent)
    : TDataNode(parent), FPasture(this), FSupplement(this), FDeficit(this) {}

// The same object is returned each time with its values overwritten, so a reference kept from an
// earlier request shows the later sums. Eaten DM of 6 from pasture and 2 from supplement gives 8.
TIntakeField& TDietField::Total() const {
    if (!FTotal) {
        FTotal = std::make_unique<TIntakeField>(this);
        FTotal->SetDays(GetDays());
    }
    for (TIntakeUtil util : {TIntakeUtil::iuEaten, TIntakeUtil::iuRemoved}) {
        TIntakeSubField& total = *FTotal->GetByCode(util);
        const TIntakeSubField& pasture = *FPasture.GetByCode(util);
        const TIntakeSubField& supplement = *FSupplement.GetByCode(util);
        sumInto(total.ME(), pasture.ME(), supplement.ME());
        sumInto(total.DM(), pasture.DM(), supplement.DM());
    }
    // Repeated outside the creation branch so that a total made earlier follows the diet's present
    // day count.
    FTotal->SetDays(GetDays());
    return *FTotal;
}

TSimpleField& TDietField::NetX() const {
    if (!FNet) {
        FNet = std::make_unique<TSimpleField>(this);
        FNet->SetDays(GetDays());
    }
    const float net = FPasture.Eaten().StdDM().Total();
    FNet->SetTotal(net < 0.0f ? 0.0f : net);
    return *FNet;
}

float TDietField::GetTotDMEaten(bool daily) const {
    return eatenDM(FPasture, daily) + eatenDM(FSupplement, daily);
}

float TDietField::GetTotSuppDM(bool daily) const {
    return eatenDM(FSupplement, daily);
}

// With demandMet 0.75 and a pasture ME total of 200, the ME deficit is 50. Earlier deficit totals
// are replaced, not added to, so a second call on the same pasture gives the same result.
void TDietField::CalculateDeficits(float demandMet) {
    const double unmet = 1.0 - static_cast<double>(demandMet);
    for (TIntakeUtil util : {TIntakeUtil::iuEaten, TIntakeUtil::iuRemoved}) {
        TIntakeSubField& deficit = *FDeficit.GetByCode(util);
        const TIntakeSubField& pasture = *FPasture.GetByCode(util);
        deficit.ME().SetTotal(static_cast<float>(pasture.ME().Total() * unmet));
        deficit.DM().SetTotal(static_cast<float>(pasture.DM().Total() * unmet));
    }
}

void TDietField::SetDays(float days) {
    TDataNode::SetDays(days);
    FPasture.SetDays(days);
    FSupplement.SetDays(days);
    FDeficit.SetDays(days);
    if (FTotal) FTotal->SetDays(days);
    if (FNet) FNet->SetDays(days);
}

// Averages the shares of both diets, weighted by dry matter: 6 eaten at a main share of 0.5 and 2
// at 1.0 give (3 + 2) / 8 = 0.625. Without any dry matter to weigh by, the old share stays and no
// division by 0 occurs.
void TDietField::updateShares(const TDietField& x, bool daily) {
    const float eaten = GetTotDMEaten(daily) + x.GetTotDMEaten(daily);
    if (eaten > 0.0f) FMainPct = (GetMainDMEaten(daily) + x.GetMainDMEaten(daily)) / eaten;
    const float supplement = GetTotSuppDM(daily) + x.GetTotSuppDM(daily);
    if (supplement > 0.0f)
        FBoughtPct = (GetBoughtSuppDM(daily) + x.GetBoughtSuppDM(daily)) / supplement;
}

void TDietField::AddFrom(const TDataNode& source) {
    const auto& x = sameKind<TDietField>(source);
    addFromWith(x, TRootFacts(*this), TRootFacts(x));
}

void TDietField::addFromWith(const TDietField& source, const TRootFacts& facts,
                             const TRootFacts& sourceFacts) {
    // Has to come before the intakes are added: afterwards this diet's amounts would already
    // contain the source's, which would then be counted twice. The weights here are daily amounts.
    updateShares(source, true);
    FPasture.addFromWith(source.FPasture, facts, sourceFacts);
    FSupplement.addFromWith(source.FSupplement, facts, sourceFacts);
    FDeficit.addFromWith(source.FDeficit, facts, sourceFacts);
}

void TDietField::AddAdjacent(const TDataNode& source, bool, bool) {
    const auto& x = sameKind<TDietField>(source);
    addAdjacentWith(x, TRootFacts(*this), TRootFacts(x));
}

void TDietField::addAdjacentWith(const TDietField& x, const TRootFacts& facts,
                                 const TRootFacts& sourceFacts) {
    // Totals are the weights here, so each period counts by its whole amount rather than its daily
    // rate. As in addFromWith, this precedes the merging.
    updateShares(x, false);
    FPasture.addAdjacentWith(x.FPasture, facts, sourceFacts);
    FSupplement.addAdjacentWith(x.FSupplement, facts, sourceFacts);
    FDeficit.addAdjacentWith(x.FDeficit, facts, sourceFacts);
}

void TDietField::Clear() {
    FPasture.Clear();
    FSupplement.Clear();
    FDeficit.Clear();
}

void TDietField::renew(float days) {
    setOwnDays(days);
    // Days are stored level by level with setOwnDays; only the ME and DM leaves are cleared, as
    // they hold the amounts.
    for (TIntakeField* intake : {&FPasture, &FSupplement, &FDeficit}) {
        intake->setOwnDays(days);
        for (TIntakeSubField* part : {&intake->Eaten(), &intake->Removed()}) {
            part->setOwnDays(days);
            for (TSimpleField1* leaf : {&part->ME(), &part->DM()}) renewField(*leaf, days);
        }
    }
    if (FTotal) FTotal->SetDays(days);
    if (FNet) FNet->SetDays(days);
    FMainPct = 0.0f;
    FBoughtPct = 0.0f;
}

void TDietField::CopyFrom(const TDataNode& source) {
    const auto& x = sameKind<TDietField>(source);
    FPasture.CopyFrom(x.FPasture);
    FSupplement.CopyFrom(x.FSupplement);
    FDeficit.CopyFrom(x.FDeficit);
    FMainPct = x.FMainPct;
    FBoughtPct = x.FBoughtPct;
}

void TDietField::CopyScaledFrom(const TDataNode& source, float factor) {
    copyScaledWith(sameKind<TDietField>(source), factor, TRootFacts(source));
}

void TDietField::copyScaledWith(const TDietField& source, float factor,
                                const TRootFacts& sourceFacts) {
    FPasture.copyScaledWith(source.FPasture, factor, sourceFacts);
    FSupplement.copyScaledWith(source.FSupplement, factor, sourceFacts);
    FDeficit.copyScaledWith(source.FDeficit, factor, sourceFacts);
    // The factor leaves ratios alone: a share of 0.4 stays 0.4 when the intakes double.
    FMainPct = source.FMainPct;
    FBoughtPct = source.FBoughtPct;
}

void TDietField::KeepFirst(float days) {
    FPasture.KeepFirst(days);
    FSupplement.KeepFirst(days);
    FDeficit.KeepFirst(days);
}

void TDietField::KeepLast(float days) {
    FPasture.KeepLast(days);
    FSupplement.KeepLast(days);
    FDeficit.KeepLast(days);
}

void TDietField::ScaleBy(float factor) {
    FPasture.ScaleBy(factor);
    FSupplement.ScaleBy(factor);
    FDeficit.ScaleBy(factor);
}

// The base gets the whole key first, and its answer stands unless the head names a part. A
// matching part then decides the result, even when it finds nothing under the rest of the key.
bool TDietField::StringByName(std::string_view key, std::string& output) const {
    bool found = TDataNode::StringByName(key, output);
    std::string head;
    std::string rest;
    SplitString(key, head, rest);
    const std::string name = UpperCase(head);
    if (name == "PASTURE")
        found = FPasture.StringByName(rest, output);
    else if (name == "SUPPLEMENT")
        found = FSupplement.StringByName(rest, output);
    else if (name == "DEFICIT")
        found = FDeficit.StringByName(rest, output);
    else if (name == "TOTAL")
        found = Total().StringByName(rest, output);
    else if (name == "NET")
        found = NetX().StringByName(rest, output);
    return found;
}

// The suffixes are the names StringByName accepts, so renaming a part means changing both methods.
void TDietField::ListAllColumns(std::ostream& file, std::string_view prefix,
                                std::string_view filter, bool compact) const {
    const std::string base(prefix);
    FPasture.ListAllColumns(file, base + ".Pasture", filter, compact);
    FSupplement.ListAllColumns(file, base + ".Supplement", filter, compact);
    FDeficit.ListAllColumns(file, base + ".Deficit", filter, compact);
    Total().ListAllColumns(file, base + ".Total", filter, compact);
    NetX().ListAllColumns(file, base + ".Net", filter, compact);
}

}  // namespace verdane
