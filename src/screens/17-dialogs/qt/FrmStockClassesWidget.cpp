/*
 * Keeps the stock-class editor's window in step with m_model, which holds the state and takes the
 * decisions. A toolbar click, menu choice, mouse press or key release calls a handler of the
 * model, and showModel then copies the model's lists, indexes, texts and enabling back into the
 * controls. The two trees hold no state of their own: a row's position is the index the model
 * knows it by. Signals are blocked while the trees are filled or selected, so a refresh does not
 * come back as user input. The model must outlive the trees' delegates and the grid widget, which
 * is why the destructor deletes those by hand.
 */
#include "screens/17-dialogs/qt/FrmStockClassesWidget.h"

#include "controls/ReportGridWidget.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Canvas.h"
#include "platform/input/InputEvents.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/qt/QtClipboard.h"
#include "stock/StockClassSchemeList.h"

#include <QAction>
#include <QBitmap>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace verdane {

namespace {

// Passes the length along, because a string_view need not end in a zero byte.
QString stockClassesText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Pixels of pure magenta (255, 0, 255) in the model's bitmap become transparent; the others stay
// opaque.
QIcon stockClassesIcon(int index) {
    QPixmap pixmap =
        QPixmap::fromImage(imageFromBitmap(TfrmStockClasses::Images().GetBitmap(index)));
    pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 0, 255)));
    return QIcon(pixmap);
}

// Zero stands for a key the model is not told about, and eventFilter tests for it.
std::uint16_t stockClassesKey(int qtKey) {
    if (qtKey == Qt::Key_Up) return VK_UP;
    if (qtKey == Qt::Key_Down) return VK_DOWN;
    return 0;
}

// Draws the items the plain half draws by hand, the others the ordinary way. On the scheme
// list it also hands a finished rename to the plain half, after the editor has gone, instead of
// writing the item.
class StockClassItemDelegate : public QStyledItemDelegate {
public:
    // The view becomes the delegate's parent, so the delegate dies with its tree. The model is
    // held by reference and has to live longer than that. Without onEdited, a finished edit is
    // dropped.
    StockClassItemDelegate(TfrmStockClasses& model, QTreeWidget& view, bool isSchemeList,
                           std::function<void(int, std::string)> onEdited = {})
        : QStyledItemDelegate(&view),
          m_model(model),
          m_view(view),
          m_isSchemeList(isSchemeList),
          m_onEdited(std::move(onEdited)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // QRect's right() and bottom() name the last pixel inside, while TRect is given the edge
        // just past it. A row at left 0 and 220 wide has right() 219, so the TRect's right edge is
        // 220.
        const TRect row{option.rect.left(), option.rect.top(), option.rect.right() + 1,
                        option.rect.bottom() + 1};
        bool isDrawn = false;
        painter->save();
        {
            // The inner block ends the canvas's life before restore(), so the painter is back in
            // its saved state, with nothing else using it, when the ordinary drawing below starts.
            PainterCanvas canvas(*painter);
            isDrawn = m_isSchemeList
                          ? m_model.DrawSchemeItem(canvas, row, index.row(),
                                                   option.state.testFlag(QStyle::State_Selected),
                                                   m_view.hasFocus())
                          : m_model.DrawLineItem(canvas, row, index.row());
        }
        painter->restore();
        if (!isDrawn) QStyledItemDelegate::paint(painter, option, index);
    }

    // Leaves out the base class's work, so the typed text never goes straight into the item; it
    // shows up only if the model takes it over and its list is built anew. The zero timer lets Qt
    // finish closing the editor first, because the handler may clear the tree and delete the very
    // item being edited. Row, text and handler are captured by value since the editor is gone by
    // then, and with m_view as context the call is dropped if the tree has been destroyed.
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line || !m_onEdited) return;
        QTimer::singleShot(0, &m_view,
                           [onEdited = m_onEdited, row = index.row(),
                            text = line->text().toStdString()] { onEdited(row, text); });
    }

private:
    TfrmStockClasses& m_model;
    QTreeWidget& m_view;
    bool m_isSchemeList;
    std::function<void(int, std::string)> m_onEdited;
};

QTreeWidget* stockClassesTree(QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated(false);
    tree->setIndentation(0);
    // Only the platform's edit key starts an edit here. A double click must not, as it has a
    // handler of its own on the scheme list.
    tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    return tree;
}

// Adds one row per item in the same order, so items[i] is top-level row i, which the index-based
// calls elsewhere rely on. An empty isEditable leaves every row read-only.
void fillStockClassesTree(QTreeWidget& tree, const std::vector<TStockClassItem>& items,
                          const std::function<bool(int)>& isEditable) {
    // clear() and the new items would otherwise send out selection and change signals in the
    // middle of the refill.
    const QSignalBlocker blocker(&tree);
    tree.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* item = new QTreeWidgetItem(&tree);
        item->setText(0, QString::fromStdString(items[i].Text));
        item->setIcon(0, stockClassesIcon(items[i].ImageIndex));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (isEditable && isEditable(static_cast<int>(i))) flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
    }
}

