/*
 * Copies births, deaths, sales, purchases and transfers from the plan's mobs into six lists of
 * entries, and lays the entries out as numbered rows for display. Fill asks the owning report for
 * its months and creates the entries; BuildRows then splits each comment into rows, and the row
 * lookups work on those. BuildRows must therefore run again after a fill or a read, since neither
 * makes rows. Transfers in are filled and stored like the others but take no part in the numbered
 * layout.
 */
#include "reports/MonthlyReportEvents.h"

#include "Common/ClassRegistry.h"
#include "Common/MonthCode.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "herd/CalvingIn.h"
#include "herd/Death.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/TransferOut.h"
#include "platform/rtl/FormatDateTime.h"
#include "reports/MonthlyReport.h"

#include <algorithm>
#include <array>

namespace verdane {

const ClassInfo& TMonthlyReportEvent::Info =
    RegisterClass<TMonthlyReportEvent>("TMonthlyReportEvent");
const ClassInfo& TMonthlyReportEventList::Info =
    RegisterClass<TMonthlyReportEventList>("TMonthlyReportEventList");
const ClassInfo& TMonthlyReportAllEvents::Info =
    RegisterClass<TMonthlyReportAllEvents>("TMonthlyReportAllEvents");

namespace {

// The comment the numbers screen writes on the events it makes; not worth repeating.
constexpr std::string_view NumbersScreenComment = "(edit via numbers screen)";
// Comment rows break at a space after this many characters, and anywhere after the next limit.
constexpr std::size_t CommentSoftLength = 20;
constexpr std::size_t CommentHardLength = 30;
// The events section's rows of a shown list beyond its data rows: header, total and blank.
constexpr int EventListFrame = 3;

// Gives the bytes of the UTF-8 character at i, judged by its lead byte: 0xC3 means 2, 0xE2 means
// 3. The length is cut at the end of the text, and a sequence with a wrong following byte counts
// as a single byte, so the caller moves on even through broken text. The index must lie inside the
// text.
std::size_t eventCharLength(const std::string& text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    n = std::min(n, text.size() - i);
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

// TMonthlyReportEvent --------------------------------------------------------------------------

TMonthlyReportEvent::TMonthlyReportEvent(TUndoObject* parent)
    : TUndoObject(parent),
      FComment(this),
      FDate1(this),
      FDate2(this),
      FDest(this),
      FMob(this),
      FNumber(this),
      FValue(this),
      FWeight(this) {}

TMonthlyReportEvent::~TMonthlyReportEvent() = default;

const ChildTable& TMonthlyReportEvent::Children() {
    using E = TMonthlyReportEvent;
    // The entries follow the same order as the fields in the stream.
    static const ChildTable table(TUndoObject::Children(), {{"Comment", 0, &ChildOf<&E::FComment>},
                                                            {"Date1", 1, &ChildOf<&E::FDate1>},
                                                            {"Date2", 2, &ChildOf<&E::FDate2>},
                                                            {"Dest", 3, &ChildOf<&E::FDest>},
                                                            {"Mob", 4, &ChildOf<&E::FMob>},
                                                            {"Number", 5, &ChildOf<&E::FNumber>},
                                                            {"Value", 6, &ChildOf<&E::FValue>},
                                                            {"Weight", 7, &ChildOf<&E::FWeight>}});
    return table;
}

std::string TMonthlyReportEvent::DateAsString() const {
    // A span shows only the day of its first date, as in "1-30 Jun 20". That is enough for births,
    // which Fill dates from the start to the end of one month; the other entries get the same date
    // twice and show it once.
    if (Date1() != Date2())
        return FormatDateTime("d", Date1()) + "-" + FormatDateTime("dd mmm yy", Date2());
    return FormatDateTime("dd mmm yy", Date1());
}

// Starts afresh each time, so it can be repeated, but row pointers handed out earlier are then no
// longer valid.
void TMonthlyReportEvent::BuildRows() {
    FRows.clear();
    auto newRow = [this](bool first) {
        auto row = std::make_unique<TEventRow>();
        row->Parent = this;
        row->First = first;
        FRows.push_back(std::move(row));
    };
    // The first row is made before the comment is looked at, so an entry without a comment still
    // takes one row.
    newRow(true);
    const std::string comment = Comment();
    std::size_t characters = 0;  // on the current row
    for (std::size_t i = 0; i < comment.size();) {
        const std::size_t length = eventCharLength(comment, i);
        const bool space = comment[i] == ' ';
        // A row breaks at the first space once it holds 21 characters, or at any character once it
        // holds 31. An unbroken word of 40 letters gives rows of 31 and 9. The space that causes a
        // break is not dropped; it opens the new row and counts there.
        if ((characters > CommentSoftLength && space) || characters > CommentHardLength) {
            newRow(false);
            characters = 0;
        }
        // Whole characters are appended and counted, not bytes, so a row never ends inside a valid
        // multi-byte character and accented text gets the same width as plain text.
        FRows.back()->Comment.append(comment, i, length);
        ++characters;
        i += length;
    }
}

TEventRow* TMonthlyReportEvent::GetRow(int i) const {
    // The event keeps ownership of the row; an index out of range gives null.
    return i >= 0 && i < RowCount() ? FRows[static_cast<std::size_t>(i)].get() : nullptr;
}

// The rows are not written, as they can be rebuilt from the comment.
void TMonthlyReportEvent::WriteStream(MemoryStream& s) {
    FComment.WriteStream(s);
    FDate1.WriteStream(s);
    FDate2.WriteStream(s);
    FDest.WriteStream(s);
    FMob.WriteStream(s);
    FNumber.WriteStream(s);
    FValue.WriteStream(s);
    FWeight.WriteStream(s);
}

// There is no version test here, so the fields must be read in just the order WriteStream puts
// them.
void TMonthlyReportEvent::ReadStream(MemoryStream& s) {
    FComment.ReadStream(s);
    FDate1.ReadStream(s);
    FDate2.ReadStream(s);
    FDest.ReadStream(s);
    FMob.ReadStream(s);
    FNumber.ReadStream(s);
    FValue.ReadStream(s);
    FWeight.ReadStream(s);
}

// TMonthlyReportEventList ----------------------------------------------------------------------

TMonthlyReportEventList::TMonthlyReportEventList(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoList(parent, itemClass) {}

TMonthlyReportEvent* TMonthlyReportEventList::AddEvent() {
    // This cast and the one in GetEvent need an item class that is TMonthlyReportEvent or derives
    // from it.
    return static_cast<TMonthlyReportEvent*>(AddItem());
}

TMonthlyReportEvent* TMonthlyReportEventList::GetEvent(int i) const {
    return static_cast<TMonthlyReportEvent*>(GetItem(i));
}

void TMonthlyReportEventList::BuildRows() {
    for (int i = 0; i < Count(); ++i) GetEvent(i)->BuildRows();
}

// Counts display rows, not entries: two entries with 1 and 3 rows give 4. Entries whose rows have
// not been built add nothing.
int TMonthlyReportEventList::RowCount() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i) n += GetEvent(i)->RowCount();
    return n;
}

// Each entry's rows are taken off the index until it falls inside one. With entries of 2 and 3
// rows, row 3 becomes 1 after the first entry and so finds the second row of the second entry.
TEventRow* TMonthlyReportEventList::GetByRow(int row) const {
    if (row < 0) return nullptr;
    for (int i = 0; i < Count(); ++i) {
        TMonthlyReportEvent* event = GetEvent(i);
        if (row < event->RowCount()) return event->GetRow(row);
        row -= event->RowCount();
    }
    return nullptr;
}

// Adds up entries, so one with a comment over several rows counts once.
std::int32_t TMonthlyReportEventList::TotNumber() const {
    std::int32_t total = 0;
    for (int i = 0; i < Count(); ++i) total += GetEvent(i)->Number();
    return total;
}

// TMonthlyReportAllEvents ----------------------------------------------------------------------

TMonthlyReportAllEvents::TMonthlyReportAllEvents(TUndoObject* parent)
    : TUndoObject(parent),
      FBirths(std::make_unique<TMonthlyReportEventList>(this)),
      FDeaths(std::make_unique<TMonthlyReportEventList>(this)),
      FPurchases(std::make_unique<TMonthlyReportEventList>(this)),
      FSales(std::make_unique<TMonthlyReportEventList>(this)),
      FTransfersIn(std::make_unique<TMonthlyReportEventList>(this)),
      FTransfersOut(std::make_unique<TMonthlyReportEventList>(this)) {
    struct Captions {
        TMonthlyReportEventList* list;
        const char* caption;
        const char* dest;
        const char* value;
        const char* weight;
        const char* comment;
    };
    // The captions go with what Fill copies. Transfers in show "Source" because their Dest field
    // holds where the stock came from. The dollar signs are starting values that Fill replaces
    // with the plan's own sign.
    const Captions captions[] = {
        {FBirths.get(), "Births", "", "", "", ""},
        {FDeaths.get(), "Deaths", "", "", "", "Comment"},
        {FPurchases.get(), "Purchases", "", "Value ($/hd)", "Weight (kg)", "Comment"},
        {FSales.get(), "Sales", "Destination", "Value ($/hd)", "Weight (kg)", "Comment"},
        {FTransfersIn.get(), "Transfers In", "Source", "", "Weight (kg)", "Comment"},
        {FTransfersOut.get(), "Transfers Out (From)", "Destination", "", "Weight (kg)", "Comment"}};
    for (const Captions& c : captions) {
        c.list->Caption = c.caption;
        c.list->DestCaption = c.dest;
        c.list->ValueCaption = c.value;
        c.list->WeightCaption = c.weight;
        c.list->CommentCaption = c.comment;
    }
}

TMonthlyReportAllEvents::~TMonthlyReportAllEvents() = default;

const ChildTable& TMonthlyReportAllEvents::Children() {
    using A = TMonthlyReportAllEvents;
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Births", 0, &ChildOf<&A::FBirths>},
                                   {"Deaths", 1, &ChildOf<&A::FDeaths>},
                                   {"Purchases", 2, &ChildOf<&A::FPurchases>},
                                   {"Sales", 3, &ChildOf<&A::FSales>},
                                   {"TransfersIn", 4, &ChildOf<&A::FTransfersIn>},
                                   {"TransfersOut", 5, &ChildOf<&A::FTransfersOut>}});
    return table;
}

