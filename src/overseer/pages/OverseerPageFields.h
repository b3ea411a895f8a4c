#pragma once

#include <functional>
#include <string>
#include <vector>

namespace verdane {

class TFrameProperties;
class TMissingInteger;
class TMissingSingle;
class TOverseerBlockFields;
class TPlan;

// One field of an Overseer property page as its widget shows it: a list (its items, choose
// only or accepting typed text) or a number or text field with its unit.
struct TOverseerPageField {
    enum class Kind { List, Text, Number };

    Kind FieldKind = Kind::Text;
    std::string Caption;
    std::vector<std::string> Items;
    bool ChooseOnly = false;
    std::string Suffix;
    int FieldWidth = 80;
    int Decimals = 0;
    // Shown under "Irrigation".
    bool Indented = false;
    // What the field shows; a number field shows nothing when its value is missing.
    std::string Text;
    bool IsMissing = false;
    double Value = 0;

    // The position of Text among the items; -1 when it matches none.
    int ItemIndex() const;
};

// The fields both pages share, in their order, and how each reaches the block's inputs.
struct TOverseerPageFields {
    TOverseerPageField edtRegion;
    TOverseerPageField edtTopography;
    TOverseerPageField edtKmFromCoast;
    TOverseerPageField edtRainfall;
    TOverseerPageField edtTemperature;
    TOverseerPageField edtIrrigRate;
    TOverseerPageField edtIrrigMonth1;
    TOverseerPageField edtIrrigMonth2;
    TOverseerPageField edtSoilOrder;
    TOverseerPageField edtFertP;
    TOverseerPageField edtFertK;
    TOverseerPageField edtFertCa;
    TOverseerPageField edtFertMg;
    TOverseerPageField edtFertNa;
    TOverseerPageField edtFertS;

    static constexpr const char* Label2 =
        "These fields exist to facilitate the Export to Overseer function.";
    static constexpr const char* Label1 =
        "Fields left blank will use properties from the template file.";

    // The fields top to bottom.
    std::vector<TOverseerPageField*> All();

    // After each refresh, so that the page's widget shows the fields again.
    std::function<void()> onContentChanged;
};

// The page's back panel sized for the fields and the two labels.
void OverseerPagePanel(TFrameProperties& page);

// The items of the shared lists.
std::vector<std::string> OverseerRegionItems();
std::vector<std::string> OverseerTopographyItems();
std::vector<std::string> OverseerMonthItems();
std::vector<std::string> OverseerSoilOrderItems();

// The block values of the list fields and the number fields, by the field's place in All().
TMissingInteger* OverseerListValue(TOverseerBlockFields& block, int field);
TMissingSingle* OverseerNumberValue(TOverseerBlockFields& block, int field);
// The display text of a list value of the block.
std::string OverseerListText(const TOverseerBlockFields& block, int field);

// The stored region of the plan from a list position: absent for 0 or none.
void SetOverseerRegion(TPlan& plan, int position);

}  // namespace verdane
