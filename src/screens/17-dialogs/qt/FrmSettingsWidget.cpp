/*
 * Builds the settings window from the model's tables and carries values between its controls and
 * the model. The constructor builds the pages once and files check boxes, line edits and lists in
 * maps keyed by control name; loading, state changes and saving walk those maps. Execute gives the
 * model a callback that loads the controls and enters the modal loop, and OK copies the controls
 * back before accepting. The colour controls and the proxy check boxes write to the model as they
 * are used, then call showStates to refresh what is visible and enabled.
 */
#include "screens/17-dialogs/qt/FrmSettingsWidget.h"

#include "farm/OpenFarms.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace verdane {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Colours are kept blue-green-red, red in the lowest byte.
QColor ToQColor(TColor color) {
    // 0xFF8040 gives red 0x40 (64), green 0x80 (128) and blue 0xFF (255).
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// The inverse of ToQColor, with alpha dropped: red 64, green 128 and blue 255 pack to 0x40 |
// 0x8000 | 0xFF0000 = 0xFF8040.
TColor FromQColor(const QColor& color) {
    return static_cast<TColor>(color.red()) | (static_cast<TColor>(color.green()) << 8) |
           (static_cast<TColor>(color.blue()) << 16);
}

QLabel* Note(QWidget* parent, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    return label;
}

// Picks out the boxes that go inside the Dairy page's diagnostic group; addBoxes compares the
// answer with its diagnostic argument.
bool IsDiagnosticBox(std::string_view control) {
    return control == "edtZevareCache" || control == "edtShortCircuit" || control == "edtFastTrack";
}

[[maybe_unused]] const bool settingsDialogRegistered = [] {
    MainDialogs().Settings = []() -> std::unique_ptr<TSettingsDialog> {
        // The root is looked up when a dialog is made, not at registration, which happens during
        // static initialisation. Without a root the maker throws, because the window's model takes
        // it by reference.
        TFarmData* root = FarmData();
        if (root == nullptr)
            throw std::logic_error("the settings dialog needs the root of open farms");
        return std::make_unique<FrmSettingsWidget>(*root);
    };
    return true;
}();

}  // namespace

FrmSettingsWidget::FrmSettingsWidget(TFarmData& root, QWidget* parent)
    : QDialog(parent), m_model(root) {
    setWindowTitle(qs(TfrmSettings::Caption));
    auto* layout = new QVBoxLayout(this);

    auto* toolbar = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    m_pages = new QStackedWidget(this);
    const std::vector<std::string>& captions = TfrmSettings::PageCaptions();
    // One index serves as caption, page value, button position and stack position, so the order of
    // PageCaptions() must match the values of TSettingsPage.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const auto page = static_cast<TSettingsPage>(i);
        auto* button = new QToolButton(this);
        button->setText(QString::fromStdString(captions[i]));
        button->setCheckable(true);
        button->setAutoRaise(true);
        // Pressed buttons are light grey, as the classic theme draws them.
        button->setStyleSheet(QStringLiteral("QToolButton:checked { background-color: #E0E0E0; }"));
        group->addButton(button);
        toolbar->addWidget(button);
        m_pageButtons.push_back(button);
        // The page is captured by value, so each button keeps its own page after the loop has
        // moved on.
        connect(button, &QToolButton::clicked, this, [this, page] { TabButtonClick(page); });
        m_pages->addWidget(buildPage(page));
    }
    toolbar->addStretch();
    layout->addLayout(toolbar);
    layout->addWidget(m_pages, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnOK->setDefault(true);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // The controls must be read before accept() ends the modal loop, since Execute's callback
    // returns to the model straight after that.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        readControls();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Both calls need the finished pages: showStates uses grpDiagnostic, btnCustomColor and
    // lblColor without a null check, and buildPage creates them on the Dairy and General pages.
    TabButtonClick(m_model.ActivePage());
    showStates();
}

FrmSettingsWidget::~FrmSettingsWidget() = default;

