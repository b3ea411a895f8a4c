/*
 * Extends a milk price year with two cash prices, whose sum is the text shown for the season. The
 * prices follow the base class both in the child table and in the stream.
 */
#include "finance/SimpleMilkPriceYear.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TSimpleMilkPriceYear::Info =
    RegisterClass<TSimpleMilkPriceYear>("TSimpleMilkPriceYear", '~');

TSimpleMilkPriceYear::TSimpleMilkPriceYear(TUndoObject* parent)
    : TMilkPriceYear(parent), FStandard(this), FValueAdd(this) {}

const ChildTable& TSimpleMilkPriceYear::Children() {
    static const ChildTable table(TMilkPriceYear::Children(),
                                  {{"Standard", 4, &ChildOf<&TSimpleMilkPriceYear::FStandard>},
                                   {"ValueAdd", 5, &ChildOf<&TSimpleMilkPriceYear::FValueAdd>}});
    return table;
}

std::string TSimpleMilkPriceYear::QAString() const {
    // A standard price of 5.50 with a value add of 0.50 is shown as 6.00; the two parts are not
    // visible in this text.
    return moneyText(Total());
}

void TSimpleMilkPriceYear::WriteStream(MemoryStream& s) {
    TMilkPriceYear::WriteStream(s);
    FStandard.WriteStream(s);
    FValueAdd.WriteStream(s);
}

// Must take the fields in the order WriteStream puts them, base first, or the two prices would be
// filled from the wrong bytes.
void TSimpleMilkPriceYear::ReadStream(MemoryStream& s) {
    TMilkPriceYear::ReadStream(s);
    FStandard.ReadStream(s);
    FValueAdd.ReadStream(s);
}

}  // namespace verdane
