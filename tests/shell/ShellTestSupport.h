#pragma once

#include "../farm/FarmTestSupport.h"
#include "Common/VerdanePalette.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTitle.h"
#include "shell/ViewHost.h"
#include "shell/ViewPlacement.h"
#include "shell/frmEditTitle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdane::test {

// A view host that records what the view asked of it, and answers the save dialog and the title
// editor as the test says.
class RecordingViewHost : public ViewHost {
public:
    void headerChanged() override { ++headerChanges; }
    void setFormCaption(const std::string& caption) override { formCaptions.push_back(caption); }
    void arrangeBars() override { ++barArrangements; }
    void applyColors(const TVerdanePalette& palette) override {
        appliedBackgrounds.push_back(palette.Background.Face());
        appliedButtons.push_back(palette.Button.Face());
    }
    void rescaleControls(int oldSize, int newSize) override {
        rescales.push_back({oldSize, newSize});
    }
    void outputsChanged() override { ++outputChanges; }
    void repaint() override { ++repaints; }
    std::optional<std::string> chooseSaveFile(const SaveFileRequest& request) override {
        saveRequests.push_back(request);
        return savePath;
    }
    bool editTitle(TfrmEditTitle& editor) override {
        editor.Fill();
        if (onEditTitle) onEditTitle(editor);
        return editor.OK();
    }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showPrintPreview() override {
        ++previews;
        if (onShowPrintPreview) onShowPrintPreview();
    }
    void subButtonsChanged() override { ++subButtonChanges; }

    int headerChanges = 0;
    std::vector<std::string> formCaptions;
    int barArrangements = 0;
    std::vector<TColor> appliedBackgrounds;
    std::vector<TColor> appliedButtons;
    std::vector<std::pair<int, int>> rescales;
    int outputChanges = 0;
    int repaints = 0;
    std::vector<SaveFileRequest> saveRequests;
    std::optional<std::string> savePath;
    std::function<void(TfrmEditTitle&)> onEditTitle;
    std::vector<std::string> messages;
    int previews = 0;
    std::function<void()> onShowPrintPreview;
    int subButtonChanges = 0;
};

// A view that counts the hooks the framework runs, in order.
class CountingView : public TFrameDisplay {
public:
    static const TFrameDisplayClass& Class() {
        static const TFrameDisplayClass viewClass =
            MakeFrameDisplayClass<CountingView>("TCountingView", TFrameDisplay::Class());
        return viewClass;
    }
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override {
        calls.push_back("Refresh");
        TFrameDisplay::Refresh();
    }
    void RefreshColor() override {
        calls.push_back("RefreshColor");
        TFrameDisplay::RefreshColor();
    }
    void RefreshTitle() override {
        calls.push_back("RefreshTitle");
        TFrameDisplay::RefreshTitle();
    }
    void TidyUp() override { calls.push_back("TidyUp"); }

    std::vector<std::string> calls;
};

// A placement that makes its views through their classes and records what the pop-out did.
class RecordingPlacement : public ViewPlacement {
public:
    struct Placed : PlacedView {
        std::unique_ptr<TFrameDisplay> view;
        std::string kind;
        std::string caption;
        bool isShown = false;
        TFrameDisplay& View() override { return *view; }
        void SetCaption(const std::string& text) override { caption = text; }
        void Show() override { isShown = true; }
    };
    PlacedView* AddPanel(const TFrameDisplayClass& viewClass) override {
        return &add(viewClass, "panel");
    }
    PlacedView& AddForm(const TFrameDisplayClass& viewClass) override {
        return add(viewClass, "form");
    }

    std::vector<std::unique_ptr<Placed>> placed;

private:
    PlacedView& add(const TFrameDisplayClass& viewClass, const std::string& kind) {
        auto entry = std::make_unique<Placed>();
        entry->view = viewClass.Create();
        entry->kind = kind;
        placed.push_back(std::move(entry));
        return *placed.back();
    }
};

// Scratch settings, a clean farm state and the title path at its start value, for every shell
// test.
class ShellTest : public ::testing::Test {
protected:
    ScratchSettings m_settings;
    TitlePathGuard m_titlePath{TTitlePath::tpInSubtitle};
};

}  // namespace verdane::test
