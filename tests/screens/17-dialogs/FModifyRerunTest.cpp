// A run's results follow from the farm's stored form alone: on System 2 of 2020 with its cows
// doubled, an edit undone (by hand, or by a tool's Cancel, on the farm as it is or long term) and
// run again gives what a fresh load of the form before the edit gives when run.
#include "../../farm/FarmTestSupport.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/MemoryStream.h"
#include "screens/17-dialogs/FModifyNumbers.h"
#include "screens/17-dialogs/FModifySell.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace verdane::test {
namespace {

TMob* rerunCowsOf(TFarm& farm) {
    TEnterpriseList& enterprises = farm.Plan()->Enterprises();
    for (int i = 0; i < enterprises.MobCount(); ++i)
        if (enterprises.GetMob(i)->Name() == "Cows") return enterprises.GetMob(i);
    return nullptr;
}

// The first line where the two texts differ, with its number.
std::string rerunFirstDifference(std::string_view a, std::string_view b) {
    std::size_t line = 1, start = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    const auto lineAt = [start](std::string_view text) {
        const std::size_t end = text.find('\n', start);
        return std::string(text.substr(start, end == std::string_view::npos ? end : end - start));
    };
    return "line " + std::to_string(line) + ": \"" + lineAt(a) + "\" against \"" + lineAt(b) + "\"";
}

template <class TTool>
class RerunTool final : public TTool {
public:
    std::string Row;

protected:
    void ShowModal() override {
        this->FormShow();
        for (std::size_t i = 0; i < this->ListView1.size(); ++i) {
            this->ListView1[i].Checked = this->ListView1[i].Caption == Row;
            if (this->ListView1[i].Checked) this->ItemIndex = static_cast<int>(i);
        }
        this->ListView1Click();
        this->btnGoClick();
        EXPECT_EQ(this->State(), TModifyState::Finished);
        this->btnCancelClick();
    }
    void Close() override {}
};

// Halves the cows and runs the farm, then undoes the halving.
void rerunHalveAndUndo(TFarm& farm) {
    const double editedAt = UndoNow();
    UndoLog().Add("", "Halve", "");
    UndoLog().Ratify();
    farm.SaveSnapshot();
    rerunCowsOf(farm)->Events().Scale(0.5f);
    farm.ToJSON();
    farm.Undo(editedAt);
    UndoLog().Undo(editedAt);
}

// Ticks the row of that caption alone, presses Go and, once the tool has finished, Cancel.
template <class TTool>
void rerunToolAndCancel(TFarm& farm, const std::string& row) {
    RerunTool<TTool> tool;
    tool.Row = row;
    tool.Plan = farm.Plan();
    tool.Execute();
}

void rerunSellAndCancel(TFarm& farm) {
    rerunToolAndCancel<TfrmModifySell>(farm, rerunCowsOf(farm)->LongName());
}

void rerunNumbersAndCancel(TFarm& farm) {
    rerunToolAndCancel<TfrmModifyNumbers>(farm, rerunCowsOf(farm)->Enterprise()->Name());
}

struct RerunCase {
    const char* name;
    bool longTerm;
    void (*edit)(TFarm& farm);
};

void PrintTo(const RerunCase& c, std::ostream* os) {
    *os << c.name;
}

class ModifyRerun : public ::testing::TestWithParam<RerunCase> {
protected:
    ModifyRerun() { UndoLog().Clear(); }
    ~ModifyRerun() override { UndoLog().Clear(); }
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
};

TEST_P(ModifyRerun, AnEditUndoneRunsAsAFreshLoadOfTheFormBefore) {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    TMob* cows = rerunCowsOf(farm);
    ASSERT_NE(cows, nullptr);
    cows->Events().Scale(2.0f);
    farm.General().SetLongTerm(GetParam().longTerm);
    UndoLog().Clear();
    const std::string before = farm.ToJSON();

    GetParam().edit(farm);
    const std::string rerun = farm.ToJSON();

    TFarmData freshRoot(nullptr);
    TFarm& fresh = *freshRoot.AddFarm();
    MemoryStream s(before);
    fresh.ReadJSON(s);
    const std::string loaded = fresh.ToJSON();
    EXPECT_TRUE(rerun == loaded) << rerunFirstDifference(rerun, loaded);
    EXPECT_TRUE(loaded == before) << rerunFirstDifference(loaded, before);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ModifyRerun,
    ::testing::Values(RerunCase{"HalvedByHand", false, rerunHalveAndUndo},
                      RerunCase{"SoldByTheToolAndCancelled", false, rerunSellAndCancel},
                      RerunCase{"LongTermNumbersScaledAndCancelled", true, rerunNumbersAndCancel}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace verdane::test
