/*
 * Keeps a plan's farm units: their names, colours, icons and order, and what must follow when one
 * is added, deleted or read. TFarmletData owns both the list and the whole-farm unit, and blocks
 * and mobs refer to a unit by its position in that list. Deleting a unit therefore walks the
 * plan's blocks and mobs to adjust their positions, and CanDelete makes the same walk to see
 * whether the unit is in use. Tagged and JSON reads run with changes suppressed, then put back the
 * whole-farm unit's fixed name and colour and report one change.
 */
#include "farm/FarmletData.h"

#include "Common/ClassRegistry.h"
#include "Common/VerdanePalette.h"
#include "farm/Allocation.h"
#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "farm/TreeViewUtil.h"
#include "farm/UnitIntake.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/Color.h"

#include <array>

namespace verdane {

// The letters are the ones Code() returns; case alone tells a unit ('U') from the data that holds
// the units ('u').
const ClassInfo& TFarmlet::Info = RegisterClass<TFarmlet>("TFarmlet", 'U');
const ClassInfo& TFarmletList::Info = RegisterClass<TFarmletList>("TFarmletList");
const ClassInfo& TFarmletData::Info = RegisterClass<TFarmletData>("TFarmletData", 'u');

namespace {

// Brightness measure from 0 (black) to 765 (white). ColorToRGB comes first because a system colour
// has no channels of its own to read.
int channelSum(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return GetRValue(rgb) + GetGValue(rgb) + GetBValue(rgb);
}

// Keeps the first character of each word, each "&" and each digit: "Hill and Flat" becomes "Hill &
// Flat" and gives "H&F", while "Farmlet 12" gives "F12".
std::string abbreviationOf(std::string name) {
    // The search resumes 3 characters on, just past the " & " put in.
    for (std::size_t at = name.find(" and "); at != std::string::npos;
         at = name.find(" and ", at + 3))
        name.replace(at, 5, " & ");
    std::string abbrev;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i == 0 || name[i - 1] == ' ' || c == '&' || (c >= '0' && c <= '9')) abbrev += c;
    }
    return abbrev;
}

// Every block of the plan, of every kind: pastoral, forestry, other.
template <class Visit>
void forEachBlock(TPlan& plan, Visit visit) {
    // The walk has no group count to go by: it ends at the first index for which GetByIndex
    // returns null.
    for (int group = 0; TBlockGroup* blocks = plan.Blocks().GetByIndex(group); ++group) {
        TBlockList& list = blocks->List();
        for (int i = 0; i < list.Count(); ++i) visit(*list.GetBlock(i));
    }
}

}  // namespace

// TFarmlet ----------------------------------------------------------------------------------------

TFarmlet::TFarmlet(TUndoObject* parent)
    : TFarmObject(parent),
      FColor(this),
      FAbbrev(this),
      FIntake(std::make_unique<TUnitIntake>(this)),
      FTreeViewUtil(std::make_unique<TTreeViewUtil>(*this)),
      FLifetimeID(this),
      FShowSpecies(this),
      FShowBlockGroups(this) {}

TFarmlet::~TFarmlet() = default;

// The table is built once, on the first call, and extends the base class's entries. FShowSpecies
// is listed under the name "ShowStockGroups", so a search for the field's name alone misses its
// entry.
const ChildTable& TFarmlet::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Color", 1, &ChildOf<&TFarmlet::FColor>},
                                   {"Abbrev", 2, &ChildOf<&TFarmlet::FAbbrev>},
                                   {"Intake", 3, &ChildOf<&TFarmlet::FIntake>},
                                   {"LifetimeID", 4, &ChildOf<&TFarmlet::FLifetimeID>},
                                   {"ShowStockGroups", 5, &ChildOf<&TFarmlet::FShowSpecies>},
                                   {"ShowBlockGroups", 6, &ChildOf<&TFarmlet::FShowBlockGroups>}});
    return table;
}

std::string TFarmlet::Name() const {
    if (FIsWholeFarm) {
        // Without a TFarm above it the whole-farm unit also reads as unnamed, just as when farm
        // units are hidden.
        const auto* farm = dynamic_cast<const TFarm*>(Farm());
        if (!farm || !farm->ShowFarmlets()) return {};
    }
    return TFarmObject::Name();
}

void TFarmlet::SetName(std::string_view name) {
    // Compared with the stored name, since Name() can read as empty for the whole-farm unit.
    // Setting the same name again leaves an abbreviation given through SetAbbrev as it is.
    if (name == FName.Value()) return;
    TFarmObject::SetName(name);
    // An empty name is stored, but the abbreviation of the previous name stays.
    if (name.empty()) return;
    FAbbrev.SetValue(abbreviationOf(std::string(name)));
}

std::string TFarmlet::Abbrev() const {
    const std::string stored = FAbbrev.Value();
    if (!stored.empty()) return stored;
    // Name() rather than the stored name, so a whole-farm unit with no abbreviation stays blank
    // while farm units are hidden and gives "W" while they are shown.
    const std::string name = Name();
    return name.empty() ? std::string() : name.substr(0, 1);
}

