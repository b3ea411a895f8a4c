/*
 * Lets the user choose how an expense is spread over the year, by frequency and first month or by
 * a percentage for each month. The widgets hold no state of their own that counts: each validation
 * goes to the model, and showModel then copies the model's whole state back into the window. While
 * that copy runs, m_isShowing makes the validation handlers return at once, so filling the window
 * cannot feed back into the model. On showing, the model's FormShow runs before the first copy.
 */
#include "screens/17-dialogs/qt/FrmExpTiming1Widget.h"

#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVariant>

#include <cstddef>

namespace verdane {

namespace {

constexpr int timingRowHeight = 28;
constexpr int timingColumnWidth = 138;
constexpr int timingLabelWidth = 72;

[[maybe_unused]] const bool expTimingRegistered = [] {
    ValueEditorWindows().ExpTiming1 = [](TfrmExpTiming1& model) {
        FrmExpTiming1Widget window(model, QApplication::activeWindow());
        window.exec();
    };
    return true;
}();

// Six rows in two columns: July to December, then January to June.
QPoint timingCell(int position) {
    // The quotient picks the column and the remainder the row: position 7 is column 1, row 1, at
    // (138, 28).
    return {(position / 6) * timingColumnWidth, (position % 6) * timingRowHeight};
}

}  // namespace

FrmExpTiming1Widget::FrmExpTiming1Widget(TfrmExpTiming1& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    edtFreq = new TListPanel(this);
    edtFreq->setGeometry(12, 12, 2 * timingColumnWidth, 21);
    edtFreq->SetCaptionWidth(70);
    edtFreq->SetItems(TfrmExpTiming1::FrequencyItems());
    edtFrom = new TListPanel(this);
    edtFrom->setGeometry(12, 40, 2 * timingColumnWidth, 21);
    edtFrom->SetCaptionWidth(70);

    Panel1 = new QWidget(this);
    Panel2 = new QWidget(this);
    // Both panels cover the same rectangle, so the month boxes and the percentage fields share the
    // space, and showModel sets which of them can be seen.
    for (QWidget* panel : {Panel1, Panel2})
        panel->setGeometry(12, 72, 2 * timingColumnWidth, 6 * timingRowHeight);
    for (int p = 0; p < 12; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const QString caption = EditorText(TfrmExpTiming1::MonthCaption(p));
        const int month = TfrmExpTiming1::MonthOfPosition(p);
        const QPoint at = timingCell(p);
        auto* box = new QCheckBox(caption, Panel1);
        box->setGeometry(at.x(), at.y(), timingColumnWidth - 8, 20);
        // The boxes only display the months the model has worked out; they are never enabled here,
        // so they need no click handler.
        box->setEnabled(false);
        box->setProperty("tag", month);
        CheckBoxes[i] = box;
        auto* label = new QLabel(caption, Panel2);
        label->setGeometry(at.x(), at.y(), timingLabelWidth, 21);
        Labels[i] = label;
        auto* field = new TNumPanel(Panel2);
        // The field takes the rest of its column less a gap of 6: 138 - 72 - 6 = 60 pixels.
        field->setGeometry(at.x() + timingLabelWidth, at.y(),
                           timingColumnWidth - timingLabelWidth - 6, 21);
        field->SetCaptionWidth(0);
        field->SetFieldWidth(timingColumnWidth - timingLabelWidth - 6);
        field->SetDecimals(1);
        field->SetSuffix("%");
        field->setProperty("tag", month);
        // The month is captured by value, so each field reports its calendar month and not its
        // position in the grid. All fields are redrawn afterwards, because the model may answer
        // one percentage with changes elsewhere.
        field->OnValidate = [this, field, month](TEditPanel&) {
            if (m_isShowing) return;
            m_model.edtPctValidate(month, field->Value());
            showModel();
        };
        PctFields[i] = field;
    }
    edtFreq->OnValidate = [this](TEditPanel&) {
        if (m_isShowing) return;
        m_model.edtFreqValidate(edtFreq->ItemIndex());
        showModel();
    };
    edtFrom->OnValidate = [this](TEditPanel&) {
        if (m_isShowing) return;
        m_model.edtFromValidate(edtFrom->ItemIndex());
        showModel();
    };

    btnOK = EditorButton("OK", this, true);
    btnCancel = EditorButton("Cancel", this);
    btnCancel->move(TfrmExpTiming1::Width - btnCancel->width() - 12, TfrmExpTiming1::Height - 37);
    btnOK->move(btnCancel->x() - btnOK->width() - 8, btnCancel->y());
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // Text still being typed is validated before the model's OK step. isVisible is false for
        // the fields of a hidden panel, so percentages that are not in use are left out.
        for (TNumPanel* field : PctFields)
            if (field->isVisible()) field->ValidateIfChanged();
        m_model.btnOKClick();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_model.btnCancelClick();
        reject();
    });
    setFixedSize(TfrmExpTiming1::Width, TfrmExpTiming1::Height);
}

void FrmExpTiming1Widget::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        setWindowTitle(EditorText(m_model.Caption));
        // The order matters: FormShow prepares the model, showModel displays the result, and
        // KeepOnScreen gets its chance to adjust Left and Top before move uses them.
        m_model.FormShow();
        showModel();
        m_model.KeepOnScreen(VirtualScreenRect());
        move(m_model.Left, m_model.Top);
    }
    QDialog::showEvent(event);
}

void FrmExpTiming1Widget::showModel() {
    m_isShowing = true;
    edtFreq->SetItemIndex(m_model.FreqIndex());
    edtFreq->SetEnabled(m_model.FreqEnabled());
    edtFrom->SetCaption(m_model.FromCaption());
    // The list keeps its items while their number stays, as the model's does.
    if (edtFrom->Items() != m_model.FromItems()) edtFrom->SetItems(m_model.FromItems());
    // The index is set after the items, since it refers to the new list and replacing the items
    // could lose a selection made earlier.
    edtFrom->SetItemIndex(m_model.FromIndex());
    edtFrom->SetEnabled(m_model.FromEnabled());
    Panel1->setVisible(m_model.Panel1Visible());
    Panel2->setVisible(m_model.Panel2Visible());
    for (int p = 0; p < 12; ++p) {
        const auto i = static_cast<std::size_t>(p);
        CheckBoxes[i]->setChecked(m_model.BoxChecked(p));
        PctFields[i]->SetValue(m_model.PctValue(p));
        PctFields[i]->SetReadOnly(m_model.PctReadOnly());
    }
    // OK follows the model after every change, so a state the model does not accept disables the
    // button at once.
    btnOK->setEnabled(m_model.OKEnabled());
    m_isShowing = false;
}

}  // namespace verdane
