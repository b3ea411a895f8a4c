// What the farm tree draws over each node after the default painting.
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/FarmletData.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "farm/TreeImage.h"
#include "farm/TreeViewUtil.h"
#include "herd/Mob.h"
#include "platform/canvas/Bitmap.h"
#include "shell/FrameTreeView.h"

#include <algorithm>
#include <string>

namespace verdane {

namespace {

constexpr TColor drawHighlightColor = RGB(170, 182, 202);
constexpr TColor drawLabelColor = RGB(97, 97, 97);

// Lends the tree's canvas to a width cache for one measurement, never leaving it behind.
class TreeLentCanvas {
public:
    TreeLentCanvas(TTreeViewUtil& util, Canvas& canvas) : m_util(util) { util.SetCanvas(&canvas); }
    // Runs on every way out of the scope, including an exception thrown while measuring.
    // Afterwards the cache holds null, not a canvas it may have had before, and the cache must
    // outlive this object.
    ~TreeLentCanvas() { m_util.SetCanvas(nullptr); }
    TreeLentCanvas(const TreeLentCanvas&) = delete;
    TreeLentCanvas& operator=(const TreeLentCanvas&) = delete;

private:
    TTreeViewUtil& m_util;
};

// The length in bytes of the UTF-8 character that starts at i.
std::size_t treeCharLength(const std::string& text, std::size_t i) {
    // The cast matters where char is signed, since bytes from 0x80 up would then be negative and
    // fall through to length 1. A lead byte of 0xE2 gives 3; an ASCII letter or a stray
    // continuation byte such as 0x80 gives 1.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    // A character cut off by the end of the text is shortened to what is left. For an i inside the
    // text the result is at least 1, which the loop in drawMobCaption needs in order to move on.
    return std::min(length, text.size() - i);
}

// The right-pointing arrow drawn over "->" in a 12 x 12 cell at (x, y + 2).
void treeArrowGlyph(Canvas& canvas, int x, int y) {
    // Wipes the cell with whatever brush the caller left on the canvas. It has to come first, or
    // it would cover the arrow.
    canvas.fillRect({x, y + 2, x + 12, y + 14});
    const CanvasStateGuard state(canvas);
    canvas.pen() = Pen{clGrayText, 1, PenStyle::Solid, PenMode::Copy};
    // Each row holds a column offset, then the top and bottom offsets of its vertical stroke. The
    // spans shrink from 9 (4 to 13) to 1 (8 to 9), so the head tapers to the right.
    const int heads[][3] = {{6, 4, 13}, {7, 5, 12}, {8, 6, 11}, {9, 7, 10}, {10, 8, 9}};
    for (const auto& line : heads) {
        canvas.moveTo(x + line[0], y + line[1]);
        canvas.lineTo(x + line[0], y + line[2]);
    }
    canvas.brush() = Brush{clGrayText, BrushStyle::Solid};
    canvas.rectangle({x + 1, y + 7, x + 7, y + 10});
}

}  // namespace

void TFrameTreeView::drawLabel(Canvas& canvas, int x, int y, const std::string& text, int points,
                               int textTop) {
    // The node's line, as its caption's font measures it.
    const int height = canvas.textHeight(text);
    const CanvasStateGuard state(canvas);
    canvas.font().Name = "Arial";
    canvas.setFontSize(points);
    canvas.font().Color = drawLabelColor;
    canvas.font().Bold = false;
    canvas.font().Italic = false;
    // Measured in the label's own font, so that the label keeps its descenders; no fill of its
    // own, so that the row's background (a selection's too) shows through.
    const int width = canvas.textWidth(text);
    // The box is as tall as the node's line and grows if the lowered label needs more. With a line
    // height of 13, textTop 4 and a label height of 11, the bottom is y + 15.
    const int bottom = std::max(y + height, y + textTop + canvas.textHeight(text));
    canvas.brush().Style = BrushStyle::Clear;
    canvas.textRect({x, y, x + width, bottom}, x, y + textTop, text);
}

// Draws no letters, as the default painting has already put the caption there; it only finds where
// each "->" lies and covers it. The position is a sum of single character widths in the canvas's
// current font, so that must be the font the caption was painted in.
void TFrameTreeView::drawMobCaption(Canvas& canvas, const TTreeNode& node, const TRect& r) {
    const std::string& text = node.Text;
    int x = r.Left + 2;
    const int y = r.Top + 1;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = treeCharLength(text, i);
        if (text[i] == '-' && i + 1 < text.size() && text[i + 1] == '>')
            treeArrowGlyph(canvas, x, y);
        x += canvas.textWidth(std::string_view(text).substr(i, length));
        i += length;
    }
}

