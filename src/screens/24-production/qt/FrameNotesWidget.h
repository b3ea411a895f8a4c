#pragma once

#include "shell/qt/FrameReportWidget.h"

#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace verdane {

class MeasuringCanvas;
class TFrameNotes;
class TListPanel;

// The widget of the notes screen: Add Note, Edit and Delete with the "Show:" drop-down on the
// first tool bar, the notes grid, and under it the editor panel (the date, the author box, the
// text box, OK and Cancel), shown while a note is edited. The buttons and the editor's state
// are the screen's; the widget shows them and hands the user's typing back. OK and Cancel
// refresh the floating view forms and the side view panels.
class FrameNotesWidget : public FrameReportWidget {
public:
    // The view must be a TFrameNotes.
    explicit FrameNotesWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameNotesWidget() override;

    TFrameNotes& Notes() const;
    QWidget& pnlEditNote() const { return *m_editor; }
    QLabel& lblDate() const { return *m_date; }
    TListPanel& edtAuthor() const { return *m_author; }
    QPlainTextEdit& Memo1() const { return *m_memo; }
    QComboBox& edtFilter() const { return *m_filter; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showState();

    std::unique_ptr<MeasuringCanvas> m_measuring;
    QWidget* m_editor = nullptr;
    QLabel* m_date = nullptr;
    TListPanel* m_author = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QComboBox* m_filter = nullptr;
    QWidget* m_buttons = nullptr;
    bool m_isShowing = false;
};

}  // namespace verdane
