/*
 * Puts a list box inside a black popup panel and turns a pick in it into a stored text and an
 * OnSelect call. The owner sets the entries, the index and the bounds, then Show measures the
 * entries and settles the final size and place. Keys and typed text are passed on to the list box,
 * whose two callbacks lead back to Choose and Hide.
 */
#include "controls/FairListForm.h"

#include "controls/DropDownListBox.h"
#include "controls/MeasuringCanvas.h"
#include "controls/PopupListForm.h"
#include "controls/PopupScreen.h"

#include <QListWidget>

namespace verdane {

TFairListForm::TFairListForm(RAdudIvaruv* AReport)
    : FListBox(new DropDownListBox(
          this, [this] { Choose(); }, [this] { Hide(); })),
      FReport(AReport) {
    m_font.Name = "Arial";
    m_font.Height = 11;
    SetRaisedBevel(false);
    SetColor(clBlack);
    resize(138, 97);
    FListBox->setItemDelegate(new DropDownEntryDelegate(FListBox, m_font, clWhite));
    // The list is inset by one pixel on each side, 136 x 95 in a panel of 138 x 97, so the panel's
    // black shows around it as the outline.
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
    // Clearing drops the current entry too, so the index has to be set after the items.
    FListBox->clear();
    for (const std::string& item : AItems) FListBox->addItem(QString::fromStdString(item));
}

int TFairListForm::ItemIndex() const {
    return FListBox->currentRow();
}

void TFairListForm::SetItemIndex(int AValue) {
    // With three entries, 0 to 2 select an entry, while 3 or -1 leave none current.
    if (AValue >= 0 && AValue < FListBox->count()) {
        FListBox->setCurrentRow(AValue);
    } else {
        FListBox->clearSelection();
        FListBox->setCurrentRow(-1);
    }
}

// This width is the least that Show will use. Show can leave the panel wider, so reopening it for
// a narrower cell needs a new call.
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
    FListBox->SendKey(AKey);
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
    if (FText == DropDownEntryDelegate::Divider) return;
    // Hidden before the call, so the handler finds the list already closed.
    Hide();
    if (OnSelect) OnSelect(*this);
}

}  // namespace verdane