std::string TFarmlet::Caption() const {
    return DisplayName();
}

void TFarmlet::SetColor(TColor color) {
    if (color == Color()) return;
    FColor.SetValue(static_cast<std::int32_t>(color));
    FBitmapIntact = false;
}

TColor TFarmlet::HeaderColor() const {
    return FIsWholeFarm ? clInactiveCaption : Color();
}

TColor TFarmlet::TreeColor() const {
    return LightenColor(Color(), 60);
}

TColor TFarmlet::TextColor() const {
    // Moves away from the unit's own brightness so the two stay distinct: 0xDBCDBF sums to 219 +
    // 205 + 191 = 615 and is darkened, 0x404040 sums to 192 and is lightened.
    return channelSum(Color()) >= 250 ? DarkenColor(Color(), 60) : LightenColor(Color(), 60);
}

TColor TFarmlet::ContrastColor() const {
    if (FIsWholeFarm) return clBlack;
    return channelSum(Color()) >= 250 ? DarkenColor(Color(), 50) : LightenColor(Color(), 50);
}

// Returns a reference to the cached icon, whose pixels are replaced when the next call after a
// colour change redraws it.
const Bitmap& TFarmlet::GetBitmap() {
    if (FBitmapIntact) return FBitmap;
    FBitmap = Bitmap(14, 12);
    BitmapCanvas canvas(FBitmap);
    canvas.brush().Style = BrushStyle::Solid;
    canvas.brush().Color = FIsWholeFarm ? LightenColor(Color(), 40) : Color();
    canvas.pen().Style = PenStyle::Solid;
    canvas.pen().Width = 1;
    canvas.pen().Color = ContrastColor();
    canvas.rectangle({0, 0, 14, 12});
    const auto line = [&canvas](int x1, int y1, int x2, int y2) {
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    };
    // Row 7 is the horizon. The path after it climbs from the left edge to a peak at (4, 2) and
    // comes down to (7, 5).
    line(0, 7, 13, 7);
    canvas.moveTo(0, 6);
    canvas.lineTo(4, 2);
    canvas.lineTo(7, 5);
    // Each of these rows starts one pixel further right and ends one sooner than the row below it
    // (6 to 13, 7 to 12, 8 to 11), which stacks them into a second rise.
    line(6, 6, 13, 6);
    line(7, 5, 12, 5);
    line(8, 4, 11, 4);
    FBitmapIntact = true;
    return FBitmap;
}

TFarmletData* TFarmlet::Data() const {
    // The cast is there only because GetAncestor is called on a non-const object; nothing is
    // changed.
    return const_cast<TFarmlet*>(this)->GetAncestor<TFarmletData>();
}

// The result is -1 for a unit with no unit data above it too, so -1 alone does not prove that this
// is the whole-farm unit.
int TFarmlet::SelfIndex() const {
    if (FIsWholeFarm) return -1;
    const TFarmletData* data = Data();
    return data ? data->IndexOf(this) : -1;
}

void TFarmlet::Touch() {
    FIntake->Touch();
}

bool TFarmlet::CanDelete() const {
    if (FIsWholeFarm) return false;
    const TFarmletData* data = Data();
    // The last unit has to stay, because the list must hold at least one.
    if (!data || data->Count() <= 1) return false;
    TPlan* plan = GetParentPlan(const_cast<TFarmlet*>(this));
    // With no plan there are no blocks or mobs to check.
    if (!plan) return true;
    const int self = SelfIndex();
    bool inUse = false;
    // The walk cannot stop early, but once a user is found the || skips the remaining allocation
    // lookups.
    forEachBlock(
        *plan, [&](TBlock& block) { inUse = inUse || block.Allocation().All().GetIncludes(self); });
    ForEachMob(*plan,
               [&](TMob& mob) { inUse = inUse || mob.Allocation().All().GetIncludes(self); });
    return !inUse;
}

void TFarmlet::ReadStream(MemoryStream& s) {
    // Cleared before the base class reads, so the identity held until now does not outlast the
    // read. The other two readers do the same.
    FLifetimeID.Clear();
    TFarmObject::ReadStream(s);
}

void TFarmlet::ReadStream2(MemoryStream& s) {
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
}

char TFarmlet::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TFarmObject::ReadJSON(s);
}

// TFarmletList ------------------------------------------------------------------------------------

TFarmletList::TFarmletList(TUndoObject* parent) : TFarmList(parent, &TFarmlet::Info) {}

TUndoObject* TFarmletList::AddItem() {
    // Picked before the unit is added, so that only the units already there count as using a
    // colour.
    const TColor color = NextColor();
    auto* unit = static_cast<TFarmlet*>(TFarmList::AddItem());
    // SetName also fills in the abbreviation: "Farmlet 2" gets "F2".
    unit->SetName(UniqueName("Farmlet"));
    unit->SetColor(color);
    Change();
    return unit;
}

