#pragma once

#include "shell/FrameReport.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

class TFeedWedge;
class TPlan;
class TReportCell;
class TWedgeSubMob;

// One shift column of the allocation table: a grazing group and its time, 0 morning, 1
// afternoon, 2 all day. The group is not owned.
class TAllocCol {
public:
    TWedgeSubMob* SubMob = nullptr;
    std::int32_t Time = 0;

    // The half-day added to day x 2 to find the grazing: 1 for the afternoon, else 0.
    std::int32_t Offset() const { return Time == 1 ? 1 : 0; }
    // "AM", "PM" or "AM/PM".
    const char* TimeAsString() const;
};

// The table's shift columns: morning and afternoon for milkers, one all-day column for the
// other groups, of the current groups in the wedge's order; columns without a grazing in the
// view days are dropped. Owns its columns.
class TAllocColList {
public:
    TAllocCol& Add();
    void Clear() { m_cols.clear(); }
    int Count() const { return static_cast<int>(m_cols.size()); }
    TAllocCol& GetCol(int i) const { return *m_cols.at(static_cast<std::size_t>(i)); }
    void Fill(TFeedWedge& wedge);

private:
    std::vector<std::unique_ptr<TAllocCol>> m_cols;
};

// The read-only table of the wedge's grazing plan: a row per view day, a column per shift of
// each current grazing group naming the paddocks grazed. The selected object is a block, a farm
// or a plan; the table shows that plan's whole wedge. Owns its column list; the plan belongs to
// the farm.
class TFrameWedgeAllocation : public TFrameReport {
public:
    TFrameWedgeAllocation();
    ~TFrameWedgeAllocation() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    int DefaultHeight() const override { return 360; }
    int DefaultWidth() const override { return 550; }
    void Refresh() override;

    TPlan* Plan() const { return FPlan; }
    const TAllocColList& Cols() const { return *FCols; }
    int ColCount() const { return FColCount; }
    int RowCount() const { return FRowCount; }

    void GetHeaderCell(TReportCell& cell);
    void GetCell(TReportCell& cell);

private:
    TPlan* FPlan = nullptr;
    TFeedWedge* FWedge = nullptr;
    std::unique_ptr<TAllocColList> FCols;
    int FColCount = 1;
    int FRowCount = 0;
};

}  // namespace verdane
