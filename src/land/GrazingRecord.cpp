/*
 * Stores the grazings a user has recorded: a record holds a day, a shift and a list of paddock
 * rows, and the feed wedge's day loop looks records up by day and shift. A row refers first to a
 * pastoral block and then to a paddock in that block's own list, so the block must be settled
 * before the paddock can be resolved. Writers therefore bind the paddock list first, and readers
 * resolve both references once the values are in. Older file versions hold fewer fields, and the
 * readers fill the gaps.
 */
#include "land/GrazingRecord.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/Blocks.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/Grazing.h"

#include <cmath>

namespace verdane {

const ClassInfo& TGrazingPaddock::Info = RegisterClass<TGrazingPaddock>("TGrazingPaddock");
const ClassInfo& TGrazingPaddockList::Info =
    RegisterClass<TGrazingPaddockList>("TGrazingPaddockList");
const ClassInfo& TGrazingRecord::Info = RegisterClass<TGrazingRecord>("TGrazingRecord");
const ClassInfo& TGrazingRecordList::Info = RegisterClass<TGrazingRecordList>("TGrazingRecordList");

// TGrazingPaddock ----------------------------------------------------------------------------

TGrazingPaddock::TGrazingPaddock(TUndoObject* parent)
    : TFarmObject(parent), FBlock(this), FPaddock(this) {
    // A row with no plan above it gets no block list here; Resolve and ReadStream set the list
    // again.
    if (TPlan* owner = plan()) FBlock.SetDataList(&owner->Blocks().PastoralList());
}

const ChildTable& TGrazingPaddock::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Block", 1, &ChildOf<&TGrazingPaddock::FBlock>},
                                   {"Paddock", 2, &ChildOf<&TGrazingPaddock::FPaddock>}});
    return table;
}

TPlan* TGrazingPaddock::plan() const {
    return const_cast<TGrazingPaddock*>(this)->GetAncestor<TPlan>();
}

// The fallback for rows whose block is absent or cannot be found; null without a plan or when the
// plan has no pastoral blocks.
TPastoralBlock* TGrazingPaddock::firstPastoralBlock() const {
    TPlan* owner = plan();
    if (!owner) return nullptr;
    TPastoralBlockList& blocks = owner->Blocks().PastoralList();
    return blocks.Count() > 0 ? blocks.GetBlock(0) : nullptr;
}

TPastoralBlock* TGrazingPaddock::Block() const {
    return dynamic_cast<TPastoralBlock*>(FBlock.Reference());
}

TPaddock* TGrazingPaddock::Paddock() const {
    return dynamic_cast<TPaddock*>(FPaddock.Reference());
}

// Points the paddock reference at the paddock list of the row's present block, or at none without
// a block. It must run after the block changes and before the paddock is written or resolved, or
// the reference would work against another block's list.
void TGrazingPaddock::bindPaddockList() const {
    TPastoralBlock* block = Block();
    FPaddock.SetDataList(block ? &block->Paddocks().List() : nullptr);
}

// The order is block list, block, paddock list, paddock, as each step depends on the one before. A
// null paddock clears both references.
void TGrazingPaddock::SetPaddock(TPaddock* paddock) {
    TPastoralBlock* block = paddock ? paddock->Block() : nullptr;
    if (TPlan* owner = plan()) FBlock.SetDataList(&owner->Blocks().PastoralList());
    FBlock.SetReference(block);
    bindPaddockList();
    FPaddock.SetReference(paddock);
}

void TGrazingPaddock::resolvePaddock() {
    bindPaddockList();
    FPaddock.Resolve();
}

void TGrazingPaddock::Resolve() {
    TPlan* owner = plan();
    FBlock.SetDataList(owner ? &owner->Blocks().PastoralList() : nullptr);
    FBlock.Resolve();
    // A block that does not resolve is replaced by the first pastoral block, and the paddock is
    // then looked for in that block.
    if (!Block()) FBlock.SetReference(firstPastoralBlock());
    resolvePaddock();
}

void TGrazingPaddock::WriteStream(MemoryStream& s) {
    bindPaddockList();
    FBlock.WriteStream(s);
    FPaddock.WriteStream(s);
}

void TGrazingPaddock::ReadStream(MemoryStream& s) {
    TPlan* owner = plan();
    FBlock.SetDataList(owner ? &owner->Blocks().PastoralList() : nullptr);
    // Files up to version 6376 store only the paddock, so their rows take the first pastoral
    // block; from 6377 the block comes first in the stream.
    if (ReadFileVersion() > 6376) {
        FBlock.ReadStream(s);
        FBlock.Resolve();
    }
    // Also catches a stored block that did not resolve. It must come before resolvePaddock, which
    // searches the list of the block set here.
    if (!Block()) FBlock.SetReference(firstPastoralBlock());
    FPaddock.ReadStream(s);
    resolvePaddock();
}

void TGrazingPaddock::WriteStream2(MemoryStream& s) {
    bindPaddockList();
    TFarmObject::WriteStream2(s);
}

void TGrazingPaddock::ReadStream2(MemoryStream& s) {
    TFarmObject::ReadStream2(s);
    // The base reader has filled both references by now, so they can be resolved together, block
    // first.
    Resolve();
}

void TGrazingPaddock::WriteJSON(std::string& out, std::string_view tag, int indent,
                                std::string_view comma, std::string_view code) {
    bindPaddockList();
    TFarmObject::WriteJSON(out, tag, indent, comma, code);
}

char TGrazingPaddock::ReadJSON(MemoryStream& s) {
    const char end = TFarmObject::ReadJSON(s);
    Resolve();
    return end;
}

