/*
 * Turns the stored region and district codes of a farm into names, and picks currency signs and
 * wording by region. Codes are indexes into fixed tables, and a district code has meaning only
 * together with its region, so changing the region clears the district. The region and district
 * fields carry label functions that lead back to the same lookups. The stream methods pass four
 * fields in a fixed order that writing and reading must share.
 */
#include "farm/FarmContext.h"

#include "Common/ClassRegistry.h"
#include "platform/rtl/MemoryStream.h"

#include <array>
#include <span>
#include <string_view>

namespace verdane {

const ClassInfo& TFarmContext::Info = RegisterClass<TFarmContext>("TFarmContext");

namespace {

// Indexed by the region code, so the order is part of saved data: WriteStream stores the region
// field, not its name. Codes 9 and 12 share a name, so a name does not lead back to one code.
constexpr std::array<std::string_view, TFarmContext::RegionCount> RegionNames = {
    "",
    "Northland",
    "Waikato",
    "Bay of Plenty",
    "Taranaki",
    "Lower North Island",
    "West Coast-Tasman",
    "Marlborough-Canterbury",
    "Otago-Southland",
    "International",
    "Australia",
    "UK",
    "International"};

// District lists as the table holds them: entry 0 is empty, and "*" stands for " City".
constexpr std::string_view Region1[] = {"",       "Far North",    "Whangarei",  "Kaipara",
                                        "Rodney", "North Shore*", "Waitakere*", "Auckland*"};
constexpr std::string_view Region2[] = {
    "",          "Manukau*",       "Papakura",      "Franklin", "Waikato",
    "Hamilton*", "Waipa",          "Otorohanga",    "Waitomo",  "Thames/Coromandel",
    "Hauraki",   "Matamata/Piako", "South Waikato", "Taupo",    "Ruapehu"};
constexpr std::string_view Region3[] = {"",         "Western Bay of Plenty",
                                        "Tauranga", "Rotorua",
                                        "Kawerau",  "Whakatane",
                                        "Opotiki",  "Gisborne",
                                        "Wairoa"};
constexpr std::string_view Region4[] = {"", "New Plymouth", "Stratford", "South Taranaki"};
constexpr std::string_view Region5[] = {"",
                                        "Wanganui",
                                        "Rangitikei",
                                        "Hastings",
                                        "Napier City",
                                        "Central Hawke's Bay",
                                        "Tararua",
                                        "Manawatu",
                                        "Palmerston North*",
                                        "Horowhenua",
                                        "Kapiti Coast",
                                        "Porirua City",
                                        "Upper Hutt*",
                                        "Lower Hutt*",
                                        "Wellington*",
                                        "Masterton",
                                        "Carterton",
                                        "South Wairarapa"};
constexpr std::string_view Region6[] = {"", "Tasman", "Buller", "Grey", "Westland"};
constexpr std::string_view Region7[] = {
    "",        "Nelson*",     "Marlborough",   "Kaikoura",
    "Hurunui", "Waimakariri", "Christchurch*", "Banks Peninsula",
    "Selwyn",  "Ashburton",   "Timaru",        "Mackenzie",
    "Waimate"};
constexpr std::string_view Region8[] = {"",       "Waitaki",       "Dunedin*",
                                        "Clutha", "Central Otago", "Queenstown/Lakes",
                                        "Gore",   "Invercargill",  "Southland"};
constexpr std::string_view Region11[] = {"", "England", "Scotland", "Wales", "Northern Ireland"};

// The span views a static table and stays valid. Regions without a list (0, 9, 10, 12) and unknown
// codes give an empty span, which DistrictCount reports as 0 and DistrictNameByIndex answers with
// an empty name.
std::span<const std::string_view> districtsOf(int region) {
    switch (region) {
        case 1:
            return Region1;
        case 2:
            return Region2;
        case 3:
            return Region3;
        case 4:
            return Region4;
        case 5:
            return Region5;
        case 6:
            return Region6;
        case 7:
            return Region7;
        case 8:
            return Region8;
        case 11:
            return Region11;
        default:
            return {};
    }
}

// The cast is unchecked, so this may be set only on a TUndoByte, as the constructor does with
// FRegion.
std::string regionLabel(const TUndoObject& sender) {
    return TFarmContext::RegionNameByIndex(static_cast<const TUndoByte&>(sender).Value());
}

// A district byte alone can't be named: code 2 is Whangarei in region 1 but Papakura in region 2.
// The region is reached through the parent, and a sender without a TFarmContext parent gets an
// empty label.
std::string districtLabel(const TUndoObject& sender) {
    const auto* context = dynamic_cast<const TFarmContext*>(sender.Parent());
    return context ? context->DistrictName() : std::string();
}

}  // namespace

TFarmContext::TFarmContext(TUndoObject* parent)
    : TUndoObject(parent),
      FCountry(this),
      FRegion(this),
      FDistrict(this),
      FGSTNumber(this),
      FIsReal(this) {
    FRegion.SetOnGetLabel(&regionLabel);
    FDistrict.SetOnGetLabel(&districtLabel);
}

const ChildTable& TFarmContext::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Region", 0, &ChildOf<&TFarmContext::FRegion>},
                                   {"District", 1, &ChildOf<&TFarmContext::FDistrict>},
                                   {"GSTNumber", 2, &ChildOf<&TFarmContext::FGSTNumber>},
                                   {"IsReal", 3, &ChildOf<&TFarmContext::FIsReal>},
                                   {"Country", 4, &ChildOf<&TFarmContext::FCountry>, false}});
    return table;
}

