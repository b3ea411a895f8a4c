/*
 * Holds four undoable amounts, fat and protein for an early and a late item, and moves them to and
 * from a stream. The season delegates to its two items and each item to its two values, so the
 * stream order is early fat, early protein, late fat, late protein. The season pointer is in
 * neither the child table nor the stream.
 */
#include "farm/MilkProdSeason.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TMilkProdItem::Info = RegisterClass<TMilkProdItem>("TMilkProdItem");
const ClassInfo& TMilkProdSeason::Info = RegisterClass<TMilkProdSeason>("TMilkProdSeason");

TMilkProdItem::TMilkProdItem(TUndoObject* parent)
    : TUndoObject(parent), FFat(this), FProtein(this) {}

const ChildTable& TMilkProdItem::Children() {
    static const ChildTable table{{"Fat", 0, &ChildOf<&TMilkProdItem::FFat>},
                                  {"Protein", 1, &ChildOf<&TMilkProdItem::FProtein>}};
    return table;
}

// No name or tag is written here, so ReadStream must keep this same order; swapped lines would
// load fat as protein without any error.
void TMilkProdItem::WriteStream(MemoryStream& s) {
    FFat.WriteStream(s);
    FProtein.WriteStream(s);
}

void TMilkProdItem::ReadStream(MemoryStream& s) {
    FFat.ReadStream(s);
    FProtein.ReadStream(s);
}

TMilkProdSeason::TMilkProdSeason(TUndoObject* parent)
    : TUndoObject(parent),
      FEarly(std::make_unique<TMilkProdItem>(this)),
      FLate(std::make_unique<TMilkProdItem>(this)) {}

TMilkProdSeason::~TMilkProdSeason() = default;

const ChildTable& TMilkProdSeason::Children() {
    static const ChildTable table{{"Early", 0, &ChildOf<&TMilkProdSeason::FEarly>},
                                  {"Late", 1, &ChildOf<&TMilkProdSeason::FLate>}};
    return table;
}

// Goes through the setters, so the existing items stay in place and references from Early() and
// Late() remain valid.
void TMilkProdSeason::Clear() {
    for (TMilkProdItem* item : {FEarly.get(), FLate.get()}) {
        item->SetFat(0.0f);
        item->SetProtein(0.0f);
    }
}

void TMilkProdSeason::WriteStream(MemoryStream& s) {
    FEarly->WriteStream(s);
    FLate->WriteStream(s);
}

void TMilkProdSeason::ReadStream(MemoryStream& s) {
    FEarly->ReadStream(s);
    FLate->ReadStream(s);
}

}  // namespace verdane
