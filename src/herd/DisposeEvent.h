#pragma once

#include "herd/MobEvent.h"
#include "herd/SaleRule.h"

#include <cstdint>
#include <memory>

namespace verdane {

struct ClassInfo;
class TStability;

// Every event that takes animals out of a mob's running herd by a rule: a sale, a transfer out,
// a death and a dry-off. Holds the sell and keep rules, the rule type that orders the animals,
// the lactation source they are drawn from, and the results the herd run writes back (the
// number disposed and their means, never stored apart from Sold). Never stored as such; the
// event list creates the concrete kinds. Children 6-14 follow the event's seven.
class TDisposeEvent : public TMobEvent {
public:
    static const ClassInfo& Info;
    explicit TDisposeEvent(TUndoObject* parent);
    ~TDisposeEvent() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Any() const override { return Sell().Any(); }
    // Also forgets the actual sold live and carcass weights.
    void Extend(std::int32_t months) override;

    TSaleRule& Sell() const { return *FSell; }
    TSaleRule& Keep() const { return *FKeep; }
    TSaleRuleType RuleType() const { return static_cast<TSaleRuleType>(FRuleType.Value()); }
    void SetRuleType(TSaleRuleType type) { FRuleType.SetValue(static_cast<std::uint8_t>(type)); }
    TSaleSource Source() const { return static_cast<TSaleSource>(FSource.Value()); }
    // Unless the source is the pregnant animals, a calving-date rule type becomes random.
    void SetSource(TSaleSource source);
    bool SellDry() const { return FSellDry.Value(); }
    void SetSellDry(bool on) { FSellDry.SetValue(on); }

    // The sell verb is none or number.
    bool Bounded() const;
    // The sell verb is all and the keep rule is not active.
    bool SellingAll() const;
    bool None() const { return Sold() == 0; }
    std::string RuleAsString() const;

    // The number the herd run disposed of: the mob's whole-mob period list is filled first,
    // which runs the herd when its results are stale (never from inside a run).
    std::int32_t Sold() const;
    // Written by the run: a change is reported to the sales item of the farm root's stability
    // tracker ("Sold Num") before it is stored.
    void SetSold(std::int32_t n);
    // Sets 0 without a report.
    void ClearSold() { FSold.SetValue(0); }

    float ActualSoldLiveWt() const { return FActualSoldLiveWt.Value(); }
    void SetActualSoldLiveWt(float weight) { FActualSoldLiveWt.SetValue(weight); }
    float ActualSoldBCS() const { return FActualSoldBCS.Value(); }
    void SetActualSoldBCS(float score) { FActualSoldBCS.SetValue(score); }
    float ActualSoldCarcassWt() const { return FActualSoldCarcassWt.Value(); }
    void SetActualSoldCarcassWt(float weight) { FActualSoldCarcassWt.SetValue(weight); }
    // The actual value when above 0, else the model's.
    float SoldLiveWt() const;
    float SoldBCS() const;
    float SoldCarcassWt() const;
    float TotalSoldLiveWt() const { return static_cast<float>(Sold()) * SoldLiveWt(); }
    float TotalSoldCarcassWt() const { return static_cast<float>(Sold()) * SoldCarcassWt(); }

    // What the run writes on a disposal; never stored.
    float ModelSoldLiveWt() const { return FModelSoldLiveWt; }
    void SetModelSoldLiveWt(float weight) { FModelSoldLiveWt = weight; }
    float ModelSoldBCS() const { return FModelSoldBCS; }
    void SetModelSoldBCS(float score) { FModelSoldBCS = score; }
    float ModelSoldCarcassWt() const { return FModelSoldCarcassWt; }
    void SetModelSoldCarcassWt(float weight) { FModelSoldCarcassWt = weight; }
    float SoldWeightCV() const { return FSoldWeightCV; }
    void SetSoldWeightCV(float cv) { FSoldWeightCV = cv; }
    float SoldBCSCV() const { return FSoldBCSCV; }
    void SetSoldBCSCV(float cv) { FSoldBCSCV = cv; }
    std::int32_t Kept() const { return FKept; }
    void SetKept(std::int32_t n) { FKept = n; }
    std::int32_t AvgLactDay() const { return FAvgLactDay; }
    void SetAvgLactDay(std::int32_t day) { FAvgLactDay = day; }
    std::int32_t SoldOnFarm() const { return FSoldOnFarm; }
    void SetSoldOnFarm(std::int32_t n) { FSoldOnFarm = n; }
    bool IsLactating() const { return FIsLactating; }
    void SetIsLactating(bool on) { FIsLactating = on; }

    // A dairy mob, not mixed-age, at most 12 months old at the event.
    bool IsDairyCalf() const;
    // Lactating head before the event less those after it.
    std::int32_t LactNum() const { return PreLactNum() - PostLactNum(); }
    // Sell and keep rules of other verbs become fixed numbers: the number sold and kept.
    void Simplify();
    // Number rules get their amount times the factor, rounded.
    void Scale(float factor);

    // From 6128: the actual live weight (or, for a works sale of grown stock, the carcass
    // weight), rule type, sell rule, keep rule (from 6395), sell-dry flag (from 6109), number
    // sold (from 6353) and source (from 6362), then the fix-ups of retired values. Earlier
    // files keep a kind's own layout.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

protected:
    // Whether the legacy form holds the carcass weight in the live weight's place.
    virtual bool writesCarcassWt() const { return false; }
    // The fix-ups of retired rule types and verbs after a legacy read.
    void fixRetiredRules();

private:
    TUndoSingle FActualSoldLiveWt;
    TUndoSingle FActualSoldBCS;
    TUndoSingle FActualSoldCarcassWt;
    TUndoByte FRuleType;
    std::unique_ptr<TSaleRule> FSell;
    std::unique_ptr<TSaleRule> FKeep;
    TUndoBoolean FSellDry;
    TUndoInteger FSold;
    TUndoByte FSource;

    float FModelSoldLiveWt = 0;
    float FModelSoldBCS = 0;
    float FModelSoldCarcassWt = 0;
    float FSoldWeightCV = 0;
    float FSoldBCSCV = 0;
    std::int32_t FKept = 0;
    std::int32_t FAvgLactDay = 0;
    std::int32_t FSoldOnFarm = 0;
    bool FIsLactating = false;
};

// The farm root's stability tracker above an object, or nullptr outside a root.
TStability* StabilityOf(const TUndoObject& object);

}  // namespace verdane
