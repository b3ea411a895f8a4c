/*
 * Binds two plain dialog models, new farm and its confirmation, to Qt windows. In the new farm
 * window each edit calls a handler of the model, which reports changes through OnChange; showModel
 * then copies the model's state back into the widgets with their signals blocked, so that an
 * update does not count as an edit. Both models close their window through OnClose, and OK()
 * decides the dialog's result. The windows borrow their models, so the destructors clear the
 * callbacks that point to them.
 */
#include "screens/17-dialogs/qt/FrmNewFarm2Dialog.h"

#include "cloud/dialog/CloudNewDialogs.h"
#include "cloud/dialog/FNewFarmConfirmDlg.h"
#include "screens/17-dialogs/FNewFarm2.h"
#include "screens/17-dialogs/help/qt/FrmHelpDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QString>
#include <QVBoxLayout>

#include <cmath>

namespace verdane {

namespace {

QString newFarm2Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[maybe_unused]] const bool newFarm2DialogsRegistered = [] {
    // The dialog lives on the stack, so it is gone and its callbacks are cleared before the
    // model's caller continues.
    TfrmNewFarm2::ShowRunner() = [](TfrmNewFarm2& model) {
        FrmNewFarm2Dialog dialog(model, QApplication::activeWindow());
        dialog.exec();
    };
    TfrmNewFarmConfirmDlg::ShowRunner() = [](TfrmNewFarmConfirmDlg& model) {
        FrmNewFarmConfirmDialog dialog(model, QApplication::activeWindow());
        dialog.exec();
    };
    // Makes the model alone; its window is built when the runner above is called.
    CloudNewDialogs().NewFarm = []() -> std::unique_ptr<TNewCloudFarmDialog> {
        return std::make_unique<TfrmNewFarm2>();
    };
    return true;
}();

}  // namespace

