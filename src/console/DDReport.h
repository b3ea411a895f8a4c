#pragma once

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TDairyFeed;
class TMob;
class TNitrogen;
class TPlan;
class TReportCell;
class TRecStockClassList;
class TStockRecRowList;
class TSupplement;

// A section of the Data Dump that no screen shows: a report grid that is never drawn, laid out
// by Refresh and answered cell by cell from one plan's results, read back as comma text. The
// builder owns its grid and reads the plan, which it neither owns nor changes; the result lists
// it reads run the model they need. The grid's column-header, data and total bands call the
// three cell handlers below.
class TDDReport {
public:
    TDDReport();
    virtual ~TDDReport();
    TDDReport(const TDDReport&) = delete;
    TDDReport& operator=(const TDDReport&) = delete;

    // Refreshes, then appends the grid's lines to ACSV (not cleared): column headers, data
    // rows, totals. Raises Error without a plan.
    void GetCSV(std::vector<std::string>& ACSV);

    TPlan* Plan = nullptr;

protected:
    virtual void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& ACell) = 0;
    virtual void GetDataCell(RAdudIvaruv& Sender, TReportCell& ACell) = 0;
    // The total band has no rows unless Refresh gives it some; a member without totals leaves
    // the cell empty.
    virtual void GetTotalCell(RAdudIvaruv& Sender, TReportCell& ACell);
    // Gathers the member's items from the plan and sets the bands' column and row counts.
    virtual void Refresh() = 0;

    RAdudIvaruv& Report() const { return *FReport; }
    // Sets the column count of the column-header, data and total bands.
    void setColumns(int columns);
    void setRows(int headerRows, int dataRows, int totalRows);
    // The number of months of the plan's display range.
    int displayMonthCount() const;
    // The code and caption of display month i.
    int displayMonthCode(int i) const;
    std::string displayMonthCaption(int i) const;

private:
    std::unique_ptr<RAdudIvaruv> FReport;
};

// How the Data Dump names a builder class: a function that makes a new one.
using TDDReportClass = std::unique_ptr<TDDReport> (*)();

template <class Member>
std::unique_ptr<TDDReport> CreateDDReport() {
    return std::make_unique<Member>();
}

// Each block's daily growth rate by display month (1 decimal) and its potential growth over
// the range per farm hectare (0 decimals) in a "Total" row.
class TDDPastureGrowth : public TDDReport {
protected:
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void Refresh() override;
};

// The whole farm's minimum and modelled cover (kg DM/ha) at the start of the range and at the
// end of each display month.
class TDDPastureCover : public TDDReport {
protected:
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void Refresh() override;
};

// One column per nitrogen application of the display range, block by block, with its
// attributes as rows and the area, amount and cost totals.
class TDDNitrogen : public TDDReport {
protected:
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void Refresh() override;

private:
    std::vector<TNitrogen*> FList;
    float FTotArea = 0.0f;
    float FTotAmount = 0.0f;
    float FTotCost = 0.0f;
};

// One column per supplement with a feed and something on hand or moved in the display range:
// its dry matter, energy and inventory over the range.
class TDDSupplements : public TDDReport {
protected:
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void Refresh() override;

private:
    std::vector<TSupplement*> FList;
};

// The dairy head at the end of each display month by stock class, with a "Total" column; the
// plan's mobs without grazed-off mobs, initial ageing or offset.
class TDDStockRec : public TDDReport {
public:
    TDDStockRec();
    ~TDDStockRec() override;

protected:
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void Refresh() override;

private:
    std::unique_ptr<TStockRecRowList> FRows;
    std::unique_ptr<TRecStockClassList> FData;
};

// Eleven columns per lactating mob: month, milkers, intake, live weight, condition, milk,
// fat, protein and solids per head a day, solids %, and a spacer.
class TDDMilkers : public TDDReport {
protected:
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void Refresh() override;

private:
    std::vector<TMob*> FMobs;
};

// One column of the Feeding section: a mob block's month column (no feed) or a diet line of
// the dry or the lactating cows.
struct TDDFeed {
    TDairyFeed* Feed = nullptr;
    std::string MobName;
    bool Lact = false;
    std::string Units;
};

// Per dairy mob and milking state, a month column and the DM removed a head a day of each diet
// line fed in that state.
class TDDFeeding : public TDDReport {
public:
    TDDFeeding();
    ~TDDFeeding() override;

protected:
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& ACell) override;
    void Refresh() override;

private:
    std::vector<std::unique_ptr<TDDFeed>> FFeeds;
};

}  // namespace verdane
