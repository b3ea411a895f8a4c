#pragma once

#include "platform/canvas/Color.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <string>

namespace verdane {

class TCalendar;
class TReportCell;
class TReportCellDraw;
namespace farms {
class TFarmList;
}

// A check box of the tool bar: setting Checked to a new value runs OnClick, as a click does.
class TFarmsCheckBox {
public:
    std::string Caption;
    bool Visible = true;
    std::function<void()> OnClick;

    bool Checked() const { return m_isChecked; }
    void SetChecked(bool value);
    // What a user's click does: the opposite state, then OnClick.
    void Click() { SetChecked(!m_isChecked); }

private:
    bool m_isChecked = false;
};

// The run of every open farm on a timeline of calendar months grouped by year: one row per
// farm with a bar over its run, captioned with its name and scenario, and the reporting period
// (the root's display range) shaded in the month header and in every row. Month codes are in
// the aligned frame of the root. Carries the root's "Align years for reporting" switch as a
// hidden check box kept in step at every refresh.
class TFrameAllFarmsProperties : public TFrameReport {
public:
    TFrameAllFarmsProperties();
    ~TFrameAllFarmsProperties() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TFarmsCheckBox& edtAlignYears() { return m_edtAlignYears; }
    // Sets the root's AlignYears to the check box, touches the combined plan and refreshes.
    void edtAlignYearsClick();

    std::uint32_t Year1() const { return FYear1; }
    std::uint32_t Year2() const { return FYear2; }
    int MaxCol() const { return FMaxCol; }
    int MaxRow() const { return FMaxRow; }
    // The month code of column k.
    std::int32_t ColumnCode(int col) const;

    // The colours shared by every screen of the class.
    static TColor BarColor();           // yellow lightened 80 %
    static TColor BarDisplayColor();    // yellow
    static TColor BarLineColor();       // yellow darkened 20 %
    static TColor EmptyColor();         // cream
    static TColor EmptyDisplayColor();  // cream darkened 10 %
    static TColor DividerColor();       // cream darkened 20 %
    static TColor HeaderLineColor();    // silver

    void GetTimelineHeaderCell(TReportCell& Cell);
    void DrawYearCell(TReportCellDraw& Cell);
    void GetTimelineCell(TReportCell& Cell);
    void DrawFarmBar(TReportCellDraw& Cell);

private:
    bool inDisplay(std::int32_t code) const;
    // The divider months: the first display month and the month after the last one.
    bool isDividerMonth(std::int32_t code) const;

    farms::TFarmList* FFarms = nullptr;
    std::uint32_t FYear1 = 0;
    std::uint32_t FYear2 = 0;
    TCalendar* FCal = nullptr;
    int FMaxRow = -1;
    int FMaxCol = -1;
    TFarmsCheckBox m_edtAlignYears;
};

}  // namespace verdane
