// The export window offscreen: its buttons follow the plain half, Load shows the grid's tabs and
// the Farm tab paints its dairy block, and the window registers as the main window's form.
#include "overseer/forms/FrmOverseerExportWidget.h"

#include "../OverseerTestFarm.h"
#include "controls/ReportGridWidget.h"
#include "grid/cFairReport.h"
#include "overseer/FrameOverseerGrid.h"
#include "overseer/OverseerFile.h"
#include "overseer/forms/FrameOverseerGridWidget.h"
#include "platform/canvas/RecordingCanvas.h"
#include "shell/FilerDialogs.h"
#include "shell/MainDialogs.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Answers the open and save dialogs from queues and records their options.
class QueuedFileDialogs : public TFilerDialogs {
public:
    // Only references are kept: the test refills the queue and reads the recorded options through
    // its own variables, even after the window has taken over this object.
    QueuedFileDialogs(std::deque<std::string>& answers, std::vector<TFileDialogOptions>& asked)
        : m_answers(answers), m_asked(asked) {}
    std::vector<std::string> Open(const TFileDialogOptions& options) override {
        const std::string answer = next(options);
        // An empty answer becomes an empty list, which is how a cancelled open is told apart from
        // a chosen file.
        return answer.empty() ? std::vector<std::string>{} : std::vector<std::string>{answer};
    }
    std::string Save(const TFileDialogOptions& options) override { return next(options); }
    std::unique_ptr<TSaveChangesPrompt> MakeSaveChangesPrompt() override { return nullptr; }
    std::unique_ptr<TCloudDialogForm> MakeCloudDialog(TCloudDialogType, TFarmData&) override {
        return nullptr;
    }

private:
    // The options are recorded before the queue is looked at, so a cancelled request is counted as
    // well. With no answers left the result is an empty string, which stands for a cancel in both
    // Open and Save.
    std::string next(const TFileDialogOptions& options) {
        m_asked.push_back(options);
        if (m_answers.empty()) return {};
        std::string answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    std::deque<std::string>& m_answers;
    std::vector<TFileDialogOptions>& m_asked;
};

class OverseerExportWindow : public OverseerFarm {
protected:
    // The constructor body runs after every member is built, so answers and asked already exist
    // when the dialogs take references to them, although they are declared below window.
    OverseerExportWindow() {
        window.SetFileDialogs(std::make_unique<QueuedFileDialogs>(answers, asked));
        window.SetPlan(&plan());
    }

    FrmOverseerExportWidget window;
    std::deque<std::string> answers;
    std::vector<TFileDialogOptions> asked;
};

TEST_F(OverseerExportWindow, AfterLoadTheFarmTabPaintsTheDairyBlock) {
    EXPECT_EQ(window.windowTitle().toStdString(), "Export to Overseer");
    EXPECT_EQ(window.btnLoad->text().toStdString(), "Load OVP Template File...");
    EXPECT_TRUE(window.btnLoad->isEnabled());
    EXPECT_FALSE(window.btnSave->isEnabled());
    window.show();
    QApplication::processEvents();

    // A cancelled open changes nothing.
    window.btnLoad->click();
    // The queue is still empty, so the click was a cancel, yet the request itself was recorded and
    // its options can be checked.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Filter, "Overseer Files|*.ovp");
    EXPECT_EQ(asked[0].DefaultExt, "ovp");
    EXPECT_TRUE(window.btnLoad->isEnabled());

    answers = {std::string(VERDANE_TEST_DATA) + "/overseer/template-small.ovp"};
    window.btnLoad->click();
    QApplication::processEvents();
    // The streamed text is evaluated only when the check fails, and then messages holds at least
    // one entry, so front() is valid.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_FALSE(window.btnLoad->isEnabled());
    EXPECT_TRUE(window.btnSave->isEnabled());
    ReportGridWidget& gridWidget = *window.FGrid->FairReport1;
    EXPECT_TRUE(gridWidget.tabControl().isVisible());
    // The template gives one tab beyond the fixed ones. The assertion ends the test on a wrong
    // count, before the tabs are read by index.
    ASSERT_EQ(gridWidget.tabControl().count(), TFrameOverseerGrid::FixedTabCount + 1);
    EXPECT_EQ(gridWidget.tabControl().tabText(0).toStdString(), "Farm");
    EXPECT_EQ(gridWidget.tabControl().tabText(6).toStdString(), "Dairy");
    EXPECT_GT(gridWidget.height(), 300);

    RAdudIvaruv& grid = window.Model().Grid().FairReport1();
    EXPECT_EQ(grid.SelGroup(), 0);
    RecordingCanvas canvas;
    canvas.setPixelsPerInch(96);
    grid.Paint(canvas);
    canvas.clear();
    // The grid is painted twice and the recording is cleared in between, so the texts below come
    // from the second paint alone.
    grid.Paint(canvas);
    std::vector<std::string> texts;
    // Text reaches the canvas through two kinds of call, and both are collected, so the check does
    // not depend on which one the grid uses for a label.
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text ||
            call.kind == RecordingCanvas::Kind::TextRect)
            texts.push_back(call.text);
    // The labels are compared letter for letter, so "Lacatation Length" has to stay spelled as the
    // grid paints it.
    for (const char* expected : {"Dairy", "Milk Solids (kg/yr)", "Lacatation Length"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end());
    }
    const QImage picture = gridWidget.grab().toImage();
    EXPECT_FALSE(picture.isNull());

    // A cancelled save keeps the window open with Save enabled; a chosen file is written.
    window.btnSave->click();
    // Load used up the one queued answer, so this Save gets an empty string and counts as
    // cancelled.
    EXPECT_TRUE(window.btnSave->isEnabled());
    EXPECT_TRUE(window.isVisible());
    const std::string out = scratch / "export.ovp";
    answers = {out};
    window.btnSave->click();
    EXPECT_TRUE(asked.back().OverwritePrompt);
    EXPECT_FALSE(window.isVisible());
    // Closing only hides the window object, so its model can still be asked for the bytes the file
    // should hold.
    EXPECT_EQ(testing::readFile(out), window.Model().Overseer().SaveToBytes());
}

TEST(OverseerExportRegistration, TheWindowRegistersAsTheMainWindowsExportForm) {
    ASSERT_TRUE(MainDialogs().OverseerExport);
    const std::unique_ptr<TOverseerExportForm> form = MainDialogs().OverseerExport();
    EXPECT_NE(dynamic_cast<FrmOverseerExportWidget*>(form.get()), nullptr);
}

}  // namespace
}  // namespace verdane::test
