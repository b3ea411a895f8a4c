#pragma once

#include "shell/FrameList.h"
#include "shell/FramePlotReport.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

class TMatingSpread;
class TMatingSpreadList;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;

// The page "calving spreads" of a farm: the farm's stored calving spreads (named weekly patterns
// that matings take as theirs) in the list, with New, Duplicate and Delete, and the selected
// spread's detail beside it. Its outputs are a table of the spreads, one row each: name, weeks
// and median calving week. The list and the spreads are the farm's.
class TFrameCalvingSpreads : public TFrameList {
public:
    TFrameCalvingSpreads();
    ~TFrameCalvingSpreads() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The selected farm's stored spreads; null when the selected object is no farm.
    TStoreList* GetList() override;
    // The list's refresh, then the outputs' table.
    void Refresh() override;
    // Only a farm has stored spreads: for any other object there is no table to export.
    void GetCSV1(std::vector<std::string>& Lines) override;
    void ExportToFile(std::ostream& F, bool DataOnly) override;

private:
    TMatingSpreadList* spreads() const;
    TMatingSpread* spreadOfRow(int row) const;
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
};

// The detail of one stored calving spread: its name, then a table of the share of the herd
// calving in each week after the planned start of calving (at least 17 week rows), the
// cumulative share and the median calving week, with a bar-and-line plot drawn into the table
// beside them. Week shares are typed into the "% Calved" column; the spread never passes 100 %.
// Neither the name nor the shares write undo-log entries. The spread is the farm's.
class TFrameCalvingSpread : public TFramePlotReport {
public:
    TFrameCalvingSpread();
    ~TFrameCalvingSpread() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr TColor BarColor = RGB(197, 215, 185);
    static constexpr TColor LineColor = RGB(210, 96, 96);
    static constexpr int MinWeekRows = 17;

    // Null without a selected spread.
    TMatingSpread* Spread() const { return FSpread; }
    // The index of the median row: the heading row, n week rows, then it.
    int MaxRow() const { return FMaxRow; }
    // The plot's axis maxima as the last refresh set them.
    float LeftAxisMax() const { return m_leftMax; }
    float BottomAxisMax() const { return m_bottomMax; }

    // "Name": the spread's name, read-only when the view is locked.
    const std::string& edtName() const { return m_name; }
    bool edtNameReadOnly() const { return Locked(); }
    // Typing, kept until the name is validated.
    void edtNameChange(const std::string& text) { m_typedName = text; }
    // Stores the text as the spread's name.
    void edtNameValidate(const std::string& text);

    // The table's handlers, bound to its data band.
    void GetDataCell(TReportCell& cell);
    void DrawDataCell(TReportCellDraw& cell);
    // The week's share becomes the number entered (negative as 0), the spread is capped at 100 %
    // and the records left without a calving share are deleted. A text that is not a number is
    // refused with the grid's message.
    void DataAfterEdit(TReportCellEdit& cell);

    // A typed name not yet validated is validated.
    void TidyUp() override;
    void Refresh() override;
    void RefreshScale() override;

private:
    void paintPlot(TReportCellDraw& cell);
    float cumulativeTo(int week) const;

    TMatingSpread* FSpread = nullptr;
    int FMaxRow = 0;
    int m_weekRows = MinWeekRows;
    float m_leftMax = 10;
    float m_bottomMax = 5;
    std::string m_name;
    std::optional<std::string> m_typedName;
};

}  // namespace verdane
