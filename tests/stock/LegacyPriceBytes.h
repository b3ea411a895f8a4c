#pragma once

#include "Common/CurrencyExchange.h"
#include "platform/rtl/MemoryStream.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {

// Hand-built legacy price streams in the layout of a given file version.
using MonthValues = std::vector<std::pair<std::int32_t, float>>;

class LegacyPriceBytes {
public:
    explicit LegacyPriceBytes(std::int16_t version) : v(version) {}

    void single(float x) { s.WriteSingle(x); }
    void singles(int n, float x) {
        for (int i = 0; i < n; ++i) single(x);
    }
    // From 6386 a currency byte, then the amount.
    void money(float x) {
        if (v >= 6386) s.WriteUInt8(static_cast<std::uint8_t>(TCurrency::cNZD));
        s.WriteSingle(x);
    }
    void monies(int n, float x) {
        for (int i = 0; i < n; ++i) money(x);
    }
    void integer(std::int32_t x) { s.WriteInt32(x); }
    void boolean(bool on) { s.WriteUInt8(on ? 1 : 0); }
    void name(const std::string& text) {
        s.WriteInt32(static_cast<std::int32_t>(text.size()));
        if (!text.empty()) s.Write(text);
    }
    // A month-code series: count, then each code, its sub-code from 6339, and the value.
    void series(const MonthValues& items, bool cash) {
        integer(static_cast<std::int32_t>(items.size()));
        for (const auto& [code, value] : items) {
            integer(code);
            if (v >= 6339) integer(0);
            if (cash)
                money(value);
            else
                single(value);
        }
    }

    std::int16_t v;
    MemoryStream s;
};

// One class record of a price group.
struct ClassBytes {
    MonthValues relativities;
    MonthValues overrides;
    float ltRelativity = 0.5f;
    float ltOverride = 0.0f;
    // (lower weight, increment) of a works class's bands.
    std::vector<std::pair<float, float>> bands = {{0.0f, 0.0f}};
};

struct GroupBytes {
    int works = 0;
    float kill = 0.0f;
    float oldBase = 0.0f;
    MonthValues indicators;
    bool longTermOnly = false;
    float base = 3.0f;
    MonthValues seasonal;
    float ltSeasonal = 1.0f;
    std::vector<ClassBytes> classes;
    // The deer group's extra record before 6210.
    ClassBytes extra;
};

inline GroupBytes groupOf(int count, int works, float kill) {
    GroupBytes g;
    g.works = works;
    g.kill = kill;
    g.classes.resize(static_cast<std::size_t>(count));
    return g;
}

struct StockBytes {
    GroupBytes bull = groupOf(4, 1, 1.0f);
    GroupBytes deer = groupOf(8, 2, 2.0f);
    GroupBytes prime = groupOf(9, 3, 3.0f);
    GroupBytes sheep = groupOf(11, 2, 4.0f);
    GroupBytes dairy = groupOf(10, 3, 5.0f);
    // The bobby record that files from 6335 to 6353 carry after the prime group.
    ClassBytes bobby;
};

inline void writeClass(LegacyPriceBytes& b, const ClassBytes& c, bool works) {
    b.series(c.relativities, false);
    if (b.v > 6353) {
        b.series(c.overrides, true);
        b.singles(12, c.ltRelativity);
    }
    if (b.v > 6359) b.monies(12, c.ltOverride);
    if (!works) return;
    b.integer(static_cast<std::int32_t>(c.bands.size()));
    for (const auto& [minCwt, increment] : c.bands) {
        b.money(increment);
        b.single(minCwt);
    }
}

// Groups are told apart by their kill charge: 2 is the deer, 3 the prime group.
inline void writeGroup(LegacyPriceBytes& b, const GroupBytes& g, const StockBytes& stock) {
    b.monies(3, 0.0f);  // commission
    b.monies(3, 0.0f);  // headage
    b.money(g.kill);
    b.monies(3, 0.0f);  // transport
    if (b.v < 6211) b.single(g.oldBase);
    if (b.v > 6208) b.series(g.indicators, true);
    if (b.v > 6357) {
        b.boolean(g.longTermOnly);
        b.money(g.base);
        b.series(g.seasonal, false);
        b.series({}, false);
        b.singles(12, 1.0f - g.ltSeasonal);
    }
    for (std::size_t i = 0; i < g.classes.size(); ++i)
        writeClass(b, g.classes[i], static_cast<int>(i) < g.works);
    if (g.kill == 2.0f && b.v < 6210) writeClass(b, g.extra, false);
    if (g.kill == 3.0f && b.v > 6334 && b.v < 6354) writeClass(b, stock.bobby, false);
}