// An index outside the list, such as -1, finds no item and clears both the selection and the
// current item, so no earlier row stays marked.
void selectStockClassesItem(QTreeWidget& tree, int index) {
    const QSignalBlocker blocker(&tree);
    if (QTreeWidgetItem* item = tree.topLevelItem(index)) {
        tree.setCurrentItem(item);
    } else {
        tree.clearSelection();
        tree.setCurrentItem(nullptr);
    }
}

// The variable exists for its initializer, which puts the factory into MainDialogs() during static
// initialization. The scheme list is looked up when a dialog is asked for, not at registration.
[[maybe_unused]] const bool stockClassesDialogRegistered = [] {
    MainDialogs().StockClasses = []() -> std::unique_ptr<TStockClassesDialog> {
        return std::make_unique<FrmStockClassesWidget>(StockClassSchemes());
    };
    return true;
}();

}  // namespace

// The handler runs to its end before the refresh, so lambdas passed in may capture the caller's
// locals by reference.
template <typename Handler>
void FrmStockClassesWidget::forward(Handler handler) {
    handler();
    showModel();
}

// The order matters: the layout must exist before buildToolbar fetches it, and the toolbar's
// actions must exist before buildMenu connects to them.
FrmStockClassesWidget::FrmStockClassesWidget(TStockClassSchemeList& schemes, QWidget* parent)
    : QDialog(parent), m_model(schemes) {
    setWindowTitle(stockClassesText(TfrmStockClasses::Caption));
    resize(640, 400);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    buildToolbar();

    auto* body = new QHBoxLayout;
    TreeViewSchemes = stockClassesTree(this);
    TreeViewSchemes->setFixedWidth(220);
    TreeViewSchemes->setItemDelegate(new StockClassItemDelegate(
        m_model, *TreeViewSchemes, true, [this](int row, const std::string& text) {
            forward([&] { m_model.TreeViewSchemesEdited(row, text); });
        }));
    // Mouse presses arrive at the viewport and key events at the tree itself, so the filter has to
    // sit on both.
    TreeViewSchemes->viewport()->installEventFilter(this);
    TreeViewSchemes->installEventFilter(this);
    // Queued, so the handler runs after the tree has finished with the double click. A direct call
    // could rebuild the list and delete the clicked item while the tree still uses it.
    connect(
        TreeViewSchemes, &QTreeWidget::itemDoubleClicked, this,
        [this] { forward([this] { m_model.TreeViewSchemesDblClick(); }); }, Qt::QueuedConnection);
    body->addWidget(TreeViewSchemes);

    pnlScheme = new QWidget(this);
    auto* schemeLayout = new QVBoxLayout(pnlScheme);
    schemeLayout->setContentsMargins(4, 0, 0, 0);
    lblScheme = new QLabel(pnlScheme);
    QFont bold = lblScheme->font();
    bold.setBold(true);
    lblScheme->setFont(bold);
    schemeLayout->addWidget(lblScheme);
    auto* lines = new QHBoxLayout;
    TreeViewLines = stockClassesTree(pnlScheme);
    TreeViewLines->setFixedWidth(160);
    // Takes back the edit key that stockClassesTree allows; the dairy lines are not renamed here,
    // and their delegate gets no edit handler.
    TreeViewLines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeViewLines->setItemDelegate(new StockClassItemDelegate(m_model, *TreeViewLines, false));
    TreeViewLines->installEventFilter(this);
    connect(TreeViewLines, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const int index = TreeViewLines->indexOfTopLevelItem(item);
        forward([&] { m_model.TreeViewLinesClick(index); });
    });
    lines->addWidget(TreeViewLines);

    pnlRules = new QWidget(pnlScheme);
    auto* rules = new QVBoxLayout(pnlRules);
    rules->setContentsMargins(4, 0, 0, 0);
    auto* ruleHeader = new QHBoxLayout;
    lblLine = new QLabel(pnlRules);
    lblLine->setFont(bold);
    btnClear = new QPushButton(QStringLiteral("Clear"), pnlRules);
    // Enter belongs to the grid's editor, never to this button.
    btnClear->setAutoDefault(false);
    connect(btnClear, &QPushButton::clicked, this,
            [this] { forward([this] { m_model.btnClearClick(); }); });
    ruleHeader->addWidget(lblLine, 1);
    ruleHeader->addWidget(btnClear);
    rules->addLayout(ruleHeader);
    // The widget works on the grid owned by m_model, so it has to be destroyed before the model.
    grdRules = new ReportGridWidget(m_model.Grid(), pnlRules);
    rules->addWidget(grdRules, 1);
    lines->addWidget(pnlRules, 1);
    schemeLayout->addLayout(lines, 1);
    body->addWidget(pnlScheme, 1);
    layout->addLayout(body, 1);
    buildMenu();
}

