#pragma once

#include <string>

namespace verdane {

class TUndoObject;

// The references of a tree just read (object pointers and pointer lists), checked against the
// items a purge would free: the hidden items of every list, with everything they hold. A list
// that a file gives twice hides the items of its first reading, and references bound to them
// meanwhile would dangle once the history is purged.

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

// The way from `root` down to `target`, as the JSON form's keys spell it
// ("plan.blocks.pastoral[0].crops[1]"); empty for the root itself or an object not under it.
std::string PathOf(TUndoObject& root, const TUndoObject& target);

}  // namespace verdane
