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

enum class TStockRowStatus : std::uint8_t { srsHeader, srsData, srsTotCows };

// The cows milked twice a day, once a day and dry at the end of each ten-day third.
class TMonthlyReportNumbers : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportNumbers(TUndoObject* parent);
    ~TMonthlyReportNumbers() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TUndoSingleList& TAD() const { return *FTAD; }
    TUndoSingleList& OAD() const { return *FOAD; }
    TUndoSingleList& Dry() const { return *FDry; }
    // TAD + OAD + Dry at index i; a series too short counts 0.
    float GetTot(int i) const;

    // Its rows: a header, TAD, OAD, dry and the total.
    int RowCount() const { return 5; }
    std::string GetRowCaption(int row) const;
    TUndoObject* GetRow(int row) const;
    TStockRowStatus GetRowStatus(int row) const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TUndoSingleList> FTAD;
    std::unique_ptr<TUndoSingleList> FOAD;
    std::unique_ptr<TUndoSingleList> FDry;
};

// The cows off and on the farm at the end of each third. Not in the section's legacy form.
class TMonthlyReportLocation : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportLocation(TUndoObject* parent);
    ~TMonthlyReportLocation() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TUndoSingleList& OffFarm() const { return *FOffFarm; }
    TUndoSingleList& OnFarm() const { return *FOnFarm; }

    // Its rows: a header, off farm, on farm and the total.
    int RowCount() const { return 4; }
    std::string GetRowCaption(int row) const;
    TUndoObject* GetRow(int row) const;
    TStockRowStatus GetRowStatus(int row) const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TUndoSingleList> FOffFarm;
    std::unique_ptr<TUndoSingleList> FOnFarm;
};

// One milking mob's condition score at the end of each third.
class TMonthlyReportBCSMob : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportBCSMob(TUndoObject* parent);
    ~TMonthlyReportBCSMob() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Name() const { return FName.Value(); }
    void SetName(std::string_view name) { FName.SetValue(name); }
    TUndoSingleList& BCS() const { return *FBCS; }

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoString FName;
    std::unique_ptr<TUndoSingleList> FBCS;
};

class TMonthlyReportBCSMobList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportBCSMobList(TUndoObject* parent,
                                      const ClassInfo* itemClass = &TMonthlyReportBCSMob::Info);

    TMonthlyReportBCSMob* AddMob();
    TMonthlyReportBCSMob* GetMob(int i) const;
    TMonthlyReportBCSMob* Mobs(int i) const { return GetMob(i); }
};

// The milk solids to the factory per day, per milking cow and per farm hectare, and the
// milking mobs' condition scores.
class TMonthlyReportProduction : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportProduction(TUndoObject* parent);
    ~TMonthlyReportProduction() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TUndoSingleList& PerDay() const { return *FPerDay; }
    TUndoSingleList& PerCow() const { return *FPerCow; }
    TUndoSingleList& PerHa() const { return *FPerHa; }
    TMonthlyReportBCSMobList& BCS() const { return *FBCS; }

    // Its rows: a header, the three milk series, a condition-score header and a row per mob.
    int RowCount() const { return 5 + FBCS->Count(); }
    std::string GetRowCaption(int row) const;
    TUndoObject* GetRow(int row) const;
    TStockRowStatus GetRowStatus(int row) const;

    // Legacy body: the three series, then the condition scores: one series in files of 6505
    // or below, read into one new mob without a name; a list of mobs later.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TUndoSingleList> FPerDay;
    std::unique_ptr<TUndoSingleList> FPerCow;
    std::unique_ptr<TUndoSingleList> FPerHa;
    std::unique_ptr<TMonthlyReportBCSMobList> FBCS;
};

// The livestock section of a monthly report: cow numbers, location, production and condition
// by ten-day third.
class TMonthlyReportLivestock : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportLivestock(TUndoObject* parent);
    ~TMonthlyReportLivestock() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMonthlyReportNumbers& Numbers() const { return *FNumbers; }
    TMonthlyReportProduction& Production() const { return *FProduction; }
    TMonthlyReportLocation& Location() const { return *FLocation; }

    // Refills every series by (month, third) of the owning report: the lactating-cow mobs'
    // numbers in the period holding the third's end (a mob without one there adds nothing),
    // the plan's milk solids to the factory, and each milking mob's condition score unless it
    // is grazed off the farm.
    void Fill(TPlan& plan);
    // The numbers part's rows, the location part's, then the production part's.
    int RowCount() const;
    std::string GetRowCaption(int row) const;
    std::string RowCaptions(int row) const { return GetRowCaption(row); }
    TUndoObject* GetRow(int row) const;
    TUndoObject* Rows(int row) const { return GetRow(row); }
    // srsHeader past the end.
    TStockRowStatus GetRowStatus(int row) const;
    TStockRowStatus RowStatus(int row) const { return GetRowStatus(row); }
    int ColCount() const;

    // Legacy body: the numbers, then the production; the location part is not in it.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TMonthlyReportNumbers> FNumbers;
    std::unique_ptr<TMonthlyReportProduction> FProduction;
    std::unique_ptr<TMonthlyReportLocation> FLocation;
};

}  // namespace verdane
