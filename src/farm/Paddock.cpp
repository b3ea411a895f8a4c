/*
 * Implements a paddock: its name and abbreviation, its place in a block, the land edits made on it
 * and its stored forms. Growth, status and edits first climb from the paddock through its list to
 * the pastoral block, then scan that block's crops and nitrogen applications; without a block they
 * return a default or do nothing. Status is not stored but worked out from those events, so an
 * edit changes an event's paddock list and then refreshes the event's area and map position. Every
 * reader clears the lifetime identity before it reads and checks the stored ranges afterwards.
 */
#include "farm/Paddock.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/ReadBudget.h"
#include "Common/UndoDaily.h"
#include "dairy/Feed.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/FeedWedge.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"
#include "land/PaddockCoverList.h"
#include "land/PaddockDay.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <limits>

namespace verdane {

const ClassInfo& TPaddock::Info = RegisterClass<TPaddock>("TPaddock", 'K');

namespace {

// Legacy gates of the paddock body.
constexpr std::int16_t SkippedWordBefore = 5450;
// The gates named Above are exclusive: a file of version 5540 has no initial control, one of 5541
// has.
constexpr std::int16_t InitialControlAbove = 5540;
constexpr std::int16_t MapAbove = 5150;
constexpr std::int16_t OldCoversAbove = 6372;
constexpr std::int16_t CDaxIDAbove = 6392;
// A build whose files carry the old covers and abbreviation although their version is 6372.
constexpr std::string_view OldCoversBuild = "6.3.71.14";

// Cloud farms whose pasture-meter numbers belong to the second outside source.
bool usesSecondSource(std::int32_t cloudFarmID) {
    return cloudFarmID == 6538 || cloudFarmID == 6558 || cloudFarmID == 6728;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
// UTF-8 continuation bytes have the bit pattern 10xxxxxx, so masking with 0xC0 leaves 0x80.
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string PaddockAbbreviation(std::string_view name) {
    std::string result;
    int counter = 1;
    // Characters are UTF-8 sequences: the first one is taken whole, later non-ASCII ones never.
    std::size_t i = 0;
    // Holds the preceding character if it was a single byte, else '\0', so a lower-case letter
    // after a non-ASCII character does not count as following a blank or digit.
    char previous = '\0';
    while (i < name.size()) {
        std::size_t end = i + 1;
        while (end < name.size() && isContinuation(name[end])) ++end;
        const char c = name[i];
        const bool first = i == 0;
        bool taken = first;
        // The counter starts at 1 and lets two capitals or digits through. In 'North Block Flat' N
        // and B raise it to 3 and F is refused. A lower-case first letter does not raise it, so
        // 'north Block Flat' gives 'nBF'.
        if ((isDigit(c) || isUpper(c)) && counter < 3) {
            ++counter;
            taken = true;
        }
        // Digits are kept even once the counter is used up, so 'Paddock 123' gives 'P123' rather
        // than 'P1'.
        if (isDigit(c)) taken = true;
        if (isLower(c) && !first && (previous == ' ' || isDigit(previous))) taken = true;
        if (taken) result.append(name.substr(i, end - i));
        previous = end - i == 1 ? c : '\0';
        i = end;
    }
    return result;
}

std::int32_t ApparentNumberOf(std::string_view name) {
    const auto start = std::find_if(name.begin(), name.end(), isDigit);
    if (start == name.end()) return -1;
    std::int64_t value = 0;
    for (auto it = start; it != name.end() && isDigit(*it); ++it) {
        value = value * 10 + (*it - '0');
        // Testing after each digit keeps the 64-bit value far from overflow however long the run
        // is. 2147483647 is accepted, 2147483648 gives -1.
        if (value > std::numeric_limits<std::int32_t>::max()) return -1;
    }
    return static_cast<std::int32_t>(value);
}

// TPaddock ------------------------------------------------------------------------------------

TPaddock::TPaddock(TUndoObject* parent) : TPaddock(parent, ForRead{}) {
    // The delegated constructor leaves the identity unassigned; it is drawn here under a guard on
    // that value, as part of construction rather than as an edit.
    SuppressGuard quiet(FLifetimeID);
    FLifetimeID.Initialise();
}

TPaddock::TPaddock(TUndoObject* parent, ForRead)
    : TFarmObject(parent),
      FAbbrev(this),
      FArea(this),
      FWalkOrder(this),
      FCornersX(this),
      FCornersY(this),
      FHasMap(this),
      FInitialCover(this),
      FInitialControl(this),
      FIDs(this),
      FCDaxIDOld(this),
      FOldCovers(this),
      FCovers(this, &TCoverPoint::Info),
      FLifetimeID(this, TLifetimeID::Unassigned{}) {
    // The defaults are set under the guard so that making a paddock does not pass for a user's
    // change.
    SuppressGuard quiet(*this);
    FInitialCover.SetValue(2000.0f);
    FInitialControl.SetValue(true);
}

TPaddock::~TPaddock() = default;

const ChildTable& TPaddock::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Area", 1, &ChildOf<&TPaddock::FArea>},
                                   {"CornersX", 2, &ChildOf<&TPaddock::FCornersX>},
                                   {"CornersY", 3, &ChildOf<&TPaddock::FCornersY>},
                                   {"HasMap", 4, &ChildOf<&TPaddock::FHasMap>},
                                   {"InitialCover", 5, &ChildOf<&TPaddock::FInitialCover>},
                                   {"InitialControl", 6, &ChildOf<&TPaddock::FInitialControl>},
                                   {"OldCovers", 7, &ChildOf<&TPaddock::FOldCovers>},
                                   {"Abbrev", 8, &ChildOf<&TPaddock::FAbbrev>},
                                   {"CDaxID", 9, &ChildOf<&TPaddock::FCDaxIDOld>},
                                   {"WalkOrder", 10, &ChildOf<&TPaddock::FWalkOrder>},
                                   {"Covers", 11, &ChildOf<&TPaddock::FCovers>},
                                   {"IDs", 12, &ChildOf<&TPaddock::FIDs>},
                                   {"LifetimeID", 13, &ChildOf<&TPaddock::FLifetimeID>}});
    return table;
}

