#include "farm/CloudInfo.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TCloudInfo::Info = RegisterClass<TCloudInfo>("TCloudInfo");

TCloudInfo::TCloudInfo(TUndoObject* parent)
    : TLaterBody<TUndoObject>(parent),
      FFarmID(this),
      FModelID(this),
      FMonthCode(this),
      FStatus(this),
      FIsMonitoring(this),
      FIsCloud(this),
      FPricesUpdated(this) {}

}  // namespace verdane
