#pragma once

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/MobCluster.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verdane::test {

// Stands in for the legacy bodies of classes not built here: each named field is written as
// a 32-bit zero and read back as one (anything else is the file error); the rest as usual.
class EmptyLaterBodies : public LegacyBodies {
public:
    explicit EmptyLaterBodies(std::vector<std::string> fields) : m_fields(std::move(fields)) {}
    void Read(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        if (!stands(field)) return LegacyBodies::Read(field, child, s);
        if (s.ReadInt32() != 0) throw FileError("not a stand-in body");
    }
    void Write(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        if (!stands(field)) return LegacyBodies::Write(field, child, s);
        s.WriteInt32(0);
    }

private:
    bool stands(std::string_view field) const {
        return std::find(m_fields.begin(), m_fields.end(), field) != m_fields.end();
    }
    std::vector<std::string> m_fields;
};

// A farm whose twelve-month run and display start in June 2020, with one enterprise holding one
// dairy mob. Event identities start from 1, as every test starts with fresh process state. The
// herd run that reading a mob's periods starts keeps what the test sets, unless the test calls
// useHerdRun.
class MobFixture : public ::testing::Test {
protected:
    explicit MobFixture(std::int32_t start = 202006) {
        m_root.Cluster().SetRunStep([](TMob&, const TMobRunOptions&) {});
        setRun(start);
        m_enterprise = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        m_mob = static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    }

    void setRun(std::int32_t start, std::int32_t months = 12) {
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(start);
            range->SetCount(months);
        }
    }
    void useHerdRun() { m_root.Cluster().SetRunStep(nullptr); }
    TEventList& events() { return m_mob->Events(); }
    static double date(int year, int month, int day) { return EncodeDate(year, month, day); }

    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TEnterprise* m_enterprise = nullptr;
    TDairy* m_mob = nullptr;
};

}  // namespace verdane::test
