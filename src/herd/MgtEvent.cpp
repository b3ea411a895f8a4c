/*
 * Stores a treatment as eight undoable values, reached by name and number through the child table
 * and written to the legacy stream in an order of its own. The stream order differs from the
 * table's: Batch is child 6 but comes last in the stream.
 */
#include "herd/MgtEvent.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"

namespace verdane {

const ClassInfo& TMgtEvent::Info = RegisterClass<TMgtEvent>("TMgtEvent", 'T');

TMgtEvent::TMgtEvent(TUndoObject* parent)
    : TMobEvent(parent),
      FBatch(this),
      FNumberTreated(this),
      FTreatment(this),
      FProduct(this),
      FRate(this),
      FCost(this),
      FIncome(this),
      FWithholdingDays(this) {}

const ChildTable& TMgtEvent::Children() {
    static const ChildTable table(
        TMobEvent::Children(), {{"Batch", 6, &ChildOf<&TMgtEvent::FBatch>},
                                {"NumberTreated", 7, &ChildOf<&TMgtEvent::FNumberTreated>},
                                {"Treatment", 8, &ChildOf<&TMgtEvent::FTreatment>},
                                {"Product", 9, &ChildOf<&TMgtEvent::FProduct>},
                                {"Rate", 10, &ChildOf<&TMgtEvent::FRate>},
                                {"Cost", 11, &ChildOf<&TMgtEvent::FCost>},
                                {"Income", 12, &ChildOf<&TMgtEvent::FIncome>},
                                {"WithholdingDays", 13, &ChildOf<&TMgtEvent::FWithholdingDays>}});
    return table;
}

std::string TMgtEvent::Caption() const {
    // "Drench" with 120 treated reads "Drench 120"; with neither set the caption is just
    // "Management".
    std::string caption = Treatment().empty() ? "Management" : Treatment();
    if (NumberTreated() > 0) caption += " " + std::to_string(NumberTreated());
    return caption;
}

void TMgtEvent::WriteStream(MemoryStream& s) {
    TMobEvent::WriteStream(s);
    // The order must stay the same as in ReadStream, since it reads the values back by position.
    for (TUndoObject* value :
         std::initializer_list<TUndoObject*>{&FNumberTreated, &FTreatment, &FProduct, &FRate,
                                             &FCost, &FIncome, &FWithholdingDays, &FBatch})
        value->WriteStream(s);
}

void TMgtEvent::ReadStream(MemoryStream& s) {
    TMobEvent::ReadStream(s);
    for (TUndoObject* value : std::initializer_list<TUndoObject*>{
             &FNumberTreated, &FTreatment, &FProduct, &FRate, &FCost, &FIncome, &FWithholdingDays})
        value->ReadStream(s);
    // A file of version 6311 or below ends the event without a batch; reading one there would
    // consume the bytes that follow.
    if (ReadFileVersion() > 6311) FBatch.ReadStream(s);
}

}  // namespace verdane
