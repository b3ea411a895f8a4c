/*
 * Splits a transfer counterpart's caption into farm, enterprise and mob names, and works out from
 * lookups on them whether the counterpart is found and whether the transfer counts as a sale. Each
 * link keeps its target behind a resolved flag; a new name, a read or an undo drops it, and the
 * next Target call runs the lookup again. The lookups have to be set before a status is asked for,
 * since a link with neither lookup nor target counts as not found.
 */
#include "farm/RemoteMob.h"

#include "Common/ClassRegistry.h"
#include "farm/Farm.h"
#include "herd/Mob.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TResolveObject::Info = RegisterClass<TResolveObject>("TResolveObject");
const ClassInfo& TRemoteMob::Info = RegisterClass<TRemoteMob>("TRemoteMob");

namespace {

constexpr std::string_view OffFarmCaption = "Off-Farm";

// The text with its first `count` characters removed; empty when it has no more.
std::string_view dropFirst(std::string_view text, std::size_t count) {
    // substr throws when the start lies past the end. For "[A]" the caller drops 4 characters of
    // 3, as no space follows the bracket, and gets an empty text.
    return count >= text.size() ? std::string_view() : text.substr(count);
}

}  // namespace

// TResolveObject ----------------------------------------------------------------------------------

TResolveObject::TResolveObject(TUndoObject* parent) : TUndoObject(parent), FName(this) {
    Touch();
}

const ChildTable& TResolveObject::Children() {
    static const ChildTable table{{"Name", 0, &ChildOf<&TResolveObject::FName>}};
    return table;
}

void TResolveObject::SetName(std::string_view name) {
    if (name == FName.Value()) return;
    FName.SetValue(name);
    Touch();
}

void TResolveObject::Clear() {
    SetName("");
    // SetName returns early when the name is already empty, so this drops a target held under an
    // empty name.
    Touch();
}

TUndoObject* TResolveObject::Target() {
    if (!FResolved && FOnGetTarget) {
        FOnGetTarget(*this, FTarget);
        // A lookup that gives nullptr counts as resolved too and is not repeated until the next
        // touch. The flag is set only after the lookup, so a lookup must not ask its own sender
        // for the target, or it would call itself without end.
        FResolved = true;
    }
    return FTarget;
}

void TResolveObject::SetTarget(TUndoObject* target) {
    FTarget = target;
    FResolved = true;
}

void TResolveObject::Touch() {
    FResolved = false;
    FTarget = nullptr;
}

void TResolveObject::Undo(double backTo) {
    TUndoObject::Undo(backTo);
    // Touching after the base call also drops a target looked up while the undo was running.
    Touch();
}

void TResolveObject::WriteStream(MemoryStream& s) {
    FName.WriteStream(s);
}

void TResolveObject::ReadStream(MemoryStream& s) {
    FName.ReadStream(s);
    // The name was read straight into FName, past SetName and its touch, so the old target has to
    // be dropped here.
    Touch();
}

// TRemoteMob --------------------------------------------------------------------------------------

TRemoteMob::TRemoteMob(TUndoObject* parent)
    : TUndoObject(parent),
      FFarm(std::make_unique<TResolveObject>(this)),
      FEnterprise(std::make_unique<TResolveObject>(this)),
      FMob(std::make_unique<TResolveObject>(this)),
      FEvent(std::make_unique<TResolveObject>(this)) {
    // Searched for once, at construction, so the parent passed in must already be linked to its
    // mob.
    FParentMob = GetAncestor<TMob>();
}

TRemoteMob::~TRemoteMob() = default;

const ChildTable& TRemoteMob::Children() {
    static const ChildTable table{{"Farm", 0, &ChildOf<&TRemoteMob::FFarm>},
                                  {"Enterprise", 1, &ChildOf<&TRemoteMob::FEnterprise>},
                                  {"Mob", 2, &ChildOf<&TRemoteMob::FMob>},
                                  {"Event", 3, &ChildOf<&TRemoteMob::FEvent>}};
    return table;
}

std::string TRemoteMob::Name() const {
    std::string caption;
    if (const std::string farm = FFarm->Name(); !farm.empty()) caption += "[" + farm + "] ";
    if (const std::string enterprise = FEnterprise->Name(); !enterprise.empty())
        caption += enterprise + ": ";
    caption += FMob->Name();
    return caption.empty() ? std::string(OffFarmCaption) : caption;
}

// Positions past the end of the text read as empty parts, so any caption splits safely.
void TRemoteMob::SetName(std::string_view caption) {
    if (caption == Name()) return;
    FFarm->SetName("");
    FEnterprise->SetName("");
    FMob->SetName("");
    // The counterpart event is found from the three names and is not part of the caption, so its
    // target is dropped while its name stays.
    FEvent->Touch();
    if (caption == OffFarmCaption) return;
    std::string_view rest = caption;
    // For "[Hill] Beef: Cows" the bracket is at 5, so the farm is the 4 characters from 1 and the
    // rest starts at 7. In "Beef: Cows" the colon is at 4, which leaves "Beef" as the enterprise
    // and "Cows", from 6, as the mob.
    if (const std::size_t bracket = rest.find(']'); bracket != std::string_view::npos) {
        // With the bracket at 0, bracket - 1 would wrap round to the largest size and take in the
        // whole rest, so positions 0 and 1 both give an empty farm.
        FFarm->SetName(bracket > 1 ? rest.substr(1, bracket - 1) : std::string_view());
        rest = dropFirst(rest, bracket + 2);
    }
    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        FEnterprise->SetName(rest.substr(0, colon));
        rest = dropFirst(rest, colon + 2);
    }
    FMob->SetName(rest);
}

