/*
 * Holds what the disposal kinds share: the sell and keep rules, the rule type and source, and the
 * results a herd run writes back. Sold() first asks the mob's period list for up-to-date results,
 * while the weight getters return whatever is held at that moment. Changing a rule makes the
 * results stale, so code needing both must read the results first, as Simplify does. The legacy
 * stream form is positional, and reading it ends by turning retired rule values into current ones.
 */
#include "herd/DisposeEvent.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/FarmData.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "model/Stability.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

namespace verdane {

const ClassInfo& TDisposeEvent::Info = RegisterClass<TDisposeEvent>("TDisposeEvent", 'T');

TStability* StabilityOf(const TUndoObject& object) {
    TFarmData* root = const_cast<TUndoObject&>(object).GetAncestor<TFarmData>();
    return root ? &root->Stability() : nullptr;
}

TDisposeEvent::TDisposeEvent(TUndoObject* parent)
    : TMobEvent(parent),
      FActualSoldLiveWt(this),
      FActualSoldBCS(this),
      FActualSoldCarcassWt(this),
      FRuleType(this),
      FSell(std::make_unique<TSaleRule>(this)),
      FKeep(std::make_unique<TSaleRule>(this)),
      FSellDry(this),
      FSold(this),
      FSource(this) {
    const TMob* mob = Mob();
    // A mixed-age mob starts with random selection; any other mob, or no mob at all, starts with
    // selection above a weight.
    SetRuleType(mob && mob->MixedAge() ? TSaleRuleType::rtRandom : TSaleRuleType::rtAboveWt);
    FSell->SetVerb(TSaleVerb::svNumber);
    FSell->SetActive(true);
    FSellDry.SetValue(true);
}

TDisposeEvent::~TDisposeEvent() = default;

const ChildTable& TDisposeEvent::Children() {
    // Built on the first call, so the base table it extends is ready by then.
    static const ChildTable table(
        TMobEvent::Children(),
        {{"ActualSoldLiveWt", 6, &ChildOf<&TDisposeEvent::FActualSoldLiveWt>},
         {"ActualSoldBCS", 7, &ChildOf<&TDisposeEvent::FActualSoldBCS>},
         {"ActualSoldCarcassWt", 8, &ChildOf<&TDisposeEvent::FActualSoldCarcassWt>},
         {"RuleType", 9, &ChildOf<&TDisposeEvent::FRuleType>},
         {"Sell", 10, &ChildOf<&TDisposeEvent::FSell>},
         {"Keep", 11, &ChildOf<&TDisposeEvent::FKeep>},
         {"SellDry", 12, &ChildOf<&TDisposeEvent::FSellDry>},
         {"Sold", 13, &ChildOf<&TDisposeEvent::FSold>},
         {"Source", 14, &ChildOf<&TDisposeEvent::FSource>}});
    return table;
}

// With both actual weights at 0, the getters fall back to the model's figures for the moved event.
void TDisposeEvent::Extend(std::int32_t months) {
    TMobEvent::Extend(months);
    FActualSoldLiveWt.SetValue(0);
    FActualSoldCarcassWt.SetValue(0);
}

void TDisposeEvent::SetSource(TSaleSource source) {
    FSource.SetValue(static_cast<std::uint8_t>(source));
    const TSaleRuleType type = RuleType();
    // Early and late rule types hold only for the pregnant source, so moving to another source
    // must replace them.
    if (source != TSaleSource::dpsPreg &&
        (type == TSaleRuleType::rtEarly || type == TSaleRuleType::rtLate))
        SetRuleType(TSaleRuleType::rtRandom);
}

bool TDisposeEvent::Bounded() const {
    return FSell->Verb() == TSaleVerb::svNone || FSell->Verb() == TSaleVerb::svNumber;
}

bool TDisposeEvent::SellingAll() const {
    return FSell->Verb() == TSaleVerb::svAll && !FKeep->Active();
}

std::string TDisposeEvent::RuleAsString() const {
    return Any() ? FSell->AsString() : std::string("None");
}

// Without a mob there is no run to ask for, and the last stored number is returned.
std::int32_t TDisposeEvent::Sold() const {
    if (const TMob* mob = Mob()) mob->MobPeriods().AllUnits().ForceRun(false);
    return FSold.Value();
}

void TDisposeEvent::SetSold(std::int32_t n) {
    // Reads the field rather than Sold(), which would ask for a herd run while a result is being
    // written.
    const std::int32_t current = FSold.Value();
    if (n == current) return;
    if (TStability* stability = StabilityOf(*this))
        stability->Sales().AnalyseDifference(Mob(), DateInt(), "Sold Num",
                                             static_cast<float>(current), static_cast<float>(n));
    FSold.SetValue(n);
}

// An actual weight of 0 counts as not entered: with 0 actual and 450 from the model, the result is
// 450.
float TDisposeEvent::SoldLiveWt() const {
    return ActualSoldLiveWt() > 0 ? ActualSoldLiveWt() : FModelSoldLiveWt;
}

float TDisposeEvent::SoldBCS() const {
    return ActualSoldBCS() > 0 ? ActualSoldBCS() : FModelSoldBCS;
}

float TDisposeEvent::SoldCarcassWt() const {
    return ActualSoldCarcassWt() > 0 ? ActualSoldCarcassWt() : FModelSoldCarcassWt;
}

bool TDisposeEvent::IsDairyCalf() const {
    const TMob* mob = Mob();
    return mob && mob->Species() == TSpecies::spDairy && !mob->MixedAge() &&
           mob->GetAgeByDate(EventDate()) <= 12;
}

void TDisposeEvent::Simplify() {
    auto simple = [](const TSaleRule& rule) {
        return rule.Verb() == TSaleVerb::svNone || rule.Verb() == TSaleVerb::svNumber;
    };
    // Rules already fixed need no results, so this return also avoids a herd run.
    if (simple(*FSell) && simple(*FKeep)) return;
    // Read before any rule changes: a changed rule makes the results stale, and reading Sold
    // then would run the herd with the half-simplified rules.
    const std::int32_t sold = Sold();
    // Taken after Sold(), whose run may refresh it. If 120 were sold and 30 kept, a sell-all rule
    // becomes number 120 and a keep rule of another verb becomes number 30.
    const std::int32_t kept = FKept;
    if (!simple(*FSell)) {
        FSell->SetVerb(TSaleVerb::svNumber);
        FSell->SetNumber(sold);
    }
    if (!simple(*FKeep)) {
        FKeep->SetVerb(TSaleVerb::svNumber);
        FKeep->SetNumber(kept);
    }
}

// Each rule is rounded by itself: an amount of 41 at factor 0.25 gives 10.25, stored as 10.
void TDisposeEvent::Scale(float factor) {
    for (TSaleRule* rule : {FSell.get(), FKeep.get()})
        if (rule->Verb() == TSaleVerb::svNumber)
            rule->SetNumber(static_cast<std::int32_t>(Round(rule->Amount() * factor)));
}

void TDisposeEvent::fixRetiredRules() {
    if (RuleType() == TSaleRuleType::rtEmptyNotUsed) {
        FSource.SetValue(static_cast<std::uint8_t>(TSaleSource::dpsEmpty));
        SetRuleType(TSaleRuleType::rtRandom);
    }
    // The keep rule takes the old number and keeps its own active flag, so an inactive one
    // stays ignored and the converted disposal takes the whole mob.
    if (FSell->Verb() == TSaleVerb::svDownToNotUsed) {
        FKeep->SetVerb(TSaleVerb::svNumber);
        FKeep->SetNumber(FSell->Number());
        FSell->SetVerb(TSaleVerb::svAll);
    }
    // Files too old to hold a source still need the pregnant one for these rule types, so it is
    // set here directly.
    if (RuleType() == TSaleRuleType::rtEarly || RuleType() == TSaleRuleType::rtLate)
        FSource.SetValue(static_cast<std::uint8_t>(TSaleSource::dpsPreg));
}

void TDisposeEvent::WriteStream(MemoryStream& s) {
    TMobEvent::WriteStream(s);
    if (writesCarcassWt())
        FActualSoldCarcassWt.WriteStream(s);
    else
        FActualSoldLiveWt.WriteStream(s);
    // From here on the order must match ReadStream, since values carry no names.
    FRuleType.WriteStream(s);
    FSell->WriteStream(s);
    FKeep->WriteStream(s);
    FSellDry.WriteStream(s);
    FSold.WriteStream(s);
    FSource.WriteStream(s);
}

void TDisposeEvent::ReadStream(MemoryStream& s) {
    TMobEvent::ReadStream(s);
    const std::int16_t v = ReadFileVersion();
    // Leaves the fields below as they were, with only the base event read.
    if (v < 6128) return;
    FActualSoldLiveWt.ReadStream(s);
    FActualSoldCarcassWt.SetValue(0);
    FRuleType.ReadStream(s);
    FSell->ReadStream(s);
    // A value missing from an older file keeps its present setting: version 6360 supplies the
    // number sold, but neither a keep rule nor a source.
    if (v > 6394) FKeep->ReadStream(s);
    if (v > 6108) FSellDry.ReadStream(s);
    if (v > 6352) FSold.ReadStream(s);
    if (v > 6361) FSource.ReadStream(s);
    // Must come last, because it judges the rule type, both rules and the source together.
    fixRetiredRules();
}

}  // namespace verdane
