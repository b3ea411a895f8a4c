#pragma once

#include "land/PastureHistorySource.h"

#include <functional>

namespace verdane {

class TCloudConnect;

// The growth histories of the user's cloud farms from the cloud service's key figures. The farm
// list comes from the cloud state (fetched from the server and merged into the mirror), through
// the function it gives; each history is one request over the connection (not owned). Register
// it with a PastureHistorySourceScope.
class CloudPastureHistory final : public PastureHistorySource {
public:
    using FarmList = std::function<std::optional<std::vector<PastureHistoryFarm>>()>;
    CloudPastureHistory(TCloudConnect& connect, FarmList farms);

    std::optional<std::vector<PastureHistoryFarm>> LoadFarms() override;
    // Online only: "kpis/periodcodes/<farm>/PASTUREPOTGROWTH"; a failure shows the cloud error,
    // which puts the session offline, so the farms after it are not asked.
    std::optional<std::string> FetchHistory(const PastureHistoryFarm& farm) override;

private:
    TCloudConnect& m_connect;
    FarmList m_farms;
};

}  // namespace verdane
