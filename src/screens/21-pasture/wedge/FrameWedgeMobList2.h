#pragma once

#include "shell/FrameReport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TFeedWedge;
class TPlan;
class TReportCell;
class TReportCellEdit;
class TWedgeSubMob;

// One column of the mob grid: a ten-day third of a month, or the caption column (all zero).
class TMobListCol {
public:
    // Year x 100 + month; 0 for the caption column.
    std::int32_t Code = 0;
    // The third, 1 to 3; 0 for the caption column.
    std::int32_t SubCode = 0;
    std::int32_t Year = 0;
    std::int32_t Month = 0;

    // Day 1, 11 or 21 of the month.
    std::int32_t StartDay() const;
    // Day 10, day 20 or the month's last day.
    std::int32_t EndDay() const;
    // "1-10 Jan", "11-20 Jan", "21-31 Jan".
    std::string Header() const;
};

// The caption column, then one column per third met walking the wedge's view days.
class TMobListColList {
public:
    void Clear() { m_cols.clear(); }
    void Fill(TPlan& plan);
    int Count() const { return static_cast<int>(m_cols.size()); }
    const TMobListCol& GetCol(int i) const { return *m_cols.at(static_cast<std::size_t>(i)); }
    TMobListCol& Add();

private:
    std::vector<std::unique_ptr<TMobListCol>> m_cols;
};

enum class TRowType : std::uint8_t {
    rtNumberHdr1,
    rtNumberHdr2,
    rtNumber,
    rtIntakeHdr1,
    rtIntakeHdr2,
    rtIntake,
    rtFarmHdr1,
    rtFarmHdr2,
    rtRotation1,
    rtRotation2,
    rtGrowth1,
    rtGrowth2,
    rtPostGraze1,
    rtPostGraze2,
    rtGap
};

// One row of the mob grid; the sub-mob is not owned and is null on the rows of no sub-mob.
class TMobListRow {
public:
    TRowType RowType = TRowType::rtGap;
    TWedgeSubMob* SubMob = nullptr;
    bool Milkers = false;
    std::string MobName;
};

// The number and intake rows of the sub-mobs (those with animals between the view days, or all
// of them), then always the farm rows.
class TMobListRowList {
public:
    void Clear() { m_rows.clear(); }
    void Fill(TPlan& plan, bool includeEmpty);
    int Count() const { return static_cast<int>(m_rows.size()); }
    const TMobListRow& GetRow(int i) const { return *m_rows.at(static_cast<std::size_t>(i)); }

private:
    TMobListRow& add(TRowType type, TWedgeSubMob* subMob = nullptr);

    std::vector<std::unique_ptr<TMobListRow>> m_rows;
};

// The grid of the feed wedge page: by ten-day third of the forecast window, the animals and
// pasture intake of each wedge sub-mob and the farm's rotation length, potential growth and
// post-grazing target, the last four edited in place. Owns its row and column lists; the plan
// and its wedge belong to the farm. While locked no cell is editable and no edit is taken.
class TFrameWedgeMobList2 : public TFrameReport {
public:
    TFrameWedgeMobList2();
    ~TFrameWedgeMobList2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    const TMobListRowList& Rows() const { return *FRows; }
    const TMobListColList& Cols() const { return *FCols; }
    bool IsLocked() const;

    void Refresh() override;
    void Redraw() { Refresh(); }
    // The pixel height of the data band.
    int TableHeight() const;
    // Below 6 columns the grid fills its panel; from 6 on it is left-aligned and this wide.
    bool FillsPanel() const { return FCols->Count() < 6; }
    int GridWidth(int panelWidth) const;

    void GetCell(TReportCell& cell);
    void AfterEdit(TReportCellEdit& cell);

private:
    void captionCell(TReportCell& cell, const TMobListRow& row);
    void valueCell(TReportCell& cell, const TMobListRow& row, const TMobListCol& col);
    void LogActivity(std::uint32_t code) const;

    TPlan* FPlan = nullptr;
    TFeedWedge* FWedge = nullptr;
    std::unique_ptr<TMobListRowList> FRows;
    std::unique_ptr<TMobListColList> FCols;
};

}  // namespace verdane
