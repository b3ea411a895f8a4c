/*
 * Adds up milk payments by dairy season and tells which season a month belongs to. A season holds
 * seven payment components and sums them through one indexed lookup; the list sums its seasons in
 * turn. Months travel as codes of year times 100 plus month, so 201906 is June 2019.
 */
#include "screens/19-reproduction/ReportSeason.h"

#include "Common/MonthCode.h"

#include <cstdio>
#include <initializer_list>

namespace verdane {

float TReportSeasonParameter::Rate() const {
    // Dollars become cents: 50 dollars over 1000 kg give 5. Zero or negative kilograms give 0
    // instead of a division.
    return FKg > 0.0f ? Total() * 100.0f / FKg : 0.0f;
}

void TReportSeasonParameter::Clear() {
    FFarmer = 0.0f;
    FMilker = 0.0f;
    FKg = 0.0f;
}

std::string TReportSeason::Caption() const {
    char text[32];
    // The second year is cut to two digits and zero-padded: 1999 gives "1999-00 Season".
    std::snprintf(text, sizeof text, "%d-%02d Season", FYear, (FYear + 1) % 100);
    return text;
}

std::string TReportSeason::Caption1() const {
    return MonthCodeCaption(FYear * 100 + 6) + "-" + MonthCodeCaption((FYear + 1) * 100 + 5);
}

const TReportSeasonParameter* TReportSeason::parameters(int i) const {
    // The sums rely on this table holding exactly seven entries, as they use the result without a
    // null check.
    const TReportSeasonParameter* const all[] = {
        &FFat, &FProtein, &FVolume, &FLevy, &FValueAddFat, &FValueAddProtein, &FDividend};
    return i >= 0 && i < 7 ? all[i] : nullptr;
}

float TReportSeason::Total() const {
    float sum = 0.0f;
    for (int i = 0; i < 7; ++i) sum += parameters(i)->Total();
    return sum;
}

float TReportSeason::Farmer() const {
    float sum = 0.0f;
    for (int i = 0; i < 7; ++i) sum += parameters(i)->FFarmer;
    return sum;
}

float TReportSeason::Milker() const {
    float sum = 0.0f;
    for (int i = 0; i < 7; ++i) sum += parameters(i)->FMilker;
    return sum;
}

void TReportSeason::ClearParameters() {
    for (TReportSeasonParameter* part :
         {&FFat, &FProtein, &FVolume, &FLevy, &FValueAddFat, &FValueAddProtein, &FDividend})
        part->Clear();
}

bool TReportSeason::CodeInRange1(std::int32_t monthCode) const {
    const std::int32_t year = monthCode / 100;
    const std::int32_t month = monthCode % 100;
    // For FYear 2019, 202005 passes here and 201906 passes below; 201905 and 202006 fail both, as
    // does a month of 0 or 13.
    if (month >= 1 && month <= 5) return year == FYear + 1;
    return month >= 6 && month <= 12 && year == FYear;
}

bool TReportSeason::CodeInRange2(std::int32_t monthCode) const {
    const std::int32_t month = monthCode % 100;
    // For FYear 2019 this accepts 202006 to 202009, months that CodeInRange1 gives to the season
    // of 2020, so one code can match two seasons.
    return monthCode / 100 == FYear + 1 && month >= 6 && month <= 9;
}

TReportSeason& TReportSeasonList::Add() {
    // Each season has its own allocation, so references handed out stay valid while the vector
    // grows; Clear ends them.
    FList.push_back(std::make_unique<TReportSeason>());
    return *FList.back();
}

TReportSeason& TReportSeasonList::FindOrCreateByYear(std::int32_t year) {
    for (const auto& season : FList)
        if (season->FYear == year) return *season;
    TReportSeason& season = Add();
    season.FYear = year;
    return season;
}

int TReportSeasonList::IndexOf(const TReportSeason* season) const {
    // Compares addresses, so an equal season held elsewhere is not found.
    for (std::size_t i = 0; i < FList.size(); ++i)
        if (FList[i].get() == season) return static_cast<int>(i);
    return -1;
}

float TReportSeasonList::Total() const {
    float sum = 0.0f;
    for (const auto& season : FList) sum += season->Total();
    return sum;
}

float TReportSeasonList::Farmer() const {
    float sum = 0.0f;
    for (const auto& season : FList) sum += season->Farmer();
    return sum;
}

float TReportSeasonList::Milker() const {
    float sum = 0.0f;
    for (const auto& season : FList) sum += season->Milker();
    return sum;
}

}  // namespace verdane
