/*
 * Shows a print queue page by page, lets the user reorder, place and scale its items, and prints
 * them or leaves them queued. The form works on a queue it holds by reference: a change is
 * followed by repaginateAndBuild, then ShowPage draws page FPageNum and UpdateButtons enables what
 * applies. Tree nodes hold the addresses of queue items, so the tree is refilled whenever items
 * are removed or change places. Printing draws the same page metafiles that the preview shows.
 * Printer, file and setup dialogs are reached through function members set in the constructor.
 */
#include "controls/PrintPreview.h"

#include "Common/VerdanePersist.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PersistedWidgetWindow.h"
#include "controls/QtPrinterDevice.h"
#include "controls/model/ButtonGlyphs.h"
#include "controls/model/PanelButton.h"
#include "grid/PrintQueue.h"
#include "grid/PrinterDevice.h"
#include "platform/canvas/Picture.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/ProcessState.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace verdane {

using printing::TPrintInfo;
using printing::TPrintItem;
using printing::TPrintPosition;

namespace {

constexpr int previewBarHeight = 28;
constexpr int previewBottomHeight = 40;
// In pixels, sideways or up and down; a press that moves no further remains a click.
constexpr int previewDragDistance = 5;
// Percent. Smaller and Larger stay within these two limits, while FitOnOnePage takes over the
// figure the queue worked out.
constexpr int previewMinScale = 20;
constexpr int previewMaxScale = 100;

// Shared by all previews of the process, so the printer dialog comes up for the first print and
// not for each window. ResetFirstPrint sets it again.
bool g_isFirstPrint = true;

// The left pane's width for the "Preview" layout.
class PreviewLeftPane : public PersistedPanel {
public:
    explicit PreviewLeftPane(QSplitter& splitter) : m_splitter(splitter) {}
    PanelAlign align() const override { return PanelAlign::Left; }
    int width() const override { return m_splitter.sizes().value(0); }
    int height() const override { return m_splitter.height(); }
    void setWidth(int width) override {
        // setSizes needs a width for both panes, and the right one must get at least a pixel even
        // if the splitter is still narrow: for a width of 211 in a splitter of 100, the total is
        // 212 and the sizes are 211 and 1.
        const int total = std::max(m_splitter.width(), width + 1);
        m_splitter.setSizes({width, total - width});
    }
    // The pane is as high as the splitter, so a stored height has nothing to set.
    void setHeight(int) override {}

private:
    QSplitter& m_splitter;
};

// The tree's icons by ImageIndex: a table or a plot, starting by default, on a new page or in a
// new column.
QIcon previewItemIcon(int index) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // Even indexes are plots and odd ones tables. 3 and 4 add a blue corner for a new page, 5 and
    // 6 a green bar for a new column; index 4 is therefore a plot with the blue corner.
    const bool isPlot = index % 2 == 0;
    if (isPlot) {
        painter.drawLine(2, 13, 6, 7);
        painter.drawLine(6, 7, 9, 10);
        painter.drawLine(9, 10, 14, 3);
    } else {
        for (int y = 3; y <= 13; y += 5) painter.drawLine(2, y, 13, y);
        painter.drawLine(2, 3, 2, 13);
        painter.drawLine(13, 3, 13, 13);
    }
    if (index == 3 || index == 4) painter.fillRect(QRect(11, 11, 4, 4), Qt::blue);
    if (index == 5 || index == 6) painter.fillRect(QRect(11, 0, 4, 16), Qt::darkGreen);
    return QIcon(pixmap);
}

PanelButtonWidget* previewButton(QWidget* parent, const std::string& caption, int width) {
    auto* widget = new PanelButtonWidget(parent);
    widget->Button().SetCaption(caption);
    // The bars' layouts keep 2 pixels free above and below, which leaves 24 of the 28 for the
    // button.
    widget->setFixedSize(width, previewBarHeight - 4);
    return widget;
}

PanelButtonWidget* previewArrow(QWidget* parent, TArrowDir direction) {
    auto* widget = new PanelButtonWidget(parent);
    TPanelButton& button = widget->Button();
    button.SetArrow(true);
    button.SetArrowStyle(TArrowStyle::asChevron);
    button.SetArrowDir(direction);
    widget->setFixedSize(24, previewBarHeight - 4);
    return widget;
}

}  // namespace

