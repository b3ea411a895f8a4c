/*
 * Copies the filled class list of a stock reconciliation into display rows and sums them into a
 * total as it goes. Fill1 takes each class's counts and its head for the display months, so the
 * class list must be filled first. The month codes of the calendar are the keys under which the
 * numbers are both read and stored.
 */
#include "reports/StockRecRow.h"

#include "Common/Calendar.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"
#include "reports/UStockRec.h"

namespace verdane {

// Caption, Species and the two flags keep their values.
void TStockRecRow::Clear() {
    Open = AgeIn = AgeOut = Born = Die = Buy = Sell = TrIn = TrOut = Close = 0;
    m_byMonth.clear();
}

std::int32_t TStockRecRow::GetByMonth(std::int32_t code) const {
    const auto found = m_byMonth.find(code);
    return found != m_byMonth.end() ? found->second : 0;
}

TStockRecRow* TStockRecRowList::GetRow(int i) const {
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return m_rows[static_cast<std::size_t>(i)].get();
}

void TStockRecRowList::Fill1(const TRecStockClassList& classes, TSpecies, const TCalendar& cal) {
    m_rows.clear();
    const TMonthList& months = cal.Display()->Months();
    // The total stays outside m_rows during the loop, so it can be added last, and is dropped when
    // there is no class.
    auto total = std::make_unique<TStockRecRow>();
    total->Caption = "Total";
    total->IsTotal = true;
    for (int i = 0; i < classes.Count(); ++i) {
        const TRecStockClass& item = *classes.GetItem(i);
        TStockRecRow& row = *m_rows.emplace_back(std::make_unique<TStockRecRow>());
        row.Caption = item.Name;
        row.Open = item.Open;
        row.Close = item.Close;
        row.Die = item.Die;
        row.Buy = item.Buy;
        row.Sell = item.Sell;
        row.TrIn = item.TrIn;
        row.TrOut = item.TrOut;
        row.AgeIn = item.AgeIn;
        row.AgeOut = item.AgeOut;
        row.Born = item.Wean;
        total->Open += row.Open;
        total->Close += row.Close;
        total->Die += row.Die;
        total->Buy += row.Buy;
        total->Sell += row.Sell;
        total->TrIn += row.TrIn;
        total->TrOut += row.TrOut;
        total->AgeIn += row.AgeIn;
        total->AgeOut += row.AgeOut;
        total->Born += row.Born;
        for (int m = 0; m < months.Count(); ++m) {
            const std::int32_t code = months.GetMonth(m)->Code();
            row.SetByMonth(code, item.GetByMonth(code));
            // A month not yet set reads as 0, so classes with 40 and 60 head in a month give 40,
            // then 100.
            total->SetByMonth(code, total->GetByMonth(code) + item.GetByMonth(code));
        }
    }
    if (!m_rows.empty()) m_rows.push_back(std::move(total));
}

}  // namespace verdane
