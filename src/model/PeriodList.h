#pragma once

#include "Common/UndoObject.h"
#include "model/PeriodSet.h"
#include "model/PeriodSets.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TCalendar;
class TPeriod;
class TPeriodList;

// How a list set creates the lists of its kind.
using TPeriodListClass = std::unique_ptr<TPeriodList> (*)(TUndoObject* owner);

template <class T>
std::unique_ptr<TPeriodList> CreatePeriodList(TUndoObject* owner) {
    return std::make_unique<T>(owner);
}

// The dated periods of one kind of result of a model object, filled on first read by the fill
// handler and valid until touched. Owns its periods (kept in date order by the handler) and its
// all, display and month sets, which are of the list kind's set kind. Owner() is the model
// object whose results these are: a farm object (or the aggregate plan of all farms), asked
// for its calendar and its denominators.
//
// Filling: a reader calls EnsureFilled. While the handler runs, the running flag keeps further
// reads from filling again: they see the list as it stands. The list ends intact unless, during
// the fill, it was touched or set not intact after the last SetIntact(true): a change that
// arrives during the fill, or a handler that computed nothing (a model run skipped because the
// farm is suppressed must call SetIntact(false)), leaves it stale for the next reader. A handler
// that raises leaves it not intact.
class TPeriodList : public TJSONObject {
public:
    using FillEvent = std::function<void(TPeriodList& sender)>;

    explicit TPeriodList(TUndoObject* owner,
                         TPeriodSetClass setClass = &CreatePeriodSet<TPeriodSet>);
    ~TPeriodList() override;
    TPeriodList(const TPeriodList&) = delete;
    TPeriodList& operator=(const TPeriodList&) = delete;

    TUndoObject* Parent() const { return FParent; }
    const FillEvent& OnFill() const { return FOnFill; }
    void SetOnFill(FillEvent handler) { FOnFill = std::move(handler); }
    std::int32_t OffsetYears() const { return FOffsetYears; }
    void SetOffsetYears(std::int32_t years) { FOffsetYears = years; }
    int UnitIndex() const { return FUnitIndex; }
    void SetUnitIndex(int unit) { FUnitIndex = unit; }
    bool Intact() const {
        if (m_touchCount) catchUpTouches();
        return FIntact;
    }
    void SetIntact(bool intact);
    bool Running() const { return FRunning; }
    // For a run that fills several lists at once: marks a list running outside its own fill.
    void SetRunning(bool running) {
        if (m_touchCount) catchUpTouches();
        FRunning = running;
    }
    // Where the last split-to-match scan of a list kind stopped; -1 when a scan starts afresh.
    std::int32_t LastPeriod() const { return FLastPeriod; }
    void SetLastPeriod(std::int32_t index) { FLastPeriod = index; }

    virtual TPeriodList& EnsureFilled();
    // Changes at every start of a fill, so that what was worked out from the list's periods can
    // tell whether they are the ones it read; taken from the count the layout stamps use.
    std::uint64_t FillStamp() const { return m_fillStamp; }
    // Some list's fill runs on this thread: the reader is a fill, not a page or a dump.
    static bool AnyFillRunning();
    // Touches first when always is set.
    void ForceRun(bool always);
    void Touch();

    // A count the owner answers that moves on whenever every list following it is to be touched:
    // an owner of many lists that one change touches all at once moves a count instead of
    // touching each list. The list looks at the count before it answers or changes whether it is
    // intact or running, and is touched then if the count moved since it last looked. A count's
    // values are never reused (see NextTouchCount), so a list whose owner moves under another
    // count is touched too. The count is moved only while no RunningFillsKept guard is active:
    // the list takes a move it sees late as a touch made when the guard was not.
    using TouchCount = std::uint64_t (*)(const TUndoObject& owner);
    void FollowTouches(TouchCount count);
    // A value no touch count took before, for moving one.
    static std::uint64_t NextTouchCount();

    // Frees every period. The sets are emptied too (they keep no pointer to a freed period) and
    // must be rebuilt by RefreshSets before they are read again.
    void Clear();
    // Clear, but the periods are handed over instead of freed, in order: a refill that makes
    // the same periods can take them back through AddPeriod.
    std::vector<std::unique_ptr<TPeriod>> TakePeriods();
    // Appends; answers the index.
    int AddPeriod(std::unique_ptr<TPeriod> period);
    // Puts period right after existing (appends when existing is last); does nothing, and
    // answers nullptr, when existing is not in the list.
    TPeriod* InsertAfter(const TPeriod* existing, std::unique_ptr<TPeriod> period);
    int IndexOf(const TPeriod* period) const;
    // Raises the list-index error outside 0 to GetItemCount() - 1.
    TPeriod* GetItem(int index) const;
    int GetItemCount() const { return static_cast<int>(FList.size()); }