void TGrazingPaddock::WriteXML(std::string& out, std::string_view tag, int indent,
                               std::string_view header) {
    bindPaddockList();
    TFarmObject::WriteXML(out, tag, indent, header);
}

// TGrazingPaddockList ------------------------------------------------------------------------

TGrazingPaddockList::TGrazingPaddockList(TUndoObject* parent)
    : TFarmList(parent, &TGrazingPaddock::Info) {}

TGrazingPaddock* TGrazingPaddockList::AddPaddock() {
    return static_cast<TGrazingPaddock*>(AddItem());
}

bool TGrazingPaddockList::Includes(const TPaddock* paddock) const {
    // Rows are compared by their resolved paddock, so a null argument matches a row without one.
    for (int i = 0; i < Count(); ++i)
        if (GetPaddock(i)->Paddock() == paddock) return true;
    return false;
}

void TGrazingPaddockList::Resolve() {
    for (int i = 0; i < Count(); ++i) GetPaddock(i)->Resolve();
}

// TGrazingRecord -----------------------------------------------------------------------------

TGrazingRecord::TGrazingRecord(TUndoObject* parent)
    : TFarmObject(parent),
      FDate(this),
      FTime(this),
      FPaddocks(std::make_unique<TGrazingPaddockList>(this)) {}

TGrazingRecord::~TGrazingRecord() = default;

const ChildTable& TGrazingRecord::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Date", 1, &ChildOf<&TGrazingRecord::FDate>},
                                   {"Time", 2, &ChildOf<&TGrazingRecord::FTime>},
                                   {"Paddocks", 3, &ChildOf<&TGrazingRecord::FPaddocks>}});
    return table;
}

std::int32_t TGrazingRecord::Date() const {
    // A date with a time of day counts as its day: 45000.75 gives 45000. The floor also rounds
    // negative dates down, where a plain cast would move them towards 0.
    return static_cast<std::int32_t>(std::floor(FDate.Value()));
}

TGrazeTime TGrazingRecord::Time() const {
    return static_cast<TGrazeTime>(FTime.Value());
}

void TGrazingRecord::SetTime(TGrazeTime time) {
    FTime.SetValue(static_cast<std::uint8_t>(time));
}

float TGrazingRecord::Area() const {
    float area = 0.0f;
    // Rows without a resolved paddock add nothing. A record whose rows all lack one has area 0,
    // and the feed wedge's day loop then ignores it.
    for (int i = 0; i < FPaddocks->Count(); ++i)
        if (const TPaddock* paddock = FPaddocks->GetPaddock(i)->Paddock()) area += paddock->Area();
    return area;
}

void TGrazingRecord::WriteStream(MemoryStream& s) {
    FDate.WriteStream(s);
    FTime.WriteStream(s);
    FPaddocks->WriteStream(s);
}

void TGrazingRecord::ReadStream(MemoryStream& s) {
    FDate.ReadStream(s);
    FTime.ReadStream(s);
    // Before version 6381 a record held a single paddock with no list around it, so its fields are
    // read straight into one new row. That row applies its own version check: 6377 to 6380 hold
    // block and paddock, earlier files the paddock alone.
    if (ReadFileVersion() >= 6381)
        FPaddocks->ReadStream(s);
    else
        FPaddocks->AddPaddock()->ReadStream(s);
}

// TGrazingRecordList -------------------------------------------------------------------------

TGrazingRecordList::TGrazingRecordList(TUndoObject* parent)
    : TFarmList(parent, &TGrazingRecord::Info) {}

TGrazingRecord* TGrazingRecordList::AddRecord() {
    return static_cast<TGrazingRecord*>(AddItem());
}

TGrazingRecord* TGrazingRecordList::GetByDateTime(std::int32_t day, TGrazeTime time) const {
    // If two records share a day and shift, the first in the list is used.
    for (int i = 0; i < Count(); ++i) {
        TGrazingRecord* record = GetRecord(i);
        if (record->Date() == day && record->Time() == time) return record;
    }
    return nullptr;
}

TGrazingRecord* TGrazingRecordList::FindOrCreateByDateTime(std::int32_t day, TGrazeTime time) {
    // An existing record is reused, which keeps to one record per day and shift. A new one needs
    // both its date and its time set before the next lookup can find it.
    if (TGrazingRecord* record = GetByDateTime(day, time)) return record;
    TGrazingRecord* record = AddRecord();
    record->SetDate(day);
    record->SetTime(time);
    return record;
}

void TGrazingRecordList::DeleteIfExists(std::int32_t day, TGrazeTime time) {
    // Removes each record that matches, including duplicates that GetByDateTime would not reach.
    DeleteItems([&](const TUndoObject& item) {
        const auto& record = static_cast<const TGrazingRecord&>(item);
        return record.Date() == day && record.Time() == time;
    });
}

void TGrazingRecordList::DeleteAllUsingPaddock(const TPaddock* paddock) {
    // The index moves on only when the record stays, because deleting record i brings the next one
    // into its place. A record is deleted once its last row goes: one naming paddocks A and B
    // survives the removal of A, while one naming only A disappears. Records that had no rows to
    // begin with are kept.
    for (int i = 0; i < Count();) {
        TGrazingPaddockList& paddocks = GetRecord(i)->Paddocks();
        if (!paddocks.Includes(paddock)) {
            ++i;
            continue;
        }
        paddocks.DeleteItems([&](const TUndoObject& item) {
            return static_cast<const TGrazingPaddock&>(item).Paddock() == paddock;
        });
        if (paddocks.Count() == 0)
            DeleteItem(i);
        else
            ++i;
    }
}

void TGrazingRecordList::Resolve() {
    for (int i = 0; i < Count(); ++i) GetRecord(i)->Paddocks().Resolve();
}

}  // namespace verdane
