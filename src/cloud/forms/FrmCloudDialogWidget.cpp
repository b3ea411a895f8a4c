/*
 * Shows the cloud farm and file browser as a frameless modal window over a TfrmCloudDialog, which
 * holds the state. User input goes to a handler of that model, and refresh then copies the state
 * back, rebuilding the panel rows from FarmRows and FileRows. A rebuild discards rows, so row
 * events that lead to one are queued until the panel's own handler has returned, and m_isFilling
 * mutes the selection changes a rebuild causes. A pending file drag holds back both the timed
 * resync and the file rows. The model reaches the window through callbacks set in the constructor
 * and cleared in the destructor.
 */
#include "cloud/forms/FrmCloudDialogWidget.h"

#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudBanner.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/dialog/CloudDialog.h"
#include "cloud/dialog/CloudNewFolder.h"
#include "cloud/dialog/CloudUpdateStatus.h"
#include "cloud/forms/CloudNewFolderDialog.h"
#include "cloud/forms/CloudUpdateStatusDialog.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PersistedWidgetWindow.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "farm/FarmData.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace verdane {

namespace {

QString cloudFormsText(const std::string& text) {
    return QString::fromStdString(text);
}

// A plain child widget does not paint its palette's window colour unless autoFillBackground is on.
void cloudFormsBackground(QWidget& widget, const QColor& color) {
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
}

// The banner strip: a click anywhere on it.
class CloudBannerStrip : public QWidget {
public:
    explicit CloudBannerStrip(FrmCloudDialogWidget& form, QWidget* parent)
        : QWidget(parent), m_form(form) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) m_form.BannerClick();
    }

private:
    FrmCloudDialogWidget& m_form;
};

QPushButton* cloudFormsButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

QLabel* cloudFormsLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

// The row index a panel item carries, or -1.
int cloudFormsRowOf(const TMenuPanelItem& item) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(item.Data)) - 1;
}

// Stores the row plus one, so that a null Data pointer is free to mean no row. Row 0 is kept as 1
// and row 4 as 5; cloudFormsRowOf takes the one off again, and a null pointer comes back as 0 - 1
// = -1.
void* cloudFormsRowData(std::size_t row) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(row + 1));
}

}  // namespace