// Only the entries go; the captions set in the constructor stay.
void TMonthlyReportAllEvents::Clear() {
    for (TMonthlyReportEventList* list : {FBirths.get(), FDeaths.get(), FPurchases.get(),
                                          FSales.get(), FTransfersIn.get(), FTransfersOut.get()})
        list->Clear();
}

void TMonthlyReportAllEvents::Fill(TPlan& plan) {
    TMonthlyReport* report = ReportOf(*this);
    // The months come only from the report, so a section without one above it is left as it was.
    if (!report) return;
    // This raises when the report has no valid months, and it stands before Clear so that the old
    // entries then survive.
    const std::vector<std::int32_t> months = report->MonthCodes();
    // A plan without a context gets the plain dollar sign.
    const std::string sign = plan.Context() ? plan.Context()->DollarSign() : "$";
    FPurchases->ValueCaption = "Value (" + sign + "/hd)";
    FSales->ValueCaption = FPurchases->ValueCaption;
    // Fill only adds entries, so without this a second fill would list each event twice.
    Clear();

    // Collected once, so that both loops below walk the mobs in the same order.
    const std::vector<TMob*> mobs = ReportMobsOf(plan);

    for (TMob* mob : mobs) {
        // Births are taken only from mobs of the dairy class; the others are passed over in this
        // loop.
        auto* dairy = dynamic_cast<TDairy*>(mob);
        if (!dairy) continue;
        // The calf records are posted by the herd run of the dams.
        mob->MobPeriods().AllUnits().ForceRun(false);
        for (const std::int32_t code : months) {
            // Third 0 stands for the whole month, so the two dates are its first and last day.
            const std::int32_t first = SubMonthStartDateInt(code, 0);
            const std::int32_t last = SubMonthEndDateInt(code, 0);
            // The upper bound passed is the day after the month's last day, while the entry itself
            // keeps the last day for display. For June 2020 that is 1 July against 30 June.
            const std::int32_t born = dairy->CalvingIn().GetNumberBetween(first, last + 1);
            // Months without births leave no entry, so a mob gets at most one births entry a
            // month.
            if (born <= 0) continue;
            TMonthlyReportEvent& entry = *FBirths->AddEvent();
            entry.SetMob(mob->Name());
            entry.SetDate1(first);
            entry.SetDate2(last);
            entry.SetNumber(born);
        }
    }

    // The range the month walk covers: Code1 alone when Code2 is earlier.
    const std::int32_t from = months.front();
    // The month walk always holds at least one code, so front() and back() are valid here.
    const std::int32_t to = months.back();
    // Entries come out mob by mob, in the order of each mob's event set; they are not sorted by
    // date across mobs.
    for (TMob* mob : mobs) {
        // The loop above ran only the dairy mobs, so each mob is run here before its events are
        // read.
        mob->MobPeriods().AllUnits().ForceRun(false);
        TEventSet& events = mob->Events().All();
        for (int i = 0; i < events.Count(); ++i) {
            TMobEvent* event = events.GetEvent(i);
            // Codes compare as plain numbers, also over a year's end: from 202011 to 202102,
            // 202012 is kept and 202103 is not.
            if (!event || event->MonthCode() < from || event->MonthCode() > to) continue;
            TMonthlyReportEventList* list = nullptr;
            // The event type picks the list. Other types leave it null and are dropped below,
            // before an entry is added that would show as an empty row.
            switch (event->EventType()) {
                case TMobEventType::etSale:
                    list = FSales.get();
                    break;
                case TMobEventType::etPurchase:
                    list = FPurchases.get();
                    break;
                case TMobEventType::etDeath:
                    list = FDeaths.get();
                    break;
                case TMobEventType::etTransferOut:
                    list = FTransfersOut.get();
                    break;
                case TMobEventType::etTransferIn:
                    list = FTransfersIn.get();
                    break;
                default:
                    break;
            }
            if (!list) continue;
            TMonthlyReportEvent& entry = *list->AddEvent();
            entry.SetMob(mob->Name());
            // The same date in both fields makes DateAsString print a single date.
            entry.SetDate1(event->EventDate());
            entry.SetDate2(event->EventDate());
            if (event->Comment() != NumbersScreenComment) entry.SetComment(event->Comment());
            // The list came from the event type, but the figures depend on the class. The first
            // class that fits wins, so a class derived from another one tested here has to stand
            // ahead of it.
            if (auto* sale = dynamic_cast<TSale*>(event)) {
                entry.SetNumber(sale->Sold());
                // A sale to neither of these two destinations leaves the entry's destination
                // unset.
                if (sale->SaleDest() == TSaleDest::sdStore) entry.SetDest("Store");
                if (sale->SaleDest() == TSaleDest::sdWorks) entry.SetDest("Works");
                entry.SetValue(sale->PricePerHead());
                entry.SetWeight(sale->SoldLiveWt());
            } else if (auto* death = dynamic_cast<TDeath*>(event)) {
                entry.SetNumber(death->Died());
            } else if (auto* transferOut = dynamic_cast<TTransferOut*>(event)) {
                entry.SetNumber(transferOut->Sold());
                entry.SetWeight(transferOut->SoldLiveWt());
                // Only the name is taken, not a link to the other mob, so an entry can be kept in
                // an archived report by itself. Transfers in do the same with their source.
                entry.SetDest(transferOut->Dest().Name());
            } else if (auto* transferIn = dynamic_cast<TTransferIn*>(event)) {
                entry.SetNumber(transferIn->Number());
                entry.SetWeight(transferIn->LiveWt());
                entry.SetDest(transferIn->Source().Name());
            } else if (auto* purchase = dynamic_cast<TAcquire*>(event)) {
                // Purchases and sales are the two kinds that carry a price per head.
                entry.SetNumber(purchase->Number());
                entry.SetValue(purchase->PricePerHead());
                entry.SetWeight(purchase->LiveWt());
            }
        }
    }
}

