/*
 * Edits one cell of a report grid in place, reusing a single line-edit box. Activate reads Band,
 * Col, Row and Group, so they must be set first; it lets the band's events fill the cell, then
 * shows the box for text and combo cells. DeActivate hides the box and, when saving, passes an
 * accepted value to the band's after-edit event. The box's keys, clicks and focus changes arrive
 * through eventFilter, which ends the edit, hands the key to the grid or leaves it to the box.
 */
#include "controls/RAdudIvaruvEdit.h"

#include "controls/MeasuringCanvas.h"
#include "controls/PaintPanel.h"
#include "grid/ReportCell.h"
#include "grid/TypedNumber.h"
#include "grid/cFairReport.h"
#include "platform/qt/QtInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

namespace verdane {

namespace {

QColor editBoxColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

bool isEditBoxStyle(TCellStyle style) {
    return style == TCellStyle::csText || style == TCellStyle::csCombo;
}

bool isDigitKey(std::uint16_t key) {
    return (key >= '0' && key <= '9') || (key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9);
}

// Keys the edit box hands to the grid, which commits the edit and acts on them.
bool isGridKey(std::uint16_t key) {
    // Left, Right, Home, End and Delete are listed, so they do not move the caret or erase inside
    // the box. Backspace is not, and stays with it.
    switch (key) {
        case VK_END:
        case VK_HOME:
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_DELETE:
            return true;
        default:
            return false;
    }
}

// Arial at 8 points on a 96-dpi screen.
constexpr int editBoxFontPixels = 11;

}  // namespace

// ---- TTabEdit ----

TTabEdit::TTabEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
}

bool TTabEdit::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Taking Tab here keeps QWidget's own event handling from moving the focus to the next
        // widget. The key is swallowed and adds nothing to the text.
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && AcceptTabs) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TTabEdit::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    // QLineEdit ignores keys it has no use for, and an ignored key would go on to the parent
    // panel.
    event->accept();
}

// ---- RAdudIvaruvEdit ----

RAdudIvaruvEdit::RAdudIvaruvEdit(RAdudIvaruv& AReport)
    : FReport(AReport),
      FCell(std::make_unique<TReportCellDraw>(&AReport)),
      m_measuring(std::make_unique<MeasuringCanvas>()),
      FEdit(new TTabEdit),
      FTimer(new QTimer(this)) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(editBoxFontPixels);
    font.setKerning(false);
    FEdit->setFont(font);
    FEdit->setFocusPolicy(Qt::NoFocus);
    FEdit->hide();
    FEdit->installEventFilter(this);
    FTimer->setSingleShot(true);
    FTimer->setInterval(QApplication::doubleClickInterval());
}

RAdudIvaruvEdit::~RAdudIvaruvEdit() {
    // Once parented, the box can be deleted by its panel first, hence the test. The filter comes
    // off before the delete so that no event from the dying box reaches this object.
    if (FEdit) {
        FEdit->removeEventFilter(this);
        delete FEdit.data();
    }
}

void RAdudIvaruvEdit::SetParentPanel(TPaintPanel* AParent) {
    FParent = AParent;
    if (FEdit && FEdit->parentWidget() != AParent) {
        FEdit->setParent(AParent);
        FEdit->hide();
    }
}

bool RAdudIvaruvEdit::hasEditBox() const {
    // isHidden rather than isVisible: a box that was shown inside a panel not yet on screen still
    // counts.
    return FActive && isEditBoxStyle(FCell->Style) && FEdit && !FEdit->isHidden();
}

bool RAdudIvaruvEdit::IsTimerRunning() const {
    return FTimer->isActive();
}

void RAdudIvaruvEdit::placeEditBox() {
    if (!FEdit || Band == nullptr) return;
    TRect rect = FCell->AsRect();
    FReport.CellRect(*Band, Col, Row, true, rect);
    FCell->Left = rect.Left;
    FCell->Top = rect.Top;
    FCell->Right = rect.Right;
    FCell->Bottom = rect.Bottom;
    // The box starts one pixel in, leaving the cell's left and top edges uncovered, and stops
    // before the suffix. A cell 80 wide and 20 high with a suffix of 10 gets a box of 69 by 19; a
    // cell too small for that gets zero, not a negative size.
    FEdit->setGeometry(FCell->Left + 1, FCell->Top + 1,
                       std::max(0, FCell->Width() - FCell->SuffixWidth() - 1),
                       std::max(0, FCell->Height() - 1));
}

