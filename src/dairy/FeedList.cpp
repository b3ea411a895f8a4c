/*
 * Holds a farm's feeds, with the lookups, ordering, colours and stored forms that go with them. A
 * feed added through AddItem gets a free name and reports a change, while the readers go through
 * the bare addFeed. Both stream readers then call ensureCalfFeeds, which finds the calf feeds by
 * name or adds them. The default feed's index is stored beside the list and has to follow it
 * through size, streams, snapshot, purge and undo.
 */
#include "dairy/FeedList.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/ReadReferences.h"
#include "dairy/Feed.h"
#include "dairy/SupplementList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Strings.h"

#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace verdane {

const ClassInfo& TFeedList::Info = RegisterClass<TFeedList>("TFeedList");

namespace {

// These texts serve as keys as well as names: ensureCalfFeeds looks them up and markMilkFeeds
// compares with them, both by exact match. A changed text would no longer find the feeds already
// stored under it.
constexpr std::string_view CalfMeal = "Calf Meal";
constexpr std::string_view ColostrumMilk = "Colostrum/Milk";
constexpr std::string_view MilkReplacer = "Milk Replacer";

// A piece of a feed name and its colour. The text must be lower case, because SetDefaultColors
// lowers the feed's name before searching it.
struct NamedColor {
    std::string_view text;
    TColor color;
};

// Walked in order; a later row overwrites an earlier one.
constexpr std::array<NamedColor, 17> NameColors = {{{"hay big", 0xA0A0A0},
                                                    {"straw big", 0xA0A0A0},
                                                    {"maize silage", 0x84B6BD},
                                                    {"chicory", 0x74B900},
                                                    {"fodder beet", 0xFFBBBB},
                                                    {"forage rape", 0xFFDB91},
                                                    {"kale", 0x7400E8},
                                                    {"lucerne", 0xFF6F6F},
                                                    {"swede", 0xFF6F6F},
                                                    {"maize grain", 0xCDE234},
                                                    {"molasses", 0xFFAC59},
                                                    {"palm", 0x008080},
                                                    {"soybean", 0x800080},
                                                    {"wheat", 0x4080FF},
                                                    {"wheat silage", 0x80FFFF},
                                                    {"colostrum", 0xBBFFFF},
                                                    {"replacer", 0x84D8F5}}};

}  // namespace

TFeedList::TFeedList(TUndoObject* parent) : TFarmList(parent, &TFeed::Info), FDefaultFeed(this) {}

TFeedList::~TFeedList() = default;

TFeed* TFeedList::GetFeed(int i) const {
    return static_cast<TFeed*>(GetItem(i));
}

// The base class is named in the call because a plain AddItem would reach this class's override,
// which calls addFeed again without end. No name is generated here and Change is not called.
TFeed* TFeedList::addFeed() {
    return static_cast<TFeed*>(TFarmList::AddItem());
}

TUndoObject* TFeedList::CreateItemForRead(MemoryStream&, bool) {
    return addFeed();
}

TUndoObject* TFeedList::AddItem() {
    std::string name = "Feed";
    // Takes the lowest free number: with "Feed" and "Feed 2" in the list the result is "Feed 1".
    // The search ends before the feed is added, so the new feed cannot clash with itself.
    for (int k = 1; ContainsThisName(name); ++k) name = "Feed " + std::to_string(k);
    TFeed* feed = addFeed();
    feed->SetName(name);
    Change();
    return feed;
}

TFeed* TFeedList::AddFeed(std::string_view name, TFeedClass feedClass, std::string_view units,
                          float size, float dm, float md, float utilisation, float digestibility,
                          float ndf, float yield, float price, float costHa, float costUnit,
                          float residual, std::int32_t autoBuy) {
    auto* feed = static_cast<TFeed*>(AddItem());
    feed->SetName(name);
    feed->SetFeedClass(feedClass);
    feed->SetUnitName(units);
    feed->SetUnitSize(size);
    feed->SetDM(dm);
    feed->SetCashPriceAvg(price);
    feed->ME2().SetMean(md);
    feed->Util2().SetMean(utilisation);
    feed->SetDigestibility(digestibility);
    feed->SetNDF(ndf);
    feed->SetDefYield(yield);
    feed->SetCostHa(costHa);
    feed->SetCostUnit(costUnit);
    feed->SetResidual(residual);
    // A residual of 0 or less is still stored, but flagged as absent; autoBuy counts as true for
    // exactly 1 and nothing else.
    feed->SetHasResidual(residual > 0);
    feed->SetAutoBuy(autoBuy == 1);
    return feed;
}

