// The cloud growth histories of a region: season sites from period codes, and the mean and range
// over the seasons.
#include "land/PGRegionList.h"
#include "land/PastureSite.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace verdane {

namespace {

constexpr std::uint8_t MeanStatus = 1;
constexpr std::uint8_t RangeStatus = 2;

struct HistoryRecord {
    std::int32_t PeriodCode = 0;
    float Value = 0.0f;
};

// from_chars does not skip leading blanks, so they are cut here. Text of blanks alone gives an
// empty view, which the number parser refuses.
std::string_view trimHistoryText(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Takes the whole text or fails: "12.5" is no period code, since reading an integer stops at the
// point. A number outside the range of T fails too. After a failure value may still have been
// changed, here to 12.
template <typename T>
bool parseHistoryNumber(std::string_view text, T& value) {
    text = trimHistoryText(text);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// A code of a month 1-12 and a third 1-3.
bool isHistoryPeriodCode(std::int32_t code) {
    if (code < 0) return false;
    // 2020123 leaves 123, which is month 12 and third 3. 2020130 would be month 13 and is refused.
    const std::int32_t rest = code % 1000;
    const std::int32_t month = rest / 10;
    const std::int32_t third = rest % 10;
    return month >= 1 && month <= 12 && third >= 1 && third <= 3;
}

}  // namespace

TPastureSite& TPGRegion::AddByCode(std::int32_t periodCode, float value) {
    // 2020031 splits into year 2020, month 3 and third 1. March belongs to the season begun the
    // July before, so its site is "2019-20", while 2020071 goes to "2020-21".
    const std::int32_t year = periodCode / 1000;
    const std::int32_t rest = periodCode - 1000 * year;
    const std::int32_t month = rest / 10;
    const std::int32_t third = rest - 10 * month;
    const std::int32_t seasonYear = month < 7 ? year - 1 : year;
    std::string name = std::to_string(seasonYear) + "-" + std::to_string(seasonYear + 1);
    // Nine characters mean two four-digit years, and the first two digits of the second are cut:
    // "2019-2020" becomes "2019-20". Names of another length keep both years whole.
    if (name.size() == 9) name.erase(5, 2);
    TPastureSite& site = FindOrCreateByName(name);
    site.SetCaption(Name() + " " + name);
    site.AddByCode(year, month, third, value);
    return site;
}

TPastureSite* TPGRegion::AddMean() {
    // Counted before Add, so that the new site is not averaged into itself.
    const int seasons = Count();
    if (seasons < 2) return nullptr;
    TPastureSite& mean = Add("Mean");
    mean.SetCaption(Name() + " Mean");
    mean.SetStatus(MeanStatus);
    for (int month = 1; month <= 12; ++month)
        for (int third = 1; third <= 3; ++third) {
            double total = 0.0;
            int count = 0;
            for (int i = 0; i < seasons; ++i) {
                TPastureSite& site = *GetSite(i);
                // Each third is divided by its own count, so a season without a value does not
                // pull the mean down: 20, 40 and a gap give 30, not 20. A third that no season has
                // is left unset.
                if (!site.HasData(month, third)) continue;
                total += site.GetByMonth(month, third);
                ++count;
            }
            if (count > 0) mean.SetByMonth(month, third, static_cast<float>(total / count));
        }
    return &mean;
}

TPastureSite* TPGRegion::AddSpread() {
    // A mean added earlier counts here as one more site. It lies between the bounds and equals the
    // average, so apart from rounding it changes nothing: 20, 40 and their mean 30 still give a
    // band of 20 to 40 around 30.
    const int earlier = Count();
    if (earlier < 2) return nullptr;
    TPastureSite& range = Add("Range");
    range.SetCaption(Name() + " Range");
    range.SetStatus(RangeStatus);
    for (int month = 1; month <= 12; ++month)
        for (int third = 1; third <= 3; ++third) {
            double total = 0.0;
            int count = 0;
            float low = 0.0f;
            float high = 0.0f;
            for (int i = 0; i < earlier; ++i) {
                TPastureSite& site = *GetSite(i);
                if (!site.HasData(month, third)) continue;
                const float value = site.GetByMonth(month, third);
                // The first value sets both bounds. Starting from the zeros would hold the low
                // bound at 0 for positive rates.
                low = count == 0 ? value : std::min(low, value);
                high = count == 0 ? value : std::max(high, value);
                total += value;
                ++count;
            }
            if (count == 0) continue;
            range.SetRangeByMonth(month, third, low, high);
            range.SetByMonth(month, third, static_cast<float>(total / count));
        }
    return &range;
}

bool TPGRegion::ParseXML(const std::string& text) {
    if (text.empty()) return true;
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return false;
    // Read and check every record before adding any.
    std::vector<HistoryRecord> records;
    // Declared outside the loop so that a field missing from a record keeps its last value. For
    // the first record that is the initial 0: a missing code is then refused as month 0, while a
    // missing value stands as 0.
    HistoryRecord record;
    for (pugi::xml_node item = document.document_element().first_child(); item;
         item = item.next_sibling()) {
        if (item.type() != pugi::node_element) continue;
        for (pugi::xml_node field = item.first_child(); field; field = field.next_sibling()) {
            if (field.type() != pugi::node_element) continue;
            // pugixml does not resolve namespaces, so the attribute is matched with its prefix as
            // written. Nil fields are passed over before parsing because their empty text would
            // fail as a number and refuse the whole reply.
            if (std::string_view(field.attribute("i:nil").value()) == "true") continue;
            const std::string_view name = field.name();
            if (name == "PeriodCode" && !parseHistoryNumber(field.child_value(), record.PeriodCode))
                return false;
            // from_chars also reads "inf" and "nan", and the finite test keeps these out of the
            // averages.
            if (name == "Value" && (!parseHistoryNumber(field.child_value(), record.Value) ||
                                    !std::isfinite(record.Value)))
                return false;
        }
        if (!isHistoryPeriodCode(record.PeriodCode)) return false;
        records.push_back(record);
    }
    for (const HistoryRecord& each : records) AddByCode(each.PeriodCode, each.Value);
    return true;
}

}  // namespace verdane
