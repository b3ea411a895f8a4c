#pragma once

#include "platform/canvas/Canvas.h"
#include "shell/FrameReport.h"

#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TFarm;
class TFarmContext;
class TMilkPriceMonthList;
class TMilkPriceYear;
class TMonthlyMilkPriceYear;
class TReportCell;
class TReportCellEdit;

// A field of a season editor as the widget shows it: a number (Value with its decimals), a list
// (Items, ItemIndex) or a read-only text with an ellipsis (Text).
struct TMilkPriceField {
    std::string Caption;
    std::string Suffix;
    std::string Text;
    float Value = 0;
    int Decimals = 2;
    std::vector<std::string> Items;
    int ItemIndex = 0;
    bool Visible = true;
    bool ReadOnly = false;
};

// What a season editor needs of the widget that shows it.
class FrameMilkPriceHost {
public:
    virtual ~FrameMilkPriceHost() = default;
    // The fields were loaded again from the season.
    virtual void fieldsShown() = 0;
    // Where "Premiums" is on the virtual desktop.
    virtual TRect premiumsScreenRect() const = 0;
    // The work area of the screen that holds the point.
    virtual TRect workAreaAt(TPoint point) const = 0;
};

// What the three season editors share: the season shown (the selected object, not owned), its
// farm, whether its prices may be edited, the header fields ("Year", "DairyNZ Levy" and, by kind,
// "Litre Charge", "VCR", "Post Season", "Premiums") with their edits, and the premiums popup.
// Edits go straight to the season's setters: the page's opening snapshot is their undo point.
class TFrameMilkPriceEditor : public TFrameReport {
public:
    ~TFrameMilkPriceEditor() override;

    TMilkPriceYear* Season() const { return FSeason; }
    TFarm* Farm() const { return FFarm; }
    bool CanEdit() const { return FCanEdit; }

    const TMilkPriceField& edtYear() const { return m_year; }
    const TMilkPriceField& edtLevy() const { return m_levy; }
    const TMilkPriceField& edtLitreCharge() const { return m_litreCharge; }
    const TMilkPriceField& edtVCR() const { return m_vcr; }
    const TMilkPriceField& edtPostSeason() const { return m_postSeason; }
    const TMilkPriceField& edtPremiums() const { return m_premiums; }

    // The whole number becomes the season's year.
    void edtYearValidate(float value);
    // Typed in the minor unit; kept in dollars per kg MS.
    void edtLevyValidate(float value);
    void edtLitreChargeValidate(float value);
    void edtVCRValidate(float value);
    // 1 ("Dividend") pays dividends per share after the season.
    void edtPostSeasonValidate(int index);
    // The twelve premiums in the monthly popup, read-only while locked or not editable; OK
    // stores them, and the popup's size is saved under "Util12" however it closes.
    void edtPremiumsEllipsis();

    void Refresh() override;

    void setPriceHost(FrameMilkPriceHost* host) { m_priceHost = host; }

protected:
    TFrameMilkPriceEditor(bool hasMonths, bool hasPremiums);

    // The season is of this editor's class.
    virtual bool AcceptsSeason(const TMilkPriceYear& season) const = 0;
    // FCanEdit as the kind takes it.
    virtual bool PricesEditable() const;
    // Loads the kind's own fields and grid after the header fields.
    virtual void ShowKind() {}
    // Loads every field from the season and tells the widget.
    void ShowSeason();
    std::string DollarSign() const;
    std::string CentSign() const;

    TMilkPriceYear* FSeason = nullptr;
    TFarm* FFarm = nullptr;
    bool FCanEdit = true;

private:
    void shown();

    bool m_hasMonths;
    bool m_hasPremiums;
    TMilkPriceField m_year;
    TMilkPriceField m_levy;
    TMilkPriceField m_litreCharge;
    TMilkPriceField m_vcr;
    TMilkPriceField m_postSeason;
    TMilkPriceField m_premiums;
    FrameMilkPriceHost* m_priceHost = nullptr;
};

