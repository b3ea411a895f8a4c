#pragma once

#include "controls/cePopupPanel.h"
#include "grid/GridHost.h"

#include <QCalendarWidget>
#include <QDate>

#include <functional>
#include <string>

class QAbstractItemView;

namespace verdane {

class RAdudIvaruv;

// The platform's month calendar with its day view reachable for hit tests.
class TExposedMonthCalendar : public QCalendarWidget {
public:
    explicit TExposedMonthCalendar(QWidget* parent = nullptr);
    // The table of days (and the weekday header above them).
    QAbstractItemView* DayView() const;
};

// The report grid's month-calendar drop-down: a 180 x 155 calendar. A click on a day, of the
// shown month or of a neighbouring one shown beside it, chooses it: the popup hides and fires
// OnSelect; clicks in the calendar's top 40 pixels only navigate. Losing the focus chooses the
// shown date. MinDate and MaxDate of 0 mean no bound. Dates are day numbers. The grid that creates
// it owns it; FReport is that grid (not owned).
class TFairDateForm : public TcePopupPanel, public ReportDateDropDown {
public:
    explicit TFairDateForm(RAdudIvaruv* AReport = nullptr);
    ~TFairDateForm() override;

    RAdudIvaruv* Report() const { return FReport; }
    TExposedMonthCalendar& MonthCalendar() const { return *FMonthCalendar; }

    void Show() override;
    void Hide() override;
    bool Visible() const override { return isVisible(); }
    void SetBounds(int ALeft, int ATop, int AWidth) override;
    double Date() const override;
    void SetDate(double AValue) override;
    double MinDate() const { return FMinDate; }
    void SetMinDate(double AValue) override;
    double MaxDate() const { return FMaxDate; }
    void SetMaxDate(double AValue) override;
    // The month calendar has no check box: always checked, no caption.
    void SetCaption(const std::string& AValue) override { (void)AValue; }
    bool Checked() const override { return true; }
    void SetChecked(bool AValue) override { (void)AValue; }

    std::function<void(TFairDateForm& sender)> OnSelect;

protected:
    void DoExit() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose();

    RAdudIvaruv* FReport;
    TExposedMonthCalendar* FMonthCalendar;
    QDate m_lowest;
    QDate m_highest;
    double FMinDate = 0;
    double FMaxDate = 0;
    // The last press on the days lay in the calendar's top 40 pixels.
    bool m_isNavigationPress = false;
};

// Day numbers (days from 1899-12-30) and the calendar's dates.
QDate dateFromDayNumber(double date);
double dayNumberFromDate(const QDate& date);

}  // namespace verdane
