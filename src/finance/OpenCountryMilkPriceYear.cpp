/*
 * Implements the Open Country season on top of the monthly base, adding its own month list class,
 * child numbers and stream order. The legacy body is the base part, the months, then the charge,
 * levy, ratio and year; reading follows the same order.
 */
#include "finance/OpenCountryMilkPriceYear.h"

#include "Common/ClassRegistry.h"
#include "finance/MilkPriceMonth.h"
#include "finance/MilkPriceMonthList.h"

namespace verdane {

const ClassInfo& TOpenCountryMilkPriceYear::Info =
    RegisterClass<TOpenCountryMilkPriceYear>("TOpenCountryMilkPriceYear", '~');

TOpenCountryMilkPriceYear::TOpenCountryMilkPriceYear(TUndoObject* parent)
    : TMonthlyMilkPriceYear(parent, std::make_unique<TOpenCountryMilkPriceMonthList>(this)) {
    // Must come before StampLayout, which only stamps records that exist.
    createRecords();
    StampLayout();
}

const ChildTable& TOpenCountryMilkPriceYear::Children() {
    using S = TOpenCountryMilkPriceYear;
    static const ChildTable table(TMilkPriceYear::Children(),
                                  {{"Months", 4, &ChildOf<&S::FMonths>},
                                   {"LitreCharge", 5, &ChildOf<&S::FLitreCharge>},
                                   {"VCR", 6, &ChildOf<&S::FVCR>}});
    return table;
}

std::string TOpenCountryMilkPriceYear::QAString() const {
    const TMilkPriceMonth* month = Months().Last();
    // Shows the solids price of the last month record, or a zero amount when the list is empty, as
    // after Clear().
    return moneyText(month ? month->Solids() : 0.0f);
}

void TOpenCountryMilkPriceYear::WriteStream(MemoryStream& s) {
    TMilkPriceYear::WriteStream(s);
    FMonths->WriteStream(s);
    writeChargeLevyRatioYear(s);
}

void TOpenCountryMilkPriceYear::ReadStream(MemoryStream& s) {
    TMilkPriceYear::ReadStream(s);
    FMonths->ReadStream(s);
    // With false, a file before version 6329 leaves the year untouched.
    readChargeLevyRatioYear(s, false);
    // Stamped again because the month list has just been read.
    StampLayout();
}

}  // namespace verdane
