#pragma once

#include "Common/UndoObject.h"
#include "model/Stability.h"

#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace verdane {

struct ClassInfo;
class TFarmData;
class TMob;
class TMobList;
struct TMobRunOptions;

// The mobs linked to one mob by ageing, transfers or calf destinations, which the herd run runs
// together, pass after pass, until what they pass to one another stops changing. Owned by the
// root of open farms (its parent), whose flags it reads; not stored. The list does not own its
// mobs and holds those of the last BuildAroundMob; its order is the run order of a pass. Every
// part of the model reports differences into the cluster's stability tracker.
class TMobCluster : public TUndoObject {
public:
    // What a pass does with each mob; TMob::RunMob unless a test puts in another (an empty step
    // puts RunMob back).
    using TRunStep = std::function<void(TMob& mob, const TMobRunOptions& options)>;

    static const ClassInfo& Info;
    explicit TMobCluster(TUndoObject* parent);
    ~TMobCluster() override;

    TStability& Stability() { return FStability; }
    TFarmData* FarmData() const;

    void Clear();
    int Count() const { return static_cast<int>(m_mobs.size()); }
    TMob* GetMob(int index) const;
    bool Includes(const TMob* mob) const { return m_members.count(mob) > 0; }

    // Clears the list and gathers the mob and, until nothing more joins, every mob linked to
    // it: each member's links are followed once, the earliest member first, so a mob that
    // joins upstream has its own links followed before the members behind it.
    void BuildAroundMob(TMob* mob);
    // Adds the mobs directly linked to the mob: downstream ones always, at the end; upstream
    // ones at the front, and only while their results are out of date.
    void AddLinkedMobs(TMob* mob);
    // Runs the members to stability. Every member's whole-mob list is running and its change
    // notice suppressed until the end, whatever happens; a failed pass leaves every member's
    // list not intact and the exception passes on.
    void RunMobs();
    // The passes the last RunMobs ran.
    int PassCount() const { return m_passCount; }

    void SetRunStep(TRunStep step) { m_runStep = std::move(step); }

private:
    void addDownstream(TMob* mob);
    void addUpstream(TMob* mob);
    // The mobs of every open farm's working plan whose transfers out go to each mob.
    const std::vector<TMob*>& transferSourcesOf(const TMob* mob);
    // The mobs of the list whose matings send calves to each mob by the list's loose finder.
    const std::vector<TMob*>& calfSourcesOf(const TMobList& list, const TMob* mob);
    void runPasses();
    // Step 5 of the run: the diets of the cow-model thirds take the run's largest intakes.
    // Answers whether a diet changed.
    bool writeBackIntakes();
    // The last step, for every member; answers the first exception it met.
    std::exception_ptr finish(bool succeeded, const std::unordered_set<const TMob*>& suppressed);

    TStability FStability;
    std::vector<TMob*> m_mobs;
    std::unordered_set<const TMob*> m_members;
    TRunStep m_runStep;
    int m_passCount = 0;
    // A member joined while its whole-mob results were intact. A fill running during the run
    // waits on it; unless such a member joined, whose results that fill may have read before
    // the run changed them, it has read nothing of the members yet and reads their new results
    // after the run, so the run's touches of those results leave it to end intact.
    bool m_joinedIntact = false;
    // Link indexes of one BuildAroundMob.
    bool m_transferIndexBuilt = false;
    std::unordered_map<const TMob*, std::vector<TMob*>> m_transferSources;
    std::unordered_map<const TMobList*, std::unordered_map<const TMob*, std::vector<TMob*>>>
        m_calfSources;
};

}  // namespace verdane
