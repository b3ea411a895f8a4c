/*
 * Keeps one process-wide list of named callbacks and runs them in two passes, by kind. Registering
 * appends to the list, and both the run and the name listing walk it in that order.
 */
#include "platform/rtl/ProcessState.h"

#include <stdexcept>
#include <utility>

namespace verdane {
namespace {

struct RegisteredReset {
    std::string name;
    ProcessStateReset reset;
    ProcessStateResetOrder order;
};

// Built on first use, so registrations from other files' static initialisers find it whatever
// the order those run in.
std::vector<RegisteredReset>& registeredResets() {
    static std::vector<RegisteredReset> resets;
    return resets;
}

}  // namespace

bool RegisterProcessStateReset(const char* name, ProcessStateReset reset,
                               ProcessStateResetOrder order) {
    auto& resets = registeredResets();
    for (const RegisteredReset& entry : resets) {
        // Checked before the push, so a duplicate name throws and leaves the list unchanged.
        if (entry.name == name)
            throw std::logic_error(std::string("Reset registered twice: ") + name);
    }
    resets.push_back({name, reset, order});
    return true;
}

void ResetAllProcessState() {
    for (const ProcessStateResetOrder order :
         {ProcessStateResetOrder::FreesObjects, ProcessStateResetOrder::ResetsValues}) {
        // Registered as value A, object B, value C, they run B, A, C. A reset must not register
        // another, since growing the vector would invalidate this loop.
        for (const RegisteredReset& entry : registeredResets()) {
            if (entry.order == order) entry.reset();
        }
    }
}

std::vector<std::string> ProcessStateResetNames() {
    std::vector<std::string> names;
    for (const RegisteredReset& entry : registeredResets()) names.push_back(entry.name);
    return names;
}

}  // namespace verdane
