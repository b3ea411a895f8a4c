#include "farm/QAIssueList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TQAIssueList::Info = RegisterClass<TQAIssueList>("TQAIssueList");

}  // namespace verdane