// The editor of a simple season: one standard and one value-add price per kg MS and their total,
// on a panel kept in the middle of the view; the grid is hidden.
class TFrameMilkPriceSimple : public TFrameMilkPriceEditor {
public:
    static constexpr int CentredPanelWidth = 290;

    TFrameMilkPriceSimple();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    const TMilkPriceField& edtStandard() const { return m_standard; }
    const TMilkPriceField& edtValueAdd() const { return m_valueAdd; }
    const TMilkPriceField& edtTotal() const { return m_total; }
    // The centred panel's left edge, as the last refresh or resize placed it.
    int CentredPanelLeft() const { return m_centredLeft; }
    // The view's client width changed: the panel is centred again.
    void ClientResized(int clientWidth);

    void edtStandardValidate(float value);
    void edtValueAddValidate(float value);

    // "Year,", "DairyNZ Levy,", "Standard,", "ValueAdd," and "Total," with their values.
    void GetCSV1(std::vector<std::string>& Lines) override;
    void Refresh() override;

protected:
    bool AcceptsSeason(const TMilkPriceYear& season) const override;
    void ShowKind() override;

private:
    TMilkPriceField m_standard;
    TMilkPriceField m_valueAdd;
    TMilkPriceField m_total;
    int m_clientWidth = 0;
    int m_centredLeft = 0;
};

// What the two monthly editors share: the header lines of the export and the payment grid with
// its edits carried forward through the months.
class TFrameMilkPriceMonthly : public TFrameMilkPriceEditor {
public:
    // "Year,", "DairyNZ Levy,", "Litre Charge,", "VCR," with their values, then the grid's lines.
    void GetCSV1(std::vector<std::string>& Lines) override;

    // The grid's after-edit event: a text that is not a number is reported and stores nothing.
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);

protected:
    TFrameMilkPriceMonthly(bool hasPremiums, int columns, int rows);

    TMonthlyMilkPriceYear* monthly() const;
    // Rows may be edited now.
    bool cellsEditable() const;
    void ShowKind() override;
    // Stores an accepted number; false when the cell takes none.
    virtual void StoreCell(int row, int col, float value) = 0;
    virtual void GetHeaderCell(TReportCell& cell) = 0;
    virtual void GetDataCell(TReportCell& cell) = 0;
};

// The editor of a season on the dairy company's schedule: sixteen months and the two
// post-season months, as value-add payments or as a dividend on the farm's shares. The seasons
// of the automatic contract are shown read-only.
class TFrameMilkPriceFonterra : public TFrameMilkPriceMonthly {
public:
    static constexpr int GridColumns = 9;
    static constexpr int GridRows = 20;

    TFrameMilkPriceFonterra();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

protected:
    bool AcceptsSeason(const TMilkPriceYear& season) const override;
    bool PricesEditable() const override;
    void StoreCell(int row, int col, float value) override;
    void GetHeaderCell(TReportCell& cell) override;
    void GetDataCell(TReportCell& cell) override;

private:
    void getMonthCells(TReportCell& cell, TMilkPriceMonthList& list, int index, bool isFirst);
    void getDividendCells(TReportCell& cell);
};

// The editor of a season of the second processor: sixteen months, with incentive and
// solids-value columns that no quantity of the season fills. Its prices are always editable.
class TFrameMilkPriceOpenCountry : public TFrameMilkPriceMonthly {
public:
    static constexpr int GridColumns = 13;
    static constexpr int GridRows = 16;

    TFrameMilkPriceOpenCountry();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

protected:
    bool AcceptsSeason(const TMilkPriceYear& season) const override;
    bool PricesEditable() const override { return true; }
    void StoreCell(int row, int col, float value) override;
    void GetHeaderCell(TReportCell& cell) override;
    void GetDataCell(TReportCell& cell) override;
};

}  // namespace verdane
