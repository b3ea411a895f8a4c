#pragma once

#include "platform/canvas/Color.h"
#include "plot/PlotFont.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace verdane {

class Canvas;

enum class TAxisOrient : std::uint8_t { aoLeft, aoBottom, aoRight, aoTop };

// One axis of a plot: the value range of one direction of the plot area, its tick, grid and label
// spacing, the mapping between values and device pixels, the room it needs beside the plot area,
// and the drawing of its line, ticks, labels and captions (grid lines go through OnDrawGrid).
// Besides numeric axes it does month axes (twelve slots from StartMonth), day axes (TrueMonths:
// 365 or 366 days with month ends), day-number labels and caller-supplied value labels. Owned by
// its frame, which sets the canvas, positions and pixel scale before every layout and paint; the
// canvas and the value labels are not owned. Setters fire OnChange only when something changes.
class TPlotAxis {
public:
    using TDrawGridEvent = std::function<void(TPlotAxis& Sender, bool Vertical, int Pos)>;

    TPlotAxis();

    float MinValue() const { return FMinValue; }
    void SetMinValue(float value);
    float MaxValue() const { return FMaxValue; }
    void SetMaxValue(float value);
    TAxisOrient AxisOrientation() const { return FAxisOrient; }
    void SetAxisOrientation(TAxisOrient value) { FAxisOrient = value; }
    verdane::Canvas* Canvas() const { return FCanvas; }
    void SetCanvas(verdane::Canvas* canvas) { FCanvas = canvas; }

    const PlotFont& LabelFont() const { return FLabelFont; }
    void SetLabelFont(const PlotFont& font) { changeFont(FLabelFont, font); }
    const PlotFont& Caption1Font() const { return FCaption1Font; }
    void SetCaption1Font(const PlotFont& font) { changeFont(FCaption1Font, font); }
    const PlotFont& Caption2Font() const { return FCaption2Font; }
    void SetCaption2Font(const PlotFont& font) { changeFont(FCaption2Font, font); }

    int MinPosition() const { return FMinPos; }
    void SetMinPosition(int value) { FMinPos = value; }
    int MaxPosition() const { return FMaxPos; }
    void SetMaxPosition(int value) { FMaxPos = value; }
    int Location() const { return FLocation; }
    void SetLocation(int value) { FLocation = value; }
    TColor AxisColor() const { return FAxisCol; }
    void SetAxisColor(TColor value);
    TColor BackgroundColor() const { return FBackCol; }
    void SetBackgroundColor(TColor value);
    const std::vector<std::string>* ValueLabels() const { return FValueLabels; }
    void SetValueLabels(const std::vector<std::string>* labels) { FValueLabels = labels; }
    const std::string& Caption1() const { return FCaption1; }
    void SetCaption1(const std::string& value);
    const std::string& Caption2() const { return FCaption2; }
    void SetCaption2(const std::string& value);
    const std::vector<std::string>& MonthLabels() const { return FMonthLabels; }

    bool AutoMajorTick() const { return FAutoMajor; }
    void SetAutoMajorTick(bool value);
    bool AutoMinorTick() const { return FAutoMinor; }
    void SetAutoMinorTick(bool value);
    bool AutoGrid() const { return FAutoGrid; }
    void SetAutoGrid(bool value);
    bool AutoLabel() const { return FAutoLabel; }
    void SetAutoLabel(bool value);
    bool AutoDecimal() const { return FAutoDecimal; }
    void SetAutoDecimal(bool value);
    bool FrameTop() const { return FFrameTop; }
    void SetFrameTop(bool value) { FFrameTop = value; }
    bool RotateCaptions() const { return FRotateCaptions; }
    void SetRotateCaptions(bool value);
    bool ShowCaptions() const { return FShowCaptions; }
    void SetShowCaptions(bool value);
    bool ShowFrame() const { return FShowFrame; }
    void SetShowFrame(bool value);
    bool ShowGrid() const { return FShowGrid; }
    void SetShowGrid(bool value);
    bool ShowLabels() const { return FShowLabels; }
    void SetShowLabels(bool value);
    bool ShowTickMarks() const { return FShowTickMarks; }
    void SetShowTickMarks(bool value);

    // While the matching automatic flag is on these compute the step, store it and return it
    // (the minor step is half of it); their setters store only while the flag is off.
    float MajorTickSpace() const;
    void SetMajorTickSpace(float value);
    float MinorTickSpace() const;
    void SetMinorTickSpace(float value);
    float GridSpace() const;
    void SetGridSpace(float value);
    float LabelSpace() const;
    void SetLabelSpace(float value);
    int LabelDecimals() const;
    void SetLabelDecimals(int value);

