/*
 * Works out, edits and stores the daily records of a mating spread: how many cows are submitted,
 * by which of four methods, and how many conceive. A record starts with plain fields and makes
 * undoable child objects only when something asks for them, after which the objects hold the
 * truth; each accessor therefore tests for the objects first. Calving percentage is submission
 * times blended conception, and setting it solves backwards for those two. The list keeps the
 * calvings within the spread's targets and turns them into whole animals. Changes only mark those
 * numbers stale, and the next request for a number rebalances the list.
 */
#include "herd/MatingRecord.h"

#include "Common/ClassRegistry.h"
#include "Common/FarmObject.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/StoredValueError.h"
#include "dairy/Dairy.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/ExpenseBreeding.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "herd/DairyBreeding.h"
#include "herd/DairyMating.h"
#include "herd/MatingSpread.h"
#include "herd/ReproSpread.h"
#include "model/BlockPool.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace verdane {

namespace mating_record {

// dynamic_cast, answered by the type alone when the object is exactly a T: the spreads'
// percentages ask for the record and the list of every method many times over.
template <class T>
T* exactly(TUndoObject* object) {
    // An object of a class derived from T fails this test and is still found by the cast below;
    // null also falls through and gives null.
    if (object && typeid(*object) == typeid(T)) return static_cast<T*>(object);
    return dynamic_cast<T*>(object);
}

}  // namespace mating_record

const ClassInfo& TMatingMethod::Info = RegisterClass<TMatingMethod>("TMatingMethod");
const ClassInfo& TMatingMethods4::Info = RegisterClass<TMatingMethods4>("TMatingMethods4");
const ClassInfo& TMatingRecord::Info = RegisterClass<TMatingRecord>("TMatingRecord");
const ClassInfo& TMatingRecordList::Info = RegisterClass<TMatingRecordList>("TMatingRecordList");

namespace {

float clampPct(float x) {
    return std::clamp(x, 0.0f, 100.0f);
}

// The smallest legacy record of a file version, so that a count can be checked against the
// bytes left before any record is made.
std::size_t minRecordBytes(std::int16_t v) {
    // These sizes follow what TMatingRecord::ReadStream takes for each version: one flag byte and
    // the submission at first, then three method shares, then four methods with a conception rate,
    // two scalers and later the day. The results are 5, 16, 44, 48 and 52 bytes. A change to the
    // stored layout has to be made here too, or good files may be refused.
    if (v < 6389) return 1 + 4;
    if (v < 6390) return 4 + 3 * 4;
    std::size_t method = v < 6394 ? 8 : 4 + 5;
    std::size_t bytes = 4 + 4 * method + 8;
    if (v >= 6513) bytes += 4;
    return bytes;
}

// A record's children as objects, for reading the tagged form without making them in the
// record: the same child table, so the generic reader reads and skips exactly as it would there.
class MatingRecordReadStandIn : public TUndoObject {
public:
    MatingRecordReadStandIn()
        : TUndoObject(nullptr),
          submPct(this),
          methods(this, TMatingMethods4::Blank{}),
          submScaler(this),
          concScaler(this),
          day(this) {}

    // Names and IDs have to stay in step with TMatingRecord::Children. A row added to only one
    // table would be read or skipped depending on whether the record had made its objects.
    static const ChildTable& Children() {
        static const ChildTable table(
            TUndoObject::Children(),
            {{"SubmPct", 0,
              [](TUndoObject& owner) -> TUndoObject* { return &standIn(owner).submPct; }},
             {"Methods", 1,
              [](TUndoObject& owner) -> TUndoObject* { return &standIn(owner).methods; }},
             {"SubmScaler", 2,
              [](TUndoObject& owner) -> TUndoObject* { return &standIn(owner).submScaler; }},
             {"ConcScaler", 3,
              [](TUndoObject& owner) -> TUndoObject* { return &standIn(owner).concScaler; }},
             {"Day", 4, [](TUndoObject& owner) -> TUndoObject* { return &standIn(owner).day; }}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }

    TUndoSingle submPct;
    TMatingMethods4 methods;
    TUndoSingle submScaler;
    TUndoSingle concScaler;
    TUndoInteger day;

private:
    static MatingRecordReadStandIn& standIn(TUndoObject& owner) {
        return static_cast<MatingRecordReadStandIn&>(owner);
    }
};

}  // namespace

// TMatingMethod --------------------------------------------------------------------------------

TMatingMethod::TMatingMethod(TUndoObject* parent) : TMatingMethod(parent, TBreedingType::btNM) {}

TMatingMethod::TMatingMethod(TUndoObject* parent, TBreedingType type)
    : TUndoObject(parent), FType(type) {}

const ChildTable& TMatingMethod::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Pct", 0, &ChildOf<&TMatingMethod::FPct>},
                                   {"ConcPct", 1, &ChildOf<&TMatingMethod::FConcPct>}});
    return table;
}

TMatingRecord* TMatingMethod::record() const {
    TUndoObject* methods = Parent();
    return methods ? mating_record::exactly<TMatingRecord>(methods->Parent()) : nullptr;
}

void TMatingMethod::SetPct(float x) {
    FPct.SetValue(clampPct(x));
}

// The farm's rate for this breeding type, reached through record, list and breeding. Without a
// farm the method's own value comes back, so a comparison with the default then finds no
// difference.
float TMatingMethod::DefaultConcPct() const {
    const TMatingRecord* owner = record();
    const TMatingRecordList* list = owner ? owner->List() : nullptr;
    const TDairyBreeding* breeding = list ? list->Breeding() : nullptr;
    if (!breeding) return FConcPct.Value();
    return breeding->GetByType(FType).ConceptionPct();
}

float TMatingMethod::ConcPct() const {
    if (FConcPct.Exists()) return FConcPct.Value();
    // DefaultConcPct without finding the record twice.
    const TMatingRecord* owner = record();
    const TMatingRecordList* list = owner ? owner->List() : nullptr;
    return concPctFrom(list ? list->Breeding() : nullptr);
}

