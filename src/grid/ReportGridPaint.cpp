// The grid on the screen: band and row drawing for any destination, the layout of the paint
// panel's areas, painting, scrolling and the tabs of tab paging.

#include "grid/PrintInfo.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

namespace {

// Lays out and paints the grid, and draws bands for other destinations through the same code.
// Recalc divides the panel into header, data and footnote areas and sets up the scroll bar, and
// Paint draws those areas in turn. Each band draws its rows through DrawRow, which advances the
// destination's YPos, so what is drawn next knows where the last row ended. Screen draws also
// store the column bounds, and ScreenTop and ScrollTop place each band, which hit testing reads
// later. Scrolling therefore shifts ScrollTop at once instead of waiting for the next paint.
constexpr TBandType stackedBands[] = {TBandType::btGroupHeader, TBandType::btColHeader,
                                      TBandType::btData, TBandType::btTotal};
// Used for adding up heights, where the footnote counts as well, unlike in the stack drawn by
// PaintData.
constexpr TBandType allGroupBands[] = {TBandType::btGroupHeader, TBandType::btColHeader,
                                       TBandType::btData, TBandType::btTotal,
                                       TBandType::btFootNote};

int pointsToPixels(int points, double pixelsPerPoint) {
    // Fractions are cut off: 15 points at 1.5 pixels per point give 22.
    return static_cast<int>(Trunc(points * pixelsPerPoint));
}

// Leaves the brush changed, so callers hold a CanvasStateGuard around it.
void fill(Canvas& canvas, const TRect& rect, TColor color) {
    canvas.brush().Style = BrushStyle::Solid;
    canvas.brush().Color = color;
    canvas.fillRect(rect);
}

// The group whose column bounds apply to a band: its own, or for a report-level band the one
// being drawn.
const RAdudIvaruvGroup* groupOf(const RAdudIvaruvBand& band) {
    if (band.Group() != nullptr) return band.Group();
    const RAdudIvaruv& report = band.Report();
    if (band.GroupID >= 0 && band.GroupID < report.GroupCount())
        return &report.GetGroups(band.GroupID);
    return nullptr;
}

// Gives the destination a canvas for one paint and takes it back when the paint ends: the
// canvas lives only as long as the paint.
class DestScope {
public:
    // The earlier canvas is kept rather than assumed to be null, because Paint calls PaintData and
    // each opens its own scope.
    DestScope(grid::TPrintInfo& dest, Canvas& canvas) : m_dest(dest), m_previous(dest.Canvas) {
        m_dest.Canvas = &canvas;
    }
    ~DestScope() { m_dest.Canvas = m_previous; }
    // A copy would put the previous canvas back a second time, possibly in the middle of a paint.
    DestScope(const DestScope&) = delete;
    DestScope& operator=(const DestScope&) = delete;

private:
    grid::TPrintInfo& m_dest;
    Canvas* m_previous;
};

}  // namespace

// ---- Band sizes and drawing ----

int RAdudIvaruvBand::PixelsPerRow(const grid::TPrintInfo& Dest) const {
    // A negative row height counts as no height, so the sums built on it cannot shrink.
    if (RowHeight() < 0) return 0;
    return pointsToPixels(RowHeight(), Dest.PixelsPerPoint());
}

int RAdudIvaruvBand::PixelsPerBand(const grid::TPrintInfo& Dest) const {
    if (RowCount() < 0) return 0;
    // The row is truncated first and then multiplied, which matches the rows as drawn. Ten rows of
    // 22.5 pixels make 220, not 225.
    return RowCount() * PixelsPerRow(Dest);
}

// The same sum for a bare scale factor, for callers that have no destination at hand.
int RAdudIvaruvBand::PixelsPerBand1(double APixelsPerPoint) const {
    if (RowCount() < 0 || RowHeight() < 0) return 0;
    return RowCount() * pointsToPixels(RowHeight(), APixelsPerPoint);
}

