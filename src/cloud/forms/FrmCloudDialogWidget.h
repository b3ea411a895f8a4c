#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTimer;
class QWidget;

namespace verdane {

class MenuPanelWidget;
class TCloudModel;
class TFarmData;
class TfrmCloudDialog;

// The cloud dialog's window: a frameless modal dialog with the banner strip, the farm, file and
// details columns between splitters, and the bottom bar, over the plain dialog (not owned). The
// lists are menu panels fed from the dialog's rows; the window owns the resync and help timers
// and forwards every user action to the dialog. Its place is kept under "CloudOpen".
class FrmCloudDialogWidget : public QDialog {
public:
    explicit FrmCloudDialogWidget(TfrmCloudDialog& dialog, QWidget* parent = nullptr);
    ~FrmCloudDialogWidget() override;

    TfrmCloudDialog& Dialog() const { return m_dialog; }
    MenuPanelWidget& FarmList() const { return *m_farms; }
    MenuPanelWidget& FileList() const { return *m_files; }
    QTimer& RefreshTimer() const { return *m_refreshTimer; }
    QPushButton& OKButton() const { return *m_btnOK; }
    QPushButton& ModelButton() const { return *m_btnModel; }
    QWidget& BannerStrip() const { return *m_banner; }

    // A click on the banner: its address opens in the system's browser, only for http and https.
    void BannerClick();
    static bool IsOpenableAddress(const std::string& address);

    void done(int result) override;

    // The farm ('A'), folder ('F') or file ('M') menu as its button pops it up, or the
    // folder-and-file menu ('B') of the file list's right click: the dialog's items after its
    // popup.
    std::unique_ptr<QMenu> BuildMenu(char which);

    // The selection form over the root's cloud state, modal; the chosen model (its file in the
    // cache), none when cancelled. With synchroniseFirst the cloud state is synchronised before.
    static TCloudModel* SelectModel(TFarmData& farms, QWidget* parent, bool synchroniseFirst);
    // Whether the selection form can offer a file: online (a synchronisation may bring some),
    // or the mirror holds one. Offline with an empty mirror it would end at a disabled Select.
    static bool SelectionOffersAFile(TFarmData& farms);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Runs a command with the window's input box and forms answering its questions, then
    // shows the dialog's new state.
    void runCommand(const std::function<void()>& command);
    // A file row is pressed and may become a drag.
    bool isFileDragPending() const;
    void showMenu(char which, QWidget& under);
    void buildBanner();
    void fillFarmPanel();
    void fillFilePanel();
    void refresh();
    void layoutColumns();
    void farmSelectionChanged();
    void fileSelectionChanged();

    TfrmCloudDialog& m_dialog;
    QWidget* m_banner = nullptr;
    QLabel* m_bannerImage = nullptr;
    QSplitter* m_splitter = nullptr;
    QWidget* m_left = nullptr;
    QWidget* m_client = nullptr;
    QWidget* m_right = nullptr;
    QLabel* m_pnlFarmHdr = nullptr;
    QLabel* m_pnlModelHdr = nullptr;
    QLabel* m_pnlFileHdr = nullptr;
    QPushButton* m_btnFarm = nullptr;
    QPushButton* m_btnHideInactive = nullptr;
    QPushButton* m_btnNewFarm = nullptr;
    QLineEdit* m_edtFilter = nullptr;
    QPushButton* m_btnClearSearch1 = nullptr;
    QPushButton* m_btnNewModel = nullptr;
    QLineEdit* m_edtFilter2 = nullptr;
    QPushButton* m_btnClearSearch2 = nullptr;
    QPushButton* m_btnFolder = nullptr;
    QPushButton* m_btnModel = nullptr;
    MenuPanelWidget* m_farms = nullptr;
    MenuPanelWidget* m_files = nullptr;
    QLabel* m_lblHelpNewFarm = nullptr;
    QWidget* m_pnlInfo = nullptr;
    QLabel* m_lblModified = nullptr;
    QLabel* m_lblModifiedBy = nullptr;
    QLabel* m_lblLock = nullptr;
    QLabel* m_lblRole = nullptr;
    QLabel* m_lblPriceCode = nullptr;
    QWidget* m_pnlMonitoring = nullptr;
    QLabel* m_lblMonth = nullptr;
    QLabel* m_lblStatus = nullptr;
    QPushButton* m_btnUpdateStatus = nullptr;
    QWidget* m_pnlNewModel = nullptr;
    QLineEdit* m_edtModelName = nullptr;
    QWidget* m_pnlComment = nullptr;
    QLabel* m_lblCommentHdr = nullptr;
    QPlainTextEdit* m_mmoComment = nullptr;
    QWidget* m_pnlSaveWarning = nullptr;
    QLabel* m_lblFileName1 = nullptr;
    QLabel* m_lblFileName2 = nullptr;
    QLabel* m_lblTestDatabase = nullptr;
    QPushButton* m_btnReload = nullptr;
    QLabel* m_pnlHint = nullptr;
    QPushButton* m_btnHelp = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QTimer* m_refreshTimer = nullptr;
    QTimer* m_helpTimer = nullptr;
    bool m_isFilling = false;
    bool m_isClosing = false;
};

}  // namespace verdane