// The caller supplies the breeding methods, so a loop over the four methods looks them up once. An
// entered rate wins over the farm's; with neither, the stored value is used.
float TMatingMethod::concPctFrom(const TDairyBreeding* breeding) const {
    if (FConcPct.Exists() || !breeding) return FConcPct.Value();
    return breeding->GetByType(FType).ConceptionPct();
}

void TMatingMethod::SetConcPct(float x) {
    FConcPct.SetValue(std::min(x, 100.0f));
}

void TMatingMethod::ClearConcPct() {
    FConcPct.SetExists(false);
}

void TMatingMethod::WriteStream(MemoryStream& s) {
    FPct.WriteStream(s);
    FConcPct.WriteStream(s);
}

void TMatingMethod::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    FPct.ReadStream(s);
    if (v >= 6390 && v <= 6393) {
        FConcPct.ReadValueOnly(s);
        // These versions stored the rate without saying whether it was entered. One equal to the
        // farm's default is taken as not entered and follows the farm from then on; a different
        // one is kept as entered.
        FConcPct.SetExists(FConcPct.Value() != DefaultConcPct());
    } else if (v >= 6394) {
        FConcPct.ReadStream(s);
    }
}

// TMatingMethods4 ------------------------------------------------------------------------------

TMatingMethods4::TMatingMethods4(TUndoObject* parent)
    : TUndoObject(parent),
      FAI(this, TBreedingType::btAI),
      FSS(this, TBreedingType::btSS),
      FET(this, TBreedingType::btET),
      FNM(this, TBreedingType::btNM) {
    FNM.SetPct(100);
}

// Leaves all four shares at their initial values instead of giving natural mating 100, for callers
// that fill in the values themselves.
TMatingMethods4::TMatingMethods4(TUndoObject* parent, Blank)
    : TUndoObject(parent),
      FAI(this, TBreedingType::btAI),
      FSS(this, TBreedingType::btSS),
      FET(this, TBreedingType::btET),
      FNM(this, TBreedingType::btNM) {}

const ChildTable& TMatingMethods4::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"AI", 0, &ChildOf<&TMatingMethods4::FAI>},
                                   {"SS", 1, &ChildOf<&TMatingMethods4::FSS>},
                                   {"ET", 2, &ChildOf<&TMatingMethods4::FET>},
                                   {"NM", 3, &ChildOf<&TMatingMethods4::FNM>}});
    return table;
}

TMatingMethod* TMatingMethods4::GetByIndex(int i) {
    return const_cast<TMatingMethod*>(std::as_const(*this).GetByIndex(i));
}

// The order AI, SS, ET, NM is also that of the stream, of m_methodValues and of methodIndex and
// methodType. A change in one place has to be made in all of them. An index outside 0 to 3 gives
// null.
const TMatingMethod* TMatingMethods4::GetByIndex(int i) const {
    switch (i) {
        case 0:
            return &FAI;
        case 1:
            return &FSS;
        case 2:
            return &FET;
        case 3:
            return &FNM;
        default:
            return nullptr;
    }
}

TMatingMethod& TMatingMethods4::GetByType(TBreedingType type) {
    return const_cast<TMatingMethod&>(std::as_const(*this).GetByType(type));
}

const TMatingMethod& TMatingMethods4::GetByType(TBreedingType type) const {
    switch (type) {
        case TBreedingType::btAI:
            return FAI;
        case TBreedingType::btET:
            return FET;
        case TBreedingType::btSS:
            return FSS;
        // Any type other than the three named counts as natural mating, as it does in
        // TMatingRecord::methodIndex.
        default:
            return FNM;
    }
}

float TMatingMethods4::TotalPct() const {
    return FAI.Pct() + FSS.Pct() + FET.Pct() + FNM.Pct();
}

void TMatingMethods4::SetTo100Pct(TBreedingType type) {
    for (int i = 0; i < 4; ++i) GetByIndex(i)->SetPct(0);
    GetByType(type).SetPct(100);
}

void TMatingMethods4::WriteStream(MemoryStream& s) {
    for (int i = 0; i < 4; ++i) GetByIndex(i)->WriteStream(s);
}

void TMatingMethods4::ReadStream(MemoryStream& s) {
    for (int i = 0; i < 4; ++i) GetByIndex(i)->ReadStream(s);
}

// TMatingRecord --------------------------------------------------------------------------------

TMatingRecord::TMatingRecord(TUndoObject* parent) : TUndoObject(parent) {}

// Records come from a pool of blocks of this class's size. Operator delete must give the memory
// back to the same pool with the size it was taken with, so the two have to be changed together.
void* TMatingRecord::operator new(std::size_t size) {
    return TBlockPool<sizeof(TMatingRecord)>::Take(size);
}

void TMatingRecord::operator delete(void* memory, std::size_t size) noexcept {
    TBlockPool<sizeof(TMatingRecord)>::Give(memory, size);
}

// Asking a row for its child makes the objects through values() or methods(). Walking this table
// therefore turns a plain record into its object form for good; eachMadeChild exists for walks
// that must not do so.
const ChildTable& TMatingRecord::Children() {
    static const ChildTable table(
        TUndoObject::Children(),
        {{"SubmPct", 0,
          [](TUndoObject& owner) -> TUndoObject* {
              return &static_cast<TMatingRecord&>(owner).values().FSubmPct;
          }},
         {"Methods", 1,
          [](TUndoObject& owner) -> TUndoObject* {
              return &static_cast<TMatingRecord&>(owner).methods();
          }},
         {"SubmScaler", 2,
          [](TUndoObject& owner) -> TUndoObject* {
              return &static_cast<TMatingRecord&>(owner).values().FSubmScaler;
          }},
         {"ConcScaler", 3,
          [](TUndoObject& owner) -> TUndoObject* {
              return &static_cast<TMatingRecord&>(owner).values().FConcScaler;
          }},
         {"Day", 4, [](TUndoObject& owner) -> TUndoObject* {
              return &static_cast<TMatingRecord&>(owner).values().FDay;
          }}});
    return table;
}

