/*
 * Checks a TWarningPanel's list of warnings, its help page lookup, its mouse handling and its
 * painting. The fixture writes one real help page to a scratch folder, so "lowcover" has a file
 * and other names do not. A recording host stands in for the window and counts height changes,
 * while a recording canvas keeps the drawing calls for inspection. Rows are 20 pixels high, and
 * the height, hit-testing and paint expectations all follow from that.
 */
#include "shell/WarningPanel.h"

#include "../platform/ScratchFolder.h"
#include "ShellTestSupport.h"
#include "land/HelpModuleFolder.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class RecordingPanelHost : public WarningPanelHost {
public:
    void heightChanged() override { ++heightChanges; }
    void invalidate() override { ++invalidations; }
    void popupMenu(PopupMenuModel& menu, TPoint clientPoint) override {
        // Emptied first, so the list holds the captions of the latest menu and not a mix of
        // several.
        menuCaptions.clear();
        for (int i = 0; i < menu.Count(); ++i) menuCaptions.push_back(menu.Item(i).Caption);
        menuPoint = clientPoint;
    }
    int heightChanges = 0;
    int invalidations = 0;
    std::vector<std::string> menuCaptions;
    TPoint menuPoint;
};

class WarningPanelTest : public ShellTest {
protected:
    WarningPanelTest() {
        folder.makeFolder("help");
        folder.write("help/lowcover.htm", "<html></html>");
        panel.setHost(&host);
    }
    verdane::testing::ScratchFolder folder;
    // The function reads folder whenever it is called, so folder must be declared before help and
    // outlive it.
    HelpModuleFolder help{[this] { return std::optional<std::string>(folder / "help"); }};
    RecordingPanelHost host;
    TWarningPanel panel;
};

TEST_F(WarningPanelTest, WarnAddsEachCaptionOnceAndSkipsEmptyOnes) {
    EXPECT_EQ(panel.Height(), 0);
    EXPECT_TRUE(panel.Warn("Cover falls below 1500 kg DM/ha", "lowcover", true));
    // The caption alone decides what counts as a duplicate. A different page and urgency do not
    // get in, and the first warning keeps its "lowcover" and its urgent flag.
    EXPECT_FALSE(panel.Warn("Cover falls below 1500 kg DM/ha", "other", false));
    EXPECT_FALSE(panel.Warn("", "lowcover", false));
    EXPECT_EQ(panel.Count(), 1);
    EXPECT_EQ(panel.Height(), 20);
    EXPECT_EQ(panel.GetWarning(0).HelpPage, "lowcover");
    EXPECT_TRUE(panel.GetWarning(0).Urgent);
    EXPECT_EQ(host.heightChanges, 1);

    // Add() raises the count to 2 but leaves the height at 20 without telling the host, which is
    // why Clear() brings the height changes to 2 and not 3.
    panel.Add();
    EXPECT_EQ(panel.Count(), 2);
    EXPECT_EQ(panel.Height(), 20);
    panel.Clear();
    EXPECT_EQ(panel.Count(), 0);
    EXPECT_EQ(panel.Height(), 0);
    EXPECT_EQ(host.heightChanges, 2);
}

TEST_F(WarningPanelTest, HelpExistsOnlyForANamedPageWhoseFileIsThere) {
    TWarning warning;
    warning.HelpPage = "lowcover";
    EXPECT_EQ(warning.HelpPath(), folder / "help/lowcover.htm");
    EXPECT_TRUE(warning.HelpExists());
    warning.HelpPage = "missing";
    EXPECT_FALSE(warning.HelpExists());
    warning.HelpPage.clear();
    EXPECT_FALSE(warning.HelpExists());
    {
        // While this second lookup is alive it takes the place of the fixture's, and having no
        // folder it gives an empty path even for a page that exists.
        const HelpModuleFolder none{[] { return std::optional<std::string>(); }};
        warning.HelpPage = "lowcover";
        EXPECT_EQ(warning.HelpPath(), "");
        EXPECT_FALSE(warning.HelpExists());
    }
}

