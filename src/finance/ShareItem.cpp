/*
 * Keeps a split as one stored percentage; the farmer's side is computed from it on read and
 * written back through SetMilker, so both setters meet the same clamp.
 */
#include "finance/ShareItem.h"

#include "Common/ClassRegistry.h"

#include <cmath>

namespace verdane {

const ClassInfo& TShareItem::Info = RegisterClass<TShareItem>("TShareItem");

TShareItem::TShareItem(TUndoObject* parent) : TUndoObject(parent), FMilker(this) {}

const ChildTable& TShareItem::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Milker", 0, &ChildOf<&TShareItem::FMilker>}});
    return table;
}

void TShareItem::SetMilker(float percent) {
    // This test has to come first: a NaN fails both comparisons below and would be stored
    // unchanged.
    if (std::isnan(percent)) return;
    FMilker.SetValue(percent < 0.0f ? 0.0f : percent > 100.0f ? 100.0f : percent);
}

float TShareItem::Farmer() const {
    return static_cast<float>(100.0 - static_cast<double>(FMilker.Value()));
}

void TShareItem::SetFarmer(float percent) {
    // An input of 120 becomes -20 here, is stored as 0 and then reads back as 100.
    SetMilker(static_cast<float>(100.0 - static_cast<double>(percent)));
}

void TShareItem::WriteStream(MemoryStream& s) {
    FMilker.WriteStream(s);
}

void TShareItem::ReadStream(MemoryStream& s) {
    FMilker.ReadStream(s);
}

}  // namespace verdane
