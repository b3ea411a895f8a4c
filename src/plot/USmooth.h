#pragma once

#include "platform/canvas/Color.h"
#include "plot/SmoothInterval.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace verdane {

class TCalendar;
class TSmoothLineList;

// One point of a daily series: a day number, a value and the colour it is drawn in.
class TSmoothDay {
public:
    std::int32_t DateInt = 0;
    float Value = 0.0f;
    TColor Color = 0;

    // Year x 100 + month of DateInt.
    std::int32_t MonthCode() const;
    // MonthCode x 10 + the third of the month: 1 for days 1-10, 2 for 11-20, 3 from the 21st.
    std::int32_t TenDayCode() const;
};

// The points of one series in the order added; owns them. Points keep their address until the
// list is cleared, so periods may refer to them.
class TSmoothDayList {
public:
    TSmoothDayList() = default;
    ~TSmoothDayList();
    TSmoothDayList(const TSmoothDayList&) = delete;
    TSmoothDayList& operator=(const TSmoothDayList&) = delete;

    // A new point of all zeros, appended.
    TSmoothDay& Add();
    // Frees the points, last first.
    void Clear();
    // Raises the list-index error outside 0 to Count - 1.
    TSmoothDay& GetDay(int i) const;
    int Count() const { return static_cast<int>(m_days.size()); }

private:
    std::vector<std::unique_ptr<TSmoothDay>> m_days;
};

// A group of points of one line under one key; refers to points it does not own.
class TSmoothPeriod {
public:
    explicit TSmoothPeriod(std::int32_t id = 0) : m_id(id) {}

    // The grouping key: a day number, ten-day code or month code.
    std::int32_t ID() const { return m_id; }
    void Add(const TSmoothDay& ADay) { m_days.push_back(&ADay); }
    void Clear() { m_days.clear(); }
    // Raises the list-index error outside 0 to Count - 1.
    const TSmoothDay& GetDay(int i) const;
    int Count() const { return static_cast<int>(m_days.size()); }

    // Means over the points held, summed in single precision as stored plots were: the mean
    // date rounds halves to the even day. Both 0 without points.
    std::int32_t DateInt() const;
    float Value() const;
    // Pure red when some point is exactly pure red, else mid grey.
    TColor Color() const;

private:
    std::int32_t m_id;
    std::vector<const TSmoothDay*> m_days;
};

// The grouped output of one line: periods in the order their keys first appeared.
class TSmoothPeriodList {
public:
    TSmoothPeriodList() = default;
    ~TSmoothPeriodList();
    TSmoothPeriodList(const TSmoothPeriodList&) = delete;
    TSmoothPeriodList& operator=(const TSmoothPeriodList&) = delete;

    // True while the periods hold the grouping of the current points and interval.
    bool Intact() const { return m_intact; }
    void SetIntact(bool intact) { m_intact = intact; }

    // An empty period of ID 0, appended.
    TSmoothPeriod& Add();
    // Frees the periods, last first; Intact stays as it was.
    void Clear();
    // The first period of that ID, appended when there is none.
    TSmoothPeriod& FindOrCreateByID(std::int32_t AID);
    // Raises the list-index error outside 0 to Count - 1.
    TSmoothPeriod& GetPeriod(int i) const;
    int Count() const { return static_cast<int>(m_periods.size()); }

    // From 0 upwards, so never below 0; the minimum starts at the maximum. Strict comparisons:
    // on ties the earlier period stays.
    float MaxValue() const;
    float MinValue() const;
    // The same over the periods whose mean date lies in the calendar's display range; both 0
    // with none there.
    float GetMaxValue1(const TCalendar& ACal) const;
    float GetMinValue1(const TCalendar& ACal) const;

private:
    bool m_intact = false;
    std::vector<std::unique_ptr<TSmoothPeriod>> m_periods;
    // The first period of each key, so that grouping stays linear in the points.
    std::unordered_map<std::int32_t, TSmoothPeriod*> m_byID;
};

// One series of a plot: its points and their grouping by the parent's interval.
class TSmoothLine {
public:
    explicit TSmoothLine(TSmoothLineList* AParent) : m_parent(AParent) {}
    TSmoothLine(const TSmoothLine&) = delete;
    TSmoothLine& operator=(const TSmoothLine&) = delete;

    TSmoothLineList* Parent() const { return m_parent; }
    TSmoothDayList& Days() { return m_days; }
    // Groups the points when the output is not intact. An intact output is returned as it is
    // whatever the interval now; under siHide a stale output stays empty and not intact (the
    // list is still returned, never null). Adding points does not make it stale: Touch does.
    TSmoothPeriodList& Output();

private:
    // Touch marks the output stale without grouping it.
    friend class TSmoothLineList;

    TSmoothLineList* m_parent;
    // Declared before the output, so the output (which refers to the points) goes first.
    TSmoothDayList m_days;
    TSmoothPeriodList m_output;
};

// The lines of one plot, all grouped by one interval; owns them.
class TSmoothLineList {
public:
    TSmoothLineList() = default;
    ~TSmoothLineList();
    TSmoothLineList(const TSmoothLineList&) = delete;
    TSmoothLineList& operator=(const TSmoothLineList&) = delete;

    // A new empty line of this list, appended.
    TSmoothLine& Add();
    // Frees the lines, last first.
    void Clear();
    // Raises the list-index error outside 0 to Count - 1.
    TSmoothLine& GetLine(int i) const;
    int Count() const { return static_cast<int>(m_lines.size()); }
    // Marks every line's output stale.
    void Touch();

    TSmoothInterval Interval() const { return m_interval; }
    // A change to any grouping touches the lines; siHide leaves their outputs as they are.
    void SetInterval(TSmoothInterval interval);

    // Over every line's output, grouping the stale ones: the maximum from 0, the minimum from
    // the list's maximum.
    float MaxValue();
    float MinValue();
    float GetMaxValue1(const TCalendar& ACal);
    float GetMinValue1(const TCalendar& ACal);

private:
    TSmoothInterval m_interval = TSmoothInterval::siDaily;
    std::vector<std::unique_ptr<TSmoothLine>> m_lines;
};

}  // namespace verdane
