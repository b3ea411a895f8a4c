/*
 * Builds the controls around the editor's report grid and runs the editor in a modal dialog.
 * Clicks go to the editor's handlers, and the editor reports back through OnToolBarChanged, on
 * which showBars copies its captions and enabled states to the controls. ShowModal owns the dialog
 * and the widget for one session; the editor itself belongs to the caller and loses its callbacks
 * before either is gone.
 */
#include "screens/20-dairy/qt/FrameIntakeMonthWidget.h"

#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/ControlAlignLayout.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "screens/17-dialogs/qt/PersistedDialog.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QString>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameIntakeMonthWidget =
    RegisterFrameWidget<FrameIntakeMonthWidget>(TFrameIntakeMonth::Class());

// "Feeding Out..." shows its editor in this form wherever the widget is linked; a test's own
// dialog scope replaces it while it lasts.
FeedingOutForm feedingOutForm;
// Defined after the form it refers to. Objects in one source file are constructed in order and
// destroyed in reverse, so the form exists for the whole life of the scope.
const FeedingOutDialogScope feedingOutFormScope(feedingOutForm);

constexpr int BottomBarHeight = 34;
constexpr int TextPanelHeight = 40;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

FrameIntakeMonthWidget::FrameIntakeMonthWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameIntakeMonth& editor = Editor();

    // Left and width of the buttons give the spans 4 to 94, 96 to 226, 228 to 318, 322 to 348 and
    // 350 to 376, which fit the 380 wide frame. A wider button means moving those after it.
    PanelFrameWidget* choices = MakeToolFrame(pnlToolBar1(), 380);
    m_state = AddToolButton(*choices, ToolButtonLook("Milkers", 4, 90).DropArrow());
    // The menus belong to the editor; the buttons just refer to them.
    m_state->Button().SetPopupMenu(&editor.mnuState());
    m_state->Button().OnClick = [this](TPanelButton&) { Editor().btnStateClick(); };
    m_month = AddToolButton(*choices, ToolButtonLook("", 96, 130).DropArrow());
    m_month->Button().SetPopupMenu(&editor.mnuMonth());
    m_month->Button().OnClick = [this](TPanelButton&) { Editor().btnMonthClick(); };
    m_third = AddToolButton(*choices, ToolButtonLook("", 228, 90).DropArrow());
    m_third->Button().SetPopupMenu(&editor.mnuThird());
    m_third->Button().OnClick = [this](TPanelButton&) { Editor().btnThirdClick(); };
    m_prev = AddToolButton(*choices, ToolButtonLook("<", 322, 26));
    m_prev->Button().OnClick = [this](TPanelButton&) { Editor().btnPrevClick(); };
    m_next = AddToolButton(*choices, ToolButtonLook(">", 350, 26));
    m_next->Button().OnClick = [this](TPanelButton&) { Editor().btnNextClick(); };

    PanelFrameWidget* helpFrame = MakeToolFrame(pnlToolBar1(), 70, PanelAlign::Right);
    m_help = AddToolButton(*helpFrame, ToolButtonLook("Help", 4, 62));
    m_help->Button().OnClick = [this](TPanelButton&) { Editor().btnShowHelpClick(); };

    // Relies on the panel frame having a ControlAlignLayout; the cast does not check it.
    auto* frameLayout = static_cast<ControlAlignLayout*>(PanelFrame().layout());
    m_textPanel = new PanelWidget(&PanelFrame());
    m_textPanel->Panel().SetAlign(PanelAlign::Top);
    m_textPanel->Panel().SetBevelOuter(TPanelBevel::bvNone);
    m_textPanel->Panel().SetHeight(TextPanelHeight);
    PanelFrame().addChild(m_textPanel);
    m_text = new QLabel(qText(TFrameIntakeMonth::InfoText), m_textPanel);
    m_text->setWordWrap(true);
    m_text->setGeometry(8, 2, 700, TextPanelHeight - 4);

    m_bottom = new PanelWidget(&PanelFrame());
    m_bottom->Panel().SetAlign(PanelAlign::Bottom);
    m_bottom->Panel().SetBevelOuter(TPanelBevel::bvNone);
    m_bottom->Panel().SetHeight(BottomBarHeight);
    PanelFrame().addChild(m_bottom);
    // The grid takes what the text panel at the top and the bar at the bottom leave free.
    frameLayout->setAlign(&FairReport(), PanelAlign::Client);
    m_info = new QLabel(m_bottom);
    m_info->setGeometry(8, 8, 400, 18);
    PanelFrameWidget* doneFrame = MakeToolFrame(*m_bottom, 96, PanelAlign::Right);
    m_done = AddToolButton(*doneFrame, ToolButtonLook("Done", 8, 80, 5, 24));
    m_done->Button().OnClick = [this](TPanelButton&) { Editor().btnDoneClick(); };

    editor.OnToolBarChanged = [this] { showBars(); };
    // Replaces the captions given above, "Milkers" included, with the editor's current ones.
    showBars();
}