// Draws the band's rows at the destination's YPos. On the screen the position comes from the
// band's own scroll fields, while elsewhere it continues from what was drawn before.
void RAdudIvaruvBand::Draw(grid::TPrintInfo& Dest, int AvailableHeight) {
    const bool isScreen = Dest.DestType == TPrintDestType::dtScreen;
    if (isScreen) Dest.YPos = ScreenTop - ScrollTop;
    int first = 0;
    int last = RowCount() - 1;
    if (FBandType == TBandType::btData && isScreen) {
        if (FGroup != nullptr && FGroup->IsPlot) {
            // A plot fills the data area as one tall row, so no more than the first row is drawn.
            last = std::min(last, 0);
        } else if (FReport->Paging() != TReportPaging::rpScroll &&
                   AvailableHeight < PixelsPerBand(Dest)) {
            const int d = PixelsPerRow(Dest);
            if (d > 0) {
                EnsureSpanInfo(true);
                const int e = MaxRowSpan();
                // Starts early enough to include rows whose spans reach into view. With ScrollTop
                // 100, 20-pixel rows and a largest span of 3, it starts at 5 - 3 + 1 = 3 instead
                // of 5.
                first = std::max(0, ScrollTop / d - e + 1);
                // The skipped rows still take up space, so YPos moves past them.
                Dest.YPos += first * d;
                // The last row is the one at the lower edge. With 200 pixels available and
                // ScrollTop 100 it is 301 / 20 = 15. setScrollPosition repeats this formula to
                // place the total, so the two must stay alike.
                last = std::min(last, (AvailableHeight + ScrollTop + 1) / d);
            }
        }
    }
    // The flags mark the first and last rows drawn in this pass, which need not be the band's own
    // first and last.
    for (int r = first; r <= last; ++r) DrawRow(Dest, r, r == first, r == last);
}

