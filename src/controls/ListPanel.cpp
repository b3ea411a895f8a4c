/*
 * Joins an edit panel to a popup list that holds the entries and the selection, so the field's
 * text is read from the list and not stored twice. The button and StartEdit both toggle the list;
 * a pick in it comes back through OnSelect to choose, which reports the change and then validates.
 * Setting the index or text from code only redraws the field.
 */
#include "controls/ListPanel.h"

#include "controls/MeasuringCanvas.h"
#include "controls/MiniButton.h"
#include "controls/PopupListForm.h"

#include <QListWidget>

namespace verdane {

TListPanel::TListPanel(QWidget* parent)
    : TEditPanel(parent), FListForm(std::make_unique<TPopupListForm>()) {
    FListForm->OnSelect = [this](TPopupListForm&) { choose(); };
    ButtonDown().OnClick = [this](TEditPanel&) { ToggleDropDown(); };
}

TListPanel::~TListPanel() {
    FListForm->OnSelect = nullptr;
}

std::vector<std::string> TListPanel::Items() const {
    return FListForm->Items();
}

void TListPanel::SetItems(const std::vector<std::string>& items) {
    FListForm->SetItems(items);
}

int TListPanel::ItemIndex() const {
    return FListForm->ItemIndex();
}

void TListPanel::SetItemIndex(int index) {
    FListForm->SetItemIndex(index);
    Invalidate();
}

int TListPanel::TopIndex() const {
    const QListWidget& list = FListForm->ListBox();
    // An empty list has no entry at its top left corner and gives 0.
    const QModelIndex top = list.indexAt(QPoint(0, 0));
    return top.isValid() ? top.row() : 0;
}

void TListPanel::SetTopIndex(int index) {
    QListWidget& list = FListForm->ListBox();
    // item returns null for an index out of range, which leaves the scroll position alone.
    if (QListWidgetItem* item = list.item(index))
        list.scrollToItem(item, QAbstractItemView::PositionAtTop);
}

std::string TListPanel::GetText() const {
    return FListForm->SelText();
}

void TListPanel::SetText(const std::string& text) {
    // A text already selected keeps its entry. With "a", "b", "a" and entry 0 selected, setting
    // "a" stays at 0; with "b" selected it goes to 2.
    if (text != FListForm->SelText()) {
        const std::vector<std::string> items = Items();
        int found = -1;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == text) found = static_cast<int>(i);
        FListForm->SetItemIndex(found);
    }
    Invalidate();
}

void TListPanel::StartEdit() {
    ToggleDropDown();
}

void TListPanel::ToggleDropDown() {
    // The guard covers closing as well as opening.
    if (ReadOnly() || !Enabled()) return;
    if (focusPolicy() != Qt::NoFocus && isVisible()) SetFocus();
    if (FListForm->isVisible()) {
        FListForm->Hide();
        return;
    }
    MeasuringCanvas measuring;
    const TRect box = Geometry(measuring.canvas()).FieldBox;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    FListForm->SetLeft(origin.x() + box.Left);
    // One pixel up, so the list overlaps the field's bottom row: a field at screen y 200 with
    // height 24 puts it at 223.
    FListForm->SetTop(origin.y() + height() - 1);
    FListForm->resize(box.Width(), FListForm->height());
    FListForm->Show();
}

void TListPanel::DoKeyDown(std::uint16_t& key, TShiftState shift) {
    // While the list is open it takes the keys, and the panel's own key handling does not run.
    if (FListForm->isVisible()) {
        FListForm->KeyPress(key);
        return;
    }
    TEditPanel::DoKeyDown(key, shift);
}

void TListPanel::PaintField(Canvas& canvas) {
    // Set before the base class paints, in line with ToggleDropDown: a disabled field shows no
    // button, a read-only one a disabled button.
    ButtonDown().SetVisible(Enabled());
    ButtonDown().SetEnabled(!ReadOnly());
    TEditPanel::PaintField(canvas);
}

void TListPanel::choose() {
    DoChange();
    Validate();
    Invalidate();
}

}  // namespace verdane
