#pragma once

#include "Common/FarmObject.h"
#include "herd/MobEvent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace verdane {

struct ClassInfo;
class TDairyMating;
class TEventSet;
class TEventSets;
class TMonthlyInteger;
class TDairyMating;
class TOldPurchase;
class TOldSale;
class TPurchase;
class TTransferOut;

// The stored events of one mob with its opening purchase Initial (not an item; never deleted,
// source psInitial and dated at the run's start after every read). Owned by the mob. Items keep
// the order of creation and reading; the sets give them sorted. Every form writes a count of the
// written events, each with its kind, and the opening purchase; reading rebuilds the list from
// scratch and ends by rebuilding the sets.
class TEventList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TEventList(TUndoObject* parent);
    ~TEventList() override;

    TPurchase& Initial() const { return *FInitial; }
    TMobEvent* CurrentEvent() const { return FCurrentEvent; }
    void SetCurrentEvent(TMobEvent* event) { FCurrentEvent = event; }
    TEventSet& All() const { return *FAll; }
    TEventSet& Display() const { return *FDisplay; }
    TEventSet& DisplaySoFar() const { return *FDisplaySoFar; }
    // Per month code, the UIDs of the run's openings (index 1 the month's, 2 and 3 the thirds
    // from the 11th and 21st) and closings (1 and 2 on the 10th and 20th, 3 at the month's end).
    TMonthlyInteger& MonthInitialUID(int index) const;
    TMonthlyInteger& MonthFinalUID(int index) const;

    // Appends a new event of the class and reports a change; the sets are not rebuilt.
    TMobEvent* AddEvent(const ClassInfo& eventClass);
    // The reader factory: a new event of the kind, or nullptr for a kind without a class.
    TMobEvent* AddEventByType(TMobEventType kind);
    TMobEvent* GetEvent(int index) const;
    // A transfer out first deletes its destination's transfer in; a transfer in first touches
    // the link of its transfer out. The sets are rebuilt, so they never hold a deleted event.
    void DeleteItem(int index) override;
    // Tells the transfer partners of an event about to be deleted.
    static void TellPartners(TMobEvent& event);
    TMobEvent* FindByUID(std::int32_t uid) const;
    // Whether the item is written to the stored forms: not a dairy mob's weaning from calf
    // records, not temporary, not before the run, not a birth.
    bool IsWritten(const TMobEvent& event) const;

    // The cached set of that month code and sub-code (0 the month, 1-3 its thirds).
    TEventSet& GetMonthByCode(std::int32_t code, std::int32_t subcode);
    TEventSet& GetMonthByCodeOffset(std::int32_t code, std::int32_t subcode, bool IsOffset);
    void RefreshSets();
    // Renews the events the system keeps: the openings and closings of every third of every
    // run month, reused by the UIDs stored per month code; a dairy mob's weanings of the calves
    // of its calving-in records (by third, or by record day with "DailyCalfTransfers") and, when
    // it sells bobby calves, their sales by third. Calf events reuse only system events of their
    // kind and day, never the user's. Temporary events not made again are deleted; the sets are
    // rebuilt.
    void UpdateSystemEvents();
    // Deletes every system event and rebuilds the sets: the events of a mob that holds nothing
    // to run.
    void RemoveSystemEvents();
    void UnmarkAll();
    // Against calf links that let mating numbers drift from run to run: for each other mob of
    // the list whose calves this mob's calving-in records take and whose numbers this mob
    // affects (transfers on that path become fixed numbers first), one stored sale of all but
    // the mob's final head count on the run's last day, at most one in the list.
    void UpdateLoopBreaker();
    // A sale dated after the date sells all and keeps by an active rule.
    bool HasLoopBreakerSince(double date) const;
    // Sales and transfers out up to the calendar's current month keep what they sold as fixed
    // numbers; nothing without a current month.
    void SimplifyPastEvents();

    // Sales to a transfer become transfers out and purchases from a transfer transfers in (every
    // sale and purchase, when all).
    void ConvertEvents(bool all);
    // Each older once-a-day event becomes a dry-off of its date: to once a day when it was
    // flagged so, else to dry.
    void ConvertDryingOff();
    // Files before 6118 of a mob weaned this year: the opening purchase becomes a weaning (on
    // the half-month the old calendar started, when given) and the opening is cleared.
    void ConvertInitialWeaning(std::int32_t startCalHm);
    // Files before 5560: each rule of the half-month's old sale record that sells something
    // (above, below, random; not the exceptions) becomes a sale dated on the half-month, and an
    // old purchase record of some head a purchase of its whole head and mean weight. The sets are
    // rebuilt.
    void ConvertFixedSale(std::int32_t halfMonth, const TOldSale& oldSale);
    void ConvertFixedPurchase(std::int32_t halfMonth, const TOldPurchase& oldPurchase);
    void DeleteUndatedEvents();
    void DeleteEmptyEvents();
    void FitDatesIntoRun();
    // A farm unit was deleted: unit moves to it go to unit 0, those to later units down by one.
    void AdjustForUnitDeletion(std::int32_t unitIndex);
    // Whole-list edits (EventListEdits.cpp).
    // Deletes every event of the kind, its transfer partners told; the sets are rebuilt.
    void DeleteByType(TMobEventType kind);
    // Sales selling nobody and purchases of nobody dated on the day; the sets are not rebuilt.
    void DeleteEmptyEventsOn(double date);
    // The first weaning of the list, if any; the sets are not rebuilt.
    void RemoveStaticWeaning();
    // Numbers times the factor, rounded half to even: the opening, purchases, weanings, transfers
    // in from off the farm, the number rules of disposals and every mating's calf destinations.
    void Scale(float factor);
    // After the run grew by the months: the mob's template's events of each month a year earlier
    // (not temporary ones, weighings, scores or transfers in from this farm) copied on without
    // comments, its matings' calf destinations given to this list's matings a year on, and a
    // bring-back of every animal on the first new day. Nothing without a template. The sets are
    // rebuilt.
    void Extend(std::int32_t months);
    // The opening and every stored event re-dated by whole years (new UIDs), and every
    // acquisition's matings with them. The sets are not rebuilt.
    void MoveYear(std::int32_t years);
    // Look-ups over the items in list order.
    TMobEvent* FindEventOn(TMobEventType kind, double date) const;
    int BuyEventCount() const;
    // The first transfer out of the day that drafts earliest calving first; nullptr when none.
    TTransferOut* AutoDraftIfExists(double date) const;
    // Mating events of the calving year plus the opening purchase's matings of it.
    int MatingCountByCalvingYear(std::int32_t year) const;
    // The first mating event of the calving year, else the opening purchase's mating of it
    // (searched from its last), else nullptr.
    TDairyMating* FindMatingByCalvingYear1(std::int32_t year) const;
    // As FindMatingByCalvingYear1, else a new mating on the year's default mating date: in the
    // opening purchase's history when that date lies before the run, else a new event; mated
    // when the mob calves all year round. The sets are not rebuilt.
    TDairyMating* FindOrCreateMatingByCalvingYear(std::int32_t year);
    // For readers: as FindMatingByCalvingYear1, else the mating FindOrCreateMatingByCalvingYear
    // would make, held by the list but not one of its events, so reading it writes nothing. It
    // lives as long as the list.
    TDairyMating& MatingByCalvingYear(std::int32_t year);
    // The last calving year of the run's years whose mating calves before the run's last day;
    // the run's first year when none does.
    std::int32_t LastCalvingYearWithCalvingInRange() const;
    // Some mated mating of the opening purchase, of a purchase or transfer in, or of the list
    // calves after the display start less a year and before the display end.
    bool AnyLactation() const;
    // A weaning is dated on the day or one or two days before it. Scans the events, unless a
    // WeaningDatesGuard holds their weaning dates.
    bool JustWeaned(double date) const;
    // Milk is withheld on the date: a management event lies before it by at most its
    // withholding days.
    bool WithholdOn(double date) const;

    std::size_t Size() const override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    char ReadJSON(MemoryStream& s) override;
    void SaveSnapshot() override;
    void Purge(double before) override;
    void Undo(double backTo) override;

