#pragma once

#include "Common/UndoList.h"
#include "herd/MobEvent.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;
class TMatingSpread;

// The older once-a-day event: it only flagged a mob as going to once-a-day milking. Still read
// from older files; the event list's legacy reader turns each into a dry-off. Its spread pointer
// refers into the farm's mating spreads.
// Children after the event's seven: ActualPregPct 6, ActualNumberMated 7, ActualPricePerKg 8,
// ActualShearCostPerHead 9, OnceADay 10, CalvingSpread 11.
class TOnceADay1 : public TMobEvent {
public:
    static const ClassInfo& Info;
    explicit TOnceADay1(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Any() const override { return true; }
    // "Reduce 0" when already once a day, else "Reduce " and the lactating head before it.
    std::string Caption() const override;
    std::string Description() const override { return "Drying Off"; }
    TMobEventType EventType() const override { return TMobEventType::etOnceADay; }
    std::int32_t SortOrder() const override { return 20; }
    // A different date also sends a change notice of the event.
    void SetEventDate(double date) override;

    // The setters store only a different value.
    bool OnceADay() const { return FOnceADay.Value(); }
    void SetOnceADay(bool on);
    float ActualPregPct() const { return FActualPregPct.Value(); }
    void SetActualPregPct(float pct);
    std::int32_t ActualNumberMated() const { return FActualNumberMated.Value(); }
    void SetActualNumberMated(std::int32_t n);
    std::int32_t InitialCount() const { return FInitialCount; }
    void SetInitialCount(std::int32_t n);
    bool AlreadyOnceADay() const { return FAlreadyOnceADay; }
    void SetAlreadyOnceADay(bool on) { FAlreadyOnceADay = on; }

    float ModelPregPct() const { return 90.0f; }
    // The actual percentage unless it is 0.
    float BestPregPct() const;
    std::int32_t ModelNumberMated() const { return FInitialCount; }
    std::int32_t BestNumberMated() const;
    // The initial count at the actual percentage, rounded half to even.
    std::int32_t PregNum() const;

    TMatingSpread* CalvingSpread() const;
    void SetCalvingSpread(TMatingSpread* spread);
    TUndoObjectPointer& CalvingSpreadRef() { return FCalvingSpread; }

    // Legacy body after the event's head, in both directions: ActualPregPct, ActualNumberMated,
    // ActualPricePerKg, ActualShearCostPerHead, OnceADay (set first when writing),
    // CalvingSpread. Both readers then resolve the spread, unless the enterprise is importing.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;

private:
    void resolveSpread();

    TUndoSingle FActualPregPct;
    TUndoInteger FActualNumberMated;
    TUndoSingle FActualPricePerKg;
    TUndoSingle FActualShearCostPerHead;
    TUndoBoolean FOnceADay;
    TUndoObjectPointer FCalvingSpread;
    std::int32_t FInitialCount = 0;
    bool FAlreadyOnceADay = false;
};

}  // namespace verdane