// Builds the controls, which their Qt parents own, then sets what depends on the dialog's type,
// then connects. The model is kept by reference and must outlive the window, as the destructor
// still writes to it. No rows are filled here: showEvent does that after the model's FormShow.
FrmCloudDialogWidget::FrmCloudDialogWidget(TfrmCloudDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_dialog(dialog) {
    setObjectName("frmCloudDialog");
    setModal(true);
    setWindowTitle(cloudFormsText(dialog.Caption()));
    setMinimumSize(946, 600);
    resize(952, 700);
    QFont font("Tahoma");
    font.setPixelSize(11);
    setFont(font);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    buildBanner();
    outer->addWidget(m_banner);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    outer->addWidget(m_splitter, 1);

    // The farm column.
    m_left = new QWidget(m_splitter);
    m_left->setObjectName("pnlLeft");
    auto* left = new QVBoxLayout(m_left);
    left->setContentsMargins(0, 0, 0, 0);
    m_pnlFarmHdr = cloudFormsLabel("pnlFarmHdr", m_left);
    left->addWidget(m_pnlFarmHdr);
    auto* farmTools = new QHBoxLayout;
    m_btnFarm = cloudFormsButton("btnFarm", "Farm", m_left);
    m_btnHideInactive = cloudFormsButton("btnHideInactive", "Hide Inactive", m_left);
    m_btnHideInactive->setCheckable(true);
    m_btnNewFarm = cloudFormsButton("btnNewFarm", "New Farm", m_left);
    m_edtFilter = new QLineEdit(m_left);
    m_edtFilter->setObjectName("edtFilter");
    m_edtFilter->setPlaceholderText("Start typing farm name here");
    m_btnClearSearch1 = cloudFormsButton("btnClearSearch1", "x", m_left);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_btnFarm, m_btnHideInactive, m_btnNewFarm, m_edtFilter, m_btnClearSearch1})
        farmTools->addWidget(widget);
    left->addLayout(farmTools);
    m_farms = new MenuPanelWidget(m_left);
    m_farms->setObjectName("mplFarms");
    left->addWidget(m_farms, 1);
    m_lblHelpNewFarm = cloudFormsLabel("lblHelpNewFarm", m_left);
    m_lblHelpNewFarm->setText("Click on the New Farm button to get started...");
    left->addWidget(m_lblHelpNewFarm);

    // The file column.
    m_client = new QWidget(m_splitter);
    m_client->setObjectName("pnlClient");
    auto* client = new QVBoxLayout(m_client);
    client->setContentsMargins(0, 0, 0, 0);
    m_pnlModelHdr = cloudFormsLabel("pnlModelHdr", m_client);
    client->addWidget(m_pnlModelHdr);
    auto* fileTools = new QHBoxLayout;
    m_btnNewModel = cloudFormsButton("btnNewModel", "New File", m_client);
    m_edtFilter2 = new QLineEdit(m_client);
    m_edtFilter2->setObjectName("edtFilter2");
    m_edtFilter2->setPlaceholderText("Start typing file name here");
    m_btnClearSearch2 = cloudFormsButton("btnClearSearch2", "x", m_client);
    fileTools->addWidget(m_btnNewModel);
    fileTools->addWidget(m_edtFilter2);
    fileTools->addWidget(m_btnClearSearch2);
    client->addLayout(fileTools);
    m_files = new MenuPanelWidget(m_client);
    m_files->setObjectName("mplModels");
    client->addWidget(m_files, 1);

    // The details column.
    m_right = new QWidget(m_splitter);
    m_right->setObjectName("pnlRight");
    auto* right = new QVBoxLayout(m_right);
    right->setContentsMargins(0, 0, 0, 0);
    m_pnlFileHdr = cloudFormsLabel("pnlFileHdr", m_right);
    right->addWidget(m_pnlFileHdr);
    auto* detailTools = new QHBoxLayout;
    m_btnFolder = cloudFormsButton("btnFolder", "Folder", m_right);
    m_btnModel = cloudFormsButton("btnModel", "File", m_right);
    detailTools->addWidget(m_btnFolder);
    detailTools->addWidget(m_btnModel);
    right->addLayout(detailTools);
    m_pnlInfo = new QWidget(m_right);
    m_pnlInfo->setObjectName("pnlInfo");
    auto* info = new QVBoxLayout(m_pnlInfo);
    m_lblModified = cloudFormsLabel("lblModified", m_pnlInfo);
    m_lblModifiedBy = cloudFormsLabel("lblModifiedBy", m_pnlInfo);
    m_lblLock = cloudFormsLabel("lblLock", m_pnlInfo);
    m_lblRole = cloudFormsLabel("lblRole", m_pnlInfo);
    m_lblPriceCode = cloudFormsLabel("lblPriceCode", m_pnlInfo);
    for (QLabel* label : {m_lblModified, m_lblModifiedBy, m_lblLock, m_lblRole, m_lblPriceCode}) {
        label->setWordWrap(true);
        info->addWidget(label);
    }
    right->addWidget(m_pnlInfo);
    m_pnlMonitoring = new QWidget(m_right);
    m_pnlMonitoring->setObjectName("pnlMonitoring");
    auto* monitoring = new QHBoxLayout(m_pnlMonitoring);
    m_lblMonth = cloudFormsLabel("lblMonth", m_pnlMonitoring);
    m_lblStatus = cloudFormsLabel("lblStatus", m_pnlMonitoring);
    m_btnUpdateStatus = cloudFormsButton("btnUpdateStatus", "Update\nStatus...", m_pnlMonitoring);
    monitoring->addWidget(m_lblMonth);
    monitoring->addWidget(m_lblStatus);
    monitoring->addStretch(1);
    monitoring->addWidget(m_btnUpdateStatus);
    monitoring->setContentsMargins(6, 0, 9, 0);
    right->addWidget(m_pnlMonitoring);
    m_pnlNewModel = new QWidget(m_right);
    m_pnlNewModel->setObjectName("pnlNewModel");
    auto* newModel = new QVBoxLayout(m_pnlNewModel);
    newModel->addWidget(new QLabel("New file name:", m_pnlNewModel));
    m_edtModelName = new QLineEdit(m_pnlNewModel);
    m_edtModelName->setObjectName("edtModelName");
    newModel->addWidget(m_edtModelName);
    right->addWidget(m_pnlNewModel);
    m_pnlComment = new QWidget(m_right);
    m_pnlComment->setObjectName("pnlComment");
    auto* comment = new QVBoxLayout(m_pnlComment);
    m_lblCommentHdr = cloudFormsLabel("lblCommentHdr", m_pnlComment);
    m_mmoComment = new QPlainTextEdit(m_pnlComment);
    m_mmoComment->setObjectName("mmoComment");
    m_mmoComment->setReadOnly(true);
    comment->addWidget(m_lblCommentHdr);
    comment->addWidget(m_mmoComment, 1);
    right->addWidget(m_pnlComment, 1);
    m_pnlSaveWarning = new QWidget(m_right);
    m_pnlSaveWarning->setObjectName("pnlSaveWarning");
    cloudFormsBackground(*m_pnlSaveWarning, QColor(255, 255, 0));
    auto* warning = new QVBoxLayout(m_pnlSaveWarning);
    m_lblFileName1 = cloudFormsLabel("lblFileName1", m_pnlSaveWarning);
    QFont bold = m_lblFileName1->font();
    bold.setBold(true);
    m_lblFileName1->setFont(bold);
    m_lblFileName2 = cloudFormsLabel("lblFileName2", m_pnlSaveWarning);
    m_lblFileName2->setWordWrap(true);
    m_lblFileName2->setText(
        "If you don't want to replace this file, select another file to save "
        "over, or click on a brown folder name to create a new file.");
    warning->addWidget(m_lblFileName1);
    warning->addWidget(m_lblFileName2);
    right->addWidget(m_pnlSaveWarning);
    right->addStretch(0);

    // The bottom bar: its buttons are placed by resizeEvent.
    auto* bottom = new QWidget(this);
    bottom->setObjectName("pnlBottom");
    // The bar has no layout, so most of its controls are placed by layoutColumns. The height of 41
    // leaves 8 pixels above and below the 25-pixel buttons.
    bottom->setFixedHeight(41);
    m_lblTestDatabase = cloudFormsLabel("lblTestDatabase", bottom);
    m_lblTestDatabase->setFont(bold);
    m_lblTestDatabase->move(8, 12);
    m_btnReload = cloudFormsButton("btnReload", "Resync", bottom);
    m_btnReload->setToolTip("Resync with Cloud");
    m_pnlHint = cloudFormsLabel("pnlHint", bottom);
    m_pnlHint->setText("Ctrl-Click to select more than one farm or file.");
    m_btnHelp = cloudFormsButton("btnHelp", "Help", bottom);
    m_btnOK = cloudFormsButton("btnOK", "", bottom);
    m_btnCancel = cloudFormsButton("btnCancel", "", bottom);
    m_btnOK->setDefault(true);
    outer->addWidget(bottom);

    // Single-shot: the model starts and stops it through OnRefreshChanged, so one tick leads to
    // another only if the model asks for it or a pending drag postpones it.
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(TfrmCloudDialog::RefreshSeconds * 1000);
    // A click on an underlined line in the file list starts this short delay instead of calling
    // ShowHelp from inside the panel's click handler. Another click within the 200 ms restarts it,
    // so the two lead to a single ShowHelp.
    m_helpTimer = new QTimer(this);
    m_helpTimer->setSingleShot(true);
    m_helpTimer->setInterval(200);

    // The type's captions and the list's selection modes.
    m_btnOK->setText(cloudFormsText(dialog.OKCaption()));
    m_btnCancel->setText(cloudFormsText(dialog.CancelCaption()));
    m_pnlHint->setVisible(dialog.HintVisible());
    m_farms->Panel().SetMultiSelect(dialog.IsMulti());
    m_farms->Panel().SetNoFocusSelStyle(TSelectionStyle::ssHighlight);
    m_files->Panel().SetNoFocusSelStyle(TSelectionStyle::ssHighlight);
    m_files->Panel().SetColor(0xDCF5FA);

    dialog.OnRefreshChanged = [this](bool running) {
        if (running)
            m_refreshTimer->start();
        else
            m_refreshTimer->stop();
    };
    // Queued, so the window closes after the model method that raised OnClose has returned. The
    // answer is read when the queued call runs, not when it is posted. With this as the context
    // object, Qt drops the call if the window is destroyed first.
    dialog.OnClose = [this] {
        QMetaObject::invokeMethod(
            this, [this] { m_dialog.OK() ? accept() : reject(); }, Qt::QueuedConnection);
    };
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        // A resync would rebuild the rows a pressed file row is dragged from.
        if (isFileDragPending()) {
            m_refreshTimer->start();
            return;
        }
        m_dialog.tmrRefreshTimer(isActiveWindow());
        refresh();
    });
    connect(m_helpTimer, &QTimer::timeout, this, [this] { m_dialog.ShowHelp(); });
    // There are two guards. m_isFilling drops the changes fillFarmPanel makes itself, which would
    // otherwise send the model's own selection back to it and refresh again. The queued call lets
    // the panel finish its handler before refresh clears the items it is working on.
    m_farms->Panel().OnSelChanged = [this](TControl&) {
        if (!m_isFilling)
            QMetaObject::invokeMethod(
                this, [this] { farmSelectionChanged(); }, Qt::QueuedConnection);
    };
    m_files->Panel().OnSelChanged = [this](TControl&) {
        if (!m_isFilling)
            QMetaObject::invokeMethod(
                this, [this] { fileSelectionChanged(); }, Qt::QueuedConnection);
    };
    auto forward = [this](auto action) {
        return [this, action] {
            action();
            refresh();
        };
    };
    // textEdited comes from the user's typing and not from setText, so refresh can write the
    // model's filter into the field without running this handler again.
    connect(m_edtFilter, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_dialog.setFarmFilter(text.toStdString());
        refresh();
    });
    connect(m_edtFilter2, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_dialog.setFileFilter(text.toStdString());
        refresh();
    });
    connect(m_edtModelName, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setNewName answers the text to show, which may differ from what was typed. setText moves
        // the caret to the end, so its place is saved first; otherwise typing in the middle of a
        // name would jump to the end after each letter. If the answer is shorter than the saved
        // position, the caret stays at its end.
        const int caret = m_edtModelName->cursorPosition();
        m_edtModelName->setText(cloudFormsText(m_dialog.setNewName(text.toStdString())));
        m_edtModelName->setCursorPosition(caret);
        refresh();
    });
    connect(m_btnClearSearch1, &QPushButton::clicked, this,
            forward([this] { m_dialog.btnClearSearch1Click(); }));
    connect(m_btnClearSearch2, &QPushButton::clicked, this,
            forward([this] { m_dialog.btnClearSearch2Click(); }));
    connect(m_btnHideInactive, &QPushButton::clicked, this,
            forward([this] { m_dialog.btnHideInactiveClick(); }));
    connect(m_btnReload, &QPushButton::clicked, this,
            forward([this] { m_dialog.btnReloadClick(); }));
    connect(m_btnHelp, &QPushButton::clicked, this, [this] { m_dialog.btnHelpClick(); });
    connect(m_btnOK, &QPushButton::clicked, this, forward([this] { m_dialog.btnOKClick(); }));
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { m_dialog.cancel(); });
    connect(m_btnFarm, &QPushButton::clicked, this, [this] { showMenu('A', *m_btnFarm); });
    connect(m_btnFolder, &QPushButton::clicked, this, [this] { showMenu('F', *m_btnFolder); });
    connect(m_btnModel, &QPushButton::clicked, this, [this] { showMenu('M', *m_btnModel); });
    m_files->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_files, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The menu takes the release of the press that asked for it: that press drags nothing.
        if (isFileDragPending()) MenuPanelDrag().Reset();
        const std::unique_ptr<QMenu> menu = BuildMenu('B');
        menu->exec(m_files->mapToGlobal(at));
    });
    m_files->Panel().OnDragEnd = [this](TMenuPanel&) {
        // The dragged and target items are turned into row numbers now, because a refresh may
        // rebuild the rows before the queued call runs. A missing source or target is passed on as
        // -1. The refresh after the drop brings in file rows that were held back during the drag.
        const TMenuPanelDrag& drag = MenuPanelDrag();
        const int source = drag.FCurrent ? cloudFormsRowOf(*drag.FCurrent) : -1;
        const int drop = drag.FDest ? cloudFormsRowOf(*drag.FDest) : -1;
        QMetaObject::invokeMethod(
            this,
            [this, source, drop] {
                m_dialog.mplModelsDragEnd(source, drop);
                refresh();
            },
            Qt::QueuedConnection);
    };
    // This button and the two after it go through runCommand instead of forward, so that the
    // prompt handlers exist while the model's command runs.
    connect(m_btnNewModel, &QPushButton::clicked, this,
            [this] { runCommand([this] { m_dialog.btnNewModelClick(); }); });
    connect(m_btnNewFarm, &QPushButton::clicked, this,
            [this] { runCommand([this] { m_dialog.btnNewFarmClick(); }); });
    connect(m_btnUpdateStatus, &QPushButton::clicked, this,
            [this] { runCommand([this] { m_dialog.btnUpdateStatusClick(); }); });
}