void TPaddock::SetName(std::string_view name) {
    TFarmObject::SetName(name);
    // Built from Name() after the base has stored the name, so the abbreviation follows what was
    // kept rather than the argument.
    FAbbrev.SetValue(PaddockAbbreviation(Name()));
}

std::string TPaddock::AbbrevOrName() const {
    const std::string abbrev = FAbbrev.Value();
    return abbrev.empty() ? Name() : abbrev;
}

void TPaddock::SetArea(float area) {
    // NaN fails this comparison too and is refused like a negative area.
    if (area >= 0.0f)
        FArea.SetValue(area);
    else
        Change();
}

void TPaddock::SetInitialCover(float cover) {
    if (cover >= 0.0f && cover < 10000.0f)
        FInitialCover.SetValue(cover);
    else
        Change();
}

void TPaddock::SetSelected(bool selected) {
    if (selected == FSelected) return;
    // Stored before the redraw is fired, so a handler that asks for the selection sees the new
    // state.
    FSelected = selected;
    TPlan* plan = GetAncestor<TPlan>();
    if (plan && plan->FeedWedge().OnRedraw) plan->FeedWedge().OnRedraw(this);
}

TPaddockDayList& TPaddock::Days() const {
    // The list is a cache in a mutable member, which is why a const method may create it; the cast
    // only supplies its parent.
    if (!FDays) FDays = std::make_unique<TPaddockDayList>(const_cast<TPaddock*>(this));
    return *FDays;
}

float TPaddock::AdjCover() const {
    // May go below zero: a cover of 800 in use gives -200.
    return FInUse ? FCover - 1000.0f : FCover;
}

TPaddockList* TPaddock::List() const {
    return dynamic_cast<TPaddockList*>(Parent());
}

