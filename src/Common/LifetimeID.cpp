/*
 * Gives model objects an identity made of a GUID, a creation time, the creating user and a status,
 * each a child value that the tables list by name and number. An owner either gets a fresh
 * identity at construction or starts from the empty state and reads one in. The user number comes
 * from one source installed from outside and shared by all identities. A recursive walk renews the
 * lifetime identities below an object.
 */
#include "Common/LifetimeID.h"

#include "Common/ClassRegistry.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoList.h"
#include "platform/clock/Clock.h"

namespace verdane {

const ClassInfo& TLifetimeID::Info = RegisterClass<TLifetimeID>("TLifetimeID");
const ClassInfo& TUniqueID::Info = RegisterClass<TUniqueID>("TUniqueID");

namespace {

CloudUserSource g_cloudUserSource = nullptr;

// The cast is not checked, so this routine may be installed only on byte values, as the
// constructor does with FStatus. A status other than 0 or 1 gets an empty label.
std::string statusLabel(const TUndoObject& sender) {
    switch (static_cast<const TUndoByte&>(sender).Value()) {
        case 0:
            return "Unassigned";
        case 1:
            return "Internal";
        default:
            return {};
    }
}

}  // namespace

void SetCloudUserSource(CloudUserSource source) {
    g_cloudUserSource = source;
}

std::int32_t CurrentCloudUserID() {
    // Without a source the creator is 0, the same number that Clear leaves.
    return g_cloudUserSource ? g_cloudUserSource() : 0;
}

TLifetimeID::TLifetimeID(TUndoObject* parent) : TLifetimeID(parent, Unassigned{}) {
    // A new identity is no change to the owner: the owner is itself being made.
    SuppressGuard quiet(*this);
    Initialise();
}

TLifetimeID::TLifetimeID(TUndoObject* parent, Unassigned)
    : TUndoObject(parent), FCreatedBy(this), FCreatedOn(this), FGUID(this), FStatus(this) {
    FStatus.SetOnGetLabel(&statusLabel);
}

const ChildTable& TLifetimeID::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"CreatedBy", 0, &ChildOf<&TLifetimeID::FCreatedBy>},
                                   {"CreatedOn", 1, &ChildOf<&TLifetimeID::FCreatedOn>},
                                   {"GUID", 2, &ChildOf<&TLifetimeID::FGUID>},
                                   {"Status", 3, &ChildOf<&TLifetimeID::FStatus>}});
    return table;
}

void TLifetimeID::Initialise() {
    FGUID.MakeUnique();
    SetStatus(TIDStatus::idsInternal);
    FCreatedOn.SetValue(Now());
    FCreatedBy.SetValue(CurrentCloudUserID());
}

void TLifetimeID::Clear() {
    FGUID.Clear();
    SetStatus(TIDStatus::idsUnassigned);
    FCreatedOn.SetValue(0);
    FCreatedBy.SetValue(0);
}

void TLifetimeID::InitialiseAll(TUndoObject& object) {
    if (auto* id = dynamic_cast<TLifetimeID*>(&object)) {
        // The walk ends at an identity and does not go on into its fields.
        id->Initialise();
        return;
    }
    if (auto* list = dynamic_cast<TUndoList*>(&object)) {
        for (int i = 0; i < list->Count(); ++i) InitialiseAll(*list->GetItem(i));
        return;
    }
    // Has to come before the generic walk below, because a series raises an error when asked for
    // its child count.
    if (dynamic_cast<TUndoMonthly*>(&object)) return;
    const int n = object.ChildCount();
    for (int i = 0; i < n; ++i)
        if (TUndoObject* child = object.GetChild(i)) InitialiseAll(*child);
}

const ChildTable& TUniqueID::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"GUID", 0, &ChildOf<&TUniqueID::FGUID>},
                                   {"Source", 1, &ChildOf<&TUniqueID::FSource>},
                                   {"Modified", 2, &ChildOf<&TUniqueID::FModified>},
                                   {"Comment", 3, &ChildOf<&TUniqueID::FComment>}});
    return table;
}

}  // namespace verdane