// ---- TfrmPrintItemProperties ----

TfrmPrintItemProperties::TfrmPrintItemProperties(TPrintItem& AItem, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      FItem(&AItem) {
    setWindowTitle(QStringLiteral("Print Item Properties"));
    setFixedSize(185, 160);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Position"), this);
    auto* options = new QVBoxLayout(group);
    // Radio buttons with the same parent exclude each other, so the four need no button group, but
    // they must all stay children of this box.
    m_compact = new QRadioButton(QStringLiteral("Compact"), group);
    m_together = new QRadioButton(QStringLiteral("Default"), group);
    m_newColumn = new QRadioButton(QStringLiteral("New Column"), group);
    m_newPage = new QRadioButton(QStringLiteral("New Page"), group);
    for (QRadioButton* option : {m_compact, m_together, m_newColumn, m_newPage})
        options->addWidget(option);
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmPrintItemProperties::showEvent(QShowEvent* event) {
    // Replaces the constructor's general title, since the heading is read from the item each time
    // the dialog shows.
    setWindowTitle(QString::fromStdString("Properties for " + FItem->Heading1));
    // Compact gives way to the default for an item whose Count is 0 or 1. This is written to the
    // item itself before the user chooses anything, so it holds however the dialog ends.
    if (FItem->Count() <= 1 && FItem->Position == TPrintPosition::ppCompact)
        FItem->Position = TPrintPosition::ppDefault;
    switch (FItem->Position) {
        case TPrintPosition::ppCompact:
            m_compact->setChecked(true);
            break;
        case TPrintPosition::ppDefault:
            m_together->setChecked(true);
            break;
        case TPrintPosition::ppNewColumn:
            m_newColumn->setChecked(true);
            break;
        case TPrintPosition::ppNewPage:
            m_newPage->setChecked(true);
            break;
    }
    // Set at each showing and cleared only by OK, so Cancel, Escape and the title bar's close
    // button all count as cancelled.
    FCancelled = true;
    QDialog::showEvent(event);
}

// Writes the choice to the item but does not paginate again; the caller does that once Cancelled()
// is false.
void TfrmPrintItemProperties::ButtonOKClick() {
    if (m_compact->isChecked())
        FItem->Position = TPrintPosition::ppCompact;
    else if (m_together->isChecked())
        FItem->Position = TPrintPosition::ppDefault;
    else if (m_newColumn->isChecked())
        FItem->Position = TPrintPosition::ppNewColumn;
    else if (m_newPage->isChecked())
        FItem->Position = TPrintPosition::ppNewPage;
    FCancelled = false;
    accept();
}

// ---- TfrmPrintPreview ----

TfrmPrintPreview::TfrmPrintPreview(TPrintInfo& AQueue, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint), FQueue(AQueue) {
    setWindowTitle(QStringLiteral("Print Preview"));
    resize(1122, 829);
    setMinimumSize(545, 340);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    outer->addWidget(m_splitter);

    m_left = new QWidget(m_splitter);
    m_left->setMinimumWidth(50);
    auto* leftLayout = new QVBoxLayout(m_left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    auto* bar2 = new QWidget(m_left);
    bar2->setFixedHeight(previewBarHeight);
    auto* bar2Layout = new QHBoxLayout(bar2);
    bar2Layout->setContentsMargins(2, 2, 2, 2);
    m_properties = previewButton(bar2, "", 24);
    m_properties->Button().SetHint("Properties");
    m_properties->Button().SetGlyph(PropertiesGlyph());
    m_delete = previewButton(bar2, "", 24);
    m_delete->Button().SetHint("Delete");
    m_delete->Button().SetGlyph(DeleteGlyph());
    m_clearAll = previewButton(bar2, "Clear All", 70);
    bar2Layout->addWidget(m_properties);
    bar2Layout->addWidget(m_delete);
    bar2Layout->addWidget(m_clearAll);
    bar2Layout->addStretch();
    leftLayout->addWidget(bar2);
    m_tree = new QTreeWidget(m_left);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse events arrive at the viewport and key events at the tree itself, so eventFilter has to
    // watch both.
    m_tree->viewport()->installEventFilter(this);
    m_tree->installEventFilter(this);
    leftLayout->addWidget(m_tree, 1);
    auto* hintPanel = new QWidget(m_left);
    auto* hintLayout = new QHBoxLayout(hintPanel);
    auto* hintPicture = new QLabel(hintPanel);
    hintPicture->setPixmap(previewItemIcon(1).pixmap(16, 16));
    auto* hintText = new QLabel(
        QStringLiteral("Drag and Drop to reorder items in the queue. Right click on an item for "
                       "more options."),
        hintPanel);
    hintText->setWordWrap(true);
    hintLayout->addWidget(hintPicture);
    hintLayout->addWidget(hintText, 1);
    leftLayout->addWidget(hintPanel);

    auto* back = new QWidget(m_splitter);
    auto* backLayout = new QVBoxLayout(back);
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->setSpacing(0);
    auto* bar = new QWidget(back);
    bar->setFixedHeight(previewBarHeight);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(2, 2, 2, 2);
    m_pageSetup = previewButton(bar, "Page Setup...", 90);
    m_smaller = previewArrow(bar, TArrowDir::adLeft);
    // This caption only stands until UpdateButtons writes the queue's own percentage.
    m_scale = previewButton(bar, "75 %", 50);
    m_larger = previewArrow(bar, TArrowDir::adRight);
    m_prevPage = previewArrow(bar, TArrowDir::adLeft);
    m_pageNumber = previewButton(bar, "", 100);
    m_nextPage = previewArrow(bar, TArrowDir::adRight);
    m_onePage = previewButton(bar, "Fit on One Page", 100);
    for (PanelButtonWidget* widget : {m_pageSetup, m_smaller, m_scale, m_larger, m_prevPage,
                                      m_pageNumber, m_nextPage, m_onePage})
        barLayout->addWidget(widget);
    barLayout->addStretch();
    backLayout->addWidget(bar);
    m_client = new QWidget(back);
    // Moving the splitter changes this area without resizing the window, so its own resize events
    // are needed to keep the page fitted.
    m_client->installEventFilter(this);
    backLayout->addWidget(m_client, 1);
    m_page = new QWidget(m_client);
    m_page->setAutoFillBackground(true);
    QPalette white = m_page->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_page->setPalette(white);
    m_image = new QLabel(m_page);
    m_image->setScaledContents(true);
    m_bottom = new QWidget(back);
    m_bottom->setFixedHeight(previewBottomHeight);
    // The two buttons on this panel have no layout; FormResize places them whenever the panel
    // changes size.
    m_bottom->installEventFilter(this);
    m_printNow = previewButton(m_bottom, "Print Now", 90);
    m_later = previewButton(m_bottom, "Close (Print Later)", 120);
    backLayout->addWidget(m_bottom);
    m_splitter->addWidget(m_left);
    m_splitter->addWidget(back);
    m_splitter->setSizes({211, width() - 211});
    // Extra width goes to the page side when the window grows.
    m_splitter->setStretchFactor(1, 1);

    m_menu = new QMenu(this);
    QAction* deleteFromQueue = m_menu->addAction(QStringLiteral("Delete from Queue"));
    m_startOnNewPage = m_menu->addAction(QStringLiteral("Start on New Page"));
    m_startOnNewPage->setCheckable(true);
    m_menu->addSeparator();
    QAction* properties = m_menu->addAction(QStringLiteral("Properties..."));
    connect(deleteFromQueue, &QAction::triggered, this, [this] { DeleteItem(); });
    connect(m_startOnNewPage, &QAction::triggered, this, [this] { ToggleNewPage(); });
    connect(properties, &QAction::triggered, this, [this] { Properties(); });
    // The check mark is taken from the item just before the menu opens: triggering a checkable
    // action flips its mark by itself, and another item may have been selected since.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        m_startOnNewPage->setChecked(FSelItem != nullptr &&
                                     FSelItem->Position == TPrintPosition::ppNewPage);
    });

    m_properties->Button().OnClick = [this](TPanelButton&) { Properties(); };
    m_delete->Button().OnClick = [this](TPanelButton&) { DeleteItem(); };
    m_clearAll->Button().OnClick = [this](TPanelButton&) { ClearAll(); };
    m_pageSetup->Button().OnClick = [this](TPanelButton&) { PageSetup(); };
    m_smaller->Button().OnClick = [this](TPanelButton&) { Smaller(); };
    m_larger->Button().OnClick = [this](TPanelButton&) { Larger(); };
    m_prevPage->Button().OnClick = [this](TPanelButton&) { PrevPage(); };
    m_nextPage->Button().OnClick = [this](TPanelButton&) { NextPage(); };
    m_onePage->Button().OnClick = [this](TPanelButton&) { FitOnOnePage(); };
    m_printNow->Button().OnClick = [this](TPanelButton&) { PrintNow(); };
    m_later->Button().OnClick = [this](TPanelButton&) { PrintLater(); };

    // Defaults for the steps that need the user or the system. They are plain members, so they can
    // be replaced; PrintNow and PageSetup test theirs for being set before the call.
    ChoosePrinter = [this] {
        QPrintDialog dialog(&CurrentQtPrinter().Printer(), this);
        return dialog.exec() == QDialog::Accepted;
    };
    PrinterInstalled = [] { return QtPrinterDevice::SystemHasPrinter(); };
    ChoosePdfFile = [this] {
        QFileDialog dialog(this, QStringLiteral("Print to PDF"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QStringLiteral("PDF files (*.pdf)"));
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(QStringLiteral("Verdane Report.pdf"));
        // Keeps the preview from covering the file dialog. Changing a window flag hides the window
        // in Qt, hence the show after each change; each show also runs FormShow again.
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        show();
        const bool isChosen =
            dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        show();
        if (!isChosen) return false;
        const std::string file = dialog.selectedFiles().constFirst().toStdString();
        // The file has to reach the device that PrintNow is about to print on. If the queue's
        // printer is not a Qt device, the current Qt printer gets it instead.
        if (auto* device = dynamic_cast<QtPrinterDevice*>(&printer()))
            device->PrintToPdf(file);
        else
            CurrentQtPrinter().PrintToPdf(file);
        return true;
    };
    SetUpPrinter = [this] {
        QPageSetupDialog dialog(&CurrentQtPrinter().Printer(), this);
        dialog.exec();
    };
    RunDialog = [](QDialog& dialog) { return dialog.exec(); };
}

TfrmPrintPreview::~TfrmPrintPreview() = default;

void TfrmPrintPreview::ResetFirstPrint() {
    g_isFirstPrint = true;
}

TPanelButton& TfrmPrintPreview::btnProperties() const {
    return m_properties->Button();
}
TPanelButton& TfrmPrintPreview::btnDelete() const {
    return m_delete->Button();
}
TPanelButton& TfrmPrintPreview::btnClearAll() const {
    return m_clearAll->Button();
}
TPanelButton& TfrmPrintPreview::btnPageSetup() const {
    return m_pageSetup->Button();
}
TPanelButton& TfrmPrintPreview::btnSmaller() const {
    return m_smaller->Button();
}
TPanelButton& TfrmPrintPreview::btnScale() const {
    return m_scale->Button();
}
TPanelButton& TfrmPrintPreview::btnLarger() const {
    return m_larger->Button();
}
TPanelButton& TfrmPrintPreview::btnPrevPage() const {
    return m_prevPage->Button();
}
TPanelButton& TfrmPrintPreview::btnPageNum() const {
    return m_pageNumber->Button();
}
TPanelButton& TfrmPrintPreview::btnNextPage() const {
    return m_nextPage->Button();
}
TPanelButton& TfrmPrintPreview::btnOnePage() const {
    return m_onePage->Button();
}
TPanelButton& TfrmPrintPreview::btnPrintNow() const {
    return m_printNow->Button();
}
TPanelButton& TfrmPrintPreview::btnLater() const {
    return m_later->Button();
}

// Asked of the queue at each call and not kept, so the form follows whatever device the queue
// returns.
PrinterDevice& TfrmPrintPreview::printer() const {
    return FQueue.Printer();
}

void TfrmPrintPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmPrintPreview::closeEvent(QCloseEvent* event) {
    saveLayout();
    // The next show then loads the layout that was just saved.
    m_isLayoutRestored = false;
    QDialog::closeEvent(event);
}

void TfrmPrintPreview::saveLayout() {
    PersistedWidgetWindow window(*this);
    VerdanePersist().SaveForm(window, "Preview");
    PreviewLeftPane pane(*m_splitter);
    VerdanePersist().SavePanel(pane, "Preview");
}

void TfrmPrintPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

// The pages must be built again after any change of scale, order or position, and before ShowPage,
// which draws from the built pages.
void TfrmPrintPreview::repaginateAndBuild() {
    FQueue.Repaginate();
    FQueue.BuildPages();
}

void TfrmPrintPreview::FormShow() {
    if (!m_isLayoutRestored) {
        // Restored when the window shows, not when a print command runs FormShow again.
        m_isLayoutRestored = true;
        PersistedWidgetWindow window(*this);
        VerdanePersist().LoadForm(window, "Preview");
        PreviewLeftPane pane(*m_splitter);
        VerdanePersist().LoadPanel(pane, "Preview");
    }
    // The page panel gets its size first, because ShowPage renders an image of exactly that size.
    LayoutPagePanel();
    FOnePageScale = FQueue.EstablishOnePageScale();
    repaginateAndBuild();
    FillItemTree();
    ShowPage();
    UpdateButtons();
    m_later->setFocus();
}

void TfrmPrintPreview::LayoutPagePanel() {
    PrinterDevice& device = printer();
    const TRect rect = printing::PagePanelLayout(device.PageWidth(), device.PageHeight(),
                                                 m_client->width(), m_client->height());
    // An empty result leaves the panel and the image where they were.
    if (rect.Width() == 0 && rect.Height() == 0) return;
    m_page->setGeometry(rect.Left, rect.Top, rect.Width(), rect.Height());
    m_image->setGeometry(0, 0, rect.Width(), rect.Height());
}

void TfrmPrintPreview::ShowPage() {
    const int count = FQueue.Pages().Count();
    if (count == 0) {
        // With no pages the index is -1. The clamp below turns it into 0 as soon as there is a
        // page again.
        FPageNum = -1;
        m_image->hide();
        return;
    }
    // Callers may step past either end or keep an old index, as this brings it back into range:
    // with 3 pages, 3 becomes 2 and -1 becomes 0. The caption counts from 1, so index 2 reads
    // "Page 3 of 3".
    FPageNum = std::clamp(FPageNum, 0, count - 1);
    btnPageNum().SetCaption("  Page " + std::to_string(FPageNum + 1) + " of " +
                            std::to_string(count) + "  ");
    btnPrevPage().SetEnabled(FPageNum > 0);
    btnNextPage().SetEnabled(FPageNum < count - 1);
    // The page makes a detour through a file: its metafile is saved there and loaded into a fresh
    // picture, which is what gets drawn.
    const std::string file = FQueue.PageFileName();
    FQueue.Pages().GetPage(FPageNum).Metafile->SaveToFile(file);
    std::unique_ptr<Picture> shown = CreatePicture();
    shown->LoadFromFile(file);
    // At least one pixel each way, since a painter cannot work on an image without size.
    const QSize size = m_page->size().expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixmap is made from it.
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        canvas.drawPicture({0, 0, size.width(), size.height()}, *shown);
    }
    m_image->setPixmap(QPixmap::fromImage(image));
    m_image->setGeometry(0, 0, size.width(), size.height());
    m_image->show();
}