// The callbacks live in the model, which outlives the window. Those set by the constructor capture
// this, so a later call would reach a destroyed window.
FrmCloudDialogWidget::~FrmCloudDialogWidget() {
    m_dialog.OnRefreshChanged = nullptr;
    m_dialog.OnClose = nullptr;
    m_dialog.OnChanged = nullptr;
}

// Builds one of four menus: 'A' for farms, 'F' for folders, 'B' for the file list's context menu,
// and for other letters the file menu. The matching popup handler of the model runs before the
// items are read, so that what it changes shows in this menu. Names are listed in display order,
// with a dash for a separator, and the caller owns the result.
std::unique_ptr<QMenu> FrmCloudDialogWidget::BuildMenu(char which) {
    std::vector<const char*> names;
    if (which == 'A') {
        m_dialog.mnuFarmPopup();
        names = {"itmNewFarm", "-", "itmDeactivateFarm", "-", "itmHideInactive"};
    } else if (which == 'F') {
        m_dialog.mnuFolderPopup();
        names = {"itmNewFolder", "-", "itmDeleteFolder", "itmRenameFolder", "-", "itmMakePrivate",
                 "itmMakePublic"};
    } else if (which == 'B') {
        m_dialog.mnuFolderAndModelPopup();
        names = {"itmNewFolder1",
                 "itmRenameFolder1",
                 "itmDeleteFolder1",
                 "-",
                 "itmMakePrivate1",
                 "itmMakePublic1",
                 "-",
                 "itmNewModel1",
                 "itmDuplicateModel1",
                 "itmRenameModel1",
                 "itmDeleteModel1",
                 "-",
                 "itmLockModel1",
                 "itmUnlockModel1",
                 "-",
                 "itmOpenReadOnly1"};
    } else {
        m_dialog.mnuModelPopup();
        names = {"itmNewModel",
                 "-",
                 "itmDuplicateModel",
                 "itmRenameModel",
                 "itmDeleteModel",
                 "-",
                 "itmLockModel",
                 "itmUnlockModel",
                 "-",
                 "itmOpenReadOnly"};
    }
    // One table serves all four menus. The context menu's names end in a 1, and once that is
    // removed they share the other menus' commands: itmRenameModel1 is looked up as
    // itmRenameModel.
    const std::map<std::string, std::function<void()>> commands = {
        {"itmHideInactive", [this] { m_dialog.itmHideInactiveClick(); }},
        {"itmNewFarm", [this] { m_dialog.itmNewFarmClick(); }},
        {"itmDeactivateFarm", [this] { m_dialog.itmDeactivateFarmClick(); }},
        {"itmNewFolder", [this] { m_dialog.itmNewFolderClick(); }},
        {"itmRenameFolder", [this] { m_dialog.itmRenameFolderClick(); }},
        {"itmDeleteFolder", [this] { m_dialog.itmDeleteFolderClick(); }},
        {"itmRenameModel", [this] { m_dialog.itmRenameModelClick(); }},
        {"itmNewModel", [this] { m_dialog.itmNewModelClick(); }},
        {"itmDuplicateModel", [this] { m_dialog.itmDuplicateModelClick(); }},
        {"itmMakePrivate", [this] { m_dialog.itmMakePrivateClick(); }},
        {"itmMakePublic", [this] { m_dialog.itmMakePublicClick(); }},
        {"itmDeleteModel", [this] { m_dialog.itmDeleteModelClick(); }},
        {"itmLockModel", [this] { m_dialog.itmLockModelClick(); }},
        {"itmUnlockModel", [this] { m_dialog.itmUnlockModelClick(); }},
        {"itmOpenReadOnly", [this] { m_dialog.openReadOnly(); }},
    };
    auto menu = std::make_unique<QMenu>(this);
    for (const char* name : names) {
        if (std::string(name) == "-") {
            // Separators are added even when the items around them are hidden; QMenu folds
            // neighbouring, leading and trailing ones by default.
            menu->addSeparator();
            continue;
        }
        // Asked with the full name, trailing 1 included, so a context menu item has its own
        // caption, visibility and enabling although it shares its command.
        const TCloudMenuItem& item = m_dialog.MenuItem(name);
        if (!item.Visible) continue;
        QAction* action = menu->addAction(cloudFormsText(item.Caption));
        action->setObjectName(QString::fromUtf8(name));
        std::string commandName = name;
        if (commandName.back() == '1') commandName.pop_back();
        const auto command = commands.find(commandName);
        action->setEnabled(item.Enabled && command != commands.end());
        if (command == commands.end()) continue;
        // Copied out of the map, which is destroyed when BuildMenu returns, before the user can
        // pick an item.
        const std::function<void()> run = command->second;
        connect(action, &QAction::triggered, this, [this, run] { runCommand(run); });
    }
    return menu;
}

