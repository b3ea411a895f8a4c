#pragma once

#include "CloudConnectFixture.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"

namespace verdane::test {

// A mirror of one cloud farm, "Hill" (server ID 31), for the user 123, "Jo Bloggs": the farm list
// and the cache over a connection that has not gone online.
class CloudMirrorFixture : public CloudConnectFixture {
protected:
    CloudMirrorFixture() : connect(nullptr) {
        connect.SetUserID(123);
        cache.SetConnect(&connect);
        farms.SetConnect(&connect);
        farms.SetCache(&cache);
        farms.UserName = "Jo Bloggs";
        cloudFarm = farms.Add();
        cloudFarm->SetID(31);
        cloudFarm->SetName("Hill");
    }

    TCloudConnect connect;
    TCloudCache cache{nullptr};
    TCloudFarmList farms{nullptr};
    TCloudFarm* cloudFarm = nullptr;
};

}  // namespace verdane::test
