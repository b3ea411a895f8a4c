/*
 * Adds one cash value to a contract, publishes it as a child and streams it straight after the
 * contract's head.
 */
#include "finance/SimpleContract.h"

#include "Common/FileVersion.h"

namespace verdane {

TSimpleContract::TSimpleContract(TUndoObject* parent) : TContract(parent), FValue(this) {}

const ChildTable& TSimpleContract::Children() {
    static const ChildTable table(
        TStoreObject::Children(),
        {{"Value", 1, &ChildOf<&TSimpleContract::FValue>}, {"LifetimeID", 99, &lifetimeChild}});
    return table;
}

void TSimpleContract::WriteStream(MemoryStream& s) {
    writeLegacyHead(s);
    FValue.WriteStream(s);
}

void TSimpleContract::ReadStream(MemoryStream& s) {
    // The test is strict, so a file at exactly 6302 is read without the lead integer; taking one
    // there would shift the reads that follow.
    readLegacyHead(s, ReadFileVersion() > 6302);
    FValue.ReadStream(s);
}

}  // namespace verdane