// Runs a model command with this window's prompts at hand: a text question, the new-folder dialog
// and the update-status dialog, each opened modally over the window. The prompts object is a local
// and lives until the function ends, so it spans the command. The refresh follows even when the
// user cancelled a prompt, because the command may have changed something before or after it.
void FrmCloudDialogWidget::runCommand(const std::function<void()>& command) {
    const CloudDialogPromptHandler prompts(
        [this](const std::string& caption, const std::string& prompt, std::string& text) {
            bool ok = false;
            const QString answer =
                QInputDialog::getText(this, cloudFormsText(caption), cloudFormsText(prompt),
                                      QLineEdit::Normal, cloudFormsText(text), &ok);
            // The caller's text is replaced only on OK; after Cancel it still holds the proposed
            // text, and the false answer says so. An empty entry confirmed with OK is passed on as
            // it is.
            if (ok) text = answer.toStdString();
            return ok;
        },
        [this](TfrmCloudNewFolder& form) { CloudNewFolderDialog(form, this).Execute(); },
        [this](TfrmCloudUpdateStatus& form) { CloudUpdateStatusDialog(form, this).Execute(); });
    command();
    refresh();
}

// The drag state is shared by the panels, so the last test compares panel addresses: a pressed
// farm row does not count. The null test has to come before it, as FCurrent is followed there.
bool FrmCloudDialogWidget::isFileDragPending() const {
    const TMenuPanelDrag& drag = MenuPanelDrag();
    return drag.FStatus != TDragStatus::dsNone && drag.FCurrent != nullptr &&
           &drag.FCurrent->Panel() == &m_files->Panel();
}