void RAdudIvaruvEdit::Activate(bool ByMouse) {
    // A position outside the band returns before anything is changed.
    if (Band == nullptr || Col < 0 || Col >= Band->ColCount() || Row < 0 || Row >= Band->RowCount())
        return;
    TReportCellDraw& cell = *FCell;
    cell.Canvas = &m_measuring->canvas();
    cell.Reset();
    cell.Col = Col;
    cell.Row = Row;
    cell.SetBandType(Band->BandType());
    cell.Group = Group;
    cell.NeedsList = true;
    // Both events work on the same cell, the edit event first, so the get event has the last word.
    // NeedsList is set only while they run.
    if (const TCellNotifyEvent& onEdit = Band->GetOnEditCell()) onEdit(FReport, cell);
    if (const TCellEvent& onGet = Band->GetOnGetCell()) onGet(FReport, cell);
    FText = cell.Text();
    cell.NeedsList = false;
    FActive = true;
    // Needed for cells without a box too, because it also stores the cell's rectangle in FCell.
    placeEditBox();
    if (isEditBoxStyle(cell.Style) && FEdit && FParent) {
        QPalette colours = FEdit->palette();
        colours.setColor(QPalette::Base, editBoxColor(cell.Color));
        FEdit->setPalette(colours);
        FEdit->AcceptTabs = AcceptTabs;
        if (FEdit->parentWidget() != FParent) FEdit->setParent(FParent);
        FEdit->setText(QString::fromStdString(FText));
        FEdit->selectAll();
        FEdit->setFocusPolicy(Qt::StrongFocus);
        FEdit->show();
        FEdit->raise();
        if (FEdit->isVisible() && FEdit->isEnabled()) FEdit->setFocus(Qt::OtherFocusReason);
        cell.EditorVisible = true;
    }
    // Starts the double-click interval, during which a press in the box counts as the second
    // click.
    if (ByMouse) FTimer->start();
}

void RAdudIvaruvEdit::hideEditBox() {
    if (!FEdit) return;
    // Hiding a focused widget makes Qt pick another one for the focus, so the grid takes it first
    // if it can.
    if (FEdit->hasFocus() && FReport.Host() != nullptr && FReport.Host()->CanFocus())
        FReport.Host()->TakeFocus();
    FEdit->setFocusPolicy(Qt::NoFocus);
    FEdit->hide();
}

void RAdudIvaruvEdit::DeActivate(bool DoSave, bool Refocus) {
    // Hiding the box and running the after-edit event can lead back here; the flag makes such a
    // nested call do nothing.
    if (m_isDeactivating) return;
    m_isDeactivating = true;
    // Focus is read before the box is hidden, because hiding moves it.
    Refocus = Refocus || FReport.Focused();
    const std::string typed = FEdit ? FEdit->text().toStdString() : std::string();
    TReportCellDraw& cell = *FCell;
    cell.EditorVisible = false;
    hideEditBox();
    if (FActive) {
        FActive = false;
        const TCellEditEvent* onAfter = Band != nullptr ? &Band->GetOnAfterEdit() : nullptr;
        if (DoSave && onAfter != nullptr && *onAfter) {
            bool isAccepted = true;
            if (isEditBoxStyle(cell.Style)) {
                // When the cell refuses the typed text, the after-edit event is not raised and
                // LastText keeps its value.
                isAccepted = cell.acceptTypedText(typed);
            } else if (cell.Style == TCellStyle::csList || cell.Style == TCellStyle::csList2) {
                const auto found = std::find(cell.Items.begin(), cell.Items.end(), cell.Text());
                // With items A, B, C and the text B the index is 1. A text not in the list gives
                // -1, and the event is still raised; of equal items the first wins.
                cell.ItemIndex = found != cell.Items.end()
                                     ? static_cast<std::int32_t>(found - cell.Items.begin())
                                     : -1;
            }
            if (isAccepted) {
                (*onAfter)(FReport, cell);
                FReport.LastText = cell.Text();
            }
        }
    }
    m_isDeactivating = false;
    if (Refocus && FReport.Host() != nullptr && FReport.Host()->CanFocus()) FReport.SetFocus();
}

void RAdudIvaruvEdit::Reset() {
    // Drops the edit without saving or raising an event. FActive is cleared before hiding, so the
    // focus leaving the box is not taken for leaving the grid.
    FActive = false;
    FCell->EditorVisible = false;
    hideEditBox();
}