FrmStockClassesWidget::~FrmStockClassesWidget() {
    // The filters come off first: deleting a widget can send it events, and eventFilter reads the
    // tree pointers and the model.
    TreeViewSchemes->viewport()->removeEventFilter(this);
    TreeViewSchemes->removeEventFilter(this);
    TreeViewLines->removeEventFilter(this);
    // The widgets that reach the plain half go while it lives: the grid widget hands the grid its
    // editor and drop-downs back, and the lists' delegates draw through it.
    delete TreeViewSchemes;
    // Takes TreeViewLines and grdRules along, as both are its descendants. Left to QDialog's
    // destructor they would go after m_model, because members are destroyed before the base class
    // cleans up its children.
    delete pnlScheme;
}

void FrmStockClassesWidget::buildToolbar() {
    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A null hint leaves the tooltip that Qt derives from the caption.
    const auto add = [&](const char* caption, const char* hint, auto handler) {
        QAction* action = toolbar->addAction(QString::fromUtf8(caption));
        if (hint) action->setToolTip(QString::fromUtf8(hint));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    btnAddScheme =
        add("New Scheme", nullptr, [this] { forward([this] { m_model.btnAddSchemeClick(); }); });
    btnSelect =
        add("Select", "Select Scheme", [this] { forward([this] { m_model.btnSelectClick(); }); });
    btnDuplicate = add("Duplicate", "Duplicate Scheme",
                       [this] { forward([this] { m_model.btnDuplicateClick(); }); });
    btnDelete =
        add("Delete", "Delete Scheme", [this] { forward([this] { m_model.btnDeleteClick(); }); });
    btnExport = add("Export", "Export Scheme", [this] { btnExportClick(); });
    btnImport = add("Import", "Import Scheme", [this] { btnImportClick(); });
    btnHelp = add("Help", nullptr, [this] { forward([this] { m_model.btnHelpClick(); }); });
    // The cast relies on the constructor having installed a QVBoxLayout. At this point it is still
    // empty, so the toolbar lands above the body.
    static_cast<QVBoxLayout*>(QDialog::layout())->addWidget(toolbar);
}

// The entries trigger the toolbar's actions rather than the model, so each command has one path,
// and a disabled toolbar action does nothing from the menu either. Rename has no button and goes
// to its own handler.
void FrmStockClassesWidget::buildMenu() {
    mnuSchemes = new QMenu(this);
    itmSelect = mnuSchemes->addAction(QStringLiteral("Select Scheme"));
    connect(itmSelect, &QAction::triggered, btnSelect, &QAction::trigger);
    mnuSchemes->addSeparator();
    itmAddScheme = mnuSchemes->addAction(QStringLiteral("New Scheme"));
    connect(itmAddScheme, &QAction::triggered, btnAddScheme, &QAction::trigger);
    mnuSchemes->addSeparator();
    itmDuplicate = mnuSchemes->addAction(QStringLiteral("Duplicate"));
    connect(itmDuplicate, &QAction::triggered, btnDuplicate, &QAction::trigger);
    itmDelete = mnuSchemes->addAction(QStringLiteral("Delete"));
    connect(itmDelete, &QAction::triggered, btnDelete, &QAction::trigger);
    itmRename = mnuSchemes->addAction(QStringLiteral("Rename"));
    connect(itmRename, &QAction::triggered, this, [this] { itmRenameClick(); });
    mnuSchemes->addSeparator();
    itmExport = mnuSchemes->addAction(QStringLiteral("Export"));
    connect(itmExport, &QAction::triggered, btnExport, &QAction::trigger);
}

// The controls are filled after FormShow has prepared the model and before exec() blocks.
// FormClose follows however the dialog was closed.
void FrmStockClassesWidget::ShowModal() {
    m_model.FormShow();
    showModel();
    exec();
    m_model.FormClose();
}

// The model may refuse by returning false. Otherwise this merely opens the editor on the current
// scheme; the new name arrives later through the delegate's setModelData, and the refresh comes
// with it.
void FrmStockClassesWidget::itmRenameClick() {
    if (!m_model.itmRenameClick()) return;
    if (QTreeWidgetItem* item = TreeViewSchemes->topLevelItem(m_model.SchemeIndex()))
        TreeViewSchemes->editItem(item);
}

void FrmStockClassesWidget::btnExportClick() {
    forward([this] {
        // The model calls back for a path, passing the name it proposes. An empty optional tells
        // it that the user cancelled.
        m_model.btnExportClick([this](const std::string& proposed) -> std::optional<std::string> {
            QFileDialog dialog(this, stockClassesText(TfrmStockClasses::ExportTitle));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilter(stockClassesText(TfrmStockClasses::FileFilter));
            // Qt appends this suffix when the user types a name without one.
            dialog.setDefaultSuffix(stockClassesText(TfrmStockClasses::FileExtension));
            dialog.selectFile(QString::fromStdString(proposed));
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return std::nullopt;
            return dialog.selectedFiles().first().toStdString();
        });
    });
}

void FrmStockClassesWidget::btnImportClick() {
    forward([this] {
        m_model.btnImportClick([this]() -> std::optional<std::string> {
            QFileDialog dialog(this, stockClassesText(TfrmStockClasses::ImportTitle));
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            // Restricts the choice to a single file that exists.
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setNameFilter(stockClassesText(TfrmStockClasses::FileFilter));
            dialog.setDefaultSuffix(stockClassesText(TfrmStockClasses::FileExtension));
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return std::nullopt;
            return dialog.selectedFiles().first().toStdString();
        });
    });
}

bool FrmStockClassesWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TreeViewSchemes->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        // A press on empty space finds no item, and its index is then -1.
        const int index = TreeViewSchemes->indexOfTopLevelItem(
            TreeViewSchemes->itemAt(press->position().toPoint()));
        const bool isRight = press->button() == Qt::RightButton;
        // The model hears of the press before the tree does, and the refresh comes before the menu
        // opens, so the menu's entries are already enabled for the scheme under the mouse.
        const bool opensMenu = m_model.TreeViewSchemesMouseDown(index, isRight);
        showModel();
        if (opensMenu) {
            mnuSchemes->exec(press->globalPosition().toPoint());
            // Swallows the press that opened the menu, so the tree does not act on it as well.
            // Other presses go on to the tree.
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease &&
               (watched == TreeViewSchemes || watched == TreeViewLines)) {
        // On release the tree has already moved its current item in answer to the press, so
        // currentItem() is the row the user arrived at.
        const std::uint16_t key = stockClassesKey(static_cast<QKeyEvent*>(event)->key());
        if (key != 0) {
            auto* tree = static_cast<QTreeWidget*>(watched);
            const int index = tree->indexOfTopLevelItem(tree->currentItem());
            if (tree == TreeViewSchemes)
                m_model.TreeViewSchemesKeyUp(key, index);
            else
                m_model.TreeViewLinesKeyUp(key, index);
            showModel();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Refills a tree only when the model's build counter differs from the one last shown: if it goes
// from 3 to 4, one refill follows and later calls leave the rows alone. Both remembered counters
// start at -1 to force the first fill. Refilling each time would lose the scroll position and
// close an open editor. The selection is set after the fill, because filling clears it.
void FrmStockClassesWidget::showModel() {
    if (m_schemeBuilds != m_model.SchemeListBuilds()) {
        fillStockClassesTree(*TreeViewSchemes, m_model.SchemeItems(),
                             [this](int i) { return m_model.TreeViewSchemesEditing(i); });
        m_schemeBuilds = m_model.SchemeListBuilds();
    }
    selectStockClassesItem(*TreeViewSchemes, m_model.SchemeIndex());
    if (m_lineBuilds != m_model.LineListBuilds()) {
        fillStockClassesTree(*TreeViewLines, m_model.LineItems(), {});
        m_lineBuilds = m_model.LineListBuilds();
    }
    selectStockClassesItem(*TreeViewLines, m_model.LineIndex());
    lblScheme->setText(QString::fromStdString(m_model.SchemeHeader()));
    lblLine->setText(QString::fromStdString(m_model.LineHeader()));
    pnlScheme->setVisible(m_model.SchemePanelVisible());
    pnlRules->setVisible(m_model.RulePanelVisible());
    btnClear->setEnabled(m_model.ClearEnabled());
    // Keeps a button and its menu entry alike. New Scheme, Import and Help are not touched here
    // and stay enabled.
    const auto enable = [this](TStockClassCommand command, QAction* button, QAction* item) {
        button->setEnabled(m_model.Enabled(command));
        if (item) item->setEnabled(m_model.Enabled(command));
    };
    enable(TStockClassCommand::Select, btnSelect, itmSelect);
    enable(TStockClassCommand::Duplicate, btnDuplicate, itmDuplicate);
    enable(TStockClassCommand::Delete, btnDelete, itmDelete);
    enable(TStockClassCommand::Export, btnExport, itmExport);
    itmRename->setEnabled(m_model.Enabled(TStockClassCommand::Rename));
}

}  // namespace verdane