TMatingRecord::Values& TMatingRecord::values() const {
    if (FValues) return *FValues;
    // Made without a parent while they take the record's values, so that no one hears of it:
    // the values were the record's already.
    auto made = std::make_unique<Values>(nullptr);
    made->FSubmPct.SetValue(m_submPct);
    made->FSubmScaler.SetValue(m_submScaler);
    made->FConcScaler.SetValue(m_concScaler);
    made->FDay.SetValue(m_day);
    auto* self = const_cast<TMatingRecord*>(this);
    for (TUndoObject* value : std::initializer_list<TUndoObject*>{
             &made->FSubmPct, &made->FSubmScaler, &made->FConcScaler, &made->FDay})
        value->SetParent(self);
    // From here on the plain fields are no longer kept up to date. Code that reads or writes one
    // of them has to check FValues first, as setSubmPctValue and SetDay do.
    FValues = std::move(made);
    return *FValues;
}

void TMatingRecord::setSubmPctValue(float x) {
    if (FValues) return FValues->FSubmPct.SetValue(x);
    // The plain form behaves as the value object would: setting an equal value reports nothing, so
    // the list's balanced numbers stay valid.
    if (m_submPct == x) return;
    m_submPct = x;
    Change();
}

void TMatingRecord::SetDay(std::int32_t day) {
    if (FValues) return FValues->FDay.SetValue(day);
    if (m_day == day) return;
    m_day = day;
    Change();
}

TMatingMethods4& TMatingRecord::methods() const {
    if (FMethods) return *FMethods;
    auto made = std::make_unique<TMatingMethods4>(const_cast<TMatingRecord*>(this),
                                                  TMatingMethods4::Blank{});
    {
        // The values were the record's already: handing them over changes nothing.
        const SuppressGuard quiet(*made);
        for (int i = 0; i < 4; ++i) {
            TMatingMethod& method = *made->GetByIndex(i);
            const MethodValues& values = m_methodValues[static_cast<std::size_t>(i)];
            method.FPct.SetValue(values.pct);
            method.FConcPct.SetValue(values.concPct);
            // The flag goes in after the value because entering a value also marks it as entered,
            // which would turn a default rate into an entered one.
            method.FConcPct.SetExists((m_concPctEntered >> i) & 1);
            if (m_sums) {
                method.FTot = m_sums->tot[static_cast<std::size_t>(i)];
                method.FConcTot = m_sums->concTot[static_cast<std::size_t>(i)];
            }
        }
    }
    FMethods = std::move(made);
    // The sums are the methods' now.
    m_sums.reset();
    return *FMethods;
}

template <class Visit>
void TMatingRecord::eachMadeChild(Visit visit) {
    // Visits only the children that exist already. ID 1 is Methods, held in FMethods; the other
    // rows added by the record live in FValues. Purging or undoing a plain record thus makes no
    // objects.
    for (const ChildRow& row : Children().Rows()) {
        if (row.ID == 1 ? !FMethods : !FValues) continue;
        if (row.Get)
            if (TUndoObject* child = row.Get(*this)) visit(*child);
    }
}

void TMatingRecord::Purge(double before) {
    eachMadeChild([before](TUndoObject& child) { child.Purge(before); });
}

void TMatingRecord::Undo(double backTo) {
    eachMadeChild([backTo](TUndoObject& child) { child.Undo(backTo); });
}

void TMatingRecord::RecoverMemory() {
    eachMadeChild([](TUndoObject& child) { child.RecoverMemory(); });
}

int TMatingRecord::methodIndex(TBreedingType type) {
    switch (type) {
        case TBreedingType::btAI:
            return 0;
        case TBreedingType::btSS:
            return 1;
        case TBreedingType::btET:
            return 2;
        default:
            return 3;
    }
}

// The inverse of methodIndex: methodIndex(methodType(i)) gives i for 0 to 3. The index is not
// checked.
TBreedingType TMatingRecord::methodType(int i) {
    static constexpr TBreedingType types[] = {TBreedingType::btAI, TBreedingType::btSS,
                                              TBreedingType::btET, TBreedingType::btNM};
    return types[i];
}

float TMatingRecord::MethodPct(int i) const {
    if (FMethods) return FMethods->GetByIndex(i)->Pct();
    return m_methodValues[static_cast<std::size_t>(i)].pct;
}

void TMatingRecord::SetMethodPct(int i, float x) {
    if (FMethods) return FMethods->GetByIndex(i)->SetPct(x);
    // As the method's stored value: a change is passed on, an equal value is not.
    float& pct = m_methodValues[static_cast<std::size_t>(i)].pct;
    const float clamped = clampPct(x);
    if (pct == clamped) return;
    pct = clamped;
    Change();
}

bool TMatingRecord::methodConcPctExists(int i) const {
    if (FMethods) return FMethods->GetByIndex(i)->ConcPctExists();
    return (m_concPctEntered >> i) & 1;
}

float TMatingRecord::methodConcPctValue(int i) const {
    if (FMethods) return FMethods->GetByIndex(i)->FConcPct.Value();
    return m_methodValues[static_cast<std::size_t>(i)].concPct;
}

// The same order of choice as TMatingMethod::concPctFrom, for a record without method objects:
// entered rate, then the farm's, then the stored value.
float TMatingRecord::methodConcPctFrom(int i, const TDairyBreeding* breeding) const {
    if (FMethods) return FMethods->GetByIndex(i)->concPctFrom(breeding);
    if (methodConcPctExists(i) || !breeding) return methodConcPctValue(i);
    return breeding->GetByType(methodType(i)).ConceptionPct();
}

