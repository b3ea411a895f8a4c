/*
 * Edits pasture types and utilisation patterns on top of a report grid, with a name box in the
 * tool bar. Input goes into a property field first, and only when the field accepts it is a
 * refresh of the view queued. The view reports a finished refresh through OnRefreshed, which
 * copies the fields back into the controls. Loaded does the same copy after the base class has
 * loaded.
 */
#include "screens/22-farm/setup/qt/FramePastureTypeWidgets.h"

#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/StringPanel.h"
#include "controls/model/CustomPanel.h"
#include "screens/22-farm/setup/FramePastureTypes.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& framePastureTypeWidget =
    RegisterFrameWidget<FramePastureTypeWidget>(TFramePastureType::Class());
[[maybe_unused]] const TFrameDisplayClass& frameUtilisationWidget =
    RegisterFrameWidget<FrameUtilisationWidget>(TFrameUtilisation::Class());

constexpr int NameCaptionWidth = 40;
constexpr int NameFieldWidth = 160;
constexpr int AdvancedFieldWidth = 340;
constexpr int AdvancedRowHeight = 22;

// The handler keeps a reference to the field, which therefore has to outlive the box; the edited
// callback is copied. It runs only when Enter accepts the text, so a read-only, disabled or hidden
// field causes no refresh.
TStringPanel* nameField(PanelWidget& bar, TPropertyField& field,
                        const std::function<void()>& edited) {
    auto* name = new TStringPanel(&bar);
    name->SetCaption(field.Caption);
    name->SetCaptionWidth(NameCaptionWidth);
    name->setGeometry(320, 4, NameCaptionWidth + NameFieldWidth, AdvancedRowHeight);
    name->OnValidate = [&field, edited](TEditPanel& sender) {
        if (field.Enter(sender.GetText())) edited();
    };
    return name;
}

void ShowName(TStringPanel& name, const TPropertyField& field) {
    // Held while the text is set, because this text comes from the field and is no input to send
    // back to it.
    const TEditPanel::LoadingGuard loading(name);
    name.SetText(field.Text);
    name.SetReadOnly(field.ReadOnly);
}

}  // namespace

FramePastureTypeWidget::FramePastureTypeWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFramePastureType& editor = Editor();
    m_name = nameField(pnlToolBar1(), editor.edtName, [this] { refreshSoon(); });
    const char* captions[] = {"Targets", "Quality", "Advanced"};
    // The buttons start at 540, 620 and 700; each is 78 wide, which leaves a gap of 2.
    for (int tab = 0; tab < 3; ++tab) {
        m_tabs[tab] = new QRadioButton(captions[tab], &pnlToolBar1());
        m_tabs[tab]->setGeometry(540 + tab * 80, 4, 78, AdvancedRowHeight);
        // Qt emits clicked for the user's click but not for setChecked, so showControls can mark a
        // tab without coming back here. TabClick waits for the timer, so the button's own click
        // handling is over when the view changes.
        connect(m_tabs[tab], &QRadioButton::clicked, this, [this, tab] {
            QTimer::singleShot(0, this, [this, tab] { Editor().TabClick(tab); });
        });
    }

    m_advanced = new QWidget(&pnlDisplayBack());
    auto* layout = new QVBoxLayout(m_advanced);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The order of this list is the order down the panel, and each field's kind decides its
    // control.
    for (TPropertyField* field :
         {&editor.lblAdvanced, &editor.chkControl, &editor.edtCover1, &editor.edtCover2,
          &editor.chkNoLoss, &editor.chkNoDecay, &editor.lblDecayNote, &editor.chkEditDecay}) {
        QWidget* control = nullptr;
        if (field->Kind == TPropertyFieldKind::Check) {
            auto* box = new QCheckBox(QString::fromStdString(field->Caption), m_advanced);
            connect(box, &QCheckBox::clicked, this, [this, field](bool checked) {
                // Click stores the state in the field and answers false when the field takes no
                // input; then nothing is refreshed.
                if (field->Click(checked)) refreshSoon();
            });
            control = box;
        } else if (field->Kind == TPropertyFieldKind::Number) {
            auto* number = new TNumPanel(m_advanced);
            number->SetCaption(field->Caption);
            number->SetCaptionWidth(80);
            number->SetDecimals(0);
            number->OnValidate = [this, field](TEditPanel& sender) {
                // The cast holds because the handler belongs to the TNumPanel made just above.
                if (field->Enter(static_cast<TNumPanel&>(sender).Value())) refreshSoon();
            };
            control = number;
        } else {
            // Fields of other kinds become wrapped text. It is set once here, as showControls
            // updates only check boxes and numbers.
            auto* label = new QLabel(QString::fromStdString(field->Text), m_advanced);
            label->setWordWrap(true);
            control = label;
        }
        control->setFixedWidth(AdvancedFieldWidth);
        control->setMinimumHeight(AdvancedRowHeight);
        layout->addWidget(control);
        // The key is the field's address in the editor, which lets showControls and control() go
        // from a field to its control.
        m_controls[field] = control;
    }
    // Attached last, when the name box, tabs and advanced controls that showControls fills exist.
    editor.OnRefreshed = [this] { showControls(); };
}

