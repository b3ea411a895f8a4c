#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

class TUndoObject;
class TUndoObjectPointer;

// The references of a tree just read (object pointers and pointer lists), checked against the
// items a purge would free: the hidden items of every list, with everything they hold. A list
// that a file gives twice hides the items of its first reading, and references bound to them
// meanwhile would dangle once the history is purged.
//
// While a read is open (ReadReferenceScope), the checks look only at the references read: every
// object pointer that takes an index from the file, or is bound, while the scope is open notes
// itself once. Each noted pointer's standing is found by walking up from it and from the object it
// names, so a check costs the references times the depth of the tree, never a walk of the whole
// tree. Without an open scope the checks walk the tree for its references.

// Binds each reference that names a hidden item again by the index the file stored, to the item
// that replaced it. Runs before anything after the read deletes or sorts items, while indexes
// are still the file's. Raises FileError naming the reference when its index names no visible
// item.
void RebindReplacedReferences(TUndoObject& root);

// Raises FileError naming the first reference that names an item a purge would free. Runs just
// before the purge that ends a read.
void RefuseDanglingReferences(TUndoObject& root);

// Whether a visible reference under `root` names `target`.
bool AnyReferenceTo(TUndoObject& root, const TUndoObject& target);

// Collects the object pointers read on this thread for its lifetime; a scope opened inside
// another adds to the outer one's list, which the outermost scope forgets when it ends. A pointer
// freed meanwhile leaves its place empty.
class ReadReferenceScope {
public:
    ReadReferenceScope();
    ~ReadReferenceScope();
    ReadReferenceScope(const ReadReferenceScope&) = delete;
    ReadReferenceScope& operator=(const ReadReferenceScope&) = delete;

    // Whether a scope is open on this thread.
    static bool Open();
    // Notes `pointer` once while a scope is open; does nothing otherwise.
    static void Note(TUndoObjectPointer& pointer);
    // Empties the place of a noted pointer that is being freed.
    static void Forget(TUndoObjectPointer& pointer);
    // The pointers noted since the outermost scope opened, in the order noted (null where one
    // was freed); empty while none is open.
    static const std::vector<TUndoObjectPointer*>& Noted();
};

// The way from `root` down to `target`, as the JSON form's keys spell it
// ("plan.blocks.pastoral[0].crops[1]"); empty for the root itself or an object not under it.
std::string PathOf(TUndoObject& root, const TUndoObject& target);

}  // namespace verdane
