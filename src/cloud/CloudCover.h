#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TCloudConnect;
class TFarm;

// One pasture cover observation of the data linker. Dates are the computer's local time.
class TCloudCover {
public:
    std::int32_t ID = 0;
    std::int32_t SessionID = 0;
    // The service's paddock identity, kept on the plan's paddock under "DL".
    std::int32_t PaddockID = 0;
    std::string Category;
    double Date = 0.0;
    std::string Key;
    std::string Value;
    std::string TheLabel;
    double Updated = 0.0;
    std::string ProviderID;
    std::string ProviderName;

    std::int32_t DateInt() const;
    std::string PaddockIDAsString() const { return std::to_string(PaddockID); }
    // The value without blanks is not empty and holds only digits and full stops.
    bool IsNumeric() const;
    // The value as a number with a full stop; 0 when it is not numeric or does not convert.
    float AsFloat() const;
};

// The data linker's cover observations of one cloud farm, owned.
class TCloudCoverList {
public:
    // The cloud farm identity of the request.
    std::int32_t FarmID = 0;
    // Covers stored by the last ApplyToFarm.
    int Added = 0;
    // The cloud state's connection; not owned.
    TCloudConnect* Connect = nullptr;

    int Count() const { return static_cast<int>(m_items.size()); }
    TCloudCover& GetCover(int index) const { return *m_items.at(static_cast<std::size_t>(index)); }
    TCloudCover& Add();
    void Clear() { m_items.clear(); }
    // Non-empty provider names in order of first appearance, each once whatever its case, as
    // comma text.
    std::string Provider() const;
    int UniqueDateCount() const;

    // "paddocks/observations/<FarmID>/<covers updated>/<run start>/<day after run end>"; false
    // in training mode, with "dlcovers" off or when the request fails (the cloud error shown).
    bool LoadFromServer(TFarm& farm);
    // Empties the list, then appends an observation for each record of the reply; a reply that
    // does not parse keeps those read before the fault.
    void ReadReply(std::string_view reply);
    // One observation per paddock and day: the later Updated wins, the earlier on a tie.
    void KeepLatest();
    // Drops every observation whose AsFloat is 0 or less.
    void PurgeEmpties();
    // Stores the observations as measured covers on the working plan's paddocks linked by "DL",
    // a day before midday counting for the day before, then empties the list.
    void ApplyToFarm(TFarm& farm);

private:
    std::vector<std::unique_ptr<TCloudCover>> m_items;
};

// The comma text of provider names: each once (compared without case), empty ones left out;
// an item holding blanks, commas or quotes is quoted.
std::string DataLinkerProviderText(const std::vector<std::string>& names);
// A UTC XML date-time ("yyyy-mm-ddThh:nn:ss", fraction and "Z" or offset optional) as the
// computer's local time; 0 for a text that is not one.
double DataLinkerLocalTime(std::string_view xmlDateTime);

}  // namespace verdane
