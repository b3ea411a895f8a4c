#include "farm/OverseerBlockFields.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/OptionalValues.h"
#include "Common/UndoValues.h"

namespace verdane {

const ClassInfo& TOverseerBlockFields::Info =
    RegisterClass<TOverseerBlockFields>("TOverseerBlockFields");

namespace {

// Distance from the coast, rainfall, soil order, temperature, topography, irrigation rate, the
// six soil tests, the two irrigation months, eight spare whole numbers and ten spare quantities.
enum class OverseerInputKind { Single, Integer };
constexpr OverseerInputKind Quantity = OverseerInputKind::Single;
constexpr OverseerInputKind Whole = OverseerInputKind::Integer;
constexpr OverseerInputKind OverseerBlockInputs[] = {
    Quantity, Quantity, Whole,    Quantity, Whole,    Quantity, Quantity, Quantity,
    Quantity, Quantity, Quantity, Quantity, Whole,    Whole,    Whole,    Whole,
    Whole,    Whole,    Whole,    Whole,    Whole,    Whole,    Quantity, Quantity,
    Quantity, Quantity, Quantity, Quantity, Quantity, Quantity, Quantity, Quantity};

}  // namespace

void TOverseerBlockFields::WriteStream(MemoryStream& s) {
    TUndoBoolean written(nullptr);
    written.SetValue(true);
    written.WriteStream(s);
    for (const OverseerInputKind kind : OverseerBlockInputs) {
        if (kind == OverseerInputKind::Single)
            TMissingSingle(nullptr).WriteStream(s);
        else
            TMissingInteger(nullptr).WriteStream(s);
    }
}

void TOverseerBlockFields::ReadStream(MemoryStream& s) {
    TUndoBoolean written(nullptr);
    written.ReadStream(s);
    if (ReadFileVersion() < 6368) return;
    for (const OverseerInputKind kind : OverseerBlockInputs) {
        bool present = false;
        if (kind == OverseerInputKind::Single) {
            TMissingSingle input(nullptr);
            input.ReadStream(s);
            present = input.Exists();
        } else {
            TMissingInteger input(nullptr);
            input.ReadStream(s);
            present = input.Exists();
        }
        if (present) throw AbstractError();
    }
}

}  // namespace verdane
