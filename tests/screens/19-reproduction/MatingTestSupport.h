#pragma once

#include "../18-herd/events/StandardFarmEvents.h"
#include "Common/UndoLog.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/MatingSpreadList.h"
#include "herd/Purchase.h"
#include "platform/notify/Notify.h"
#include "screens/19-reproduction/CalvingSpreadDatabase.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {

// A cell of a report band as its get-cell handler fills it.
inline TReportCellDraw& bandCell(RAdudIvaruvBand& band, int row, int col) {
    TReportCellDraw& cell = band.Cell();
    cell.Reset();
    cell.Row = row;
    cell.Col = col;
    band.GetOnGetCell()(band.Report(), cell);
    return cell;
}

// Text typed into a cell of the band, as the grid hands it to the band's after-edit handler.
inline void typeInto(RAdudIvaruvBand& band, int row, int col, const std::string& text) {
    TReportCellDraw cell(&band.Report());
    cell.Row = row;
    cell.Col = col;
    cell.SetText(text);
    band.GetOnAfterEdit()(band.Report(), cell);
}

// The standard farm's cows: mated on 19 October 2020 for the calving year 2021 (a stand-alone
// event), and, in the opening purchase's history, on 19 October 2019 for 2020.
class CowsMatingTest : public StandardFarmEventsTest {
protected:
    TDairyMating& mating2020() {
        TEventList& events = cows().Events();
        for (int i = 0; i < events.Count(); ++i)
            if (auto* mating = dynamic_cast<TDairyMating*>(events.GetEvent(i))) return *mating;
        throw std::runtime_error("no mating event");
    }
    TDairyMating& historyMating() { return *cows().Events().Initial().Matings().GetMating(0); }
    // The last undo-log entry, and the farm undone to its time.
    const TUndoLogItem& lastEntry() { return UndoLog().GetItem(UndoLog().Count() - 1); }
    void undoLastEntry() { m_farm.Undo(lastEntry().Began()); }
    // The spread cut to the records of its first weeks.
    static void keepWeeks(TMatingSpread& spread, int weeks) {
        TMatingRecordList& records = spread.Records();
        for (int i = records.Count() - 1; i >= 0; --i)
            if (records.Record(i)->Day() >= 7 * weeks) records.DeleteItem(i);
        spread.TouchSets();
    }
};

// Answers the save question with a name (or Cancel) and records what it was asked.
class AnsweringNameQuestion : public CalvingSpreadNameQuestion {
public:
    std::optional<std::string> Ask(const std::string& title, const std::string& prompt,
                                   const std::string& proposed) override {
        titles.push_back(title);
        prompts.push_back(prompt);
        proposals.push_back(proposed);
        if (isCancelled) return std::nullopt;
        return answer.empty() ? proposed : answer;
    }
    bool isCancelled = false;
    std::string answer;
    std::vector<std::string> titles;
    std::vector<std::string> prompts;
    std::vector<std::string> proposals;

private:
    CalvingSpreadNameQuestionScope m_scope{*this};
};

// Catches what the screens tell the user.
class CaughtMessages {
public:
    std::vector<std::string> messages;

private:
    NotifyHandler m_handler{[this](const std::string& text) { messages.push_back(text); }, [] {}};
};

}  // namespace verdane::test