bool TRemoteMob::OffFarm() const {
    return FFarm->Name().empty() && FEnterprise->Name().empty() && FMob->Name().empty();
}

bool TRemoteMob::Orphan1() {
    return FFarm->Found() && FEvent->NotFound() && !OffFarm();
}

TResolveStatus TRemoteMob::Status() {
    const TUndoObject* holder = FParentMob ? static_cast<const TUndoObject*>(FParentMob) : this;
    const auto* own = dynamic_cast<const TFarm*>(FindFarm(holder));
    // Tested before the NotFound calls because those run the lookups: while the own farm is
    // inactive, a link to a named farm is reported without being resolved.
    if (own && !own->Active() && !FFarm->Name().empty()) return TResolveStatus::rsInactive;
    if (OffFarm()) return TResolveStatus::rsOffFarm;
    // Tested from the farm down to the event, so the status names the first link that fails; a
    // missing farm hides a missing mob.
    if (FFarm->NotFound()) return TResolveStatus::rsNoFarm;
    if (FEnterprise->NotFound()) return TResolveStatus::rsNoEnterprise;
    if (FMob->NotFound()) return TResolveStatus::rsNoMob;
    if (FEvent->NotFound()) return TResolveStatus::rsNoEvent;
    return TResolveStatus::rsFound;
}

TResolveSaleStatus TRemoteMob::SaleStatus() {
    switch (Status()) {
        case TResolveStatus::rsOffFarm:
        case TResolveStatus::rsNoEnterprise:
        case TResolveStatus::rsNoMob:
        case TResolveStatus::rsNoEvent:
            return TResolveSaleStatus::rssNone;
        case TResolveStatus::rsNoFarm:
            // A farm that is not found still makes the transfer external, whereas a missing
            // enterprise, mob or event makes it no sale at all.
            return TResolveSaleStatus::rssExternal;
        case TResolveStatus::rsFound:
        case TResolveStatus::rsInactive:
            break;
    }
    // From here the names decide: "[Hill] Beef: Cows" is external, "Beef: Cows" internal and
    // "Cows" alone no sale. An inactive status always has a farm name and so ends as external.
    if (!FFarm->Name().empty()) return TResolveSaleStatus::rssExternal;
    if (!FEnterprise->Name().empty()) return TResolveSaleStatus::rssInternal;
    return TResolveSaleStatus::rssNone;
}

std::string TRemoteMob::StatusAsString() {
    const TResolveStatus status = Status();
    std::string text;
    switch (status) {
        case TResolveStatus::rsOffFarm:
        case TResolveStatus::rsFound:
            break;
        case TResolveStatus::rsNoFarm:
            text = "Farm not loaded";
            break;
        case TResolveStatus::rsNoEnterprise:
            text = "Enterprise not found";
            break;
        case TResolveStatus::rsNoMob:
            text = "Mob not found";
            break;
        case TResolveStatus::rsNoEvent:
            text = "Event not found";
            break;
        case TResolveStatus::rsInactive:
            text = "Not resolved (inactive)";
            break;
    }
    // Off-farm and found leave the text empty, and the test keeps the prefix from standing there
    // alone.
    if (!text.empty() && !FPrefix.empty() && status != TResolveStatus::rsInactive)
        text = FPrefix + " " + text;
    return text;
}

void TRemoteMob::Clear() {
    for (TResolveObject* link : {FFarm.get(), FEnterprise.get(), FMob.get(), FEvent.get()})
        link->Clear();
}

void TRemoteMob::Touch() {
    for (TResolveObject* link : {FFarm.get(), FEnterprise.get(), FMob.get(), FEvent.get()})
        link->Touch();
}

void TRemoteMob::Resolve() {
    FEvent->Target();
}

void TRemoteMob::ReadStream2(MemoryStream& s) {
    TUndoObject::ReadStream2(s);
    Touch();
}

char TRemoteMob::ReadJSON(MemoryStream& s) {
    const char end = TUndoObject::ReadJSON(s);
    Touch();
    return end;
}

void TRemoteMob::WriteStream(MemoryStream& s) {
    // Converted before it is measured, since the length counts the bytes written: "é" takes two
    // bytes in UTF-8 but one in Windows-1252.
    const std::string bytes = Utf8ToCp1252(Name());
    s.WriteInt32(static_cast<std::int32_t>(bytes.size()));
    s.Write(bytes);
}

void TRemoteMob::ReadStream(MemoryStream& s) {
    const std::int32_t length = s.ReadInt32();
    // Cast to an unsigned size, a negative length would turn into a huge byte count, so it is
    // refused first.
    if (length < 0) throw StreamReadError();
    SetName(Cp1252ToUtf8(s.ReadBytes(static_cast<std::size_t>(length))));
    // SetName leaves the targets alone when the caption read equals the current one, so they are
    // dropped here in either case.
    Touch();
}

}  // namespace verdane
