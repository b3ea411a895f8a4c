/*
 * Shows the model settings in a tool window and hands each edit to m_model as it is made. A
 * factory registered during static initialisation builds the window for the main dialogs. Showing
 * a hidden window goes through the model's FormShow and then copies the model into the controls;
 * closing goes through FormClose with the window's bounds. The check box decides through the model
 * whether the other controls are enabled, so that rule is applied again after each load and each
 * click on it.
 */
#include "screens/17-dialogs/qt/FrmModelSettingsWidget.h"

#include "Common/VerdanePersist.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "farm/OpenFarms.h"

#include <QCheckBox>
#include <QCloseEvent>

#include <stdexcept>

namespace verdane {

namespace {

constexpr int ModelSettingsMargin = 8;
constexpr int ModelSettingsRowHeight = 22;
constexpr int ModelSettingsRowStep = 26;
// The two columns of number fields: left edge, width and caption width.
constexpr int ModelSettingsColumnLeft[] = {8, 172};
constexpr int ModelSettingsColumnWidth[] = {155, 157};
constexpr int ModelSettingsCaptionWidth[] = {70, 97};
// Caption and field together fit their column: 70 + 55 = 125 of 155 on the left, 97 + 55 = 152 of
// 157 on the right.
constexpr int ModelSettingsFieldWidth = 55;

// The window's bounds as the layout store keeps them.
class ModelSettingsLayout : public PersistedWindow {
public:
    // Borrows the window, so an adapter is made for one load or save and goes out of scope with
    // it.
    explicit ModelSettingsLayout(QWidget& window) : m_window(window) {}
    WindowBounds bounds() const override {
        const QRect r = m_window.geometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    bool isMaximised() const override { return false; }
    void SetBounds(const WindowBounds& bounds) override {
        // Client coordinates both ways, as geometry() reads them.
        m_window.setFixedSize(bounds.Width, bounds.Height);
        // On its own this call would be held to the previous fixed size, as a fixed size is both
        // minimum and maximum; hence the size limits move first.
        m_window.setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    }
    // The window has a fixed size.
    void setMaximised(bool) override {}

private:
    QWidget& m_window;
};

// The bool exists so that its initialiser runs before the dialogs are asked for. The root is
// looked up at each creation, not here, since no farm root need exist yet during static
// initialisation.
[[maybe_unused]] const bool modelSettingsFormRegistered = [] {
    MainDialogs().ModelSettings = []() -> std::unique_ptr<TModelSettingsForm> {
        TFarmData* root = FarmData();
        if (root == nullptr)
            throw std::logic_error("the model settings window needs the root of open farms");
        return std::make_unique<FrmModelSettingsWidget>(*root);
    };
    return true;
}();

}  // namespace

FrmModelSettingsWidget::FrmModelSettingsWidget(TFarmData& root, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_model(root) {
    setWindowTitle(QString::fromUtf8(TfrmModelSettings::Caption.data(),
                                     static_cast<qsizetype>(TfrmModelSettings::Caption.size())));
    setFixedSize(TfrmModelSettings::Width, TfrmModelSettings::Height);
    const int fullWidth = TfrmModelSettings::Width - 2 * ModelSettingsMargin;

    edtAusModel = new QCheckBox(
        QString::fromUtf8(TfrmModelSettings::AusModelCaption.data(),
                          static_cast<qsizetype>(TfrmModelSettings::AusModelCaption.size())),
        this);
    edtAusModel->setGeometry(ModelSettingsMargin, ModelSettingsMargin, fullWidth,
                             ModelSettingsRowHeight);
    // Connected to clicked, not toggled: Qt does not emit clicked for setChecked, so loading the
    // box in showModel does not come back as an edit.
    connect(edtAusModel, &QCheckBox::clicked, this, [this](bool checked) {
        m_model.edtAusModelClick(checked);
        showEnabling();
    });

    // Places a list panel by row below the check box, which is row 0: row 1 starts at 8 + 26 = 34,
    // row 2 at 60. The window owns the panel as its parent.
    const auto makeList = [&](const std::string_view caption, const std::vector<std::string>& items,
                              int row) {
        auto* list = new TListPanel(this);
        list->SetCaption(std::string(caption));
        list->SetItems(items);
        list->SetCaptionWidth(110);
        list->SetFieldWidth(fullWidth - 110);
        list->setGeometry(ModelSettingsMargin, ModelSettingsMargin + row * ModelSettingsRowStep,
                          fullWidth, ModelSettingsRowHeight);
        return list;
    };
    edtSteepness =
        makeList(TfrmModelSettings::SteepnessCaption, TfrmModelSettings::SteepnessItems(), 1);
    edtSteepness->OnValidate = [this](TEditPanel&) {
        m_model.edtSteepnessValidate(edtSteepness->ItemIndex());
    };
    edtMilkProd =
        makeList(TfrmModelSettings::MilkProdCaption, TfrmModelSettings::MilkProdItems(), 2);
    edtMilkProd->OnValidate = [this](TEditPanel&) {
        m_model.edtMilkProdValidate(edtMilkProd->ItemIndex());
    };

    const std::vector<TModelSettingsNumber>& fields = TfrmModelSettings::NumberFields();
    // The fields fill the left column first, then the right. With six fields perColumn is 3, so i
    // = 4 gives column 1, second line, top 8 + 10 + (3 + 1) * 26 = 122. The count has to be even:
    // seven fields would give the last one column 2, past the ends of the two-entry column arrays.
    const int perColumn = static_cast<int>(fields.size()) / 2;
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        const TModelSettingsNumber& field = fields[static_cast<std::size_t>(i)];
        const int column = i / perColumn;
        auto* number = new TNumPanel(this);
        number->SetCaption(std::string(field.Caption));
        number->SetDecimals(field.Decimals);
        number->SetDisplayZero(true);
        number->SetCaptionWidth(ModelSettingsCaptionWidth[column]);
        number->SetFieldWidth(ModelSettingsFieldWidth);
        number->setGeometry(ModelSettingsColumnLeft[column],
                            ModelSettingsMargin + 10 + (3 + i % perColumn) * ModelSettingsRowStep,
                            ModelSettingsColumnWidth[column], ModelSettingsRowHeight);
        // The map borrows the pointer; the panel is freed as a child of the window.
        m_numbers[std::string(field.Control)] = number;
    }
    // Number gives null for an unknown name, so each name used from here on must occur as a
    // Control in NumberFields.
    Number("edtKm")->OnValidate = [this](TEditPanel&) {
        m_model.edtKmValidate(Number("edtKm")->Value());
    };
    Number("edtKl")->OnValidate = [this](TEditPanel&) {
        m_model.edtKlValidate(Number("edtKl")->Value());
    };
    Number("edtMatWt")->OnValidate = [this](TEditPanel&) {
        m_model.edtMatWtValidate(Number("edtMatWt")->Value());
    };
    Number("edtkg")->OnValidate = [this](TEditPanel&) {
        m_model.edtkgValidate(Number("edtkg")->Value());
    };
    Number("edtKgLact")->OnValidate = [this](TEditPanel&) {
        m_model.edtKgLactValidate(Number("edtKgLact")->Value());
    };
    Number("edtKgMilk")->OnValidate = [this](TEditPanel&) {
        m_model.edtKgMilkValidate(Number("edtKgMilk")->Value());
    };
}

FrmModelSettingsWidget::~FrmModelSettingsWidget() = default;

TNumPanel* FrmModelSettingsWidget::Number(std::string_view control) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = m_numbers.find(control);
    return found == m_numbers.end() ? nullptr : found->second;
}

void FrmModelSettingsWidget::Show() {
    // A window that is already visible is just raised, which leaves its position and contents
    // alone. Otherwise FormShow comes before showModel, so that the controls show the model as
    // FormShow leaves it.
    if (!isVisible()) {
        ModelSettingsLayout layout(*this);
        m_model.FormShow(layout);
        showModel();
    }
    show();
    raise();
    activateWindow();
}

void FrmModelSettingsWidget::closeEvent(QCloseEvent* event) {
    // The bounds are taken while the window is still up, before the base class lets the close go
    // on.
    const ModelSettingsLayout layout(*this);
    m_model.FormClose(layout);
    QWidget::closeEvent(event);
}

// Copies the model into the controls. Each panel is written under its own LoadingGuard, because
// its OnValidate leads back into the model.
void FrmModelSettingsWidget::showModel() {
    edtAusModel->setChecked(m_model.AusModel());
    {
        TEditPanel::LoadingGuard steepness(*edtSteepness);
        TEditPanel::LoadingGuard milk(*edtMilkProd);
        edtSteepness->SetItemIndex(m_model.Steepness());
        edtMilkProd->SetItemIndex(m_model.MilkProd());
    }
    for (const auto& [control, number] : m_numbers) {
        TEditPanel::LoadingGuard loading(*number);
        // The key is the control's name, by which the model finds the value too.
        number->SetValue(m_model.Value(control));
    }
    showEnabling();
}

void FrmModelSettingsWidget::showEnabling() {
    // The check box is left out on purpose of the rule: it has to stay usable to enable the others
    // again.
    const bool enabled = m_model.ControlsEnabled();
    edtSteepness->SetEnabled(enabled);
    edtMilkProd->SetEnabled(enabled);
    for (const auto& [control, number] : m_numbers) number->SetEnabled(enabled);
}

}  // namespace verdane