// Computes the column bounds, draws one row of cells and moves YPos down by its height. A row with
// no height or no columns returns early and leaves YPos alone.
void RAdudIvaruvBand::DrawRow(grid::TPrintInfo& Dest, int r, bool AFirstRow, bool ALastRow) {
    const bool isScreen = Dest.DestType == TPrintDestType::dtScreen;
    const bool isPlot =
        isScreen && FBandType == TBandType::btData && FGroup != nullptr && FGroup->IsPlot;
    EnsureSpanInfo(isScreen);
    ScreenWidth = Dest.Width() - 1;
    if (RowHeight() == 0 || ColCount() < 1) return;
    int h = PixelsPerRow(Dest);
    if (isPlot) {
        // The plot gets the height left above the total, up to the destination's limit.
        h = std::min(Dest.Height() - FGroup->Total().PixelsPerBand(Dest), Dest.MaxPlotHeight());
        if (FGroup->MinPlotAspectRatio > 0) {
            // The ratio caps the height by the width: 800 pixels at a ratio of 2 allow at most
            // 400.
            const int byRatio = static_cast<int>(
                Round(ScreenWidth / static_cast<double>(FGroup->MinPlotAspectRatio)));
            h = std::min(h, byRatio);
        }
    }
    // A dry run skips bounds and cells but still advances YPos below, so it measures height
    // without needing a canvas.
    if (!Dest.DryRun) {
        const int columns = ColCount();
        double totalWeight = 0;
        for (int c = 0; c < columns; ++c) totalWeight += std::max(0.0, columnWeight(c));
        // With no positive weight there is nothing to divide the width by. The row is dropped and
        // YPos does not move.
        if (totalWeight == 0) return;
        double unit = (Dest.Width() - 1) / totalWeight;
        const bool isBounded = FBandType == TBandType::btGroupHeader ||
                               FBandType == TBandType::btColHeader ||
                               FBandType == TBandType::btData || FBandType == TBandType::btTotal;
        if (isScreen && isBounded) {
            if (const RAdudIvaruvGroup* group = groupOf(*this)) {
                // A negative limit on the group means that the report's limit applies, while 0
                // switches the limit off.
                const int maxWidth =
                    group->MaxColWidth < 0 ? FReport->MaxColWidth : group->MaxColWidth;
                const int minWidth =
                    group->MinColWidth < 0 ? FReport->MinColWidth : group->MinColWidth;
                if (maxWidth > 0 && unit > maxWidth) unit = maxWidth;
                // Applied after the maximum, so the minimum wins if the two conflict. The columns
                // may then be wider than the destination.
                if (minWidth > 0 && unit < minWidth) unit = minWidth;
            }
        }
        // Width left over by the maximum is split evenly to centre the columns. When they are too
        // wide the margin is 0 and they start at the left edge.
        const double margin = std::max(0.0, Dest.Width() - 1 - totalWeight * unit) / 2;
        const int left = Dest.Left() + static_cast<int>(Round(margin));
        X1.assign(static_cast<std::size_t>(columns), 0);
        X2.assign(static_cast<std::size_t>(columns), 0);
        double x = left;
        // The running position stays fractional and each edge is truncated from it, so errors do
        // not add up and each column starts where the previous one ends. Three columns of 33.3
        // pixels give edges at 0, 33, 66 and 99.
        for (int c = 0; c < columns; ++c) {
            const double width = std::max(0.0, columnWeight(c)) * unit;
            X1[c] = static_cast<std::int32_t>(Trunc(x));
            X2[c] = static_cast<std::int32_t>(Trunc(x + width));
            x += width;
        }
        // Hit testing reads these two, so a draw to another destination must not overwrite them.
        if (isScreen) {
            ColLeft = X1;
            ColRight = X2;
        }
        Canvas& canvas = *Dest.Canvas;
        const bool isFooter = FBandType == TBandType::btPageFooter;
        for (int c = 0; c < columns; ++c) {
            // The page footer is anchored to the bottom of the page, whatever YPos has reached.
            const TRect rect = isFooter ? TRect{X1[c], Dest.Bottom() - h, X2[c], Dest.Bottom()}
                                        : TRect{X1[c], Dest.YPos, X2[c], Dest.YPos + h};
            DrawCell(canvas, r, c, rect, Dest.PageNum, Dest.PageCount, Dest.Bottom(), isScreen,
                     AFirstRow, ALastRow);
        }
        MaxRight = X2[columns - 1];
        if (isScreen) {
            // Centred columns leave strips at both sides, which are painted with the background so
            // that no old pixels show there. The guard restores the brush that fill changes.
            const CanvasStateGuard guard(canvas);
            const TColor back = FReport->ProcessColor(FReport->BackColor1);
            if (left > Dest.Left())
                fill(canvas, {Dest.Left(), Dest.YPos, left, Dest.YPos + h + 1}, back);
            if (MaxRight + 1 < Dest.Right())
                fill(canvas, {MaxRight + 1, Dest.YPos, Dest.Right(), Dest.YPos + h + 1}, back);
        }
    }
    Dest.YPos += h;
}

// ---- Group sizes ----

int RAdudIvaruvGroup::PixelsPerGroup1(double APixelsPerPoint) const {
    // Adds up the group's five bands. The gap before the group is not part of it.
    return FGroupHeader->PixelsPerBand1(APixelsPerPoint) +
           FColHeader->PixelsPerBand1(APixelsPerPoint) + FData->PixelsPerBand1(APixelsPerPoint) +
           FTotal->PixelsPerBand1(APixelsPerPoint) + FFootNote->PixelsPerBand1(APixelsPerPoint);
}

int RAdudIvaruvGroup::PixelsPerPreGroupGap(const grid::TPrintInfo& Dest) const {
    // A negative gap means that the group takes the report's setting, and 0 is a real gap of
    // nothing.
    const int gap = PreGroupGap < 0 ? FReport->PreGroupGap : PreGroupGap;
    return pointsToPixels(gap, Dest.PixelsPerPoint());
}

