#pragma once

#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TDairy;
class TDairyMating;
class TDestMobList;
class TDestMobRule;
class TMob;
class TPlan;
class TReportCell;
class TReportCellEdit;

// Where the calves of one calving year of a dairy mob go: the mating's heifer and bull rule
// lists side by side (five columns each, a gap between), each rule sending all or the remaining
// calves, the first or next so many, or those born by a date, into a destination mob, which
// the drop-down can also create. A year whose first calving falls after the run shows only a
// note. The model owns the mob, the mating and its rules; the frame owns its grid.
class TFrameCalfDest2 : public TFrameReport {
public:
    TFrameCalfDest2();
    ~TFrameCalfDest2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The format of the grid's date cells while a frame exists.
    static constexpr const char* DateFormat = "dd mmm yy";

    std::int32_t CalvingYear() const { return FCalvingYear; }
    void SetCalvingYear(std::int32_t year) { FCalvingYear = year; }

    TDairy* Mob() const { return FMob; }
    TDairyMating* Mating() const { return FMating; }
    // The rule list of a side; null without a mating.
    TDestMobList* Rules(bool female) const;

    // The table shows; otherwise the note (when there are calvings) or nothing.
    bool TableVisible() const { return m_isTableVisible; }
    const std::string& Note() const { return m_note; }
    int Border() const { return m_isTableVisible ? 0 : 10; }
    // The best calvings of the sex from 1 January to 31 December of the year.
    std::int32_t CalfCount(bool female) const;
    // The destination drop-down of a side.
    std::vector<std::string> Destinations(bool female) const;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void DataAfterEdit(TReportCellEdit& cell);

    void Refresh() override;
    void btnPrintClick() override;

    std::function<void()> onContentChanged;

private:
    void getDataCellContent(TReportCell& cell);
    TDestMobRule* ruleOf(int row, bool female) const;
    std::vector<std::string> captionItems(int row) const;
    TMob* addCalfMob(const std::string& item, bool female);
    void touchDestination(TDestMobRule& rule);

    std::int32_t FCalvingYear = 0;
    TDairy* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    TDairyMating* FMating = nullptr;
    bool m_isTableVisible = false;
    std::string m_note;
    std::string m_previousDateFormat;
};

}  // namespace verdane
