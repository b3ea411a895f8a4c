/*
 * Builds one Qt control for each field of a property card and copies the fields' state into those
 * controls. The constructor makes the controls, files them in a map under the address of their
 * field and then runs showFields; later calls to showFields only copy again and make nothing new.
 * The lookup methods go from a field to its control through the same map and narrow the result by
 * type. The kind of a field is thus settled at construction, while its text, value, bounds and
 * flags may change between calls.
 */
#include "shell/qt/PropertyCardWidget.h"

#include "controls/EditPanel.h"
#include "controls/ListPanel.h"
#include "controls/MiniButton.h"
#include "controls/NumPanel.h"
#include "controls/StringPanel.h"
#include "controls/model/CustomPanel.h"
#include "platform/canvas/Color.h"
#include "shell/PropertyCard.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QStyle>

namespace verdane {

namespace {

// The channels are read from what ColorToRGB returns, not from the field's raw colour value.
QColor cardQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QFont cardFont(bool isBold) {
    QFont font("Arial");
    font.setPixelSize(11);
    font.setBold(isBold);
    return font;
}

// The parent owns the control made, as Qt children are, so the map can hold plain pointers. Only
// what showField does not set later is set here: fonts, frames, cursors, arrow visibility and the
// help picture.
QWidget* makeFieldWidget(const PropertyField& field, QWidget* parent) {
    switch (field.Kind) {
        case PropertyFieldKind::Heading:
        case PropertyFieldKind::Note: {
            auto* label = new QLabel(parent);
            label->setFont(cardFont(field.Kind == PropertyFieldKind::Heading));
            label->setWordWrap(field.Kind == PropertyFieldKind::Note);
            return label;
        }
        case PropertyFieldKind::CheckBox: {
            auto* box = new QCheckBox(QString::fromStdString(field.Caption), parent);
            box->setFont(cardFont(false));
            return box;
        }
        case PropertyFieldKind::Text: {
            auto* text = new TStringPanel(parent);
            // Arrow visibility is set only here; showField just enables or disables the arrows, so
            // a later change of HasArrows does not show or hide them.
            text->ButtonNext().SetVisible(field.HasArrows);
            text->ButtonPrev().SetVisible(field.HasArrows);
            return text;
        }
        case PropertyFieldKind::Number:
            return new TNumPanel(parent);
        case PropertyFieldKind::List:
            return new TListPanel(parent);
        case PropertyFieldKind::Colour: {
            auto* panel = new QLabel(parent);
            panel->setFrameShape(QFrame::Panel);
            panel->setFrameShadow(QFrame::Sunken);
            panel->setAlignment(Qt::AlignCenter);
            // Makes the label paint its Window palette colour, which is how showField puts the
            // field's colour on screen.
            panel->setAutoFillBackground(true);
            panel->setFont(cardFont(false));
            panel->setCursor(Qt::PointingHandCursor);
            return panel;
        }
        case PropertyFieldKind::HelpImage: {
            auto* image = new QLabel(parent);
            // The icon is sized once from the field's height; later bounds move or resize the
            // label but do not scale the picture.
            const int size = field.Bounds.Height();
            image->setPixmap(
                QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(size));
            image->setCursor(Qt::PointingHandCursor);
            return image;
        }
        case PropertyFieldKind::Host:
            return new QWidget(parent);
    }
    return new QWidget(parent);
}

}  // namespace

PropertyCardWidget::PropertyCardWidget(PropertyCard& card, QWidget* parent)
    : PanelWidget(card.Panel(), parent), m_card(card) {
    // The key is the field's address, so fields must not move in memory. A field added to the card
    // after this loop has no control, and at() in showFields throws for it.
    for (const PropertyField* field : card.Fields())
        m_widgets.emplace(field, makeFieldWidget(*field, this));
    showFields();
}

void PropertyCardWidget::showFields() {
    m_isShowing = true;
    for (const PropertyField* field : m_card.Fields()) showField(*field, *m_widgets.at(field));
    m_isShowing = false;
}

void PropertyCardWidget::showField(const PropertyField& field, QWidget& widget) {
    const TRect& b = field.Bounds;
    widget.setGeometry(b.Left, b.Top, b.Width(), b.Height());
    widget.setVisible(field.Visible);
    if (auto* edit = dynamic_cast<TEditPanel*>(&widget)) {
        // The guard lives until the return at the end of this block, so every change to the edit
        // panel below is made under it.
        const TEditPanel::LoadingGuard loading(*edit);
        edit->SetCaption(field.Caption);
        edit->SetCaptionWidth(field.CaptionWidth);
        // The caption takes its width out of the bounds and the input gets the rest: bounds 200
        // wide with a caption of 80 leave 120.
        edit->SetFieldWidth(b.Width() - field.CaptionWidth);
        // A suffix is set off from the value by a space, "kg" becoming " kg"; an empty one stays
        // empty.
        edit->SetSuffix(field.Suffix.empty() ? std::string() : " " + field.Suffix);
        if (auto* number = dynamic_cast<TNumPanel*>(edit)) {
            number->SetDecimals(field.Decimals);
            number->SetValue(field.Value);
        } else if (auto* list = dynamic_cast<TListPanel*>(edit)) {
            // A count of zero or less leaves the list's own setting. The items go in before the
            // index, which refers to them.
            if (field.DropDownCount > 0) list->SetDropDownCount(field.DropDownCount);
            list->SetItems(field.Items);
            list->SetItemIndex(field.ItemIndex);
        } else {
            edit->SetText(field.Text);
        }
        edit->SetEnabled(field.Enabled);
        edit->SetReadOnly(field.ReadOnly);
        if (field.HasArrows) {
            edit->ButtonNext().SetEnabled(field.Enabled && field.ArrowsEnabled);
            edit->ButtonPrev().SetEnabled(field.Enabled && field.ArrowsEnabled);
        }
        return;
    }
    widget.setEnabled(field.Enabled);
    if (auto* box = dynamic_cast<QCheckBox*>(&widget)) {
        box->setText(QString::fromStdString(field.Caption));
        box->setChecked(field.Checked);
        return;
    }
    auto* label = dynamic_cast<QLabel*>(&widget);
    // A host is no label and ends here. The help icon must too, because setText would replace its
    // pixmap.
    if (!label || field.Kind == PropertyFieldKind::HelpImage) return;
    label->setText(QString::fromStdString(field.Text));
    if (field.Kind == PropertyFieldKind::Colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, cardQColor(field.Color));
        palette.setColor(QPalette::WindowText, cardQColor(field.FontColor));
        label->setPalette(palette);
    }
}

