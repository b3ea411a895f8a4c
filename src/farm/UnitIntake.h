#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoDaily.h"
#include "Common/UndoList.h"
#include "platform/canvas/Color.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;
class TFeed;
class TUnitFeed;

// One place where a feed is fed to the stock of a farm unit: the amount fed per day, in the
// feed's own units. Owned by a TUnitFeed, whose feed it converts with.
class TUnitSubFeed : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TUnitSubFeed(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TDailySingle& AmountFed() { return FAmountFed; }
    // The owning entry's feed; nullptr when it has none.
    TFeed* Feed() const;

    // Totals over a month code and part (0 the month, 1 to 3 its ten-day parts).
    float GetUnitsFed(std::int32_t code, std::int32_t part);
    void SetUnitsFed(std::int32_t code, std::int32_t part, float x);
    // kg DM; 0 without a feed.
    float GetDMFed(std::int32_t code, std::int32_t part);
    float GetUtilDMFed(std::int32_t code, std::int32_t part);
    // A value that cannot be converted into units (no feed, unit size, DM or utilisation 0) is
    // refused: nothing is stored and false is answered.
    bool SetDMFed(std::int32_t code, std::int32_t part, float x);
    bool SetUtilDMFed(std::int32_t code, std::int32_t part, float x);
    // Over day numbers d1 to d2.
    float GetDMTotalBetween(std::int32_t d1, std::int32_t d2);
    float GetMETotalBetween(std::int32_t d1, std::int32_t d2);
    float GetMEEatenBetween(std::int32_t d1, std::int32_t d2);

private:
    TDailySingle FAmountFed;
};

// One feed of a farm unit with what is fed of it in the paddock and in the shed. Owned by the
// unit's intake; the feed is a reference into the farm's feed list.
class TUnitFeed : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TUnitFeed(TUndoObject* parent);
    ~TUnitFeed() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TFeed* Feed() const;
    // Another feed clears the amounts of both places; the same feed does nothing.
    void SetFeed(TFeed* feed);
    TUnitSubFeed& Field() { return FField; }
    TUnitSubFeed& Shed() { return FShed; }
    // 0 the paddock, 1 the shed, else nullptr.
    TUnitSubFeed* GetByLocation(int index);
    std::string Caption() const override;
    TColor Color() const;
    // The feed's energy, MJ ME/kg DM, for a month code and part; 0 without a feed.
    float GetQuality(std::int32_t code, std::int32_t part) const;
    // The feed's mean utilisation as a fraction; 1 when that is not above 0.
    float Utilisation() const;

    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    void resolveFeed();

    TUndoObjectPointer FFeed;
    TUnitSubFeed FField;
    TUnitSubFeed FShed;
};

// The feeds fed to the stock of one farm unit. Owned by the unit and stored with it.
class TUnitIntake : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TUnitIntake(TUndoObject* parent);

    TUnitFeed* AddFeed();
    void DeleteFeed(int index) { DeleteItem(index); }
    TUnitFeed* GetFeed(int index) const;
    bool Using(const TFeed* feed) const;
    bool GetInUse(const TFeed* feed) const { return Using(feed); }
    // Over the paddock amounts of every entry, day numbers d1 to d2.
    // MJ ME/kg DM; 10.8 when no dry matter was fed.
    float GetQuality(std::int32_t d1, std::int32_t d2);
    // Energy eaten over energy fed; 1 when no energy was fed.
    float GetUtilisation(std::int32_t d1, std::int32_t d2);
    // Energy eaten per day; 0 when d2 is before d1.
    float GetDailyMEField(std::int32_t d1, std::int32_t d2);
    // The intake caches nothing, so there is nothing to mark stale.
    void Touch() {}

    // Entries whose feed is not in the farm's feed list are dropped, the others keep their order.
    void ReadStream2(MemoryStream& s) override;
};

}  // namespace verdane
