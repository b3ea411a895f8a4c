/*
 * Stores the fertiliser applications of a pastoral block and creates, names, writes and reads
 * them. Each value is an undoable child object, listed by name and number in the child table. The
 * binary form depends on position alone, so WriteStream and ReadStream must keep the same order of
 * fields. New items get a unique name from the list, while items being read take theirs from the
 * stream.
 */
#include "land/FertiliserList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "farm/PastoralBlock.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

const ClassInfo& TFertiliser::Info = RegisterClass<TFertiliser>("TFertiliser", 'Q');
const ClassInfo& TFertiliserList::Info = RegisterClass<TFertiliserList>("TFertiliserList");

TFertiliser::TFertiliser(TUndoObject* parent)
    : TFarmObject(parent), FArea(this), FCost(this), FDate(this), FProduct(this), FRate(this) {
    // The calendar is used only when the object sits under a farm; otherwise the date keeps its
    // initial value.
    if (Farm()) FDate.SetValue(Cal()->Display()->StartDate());
}

const ChildTable& TFertiliser::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Area", 1, &ChildOf<&TFertiliser::FArea>},
                                   {"Cost", 2, &ChildOf<&TFertiliser::FCost>},
                                   {"Date", 3, &ChildOf<&TFertiliser::FDate>},
                                   {"Product", 4, &ChildOf<&TFertiliser::FProduct>},
                                   {"Rate", 5, &ChildOf<&TFertiliser::FRate>}});
    return table;
}

void TFertiliser::SetArea(float area) {
    if (area < 0.0f) area = 0.0f;
    // Setting the same area again does not touch the undoable value.
    if (area != FArea.Value()) FArea.SetValue(area);
}

void TFertiliser::WriteStream(MemoryStream& s) {
    s.WriteInt32(0);
    TStoreObject::WriteStream(s);
    FArea.WriteStream(s);
    FCost.WriteStream(s);
    FDate.WriteStream(s);
    FProduct.WriteStream(s);
    FRate.WriteStream(s);
}

void TFertiliser::ReadStream(MemoryStream& s) {
    s.ReadInt32();
    TStoreObject::ReadStream(s);
    FArea.ReadStream(s);
    FCost.ReadStream(s);
    FDate.ReadStream(s);
    FProduct.ReadStream(s);
    FRate.ReadStream(s);
}

TFertiliserList::TFertiliserList(TUndoObject* parent) : TFarmList(parent, &TFertiliser::Info) {}

TPastoralBlock* TFertiliserList::Block() const {
    return dynamic_cast<TPastoralBlock*>(Parent());
}

TUndoObject* TFertiliserList::AddItem() {
    // The name is chosen before the new item joins the list, so the item cannot clash with itself.
    const std::string name = UniqueName("Fertiliser", true);
    TUndoObject* added = TFarmList::AddItem();
    static_cast<TFertiliser*>(added)->SetName(name);
    Change();
    return added;
}

TUndoObject* TFertiliserList::CreateItemForRead(MemoryStream&, bool) {
    // This bypasses AddItem, so no name is generated for an item whose stored name is about to be
    // read.
    return Add(ItemClass()->Create(this));
}

}  // namespace verdane
