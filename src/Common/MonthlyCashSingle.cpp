/*
 * Stores money per month and ten-day part by plugging a money item into the shared monthly
 * quantity routines. The list passes each call on to a detail function together with cashAccess,
 * which reads and writes an item's amount in the display currency. The item adds only its money
 * child and the copying and streaming of it, and leaves the codes to its base.
 */
#include "Common/MonthlyCashSingle.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TMonthlyCashSingleItem::Info =
    RegisterClass<TMonthlyCashSingleItem>("TMonthlyCashSingleItem");
const ClassInfo& TMonthlyCashSingle::Info = RegisterClass<TMonthlyCashSingle>("TMonthlyCashSingle");

namespace {

// The casts are unchecked: they hold because the list's constructor hands TUndoMonthly the Info of
// this very item class.
const detail::QuantityAccess cashAccess{
    [](const TMonthlyItem& item) {
        return static_cast<const TMonthlyCashSingleItem&>(item).Value();
    },
    [](TMonthlyItem& item, float x) { static_cast<TMonthlyCashSingleItem&>(item).SetValue(x); }};

}  // namespace

TMonthlyCashSingleItem::TMonthlyCashSingleItem(TUndoObject* parent)
    : TMonthlyItem(parent), FValue(this) {
    // Called in the body because FValue exists only by now, and virtual calls such as Table()
    // reach this class only from here on.
    snapshotAtCreation();
}

const ChildTable& TMonthlyCashSingleItem::Children() {
    static const ChildTable table(TMonthlyItem::Children(),
                                  {{"Value", 3, &ChildOf<&TMonthlyCashSingleItem::FValue>}});
    return table;
}

bool TMonthlyCashSingleItem::IsEmpty() const {
    return FValue.Value() == 0;
}

void TMonthlyCashSingleItem::CopyFrom(const TMonthlyItem& x) {
    TMonthlyItem::CopyFrom(x);
    const auto* same = dynamic_cast<const TMonthlyCashSingleItem*>(&x);
    // An item of another kind gives only what the base copies; the amount here stays.
    if (!same) return;
    FValue.SetStoredCurrency(same->FValue.StoredCurrency());
    FValue.SetStoredValue(same->FValue.StoredValue());
}

void TMonthlyCashSingleItem::WriteStream(MemoryStream& s) {
    WriteCodes(s);
    FValue.WriteStream(s);
}

void TMonthlyCashSingleItem::ReadStream(MemoryStream& s) {
    ReadCodes(s);
    FValue.ReadStream(s);
}

TMonthlyCashSingle::TMonthlyCashSingle(TUndoObject* parent)
    : TUndoMonthly(parent, &TMonthlyCashSingleItem::Info) {}

float TMonthlyCashSingle::GetByCode1(std::int32_t code, std::int32_t subCode) const {
    return detail::QuantityGetByCode1(*this, cashAccess, code, subCode);
}

void TMonthlyCashSingle::SetByCode1(std::int32_t code, std::int32_t subCode, float x) {
    detail::QuantitySetByCode1(*this, cashAccess, code, subCode, x);
}

void TMonthlyCashSingle::ScaleWhile(std::int32_t code, float a, float x) {
    // The last argument is the only difference between the two calls: true scales, false sets.
    detail::QuantityScaleWhile(*this, cashAccess, code, a, x, true);
}

void TMonthlyCashSingle::SetWhile(std::int32_t code, float a, float x) {
    detail::QuantityScaleWhile(*this, cashAccess, code, a, x, false);
}

void TMonthlyCashSingle::CopyToDaily(TDailySingle& x, std::int32_t totalDay) const {
    detail::QuantityCopyToDaily(*this, cashAccess, x, totalDay);
}

}  // namespace verdane