// Creates one page and registers its controls in the maps as a side effect. A control that is
// missing from the maps is neither loaded by showModel nor saved by readControls.
QWidget* FrmSettingsWidget::buildPage(TSettingsPage page) {
    auto* widget = new QWidget(this);
    auto* layout = new QVBoxLayout(widget);
    switch (page) {
        case TSettingsPage::General: {
            addBoxes(widget, layout, page, false);
            auto* form = new QFormLayout;
            addList(form, "edtColorTheme", "Colour Theme", TfrmSettings::ThemeItems());
            btnCustomColor = new QPushButton(QStringLiteral("Click to Edit..."), widget);
            lblColor = new QLabel(widget);
            form->addRow(lblColor, btnCustomColor);
            layout->addLayout(form);
            // The activated signal fires only on a user's choice, so setCurrentIndex in showModel
            // does not come through here. The index must reach the model before the theme is
            // validated, and the states are refreshed last because they depend on the outcome.
            connect(m_lists.at("edtColorTheme"), &QComboBox::activated, this, [this](int index) {
                m_model.SetItemIndex("edtColorTheme", index);
                m_model.edtColorThemeValidate();
                showStates();
            });
            connect(btnCustomColor, &QPushButton::clicked, this, [this] {
                // The model supplies the preset colour and receives the choice. Cancelling the
                // colour dialog yields an invalid QColor, which is passed on as nullopt, so no
                // colour is reported.
                m_model.btnCustomColorClick([this](TColor preset) -> std::optional<TColor> {
                    const QColor chosen = QColorDialog::getColor(ToQColor(preset), this);
                    if (!chosen.isValid()) return std::nullopt;
                    return FromQColor(chosen);
                });
                showStates();
            });
            break;
        }
        case TSettingsPage::Pasture:
            layout->addWidget(
                Note(widget,
                     "If not selected, feasibilty is still calculated when needed (e.g. when "
                     "displaying cover). It can also be calculated manually be clicking on the "
                     "status panel, top right."));
            addBoxes(widget, layout, page, false);
            break;
        case TSettingsPage::Dairy: {
            auto* model = new QGroupBox(QStringLiteral("Model Settings"), widget);
            auto* form = new QFormLayout(model);
            addField(form, "edtDairyK", "Dairy K Value");
            addField(form, "edtMaxConc", "Max Conc. in Diet", "%");
            form->addRow(Note(model, "(this setting is stored in the Farm file)"));
            layout->addWidget(model);
            auto* diagnostic = new QGroupBox(widget);
            auto* diagnosticLayout = new QVBoxLayout(diagnostic);
            // The Dairy page calls addBoxes twice, here for the diagnostic boxes and below for the
            // others, so each of its boxes is made once.
            addBoxes(diagnostic, diagnosticLayout, page, true);
            // Index 2 puts the note below the first two boxes of the group, so its place depends
            // on the row order in CheckBoxes().
            diagnosticLayout->insertWidget(2, Note(diagnostic, "(not recommended)"));
            grpDiagnostic = diagnostic;
            layout->addWidget(diagnostic);
            addBoxes(widget, layout, page, false);
            // Must follow addBoxes, because continueCaption looks the box up with at(), which
            // throws for an unknown name.
            continueCaption(layout, "edtShowAllFeedRows",
                            {"performance screen even when", "viewing Milkers or Dries"});
            continueCaption(layout, "cbxShowYearRound", {"in Mob Properties"});
            layout->addStretch(1);
            break;
        }
        case TSettingsPage::Reports: {
            layout->addWidget(Note(widget, "Alternate Row Shading (for readability)"));
            auto* form = new QFormLayout;
            addList(form, "edtRowShading", "on screen", TfrmSettings::ShadingItems());
            addList(form, "edtPrintRowShading", "on printed reports", TfrmSettings::ShadingItems());
            addField(form, "edtPrintScale", "Print Scaling", "%");
            layout->addLayout(form);
            layout->addWidget(Note(widget, "Normally 100%."));
            layout->addWidget(
                Note(widget, "Use a higher value if your printed images have too much margin."));
            layout->addWidget(
                Note(widget, "Use a lower value if your printed images are truncated."));
            break;
        }
        case TSettingsPage::Network: {
            auto* form = new QFormLayout;
            // Makes a proxy check box as a form row, so that it can stand between the fields, and
            // takes its caption from the model's table. A name without a row there leaves the box
            // without text.
            const auto box = [&](const char* control) {
                auto* check = new QCheckBox(widget);
                for (const TSettingsCheckBox& row : TfrmSettings::CheckBoxes())
                    if (row.Control == control) check->setText(qs(row.Caption));
                m_boxes[control] = check;
                form->addRow(check);
                // The captured pointer stays valid because box is only called with string
                // literals. The new state is stored first, then UpdateProxyFields runs, and
                // showStates brings the fields' enabled state in line. setChecked does not emit
                // clicked, so loading the model does not trigger this.
                connect(check, &QCheckBox::clicked, this, [this, control](bool on) {
                    m_model.SetChecked(control, on);
                    m_model.UpdateProxyFields();
                    showStates();
                });
            };
            box("edtUseProxy");
            addField(form, "edtProxyServer", "Proxy Server");
            addField(form, "edtProxyPort", "Proxy Port");
            box("edtProxyAuth");
            addField(form, "edtProxyUsername", "Proxy Username");
            addField(form, "edtProxyPassword", "Proxy Password")->setEchoMode(QLineEdit::Password);
            layout->addLayout(form);
            break;
        }
        case TSettingsPage::Test:
            layout->addWidget(Note(widget, "Farmlets"));
            addBoxes(widget, layout, page, false);
            // The Farmlets note is item 0 and the first check box item 1, so index 2 puts this
            // heading directly below that first box.
            layout->insertWidget(2, Note(widget, "Other"));
            break;
        case TSettingsPage::Features:
            addBoxes(widget, layout, page, false);
            break;
    }
    layout->addStretch();
    return widget;
}

