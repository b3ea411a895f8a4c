#pragma once

#include <cstdint>
#include <functional>

namespace verdane {

class TEnterpriseList;
class TMob;
class TPastoralBlock;
class TPlan;
enum class TSpecies : std::uint8_t;

// Walks of a plan's tree. Each reads the lists' counts again at every step, as a hand-written
// loop over them does, so a visit may add to the list it walks.

// Every mob of every enterprise, enterprise by enterprise, each enterprise's mobs in order.
void ForEachMob(const TEnterpriseList& enterprises, const std::function<void(TMob&)>& visit);
void ForEachMob(TPlan& plan, const std::function<void(TMob&)>& visit);
// Whether test holds for some mob, in the order of ForEachMob; stops at the first that does.
bool AnyMob(const TEnterpriseList& enterprises, const std::function<bool(TMob&)>& test);
bool AnyMob(TPlan& plan, const std::function<bool(TMob&)>& test);
// Every mob of the enterprises of one species, in the order of ForEachMob.
void ForEachMobOfSpecies(const TEnterpriseList& enterprises, TSpecies species,
                         const std::function<void(TMob&)>& visit);

// Every pastoral block of the plan, in list order.
void ForEachPastoralBlock(TPlan& plan, const std::function<void(TPastoralBlock&)>& visit);
// Whether test holds for some pastoral block; stops at the first that does.
bool AnyPastoralBlock(TPlan& plan, const std::function<bool(TPastoralBlock&)>& test);

}  // namespace verdane
