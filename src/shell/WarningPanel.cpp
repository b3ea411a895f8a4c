/*
 * Keeps a list of warnings, draws them as rows and turns mouse presses into clicks on a warning.
 * Warn adds a row and Clear empties the list; both end in setHeight, which tells the host about
 * the new size. Paint and RowAt both place rows from the top in list order, so a change to one
 * must be matched in the other.
 */
#include "shell/WarningPanel.h"

#include "land/HelpModuleFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace verdane {

namespace {

constexpr TColor WarningRowFill = 0x80FFFF;  // light yellow, RGB(255, 255, 128)
constexpr TColor WarningRowFrame = 0x808080;
// The low byte is red, so this is pure red and the link colour pure blue.
constexpr TColor WarningUrgentText = 0x0000FF;
constexpr TColor WarningLinkText = 0xFF0000;

}  // namespace

std::string TWarning::HelpPath() const {
    const std::optional<std::string> folder = HelpModuleFolder::LocalPath();
    if (!folder) return {};
    return *folder + "/" + HelpPage + ".htm";
}

bool TWarning::HelpExists() const {
    // Without this test an empty name would be looked up as a file called ".htm".
    if (HelpPage.empty()) return false;
    const std::string path = HelpPath();
    if (path.empty()) return false;
    std::error_code error;
    // With the error code argument a failed lookup gives false instead of throwing in the middle
    // of Paint.
    return std::filesystem::is_regular_file(path, error);
}

TWarningPanel::TWarningPanel() = default;
TWarningPanel::~TWarningPanel() = default;

bool TWarningPanel::Warn(const std::string& caption, const std::string& helpPage, bool urgent) {
    if (caption.empty()) return false;
    // The caption alone decides: a repeat leaves the first entry's help page and urgency as they
    // were.
    for (const auto& warning : FList)
        if (warning->Caption == caption) return false;
    TWarning& warning = Add();
    warning.Caption = caption;
    warning.HelpPage = helpPage;
    warning.Urgent = urgent;
    // Set last, so the host hears of the row when its texts are in place; a third warning gives
    // 60.
    setHeight(RowHeight * Count());
    return true;
}

TWarning& TWarningPanel::Add() {
    FList.push_back(std::make_unique<TWarning>());
    return *FList.back();
}

void TWarningPanel::Clear() {
    FList.clear();
    setHeight(0);
}

void TWarningPanel::setHeight(int value) {
    if (value == FHeight) return;
    FHeight = value;
    if (m_host) {
        m_host->heightChanged();
        m_host->invalidate();
    }
}

void TWarningPanel::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    if (m_host) m_host->heightChanged();
}

void TWarningPanel::Paint(Canvas& canvas, int width) const {
    const CanvasStateGuard keep(canvas);
    canvas.font().Name = "Arial";
    for (int i = 0; i < Count(); ++i) {
        const TWarning& warning = GetWarning(i);
        const int top = RowHeight * i;
        const TRect row{0, top, width, top + RowHeight};
        canvas.brush().Style = BrushStyle::Solid;
        canvas.brush().Color = WarningRowFill;
        canvas.fillRect(row);

        canvas.brush().Style = BrushStyle::Clear;
        // Set afresh for each row, because a link leaves the font small, underlined and blue.
        canvas.setFontSize(10);
        canvas.font().Bold = true;
        canvas.font().Italic = false;
        canvas.font().Underline = false;
        canvas.font().Color = warning.Urgent ? WarningUrgentText : clBlack;
        canvas.textOut(10, top + 2, warning.Caption);
        if (warning.HelpExists()) {
            // Measured while the caption's font is still set; a caption 120 wide puts the link at
            // 140.
            const int x = 10 + canvas.textWidth(warning.Caption);
            canvas.setFontSize(8);
            canvas.font().Color = WarningLinkText;
            canvas.font().Underline = true;
            canvas.textOut(x + 10, top + 3, "learn more...");
        }

        canvas.pen().Color = WarningRowFrame;
        canvas.pen().Width = 1;
        canvas.pen().Style = PenStyle::Solid;
        // The brush is still clear here, so the frame does not cover the texts.
        canvas.rectangle(row);
    }
}

int TWarningPanel::RowAt(int y) const {
    if (FList.empty() || FHeight <= 0) return -1;
    // With 3 rows and height 60, y 45 gives 2; y 60 gives 3, which the clamp brings back to 2.
    const long long row = static_cast<long long>(Count()) * y / FHeight;
    return static_cast<int>(std::clamp<long long>(row, 0, Count() - 1));
}

void TWarningPanel::MouseDown(const MouseEvent& event) {
    const int row = RowAt(event.Y);
    if (row < 0) return;
    TWarning& warning = GetWarning(row);
    if (event.Button == TMouseButton::mbRight) {
        FMenu.Clear();
        FMenu.Add("Help Page: " + warning.HelpPage);
        if (m_host) m_host->popupMenu(FMenu, {event.X, event.Y});
        return;
    }
    if (OnClick) OnClick(*this, warning);
}

}  // namespace verdane