// Adds the table's boxes for one page in table order. Rows with an empty Key are passed over, as
// are those whose diagnostic status differs from the argument.
void FrmSettingsWidget::addBoxes(QWidget* page, QVBoxLayout* layout, TSettingsPage which,
                                 bool diagnostic) {
    for (const TSettingsCheckBox& row : TfrmSettings::CheckBoxes()) {
        if (row.Page != which || row.Key.empty() || IsDiagnosticBox(row.Control) != diagnostic)
            continue;
        auto* box = new QCheckBox(qs(row.Caption), page);
        // The name is copied into a string key; showModel, showStates and readControls pass that
        // same key to the model.
        m_boxes[std::string(row.Control)] = box;
        layout->addWidget(box);
    }
}

// Continues a check box caption on further lines, since QCheckBox does not wrap its text. The box
// moves from the page layout into a nested one together with a label for each line.
void FrmSettingsWidget::continueCaption(QVBoxLayout* layout, const char* control,
                                        std::initializer_list<const char*> lines) {
    QCheckBox* box = m_boxes.at(control);
    QStyleOptionButton option;
    option.initFrom(box);
    // The left edge of the box's contents is where its caption starts, so the labels line up under
    // the text and not under the tick square.
    const int indent =
        box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
    // The box and its lines read as one caption: no gap of the layout's between them.
    auto* caption = new QVBoxLayout;
    caption->setSpacing(0);
    caption->setContentsMargins(0, 0, 0, 0);
    // The position is taken before the box is removed, as indexOf could not find it afterwards;
    // the nested layout then fills the same slot.
    const int at = layout->indexOf(box);
    layout->removeWidget(box);
    caption->addWidget(box);
    for (const char* line : lines) {
        auto* label = new QLabel(QString::fromUtf8(line), box->parentWidget());
        label->setContentsMargins(indent, 0, 0, 0);
        caption->addWidget(label);
    }
    layout->insertLayout(at, caption);
}

// The widgets are made without a parent; the form layout gives them one once it belongs to a
// widget. The returned field lets the caller adjust it further, as the password row does with its
// echo mode.
QLineEdit* FrmSettingsWidget::addField(QFormLayout* form, const char* control, const char* caption,
                                       const char* suffix) {
    auto* field = new QLineEdit;
    auto* label = new QLabel(QString::fromUtf8(caption));
    if (suffix == nullptr) {
        form->addRow(label, field);
    } else {
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        row->addWidget(new QLabel(QString::fromUtf8(suffix)));
        form->addRow(label, row);
    }
    m_fields[control] = field;
    // Fields and lists share this label map, so a name must not be used for both, or the second
    // label would replace the first.
    m_fieldLabels[control] = label;
    return field;
}

// Items are added in the order given, so an index in the list is also the index into items that
// the model exchanges through ItemIndex and SetItemIndex.
QComboBox* FrmSettingsWidget::addList(QFormLayout* form, const char* control, const char* caption,
                                      const std::vector<std::string>& items) {
    auto* list = new QComboBox;
    for (const std::string& item : items) list->addItem(QString::fromStdString(item));
    auto* label = new QLabel(QString::fromUtf8(caption));
    form->addRow(label, list);
    m_lists[control] = list;
    m_fieldLabels[control] = label;
    return list;
}

