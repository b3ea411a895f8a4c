/*
 * Passes a pasture history request to the cloud: farms come from the function given at
 * construction, and each history is the unparsed reply of one request.
 */
#include "cloud/CloudPastureHistory.h"

#include "cloud/CloudConnect.h"
#include "cloud/CloudReply.h"
#include "platform/notify/WaitCursor.h"

#include <utility>

namespace verdane {

CloudPastureHistory::CloudPastureHistory(TCloudConnect& connect, FarmList farms)
    : m_connect(connect), m_farms(std::move(farms)) {}

std::optional<std::vector<PastureHistoryFarm>> CloudPastureHistory::LoadFarms() {
    if (m_connect.Offline() || !m_farms) return std::nullopt;
    return m_farms();
}

std::optional<std::string> CloudPastureHistory::FetchHistory(const PastureHistoryFarm& farm) {
    // Asked again for each farm, as a failure on an earlier one may have put the session offline.
    if (m_connect.Offline()) return std::nullopt;
    const WaitCursor busy;
    PrepareServiceRequest(m_connect,
                          "kpis/periodcodes/" + std::to_string(farm.ID) + "/PASTUREPOTGROWTH");
    std::string reply;
    if (m_connect.Get1(reply)) return reply;
    m_connect.DisplayErrorMessage();
    return std::nullopt;
}

}  // namespace verdane
