#pragma once

#include "cloud/SJList.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TAggDiet;
class TCloudConnect;
class TDairy;
class TPlan;

// One named feed total of a group of animals.
class TAggFeed {
public:
    TAggFeed(TAggDiet& parent, std::string name) : Name(std::move(name)), m_parent(parent) {}
    void AddDM(float amount) { Total += amount; }
    // Total over the group's head count; 0 without heads.
    float GetPerHead() const;

    std::string Name;
    // kg DM summed over mobs.
    float Total = 0.0f;

private:
    TAggDiet& m_parent;
};

// The feed totals of one group of animals (milking or dry), in insertion order, and its heads.
class TAggDiet {
public:
    TAggFeed& Add(const std::string& name);
    void AddNumber(std::int32_t count) { Number += count; }
    void Clear();
    // The feed of that exact name, appended when missing.
    TAggFeed& GetByName(const std::string& name);
    int Count() const { return static_cast<int>(m_feeds.size()); }
    TAggFeed& GetFeed(int index) const { return *m_feeds.at(static_cast<std::size_t>(index)); }

    std::int32_t Number = 0;

private:
    std::vector<std::unique_ptr<TAggFeed>> m_feeds;
};

// The daily-intake document of a plan for the agricultural data platform: per day of the run
// range, the feed eaten and the feed offered per head of the milking and the dry cows.
class TVoruzuraJSON {
public:
    // The connection gives "user_id"; without one, the signed-in cloud user.
    explicit TVoruzuraJSON(const TCloudConnect* connect) : m_connect(connect) {}

    // Builds the document (the display range set to the run's first twelve months while it
    // runs, then restored). Mobs that are not dairy mobs are left out.
    void Build(TPlan& plan, std::int32_t fileID);
    // The document replacing the file whole; raises FileError.
    void SaveToFile(const std::string& fileName) const { Node.WriteToFile(fileName); }
    void SaveToStream(std::ostream& stream) const { Node.WriteToStream(stream); }
    std::string AsString() const { return Node.WriteToString(); }

    TSJRecord Node;
    // The mobs the cow model runs in some month of the run range; not owned.
    std::vector<TDairy*> Mobs;
    TAggDiet Milkers;
    TAggDiet Dries;

private:
    void addPass(TPlan& plan, const std::string& pass);

    const TCloudConnect* m_connect;
};

}  // namespace verdane
