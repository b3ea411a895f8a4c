#pragma once

#include "screens/17-dialogs/FStockClasses.h"
#include "shell/MainDialogs.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace verdane {

class ReportGridWidget;

// The stock-class editor's window: the toolbar over the scheme list on the left and, on the
// right, the scheme's header, its dairy lines and the rule grid under the line's header with
// "Clear". It forwards the user's events to the plain half and then shows its state; the two
// lists' items are drawn through the plain half where it draws them by hand. ShowModal runs
// the plain half's FormShow, the dialog, then its FormClose.
class FrmStockClassesWidget : public QDialog, public TStockClassesDialog {
public:
    explicit FrmStockClassesWidget(TStockClassSchemeList& schemes, QWidget* parent = nullptr);
    ~FrmStockClassesWidget() override;

    TfrmStockClasses& Model() { return m_model; }

    void SetHelpHandler(HelpHandler handler) override { m_model.OnHelp = std::move(handler); }
    void ShowModal() override;
    bool AnyChanges() const override { return m_model.AnyChanges(); }

    // Shows the plain half's state: the lists (rebuilt after the plain half rebuilt them), the
    // selection, the headers, the panels and the commands' enabling.
    void showModel();

    QAction* btnAddScheme = nullptr;
    QAction* btnSelect = nullptr;
    QAction* btnDuplicate = nullptr;
    QAction* btnDelete = nullptr;
    QAction* btnExport = nullptr;
    QAction* btnImport = nullptr;
    QAction* btnHelp = nullptr;
    QMenu* mnuSchemes = nullptr;
    QAction* itmSelect = nullptr;
    QAction* itmAddScheme = nullptr;
    QAction* itmDuplicate = nullptr;
    QAction* itmDelete = nullptr;
    QAction* itmRename = nullptr;
    QAction* itmExport = nullptr;
    QTreeWidget* TreeViewSchemes = nullptr;
    QWidget* pnlScheme = nullptr;
    QLabel* lblScheme = nullptr;
    QTreeWidget* TreeViewLines = nullptr;
    QWidget* pnlRules = nullptr;
    QLabel* lblLine = nullptr;
    QPushButton* btnClear = nullptr;
    ReportGridWidget* grdRules = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildMenu();
    void itmRenameClick();
    void btnExportClick();
    void btnImportClick();
    // Runs a handler of the plain half and shows what follows.
    template <typename Handler>
    void forward(Handler handler);

    TfrmStockClasses m_model;
    int m_schemeBuilds = -1;
    int m_lineBuilds = -1;
};

}  // namespace verdane
