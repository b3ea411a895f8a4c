#pragma once

#include "shell/FrameReport.h"

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TContract;
class TMob;
class TMonth;
class TPlan;
class TReportCell;

// What a mob's grazing contract charges, month by month over the calendar's display range: the
// grazing-off contract, else the grazing-on one. One of four tables shows, by the contract's
// group: a note for a mob without a contract, the grazing table (numbers, weeks, fee per head per
// week), the weight-gain table (weights in and out, gain) and the dry-matter table (days, intake,
// cents per kg DM). Reads the mob's period sets, stock data and stock money; owns nothing.
class TFrameContractReport : public TFrameReport {
public:
    static constexpr int NoteGroup = 0;
    static constexpr int GrazingGroup = 1;
    static constexpr int WeightGainGroup = 2;
    static constexpr int DryMatterGroup = 3;

    TFrameContractReport();
    ~TFrameContractReport() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TMob* Mob() const { return FMob; }
    TContract* Contract() const { return FContract; }

    void GetNoteCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetGrazingHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetGrazingDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetGrazingTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetWeightGainHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetWeightGainDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetWeightGainTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDryMatterHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDryMatterDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDryMatterTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);

    void Refresh() override;

private:
    const TMonth* displayMonth(int row) const;
    bool hasNameColumn() const;
    // The header, data and total preparations the three tables share; the caption columns 0
    // and 1 filled. True when the cell is one of those two.
    bool initHeader(TReportCell& Cell, int lastCol);
    bool initData(TReportCell& Cell, int lastCol);
    bool initTotal(TReportCell& Cell, int lastCol);
    // "MA", or the age in months at the month.
    void showAge(TReportCell& Cell, int code) const;
    // The money the contract moves over a month or the display range: the grazing income of a
    // mob grazed on, else its modelled grazing cost (farmer and milker together).
    float contractMoney(int code) const;
    float displayMoney() const;
    // The fee of a by-age or by-month contract for the month.
    float feeOf(int code) const;
    std::string DollarSign() const;
    std::string centSign() const;

    TMob* FMob = nullptr;
    TContract* FContract = nullptr;
    TCalendar* FCal = nullptr;
    TPlan* FPlan = nullptr;
};

}  // namespace verdane