void TFarmletList::DeleteItem(int index) {
    // From here on index is the position the unit used to have. With units 0 to 3 and index 1, the
    // former units 2 and 3 are now 1 and 2, and the blocks and mobs must follow.
    TFarmList::DeleteItem(index);
    TPlan* plan = GetParentPlan(this);
    if (!plan) return;
    // Every block kind starts in a unit and counts in its area, not only pastoral blocks.
    forEachBlock(*plan, [index](TBlock& block) { block.AdjustForUnitDeletion(index); });
    ForEachMob(*plan, [index](TMob& mob) { mob.AdjustForUnitDeletion(index); });
}

TUndoObject* TFarmletList::CreateItemForRead(MemoryStream&, bool) {
    // Calls the base class directly, passing by this class's AddItem and the name and colour it
    // would choose.
    return TFarmList::AddItem();
}

TFarmlet* TFarmletList::GetUnit(int index) const {
    return static_cast<TFarmlet*>(GetItem(index));
}

TColor TFarmletList::NextColor() const {
    static constexpr std::array<TColor, 7> colors = {0x0080FF, 0xFFBA75, 0x61D366, 0xFF80FF,
                                                     0x7DFFFF, 0x8080FF, 0xC9DA34};
    // The scan starts from the first colour each time, so the colour of a deleted unit is handed
    // out again. Once all seven are taken, further units share the last one.
    for (const TColor color : colors) {
        bool used = false;
        for (int i = 0; i < Count() && !used; ++i) used = GetUnit(i)->Color() == color;
        if (!used) return color;
    }
    return colors.back();
}

// TFarmletData ------------------------------------------------------------------------------------

TFarmletData::TFarmletData(TUndoObject* parent) : TFarmObject(parent) {
    // Clears FCreating when the constructor is left, by an exception as well, so Creating() is
    // still true while the first unit is added below.
    struct CreatingReset {
        bool& flag;
        ~CreatingReset() { flag = false; }
    } reset{FCreating};
    FList = std::make_unique<TFarmletList>(this);
    FWholeFarm = std::make_unique<TFarmlet>(this);
    FWholeFarm->SetColor(WholeFarmColor);
    FWholeFarm->SetName("Whole Farm");
    // Has to follow SetName, which has just stored "WF" as the abbreviation.
    FWholeFarm->SetAbbrev("");
    FWholeFarm->SetIsWholeFarm(true);
    FImagesIntact = false;
    EnsureAtLeastOneUnitExists();
}

TFarmletData::~TFarmletData() = default;

const ChildTable& TFarmletData::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"WholeFarm", 1, &ChildOf<&TFarmletData::FWholeFarm>},
                                   {"List", 2, &ChildOf<&TFarmletData::FList>}});
    return table;
}

TFarmlet* TFarmletData::GetUnit(int index) const {
    // This also makes GetUnit(-1) the counterpart of SelfIndex() for the whole-farm unit.
    if (index < 0 || index >= Count()) return FWholeFarm.get();
    return FList->GetUnit(index);
}

void TFarmletData::EnsureAtLeastOneUnitExists() {
    if (!FList->Any()) FList->AddItem();
}

void TFarmletData::Clear() {
    // Count() is 0 afterwards and GetUnit gives the whole-farm unit for every index, until a unit
    // is added or EnsureAtLeastOneUnitExists is called.
    FList->Clear();
}

void TFarmletData::TouchAll() {
    for (int i = 0; i < Count(); ++i) FList->GetUnit(i)->Touch();
}

void TFarmletData::TouchTreeViewUtils() {
    // Starts at -1 to take in the whole-farm unit, which TouchAll and ResetTempMass leave out.
    for (int i = -1; i < Count(); ++i) GetUnit(i)->TreeViewUtil().Touch();
}

void TFarmletData::ResetTempMass() {
    for (int i = 0; i < Count(); ++i) FList->GetUnit(i)->SetTempMass(0.0f);
}

void TFarmletData::Change() {
    // A suppressed change leaves the images marked as they were, so whoever suppresses must call
    // Change() once the guard is gone.
    if (Suppressed()) return;
    TFarmObject::Change();
    FImagesIntact = false;
}

void TFarmletData::afterRead() {
    // A stored list may be empty; it then gets one default unit.
    EnsureAtLeastOneUnitExists();
    // The whole-farm unit is read like any other child, so its fixed name and colour are set again
    // whatever was stored.
    FWholeFarm->SetName("Whole Farm");
    FWholeFarm->SetColor(WholeFarmColor);
}

// The units read report one change at the end, so that the plan's touch of every unit does not
// run once for each of them.
void TFarmletData::ReadStream2(MemoryStream& s) {
    {
        // The inner block ends the guard before Change() below, which would otherwise return
        // without doing anything.
        const SuppressGuard quiet(*this);
        TFarmObject::ReadStream2(s);
    }
    afterRead();
    Change();
}

char TFarmletData::ReadJSON(MemoryStream& s) {
    char end = '\0';
    {
        const SuppressGuard quiet(*this);
        end = TFarmObject::ReadJSON(s);
    }
    afterRead();
    Change();
    return end;
}

}  // namespace verdane
