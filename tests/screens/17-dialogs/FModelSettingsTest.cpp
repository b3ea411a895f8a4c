/*
 * Drives the model settings form against a real settings store in a scratch folder and a recording
 * window in place of a screen. FormShow loads the stored values, each edit handler writes its key
 * and marks the current farm's results stale, and FormClose saves the window's position. The form
 * gets no store as an argument: the fixture's override decides which store answers. Farms are
 * reached through the root, so tests open and close farms there and watch a period list's Intact()
 * to see whether an edit arrived.
 */
#include "screens/17-dialogs/FModelSettings.h"

#include "../../platform/ScratchFolder.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "model/PeriodList.h"
#include "pasture/ModelPeriodListSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace verdane {
namespace {

using testing::ScratchFolder;

// The window's bounds as the layout store sets and reads them.
class RecordingModelSettingsWindow : public PersistedWindow {
public:
    WindowBounds bounds() const override { return m_bounds; }
    bool isMaximised() const override { return false; }
    void SetBounds(const WindowBounds& bounds) override { m_bounds = bounds; }
    void setMaximised(bool) override {}

private:
    WindowBounds m_bounds;
};

// The window on a fresh settings folder over a root of its own.
class ModelSettingsWindow : public ::testing::Test {
protected:
    ModelSettingsWindow() {
        folder.makeFolder("app");
        // The default member initialisers run before this body, so root and form are built before
        // the store and its override exist. Stored values can therefore only reach the form later,
        // at FormShow or in a handler.
        store = std::make_unique<TVerdanePersist>(
            folder / "app", folder / "exe",
            std::make_unique<UserFileSecretStore>(folder / "app/secrets"));
        scope = std::make_unique<VerdanePersistOverride>(*store);
    }
    // A farm whose model periods read intact until it is touched.
    TPeriodList& intactPeriods(TFarm& farm) {
        // The empty fill handler stands in for the real fill, so the list can read intact without
        // a model run. ForceRun comes last, and callers can then blame any loss of Intact() on the
        // edit they make.
        farm.Plan()->ModelPeriods().SetOnFill([](TPeriodList&) {});
        TPeriodList& periods = farm.Plan()->ModelPeriods().AllUnits();
        periods.ForceRun(false);
        return periods;
    }

