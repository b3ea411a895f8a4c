#pragma once

// What the contract screens' tests share: the standard farm System 2 of the season from June 2020
// with its contract lists emptied, the undo log reset, its mobs by name, and a cell of a band as
// the grid asks it.
#include "Common/UndoLog.h"
#include "StatementScreenTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "finance/Contract.h"
#include "finance/ContractList.h"
#include "finance/ContractLists.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/clock/Clock.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {

class ContractFarmTest : public ::testing::Test {
protected:
    ContractFarmTest() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        for (TMob* mob : mobs()) {
            mob->SetContractOn(nullptr);
            mob->SetContractOff(nullptr);
        }
        contracts().Clear();
        UndoLog().Clear();
    }
    ~ContractFarmTest() override { UndoLog().Clear(); }

    TContractLists& contracts() { return m_farm.Contracts(); }
    TContract& addContract(TContractList& list, const std::string& name) {
        TContract& contract = *list.AddItem();
        contract.SetName(name);
        return contract;
    }
    std::vector<TMob*> mobs() {
        std::vector<TMob*> all;
        TEnterpriseList& enterprises = m_farm.Plan()->Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e) {
            TMobList& list = enterprises.GetEnterprise(e)->Mobs();
            for (int m = 0; m < list.Count(); ++m) all.push_back(list.GetMob(m));
        }
        return all;
    }
    TMob& mob(const std::string& name) {
        for (TMob* mob : mobs())
            if (mob->Names().Initial() == name) return *mob;
        throw std::runtime_error("no mob " + name);
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    ClockOverride m_clock{EncodeDate(2021, 1, 15)};
    std::vector<std::string> m_messages;
    NotifyHandler m_notify{[this](const std::string& text) { m_messages.push_back(text); }, [] {}};
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

inline std::string contractCellText(RAdudIvaruvBand& band, int col, int row) {
    return askStatementCell(band, col, row)->Text();
}

// What the grid hands on after the user typed into a data cell.
inline void typeIntoContractCell(RAdudIvaruv& grid, int row, int col, const std::string& text) {
    TReportCellDraw cell(&grid);
    cell.Row = row;
    cell.Col = col;
    cell.SetText(text);
    grid.GetGroups(0).Data().GetOnAfterEdit()(grid, cell);
}

}  // namespace verdane::test