// Opens the menu at the button's lower left corner. exec returns after the picked command has run,
// so the menu can be deleted at the end of the function.
void FrmCloudDialogWidget::showMenu(char which, QWidget& under) {
    const std::unique_ptr<QMenu> menu = BuildMenu(which);
    menu->exec(under.mapToGlobal(QPoint(0, under.height())));
}

// Gives the strip its fallback look, 71 pixels high and white, and departs from it only when there
// is a banner whose picture loads. Must run before the constructor adds m_banner to the layout.
void FrmCloudDialogWidget::buildBanner() {
    m_banner = new CloudBannerStrip(*this, this);
    m_banner->setObjectName("pnlBanner");
    m_banner->setFixedHeight(71);
    QColor stripColor(255, 255, 255);
    m_bannerImage = new QLabel(m_banner);
    m_bannerImage->setObjectName("imgBanner");
    // Lets clicks on the picture fall through to the strip behind it, which is what calls
    // BannerClick.
    m_bannerImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    TCloudBanner& banner = m_dialog.Cloud().Banner();
    banner.UpdateIfNeeded();
    if (banner.HasBanner()) {
        const QString file = cloudFormsText(banner.ImageFileName());
        QImage image;
        if (image.load(file)) {
            m_bannerImage->setPixmap(QPixmap::fromImage(image));
            m_bannerImage->resize(image.size());
            // The first load supplies the picture; the strip adapts to it only if this second load
            // succeeds too. It then takes the colour of the bottom right pixel, so the area beyond
            // the picture continues its edge, and the picture's height, say 90 instead of 71.
            if (image.load(file, "PNG")) {
                stripColor = image.pixelColor(image.width() - 1, image.height() - 1);
                m_banner->setFixedHeight(image.height());
            }
        }
    }
    cloudFormsBackground(*m_banner, stripColor);
}

