/*
 * Wraps Qt's calendar widget in a popup and translates between its dates and day numbers. A mouse
 * press passes through eventFilter, which notes whether it fell in the navigation strip, before
 * the calendar reports a click; the click handler then either ignores it or calls choose. Losing
 * the focus reports the date too, through DoExit.
 */
#include "controls/FairDateForm.h"

#include "controls/PopupScreen.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QTableView>

#include <cmath>

namespace verdane {

namespace {

constexpr int monthCalendarWidth = 180;
constexpr int monthCalendarHeight = 155;
constexpr int navigationHeight = 40;

QDate dayZero() {
    return QDate(1899, 12, 30);
}

}  // namespace

QDate dateFromDayNumber(double date) {
    return dayZero().addDays(static_cast<qint64>(std::floor(date)));
}

double dayNumberFromDate(const QDate& date) {
    return static_cast<double>(dayZero().daysTo(date));
}

TExposedMonthCalendar::TExposedMonthCalendar(QWidget* parent) : QCalendarWidget(parent) {}

QAbstractItemView* TExposedMonthCalendar::DayView() const {
    // Looks the table up by the object name Qt gives it; the result is null if there is no such
    // child, so callers must check.
    return findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

TFairDateForm::TFairDateForm(RAdudIvaruv* AReport)
    : FReport(AReport), FMonthCalendar(new TExposedMonthCalendar(this)) {
    SetRaisedBevel(false);
    SetColor(clBtnShadow);
    resize(monthCalendarWidth, monthCalendarHeight);
    FMonthCalendar->setGeometry(0, 0, monthCalendarWidth, monthCalendarHeight);
    FMonthCalendar->setFocusPolicy(Qt::NoFocus);
    // Qt's own limits, kept before a bound is set so that a bound of 0 can restore them.
    m_lowest = FMonthCalendar->minimumDate();
    m_highest = FMonthCalendar->maximumDate();
    if (QAbstractItemView* view = FMonthCalendar->DayView())
        view->viewport()->installEventFilter(this);
    QObject::connect(FMonthCalendar, &QCalendarWidget::clicked, this, [this](QDate date) {
        if (m_isNavigationPress) return;
        FMonthCalendar->setSelectedDate(date);
        choose();
    });
}

TFairDateForm::~TFairDateForm() = default;

void TFairDateForm::SetBounds(int ALeft, int ATop, int AWidth) {
    (void)AWidth;
    move(ALeft, ATop);
}

double TFairDateForm::Date() const {
    return dayNumberFromDate(FMonthCalendar->selectedDate());
}

void TFairDateForm::SetDate(double AValue) {
    FMonthCalendar->setSelectedDate(dateFromDayNumber(AValue));
}

void TFairDateForm::SetMinDate(double AValue) {
    FMinDate = AValue;
    FMonthCalendar->setMinimumDate(AValue != 0 ? dateFromDayNumber(AValue) : m_lowest);
}

void TFairDateForm::SetMaxDate(double AValue) {
    FMaxDate = AValue;
    FMonthCalendar->setMaximumDate(AValue != 0 ? dateFromDayNumber(AValue) : m_highest);
}

void TFairDateForm::Show() {
    TcePopupPanel::Show();
    // Fitted after the base has shown the popup, from its current position and size.
    const TPoint place =
        FitPopupOnScreen({x(), y(), x() + width(), y() + height()}, CurrentPopupScreen());
    move(place.X, place.Y);
    FMonthCalendar->show();
}

void TFairDateForm::Hide() {
    TcePopupPanel::Hide();
}

void TFairDateForm::choose() {
    // Hidden first, so OnSelect runs with the popup already closed.
    Hide();
    if (OnSelect) OnSelect(*this);
}

void TFairDateForm::DoExit() {
    if (OnSelect) OnSelect(*this);
}

bool TFairDateForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The cast holds because the filter is installed only on the day view's viewport.
        const QWidget* widget = static_cast<QWidget*>(watched);
        const QPoint inCalendar = widget->mapTo(FMonthCalendar, press->position().toPoint());
        m_isNavigationPress = inCalendar.y() < navigationHeight;
    }
    // The press is only observed; the calendar still handles it.
    return false;
}

}  // namespace verdane