// Lookups
// -------------------------------------------------------------------------------------------

TFeed* TFeedList::FindByName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (GetFeed(i)->Name() == name) return GetFeed(i);
    return nullptr;
}

TFeed* TFeedList::FindByCaption(std::string_view caption) const {
    for (int i = 0; i < Count(); ++i)
        if (GetFeed(i)->Caption() == caption) return GetFeed(i);
    return nullptr;
}

TFeed* TFeedList::FindByNameAndClass(std::string_view name, TFeedClass feedClass) const {
    for (int i = 0; i < Count(); ++i)
        if (GetFeed(i)->FeedClass() == feedClass && GetFeed(i)->Name() == name) return GetFeed(i);
    return nullptr;
}

TFeed* TFeedList::FindOrCreateMatch(TFeed& x) {
    // The first feed that NearEnough accepts wins, so list order decides between several close
    // ones.
    for (int i = 0; i < Count(); ++i)
        if (GetFeed(i)->NearEnough(x)) return GetFeed(i);
    auto* copy = static_cast<TFeed*>(AddItem());
    copy->Assign(x);
    return copy;
}

TFeed* TFeedList::FindBoughtVersion(TFeed& x) const {
    // A bought feed is its own bought version, even when x belongs to another list, so the result
    // need not be in this one. Otherwise "Barley" is looked up as "Barley bought" in the bought
    // class.
    if (x.FeedClass() == TFeedClass::fcBought) return &x;
    return FindByNameAndClass(x.Name() + " bought", TFeedClass::fcBought);
}

TFeed* TFeedList::FindOrCreateBoughtVersion(TFeed& x) {
    if (TFeed* found = FindBoughtVersion(x)) return found;
    const std::string name = x.Name() + " bought";
    auto* copy = static_cast<TFeed*>(AddItem());
    copy->Assign(x);
    // Class and name are set after Assign so that they stand whatever Assign brings over from x.
    // The next call then finds this feed by them instead of adding another.
    copy->SetFeedClass(TFeedClass::fcBought);
    copy->SetName(name);
    return copy;
}

TFeed* TFeedList::GenericFeed() {
    if (TFeed* found = FindByNameAndClass("Generic Crop", TFeedClass::fcCashCrop)) return found;
    auto* feed = static_cast<TFeed*>(AddItem());
    feed->SetName("Generic Crop");
    feed->SetFeedClass(TFeedClass::fcCashCrop);
    feed->SetUnitName("tonnes");
    feed->SetUnitSize(1000.0f);
    feed->SetDM(100.0f);
    feed->SetCostUnit(10.0f);
    feed->SetDefYield(10.0f);
    feed->SetDigestibility(85.0f);
    feed->SetNDF(40.0f);
    feed->SetSystem(false);
    feed->SetHasResidual(false);
    feed->SetResidual(500.0f);
    feed->SetCashPriceAvg(10.0f);
    feed->ME2().SetMean(10.0f);
    feed->Util2().SetMean(100.0f);
    return feed;
}

// Order and colours
// ---------------------------------------------------------------------------------

const std::vector<TFeed*>& TFeedList::DisplayOrder() {
    // The vector is a member returned by reference, so a later call rewrites what an earlier
    // caller still holds. Within a class the feeds keep their list order.
    FDisplayOrder.clear();
    for (const TFeedClass feedClass :
         {TFeedClass::fcConserved, TFeedClass::fcCashCrop, TFeedClass::fcFeed, TFeedClass::fcForage,
          TFeedClass::fcBought})
        for (int i = 0; i < Count(); ++i)
            if (GetFeed(i)->FeedClass() == feedClass) FDisplayOrder.push_back(GetFeed(i));
    return FDisplayOrder;
}

void TFeedList::SortByFeedClass() {
    // The keys are worked out once per feed, not at every comparison.
    std::unordered_map<const TUndoObject*, std::pair<int, std::string>> keys;
    keys.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        keys.emplace(GetItem(i),
                     std::pair(GetFeed(i)->FeedClassSortInt(), UpperCase(GetFeed(i)->Caption())));
    Sort([&keys](TUndoObject* a, TUndoObject* b) {
        // Class rank decides first, then the upper-case caption, so "hay" and "Hay" of one class
        // compare equal. The at calls rely on the loop above having made a key for each item.
        const auto& ka = keys.at(a);
        const auto& kb = keys.at(b);
        if (ka.first != kb.first) return ka.first < kb.first ? -1 : 1;
        return ka.second.compare(kb.second);
    });
}