// Builds the rows of all six lists, though the layout below uses five.
void TMonthlyReportAllEvents::BuildRows() {
    for (TMonthlyReportEventList* list : {FBirths.get(), FDeaths.get(), FPurchases.get(),
                                          FSales.get(), FTransfersIn.get(), FTransfersOut.get()})
        list->BuildRows();
}

int TMonthlyReportAllEvents::RowCount() const {
    int n = 0;
    for (TMonthlyReportEventList* list :
         {FBirths.get(), FDeaths.get(), FPurchases.get(), FSales.get(), FTransfersOut.get()})
        n += list->RowCount() + EventListFrame;
    // Each list takes a header, its data rows, a total and a blank, but the blank after the last
    // list is left off. Five empty lists give 5 * 3 - 1 = 14 rows.
    return n - 1;
}

TMonthlyReportEventList* TMonthlyReportAllEvents::locate(int row, int& within,
                                                         TEventRowStatus& status) const {
    // Finds the list a row belongs to and its place within that list, counted from the header as
    // 0. With no births and two rows of deaths, row 4 loses the 3 rows of births and becomes 1,
    // the first deaths row; row 6 becomes 3, the total. The lists must stand in the same order and
    // number as in RowCount. When the row is out of range, within and status are not touched.
    if (row < 0 || row >= RowCount()) return nullptr;
    for (TMonthlyReportEventList* list :
         {FBirths.get(), FDeaths.get(), FPurchases.get(), FSales.get(), FTransfersOut.get()}) {
        const int n = list->RowCount();
        if (row < n + EventListFrame) {
            within = row;
            status = row == 0       ? TEventRowStatus::ersHeader
                     : row <= n     ? TEventRowStatus::ersData
                     : row == n + 1 ? TEventRowStatus::ersTotal
                                    : TEventRowStatus::ersBlank;
            return list;
        }
        row -= n + EventListFrame;
    }
    return nullptr;
}

