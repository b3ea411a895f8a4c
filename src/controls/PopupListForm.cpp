/*
 * Measures, shows and serves a drop-down list of strings, and reports the entry that was chosen.
 * Show is the centre: it applies the stored index again, measures the entries, fits the popup on
 * the screen and lays the list out inside its frame. Keys from the field arrive through KeyPress
 * and go to the list box, whose two callbacks lead back to Choose or Hide. FItemIndex is the
 * form's own record of the selection; the list's current row can move away from it until Choose
 * copies the row back.
 */
#include "controls/PopupListForm.h"

#include "controls/DropDownListBox.h"
#include "controls/MeasuringCanvas.h"
#include "controls/PopupScreen.h"

#include <QListWidget>

#include <algorithm>

namespace verdane {

namespace {

// Entries after this many count for neither height nor width, which limits the popup: thirteen
// 16-pixel entries give 13 * 16 + 2 = 210 pixels, however long the list is.
constexpr int sizedEntries = 13;

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Three entries and a divider, the widest text 80, in a field 138 wide: the height is 3 * 16 + 3 +
// 2 = 53, and the width is max(100 + 2, 138) = 138.
TPoint DropDownListSize(const std::vector<std::string>& entries,
                        const std::function<int(std::string_view)>& textWidth, int fieldWidth,
                        int scrollBarWidth) {
    int height = 0;
    int width = 100;
    const std::size_t counted = std::min<std::size_t>(entries.size(), sizedEntries);
    for (std::size_t i = 0; i < counted; ++i) {
        height += entries[i] == DropDownEntryDelegate::Divider
                      ? DropDownEntryDelegate::DividerHeight
                      : DropDownEntryDelegate::EntryHeight;
        width = std::max(width, textWidth(entries[i] + "  "));
    }
    if (entries.size() > 12) width += scrollBarWidth;
    return {std::max(width + 2, fieldWidth), height + 2};
}

TPopupListForm::TPopupListForm() {
    m_font.Name = "Arial";
    m_font.Height = 11;
    SetRaisedBevel(false);
    SetColor(clBlack);
    resize(138, 97);
    FPanelBack = new QWidget(this);
    FListBox = new DropDownListBox(
        FPanelBack, [this] { Choose(); }, [this] { Hide(); });
    FListBox->setItemDelegate(new DropDownEntryDelegate(FListBox, m_font, clWindow));
}

TPopupListForm::~TPopupListForm() = default;

QListWidget& TPopupListForm::ListBox() const {
    return *FListBox;
}

void TPopupListForm::SetItemIndex(int index) {
    // The index is stored even when the list has no such row, so it may be set before the items
    // are; Show applies it again.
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
    // The delegate was built with this same font, so the widths measured here are those of the
    // entries' own font.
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
    // A key the list box does not act on becomes a step of its search by typed text.
    if (!FListBox->SendKey(key)) FListBox->keyboardSearch(QString(QChar(key)));
}

void TPopupListForm::Choose() {
    FItemIndex = FListBox->currentRow();
    if (FItemIndex >= 0) FText = FListBox->item(FItemIndex)->text().toStdString();
    // A divider ends the choice here: the list stays open and OnSelect does not fire.
    if (FText == DropDownEntryDelegate::Divider) return;
    Hide();
    if (OnSelect) OnSelect(*this);
}

}  // namespace verdane
