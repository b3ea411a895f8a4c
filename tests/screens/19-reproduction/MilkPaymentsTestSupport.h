#pragma once

// What the milk payment pages' tests share: the standard farm System 2 of the season from June
// 2020, a sharing scheme, the enterprise's contract, and the text of a cell.
#include "Common/MonthCode.h"
#include "MilkPriceScreenTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "finance/DairyShare.h"
#include "finance/DairyShareList.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/ShareItem.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"

#include <string>

namespace verdane::test {

class MilkPaymentsFarmTest : public MilkPriceFarmTest {
protected:
    TEnterprise& enterprise() { return *m_farm.Plan()->Enterprises().GetEnterprise(0); }
    // A scheme giving the milker the percent of the milk income, used by the working plan.
    void shareMilk(float milkerPercent) {
        TDairyShareList& schemes = m_farm.DairyShares();
        if (schemes.Count() == 0) schemes.AddDefaultScheme();
        TDairyShare* scheme = schemes.AddItem();
        scheme->MilkIncome().SetMilker(milkerPercent);
        m_farm.Plan()->SetSharing(scheme);
    }
};

inline std::string cellText(RAdudIvaruvBand& band, int col, int row) {
    return askCell(band, col, row)->Text();
}

}  // namespace verdane::test