float TMatingRecord::MethodConcPct(int i) const {
    if (FMethods) return FMethods->GetByIndex(i)->ConcPct();
    if (methodConcPctExists(i)) return methodConcPctValue(i);
    return methodConcPctFrom(i, breeding());
}

void TMatingRecord::setMethodConcPctValue(int i, float value) {
    if (FMethods) return FMethods->GetByIndex(i)->FConcPct.SetValue(value);
    MethodValues& values = m_methodValues[static_cast<std::size_t>(i)];
    if (!(values.concPct == value)) {
        values.concPct = value;
        Change();
    }
    // Done even when the value did not change, since typing in a rate equal to the stored one
    // still makes it an entered rate that no longer follows the farm.
    setMethodConcPctExists(i, true);
}

void TMatingRecord::setMethodConcPctExists(int i, bool exists) {
    if (FMethods) return FMethods->GetByIndex(i)->FConcPct.SetExists(exists);
    // Bit i stands for method i, so method 2 has the mask 4.
    const auto bit = static_cast<std::uint8_t>(1u << i);
    if (((m_concPctEntered & bit) != 0) == exists) return;
    m_concPctEntered =
        static_cast<std::uint8_t>(exists ? m_concPctEntered | bit : m_concPctEntered & ~bit);
    Change();
}

void TMatingRecord::SetMethodConcPct(int i, float x) {
    setMethodConcPctValue(i, std::min(x, 100.0f));
}

void TMatingRecord::clearMethodConcPct(int i) {
    setMethodConcPctExists(i, false);
}

float TMatingRecord::methodsTotalPct() const {
    if (FMethods) return FMethods->TotalPct();
    return MethodPct(0) + MethodPct(1) + MethodPct(2) + MethodPct(3);
}

void TMatingRecord::SetMethodsTo100Pct(TBreedingType type) {
    if (FMethods) return FMethods->SetTo100Pct(type);
    for (int i = 0; i < 4; ++i) SetMethodPct(i, 0);
    SetMethodPct(methodIndex(type), 100);
}

// Gathers what RebuildPercentages later divides by the record's Total. The sums must be
// percentages times animals: 50 animals at a share of 60 add 3000, and 3000 / 50 gives 60 back.
// The plain form allocates room for them on the first addition only.
void TMatingRecord::AddMethodSums(int i, float total, float concTotal) {
    if (FMethods) {
        TMatingMethod& method = *FMethods->GetByIndex(i);
        method.FTot += total;
        method.FConcTot += concTotal;
        return;
    }
    if (!m_sums) m_sums = std::make_unique<MethodSums>();
    m_sums->tot[static_cast<std::size_t>(i)] += total;
    m_sums->concTot[static_cast<std::size_t>(i)] += concTotal;
}

void TMatingRecord::DropMethodSums() {
    m_sums.reset();
    if (!FMethods) return;
    for (int i = 0; i < 4; ++i) {
        TMatingMethod& method = *FMethods->GetByIndex(i);
        method.FTot = 0;
        method.FConcTot = 0;
    }
}

float TMatingRecord::methodTot(int i) const {
    if (FMethods) return FMethods->GetByIndex(i)->FTot;
    return m_sums ? m_sums->tot[static_cast<std::size_t>(i)] : 0.0f;
}

float TMatingRecord::methodConcTot(int i) const {
    if (FMethods) return FMethods->GetByIndex(i)->FConcTot;
    return m_sums ? m_sums->concTot[static_cast<std::size_t>(i)] : 0.0f;
}

TMatingRecordList* TMatingRecord::List() const {
    return mating_record::exactly<TMatingRecordList>(Parent());
}

TMatingSpread* TMatingRecord::spread() const {
    const TMatingRecordList* list = List();
    return list ? list->Spread() : nullptr;
}

const TDairyBreeding* TMatingRecord::breeding() const {
    const TMatingRecordList* list = List();
    return list ? list->Breeding() : nullptr;
}

// The cap at 100 is what setCalvingPct relies on to notice that submission alone cannot reach the
// calving percentage asked for.
void TMatingRecord::SetSubmPct(float x) {
    setSubmPctValue(std::min(x, 100.0f));
}

float TMatingRecord::ConcPct() const {
    // Each method's default would find the record, its list and the farm's methods again.
    const TDairyBreeding* methods = breeding();
    float sum = 0;
    // Each rate is weighted by its method's share: 60 percent AI at a rate of 50 and 40 percent
    // natural at 70 give 30 + 28 = 58.
    for (int i = 0; i < 4; ++i) sum += MethodPct(i) * methodConcPctFrom(i, methods) / 100;
    return sum;
}

void TMatingRecord::SetConcPct(float x) {
    setConcPct(x, ConcPct());
}

// Drops the entered rates and scales the rates of the methods in use so that their blend reaches
// x. Methods without a share are left on their defaults. When old is 0 there is nothing to scale,
// and each method in use takes x itself.
void TMatingRecord::setConcPct(float x, float old) {
    if (x == old) return;
    for (int i = 0; i < 4; ++i) clearMethodConcPct(i);
    const float factor = old == 0 ? 0 : x / old;
    for (int i = 0; i < 4; ++i) {
        if (MethodPct(i) <= 0) continue;
        SetMethodConcPct(i, old == 0 ? x : MethodConcPct(i) * factor);
    }
    // The cap of 100 on a single rate can leave the blend short, so the rates creep up together.
    // With two equal shares at 80 and 40 and x 84, scaling by 1.4 gives 100 and 56, a blend of 78;
    // about 120 steps of 0.1 lift the second to 68. The limit of 199 steps ends the loop when x
    // stays out of reach.
    for (int k = 0; k < 199 && x > ConcPct(); ++k)
        for (int i = 0; i < 4; ++i)
            if (MethodPct(i) > 0) SetMethodConcPct(i, MethodConcPct(i) + 0.1f);
}

