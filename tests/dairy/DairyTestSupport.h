#pragma once

#include "../platform/ScratchFolder.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {

// Cow-model tests start from the default settings and an empty day-length cache, read switches
// from a scratch settings store, and leave the process as they found it.
class ZevareTest : public ::testing::Test {
protected:
    ZevareTest() {
        m_folder.makeFolder("app");
        m_store = std::make_unique<TVerdanePersist>(
            m_folder / "app", m_folder / "exe",
            std::make_unique<UserFileSecretStore>(m_folder / "app/secrets"));
        m_scope = std::make_unique<VerdanePersistOverride>(*m_store);
        ResetZevareState();
    }
    ~ZevareTest() override { ResetZevareState(); }

    TVerdanePersist& settingsStore() { return *m_store; }

private:
    verdane::testing::ScratchFolder m_folder;
    std::unique_ptr<TVerdanePersist> m_store;
    std::unique_ptr<VerdanePersistOverride> m_scope;
};

// A twice-a-day Friesian of 5 in the Waikato, 60 days into a 280-day lactation in early
// October, offered 16 kg DM of pasture at 11.5 MJ/kg and 2 kg of concentrate.
inline void fillMilker(TZevareData& data) {
    data.ClearX();
    data.SetBreed(TZevareBreed::mbFriesian);
    data.SetAge(5.0f);
    data.SetRegion(TZevareRegion::mrWaikato);
    data.SetTerrain(TZevareSlope::msFlat);
    data.SetLactating(true);
    data.SetHerdSize(300.0f);
    data.SetYear(2020);
    data.SetMonth(10);
    data.SetDay1(1);
    data.SetDayOfYear(275);
    data.SetNumberTot(100);
    data.SetNumberCol(0);
    data.Diet().SetMaxConc(30.0f);
    TZevareDietItem& pasture = data.Diet().Past();
    pasture.SetInputDMEaten(16.0f);
    pasture.SetUtilisation(0.85f);
    pasture.SetMD(11.5f);
    TZevareDietItem& conc = data.Diet().Conc();
    conc.SetInputDMEaten(2.0f);
    conc.SetUtilisation(0.95f);
    conc.SetMD(12.5f);
    conc.SetNDFPct(20.0f);
    data.SetOpenLwt(500.0f);
    data.SetOpenBCS(4.5f);
    data.SetOpenPregWt(0.0f);
    data.SetPregPct(0.0f);
    data.SetMEPreg(0.0f);
    data.SetOnceADay(false);
    data.SetLactDay(60);
    data.SetHighestLactDay(60);
    data.SetLactLength(280);
    data.SetTargetME(static_cast<float>(data.Diet().MEEaten()));
    data.SetSolveFor(TZevareSolveFor::sfME);
}

// Rows of a comma-separated fixture of tests/data/dairy, the header row dropped.
inline std::vector<std::vector<std::string>> readFixture(const std::string& name) {
    std::ifstream in(std::string(VERDANE_TEST_DATA) + "/dairy/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::stringstream stream(line);
        std::string cell;
        while (std::getline(stream, cell, ',')) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace verdane::test