TPastoralBlock* TPaddock::Block() const {
    // The paddock's list sits in the block's paddock data.
    const TPaddockList* list = List();
    TUndoObject* data = list ? list->Parent() : nullptr;
    // For a paddock in the plan's own list the cast fails and gives nullptr, which callers must
    // expect.
    return data ? dynamic_cast<TPastoralBlock*>(data->Parent()) : nullptr;
}

float TPaddock::GetPastureGrowth(std::int32_t day) const {
    TPastoralBlock* block = Block();
    if (!block) return 0.0f;
    float growth = block->PGRDaily().GetDailyByMonth(DateToMonthCode(day), DateToSubCode(day));
    const TNitrogenList& nitrogen = block->Nitrogen();
    float pastureArea = -1.0f;  // read once, when an application without paddocks needs it
    for (int i = 0; i < nitrogen.Count(); ++i) {
        const TNitrogen& application = *nitrogen.GetNitrogen(i);
        // An application's growth is a total, so it is divided by the hectares it was spread over:
        // a daily rate of 30 with 200 kg from an application on 10 ha gives 50. An application
        // that lists paddocks but not this one adds nothing.
        if (application.Paddocks().Count() == 0) {
            if (pastureArea < 0.0f) {
                // The negative start value marks the area as not yet read. A day without a land
                // period gives 0, which skips the division and stops a second lookup.
                TLandPeriod* period = block->LandPeriods().AllUnits().GetByDate(day);
                pastureArea = period ? period->Data().Area().Pasture() : 0.0f;
            }
            if (pastureArea > 0.0f) growth += application.GetGrowthOn(day) / pastureArea;
        } else if (application.IncludesPaddock(*this) && application.Area() > 0.0f) {
            growth += application.GetGrowthOn(day) / application.Area();
        }
    }
    return growth;
}

float TPaddock::YPos() const {
    const TPaddockList* list = List();
    if (!list) return 0.0f;
    float position = 0.0f;
    for (int i = 0; i < list->Count(); ++i) {
        const TPaddock* paddock = list->GetPaddock(i);
        // Stops before adding its own area: after paddocks of 3 and 2.5 ha the third one stands at
        // 5.5.
        if (paddock == this) break;
        position += paddock->Area();
    }
    return position;
}

// Land edits ----------------------------------------------------------------------------------

TPaddockStatus TPaddock::GetStatusOn(std::int32_t day) const {
    TPastoralBlock* block = Block();
    if (!block) return TPaddockStatus::psPasture;
    const TCropList& crops = block->Crops();
    for (int i = 0; i < crops.Count(); ++i) {
        const TCrop& crop = *crops.GetCrop(i);
        // Crops are searched before nitrogen, and the first one covering the paddock and day
        // decides alone. A crop in the default class therefore returns pasture even when nitrogen
        // was applied.
        if (!crop.IncludesPaddock(*this) || !crop.IncludesDate(day)) continue;
        // A crop without a feed counts as one of a class without a status of its own.
        switch (crop.FeedClass()) {
            case TFeedClass::fcConserved:
                return TPaddockStatus::psConservation;
            case TFeedClass::fcCashCrop:
                return TPaddockStatus::psCashCrop;
            case TFeedClass::fcFeed:
                return TPaddockStatus::psFeedCrop;
            case TFeedClass::fcForage:
                return TPaddockStatus::psForageCrop;
            default:
                return TPaddockStatus::psPasture;
        }
    }
    const TNitrogenList& nitrogen = block->Nitrogen();
    for (int i = 0; i < nitrogen.Count(); ++i) {
        const TNitrogen& application = *nitrogen.GetNitrogen(i);
        if (application.IncludesPaddock(*this) && application.IncludesDate(day))
            return TPaddockStatus::psNitrogen;
    }
    return TPaddockStatus::psPasture;
}

// Must run after each change to the event's paddock list, since both values are derived from that
// list.
void TPaddock::setEventAreaAndPosition(TLandEvent& event) {
    event.SetArea(event.Paddocks().Area());
    event.SetMapPos1(event.Paddocks().YPos());
}

