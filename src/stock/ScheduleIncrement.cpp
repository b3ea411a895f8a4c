/*
 * Models one weight band that stores only its lower weight and finds its upper one by asking the
 * owning list for the next band. Neighbouring bands therefore meet without a gap, and moving one
 * changes the range of the band before it. Setting a weight hands control to the list, which may
 * call the same setter on other bands.
 */
#include "stock/ScheduleIncrement.h"

#include "Common/ClassRegistry.h"
#include "platform/rtl/FormatFloat.h"
#include "stock/SaleChargeItem.h"
#include "stock/ScheduleIncrementList.h"

#include <cmath>

namespace verdane {

const ClassInfo& TScheduleIncrement::Info = RegisterClass<TScheduleIncrement>("TScheduleIncrement");

TScheduleIncrement::TScheduleIncrement(TUndoObject* parent)
    : TFarmObject(parent), FIncrement(this), FMinCwt(this) {}

const ChildTable& TScheduleIncrement::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Increment", 1, &ChildOf<&TScheduleIncrement::FIncrement>},
                                   {"MinCwt", 2, &ChildOf<&TScheduleIncrement::FMinCwt>}});
    return table;
}

TScheduleIncrementList* TScheduleIncrement::List() const {
    return dynamic_cast<TScheduleIncrementList*>(Parent());
}

void TScheduleIncrement::SetMinCwt(float x) {
    // The test for an unchanged weight also ends the recursion: the list's ordering walk calls
    // this setter again, with 0 for the first band each time.
    if (std::isnan(x) || x < 0.0f || x == FMinCwt.Value()) return;
    FMinCwt.SetValue(x);
    if (TScheduleIncrementList* list = List()) list->EnsureMinWtsAreInOrder();
}

float TScheduleIncrement::MaxCwt() const {
    TScheduleIncrementList* list = List();
    if (!list) return 0.0f;
    const int i = list->IndexOf(this);
    // Zero means no upper limit: in bands from 0, 195 and 220, the second ends at 220 and the
    // third returns 0.
    if (i < 0 || i + 1 >= list->Count()) return 0.0f;
    return list->GetIncrement(i + 1)->MinCwt();
}

std::string TScheduleIncrement::format(float wt) const {
    TScheduleIncrementList* list = List();
    return FormatFloat(list ? list->LwtFormat() : std::string("0"), wt);
}

std::string TScheduleIncrement::MinCwtAsString() const {
    TScheduleIncrementList* list = List();
    if (list && list->IndexOf(this) == 0) return "<";
    return format(MinCwt());
}

std::string TScheduleIncrement::MaxCwtAsString() const {
    TScheduleIncrementList* list = List();
    if (!list || list->IndexOf(this) == list->Count() - 1) return ">";
    return format(MaxCwt());
}

std::string TScheduleIncrement::RangeLabel() const {
    const float lo = MinCwt();
    const float hi = MaxCwt();
    // With those bands the labels are " - 195", "195 - 220" and "220 - ".
    return (lo == 0.0f ? std::string() : format(lo)) + " - " +
           (hi == 0.0f ? std::string() : format(hi));
}

void TScheduleIncrement::Scale(float Proportion) {
    // Only the money is scaled; the weight limit stays.
    scaleCash(FIncrement, Proportion);
}

void TScheduleIncrement::WriteStream(MemoryStream& s) {
    FIncrement.WriteStream(s);
    FMinCwt.WriteStream(s);
}

void TScheduleIncrement::ReadStream(MemoryStream& s) {
    FIncrement.ReadStream(s);
    // Reads straight into the field, not through SetMinCwt, so no other band is shifted while a
    // list is being read.
    FMinCwt.ReadStream(s);
}

}  // namespace verdane
