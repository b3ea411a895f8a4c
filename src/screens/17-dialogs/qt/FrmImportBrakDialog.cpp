/*
 * Carries out an import as a dialogue between the model and this window. Execute hands the model
 * two callbacks, one that picks the source file and one that shows the list and waits for OK or
 * Cancel; the model decides when to call them. Further questions, for a scenario or a block's
 * area, come back through hooks set in the constructor. Selections and renamed captions go to the
 * model by row number, so the rows must stay in the order of its items.
 */
#include "screens/17-dialogs/qt/FrmImportBrakDialog.h"

#include "cloud/CloudFile.h"
#include "cloud/CloudModel.h"
#include "cloud/forms/FrmCloudDialogWidget.h"
#include "farm/OpenFarms.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Canvas.h"
#include "platform/qt/QtClipboard.h"
#include "screens/17-dialogs/FBlockArea.h"
#include "screens/17-dialogs/qt/FrmBlockAreaDialog.h"
#include "screens/17-dialogs/qt/FrmImportChooseScenarioDialog.h"
#include "shell/qt/QtFilerDialogs.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <stdexcept>

namespace verdane {

namespace {

// Offsets of the buttons' left sides from the window's right edge. With a width of 80, OK ends at
// 102 from the edge and Cancel starts at 97, which leaves a gap of 5.
constexpr int ImportOKFromRight = 182;
constexpr int ImportCancelFromRight = 97;
constexpr int ImportButtonBarHeight = 40;
constexpr int ImportButtonWidth = 80;

QString importText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QIcon importIcon(int index) {
    const Bitmap bitmap = TfrmImportBrak::Images().GetBitmap(index);
    // An empty bitmap gives an empty icon, so the entry shows its text alone.
    if (bitmap.Width() == 0) return {};
    QPixmap pixmap = QPixmap::fromImage(imageFromBitmap(bitmap));
    // Pure magenta marks the background of the images, and the mask makes those pixels
    // transparent.
    pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 0, 255)));
    return QIcon(pixmap);
}

[[maybe_unused]] const bool importDialogRegistered = [] {
    MainDialogs().ImportBrak = []() -> std::unique_ptr<TImportDialog> {
        // The dialog keeps working on this root by reference, so a missing one is refused here,
        // before the window is built.
        TFarmData* root = FarmData();
        if (root == nullptr)
            throw std::logic_error("the import dialog needs the root of open farms");
        return std::make_unique<FrmImportBrakDialog>(*root);
    };
    return true;
}();

}  // namespace

FrmImportBrakDialog::FrmImportBrakDialog(TFarmData& root, QWidget* parent)
    : QDialog(parent), m_model(root) {
    resize(460, 360);
    auto* layout = new QVBoxLayout(this);
    // The bottom margin keeps the layout clear of the button strip. The buttons are not in the
    // layout; resizeEvent places them.
    layout->setContentsMargins(4, 4, 4, ImportButtonBarHeight);
    ListView1 = new QListWidget(this);
    ListView1->setViewMode(QListView::ListMode);
    ListView1->setFlow(QListView::TopToBottom);
    ListView1->setWrapping(true);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setIconSize(QSize(16, 16));
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::SelectedClicked);
    layout->addWidget(ListView1, 1);
    Label1 = new QLabel(importText(TfrmImportBrak::Label1), this);
    layout->addWidget(Label1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* button : {btnOK, btnCancel}) button->setFixedWidth(ImportButtonWidth);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListView1, &QListWidget::itemSelectionChanged, this, [this] { ListView1Click(); });
    // Qt also sends itemChanged when code changes an item, as setFlags does in showList. The flag
    // lets only the user's edits reach the model as new captions.
    connect(ListView1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_isFilling) return;
        m_model.ListView1Edited(ListView1->row(item), item->text().toStdString());
    });

    m_model.OnChooseScenario = [this](TfrmImportChooseScenario& dialog) {
        FrmImportChooseScenarioDialog window(dialog, this);
        window.exec();
    };
    m_model.OnBlockArea = [](const std::string& caption, TBlock& block) {
        return TfrmBlockArea::Execute(caption, block, ShowBlockAreaDialog);
    };
}

