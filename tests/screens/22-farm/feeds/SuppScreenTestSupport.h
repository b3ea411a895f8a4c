#pragma once

// What the supplement and intake pages' tests share: cells asked of a band as the grid asks them
// for an export, menu clicks by caption, and the plan's supplements by feed name.
#include "FeedScreenTestSupport.h"
#include "controls/model/PopupMenuModel.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {

// The cell of the band as an export asks it, or as the screen does.
inline std::unique_ptr<TReportCellDraw> askSuppCell(RAdudIvaruvBand& band, int col, int row,
                                                    bool preview = false) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Col = col;
    cell->Row = row;
    cell->Preview = preview;
    band.GetOnGetCell()(band.Report(), *cell);
    return cell;
}

inline std::string suppCellText(RAdudIvaruvBand& band, int col, int row) {
    return askSuppCell(band, col, row)->MultiLineText();
}

inline void clickSuppMenu(PopupMenuModel& menu, const std::string& caption) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) return menu.Click(i);
    ADD_FAILURE() << "no entry " << caption;
}

inline bool suppMenuHas(const PopupMenuModel& menu, const std::string& caption) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) return true;
    return false;
}

// The standard farm System 2 with its working plan's supplements at hand.
class StandardSuppFarmTest : public StandardFeedsFarmTest {
protected:
    TPlan& plan() { return *m_farm.Plan(); }
    TSupplementList& supps() { return plan().Supps(); }
    TSupplement& supp(const std::string& feedName) {
        TSupplement* found = supps().FindByFeed(feed(feedName));
        if (!found) ADD_FAILURE() << "no supplement of " << feedName;
        return found ? *found : *supps().GetSupp(0);
    }
};

}  // namespace verdane::test
