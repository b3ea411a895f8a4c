#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCoverPoint;
class TFeedWedge;
class TFWHistory;
class TFWPaddockList;
class TPaddock;

// The feed wedge's wrapper of one paddock: the cover-event flag and the paddock's land-event
// history, built on first read. Owned by the wedge paddock list; the paddock is not owned.
class TFWPaddock {
public:
    explicit TFWPaddock(TFWPaddockList* parent);
    ~TFWPaddock();

    TFWPaddockList* Parent() const { return m_parent; }
    TPaddock* Paddock = nullptr;
    bool Flagged = false;
    TFWHistory& History();

private:
    TFWPaddockList* m_parent;
    std::unique_ptr<TFWHistory> FHistory;
};

// The feed wedge's view of the plan's pastoral paddocks: the list in farm order (blocks in
// order, paddocks in their block's order), the view order that the sorts and the simulation
// reorder, the selection, cover statistics by date, and the run's start covers and cover events.
// Owned by the feed wedge. Weighted means are by paddock area, 0 when the weights are not above 0;
// "pasture on d" means the paddock has a day d whose status is pasture.
class TFWPaddockList {
public:
    explicit TFWPaddockList(TFeedWedge* parent);
    ~TFWPaddockList();

    TFWPaddock& Add();
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    TFWPaddock* GetPaddock(int i) const { return FList.at(static_cast<std::size_t>(i)).get(); }
    TFWPaddock* FindByPaddock(const TPaddock* paddock) const;
    // The view order.
    int SortedCount() const { return static_cast<int>(FSortedList.size()); }
    TFWPaddock* GetSortedPaddock(int i) const {
        return FSortedList.at(static_cast<std::size_t>(i));
    }
    // Sets the view order to the farm order.
    void ResetViewOrder();

    void ClearDays();
    void ClearFlags();
    void ClearInUseFlags();
    void ClearSelection();
    void Touch() {}

    // Start covers of a run: the model's first start cover in long-term mode, else each
    // paddock's initial cover.
    void InitialiseCover();
    // The grazing order on a day: pasture first, by adjusted cover descending, then farm order.
    void SortByCover1(std::int32_t day);
    // Applies a plan cover measurement dated e: measured paddocks take their measurement, the
    // other pasture paddocks are scaled to the event's cover, each change blended back over the
    // days since the previous measurement (at most to the start of the previous month).
    void ApplyCoverEvent(TCoverPoint& event);

    float Area() const;
    float GetPastureArea1(std::int32_t day) const;
    float GetPastureArea(std::int32_t day) const { return GetPastureArea1(day); }
    float GetPreCover(std::int32_t day) const;
    float GetPostCover(std::int32_t day1, std::int32_t day2) const;
    float GetEaten(std::int32_t day) const;
    float GetGrown(std::int32_t day) const;
    float GetCoverMin(std::int32_t day1, std::int32_t day2) const;
    float GetCoverMax(std::int32_t day1, std::int32_t day2) const;
    float GetPastureGrowth(std::int32_t day) const;
    // Sets the growth rate of every paddock's block for the day's month and ten-day third.
    void SetPastureGrowth(std::int32_t day, float x);
    // Means over the paddocks in pasture or under nitrogen on the day, each paddock without a
    // value left out: their apparent cover (the selected event's net growth as rate), and their
    // measured cover on their latest measurement before the day.
    float GetApparentCover(std::int32_t day) const;
    float GetPriorCover(std::int32_t day) const;

    std::string LongestName() const;
    std::string LongestAbbrev() const;
    std::string LongestBlockName() const;
    std::string LongestStatus() const;

    bool SelIntact = false;
    TCoverPoint* SelEvent = nullptr;
    int SelCount();
    TFWPaddock* GetSelPaddock(int i);
    float SelArea();
    std::string SelCaption();
    float GetSelCover(std::int32_t day);
    std::string GetSelState(std::int32_t day);
    TFWHistory& SelHistory();

    void SortByName(bool reverse);
    void SortByAbbrev(bool reverse);
    void SortByArea(bool reverse);
    void SortByBlock(bool reverse);
    void SortByStatus(std::int32_t day, bool reverse);
    void SortByCover(std::int32_t day, bool reverse);
    void SortByApparentCover(std::int32_t day, bool reverse);
    void SortByPriorDate(std::int32_t day, bool reverse);
    void SortByPriorCover(std::int32_t day, bool reverse);
    void SortByNetGrowth(std::int32_t day, bool reverse);

private:
    template <class Compare>
    void sortView(bool reverse, Compare compare);
    template <class Value>
    float weightedMean(std::int32_t day, Value value) const;
    void rebuildSelection();

    TFeedWedge* FParent;
    std::vector<std::unique_ptr<TFWPaddock>> FList;
    std::vector<TFWPaddock*> FSelList;
    std::vector<TFWPaddock*> FSortedList;
    std::unique_ptr<TFWHistory> FSelHistory;
};

}  // namespace verdane
