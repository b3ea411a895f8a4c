#pragma once

#include "Common/StoreObject.h"
#include "console/OperandSource.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {

// A named object answering a given type code.
class FakeObject : public TStoreObject {
public:
    FakeObject(char code, const std::string& name) : TStoreObject(nullptr), m_code(code) {
        SetName(name);
    }
    char Code() const override { return m_code; }

private:
    char m_code;
};

// A plan's lists built by hand: three blocks, two enterprises with two mobs and one mob, two
// species groups of which only the first holds enterprises, and two farm units.
// Units of each object: North in unit 1, Middle in none, South in both; Dairy and Herd in
// unit 2, Beef and Steers in unit 1, Heifers in none; the Dairy group in both.
class FakeOperandSource : public OperandSource {
public:
    explicit FakeOperandSource(bool withFarmUnits = true) {
        if (withFarmUnits) m_units = {"Home", "Runoff"};
        m_blocks = {add('B', "North", {0}, 2), add('B', "Middle", {}, 0),
                    add('B', "South", {0, 1}, 1)};
        m_enterprises = {add('E', "Dairy", {1}, 0), add('E', "Beef", {0}, 1)};
        m_mobs = {{add('M', "Herd", {1}, 0), add('M', "Heifers", {}, 1)},
                  {add('M', "Steers", {0}, 0)}};
        m_groups = {add('G', "Dairy cows", {0, 1}, 0), add('G', "Sheep", {0, 1}, 1)};
    }

    TStoreObject& Farm() const override { return m_farm; }
    int BlockCount() const override { return static_cast<int>(m_blocks.size()); }
    TStoreObject& GetBlock(int i) const override { return *m_blocks.at(i); }
    int EnterpriseCount() const override { return static_cast<int>(m_enterprises.size()); }
    TStoreObject& GetEnterprise(int i) const override { return *m_enterprises.at(i); }
    int MobCount(int e) const override { return static_cast<int>(m_mobs.at(e).size()); }
    TStoreObject& GetMob(int e, int i) const override { return *m_mobs.at(e).at(i); }
    int GroupCount() const override { return static_cast<int>(m_groups.size()); }
    TStoreObject& GetGroup(int i) const override { return *m_groups.at(i); }
    bool GroupAny(const TStoreObject& group) const override { return group.Name() != "Sheep"; }
    int FarmUnitCount() const override { return static_cast<int>(m_units.size()); }
    std::string FarmUnitName(int unit) const override {
        return unit >= 0 && unit < FarmUnitCount() ? m_units[unit] : "Whole Farm";
    }
    bool InUnit(const TStoreObject& object, int unit) const override {
        if (unit < 0) return true;
        const auto found = m_inUnits.find(&object);
        return found != m_inUnits.end() && found->second.count(unit) > 0;
    }
    // Blocks are owned by a list in another order than the display order.
    int OwnerPosition(const TStoreObject& object) const override {
        if (&object == &m_farm) return 0;
        const auto found = m_owner.find(&object);
        return found == m_owner.end() ? OperandSource::OwnerPosition(object) : found->second;
    }

private:
    TStoreObject* add(char code, const std::string& name, std::set<int> units, int owner) {
        m_objects.push_back(std::make_unique<FakeObject>(code, name));
        TStoreObject* object = m_objects.back().get();
        m_inUnits[object] = std::move(units);
        m_owner[object] = owner;
        return object;
    }

    mutable FakeObject m_farm{'F', "Hill"};
    std::vector<std::unique_ptr<FakeObject>> m_objects;
    std::vector<TStoreObject*> m_blocks;
    std::vector<TStoreObject*> m_enterprises;
    std::vector<std::vector<TStoreObject*>> m_mobs;
    std::vector<TStoreObject*> m_groups;
    std::vector<std::string> m_units;
    std::map<const TStoreObject*, std::set<int>> m_inUnits;
    std::map<const TStoreObject*, int> m_owner;
};

}  // namespace verdane::test
