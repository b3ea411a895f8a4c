/*
 * Keeps a contract reference usable through edits and storage by pairing a kind byte with a
 * pointer stored as a position in the farm's list of that kind. Each reader ends in resolve(),
 * which picks the list and then turns the position into a contract. Each writer picks the list
 * before anything is written, so the position counts in the list the kind names. The setters store
 * the kind before they look up its list.
 */
#include "finance/ContractPointer.h"

#include "Common/ClassRegistry.h"
#include "farm/Farm.h"
#include "finance/ContractLists.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

const ClassInfo& TContractPointer::Info = RegisterClass<TContractPointer>("TContractPointer");

TContractPointer::TContractPointer(TUndoObject* parent)
    : TFarmObject(parent), FContractType(this), FPointer(this) {}

const ChildTable& TContractPointer::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"ContractType", 1, &ChildOf<&TContractPointer::FContractType>},
                                   {"Pointer", 2, &ChildOf<&TContractPointer::FPointer>}});
    return table;
}

// The cast gives null when Farm() yields no TFarm, and the lookup then ends before Contracts() is
// reached.
TContractList* TContractPointer::listOfKind() const {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    return farm ? farm->Contracts().ListOfType(ContractType()) : nullptr;
}

void TContractPointer::useListOfKind() {
    if (TContractList* list = listOfKind()) FPointer.SetDataList(list);
}

void TContractPointer::resolve() {
    // The list must be in place first, since position 2 is one contract in ByAge and another in
    // ByMonth.
    useListOfKind();
    FPointer.Resolve();
}

void TContractPointer::SetContract(TContract* contract) {
    // The kind is stored before useListOfKind() below reads it back to choose the list.
    if (contract) FContractType.SetValue(static_cast<std::uint8_t>(contract->ContractType()));
    FPointer.SetReference(contract);
    useListOfKind();
}

void TContractPointer::SetContractType(TContractType type) {
    FContractType.SetValue(static_cast<std::uint8_t>(type));
    useListOfKind();
}

void TContractPointer::ReadPointerOnly(MemoryStream& s) {
    FPointer.ReadStream(s);
    resolve();
}

void TContractPointer::WriteStream2(MemoryStream& s) {
    useListOfKind();
    TFarmObject::WriteStream2(s);
}

void TContractPointer::ReadStream2(MemoryStream& s) {
    TFarmObject::ReadStream2(s);
    resolve();
}

void TContractPointer::WriteJSON(std::string& out, std::string_view tag, int indent,
                                 std::string_view comma, std::string_view code) {
    useListOfKind();
    TFarmObject::WriteJSON(out, tag, indent, comma, code);
}

char TContractPointer::ReadJSON(MemoryStream& s) {
    const char end = TFarmObject::ReadJSON(s);
    resolve();
    return end;
}

void TContractPointer::WriteXML(std::string& out, std::string_view tag, int indent,
                                std::string_view header) {
    useListOfKind();
    TFarmObject::WriteXML(out, tag, indent, header);
}

void TContractPointer::WriteStream(MemoryStream& s) {
    useListOfKind();
    FContractType.WriteStream(s);
    FPointer.WriteStream(s);
}

void TContractPointer::ReadStream(MemoryStream& s) {
    // Same order as WriteStream; resolve() needs both values, so it comes last.
    FContractType.ReadStream(s);
    FPointer.ReadStream(s);
    resolve();
}

}  // namespace verdane
