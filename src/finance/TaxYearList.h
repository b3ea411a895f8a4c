#pragma once

#include "Common/FarmObject.h"
#include "finance/TaxYear.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;

// The farm's livestock tax values by year (farm child "TaxYears"); owns the years. Keeps, not
// stored, the current year of the run, until TouchCurrentYear or a change of the list.
class TTaxYearList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TTaxYearList(TUndoObject* parent);

    // A new year; reports the change.
    TTaxYear* AddItem() override;
    // A new year named after today's calendar year in an empty list, else after the most recent
    // year + 1.
    TTaxYear* AddYear();
    // The list-index error outside the list.
    TTaxYear* GetYear(int index) const;
    // The first year of that number; nullptr when absent.
    TTaxYear* FindByYear(std::int32_t year) const;
    // That year, added and named by the number when absent.
    TTaxYear* FindOrAddYear(std::int32_t year);
    void AddDefaultYears() { Add2015Year(); }
    // "2015" with the published Friesian and Jersey values in New Zealand dollars.
    TTaxYear* Add2015Year();
    // Copies the source's years from the last one before this farm's first run year on; nothing
    // for a reference farm.
    void UpdateFrom(const TTaxYearList& source);
    // The highest year, the first of equals; nullptr when empty.
    TTaxYear* MostRecent() const;
    // The year nearest to the calendar year of the run's last month, the first of equals;
    // nullptr when empty.
    TTaxYear* CurrentYear() const;
    void TouchCurrentYear() {
        m_currentYear = nullptr;
        m_currentKnown = false;
    }

    // Forgets the current year and touches the farm's financial results (unless it is being
    // read), then passes the change on.
    void Change() override;
    void Undo(double backTo) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    mutable TTaxYear* m_currentYear = nullptr;
    mutable bool m_currentKnown = false;
};

}  // namespace verdane
