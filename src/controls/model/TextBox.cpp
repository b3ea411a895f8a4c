/*
 * Splits a text into words, joins them back into a given number of lines and draws the first
 * arrangement that fits, centred in a rectangle. Drawing tries line counts from one upwards at one
 * font size before going a size down. Every try rebuilds the same line list, so afterwards that
 * list holds the last wrap tried, drawn or not.
 */
#include "controls/model/TextBox.h"

#include "platform/rtl/CommaText.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

void TTextBox::SetText(const std::string& text) {
    FText = text;
    FWords = SplitBlankText(text);
}

void TTextBox::Wrap(int n) {
    FLines.clear();
    if (n < 1 || n > static_cast<int>(FWords.size())) return;
    FLines = FWords;
    while (static_cast<int>(FLines.size()) > n) {
        std::size_t narrowest = 0;
        int narrowestWidth = 0;
        for (std::size_t i = 0; i + 1 < FLines.size(); ++i) {
            const int width = FCanvas->textWidth(FLines[i] + FLines[i + 1]);
            if (i == 0 || width < narrowestWidth) {
                narrowest = i;
                narrowestWidth = width;
            }
        }
        FLines[narrowest] += " " + FLines[narrowest + 1];
        FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(narrowest) + 1);
    }
}

void TTextBox::DrawText() {
    verdane::Canvas& canvas = *FCanvas;
    int widthLimit = static_cast<int>(Round(FRect.Width() * 0.95));
    int heightLimit = static_cast<int>(Round(FRect.Height() * 0.95));
    int size = FMaxSize;
    canvas.setFontSize(size);
    while (size >= FMinSize) {
        // The limits widen only at the last size: a box 100 wide takes lines under 95 before that
        // and under 102 here, since the comparisons below are strict.
        if (size == FMinSize) {
            widthLimit = FRect.Width() + 2;
            heightLimit = FRect.Height() + 2;
        }
        const int lineHeight = canvas.textHeight("lg");
        for (int n = 1; n <= static_cast<int>(FWords.size()); ++n) {
            // Wrap gives exactly n lines for this range of n, so a stack that is too tall is ruled
            // out before the words are joined and measured.
            if (n * lineHeight >= heightLimit) continue;
            Wrap(n);
            int widest = 0;
            for (const std::string& line : FLines)
                widest = std::max(widest, canvas.textWidth(line));
            if (widest >= widthLimit) continue;
            const int lineCount = static_cast<int>(FLines.size());
            const int top = (FRect.Top + FRect.Bottom - lineCount * lineHeight) / 2;
            for (int i = 0; i < lineCount; ++i) {
                const std::string& line = FLines[static_cast<std::size_t>(i)];
                canvas.textOut((FRect.Left + FRect.Right - canvas.textWidth(line)) / 2,
                               top + i * lineHeight, line);
            }
            return;
        }
        --size;
        canvas.setFontSize(size);
    }
}

}  // namespace verdane
