#pragma once

#include "Common/JsonText.h"
#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "platform/rtl/Error.h"

#include <string>
#include <type_traits>

namespace verdane {

// Base of classes that the farm tree holds now but whose content is not built yet: they keep
// their real names, bases and places in their owners' child tables, and only the operations the
// farm tree already calls. Their stored forms stay readable around them: an object without
// children writes an empty JSON object, and a list whose items have no class yet passes over
// what is stored (its owner's tagged walk skips the body by its size) and writes an empty list.
// The legacy form has no sizes to skip by, so it raises the abstract-call error both ways.
template <class Base>
class TLaterBody : public Base {
public:
    using Base::Base;

    std::string JSONContent() const override {
        if constexpr (std::is_base_of_v<TUndoList, Base>)
            return Base::JSONContent();
        else
            return this->ChildCount() == 0 ? "{}" : Base::JSONContent();
    }
    void ReadStream2(MemoryStream& s) override {
        if constexpr (std::is_base_of_v<TUndoList, Base>) {
            if (!this->ItemClass()) return;
        }
        Base::ReadStream2(s);
    }
    void WriteStream(MemoryStream&) override { throw AbstractError(); }
    void ReadStream(MemoryStream&) override { throw AbstractError(); }
    char ReadJSON(MemoryStream& s) override {
        if constexpr (std::is_base_of_v<TUndoList, Base>) {
            if (!this->ItemClass()) return SkipJSONValue(s);
        }
        return Base::ReadJSON(s);
    }
};

}  // namespace verdane
