#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/UndoDaily.h"
#include "Common/UndoValues.h"

#include <array>
#include <cstdint>

namespace verdane {

struct ClassInfo;

// What a target's readings by day are worked out from: each calendar month's days in the run
// and its green and stem targets, read once for the days of a run.
struct TTargetMonths {
    std::array<std::int32_t, 12> days{};
    std::array<float, 12> green{};
    std::array<float, 12> stem{};
};

// The target shares of green, stem and dead material of one state of a sward, by month of the
// generic year (codes 1-12, sub-codes 0 or 1-3). Stem is never stored: 100 - green - dead.
// Invariant kept by the setters: dead never falls below 5 and green never rises above 95.
class TPastureTarget : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TPastureTarget(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float GetGreen(int month, int subCode) { return FGreen.GetDailyByMonth(month, subCode); }
    float GetDead(int month, int subCode) { return FDead.GetDailyByMonth(month, subCode); }
    float GetStem(int month, int subCode);
    // A negative green (or NaN) stores nothing and only notifies; otherwise green is capped at
    // 95 and stem is set so that dead stays as it was wherever it can.
    void SetGreen(int month, int subCode, float green);
    // Stem is held to 0..95 and takes its room from green once dead is down to 5.
    void SetStem(int month, int subCode, float stem);
    // The share on a day of a calendar month, linear between month middles; atStart gives the
    // value at the start of the day, else at its end.
    float GreenByDay(int month, int day, bool atStart);
    float StemByDay(int month, int day, bool atStart);
    // The months the readings by day are worked out from, as the target and the run are now;
    // the readings off them answer as GreenByDay and StemByDay while both stay so.
    TTargetMonths Months();
    static float GreenByDay(const TTargetMonths& months, int month, int day, bool atStart);
    static float StemByDay(const TTargetMonths& months, int month, int day, bool atStart);
    // The uncontrolled target of old files, from the owning type's name ("Low", "Medium",
    // "High", later matches overriding earlier ones).
    void SetUncontrolledDefault();

    TDailySingle& Green() { return FGreen; }
    TDailySingle& Dead() { return FDead; }

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    float byDay(int month, int day, bool atStart, bool stem);

    TDailySingle FGreen;
    TDailySingle FDead;
};

// The cover band (kg DM/ha) over which pasture slips out of control.
class TPastureControl : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TPastureControl(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Enabled() const { return FEnabled.Value(); }
    void SetEnabled(bool enabled) { FEnabled.SetValue(enabled); }
    float Cover1() const { return FCover1.Value(); }
    void SetCover1(float cover) { FCover1.SetValue(cover); }
    float Cover2() const { return FCover2.Value(); }
    void SetCover2(float cover) { FCover2.SetValue(cover); }
    // The controlled fraction, 0 to 1, at a cover; 1 everywhere when disabled.
    float CtrlPct(float cover) const;

private:
    TUndoBoolean FEnabled;
    TUndoSingle FCover1;
    TUndoSingle FCover2;
};

// One named pasture type: its controlled and uncontrolled composition targets, the ME quality
// of each part by month, its control band and the switches of the growth model. Owned by the
// farm's pasture type list; pastoral blocks point to it.
class TPastureType : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TPastureType(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TPastureTarget& Controlled() { return FControlled; }
    TPastureTarget& UnControlled() { return FUnControlled; }
    TPastureControl& Control() { return FControl; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }

    float GetQualGreen(int month, int subCode) {
        return FQualGreen.GetDailyByMonth(month, subCode);
    }
    float GetQualDead(int month, int subCode) { return FQualDead.GetDailyByMonth(month, subCode); }
    float GetQualStem(int month, int subCode) { return FQualStem.GetDailyByMonth(month, subCode); }
    // A value of 0 or more is stored; a negative one (or NaN) only notifies.
    void SetQualGreen(int month, int subCode, float quality);
    void SetQualDead(int month, int subCode, float quality);
    void SetQualStem(int month, int subCode, float quality);
    float GetQualCtrl(int month, int subCode);
    float GetQualUnctrl(int month, int subCode);
    // The quality animals select from controlled pasture: parts weighted 0.7 green, 0.2 dead,
    // 0.1 stem by their shares; 10.8 when the weights are all 0.
    float GetQualCtrlDiet(int month, int subCode);
    float CtrlPct(float cover) const { return FControl.CtrlPct(cover); }

    bool System() const { return FSystem.Value(); }
    void SetSystem(bool system) { FSystem.SetValue(system); }
    bool NoLoss() const { return FNoLoss.Value(); }
    void SetNoLoss(bool noLoss) { FNoLoss.SetValue(noLoss); }
    bool NoDecay() const { return FNoDecay.Value(); }
    void SetNoDecay(bool noDecay) { FNoDecay.SetValue(noDecay); }
    bool EditDecay() const { return FEditDecay.Value(); }
    void SetEditDecay(bool editDecay) { FEditDecay.SetValue(editDecay); }

    bool NearEnough(const TPastureType& other) const { return Name() == other.Name(); }
    // Some pastoral block of some plan of the farm points to this type.
    bool IsInUse() const override;
    bool CanDelete() const override { return !IsInUse(); }
    char Code() const override { return 'Y'; }
    // Touches the whole farm first when the type is in use.
    void Change() override;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    float partsQuality(TPastureTarget& target, int month, int subCode);

    TUndoBoolean FSystem;
    TPastureTarget FControlled;
    TPastureTarget FUnControlled;
    TDailySingle FQualGreen;
    TDailySingle FQualDead;
    TDailySingle FQualStem;
    TPastureControl FControl;
    TUndoBoolean FNoLoss;
    TUndoBoolean FNoDecay;
    TLifetimeID FLifetimeID;
    TUndoBoolean FEditDecay;
};

// The farm's pasture types (child "PastureTypes"), created with four built-in types.
class TPastureTypeList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TPastureTypeList(TUndoObject* parent,
                              const ClassInfo* itemClass = &TPastureType::Info);

    // A new type named "Pasture", then "Pasture 2", ..., with the new-type tables.
    TUndoObject* AddItem() override;
    TPastureType* GetPastureType(int index) const;
    // The first type with the other's name, else a new copy of it.
    TPastureType* FindOrCreateMatch(TPastureType& type);
    // Every type in use has both NoLoss and NoDecay; true when none is in use.
    bool NoLoss() const;
    // Clears the list and adds "Irrigated", "North Island", "South Island" and "Kikuyu".
    void LoadDefaults();
    // Touches the whole farm, then notifies.
    void Change() override;
};

}  // namespace verdane
