#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

// One payment component of one dairy season, summed over months: the farmer's and the
// sharemilker's dollars and the kilograms paid on. Running sums in single precision.
class TReportSeasonParameter {
public:
    float FFarmer = 0.0f;
    float FMilker = 0.0f;
    float FKg = 0.0f;

    float Total() const { return FFarmer + FMilker; }
    // Cents per kilogram; 0 without kilograms.
    float Rate() const;
    void Clear();
};

// A dairy season from June of FYear to May of the next year, with its payments: those for its
// milk received within it and those received from June to September of the year after.
class TReportSeason {
public:
    explicit TReportSeason(std::int32_t year = 0) : FYear(year) {}

    std::int32_t FYear = 0;
    TReportSeasonParameter FFat;
    TReportSeasonParameter FProtein;
    TReportSeasonParameter FVolume;
    TReportSeasonParameter FLevy;
    TReportSeasonParameter FValueAddFat;
    TReportSeasonParameter FValueAddProtein;
    TReportSeasonParameter FDividend;
    std::string FPriceFileName;

    // "2019-20 Season".
    std::string Caption() const;
    // "Jun 19-May 20".
    std::string Caption1() const;
    float Total() const;
    float Farmer() const;
    float Milker() const;
    void ClearParameters();
    // A month of the season itself (June of FYear to May of the next year).
    bool CodeInRange1(std::int32_t monthCode) const;
    // June to September of the next year: late payments for the season's milk.
    bool CodeInRange2(std::int32_t monthCode) const;

private:
    const TReportSeasonParameter* parameters(int i) const;
};

// The seasons in the order they were added; owns them.
class TReportSeasonList {
public:
    TReportSeason& Add();
    void Clear() { FList.clear(); }
    // The first season of the year, else a new one appended.
    TReportSeason& FindOrCreateByYear(std::int32_t year);
    int Count() const { return static_cast<int>(FList.size()); }
    TReportSeason& GetSeason(int i) const { return *FList[static_cast<std::size_t>(i)]; }
    // -1 when the season is not listed.
    int IndexOf(const TReportSeason* season) const;
    float Total() const;
    float Farmer() const;
    float Milker() const;

private:
    std::vector<std::unique_ptr<TReportSeason>> FList;
};

}  // namespace verdane