std::string TFarmContext::RegionNameByIndex(int region) {
    if (region < 0 || region >= RegionCount) return {};
    return std::string(RegionNames[static_cast<std::size_t>(region)]);
}

int TFarmContext::DistrictCount(int region) {
    return static_cast<int>(districtsOf(region).size());
}

// Region 1, district 5 holds "North Shore*" and answers "North Shore City"; region 4, district 4
// is past its four entries and answers an empty name.
std::string TFarmContext::DistrictNameByIndex(int region, int district) {
    const auto districts = districtsOf(region);
    if (district < 0 || district >= static_cast<int>(districts.size())) return {};
    std::string name(districts[static_cast<std::size_t>(district)]);
    // Entry 0 is an empty string, on which back() would be undefined.
    if (!name.empty() && name.back() == '*') {
        name.pop_back();
        name += " City";
    }
    return name;
}

// With 9 left out, "International" is offered once, by code 12. The range is not checked: 0 and
// codes beyond the table answer true, so the caller sets the bounds.
bool TFarmContext::IncludeRegion(int region, bool allowUK) {
    if (region == 9) return false;
    if (region == 11) return allowUK;
    return true;
}

void TFarmContext::SetRegion(std::uint8_t region) {
    // Setting the same region again must keep the district.
    if (region == FRegion.Value()) return;
    FRegion.SetValue(region);
    // The old code would index another region's list: 14 is Ruapehu in region 2 but lies past the
    // end of region 4.
    SetDistrict(0);
}

// Like the other wording methods, this tests only for region 11, so region 0 and Australia get the
// same answers as New Zealand.
std::string TFarmContext::DollarSign() const {
    return UK() ? "£" : "$";
}

std::string TFarmContext::CentSign() const {
    return UK() ? "p" : "c";
}

std::string TFarmContext::LabelWorks() const {
    return UK() ? "Slaughter" : "Works";
}

std::string TFarmContext::LabelTailing() const {
    return UK() ? "Count" : "Tailing";
}

std::string TFarmContext::GetLabelSupplement(bool plural) const {
    return std::string(UK() ? "Forage & Feed" : "Supplement") + (plural ? "s" : "");
}

std::string TFarmContext::GetLabelSchedule(bool plural) const {
    return std::string(UK() ? "Beef & Lamb Price" : "Schedule") + (plural ? "s" : "");
}

void TFarmContext::WriteStream(MemoryStream& s) {
    FRegion.WriteStream(s);
    FDistrict.WriteStream(s);
    FGSTNumber.WriteStream(s);
    FIsReal.WriteStream(s);
}

void TFarmContext::ReadStream(MemoryStream& s) {
    // Must mirror WriteStream field for field. The region goes straight into FRegion, not through
    // SetRegion, so reading it does not reset the district.
    FRegion.ReadStream(s);
    FDistrict.ReadStream(s);
    FGSTNumber.ReadStream(s);
    FIsReal.ReadStream(s);
}

}  // namespace verdane
