#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "screens/21-pasture/wedge/FrameWedgeBase.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

class TCalendar;
class TCoverPoint;
class TFeedWedge;
class TPaddock;
class TPlan;
class TReportCell;
class TReportCellEdit;
enum class TPaddockStatus : std::uint8_t;

// A paddock shown on the covers grid with its land status on the event date.
class TTempPaddock {
public:
    TPaddock* Paddock = nullptr;
    TPaddockStatus Status{};
    bool IsPasture() const;
    TColor Color() const;
};

// The paddocks the covers grid shows; owns its items, not the paddocks.
class TTempPaddockList {
public:
    TTempPaddock& Add();
    void Clear() { m_items.clear(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    TTempPaddock& GetPaddock(int i) const { return *m_items.at(static_cast<std::size_t>(i)); }

private:
    std::vector<std::unique_ptr<TTempPaddock>> m_items;
};

// The farm walk of one plan cover point: every included paddock of the plan's pastoral blocks in
// three column pairs (name, reading), readings as mass or as height, and a header with the
// event's source, its date and the farm average. Edits act on the model at once. The point,
// plan and paddocks belong to the farm.
class TFrameWedgeCover : public TFrameReport, public WedgeHostedCoverDetail {
public:
    static constexpr int ColPairs = 3;
    static constexpr int HeaderCols = 9;

    TFrameWedgeCover();
    ~TFrameWedgeCover() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    int DefaultHeight() const override { return 360; }
    int DefaultWidth() const override { return 550; }
    void Refresh() override;
    void TidyUp() override;
    void SetWedgeHost(TFrameWedgeBase* host) override { m_host = host; }

    // The menus' handlers: the entry's Tag tells which flag or unit.
    void itmIncludeClick(const PopupMenuEntry& sender);
    void itmUnitsClick(const PopupMenuEntry& sender);
    void itmSlopeClick();
    bool ShowHeight() const { return FShowHeight; }

    TCoverPoint* Point() const { return FPoint; }
    TPlan* Plan() const { return FPlan; }
    const TTempPaddockList& Paddocks() const { return FPaddocks; }
    int RowCount() const { return FRows; }
    std::int32_t MinDate() const { return FMinDate; }
    std::int32_t MaxDate() const { return FMaxDate; }
    bool IsLocked() const;

    // The tool bar's buttons, each dropping its menu.
    TPanelButton& btnUnits() { return m_btnUnits; }
    TPanelButton& btnInclude() { return m_btnInclude; }
    const std::string& btnUnitsCaption() const { return m_btnUnits.Caption(); }
    PopupMenuModel& mnuUnits() { return m_mnuUnits; }
    PopupMenuModel& mnuInclude() { return m_mnuInclude; }

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void HeaderAfterEdit(TReportCellEdit& cell);
    void DataAfterEdit(TReportCellEdit& cell);

private:
    // The paddock standing in a data cell, null for an empty slot.
    TTempPaddock* paddockAt(int row, int col) const;
    void FillPaddocks();
    // The cell's number; false for text that is not one (the grid has reported it).
    static bool typedValue(const TReportCellEdit& cell, double& value);

    TCoverPoint* FPoint = nullptr;
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    TFeedWedge* FWedge = nullptr;
    TFrameWedgeBase* m_host = nullptr;
    bool FIncludePasture = true;
    bool FIncludeConservation = true;
    bool FIncludeCrop = true;
    bool FShowHeight = false;
    TTempPaddockList FPaddocks;
    int FRows = 0;
    int FLastRow = -1;
    int FLastCol = 2 * ColPairs - 1;
    std::int32_t FMinDate = 0;
    std::int32_t FMaxDate = 0;
    PopupMenuModel m_mnuUnits;
    PopupMenuModel m_mnuInclude;
    TPanelButton m_btnUnits;
    TPanelButton m_btnInclude;
};

// The "covers" screen: the plan's cover points on the left with the cover-event tool bar, the
// selected point's farm walk on the right.
class TFrameWedgeCovers : public TFrameWedgeBase {
public:
    TFrameWedgeCovers();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
};

}  // namespace verdane
