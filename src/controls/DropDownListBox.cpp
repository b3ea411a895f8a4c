#include "controls/DropDownListBox.h"

#include "platform/input/InputEvents.h"
#include "platform/qt/PainterCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <string>
#include <utility>

namespace verdane {

DropDownListBox::DropDownListBox(QWidget* parent, std::function<void()> choose,
                                 std::function<void()> hide)
    : QListWidget(parent), m_choose(std::move(choose)), m_hide(std::move(hide)) {
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
}

bool DropDownListBox::SendKey(std::uint16_t key) {
    const auto moveSelection = [this](int step) {
        if (count() > 0) setCurrentRow(std::clamp(currentRow() + step, 0, count() - 1));
    };
    switch (key) {
        case VK_RETURN:
            m_choose();
            return true;
        case VK_ESCAPE:
            m_hide();
            return true;
        case VK_UP:
            moveSelection(-1);
            return true;
        case VK_DOWN:
            moveSelection(1);
            return true;
        default:
            return false;
    }
}

void DropDownListBox::mouseMoveEvent(QMouseEvent* event) {
    const QModelIndex under = indexAt(event->position().toPoint());
    if (under.isValid()) setCurrentRow(under.row());
}

void DropDownListBox::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    m_choose();
}

void DropDownListBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_choose();
            return;
        case Qt::Key_Escape:
            m_hide();
            return;
        default:
            QListWidget::keyPressEvent(event);
    }
}

DropDownEntryDelegate::DropDownEntryDelegate(QObject* parent, const verdane::Font& font,
                                             TColor background)
    : QStyledItemDelegate(parent), m_font(font), m_background(background) {}

QSize DropDownEntryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const bool isDivider = index.data().toString() == QLatin1String(Divider);
    return {option.rect.width(), isDivider ? DividerHeight : EntryHeight};
}

void DropDownEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    PainterCanvas canvas(*painter);
    const QRect r = option.rect;
    const TRect rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    const bool isSelected = option.state.testFlag(QStyle::State_Selected);
    canvas.brush() = {isSelected ? clHighlight : m_background, BrushStyle::Solid};
    canvas.fillRect(rect);
    const std::string text = index.data().toString().toStdString();
    if (text == Divider) {
        canvas.pen() = {clBtnFace, 1, PenStyle::Solid};
        canvas.moveTo(rect.Left, rect.Top + 2);
        canvas.lineTo(rect.Right, rect.Top + 2);
        return;
    }
    canvas.font() = m_font;
    canvas.font().Color = isSelected ? clHighlightText : clWindowText;
    canvas.textOut(rect.Left + 2, rect.Top + 2, text);
}

}  // namespace verdane