FrameIntakeMonthWidget::~FrameIntakeMonthWidget() {
    // The callback captures this, and the editor can outlive the widget, as it does in ShowModal.
    Editor().OnToolBarChanged = nullptr;
}

TFrameIntakeMonth& FrameIntakeMonthWidget::Editor() const {
    return static_cast<TFrameIntakeMonth&>(View());
}

void FrameIntakeMonthWidget::showBars() {
    // m_done is the last control made, so once it is set the others used here exist too.
    if (m_done == nullptr) return;
    const TFrameIntakeMonth& editor = Editor();
    m_state->Button().SetCaption(editor.StateCaption());
    m_month->Button().SetCaption(editor.MonthCaption());
    m_third->Button().SetCaption(editor.ThirdCaption());
    m_prev->Button().SetEnabled(editor.PrevEnabled());
    m_next->Button().SetEnabled(editor.NextEnabled());
    m_info->setText(qText(editor.InfoCaption()));
}

QPoint ClampedTopLeft(QPoint wanted, QSize size, const QRect& area) {
    // QRect::right() is the last pixel inside, so adding 1 gives the outer edge. On an area from 0
    // to 1919, a window 800 wide wanted at 1500 moves to 1920 - 800 = 1120. One 2000 wide would
    // get -80, and the outer max brings it back to 0, so the left and top edges win.
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

void FeedingOutForm::ShowModal(TFrameIntakeMonth& editor, const TVerdanePalette& palette,
                               const std::string& caption, const std::string& layoutKey,
                               TPoint screenPoint) {
    // Without an active window the parent is null and the dialog stands alone.
    QDialog form(QApplication::activeWindow());
    form.setWindowTitle(qText(caption));
    PersistedDialog placement(form);
    // Loaded before the move below, so the opener's point replaces any restored position and the
    // clamping uses the size in force by then.
    VerdanePersist().LoadForm(placement, layoutKey);
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    // The editor's widget goes before the form, which frees its children.
    std::unique_ptr<FrameDisplayWidget> widget(MakeBorrowingFrameWidget(editor, &form));
    layout->addWidget(widget.get());
    widget->applyColors(palette);
    // The lambda refers to the local form, so it is cleared after exec() returns. accept() is what
    // ends exec() when the editor closes itself.
    editor.OnClose = [&form] { form.accept(); };
    editor.Refresh();
    const QScreen* screen = QGuiApplication::screenAt({screenPoint.X, screenPoint.Y});
    // screenAt gives null for a point outside every screen; the primary screen then serves. If
    // there is none either, the wanted point is used unclamped.
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QPoint wanted(screenPoint.X, screenPoint.Y);
    form.move(screen != nullptr ? ClampedTopLeft(wanted, form.size(), screen->availableGeometry())
                                : wanted);
    form.exec();
    editor.OnClose = nullptr;
    // The result of exec() is not looked at, so the layout is saved however the dialog was closed.
    VerdanePersist().SaveForm(placement, layoutKey);
}

}  // namespace verdane
