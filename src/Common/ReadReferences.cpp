#include "Common/ReadReferences.h"

#include "Common/MonthCodeSeries.h"
#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "platform/rtl/Error.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace verdane {

namespace {

using Doomed = std::unordered_set<const TUndoObject*>;

// Children by the table; a series of month values holds plain values only and no table.
int childCount(const TUndoObject& object) {
    return dynamic_cast<const TUndoMonthly*>(&object) ? 0 : object.ChildCount();
}

// Every object under `object`, itself included, visible or hidden.
void collectAll(TUndoObject& object, Doomed& into) {
    into.insert(&object);
    if (auto* list = dynamic_cast<TUndoList*>(&object)) {
        for (int i = 0; i < list->HeldCount(); ++i) collectAll(*list->HeldItem(i), into);
        return;
    }
    for (int i = 0; i < childCount(object); ++i)
        if (TUndoObject* child = object.GetChild(i)) collectAll(*child, into);
}

// The hidden items of every list under `object`, with everything they hold.
void collectHidden(TUndoObject& object, Doomed& into) {
    if (auto* list = dynamic_cast<TUndoList*>(&object)) {
        for (int i = 0; i < list->HeldCount(); ++i) {
            TUndoObject& item = *list->HeldItem(i);
            if (list->HeldPosition(i).Value() < 0)
                collectAll(item, into);
            else
                collectHidden(item, into);
        }
        return;
    }
    for (int i = 0; i < childCount(object); ++i)
        if (TUndoObject* child = object.GetChild(i)) collectHidden(*child, into);
}

// The way from the root to an object: each step a holder and the child's index in it.
using Path = std::vector<std::pair<const TUndoObject*, int>>;

// "plan.blocks.pastoral[0].crops[1].feed": the keys of the JSON form and the items' positions.
std::string pathText(const Path& path) {
    std::string text;
    for (const auto& [holder, index] : path) {
        if (dynamic_cast<const TUndoList*>(holder)) {
            // A list written as its one item (the plans) has no index in the JSON form.
            if (holder->JSONKind() != TJSONKind::Object) text += "[" + std::to_string(index) + "]";
            continue;
        }
        if (!text.empty()) text += '.';
        text += holder->GetChildNameLCC(index);
    }
    return text.empty() ? "the root" : text;
}

[[noreturn]] void refuse(const Path& path) {
    throw FileError("The file refers to an object it does not hold, at \"" + pathText(path) +
                    "\".");
}

// Visits each visible object under `object` once, with its path; `visit` may rebind a
// reference. The children of the JSON form come first, so that a path names the keys of that
// form where a child is reached twice.
template <class Visit>
void walkVisible(TUndoObject& object, Path& path, Doomed& visited, Visit& visit) {
    if (!visited.insert(&object).second) return;
    visit(object, path);
    if (auto* list = dynamic_cast<TUndoList*>(&object)) {
        for (int i = 0; i < list->Count(); ++i) {
            path.emplace_back(list, i);
            walkVisible(*list->GetItem(i), path, visited, visit);
            path.pop_back();
        }
        return;
    }
    const int count = childCount(object);
    for (const bool inJSON : {true, false})
        for (int i = 0; i < count; ++i) {
            TUndoObject* child = object.GetChild(i);
            if (!child || object.GetIncludeChildInJSON(i) != inJSON) continue;
            path.emplace_back(&object, i);
            walkVisible(*child, path, visited, visit);
            path.pop_back();
        }
}

void checkReferences(TUndoObject& root, bool rebind) {
    Doomed doomed;
    collectHidden(root, doomed);
    if (doomed.empty()) return;
    Path path;
    Doomed visited;
    auto visit = [&](TUndoObject& object, const Path& at) {
        auto* pointer = dynamic_cast<TUndoObjectPointer*>(&object);
        if (!pointer || !doomed.contains(pointer->Reference())) return;
        const TUndoList* list = pointer->DataList();
        const int index = pointer->PIndex();
        if (!rebind || !list || doomed.contains(list) || index < 0 || index >= list->Count() ||
            doomed.contains(list->GetItem(index)))
            refuse(at);
        pointer->Resolve();
    };
    walkVisible(root, path, visited, visit);
}

}  // namespace

void RebindReplacedReferences(TUndoObject& root) {
    checkReferences(root, true);
}

void RefuseDanglingReferences(TUndoObject& root) {
    checkReferences(root, false);
}

bool AnyReferenceTo(TUndoObject& root, const TUndoObject& target) {
    bool found = false;
    Path path;
    Doomed visited;
    auto visit = [&](TUndoObject& object, const Path&) {
        if (auto* pointer = dynamic_cast<TUndoObjectPointer*>(&object))
            found = found || pointer->Reference() == &target;
    };
    walkVisible(root, path, visited, visit);
    return found;
}

std::string PathOf(TUndoObject& root, const TUndoObject& target) {
    Path path;
    Doomed visited;
    std::string found;
    bool isFound = false;
    auto visit = [&](TUndoObject& object, const Path& at) {
        if (isFound || &object != &target) return;
        isFound = true;
        if (!at.empty()) found = pathText(at);
    };
    walkVisible(root, path, visited, visit);
    return found;
}

}  // namespace verdane