// ---- Layout ----

void RAdudIvaruv::SetPanelSize(int AWidth, int AHeight) {
    if (AWidth == FPanelWidth && AHeight == FPanelHeight) return;
    FPanelWidth = AWidth;
    FPanelHeight = AHeight;
    // In scroll paging a new size triggers a full refresh, while in the other modes invalidating
    // is enough.
    if (FPaging == TReportPaging::rpScroll)
        Refresh(true);
    else
        Invalidate();
}

int RAdudIvaruv::MinHeightWithoutScrolling() const {
    const grid::TPrintInfo& dest = *FScreenDest;
    const auto groupHeight = [&](const RAdudIvaruvGroup& group) {
        int height = 0;
        for (const TBandType type : allGroupBands)
            height += group.GetBand(type)->PixelsPerBand(dest);
        return height;
    };
    if (FPaging != TReportPaging::rpScroll)
        return groupHeight(GetGroups(std::clamp(FSelGroup, 0, GroupCount() - 1))) + 3;
    const int gap = pointsToPixels(PreGroupGap, dest.PixelsPerPoint());
    int height = 3;
    // The gap falls between groups, so the first has none. Three groups of 100 pixels with a gap
    // of 10 need 3 + 300 + 20 = 323.
    for (int g = 0; g < GroupCount(); ++g) height += groupHeight(GetGroups(g)) + (g > 0 ? gap : 0);
    return height;
}

void RAdudIvaruv::SyncTabs() {
    const int count = GroupCount();
    // Captions are discarded when the number of groups changes, then all are filled in again from
    // the groups.
    if (static_cast<int>(FTabCaptions.size()) != count) FTabCaptions.clear();
    FTabCaptions.resize(static_cast<std::size_t>(count));
    for (int g = 0; g < count; ++g) FTabCaptions[g] = GetGroups(g).Caption;
    FTabIndex = FSelGroup;
    if (FHost != nullptr) FHost->TabsChanged();
}