void TFeedList::SetDefaultColors() {
    for (int i = 0; i < Count(); ++i) {
        TFeed& feed = *GetFeed(i);
        switch (feed.FeedClass()) {
            case TFeedClass::fcConserved:
                feed.SetColor(0x6085DD);
                break;
            case TFeedClass::fcFeed:
            case TFeedClass::fcBought:
            case TFeedClass::fcForage:
                feed.SetColor(0x80FFFF);
                break;
            case TFeedClass::fcCalfFeed:
                feed.SetColor(0x87B8D2);
                break;
            // Other classes, cash crops among them, keep the colour they have unless a name row
            // below matches.
            default:
                break;
        }
    }
    // Runs after the class colours so that a name match wins over them. "Wheat Silage" contains
    // "wheat" and gets 0x4080FF, then matches the later "wheat silage" row and ends as 0x80FFFF;
    // with those rows swapped it would end in the plain wheat colour.
    for (const NamedColor& row : NameColors)
        for (int i = 0; i < Count(); ++i)
            if (LowerCase(GetFeed(i)->Name()).find(row.text) != std::string::npos)
                GetFeed(i)->SetColor(row.color);
}

void TFeedList::LoadDefaults() {
    Clear();
    SortByFeedClass();
    SetDefaultColors();
}

// Calf feeds, updates and whole milk --------------------------------------------------------------

namespace {

// The three built-in calf feeds, found or added. One added after a read has no identity, as a
// feed read from a file without one: a file that holds none gives the same farm at every read.
void ensureCalfFeeds(TFeedList& list, bool afterRead) {
    const auto addCalfFeed = [&list, afterRead] {
        auto* feed = static_cast<TFeed*>(list.AddItem());
        if (afterRead) feed->LifetimeID().Clear();
        return feed;
    };
    TFeed* meal = list.FindByName(CalfMeal);
    if (!meal) {
        meal = addCalfFeed();
        meal->SetName(CalfMeal);
        meal->SetFeedClass(TFeedClass::fcCalfFeed);
        meal->SetUnitName("tonnes");
        meal->SetUnitSize(1000.0f);
        meal->SetDM(89.0f);
        meal->SetDigestibility(85.0f);
        meal->SetNDF(42.0f);
        meal->ME2().SetMean(13.0f);
        meal->Util2().SetMean(90.0f);
        meal->SetCashPriceAvg(650.0f);
        meal->SetHasResidual(false);
        meal->SetAutoBuy(true);
        meal->SetColor(0x87B8D2);
    }
    // Applies to a found feed too; its units, price and other figures stay as they were.
    meal->SetFeedClass(TFeedClass::fcCalfFeed);
    meal->SetSystem(true);

    // Leaves the generated name in place, so the caller has to set the real one for the next
    // lookup to succeed.
    const auto addMilk = [&addCalfFeed](float price, TColor color) {
        TFeed* milk = addCalfFeed();
        milk->SetFeedClass(TFeedClass::fcCalfFeed);
        milk->SetUnitName("litres");
        milk->SetUnitSize(1.0f);
        milk->SetNDF(0.0f);
        milk->Util2().SetMean(100.0f);
        milk->SetCashPriceAvg(price);
        milk->SetHasResidual(false);
        milk->SetAutoBuy(true);
        milk->SetColor(color);
        return milk;
    };
    // Runs for found and new milk alike: these figures are written again at each call, so an edit
    // to them does not last.
    const auto makeMilk = [](TFeed& milk) {
        milk.SetFeedClass(TFeedClass::fcCalfFeed);
        milk.SetSystem(true);
        milk.SetDM(100.0f);
        milk.SetDigestibility(100.0f);
        milk.ME2().SetMean(3.2f);
    };

    TFeed* colostrum = list.FindByName(ColostrumMilk);
    if (!colostrum) colostrum = list.FindByName("Colostrum");
    if (!colostrum) colostrum = addMilk(0.0f, 0xBBFFFF);
    colostrum->SetName(ColostrumMilk);
    makeMilk(*colostrum);
    colostrum->SetIsMilk(true);

    TFeed* replacer = list.FindByName(MilkReplacer);
    if (!replacer) {
        replacer = addMilk(0.4f, 0x84D8F5);
        replacer->SetName(MilkReplacer);
    }
    makeMilk(*replacer);
    // A found replacer priced at 0 gets the default 0.4, while colostrum may stay at 0.
    if (replacer->CashPriceAvg() == 0.0f) replacer->SetCashPriceAvg(0.4f);
    replacer->SetIsMilk(true);
}

}  // namespace

