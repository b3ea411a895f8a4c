#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TMob;

enum class TResolveStatus : std::uint8_t {
    rsOffFarm = 0,
    rsFound = 1,
    rsNoFarm = 2,
    rsNoEnterprise = 3,
    rsNoMob = 4,
    rsNoEvent = 5,
    rsInactive = 6
};

// Whether a transfer counts as a sale or purchase: not at all, to or from another enterprise of
// the same farm, or to or from another farm.
enum class TResolveSaleStatus : std::uint8_t { rssNone = 0, rssInternal = 1, rssExternal = 2 };

class TResolveObject;
// Sets target to the object the link's name stands for, or to nullptr.
using TResolveEvent = std::function<void(TResolveObject& sender, TUndoObject*& target)>;

// One name of a transfer link (a farm, an enterprise, a mob or the counterpart event) with the
// object it stands for, looked up lazily through the lookup its event supplies and kept until
// the next touch. Only the name is stored.
class TResolveObject : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TResolveObject(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Name() const { return FName.Value(); }
    // An equal name changes nothing; another is stored and the target forgotten.
    void SetName(std::string_view name);
    void Clear();
    // Looks the target up once after a touch; without a lookup the current target is kept and
    // the link stays unresolved.
    TUndoObject* Target();
    void SetTarget(TUndoObject* target);
    bool Found() { return Target() != nullptr; }
    bool NotFound() { return !Found(); }
    bool Resolved() const { return FResolved; }
    void Touch();
    // An undo can take away the object the target points to (an event the run made after the
    // moment undone to): the target is looked up afresh.
    void Undo(double backTo) override;
    void SetOnGetTarget(TResolveEvent lookup) { FOnGetTarget = std::move(lookup); }

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    bool FResolved = false;
    TUndoString FName;
    TResolveEvent FOnGetTarget;
    TUndoObject* FTarget = nullptr;
};

// The counterpart of a transfer event, named by farm (empty: the event's own), enterprise
// (empty: the event's own) and mob, with the counterpart event found by matching. Owned by its
// transfer event, which supplies the four lookups and the prefix of the status texts. Reading
// the event link resolves the chain farm, enterprise, mob, event, each once per touch.
class TRemoteMob : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TRemoteMob(TUndoObject* parent);
    ~TRemoteMob() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TResolveObject& Farm() const { return *FFarm; }
    TResolveObject& Enterprise() const { return *FEnterprise; }
    TResolveObject& Mob() const { return *FMob; }
    TResolveObject& Event() const { return *FEvent; }
    // The mob owning the event that holds the link; nullptr when there is none.
    TMob* ParentMob() const { return FParentMob; }
    const std::string& Prefix() const { return FPrefix; }
    void SetPrefix(std::string_view prefix) { FPrefix = prefix; }

    // "[farm] enterprise: mob", each part only when named; "Off-Farm" when none is.
    std::string Name() const;
    // Splits a caption into the three names; the event link is touched.
    void SetName(std::string_view caption);
    bool OffFarm() const;
    // The farm link resolves, the event link does not, and the link is not off-farm.
    bool Orphan1();
    TResolveStatus Status();
    TResolveSaleStatus SaleStatus();
    std::string StatusAsString();
    bool Valued() { return SaleStatus() != TResolveSaleStatus::rssNone; }

    void Clear();
    void Touch();
    void Resolve();

    // The targets are forgotten after every read.
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    // The caption, as Windows-1252 text with a 32-bit length.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TResolveObject> FFarm;
    std::unique_ptr<TResolveObject> FEnterprise;
    std::unique_ptr<TResolveObject> FMob;
    std::unique_ptr<TResolveObject> FEvent;
    TMob* FParentMob = nullptr;
    std::string FPrefix;
};

}  // namespace verdane
