/*
 * Puts a Qt window over the plain half of the new-file dialog and, during static initialization,
 * registers that window as the way to run it. Widget signals go to the model's handlers; the model
 * answers through OnChange, which refills the widgets from it, or through OnClose, which ends
 * exec(). Farm, folder and name are kept in the model, so the window can be refilled at any time.
 */
#include "screens/17-dialogs/qt/FrmNewModelDialog.h"

#include "cloud/CloudFarm.h"
#include "cloud/CloudFolder.h"
#include "cloud/dialog/CloudNewDialogs.h"
#include "screens/17-dialogs/FNewModel.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QString>
#include <QVBoxLayout>

namespace verdane {

namespace {

// A string_view need not end in a null, so its length goes along with the pointer.
QString newModelText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The bool is there to make the lambda run before the dialog is first asked for; its value means
// nothing.
[[maybe_unused]] const bool newModelDialogRegistered = [] {
    TfrmNewModel::ShowRunner() = [](TfrmNewModel& model) {
        FrmNewModelDialog dialog(model, QApplication::activeWindow());
        dialog.exec();
    };
    // Hands out just the plain half, a new one per call and owned by the caller; the window
    // appears once the ShowRunner above is called.
    CloudNewDialogs().NewFile = []() -> std::unique_ptr<TNewCloudFileDialog> {
        return std::make_unique<TfrmNewModel>();
    };
    return true;
}();

}  // namespace

FrmNewModelDialog::FrmNewModelDialog(TfrmNewModel& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(newModelText(TfrmNewModel::Caption));
    setMinimumSize(TfrmNewModel::ClientWidth, TfrmNewModel::ClientHeight);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    edtFarm = new QComboBox(this);
    edtFolder = new QComboBox(this);
    edtName = new QLineEdit(this);
    fields->addRow(newModelText(TfrmNewModel::FarmCaption), edtFarm);
    fields->addRow(newModelText(TfrmNewModel::FolderCaption), edtFolder);
    fields->addRow(newModelText(TfrmNewModel::NameCaption), edtName);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(edtFarm, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_model.edtFarmChange(index); });
    connect(edtFolder, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_model.edtFolderChange(index); });
    // textEdited reports typing but not setText(), so showModel() can write the name without a
    // blocker.
    connect(edtName, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.edtNameChange(text.toStdString()); });
    connect(btnOK, &QPushButton::clicked, this, [this] { m_model.btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { m_model.btnCancelClick(); });
    m_model.OnClose = [this] { done(m_model.OK() ? Accepted : Rejected); };
    m_model.OnChange = [this] { showModel(); };
    showModel();
}

FrmNewModelDialog::~FrmNewModelDialog() {
    // Both callbacks capture this window, and the model outlives it.
    m_model.OnClose = nullptr;
    m_model.OnChange = nullptr;
}

void FrmNewModelDialog::showModel() {
    // Clearing and refilling a combo box emits currentIndexChanged; unblocked, a refill would
    // reach the model as if the user had chosen something.
    const QSignalBlocker blockFarm(edtFarm);
    const QSignalBlocker blockFolder(edtFolder);
    edtFarm->clear();
    for (const TCloudFarm* farm : m_model.FFarms())
        edtFarm->addItem(QString::fromStdString(farm->Name()));
    // Has to follow the fill: the first item added to an empty box becomes current by itself, and
    // an index of -1 takes that selection away again.
    edtFarm->setCurrentIndex(m_model.FarmIndex());
    edtFolder->clear();
    for (const TCloudFolder* folder : m_model.FFolders())
        edtFolder->addItem(QString::fromStdString(folder->Name()));
    edtFolder->setCurrentIndex(m_model.FolderIndex());
    const QString name = QString::fromStdString(m_model.NameText());
    // setText() moves the cursor to the end, so an equal text is left alone while the user types
    // in the middle.
    if (edtName->text() != name) edtName->setText(name);
    btnOK->setEnabled(m_model.OKEnabled());
}

}  // namespace verdane