void TFeedList::EnsureCalfFeeds() {
    ensureCalfFeeds(*this, false);
}

void TFeedList::markMilkFeeds() {
    for (int i = 0; i < Count(); ++i) {
        TFeed& feed = *GetFeed(i);
        if (feed.Name() == ColostrumMilk || feed.Name() == MilkReplacer) feed.SetIsMilk(true);
    }
}

void TFeedList::UpdateFrom(TFeedList& x) {
    const SuppressGuard quiet(*this);
    if (const auto* farm = dynamic_cast<const TFarm*>(Farm()); farm && farm->Reference()) return;
    for (int i = 0; i < x.Count(); ++i) {
        TFeed& source = *x.GetFeed(i);
        TFeed* own = FindByNameAndClass(source.Name(), source.FeedClass());
        // A feed missing here is added, an unused one is overwritten and one in use is left alone.
        // Feeds that only this list has stay.
        if (!own)
            static_cast<TFeed*>(AddItem())->Assign(source);
        else if (!own->IsInUse())
            own->Assign(source);
    }
    EnsureCalfFeeds();
}

void TFeedList::RemoveWholeMilk() {
    TFeed* wholeMilk = FindByName("Whole Milk");
    if (!wholeMilk) return;
    auto* farm = dynamic_cast<TFarm*>(Farm());
    // Without a TFarm there is nothing to search and the feed is deleted at once. With one, a
    // single plan that has a supplement of this feed is enough to keep it.
    if (farm) {
        TPlanList& plans = farm->Plans();
        for (int p = 0; p < plans.Count(); ++p)
            if (plans.GetPlan(p)->Supps().FindByFeed(*wholeMilk)) return;
        // A crop, diet line or ration still fed on it keeps it: the purge that ends the read
        // would free it under them.
        if (AnyReferenceTo(*farm, *wholeMilk)) return;
        for (int p = 0; p < plans.Count(); ++p)
            plans.GetPlan(p)->Supps().PurgeSupplementForFeed(*wholeMilk);
    }
    DeleteItem(IndexOf(wholeMilk));
}

// Stored forms ------------------------------------------------------------------------------------

std::size_t TFeedList::Size() const {
    return TFarmList::Size() + FDefaultFeed.Size();
}

void TFeedList::WriteStream(MemoryStream& s) {
    TFarmList::WriteStream(s);
    FDefaultFeed.WriteStream(s);
}

void TFeedList::ReadStream(MemoryStream& s) {
    TFarmList::ReadStream(s);
    FDefaultFeed.ReadStream(s);
    ensureCalfFeeds(*this, true);
    // Comes after the calf feeds are in place, so that added ones are coloured too. For these
    // versions the class and name colours replace the ones just read.
    if (ReadFileVersion() < 6392) SetDefaultColors();
}

void TFeedList::WriteStream2(MemoryStream& s) {
    TFarmList::WriteStream2(s);
    FDefaultFeed.WriteStream2(s);
}

void TFeedList::ReadStream2(MemoryStream& s) {
    TFarmList::ReadStream2(s);
    // Files of earlier builds, which kept no feeds, end the entry after the empty list.
    if (s.Remaining() > 0) FDefaultFeed.ReadStream2(s);
    ensureCalfFeeds(*this, true);
}

char TFeedList::ReadJSON(MemoryStream& s) {
    const char end = TFarmList::ReadJSON(s);
    markMilkFeeds();
    return end;
}

void TFeedList::SaveSnapshot() {
    TFarmList::SaveSnapshot();
    // The index has undo steps of its own, so snapshot, purge and undo must each reach it as well
    // as the list. Left out of one, it could point at a different feed after an undo.
    FDefaultFeed.SaveSnapshot();
}

void TFeedList::Purge(double before) {
    TFarmList::Purge(before);
    FDefaultFeed.Purge(before);
}

void TFeedList::Undo(double backTo) {
    TFarmList::Undo(backTo);
    FDefaultFeed.Undo(backTo);
}

}  // namespace verdane
