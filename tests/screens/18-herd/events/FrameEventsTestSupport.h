#pragma once

#include "../../../herd/MobTestSupport.h"
#include "screens/18-herd/events/FrameEvents.h"
#include "screens/18-herd/events/FrameTransactionProperties.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace verdane::test {

// Stands in for the filtered lists, not built yet: lists every event and mating, and lets a
// test say which New items its popup handler leaves visible.
class EveryEventList : public TFrameEvents {
public:
    static const TFrameDisplayClass& Class() {
        static const TFrameDisplayClass info =
            MakeFrameDisplayClass<EveryEventList>("EveryEventList", TFrameEvents::Class());
        return info;
    }
    const TFrameDisplayClass& ClassType() const override { return Class(); }
    bool IncludeEvent(TMobEvent&) override { return true; }
    void mnuNewPopup() override {
        TFrameEvents::mnuNewPopup();
        if (popupOverride) popupOverride(mnuNew());
    }
    std::function<void(PopupMenuModel&)> popupOverride;

    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (int i = 0; i < MenuPanel1().Count(); ++i)
            out.push_back(MenuPanel1().GetItem(i).Caption());
        return out;
    }
    int selectedIndex() const {
        for (int i = 0; i < MenuPanel1().Count(); ++i)
            if (MenuPanel1().GetItem(i).Selected()) return i;
        return -1;
    }
};

// A detail screen of the mating kind: its dates may lie before the run.
class MatingLikeDetail : public TFrameEventProperties {
public:
    MatingLikeDetail() { FIsMatingDetail = true; }
};

// Stands in for the mating detail, not built yet: records what the list tells it.
class HistoryMatingDetail : public TFrameEventProperties, public HistoryOnlyDetail {
public:
    static const TFrameDisplayClass& Class() {
        static const TFrameDisplayClass info = MakeFrameDisplayClass<HistoryMatingDetail>(
            "HistoryMatingDetail", TFrameEventProperties::Class());
        return info;
    }
    const TFrameDisplayClass& ClassType() const override { return Class(); }
    HistoryMatingDetail() { FIsMatingDetail = true; }
    void SetHistoryOnly(bool value) override { historyOnly = value; }
    std::optional<bool> historyOnly;
};

// A transaction detail of the disposal kind: before is drawn first.
class OutgoingDetail : public TFrameTransactionProperties {
public:
    OutgoingDetail() { FIncoming = false; }
};

// The process-wide view option back at weight before and after a test.
class ViewOptionReset {
public:
    ViewOptionReset() { ResetTransactionViewOption(); }
    ~ViewOptionReset() { ResetTransactionViewOption(); }
};

}  // namespace verdane::test