inline void writeStock(LegacyPriceBytes& b, const StockBytes& stock) {
    for (const GroupBytes* g : {&stock.bull, &stock.deer, &stock.prime, &stock.sheep})
        writeGroup(b, *g, stock);
    if (b.v >= 6354) writeGroup(b, stock.dairy, stock);
}

// An old works schedule: lower weights, prices [band][period] and the range.
struct OldScheduleBytes {
    std::array<float, 12> minCwt{};
    std::array<std::array<float, 6>, 12> prices{};
    std::int32_t range = 1;
};

// Bands from `first` kilograms, `step` apart; band i's price in period j is base + i + j / 10.
inline OldScheduleBytes oldSchedule(float first, float step, int range, float base) {
    OldScheduleBytes o;
    for (int i = 0; i < 12; ++i) {
        o.minCwt[static_cast<std::size_t>(i)] = first + step * static_cast<float>(i);
        for (int j = 0; j < 6; ++j)
            o.prices[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                base + static_cast<float>(i + 1) + static_cast<float>(j + 1) / 10.0f;
    }
    o.range = range;
    return o;
}

inline void writeOldSchedule(LegacyPriceBytes& b, const OldScheduleBytes& o) {
    b.name("");
    for (const float w : o.minCwt) b.single(w);
    for (const auto& band : o.prices)
        for (const float price : band) b.single(price);
    b.integer(o.range);
}

// The seven schedules in their reading order's roles, and the store prices by old class.
struct OldPricesBytes {
    OldScheduleBytes cow = oldSchedule(0.0f, 20.0f, 6, 1.0f);
    OldScheduleBytes bull = oldSchedule(0.0f, 30.0f, 8, 20.0f);
    OldScheduleBytes deer = oldSchedule(0.0f, 5.0f, 4, 30.0f);
    OldScheduleBytes lamb = oldSchedule(0.0f, 2.0f, 5, 40.0f);
    OldScheduleBytes heifer = oldSchedule(0.0f, 25.0f, 10, 50.0f);
    OldScheduleBytes sheep = oldSchedule(0.0f, 3.0f, 3, 60.0f);
    OldScheduleBytes steer = oldSchedule(0.0f, 40.0f, 9, 70.0f);
    // Old class s in period j: s + j / 10.
    float store(int s, int j) const {
        return static_cast<float>(s) + static_cast<float>(j) / 10.0f;
    }
};

inline void writeOldPrices(LegacyPriceBytes& b, const OldPricesBytes& o) {
    writeOldSchedule(b, o.cow);
    if (b.v >= 5552) writeOldSchedule(b, o.bull);
    writeOldSchedule(b, o.deer);
    writeOldSchedule(b, o.lamb);
    if (b.v >= 6131) {
        writeOldSchedule(b, o.heifer);
        writeOldSchedule(b, o.sheep);
        writeOldSchedule(b, o.steer);
    }
    b.name("");
    for (int s = 0; s < (b.v >= 5547 ? 30 : 29); ++s)
        for (int j = 1; j <= 6; ++j) b.single(o.store(s, j));
}

// The local prices a set of a file before 6302 carries, by value.
struct CarriedBytes {
    float nitrogen = 1.5f;
    float regrass = 800.0f;
    float wool = 4.5f;
    float shearing = 3.0f;
    float health = 6.0f;
    float slot29 = 9.0f;
    float velvetCost = 11.0f;
    float velvetPrice = 12.0f;
    float interest = 7.25f;
};

// A whole price set; the calendar bytes (after 6210) are given ready-made.
struct SetBytes {
    std::string name = "Old";
    bool isAuto = false;
    bool system = false;
    std::vector<std::uint8_t> calendar;
    OldPricesBytes old;
    CarriedBytes carried;
    StockBytes stock;
};

inline void writeSet(LegacyPriceBytes& b, const SetBytes& set) {
    if (b.v > 6302) b.integer(0);
    b.name(set.name);
    if (b.v > 6210) {
        b.boolean(set.isAuto);
        b.s.WriteDouble(0.0);
        b.s.Write(set.calendar.data(), set.calendar.size());
    }
    if (b.v < 6208) writeOldPrices(b, set.old);
    if (b.v < 6302) {
        b.money(set.carried.nitrogen);
        if (b.v > 5574) b.money(set.carried.regrass);
    }
    b.boolean(set.system);
    if (b.v < 6302) {
        b.monies(9, set.carried.wool);
        b.monies(3, set.carried.shearing);
        b.monies(29, set.carried.health);
        if (b.v > 5546) {
            b.money(set.carried.slot29);
            b.money(set.carried.velvetCost);
            b.monies(5, set.carried.velvetPrice);
        }
        if (b.v > 5570) b.single(set.carried.interest);
    }
    if (b.v >= 6208) writeStock(b, set.stock);
}

}  // namespace verdane::test
