/*
 * Splits the animals of a works sale over carcass-weight grades and prices them grade by grade. A
 * grade holds only a number and a mean weight; it reaches the price class through its list and the
 * sale, looking it up afresh on each call. The list's totals and means are computed from the
 * grades every time, so nothing needs refreshing after a number or weight changes.
 */
#include "herd/SaleGrades.h"

#include "herd/Sale.h"
#include "stock/StockPriceClass.h"

namespace verdane {

// Gives 0 when there is no list, sale or price class.
float TSaleGrade::PricePerHead() const {
    const TSale* sale = FParent ? FParent->Parent() : nullptr;
    const TStockPriceClass* priceClass = sale ? sale->PriceClass() : nullptr;
    return priceClass ? priceClass->PricePerHead(sale->MonthCode(), FCarcassWt, false, false)
                      : 0.0f;
}

float TSaleGrade::PricePerKg() const {
    return FCarcassWt != 0 ? PricePerHead() / FCarcassWt : 0.0f;
}

TSaleGrade& TSaleGrades::Add() {
    // Grades are held by pointer, so a returned reference stays valid as the list grows, until
    // Clear.
    FList.push_back(std::make_unique<TSaleGrade>(this));
    return *FList.back();
}

std::int32_t TSaleGrades::TotNumber() const {
    std::int32_t total = 0;
    for (const auto& grade : FList) total += grade->Number();
    return total;
}

float TSaleGrades::CarcassWt() const {
    const std::int32_t total = TotNumber();
    if (total <= 0) return 0;
    float sum = 0;
    // Weighted by number: 2 animals at 200 and 3 at 250 give 1,150 / 5 = 230.
    for (const auto& grade : FList) sum += static_cast<float>(grade->Number()) * grade->CarcassWt();
    return sum / static_cast<float>(total);
}

float TSaleGrades::PriceTotal() const {
    float sum = 0;
    for (const auto& grade : FList) sum += grade->PriceTotal();
    return sum;
}

float TSaleGrades::PricePerHead() const {
    const std::int32_t total = TotNumber();
    return total > 0 ? PriceTotal() / static_cast<float>(total) : 0.0f;
}

float TSaleGrades::PricePerKg() const {
    const float mean = CarcassWt();
    return mean > 0 ? PricePerHead() / mean : 0.0f;
}

void TSaleGrades::FixNumbers(std::int32_t n) {
    if (n < 0) n = 0;
    const std::int32_t total = TotNumber();
    // With no animals at all there is no grade to add to, and the division by filled below would
    // be by 0.
    if (total == n || total == 0) return;
    std::int64_t surplus = static_cast<std::int64_t>(total) - n;
    const int count = Count();
    const int middle = count / 2;
    if (surplus < 0) {
        // Adding never empties a grade, so whole passes add one to each filled grade at once.
        std::int64_t filled = 0;
        for (const auto& grade : FList) filled += grade->Any() ? 1 : 0;
        // Grades of 2, 0 and 3 raised to 10 need 5 more: two passes over 2 filled grades make 4, 0
        // and 5, and the loop below adds the last one.
        const std::int64_t passes = -surplus / filled;
        if (passes > 0)
            for (const auto& grade : FList)
                if (grade->Any())
                    grade->SetNumber(static_cast<std::int32_t>(grade->Number() + passes));
        surplus += passes * filled;
    }
    // Taking stops at n, which is not negative, before every grade is empty, so each pass
    // changes at least one grade.
    while (surplus != 0) {
        // Visits the middle, then one below, one above and so on; for 4 grades the indexes are 2,
        // 1, 3, 0. Positions outside the list are skipped, and 2 * count steps are enough to reach
        // both ends.
        for (int k = 0; k < 2 * count && surplus != 0; ++k) {
            const int offset = (k + 1) / 2;
            const int index = k % 2 == 1 ? middle - offset : middle + offset;
            if (index < 0 || index >= count) continue;
            TSaleGrade& grade = *FList[static_cast<std::size_t>(index)];
            if (!grade.Any()) continue;
            grade.SetNumber(grade.Number() + (surplus > 0 ? -1 : 1));
            surplus += surplus > 0 ? -1 : 1;
        }
    }
}

}  // namespace verdane
