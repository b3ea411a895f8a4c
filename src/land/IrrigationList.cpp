/*
 * Stores a block's irrigations and keeps their values in range. The setters clamp or ignore bad
 * input, while the readers raise a file error for a bad day count and then purge events outside
 * the run. The binary writers and Size skip events for which Prior is true, so they must agree on
 * that test. Paddocks are picked from the parent block's paddock list, bound at construction and
 * re-linked by ResolvePaddocks.
 */
#include "land/IrrigationList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/StoredValueError.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TIrrigation::Info = RegisterClass<TIrrigation>("TIrrigation", 'N');
const ClassInfo& TIrrigationList::Info = RegisterClass<TIrrigationList>("TIrrigationList");

namespace {

// Longest irrigation in days; the setters ignore a longer one and afterRead rejects it.
constexpr std::int32_t MaxDays = 199;

// The paddock list of the block holding the list, or nullptr outside a block.
TUndoList* blockPaddocks(TUndoObject* list) {
    auto* block = list ? dynamic_cast<TPastoralBlock*>(list->Parent()) : nullptr;
    return block ? &block->Paddocks().List() : nullptr;
}

}  // namespace

TIrrigation::TIrrigation(TUndoObject* parent)
    : TLandEvent(parent),
      FArea(this),
      FDays(this),
      FDate1(this),
      FDepth(this),
      FMapPos1(nullptr),
      FComment(this),
      FPaddocks(std::make_unique<TPaddockPointerList>(this)) {
    FPaddocks->SetDataList(blockPaddocks(parent));
    SetDays(1);
    // The calendar is asked only when there is a farm; otherwise the date keeps its initial value.
    if (Farm()) SetDate1(Cal()->Display()->GetFirstByCalMonth(9));
    FDepth.SetValue(10.0f);
}

TIrrigation::~TIrrigation() = default;

const ChildTable& TIrrigation::Children() {
    static const ChildTable table(TLandEvent::Children(),
                                  {{"Area", 1, &ChildOf<&TIrrigation::FArea>},
                                   {"Comment", 2, &ChildOf<&TIrrigation::FComment>},
                                   {"Date1", 3, &ChildOf<&TIrrigation::FDate1>},
                                   {"Days", 4, &ChildOf<&TIrrigation::FDays>},
                                   {"Depth", 5, &ChildOf<&TIrrigation::FDepth>},
                                   {"MapPos1", 6, &ChildOf<&TIrrigation::FMapPos1>},
                                   {"Paddocks", 7, &ChildOf<&TIrrigation::FPaddocks>}});
    return table;
}

double TIrrigation::Date2() const {
    return Date1() + Days() - 1;
}

void TIrrigation::SetArea(float area) {
    TBlock* block = Block();
    // Capped first and floored second, so the result is never negative. In a block of 50 with the
    // band starting at 40, an area of 20 would end at 60, so the start moves down to 30.
    if (block) {
        const float blockArea = block->Area();
        area = std::min(area, blockArea);
        area = std::max(area, 0.0f);
        if (MapPos1() + area > blockArea) SetMapPos1(blockArea - area);
    } else {
        area = std::max(area, 0.0f);
    }
    FArea.SetValue(area);
}

// With Date1 on day 100, day 104 gives 4 + 1 = 5 days, and Date2 then reads 100 + 5 - 1 = 104. A
// date before Date1 gives a count below 1 and is ignored.
void TIrrigation::SetDate2(double date) {
    const std::int64_t days = Round(date - Date1()) + 1;
    if (days >= 1 && days <= MaxDays) SetDays(static_cast<std::int32_t>(days));
}

void TIrrigation::SetDays(std::int32_t days) {
    if (days < 1 || days > MaxDays) return;
    FDays.SetValue(days);
}

void TIrrigation::SetDepthPerDay(float depth) {
    if (depth < 0.0f) return;
    FDepth.SetValue(depth);
}

bool TIrrigation::Prior() const {
    if (!Farm()) return false;
    // Date1 + Days is the day after the last. For a run starting 1 June the limit is 1 December:
    // ten days from 20 November reach 30 November and are prior, but from 21 November they reach 1
    // December and are not.
    return IncMonth(Cal()->Run()->StartDate(), -6) > Date1() + Days();
}