// All tests must hold: the text parses strictly as a URL, it names a host, and its scheme is http
// or https, in upper or lower case. A mailto link fails on the missing host, a bare host name
// fails because it is parsed as a path, and empty text gives an invalid URL.
bool FrmCloudDialogWidget::IsOpenableAddress(const std::string& address) {
    const QUrl url(cloudFormsText(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

void FrmCloudDialogWidget::BannerClick() {
    const std::string address = m_dialog.Cloud().Banner().ClickURL();
    if (IsOpenableAddress(address)) QDesktopServices::openUrl(QUrl(cloudFormsText(address)));
}

// Runs the dialog as a file picker. The model is declared before the window and so destroyed after
// it, which the window's destructor relies on. With synchroniseFirst the cloud data is
// synchronised before the window is built. If the model's OK is false after closing, the answer is
// null.
TCloudModel* FrmCloudDialogWidget::SelectModel(TFarmData& farms, QWidget* parent,
                                               bool synchroniseFirst) {
    TCloudData& cloud = farms.Cloud();
    TfrmCloudDialog dialog(TCloudDialogType::dtSelect, cloud, farms);
    if (synchroniseFirst) cloud.Synchronise(false, false, true);
    FrmCloudDialogWidget window(dialog, parent);
    window.exec();
    return dialog.OK() ? cloud.SelModel() : nullptr;
}

// While online the answer is true without a look at the lists. Offline, it walks farms, folders
// and files and stops at the first file that is not deleted; with no farms, or nothing but deleted
// files, it is false.
bool FrmCloudDialogWidget::SelectionOffersAFile(TFarmData& farms) {
    TCloudData& cloud = farms.Cloud();
    if (!cloud.Offline()) return true;
    const TCloudFarmList& list = cloud.Farms();
    for (int i = 0; i < list.Count(); ++i) {
        const TCloudFolderList& folders = list.GetFarm(i)->Folders();
        for (int f = 0; f < folders.Count(); ++f) {
            const TCloudModelList& models = folders.GetFolder(f)->Models();
            for (int m = 0; m < models.Count(); ++m)
                if (!models.GetModel(m)->Deleted()) return true;
        }
    }
    return false;
}

// Restores the saved layout first, then runs the model's FormShow, and lays out and fills last, so
// that the columns follow the restored width and the rows the state FormShow leaves. This happens
// at each show, not just the first.
void FrmCloudDialogWidget::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PersistedWidgetWindow window(*this);
    VerdanePersist().LoadForm(window, TfrmCloudDialog::LayoutName);
    m_lblTestDatabase->setText(cloudFormsText(m_dialog.EnvironmentLabel()));
    m_dialog.FormShow();
    layoutColumns();
    refresh();
}

void FrmCloudDialogWidget::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutColumns();
}

// Divides the width into 2/5 for farms, 3/10 for details and the rest for files. At 952 wide,
// 380.8 rounds to 381 and 285.6 to 286, which leaves 285 for the files, so the three add up to the
// width again. As it runs at each resize, a splitter the user has moved goes back to these shares.
void FrmCloudDialogWidget::layoutColumns() {
    const int width = this->width();
    const int leftWidth = static_cast<int>(std::lround(width * 2.0 / 5.0));
    const int rightWidth = static_cast<int>(std::lround(width * 1.5 / 5.0));
    m_splitter->setSizes({leftWidth, width - leftWidth - rightWidth, rightWidth});
    int okLeft = width - 174;
    int cancelLeft = width - 94;
    int buttonWidth = 75;
    const int detailsLeft = width - rightWidth;
    // At 952 wide, OK starts at 778 and the details column at 666, so the standard buttons fit. If
    // the column were narrower than 174, the two would share it: for a width of 500 it is 150
    // wide, and each button gets 70, at 350 and 425.
    if (okLeft < detailsLeft) {
        buttonWidth = rightWidth / 2 - 5;
        okLeft = detailsLeft;
        cancelLeft = detailsLeft + rightWidth / 2;
    }
    m_btnOK->setGeometry(okLeft, 8, buttonWidth, 25);
    m_btnCancel->setGeometry(cancelLeft, 8, buttonWidth, 25);
    m_btnHelp->setGeometry(okLeft - 80, 8, 75, 25);
    m_btnReload->setGeometry(leftWidth - 80, 8, 75, 25);
    // Fills the gap between the farm column and the Help button: at 952 wide it starts at 381 and
    // is 778 - 85 - 381 = 312 wide. max keeps the width from turning negative when the gap closes.
    m_pnlHint->setGeometry(leftWidth, 8, std::max(0, okLeft - 85 - leftWidth), 25);
    m_edtModelName->setFixedWidth(std::max(0, rightWidth - 18 - 6));
    m_lblHelpNewFarm->move(m_lblHelpNewFarm->x(), m_left->height() / 4);
}

// accept, reject and Escape all end up here, so this is where the model can refuse: a false
// closeQuery leaves the window open. m_isClosing is set before the model's close, so if that leads
// back to done, the model is not asked or closed and the layout not saved a second time.
void FrmCloudDialogWidget::done(int result) {
    if (!m_isClosing) {
        if (!m_dialog.closeQuery()) return;
        m_isClosing = true;
        m_dialog.close();
        PersistedWidgetWindow window(*this);
        VerdanePersist().SaveForm(window, TfrmCloudDialog::LayoutName);
    }
    QDialog::done(result);
}

// Rebuilds the farm rows, one item per row with a child per cell. It has to run with m_isFilling
// set, as it is in refresh, because restoring the selection can raise selection changes. The row
// number goes into Data, where farmSelectionChanged reads it back.
void FrmCloudDialogWidget::fillFarmPanel() {
    TMenuPanel& panel = m_farms->Panel();
    panel.Clear();
    panel.SetMultiSelect(m_dialog.IsMulti());
    const std::vector<TCloudFarmRow>& rows = m_dialog.FarmRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TCloudFarmRow& row = rows[r];
        TMenuPanelItem& item = panel.Add("");
        item.Data = cloudFormsRowData(r);
        item.SetSelectable(!row.IsHeading);
        if (row.IsHeading) {
            item.SetColor(VerdanePalette().MenuPanelCaption.Face());
            item.SetColorText(VerdanePalette().MenuPanelCaption.Text());
        }
        for (std::size_t c = 0; c < row.Cells.size(); ++c) {
            const TCloudDialogCell& cell = row.Cells[c];
            TMenuPanelItem& child = item.Add();
            child.SetCaption(cell.Caption);
            child.RelSize = cell.RelSize;
            child.SetMargin(cell.Margin);
            child.SetBold(cell.Bold);
            child.SetSize(8);
            child.SetSelectable(false);
            if (cell.Grey) child.SetColorText(0x808080);
            // The first cell alone carries the row's icon. Icon 1 becomes image index 0, and 0
            // becomes -1.
            if (c == 0) child.SetImageIndex(static_cast<int>(row.Icon) - 1);
            if (row.IsHeading) {
                child.SetSortArrow(static_cast<int>(c) == row.SortColumn);
                child.SetSortReverse(row.SortReverse);
                const int column = static_cast<int>(c);
                // The column is captured by value, and the work is queued because it ends in a
                // refresh that clears the very heading being clicked.
                child.OnClick = [this, column](TMenuPanelItem&) {
                    QMetaObject::invokeMethod(
                        this,
                        [this, column] {
                            m_dialog.clickHeading(column);
                            refresh();
                        },
                        Qt::QueuedConnection);
                };
            }
        }
        item.OnDblClick = [this](TMenuPanelItem&) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_dialog.mplFarmsDblClick();
                    refresh();
                },
                Qt::QueuedConnection);
        };
        item.SetSelected(row.Selected);
    }
    panel.Rebuild();
}

