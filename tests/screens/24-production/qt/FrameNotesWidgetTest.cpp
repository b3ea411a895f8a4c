// The notes screen in its widget offscreen: the heading line painted in italic on the first
// band, and the editor panel shown for a new note and hidden again by Cancel.
#include "screens/24-production/qt/FrameNotesWidget.h"

#include "../../../farm/FarmTestSupport.h"
#include "controls/ReportGridWidget.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Notes.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/24-production/FrameNotes.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// The farm is a reference into m_root, so m_root is declared before it and outlives it. The tests
// start from a farm to which the fixture has added no notes.
class NotesWidget : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }

    ScratchSettings m_settings;
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
};

TEST_F(NotesWidget, TheHeadingLineIsItalicOnTheFirstBandAndTheEditorOpensForANewNote) {
    // Two notes give the list more than one entry, and the count at the end of the test is
    // measured against them.
    for (const char* text : {"Older note", "Grass is short"}) {
        auto* note = dynamic_cast<TNote*>(m_farm.Notes().AddItem());
        note->SetContent(text);
        note->SetAuthor("Jane");
    }
    auto model = std::make_unique<TFrameNotes>();
    TFrameNotes& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* notesWidget = dynamic_cast<FrameNotesWidget*>(widget.get());
    ASSERT_NE(notesWidget, nullptr);
    widget->resize(900, 600);
    screen.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();
    EXPECT_FALSE(widget->grab().toImage().isNull());
    // Guards the front() call on the next line, which must not be made on an empty list.
    ASSERT_FALSE(screen.Lines().empty());
    EXPECT_EQ(screen.Lines().front().Text.substr(0, 3), "AT ");

    RecordingCanvas canvas;
    screen.FairReport().Paint(canvas);
    bool sawItalicHeading = false;
    bool sawBand = false;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        // Only the first band's colour is looked for; a fill in another colour does not count.
        if (call.kind == RecordingCanvas::Kind::FillRect && call.brush.Color == TFrameNotes::BandA)
            sawBand = true;
        // The heading is known by the author part, " / Jane", found anywhere in the text, so the
        // rest of the line may vary. Text and italic must meet in one call: a plain heading beside
        // some other italic text would not pass.
        if ((call.kind == RecordingCanvas::Kind::Text ||
             call.kind == RecordingCanvas::Kind::TextRect) &&
            call.text.find(" / Jane") != std::string::npos && call.font.Italic)
            sawItalicHeading = true;
    }
    EXPECT_TRUE(sawBand);
    EXPECT_TRUE(sawItalicHeading);

    // Calls the screen's handler directly; the widget then has to open its panel from the screen's
    // state.
    screen.btnNewNoteClick();
    QApplication::processEvents();
    EXPECT_TRUE(notesWidget->pnlEditNote().isVisible());
    // A panel can count as visible and still be squeezed to nothing by the layout, so the height
    // is checked too.
    EXPECT_GT(notesWidget->pnlEditNote().height(), 0);
    screen.btnCancelClick();
    QApplication::processEvents();
    EXPECT_FALSE(notesWidget->pnlEditNote().isVisible());
    // Cancel leaves the two notes from the start, so the note that was begun has not stayed in the
    // farm.
    EXPECT_EQ(m_farm.Notes().Count(), 2);
}

}  // namespace
}  // namespace verdane::test