// Works out the heights of the four areas, the scroll bar and the drawable width for the current
// panel size and group. Paint calls it while NeedsCalc is set.
void RAdudIvaruv::Recalc() {
    if (FPaging == TReportPaging::rpTab) SyncTabs();
    grid::TPrintInfo& dest = *FScreenDest;
    dest.DestType = TPrintDestType::dtScreen;
    RAdudIvaruvGroup& group = GetGroups(std::clamp(FSelGroup, 0, GroupCount() - 1));
    const bool isScroll = FPaging == TReportPaging::rpScroll;
    Width1 = Width2 = FPanelWidth;
    // In scroll paging the headers are drawn within the stack and scroll along, so they get no
    // fixed area.
    Height1 = isScroll ? 0 : group.GroupHeader().PixelsPerBand(dest);
    Height2 = isScroll ? 0 : group.ColHeader().PixelsPerBand(dest) + 1;

    const int footnote = group.FootNote().PixelsPerBand(dest);
    Height4 = footnote;
    const int belowHeader = FPanelHeight - footnote - Height1;
    Height3 = belowHeader - Height2;
    // On a small panel the areas give way in turn: data, column header, footnote, group header.
    // With natural heights of 20, 16 and a footnote of 20, a panel of 50 leaves the column header
    // 10, one of 30 leaves the footnote 10, and one of 15 is all group header.
    if (Height3 < 0) {
        Height3 = 0;
        Height2 = belowHeader;
        if (belowHeader < 0) {
            Height2 = 0;
            Height4 = belowHeader + footnote;
            if (Height4 < 0) {
                Height4 = 0;
                Height1 = std::max(0, FPanelHeight);
            }
        }
    }

    int content = 0;
    if (isScroll) {
        const int gap = pointsToPixels(PreGroupGap, dest.PixelsPerPoint());
        for (int g = 0; g < GroupCount(); ++g) {
            RAdudIvaruvGroup& each = GetGroups(g);
            each.IsPlot = false;
            for (const TBandType type : allGroupBands)
                content += each.GetBand(type)->PixelsPerBand(dest);
            if (g > 0) content += gap;
        }
    } else {
        // Just the data and the total scroll in this mode, so nothing else counts towards the
        // content.
        content = group.Data().PixelsPerBand(dest) + group.Total().PixelsPerBand(dest);
    }

    TGridScrollBar& bar = FVScroll;
    // When everything fits, or a plot fills the area, the position goes back to 0 so that no
    // earlier offset remains.
    if (Height3 <= 0 || Height3 >= content || group.IsPlot) {
        bar.Visible = false;
        bar.Position = 0;
        TopRow = 0;
    } else {
        bar.Visible = true;
        // A page step is 20 pixels shorter than the view, so a strip of the old content stays in
        // sight.
        if (Height3 > 20) bar.LargeChange = Height3 - 20;
        // Width2 gives up the bar's width, while Width1 stays full for the group header and the
        // footnote.
        Width2 = std::max(0, Width1 - bar.Width);
        bar.Left = Width2 + 1;
        bar.Top = Height1;
        bar.Height = Height2 + Height3;
        if (FPaging == TReportPaging::rpTab && group.TopRow >= 0) {
            // Max has to be set first, because SetScrollRow scales by it and clamps to it. The
            // remembered row is then reset to -1 so that it is applied once.
            bar.Max = content;
            SetScrollRow(group.TopRow);
            group.TopRow = -1;
        }
        // Content that has become shorter may leave the position beyond its end.
        if (bar.Position > content) bar.Position = content;
        bar.Max = std::max(0, content);
    }
    dest.SetLeft(0);
    dest.SetRight(Width2);
    dest.SetTop(0);
    dest.DryRun = false;
    if (FHost != nullptr) FHost->ScrollBarChanged();
}

// ---- Painting ----

TRect RAdudIvaruv::DataRect() const {
    // Starts one pixel higher than the area so as to include the line shared with the column
    // header.
    return {0, Height1 + Height2 - 1, Width2 + 1, Height1 + Height2 + Height3};
}

TRect RAdudIvaruv::ResizeLineRect() const {
    // The line is one pixel wide and runs from the top of the header band down through the group's
    // data. Without a band being resized the result is empty.
    if (FResizeBand == nullptr) return {};
    int bottom = FResizeBand->ScreenTop + FResizeBand->PixelsPerBand(*FScreenDest);
    if (const RAdudIvaruvGroup* group = FResizeBand->Group())
        bottom += group->Data().PixelsPerBand(*FScreenDest);
    return {ResizeColumnX, FResizeBand->ScreenTop, ResizeColumnX + 1, bottom};
}

void RAdudIvaruv::Paint(Canvas& ACanvas) {
    if (FHost != nullptr) FHost->SetPaintColor(BackColor1);
    grid::TPrintInfo& dest = *FScreenDest;
    // ACanvas is lent to the screen destination for this paint alone, and the early returns below
    // give it back too.
    const DestScope scope(dest, ACanvas);
    if (NeedsCalc) {
        // The layout is recalculated in a pass of its own, after which a new paint is requested,
        // so nothing is drawn with the old sizes.
        Recalc();
        NeedsCalc = false;
        if (FHost != nullptr) FHost->RequestRepaint();
        return;
    }
    if (Busy || GroupCount() == 0) return;
    RAdudIvaruvGroup& group = GetGroups(std::clamp(FSelGroup, 0, GroupCount() - 1));
    const bool isScroll = FPaging == TReportPaging::rpScroll;
    if (!isScroll) {
        RAdudIvaruvBand& header = group.GroupHeader();
        header.ScreenTop = 0;
        header.ScrollTop = 0;
        // The group header and the footnote run the full width, while the column header stops at
        // the scroll bar so that it lines up with the data.
        dest.SetRight(Width1);
        header.Draw(dest, Height1);
        RAdudIvaruvBand& columns = group.ColHeader();
        columns.ScreenTop = Height1;
        columns.ScrollTop = 0;
        dest.SetRight(Width2);
        columns.Draw(dest, Height2);
    }
    PaintData(ACanvas);
    if (!isScroll) {
        RAdudIvaruvBand& footnote = group.FootNote();
        footnote.ScreenTop = Height1 + Height2 + Height3;
        footnote.ScrollTop = 0;
        dest.SetRight(Width1);
        footnote.Draw(dest, Height4);
    }
    // Drawn last so that the drag line lies on top of the bands.
    if (ResizeLineShown()) ACanvas.drawFocusRect(ResizeLineRect());
}

