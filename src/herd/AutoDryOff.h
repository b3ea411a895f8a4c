#pragma once

#include "Common/OptionalValues.h"
#include "Common/UndoObject.h"
#include "herd/MobEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;

// One automatic dry-off of a run: the cows the herd dried off on a check day with their mean
// lactation and pregnancy days. Never stored and never in the mob's event list.
class TAutoDryOffEvent : public TMobEvent {
public:
    static const ClassInfo& Info;
    explicit TAutoDryOffEvent(TUndoObject* parent) : TMobEvent(parent) {}

    bool CanDelete() const override { return false; }
    std::string Caption() const override { return "Dry Off " + std::to_string(FNumber); }
    TMobEventType EventType() const override { return TMobEventType::etAutoDryOff; }
    std::int32_t SortOrder() const override { return 20; }

    std::int32_t Number() const { return FNumber; }
    void SetNumber(std::int32_t n) { FNumber = n; }
    float AvgLactDay() const { return FAvgLactDay; }
    void SetAvgLactDay(float day) { FAvgLactDay = day; }
    float AvgPregDay() const { return FAvgPregDay; }
    void SetAvgPregDay(float day) { FAvgPregDay = day; }

private:
    std::int32_t FNumber = 0;
    float FAvgLactDay = 0;
    float FAvgPregDay = 0;
};

// The dry-offs of the latest run; its change notification is suppressed from creation, so that
// filling it during a run never touches the farm.
class TAutoDryOffEventList : public TUndoObject {
public:
    explicit TAutoDryOffEventList(TUndoObject* parent);
    ~TAutoDryOffEventList() override;

    TAutoDryOffEvent* Add();
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    TAutoDryOffEvent* GetDryOff(int index) const {
        return FList.at(static_cast<std::size_t>(index)).get();
    }

private:
    std::vector<std::unique_ptr<TAutoDryOffEvent>> FList;
};

// A dairy mob's automatic dry-off settings (days before calving, days after calving) and the
// dry-offs of its latest run. Owned by the dairy mob as its child "AutoDryOff". Empty until a
// tagged read has read it.
class TAutoDryOff : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TAutoDryOff(TUndoObject* parent);
    ~TAutoDryOff() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMissingInteger& DaysBeforeCalving() { return FDaysBeforeCalving; }
    const TMissingInteger& DaysBeforeCalving() const { return FDaysBeforeCalving; }
    TMissingInteger& DaysAfterCalving() { return FDaysAfterCalving; }
    const TMissingInteger& DaysAfterCalving() const { return FDaysAfterCalving; }
    TAutoDryOffEventList& Events() const { return *FEvents; }
    bool Empty() const { return FEmpty; }
    bool Active() const { return FDaysBeforeCalving.Exists() || FDaysAfterCalving.Exists(); }

    void ReadStream2(MemoryStream& s) override;

private:
    TMissingInteger FDaysBeforeCalving;
    TMissingInteger FDaysAfterCalving;
    std::unique_ptr<TAutoDryOffEventList> FEvents;
    bool FEmpty = true;
};

}  // namespace verdane