// Works in layers, each over the one before: the text of a locked plan, the highlight, then the
// image and label for the object's type. A node without data keeps its default painting.
void TFrameTreeView::DrawNode(Canvas& canvas, const TTreeNode& node, const TRect& r,
                              const NodePaint& paint) {
    if (!node.Data) return;
    const TColorPair& pair = VerdanePalette().TreeView;
    TStoreObject& object = *node.Data;
    const char code = object.Code();

    if (TPlan* plan = object.GetAncestor<TPlan>(); plan && plan->Locked()) {
        const CanvasStateGuard state(canvas);
        if (!paint.Selected) canvas.font().Color = pair.Text();
        canvas.brush().Style = BrushStyle::Clear;
        canvas.textOut(r.Left + 2, r.Top + 1, node.Text);
    }

    // Stays 0 for everything but enterprises and mobs, so only these can get the multiple
    // highlight. Load counts one for each node it builds, so 2 means that the same object stands
    // in two places in the tree.
    int counter = 0;
    if (code == TypeCode::Enterprise) counter = static_cast<TEnterprise&>(object).TreeViewCount();
    if (code == TypeCode::Mob) counter = static_cast<TMob&>(object).TreeViewCount();
    const bool highlight =
        (paint.Selected && !paint.Focused) ||
        (!paint.Selected && FMultiHighlight && &object == FSel.SelObject() && counter >= 2);
    if (highlight) {
        // The fill hides the default text, which is therefore drawn again on top. The 4 extra
        // pixels leave a margin of 2 on each side, because the text starts at r.Left + 2.
        canvas.brush() = Brush{drawHighlightColor, BrushStyle::Solid};
        canvas.fillRect({r.Left, r.Top, r.Left + canvas.textWidth(node.Text) + 4,
                         r.Top + canvas.textHeight(node.Text) + 3});
        {
            const CanvasStateGuard state(canvas);
            canvas.brush().Style = BrushStyle::Clear;
            canvas.font().Color = pair.Text();
            canvas.textOut(r.Left + 2, r.Top + 1, node.Text);
        }
        canvas.brush() = Brush{pair.Face(), BrushStyle::Solid};
    }

    switch (code) {
        case TypeCode::Mob: {
            auto& mob = static_cast<TMob&>(object);
            canvas.draw(r.Left - 19, r.Top, mob.Image().GetBitmap());
            drawMobCaption(canvas, node, r);
            break;
        }
        case TypeCode::Block: {
            auto& block = static_cast<TBlock&>(object);
            canvas.draw(r.Left - 19, r.Top + 2, block.Image().GetBitmap());
            TPlan* plan = block.owningPlan();
            if (!plan) break;
            // StateIndex is -1 for a block shown directly under its farm; Load asks for that unit
            // too.
            TTreeViewUtil& util = plan->Farmlets().GetUnit(node.StateIndex)->TreeViewUtil();
            int names = 0;
            int areas = 0;
            {
                const TreeLentCanvas lent(util, canvas);
                names = util.MaxNameWidth();
                areas = util.MaxAreaWidth();
            }
            const std::string area = block.AreaAsString();
            // Subtracting the area's own width lines the areas up on the right. With names 80 and
            // areas 40, an area 30 wide starts at r.Left + 107 and one 40 wide at r.Left + 97.
            drawLabel(canvas, r.Left + names + areas - canvas.textWidth(area) + 17, r.Top,
                      "(" + area + ")", 8, 2);
            break;
        }
        case TypeCode::Farm: {
            auto& farm = static_cast<TFarm&>(object);
            canvas.draw(r.Left - 19, r.Top + 1, farm.Image().GetBitmap());
            const std::string file = farm.FileName();
            if (!file.empty()) drawLabel(canvas, r.Right + 3, r.Top, file, 7, 4);
            break;
        }
        case TypeCode::SpeciesGroup:
            canvas.draw(r.Left - 22, r.Top + 3,
                        static_cast<TSpeciesGroup&>(object).Image().GetBitmap());
            break;
        case TypeCode::Plan: {
            if (node.StateIndex < 0) break;
            auto& plan = static_cast<TPlan&>(object);
            TFarmlet& unit = *plan.Farmlets().GetUnit(node.StateIndex);
            canvas.draw(r.Left - 17, r.Top + 2, unit.GetBitmap());
            // Once expanded, the farmlet shows its blocks with their own areas, so its total is
            // drawn only while it is collapsed.
            if (node.Expanded) break;
            TTreeViewUtil& util = plan.TreeViewUtil();
            int names = 0;
            int areas = 0;
            {
                const TreeLentCanvas lent(util, canvas);
                names = util.MaxNameWidth();
                areas = util.MaxAreaWidth();
            }
            const std::string area = plan.Blocks().GetAreaAsString(node.StateIndex);
            drawLabel(canvas, r.Left + names + areas - canvas.textWidth(area) + 17, r.Top,
                      "(" + area + ")", 8, 2);
            break;
        }
        case TypeCode::BlockGroup:
            canvas.draw(r.Left - 19, r.Top + 1,
                        static_cast<TBlockGroup&>(object).Image().GetBitmap());
            break;
        default:
            break;
    }
}

void TFrameTreeView::DiagnosticDrawItem(Canvas& canvas, const TRect& rect,
                                        const std::string& caption, bool enabled) {
    canvas.fillRect(rect);
    std::string text;
    // Every '&' is dropped, so "&Touch" is drawn as "Touch" and a doubled "&&" disappears
    // altogether.
    for (char c : caption)
        if (c != '&') text += c;
    const CanvasStateGuard state(canvas);
    canvas.font().Color = enabled ? TColor(0x00FF00FF) : RGB(128, 128, 192);
    canvas.brush().Style = BrushStyle::Clear;
    canvas.textOut(rect.Left + 30, rect.Top + 2, text);
}

}  // namespace verdane