// Reads back the address that FillItemTree stored, or gives null for no node. The address is good
// only while the item is in the queue, so nodes must not outlast a removal.
printing::TPrintItem* TfrmPrintPreview::itemOf(const QTreeWidgetItem* node) const {
    if (node == nullptr) return nullptr;
    return reinterpret_cast<TPrintItem*>(node->data(0, Qt::UserRole).value<quintptr>());
}

void TfrmPrintPreview::FillItemTree() {
    // Deletes every node, so node pointers taken earlier, the drag's among them, are invalid from
    // here on.
    m_tree->clear();
    for (int i = 0; i < FQueue.Items().Count(); ++i) {
        TPrintItem& item = FQueue.Items().GetItem(i);
        auto* node = new QTreeWidgetItem(m_tree);
        node->setText(0, QString::fromStdString(item.FullCaption()));
        node->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&item)));
        node->setIcon(0, previewItemIcon(item.ImageIndex()));
        // Clearing the tree lost its selection; the selected item is found again by address,
        // wherever it now stands in the order.
        if (&item == FSelItem) m_tree->setCurrentItem(node);
    }
}

void TfrmPrintPreview::UpdateButtons() {
    // A tree can have a current item that is not selected, so both are tested.
    const bool isSelected = m_tree->currentItem() != nullptr && m_tree->currentItem()->isSelected();
    btnProperties().SetEnabled(isSelected);
    btnDelete().SetEnabled(isSelected);
    btnPrintNow().SetEnabled(FQueue.Pages().Count() > 0);
    btnClearAll().SetEnabled(FQueue.Items().Count() > 0);
    btnSmaller().SetEnabled(FQueue.Percent > previewMinScale);
    btnLarger().SetEnabled(FQueue.Percent < previewMaxScale);
    // Off while there is no positive one-page scale, or when that scale is already in force.
    btnOnePage().SetEnabled(FOnePageScale > 0 && FOnePageScale != FQueue.Percent);
    btnScale().SetCaption(FormatFloat("0 %", FQueue.Percent));
}

