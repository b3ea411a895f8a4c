#include "controls/model/CalMonthList.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"

#include <algorithm>

namespace verdane {

double TCalMonth::StartDate() const {
    return EncodeDate(FYear, FMonth, 1);
}

int TCalMonth::Days() const {
    return DaysInAMonth(FYear, FMonth);
}

std::string TCalMonth::AsString() const {
    return FormatDateTime("mmmm yyyy", StartDate());
}

TCalMonth& TCalMonthList::Add(int year, int month) {
    m_months.push_back(std::make_unique<TCalMonth>(year, month));
    return *m_months.back();
}

void TCalMonthList::Build(int date1, int date2, int selDate) {
    Clear();
    int selYear = 0;
    int selMonth = 0;
    int selDay = 0;
    DecodeDate(selDate, selYear, selMonth, selDay);
    if (date2 >= date1 && date1 != 0) {
        int year = 0;
        int month = 0;
        int day = 0;
        DecodeDate(date1, year, month, day);
        // The last year a date can have ends the walk too.
        while (year <= 9999 && EncodeDate(year, month, 1) <= date2) {
            Add(year, month);
            if (year == selYear && month == selMonth) FSelIndex = Count() - 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
        return;
    }
    Add(selYear, selMonth);
    FSelIndex = 0;
}

const TCalMonth& TCalMonthList::Sel() {
    FSelIndex = std::clamp(FSelIndex, 0, std::max(Count() - 1, 0));
    return GetMonth(FSelIndex);
}

}  // namespace verdane
