#pragma once

#include "dairy/ZevareSettings.h"
#include "herd/Herd.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace verdane::test {

inline std::int32_t dayOf(int year, int month, int day) {
    return static_cast<std::int32_t>(EncodeDate(year, month, day));
}

// A herd on 1 June 2021 (a January calving year), with the process seed and the cow-model
// settings put back after each test.
class HerdFixture : public ::testing::Test {
protected:
    HerdFixture() { m_herd.SetDay(dayOf(2021, 6, 1)); }

    THerdCell& addCell(std::int32_t number, float bwt = 450, float bcs = 4.5f) {
        THerdCell& cell = *m_herd.Add();
        cell.SetNumber(number);
        cell.SetBwt(bwt);
        cell.SetBCS(bcs);
        return cell;
    }
    // A calving on the day given (mated 279 days before).
    static THerdCalving& addCalving(THerdCell& cell, std::int32_t calvingDay) {
        THerdCalving& calving = *cell.AddCalving();
        calving.SetCalvingDay(calvingDay);
        return calving;
    }
    std::int32_t today() const { return m_herd.Day(); }

    RandSeedGuard m_seed{20210601u};
    ZevareSettingsGuard m_settings;
    THerd m_herd{nullptr};
};

}  // namespace verdane::test
