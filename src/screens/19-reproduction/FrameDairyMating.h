#pragma once

#include "controls/model/PopupMenuModel.h"
#include "screens/18-herd/events/FrameEventProperties.h"
#include "screens/19-reproduction/MatingFields.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TImageList;
class RAdudIvaruv;
class TAcquire;
class TDairy;
class TDairyMating;
class TMatingPeriod;
class TMatingPeriodList;
class TMatingSpread;
class TPanelButton;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;

// What a column of the mating table shows.
enum class TMatingColumnKind : std::uint8_t {
    Period,
    Dates,
    Submission,
    Share,
    Conception,
    Calving,
    Cumulative,
    Female,
    Number
};

struct TMatingColumn {
    TMatingColumnKind Kind = TMatingColumnKind::Period;
    // The breeding method of a Share or Conception column: 0 natural mating, 1 AI, 2 embryo
    // transfer, 3 sexed semen.
    int Method = 0;
};

// The detail of one mating of a dairy mob (event type 19), seasonal: the "Mated" box, the mating
// and calving dates, the herd totals, the "DB" menu that copies patterns to and from the farm's
// stored calving spreads, and the table of the spread's weekly periods (7-day weeks from the
// planned start of calving and a spare one), 13 columns, in which submissions, methods,
// conception and calving rates are edited week by week. The event list and the mating summary's
// Details window show it; it owns its table, the DB button and its menus; the mating belongs to
// the model. A date that crosses the run start moves the mating into or out of the opening
// purchase's mating history, and the detail goes on with the moved mating.
class TFrameDairyMating : public TFrameEventProperties, public HistoryOnlyDetail {
public:
    TFrameDairyMating();
    ~TFrameDairyMating() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // As the last refresh found them; null without a mating.
    TDairyMating* Mating() const { return FMating; }
    TDairy* DairyMob() const { return FMob; }
    // The arrival whose mating history holds the mating; null for a stand-alone event.
    TAcquire* Acquire() const { return FAcquire; }

    // Set by an event list of one arrival's mating history: the mating stays in that history
    // whatever its date.
    bool HistoryOnly() const { return FHistoryOnly; }
    void SetHistoryOnly(bool value) override { FHistoryOnly = value; }

    // ---- The header panel ----
    const TMatingCheckBox& chkMated() const { return m_mated; }
    // "Calving", the mating date plus 279 days.
    const TMatingDateField& edtCalving() const { return m_calving; }
    const TMatingNumberField& edtCowsMated() const { return m_cowsMated; }
    const TMatingNumberField& edtInCalf() const { return m_inCalf; }
    // "Empty ", suffix "%".
    const TMatingNumberField& edtEmpty() const { return m_empty; }
    const TMatingNumberField& edtCost() const { return m_cost; }

    // ---- The "Calving Pattern" bar ----
    // "DB": its menu holds "Load  from Calving Spread database" with one entry per stored
    // spread, rebuilt at each click, and "Save to Calving Spread database...".
    TPanelButton& btnDB() const { return *m_btnDB; }
    PopupMenuModel& mnuDB() { return m_mnuDB; }
    PopupMenuModel& mnuDBLoad() { return m_mnuDBLoad; }
    void btnDBClick();
    // Asks for a name and stores a copy of the mating's pattern.
    void SaveToDatabase();
    // The stored pattern becomes the mating's, undoably.
    void LoadFromDatabase(TMatingSpread& stored);

    // ---- The table ----
    RAdudIvaruv& FairReportSubmission() const { return *FFairReportSubmission; }
    virtual int ColumnCount() const;
    virtual TMatingColumn Column(int col) const;
    // The first column of the "Calving" group, at whose left edge the DB button sits.
    int CalvingColumn() const;
    // The rows: the spread's weekly periods; null without a mating.
    virtual TMatingPeriodList* Periods() const;
    // The expand icons of the year-round header (not owned); the widget half gives them.
    const TImageList* ImageListExpand = nullptr;

