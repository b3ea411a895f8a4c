/*
 * Gives the objects of the tree a stored name and builds the texts shown from it. Caption and
 * Ancestry both climb the parent links and pass over objects that are not store objects, but they
 * differ in where they start and what they leave out. Only the name is streamed here.
 */
#include "Common/StoreObject.h"

#include "Common/ClassRegistry.h"
#include "Common/TypeCode.h"
#include "platform/rtl/Strings.h"

namespace verdane {

const ClassInfo& TStoreObject::Info = RegisterClass<TStoreObject>("TStoreObject");

namespace {

// Tests `from` itself first, so callers pass the parent to leave the object out. A null start
// gives null.
const TStoreObject* storeAncestor(const TUndoObject* from) {
    for (const TUndoObject* o = from; o; o = o->Parent())
        if (auto* store = dynamic_cast<const TStoreObject*>(o)) return store;
    return nullptr;
}

}  // namespace

TStoreObject::TStoreObject(TUndoObject* parent) : TUndoObject(parent), FName(this) {}

const ChildTable& TStoreObject::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Name", 0, &ChildOf<&TStoreObject::FName>}});
    return table;
}

bool TStoreObject::GetIncludeChildInJSON(int i) const {
    if (i <= 0 && FName.IsBlank()) return false;
    return TUndoObject::GetIncludeChildInJSON(i);
}

// Recurses through the nearest store ancestor's virtual Caption, so a class that overrides it also
// changes the captions of the objects below.
std::string TStoreObject::Caption() const {
    const TStoreObject* ancestor = storeAncestor(Parent());
    if (!ancestor) return Name();
    return ancestor->Caption() + " " + Name();
}

std::string TStoreObject::DisplayName() const {
    std::string out;
    for (char c : Name()) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

std::string TStoreObject::Ancestry() const {
    std::string text;
    bool any = false;
    const TUndoObject* o = Parent();
    // Starts at the grandparent, because the parent itself is not part of the text; without a
    // parent the result is empty.
    for (o = o ? o->Parent() : nullptr; o; o = o->Parent()) {
        const auto* store = dynamic_cast<const TStoreObject*>(o);
        if (!store || store->Code() == TypeCode::Plan) continue;
        const std::string name = store->Name();
        if (Trim(name).empty()) continue;
        // The climb goes upwards, so each name is put in front: "North" and then "Farm" give "Farm
        // : North". `any` keeps the separator off the first name.
        text = any ? name + " : " + text : name;
        any = true;
    }
    return text;
}

void TStoreObject::WriteStream(MemoryStream& s) {
    FName.WriteStream(s);
}

void TStoreObject::ReadStream(MemoryStream& s) {
    FName.ReadStream(s);
}

}  // namespace verdane