void TMatingRecord::SetCalvingPct(float x) {
    const TMatingRecordList* list = List();
    setCalvingPct(x, list ? list->IndexOf(this) : -1);
}

// Solves for submission first and touches conception only when submission has reached its cap.
// With a blend of 60, asking for 30 gives a submission of 50. Asking for 70 would need 116.7,
// which is cut to 100 and yields 60, so the blend is then raised to 70. Callers that know the
// record's index pass it to save a search.
void TMatingRecord::setCalvingPct(float x, int index) {
    if (TMatingRecordList* list = List()) list->SetLastEdited(index);
    for (int i = 0; i < 4; ++i) clearMethodConcPct(i);
    // The submission leaves the blended conception rate as it is: found once.
    const float conception = ConcPct();
    const auto calvingPct = [&] { return conception * SubmPct() / 100; };
    // A submission above 0 is needed to form the ratio on the next line, since a record at 0 could
    // not be scaled up. Here 20 at a blend of 60 gives 12, and 20 * 30 / 12 = 50.
    SetSubmPct(20);
    if (calvingPct() > 0) SetSubmPct(SubmPct() * x / calvingPct());
    const float calving = calvingPct();
    if (calving != x && calving > 0) setConcPct(conception * x / calving, conception);
}

// Copies the outcome of a SetCalvingPct done on another record instead of solving again. Method
// shares are not copied, so the calving percentage matches only if both records have the same
// shares and the same defaults.
void TMatingRecord::takeCalvingPct(const TMatingRecord& source, int index) {
    // What SetCalvingPct sets: the list's last edited, the submission and the conception rates.
    if (TMatingRecordList* list = List()) list->SetLastEdited(index);
    setSubmPctValue(source.SubmPct());
    for (int i = 0; i < 4; ++i) {
        const float value = source.methodConcPctValue(i);
        const bool exists = source.methodConcPctExists(i);
        if (methodConcPctValue(i) == value && methodConcPctExists(i) == exists) continue;
        // The value goes first because setting it marks the rate as entered; the source's flag
        // then has the last word.
        setMethodConcPctValue(i, value);
        setMethodConcPctExists(i, exists);
    }
}

// Without a spread the group counts as 100 animals, so the number equals the percentage. In a
// group of 250, a calving percentage of 4 gives 10.
float TMatingRecord::ExpectedNumber() const {
    const TMatingSpread* owner = spread();
    const float number = owner ? static_cast<float>(owner->Number()) : 100.0f;
    return number * CalvingPct() / 100;
}

void TMatingRecord::SetExpectedNumber(float x) {
    if (x < 0) x = 0;
    const TMatingSpread* owner = spread();
    const float number = owner ? static_cast<float>(owner->Number()) : 100.0f;
    // An empty group has no percentage for any number, so the record is left alone.
    if (number > 0) SetCalvingPct(x * 100 / number);
}

// The share of females among conceptions, so each method weighs by share times rate. Two equal
// shares, both at a rate of 50, with 90 and 50 percent females give (22.5 + 12.5) * 100 / 50 = 70.
// Without the farm's methods each counts as 50 percent female.
float TMatingRecord::FemalePct() const {
    const float conception = ConcPct();
    if (conception == 0) return 0;
    const TDairyBreeding* methods = breeding();
    float sum = 0;
    for (int i = 0; i < 4; ++i) {
        const float female = methods ? methods->GetByType(methodType(i)).FemalePct() : 50.0f;
        sum += MethodPct(i) * methodConcPctFrom(i, methods) / 100 * female / 100;
    }
    return sum * 100 / conception;
}

float TMatingRecord::Cost() const {
    const float conception = ConcPct();
    if (conception <= 0) return 0;
    const TMatingSpread* owner = spread();
    TDairyMating* mating = owner ? owner->Mating() : nullptr;
    if (!mating) return 0;
    TPlan* plan = mating->GetAncestor<TPlan>();
    TExpensePlan* expenses = plan ? plan->ExpensePlan() : nullptr;
    if (!expenses) return 0;
    // Prices are those of the expense year nearest to the month of this record's own day, so late
    // matings of a season can fall under another year than early ones.
    const auto day = static_cast<std::int32_t>(Trunc(mating->MatingDate())) + Day();
    TExpenseYear* year = expenses->Years().GetNearestByCode(DateToMonthCode(day));
    if (!year) return 0;
    TExpenseBreeding& costs = year->Model().Breeding();
    // Works back from calvings to services: 30 expected calvings at a conception of 60 percent
    // took 50 services. The shares then divide these over the four unit costs.
    const float services = ExpectedNumber() / (conception / 100);
    return services *
           (MethodPct(0) / 100 * costs.AI().Value() + MethodPct(1) / 100 * costs.Sexed().Value() +
            MethodPct(2) / 100 * costs.ET().Value() + MethodPct(3) / 100 * costs.Natural().Value());
}

// Brings the shares back to a total of 100 without touching the excluded method. Each method in
// turn takes the whole difference, and the clamp in SetMethodPct passes on what it cannot take.
// With AI 70, SS 50 and AI excluded, the rest is -20: natural mating is already at 0, so SS drops
// to 30.
void TMatingRecord::BalanceMethods(TBreedingType excluded) {
    static constexpr TBreedingType order[] = {TBreedingType::btNM, TBreedingType::btAI,
                                              TBreedingType::btSS, TBreedingType::btET};
    for (TBreedingType type : order) {
        const float rest = 100 - methodsTotalPct();
        if (rest == 0) return;
        if (type == excluded) continue;
        const int i = methodIndex(type);
        SetMethodPct(i, MethodPct(i) + rest);
    }
}

std::int32_t TMatingRecord::Number() {
    TMatingRecordList* list = List();
    // Numbers are worked out on demand for the whole list at once. Code inside the balancing has
    // to use NumberAsSet, as this method would start it again.
    if (list && !list->NumbersIntact()) list->BalanceExpectedNumbers();
    return FNumber;
}

