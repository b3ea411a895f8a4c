#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoValues.h"
#include "dairy/FeedClass.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

struct ClassInfo;
class TFeed;

// The farm's feeds database: an owning list of TFeed, created and owned by the farm, and the
// data list of every feed reference. After every read from a file, and after UpdateFrom, the
// three built-in calf feeds exist as system feeds of the calf-feed class.
class TFeedList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TFeedList(TUndoObject* parent);
    ~TFeedList() override;

    TFeed* GetFeed(int i) const;
    // A new feed named "Feed", else "Feed 1", "Feed 2", ...
    TUndoObject* AddItem() override;
    TFeed* AddFeed(std::string_view name, TFeedClass feedClass, std::string_view units, float size,
                   float dm, float md, float utilisation, float digestibility, float ndf,
                   float yield, float price, float costHa, float costUnit, float residual,
                   std::int32_t autoBuy);

    // Lookups by exact text; nullptr when nothing matches.
    TFeed* FindByName(std::string_view name) const;
    TFeed* FindByCaption(std::string_view caption) const;
    TFeed* FindByNameAndClass(std::string_view name, TFeedClass feedClass) const;
    // x may belong to another farm.
    TFeed* FindOrCreateMatch(TFeed& x);
    TFeed* FindBoughtVersion(TFeed& x) const;
    TFeed* FindOrCreateBoughtVersion(TFeed& x);
    // The cash crop "Generic Crop", added when missing.
    TFeed* GenericFeed();
    // The feeds of the feed screens by class; calf feeds are left out. Rebuilt at each call.
    const std::vector<TFeed*>& DisplayOrder();

    std::int32_t DefaultFeedIndex() const { return FDefaultFeed.Value(); }
    void SetDefaultFeedIndex(std::int32_t index) { FDefaultFeed.SetValue(index); }

    void SortByFeedClass();
    void SetDefaultColors();
    // Empties the list, sorts it and colours it: a new farm has no feeds.
    void LoadDefaults();
    // Takes the feeds of another farm's list; nothing at all on a reference farm.
    void UpdateFrom(TFeedList& x);
    void RemoveWholeMilk();
    void EnsureCalfFeeds();

    std::size_t Size() const override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    // The list alone; the milk feeds are marked as milk again after reading.
    char ReadJSON(MemoryStream& s) override;
    void SaveSnapshot() override;
    void Purge(double before) override;
    void Undo(double backTo) override;

protected:
    // Readers make plain feeds: the stored ones bring their names.
    TUndoObject* CreateItemForRead(MemoryStream& s, bool tagged) override;

private:
    TFeed* addFeed();
    void markMilkFeeds();

    std::vector<TFeed*> FDisplayOrder;
    TUndoInteger FDefaultFeed;
};

}  // namespace verdane