void TPaddock::ApplyNitrogen(std::int32_t day) {
    TPastoralBlock* block = Block();
    // Only a nitrogen status stops the edit; a paddock in a crop still gets the application.
    if (!block || GetStatusOn(day) == TPaddockStatus::psNitrogen) return;
    TNitrogenList& nitrogen = block->Nitrogen();
    TNitrogen* application = nullptr;
    // Paddocks treated on the same day share one application, so a new one is added only when none
    // starts on that day.
    for (int i = 0; i < nitrogen.Count() && !application; ++i)
        if (nitrogen.GetNitrogen(i)->Date1() == day) application = nitrogen.GetNitrogen(i);
    if (!application) {
        application = static_cast<TNitrogen*>(nitrogen.AddItem());
        application->SetDate1(day);
    }
    // A crop hides nitrogen in the status, so the paddock may already be in this application.
    if (!application->IncludesPaddock(*this)) application->Paddocks().Add(this);
    setEventAreaAndPosition(*application);
    application->SetFlagged(true);
}

void TPaddock::PutIntoCrop(std::int32_t day, TFeed& feed) {
    TPastoralBlock* block = Block();
    if (!block) return;
    const TPaddockStatus status = GetStatusOn(day);
    // A paddock already showing a crop status is left alone; RestorePasture has to free it first.
    if (status != TPaddockStatus::psPasture && status != TPaddockStatus::psNitrogen) return;
    TCropList& crops = block->Crops();
    TCrop* crop = nullptr;
    for (int i = 0; i < crops.Count() && !crop; ++i) {
        TCrop* candidate = crops.GetCrop(i);
        // Feeds are compared by address, so the same feed object is needed to join an existing
        // crop. That crop keeps its own end date and regrassing setting.
        if (candidate->Date1() == day && candidate->Feed() == &feed) crop = candidate;
    }
    if (!crop) {
        crop = &crops.AddCrop(feed);
        crop->SetDate1(day);
        // The last day is inclusive, hence the 1 taken off: a start on 1 March with 3 months and
        // no extra days ends on 31 May.
        crop->SetDate2(IncMonth(static_cast<double>(day), feed.DefMonths()) + feed.DefDaysExt() -
                       1);
        crop->SetRegrassing(feed.DefRegrassing());
    }
    // A crop of a feed without a status of its own may hold the paddock already.
    if (!crop->IncludesPaddock(*this)) crop->Paddocks().Add(this);
    setEventAreaAndPosition(*crop);
    crop->SetFlagged(true);
}

void TPaddock::RestorePasture(std::int32_t day) {
    TPastoralBlock* block = Block();
    if (!block) return;
    TCropList& crops = block->Crops();
    for (int i = 0; i < crops.Count(); ++i) {
        TCrop& crop = *crops.GetCrop(i);
        if (crop.IncludesDate(day) && crop.IncludesPaddock(*this)) {
            // Removal may delete the crop and shorten the list, so the loop must end here without
            // touching either again. Only the first matching crop is left; nitrogen stays, and the
            // status may then turn to psNitrogen.
            RemoveFromLandEvent(crop);
            return;
        }
    }
}

void TPaddock::RemoveFromLandEvent(TLandEvent& event) {
    TPaddockPointerList& paddocks = event.Paddocks();
    const int at = paddocks.IndexOf(this);
    if (at >= 0) paddocks.DeleteItem(at);
    // Refreshed before the count is tested, so an event that stays has its area reduced by the
    // paddock just removed.
    setEventAreaAndPosition(event);
    if (paddocks.Count() > 0) return;
    if (auto* list = dynamic_cast<TUndoList*>(event.Parent())) {
        const int index = list->IndexOf(&event);
        // The event may be gone after this, so callers must not use it once this method returns.
        if (index >= 0) list->DeleteItem(index);
    }
}

TCrop* TPaddock::CropEndingOn(std::int32_t day) const {
    TPastoralBlock* block = Block();
    if (!block) return nullptr;
    const TCropList& crops = block->Crops();
    for (int i = 0; i < crops.Count(); ++i) {
        TCrop* crop = crops.GetCrop(i);
        // Compares whole day numbers, and only the exact last day matches.
        if (crop->DateInt2() == day && crop->IncludesPaddock(*this)) return crop;
    }
    return nullptr;
}

