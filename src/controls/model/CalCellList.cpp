#include "controls/model/CalCellList.h"

#include "controls/model/CalMonthList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"

#include <array>

namespace verdane {

std::string TCalCell::AsString() const {
    if (!FCaption.empty()) return FCaption;
    return FDay > 0 ? std::to_string(FDay) : std::string();
}

void TCalCell::Draw(Canvas& canvas) const {
    CanvasStateGuard state(canvas);
    canvas.brush() = {FSelected ? clHighlight : clWhite, BrushStyle::Solid};
    canvas.font().Color = FSelected ? clHighlightText : clBtnText;
    canvas.font().Bold = !FCaption.empty();
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    const std::string text = AsString();
    const int x = (FRect.Left + FRect.Right - canvas.textWidth(text)) / 2;
    const int y = (FRect.Top + FRect.Bottom - canvas.textHeight(text)) / 2;
    canvas.textOut(x, y, text);
}

TCalCell& TCalCellList::Add() {
    m_cells.push_back(std::make_unique<TCalCell>());
    return *m_cells.back();
}

void TCalCellList::Draw(Canvas& canvas) const {
    for (const auto& cell : m_cells) cell->Draw(canvas);
}

const TCalCell* TCalCellList::DayAt(int x, int y) const {
    for (const auto& cell : m_cells) {
        const TRect& r = cell->Rect();
        if (cell->Day() > 0 && x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
            return cell.get();
    }
    return nullptr;
}

void LayoutCalendar(TCalCellList& cells, const TCalMonth& month, int width, int height,
                    double minDate, double maxDate, int selectedDay) {
    std::array<int, 8> column{};
    std::array<int, 8> row{};
    for (int i = 0; i <= 7; ++i) {
        column[i] = static_cast<int>(Round(width * i / 7.0));
        row[i] = static_cast<int>(Round(height * i / 7.0));
    }
    cells.Clear();
    TCalCell& title = cells.Add();
    title.SetCaption(month.AsString());
    title.SetRect({column[0] + 1, row[0] + 1, column[7] - 1, row[1] - 1});
    static const char* const weekdays[] = {"S", "M", "T", "W", "T", "F", "S"};
    for (int i = 0; i < 7; ++i) {
        TCalCell& weekday = cells.Add();
        weekday.SetCaption(weekdays[i]);
        weekday.SetRect({column[i] + 1, row[1] + 1, column[i + 1] - 1, row[2] - 1});
    }
    const double start = month.StartDate();
    int c = DayOfWeek(start);
    int r = 2;
    for (int day = 1; day <= month.Days(); ++day) {
        const double date = month.GetDateByDay(day);
        const bool isOutside = (minDate > 0 && date < minDate) || (maxDate > 0 && date > maxDate);
        if (!isOutside) {
            TCalCell& cell = cells.Add();
            cell.SetDay(day);
            cell.SetDate(static_cast<int>(date));
            cell.SetRect({column[c - 1] + 1, row[r] + 1, column[c] - 1, row[r + 1] - 1});
            cell.SetSelected(day == selectedDay);
        }
        if (++c > 7) {
            c = 1;
            if (++r > 6) r = 2;
        }
    }
}

}  // namespace verdane
