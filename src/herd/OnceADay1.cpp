/*
 * Keeps one mob event of the older once-a-day kind, with its percentages, head counts, costs and a
 * reference to one of the farm's mating spreads. The constructor ties that reference to the farm's
 * list, and the stream methods carry six values after the base event's own data. Both readers
 * finish by resolving the reference. The initial count and the already-once-a-day flag are plain
 * fields that are not streamed.
 */
#include "herd/OnceADay1.h"

#include "Common/ClassRegistry.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "herd/MatingSpread.h"
#include "herd/MatingSpreadList.h"
#include "platform/rtl/Rounding.h"

namespace verdane {

const ClassInfo& TOnceADay1::Info = RegisterClass<TOnceADay1>("TOnceADay1", 'T');

TOnceADay1::TOnceADay1(TUndoObject* parent)
    : TMobEvent(parent),
      FActualPregPct(this),
      FActualNumberMated(this),
      FActualPricePerKg(this),
      FActualShearCostPerHead(this),
      FOnceADay(this),
      FCalvingSpread(this) {
    // Starting at 100 and not 0 means BestPregPct gives 100 for a new event; the model's 90 is
    // used only once this is 0.
    FActualPregPct.SetValue(100);
    if (auto* farm = dynamic_cast<TFarm*>(Farm())) {
        TMatingSpreadList& spreads = farm->MatingSpreads();
        FCalvingSpread.SetDataList(&spreads);
        // A new event points at the farm's first spread; with no farm or an empty list no
        // reference is set here.
        if (spreads.Count() > 0) FCalvingSpread.SetReference(spreads.GetSpread(0));
    }
}

const ChildTable& TOnceADay1::Children() {
    static const ChildTable table(
        TMobEvent::Children(),
        {{"ActualPregPct", 6, &ChildOf<&TOnceADay1::FActualPregPct>},
         {"ActualNumberMated", 7, &ChildOf<&TOnceADay1::FActualNumberMated>},
         {"ActualPricePerKg", 8, &ChildOf<&TOnceADay1::FActualPricePerKg>},
         {"ActualShearCostPerHead", 9, &ChildOf<&TOnceADay1::FActualShearCostPerHead>},
         {"OnceADay", 10, &ChildOf<&TOnceADay1::FOnceADay>},
         {"CalvingSpread", 11, &ChildOf<&TOnceADay1::FCalvingSpread>}});
    return table;
}

std::string TOnceADay1::Caption() const {
    return "Reduce " + std::to_string(FAlreadyOnceADay ? 0 : PreLactNum());
}

void TOnceADay1::SetEventDate(double date) {
    // Compared before the base setter runs, as afterwards the old date is no longer there to
    // compare.
    const bool moved = date != EventDate();
    TMobEvent::SetEventDate(date);
    if (moved) Change();
}

void TOnceADay1::SetOnceADay(bool on) {
    if (on != OnceADay()) FOnceADay.SetValue(on);
}

void TOnceADay1::SetActualPregPct(float pct) {
    if (pct != ActualPregPct()) FActualPregPct.SetValue(pct);
}

void TOnceADay1::SetActualNumberMated(std::int32_t n) {
    if (n != ActualNumberMated()) FActualNumberMated.SetValue(n);
}

void TOnceADay1::SetInitialCount(std::int32_t n) {
    if (n != FInitialCount) FInitialCount = n;
}

float TOnceADay1::BestPregPct() const {
    return ActualPregPct() != 0 ? ActualPregPct() : ModelPregPct();
}

std::int32_t TOnceADay1::BestNumberMated() const {
    return ActualNumberMated() != 0 ? ActualNumberMated() : FInitialCount;
}

std::int32_t TOnceADay1::PregNum() const {
    // For example, 250 head at 90 percent give 225, and 50 at 25 percent give 12.5, rounded to 12.
    // A percentage of 0 gives 0 head, without falling back on the model's figure.
    return static_cast<std::int32_t>(
        Round(static_cast<double>(FInitialCount) * ActualPregPct() / 100.0));
}

TMatingSpread* TOnceADay1::CalvingSpread() const {
    return static_cast<TMatingSpread*>(FCalvingSpread.Reference());
}

void TOnceADay1::SetCalvingSpread(TMatingSpread* spread) {
    FCalvingSpread.SetReference(spread);
}

void TOnceADay1::resolveSpread() {
    const auto* enterprise = GetAncestor<TEnterprise>();
    // An event with no enterprise above it resolves its spread at once.
    if (!(enterprise && enterprise->Importing())) FCalvingSpread.Resolve();
}

void TOnceADay1::WriteStream(MemoryStream& s) {
    TMobEvent::WriteStream(s);
    // Saving changes the event itself: the flag stays true in memory afterwards.
    FOnceADay.SetValue(true);
    FActualPregPct.WriteStream(s);
    FActualNumberMated.WriteStream(s);
    FActualPricePerKg.WriteStream(s);
    FActualShearCostPerHead.WriteStream(s);
    FOnceADay.WriteStream(s);
    FCalvingSpread.WriteStream(s);
}

void TOnceADay1::ReadStream(MemoryStream& s) {
    TMobEvent::ReadStream(s);
    FActualPregPct.ReadStream(s);
    FActualNumberMated.ReadStream(s);
    FActualPricePerKg.ReadStream(s);
    FActualShearCostPerHead.ReadStream(s);
    FOnceADay.ReadStream(s);
    FCalvingSpread.ReadStream(s);
    resolveSpread();
}

void TOnceADay1::ReadStream2(MemoryStream& s) {
    TMobEvent::ReadStream2(s);
    resolveSpread();
}

}  // namespace verdane
