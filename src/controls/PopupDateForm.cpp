/*
 * Lets the user pick a day from a popup month calendar. Show builds the month list from the limits
 * and the date, sets the scroll bar to match and places the window, so limits and date must be set
 * before it. Scrolling selects another month and repaints; pressing a day stores it, hides the
 * popup and calls OnSelect.
 */
#include "controls/PopupDateForm.h"

#include "controls/PaintPanel.h"
#include "controls/PopupScreen.h"
#include "controls/model/DateField.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace verdane {

namespace {

constexpr int scrollBarWidth = 16;

// Drops the time of day: 45000.75 gives 45000.
int wholeDay(double date) {
    return static_cast<int>(Trunc(date));
}

}  // namespace

TPopupDateForm::TPopupDateForm() {
    SetRaisedBevel(false);
    SetColor(clBlack);
    resize(200, 130);
    FPanelBack = new QWidget(this);
    FPanelCal = new TPaintPanel(FPanelBack);
    FPanelCal->setColor(clWhite);
    FPanelCal->font().Name = "Arial";
    FPanelCal->font().Height = 11;
    FPanelCal->OnPaint = [this](TPaintPanel&, Canvas& canvas) { paintCalendar(canvas); };
    FPanelCal->OnMouseDown = [this](TPaintPanel&, const MouseEvent& event) {
        pressed(event.X, event.Y);
    };
    FScrollBar = new QScrollBar(Qt::Vertical, FPanelBack);
    FScrollBar->setRange(0, 100);
    FScrollBar->setSingleStep(1);
    FScrollBar->setPageStep(1);
    FScrollBar->setFocusPolicy(Qt::NoFocus);
    QObject::connect(FScrollBar, &QScrollBar::valueChanged, this,
                     [this](int position) { stepped(position); });
}

TPopupDateForm::~TPopupDateForm() = default;

// FDay is taken from the limited date, not from the argument. The month list does not follow until
// the next Show.
void TPopupDateForm::SetDate(double date) {
    FDate = LimitCalendarDate(date, FMinDate, FMaxDate);
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(FDate, year, month, day);
    FDay = static_cast<std::uint16_t>(day);
}

void TPopupDateForm::Show() {
    FMonths.Build(wholeDay(FMinDate), wholeDay(FMaxDate), wholeDay(FDate));
    {
        // Without the blocker, a bar at 40 given a maximum of 12 would emit 12, and stepped would
        // overwrite the selection just built before it is read below.
        const QSignalBlocker blocker(FScrollBar);
        FScrollBar->setMaximum(FMonths.Count());
        FScrollBar->setValue(FMonths.SelIndex());
    }
    TcePopupPanel::Show();
    const TPoint place =
        FitPopupOnScreen({x(), y(), x() + width(), y() + height()}, CurrentPopupScreen());
    move(place.X, place.Y);
    // At 200 by 130 the back is 197 by 127, leaving 1 pixel of the black form at the left and top
    // and 2 at the right and bottom. The calendar gets 181 pixels beside the bar.
    const int backWidth = width() - 3;
    const int backHeight = height() - 3;
    FPanelBack->setGeometry(1, 1, backWidth, backHeight);
    FPanelCal->setGeometry(0, 0, backWidth - scrollBarWidth, backHeight);
    FScrollBar->setGeometry(backWidth - scrollBarWidth, 0, scrollBarWidth, backHeight);
    FPanelBack->show();
    FPanelCal->show();
    FScrollBar->show();
}

void TPopupDateForm::paintCalendar(Canvas& canvas) {
    const int w = FPanelCal->width();
    const int h = FPanelCal->height();
    // Covers a paint with no months built, such as one before the first Show.
    if (FMonths.Count() == 0) FMonths.Build(0, 0, wholeDay(FDate));
    LayoutCalendar(FCells, FMonths.Sel(), w, h, FMinDate, FMaxDate, FDay);
    canvas.brush() = {FPanelCal->Color(), BrushStyle::Solid};
    canvas.fillRect({2, 2, w - 4, h - 4});
    FCells.Draw(canvas);
}

// Searches the cells laid out by the last paintCalendar, so a press matches what is on screen. A
// press off the days finds no cell and leaves the popup open.
void TPopupDateForm::pressed(int x, int y) {
    const TCalCell* cell = FCells.DayAt(x, y);
    if (cell == nullptr) return;
    FDate = cell->Date();
    FDay = static_cast<std::uint16_t>(cell->Day());
    Hide();
    if (OnSelect) OnSelect(*this);
}

void TPopupDateForm::stepped(int position) {
    FMonths.SetSelIndex(position);
    // Paints at once, so that FCells holds the new month before the next press is looked up.
    FPanelCal->repaint();
}

// Leaving the popup calls OnSelect as well, with FDate unchanged if no day was pressed; scrolling
// alone does not alter it.
void TPopupDateForm::DoExit() {
    Hide();
    if (OnSelect) OnSelect(*this);
}

}  // namespace verdane