    // The table's handlers, bound to its bands.
    void GetHeaderCell(TReportCell& cell);
    virtual void DrawHeaderCell(TReportCellDraw& cell);
    virtual void HeaderClick(int col) {}
    void GetDataCell(TReportCell& cell);
    // Undo-log entry (no action, the column's element, the mob's name) and farm snapshot, then
    // the column's setter with the number entered, the spread capped at 100 % and a refresh. A
    // text that is not a number is refused with the grid's message: no setter runs.
    void DataAfterEdit(TReportCellEdit& cell);

    // ---- Handlers of the header's fields ----
    void chkMatedClick(bool checked);
    // The mating date; a date across the run start moves the mating (see the class comment).
    void edtDateValidate(double date) override;
    // The calving date: the mating moves to 279 days before it, then as edtDateValidate.
    void edtCalvingValidate(double date);

    void Refresh() override;
    // The detail's panel as tall as the fields, the bar and the table need. The table's heights
    // are known once its grid is on a screen: the widget calls this when it shows the model.
    void FitPanelToTable();

    // The widget shows the model again after every refresh.
    std::function<void()> onContentChanged;

protected:
    // The table's design: column count, header and data handlers bound.
    void setUpTable();
    // The mating date's bounds: from that many months before the run start (from the run start
    // for a long-term mixed-age mob's mating outside a history) to the day before the carrying
    // acquisition's date, else to the run end.
    void matingDateBounds(int monthsBefore, double& minDate, double& maxDate) const;
    // Where a moved mating goes on: the seasonal detail selects it and tells its list.
    virtual void goOnWith(TDairyMating& mating);
    // The header fields and the table for the mating, after the base's refresh.
    void showMating();
    bool isSubmissionShown(const TMatingPeriod& period) const;
    // The bounds of both date fields, after the base's refresh, with a mating.
    virtual void applyDateBounds();

    TDairyMating* FMating = nullptr;
    TDairy* FMob = nullptr;
    TAcquire* FAcquire = nullptr;
    bool FHistoryOnly = false;
    // The year-round variant shows every period's values.
    bool m_isSeasonal = true;
    TMatingDateField m_calving;

private:
    bool isEditable(const TMatingColumn& column, const TMatingPeriod& period) const;
    void moveToDate();
    TMatingPeriod* periodOfRow(int row) const;

    std::unique_ptr<RAdudIvaruv> FFairReportSubmission;
    std::unique_ptr<TPanelButton> m_btnDB;
    PopupMenuModel m_mnuDB;
    PopupMenuModel m_mnuDBLoad;
    TMatingCheckBox m_mated;
    TMatingNumberField m_cowsMated;
    TMatingNumberField m_inCalf;
    TMatingNumberField m_empty;
    TMatingNumberField m_cost;
};

// The year-round variant, shown by the year-round "mating & calving" page for the calving year
// chosen there: its selected object is the dairy mob, and it shows the mob's mating of that
// year, found or created when the year is set. Its table has 15 columns (the period's dates and
// its whole calving number added) and shows the calendar weeks of the calving year or its twelve
// months, which a click on the first header cell switches.
class TFrameDairyMating3 : public TFrameDairyMating {
public:
    TFrameDairyMating3();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The height the page gives the detail.
    static constexpr int RequiredHeight = 500;

    std::int32_t CalvingYear() const { return FCalvingYear; }
    // Stores the year and finds the mob's mating of it, creating one at the year's default
    // mating date when there is none.
    void SetCalvingYear(std::int32_t year);
    // Months (true) or calendar weeks.
    bool Monthly() const { return FMonthly; }

    int ColumnCount() const override;
    TMatingColumn Column(int col) const override;
    TMatingPeriodList* Periods() const override;
    void DrawHeaderCell(TReportCellDraw& cell) override;
    // The first header cell switches between weeks and months.
    void HeaderClick(int col) override;

    void Refresh() override;

protected:
    TMobEvent* ShownEvent() const override;
    void goOnWith(TDairyMating& mating) override;
    void applyDateBounds() override;

private:
    std::int32_t FCalvingYear = 0;
    bool FMonthly = false;
    TDairyMating* m_yearMating = nullptr;
};

}  // namespace verdane