// The order here is what ReadStream expects for the newest version: submission, the four methods
// by index, the two scalers, the day. Writing makes the record's objects if it had none.
void TMatingRecord::WriteStream(MemoryStream& s) {
    Values& held = values();
    held.FSubmPct.WriteStream(s);
    methods().WriteStream(s);
    held.FSubmScaler.WriteStream(s);
    held.FConcScaler.WriteStream(s);
    held.FDay.WriteStream(s);
}

void TMatingRecord::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    TMatingMethods4& held = methods();
    Values& own = values();
    // The oldest form has one byte in place of method shares; any value but 0 means all AI.
    if (v < 6389 && s.ReadUInt8() != 0) held.AI().SetPct(100);
    own.FSubmPct.ReadStream(s);
    if (v >= 6389) {
        held.AI().ReadStream(s);
        held.SS().ReadStream(s);
        held.ET().ReadStream(s);
    }
    if (v >= 6390) {
        held.NM().ReadStream(s);
        own.FSubmScaler.ReadStream(s);
        own.FConcScaler.ReadStream(s);
    }
    if (v >= 6513) own.FDay.ReadStream(s);
    // Versions below 6390 hold no share for natural mating, so it takes what the others leave: AI
    // 60 and SS 10 give it 30. AI is excluded so that its stored share stands.
    BalanceMethods(TBreedingType::btAI);
}

void TMatingRecord::ReadStream2(MemoryStream& s) {
    if (FMethods || FValues) return TUndoObject::ReadStream2(s);
    MatingRecordReadStandIn read;
    {
        // The stand-in starts from the record's values, as the objects would be made with them.
        const SuppressGuard quiet(read);
        read.submPct.SetValue(m_submPct);
        read.submScaler.SetValue(m_submScaler);
        read.concScaler.SetValue(m_concScaler);
        read.day.SetValue(m_day);
        for (int i = 0; i < 4; ++i) {
            TMatingMethod& method = *read.methods.GetByIndex(i);
            const MethodValues& values = m_methodValues[static_cast<std::size_t>(i)];
            method.FPct.SetValue(values.pct);
            method.FConcPct.SetValue(values.concPct);
            method.FConcPct.SetExists((m_concPctEntered >> i) & 1);
        }
    }
    read.ReadStream2(s);
    // Each value read that differs is passed on, as each value object reports its change.
    const auto take = [this](auto& held, auto read) {
        if (held == read) return;
        held = read;
        Change();
    };
    take(m_submPct, read.submPct.Value());
    for (int i = 0; i < 4; ++i) {
        const TMatingMethod& method = *read.methods.GetByIndex(i);
        MethodValues& values = m_methodValues[static_cast<std::size_t>(i)];
        take(values.pct, method.FPct.Value());
        // The flag is set by itself and the rate is written straight to its field below, because
        // setMethodConcPctValue would mark a default rate as entered.
        setMethodConcPctExists(i, method.FConcPct.Exists());
        take(values.concPct, method.FConcPct.Value());
    }
    take(m_submScaler, read.submScaler.Value());
    take(m_concScaler, read.concScaler.Value());
    take(m_day, read.day.Value());
}

// TMatingRecordList ----------------------------------------------------------------------------

TMatingRecordList::TMatingRecordList(TUndoObject* parent, bool withDays)
    : TUndoList(parent, &TMatingRecord::Info) {
    if (!withDays) return;
    // Makes 57 records whose index equals their day, which lets SetToDefaultDays find them without
    // a search.
    for (std::int32_t day = 0; day <= 56; ++day) Add()->SetDay(day);
}

TMatingRecord* TMatingRecordList::Add() {
    return static_cast<TMatingRecord*>(AddItem());
}

// Asking past the end extends the list: index 5 in a list of 3 adds three records. Their days are
// not set here.
TMatingRecord* TMatingRecordList::GetRecord(int i) {
    if (i < 0) return Record(i);  // the list-index error
    while (Count() <= i) Add();
    return Record(i);
}

TMatingRecord* TMatingRecordList::FindByDay(std::int32_t day) const {
    for (int i = 0; i < Count(); ++i)
        if (Record(i)->Day() == day) return Record(i);
    return nullptr;
}

TMatingRecord* TMatingRecordList::FindOrCreateByDay(std::int32_t day) {
    if (TMatingRecord* found = FindByDay(day)) return found;
    TMatingRecord* record = Add();
    record->SetDay(day);
    return record;
}

// Starts from 0, so a list with only negative days, or an empty one, gives 0. MinDay does the same
// for lists with only positive days.
std::int32_t TMatingRecordList::MaxDay() const {
    std::int32_t result = 0;
    for (int i = 0; i < Count(); ++i) result = std::max(result, Record(i)->Day());
    return result;
}

std::int32_t TMatingRecordList::MinDay() const {
    std::int32_t result = 0;
    for (int i = 0; i < Count(); ++i) result = std::min(result, Record(i)->Day());
    return result;
}

float TMatingRecordList::MaxPct() const {
    float result = 0;
    for (int i = 0; i < Count(); ++i) result = std::max(result, Record(i)->SubmPct());
    return result;
}

float TMatingRecordList::Cost() const {
    float sum = 0;
    for (int i = 0; i < Count(); ++i) sum += Record(i)->Cost();
    return sum;
}

TMatingSpread* TMatingRecordList::Spread() const {
    return dynamic_cast<TMatingSpread*>(Parent());
}

// The farm's breeding methods are looked up once and kept. A failed search is not kept, so a list
// that gets its parent later still finds them.
TDairyBreeding* TMatingRecordList::Breeding() const {
    if (!FBreeding) {
        if (auto* farm = dynamic_cast<TFarm*>(FindFarm(this))) FBreeding = &farm->Breeding();
    }
    return FBreeding;
}

