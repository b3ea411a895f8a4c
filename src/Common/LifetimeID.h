#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <cstdint>

namespace verdane {

enum class TIDStatus : std::uint8_t { idsUnassigned = 0, idsInternal = 1 };

// The number of the signed-in cloud user, recorded as the creator of new identities. The cloud
// connection installs its source; 0 until then.
using CloudUserSource = std::int32_t (*)();
void SetCloudUserSource(CloudUserSource source);
std::int32_t CurrentCloudUserID();

// The identity of a stored model object: who created it, when, a GUID and a status. Owners give
// a new object a fresh identity and Clear it before reading, so an object read from a file
// without identities ends unassigned. Stored only in the tagged, JSON and XML forms.
class TLifetimeID : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TLifetimeID(TUndoObject* parent);
    // Starts as Clear leaves it, for an owner about to read its identity: drawing a GUID only
    // to clear it costs more than the rest of a small object's making.
    struct Unassigned {};
    TLifetimeID(TUndoObject* parent, Unassigned);
    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // A new GUID, status internal, created now by the current cloud user.
    void Initialise();
    void Clear();
    TIDStatus Status() const { return static_cast<TIDStatus>(FStatus.Value()); }
    void SetStatus(TIDStatus status) { FStatus.SetValue(static_cast<std::uint8_t>(status)); }
    TUndoInteger& CreatedBy() { return FCreatedBy; }
    TUndoDateTime& CreatedOn() { return FCreatedOn; }
    TUndoGUID& GUID() { return FGUID; }
    const TUndoGUID& GUID() const { return FGUID; }

    // A fresh identity for every lifetime identity in the subtree, not descending into
    // month-code series.
    static void InitialiseAll(TUndoObject& object);

private:
    TUndoInteger FCreatedBy;
    TUndoDateTime FCreatedOn;
    TUndoGUID FGUID;
    TUndoByte FStatus;
};

enum class TUIDSource : std::uint8_t { usNone = 0, usVerdane = 1, usExternal = 2 };

// The older identity held by crops: a GUID with its source, a modification date and a comment.
class TUniqueID : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TUniqueID(TUndoObject* parent)
        : TUndoObject(parent), FGUID(this), FModified(this), FSource(this), FComment(this) {}
    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TUndoGUID& GUID() { return FGUID; }
    TUndoDate& Modified() { return FModified; }
    TUndoString& Comment() { return FComment; }
    TUIDSource Source() const { return static_cast<TUIDSource>(FSource.Value()); }
    void SetSource(TUIDSource source) { FSource.SetValue(static_cast<std::uint8_t>(source)); }

private:
    TUndoGUID FGUID;
    TUndoDate FModified;
    TUndoByte FSource;
    TUndoString FComment;
};

}  // namespace verdane