// Uses find rather than at, so a field of another card gives null instead of an exception.
QWidget* PropertyCardWidget::widgetOf(const PropertyField& field) const {
    const auto found = m_widgets.find(&field);
    return found == m_widgets.end() ? nullptr : found->second;
}

// The cast passes null through, so an unknown field and a control of another type both answer
// null; the lookups below work the same way.
QCheckBox* PropertyCardWidget::checkBoxOf(const PropertyField& field) const {
    return dynamic_cast<QCheckBox*>(widgetOf(field));
}

TEditPanel* PropertyCardWidget::editOf(const PropertyField& field) const {
    return dynamic_cast<TEditPanel*>(widgetOf(field));
}

TStringPanel* PropertyCardWidget::textOf(const PropertyField& field) const {
    return dynamic_cast<TStringPanel*>(widgetOf(field));
}

TNumPanel* PropertyCardWidget::numberOf(const PropertyField& field) const {
    return dynamic_cast<TNumPanel*>(widgetOf(field));
}

TListPanel* PropertyCardWidget::listOf(const PropertyField& field) const {
    return dynamic_cast<TListPanel*>(widgetOf(field));
}

QLabel* PropertyCardWidget::labelOf(const PropertyField& field) const {
    return dynamic_cast<QLabel*>(widgetOf(field));
}

// Sets place, text and visibility only; font, colours and enabled state stay as the label's owner
// made them.
void ShowPropertyLabel(QLabel& label, const PropertyField& field) {
    const TRect& b = field.Bounds;
    label.setGeometry(b.Left, b.Top, b.Width(), b.Height());
    label.setText(QString::fromStdString(field.Text));
    label.setVisible(field.Visible);
}

}  // namespace verdane
