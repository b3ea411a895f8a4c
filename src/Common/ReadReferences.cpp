#include "Common/ReadReferences.h"

#include "Common/CachedCast.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace verdane {

// The pointers read ------------------------------------------------------------------------------

namespace {

struct NotedPointers {
    int depth = 0;
    std::vector<TUndoObjectPointer*> pointers;
};

thread_local NotedPointers t_noted;

}  // namespace

ReadReferenceScope::ReadReferenceScope() {
    ++t_noted.depth;
}

ReadReferenceScope::~ReadReferenceScope() {
    if (--t_noted.depth > 0) return;
    for (TUndoObjectPointer* pointer : t_noted.pointers)
        if (pointer) pointer->m_readSlot = -1;
    // The room goes too: a farm of many references would keep it for the process's life.
    std::vector<TUndoObjectPointer*>().swap(t_noted.pointers);
}

bool ReadReferenceScope::Open() {
    return t_noted.depth > 0;
}

void ReadReferenceScope::Note(TUndoObjectPointer& pointer) {
    if (t_noted.depth == 0 || pointer.m_readSlot >= 0) return;
    pointer.m_readSlot = static_cast<std::int32_t>(t_noted.pointers.size());
    t_noted.pointers.push_back(&pointer);
}

void ReadReferenceScope::Forget(TUndoObjectPointer& pointer) {
    const auto slot = static_cast<std::size_t>(pointer.m_readSlot);
    if (pointer.m_readSlot >= 0 && slot < t_noted.pointers.size() &&
        t_noted.pointers[slot] == &pointer)
        t_noted.pointers[slot] = nullptr;
    pointer.m_readSlot = -1;
}

const std::vector<TUndoObjectPointer*>& ReadReferenceScope::Noted() {
    return t_noted.pointers;
}

namespace {

// Children by the table; a series of month values holds plain values only and no table.
int childCount(const TUndoObject& object) {
    return CachedCast<const TUndoMonthly>(&object) ? 0 : object.ChildCount();
}

// Where an object stands in the tree of a root: under it and visible, under it in a hidden item
// of a list (what the purge that ends a read frees), or not under it at all.
enum class Standing : std::uint8_t { Visible, Doomed, Outside };

// The hidden items of the lists asked about, found once a list and only for lists that hide
// any: most lists of a farm just read hide none.
class HiddenItems {
public:
    explicit HiddenItems(const TUndoObject& root) : m_root(root) {}

    Standing StandingOf(const TUndoObject& object) {
        for (const TUndoObject* at = &object; at; at = at->Parent()) {
            if (at == &m_root) return Standing::Visible;
            const TUndoObject* holder = at->Parent();
            const auto* list = holder ? CachedCast<const TUndoList>(holder) : nullptr;
            if (list && isHidden(*list, *at)) return Standing::Doomed;
        }
        return Standing::Outside;
    }

private:
    bool isHidden(const TUndoList& list, const TUndoObject& item) {
        if (list.HeldCount() == list.Count()) return false;
        const auto [found, isNew] = m_hidden.try_emplace(&list);
        if (isNew)
            for (int i = 0; i < list.HeldCount(); ++i)
                if (list.HeldPosition(i).Value() < 0) found->second.insert(list.HeldItem(i));
        return found->second.contains(&item);
    }