// Rebuilds the file rows, where a folder can expand and a file can be dragged, double-clicked and
// given lines beneath it. refresh skips this while a file row is pressed, because Clear would
// remove the row the drag state still points to.
void FrmCloudDialogWidget::fillFilePanel() {
    TMenuPanel& panel = m_files->Panel();
    panel.Clear();
    panel.SetMultiSelect(m_dialog.FilesMultiSelect());
    panel.SetColor(m_dialog.FileListColor());
    const std::vector<TCloudFileRow>& rows = m_dialog.FileRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TCloudFileRow& row = rows[r];
        TMenuPanelItem& item = panel.Add(row.Caption);
        item.Data = cloudFormsRowData(r);
        if (row.IsFolder) {
            item.SetColor(row.Color);
            item.SetColorText(row.TextColor);
            item.SetColorPost(row.PostColor);
            item.SetExpandable(row.Expandable);
            item.SetExpandEnabled(row.ExpandEnabled);
            item.SetExpanded(row.Expanded);
            item.ExpandOnClick = true;
            const int index = static_cast<int>(r);
            item.OnExpand = [this, index](TMenuPanelItem& sender) {
                // Read at once, because the sender may be cleared by a refresh before the queued
                // call runs; that call carries just the row number and this flag.
                const bool expanded = sender.Expanded();
                QMetaObject::invokeMethod(
                    this,
                    [this, index, expanded] {
                        m_dialog.expandFolder(index, expanded);
                        refresh();
                    },
                    Qt::QueuedConnection);
            };
        } else {
            item.SetMargin(row.Margin);
            item.SetColor(row.Color);
            item.SetImageIndex(static_cast<int>(row.Icon) - 1);
            item.SetEnabled(row.Enabled);
            item.CanDrag = row.CanDrag;
            for (const TCloudDialogCell& line : row.ChildLines) {
                TMenuPanelItem& child = item.Add();
                child.SetCaption(line.Caption);
                child.RelSize = line.RelSize;
                child.SetSelectable(false);
                child.SetImageIndex(static_cast<int>(line.Icon) - 1);
                if (line.Underline) {
                    child.SetUnderline(true);
                    child.SetSize(8);
                    child.SetColorText(0xFF0000);
                    child.OnClick = [this](TMenuPanelItem&) { m_helpTimer->start(); };
                }
            }
            item.OnDblClick = [this](TMenuPanelItem&) {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        // result is 0 until the dialog is accepted, so a second double-click still
                        // waiting in the queue after that does not open the file again.
                        if (result() == 0 && m_dialog.mplModelsDblClick()) accept();
                        refresh();
                    },
                    Qt::QueuedConnection);
            };
        }
        item.SetSelected(row.Selected);
    }
    panel.Rebuild();
}

