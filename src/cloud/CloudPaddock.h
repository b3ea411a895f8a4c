#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TCloudConnect;
class TCloudPaddockList;
class TFarm;
class TPaddock;
class TPastoralBlock;
class TPlan;

// One paddock the data linker gathered from an outside provider, with its match among the
// plan's pastoral blocks and paddocks.
class TCloudPaddock {
public:
    explicit TCloudPaddock(TCloudPaddockList* owner) : m_owner(owner) {}

    std::int32_t ID = 0;
    std::string Name;
    // Hectares.
    float Area = 0.0f;
    std::int32_t BlockID = 0;
    std::int32_t BlockType = 0;
    std::string BlockName;
    std::string ProviderID;
    std::string ProviderName;

    // A value above 2000 is square metres, anything else hectares.
    void SetArea1(float area) { Area = area > 2000.0f ? area / 10000.0f : area; }
    std::int32_t VdnBlock() const { return FVdnBlock; }
    // Also clears the paddock match.
    void SetVdnBlock(std::int32_t block) {
        FVdnBlock = block;
        FVdnPaddock = -1;
    }
    std::int32_t VdnPaddock() const { return FVdnPaddock; }
    void SetVdnPaddock(std::int32_t paddock) { FVdnPaddock = paddock; }
    bool Matched() const { return FVdnBlock >= 0 && FVdnPaddock >= 0; }
    // Light green when matched, yellow when not.
    TColor VdnPaddockColor() const;

    // The first paddock of the pastoral blocks whose "DL" identity is ID; true when found,
    // which becomes the match.
    bool FindByLinkID(TPlan& plan);
    // By names: within the last block of the trimmed block name, else in the first block that
    // has a fitting paddock. False (block 0, no paddock) when none fits.
    bool FindDefaultMatch(TPlan& plan);
    // The first paddock of the block (index VdnBlock) not matched by another incoming paddock
    // whose name fits: equal, equal without "Paddock" and "Pdk", or the same digits.
    bool MatchInBlock(const TPastoralBlock& block);
    // Area, trimmed name and the "DL" identity onto the paddock.
    void Apply(TPaddock& paddock) const;

private:
    // Which paddocks of the matched block other incoming paddocks already have.
    std::vector<bool> takenInBlock(int paddockCount) const;

    TCloudPaddockList* m_owner;
    std::int32_t FVdnBlock = 0;
    std::int32_t FVdnPaddock = -1;
};

// The data linker's incoming paddocks of one cloud farm, owned.
class TCloudPaddockList {
public:
    // The cloud farm identity of the request.
    std::int32_t FarmID = 0;
    // A count the caller resets before each load.
    int Added = 0;
    // The cloud state's connection; not owned.
    TCloudConnect* Connect = nullptr;

    int Count() const { return static_cast<int>(m_items.size()); }
    TCloudPaddock& GetPaddock(int index) const {
        return *m_items.at(static_cast<std::size_t>(index));
    }
    TCloudPaddock& Add();
    void Clear() { m_items.clear(); }
    // True for an empty list.
    bool AllMatched() const;
    // The first of the longest names.
    std::string LongestName() const;
    float TotalArea() const;
    // Non-empty provider names, each once whatever its case, in order of first appearance, as
    // comma text.
    std::string Provider() const;

    // "paddocks/paddocks/<FarmID>/<paddocks updated, UTC>"; false offline, in training mode,
    // with "dlcovers" off or when the request fails (the cloud error shown).
    bool LoadFromServer(TFarm& farm);
    // Empties the list, then appends a paddock for each record of the reply; a reply that does
    // not parse keeps those read before the fault.
    void ReadReply(std::string_view reply);
    // Matches the list to the working plan, asks the user through the data-linker dialogs,
    // updates matched paddocks and adds the others when accepted, then empties the list. True
    // when the user accepted (or nothing was asked).
    bool ApplyToFarm(TFarm& farm);

private:
    std::vector<std::unique_ptr<TCloudPaddock>> m_items;
};

}  // namespace verdane
