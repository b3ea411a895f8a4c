#pragma once

#include "finance/MonthlyMilkPriceYear.h"

namespace verdane {

struct ClassInfo;

// The Open Country season: the sixteen months, litre charge and value ratio of the monthly
// kinds, without value-add payments. The enterprise's milk income does not price this kind.
class TOpenCountryMilkPriceYear : public TMonthlyMilkPriceYear {
public:
    static const ClassInfo& Info;
    explicit TOpenCountryMilkPriceYear(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMilkPriceType PriceType() const override { return TMilkPriceType::mpOpenCountry; }
    // The last month's price, as "$6.00".
    std::string QAString() const override;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
};

}  // namespace verdane