void TfrmPrintPreview::FormResize() {
    const int barWidth = m_bottom->width();
    const int printWidth = m_printNow->width();
    // Both buttons are placed from the right edge in widths of the print button. Being 24 high in
    // a bar of 40, they sit at y = 8.
    m_printNow->move(static_cast<int>(barWidth - 1.25 * printWidth),
                     (previewBottomHeight - m_printNow->height()) / 2);
    m_later->move(static_cast<int>(barWidth - 2.5 * printWidth),
                  (previewBottomHeight - m_later->height()) / 2);
    // Before the window is visible, only the buttons are placed; FormShow lays out and draws the
    // page later.
    if (!isVisible()) return;
    LayoutPagePanel();
    ShowPage();
}

// Follows a change to the selected item's position. The preview goes to the page where the item
// now starts, and only the current node gets a new caption and icon, because the order of the
// items has not changed.
void TfrmPrintPreview::relayout() {
    FOnePageScale = FQueue.EstablishOnePageScale();
    repaginateAndBuild();
    // StartsOnPage counts from 1 and FPageNum from 0: an item starting on page 3 gives index 2.
    FPageNum = FSelItem != nullptr ? FSelItem->StartsOnPage() - 1 : FPageNum;
    ShowPage();
    UpdateButtons();
    if (QTreeWidgetItem* node = m_tree->currentItem(); node != nullptr && FSelItem != nullptr) {
        node->setText(0, QString::fromStdString(FSelItem->FullCaption()));
        node->setIcon(0, previewItemIcon(FSelItem->ImageIndex()));
    }
}

