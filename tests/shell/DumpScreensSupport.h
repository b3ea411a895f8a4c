#pragma once

// Stand-ins for the five screens the data dump reads, each giving one line, registered while the
// object lives.
#include "console/DataDumpFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {

class DumpScreens {
public:
    DumpScreens() {
        for (const char* name : {"TFrameProfitability", "TFrameDairySumm", "TFrameNetGrowth1",
                                 "TFrameSupplyDemand2", "TFrameMilkReport"})
            m_scopes.push_back(std::make_unique<DataDumpFrameScope>(
                name, [name] { return std::make_unique<Screen>(name); }));
    }

private:
    class Screen : public TDataDumpFrame {
    public:
        explicit Screen(std::string name) : m_name(std::move(name)) {}
        void SetTenDaily(bool value) override { EXPECT_FALSE(value); }
        void SetSelObject(TStoreObject*) override {}
        void SetTag1(int) override {}
        void GetCSV1(std::vector<std::string>& ACSV) override { ACSV.push_back(m_name + ",1"); }

    private:
        std::string m_name;
    };
    std::vector<std::unique_ptr<DataDumpFrameScope>> m_scopes;
};

}  // namespace verdane::test
