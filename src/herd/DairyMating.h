#pragma once

#include "herd/MobEvent.h"
#include "stock/BreedObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TAcquire;
class TBirthSpread;
class TCalvingUtil;
class TDairy;
class TDestMobList;
class THist;
class TMatingHistory;
class TMatingSpread;

// The mating of a dairy mob for one calving year, dated on the mating day; calving follows 279
// days later. Owns its daily mating spread, the retired weekly birth spread, the sire breed, the
// calf destination rules and a histogram cache. Lives in a mob's event list or in a mating
// history. Without a dairy mob above it, it takes the calving-year rule of a new TCalvingUtil
// (January start, seasonal). Children 6-16 follow the event's seven.
class TDairyMating final : public TMobEvent {
public:
    static const ClassInfo& Info;
    explicit TDairyMating(TUndoObject* parent);
    // With the days of the default pattern but not its submissions: its spread as ZeroAll would
    // leave the default one, for a spread cleared at once.
    struct NoneSubmitted {};
    TDairyMating(TUndoObject* parent, NoneSubmitted);
    ~TDairyMating() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    void Change() override;
    bool Any() const override { return true; }
    std::string Caption() const override;
    std::string Description() const override { return "Mating"; }
    TMobEventType EventType() const override { return TMobEventType::etMate2; }
    std::int32_t SortOrder() const override { return 20; }

    TMatingSpread& Spread() const { return *FSpread; }
    TBirthSpread& SpreadNotUsed() const { return *FSpreadNotUsed; }
    TBreedObject& SireBreed() { return FSireBreed; }
    TDestMobList& CalvingMobFemale1() const { return *FCalvingMobFemale1; }
    TDestMobList& CalvingMobMale1() const { return *FCalvingMobMale1; }

    // The carrying purchase's number when UseInitialNum is set, else the stored number.
    std::int32_t NumMated() const;
    void SetNumMated(std::int32_t n);
    // As SetNumMated, for a caller that holds the current NumMated (a run writing many calvings).
    void SetNumMated(std::int32_t n, std::int32_t current);
    std::int32_t StoredNumMated() const { return FNumMated.Value(); }
    bool OnceADay1() const { return FOnceADay1.Value(); }
    void SetOnceADay1(bool on) { FOnceADay1.SetValue(on); }
    bool UseInitialNum() const { return FUseInitialNum.Value(); }
    void SetUseInitialNum(bool on) { FUseInitialNum.SetValue(on); }
    bool Mated() const { return FMated.Value(); }
    void SetMated(bool on) { FMated.SetValue(on); }
    float FixedEmptyPct() const { return FFixedEmptyPct.Value(); }
    void SetFixedEmptyPct(float x);
    bool UseFixedEmptyPct() const { return FUseFixedEmptyPct.Value(); }
    void SetUseFixedEmptyPct(bool on);
    bool UseFixedCalvingNum() const { return FUseFixedCalvingNum.Value(); }
    void SetUseFixedCalvingNum(bool on) { FUseFixedCalvingNum.SetValue(on); }
    float FixedCalvingNum() const { return FFixedCalvingNum.Value(); }
    void SetFixedCalvingNum(float x) { FFixedCalvingNum.SetValue(x); }
    std::int32_t MobCount() const { return FMobCount; }
    void SetMobCount(std::int32_t n) { FMobCount = n; }

    double MatingDate() const { return EventDate(); }
    double CalvingDate() const { return EventDate() + 279; }
    // The event date becomes the date less 279 days.
    void SetCalvingDate(double date) { SetEventDate(date - 279); }
    std::int32_t CalvingDateInt() const;
    std::int32_t PSC() const { return CalvingDateInt(); }
    std::int32_t CalvingMonthCode() const;
    std::int32_t CalvingCalMonth() const;
    std::int32_t CalvingYear() const;
    // Days of the calendar year of the calving date.
    std::int32_t CalvingYearDays() const;
    double EndCalvingDate() const;
    std::int32_t InCalfNum() const;
    // Never below 0.
    std::int32_t EmptyNum() const;
    bool Historical() const;
    // The carrying acquisition's date, else the end of the run.
    double MaxDate() const;
    double MinDate() const;
    std::string MaxDateAsString() const;

    // The history that holds the mating and the acquisition that holds that; null when none.
    TMatingHistory* History() const;
    TAcquire* CarryingAcquisition() const;
    TDairy* DairyMob() const;

    // Scales the calving % to the share of the herd mated, once, when fewer were mated.
    void AdjustEmpties();
    // Daily records from the retired weekly birth spread, for files before 6390.
    void ConvertBirthSpread();
    // The retired birth spread as a histogram of calving weeks for n cows; owned by the mating.
    THist& GetAsHist(float n);

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TDairyMating(TUndoObject* parent, bool submitted);
    const TCalvingUtil& calvingUtil() const;

    TUndoInteger FNumMated{this};
    TUndoBoolean FOnceADay1{this};
    TUndoBoolean FUseInitialNum{this};
    TUndoBoolean FMated{this};
    std::unique_ptr<TBirthSpread> FSpreadNotUsed;
    std::unique_ptr<TMatingSpread> FSpread;
    TBreedObject FSireBreed{this};
    TUndoSingle FFixedEmptyPct{this};
    TUndoBoolean FUseFixedEmptyPct{this};
    std::unique_ptr<TDestMobList> FCalvingMobFemale1;
    std::unique_ptr<TDestMobList> FCalvingMobMale1;
    TUndoBoolean FUseFixedCalvingNum{nullptr};
    TUndoSingle FFixedCalvingNum{nullptr};
    std::int32_t FMobCount = 0;
    std::unique_ptr<THist> FHist;
};

}  // namespace verdane