void TfrmPrintPreview::NextPage() {
    // No check against the last page here; ShowPage limits the index.
    ++FPageNum;
    ShowPage();
    UpdateButtons();
}

void TfrmPrintPreview::PrevPage() {
    --FPageNum;
    ShowPage();
    UpdateButtons();
}

void TfrmPrintPreview::Smaller() {
    // FitOnOnePage can leave a percentage that is not a multiple of 5, so the limit matters: from
    // 22 a step down gives 20, not 17.
    FQueue.Percent = std::clamp(FQueue.Percent - 5, previewMinScale, previewMaxScale);
    repaginateAndBuild();
    ShowPage();
    UpdateButtons();
}

void TfrmPrintPreview::Larger() {
    // In the same way, a step up from 98 gives 100, not 103.
    FQueue.Percent = std::clamp(FQueue.Percent + 5, previewMinScale, previewMaxScale);
    repaginateAndBuild();
    ShowPage();
    UpdateButtons();
}

void TfrmPrintPreview::FitOnOnePage() {
    FQueue.Percent = FOnePageScale;
    repaginateAndBuild();
    ShowPage();
    UpdateButtons();
}

void TfrmPrintPreview::PageSetup() {
    if (SetUpPrinter) SetUpPrinter();
    // The setup dialog can change the paper, so everything derived from the page size is done
    // again: first the panel, then the one-page scale, then the pages.
    LayoutPagePanel();
    FOnePageScale = FQueue.EstablishOnePageScale();
    repaginateAndBuild();
    ShowPage();
    UpdateButtons();
}

