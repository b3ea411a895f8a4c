#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoList.h"
#include "Common/UndoValues.h"
#include "finance/Contract.h"

namespace verdane {

struct ClassInfo;
class TContractList;

// A mob's reference to one grazing or dry-matter contract of its farm: the contract's kind and
// its index in the farm's list of that kind (-1 for none). Owned by the mob. The index is
// resolved after every read and computed from the contract before every write; an index outside
// the list, or a kind that names no list, resolves to none.
class TContractPointer : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TContractPointer(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TContract* Contract() const { return static_cast<TContract*>(FPointer.Reference()); }
    // Undoable; a contract also sets the kind, none leaves the kind as it was.
    void SetContract(TContract* contract);
    TContractType ContractType() const { return static_cast<TContractType>(FContractType.Value()); }
    void SetContractType(TContractType type);

    // Reads the index alone and resolves it in the list of the kind already set.
    void ReadPointerOnly(MemoryStream& s);

    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    char ReadJSON(MemoryStream& s) override;
    void WriteXML(std::string& out, std::string_view tag, int indent,
                  std::string_view header) override;
    // The kind byte and the 32-bit index; no name.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    // The farm's list of the kind; nullptr outside a farm or for a kind that names no list.
    TContractList* listOfKind() const;
    // Points the reference at the list of the kind; a kind without a list keeps the list it had.
    void useListOfKind();
    void resolve();

    TUndoByte FContractType;
    TUndoObjectPointer FPointer;
};

}  // namespace verdane