FrmImportBrakDialog::~FrmImportBrakDialog() = default;

void FrmImportBrakDialog::Execute() {
    // A ChooseSource that has been set replaces the built-in question and file dialogs; otherwise
    // chooseFile asks the user.
    const TfrmImportBrak::ChooseSource choose =
        ChooseSource ? ChooseSource : [this] { return chooseFile(); };
    // The model calls this when it has a list to show. The list is filled before exec, and the
    // returned bool tells the model whether to go on.
    m_model.Execute(choose, [this](TfrmImportBrak&) {
        showList();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        return exec() == QDialog::Accepted;
    });
}

void FrmImportBrakDialog::showList() {
    setWindowTitle(QString::fromStdString(m_model.Caption()));
    m_isFilling = true;
    ListView1->clear();
    for (const TImportItem& item : m_model.Items()) {
        // Passing the list as parent appends the entry and gives the list ownership, so clear
        // deletes it on the next filling.
        auto* entry = new QListWidgetItem(importIcon(item.ImageIndex),
                                          QString::fromStdString(item.Caption), ListView1);
        entry->setFlags(entry->flags() | Qt::ItemIsEditable);
    }
    m_isFilling = false;
    btnOK->setEnabled(m_model.OKEnabled());
}

// Asks for the kind of source and then for the file. It returns no value when the user backs out
// of either step, and the cloud source is set only after a choice has been made.
std::optional<std::string> FrmImportBrakDialog::chooseFile() {
    QMessageBox question(QMessageBox::Question, QString::fromUtf8(TfrmImportBrak::SourceCaption),
                         QString::fromUtf8(TfrmImportBrak::SourceQuestion), QMessageBox::NoButton,
                         this);
    QPushButton* farmFile = question.addButton(QString::fromUtf8(TfrmImportBrak::FarmFileCaption),
                                               QMessageBox::AcceptRole);
    farmFile->setObjectName("btnFarmFile");
    QPushButton* cloudFile = question.addButton(QString::fromUtf8(TfrmImportBrak::CloudFileCaption),
                                                QMessageBox::AcceptRole);
    cloudFile->setObjectName("btnCloudFile");
    cloudFile->setEnabled(FrmCloudDialogWidget::SelectionOffersAFile(*FarmData()));
    question.addButton(QMessageBox::Cancel);
    question.setDefaultButton(farmFile);
    question.exec();
    if (question.clickedButton() == farmFile) {
        TQtFilerDialogs dialogs(this);
        const std::vector<std::string> chosen = dialogs.Open(TfrmImportBrak::SourceDialogOptions());
        if (chosen.empty()) return std::nullopt;
        // An empty name marks a file from disk and replaces the farm name that an earlier cloud
        // choice may have set.
        m_model.SetCloudSource("");
        return chosen.front();
    }
    // This covers Cancel and a closed question box; what remains is the cloud button.
    if (question.clickedButton() != cloudFile) return std::nullopt;
    TCloudModel* model = FrmCloudDialogWidget::SelectModel(*FarmData(), this, false);
    if (!model) return std::nullopt;
    m_model.SetCloudSource(model->FarmName());
    return model->Files().Current()->FilePath();
}

void FrmImportBrakDialog::ListView1Click() {
    // The whole selection is sent each time, empty if nothing is selected. Qt does not promise
    // that selectedItems comes in row order, so the numbers may be unsorted.
    std::vector<int> selected;
    for (const QListWidgetItem* item : ListView1->selectedItems())
        selected.push_back(ListView1->row(item));
    m_model.ListView1Click(selected);
    btnOK->setEnabled(m_model.OKEnabled());
}

void FrmImportBrakDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The buttons start 8 pixels into the strip: 360 - 40 + 8 = 328 at the starting height.
    const int buttonTop = height() - ImportButtonBarHeight + 8;
    btnOK->move(width() - ImportOKFromRight, buttonTop);
    btnCancel->move(width() - ImportCancelFromRight, buttonTop);
}

}  // namespace verdane