// Runs after a click or a key in the tree. With no current node, the earlier selection and page
// stay as they are.
void TfrmPrintPreview::SelectItem() {
    if (TPrintItem* item = itemOf(m_tree->currentItem())) {
        FSelItem = item;
        FPageNum = item->StartsOnPage() - 1;
    }
    ShowPage();
    UpdateButtons();
}

void TfrmPrintPreview::DeleteItem() {
    if (FSelItem == nullptr) return;
    FQueue.Items().Delete(FSelItem);
    // The pointer must not outlive the removal, and FillItemTree compares it with the items that
    // are left.
    FSelItem = nullptr;
    FillItemTree();
    FOnePageScale = FQueue.EstablishOnePageScale();
    repaginateAndBuild();
    // FPageNum is not adjusted by hand: if the third of 3 pages disappears, the clamp in ShowPage
    // turns index 2 into 1.
    ShowPage();
    UpdateButtons();
    FQueue.Ready = true;
}

void TfrmPrintPreview::ClearAll() {
    // Until FillItemTree runs, the nodes still hold addresses of items that are no longer in the
    // queue, so itemOf must not be used in between.
    FQueue.Items().Clear();
    FPageNum = -1;
    FSelItem = nullptr;
    FOnePageScale = FQueue.EstablishOnePageScale();
    repaginateAndBuild();
    FillItemTree();
    ShowPage();
    UpdateButtons();
    FQueue.Ready = true;
}

