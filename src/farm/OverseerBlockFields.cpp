/*
 * Stores a block's Overseer inputs, such as soil, climate, fertiliser and irrigation months, along
 * with spare numbers, and turns its coded values into text. The child table is the backbone: the
 * legacy read and write both walk it instead of naming fields, so its row order is also the order
 * of the stream. The text methods answer with an empty string for a value that is absent or out of
 * range.
 */
#include "farm/OverseerBlockFields.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "platform/rtl/FormatSettings.h"

namespace verdane {

const ClassInfo& TOverseerBlockFields::Info =
    RegisterClass<TOverseerBlockFields>("TOverseerBlockFields");

TOverseerBlockFields::TOverseerBlockFields(TUndoObject* parent)
    : TFarmObject(parent),
      m_futureIntegers{&FFutureInteger1, &FFutureInteger2, &FFutureInteger3, &FFutureInteger4,
                       &FFutureInteger5, &FFutureInteger6, &FFutureInteger7, &FFutureInteger8},
      m_futureSingles{&FFutureSingle1, &FFutureSingle2, &FFutureSingle3, &FFutureSingle4,
                      &FFutureSingle5, &FFutureSingle6, &FFutureSingle7, &FFutureSingle8,
                      &FFutureSingle9, &FFutureSingle10} {
    // These seven show one decimal; the remaining values keep the format they were built with.
    for (TMissingSingle* value :
         {&FTemperature, &FFertP, &FFertK, &FFertCa, &FFertMg, &FFertNa, &FFertS})
        value->SetFormat("0.0");
}

const ChildTable& TOverseerBlockFields::Children() {
    // Moving, inserting or removing a row changes the legacy body, and files already written would
    // then be read into the wrong fields.
    static const ChildTable table(
        TFarmObject::Children(),
        {{"KmFromCoast", 1, &ChildOf<&TOverseerBlockFields::FKmFromCoast>},
         {"Rainfall", 2, &ChildOf<&TOverseerBlockFields::FRainfall>},
         {"SoilOrder", 3, &ChildOf<&TOverseerBlockFields::FSoilOrder>},
         {"Temperature", 4, &ChildOf<&TOverseerBlockFields::FTemperature>},
         {"Topography", 5, &ChildOf<&TOverseerBlockFields::FTopography>},
         {"IrrigRate", 6, &ChildOf<&TOverseerBlockFields::FIrrigRate>},
         {"FertP", 7, &ChildOf<&TOverseerBlockFields::FFertP>},
         {"FertK", 8, &ChildOf<&TOverseerBlockFields::FFertK>},
         {"FertCa", 9, &ChildOf<&TOverseerBlockFields::FFertCa>},
         {"FertMg", 10, &ChildOf<&TOverseerBlockFields::FFertMg>},
         {"FertNa", 11, &ChildOf<&TOverseerBlockFields::FFertNa>},
         {"FertS", 12, &ChildOf<&TOverseerBlockFields::FFertS>},
         {"IrrigMonth1", 13, &ChildOf<&TOverseerBlockFields::FIrrigMonth1>},
         {"IrrigMonth2", 14, &ChildOf<&TOverseerBlockFields::FIrrigMonth2>},
         {"FutureInteger1", 15, &ChildOf<&TOverseerBlockFields::FFutureInteger1>},
         {"FutureInteger2", 16, &ChildOf<&TOverseerBlockFields::FFutureInteger2>},
         {"FutureInteger3", 17, &ChildOf<&TOverseerBlockFields::FFutureInteger3>},
         {"FutureInteger4", 18, &ChildOf<&TOverseerBlockFields::FFutureInteger4>},
         {"FutureInteger5", 19, &ChildOf<&TOverseerBlockFields::FFutureInteger5>},
         {"FutureInteger6", 20, &ChildOf<&TOverseerBlockFields::FFutureInteger6>},
         {"FutureInteger7", 21, &ChildOf<&TOverseerBlockFields::FFutureInteger7>},
         {"FutureInteger8", 22, &ChildOf<&TOverseerBlockFields::FFutureInteger8>},
         {"FutureSingle1", 23, &ChildOf<&TOverseerBlockFields::FFutureSingle1>},
         {"FutureSingle2", 24, &ChildOf<&TOverseerBlockFields::FFutureSingle2>},
         {"FutureSingle3", 25, &ChildOf<&TOverseerBlockFields::FFutureSingle3>},
         {"FutureSingle4", 26, &ChildOf<&TOverseerBlockFields::FFutureSingle4>},
         {"FutureSingle5", 27, &ChildOf<&TOverseerBlockFields::FFutureSingle5>},
         {"FutureSingle6", 28, &ChildOf<&TOverseerBlockFields::FFutureSingle6>},
         {"FutureSingle7", 29, &ChildOf<&TOverseerBlockFields::FFutureSingle7>},
         {"FutureSingle8", 30, &ChildOf<&TOverseerBlockFields::FFutureSingle8>},
         {"FutureSingle9", 31, &ChildOf<&TOverseerBlockFields::FFutureSingle9>},
         {"FutureSingle10", 32, &ChildOf<&TOverseerBlockFields::FFutureSingle10>}});
    return table;
}

// Codes count from 1: 1 gives "Allophanic", 13 gives "Ultic", and 0 or 14 gives an empty text. The
// position in the array is the stored code, so the names must keep their places.
std::string TOverseerBlockFields::SoilOrderText(int order) {
    static const char* const names[] = {"Allophanic", "Brown",    "Gley",   "Granular", "Melanic",
                                        "Organic",    "Oxidic",   "Pallic", "Podzols",  "Pumice",
                                        "Recent",     "Semiarid", "Ultic"};
    return order >= 1 && order <= 13 ? names[order - 1] : std::string();
}

std::string TOverseerBlockFields::SoilOrderAsString() const {
    // An absent order is caught here, before its value is used as a code.
    return FSoilOrder.Exists() ? SoilOrderText(FSoilOrder.Value()) : std::string();
}

std::string TOverseerBlockFields::TopographyAsString() const {
    static const char* const names[] = {"Flat", "Rolling", "Easy Hill", "Steep Hill"};
    const int v = FTopography.Value();
    // The existence test and the range test both come before the array is touched; 3 gives "Easy
    // Hill".
    return FTopography.Exists() && v >= 1 && v <= 4 ? names[v - 1] : std::string();
}

namespace {

std::string overseerLongMonth(const TMissingInteger& month) {
    // An absent month holds 0 and so shows nothing.
    const int v = month.Value();
    if (v < 1 || v > 12) return {};
    // Months count from 1 and the array from 0, so month 7 takes entry 6. The names come from the
    // current format settings and follow their language.
    return CurrentFormat().LongMonthNames[static_cast<std::size_t>(v - 1)];
}

}  // namespace

std::string TOverseerBlockFields::IrrigMonth1AsString() const {
    return overseerLongMonth(FIrrigMonth1);
}

std::string TOverseerBlockFields::IrrigMonth2AsString() const {
    return overseerLongMonth(FIrrigMonth2);
}

void TOverseerBlockFields::WriteStream(MemoryStream& s) {
    // Writing changes the object too: the flag is set to true first, so every body written says
    // that there are values.
    FAny.SetValue(true);
    FAny.WriteStream(s);
    // The children after "Name", in table order.
    const ChildTable& table = Children();
    // Row 0 is the inherited name, which this body leaves out; the loop takes in everything after
    // it.
    for (int i = 1; i < table.Count(); ++i) table.Row(i).Get(*this)->WriteStream(s);
}

// The flag is read in every version, but it does not decide whether the values follow; the file
// version alone does.
void TOverseerBlockFields::ReadStream(MemoryStream& s) {
    FAny.ReadStream(s);
    // Older bodies end after the flag, so reading on would consume bytes that belong to whatever
    // comes next. The fields keep the values they already had.
    if (ReadFileVersion() < 6368) return;
    const ChildTable& table = Children();
    // Must start at the same row as the loop in WriteStream, or every value would land one field
    // off.
    for (int i = 1; i < table.Count(); ++i) table.Row(i).Get(*this)->ReadStream(s);
}

}  // namespace verdane