// Returns nullptr for an unknown name, as Field and List do, so callers need to check the result.
QCheckBox* FrmSettingsWidget::CheckBox(std::string_view control) const {
    const auto found = m_boxes.find(control);
    return found == m_boxes.end() ? nullptr : found->second;
}

QLineEdit* FrmSettingsWidget::Field(std::string_view control) const {
    const auto found = m_fields.find(control);
    return found == m_fields.end() ? nullptr : found->second;
}

QComboBox* FrmSettingsWidget::List(std::string_view control) const {
    const auto found = m_lists.find(control);
    return found == m_lists.end() ? nullptr : found->second;
}

// The page is read back from the model after the click, so buttons and stack follow the model's
// active page even if it differs from the one asked for. setChecked does not emit clicked, so this
// does not call itself.
void FrmSettingsWidget::TabButtonClick(TSettingsPage page) {
    m_model.TabButtonClick(page);
    const auto index = static_cast<std::size_t>(m_model.ActivePage());
    for (std::size_t i = 0; i < m_pageButtons.size(); ++i) m_pageButtons[i]->setChecked(i == index);
    m_pages->setCurrentIndex(static_cast<int>(index));
}

// Returns what the model's Execute returns; the callback reports true only when the window was
// closed by accepting. Loading the controls inside the callback means they show the model as it
// stands at that moment.
bool FrmSettingsWidget::Execute() {
    return m_model.Execute([this] {
        showModel();
        return exec() == QDialog::Accepted;
    });
}

void FrmSettingsWidget::showEvent(QShowEvent* event) {
    // FormShow comes before showStates so that its changes to the model are already seen when the
    // states are applied.
    m_model.FormShow();
    showStates();
    QDialog::showEvent(event);
}

// Loads values from the model, overwriting whatever the controls held. Neither setChecked nor
// setCurrentIndex sets off the handlers connected to clicked and activated, so nothing is written
// back while loading.
void FrmSettingsWidget::showModel() {
    for (const auto& [control, box] : m_boxes) box->setChecked(m_model.Checked(control));
    for (const auto& [control, field] : m_fields)
        field->setText(QString::fromStdString(m_model.Text(control)));
    for (const auto& [control, list] : m_lists) list->setCurrentIndex(m_model.ItemIndex(control));
    showStates();
}

// Applies only visibility, enabling and colours, never values, so it can run in the middle of
// editing without losing what was typed.
void FrmSettingsWidget::showStates() {
    for (const auto& [control, box] : m_boxes) {
        box->setVisible(m_model.Visible(control));
        box->setEnabled(m_model.Enabled(control));
    }
    for (const auto& [control, field] : m_fields) {
        field->setEnabled(m_model.Enabled(control));
        // The label is greyed together with its field; at() relies on addField having stored both
        // under one name.
        m_fieldLabels.at(control)->setEnabled(m_model.Enabled(control));
    }
    for (const auto& [control, list] : m_lists) {
        list->setVisible(m_model.Visible(control));
        m_fieldLabels.at(control)->setVisible(m_model.Visible(control));
        const QString colour =
            m_model.Fuchsia(control) ? QStringLiteral("color: #FF00FF;") : QString();
        list->setStyleSheet(colour);
    }
    grpDiagnostic->setVisible(m_model.Visible("grpDiagnostic"));
    btnCustomColor->setVisible(m_model.Visible("btnCustomColor"));
    // The model's colour goes through ToQColor because name() writes it as #RRGGBB, with red
    // first, while the model keeps red in the lowest byte.
    btnCustomColor->setStyleSheet(
        QStringLiteral("background-color: %1;").arg(ToQColor(m_model.CustomButtonColor()).name()));
    lblColor->setVisible(m_model.Visible("lblColor"));
    lblColor->setText(QString::fromStdString(m_model.ColorLabel()));
    lblColor->setStyleSheet(m_model.Fuchsia("lblColor") ? QStringLiteral("color: #FF00FF;")
                                                        : QString());
}

// Copies the controls into the model. Hidden check boxes are skipped, so the model keeps its own
// value for them, while fields and lists are written whatever their visibility.
void FrmSettingsWidget::readControls() {
    for (const auto& [control, box] : m_boxes)
        if (m_model.Visible(control)) m_model.SetChecked(control, box->isChecked());
    for (const auto& [control, field] : m_fields)
        m_model.SetText(control, field->text().toStdString());
    for (const auto& [control, list] : m_lists) m_model.SetItemIndex(control, list->currentIndex());
}

}  // namespace verdane
