#pragma once

#include "../../21-pasture/WedgeFixture.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/DateTime.h"
#include "screens/17-dialogs/FPaddockSelect.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {

// The wedge fixture's farm (its turnip crop on S6 and its nitrogen on N2) with more feeds: kale,
// baleage, a conserved feed named for neither silage nor hay, a cash crop and a plain forage.
class CropScreensFixture : public WedgeFixture {
public:
    CropScreensFixture() {
        kale = addFeed("Kale", TFeedClass::fcFeed, 12.0f);
        baleage = addFeed("Baleage", TFeedClass::fcConserved, 4.0f);
        conserved = addFeed("Cut grass", TFeedClass::fcConserved, 3.0f);
        squash = addFeed("Squash", TFeedClass::fcCashCrop, 20.0f);
        maize = addFeed("maize", TFeedClass::fcForage, 18.0f);
    }

    TFeed* addFeed(const std::string& name, TFeedClass feedClass, float yield) {
        return home().Feeds().AddFeed(name, feedClass, "tonnes", 1000.0f, 30.0f, 10.5f, 80.0f,
                                      70.0f, 45.0f, yield, 200.0f, 100.0f, 0.0f, 0.0f, 0);
    }
    TCrop& turnipCrop() { return *south->Crops().GetCrop(0); }
    TNitrogen& nitrogenN2() { return *north->Nitrogen().GetNitrogen(0); }
    // A crop without paddocks on the block, named as given.
    TCrop& crop(TPastoralBlock& block, TFeed& feed, double first, double last, float area,
                const std::string& name = {}) {
        TCrop& added = block.Crops().AddCrop(feed);
        added.SetDate1(first);
        added.SetDate2(last);
        added.SetArea(area);
        if (!name.empty()) added.SetName(name);
        return added;
    }
    TNitrogen& nitrogen(TPastoralBlock& block, double first, float area,
                        const std::string& name = {}) {
        auto& added = *static_cast<TNitrogen*>(block.Nitrogen().AddItem());
        added.SetDate1(first);
        added.SetArea(area);
        if (!name.empty()) added.SetName(name);
        return added;
    }
    double date(int y, int m, int d) { return EncodeDate(y, m, d); }

    TFeed* kale = nullptr;
    TFeed* baleage = nullptr;
    TFeed* conserved = nullptr;
    TFeed* squash = nullptr;
    TFeed* maize = nullptr;
};

// Opens every paddock map with a user who does `act` on it.
class ScriptedPaddockMap {
public:
    explicit ScriptedPaddockMap(std::function<void(TfrmPaddockSelect&)> act)
        : m_scope({.PaddockSelect = [act = std::move(act)](TfrmPaddockSelect& dialog) {
              dialog.SetPaintBoxSize(601, 402);
              act(dialog);
          }}) {}

    // Paints the map once, so that its items have their places, then clicks the items.
    static void select(TfrmPaddockSelect& dialog, const std::vector<int>& items) {
        RecordingCanvas canvas;
        dialog.PaintBox1Paint(canvas);
        for (const int i : items) {
            const TPaddockMapItem& item = dialog.Map().GetItem(i);
            const MouseEvent at{
                TMouseButton::mbLeft, {}, (item.X1 + item.X2) / 2, (item.Y1 + item.Y2) / 2};
            dialog.PaintBox1MouseDown(at);
            dialog.PaintBox1MouseUp(at);
        }
    }

private:
    LandDialogRunnersScope m_scope;
};

}  // namespace verdane::test
