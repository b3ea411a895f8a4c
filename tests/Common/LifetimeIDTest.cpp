#include "Common/LifetimeID.h"

#include "Common/ClassRegistry.h"
#include "Common/MonthCodeSeries.h"
#include "Common/StoreList.h"
#include "Common/StoreObject.h"
#include "Common/UndoList.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace verdane::test {
namespace {

// An owner that follows the identity rules: fresh on creation, cleared before reading.
class TOwner : public TStoreObject {
public:
    explicit TOwner(TUndoObject* parent) : TStoreObject(parent), FLifetimeID(this), FSeries(this) {}
    static const ChildTable& Children() {
        static const ChildTable table(TStoreObject::Children(),
                                      {{"LifetimeID", 1, &ChildOf<&TOwner::FLifetimeID>},
                                       {"Series", 2, &ChildOf<&TOwner::FSeries>}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }
    void ReadStream(MemoryStream& s) override {
        FLifetimeID.Clear();
        TStoreObject::ReadStream(s);
    }
    void ReadStream2(MemoryStream& s) override {
        FLifetimeID.Clear();
        TStoreObject::ReadStream2(s);
    }
    TLifetimeID FLifetimeID;
    TMonthlyInteger FSeries;
};

const ClassInfo& ownerInfo = RegisterClass<TOwner>("TLifetimeTestOwner");

std::int32_t user42() {
    return 42;
}

TEST(LifetimeID, NewOwnersGetFreshDistinctIdentities) {
    ClockOverride clock(44159.5);
    SetCloudUserSource(&user42);
    TOwner a(nullptr), b(nullptr);
    SetCloudUserSource(nullptr);
    EXPECT_EQ(a.FLifetimeID.Status(), TIDStatus::idsInternal);
    EXPECT_TRUE(a.FLifetimeID.GUID().Any());
    EXPECT_NE(a.FLifetimeID.GUID().AsString(), b.FLifetimeID.GUID().AsString());
    EXPECT_EQ(a.FLifetimeID.CreatedOn().Value(), 44159.5);
    EXPECT_EQ(a.FLifetimeID.CreatedBy().Value(), 42);
}

TEST(LifetimeID, LegacyReadLeavesTheIdentityUnassigned) {
    TOwner source(nullptr);
    source.SetName("x");
    MemoryStream s;
    source.WriteStream(s);
    s.Seek(0);
    TOwner copy(nullptr);
    copy.ReadStream(s);
    EXPECT_EQ(copy.FLifetimeID.Status(), TIDStatus::idsUnassigned);
    EXPECT_FALSE(copy.FLifetimeID.GUID().Any());
    EXPECT_EQ(copy.FLifetimeID.CreatedBy().Value(), 0);
    EXPECT_EQ(copy.FLifetimeID.CreatedOn().Value(), 0.0);
}

TEST(LifetimeID, TaggedAndJSONFormsKeepTheIdentity) {
    ClockOverride clock(44159.75);
    TOwner source(nullptr);
    MemoryStream s;
    source.WriteStream2(s);
    s.Seek(0);
    TOwner copy(nullptr);
    copy.ReadStream2(s);
    EXPECT_EQ(copy.FLifetimeID.GUID().AsString(), source.FLifetimeID.GUID().AsString());
    EXPECT_EQ(copy.FLifetimeID.Status(), TIDStatus::idsInternal);
    EXPECT_EQ(copy.FLifetimeID.CreatedOn().Value(), 44159.75);

    const std::string json = source.ToJSON();
    const auto parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed["lifetimeID"]["status"], "1 (Internal)");
    EXPECT_EQ(parsed["lifetimeID"]["gUID"], source.FLifetimeID.GUID().AsString());
    TOwner fromJSON(nullptr);
    fromJSON.FLifetimeID.Clear();
    MemoryStream js(json);
    fromJSON.ReadJSON(js);
    EXPECT_EQ(fromJSON.FLifetimeID.Status(), TIDStatus::idsInternal);
    EXPECT_EQ(fromJSON.FLifetimeID.GUID().AsString(), source.FLifetimeID.GUID().AsString());
    EXPECT_EQ(fromJSON.FLifetimeID.CreatedOn().Value(), 44159.75);  // the time of day survives too
}

TEST(LifetimeID, InitialiseAllRenewsEveryIdentityAndPassesOverSeries) {
    TStoreList list(nullptr, &ownerInfo);
    auto* a = static_cast<TOwner*>(list.AddItem());
    auto* b = static_cast<TOwner*>(list.AddItem());
    a->FSeries.SetByCode(202006, 5);
    const std::string oldA = a->FLifetimeID.GUID().AsString();
    const std::string oldB = b->FLifetimeID.GUID().AsString();
    a->FLifetimeID.Clear();
    TLifetimeID::InitialiseAll(list);
    EXPECT_NE(a->FLifetimeID.GUID().AsString(), oldA);
    EXPECT_NE(b->FLifetimeID.GUID().AsString(), oldB);
    EXPECT_EQ(a->FLifetimeID.Status(), TIDStatus::idsInternal);
}

TEST(UniqueID, StartsEmptyWithChildrenInItsOwnOrder) {
    TUniqueID id(nullptr);
    EXPECT_FALSE(id.GUID().Any());
    EXPECT_EQ(id.Source(), TUIDSource::usNone);
    EXPECT_EQ(id.GetChildName(1), "Source");
    EXPECT_EQ(id.GetChildName(2), "Modified");
    id.SetSource(TUIDSource::usExternal);
    id.Comment().SetValue("from outside");
    MemoryStream s;
    id.WriteStream2(s);
    s.Seek(0);
    TUniqueID copy(nullptr);
    copy.ReadStream2(s);
    EXPECT_EQ(copy.Source(), TUIDSource::usExternal);
    EXPECT_EQ(copy.Comment().Value(), "from outside");
}

}  // namespace
}  // namespace verdane::test
