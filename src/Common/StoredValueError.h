#pragma once

#include "platform/rtl/Error.h"

#include <string>
#include <string_view>

namespace verdane {

class TUndoObject;

// A value a file holds that its field cannot take (a date beyond the calendar, a code no kind
// has, a key missing): what() names the value and where it lies in the farm, as the JSON form's
// keys spell the way to it ("plan.blocks.pastoral[0].crops[2]"):
//   The file holds a crop date out of range ("date1": day 4000000) at "plan....crops[2]".
// Unlike StreamReadError, it says nothing of the file ending early.
class StoredValueError : public FileError {
public:
    // `what` follows "The file holds "; `at` is the object holding the value, or nullptr;
    // `within`, a step below it ("[3]").
    StoredValueError(std::string_view what, const TUndoObject* at, std::string_view within = {});
    const std::string& Where() const { return m_where; }

private:
    StoredValueError(std::string_view what, std::string where);
    std::string m_where;
};

// A number read from a file as a message shows it: a whole number without a fraction, any
// other as "%g" gives it ("1e+30", "nan").
std::string StoredNumberText(double value);

// The way from the object a read started at (ReadRootScope), or from the top of the tree, down
// to `object`: child names as the JSON form's keys, a list's items by index ("[2]"); empty for
// the root itself. A step that cannot be named ends the way there.
std::string TreePath(const TUndoObject& object);

// Marks the object a file is read into, for the ways TreePath gives, while it is read; scopes
// nest, the innermost holds.
class ReadRootScope {
public:
    explicit ReadRootScope(const TUndoObject& root);
    ~ReadRootScope();
    ReadRootScope(const ReadRootScope&) = delete;
    ReadRootScope& operator=(const ReadRootScope&) = delete;

private:
    const TUndoObject* m_previous;
};

}  // namespace verdane
