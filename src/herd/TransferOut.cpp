/*
 * Models animals leaving a mob for another mob, and keeps a matching transfer-in event at the
 * destination in step. The destination is a link whose mob and event parts are resolved by
 * callbacks set in the constructor. UpdateDestEvent finds or makes the transfer-in and pushes
 * number, weight, condition, matings and price into it; UpdateFromDestEvent takes the first of
 * these back into a cache, which later pushes use in place of the computed figures. Reading
 * accepts several older stream layouts, and some of them leave work for the first lookup of the
 * destination.
 */
#include "herd/TransferOut.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/VerdanePersist.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/RemoteMob.h"
#include "farm/Warnings.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Herd.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/TransferLinks.h"
#include "model/Stability.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/MobClass.h"
#include "stock/Price.h"
#include "stock/SexObject.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TTransferOut::Info = RegisterClass<TTransferOut>("TTransferOut", 'T');

namespace {

constexpr std::string_view ExtendedPrefix = "??";

TFarm* farmOf(const TUndoObject& object) {
    return dynamic_cast<TFarm*>(FindFarm(&object));
}

}  // namespace

TTransferOut::TTransferOut(TUndoObject* parent)
    : TDisposeEvent(parent),
      FActualInternalPrice(this),
      FTarget(this),
      FDest(std::make_unique<TRemoteMob>(this)),
      FUserField(this),
      FDryOff(this),
      FCachedNumber(this),
      FCachedWeight(this),
      FCachedWeightCV(this),
      FCachedBCS(this),
      FCachedBCSCV(this) {
    FDest->SetPrefix("Target");
    SetUserField(TSaleUserField::sufPricePerHead);
    // The event part depends on the mob part: the destination mob is resolved first, then its
    // events of this event's month are searched for the transfer-in that matches. With no mob
    // there is no event.
    HookTransferLink(
        *this, *FDest, [this](TResolveObject& sender) { return lookUpDestMob(sender.Name()); },
        [this](TResolveObject&) -> TUndoObject* {
            auto* mob = dynamic_cast<TMob*>(FDest->Mob().Target());
            if (!mob) return nullptr;
            return mob->Events().GetMonthByCode(MonthCode(), 0).FindMatchingTransferIn(*this);
        });
}

TTransferOut::~TTransferOut() = default;

// The herd is made on first use and kept, but the calving settings are copied again at each call,
// so a change in the dairy mob reaches it. For a mob that is not a dairy one it is made with a
// null owner and its settings are left alone.
THerd& TTransferOut::Calving1() {
    const auto* dairy = dynamic_cast<const TDairy*>(Mob());
    if (!FCalving) FCalving = std::make_unique<THerd>(dairy);
    if (dairy) {
        FCalving->Calving().SetStartMonth(dairy->CalvingYearStart());
        FCalving->Calving().SetYearRound(dairy->CalvingYearRound());
    }
    return *FCalving;
}

const ChildTable& TTransferOut::Children() {
    static const ChildTable table(
        TDisposeEvent::Children(),
        {{"ActualInternalPrice", 15, &ChildOf<&TTransferOut::FActualInternalPrice>},
         {"Target", 16, &ChildOf<&TTransferOut::FTarget>},
         {"Dest", 17, &ChildOf<&TTransferOut::FDest>},
         {"UserField", 18, &ChildOf<&TTransferOut::FUserField>},
         {"DryOff", 19, &ChildOf<&TTransferOut::FDryOff>},
         {"CachedNumber", 20, &ChildOf<&TTransferOut::FCachedNumber>},
         {"CachedWeight", 21, &ChildOf<&TTransferOut::FCachedWeight>},
         {"CachedWeightCV", 22, &ChildOf<&TTransferOut::FCachedWeightCV>},
         {"CachedBCS", 23, &ChildOf<&TTransferOut::FCachedBCS>},
         {"CachedBCSCV", 24, &ChildOf<&TTransferOut::FCachedBCSCV>}});
    return table;
}

