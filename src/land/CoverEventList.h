#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class MemoryStream;

// How the covers of a day were gathered; stored as a byte.
enum class TCoverMethod2 : std::uint8_t {
    cmVisual = 0,
    cmPlateMeter = 1,
    cmCDAX = 2,
    cmCSV = 3,
    cmFeedReader = 4,
    cmDadoRadeza = 5,
};

// One day of cover measurement on a plan: how the covers were gathered, their outside source,
// whether the pasture model uses them and the height-to-mass calibration of the day. Heights are
// in mm, covers in kg DM/ha.
class TCoverEvent : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCoverEvent(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'q'; }

    std::int32_t Date() const { return FDate.Value(); }
    void SetDate(std::int32_t day) { FDate.SetValue(static_cast<std::uint16_t>(day)); }
    TCoverMethod2 Method() const { return static_cast<TCoverMethod2>(FMethod.Value()); }
    void SetMethod(TCoverMethod2 method) { FMethod.SetValue(static_cast<std::uint8_t>(method)); }
    std::uint8_t EventSource() const { return FEventSource.Value(); }
    void SetEventSource(std::uint8_t source) { FEventSource.SetValue(source); }
    bool Active() const { return FActive.Value(); }
    void SetActive(bool on) { FActive.SetValue(on); }
    bool NewlyCreated() const { return FNewlyCreated; }
    void SetNewlyCreated(bool on) { FNewlyCreated = on; }

    // The stored value when it is 0 or more, else the default of the date's calendar month.
    float Slope() const;
    float Intercept() const;
    // Stored unchanged; a negative value means unset.
    void SetSlope(float slope) { FSlope.SetValue(slope); }
    void SetIntercept(float intercept) { FIntercept.SetValue(intercept); }
    // Below a height of 10 the straight line through the origin and the cover at 10, above it
    // the line of slope and intercept; each is the other's inverse.
    float HeightToMass(float height) const;
    float MassToHeight(float mass) const;

    // The source's name in the data-source dictionary; stored as its code there, a text the
    // dictionary does not know as itself.
    std::string Source() const;
    void SetSource(std::string_view name);
    std::string DisplaySource() const;
    // "From " and the display source, or empty.
    std::string FromDisplaySource() const;

    TLifetimeID& LifetimeID() { return FLifetimeID; }

    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    TUndoWordDate FDate;
    TUndoByte FMethod;
    TUndoByte FEventSource;
    TUndoSingle FSlope;
    TUndoSingle FIntercept;
    TUndoString FSource;
    TLifetimeID FLifetimeID;
    TUndoBoolean FActive;
    bool FNewlyCreated = false;
};

// A plan's cover events, in the order added until sorted. Look-ups scan in list order.
class TCoverEventList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TCoverEventList(TUndoObject* parent);

    TCoverEvent* GetEvent(int index) const { return static_cast<TCoverEvent*>(GetItem(index)); }
    // True from creation until the list is read from the tagged or JSON form.
    bool Empty() const { return FEmpty; }

    TCoverEvent* GetByDate(std::int32_t day) const;
    bool GetAnyOn(std::int32_t day) const { return GetByDate(day) != nullptr; }
    // The day's first event; a new one with default values dated `day` when it has none.
    TCoverEvent* FindOrCreateOn(std::int32_t day);
    // An event in month `code` and its third `sub` (0: any day).
    bool GetAnyByMonth(std::int32_t code, std::int32_t sub) const;
    // An event on the last day of that month part.
    bool GetAnyByEndMonth(std::int32_t code, std::int32_t sub) const;
    // False when an event lies in that third or a later one of the month (any for `sub` 0), or in
    // the following month.
    bool GetCanEditGrowth(std::int32_t code, std::int32_t sub) const;
    // The latest event date; 0 when there is none.
    std::int32_t MostRecentDate() const;
    // The latest event date before `day` (before or on it for the second); 0 when none.
    std::int32_t GetMostRecentDateBefore(std::int32_t day) const;
    std::int32_t GetMostRecentDateBefore1(std::int32_t day) const;
    // The latest event date before `day` and not before the run's start; the day before the
    // run's start when there is none.
    std::int32_t GetPreviousDate(std::int32_t day) const;
    bool AnyInDisplay() const;

    // Deletes the first event of the day other than `except` (which may be null).
    void DeleteOn(std::int32_t day, const TCoverEvent* except);
    // Deletes the first event of the day from that outside source.
    void DeleteOn1(std::int32_t day, std::uint8_t source);
    void DeleteByDate(std::int32_t day);
    // The events of the new day give way to those of the old, which are re-dated.
    void ChangeDate(std::int32_t oldDate, std::int32_t newDate);
    // Keeps only the events of the run's start date.
    void ClearExceptInitial();
    // Whole years; a day past the end of its month falls to the month's last day.
    void MoveYear(int years);
    void SortByDate();

    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    // The events whose date satisfies `test`, the latest date among them; 0 when none.
    template <class Test>
    std::int32_t latestWhere(Test test) const;

    bool FEmpty = true;
};

}  // namespace verdane