// Sends the model the numbers of all selected rows in panel order, not just the one that changed;
// with nothing selected the list is empty. The refresh then draws the selection the model holds,
// which may differ from what was clicked.
void FrmCloudDialogWidget::farmSelectionChanged() {
    std::vector<int> rows;
    TMenuPanel& panel = m_farms->Panel();
    for (int i = 0; i < panel.Count(); ++i)
        if (panel.GetItem(i).Selected()) rows.push_back(cloudFormsRowOf(panel.GetItem(i)));
    m_dialog.selectFarmRows(rows);
    refresh();
}

// Works as farmSelectionChanged does, but the numbers index FileRows, so folders and files go to
// the model in one list.
void FrmCloudDialogWidget::fileSelectionChanged() {
    std::vector<int> rows;
    TMenuPanel& panel = m_files->Panel();
    for (int i = 0; i < panel.Count(); ++i)
        if (panel.GetItem(i).Selected()) rows.push_back(cloudFormsRowOf(panel.GetItem(i)));
    m_dialog.selectFileRows(rows);
    refresh();
}

// Copies the model's state into the controls, so it can follow any event and be repeated freely.
// It must not be nested: an inner call would lower m_isFilling at its end while the outer one is
// still filling, and selection changes would reach the model again.
void FrmCloudDialogWidget::refresh() {
    m_isFilling = true;
    setWindowTitle(cloudFormsText(m_dialog.Caption()));
    m_pnlFarmHdr->setText(cloudFormsText(m_dialog.FarmHeader()));
    m_pnlModelHdr->setText(cloudFormsText(m_dialog.ModelHeader()));
    fillFarmPanel();
    // The pressed row stays until the button is released; the release refreshes again.
    if (!isFileDragPending()) fillFilePanel();
    m_farms->setVisible(m_dialog.FarmListVisible());
    m_lblHelpNewFarm->setVisible(!m_dialog.FarmListVisible());
    m_btnHideInactive->setChecked(m_dialog.HideInactiveDown());
    m_btnHideInactive->setText(cloudFormsText(m_dialog.HideInactiveCaption()));
    m_edtFilter2->setEnabled(m_dialog.FileFilterEnabled());
    // Written only when the texts differ. While the user types, the field already matches the
    // model, and setText would throw the caret to the end and clear the undo history at each key.
    if (m_edtFilter2->text().toStdString() != m_dialog.FileFilter())
        m_edtFilter2->setText(cloudFormsText(m_dialog.FileFilter()));
    if (m_edtFilter->text().toStdString() != m_dialog.FarmFilter())
        m_edtFilter->setText(cloudFormsText(m_dialog.FarmFilter()));
    m_btnClearSearch1->setEnabled(m_dialog.ClearSearch1Enabled());
    m_btnClearSearch2->setEnabled(m_dialog.ClearSearch2Enabled());

    const TCloudDetails& details = m_dialog.Details();
    m_pnlFileHdr->setText(cloudFormsText(details.Header));
    m_pnlInfo->setVisible(details.InfoVisible);
    m_lblModified->setText(cloudFormsText(details.Modified));
    m_lblModifiedBy->setText(cloudFormsText(details.ModifiedBy));
    m_lblLock->setText(cloudFormsText(details.LockCaption));
    m_lblRole->setText(cloudFormsText(details.Role));
    m_lblPriceCode->setText(cloudFormsText(details.PriceCode));
    m_lblPriceCode->setVisible(details.PriceCodeVisible);
    m_pnlMonitoring->setVisible(details.MonitoringVisible);
    m_lblMonth->setText(cloudFormsText(details.MonitoringMonth));
    m_lblStatus->setText(cloudFormsText(details.MonitoringStatus));
    m_pnlNewModel->setVisible(details.NewModelVisible);
    m_edtModelName->setReadOnly(details.NewNameReadOnly);
    if (m_edtModelName->text().toStdString() != m_dialog.NewName())
        m_edtModelName->setText(cloudFormsText(m_dialog.NewName()));
    m_pnlComment->setVisible(details.CommentVisible);
    m_lblCommentHdr->setText(cloudFormsText(details.NoteHeader));
    m_mmoComment->setPlainText(cloudFormsText(details.NoteText));
    m_pnlSaveWarning->setVisible(details.SaveWarningVisible);
    m_lblFileName1->setText(cloudFormsText(details.SaveWarning));
    m_btnFolder->setEnabled(details.FolderEnabled);
    m_btnModel->setEnabled(details.FileEnabled);
    m_btnNewModel->setEnabled(m_dialog.NewFileEnabled());
    // The button follows the menu item's Enabled flag, so one flag governs both ways to make a
    // farm.
    m_btnNewFarm->setEnabled(m_dialog.MenuItem("itmNewFarm").Enabled);
    m_btnUpdateStatus->setEnabled(details.UpdateStatusEnabled);
    m_btnOK->setText(cloudFormsText(m_dialog.OKCaption()));
    m_btnOK->setEnabled(m_dialog.OKEnabled());
    m_isFilling = false;
}

}  // namespace verdane