// Stored forms --------------------------------------------------------------------------------

void TPaddock::WriteStream(MemoryStream& s) {
    // The legacy body carries covers only in the old form, so they are refreshed from the log
    // before anything is written. The fields that follow have no version tests and must keep the
    // order ReadStream expects.
    FOldCovers.CopyFromCoverLog(FCovers);
    TStoreObject::WriteStream(s);
    FArea.WriteStream(s);
    FInitialCover.WriteStream(s);
    FInitialControl.WriteStream(s);
    FHasMap.WriteStream(s);
    FCornersX.WriteStream(s);
    FCornersY.WriteStream(s);
    FOldCovers.WriteStream(s);
    FAbbrev.WriteStream(s);
    FCDaxIDOld.WriteStream(s);
}

void TPaddock::ReadStream(MemoryStream& s) {
    const std::int16_t version = ReadFileVersion();
    // An identity held before the read must not survive when the stream brings none.
    FLifetimeID.Clear();
    TStoreObject::ReadStream(s);
    FArea.ReadStream(s);
    FInitialCover.ReadStream(s);
    // Older files hold four more bytes here; they are read and dropped so that the next fields
    // start at the right place.
    if (version < SkippedWordBefore) s.ReadInt32();
    if (version > InitialControlAbove) FInitialControl.ReadStream(s);
    if (version > MapAbove) {
        FHasMap.ReadStream(s);
        FCornersX.ReadStream(s);
        FCornersY.ReadStream(s);
    }
    // The farm, a walk up the tree from a paddock just made, only where the version leaves it.
    const auto savedByOldCoversBuild = [this] {
        const auto* farm = dynamic_cast<const TFarm*>(Farm());
        return farm && farm->SavedBy() == OldCoversBuild;
    };
    if (version > OldCoversAbove || savedByOldCoversBuild()) {
        FOldCovers.ReadStream(s);
        FAbbrev.ReadStream(s);
    }
    if (version > CDaxIDAbove) FCDaxIDOld.ReadStream(s);
    afterRead();
}

void TPaddock::WriteStream2(MemoryStream& s) {
    // OldCovers is an entry of the child table, so it has to match the log before the table is
    // written.
    FOldCovers.CopyFromCoverLog(FCovers);
    TFarmObject::WriteStream2(s);
}

void TPaddock::ReadStream2(MemoryStream& s) {
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
    afterRead();
}

namespace {

// What the setters refuse, a file cannot hold: a negative area, an initial cover outside 0 to
// under 10,000.
void checkStoredRanges(const TPaddock& paddock) {
    // Reading fills the fields without passing through SetArea and SetInitialCover, so their
    // limits are applied here again.
    CheckReadRange(paddock.Area(), 0, std::numeric_limits<double>::max());
    CheckReadRange(paddock.InitialCover(), 0, 10000, true);
}

}  // namespace

char TPaddock::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    // The end character belongs to the caller's parsing and is passed on unchanged. Only the
    // ranges are checked afterwards; the old number is not copied into IDs on this path.
    const char end = TFarmObject::ReadJSON(s);
    checkStoredRanges(*this);
    return end;
}

void TPaddock::afterRead() {
    checkStoredRanges(*this);
    const std::int32_t number = FCDaxIDOld.Value();
    // Zero and negative numbers mean there is nothing to carry over. A number of 412 becomes the
    // text "412" under "DL" for cloud farm 6538, and under "CX" for a farm not listed in
    // usesSecondSource or when no farm is found.
    if (number > 0) {
        TFarm* farm = dynamic_cast<TFarm*>(Farm());
        const bool second = farm && usesSecondSource(farm->Cloud().FarmID());
        // Only into an empty entry: the number is kept and read again at every open, and must
        // not undo a later edit of the identifier.
        const char* key = second ? "DL" : "CX";
        if (FIDs.GetValueFor(key).empty()) FIDs.SetValueFor(key, std::to_string(number));
    }
}

}  // namespace verdane