// The destination mob by name: at the event's month; with "??", a year earlier, where a
// mixed-age mob is itself and another the mob that continues it; else by the name over the run.
TUndoObject* TTransferOut::lookUpDestMob(const std::string& name) {
    // The flag is taken and cleared at once, so only the first lookup after a load can give the
    // warning below.
    const bool byID = FResolveByID;
    FResolveByID = false;
    auto* enterprise = dynamic_cast<TEnterprise*>(FDest->Enterprise().Target());
    TMob* found = nullptr;
    if (!name.empty() && enterprise) {
        TMobList& mobs = enterprise->Mobs();
        const std::int32_t code = MonthCode();
        if (name.rfind(ExtendedPrefix, 0) != 0) {
            found = mobs.FindByName1(name, code);
        } else {
            const std::string stripped = name.substr(ExtendedPrefix.size());
            // Taking 100 from a month code goes back one year: an event at code 1205 looks for the
            // name at 1105.
            TMob* earlier = mobs.FindByName(stripped, code - 100);
            if (earlier && earlier->MixedAge()) {
                found = earlier;
            } else {
                // The search runs to the end of the list, so when several mobs continue the
                // earlier one the last of them is taken. The name test also serves when no earlier
                // mob was found under the stripped name.
                for (int i = 0; i < mobs.Count(); ++i) {
                    const TMob* from = mobs.GetMob(i)->ExtendTemplate();
                    if (from &&
                        (from == earlier || from->Names().GetMostRecent(code - 100) == stripped))
                        found = mobs.GetMob(i);
                }
            }
            if (found) FDest->Mob().SetName(found->Names().GetMostRecent1(code));
        }
        if (!found) {
            found = mobs.FindByExtendedName(name);
            if (found) FDest->Mob().SetName(found->Names().GetMostRecent1(code));
        }
    }
    if (byID && !found && !name.empty()) {
        const TMob* mob = Mob();
        WarningHandler::Warn("The transfer out of " + (mob ? mob->LongName() : std::string()) +
                             " on " + DateAsString() + " could not find its destination mob " +
                             name + ".");
    }
    return found;
}

void TTransferOut::Extend(std::int32_t months) {
    TDisposeEvent::Extend(months);
    FActualInternalPrice.Annul();
    const std::string mob = FDest->Mob().Name();
    if (!mob.empty()) FDest->Mob().SetName(std::string(ExtendedPrefix) + mob);
}

bool TTransferOut::ExtendedDestMissing() const {
    return FDest->Mob().Name().rfind(ExtendedPrefix, 0) == 0 && FDest->Mob().NotFound();
}

// Three things must hold together: the mob has normal ownership, the "OffFarmTransfers" setting is
// off, and the destination is off the farm. An event without a mob is not dead.
bool TTransferOut::DeadEvent() const {
    const TMob* mob = Mob();
    return mob && mob->Ownership() == TOwnership::osNormal &&
           !VerdanePersist().GetAsBool("OffFarmTransfers") && FDest->OffFarm();
}

void TTransferOut::setActual(TSaleUserField field, float price) {
    // Changes unit and price while leaving the entered state as it was: the flag is saved first
    // and restored after the value is set, whatever setting the value does to it.
    const bool entered = FActualInternalPrice.Exists();
    SetUserField(field);
    FActualInternalPrice.SetValue(price);
    FActualInternalPrice.SetExists(entered);
}

// The price is held once, in the unit named by UserField. This method and the two after it convert
// it on request, using the event's weight and number sold.
float TTransferOut::ActualPricePerKg() const {
    return ConvertActualPrice(UserField(), TSaleUserField::sufPricePerKg, ActualPrice(), Weight(),
                              Sold());
}

float TTransferOut::ActualPricePerHead() const {
    return ConvertActualPrice(UserField(), TSaleUserField::sufPricePerHead, ActualPrice(), Weight(),
                              Sold());
}

float TTransferOut::ActualPriceTotal() const {
    return ConvertActualPrice(UserField(), TSaleUserField::sufPriceTotal, ActualPrice(), Weight(),
                              Sold());
}

// Looks up the class by the sex, age and age class the mob has at the event, in the price schedule
// of the mob's own enterprise. Returns null without a mob, an enterprise or a schedule of type
// TPrice; the callers here turn null into a price of 0.
TStockPriceClass* TTransferOut::PriceClass() const {
    TMob* mob = Mob();
    const TEnterprise* enterprise = mob ? mob->Enterprise() : nullptr;
    const auto* schedule =
        enterprise ? dynamic_cast<const TPrice*>(enterprise->Schedule()) : nullptr;
    if (!schedule) return nullptr;
    return schedule->StockPrices().FindClass(mob->MobClass().Sex().Sex(),
                                             mob->GetAgeByDate(EventDate()),
                                             mob->GetAgeClass(MonthCode()), false);
}

