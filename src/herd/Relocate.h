#pragma once

#include "herd/MobEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;

enum class TRelocateDirection : std::uint8_t { rdSendOff = 0, rdBringBack = 1, rdSetTo = 2 };
enum class TRelocateMeasure : std::uint8_t {
    rmNone = 0,
    rmNumber = 1,
    rmPctDries = 2,
    rmPctTotal = 3,
    rmAll = 4
};

// Sends part of a mob off the farm to graze elsewhere, brings animals back, or sets the number
// away; the animals stay in the mob. The run writes what it moved; an automatic relocation (made
// by the run's return of calvers) cannot be deleted.
// Children after the event's seven: Direction 6, Measure 7, Value 8.
class TRelocate : public TMobEvent {
public:
    static const ClassInfo& Info;
    explicit TRelocate(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Any() const override { return true; }
    bool CanDelete() const override { return !FAuto; }
    // "Send Off ", "Bring Back " or "Set to " and the number moved.
    std::string Caption() const override;
    std::string Description() const override { return "Relocation"; }
    TMobEventType EventType() const override { return TMobEventType::etRelocate; }
    std::int32_t SortOrder() const override { return 50; }

    TRelocateDirection Direction() const {
        return static_cast<TRelocateDirection>(FDirection.Value());
    }
    void SetDirection(TRelocateDirection d) { FDirection.SetValue(static_cast<std::uint8_t>(d)); }
    TRelocateMeasure Measure() const { return static_cast<TRelocateMeasure>(FMeasure.Value()); }
    void SetMeasure(TRelocateMeasure m) { FMeasure.SetValue(static_cast<std::uint8_t>(m)); }
    // Head, or a percentage of the dry cows or of all animals.
    float Value() const { return FValue.Value(); }
    void SetValue(float x) { FValue.SetValue(x); }
    // Send off, measure none, value 0 and nothing moved.
    void Clear();

    // Written by the run; never stored.
    std::int32_t NumMoved() const { return FNumMoved; }
    void SetNumMoved(std::int32_t n) { FNumMoved = n; }
    std::int32_t OffFarmDry() const { return FOffFarmDry; }
    void SetOffFarmDry(std::int32_t n) { FOffFarmDry = n; }
    std::int32_t OffFarmLact() const { return FOffFarmLact; }
    void SetOffFarmLact(std::int32_t n) { FOffFarmLact = n; }
    std::int32_t OffFarmTot() const { return FOffFarmDry + FOffFarmLact; }
    float LiveWt() const { return FLiveWt; }
    void SetLiveWt(float kg) { FLiveWt = kg; }
    float TotLiveWt() const { return static_cast<float>(FNumMoved) * FLiveWt; }
    float CarcWt() const;
    float TotCarcWt() const { return static_cast<float>(FNumMoved) * CarcWt(); }
    bool Auto() const { return FAuto; }
    void SetAuto(bool on) { FAuto = on; }

    // Legacy body after the event's head: Direction (from 6518), Measure, Value.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoByte FDirection;
    TUndoByte FMeasure;
    TUndoSingle FValue;
    std::int32_t FNumMoved = 0;
    std::int32_t FOffFarmDry = 0;
    std::int32_t FOffFarmLact = 0;
    float FLiveWt = 0;
    bool FAuto = false;
};

// The relocations the dairy mob's run makes itself (the automatic return of calvers). Owned by
// the dairy mob; never stored, with change notification suppressed from creation, so filling it
// during a run never touches the farm.
class TAutoRelocateList : public TUndoObject {
public:
    explicit TAutoRelocateList(TUndoObject* parent);
    ~TAutoRelocateList() override;

    // A new relocation owned by the list, appended.
    TRelocate* Add();
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    TRelocate* GetEvent(int index) const { return FList.at(static_cast<std::size_t>(index)).get(); }

private:
    std::vector<std::unique_ptr<TRelocate>> FList;
};

}  // namespace verdane
