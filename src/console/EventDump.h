#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TAcquire;
class TDisposeEvent;
class TMobEvent;
class TPlan;

// One entry of the event dump: an event's date, code number (1 to 20), the enterprise and mob it
// came from, the stock class and age of its animals, the head count and its weights, money and
// other figures. A plain object, zero and empty when made; TotProdWt no event sets.
class TEventItem {
public:
    double EventDate = 0.0;
    std::int32_t EventTypeID = 0;
    std::string EntName;
    std::string MobName;
    std::int32_t StockClassID = 0;
    std::int32_t AgeMonths = 0;
    std::int32_t Number = 0;
    std::string Destination;
    float TotLiveWt = 0.0f;
    float TotCarcWt = 0.0f;
    float TotProdWt = 0.0f;
    float TotIncome = 0.0f;
    float TotCost = 0.0f;
    // The sum of the condition scores: the mean score times the head count.
    float TotBCS = 0.0f;
    std::int32_t NumProgeny = 0;
    std::string Comment;

    // "SAL", "TRO", "DIE", ... for code numbers 1 to 20; empty for any other.
    std::string Code() const;
    // "dd mmm yy" in the format settings' month names.
    std::string EventDateAsString() const;
};

// The stock events of a plan as one flat list sorted by date and then by code number; entries
// equal in both keep the order of the fill. Rebuilt by every fill, never stored; owns its items.
class TEventDump {
public:
    TEventDump();
    ~TEventDump();
    TEventDump(const TEventDump&) = delete;
    TEventDump& operator=(const TEventDump&) = delete;

    // Sets the farm's display range to the first twelve months of its run (kept: every view of
    // the farm then shows those), runs each mob's stock and lists the events of the display range
    // of every mob of every enterprise. A failure ends the fill with the items so far, unsorted.
    void Fill(TPlan& plan);
    // Frees the items, last first.
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TEventItem& GetEvent(int index) const;
    TEventItem& Add();
    // An entry of any event: its date and code, the names of the mob and enterprise that hold it,
    // its comment (past 50 characters its first 47 and "..."), the mob's age in whole months and
    // the database number of its stock class at the event date.
    TEventItem& AddFromEvent(std::int32_t code, TMobEvent& event);
    // A sale, death or transfer out: its number sold and their live and carcass weights; none
    // when it involves no animals.
    TEventItem* AddFromDispose(std::int32_t code, TDisposeEvent& dispose);
    // A purchase, wean-in or transfer in: its number and their live and carcass weights; none
    // when it involves no animals.
    TEventItem* AddFromAcquire(std::int32_t code, TAcquire& acquire);

private:
    std::vector<std::unique_ptr<TEventItem>> FList;
};

}  // namespace verdane
