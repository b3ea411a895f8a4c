#pragma once

#include "Common/UndoDaily.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "platform/canvas/Color.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TCalendar;
class TPGRegion;
class TPlotFrame;
enum class TSmoothInterval : std::uint8_t;

// One pasture growth curve: growth in kg DM/ha/day over the generic year (month codes 1-12,
// sub-codes 0 for a month and 1-3 for its thirds) where Exists says data exist, and for range
// sites the band between RangeMin and RangeMax; it draws itself on a plot frame. Owned by a
// site list: a library region's or the farm's "PastureCurves". Region() is a back link set by
// the library region that made it (nullptr for the farm's curves and for copies).
class TPastureSite : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TPastureSite(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TPGRegion* Region() const { return m_region; }
    void SetRegion(TPGRegion* region) { m_region = region; }

    std::string Caption() const { return FCaption.Value(); }
    void SetCaption(std::string_view caption) { FCaption.SetValue(caption); }
    std::string Name() const { return FName.Value(); }
    void SetName(std::string_view name) { FName.SetValue(name); }
    std::string Note() const { return FNote.Value(); }
    void SetNote(std::string_view note) { FNote.SetValue(note); }
    // The name, followed by " (all available years)" for the "Mean" and "Range" sites.
    std::string Name1() const;

    // The mean growth over the month or third.
    float GetByMonth(std::int32_t month, std::int32_t subCode);
    // Stores the value and marks the span as existing.
    void SetByMonth(std::int32_t month, std::int32_t subCode, float value);
    bool HasData(std::int32_t month, std::int32_t subCode);
    // SetByMonth for one third; the year is not used.
    void AddByCode(std::int32_t year, std::int32_t month, std::int32_t third, float value);
    // The twelve whole months from January (InitByMonth) or from July (InitByMonth1), and the note.
    void InitByMonth(const std::array<float, 12>& values, std::string_view note);
    void InitByMonth1(const std::array<float, 12>& values, std::string_view note);
    // Sets the band of a span (range sites).
    void SetRangeByMonth(std::int32_t month, std::int32_t subCode, float low, float high);
    // The band of a span as "min - max", each "0.0".
    std::string GetRange(std::int32_t month, std::int32_t subCode);
    // The year's growth in t DM/ha over a common year; 0 when a month has no data.
    double TotDM();
    // TotDM as "0.00 t/ha/yr " (trailing blank kept), empty when it is 0.
    std::string TotDMAsString();
    // The largest whole-month value (of RangeMax for a range site) truncated to tens, plus 10.
    int YAxisRange();

    TDailySingle& Data() { return FData; }
    TDailyBoolean& Exists() { return FExists; }
    TDailySingle& RangeMin() { return FRangeMin; }
    TDailySingle& RangeMax() { return FRangeMax; }

    TColor Color() const { return static_cast<TColor>(FColor.Value()); }
    void SetColor(TColor value) { FColor.SetValue(static_cast<std::int32_t>(value)); }
    // 0 ordinary site, 1 mean line, 2 range band.
    std::uint8_t Status() const { return FStatus.Value(); }
    void SetStatus(std::uint8_t value) { FStatus.SetValue(value); }
    // 2 for built-in and history sites, 0 for sites read from "pgr.lib".
    std::uint8_t TimeStep() const { return FTimeStep.Value(); }
    void SetTimeStep(std::uint8_t value) { FTimeStep.SetValue(value); }
    bool Marked() const { return FMarked.Value(); }
    // A different value also makes the library rebuild its list of marked sites.
    void SetMarked(bool marked);
    // Makes this the selected site of its region.
    void Select();
    // The colour, lightened by 70 percent for a range site.
    TColor DrawColor() const;

    // The twelve months from July (January in a UK farm context) at x = (i - 0.5) x 30.4 days.
    void Draw1(TPlotFrame& plot);
    void DrawSpread1(TPlotFrame& plot);
    // Over the calendar's display months, by month, third or day; x through the calendar's
    // sub-month widths unless trueMonths, then in days.
    void Draw2(TCalendar& cal, TPlotFrame& plot, TSmoothInterval smoothing, bool trueMonths);
    void DrawSpread2(TCalendar& cal, TPlotFrame& plot, TSmoothInterval smoothing, bool trueMonths);

private:
    TUndoString FCaption;
    TUndoString FName;
    TDailySingle FData;
    TUndoBoolean FMarked;
    TUndoColor FColor;
    TUndoByte FStatus;
    TUndoByte FTimeStep;
    TDailyBoolean FExists;
    TDailySingle FRangeMin;
    TDailySingle FRangeMax;
    TUndoString FNote;
    TPGRegion* m_region = nullptr;
};

}  // namespace verdane
