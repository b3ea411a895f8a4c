#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;
class TCalvingYear;
class TMob;
class TMobList;

enum class TDestMobVerb : std::uint8_t { dmvAll = 0, dmvNumber = 1, dmvDate = 2 };

// Calves one rule sent on one calving date.
struct TWeanDay {
    double Date = 0;
    std::int32_t Weaned = 0;
};

// One calf destination rule: the destination mob's name and which calves it takes (all that are
// left, a number, or those born by a date). The days it took and its Complete flag describe the
// last application only and are never stored. Children: MobName 0, UntilDate 1, Verb 2, Number 3.
class TDestMobRule : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TDestMobRule(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string MobName() const { return FMobName.Value(); }
    void SetMobName(std::string_view name) { FMobName.SetValue(name); }
    double UntilDate() const { return FUntilDate.Value(); }
    void SetUntilDate(double date) { FUntilDate.SetValue(date); }
    TDestMobVerb Verb() const { return static_cast<TDestMobVerb>(FVerb.Value()); }
    void SetVerb(TDestMobVerb verb) { FVerb.SetValue(static_cast<std::uint8_t>(verb)); }
    std::int32_t Number() const { return FNumber.Value(); }
    void SetNumber(std::int32_t n) { FNumber.SetValue(n); }

    int DayCount() const { return static_cast<int>(m_days.size()); }
    const TWeanDay& GetDay(int i) const { return m_days[static_cast<std::size_t>(i)]; }
    void AddCalves(double date, std::int32_t number) { m_days.push_back({date, number}); }
    void ClearDays() { m_days.clear(); }
    std::int32_t Weaned() const;
    // The days in list order up to the first dated after d2.
    std::int32_t GetWeanedInRange(double d1, double d2) const;
    std::string UntilDateAsString() const;
    // Of UntilDate; the run's first month when there is no date.
    std::int32_t MonthCode() const;
    std::string VerbAsString() const;
    // Copies the four stored values.
    void Assign(const TDestMobRule& other);
    using TUndoObject::Assign;

    bool Complete = false;
    bool FNewlyCreated = false;

    // MobName, UntilDate, then from 6341 Verb and Number.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoString FMobName{this};
    TUndoDate FUntilDate{this};
    TUndoByte FVerb{this};
    TUndoInteger FNumber{this};
    std::vector<TWeanDay> m_days;
};

// The ordered calf destination rules of one sex, owned by a dairy mating or, retired, by a mob.
// Applied in order to a calving year's records, each record goes to the first rule that takes
// it. Initialised says whether the rules were set up; it is stored after the rules.
class TDestMobList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TDestMobList(TUndoObject* parent);

    TDestMobRule* GetRule(int i) const { return static_cast<TDestMobRule*>(GetItem(i)); }
    TDestMobRule* LastRule() const { return static_cast<TDestMobRule*>(TUndoList::Last()); }
    // Appends a rule and sets Initialised.
    TDestMobRule* AddRule();
    bool Initialised() const { return FInitialised.Value(); }
    void SetInitialised(bool on) { FInitialised.SetValue(on); }

    std::int32_t Weaned() const;
    std::string LongestMobName() const;
    bool Includes(std::string_view name) const;
    // The rule with the latest UntilDate on or before the date (the first of equals).
    std::string GetMobNameOn(double date) const;
    bool IsEndOfPeriod(double date) const;
    // The mob list of the mob above the list; null outside one.
    TMobList* MobList() const;

    void Assign(const TDestMobList& other);
    // Copies the rules that reach into the owning mating's calving window.
    void Assign1(const TDestMobList& other);
    // Copies the rules a year on, to the mobs that continue theirs in an extended plan.
    void Assign2(const TDestMobList& other);
    // Seasonal defaults: females a 22 % share of the cows to the heifers, the rest to the bobbies.
    void Initialise(bool female, std::int32_t cows, std::string_view bobbyName,
                    std::string_view heiferName);
    // Year-round defaults: a rule per half-year of the run within the year.
    void Initialise2(std::int32_t year, bool female);
    static std::string CalfMobName(std::int32_t month, std::int32_t year, bool female, bool uk);
    // Keeps the rules up to the first take-all rule, adding one when there is none.
    void TidyUp();
    // Gives each record of the sex its destination mob, splitting at number limits.
    void ApplyToCalvingRecords(TCalvingYear& year, bool female);
    void ClearDays();
    void Scale(float factor);
    void Update(std::string_view name, double date);
    void Extend(const TDestMobList& templateList, std::int32_t months);
    void DropBefore(std::int32_t monthCode);
    void DropAfter(std::int32_t monthCode);
    void FindWeanMobs();
    void TidyUpAfterExtend();
    void TouchDestMobs() {}
    // Rules of files before 6341 held the date from which their mob applies.
    void ConvertScheme();

    void SaveSnapshot() override;
    void Purge(double before) override;
    void Undo(double backTo) override;
    std::size_t Size() const override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    // An object of "initialised" then "rules".
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Any; }

private:
    bool isUK() const;
    TDestMobRule& FindOrAddByUntilDate(double date);
    void lastTakesAll();

    TUndoBoolean FInitialised{this};
};

}  // namespace verdane
