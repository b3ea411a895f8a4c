#pragma once

#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TPlan;

enum class TFeedRowStatus : std::uint8_t { frsHeader, frsData };

// One diet line of a feeding block: kg DM removed per head per day, one value per ten-day
// third of the report's months. Last (not stored) marks the block's last feed.
class TMonthlyReportFeed : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportFeed(TUndoObject* parent);
    ~TMonthlyReportFeed() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Name() const { return FName.Value(); }
    void SetName(std::string_view name) { FName.SetValue(name); }
    TUndoSingleList& Intake() const { return *FIntake; }
    bool Last() const { return FLast; }
    void SetLast(bool last) { FLast = last; }
    // No value above 0.
    bool Empty() const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoString FName;
    std::unique_ptr<TUndoSingleList> FIntake;
    bool FLast = false;
};

class TMonthlyReportFeedList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportFeedList(TUndoObject* parent,
                                    const ClassInfo* itemClass = &TMonthlyReportFeed::Info);

    TMonthlyReportFeed* AddFeed();
    TMonthlyReportFeed* GetFeed(int i) const;
    TMonthlyReportFeed* Feeds(int i) const { return GetFeed(i); }
};

// A feeding block: the milkers or the dries of one lactating mixed-age mob.
class TMonthlyReportFeedMob : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportFeedMob(TUndoObject* parent);
    ~TMonthlyReportFeedMob() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Name() const { return FName.Value(); }
    void SetName(std::string_view name) { FName.SetValue(name); }
    TMonthlyReportFeedList& Feeds() const { return *FFeeds; }
    bool Empty() const { return !FFeeds->Any(); }

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoString FName;
    std::unique_ptr<TMonthlyReportFeedList> FFeeds;
};

// The feeding section of a monthly report: for every lactating mixed-age mob a block for its
// milkers and one for its dry cows, each with the diet lines fed in the report's thirds.
class TMonthlyReportFeeding : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportFeeding(TUndoObject* parent,
                                   const ClassInfo* itemClass = &TMonthlyReportFeedMob::Info);

    TMonthlyReportFeedMob* AddMob();
    TMonthlyReportFeedMob* GetMob(int i) const;
    TMonthlyReportFeedMob* Mobs(int i) const { return GetMob(i); }

    // A block of the milkers and one of the dries of every lactating mixed-age mob, each with the
    // diet lines fed to them: a third counts a line's daily DM removed per head when the mob has
    // animals of the state in it, else 0. Lines never fed, and then blocks without lines, are
    // left out.
    void Fill(TPlan& plan);
    // A row for each block and one for each of its feeds.
    int RowCount() const;
    // The block or the feed of the row; none past the end.
    TUndoObject* GetRow(int row) const;
    TUndoObject* Rows(int row) const { return GetRow(row); }
    // frsData on a feed's row, frsHeader on a block's and past the end.
    TFeedRowStatus GetRowStatus(int row) const;
    TFeedRowStatus RowStatus(int row) const { return GetRowStatus(row); }
    int ColCount() const;
};

}  // namespace verdane