FrmNewFarm2Dialog::FrmNewFarm2Dialog(TfrmNewFarm2& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(newFarm2Text(TfrmNewFarm2::Caption));
    setFixedSize(TfrmNewFarm2::ClientWidth, TfrmNewFarm2::ClientHeight);
    // A help form that is already set is kept. m_help is assigned just when this window supplies
    // the form, and the destructor goes by that.
    if (!m_model.HelpForm) {
        m_help = new TfrmHelpDialog(this);
        m_model.HelpForm = &m_help->Form();
    }
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(newFarm2Text(TfrmNewFarm2::Header), this);
    QFont bold = header->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    header->setFont(bold);
    layout->addWidget(header);
    auto* explanation = new QLabel(newFarm2Text(TfrmNewFarm2::Explanation), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* fields = new QFormLayout;
    edtFarmName = new QLineEdit(this);
    // eventFilter drops the characters that a farm name may not contain before they reach the
    // field.
    edtFarmName->installEventFilter(this);
    fields->addRow(newFarm2Text(TfrmNewFarm2::NameCaption), edtFarmName);
    edtRegion = new QComboBox(this);
    // Filled before the signals are connected, since the first item added to an empty combo box
    // becomes the current one and would be reported to the model as a choice.
    for (const auto& entry : m_model.Regions())
        edtRegion->addItem(QString::fromStdString(entry.Name), entry.Code);
    fields->addRow(newFarm2Text(TfrmNewFarm2::RegionCaption), edtRegion);
    edtDistrict = new QComboBox(this);
    fields->addRow(newFarm2Text(TfrmNewFarm2::DistrictCaption), edtDistrict);
    auto* areaRow = new QHBoxLayout;
    edtArea = new QDoubleSpinBox(this);
    edtArea->setDecimals(1);
    edtArea->setRange(0.0, 1000000.0);
    edtArea->setSuffix(QStringLiteral(" ha"));
    areaRow->addWidget(edtArea);
    // The link target is a dummy: a QLabel emits linkActivated and opens nothing itself unless
    // told to.
    lblLearnMore = new QLabel(
        QStringLiteral("<a href=\"#\">%1</a>").arg(newFarm2Text(TfrmNewFarm2::LearnMoreCaption)),
        this);
    areaRow->addWidget(lblLearnMore);
    fields->addRow(newFarm2Text(TfrmNewFarm2::AreaCaption), areaRow);
    edtIsReal = new QCheckBox(newFarm2Text(TfrmNewFarm2::IsRealCaption), this);
    fields->addRow(QString(), edtIsReal);
    edtGSTNumber = new QLineEdit(this);
    edtGSTNumber->hide();
    layout->addLayout(fields);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(newFarm2Text(TfrmNewFarm2::OKCaption), this);
    btnCancel = new QPushButton(newFarm2Text(TfrmNewFarm2::CancelCaption), this);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // textEdited reports the user's typing and not setText, unlike textChanged.
    connect(edtFarmName, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.edtFarmNameChange(text.toStdString()); });
    connect(edtRegion, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_model.edtRegionChange(index); });
    connect(edtDistrict, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_model.edtDistrictChange(index); });
    connect(edtArea, &QDoubleSpinBox::valueChanged, this,
            [this](double value) { m_model.edtAreaChange(static_cast<float>(value)); });
    connect(edtIsReal, &QCheckBox::toggled, this, [this](bool on) { m_model.edtIsRealChange(on); });
    connect(edtGSTNumber, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.edtGSTNumberChange(text.toStdString()); });
    connect(lblLearnMore, &QLabel::linkActivated, this, [this] { m_model.lblLearnMoreClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { m_model.btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { m_model.btnCancelClick(); });
    // The model decides when to close. Its handlers run first, so OK() is settled by the time the
    // result is chosen.
    m_model.OnClose = [this] { done(m_model.OK() ? Accepted : Rejected); };
    m_model.OnChange = [this] { showModel(); };
    // Shows the starting state, as nothing has called OnChange yet.
    showModel();
}

// The callbacks capture this window. The help form is a child that the base destructor deletes, so
// a model that outlives the window must not keep its address.
FrmNewFarm2Dialog::~FrmNewFarm2Dialog() {
    m_model.OnClose = nullptr;
    m_model.OnChange = nullptr;
    if (m_help) m_model.HelpForm = nullptr;
}

bool FrmNewFarm2Dialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtFarmName && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Only printable characters are tested. Keys such as Backspace or the arrows have no text
        // or an unprintable one and go through to the field.
        if (!text.isEmpty() && text.at(0).isPrint() &&
            !TfrmNewFarm2::NameKeyAccepted(text.at(0).unicode()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmNewFarm2Dialog::showModel() {
    // A change reported while the widgets are being filled would start this again from within.
    if (m_isShowing) return;
    m_isShowing = true;
    {
        // The blockers end with this block, so signals work again before m_isShowing is cleared.
        const QSignalBlocker blockName(edtFarmName);
        const QSignalBlocker blockRegion(edtRegion);
        const QSignalBlocker blockDistrict(edtDistrict);
        const QSignalBlocker blockArea(edtArea);
        const QSignalBlocker blockReal(edtIsReal);
        const QSignalBlocker blockGST(edtGSTNumber);
        const QString name = QString::fromStdString(m_model.NameText());
        // setText moves the cursor to the end, so it is skipped while the text agrees and the user
        // can edit in the middle of a name.
        if (edtFarmName->text() != name) edtFarmName->setText(name);
        edtRegion->setCurrentIndex(m_model.RegionIndex());
        QStringList districts;
        for (const std::string& district : m_model.Districts())
            districts << QString::fromStdString(district);
        QStringList shown;
        for (int i = 0; i < edtDistrict->count(); ++i) shown << edtDistrict->itemText(i);
        // The list is rebuilt only when it differs, which spares the combo box a reset at each
        // keystroke elsewhere.
        if (shown != districts) {
            edtDistrict->clear();
            edtDistrict->addItems(districts);
        }
        // Comes after the rebuild, because clearing and adding items changes the current index.
        edtDistrict->setCurrentIndex(m_model.DistrictIndex());
        edtDistrict->setEnabled(m_model.DistrictEnabled());
        // The tolerance is half a step of the one-decimal field. The model is given a float, so
        // 12.3 comes back as about 12.3000002; writing that back would disturb the typing for no
        // visible change.
        if (std::fabs(edtArea->value() - m_model.Area()) > 0.05) edtArea->setValue(m_model.Area());
        edtIsReal->setChecked(m_model.IsReal());
        edtGSTNumber->setEnabled(m_model.GSTEnabled());
        btnOK->setEnabled(m_model.OKEnabled());
    }
    m_isShowing = false;
}

// The texts are read once, here, and no OnChange is set, so the model must be complete before the
// window is built.
FrmNewFarmConfirmDialog::FrmNewFarmConfirmDialog(TfrmNewFarmConfirmDlg& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(QString::fromStdString(m_model.Caption()));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    lblName = new QLabel(QString::fromStdString(m_model.lblName()), this);
    lblArea = new QLabel(QString::fromStdString(m_model.lblArea()), this);
    QFont bold = lblName->font();
    bold.setBold(true);
    lblName->setFont(bold);
    lblArea->setFont(bold);
    fields->addRow(newFarm2Text(TfrmNewFarmConfirmDlg::Label2), lblName);
    auto* label3 = new QLabel(
        QStringLiteral("<a href=\"#\">%1</a>").arg(newFarm2Text(TfrmNewFarmConfirmDlg::Label3)),
        this);
    fields->addRow(label3, lblArea);
    layout->addLayout(fields);
    for (const std::string_view text :
         {TfrmNewFarmConfirmDlg::lblText1, TfrmNewFarmConfirmDlg::Label1}) {
        auto* line = new QLabel(newFarm2Text(text), this);
        line->setWordWrap(true);
        layout->addWidget(line);
    }
    // An empty text gets no label, as it would leave a blank line in the layout.
    if (!m_model.lblText4().empty())
        layout->addWidget(new QLabel(QString::fromStdString(m_model.lblText4()), this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnContinue = new QPushButton(newFarm2Text(TfrmNewFarmConfirmDlg::btnContinue), this);
    btnClose = new QPushButton(newFarm2Text(TfrmNewFarmConfirmDlg::btnClose), this);
    buttons->addWidget(btnContinue);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(label3, &QLabel::linkActivated, this, [this] { m_model.Label3Click(); });
    connect(btnContinue, &QPushButton::clicked, this, [this] { m_model.btnContinueClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { m_model.btnCloseClick(); });
    m_model.OnClose = [this] { done(m_model.OK() ? Accepted : Rejected); };
}

FrmNewFarmConfirmDialog::~FrmNewFarmConfirmDialog() {
    // Cleared because the callback captures this window, which the model may outlive.
    m_model.OnClose = nullptr;
}

}  // namespace verdane
