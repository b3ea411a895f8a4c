#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

class TBlock;
class TPaddock;
class TPaddockPointerList;

// A dated use of part of a pastoral block: a crop, a nitrogen application or an irrigation. It
// has a first and an inclusive last day, an area, the paddocks of its own block it covers (a
// non-owning list, re-linked after reading) and a band on the block's land map from MapPos1 to
// MapPos2. Owned by one of the block's land-event lists; the block is the list's parent.
// Invariant kept by every kind: MapPos2 == MapPos1 + Area.
class TLandEvent : public TFarmObject {
public:
    explicit TLandEvent(TUndoObject* parent);

    virtual float Area() const = 0;
    virtual double Date1() const = 0;
    virtual double Date2() const = 0;
    virtual std::int32_t Days() const = 0;
    virtual float MapPos1() const = 0;
    virtual float MapPos2() const = 0;
    virtual TPaddockPointerList& Paddocks() const = 0;
    virtual void SetArea(float area) = 0;
    virtual void SetDate1(double date) = 0;
    virtual void SetDate2(double date) = 0;
    virtual void SetDays(std::int32_t days) = 0;
    virtual void SetMapPos1(float position) = 0;
    virtual void SetMapPos2(float position) = 0;

    // The generic copy, then the paddocks re-linked, so a copy in the same block covers the
    // same paddocks.
    void Assign(TUndoObject& source) override;

    std::int32_t DateInt1() const;
    std::int32_t DateInt2() const;
    std::int32_t MonthCode1() const;
    std::int32_t MonthCode2() const;
    // Overlaps the calendar's run range.
    bool InScope() const;
    // Overlaps the display range, or lies wholly outside the run range.
    bool Visible() const;
    bool IncludesDate(std::int32_t day) const;
    bool IncludesPaddock(const TPaddock& paddock) const;
    // Moves the band down when it reaches above the block.
    void EnsureValidMapPos();
    // Same days with overlapping bands, or same band with overlapping days; touching is not
    // overlapping.
    bool Overlays(const TLandEvent& other) const;

    bool Flagged() const { return m_flagged; }
    void SetFlagged(bool flagged) { m_flagged = flagged; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }

    // The block owning the event's list; nullptr outside a block.
    TBlock* Block() const;

protected:
    TLifetimeID FLifetimeID;

private:
    bool m_flagged = false;
};

// A stored first day a land event can hold: a finite day number of the years 1 to 9999, so that
// its days and month codes exist.
bool IsStoredEventDate(double date);
// Raises StoredValueError unless IsStoredEventDate: `kind` names the event ("a crop"), `key` the
// date's key ("date1").
void CheckStoredLandDate(const TLandEvent& event, std::string_view kind, std::string_view key,
                         double date);

// The base of a pastoral block's crop, nitrogen and irrigation lists; the block is its parent.
class TLandEventList : public TFarmList {
public:
    explicit TLandEventList(TUndoObject* parent, const ClassInfo* itemClass = nullptr)
        : TFarmList(parent, itemClass) {}

    TLandEvent* GetEvent(int i) const { return static_cast<TLandEvent*>(GetItem(i)); }
    TBlock* Block() const;

    // Deletes every event starting after the month.
    virtual void DropAfter(std::int32_t code);
    // Deletes every event ending before the month.
    virtual void DropBefore(std::int32_t code) = 0;
    // The first event without paddocks that starts inside the display range.
    TLandEvent* FirstWithNoPaddocks() const;
    void EnsureValidMapPos();
    // Moves the event 10 days later and a thirty-fifth of the block's area up, pass after
    // pass, until it overlays no other event.
    void OffsetIfNecessary(TLandEvent& event);
    // Deletes every event outside the run range.
    void PurgeOutOfRange();

protected:
    // What decides which events are Visible besides the events themselves: the display and run
    // ranges, and the count the plan's blocks move on a change of the plan
    // (TBlocks::TouchVisible). A cached visible list is stale when the key it was built under
    // differs.
    struct RangeKey {
        std::int32_t displayStart = 0;
        std::int32_t displayCount = 0;
        std::int32_t runStart = 0;
        std::int32_t runCount = 0;
        std::uint64_t planTouches = 0;
        bool operator==(const RangeKey&) const = default;
    };
    RangeKey rangeKey() const;

    // Undoable deletes in list order; the same index is tested again after a deletion.
    template <class Doomed>
    void deleteWhere(Doomed doomed) {
        for (int i = 0; i < Count();) {
            if (doomed(*GetEvent(i)))
                DeleteItem(i);
            else
                ++i;
        }
    }
};

}  // namespace verdane
