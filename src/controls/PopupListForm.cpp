#include "controls/PopupListForm.h"

#include "controls/MeasuringCanvas.h"
#include "controls/PopupScreen.h"
#include "platform/input/InputEvents.h"
#include "platform/qt/PainterCanvas.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace verdane {

namespace {

constexpr int entryHeight = 16;
constexpr int dividerHeight = 3;
constexpr int sizedEntries = 13;
const std::string divider = "-";

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TPoint DropDownListSize(const std::vector<std::string>& entries,
                        const std::function<int(std::string_view)>& textWidth, int fieldWidth,
                        int scrollBarWidth) {
    int height = 0;
    int width = 100;
    const std::size_t counted = std::min<std::size_t>(entries.size(), sizedEntries);
    for (std::size_t i = 0; i < counted; ++i) {
        height += entries[i] == divider ? dividerHeight : entryHeight;
        width = std::max(width, textWidth(entries[i] + "  "));
    }
    if (entries.size() > 12) width += scrollBarWidth;
    return {std::max(width + 2, fieldWidth), height + 2};
}

// Entries are 16 pixels high, dividers 3; drawn through the canvas.
class TPopupListForm::EntryDelegate : public QStyledItemDelegate {
public:
    EntryDelegate(QObject* parent, const verdane::Font& font)
        : QStyledItemDelegate(parent), m_font(font) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool isDivider = index.data().toString() == QLatin1String("-");
        return {option.rect.width(), isDivider ? dividerHeight : entryHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        PainterCanvas canvas(*painter);
        const QRect r = option.rect;
        const TRect rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        const bool isSelected = option.state.testFlag(QStyle::State_Selected);
        canvas.brush() = {isSelected ? clHighlight : clWindow, BrushStyle::Solid};
        canvas.fillRect(rect);
        const std::string text = index.data().toString().toStdString();
        if (text == divider) {
            canvas.pen() = {clBtnFace, 1, PenStyle::Solid};
            canvas.moveTo(rect.Left, rect.Top + 2);
            canvas.lineTo(rect.Right, rect.Top + 2);
            return;
        }
        canvas.font() = m_font;
        canvas.font().Color = isSelected ? clHighlightText : clWindowText;
        canvas.textOut(rect.Left + 2, rect.Top + 2, text);
    }

private:
    verdane::Font m_font;
};

// The list box: hover selects, a press chooses, Enter and Escape go to the form.
class TPopupListForm::ListBoxWidget : public QListWidget {
public:
    ListBoxWidget(QWidget* parent, TPopupListForm& form) : QListWidget(parent), m_form(form) {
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

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        const QModelIndex under = indexAt(event->position().toPoint());
        if (under.isValid()) setCurrentRow(under.row());
    }
    void mousePressEvent(QMouseEvent* event) override {
        QListWidget::mousePressEvent(event);
        m_form.Choose();
    }
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                m_form.Choose();
                return;
            case Qt::Key_Escape:
                m_form.Hide();
                return;
            default:
                QListWidget::keyPressEvent(event);
        }
    }

private:
    TPopupListForm& m_form;
};

TPopupListForm::TPopupListForm() {
    m_font.Name = "Arial";
    m_font.Height = 11;
    SetRaisedBevel(false);
    SetColor(clBlack);
    resize(138, 97);
    FPanelBack = new QWidget(this);
    FListBox = new ListBoxWidget(FPanelBack, *this);
    FListBox->setItemDelegate(new EntryDelegate(FListBox, m_font));
}

TPopupListForm::~TPopupListForm() = default;

QListWidget& TPopupListForm::ListBox() const {
    return *FListBox;
}

void TPopupListForm::SetItemIndex(int index) {
    FItemIndex = index;
    if (index >= 0 && index < FListBox->count()) {
        FListBox->setCurrentRow(index);
    } else {
        FListBox->clearSelection();
        FListBox->setCurrentRow(-1);
    }
}

std::vector<std::string> TPopupListForm::Items() const {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(FListBox->count()));
    for (int i = 0; i < FListBox->count(); ++i)
        items.push_back(FListBox->item(i)->text().toStdString());
    return items;
}

void TPopupListForm::SetItems(const std::vector<std::string>& items) {
    FListBox->clear();
    for (const std::string& item : items) FListBox->addItem(toQString(item));
}

std::string TPopupListForm::SelText() const {
    if (FItemIndex < 0 || FItemIndex >= FListBox->count()) return {};
    return FListBox->item(FItemIndex)->text().toStdString();
}

void TPopupListForm::Show() {
    TcePopupPanel::Show();
    SetItemIndex(FItemIndex);
    MeasuringCanvas measuring;
    Canvas& canvas = measuring.canvas();
    canvas.font() = m_font;
    const PopupScreen screen = CurrentPopupScreen();
    const TPoint size = DropDownListSize(
        Items(), [&](std::string_view text) { return canvas.textWidth(text); }, width(),
        screen.ScrollBarWidth);
    resize(size.X, size.Y);
    const TPoint place = FitPopupOnScreen({x(), y(), x() + size.X, y() + size.Y}, screen);
    move(place.X, place.Y);
    // The black popup colour shows as the one-pixel frame around the list.
    FPanelBack->setGeometry(1, 1, size.X - 2, size.Y - 2);
    FListBox->setGeometry(0, 0, size.X - 2, size.Y - 2);
    FPanelBack->show();
    FListBox->show();
    if (FItemIndex >= 0 && FItemIndex < FListBox->count())
        FListBox->scrollToItem(FListBox->item(FItemIndex));
}

void TPopupListForm::KeyPress(std::uint16_t key) {
    const int row = FListBox->currentRow();
    switch (key) {
        case VK_RETURN:
            Choose();
            return;
        case VK_ESCAPE:
            Hide();
            return;
        case VK_UP:
            if (FListBox->count() > 0) FListBox->setCurrentRow(std::max(row - 1, 0));
            return;
        case VK_DOWN:
            if (FListBox->count() > 0)
                FListBox->setCurrentRow(std::min(row + 1, FListBox->count() - 1));
            return;
        default:
            FListBox->keyboardSearch(QString(QChar(key)));
    }
}

void TPopupListForm::Choose() {
    FItemIndex = FListBox->currentRow();
    if (FItemIndex >= 0) FText = FListBox->item(FItemIndex)->text().toStdString();
    if (FText == divider) return;
    Hide();
    if (OnSelect) OnSelect(*this);
}

}  // namespace verdane
