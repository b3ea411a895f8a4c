#pragma once

#include "platform/canvas/Canvas.h"

#include <string>
#include <vector>

namespace verdane {

// Writes a short text centred into a rectangle of a canvas, on as few lines as fit, shrinking
// the font from MaxSize to MinSize points until the lines fit 95 % of the box (at MinSize the
// whole box and 2 pixels more). Draws nothing when nothing fits; leaves the canvas font at the
// size it ended with. The canvas is not owned.
class TTextBox {
public:
    const TRect& Rect() const { return FRect; }
    void SetRect(const TRect& rect) { FRect = rect; }
    const TRect& R() const { return FRect; }
    const std::string& Text() const { return FText; }
    // Splits the text into words at runs of blanks; a double-quoted word keeps its blanks.
    void SetText(const std::string& text);
    verdane::Canvas* Canvas() const { return FCanvas; }
    void SetCanvas(verdane::Canvas* canvas) { FCanvas = canvas; }
    int MaxSize() const { return FMaxSize; }
    void SetMaxSize(int points) { FMaxSize = points; }
    int MinSize() const { return FMinSize; }
    void SetMinSize(int points) { FMinSize = points; }
    const std::vector<std::string>& Words() const { return FWords; }
    const std::vector<std::string>& Lines() const { return FLines; }

    // The words on n lines: every word a line, then the narrowest joined pair (the first on a
    // tie) joined with a blank until n lines are left; no lines for n below 1 or above the words.
    void Wrap(int n);
    // Needs a canvas.
    void DrawText();

private:
    TRect FRect;
    std::string FText;
    verdane::Canvas* FCanvas = nullptr;
    int FMaxSize = 12;
    int FMinSize = 7;
    std::vector<std::string> FWords;
    std::vector<std::string> FLines;
};

}  // namespace verdane