void TfrmPrintPreview::ToggleNewPage() {
    if (FSelItem == nullptr) return;
    // Switching on replaces any other position, and switching off gives the default: an item that
    // started in a new column does not return to it after two toggles.
    FSelItem->Position = FSelItem->Position == TPrintPosition::ppNewPage
                             ? TPrintPosition::ppDefault
                             : TPrintPosition::ppNewPage;
    relayout();
}

void TfrmPrintPreview::Properties() {
    if (FSelItem == nullptr) return;
    TfrmPrintItemProperties dialog(*FSelItem, this);
    // Opens where the mouse was last pressed in the tree, in screen coordinates, even when the
    // command came from the button bar.
    dialog.move(FMousePt);
    RunDialog(dialog);
    // On cancel the page and the tree remain as they are, without a new pagination.
    if (!dialog.Cancelled()) relayout();
}

// Settles where to print, draws every page on the device, and only then empties the queue and
// closes. Backing out of a dialog returns before anything has been printed or removed.
void TfrmPrintPreview::PrintNow() {
    if (PrinterInstalled && !PrinterInstalled()) {
        // No printer to ask for: each print names its PDF file.
        if (!ChoosePdfFile || !ChoosePdfFile()) return;
    } else if (g_isFirstPrint) {
        g_isFirstPrint = false;
        // The window may be hidden when this runs; it is then not brought up by the flag changes,
        // which need a show only for a window that was visible.
        const bool wasShown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        if (wasShown) show();
        const bool isChosen = ChoosePrinter && ChoosePrinter();
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (wasShown) show();
        if (!isChosen) return;
    }
    PrinterDevice& device = printer();
    // Read after the dialogs, because the choice of printer can change the page size.
    const int pageWidth = device.PageWidth();
    const int pageHeight = device.PageHeight();
    device.SetTitle("Verdane Report");
    device.BeginDoc();
    try {
        for (int i = 0; i < FQueue.Pages().Count(); ++i) {
            // BeginDoc already provides the first page, so three pages take two calls of NewPage.
            if (i > 0) device.NewPage();
            device.PageCanvas().drawPicture({0, 0, pageWidth - 1, pageHeight - 1},
                                            *FQueue.Pages().GetPage(i).Metafile);
        }
    } catch (...) {
        // The document is ended even after a failure so that the device is not left in the middle
        // of a job. An std::exception from EndDoc is swallowed, and the bare throw passes on the
        // first one. The queue is still full then, as it is emptied further down.
        try {
            device.EndDoc();
        } catch (const std::exception&) {
            // The first failure is the one reported.
        }
        throw;
    }
    device.EndDoc();
    FQueue.Items().Clear();
    FQueue.Frames().Clear();
    FQueue.Pages().Clear();
    FQueue.ClearEMFFiles();
    FQueue.Ready = true;
    // The selected item has just left the queue with the others, so the pointer is dropped before
    // the window closes.
    FSelItem = nullptr;
    close();
}

void TfrmPrintPreview::PrintLater() {
    // The queue is not touched, so its items are still there for a later print; closing saves the
    // layout.
    close();
}

// ---- The item tree's mouse and keys ----

