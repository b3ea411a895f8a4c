/*
 * Checks how three filter classes pack their choices into one integer tag, unpack it again and
 * keep it in the settings. The intake filter and the first production filter give each choice a
 * bit field, and a field whose number is out of range reads as zero, so Tag() after SetTag() can
 * differ from what went in. The second production filter gives each switch two bits, where just
 * the value 1 means on. The last test sends the filters through a settings store in a scratch
 * folder and reads two of them back through a second store on the same folders.
 */
#include "../platform/ScratchFolder.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "model/IntakeFilter.h"
#include "model/ProductionFilter1.h"
#include "model/ProductionFilter2.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace verdane::test {
namespace {

TEST(IntakeFilter, PacksEveryPartIntoItsBits) {
    TIntakeFilter filter;
    EXPECT_EQ(filter.Tag(), 0);
    filter.SetCode(TIntakeCode::icME);
    filter.SetUtil(TIntakeUtil::iuRemoved);
    filter.SetFactor(TIntakeFactor::ifMaint);
    filter.SetLocation(TIntakeLocation::ilOffFarm);
    filter.SetHousing(TIntakeHousing::ihField);
    filter.SetMilking(TIntakeMilking::imDry);
    // 2 for the code, 1 << 4 for the util, 1 << 6 for the factor, 2 << 8 for the location, 2 << 10
    // for the housing and 2 << 12 for the milking: 2 + 16 + 64 + 512 + 2048 + 8192 = 10834.
    EXPECT_EQ(filter.Tag(), 10834);

    TIntakeFilter back;
    back.SetTag(10834);
    EXPECT_EQ(back.Code(), TIntakeCode::icME);
    EXPECT_EQ(back.Util(), TIntakeUtil::iuRemoved);
    EXPECT_EQ(back.Factor(), TIntakeFactor::ifMaint);
    EXPECT_EQ(back.Location(), TIntakeLocation::ilOffFarm);
    EXPECT_EQ(back.Housing(), TIntakeHousing::ihField);
    EXPECT_EQ(back.Milking(), TIntakeMilking::imDry);
}

// A part out of range turns to zero by itself, and bits that belong to no part are dropped: 15
// sets bits 2 and 3 besides code 3 and comes back as 3.
TEST(IntakeFilter, PartsOutOfRangeReadAsZero) {
    struct Row {
        const char* name;
        std::int32_t tag;
        std::uint16_t expected;
    } rows[] = {
        {"util bits hold 3", 48, 0},
        {"unused bits 2-3", 0x000C | 3, 3},
        {"factor bits hold 2", 2 << 6, 0},
        {"location 3", 3 << 8, 0},
        {"location 2 kept", 2 << 8, 2 << 8},
        {"housing 3", 3 << 10, 0},
        {"milking 3", 3 << 12, 0},
        {"bits above 13", 0xC000 | 1, 1},
        {"only the low 16 bits", 0x10000 | 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TIntakeFilter filter;
        filter.SetTag(row.tag);
        EXPECT_EQ(filter.Tag(), row.expected);
    }
}

// The maintenance factor adds its word before the unit, and stock units go without the leading
// "Daily" of the other codes.
TEST(IntakeFilter, AxisLabel) {
    struct Row {
        const char* name;
        TIntakeCode code;
        TIntakeFactor factor;
        const char* expected;
    } rows[] = {
        {"dry matter", TIntakeCode::icDM, TIntakeFactor::ifAll, "Daily kg DM"},
        {"standard dry matter", TIntakeCode::icSM, TIntakeFactor::ifAll, "Daily kg Std DM"},
        {"energy, maintenance", TIntakeCode::icME, TIntakeFactor::ifMaint,
         "Daily Maintenance MJ ME"},
        {"stock units", TIntakeCode::icSU, TIntakeFactor::ifAll, "SU"},
        {"stock units, maintenance", TIntakeCode::icSU, TIntakeFactor::ifMaint, "Maintenance SU"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TIntakeFilter filter;
        filter.SetCode(row.code);
        filter.SetFactor(row.factor);
        EXPECT_EQ(filter.AxisLabel(), row.expected);
    }
}

TEST(ProductionFilter1, DefaultsAndTags) {
    TProductionFilter1 fresh;
    EXPECT_EQ(fresh.Code(), TProductionCode::pcPwt);
    EXPECT_EQ(fresh.Denom(), TIntakeDenom::idGraze);
    // A fresh filter does not have tag 0: the default denominator 3 sits at bit 3, which makes 24.
    EXPECT_EQ(fresh.Tag(), 3 << 3);

    TProductionFilter1 filter;
    // 80 is 2 << 3 for the denominator plus 1 << 6 for the location; the other fields are zero.
    filter.SetTag(80);
    EXPECT_EQ(filter.Code(), TProductionCode::pcPwt);
    EXPECT_EQ(filter.Denom(), TIntakeDenom::idArea);
    EXPECT_EQ(filter.Location(), TIntakeLocation::ilOnFarm);
    EXPECT_EQ(filter.Housing(), TIntakeHousing::ihAll);
    EXPECT_EQ(filter.Milking(), TIntakeMilking::imAll);
    EXPECT_EQ(filter.Tag(), 80);

    // Code and denominator have three bits each but end at 4, so a 5 fits the bits and still reads
    // back as 0.
    struct Row {
        const char* name;
        std::int32_t tag;
        std::uint16_t expected;
    } rows[] = {
        {"code 5 out of range", 5, 0},
        {"code 4 kept", 4, 4},
        {"grazing under water never reads back", 5 << 3, 0},
        {"denominator 4 kept", 4 << 3, 4 << 3},
        {"housing 3", 3 << 8, 0},
        {"milking 2 kept", 2 << 10, 2 << 10},
        {"milking 3", 3 << 10, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TProductionFilter1 f;
        f.SetTag(row.tag);
        EXPECT_EQ(f.Tag(), row.expected);
    }
}

TEST(ProductionFilter1, AxisLabel) {
    struct Row {
        TProductionCode code;
        const char* expected;
    } rows[] = {{TProductionCode::pcPwt, "kg Product"},
                {TProductionCode::pcLwt, "kg LW"},
                {TProductionCode::pcCwt, "kg CW"},
                {TProductionCode::pcFwt, "kg FW"},
                {TProductionCode::pcVwt, "kg Velvet"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        TProductionFilter1 filter;
        filter.SetCode(row.code);
        EXPECT_EQ(filter.AxisLabel(), row.expected);
    }
}

TEST(ProductionFilter2, OptionsTakeTwoBitsEach) {
    struct Row {
        const char* name;
        void (TProductionFilter2::*set)(bool);
        bool (TProductionFilter2::*get)() const;
        std::uint16_t tag;
    } rows[] = {
        {"exclude offspring", &TProductionFilter2::SetExclOffspring,
         &TProductionFilter2::ExclOffspring, 1},
        {"exclude adults", &TProductionFilter2::SetExclAdults, &TProductionFilter2::ExclAdults, 4},
        {"model weights", &TProductionFilter2::SetUseModelWts, &TProductionFilter2::UseModelWts,
         16},
        {"lost and found", &TProductionFilter2::SetValueLostFound,
         &TProductionFilter2::ValueLostFound, 64},
        {"deaths", &TProductionFilter2::SetValueDeaths, &TProductionFilter2::ValueDeaths, 256},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TProductionFilter2 filter;
        (filter.*row.set)(true);
        EXPECT_EQ(filter.Tag(), row.tag);
        TProductionFilter2 back;
        back.SetTag(row.tag);
        EXPECT_TRUE((back.*row.get)());
        // Doubling puts 2 into the switch's two bits and tripling puts 3 there; both must read as
        // off. For deaths these are 512 and 768.
        back.SetTag(row.tag * 2);
        EXPECT_FALSE((back.*row.get)());
        back.SetTag(row.tag * 3);
        EXPECT_FALSE((back.*row.get)());
    }
    TProductionFilter2 none;
    // The 2 in the deaths bits reads as off and is then written as 0, so an odd value is not
    // carried along.
    none.SetTag(512);
    EXPECT_EQ(none.Tag(), 0);
}

// Finds nothing and keeps nothing, so the settings tests need no real secret storage.
class MemorySecrets : public SecretStore {
public:
    std::optional<std::string> lookup(std::string_view) const override { return std::nullopt; }
    void store(std::string_view, std::string_view) override {}
};

TEST(FilterSettings, TagsLiveUnderTheirSettingsKeys) {
    testing::ScratchFolder folder;
    TVerdanePersist store(folder.makeFolder("app"), folder.makeFolder("exe"),
                          std::make_unique<MemorySecrets>());

    TProductionFilter1 production;
    production.ReadSettings(store);
    // With nothing stored, ReadSettings gives 80 and not the 24 of a fresh object: the default of
    // the settings key differs from that of the constructor.
    EXPECT_EQ(production.Tag(), 80);
    TIntakeFilter intake;
    intake.ReadSettings(store);
    EXPECT_EQ(intake.Tag(), 0);

    intake.SetCode(TIntakeCode::icSU);
    intake.SetHousing(TIntakeHousing::ihShed);
    intake.WriteSettings(store);
    TProductionFilter2 options;
    options.SetValueDeaths(true);
    options.WriteSettings(store);
    production.SetCode(TProductionCode::pcLwt);
    production.WriteSettings(store);

    EXPECT_EQ(store.GetAsInt("intakefilter"), 3 + (1 << 10));
    EXPECT_EQ(store.GetAsInt("productionfilter2"), 256);
    // The 80 read at the start plus 1 for the new code; the parts nobody set survive the write.
    EXPECT_EQ(store.GetAsInt("productionfilter1"), 81);

    // The first store is still open here, so the values have to reach the second one without the
    // first being destroyed.
    TVerdanePersist reopened(folder / "app", folder / "exe", std::make_unique<MemorySecrets>());
    TIntakeFilter intakeBack;
    intakeBack.ReadSettings(reopened);
    EXPECT_EQ(intakeBack.Code(), TIntakeCode::icSU);
    EXPECT_EQ(intakeBack.Housing(), TIntakeHousing::ihShed);
    TProductionFilter2 optionsBack;
    optionsBack.ReadSettings(reopened);
    EXPECT_TRUE(optionsBack.ValueDeaths());
}

}  // namespace
}  // namespace verdane::test
