/*
 * Puts Qt controls over a farm-name model: an edit goes from its control to the model's handler at
 * once, and the model decides what is shown, enabled and accepted. Values come back into the
 * controls through Fill, while an edit is followed by updateEnabling alone. Fill changes the same
 * controls that report edits, so m_isFilling mutes their handlers while it runs. Execute ties this
 * together: FormShow, Fill, the modal loop, then the model's answer.
 */
#include "cloud/forms/CloudNewFarmDialog.h"

#include "cloud/dialog/CloudNewFarm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include <initializer_list>
#include <limits>

namespace verdane {

CloudNewFarmDialog::CloudNewFarmDialog(TfrmCloudNewFarm& model, QWidget* parent)
    : QDialog(parent),
      m_model(model),
      m_nameLabel(new QLabel(this)),
      m_name(new QLineEdit(this)),
      m_regionLabel(new QLabel(QStringLiteral("Region"), this)),
      m_region(new QComboBox(this)),
      m_gstLabel(new QLabel(QStringLiteral("GST Number"), this)),
      m_gst(new QLineEdit(this)),
      m_areaLabel(new QLabel(QStringLiteral("Approximate Area"), this)),
      m_area(new QDoubleSpinBox(this)),
      m_isReal(new QCheckBox(QStringLiteral("This represents a real farm."), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    // Added in the order of Regions, so a combo index is also the model's region index.
    for (const char* region : TfrmCloudNewFarm::Regions)
        m_region->addItem(QString::fromUtf8(region));
    // Whole hectares are a matter of display: a model value of 12.4 shows as 12, and because Fill
    // mutes the handler the model keeps 12.4 until the user changes the field.
    m_area->setDecimals(0);
    // A new spin box ends at 99.99 and setValue clamps to the range, so without this a farm of 250
    // ha could not be shown or typed.
    m_area->setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    m_area->setSuffix(QStringLiteral(" ha"));
    auto* fields = new QGridLayout;
    fields->addWidget(m_nameLabel, 0, 0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(m_regionLabel, 1, 0);
    fields->addWidget(m_region, 1, 1);
    fields->addWidget(m_gstLabel, 2, 0);
    fields->addWidget(m_gst, 2, 1);
    fields->addWidget(m_areaLabel, 3, 0);
    fields->addWidget(m_area, 3, 1);
    fields->addWidget(m_isReal, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    m_ok->setDefault(true);
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_isFilling) return;
        m_model.edtFarmNameChange(text.toStdString());
        updateEnabling();
    });
    connect(m_region, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_isFilling) return;
        m_model.edtRegionIDChange(index);
        updateEnabling();
    });
    connect(m_gst, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_isFilling) return;
        m_model.edtGSTNumberChange(text.toStdString());
        updateEnabling();
    });
    connect(m_area, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (m_isFilling) return;
        m_model.edtEstAreaChange(static_cast<float>(value));
        updateEnabling();
    });
    connect(m_isReal, &QCheckBox::toggled, this, [this](bool checked) {
        if (m_isFilling) return;
        m_model.edtIsRealClick(checked);
        updateEnabling();
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_model.btnOKClick()) accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    Fill();
}

void CloudNewFarmDialog::Fill() {
    m_isFilling = true;
    setWindowTitle(QString::fromStdString(m_model.Caption()));
    m_nameLabel->setText(QString::fromStdString(m_model.edtFarmNameCaption()));
    m_name->setText(QString::fromStdString(m_model.edtFarmName()));
    m_region->setCurrentIndex(m_model.edtRegionIDIndex());
    m_gst->setText(QString::fromStdString(m_model.edtGSTNumber()));
    m_area->setValue(m_model.edtEstArea());
    m_isReal->setChecked(m_model.IsReal());
    const bool isShown = m_model.DetailsVisible();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_regionLabel, m_region, m_gstLabel,
                                                           m_gst, m_areaLabel, m_area, m_isReal})
        widget->setVisible(isShown);
    resize(360, m_model.Height());
    m_isFilling = false;
    updateEnabling();
}

// The part of Fill that is repeated after each edit. It leaves texts and values alone, so the
// caret stays where the user is typing.
void CloudNewFarmDialog::updateEnabling() {
    m_isReal->setEnabled(m_model.edtIsRealEnabled());
    const bool isEnabled = m_model.DetailsEnabled();
    m_region->setEnabled(isEnabled);
    m_gst->setEnabled(isEnabled);
    m_area->setEnabled(isEnabled);
    m_ok->setEnabled(m_model.btnOKEnabled());
}

// FormShow comes first because Fill copies the state it leaves behind. The answer is the model's
// OK, not the result of exec.
bool CloudNewFarmDialog::Execute() {
    m_model.FormShow();
    Fill();
    exec();
    return m_model.OK();
}

}  // namespace verdane
