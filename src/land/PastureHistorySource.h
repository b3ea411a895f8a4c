#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

// One farm of the user's cloud account, as the growth histories need it.
struct PastureHistoryFarm {
    std::string Name;
    std::int32_t ID = 0;
};

// Where the pasture growth library fetches the cloud farms' growth histories. The cloud code
// implements it and registers it with a PastureHistorySourceScope; with none registered there
// is no farm list, so the histories stay unloaded.
class PastureHistorySource {
public:
    virtual ~PastureHistorySource() = default;
    // The user's farms, fetched from the server and merged into the cloud tree, in the cloud
    // farm list's order; nothing when either failed.
    virtual std::optional<std::vector<PastureHistoryFarm>> LoadFarms() = 0;
    // The service's reply of one farm's growth history; nothing when it was not sent (offline)
    // or failed (the source has shown its error).
    virtual std::optional<std::string> FetchHistory(const PastureHistoryFarm& farm) = 0;
};

// The source in force, or nullptr.
PastureHistorySource* RegisteredPastureHistorySource();

// Registers a source for its lifetime; the one before returns when it ends.
class PastureHistorySourceScope {
public:
    explicit PastureHistorySourceScope(PastureHistorySource& source);
    ~PastureHistorySourceScope();
    PastureHistorySourceScope(const PastureHistorySourceScope&) = delete;
    PastureHistorySourceScope& operator=(const PastureHistorySourceScope&) = delete;

private:
    PastureHistorySource* m_previous;
};

}  // namespace verdane
