#include "farm/FeedWedge.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TFeedWedge::Info = RegisterClass<TFeedWedge>("TFeedWedge");

void TFeedWedge::Touch() {}

}  // namespace verdane
