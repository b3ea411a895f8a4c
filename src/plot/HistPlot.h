#pragma once

#include "Common/HistListeners.h"
#include "platform/canvas/Canvas.h"
#include "plot/PlotFrame.h"

namespace verdane {

class HistAccess;

// A plot frame that draws one or two binned distributions as bar charts, the second over the
// first, with ranges fitted to them and an optional arrow at each one's mean. The distributions
// are not owned: the plot listens to their changes (recomputing the ranges and firing OnChange)
// while it shows them, and the link ends when a distribution is replaced, set to none or
// destroyed, or when the plot goes; a distribution destroyed meanwhile is drawn as none.
class THistPlot : public TPlotFrame {
public:
    THistPlot();
    ~THistPlot() override;

    // The distribution, or null when none is set or it has gone.
    HistAccess* Hist1() const;
    HistAccess* Hist2() const;
    // A distribution is listened to, the ranges recomputed and OnChange fired; null ends the
    // link and leaves the ranges as they are.
    void SetHist1(HistAccess* AHist);
    void SetHist2(HistAccess* AHist);
    // Stops following the distributions' changes: the plot keeps drawing them as they are, with
    // the ranges of now, and still notices one that is destroyed. Assigning a distribution
    // follows again.
    void DetachChangeHooks() { m_isFollowing = false; }
    bool FollowsChanges() const { return m_isFollowing; }

    TColor Color1() const { return FColor1; }
    void SetColor1(TColor AValue);
    TColor Color2() const { return FColor2; }
    void SetColor2(TColor AValue);
    bool FrameBars() const { return FFrameBars; }
    void SetFrameBars(bool AValue);
    // Widens the x range by the larger bin width on each side, from the next computation on.
    bool GenerousRange() const { return FGenerousRange; }
    void SetGenerousRange(bool AValue);
    BrushStyle Pattern1() const { return FPattern1; }
    void SetPattern1(BrushStyle AValue);
    BrushStyle Pattern2() const { return FPattern2; }
    void SetPattern2(BrushStyle AValue);
    bool AutoXRange() const { return FAutoXRange; }
    void SetAutoXRange(bool AValue);
    bool AutoYRange() const { return FAutoYRange; }
    void SetAutoYRange(bool AValue);
    bool MeanArrow1() const { return FMeanArrow1; }
    void SetMeanArrow1(bool AValue);
    bool MeanArrow2() const { return FMeanArrow2; }
    void SetMeanArrow2(bool AValue);
    // Bins of a negative index lie at their own index rather than one bin further left.
    bool Verdane() const { return FVerdane; }
    void SetVerdane(bool AValue) { FVerdane = AValue; }

    // The automatic x and y ranges from the distributions that take part (assigned, Count not
    // 0): both axes 0..1 without any.
    void CalcRanges();
    void Paint() override;

private:
    void setHist(HistAccess*& field, HistSubscription& link, HistAccess* hist);
    void histChanged();
    void drawBars(HistAccess* hist, TColor color, BrushStyle pattern);
    void drawMeanArrow(int x);

    HistAccess* FHist1 = nullptr;
    HistAccess* FHist2 = nullptr;
    TColor FColor1 = clBlack;
    TColor FColor2 = clBlack;
    bool FFrameBars = true;
    bool FGenerousRange = false;
    BrushStyle FPattern1 = BrushStyle::Clear;
    BrushStyle FPattern2 = BrushStyle::Clear;
    bool FAutoXRange = true;
    bool FAutoYRange = true;
    bool FMeanArrow1 = false;
    bool FMeanArrow2 = false;
    bool FVerdane = false;
    bool m_isFollowing = true;
    HistSubscription m_link1;
    HistSubscription m_link2;
};

}  // namespace verdane
