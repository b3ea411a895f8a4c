#pragma once

#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TFarm;
class TFarmContext;
class TFarmData;
class TPlan;
class TQAGroup;
class TQARow;
class TQASummary;
class TReportCell;
class TReportCellEdit;

// The page "qa summary": a check sheet of a model's key inputs in the groups "Prices", "Feeds",
// "Land" and "Animals". For a farm or a plan the four groups stand side by side, a caption and a
// value column each; for all open farms one group is shown at a time, chosen by four sub-tool-bar
// buttons, with one value column per included farm and red captions where the farms differ.
// Values edit the model input they stand for, each edit one undo step; a farm that is read-only
// (or a locked screen) edits nothing. Owns the summary; the farms and plans are the root's.
class TFrameQASummary : public TFrameReport {
public:
    TFrameQASummary();
    ~TFrameQASummary() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TQASummary& Data() const { return *FData; }
    TFarm* Farm() const { return FFarm; }
    TPlan* Plan() const { return FPlan; }
    std::int32_t ColCount() const { return FColCount; }
    std::int32_t MaxCol() const { return FMaxCol; }
    // The caption colour of a row whose value differs between the farms.
    static constexpr TColor DifferentColor = RGB(255, 0, 0);
    // The all-farms layout is shown.
    bool IsAllFarms() const { return m_root != nullptr; }

    // The four sub-tool-bar buttons (btnPlot, btnTable, btn2, btn3): shown in the all-farms
    // layout only, captioned with the group captions; one of them is down.
    bool SubButtonsShown() const { return m_isSubButtonsShown; }
    const std::string& SubButtonCaption(int Index) const;
    int SubButtonDown() const { return m_subButtonDown; }
    // The user pressed button Index (0 to 3): it goes down, then SubButtonClick.
    void ClickSubButtonIndex(int Index);
    // After each refresh and button press (the widget shows the buttons again).
    std::function<void()> OnSubButtonsChanged;

    void Refresh() override;
    // The down button's group is shown.
    void SubButtonClick() override;

    // Sets FFarm and FPlan for value column A (grid column - 1); both null when it has none.
    void SelectColumn(int A);
    // The cell may be typed into: its row is editable for the column's plan, the farm is not
    // read-only and the screen is not locked. Call after SelectColumn.
    bool ValueEditable(const TQARow& Row) const;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);

private:
    void bindGroups();
    int groupRowCount(int group) const;
    void valueCell(TReportCell& Cell, const TQARow& Row);
    void allFarmsDataCell(TReportCell& Cell);
    void onePlanDataCell(TReportCell& Cell);

    TFarm* FFarm = nullptr;
    TPlan* FPlan = nullptr;
    std::unique_ptr<TQASummary> FData;
    std::int32_t FColCount = 8;
    std::int32_t FMaxCol = 7;
    std::int32_t FMaxRow = 0;
    TFarmContext* FContext = nullptr;
    // The selected root in the all-farms layout, else null.
    TFarmData* m_root = nullptr;
    std::string m_subButtonCaptions[4] = {"Plot", "Table", "btn2", "btn3"};
    int m_subButtonDown = 0;
    bool m_isSubButtonsShown = false;
};

}  // namespace verdane
