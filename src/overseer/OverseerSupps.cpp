/*
 * Turns the plan's bought supplements into Overseer supplement items and supplies the names of
 * their categories and types. Constructing TOverseerSupps loads the user's own supplement names
 * from a file, and UpdateFromVerdane looks for each feed there before it falls back on the feed's
 * own category and type. WriteToFields then replaces the object's content with one child per row,
 * so it needs UpdateFromVerdane to have run. Categories and types count from 1, the lists behind
 * them from 0.
 */
#include "overseer/OverseerSupps.h"

#include "dairy/Feed.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Plan.h"
#include "model/FeedMeasure.h"
#include "platform/folders/KnownFolders.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/FileIO.h"

#include <filesystem>
#include <system_error>

namespace verdane {

namespace {

// The outer index is category - 1 and the inner one type - 1, so the order of both levels fixes
// the numbers. Category 8 has no entry, as its names come from the user's list.
const std::vector<std::vector<std::string>>& suppTypeNames() {
    static const std::vector<std::vector<std::string>> types = {
        {"Pasture Hay Good", "Pasture Hay Avg.", "Pasture Hay Poor", "Lucerne Hay Good",
         "Lucerne Hay Avg.", "Lucerne Hay Poor"},
        {"Pasture Silage Good", "Pasture Silage Avg.", "Pasture Silage Poor", "Baleage",
         "Maize Silage", "Cereal Silage", "Triticale Silage", "Lucerne Silage",
         "Barley Milky Dough Silage"},
        {"Barley Straw", "Wheat Straw", "Oat Straw", "Ryegrass Straw", "Pea Straw", "Corn Stover"},
        {"Barley Grain", "Wheat Grain", "Oats Grain", "Maize Grain", "Peas", "Soya Meal"},
        {"Annual Ryegrass", "Turnips", "Kale", "Rape", "Oats Leafy", "Oats Milky Dough", "Sorghum",
         "Japanese Millet", "Maize Greenfeed", "Sulla"},
        {"Potatoes", "Onions", "Cabbage", "Carrots", "Kiwifruit", "Squash", "Apples",
         "Apples Pomace", "Grape Pomace", "Citrus Pulp"},
        {"Brewers Grain", "Bran", "Pollard", "Avonfeed", "Lucerne Meal", "Molasses", "Palm Kernel",
         "Canola", "Copra", "Cottonseed Meal", "Fish Meal", "Proliq"},
    };
    return types;
}

std::string suppTrimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void TOverseerUserSuppList::LoadFromFile() {
    LoadFromFile(KnownFolderPath(KnownFolder::Documents) + "/o5custdb.dat");
}

void TOverseerUserSuppList::LoadFromFile(const std::string& path) {
    FList.clear();
    std::error_code error;
    // A missing file is a normal case and leaves the list empty. The error code keeps a failed
    // check from throwing.
    if (!std::filesystem::exists(path, error)) return;
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    std::string text(bytes.begin(), bytes.end());
    // A UTF-8 byte order mark is removed; text without one is taken as code page 1252 and
    // converted. Either way the names are UTF-8 when IndexByName compares them.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    else
        text = Cp1252ToUtf8(text);
    LoadFromText(text);
}

void TOverseerUserSuppList::LoadFromText(const std::string& text) {
    FList.clear();
    static const std::string key = "SuppName =";
    std::size_t start = 0;
    while (start < text.size()) {
        // Either character ends a line, so CR LF yields an extra empty line, which is skipped
        // because it lacks the key.
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t at = line.find(key);
        if (at == std::string::npos) continue;
        std::string name = line.substr(at + key.size());
        // Removes every single quote, also one inside the name. The line "SuppName = 'Oat Mix'"
        // leaves " Oat Mix" here and "Oat Mix" after trimming.
        std::erase(name, '\'');
        auto supp = std::make_unique<TOverseerUserSupp>();
        supp->FName = suppTrimmed(name);
        // Added even when the name is empty, because the position in the list becomes the saved
        // type number and a dropped entry would shift those after it.
        FList.push_back(std::move(supp));
    }
}

// Case and blanks have to match exactly. With duplicate names the first one is found; -1 means
// none.
int TOverseerUserSuppList::IndexByName(std::string_view name) const {
    for (std::size_t i = 0; i < FList.size(); ++i)
        if (FList[i]->FName == name) return static_cast<int>(i);
    return -1;
}

void TOverseerSupp::SetSuppCat(std::int32_t category) {
    // A type belongs to its category, so a change of category returns it to 1. Type 9 of the
    // silages, for example, would lie beyond the six straws. Callers therefore set the category
    // first and the type after it.
    if (category != FSuppCat) FSuppType = 1;
    FSuppCat = category;
}

void TOverseerSupp::WriteToFields(TOverseerObject& item) const {
    item.FCaption = "TFarmSuppItemV5";
    item.FindOrCreateByName("SuppCat").FNew.SetAsInteger(FSuppCat);
    item.FindOrCreateByName("SuppType").FNew.SetAsInteger(FSuppType);
    item.FindOrCreateByName1("Amount", "0.0").FNew.SetAsFloat(FBought);
    item.FindOrCreateByName("DryWeight").FNew.SetAsBoolean(true);
    item.FindOrCreateByName("suppindestin").FNew.SetAsInteger(1);
    item.FindOrCreateByName("AnimalType").FNew.SetAsInteger(FAnimalType);
}

TOverseerSupps::TOverseerSupps(TOverseerObject* parent) : TOverseerObject(parent) {
    FCaption = "TFarmSuppV5";
    // Loaded before any update, since UpdateFromVerdane searches this list and does not read the
    // file itself.
    FSuppDB.LoadFromFile();
}

TOverseerSupps::~TOverseerSupps() {
    ClearSupps();
}

void TOverseerSupps::ClearSupps() {
    while (!FList.empty()) FList.pop_back();
}

void TOverseerSupps::UpdateFromVerdane(TPlan& plan) {
    ClearSupps();
    TSupplementList& supplements = plan.Supps();
    for (int i = 0; i < supplements.Count(); ++i) {
        TSupplement& supplement = *supplements.GetSupp(i);
        const TFeed* feed = supplement.Feed();
        // Supplements without a feed, milk feeds and, below, those with nothing bought in the
        // display range get no row.
        if (!feed || feed->IsMilk()) continue;
        const float bought = supplement.Periods().Display().BoughtInclAuto();
        if (bought <= 0.0f) continue;
        auto supp = std::make_unique<TOverseerSupp>();
        supp->FName = feed->Name();
        supp->FBought = feed->UnitsToMeasure(bought, 0, TFeedMeasure::fmTDM);
        // Points at the plan's own supplement, so it may be used only while that supplement
        // exists.
        supp->FSupp = &supplement;
        // The user's list comes first, so a feed named there is saved as user defined whatever its
        // own category. A match at index 2 gives category 8, type 3.
        if (const int k = FSuppDB.IndexByName(feed->Name()); k >= 0) {
            supp->SetSuppCat(8);
            supp->FSuppType = k + 1;
        } else {
            supp->SetSuppCat(feed->OverseerCategory());
            supp->FSuppType = feed->OverseerType();
        }
        supp->FAnimalType = plan.OverseerAnimalTypeFedTo(feed);
        FList.push_back(std::move(supp));
    }
}

void TOverseerSupps::WriteToFields() {
    // Drops the fields and children already there, so that saving twice does not write the items
    // twice.
    Clear();
    for (const auto& supp : FList) supp->WriteToFields(AddChild<TOverseerObject>());
}

std::string TOverseerSupps::CatName(int category) {
    static const char* const names[] = {"Hay",
                                        "Silages",
                                        "Straws",
                                        "Grains/Pulses",
                                        "GreenFeeds",
                                        "Veges/Hort Products",
                                        "Process Byproducts",
                                        "User Defined"};
    return category >= 1 && category <= 8 ? names[category - 1] : std::string();
}

// 0 for an unknown category, which also makes TypeName refuse every type of it.
int TOverseerSupps::TypeCount(int category) const {
    if (category == 8) return FSuppDB.Count();
    if (category < 1 || category > 7) return 0;
    return static_cast<int>(suppTypeNames()[static_cast<std::size_t>(category - 1)].size());
}

std::string TOverseerSupps::TypeName(int category, int type) const {
    // This one test covers both numbers and so guards the indexing below. Category 4 has six
    // types: type 6 gives "Soya Meal", type 7 an empty text.
    if (type < 1 || type > TypeCount(category)) return {};
    if (category == 8) return FSuppDB.Supp(type - 1).FName;
    return suppTypeNames()[static_cast<std::size_t>(category - 1)]
                          [static_cast<std::size_t>(type - 1)];
}

// Types 1 to 6 have a name; any other number gives an empty text.
std::string TOverseerSupps::AnimalTypeName(int type) {
    static const char* const names[] = {"Dairy", "Sheep",           "Beef",
                                        "Deer",  "Other Non-Dairy", "Dairy Replacements"};
    return type >= 1 && type <= 6 ? names[type - 1] : std::string();
}

}  // namespace verdane