float TTransferOut::ModelPricePerHead() const {
    const float weight = Weight();
    if (weight == 0 || !Any()) return 0;
    const TStockPriceClass* priceClass = PriceClass();
    return priceClass ? priceClass->PricePerHead(MonthCode(), weight, false, true) : 0.0f;
}

float TTransferOut::ModelPricePerKg() const {
    const float weight = Weight();
    if (weight == 0 || !Any()) return 0;
    // The test above also guards this division. With 900 per head at a weight of 450 the result is
    // 2 per kg.
    return ModelPricePerHead() / weight;
}

float TTransferOut::PricePerHead() const {
    // Tested before the entered price, so a transfer to a destination that is not valued counts as
    // 0 even when a price was entered.
    if (!FDest->Valued()) return 0;
    return ActualPriceExists() ? ActualPricePerHead() : ModelPricePerHead();
}

float TTransferOut::PricePerKg() const {
    const float weight = Weight();
    return weight > 0 ? PricePerHead() / weight : 0.0f;
}

// Takes over the weights, date, comment, rule and dry setting of the sale. The price entered on
// the sale and its unit are not copied.
void TTransferOut::CopyFromSale(const TSale& sale) {
    SetActualSoldLiveWt(sale.ActualSoldLiveWt());
    SetActualSoldCarcassWt(sale.ActualSoldCarcassWt());
    SetEventDate(sale.EventDate());
    SetComment(sale.Comment());
    SetRuleType(sale.RuleType());
    {
        CurrentVersionGuard current;
        Sell().Assign(sale.Sell());
    }
    SetSellDry(sale.SellDry());
}

// The transfer-in must already belong to its mob, since the names depend on whether both ends
// share a farm or an enterprise.
void TTransferOut::fillSourceLink(TTransferIn& transferIn) {
    TMob* mob = Mob();
    TFarm* farm = farmOf(*this);
    TEnterprise* enterprise = mob ? mob->Enterprise() : nullptr;
    const TMob* destMob = transferIn.Mob();
    const TEnterprise* destEnterprise = destMob ? destMob->Enterprise() : nullptr;
    TRemoteMob& source = transferIn.Source();
    // Within one farm the name is left empty, which the link reads as the own farm; the enterprise
    // below follows the same rule. Each target is set after its name, because naming a part
    // touches the link.
    source.Farm().SetName(farm && farmOf(transferIn) != farm ? farm->Name() : "");
    source.Farm().SetTarget(farm);
    source.Enterprise().SetName(enterprise && destEnterprise != enterprise ? enterprise->Name()
                                                                           : "");
    source.Enterprise().SetTarget(enterprise);
    source.Mob().SetName(mob ? mob->Names().GetMostRecent1(MonthCode()) : "");
    source.Mob().SetTarget(mob);
    source.Event().SetTarget(this);
}

TTransferIn* TTransferOut::FindOrCreateDestEvent() {
    if (auto* found = dynamic_cast<TTransferIn*>(FDest->Event().Target())) return found;
    auto* mob = dynamic_cast<TMob*>(FDest->Mob().Target());
    if (!mob) return nullptr;
    TEventList& events = mob->Events();
    auto& created = static_cast<TTransferIn&>(*events.AddEvent(TTransferIn::Info));
    // Set before the rest is filled in, so that the link leads to the new event without a search.
    FDest->Event().SetTarget(&created);
    created.SetEventDate(EventDate());
    fillSourceLink(created);
    // Lookups go through the month sets, which are rebuilt only once the new event has its date.
    events.RefreshSets();
    return &created;
}