private:
    // What every reader does after the events are read.
    void finishRead(bool dateInitial);
    void SkipOldEventRecord(MemoryStream& s);
    // `at` names the item in messages ("[3]").
    char readEventItem(MemoryStream& s, std::string_view at);
    bool writtenInLegacy(const TMobEvent& event) const;
    template <class Test>
    int countWritten(Test written) const;

    friend class WeaningDatesGuard;

    TMobEvent* FCurrentEvent = nullptr;
    // The weaning dates, sorted, while a WeaningDatesGuard lives.
    mutable const std::vector<double>* m_weaningDates = nullptr;
    std::unique_ptr<TPurchase> FInitial;
    // The matings MatingByCalvingYear made for calving years without one.
    struct UnmadeMating {
        std::int32_t year;
        bool yearRound;
        std::unique_ptr<TDairyMating> mating;
    };
    std::vector<UnmadeMating> m_unmadeMatings;
    std::unique_ptr<TEventSets> FMonthsByCode;
    std::unique_ptr<TEventSet> FAll;
    std::unique_ptr<TEventSet> FDisplay;
    std::unique_ptr<TEventSet> FDisplaySoFar;
    std::array<std::unique_ptr<TMonthlyInteger>, 3> FMonthInitialUID;
    std::array<std::unique_ptr<TMonthlyInteger>, 3> FMonthFinalUID;
};

// While it lives, the list's JustWeaned answers from the weaning dates the list held when the
// guard was made, in a search instead of a scan: for a pass that reads many events and changes
// none (a production fill asks it of every opening and acquisition). Guards of one list nest.
class WeaningDatesGuard {
public:
    explicit WeaningDatesGuard(const TEventList& list);
    ~WeaningDatesGuard();
    WeaningDatesGuard(const WeaningDatesGuard&) = delete;
    WeaningDatesGuard& operator=(const WeaningDatesGuard&) = delete;

private:
    const TEventList& m_list;
    bool m_isOutermost;
    std::vector<double> m_dates;
};

}  // namespace verdane
