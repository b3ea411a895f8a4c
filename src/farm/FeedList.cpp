/*
 * Registers TFeedList with the class registry under its own name.
 */
#include "farm/FeedList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TFeedList::Info = RegisterClass<TFeedList>("TFeedList");

}  // namespace verdane
