#include "Common/StoredValueError.h"

#include "Common/ReadReferences.h"
#include "Common/UndoObject.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace verdane {

namespace {

// The object the file being read on this thread is read into; each read thread has its own.
thread_local const TUndoObject* t_readRoot = nullptr;

std::string messageOf(std::string_view what, const std::string& where) {
    std::string text = "The file holds " + std::string(what);
    if (!where.empty()) text += " at \"" + where + "\"";
    return text + ".";
}

}  // namespace

std::string TreePath(const TUndoObject& object) {
    // The tree is walked down from its root, whose parent links need not follow the child
    // tables (a block's list hangs from the plan, and is reached through its blocks). Done only
    // for a message, once.
    TUndoObject* root = const_cast<TUndoObject*>(t_readRoot);
    if (!root || !object.GetIsDescendantOf(root)) {
        root = const_cast<TUndoObject*>(&object);
        while (root->Parent()) root = root->Parent();
    }
    return PathOf(*root, object);
}

StoredValueError::StoredValueError(std::string_view what, const TUndoObject* at,
                                   std::string_view within)
    : StoredValueError(what, (at ? TreePath(*at) : std::string()) + std::string(within)) {}

std::string StoredNumberText(double value) {
    char text[32];
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%g", value);
    return text;
}

StoredValueError::StoredValueError(std::string_view what, std::string where)
    : FileError(messageOf(what, where)), m_where(std::move(where)) {}

ReadRootScope::ReadRootScope(const TUndoObject& root) : m_previous(t_readRoot) {
    t_readRoot = &root;
}

ReadRootScope::~ReadRootScope() {
    t_readRoot = m_previous;
}

}  // namespace verdane
