#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoString.h"

#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;

// A named object of the tree (farms, plans, blocks, mobs, feeds, ...): its stored name, what the
// interface shows of it and what the user may do to it. The name is child 0, "Name", ID 0, and is
// left out of JSON while empty.
class TStoreObject : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TStoreObject(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    bool GetIncludeChildInJSON(int i) const override;

    // The chain of named ancestors down to this object, e.g. "Farm Plan Paddock 1".
    virtual std::string Caption() const;
    virtual bool CanDelete() const { return true; }
    virtual bool CanDuplicate() const { return true; }
    virtual bool CanRename() const { return CanDuplicate(); }
    virtual bool CanScale() const { return false; }
    virtual bool IsInUse() const { return false; }
    // The name with every "&" doubled, for menus and captions.
    virtual std::string DisplayName() const;
    virtual std::string Name() const { return FName.Value(); }
    virtual void SetName(std::string_view name) { FName.SetValue(name); }
    // The one-character text of Code().
    virtual std::string IDString() const { return std::string(1, Code()); }
    // Names of the store objects above the parent, from the top down, joined by " : "; plans
    // and farm units (code "P") and blank names are left out.
    std::string Ancestry() const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

protected:
    TUndoString FName;
};

}  // namespace verdane