void TMatingRecordList::Change() {
    // Any change to the list makes the whole-animal numbers stale; TMatingRecord::Number rebuilds
    // them when next asked.
    FNumbersIntact = false;
    TUndoList::Change();
}

// Empty means a calving percentage of 0, so a record with submissions but no conception is removed
// as well. The return value tells whether anything went.
bool TMatingRecordList::DeleteEmpties() {
    const int before = Count();
    DeleteItems([](const TUndoObject& item) {
        return static_cast<const TMatingRecord&>(item).CalvingPct() == 0;
    });
    return Count() != before;
}

// Removes from the end only and stops at the first record with content, so empty records in the
// middle keep their places.
void TMatingRecordList::DeleteTrailingEmpties() {
    while (Any() && !LastRecord()->Any()) DeleteItem(Count() - 1);
}

// Keeps the calving percentages in list order until they pass 100, cuts the record that crosses
// the line and sets the later ones to 0: 60, 50, 10 become 60, 40, 0.
void TMatingRecordList::Reconcile() {
    // The records' changes reach the spread once, at the end.
    const SuspendGuard held(*this);
    float sum = 0;
    bool full = false;
    for (int i = 0; i < Count(); ++i) {
        TMatingRecord& record = *Record(i);
        const float calving = record.CalvingPct();
        if (full) {
            if (calving > 0) record.setCalvingPct(0, i);
            continue;
        }
        if (sum + calving > 100) {
            record.setCalvingPct(100 - sum, i);
            full = true;
        }
        sum += calving;
    }
}

void TMatingRecordList::SetToAllCalveOnFirstDay() {
    Clear();
    TMatingRecord& record = *Add();
    record.SetDay(0);
    record.SetSubmPct(100);
    record.SetMethodsTo100Pct(TBreedingType::btNM);
    // Index 3 is natural mating. With submission, share and rate all at 100, the single record has
    // a calving percentage of 100.
    record.SetMethodConcPct(3, 100);
}

std::int32_t TMatingRecordList::defaultPatternDays(bool yearRound) const {
    if (!yearRound) return 70;
    const TMatingSpread* spread = Spread();
    const TDairyMating* mating = spread ? spread->Mating() : nullptr;
    return mating ? mating->CalvingYearDays() : 365;
}

void TMatingRecordList::SetToDefaultPattern(bool yearRound) {
    // The records' changes reach the spread once, at the end.
    const SuspendGuard held(*this);
    if (yearRound) {
        const std::int32_t days = defaultPatternDays(true);
        // The daily submissions add up to 100 / 0.6, about 166.7 percent, which makes 100 percent
        // calvings at a conception of 60. For 365 days this is about 0.46 a day.
        const float pct = 100.0f / (static_cast<float>(days) * 0.6f);
        for (std::int32_t d = 0; d < days; ++d) FindOrCreateByDay(d)->SetSubmPct(pct);
        return;
    }
    static constexpr float weekly[] = {12, 25, 32, 28, 20, 17, 13, 10, 7, 3};
    for (int w = 0; w < 10; ++w) {
        // A week's percentage is spread evenly over its seven days, so 12 gives about 1.71 a day.
        // Records for days past the tenth week are not reset.
        const float pct = weekly[w] / 7;
        for (int i = 0; i < 7; ++i) FindOrCreateByDay(7 * w + i)->SetSubmPct(pct);
    }
    // The first four weeks go to AI. They are picked by index, which matches the days only while
    // the records stand in day order from day 0.
    for (int i = 0; i < std::min(28, Count()); ++i)
        Record(i)->SetMethodsTo100Pct(TBreedingType::btAI);
}

void TMatingRecordList::SetToDefaultDays(bool yearRound) {
    // The records' changes reach the spread once, at the end.
    const SuspendGuard held(*this);
    const std::int32_t days = defaultPatternDays(yearRound);
    for (std::int32_t d = 0; d < days; ++d) {
        // The spread's default days stand in order at the start: found without a search.
        if (d < Count() && Record(d)->Day() == d) continue;
        FindOrCreateByDay(d);
    }
}

// Keeps the records and their days; only submission and method shares are reset, and the
// conception rates are left as they are.
void TMatingRecordList::ZeroAll() {
    // The records' changes reach the spread once, at the end.
    const SuspendGuard held(*this);
    for (int i = 0; i < Count(); ++i) {
        TMatingRecord& record = *Record(i);
        record.SetSubmPct(0);
        record.SetMethodsTo100Pct(TBreedingType::btNM);
    }
}

void TMatingRecordList::RebuildPercentages(float total) {
    if (total <= 0) return;
    // The records' changes reach the spread once, at the end.
    const SuspendGuard held(*this);
    for (int i = 0; i < Count(); ++i) {
        TMatingRecord& record = *Record(i);
        // A record that gathered no animals has nothing to divide by and keeps its percentages.
        if (record.Total <= 0) continue;
        // Its values' changes reach the list once, when it is rewritten.
        const SuspendGuard rewriting(record);
        for (int m = 0; m < 4; ++m) record.SetMethodPct(m, record.methodTot(m) / record.Total);
        for (int m = 0; m < 4; ++m)
            record.SetMethodConcPct(m, record.methodConcTot(m) / record.Total);
        // Division leaves small rounding errors in the shares, and balancing restores a total of
        // 100. The calving percentage comes last because it is solved from the shares: a Total of
        // 50 out of 200 gives 25.
        record.BalanceMethods(TBreedingType::btAI);
        record.setCalvingPct(record.Total * 100 / total, i);
    }
}