    // Members are destroyed in reverse order: the override goes before the store it refers to, and
    // the folder outlasts both.
    ScratchFolder folder;
    std::unique_ptr<TVerdanePersist> store;
    std::unique_ptr<VerdanePersistOverride> scope;
    TFarmData root{nullptr};
    RecordingModelSettingsWindow window;
    TfrmModelSettings form{root};
};

TEST_F(ModelSettingsWindow, AFreshStoreShowsTheDefaultsWithTheModelsControlsDisabled) {
    form.FormShow(window);
    EXPECT_FALSE(form.AusModel());
    EXPECT_EQ(TfrmModelSettings::SteepnessItems()[static_cast<std::size_t>(form.Steepness())],
              "Flat");
    EXPECT_EQ(TfrmModelSettings::MilkProdItems()[static_cast<std::size_t>(form.MilkProd())],
              "Romney");
    const std::pair<const char*, float> defaults[] = {
        {"edtKm", 0.73f}, {"edtKl", 0.63f},     {"edtMatWt", 70.0f},
        {"edtkg", 0.49f}, {"edtKgLact", 0.60f}, {"edtKgMilk", 0.70f},
    };
    for (const auto& [control, value] : defaults) {
        SCOPED_TRACE(control);
        // The comparison is exact, so a default must come back as the very float of its literal,
        // with no rounding on the way through the store.
        EXPECT_EQ(form.Value(control), value);
    }
    EXPECT_FALSE(form.ControlsEnabled());
    EXPECT_EQ(window.bounds().Width, 337);
    EXPECT_EQ(window.bounds().Height, 181);
}

// Each handler writes its key at once and the current farm's results are stale before the
// window closes.
TEST_F(ModelSettingsWindow, EveryEditIsStoredUnderItsKeyAndTouchesTheCurrentFarm) {
    TFarm& farm = *root.AddFarm();
    form.FormShow(window);
    struct Row {
        const char* name;
        std::function<void()> edit;
        std::function<bool()> isStored;
    };
    TVerdanePersist& settings = *store;
    // Each number typed into a float field differs from that field's default, such as 0.8 against
    // 0.73 for Km, so a handler that stored nothing fails its row. The lambdas capture by
    // reference and run only inside the loop below.
    const Row rows[] = {
        {"AusModel", [&] { form.edtAusModelClick(true); },
         [&] { return settings.GetAsBool("AusModel"); }},
        {"Steepness", [&] { form.edtSteepnessValidate(2); },
         [&] { return settings.GetAsInt("Steepness") == 2; }},
        {"MilkProd", [&] { form.edtMilkProdValidate(1); },
         [&] { return settings.GetAsInt("MilkProd") == 1; }},
        {"Km", [&] { form.edtKmValidate(0.8f); },
         [&] { return settings.GetAsFloat("Km") == 0.8f; }},
        {"Kl", [&] { form.edtKlValidate(0.7f); },
         [&] { return settings.GetAsFloat("Kl") == 0.7f; }},
        {"MatWt", [&] { form.edtMatWtValidate(65.0f); },
         [&] { return settings.GetAsFloat("MatWt") == 65.0f; }},
        {"Kg", [&] { form.edtkgValidate(0.5f); },
         [&] { return settings.GetAsFloat("Kg") == 0.5f; }},
        {"KgLact", [&] { form.edtKgLactValidate(0.55f); },
         [&] { return settings.GetAsFloat("KgLact") == 0.55f; }},
        {"KgMilk", [&] { form.edtKgMilkValidate(0.65f); },
         [&] { return settings.GetAsFloat("KgMilk") == 0.65f; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rearmed for each row, because the previous row's edit left the list no longer intact.
        TPeriodList& periods = intactPeriods(farm);
        ASSERT_TRUE(periods.Intact());
        row.edit();
        EXPECT_TRUE(row.isStored());
        EXPECT_FALSE(periods.Intact());
    }
    // Written through to the file, not only cached.
    TVerdanePersist reread(folder / "app", folder / "exe", nullptr);
    // The first store is still alive here, so the value must have reached the file without waiting
    // for its destructor.
    EXPECT_EQ(reread.GetAsFloat("Kg"), 0.5f);
    form.FormShow(window);
    EXPECT_EQ(form.Value("edtkg"), 0.5f) << "the next showing loads the stored values";
}

TEST_F(ModelSettingsWindow, TheEnablingRuleFollowsTheStoredSwitch) {
    form.FormShow(window);
    form.edtAusModelClick(true);
    EXPECT_TRUE(form.ControlsEnabled());
    // Read from the store each time, not from the box.
    store->SetAsBool("AusModel", false);
    EXPECT_FALSE(form.ControlsEnabled());
}

// Mended: the permanent window kept the farm it was given, which closing that farm left
// dangling. Edits now reach whichever farm is current, and none when no farm is open.
TEST_F(ModelSettingsWindow, EditsAfterTheFarmClosedTouchNothingAndReachTheFarmCurrentNow) {
    root.AddFarm();
    form.FormShow(window);
    root.CloseCurrent();
    ASSERT_EQ(root.Current(), nullptr);
    // With no current farm the handler must skip the farm but still write the key.
    form.edtkgValidate(0.45f);
    EXPECT_EQ(store->GetAsFloat("Kg"), 0.45f);

    // The form is not shown again after this farm opens, so the handler has to look up the current
    // farm at the moment of the edit.
    TFarm& second = *root.AddFarm();
    TPeriodList& periods = intactPeriods(second);
    form.edtKmValidate(0.9f);
    EXPECT_FALSE(periods.Intact());
}

TEST_F(ModelSettingsWindow, ClosingStoresThePositionAndShowingRestoresItAtTheFixedSize) {
    window.SetBounds({120, 80, 500, 400});
    form.FormClose(window);
    // A second window starts with bounds of its own, so 120, 80 can only come from the store. The
    // 500 by 400 size is dropped for 337 by 181.
    RecordingModelSettingsWindow again;
    form.FormShow(again);
    EXPECT_EQ(again.bounds(), (WindowBounds{120, 80, 337, 181}));
}

}  // namespace
}  // namespace verdane
