#pragma once

#include "platform/canvas/Color.h"
#include "screens/26-monitoring/MonitorMonthGrid.h"

#include <string>
#include <vector>

namespace verdane {

class TDairy;

// The "Farm Production" page of the monitoring page over the working plan: for each displayed
// month or ten-day part the actual milk sent to the factory (litres, fat, protein), the milk not
// sent (actual where entered, else modelled), the actual and modelled milk solids per milker, and
// for every lactating-cow mob its milk solids per milker, pasture offered and pasture quality.
// Edits write the plan's actual milk series and the mobs' pasture inputs; the warning panel
// names the first month whose model departs from the actual milk solids.
class TFrameMonitorMilk : public MonitorMonthGrid {
public:
    TFrameMonitorMilk();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int RowLitres = 0;
    static constexpr int RowFat = 1;
    static constexpr int RowProtein = 2;
    static constexpr int RowSolids = 3;
    static constexpr int RowCalfMilk = 4;
    static constexpr int RowActualMS = 5;
    static constexpr int RowModelMS = 6;
    static constexpr int RowFirstMob = 7;
    // The texts of entered actual milk (blue) and of modelled values (grey).
    static constexpr TColor ActualColor = 0x00FF0000;
    static constexpr TColor ModelColor = 0x00808080;

    void Refresh() override;

    // The plan's lactating-cow mobs, in enterprise and mob order, and their names' two lines.
    const std::vector<TDairy*>& Mobs() const { return m_mobs; }
    const std::vector<std::string>& NameLines1() const { return m_lines1; }
    const std::vector<std::string>& NameLines2() const { return m_lines2; }
    // The caption "mmm yy" of the first displayed month, after the first with milkers, whose
    // actual and modelled milk solids per milker differ by more than 0.2 kg; empty when none.
    std::string YieldMismatchMonth();

    // A mob name of two lines: the background, the lines a third of the height above and below
    // the middle, then the frame.
    void DrawDataCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);

protected:
    int RowCount() const override { return RowFirstMob + 3 * static_cast<int>(m_mobs.size()); }
    void GetMonthCell(TReportCell& Cell, TMonth& month) override;
    void GetCaptionCell(TReportCell& Cell) override;
    void MonthAfterEdit(TReportCellEdit& Cell, TMonth& month) override;
    TMonitorEventsCell EventsOf(int, TMonth&) const override { return {}; }
    std::string EventsPrefix(bool) const override { return {}; }

private:
    void fillMobs();
    // Milk solids per milker per day of a month or part: solids over cows milked times days; 0
    // without milkers.
    float solidsPerMilker(std::int32_t code, std::int32_t subCode, bool isModel);
    void setRowEdges(TReportCell& Cell) const;

    std::vector<TDairy*> m_mobs;
    std::vector<std::string> m_lines1;
    std::vector<std::string> m_lines2;
};

}  // namespace verdane