    const TUndoObject& m_root;
    std::unordered_map<const TUndoList*, std::unordered_set<const TUndoObject*>> m_hidden;
};

// Visits each visible object under `object` once; `visit` may rebind a reference. For callers
// outside a read, which have no noted pointers.
template <class Visit>
void walkVisible(TUndoObject& object, std::unordered_set<const TUndoObject*>& visited,
                 Visit& visit) {
    if (!visited.insert(&object).second) return;
    visit(object);
    if (auto* list = CachedCast<TUndoList>(&object)) {
        for (int i = 0; i < list->Count(); ++i) walkVisible(*list->GetItem(i), visited, visit);
        return;
    }
    const int count = childCount(object);
    for (int i = 0; i < count; ++i)
        if (TUndoObject* child = object.GetChild(i)) walkVisible(*child, visited, visit);
}

// The references to check: those noted by the open read, else every visible one under root.
std::vector<TUndoObjectPointer*> referencesUnder(TUndoObject& root) {
    if (ReadReferenceScope::Open()) {
        std::vector<TUndoObjectPointer*> noted;
        for (TUndoObjectPointer* pointer : ReadReferenceScope::Noted())
            if (pointer) noted.push_back(pointer);
        return noted;
    }
    std::vector<TUndoObjectPointer*> found;
    std::unordered_set<const TUndoObject*> visited;
    auto visit = [&found](TUndoObject& object) {
        if (auto* pointer = CachedCast<TUndoObjectPointer>(&object)) found.push_back(pointer);
    };
    walkVisible(root, visited, visit);
    return found;
}

// The child index of `child` in `holder`'s table, a child of the JSON form first where the table
// reaches it twice; -1 when the table does not hold it.
int childIndexOf(const TUndoObject& holder, const TUndoObject& child) {
    const int count = childCount(holder);
    int other = -1;
    for (int i = 0; i < count; ++i) {
        if (holder.GetChild(i) != &child) continue;
        if (holder.GetIncludeChildInJSON(i)) return i;
        if (other < 0) other = i;
    }
    return other;
}

// "plan.blocks.pastoral[0].crops[1].feed": the keys of the JSON form and the items' positions,
// from the root down to the object. Each step is the nearest holder up the tree whose table or
// list holds the object on the way: a table may give a child that an object of its own owns (the
// block list of the pastoral group), and the path names it as the form does.
std::string pathText(const TUndoObject& root, const TUndoObject& object) {
    std::vector<std::string> steps;
    const TUndoObject* at = &object;
    while (at != &root && at->Parent()) {
        const TUndoObject* holder = at->Parent();
        for (; holder; holder = holder->Parent()) {
            if (const auto* list = CachedCast<const TUndoList>(holder)) {
                const int index = list->IndexOf(at);
                if (index < 0) continue;
                // A list written as its one item (the plans) has no index in the JSON form.
                steps.push_back(holder->JSONKind() != TJSONKind::Object
                                    ? "[" + std::to_string(index) + "]"
                                    : std::string());
                break;
            }
            const int index = childIndexOf(*holder, *at);
            if (index < 0) continue;
            steps.push_back("." + holder->GetChildNameLCC(index));
            break;
        }
        if (!holder) break;
        at = holder;
    }
    std::string text;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        text += text.empty() && !step->empty() && step->front() == '.' ? step->substr(1) : *step;
    return text.empty() ? "the root" : text;
}

[[noreturn]] void refuse(const TUndoObject& root, const TUndoObject& reference) {
    throw FileError("The file refers to an object it does not hold, at \"" +
                    pathText(root, reference) + "\".");
}

void checkReferences(TUndoObject& root, bool rebind) {
    const std::vector<TUndoObjectPointer*> references = referencesUnder(root);
    if (references.empty()) return;
    HiddenItems hidden(root);
    for (TUndoObjectPointer* pointer : references) {
        TUndoObject* target = pointer->Reference();
        if (!target || hidden.StandingOf(*target) != Standing::Doomed) continue;
        // A reference inside what the purge frees goes with it.
        if (hidden.StandingOf(*pointer) != Standing::Visible) continue;
        const TUndoList* list = pointer->DataList();
        const int index = pointer->PIndex();
        if (!rebind || !list || hidden.StandingOf(*list) == Standing::Doomed || index < 0 ||
            index >= list->Count() || hidden.StandingOf(*list->GetItem(index)) == Standing::Doomed)
            refuse(root, *pointer);
        pointer->Resolve();
    }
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
    std::unordered_set<const TUndoObject*> visited;
    auto visit = [&](TUndoObject& object) {
        if (auto* pointer = CachedCast<TUndoObjectPointer>(&object))
            found = found || pointer->Reference() == &target;
    };
    walkVisible(root, visited, visit);
    return found;
}

std::string PathOf(TUndoObject& root, const TUndoObject& target) {
    if (&target == &root) return {};
    const TUndoObject* at = target.Parent();
    while (at && at != &root) at = at->Parent();
    return at ? pathText(root, target) : std::string();
}

}  // namespace verdane
