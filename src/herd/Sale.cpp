/*
 * Values one sale of animals, turning either an entered price or a price from the schedule into
 * amounts per kg, per head and in total. The destination and the mob's age at the event decide
 * whether the weight is live or carcass, and nearly all the pricing follows from that choice.
 * Weight per head feeds every conversion, with the model's weight standing in where no actual one
 * is held. Carcass sales are priced through the grade list, whose grades come back to this sale
 * for the price class. Loading handles several stream layouts and has to read the destination
 * before it can place the weight.
 */
#include "herd/Sale.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/ReadBudget.h"
#include "farm/Enterprise.h"
#include "herd/Mob.h"
#include "herd/SaleGrades.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/DairyPrices.h"
#include "stock/MobClass.h"
#include "stock/Price.h"
#include "stock/SexObject.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

namespace verdane {

const ClassInfo& TSale::Info = RegisterClass<TSale>("TSale", 'T');

// Takes weight per head and the number of head, so 2.50 per kg at 200 kg for 10 head gives 500 per
// head and 5,000 in total. Where a divisor is 0 or less the result is 0. Converting a unit to
// itself returns the price untouched, whatever the weight and number.
float ConvertActualPrice(TSaleUserField from, TSaleUserField to, float price, float weight,
                         std::int32_t number) {
    const float head = static_cast<float>(number);
    switch (to) {
        case TSaleUserField::sufPricePerKg:
            switch (from) {
                case TSaleUserField::sufPricePerKg:
                    return price;
                case TSaleUserField::sufPricePerHead:
                    return weight > 0 ? price / weight : 0.0f;
                case TSaleUserField::sufPriceTotal:
                    return weight * head > 0 ? price / (weight * head) : 0.0f;
            }
            break;
        case TSaleUserField::sufPricePerHead:
            switch (from) {
                case TSaleUserField::sufPricePerKg:
                    return price * weight;
                case TSaleUserField::sufPricePerHead:
                    return price;
                case TSaleUserField::sufPriceTotal:
                    return head > 0 ? price / head : 0.0f;
            }
            break;
        case TSaleUserField::sufPriceTotal:
            switch (from) {
                case TSaleUserField::sufPricePerKg:
                    return price * weight * head;
                case TSaleUserField::sufPricePerHead:
                    return price * head;
                case TSaleUserField::sufPriceTotal:
                    return price;
            }
            break;
    }
    return 0;
}

TSale::TSale(TUndoObject* parent)
    : TDisposeEvent(parent), FActualPrice(this), FUserField(this), FSaleDest(this) {
    // Set explicitly because the zero values of the two enums mean price per kg and store.
    SetUserField(TSaleUserField::sufPricePerHead);
    SetSaleDest(TSaleDest::sdWorks);
}

TSale::~TSale() = default;

const ChildTable& TSale::Children() {
    static const ChildTable table(TDisposeEvent::Children(),
                                  {{"ActualPrice", 15, &ChildOf<&TSale::FActualPrice>},
                                   {"UserField", 16, &ChildOf<&TSale::FUserField>},
                                   {"SaleDest", 17, &ChildOf<&TSale::FSaleDest>}});
    return table;
}

std::int32_t TSale::SortOrder() const {
    // Sorts as 31 only when the sale sells all and a keep rule holds some back, otherwise as 30.
    return Sell().Verb() == TSaleVerb::svAll && Keep().Any() ? 31 : 30;
}

void TSale::SetEventDate(double date) {
    // Has to be read before the base call stores the new date. A destination chosen before the
    // first date is overwritten below, so set the date first and the destination after it.
    const bool first = EventDate() == 0;
    TDisposeEvent::SetEventDate(date);
    // Every mob of the system is a dairy mob, whose sales go to works by default.
    if (first) SetSaleDest(TSaleDest::sdWorks);
}

void TSale::Extend(std::int32_t months) {
    TDisposeEvent::Extend(months);
    FActualPrice.Annul();
}

// The destination plays no part here. An age of exactly 6 is already too old, and without a mob
// the answer is false, so a works sale lacking a mob counts as a carcass sale. Moving the event
// date can change the answer and with it the kind of weight the sale uses.
bool TSale::BobbyCountry() const {
    const TMob* mob = Mob();
    return mob && mob->Species() == TSpecies::spDairy && mob->GetAgeByDate(EventDate()) < 6;
}

bool TSale::IsBobbySale() const {
    return SaleDest() == TSaleDest::sdWorks && BobbyCountry();
}

bool TSale::writesCarcassWt() const {
    return SaleDest() == TSaleDest::sdWorks && !BobbyCountry();
}

std::string TSale::DestAsString() const {
    switch (SaleDest()) {
        case TSaleDest::sdStore:
            return "Store";
        case TSaleDest::sdWorks:
            return BobbyCountry() ? "Bobby" : "Works";
        default:
            return "";
    }
}

std::string TSale::DestAsShortString() const {
    switch (SaleDest()) {
        case TSaleDest::sdStore:
            return "str";
        case TSaleDest::sdWorks:
            return BobbyCountry() ? "bby" : "wks";
        default:
            return "";
    }
}

float TSale::ActualSoldWt() const {
    if (Sold() == 0) return 0;
    return writesCarcassWt() ? ActualSoldCarcassWt() : ActualSoldLiveWt();
}

float TSale::ModelSoldWt() const {
    if (Sold() == 0) return 0;
    return writesCarcassWt() ? ModelSoldCarcassWt() : ModelSoldLiveWt();
}

// Weight per head. An actual weight of 0 counts as not given, and the result is still 0 when
// nothing is sold, so callers that divide by it must check first.
float TSale::Weight() const {
    const float actual = ActualSoldWt();
    return actual > 0 ? actual : ModelSoldWt();
}

// The flag is read first and put back last, so storing a price never marks it as entered. A caller
// that wants the price to replace the model's must also call SetActualPriceExists(true).
void TSale::setActual(TSaleUserField field, float price) {
    const bool entered = FActualPrice.Exists();
    SetUserField(field);
    FActualPrice.SetValue(price);
    FActualPrice.SetExists(entered);
}

// Converts whatever is stored without looking at the entered flag. Since Weight can fall back to
// the model's, a price held per head can give a different price per kg after the model weight
// changes.
float TSale::ActualPricePerKg() const {
    return ConvertActualPrice(UserField(), TSaleUserField::sufPricePerKg, ActualPrice(), Weight(),
                              Sold());
}

float TSale::ActualPricePerHead() const {
    return ConvertActualPrice(UserField(), TSaleUserField::sufPricePerHead, ActualPrice(), Weight(),
                              Sold());
}

float TSale::ActualPriceTotal() const {
    return ConvertActualPrice(UserField(), TSaleUserField::sufPriceTotal, ActualPrice(), Weight(),
                              Sold());
}

// Returns null without a mob, an enterprise or a schedule of type TPrice. A schedule is found only
// through the mob, so the mob can be used without a test after that check.
TStockPriceClass* TSale::PriceClass() const {
    TMob* mob = Mob();
    const TEnterprise* enterprise = mob ? mob->Enterprise() : nullptr;
    const auto* schedule =
        enterprise ? dynamic_cast<const TPrice*>(enterprise->Schedule()) : nullptr;
    if (!schedule) return nullptr;
    if (IsBobbySale()) return schedule->StockPrices().Dairy().Bobby();
    return schedule->StockPrices().FindClass(
        mob->MobClass().Sex().Sex(), mob->GetAgeByDate(EventDate()), mob->GetAgeClass(MonthCode()),
        SaleDest() == TSaleDest::sdWorks);
}

float TSale::ModelPricePerHead() const {
    const float weight = Weight();
    if (weight == 0 || !Any()) return 0;
    // Grown stock sent to works takes the mean over its grades, which is 0 until the grades hold
    // animals. Each grade calls PriceClass on this sale, so the class is not needed here.
    if (writesCarcassWt()) return Grades().PricePerHead();
    const TStockPriceClass* priceClass = PriceClass();
    // Bobby calves carry no sale charges; other sales the store or works charges of the class.
    return priceClass ? priceClass->PricePerHead(MonthCode(), weight, false, BobbyCountry()) : 0.0f;
}

float TSale::ModelPricePerKg() const {
    const float weight = Weight();
    if (weight == 0 || !Any()) return 0;
    return ModelPricePerHead() / weight;
}

float TSale::PricePerHead() const {
    // The flag decides, not the amount, so an entered price of 0 still replaces the model's.
    return ActualPriceExists() ? ActualPricePerHead() : ModelPricePerHead();
}

// Goes through the price per head, so without a weight it gives 0 even when the price was entered
// per kg.
float TSale::PricePerKg() const {
    const float weight = Weight();
    return weight > 0 ? PricePerHead() / weight : 0.0f;
}

TSaleGrades& TSale::Grades() const {
    // Created on first use, even from a const sale, hence the mutable member and the const_cast
    // for the parent pointer. The list is never replaced afterwards, so the reference lasts as
    // long as the sale.
    if (!FGrades) FGrades = std::make_unique<TSaleGrades>(const_cast<TSale*>(this));
    return *FGrades;
}

// ReadStream must take the parts in this same order. The grades and FTempIndex are not written.
void TSale::WriteStream(MemoryStream& s) {
    TDisposeEvent::WriteStream(s);
    FActualPrice.WriteStream(s);
    FUserField.WriteStream(s);
    FSaleDest.WriteStream(s);
}

void TSale::ReadStream(MemoryStream& s) {
    TDisposeEvent::ReadStream(s);
    const std::int16_t v = ReadFileVersion();
    // The old layout places its own weight, so it returns before the carcass step at the end.
    if (v < 6128) {
        readBefore6128(s);
        return;
    }
    if (v < 6356) {
        FActualPrice.ReadValueOnly(s);
    } else {
        FActualPrice.ReadStream(s);
        // For versions 6356 to 6362, a price of 0 flagged as entered loses its flag when the event
        // is more than 365 days after the run's start, and the model price applies again. With a
        // start at day 1000, an event on day 1366 is changed and one on day 1365 is not.
        if (v <= 6362 && FActualPrice.Exists() && FActualPrice.Value() == 0 && Farm() &&
            EventDate() > Cal()->Run()->StartDate() + 365)
            FActualPrice.SetExists(false);
    }
    if (v > 6207)
        FUserField.ReadStream(s);
    else
        SetUserField(TSaleUserField::sufPricePerHead);
    FSaleDest.ReadStream(s);
    // The disposal's part holds the carcass weight in the live weight's place for such a sale.
    if (writesCarcassWt()) {
        SetActualSoldCarcassWt(ActualSoldLiveWt());
        SetActualSoldLiveWt(0);
    }
}

void TSale::readBefore6128(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    FActualPrice.ReadValueOnly(s);
    const float weight = ReadFiniteSingle(s);
    FSaleDest.ReadStream(s);
    SetUserField(TSaleUserField::sufPricePerHead);
    const bool works = SaleDest() == TSaleDest::sdWorks;
    // This layout has a single weight and the destination alone decides its place: 220 read for a
    // works sale becomes carcass 220 and live 0.
    SetActualSoldCarcassWt(works ? weight : 0.0f);
    SetActualSoldLiveWt(works ? 0.0f : weight);
    // Only version 6127 has this number in the stream; -1 marks its absence.
    FTempIndex = v == 6127 ? s.ReadInt32() : -1;
    // A temporary without a parent takes the byte from the stream, and the setter then passes it
    // to the disposal.
    TUndoByte ruleType(nullptr);
    ruleType.ReadStream(s);
    SetRuleType(static_cast<TSaleRuleType>(ruleType.Value()));
    Sell().ReadStream(s);
    if (v > 6108) {
        TUndoBoolean sellDry(nullptr);
        sellDry.ReadStream(s);
        SetSellDry(sellDry.Value());
    }
    if (v < 6121) Keep().ReadStream(s);
    // Comes last so that it works on the rule type and rules just read.
    fixRetiredRules();
}

}  // namespace verdane
