#pragma once

#include "screens/17-dialogs/FModify.h"
#include "shell/MainDialogs.h"

#include <QDialog>
#include <QThread>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QSplitter;
class QWidget;

namespace verdane {

class Canvas;
class InterfaceThreadDispatch;
class TLegendPanel;
class TPlotPanel;

// Runs a tool's thread body on a thread of its own and hands its events to the interface thread
// as events of its own (HandedCall), each ordered for the thread sanitizer from the sender to the
// work. An exception that leaves the body ends it as an ordinary end.
class ModifyQtThreadHost final : public QObject, public TModifyThreadHost {
public:
    explicit ModifyQtThreadHost(QObject* parent = nullptr);
    ~ModifyQtThreadHost() override;
    void Start(std::function<void()> body, std::function<void()> ended) override;
    void Deliver(std::function<void()> work) override;
    void WaitUntilEnded() override;
    bool Ended() const { return m_ended; }

protected:
    void customEvent(QEvent* event) override;

private:
    // Runs the work on this object's thread; wait: the caller blocks until it has run.
    void post(std::function<void()> work, bool wait);

    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<InterfaceThreadDispatch> m_dispatch;
    std::function<void()> m_endedWork;
    bool m_started = false;
    bool m_ended = false;
};

// The window of an auto-adjust tool: the tick list, the progress bar, the plot and legend of the
// highlighted object and the bottom panel with Go, OK and Cancel, over the tool's plain dialog.
class FrmModifyWidget final : public QDialog {
public:
    FrmModifyWidget(TfrmModify& model, QWidget* parent);
    ~FrmModifyWidget() override;

    // The model's state shown again.
    void SyncList();
    void SyncPlot();
    void SyncButtons();
    ModifyQtThreadHost& Host() { return *m_host; }
    TPlotPanel& PlotPanel() const { return *PlotPanel1; }
    TfrmModify& Model() const { return m_model; }
    // The help text as shown.
    const QLabel& HelpLabel() const { return *LabelHelp; }
    // The bottom panel, where a tool may place a field of its own left of Go.
    QWidget& BottomPanel() const { return *Panel1; }
    // Runs after the buttons were shown again.
    std::function<void()> OnSyncButtons;
    // Saves the layout, then closes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void listChanged();
    void placeButtons();
    void paintPlot(Canvas& canvas);

    TfrmModify& m_model;
    ModifyQtThreadHost* m_host;
    QSplitter* m_splitter = nullptr;
    QListWidget* ListView1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QWidget* m_plotSide = nullptr;
    TPlotPanel* PlotPanel1 = nullptr;
    TLegendPanel* LegendPanel1 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* LabelHelp = nullptr;
    QPushButton* btnGo = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    bool m_syncing = false;
    bool m_shown = false;
};

// A tool's plain dialog with its window: what the main window's Modify menu makes.
template <class TTool>
class TModifyToolDialog final : public TTool, public TModifyDialog {
public:
    explicit TModifyToolDialog(QWidget* parent) : m_widget(*this, parent) {
        this->SetThreadHost(&m_widget.Host());
    }
    void SetPlan(TPlan* plan) override { this->Plan = plan; }
    void Execute() override { TTool::Execute(); }
    FrmModifyWidget& Widget() { return m_widget; }

protected:
    void ShowModal() override {
        this->FormShow();
        m_widget.exec();
    }
    void Close() override { m_widget.done(QDialog::Accepted); }
    void RepaintPlot() override { m_widget.SyncPlot(); }
    void RepaintList() override { m_widget.SyncList(); }

private:
    FrmModifyWidget m_widget;
};

}  // namespace verdane