void TIrrigation::WriteStream(MemoryStream& s) {
    // ReadStream must take the fields in this same order, as no names are written here to tell
    // them apart.
    TStoreObject::WriteStream(s);
    FDate1.WriteStream(s);
    FDays.WriteStream(s);
    FDepth.WriteStream(s);
    FArea.WriteStream(s);
    FMapPos1.WriteStream(s);
    FComment.WriteStream(s);
    FPaddocks->WriteStream(s);
}

void TIrrigation::ReadStream(MemoryStream& s) {
    TStoreObject::ReadStream(s);
    FDate1.ReadStream(s);
    FDays.ReadStream(s);
    FDepth.ReadStream(s);
    FArea.ReadStream(s);
    FMapPos1.ReadStream(s);
    FComment.ReadStream(s);
    // Files of version 6371 and older hold no paddock list, so reading one would consume the bytes
    // that follow.
    if (ReadFileVersion() > 6371) FPaddocks->ReadStream(s);
}

// The list -------------------------------------------------------------------------------------

TIrrigationList::TIrrigationList(TUndoObject* parent)
    : TLandEventList(parent, &TIrrigation::Info) {}

TPastoralBlock* TIrrigationList::Block() const {
    return dynamic_cast<TPastoralBlock*>(Parent());
}

TUndoObject* TIrrigationList::AddItem() {
    // The name is chosen before the base adds the item, so the new item is not among those
    // compared.
    const std::string name = UniqueName("Irrigation ", true);
    TUndoObject* added = TLandEventList::AddItem();
    static_cast<TIrrigation*>(added)->SetName(name);
    Change();
    return added;
}

TUndoObject* TIrrigationList::CreateItemForRead(MemoryStream&, bool) {
    return Add(ItemClass()->Create(this));
}

void TIrrigationList::DropBefore(std::int32_t code) {
    deleteWhere([code](const TLandEvent& event) { return event.MonthCode2() < code; });
}

void TIrrigationList::ResolvePaddocks() {
    for (int i = 0; i < Count(); ++i) Get(i)->Paddocks().Resolve();
}

std::size_t TIrrigationList::Size() const {
    std::uint32_t written = 0;
    std::size_t total = 0;
    for (int i = 0; i < Count(); ++i) {
        if (Get(i)->Prior()) continue;
        ++written;
        total += Get(i)->Size();
    }
    // The count's own length depends on its value, so it is added last. This matches WriteStream2,
    // not WriteStream with its fixed 32-bit count.
    return total + static_cast<std::size_t>(SizeOfInt(written));
}

void TIrrigationList::WriteStream(MemoryStream& s) {
    std::int32_t written = 0;
    for (int i = 0; i < Count(); ++i) written += Get(i)->Prior() ? 0 : 1;
    s.WriteInt32(written);
    for (int i = 0; i < Count(); ++i)
        if (!Get(i)->Prior()) Get(i)->WriteStream(s);
}

void TIrrigationList::WriteStream2(MemoryStream& s) {
    std::uint32_t written = 0;
    for (int i = 0; i < Count(); ++i) written += Get(i)->Prior() ? 0 : 1;
    WriteInt(s, written);
    for (int i = 0; i < Count(); ++i)
        if (!Get(i)->Prior()) Get(i)->WriteStream2(s);
}

// Every stored event is checked before the purge, so a bad day count raises the error even if the
// event lies outside the run.
void TIrrigationList::afterRead() {
    for (int i = 0; i < Count(); ++i) {
        const TIrrigation& event = *Get(i);
        CheckStoredLandDate(event, "an irrigation", "date1", event.Date1());
        if (event.Days() < 1 || event.Days() > MaxDays)
            throw StoredValueError(
                "an irrigation's length out of range (\"days\": " + std::to_string(event.Days()) +
                    "; 1 to " + std::to_string(MaxDays) + ")",
                &event);
    }
    PurgeOutOfRange();
}

void TIrrigationList::ReadStream(MemoryStream& s) {
    TLandEventList::ReadStream(s);
    afterRead();
}

void TIrrigationList::ReadStream2(MemoryStream& s) {
    TLandEventList::ReadStream2(s);
    afterRead();
}

char TIrrigationList::ReadJSON(MemoryStream& s) {
    const char end = TLandEventList::ReadJSON(s);
    afterRead();
    return end;
}

}  // namespace verdane