// Fits the expected calvings between the spread's targets and then gives each record a whole
// number. Too many are taken off after the last edited record first, so that the user's latest
// entry is the last to give way going forward; what is still over comes off from that record
// backwards.
void TMatingRecordList::BalanceExpectedNumbers() {
    TMatingSpread* spread = Spread();
    const float tmax = spread ? static_cast<float>(spread->TargetMax()) : 100.0f;
    const float tmin = spread ? static_cast<float>(spread->TargetMin()) : 0.0f;
    const int count = Count();
    float sum = 0;
    for (int i = 0; i < count; ++i) sum += Record(i)->ExpectedNumber();
    // Each SetExpectedNumber below makes its own record the last edited. The value is held here
    // and put back afterwards, so balancing does not count as an edit.
    const std::int32_t edited = FLastEdited;
    auto trim = [&](int i) {
        TMatingRecord& record = *Record(i);
        const float expected = record.ExpectedNumber();
        // With a sum of 110 and a target of 100, a record of 4 cannot cover the excess of 10: it
        // goes to 0 and the sum to 106. The next, with 8, is cut to 2 and the sum is exactly 100.
        const float rest = expected - (sum - tmax);
        if (rest >= 0) {
            record.SetExpectedNumber(rest);
            sum = tmax;
        } else {
            sum -= expected;
            record.SetExpectedNumber(0);
        }
    };
    // When the last record is the edited one there is nothing behind it, so trimming starts on
    // that record itself.
    int i = std::max(0, std::min(edited + 1, count - 1));
    while (Round(sum) > tmax && i < count) trim(i++);
    i = edited;
    while (Round(sum) > tmax && i >= 0 && i < count) trim(i--);
    if (tmin > sum) {
        // The whole shortfall goes to the record after the edited one, and GetRecord adds one when
        // the edited record is the last. A sum of 90 with a minimum of 95 raises it by 5.
        TMatingRecord& record = *GetRecord(std::max(0, edited + 1));
        record.SetExpectedNumber(tmin - sum + record.ExpectedNumber());
    }
    FLastEdited = edited;
    // The rounding error moves on to the next record, so the whole numbers keep to the total.
    // Three records of 1.4 become 1, 2 and 1, which makes 4 for 4.2, where rounding each alone
    // would give 3.
    float carry = 0;
    for (int k = 0; k < Count(); ++k) {
        TMatingRecord& record = *Record(k);
        const float value = carry + record.ExpectedNumber();
        record.SetNumber(static_cast<std::int32_t>(Round(value)));
        carry = value - static_cast<float>(record.NumberAsSet());
    }
    // Set only after the adjustments, since each changed record clears it again through Change.
    FNumbersIntact = true;
    if (spread) spread->TouchSets();
    if (TDairy* mob = spread ? spread->DairyMob() : nullptr) mob->ReproSpread().Touch();
}

// Counts only records with calvings, as the writers delete the others first. This method is const
// and has to skip them instead.
std::size_t TMatingRecordList::Size() const {
    std::uint32_t kept = 0;
    std::size_t bytes = 0;
    for (int i = 0; i < Count(); ++i) {
        if (Record(i)->CalvingPct() == 0) continue;
        ++kept;
        bytes += Record(i)->Size();
    }
    return static_cast<std::size_t>(SizeOfInt(kept)) + bytes;
}

void TMatingRecordList::WriteStream(MemoryStream& s) {
    // Writing alters the list itself: empty records are gone afterwards, and indexes held by a
    // caller may no longer fit.
    DeleteEmpties();
    TUndoList::WriteStream(s);
}

void TMatingRecordList::WriteStream2(MemoryStream& s) {
    DeleteEmpties();
    TUndoList::WriteStream2(s);
}

void TMatingRecordList::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    const std::size_t least = minRecordBytes(v);
    // Compares the count with the bytes left before any record is made, so a damaged count ends in
    // a read error and not in a huge allocation. The position is then put back, as the list's own
    // reader reads the count again.
    auto checkCount = [&](std::int32_t count) {
        if (count < 0 || static_cast<std::size_t>(count) > s.Remaining() / least)
            throw StreamReadError();
    };
    if (v >= 6509) {
        const std::size_t at = s.Position();
        checkCount(s.ReadInt32());
        s.Seek(at);
        TUndoList::ReadStream(s);
    } else {
        Clear();
        const std::size_t at = s.Position();
        checkCount(s.ReadInt32());
        s.Seek(at);
        TMatingRecordList weekly(nullptr);
        weekly.ClearWithoutUndo();
        // The temporary list has no parent to find a farm through. Its records need the farm's
        // rates while they are read, to tell entered conception rates from defaults.
        weekly.FBreeding = Breeding();
        weekly.TUndoList::ReadStream(s);
        CurrentVersionGuard current;
        // Older files hold one record a week. Each becomes seven daily ones with a seventh of the
        // submission: 21 percent a week turns into 3 a day, with methods and rates unchanged.
        for (int w = 0; w < weekly.Count(); ++w)
            for (int k = 0; k < 7; ++k) Add()->Assign(*weekly.Record(w));
        for (int i = 0; i < Count(); ++i) Record(i)->SetSubmPct(Record(i)->SubmPct() / 7);
    }
    // Before days were stored, a record's place was its day. This runs after the weekly records
    // are spread out, so the fourth day of the third week gets day 17.
    if (v < 6513)
        for (int i = 0; i < Count(); ++i) Record(i)->SetDay(i);
    checkDays();
}

void TMatingRecordList::ReadStream2(MemoryStream& s) {
    TUndoList::ReadStream2(s);
    checkDays();
}

char TMatingRecordList::ReadJSON(MemoryStream& s) {
    const char end = TUndoList::ReadJSON(s);
    checkDays();
    return end;
}

// The three readers call this once the records and their days are in place. Days may be negative,
// so the limit holds on both sides of 0, and the error names the record at fault.
void TMatingRecordList::checkDays() const {
    for (int i = 0; i < Count(); ++i)
        if (std::abs(Record(i)->Day()) > MaxDaySpan)
            throw StoredValueError(
                "a mating record's day out of range (" + std::to_string(Record(i)->Day()) + "; -" +
                    std::to_string(MaxDaySpan) + " to " + std::to_string(MaxDaySpan) + ")",
                Record(i));
}

}  // namespace verdane
