/*
 * Holds the generic tree behind a project file: objects own their fields and children, and each
 * field has an old and a new value stored as text. The typed getters convert that text on demand
 * and fall back to a neutral value when it does not parse. Lookups by name serve both reading and
 * filling, while AddToStringList prints the tree recursively from the new values.
 */
#include "overseer/OverseerObject.h"

#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"

namespace verdane {

namespace {

// Table positions count from 1. The count must equal the table's length, as the pointer no longer
// carries it.
const char* overseerTableText(const char* const* table, int count, int value) {
    return value >= 1 && value <= count ? table[value - 1] : "";
}

}  // namespace

// Drops at most one quote from each end, independently. The second emptiness test covers a value
// that is a single quote.
std::string TOverseerSubField::AsString() const {
    std::string_view value = FValue;
    if (!value.empty() && value.front() == '\'') value.remove_prefix(1);
    if (!value.empty() && value.back() == '\'') value.remove_suffix(1);
    return std::string(value);
}

// Text that is not an integer reads as 0, so a caller cannot tell it from a real zero.
std::int32_t TOverseerSubField::AsInteger() const {
    int value = 0;
    return TryStrToInt(FValue, value) ? value : 0;
}

// The decimal separator is the one in the current format settings, not a fixed character.
double TOverseerSubField::AsFloat() const {
    double value = 0.0;
    return TryStrToFloat(FValue, value, CurrentFormat().DecimalSeparator) ? value : 0.0;
}

// FFormat decides how many decimals survive, since only the formatted text is kept.
void TOverseerSubField::SetAsFloat(double value) {
    FValue = FormatFloat(FFormat, value);
}

// Case does not count: "True" and "TRUE" are true, anything else, such as "1" or empty text, is
// false.
bool TOverseerSubField::AsBoolean() const {
    return SameText(FValue, "TRUE");
}

// Puts back the quotes the loader removed: the name "Notes" with the quoted value abc gives "Notes
// = 'abc'". FQuoted belongs to the field, so it applies to the old and the new value alike.
std::string TOverseerSubField::ValuePair() const {
    const bool quoted = FParent && FParent->FQuoted;
    const std::string value = quoted ? "'" + FValue + "'" : FValue;
    if (!FParent || FParent->FName.empty()) return "  " + value;
    return FParent->FName + " = " + value;
}

// Unlike the breed tables, a number outside 1 to 4 gives "?" and not an empty string.
std::string TOverseerSubField::TopographyString() const {
    static const char* const names[] = {"Flat", "Rolling", "Easy Hill", "Steep Hill"};
    const int v = AsInteger();
    return v >= 1 && v <= 4 ? names[v - 1] : "?";
}

std::string TOverseerSubField::SheepBreedString() const {
    static const char* const names[] = {"Breeding Ewes (mixed age)",
                                        "Breeding Ewes",
                                        "Hoggets",
                                        "Hoggets (lambing)",
                                        "Ewes (non breeding)",
                                        "Lambs (weaned)",
                                        "Lambs (female and castrated)",
                                        "Lambs (male)",
                                        "Wethers",
                                        "Rams (mixed age)"};
    return overseerTableText(names, 10, AsInteger());
}

std::string TOverseerSubField::BeefBreedString() const {
    static const char* const names[] = {"Breeding Cows (mixed age)",
                                        "Breeding Cows",
                                        "Breeding Heifers",
                                        "Cows (non breeding)",
                                        "Calves (weaned)",
                                        "Calves (female)",
                                        "Calves (male)",
                                        "Heifers",
                                        "Steers",
                                        "Bulls",
                                        "High growth Heifers",
                                        "High growth Steers",
                                        "High growth Bulls",
                                        "Dairy (MA cows pregnant)",
                                        "Dairy (pregnant)",
                                        "Dairy (heifers)"};
    return overseerTableText(names, 16, AsInteger());
}

std::string TOverseerSubField::DeerBreedString() const {
    static const char* const names[] = {"Breeding Hinds (mixed age)",
                                        "Breeding Hinds",
                                        "Breeding Replacements",
                                        "Hinds (non breeding)",
                                        "Fawns (weaned)",
                                        "Fawns (female)",
                                        "Fawns (male)",
                                        "Stags (mature)",
                                        "Stags"};
    return overseerTableText(names, 9, AsInteger());
}

TOverseerObject::~TOverseerObject() {
    Clear();
}

// The reference stays valid as more fields are added, because the list holds pointers; ClearFields
// ends its life.
TOverseerField& TOverseerObject::AddField() {
    FFields.push_back(std::make_unique<TOverseerField>());
    return *FFields.back();
}

void TOverseerObject::ClearFields() {
    while (!FFields.empty()) FFields.pop_back();
}

// Destroys the last child first, and each child clears its own subtree in its destructor.
void TOverseerObject::ClearChildren() {
    while (!FChildren.empty()) FChildren.pop_back();
}

void TOverseerObject::Clear() {
    ClearFields();
    ClearChildren();
}

// Ignores case and returns the first match, so a later field of the same name is never reached.
// Null when there is none.
TOverseerField* TOverseerObject::GetFieldByName(std::string_view name) const {
    for (const auto& field : FFields)
        if (SameText(field->FName, name)) return field.get();
    return nullptr;
}

// A new field goes after the existing ones and has only its name set.
TOverseerField& TOverseerObject::FindOrCreateByName(std::string_view name) {
    if (TOverseerField* found = GetFieldByName(name)) return *found;
    TOverseerField& field = AddField();
    field.FName = name;
    return field;
}

// The format is given only to a field created here; one that came from a template keeps its own.
TOverseerField& TOverseerObject::FindOrCreateByName1(std::string_view name,
                                                     std::string_view format) {
    if (TOverseerField* found = GetFieldByName(name)) return *found;
    TOverseerField& field = FindOrCreateByName(name);
    field.FOld.FFormat = format;
    field.FNew.FFormat = format;
    return field;
}

// Reads the old value, so a change made through FNew does not show here. A missing field gives 0.
std::int32_t TOverseerObject::GetIntByName(std::string_view name) const {
    const TOverseerField* field = GetFieldByName(name);
    return field ? field->FOld.AsInteger() : 0;
}

std::string TOverseerObject::GetStringByName(std::string_view name) const {
    const TOverseerField* field = GetFieldByName(name);
    return field ? field->FOld.AsString() : std::string();
}

void TOverseerObject::writeFields(std::vector<std::string>& list, const std::string& margin) const {
    for (const auto& field : FFields) list.push_back(margin + field->FNew.ValuePair());
}

// Prints the "object" line, the fields, the children and "end", each level two blanks deeper.
// Fields always precede children, wherever they stood in the text that was read.
void TOverseerObject::AddToStringList(std::vector<std::string>& list, const std::string& margin) {
    list.push_back(margin + "object " + FCaption);
    writeFields(list, margin + "  ");
    for (const auto& child : FChildren) child->AddToStringList(list, margin + "  ");
    list.push_back(margin + "end");
}

}  // namespace verdane
