#pragma once

#include "shell/FrameReport.h"

#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TEnterprise;
class TMob;
class TReportCell;
class TStockSubData;

// The page "weight rec.": total live weight in kilograms over the display range, opening,
// died, bought, sold, transferred in and out, closing and produced. An enterprise or a species
// group gets a row per mob, a farm or a plan a row per enterprise; a bold total row closes the
// table. Read-only; the rows are taken again at each refresh.
class TFrameWeightRec : public TFrameReport {
public:
    TFrameWeightRec();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    // The row objects: mobs for an enterprise or a species group, else enterprises.
    const std::vector<TMob*>& Mobs() const { return m_mobs; }
    const std::vector<TEnterprise*>& Enterprises() const { return m_enterprises; }
    // The first of the longest row names.
    const std::string& WideName() const { return FWideName; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }

    void GetColHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    void initWeightRecCell(TReportCell& Cell);
    void fillMobCell(TReportCell& Cell, TMob& mob);
    // The stock data's columns 1 to 10 (enterprise and total rows).
    void fillStockCell(TReportCell& Cell, const TStockSubData& data);
    // The stock data of the total row; null when the selected object has no rows.
    TStockSubData* totalData() const;

    std::vector<TMob*> m_mobs;
    std::vector<TEnterprise*> m_enterprises;
    char m_code = '\0';
    TStoreObject* m_selected = nullptr;
    std::string FWideName;
    int FMaxRow = -1;
    int FMaxCol = 10;
};

}  // namespace verdane