// Paints the scrolling part of the grid, then the background below it and the border. It opens its
// own canvas scope, so it does not depend on the one in Paint.
void RAdudIvaruv::PaintData(Canvas& ACanvas) {
    if (Busy || GroupCount() == 0) return;
    grid::TPrintInfo& dest = *FScreenDest;
    const DestScope scope(dest, ACanvas);
    RAdudIvaruvGroup& group = GetGroups(std::clamp(FSelGroup, 0, GroupCount() - 1));
    const bool isScroll = FPaging == TReportPaging::rpScroll;
    const int dataBottom = Height1 + Height2 + Height3;
    // Rows that are partly scrolled out would otherwise be drawn over the headers and the
    // footnote.
    ACanvas.setClipRect(DataRect());
    // Moves up one pixel under a column header so that the two share a frame line.
    const int top = Height1 + Height2 - (Height2 > 0 ? 1 : 0);
    dest.SetRight(Width2);
    dest.SetBottom(Height3);
    if (isScroll) {
        dest.YPos = top - FVScroll.Position;
        const int gap = pointsToPixels(PreGroupGap, dest.PixelsPerPoint());
        for (int g = 0; g < GroupCount(); ++g) {
            if (g > 0 && gap > 0) {
                const CanvasStateGuard guard(ACanvas);
                fill(ACanvas, {0, dest.YPos + 1, Width2 + 1, dest.YPos + gap + 1},
                     ProcessColor(BackColor1));
                dest.YPos += gap;
            }
            for (const TBandType type : stackedBands) {
                RAdudIvaruvBand& band = *GetGroups(g).GetBand(type);
                band.ScreenTop = top;
                // Chosen so that Draw, which starts at ScreenTop - ScrollTop, lands exactly on the
                // current YPos. With top 0 and a position of 50, the first band gets ScrollTop 50
                // and starts at -50.
                band.ScrollTop = top - dest.YPos;
                band.Draw(dest, Height3);
            }
        }
    } else {
        RAdudIvaruvBand& data = group.Data();
        data.ScreenTop = top;
        data.ScrollTop = FVScroll.Position;
        data.Draw(dest, Height3);
        RAdudIvaruvBand& total = group.Total();
        total.ScreenTop = top;
        // YPos now stands below the last data row drawn, so the total follows it directly.
        total.ScrollTop = top - dest.YPos;
        total.Draw(dest, Height3);
    }
    // The clip has to go before the rest is filled, since that fill also covers the width beyond
    // Width2.
    ACanvas.clearClip();

    const CanvasStateGuard guard(ACanvas);
    const int yPos = dest.YPos;
    if (yPos < dataBottom) {
        const TRect rest{0, yPos + 1, Width1 + 1, dataBottom};
        const TColor first = ProcessColor(BackColor1);
        if (BackColor2 == BackColor1) {
            fill(ACanvas, rest, first);
        } else {
            const TColor from = ColorToRGB(first);
            const TColor to = ColorToRGB(ProcessColor(BackColor2));
            const int width = rest.Width();
            const auto channel = [](int a, int b, int k) {
                // Moves k sixty-fourths of the way from a to b: from 0 to 128, step 32 gives 64.
                // The last step is 63, so the end colour itself is not quite reached.
                return a + static_cast<int>(Round(k * (b - a) / 64.0));
            };
            ACanvas.pen().Style = PenStyle::Solid;
            ACanvas.pen().Width = 1;
            ACanvas.brush().Style = BrushStyle::Solid;
            for (int k = 0; k < 64; ++k) {
                const TColor color = RGB(channel(GetRValue(from), GetRValue(to), k),
                                         channel(GetGValue(from), GetGValue(to), k),
                                         channel(GetBValue(from), GetBValue(to), k));
                const int left = rest.Left + static_cast<int>(Round(k * width / 64.0));
                // One extra pixel lets neighbouring strips overlap, so rounding leaves no gaps. At
                // a width of 640 the strips start every 10 pixels and are 11 wide.
                const int stripWidth = static_cast<int>(Round(width / 64.0)) + 1;
                ACanvas.pen().Color = color;
                ACanvas.brush().Color = color;
                ACanvas.rectangle({left, rest.Top, left + stripWidth, rest.Bottom});
            }
        }
    }
    if (FBorder) {
        ACanvas.pen().Color = ProcessColor(FBorderColor);
        ACanvas.pen().Width = 1;
        ACanvas.pen().Style = PenStyle::Solid;
        ACanvas.brush().Style = BrushStyle::Clear;
        ACanvas.moveTo(0, yPos);
        ACanvas.lineTo(0, 0);
        ACanvas.lineTo(Width1 - 1, 0);
        ACanvas.lineTo(Width1 - 1, yPos);
        // The lower edge stays open when a footnote follows.
        if (isScroll || group.FootNote().RowCount() < 1) ACanvas.lineTo(0, yPos);
    }
}