void RAdudIvaruvEdit::SetFocus() {
    if (!FEdit || !isEditBoxStyle(FCell->Style)) return;
    if (FEdit->isVisible() && FEdit->isEnabled()) FEdit->setFocus(Qt::OtherFocusReason);
}

void RAdudIvaruvEdit::SendChar(const std::string& AText) {
    if (!hasEditBox()) return;
    // A backspace character erases; other text is inserted and replaces the selection. Activate
    // selects everything, so the first character sent after it replaces the old text.
    if (AText == "\b")
        FEdit->backspace();
    else
        FEdit->insert(QString::fromStdString(AText));
}

void RAdudIvaruvEdit::SetScrollOffset(int AOffset) {
    m_scrollOffset = AOffset;
    if (hasEditBox()) placeEditBox();
}

std::string RAdudIvaruvEdit::Asstring() const {
    // Text and combo cells give what the box holds now, a check box the stored FText, and other
    // styles an empty string.
    if (isEditBoxStyle(FCell->Style)) return FEdit ? FEdit->text().toStdString() : std::string();
    if (FCell->Style == TCellStyle::csCheckBox) return FText;
    return {};
}

void RAdudIvaruvEdit::SetAsstring(const std::string& AValue) {
    FText = AValue;
}

void RAdudIvaruvEdit::commitThenDoubleClick() {
    // The edit is committed before the double-click is reported, so its handler meets the saved
    // value and an inactive editor.
    FTimer->stop();
    DeActivate(true, true);
    FReport.DblClick();
}

bool RAdudIvaruvEdit::editBoxKeyDown(QKeyEvent& event) {
    KeyEvent key = KeyEventFromQt(event);
    if (key.Key == VK_ESCAPE) {
        DeActivate(false, true);
        return true;
    }
    // Enter commits, so that the key users confirm with never loses the typed text.
    if (key.Key == VK_RETURN) {
        DeActivate(true, true);
        return true;
    }
    if (isGridKey(key.Key)) {
        FReport.KeyDown(key);
        return true;
    }
    // False lets the line edit handle the key itself, as for ordinary characters.
    return false;
}

void RAdudIvaruvEdit::editBoxKeyUp(QKeyEvent& event) {
    const KeyEvent key = KeyEventFromQt(event);
    // Done on release because the digit is in the text by then.
    if (!isDigitKey(key.Key) || !FEdit) return;
    const std::string text = FEdit->text().toStdString();
    const std::string reformatted = thousandsReformat(text);
    // Setting the text moves the caret to the end, so unchanged text is left alone and the caret
    // stays where the user put it.
    if (reformatted == text) return;
    FEdit->setText(QString::fromStdString(reformatted));
    FEdit->deselect();
    FEdit->setCursorPosition(static_cast<int>(FEdit->text().size()));
}

bool RAdudIvaruvEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FEdit.data()) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
            return editBoxKeyDown(*static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            // Releases stay with the box: the grid's own key-up would toggle a list.
            editBoxKeyUp(*static_cast<QKeyEvent*>(event));
            return true;
        case QEvent::MouseButtonPress:
            // The click that activated the cell went to the grid, and the box now lies under the
            // pointer. The second click therefore arrives here as a plain press, which the running
            // timer identifies.
            if (FActive && FTimer->isActive()) {
                commitThenDoubleClick();
                return true;
            }
            return false;
        case QEvent::MouseButtonDblClick:
            if (FActive) {
                commitThenDoubleClick();
                return true;
            }
            return false;
        case QEvent::FocusOut: {
            // The focus leaving the box for a widget outside the grid leaves the grid; the
            // window turning inactive or a menu opening does not.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            // Qt has already recorded the new focus widget when it delivers FocusOut; null means
            // no widget of this application has the focus.
            const QWidget* now = QApplication::focusWidget();
            const QWidget* gridWindow = FParent ? FParent->parentWidget() : nullptr;
            const bool staysInGrid = now != nullptr && gridWindow != nullptr &&
                                     (now == gridWindow || gridWindow->isAncestorOf(now));
            // Both flags keep DoExit from running when this class hides the box itself.
            if (FActive && !m_isDeactivating && !staysInGrid) FReport.DoExit();
            return false;
        }
        default:
            return false;
    }
}

}  // namespace verdane
