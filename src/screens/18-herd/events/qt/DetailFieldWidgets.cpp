/*
 * Copies the field states of an event detail into number, list and text controls, and makes such
 * controls with a common height and minimum width. The Show functions for the edit panels hold a
 * loading guard while they set values, so a reload is not taken for an edit.
 */
#include "screens/18-herd/events/qt/DetailFieldWidgets.h"

#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/StringPanel.h"
#include "screens/18-herd/events/DetailFields.h"

#include <QLabel>

namespace verdane {

namespace {

constexpr int DetailFieldHeight = 22;

template <class Panel>
Panel* makeDetailPanel(QWidget* parent, const char* caption, int captionWidth) {
    auto* panel = new Panel(parent);
    panel->SetCaption(caption);
    // An empty caption takes no width, whatever width the caller asks for.
    panel->SetCaptionWidth(caption[0] == '\0' ? 0 : captionWidth);
    panel->setMinimumHeight(DetailFieldHeight);
    panel->setMinimumWidth(100);
    return panel;
}

}  // namespace

void ShowDetailField(TNumPanel& panel, const TDetailField& field) {
    // The guard lasts until the function returns, so it must be made before the first setter.
    const TEditPanel::LoadingGuard loading(panel);
    if (!field.Caption.empty()) panel.SetCaption(field.Caption);
    panel.SetDecimals(field.Decimals);
    // The suffix gets a leading space, so "kg" is set as " kg"; an empty one stays empty and adds
    // no stray space.
    panel.SetSuffix(field.Suffix.empty() ? std::string() : " " + field.Suffix);
    panel.SetAllowMissing(field.AllowMissing);
    panel.SetDisplayZero(field.DisplayZero);
    panel.SetIsMissing(field.Missing);
    // A missing field leaves the panel's former number in place, with only the missing mark set.
    if (!field.Missing) panel.SetValue(field.Value);
    panel.SetEnabled(field.Enabled);
    panel.SetReadOnly(field.ReadOnly);
    panel.SetReadOnlyColor(field.ReadOnlyColor);
    panel.SetBold(field.Bold);
    panel.setVisible(field.Visible);
}

void ShowDetailList(TListPanel& panel, const TDetailList& list) {
    const TEditPanel::LoadingGuard loading(panel);
    if (!list.Caption.empty()) panel.SetCaption(list.Caption);
    // The items go in before the index, which counts within the new list. An unchanged list is not
    // loaded again.
    if (panel.Items() != list.Items) panel.SetItems(list.Items);
    panel.SetItemIndex(list.ItemIndex);
    panel.SetEnabled(list.Enabled);
    panel.SetReadOnly(list.ReadOnly);
    panel.SetReadOnlyColor(list.ReadOnlyColor);
    // A width of 0 keeps the control's present width.
    if (list.Width > 0) panel.SetFieldWidth(list.Width);
    panel.setVisible(list.Visible);
}

void ShowDetailText(TStringPanel& panel, const TDetailText& text) {
    const TEditPanel::LoadingGuard loading(panel);
    if (panel.GetText() != text.Text) panel.SetText(text.Text);
    panel.SetReadOnly(text.ReadOnly);
    panel.setVisible(text.Visible);
}

void ShowDetailLabel(QLabel& label, const TDetailText& text) {
    label.setText(QString::fromStdString(text.Text));
    label.setVisible(text.Visible);
}

TNumPanel* MakeDetailNumber(QWidget* parent, const char* caption, int captionWidth) {
    return makeDetailPanel<TNumPanel>(parent, caption, captionWidth);
}

TListPanel* MakeDetailList(QWidget* parent, const char* caption, int captionWidth) {
    return makeDetailPanel<TListPanel>(parent, caption, captionWidth);
}

TStringPanel* MakeDetailString(QWidget* parent, const char* caption, int captionWidth) {
    return makeDetailPanel<TStringPanel>(parent, caption, captionWidth);
}

}  // namespace verdane