    int MajorTickSize() const { return FMajorSize; }
    void SetMajorTickSize(int value);
    int MinorTickSize() const { return FMinorSize; }
    void SetMinorTickSize(int value);
    int GapSize() const { return FGapSize; }
    void SetGapSize(int value);
    bool OffsetLabels() const { return FOffsetLabels; }
    void SetOffsetLabels(bool value);
    bool OverlapLabels() const { return FOverlaplabels; }
    void SetOverlapLabels(bool value);
    int StartMonth() const { return FStartMonth; }
    void SetStartMonth(int value);
    int StartYear() const { return FStartYear; }
    void SetStartYear(int value);
    bool TrueMonths() const { return FTrueMonths; }
    void SetTrueMonths(bool value);
    bool DayNumbers() const { return FDayNumbers; }
    void SetDayNumbers(bool value) { FDayNumbers = value; }
    float PixelScale() const { return FPixelScale; }
    void SetPixelScale(float value) { FPixelScale = value; }
    bool TrialRun() const { return FTrialRun; }
    void SetTrialRun(bool value) { FTrialRun = value; }
    bool Printing() const { return FPrinting; }
    void SetPrinting(bool value) { FPrinting = value; }

    std::function<void()> OnChange;
    TDrawGridEvent OnDrawGrid;

    float Range() const;
    float PixelsPerUnit() const;
    int MajorTickSize1() const;
    int MinorTickSize1() const;
    int GapSize1() const;
    int MaxTickSize1() const;
    int MaxLabelWidth() const;
    int AxisSpace() const;

    int Position(float value) const;
    float Value(int position) const;

    void Paint();
    void RedrawFrame();
    void RedrawGrid();
    void DrawGridLine(int Pos);
    void DrawCustomLabel(int APos, const std::string& ALabel);

    void InitFonts();
    void ScaleFonts(int delta);
    void FadeFonts(bool faded);
    void Assign(const TPlotAxis& source);

private:
    enum class Item : std::uint8_t { MajorTick, MinorTick, Label, Grid };

    void changed();
    void changeFont(PlotFont& font, const PlotFont& value);
    template <class T>
    void change(T& field, const T& value);
    void setUpMonths();
    float automaticStep() const;

    // The font size a text of this axis is drawn in: 7 points when printing.
    int points(const PlotFont& font) const;
    int textHeightIn(const PlotFont& font) const;
    int labelHeight() const;
    int caption1Height() const;
    int caption2Height() const;
    int captionWidth() const;
    std::string numberText(float value) const;
    std::string labelText(float value, int monthIndex) const;

    void walkSteps(Item item, float step, bool offset);
    void walkDays(Item item);
    void drawItem(Item item, float value, int monthIndex, bool upward);
    void drawTick(int pixel, int length);
    void drawLabel(int pixel, const std::string& text, bool upward, bool isLimited);
    void drawAxisLine();
    void drawCaptions();

    float FMinValue = 0;
    float FMaxValue = 1;
    TAxisOrient FAxisOrient = TAxisOrient::aoLeft;
    verdane::Canvas* FCanvas = nullptr;
    PlotFont FLabelFont;
    PlotFont FCaption1Font;
    PlotFont FCaption2Font;
    int FMinPos = 0;
    int FMaxPos = 0;
    int FLocation = 0;
    TColor FAxisCol = clBlack;
    TColor FBackCol = clWhite;
    const std::vector<std::string>* FValueLabels = nullptr;
    std::string FCaption1;
    std::string FCaption2;
    int FLastLabelPos = 0;
    std::vector<std::string> FMonthLabels;
    bool FAutoMajor = true;
    bool FAutoMinor = true;
    bool FAutoGrid = true;
    bool FAutoLabel = true;
    bool FAutoDecimal = true;
    bool FFrameTop = false;
    bool FRotateCaptions = false;
    bool FShowCaptions = true;
    bool FShowFrame = true;
    bool FShowGrid = true;
    bool FShowLabels = true;
    bool FShowTickMarks = true;
    // The getters keep the last automatic spacing, as they are specified to.
    mutable float FMajorSpace = 0;
    mutable float FMinorSpace = 0;
    mutable float FGridSpace = 0;
    mutable float FLabelSpace = 0;
    mutable int FLabelDecimals = 0;
    int FMajorSize = 4;
    int FMinorSize = 2;
    int FGapSize = 3;
    bool FOffsetLabels = false;
    bool FOverlaplabels = false;
    int FStartMonth = 0;
    int FStartYear = 2001;
    bool FTrueMonths = false;
    bool FDayNumbers = false;
    float FPixelScale = 1.0f;
    bool FTrialRun = false;
    bool FPrinting = false;
};

}  // namespace verdane
