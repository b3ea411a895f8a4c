/*
 * Models the events that bring animals into a mob: how many head, at what weight and condition,
 * with which matings and at what price. A shared base keeps these values; purchases, transfers in,
 * weanings and the month pictures add their captions, weight limits or price source. Setters
 * refuse bad values with a change notice, while reading fills the fields directly and checks their
 * ranges afterwards. A price is the user's entry when one is flagged, otherwise it comes from the
 * price schedule or, for an on-farm transfer, from a stored figure. The file version decides which
 * fields a stream holds, so reading and writing must change together.
 */
#include "herd/Purchase.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/ReadBudget.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/RemoteMob.h"
#include "herd/BirthSpread.h"
#include "herd/DairyMating.h"
#include "herd/EventDates.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/TransferLinks.h"
#include "herd/TransferOut.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/DressingOut.h"
#include "stock/DressingOutItem.h"
#include "stock/MobClass.h"
#include "stock/Price.h"
#include "stock/StockClass.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

#include <limits>

namespace verdane {

// Registration runs during static initialisation, so static initialisers in other source files
// cannot count on these references being set yet.
const ClassInfo& TAcquire::Info = RegisterClass<TAcquire>("TAcquire", 'T');
const ClassInfo& TPurchase::Info = RegisterClass<TPurchase>("TPurchase", 'T');
const ClassInfo& TTransferIn::Info = RegisterClass<TTransferIn>("TTransferIn", 'T');
const ClassInfo& TMonthInitial::Info = RegisterClass<TMonthInitial>("TMonthInitial", 'T');
const ClassInfo& TSubMonthInitial::Info = RegisterClass<TSubMonthInitial>("TSubMonthInitial", 'T');
const ClassInfo& TMonthFinal::Info = RegisterClass<TMonthFinal>("TMonthFinal", 'T');
const ClassInfo& TSubMonthFinal::Info = RegisterClass<TSubMonthFinal>("TSubMonthFinal", 'T');
const ClassInfo& TWeanIn::Info = RegisterClass<TWeanIn>("TWeanIn", 'T');

namespace {

// Index of the birth class of bulls in the stock-class catalogue.
constexpr std::int32_t BullBirthClass = 13;

// A missing stock class counts as not a bull birth class.
bool isBullBirthClass(const TStockClass* stockClass) {
    return stockClass && stockClass->Index() == BullBirthClass;
}

}  // namespace

TAcquire::TAcquire(TUndoObject* parent)
    : TMobEvent(parent),
      FActualPrice(this),
      FBuyDry(this),
      FNumber(this),
      FSource1(this),
      FUserField(this),
      FLiveCV(this),
      FLiveWt(this),
      FBCS(this),
      FBCSCV(this),
      FMatings(std::make_unique<TMatingHistory>(this)) {
    // The spread is a fraction of the mean: 0.1 on a 300 kg animal gives a StDev of 30 kg. The
    // fields are set directly, and the weight goes through the non-virtual storeLiveWt, because
    // overrides of derived classes are not yet reachable in this constructor.
    FUserField.SetValue(static_cast<std::uint8_t>(TPurchaseUserField::pufPricePerHead));
    FLiveCV.SetValue(0.1f);
    FBCS.SetValue(5.0f);
    FBCSCV.SetValue(0.1f);
    SetDefaultLiveWt();
}

void TAcquire::SetDefaultLiveWt() {
    const TMob* mob = Mob();
    // Without a mob or farm there is no calendar to ask, so the weight stays as it is.
    if (!mob || !mob->Farm()) return;
    const std::int32_t first = mob->Cal()->Run()->Start1Code();
    storeLiveWt(isBullBirthClass(mob->GetStockClass1(first)) ? 0.0f : mob->GetDefaultLwt1(first));
}

// Defined here because the header only forward-declares TMatingHistory, and unique_ptr needs the
// complete type to delete it.
TAcquire::~TAcquire() = default;

const ChildTable& TAcquire::Children() {
    static const ChildTable table(TMobEvent::Children(),
                                  {{"ActualPrice", 6, &ChildOf<&TAcquire::FActualPrice>},
                                   {"BuyDry", 7, &ChildOf<&TAcquire::FBuyDry>},
                                   {"Number", 8, &ChildOf<&TAcquire::FNumber>},
                                   {"PurchaseSource", 9, &ChildOf<&TAcquire::FSource1>},
                                   {"UserField", 10, &ChildOf<&TAcquire::FUserField>},
                                   {"LiveCV", 11, &ChildOf<&TAcquire::FLiveCV>},
                                   {"LiveWt", 12, &ChildOf<&TAcquire::FLiveWt>},
                                   {"BCS", 13, &ChildOf<&TAcquire::FBCS>},
                                   {"BCSCV", 14, &ChildOf<&TAcquire::FBCSCV>},
                                   {"Matings", 15, &ChildOf<&TAcquire::FMatings>}});
    return table;
}

// Head without weight do not count: 10 animals at weight 0 give false, which also makes the model
// price 0.
bool TAcquire::Any() const {
    return Number() > 0 && LiveWt() > 0;
}

void TAcquire::Extend(std::int32_t months) {
    TMobEvent::Extend(months);
    FActualPrice.SetValue(0);
    // Cleared after the value is set, so the price ends as not entered whatever SetValue does to
    // the flag.
    FActualPrice.SetExists(false);
    FMatings->ExtendBy(months);
}

// The last step of the weight setters. A negative weight leaves the stored one in place and only
// sends the change notice.
void TAcquire::storeLiveWt(float weight) {
    if (weight < 0) {
        Change();
        return;
    }
    FLiveWt.SetValue(weight);
}

void TAcquire::SetLiveWt(float weight) {
    storeLiveWt(weight);
}

// Unlike SetDefaultLiveWt this makes no exception for the bull birth class; SetNumber handles that
// class itself.
float TAcquire::defaultLwtAtRunStart() const {
    const TMob* mob = Mob();
    if (!mob || !mob->Farm()) return 0;
    return mob->GetDefaultLwt1(mob->Cal()->Run()->Start1Code());
}

void TAcquire::SetNumber(std::int32_t n) {
    const std::int32_t current = Number();
    // Checked before anything changes, so that a refused number leaves the event as it was.
    if (n < 0) {
        Change();
        return;
    }
    // The handler is asked only when the number really differs. A veto returns without a change
    // notice, unlike a negative number.
    if (n != current && FOnChangeNumber) {
        bool allow = true;
        FOnChangeNumber(*this, allow);
        if (!allow) return;
    }
    // The matings are adjusted while the event still holds the old number, since scaling needs
    // both the new and the old head count.
    FMatings->Scale(n, current);
    TMob* mob = Mob();
    // Only an opening acquisition going from no head to some marks the mob as having a new mating.
    if (current == 0 && n > 0 && IsInitial() && mob) mob->SetHasNewMating(true);
    for (int i = 0; i < FMatings->Count(); ++i) {
        TDairyMating& mating = *FMatings->GetMating(i);
        // Runs after the scaling so that matings tied to the initial number end at exactly n, not
        // at a scaled figure.
        if (mating.UseInitialNum()) mating.SetNumMated(n);
    }
    FNumber.SetValue(n);
    // Fills in a weight only where none is set, so a weight already entered survives later number
    // changes. The call is virtual, so a purchase still has the weight cut to the mob's mature
    // weight.
    if (n >= 1 && LiveWt() == 0) {
        SetLiveWt(defaultLwtAtRunStart());
        const std::int32_t month = EventMonth();
        // For the bull birth class, judged at the event's month and not at the run start, events
        // in month 1 or from month 6 on get 100 instead of the default. An event in month 6 gets
        // 100; one in month 3 keeps the default.
        if (mob && mob->Farm() && isBullBirthClass(mob->GetStockClass1(MonthCode())) &&
            (month == 1 || month >= 6))
            SetLiveWt(100.0f);
    }
}

void TAcquire::SetLiveCV(float cv) {
    if (cv < 0) {
        Change();
        return;
    }
    FLiveCV.SetValue(cv);
}

void TAcquire::SetBCS(float score) {
    // The bounds are inclusive, so 0 and 10 are stored; CheckStoredAcquisition applies the same
    // range to values read from a file.
    if (score < 0 || score > 10) {
        Change();
        return;
    }
    FBCS.SetValue(score);
}

void TAcquire::SetBCSCV(float cv) {
    if (cv < 0 || cv > 10) {
        Change();
        return;
    }
    FBCSCV.SetValue(cv);
}

void TAcquire::SetActualPriceExists(bool on) {
    FActualPrice.SetExists(on);
}

void TAcquire::setActual(TPurchaseUserField field, float price) {
    // The flag is saved first and put back last, so changing the amount or unit never turns an
    // unentered price into an entered one, or the reverse.
    const bool entered = FActualPrice.Exists();
    SetUserField(field);
    FActualPrice.SetValue(price);
    FActualPrice.SetExists(entered);
}

// Converts the one stored amount from the unit the user chose. A total of 12000 for 20 head of 300
// kg gives 12000 / (300 * 20) = 2 per kg. Missing weight or head gives 0 instead of a division by
// zero.
float TAcquire::ActualPricePerKg() const {
    const float price = ActualPrice();
    const float weight = LiveWt();
    const float head = static_cast<float>(Number());
    switch (UserField()) {
        case TPurchaseUserField::pufPricePerKg:
            return price;
        case TPurchaseUserField::pufPricePerHead:
            return weight > 0 ? price / weight : 0.0f;
        case TPurchaseUserField::pufPriceTotal:
            return weight * head > 0 ? price / (weight * head) : 0.0f;
    }
    // Reached when the stored byte is none of the three units, which a cast from a file value
    // allows.
    return 0;
}

// With 20 head of 300 kg, 2 per kg gives 600 and a total of 12000 also gives 600. The entered flag
// is not looked at here; PricePerHead does that.
float TAcquire::ActualPricePerHead() const {
    const float price = ActualPrice();
    const float head = static_cast<float>(Number());
    switch (UserField()) {
        case TPurchaseUserField::pufPricePerKg:
            return price * LiveWt();
        case TPurchaseUserField::pufPricePerHead:
            return price;
        case TPurchaseUserField::pufPriceTotal:
            return head > 0 ? price / head : 0.0f;
    }
    return 0;
}

float TAcquire::ActualPriceTotal() const {
    const float price = ActualPrice();
    const float head = static_cast<float>(Number());
    switch (UserField()) {
        case TPurchaseUserField::pufPricePerKg:
            return price * LiveWt() * head;
        case TPurchaseUserField::pufPricePerHead:
            return price * head;
        case TPurchaseUserField::pufPriceTotal:
            return price;
    }
    return 0;
}

// Finds the price class by sex, by age on the event date and by age class in the event's month,
// then prices this weight. A missing mob, enterprise, schedule or class gives 0, which callers
// cannot tell from a real price of 0.
float TAcquire::classPricePerHead(bool transfer) const {
    TMob* mob = Mob();
    if (!mob) return 0;
    const TEnterprise* enterprise = mob->Enterprise();
    const auto* schedule =
        enterprise ? dynamic_cast<const TPrice*>(enterprise->Schedule()) : nullptr;
    if (!schedule) return 0;
    const std::int32_t code = MonthCode();
    const TStockPriceClass* priceClass = schedule->StockPrices().FindClass(
        mob->MobClass().Sex().Sex(), mob->GetAgeByDate(EventDate()), mob->GetAgeClass(code), false);
    return priceClass ? priceClass->PricePerHead(code, LiveWt(), true, transfer) : 0.0f;
}

float TAcquire::ModelPricePerHead() const {
    if (!Any()) return 0;
    return classPricePerHead(false);
}

float TAcquire::ModelPricePerKg() const {
    // The weight is tested separately because a transfer in answers Any() with true even at weight
    // 0, and the division needs a weight.
    if (LiveWt() == 0 || !Any()) return 0;
    return ModelPricePerHead() / LiveWt();
}

// An entered price of 0 still wins over the model price, since the flag decides and not the
// amount.
float TAcquire::PricePerHead() const {
    return ActualPriceExists() ? ActualPricePerHead() : ModelPricePerHead();
}

TMatingHistory& TAcquire::Matings() const {
    return *FMatings;
}

bool TAcquire::CanBuyDry() const {
    const TMob* mob = Mob();
    // Without a mob nothing forbids it, so the answer is true.
    return !mob || !(mob->Species() == TSpecies::spBeef && mob->MixedAge() && mob->LongTerm());
}

bool TAcquire::IsInitial() const {
    const auto* list = dynamic_cast<const TEventList*>(Parent());
    // Compares addresses: the event is initial only if it is the very object its parent list holds
    // as its opening one, whatever its source says.
    return list && &list->Initial() == this;
}

// Purchases and weanings fall to the default and give false.
bool TAcquire::HonorLactNum() const {
    switch (EventType()) {
        case TMobEventType::etTransferIn:
        case TMobEventType::etMonthInitial:
        case TMobEventType::etMonthFinal:
        case TMobEventType::etSubMonthInitial:
        case TMobEventType::etSubMonthFinal:
            return true;
        default:
            return false;
    }
}

float TAcquire::ReportCarcassWt() const {
    TMob* mob = Mob();
    auto* farm = mob ? dynamic_cast<TFarm*>(mob->Farm()) : nullptr;
    if (!farm) return 0;
    const float age = mob->GetAgeByDate(EventDate());
    // The cast drops the fraction, so an age of 2.9 looks up the item for 2.
    TDressingOutItem* item =
        farm->DressingOut().GetItem(mob->MobClass().Sex().Sex(), static_cast<int>(age));
    if (!item) return 0;
    const TEventList* list = mob->EventsIfAny();
    const bool weaning =
        EventType() == TMobEventType::etWeanIn || (list && list->JustWeaned(EventDate()));
    return item->GetCarcassWt(LiveWt(), weaning);
}

// Writes the fields directly, so the change handler is not asked and no default weight is filled
// in. Price unit, source, spreads and condition score keep their values.
void TAcquire::Clear() {
    FNumber.SetValue(0);
    FLiveWt.SetValue(0);
    FBuyDry.SetValue(false);
    FActualPrice.SetValue(0);
    FActualPrice.SetExists(false);
    FMatings->Clear();
}

// The order here is the file layout. ReadStream takes the fields in the same order, so a field
// added, dropped or moved must be matched there under a version test.
void TAcquire::WriteStream(MemoryStream& s) {
    TMobEvent::WriteStream(s);
    FActualPrice.WriteStream(s);
    FBuyDry.WriteStream(s);
    s.WriteSingle(0);  // FleeceWtNotUsed
    FNumber.WriteStream(s);
    FSource1.WriteStream(s);
    FUserField.WriteStream(s);
    FLiveCV.WriteStream(s);
    FLiveWt.WriteStream(s);
    FBCS.WriteStream(s);
    FBCSCV.WriteStream(s);
    FMatings->WriteStream(s);
}

void TAcquire::ReadStream(MemoryStream& s) {
    TMobEvent::ReadStream(s);
    const std::int16_t v = ReadFileVersion();
    if (v < 6356) {
        FActualPrice.ReadValueOnly(s);
    } else {
        FActualPrice.ReadStream(s);
        // For versions 6356 to 6362, an entered price of 0 is taken as not entered when the event
        // lies more than 365 days after the run start: day 366 loses the flag, day 365 keeps it.
        if (v <= 6362 && FActualPrice.Exists() && FActualPrice.Value() == 0 && Farm() &&
            EventDate() > Cal()->Run()->StartDate() + 365)
            FActualPrice.SetExists(false);
    }
    if (v > 6132) FBuyDry.ReadStream(s);
    if (v > 5570) s.ReadSingle();  // FleeceWtNotUsed
    FNumber.ReadStream(s);
    FSource1.ReadStream(s);
    // These versions hold the name between the source and the price unit. It must be consumed here
    // to keep the stream in step, and is kept for TTransferIn::ReadStream to use afterwards.
    if (v >= 6303 && v <= 6308) {
        TUndoString sourceMobName(nullptr);
        sourceMobName.ReadStream(s);
        m_legacySourceMobName = sourceMobName.Value();
    }
    if (v > 6207)
        FUserField.ReadStream(s);
    else
        SetUserField(TPurchaseUserField::pufPricePerHead);
    FLiveCV.ReadStream(s);
    FLiveWt.ReadStream(s);
    // Files up to 6315 hold neither condition nor matings, so those members keep what they had.
    // Version 6316 alone has the condition followed by the obsolete record; later ones have the
    // matings.
    if (v > 6315) {
        FBCS.ReadStream(s);
        FBCSCV.ReadStream(s);
        if (v > 6316) {
            FMatings->ReadStream(s);
        } else {
            // An obsolete record: four integers, a birth spread and a byte.
            for (int k = 0; k < 4; ++k) s.ReadInt32();
            TBirthSpread birthSpread(nullptr);
            birthSpread.ReadStream(s);
            s.ReadUInt8();
        }
    }
    // The range check comes before the two adjustments below, so it judges the values as the file
    // gave them.
    CheckStoredAcquisition(*this);
    // Goes through SetNumber, after the matings are read, so that they are adjusted along with the
    // number.
    if (Number() > 1000000) SetNumber(0);
    if (Source1() == TPurchaseSrc::psWeanNotUsed) SetSource1(TPurchaseSrc::psTransfer);
}

// Repeats the setters' limits, because streams fill the fields without passing through them. The
// upper bounds for number, weight and weight spread admit any finite value, so in practice these
// test for negatives.
void CheckStoredAcquisition(const TAcquire& event) {
    CheckReadRange(event.Number(), 0, std::numeric_limits<std::int32_t>::max());
    CheckReadRange(event.LiveWt(), 0, std::numeric_limits<double>::max());
    CheckReadRange(event.LiveCV(), 0, std::numeric_limits<double>::max());
    CheckReadRange(event.BCS(), 0, 10);
    CheckReadRange(event.BCSCV(), 0, 10);
}

// Purchase -------------------------------------------------------------------------------------

TPurchase::TPurchase(TUndoObject* parent) : TAcquire(parent) {
    // The base constructor cannot reach this class's SetLiveWt, so the default weight is passed
    // through it again here to be cut to the mature weight.
    SetLiveWt(LiveWt());
}

// Hides the base method rather than overriding it: a call through a TAcquire reference sets the
// default without the cut.
void TPurchase::SetDefaultLiveWt() {
    TAcquire::SetDefaultLiveWt();
    SetLiveWt(LiveWt());
}

std::string TPurchase::Caption() const {
    const char* word = "Buy ";
    if (Source1() == TPurchaseSrc::psTransfer)
        word = "Transfer ";
    else if (Source1() == TPurchaseSrc::psInitial)
        word = "Initial ";
    return word + std::to_string(Number());
}

void TPurchase::SetLiveWt(float weight) {
    const TMob* mob = Mob();
    // With a mature weight of 600, 650 is stored as 600. Negative weights pass on to storeLiveWt,
    // which refuses them.
    if (mob && weight > mob->MatureLwt()) weight = mob->MatureLwt();
    storeLiveWt(weight);
}

// Transfer in ----------------------------------------------------------------------------------

TTransferIn::TTransferIn(TUndoObject* parent)
    : TAcquire(parent),
      FTargetNotUsed(this),
      FInternalPriceNotUsed(this),
      FScopeNotUsed(this),
      FSourceFarmUniqueIDNotUsed(this),
      FUpdatedPricePerHead(this),
      FSource(std::make_unique<TRemoteMob>(this)) {
    FSource->SetPrefix("Source");
    // Supplies the two lookups of the source link. They build on each other: the mob is sought in
    // the resolved enterprise, and the transfer out in the resolved mob, so an unresolved step
    // leaves the later ones null.
    HookTransferLink(
        *this, *FSource,
        [this](TResolveObject& sender) -> TUndoObject* {
            auto* enterprise = dynamic_cast<TEnterprise*>(FSource->Enterprise().Target());
            if (!enterprise || sender.Name().empty()) return nullptr;
            // The name is looked up as of this event's month, so moving the event can change which
            // mob it finds.
            return enterprise->Mobs().FindByName1(sender.Name(), MonthCode());
        },
        [this](TResolveObject&) -> TUndoObject* {
            auto* mob = dynamic_cast<TMob*>(FSource->Mob().Target());
            if (!mob) return nullptr;
            return mob->Events().GetMonthByCode(MonthCode(), 0).FindMatchingTransferOut(*this);
        });
}

// The destructor does not do this, so it has to be called while the event and its source link
// still exist. Without a resolved transfer out it does nothing.
void TTransferIn::AboutToBeDeleted() {
    if (auto* transfer = dynamic_cast<TTransferOut*>(FSource->Event().Target()))
        transfer->Dest().Touch();
}

TTransferIn::~TTransferIn() = default;

const ChildTable& TTransferIn::Children() {
    // The NotUsed children still hold indices 16 to 19. ReadStream fills them from some older
    // files, and WriteStream writes none of them.
    static const ChildTable table(
        TAcquire::Children(),
        {{"TargetNotUsed", 16, &ChildOf<&TTransferIn::FTargetNotUsed>, false},
         {"InternalPriceNotUsed", 17, &ChildOf<&TTransferIn::FInternalPriceNotUsed>, false},
         {"ScopeNotUsed", 18, &ChildOf<&TTransferIn::FScopeNotUsed>, false},
         {"SourceFarmUniqueIDNotUsed", 19, &ChildOf<&TTransferIn::FSourceFarmUniqueIDNotUsed>,
          false},
         {"UpdatedPricePerHead", 20, &ChildOf<&TTransferIn::FUpdatedPricePerHead>},
         {"TransferSource", 21, &ChildOf<&TTransferIn::FSource>}});
    return table;
}

std::string TTransferIn::Caption() const {
    return "Transfer In " + std::to_string(Number());
}

std::string TTransferIn::ShortCaption() const {
    return "Tfr In " + std::to_string(Number());
}

bool TTransferIn::CanDelete() const {
    TRemoteMob& source = *FSource;
    if (source.OffFarm()) return true;
    return source.Farm().NotFound() || source.Enterprise().NotFound() || source.Mob().NotFound() ||
           source.Event().NotFound();
}

// An on-farm source uses the stored price whatever the number or weight. Off farm, the schedule is
// asked at transfer terms, without the Any() test of the base.
float TTransferIn::ModelPricePerHead() const {
    if (!FSource->OffFarm()) return UpdatedPricePerHead();
    return classPricePerHead(true);
}

std::string TTransferIn::SourceAsString() const {
    return FSource->Name();
}

void TTransferIn::CopyFromPurchase(const TPurchase& purchase) {
    // The date goes first because SetNumber looks at the event's month when it fills in a default
    // weight. The weight goes last so that the purchase's own weight replaces that default.
    SetEventDate(purchase.EventDate());
    SetComment(purchase.Comment());
    SetBuyDry(purchase.BuyDry());
    SetNumber(purchase.Number());
    SetLiveCV(purchase.LiveCV());
    SetLiveWt(purchase.LiveWt());
}

void TTransferIn::WriteStream(MemoryStream& s) {
    TAcquire::WriteStream(s);
    FSource->WriteStream(s);
    FUpdatedPricePerHead.WriteStream(s);
    s.WriteInt32(0);  // FutureExpansion
}

void TTransferIn::ReadStream(MemoryStream& s) {
    TAcquire::ReadStream(s);
    const std::int16_t v = ReadFileVersion();
    if (v >= 6128 && v <= 6308) FTargetNotUsed.ReadStream(s);
    if (v >= 6303 && v <= 6308) FSourceFarmUniqueIDNotUsed.ReadStream(s);
    if (v >= 6306 && v <= 6308) {
        FInternalPriceNotUsed.ReadStream(s);
        FScopeNotUsed.ReadStream(s);
    }
    // Files up to 6308 give only a mob name, read by the base part just before; from 6309 on the
    // whole link is stored.
    if (v <= 6308)
        FSource->SetName(legacySourceMobName());
    else
        FSource->ReadStream(s);
    if (v > 6310) {
        FUpdatedPricePerHead.ReadStream(s);
        s.ReadInt32();  // FutureExpansion
    }
    // Worked out after the link is read, as it depends on it: only files up to 6311 with an
    // off-farm source set the flag.
    FCouldBeDodgy = v > 6311 ? false : FSource->OffFarm();
}

// Weaning --------------------------------------------------------------------------------------

std::string TWeanIn::Caption() const {
    // Any() needs weight as well as head, so 5 calves at weight 0 still show as "Born None".
    return Any() ? "Born " + std::to_string(Number()) : std::string("Born None");
}

}  // namespace verdane