// ---- Scrolling ----

bool RAdudIvaruv::setScrollPosition(int APosition) {
    // Moves the scroll position, clamped to the bar's range, and returns whether it changed. It
    // does not repaint, so most callers follow a true result with scrolled().
    const int position = std::clamp(APosition, 0, std::max(0, FVScroll.Max));
    const int delta = position - FVScroll.Position;
    if (delta == 0) return false;
    FVScroll.Position = position;
    if (FPaging == TReportPaging::rpScroll) {
        // The bands are shifted right away so that hit tests and cell rectangles are correct
        // before the next paint.
        for (int g = 0; g < GroupCount(); ++g)
            for (const TBandType type : stackedBands)
                GetGroups(g).GetBand(type)->ScrollTop += delta;
    } else if (FSelGroup >= 0 && FSelGroup < GroupCount()) {
        RAdudIvaruvBand& data = GetGroups(FSelGroup).Data();
        data.ScrollTop += delta;
        // The total sits right below the last data row drawn, as the band's Draw picks it.
        const int rowHeight = data.PixelsPerRow(*FScreenDest);
        int last = data.RowCount() - 1;
        if (Height3 < data.PixelsPerBand(*FScreenDest) && rowHeight > 0)
            last = std::min(last, (Height3 + data.ScrollTop + 1) / rowHeight);
        // Where the rows drawn end on the panel. With ScreenTop 35, ScrollTop 40 and ten 20-pixel
        // rows all within reach, it is 35 - 40 + 200 = 195, and the total's ScrollTop becomes 35 -
        // 195 = -160.
        const int end = data.ScreenTop - data.ScrollTop + std::max(0, last + 1) * rowHeight;
        RAdudIvaruvBand& total = GetGroups(FSelGroup).Total();
        total.ScrollTop = total.ScreenTop - end;
    }
    return true;
}

