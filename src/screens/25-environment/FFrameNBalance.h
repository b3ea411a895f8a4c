#pragma once

#include "controls/model/PanelButton.h"
#include "platform/canvas/Bitmap.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

class Canvas;
class TCalendar;
class TDenomSelect;
class TNBData;
class TPlan;
class TPlotFrame;
class TPlotLines;
class TReportCell;
class TReportCellDraw;
class TReportCellID;
class TStoreObject;
class TWaterfallBarList;

// The page "n balance": the nitrogen brought onto the farm of one plan (fertiliser, incoming
// stock, purchased feed), the nitrogen leaving it (milk, outgoing stock, sold feed) and the
// balance over the calendar's display range, in kg N per area of the denominator selector. Group
// 0 is a dashboard drawn in a fixed block of cells (headline, the contributions, the monthly
// balance plot, a waterfall chart), group 1 the table of months. A farm shows its working plan;
// other objects show nothing. Owns its data, plots, bars, lines and selector.
class TFrameNBalance : public TFrameReport {
public:
    static constexpr int DashRows = 25;
    static constexpr int DashCols = 20;
    static constexpr int TableCols = 10;

    TFrameNBalance();
    // The selector stores its choice as it goes.
    ~TFrameNBalance() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The sub-buttons' captions.
    static constexpr const char* PlotButtonCaption = "N Balance";
    static constexpr const char* TableButtonCaption = "Diagnostic";

    void Refresh() override;
    // The group of the button down, then a refresh.
    void SubButtonClick() override;

    TPlan* Plan() const { return FPlan; }
    TCalendar* Cal() const { return FCal; }
    TNBData& Data() const { return *FData; }
    TDenomSelect& Denom() const { return *FDenom; }
    TPanelButton& btnDenom() { return FbtnDenom; }
    TWaterfallBarList& Bars() const { return *FBars; }
    TPlotLines& Lines() const { return *FLines; }
    TPlotFrame& PlotMonths() const { return *FPlotMonths; }
    TPlotFrame& PlotWaterfall() const { return *FPlotWaterfall; }
    std::int32_t MaxRow() const { return FMaxRow; }
    float DenomValue() const { return FDenomValue; }
    // The information icon (the first of the form's image list) and the logo picture.
    const Bitmap& InfoIcon() const { return FInfoIcon; }
    const Bitmap& Logo() const { return FLogo; }

    // ---- Group 0: the dashboard ----
    void GetDashCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawDashCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void DashClick(RAdudIvaruv& Sender, TReportCellID& Cell);
    // "Your forecast N balance is ^" + the balance + "# kg N" + the denominator's caption.
    std::string HeadlineText() const;
    void DrawHeadline(TReportCellDraw& Cell);
    void DrawMonthsPlot(TReportCellDraw& Cell);
    void DrawWaterfall(TReportCellDraw& Cell);
    // The top axis caption of the monthly plot.
    std::string MonthsCaption() const;
    // The bars of the display period on the waterfall plot as last laid out.
    void FillBars();

    // ---- Group 1: the table ----
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    void setUpPlots();
    void drawCellBackground(TReportCellDraw& Cell) const;

    TPlan* FPlan = nullptr;
    TStoreObject* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    std::unique_ptr<TNBData> FData;
    std::unique_ptr<TPlotFrame> FPlotMonths;
    std::unique_ptr<TPlotFrame> FPlotWaterfall;
    std::unique_ptr<TWaterfallBarList> FBars;
    std::unique_ptr<TPlotLines> FLines;
    std::unique_ptr<TDenomSelect> FDenom;
    TPanelButton FbtnDenom;
    std::int32_t FMaxRow = -1;
    float FDenomValue = 0.0f;
    Bitmap FInfoIcon;
    Bitmap FLogo;
};

// Draws AText in ARect on the canvas, left-aligned and centred vertically, after splitting it
// into runs at the markers "#" (plain: regular black), "^" (emphasised: bold blue) and "~"
// (small: regular black at 0.6 of the size, set lower); the markers are not drawn and text
// before any marker is plain. The size starts at AMaxSize points and goes down by 1 while the
// runs together are not narrower than the rectangle, down to 1. Returns the size drawn at.
int DrawNBMarkupText(Canvas& ACanvas, const TRect& ARect, const std::string& AText, int AMaxSize);

}  // namespace verdane
