#pragma once

#include <QDialog>
#include <QPoint>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QRadioButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace verdane {

class PanelButtonWidget;
class PrinterDevice;
class TPanelButton;

namespace printing {
class TPrintInfo;
class TPrintItem;
}  // namespace printing

// The dialog that sets where a queued item starts.
class TfrmPrintItemProperties : public QDialog {
public:
    TfrmPrintItemProperties(printing::TPrintItem& AItem, QWidget* parent = nullptr);

    printing::TPrintItem& Item() const { return *FItem; }
    bool Cancelled() const { return FCancelled; }
    QRadioButton& edtCompact() const { return *m_compact; }
    QRadioButton& edtTogether() const { return *m_together; }
    QRadioButton& edtNewColumn() const { return *m_newColumn; }
    QRadioButton& edtNewPage() const { return *m_newPage; }
    // OK: the checked position goes into the item.
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    printing::TPrintItem* FItem;
    bool FCancelled = true;
    QRadioButton* m_compact;
    QRadioButton* m_together;
    QRadioButton* m_newColumn;
    QRadioButton* m_newPage;
};

// The print preview: the pages the print queue will print, the queued items to reorder, remove
// and place, the printed width, and printing the whole queue. Stays on top; shown again by each
// print command. The queue is not owned; the printer is the queue's.
class TfrmPrintPreview : public QDialog {
public:
    explicit TfrmPrintPreview(printing::TPrintInfo& AQueue, QWidget* parent = nullptr);
    ~TfrmPrintPreview() override;

    // The print dialog the first "Print Now" shows: true to print. The default shows the
    // system's print dialog for the current printer.
    std::function<bool()> ChoosePrinter;
    // Whether the system has a printer; without one every "Print Now" writes a PDF file instead.
    // The default asks the system.
    std::function<bool()> PrinterInstalled;
    // Without a printer: the save dialog that names the PDF file and makes the process's printer
    // write to it; true to print. The default shows it.
    std::function<bool()> ChoosePdfFile;
    // The printer-setup dialog of "Page Setup...".
    std::function<void()> SetUpPrinter;
    // Runs a modal dialog (the item properties): its result.
    std::function<int(QDialog&)> RunDialog;
    // Makes the next "Print Now" ask again, as after the program starts (tests).
    static void ResetFirstPrint();

    // The preview's steps and commands.
    void FormShow();
    void LayoutPagePanel();
    void ShowPage();
    void FillItemTree();
    void UpdateButtons();
    void FormResize();
    void NextPage();
    void PrevPage();
    void Smaller();
    void Larger();
    void FitOnOnePage();
    void PageSetup();
    void SelectItem();
    void DeleteItem();
    void ClearAll();
    void ToggleNewPage();
    void Properties();
    void PrintNow();
    void PrintLater();

    int PageNum() const { return FPageNum; }
    int OnePageScale() const { return FOnePageScale; }
    printing::TPrintItem* SelItem() const { return FSelItem; }
    QTreeWidget& TreeView1() const { return *m_tree; }
    QWidget& pnlClient() const { return *m_client; }
    QWidget& pnlPage() const { return *m_page; }
    QLabel& Image1() const { return *m_image; }
    QSplitter& Splitter1() const { return *m_splitter; }
    QWidget& pnlLeft() const { return *m_left; }
    QMenu& mnuPrintItem() const { return *m_menu; }
    QAction& StartOnNewPage() const { return *m_startOnNewPage; }
    TPanelButton& btnProperties() const;
    TPanelButton& btnDelete() const;
    TPanelButton& btnClearAll() const;
    TPanelButton& btnPageSetup() const;
    TPanelButton& btnSmaller() const;
    TPanelButton& btnScale() const;
    TPanelButton& btnLarger() const;
    TPanelButton& btnPrevPage() const;
    TPanelButton& btnPageNum() const;
    TPanelButton& btnNextPage() const;
    TPanelButton& btnOnePage() const;
    TPanelButton& btnPrintNow() const;
    TPanelButton& btnLater() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PrinterDevice& printer() const;
    void relayout();
    void repaginateAndBuild();
    void treePressed(const QPoint& at, Qt::MouseButton button, const QPoint& global);
    void treeMoved(const QPoint& at);
    void treeReleased(const QPoint& at);
    void dropOn(QTreeWidgetItem* node);
    void saveLayout();
    printing::TPrintItem* itemOf(const QTreeWidgetItem* node) const;

    printing::TPrintInfo& FQueue;
    int FPageNum = 0;
    int FOnePageScale = 0;
    bool FDragStarted = false;
    bool m_isDragging = false;
    int FDragStartX = 0;
    int FDragStartY = 0;
    QTreeWidgetItem* FDragNode = nullptr;
    printing::TPrintItem* FDragObject = nullptr;
    QTreeWidgetItem* FDropNode = nullptr;
    printing::TPrintItem* FDropObject = nullptr;
    printing::TPrintItem* FSelItem = nullptr;
    QPoint FMousePt;
    bool m_isLayoutRestored = false;

    QSplitter* m_splitter;
    QWidget* m_left;
    QTreeWidget* m_tree;
    QWidget* m_client;
    QWidget* m_page;
    QLabel* m_image;
    QWidget* m_bottom;
    QMenu* m_menu;
    QAction* m_startOnNewPage;
    PanelButtonWidget* m_properties;
    PanelButtonWidget* m_delete;
    PanelButtonWidget* m_clearAll;
    PanelButtonWidget* m_pageSetup;
    PanelButtonWidget* m_smaller;
    PanelButtonWidget* m_scale;
    PanelButtonWidget* m_larger;
    PanelButtonWidget* m_prevPage;
    PanelButtonWidget* m_pageNumber;
    PanelButtonWidget* m_nextPage;
    PanelButtonWidget* m_onePage;
    PanelButtonWidget* m_printNow;
    PanelButtonWidget* m_later;
};

}  // namespace verdane