FramePastureTypeWidget::~FramePastureTypeWidget() {
    // The callback captures this widget, and a view that lives on must not call into it.
    Editor().OnRefreshed = nullptr;
}

TFramePastureType& FramePastureTypeWidget::Editor() const {
    return static_cast<TFramePastureType&>(View());
}

// Null for a field without a control on the advanced panel, such as edtName.
QWidget* FramePastureTypeWidget::control(const TPropertyField& field) const {
    const auto found = m_controls.find(&field);
    return found == m_controls.end() ? nullptr : found->second;
}

void FramePastureTypeWidget::Loaded() {
    FrameReportWidget::Loaded();
    showControls();
}

// The refresh ends in showControls, which resets the control that was just edited, so it waits
// until that control's handler has returned. The selected object is checked when the timer fires,
// because the selection may be gone by then.
void FramePastureTypeWidget::refreshSoon() {
    QTimer::singleShot(0, this, [this] {
        if (View().SelObject()) View().Refresh();
    });
}

void FramePastureTypeWidget::showControls() {
    const TFramePastureType& editor = Editor();
    ShowName(*m_name, editor.edtName);
    // Only the "Advanced" button can be hidden; the other two stay.
    m_tabs[2]->setVisible(editor.AdvancedVisible());
    for (int tab = 0; tab < 3; ++tab) {
        const QSignalBlocker detached(m_tabs[tab]);
        m_tabs[tab]->setChecked(editor.Tab() == tab);
    }
    // The grid and the advanced panel share the display area, and exactly one of them is set
    // visible.
    FairReport().setVisible(editor.GridVisible());
    m_advanced->setGeometry(0, 0, pnlDisplayBack().width(), pnlDisplayBack().height());
    m_advanced->setVisible(!editor.GridVisible());
    for (const auto& [field, control] : m_controls) {
        if (auto* box = dynamic_cast<QCheckBox*>(control)) {
            const QSignalBlocker detached(box);
            box->setChecked(field->Checked);
            // A check box has no read-only state of its own, so it is disabled for a read-only
            // field as well. A number panel takes the two states separately.
            box->setEnabled(field->TakesInput());
        } else if (auto* number = dynamic_cast<TNumPanel*>(control)) {
            const TEditPanel::LoadingGuard loading(*number);
            number->SetValue(field->Value);
            number->SetEnabled(field->Enabled);
            number->SetReadOnly(field->ReadOnly);
        }
    }
}

FrameUtilisationWidget::FrameUtilisationWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    m_name = nameField(pnlToolBar1(), Editor().edtName, [this] {
        // Deferred for the same reason as refreshSoon in the pasture type widget.
        QTimer::singleShot(0, this, [this] {
            if (View().SelObject()) View().Refresh();
        });
    });
    // The name is the one control this widget adds to the report, so a refresh needs to copy
    // nothing else.
    Editor().OnRefreshed = [this] { ShowName(*m_name, Editor().edtName); };
}

FrameUtilisationWidget::~FrameUtilisationWidget() {
    Editor().OnRefreshed = nullptr;
}

TFrameUtilisation& FrameUtilisationWidget::Editor() const {
    return static_cast<TFrameUtilisation&>(View());
}

void FrameUtilisationWidget::Loaded() {
    FrameReportWidget::Loaded();
    ShowName(*m_name, Editor().edtName);
}

}  // namespace verdane
