/*
 * Adds the note buttons, the filter and an editor panel to the report widget and ties them to a
 * TFrameNotes view. Typing is copied into the view's AuthorText and MemoText, and OK or Cancel
 * calls the view; the view reports back through OnStateChanged, which runs showState to size, fill
 * or hide the editor. m_isShowing keeps the controls' own change signals from being taken for user
 * input during that refresh. The editor's children have no layout: showState places most of them
 * from the editor's width and height.
 */
#include "screens/24-production/qt/FrameNotesWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/ListPanel.h"
#include "controls/MeasuringCanvas.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "screens/24-production/FrameNotes.h"
#include "shell/qt/FormRegistry.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/PanelRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <string>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameNotesWidget =
    RegisterFrameWidget<FrameNotesWidget>(TFrameNotes::Class());

constexpr int NotesEditorButtonWidth = 75;

}  // namespace

FrameNotesWidget::FrameNotesWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent), m_measuring(std::make_unique<MeasuringCanvas>()) {
    TFrameNotes& notes = Notes();
    notes.SetLayoutCanvas(&m_measuring->canvas());

    PanelFrameWidget* tools = MakeToolFrame(pnlToolBar1(), 420);
    AddToolButton(*tools, notes.btnAdd1(), ToolButtonLook("", 4, 90));
    AddToolButton(*tools, notes.btnEdit1(), ToolButtonLook("", 98, 70));
    AddToolButton(*tools, notes.btnDelete1(), ToolButtonLook("", 172, 70));
    auto* show = new QLabel("Show: ", tools);
    show->setGeometry(250, 6, 40, 20);
    m_filter = new QComboBox(tools);
    m_filter->setGeometry(292, 3, 120, 24);
    for (const std::string& entry : TFrameNotes::FilterEntries())
        m_filter->addItem(QString::fromStdString(entry));
    // The index is set before the signal is connected, so the initial choice does not reach the
    // view as a filter change.
    m_filter->setCurrentIndex(notes.FilterIndex());
    connect(m_filter, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (!m_isShowing) Notes().edtFilterChange(index);
    });

    m_editor = new QWidget(&pnlDisplayBack());
    // A widget can hold only one layout, so one already installed on the display area is reused
    // and a new one is made only when there is none to reuse.
    auto* backLayout = dynamic_cast<ControlAlignLayout*>(pnlDisplayBack().layout());
    if (backLayout == nullptr) backLayout = new ControlAlignLayout(&pnlDisplayBack());
    backLayout->addWidget(m_editor);
    backLayout->setAlign(m_editor, PanelAlign::Bottom);
    m_date = new QLabel(m_editor);
    m_author = new TListPanel(m_editor);
    m_author->SetCaption("Written by:");
    m_author->setGeometry(8, 6, 260, 24);
    m_memo = new QPlainTextEdit(m_editor);
    auto* ok = new QPushButton("OK", m_editor);
    auto* cancel = new QPushButton("Cancel", m_editor);
    // showState finds the two buttons by these object names, so the names must match there.
    ok->setObjectName("btnOK");
    cancel->setObjectName("btnCancel");
    // Both boxes are read again before btnOKClick, so the view saves what they hold now even if
    // the last edit was not reported by a change notification.
    connect(ok, &QPushButton::clicked, this, [this] {
        Notes().AuthorText = m_author->GetText();
        Notes().MemoText = m_memo->toPlainText().toStdString();
        Notes().btnOKClick();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { Notes().btnCancelClick(); });
    m_buttons = ok;
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_isShowing) Notes().MemoText = m_memo->toPlainText().toStdString();
    });
    m_author->OnValidate = [this](TEditPanel&) {
        if (!m_isShowing) Notes().AuthorText = m_author->GetText();
    };

    notes.OnRefreshOthers = [] {
        FormRegistry().Refresh();
        PanelRegistry().Refresh();
    };
    notes.OnStateChanged = [this] { showState(); };
    // The editor starts closed; the constructor does not call showState, so it stays so until the
    // first state change.
    m_editor->setFixedHeight(0);
    m_editor->hide();
}

// The view must not call back into the widget or use its canvas after this, and m_measuring is
// destroyed only when the body has finished.
FrameNotesWidget::~FrameNotesWidget() {
    Notes().OnStateChanged = nullptr;
    Notes().OnRefreshOthers = nullptr;
    Notes().SetLayoutCanvas(nullptr);
}

TFrameNotes& FrameNotesWidget::Notes() const {
    return static_cast<TFrameNotes&>(View());
}

// The base class handles the resize first; the three sizes are stored before FrameResize so that
// it works from the new ones.
void FrameNotesWidget::resizeEvent(QResizeEvent* event) {
    FrameReportWidget::resizeEvent(event);
    TFrameNotes& notes = Notes();
    notes.ScreenWidth = width();
    notes.ScreenHeight = height();
    notes.GridClientWidth = FairReport().width();
    notes.FrameResize();
}

void FrameNotesWidget::showState() {
    // A nested call, raised by one of the changes below, returns at once instead of starting the
    // refresh again.
    if (m_isShowing) return;
    m_isShowing = true;
    TFrameNotes& notes = Notes();
    m_filter->setCurrentIndex(notes.FilterIndex());
    m_filter->setEnabled(notes.FilterEnabled());
    // The height doubles as the open flag: zero means that no note is being edited, and the fields
    // are then left alone.
    const int height = notes.EditorHeight();
    m_editor->setFixedHeight(height);
    m_editor->setVisible(height > 0);
    if (height > 0) {
        // Before its first layout the editor may have no width, so the screen width stands in.
        const int w = m_editor->width() > 0 ? m_editor->width() : notes.ScreenWidth;
        m_author->SetItems(notes.AuthorItems());
        m_author->SetText(notes.AuthorText);
        // Rewriting equal text would reset the cursor while the user types.
        if (m_memo->toPlainText().toStdString() != notes.MemoText)
            m_memo->setPlainText(QString::fromStdString(notes.MemoText));
        m_date->setText(QString::fromStdString(notes.DateText()));
        m_date->adjustSize();
        // Sized to its text first, because the right margin of 15 is counted from the label's
        // width: at w = 800 a label 100 wide starts at 685.
        m_date->move(w - m_date->width() - 15, 10);
        auto* ok = m_editor->findChild<QPushButton*>("btnOK");
        auto* cancel = m_editor->findChild<QPushButton*>("btnCancel");
        // Placed from the right edge: at w = 800 Cancel covers 704 to 779 and OK 613 to 688, a gap
        // of 16.
        cancel->setGeometry(w - NotesEditorButtonWidth - 21, height - 34, NotesEditorButtonWidth,
                            26);
        ok->setGeometry(w - 2 * NotesEditorButtonWidth - 37, height - 34, NotesEditorButtonWidth,
                        26);
        // The box fills the space between the author row and the buttons: at height 200 it runs
        // from 36 to 160 and the buttons start at 166.
        m_memo->setGeometry(8, 36, w - 16, height - 76);
        if (notes.FocusOnMemo())
            m_memo->setFocus();
        else
            m_author->setFocus();
    }
    m_isShowing = false;
}

}  // namespace verdane