    // The period holding the day of date; nullptr outside the list or in a gap.
    TPeriod* GetItemByDate(double date) const;
    // GetItemByDate of each day, into items (as many): the periods the searches start at are
    // asked of memory all at once first, so that the searches do not wait for them one by one.
    void GetItemsByDates(std::span<const std::int32_t> days, std::span<TPeriod*> items) const;
    // The first period starting (ending) on the day; nullptr when none.
    TPeriod* GetItemByStartDate(double date) const;
    TPeriod* GetItemByEndDate(double date) const;
    bool GetDateInRange(double date) const;
    void SortByDate();
    // Frees the periods of 0 days (emptying the sets when any went).
    void RemoveEmpties();
    // Ends each period the day before the next one when that starts in the same calendar month,
    // else on the last day of its month.
    void UpdatePeriodLengths();
    // Files every period in the all set, in the month and third sets of its start month when that
    // lies in the run, and in the display set when it lies in the display range.
    void RefreshSets();
    // As RefreshSets where the sets were filed for the periods and dates the list holds now and
    // for the calendar's present run and display ranges: then the sets keep their periods and
    // only the data they joined is cleared, without reading the periods again.
    void RenewSets();

    // Changes whenever the list's periods or their dates change; taken from a count of the
    // process, so that no list answers a stamp another list (or this one) answered before.
    std::uint64_t LayoutStamp() const { return m_layoutStamp; }
    // What a change of the list's periods or of their dates calls.
    void NoteLayoutChange();

    TPeriodSet& All() const { return *FAll; }
    TPeriodSet& Display() const { return *FDisplay; }
    TPeriodSets& MonthsByCode() const { return *FMonthsByCode; }

    // The owner's denominator for the code over day1..day2 and this list's farm unit. An owner
    // that answers no denominators raises AbstractError.
    float GetDenom(char code, std::int32_t day1, std::int32_t day2) const;
    // The calendar of the owner's farm, else that of the root of open farms; Error when neither.
    TCalendar& SetsCalendar() const;

    // What the list holds, not filled first. Code "M": one item per display month (a month
    // before the run writes null); code "D": one item per day of every period; another code: no
    // items. A kind without that form raises Error and nothing is written.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;

protected:
    struct SplitMatch {
        int first = 0;
        int last = 0;
        bool split = false;
    };
    // Scans on from LastPeriod() and splits periods so that one starts on start and one ends on
    // end; LastPeriod() is left at the last. split(period, day) divides period at day, the later
    // part right after it. Answers the indexes of the first and last period of the match.
    SplitMatch splitToMatch(std::int32_t start, std::int32_t end, bool firstTime,
                            const std::function<void(TPeriod&, std::int32_t)>& split);

private:
    void emptySets();
    // Where a date search starts: the index the day would have were the list's periods equal in
    // length. The list is not empty and the day lies within it.
    int guessIndex(std::int32_t day) const;

    std::vector<std::unique_ptr<TPeriod>> FList;
    TUndoObject* FParent;
    FillEvent FOnFill;
    std::int32_t FOffsetYears = 0;
    int FUnitIndex = -1;
    std::unique_ptr<TPeriodSet> FAll;
    std::unique_ptr<TPeriodSets> FMonthsByCode;
    std::unique_ptr<TPeriodSet> FDisplay;
    // Mutable: a touch the followed count made is taken when the list is first looked at.
    mutable bool FIntact = false;
    bool FRunning = false;
    // Set when the list was touched (or set not intact) during the running fill.
    mutable bool m_staleDuringFill = false;
    TouchCount m_touchCount = nullptr;
    mutable std::uint64_t m_touchesSeen = 0;
    // Takes a touch the followed count made since the list last looked, as SetIntact(false).
    void catchUpTouches() const;
    std::int32_t FLastPeriod = -1;
    std::uint64_t m_layoutStamp;
    std::uint64_t m_fillStamp = 0;
    // What the sets were last filed for by RefreshSets; none while not filed.
    struct Filing {
        std::uint64_t layout = 0;
        std::int32_t runStart = 0;
        std::int32_t runCount = 0;
        std::int32_t displayStart = 0;
        std::int32_t displayCount = 0;
        bool operator==(const Filing&) const = default;
    };
    std::optional<Filing> m_filed;
    Filing filingNow(const TCalendar& cal) const;
};

}  // namespace verdane
