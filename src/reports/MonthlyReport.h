#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace verdane {

struct ClassInfo;
class TMonthlyReportAllEvents;
class TMonthlyReportFeeding;
class TMonthlyReportGeneral;
class TMonthlyReportLand;
class TMonthlyReportLivestock;
class TMonthlyReportStockRec;
class TMonthlyReportSupp;
class TMob;
class TPlan;

// One ten-day third of a report's months: the month code and the third, 1 to 3.
struct TReportThird {
    std::int32_t Code;
    std::int32_t Sub;
};

// A monthly management report of one month or a range of months: seven sections of figures and
// memos copied from the plan when it is filled, and free notes. The store's current report is
// refilled each time it is shown; archived copies never are, so they keep what they said.
// Code1 and Code2 are the months chosen, as stored; 0 means that none is chosen yet (so after a
// legacy read). The report covers them as they lie in the plan's run (FirstMonth, LastMonth), so
// that a report whose months were never chosen, or lie outside a changed run, is shown and filled
// without writing new months into the farm. Owned by the report store or its archive list.
class TMonthlyReport : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReport(TUndoObject* parent);
    ~TMonthlyReport() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'Z'; }
    bool CanDelete() const override { return !FIsCurrent; }

    std::int32_t Code1() const { return FCode1.Value(); }
    void SetCode1(std::int32_t code) { FCode1.SetValue(code); }
    std::int32_t Code2() const { return FCode2.Value(); }
    void SetCode2(std::int32_t code) { FCode2.SetValue(code); }
    // The months covered: a first month outside the plan's run is the calendar's current month,
    // else the run's first; a last month before the first or past the run is the first. Without a
    // plan, the months chosen.
    std::int32_t FirstMonth() const { return runMonths().first; }
    std::int32_t LastMonth() const { return runMonths().second; }
    std::string Notes() const { return FNotes.Value(); }
    void SetNotes(std::string_view text) { FNotes.SetValue(text); }
    // The retired author text of files before 6504; never written.
    std::string AuthorNotUsed() const { return FAuthorNotUsed.Value(); }
    bool IsCurrent() const { return FIsCurrent; }
    void SetIsCurrent(bool current) { FIsCurrent = current; }

    TMonthlyReportAllEvents& Events() const { return *FEvents; }
    TMonthlyReportStockRec& StockRec() const { return *FStockRec; }
    TMonthlyReportSupp& Supps() const { return *FSupps; }
    TMonthlyReportFeeding& Feeding() const { return *FFeeding; }
    TMonthlyReportLand& Land() const { return *FLand; }
    TMonthlyReportLivestock& Livestock() const { return *FLivestock; }
    TMonthlyReportGeneral& General() const { return *FGeneral; }

    // The months the sections walk: from Code1 a month at a time while not past Code2; Code1
    // alone when Code2 is earlier. Raises Error when a code is no month.
    std::vector<std::int32_t> MonthCodes() const;
    // The thirds of those months in order: a third-column series holds one value for each.
    std::vector<TReportThird> Thirds() const;
    // A caption column and three columns a month, for the sections by ten-day thirds.
    int ColCount() const;
    // "June 2020", "Jun - Aug 2020" or "Nov 19 - Feb 20", in the process-wide month names.
    std::string Caption() const override;
    // "Archived Report: ", the caption and the author in brackets.
    std::string Header2() const;

    // Empties the events, rows, feeding blocks, crop rows, memos and notes; the livestock
    // figures and the land series stay until the next fill.
    void Clear();
    // Fills the sections in order with change notices held back, also when one fails.
    void Fill(TPlan& plan);

    // Legacy body: name, months, the sections and the notes. Files before 6504 hold an author
    // text after the name and no general section.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    // Raises the report's error unless both codes are months.
    void requireMonths() const;
    std::pair<std::int32_t, std::int32_t> runMonths() const;

    TUndoString FAuthorNotUsed;
    TUndoInteger FCode1;
    TUndoInteger FCode2;
    TUndoString FNotes;
    std::unique_ptr<TMonthlyReportAllEvents> FEvents;
    std::unique_ptr<TMonthlyReportStockRec> FStockRec;
    std::unique_ptr<TMonthlyReportSupp> FSupps;
    std::unique_ptr<TMonthlyReportFeeding> FFeeding;
    std::unique_ptr<TMonthlyReportLand> FLand;
    std::unique_ptr<TMonthlyReportLivestock> FLivestock;
    std::unique_ptr<TMonthlyReportGeneral> FGeneral;
    bool FIsCurrent = false;
};

// The report of the owning object: the section's parent, or the parent above a part.
TMonthlyReport* ReportOf(const TUndoObject& section);
// The plan's mobs in the order the sections walk them: enterprise by enterprise, each
// enterprise's mobs in order.
std::vector<TMob*> ReportMobsOf(TPlan& plan);

}  // namespace verdane