TEST_F(WarningPanelTest, AClickPicksTheRowUnderTheMouse) {
    panel.Warn("First", "", false);
    panel.Warn("Second", "", false);
    panel.Warn("Third", "lowcover", false);
    EXPECT_EQ(panel.Height(), 60);
    std::vector<std::string> clicked;
    panel.OnClick = [&](TWarningPanel&, TWarning& warning) { clicked.push_back(warning.Caption); };
    // With 20-pixel rows, y = 45 falls in row 45 / 20 = 2, "Third"; 19 is still row 0 and 20
    // already row 1. Positions outside the rows go to the nearest one, so 200 picks the last and
    // -5 the first.
    for (const int y : {45, 0, 19, 20, 59, 200, -5})
        panel.MouseDown({TMouseButton::mbLeft, {}, 4, y});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Third", "First", "First", "Second", "Third",
                                                 "Third", "First"}));

    // A right click opens the help menu at the mouse position and does not raise OnClick, so the
    // seven clicks above stay seven.
    panel.MouseDown({TMouseButton::mbRight, {}, 30, 45});
    EXPECT_EQ(host.menuCaptions, std::vector<std::string>{"Help Page: lowcover"});
    EXPECT_EQ(host.menuPoint, (TPoint{30, 45}));
    EXPECT_EQ(clicked.size(), 7u);
}

TEST_F(WarningPanelTest, PaintsYellowRowsWithTheLinkOnlyWhereHelpExists) {
    panel.Warn("Urgent thing", "lowcover", true);
    panel.Warn("Plain thing", "missing", false);
    RecordingCanvas canvas;
    panel.Paint(canvas, 300);

    std::vector<std::string> texts;
    std::vector<RecordingCanvas::Call> textCalls;
    std::vector<RecordingCanvas::Call> fills;
    std::vector<RecordingCanvas::Call> outlines;
    // Sorting the calls by kind keeps their order within each kind, so index 1 of the fills and of
    // the outlines belongs to the second row.
    for (const auto& call : canvas.calls()) {
        if (call.kind == RecordingCanvas::Kind::Text) {
            texts.push_back(call.text);
            textCalls.push_back(call);
        }
        if (call.kind == RecordingCanvas::Kind::FillRect) fills.push_back(call);
        if (call.kind == RecordingCanvas::Kind::Rectangle) outlines.push_back(call);
    }
    // "Plain thing" names a page without a file, so no link text follows it.
    EXPECT_EQ(texts, (std::vector<std::string>{"Urgent thing", "learn more...", "Plain thing"}));
    ASSERT_EQ(textCalls.size(), 3u);
    EXPECT_EQ(textCalls[0].points[0], (TPoint{10, 2}));
    EXPECT_EQ(textCalls[0].font.Color, RGB(255, 0, 0));
    EXPECT_TRUE(textCalls[0].font.Bold);
    EXPECT_EQ(textCalls[0].font.Height, 13);
    // The link starts ten pixels after the caption (12 bold characters of 7 pixels here).
    EXPECT_EQ(textCalls[1].points[0], (TPoint{10 + 84 + 10, 3}));
    EXPECT_EQ(textCalls[1].font.Color, RGB(0, 0, 255));
    EXPECT_TRUE(textCalls[1].font.Underline);
    EXPECT_EQ(textCalls[1].font.Height, 11);
    // The second row starts at 20 and its caption sits 2 pixels below the row's top, as in the
    // first row.
    EXPECT_EQ(textCalls[2].points[0], (TPoint{10, 22}));
    EXPECT_EQ(textCalls[2].font.Color, clBlack);
    EXPECT_FALSE(textCalls[2].font.Underline);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].rect, (TRect{0, 20, 300, 40}));
    EXPECT_EQ(fills[1].brush.Color, RGB(255, 255, 128));
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].pen.Color, RGB(128, 128, 128));
    // A clear brush makes the rectangle draw its border without filling the row.
    EXPECT_EQ(outlines[0].brush.Style, BrushStyle::Clear);
}

}  // namespace
}  // namespace verdane::test
