/*
 * Adds five undoable values to the mob event and carries them through both the child table, which
 * extends the event's own, and a legacy stream, where position alone tells the values apart.
 */
#include "herd/BCS.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TBCS::Info = RegisterClass<TBCS>("TBCS", 'T');

TBCS::TBCS(TUndoObject* parent)
    : TMobEvent(parent),
      FBCS(this),
      FNumberScored(this),
      FAppliesTo(this),
      FResetBCS(this),
      FFutureExp(this) {
    FResetBCS.SetValue(true);
}

const ChildTable& TBCS::Children() {
    static const ChildTable table(TMobEvent::Children(),
                                  {{"BCS", 6, &ChildOf<&TBCS::FBCS>},
                                   {"NumberScored", 7, &ChildOf<&TBCS::FNumberScored>},
                                   {"AppliesTo", 8, &ChildOf<&TBCS::FAppliesTo>},
                                   {"ResetBCS", 9, &ChildOf<&TBCS::FResetBCS>},
                                   {"FutureExp", 10, &ChildOf<&TBCS::FFutureExp>}});
    return table;
}

void TBCS::WriteStream(MemoryStream& s) {
    TMobEvent::WriteStream(s);
    // Nothing here marks which value is which, so this order is the format; ReadStream must list
    // the same values in the same order.
    for (TUndoObject* value : std::initializer_list<TUndoObject*>{
             &FBCS, &FNumberScored, &FAppliesTo, &FResetBCS, &FFutureExp})
        value->WriteStream(s);
}

void TBCS::ReadStream(MemoryStream& s) {
    // The base part comes first, as in WriteStream; swapping them would misread all that follows.
    TMobEvent::ReadStream(s);
    for (TUndoObject* value : std::initializer_list<TUndoObject*>{
             &FBCS, &FNumberScored, &FAppliesTo, &FResetBCS, &FFutureExp})
        value->ReadStream(s);
}

}  // namespace verdane