TEventRowRef TMonthlyReportAllEvents::GetRow(int row) const {
    int within = 0;
    TEventRowStatus status = TEventRowStatus::ersHeader;
    TEventRowRef ref;
    ref.List = locate(row, within, status);
    // Position 0 is the header, so data row 1 is row 0 of the list. For a header, total or blank
    // only the list is filled in.
    if (ref.List && status == TEventRowStatus::ersData) ref.Row = ref.List->GetByRow(within - 1);
    return ref;
}

TEventRowStatus TMonthlyReportAllEvents::GetRowStatus(int row) const {
    int within = 0;
    TEventRowStatus status = TEventRowStatus::ersHeader;
    locate(row, within, status);
    // A row out of range answers ersHeader, the value set above; to tell it from a real header,
    // look for a null List from GetRow.
    return status;
}

void TMonthlyReportAllEvents::WriteStream(MemoryStream& s) {
    // All six lists are written, even empty ones, and transfers in stand before transfers out.
    // ReadStream relies on that order, as no name or tag is written here to tell the lists apart.
    for (TMonthlyReportEventList* list : {FBirths.get(), FDeaths.get(), FPurchases.get(),
                                          FSales.get(), FTransfersIn.get(), FTransfersOut.get()})
        list->WriteStream(s);
}

void TMonthlyReportAllEvents::ReadStream(MemoryStream& s) {
    // Reading replaces the entries but builds no rows; call BuildRows before asking for any.
    for (TMonthlyReportEventList* list : {FBirths.get(), FDeaths.get(), FPurchases.get(),
                                          FSales.get(), FTransfersIn.get(), FTransfersOut.get()})
        list->ReadStream(s);
}

}  // namespace verdane
