/*
 * Registers the issue list's class and gives it a legacy body that is just a count of zero.
 */
#include "farm/QAIssueList.h"

#include "Common/ClassRegistry.h"
#include "farm/EmptyLegacyBody.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

const ClassInfo& TQAIssueList::Info = RegisterClass<TQAIssueList>("TQAIssueList");

void TQAIssueList::WriteStream(MemoryStream& s) { s.WriteInt32(0); }

void TQAIssueList::ReadStream(MemoryStream& s) { ReadEmptyCount(s); }

}  // namespace verdane
