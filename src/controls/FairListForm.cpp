#include "controls/FairListForm.h"

#include "controls/MeasuringCanvas.h"
#include "controls/PopupListForm.h"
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

constexpr int fairEntryHeight = 16;
constexpr int fairDividerHeight = 3;
const char* const fairDivider = "-";

}  // namespace

// Entries on white (the selected one in the selection colour), dividers as a line 2 pixels
// below their top, text 2 pixels in; drawn through the canvas.
class TFairListForm::FairEntryDelegate : public QStyledItemDelegate {
public:
    FairEntryDelegate(QObject* parent, const verdane::Font& font)
        : QStyledItemDelegate(parent), m_font(font) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool isDivider = index.data().toString() == QLatin1String(fairDivider);
        return {option.rect.width(), isDivider ? fairDividerHeight : fairEntryHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        PainterCanvas canvas(*painter);
        const QRect r = option.rect;
        const TRect rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        const bool isSelected = option.state.testFlag(QStyle::State_Selected);
        canvas.brush() = {isSelected ? clHighlight : clWhite, BrushStyle::Solid};
        canvas.fillRect(rect);
        const std::string text = index.data().toString().toStdString();
        if (text == fairDivider) {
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

// Hover selects, a press chooses, Enter chooses and Escape hides.
class TFairListForm::FairListBox : public QListWidget {
public:
    FairListBox(QWidget* parent, TFairListForm& form) : QListWidget(parent), m_form(form) {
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
    TFairListForm& m_form;
};

TFairListForm::TFairListForm(RAdudIvaruv* AReport)
    : FListBox(new FairListBox(this, *this)), FReport(AReport) {
    m_font.Name = "Arial";
    m_font.Height = 11;
    SetRaisedBevel(false);
    SetColor(clBlack);
    resize(138, 97);
    FListBox->setItemDelegate(new FairEntryDelegate(FListBox, m_font));
    FListBox->setGeometry(1, 1, width() - 2, height() - 2);
}

TFairListForm::~TFairListForm() = default;

QListWidget& TFairListForm::ListBox() const {
    return *FListBox;
}

std::vector<std::string> TFairListForm::Items() const {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(FListBox->count()));
    for (int i = 0; i < FListBox->count(); ++i)
        items.push_back(FListBox->item(i)->text().toStdString());
    return items;
}

void TFairListForm::SetItems(const std::vector<std::string>& AItems) {
    FListBox->clear();
    for (const std::string& item : AItems) FListBox->addItem(QString::fromStdString(item));
}

int TFairListForm::ItemIndex() const {
    return FListBox->currentRow();
}

void TFairListForm::SetItemIndex(int AValue) {
    if (AValue >= 0 && AValue < FListBox->count()) {
        FListBox->setCurrentRow(AValue);
    } else {
        FListBox->clearSelection();
        FListBox->setCurrentRow(-1);
    }
}

void TFairListForm::SetBounds(int ALeft, int ATop, int AWidth) {
    move(ALeft, ATop);
    resize(AWidth, height());
}

void TFairListForm::Show() {
    TcePopupPanel::Show();
    MeasuringCanvas measuring;
    Canvas& canvas = measuring.canvas();
    canvas.font() = m_font;
    const PopupScreen screen = CurrentPopupScreen();
    const TPoint size = DropDownListSize(
        Items(), [&](std::string_view text) { return canvas.textWidth(text); }, width(),
        screen.ScrollBarWidth);
    resize(size.X, size.Y);
    FListBox->setGeometry(1, 1, size.X - 2, size.Y - 2);
    const TPoint place = FitPopupOnScreen({x(), y(), x() + size.X, y() + size.Y}, screen);
    move(place.X, place.Y);
    FListBox->show();
    if (FListBox->currentRow() >= 0) FListBox->scrollToItem(FListBox->currentItem());
}

void TFairListForm::Hide() {
    TcePopupPanel::Hide();
}

void TFairListForm::SendKey(std::uint16_t AKey) {
    const int row = FListBox->currentRow();
    switch (AKey) {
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
            return;
    }
}

void TFairListForm::SendChar(const std::string& AText) {
    FListBox->keyboardSearch(QString::fromStdString(AText));
}

void TFairListForm::Choose() {
    const int index = FListBox->currentRow();
    // Nothing selected: the list closes and nothing is chosen, never an earlier choice again.
    if (index < 0 || index >= FListBox->count()) {
        Hide();
        return;
    }
    FText = FListBox->item(index)->text().toStdString();
    if (FText == fairDivider) return;
    Hide();
    if (OnSelect) OnSelect(*this);
}

}  // namespace verdane