void TfrmPrintPreview::treePressed(const QPoint& at, Qt::MouseButton button, const QPoint& global) {
    // Kept for the context menu below and for the place of the properties dialog.
    FMousePt = global;
    QTreeWidgetItem* node = m_tree->itemAt(at);
    // A press beside the items keeps the earlier selection. For the right button the item is
    // selected here already, so the menu's commands apply to the item under the mouse.
    if (TPrintItem* item = itemOf(node)) {
        m_tree->setCurrentItem(node);
        FSelItem = item;
    }
    if (button == Qt::RightButton) {
        m_menu->popup(FMousePt);
    } else if (button == Qt::LeftButton) {
        // Only a possible drag so far; treeMoved turns it into a real one once the mouse has gone
        // far enough.
        FDragStarted = true;
        FDragStartX = at.x();
        FDragStartY = at.y();
        FDragNode = node;
        FDragObject = itemOf(node);
    }
}

void TfrmPrintPreview::treeMoved(const QPoint& at) {
    // From a press at x = 40, a move to 45 is still a click and a move to 46 starts the drag.
    if (FDragStarted && (std::abs(at.x() - FDragStartX) > previewDragDistance ||
                         std::abs(at.y() - FDragStartY) > previewDragDistance)) {
        FDragStarted = false;
        // A press on empty space has no item to carry, so it never becomes a drag.
        m_isDragging = FDragObject != nullptr;
    }
    if (!m_isDragging) return;
    QTreeWidgetItem* node = m_tree->itemAt(at);
    FDropNode = node;
    FDropObject = itemOf(node);
}

void TfrmPrintPreview::treeReleased(const QPoint& at) {
    FDragStarted = false;
    if (m_isDragging) {
        m_isDragging = false;
        // The target is looked up at the point of release, not taken from the last move.
        dropOn(m_tree->itemAt(at));
    }
    // dropOn may have refilled the tree and deleted these nodes, so no pointer is kept beyond the
    // release.
    FDragNode = nullptr;
    FDragObject = nullptr;
    FDropNode = nullptr;
    FDropObject = nullptr;
}

void TfrmPrintPreview::dropOn(QTreeWidgetItem* node) {
    TPrintItem* dropped = itemOf(node);
    // A release outside the items, or without a dragged one, changes nothing.
    if (dropped == nullptr || FDragObject == nullptr) return;
    FQueue.Items().Swap(FDragObject, dropped);
    repaginateAndBuild();
    // Shows the page where the item that was under the mouse starts after the exchange. From the
    // refill below, node is gone, while dropped is an item of the queue and not of the tree.
    FPageNum = dropped->StartsOnPage() - 1;
    ShowPage();
    FillItemTree();
    FOnePageScale = FQueue.EstablishOnePageScale();
    UpdateButtons();
}

// Returning true keeps an event from the watched widget, false lets it through. Resizes and keys
// are only observed; some mouse events are held back.
bool TfrmPrintPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize) {
        LayoutPagePanel();
        if (isVisible()) ShowPage();
        return false;
    }
    if (watched == m_bottom && event->type() == QEvent::Resize) {
        FormResize();
        return false;
    }
    // On release the tree has already handled the key press, so its current item is the new one
    // and the page can follow the arrow keys.
    if (watched == m_tree && event->type() == QEvent::KeyRelease) {
        SelectItem();
        return false;
    }
    if (watched != m_tree->viewport()) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            treePressed(press->position().toPoint(), press->button(),
                        press->globalPosition().toPoint());
            // The right press is held back since treePressed has done the selecting and opened the
            // menu; a left press goes on to the tree.
            return press->button() == Qt::RightButton;
        }
        case QEvent::MouseMove:
            treeMoved(static_cast<QMouseEvent*>(event)->position().toPoint());
            // During a drag the tree must not see the moves, or it would handle them as its own
            // selection.
            return m_isDragging;
        case QEvent::MouseButtonRelease: {
            // Read before treeReleased, which clears the flag. A plain click goes on to
            // SelectItem, while after a drag dropOn has already chosen the page.
            const bool wasDragging = m_isDragging;
            treeReleased(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (!wasDragging) SelectItem();
            return wasDragging;
        }
        default:
            return false;
    }
}

namespace {

// Initialised at program start for the sake of the registration, which lets a reset of the process
// state make the next print ask for a printer again. The value itself is not read.
[[maybe_unused]] const bool firstPrintResetRegistered =
    RegisterProcessStateReset("PrintPreview.FirstPrint", TfrmPrintPreview::ResetFirstPrint);

}  // namespace

}  // namespace verdane
