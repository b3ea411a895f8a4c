#include "reports/MonthlyReportFeeding.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TMonthlyReportFeed::Info = RegisterClass<TMonthlyReportFeed>("TMonthlyReportFeed");
const ClassInfo& TMonthlyReportFeedList::Info =
    RegisterClass<TMonthlyReportFeedList>("TMonthlyReportFeedList");
const ClassInfo& TMonthlyReportFeedMob::Info =
    RegisterClass<TMonthlyReportFeedMob>("TMonthlyReportFeedMob");
const ClassInfo& TMonthlyReportFeeding::Info =
    RegisterClass<TMonthlyReportFeeding>("TMonthlyReportFeeding");

// TMonthlyReportFeed ---------------------------------------------------------------------------

TMonthlyReportFeed::TMonthlyReportFeed(TUndoObject* parent)
    : TUndoObject(parent), FName(this), FIntake(std::make_unique<TUndoSingleList>(this)) {}

TMonthlyReportFeed::~TMonthlyReportFeed() = default;

const ChildTable& TMonthlyReportFeed::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Name", 0, &ChildOf<&TMonthlyReportFeed::FName>},
                                   {"Intake", 1, &ChildOf<&TMonthlyReportFeed::FIntake>}});
    return table;
}

bool TMonthlyReportFeed::Empty() const {
    for (int i = 0; i < FIntake->Count(); ++i)
        if (FIntake->GetItem(i) > 0.0f) return false;
    return true;
}

void TMonthlyReportFeed::WriteStream(MemoryStream& s) {
    FName.WriteStream(s);
    FIntake->WriteStream(s);
}

void TMonthlyReportFeed::ReadStream(MemoryStream& s) {
    FName.ReadStream(s);
    FIntake->ReadStream(s);
}

// TMonthlyReportFeedList -----------------------------------------------------------------------

TMonthlyReportFeedList::TMonthlyReportFeedList(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoList(parent, itemClass) {}

TMonthlyReportFeed* TMonthlyReportFeedList::AddFeed() {
    return static_cast<TMonthlyReportFeed*>(AddItem());
}

TMonthlyReportFeed* TMonthlyReportFeedList::GetFeed(int i) const {
    return static_cast<TMonthlyReportFeed*>(GetItem(i));
}

// TMonthlyReportFeedMob ------------------------------------------------------------------------

TMonthlyReportFeedMob::TMonthlyReportFeedMob(TUndoObject* parent)
    : TUndoObject(parent), FName(this), FFeeds(std::make_unique<TMonthlyReportFeedList>(this)) {}

TMonthlyReportFeedMob::~TMonthlyReportFeedMob() = default;

const ChildTable& TMonthlyReportFeedMob::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Name", 0, &ChildOf<&TMonthlyReportFeedMob::FName>},
                                   {"Feeds", 1, &ChildOf<&TMonthlyReportFeedMob::FFeeds>}});
    return table;
}

void TMonthlyReportFeedMob::WriteStream(MemoryStream& s) {
    FName.WriteStream(s);
    FFeeds->WriteStream(s);
}

void TMonthlyReportFeedMob::ReadStream(MemoryStream& s) {
    FName.ReadStream(s);
    FFeeds->ReadStream(s);
}

// TMonthlyReportFeeding ------------------------------------------------------------------------

TMonthlyReportFeeding::TMonthlyReportFeeding(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoList(parent, itemClass) {}

TMonthlyReportFeedMob* TMonthlyReportFeeding::AddMob() {
    return static_cast<TMonthlyReportFeedMob*>(AddItem());
}

TMonthlyReportFeedMob* TMonthlyReportFeeding::GetMob(int i) const {
    return static_cast<TMonthlyReportFeedMob*>(GetItem(i));
}

}  // namespace verdane