// Pushes this event's state to the destination, and does nothing if there is no destination mob.
// Each old value is read before it is overwritten, so the stability check can compare the two.
void TTransferOut::UpdateDestEvent() {
    TTransferIn* dest = FindOrCreateDestEvent();
    if (!dest) return;
    // The link's cached parts can still name an event whose date cannot be set (its mob or list
    // changed since they resolved): the link resolves afresh and the event is found or made once
    // more. A second refusal leaves the transfer without a destination until the next run.
    try {
        dest->SetEventDate(EventDate());
    } catch (const Error&) {
        FDest->Touch();
        dest = FindOrCreateDestEvent();
        if (!dest) return;
        try {
            dest->SetEventDate(EventDate());
        } catch (const Error&) {
            return;
        }
    }
    fillSourceLink(*dest);
    // As a temporary event it would be deleted by RemoveSystemEvents of the event list.
    dest->SetTemporary(false);
    // Reached by its transfer out: loading keeps it.
    dest->SetMarked(true);
    dest->SetBuyDry(SellDry());
    TStability* stability = StabilityOf(*this);
    const std::int32_t date = DateInt();
    // Once the cache has been filled, the cached number, weight and condition are sent instead of
    // the computed ones. The same choice is made for each value below.
    const std::int32_t number = FCacheInitialised ? CachedNumber() : Sold();
    if (dest->Number() != number) {
        if (stability)
            stability->Transfers().AnalyseDifference(Mob(), date, "Transfer Num",
                                                     static_cast<float>(dest->Number()),
                                                     static_cast<float>(number));
        // The number is set ahead of weight and condition because their comparisons ask whether it
        // is above 0. A transfer that falls from 5 head to 0 reports the change in number, but
        // none in weight or condition.
        dest->SetNumber(number);
    }
    const float oldWeight = dest->LiveWt();
    dest->SetLiveWt(FCacheInitialised ? CachedWeight() : SoldLiveWt());
    if (dest->Number() > 0 && stability)
        stability->Transfers().AnalyseDifference(Mob(), date, "Transfer Wt", oldWeight,
                                                 dest->LiveWt());
    dest->SetLiveCV(FCacheInitialised ? CachedWeightCV() : SoldWeightCV());
    const float oldScore = dest->BCS();
    // The score is held within 0 to 10, so 10.4 is stored as 10. The comparison below reads the
    // stored score back and thus sees the limited value.
    dest->SetBCS(std::clamp(FCacheInitialised ? CachedBCS() : SoldBCS(), 0.0f, 10.0f));
    if (dest->Number() > 0 && stability)
        stability->Transfers().AnalyseDifference(Mob(), date, "Transfer BCS", oldScore,
                                                 dest->BCS());
    dest->SetBCSCV(FCacheInitialised ? CachedBCSCV() : SoldBCSCV());
    if (Mob() && Mob()->MobClass().Sex().Sex() == TSexType::sxDairyHeifer) {
        THerd& drafted = Calving1();
        // The day is set before the herd writes the matings for the number of animals just given
        // to the destination.
        drafted.SetDay(date);
        const int oldCount = dest->Matings().Count();
        drafted.WriteToMatingHistory(dest->Matings(), dest->Number());
        dest->SetDryOff(DryOff());
        if (oldCount != dest->Matings().Count() && stability)
            stability->Transfers().AnalyseDifference(Mob(), date, "Transfer Matings",
                                                     static_cast<float>(dest->Matings().Count()),
                                                     static_cast<float>(oldCount));
    }
    dest->SetComment(Comment());
    if (ActualPriceExists()) {
        // The cast carries the unit across by its number, so both enumerations must give a unit
        // the same value.
        dest->SetUserField(static_cast<TPurchaseUserField>(UserField()));
        dest->ActualPriceValue().SetValue(ActualPrice());
    }
    // Copied in either case: when the price here is withdrawn, the destination loses its mark of
    // an entered price although the old value stays in it.
    dest->SetActualPriceExists(ActualPriceExists());
    const TStockPriceClass* priceClass = PriceClass();
    // Priced with the class of the sending mob but at the weight just given to the destination;
    // without a class it is 0.
    dest->SetUpdatedPricePerHead(
        priceClass ? priceClass->PricePerHead(MonthCode(), dest->LiveWt(), false, true) : 0.0f);
    const TMob* destMob = dest->Mob();
    const TEnterprise* destEnterprise = destMob ? destMob->Enterprise() : nullptr;
    // An enterprise name that repeats the own enterprise within the own farm is blanked, as an
    // empty name already means that. The same is done below for this event's own link.
    if (dest->Source().Farm().Name().empty() && destEnterprise &&
        dest->Source().Enterprise().Name() == destEnterprise->Name())
        dest->Source().Enterprise().SetName("");
    const TMob* mob = Mob();
    const TEnterprise* enterprise = mob ? mob->Enterprise() : nullptr;
    if (FDest->Farm().Name().empty() && enterprise &&
        FDest->Enterprise().Name() == enterprise->Name())
        FDest->Enterprise().SetName("");
}

// Without a resolved destination event the cache and its flag stay as they are. Otherwise the flag
// is raised, and from then on UpdateDestEvent sends these values back.
void TTransferOut::UpdateFromDestEvent() {
    auto* dest = dynamic_cast<TTransferIn*>(FDest->Event().Target());
    if (!dest) return;
    SetCachedNumber(dest->Number());
    SetCachedWeight(dest->LiveWt());
    SetCachedWeightCV(dest->LiveCV());
    SetCachedBCS(dest->BCS());
    SetCachedBCSCV(dest->BCSCV());
    FCacheInitialised = true;
}