void RAdudIvaruv::scrolled() {
    // This TopRow holds the position in pixels, not a row number.
    TopRow = FVScroll.Position;
    if (FHost != nullptr) {
        FHost->ScrollBarChanged();
        FHost->RepaintRect(DataRect());
    }
    if (FFairReportEdit) FFairReportEdit->SetScrollOffset(FVScroll.Position);
}

void RAdudIvaruv::VScrollChange(int APosition) {
    // Editing ends before the move, while the cell is still where the editor was opened.
    FinishEditing();
    setScrollPosition(APosition);
    scrolled();
}

int RAdudIvaruv::ScrollRow() const {
    const int length = FVScroll.Max + FVScroll.Page();
    if (length <= 0 || FSelGroup < 0 || FSelGroup >= GroupCount()) return 0;
    const int rows = GetGroups(FSelGroup).Data().RowCount();
    // Converts the pixel position to a row by proportion. With 50 rows, Max 900 and a page of 100,
    // position 200 gives 50 * 200 / 1000 = 10.
    return static_cast<int>(Round(static_cast<double>(rows) * FVScroll.Position / length));
}

void RAdudIvaruv::SetScrollRow(int AValue) {
    if (FSelGroup < 0 || FSelGroup >= GroupCount()) return;
    const int rows = GetGroups(FSelGroup).Data().RowCount();
    if (rows <= 0) return;
    const double length = FVScroll.Max + FVScroll.Page();
    // The inverse of ScrollRow plus 3 pixels, which help it round back to the same row: row 10 in
    // that example gives 203, and 50 * 203 / 1000 rounds to 10. The host is told about the bar,
    // but no repaint is requested here.
    if (setScrollPosition(static_cast<int>(Round(AValue * length / rows)) + 3) && FHost != nullptr)
        FHost->ScrollBarChanged();
}

// ---- Tabs ----

void RAdudIvaruv::TabChange(int AIndex) {
    if (AIndex < 0 || AIndex >= GroupCount()) return;
    SetSelGroup(AIndex);
    FTabIndex = AIndex;
    FinishEditing();
    // A newly chosen tab starts at the top, whatever position the previous group had.
    setScrollPosition(0);
    TopRow = 0;
    if (FHost != nullptr) FHost->ScrollBarChanged();
    Invalidate();
}

// Draws one tab caption centred in its rectangle and paints the background around it. An index
// without a group draws nothing.
void RAdudIvaruv::DrawTab(Canvas& ACanvas, int AIndex, const TRect& ARect, int AStripWidth) {
    if (AIndex < 0 || AIndex >= GroupCount()) return;
    const CanvasStateGuard guard(ACanvas);
    const TColor back = ProcessColor(BackColor1);
    fill(ACanvas, ARect, back);
    const RAdudIvaruvGroup& group = GetGroups(AIndex);
    ACanvas.font().Name = "Arial";
    ACanvas.setFontSize(8);
    ACanvas.font().Color = ProcessColor(group.TabTextColor);
    // A clear brush keeps the text from painting a box behind itself.
    ACanvas.brush().Style = BrushStyle::Clear;
    const int x = ARect.Left + ARect.Width() / 2 - ACanvas.textWidth(group.Caption) / 2;
    const int y = ARect.Top + ARect.Height() / 2 - ACanvas.textHeight(group.Caption) / 2;
    ACanvas.textOut(x, y, group.Caption);
    // The strip above the tab is covered as well, and the first tab extends it to the left edge.
    if (ARect.Top > 0)
        fill(ACanvas, {AIndex == 0 ? 0 : ARect.Left, 0, ARect.Right + 1, ARect.Top}, back);
    if (AIndex == 0 && ARect.Left > 0) fill(ACanvas, {0, 0, ARect.Left, ARect.Bottom}, back);
    // The last tab also covers the part of the strip to its right that no tab occupies.
    if (AIndex == GroupCount() - 1 && ARect.Right < AStripWidth)
        fill(ACanvas, {ARect.Right, 0, AStripWidth, ARect.Bottom}, back);
}

}  // namespace verdane