// Tells apart transfers that share day and destination by counting those ahead of this one in the
// month's set. Three transfers to one mob on the same day get 0, 1 and 2. Destinations are
// compared by their stored names, not by the mobs these resolve to.
int TTransferOut::SameDayIndex() const {
    TEventList* list = EventList();
    if (!list) return 0;
    int index = 0;
    for (TMobEvent* event : list->GetMonthByCode(MonthCode(), 0).Events()) {
        if (event == this) return index;
        const auto* other = dynamic_cast<const TTransferOut*>(event);
        if (!other || other->EventDate() != EventDate()) continue;
        const TRemoteMob& a = other->Dest();
        if (a.Farm().Name() == FDest->Farm().Name() &&
            a.Enterprise().Name() == FDest->Enterprise().Name() &&
            a.Mob().Name() == FDest->Mob().Name())
            ++index;
    }
    return index;
}

// Removes the matching transfer-in as well, which would otherwise stay in the destination mob with
// no transfer out behind it. If the destination mob does not resolve, nothing is removed.
void TTransferOut::AboutToBeDeleted() {
    auto* mob = dynamic_cast<TMob*>(FDest->Mob().Target());
    if (mob) mob->Events().GetMonthByCode(MonthCode(), 0).DeleteMatchingTransferIn(*this);
}

// The order here is the one ReadStream expects for the newest layout; a field moved, added or
// dropped on one side alone shifts what is read after it.
void TTransferOut::WriteStream(MemoryStream& s) {
    TDisposeEvent::WriteStream(s);
    FDest->WriteStream(s);
    FActualInternalPrice.WriteStream(s);
    FTarget.WriteStream(s);
    FUserField.WriteStream(s);
    FCachedWeight.WriteStream(s);
    FCachedNumber.WriteStream(s);
    FCachedWeightCV.WriteStream(s);
    // Written a second time because the reader takes two copies.
    FCachedWeightCV.WriteStream(s);
    FCachedBCS.WriteStream(s);
    FCachedBCSCV.WriteStream(s);
    s.WriteInt32(0);  // FutureExpansion
    FDryOff.WriteStream(s);
}

// Each version test decides whether a field is present in the stream, so none may be skipped or
// reordered. Version 6305, for instance, passes over three integers, reads the destination and the
// price value alone, then the target; the unit becomes price per head, the cache stays unused and
// the dry-off setting is taken from SellDry.
void TTransferOut::ReadStream(MemoryStream& s) {
    TDisposeEvent::ReadStream(s);
    const std::int16_t v = ReadFileVersion();
    FResolveByID = v >= 6303 && v <= 6306;
    FCacheInitialised = false;
    if (v >= 6303 && v <= 6308)
        for (int k = 0; k < 3; ++k) s.ReadInt32();  // the destination's retired identities
    if (v > 6302) FDest->ReadStream(s);
    if (v > 6300) {
        if (v < 6356)
            FActualInternalPrice.ReadValueOnly(s);
        else
            FActualInternalPrice.ReadStream(s);
    }
    if (v >= 6300 && v <= 6302) FDestEnterpriseIndex = s.ReadInt32();
    if (v < 6303) FDestMobIndex = s.ReadInt32();
    if (v > 6127) FTarget.ReadStream(s);
    if (v > 6308)
        FUserField.ReadStream(s);
    else
        SetUserField(TSaleUserField::sufPricePerHead);
    if (v > 6309) {
        FCachedWeight.ReadStream(s);
        FCachedNumber.ReadStream(s);
        FCachedWeightCV.ReadStream(s);
        FCachedWeightCV.ReadStream(s);  // stored twice
        if (v > 6358) {
            FCachedBCS.ReadStream(s);
            FCachedBCSCV.ReadStream(s);
            // Only streams that also hold the condition scores make the cache count as filled.
            // Those of versions 6310 to 6358 have their weight and number read, but
            // UpdateDestEvent goes on using the computed figures.
            FCacheInitialised = true;
        }
    }
    if (v > 6310) s.ReadInt32();  // FutureExpansion
    if (v > 6361)
        FDryOff.ReadStream(s);
    else
        SetDryOff(SellDry());
}

}  // namespace verdane
