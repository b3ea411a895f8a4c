/*
 * Shows a modify calculation in a dialog with a check list, a plot and buttons, and provides the
 * thread host that runs long work beside it. User actions are passed to m_model, and the window is
 * then redrawn from it: SyncList leads to SyncPlot, which leads to SyncButtons. The thread host
 * runs a body on a worker and brings calls back to its own thread as events, the last of them
 * reporting the end. Window and pane layout are loaded at the first show and saved in done, which
 * both accept and reject reach.
 */
#include "screens/17-dialogs/qt/FrmModifyDialog.h"

#include "Common/VerdanePersist.h"
#include "controls/LegendPanel.h"
#include "controls/PlotPanel.h"
#include "platform/rtl/InterfaceThread.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/ThreadOrder.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLegend.h"
#include "screens/17-dialogs/FModify.h"
#include "screens/17-dialogs/FModifyLwt.h"
#include "screens/17-dialogs/qt/PersistedDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

namespace verdane {

namespace {

// TColor has red in its lowest byte.
constexpr TColor ModifyRed = 0x0000FF;
constexpr int ModifyPanelHeight = 49;
constexpr int ModifyLegendHeight = 34;
constexpr int ModifyButtonWidth = 70;
constexpr int ModifyButtonHeight = 26;
// Distances from the panel's right edge to a button's left edge. Go, 70 wide, ends 82 from the
// edge and Cancel begins at 78, a gap of 4; Cancel ends 8 short of the edge.
constexpr int ModifyGoFromRight = 152;
constexpr int ModifyCancelFromRight = 78;

// Registered during static initialisation. The parent is whatever window is active when the dialog
// is created, not when this runs.
[[maybe_unused]] const bool modifyLwtRegistered = [] {
    MainDialogs().ModifyLwt = []() -> std::unique_ptr<TModifyDialog> {
        return std::make_unique<TModifyToolDialog<TfrmModifyLwt>>(QApplication::activeWindow());
    };
    return true;
}();

QString modifyText(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The width of the list, the splitter's first pane, kept as a left-aligned panel.
class ModifyListPane final : public PersistedPanel {
public:
    explicit ModifyListPane(QSplitter& splitter) : m_splitter(splitter) {}
    PanelAlign align() const override { return PanelAlign::Left; }
    int width() const override { return m_splitter.sizes().value(0); }
    int height() const override { return 0; }
    // Keeps the sum of the two panes, so that QSplitter has no missing or extra space to share out
    // and the list gets the width asked for. From 150 and 350, a width of 200 gives 200 and 300; a
    // stored 600 is cut to 500 and leaves the plot 0.
    void setWidth(int width) override {
        QList<int> sizes = m_splitter.sizes();
        if (sizes.size() < 2) return;
        const int total = sizes[0] + sizes[1];
        sizes[0] = std::min(width, total);
        sizes[1] = total - sizes[0];
        m_splitter.setSizes(sizes);
    }
    void setHeight(int) override {}

private:
    QSplitter& m_splitter;
};

}  // namespace

// Thread host ---------------------------------------------------------------------------------

namespace {

// The end of a call a waiting sender waits for, told through a mutex and a condition (which the
// thread sanitizer sees, unlike Qt's own waits).
struct CallDone {
    std::mutex lock;
    std::condition_variable changed;
    bool done = false;
    void finish() {
        {
            // The flag changes under the lock, so a waiter cannot test it, find it false and then
            // sleep through the notification.
            const std::lock_guard<std::mutex> hold(lock);
            done = true;
        }
        changed.notify_all();
    }
    void await() {
        std::unique_lock<std::mutex> hold(lock);
        // The predicate covers both a spurious wake-up and a finish that came before the wait
        // began.
        changed.wait(hold, [this] { return done; });
    }
};

// A registered type lies in Qt's user range, which is what makes QObject::event pass it to
// customEvent.
const QEvent::Type HandedCallType = static_cast<QEvent::Type>(QEvent::registerEventType());

// A call handed to the host's thread as an event of our own: it is made, with the work it
// carries, before the sender marks the hand-over, and the host takes the hand-over before it
// reads any of it, so that what the sender wrote is ordered before what the work does. (Qt's
// queued calls make their functor's event inside Qt, after any mark the sender could set, and the
// queue's lock is Qt's own, which the sanitizer does not see.) A call never run (its receiver
// went first) still ends its sender's wait.
class HandedCall final : public QEvent {
public:
    HandedCall(std::function<void()> work, std::shared_ptr<CallDone> done)
        : QEvent(HandedCallType), m_work(std::move(work)), m_done(std::move(done)) {}
    ~HandedCall() override {
        // Needed here too: a call dropped from the queue is destroyed without having gone through
        // customEvent, and the members are read next.
        TakeHandOver(static_cast<QEvent*>(this));
        if (m_done && !m_ran) m_done->finish();
    }
    HandedCall(const HandedCall&) = delete;
    HandedCall& operator=(const HandedCall&) = delete;

    void run() {
        // Tells the destructor that run sees to the waiting sender, so that it does not finish the
        // call a second time.
        m_ran = true;
        m_work();
        if (m_done) m_done->finish();
    }

private:
    std::function<void()> m_work;
    std::shared_ptr<CallDone> m_done;
    bool m_ran = false;
};

}  // namespace

ModifyQtThreadHost::ModifyQtThreadHost(QObject* parent) : QObject(parent) {}

ModifyQtThreadHost::~ModifyQtThreadHost() {
    // Destroying a QThread that still runs is fatal in Qt, so this blocks until the worker has
    // returned.
    if (m_thread) m_thread->wait();
}

// Queues work for the host's thread and, with wait, blocks the sender until the work has run or
// been dropped. A waiting post must come from another thread: on the host's own it would block the
// very loop that has to run the call.
void ModifyQtThreadHost::post(std::function<void()> work, bool wait) {
    // Shared between sender and event, as either may let go first: the waiter can wake and return
    // while finish is still notifying.
    const std::shared_ptr<CallDone> done = wait ? std::make_shared<CallDone>() : nullptr;
    auto* call = new HandedCall(std::move(work), done);
    // Marked before posting, since after postEvent the host may already have run and freed the
    // call. The cast yields the same QEvent pointer that customEvent receives.
    MarkHandOver(static_cast<QEvent*>(call));
    // From here the call is the host thread's, which frees it.
    QCoreApplication::postEvent(this, call);
    if (done) done->await();
}

void ModifyQtThreadHost::customEvent(QEvent* event) {
    // Taken before the event is read at all: a call's event was written by its sender's thread.
    TakeHandOver(event);
    if (event->type() != HandedCallType) {
        QObject::customEvent(event);
        return;
    }
    // The type check above makes this cast valid. Qt deletes the event after the handler returns,
    // which runs the destructor of HandedCall.
    static_cast<HandedCall&>(*event).run();
}

// Runs body on a new thread and ended on the host's thread once that thread has finished. An
// earlier run must have ended before the next Start, because resetting m_thread destroys the
// previous QThread. The dispatch is in place before the worker starts, so its first message
// already finds it.
void ModifyQtThreadHost::Start(std::function<void()> body, std::function<void()> ended) {
    m_ended = false;
    m_started = true;
    m_endedWork = std::move(ended);
    // While the worker runs, its messages, warnings and questions are shown by this thread; a
    // waiting worker goes on only once the work is done.
    m_dispatch = std::make_unique<InterfaceThreadDispatch>(
        [this](std::function<void()> work, bool wait) { post(std::move(work), wait); });
    m_thread.reset(QThread::create([this, body = std::move(body)] {
        try {
            body();
        } catch (...) {
            // The end is reported as an ordinary end; the dialog shows whether the farm is
            // feasible.
        }
        // Posted without waiting, because the handler joins this thread: if the worker waited for
        // the handler, each would wait for the other.
        post(
            [this] {
                // The worker may still be on its way out when this runs. Joining it first means
                // that nothing on it can use the dispatch removed next.
                if (m_thread) m_thread->wait();
                m_dispatch.reset();
                // Set before the callback, so that a WaitUntilEnded reached from inside it returns
                // at once.
                m_ended = true;
                if (m_endedWork) m_endedWork();
            },
            false);
    }));
    m_thread->start();
}

// Runs the work at once on the host's thread, and queues it from any other. Qt keeps events of
// equal priority in order, so what the worker delivers is run before the end is reported.
void ModifyQtThreadHost::Deliver(std::function<void()> work) {
    if (QThread::currentThread() == thread())
        work();
    else
        post(std::move(work), false);
}

// Waits by processing events, not by joining: m_ended is set by a posted call, and the worker may
// itself be waiting for a call that this thread must run. User input is processed as well, so
// clicks and closes can arrive during the wait. Returns at once if nothing was started.
void ModifyQtThreadHost::WaitUntilEnded() {
    if (!m_started) return;
    while (!m_ended) {
        QEventLoop loop;
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
}

// Window --------------------------------------------------------------------------------------

FrmModifyWidget::FrmModifyWidget(TfrmModify& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_host(new ModifyQtThreadHost(this)) {
    resize(TfrmModify::ClientWidth, TfrmModify::ClientHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    auto* listSide = new QWidget(m_splitter);
    auto* listLayout = new QVBoxLayout(listSide);
    listLayout->setContentsMargins(0, 0, 0, 0);
    ListView1 = new QListWidget(listSide);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ProgressBar1 = new QProgressBar(listSide);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setVisible(false);
    listLayout->addWidget(ListView1);
    listLayout->addWidget(ProgressBar1);
    m_plotSide = new QWidget(m_splitter);
    auto* plotLayout = new QVBoxLayout(m_plotSide);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    PlotPanel1 = new TPlotPanel(m_plotSide);
    PlotPanel1->setColor(clBtnFace);
    LegendPanel1 = new TLegendPanel(m_plotSide);
    LegendPanel1->setFixedHeight(ModifyLegendHeight);
    plotLayout->addWidget(PlotPanel1, 1);
    plotLayout->addWidget(LegendPanel1);
    m_splitter->addWidget(listSide);
    m_splitter->addWidget(m_plotSide);
    m_splitter->setSizes({TfrmModify::ListWidth, TfrmModify::ClientWidth - TfrmModify::ListWidth});
    outer->addWidget(m_splitter, 1);
    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(ModifyPanelHeight);
    LabelHelp = new QLabel(Panel1);
    LabelHelp->setWordWrap(true);
    LabelHelp->setGeometry(48, 4, 245, ModifyPanelHeight - 8);
    btnGo = new QPushButton(QStringLiteral("Go"), Panel1);
    btnGo->setDefault(true);
    btnOK = new QPushButton(QStringLiteral("OK"), Panel1);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), Panel1);
    for (QPushButton* button : {btnGo, btnOK, btnCancel})
        button->resize(ModifyButtonWidth, ModifyButtonHeight);
    outer->addWidget(Panel1);
    outer->addWidget(new QStatusBar(this));

    // Axis settings that do not depend on the model; captions, the plotted days and the right axis
    // follow at the first show.
    TPlotFrame& plot = PlotPanel1->Plot();
    plot.SetColorGrid(clGray);
    plot.SetColorPlot(clWhite);
    plot.SetSolidGrids(false);
    TPlotAxis& left = plot.AxisLeft();
    left.SetMinValue(0);
    left.SetMaxValue(120);
    left.SetAutoLabel(false);
    left.SetLabelSpace(20);
    left.SetShowGrid(true);
    TPlotAxis& right = plot.AxisRight();
    right.SetShowCaptions(false);
    right.SetShowLabels(false);
    right.SetShowTickMarks(false);
    TPlotAxis& top = plot.AxisTop();
    top.SetShowLabels(false);
    top.SetShowTickMarks(false);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetTrueMonths(true);
    bottom.SetShowGrid(true);
    bottom.SetAutoGrid(true);
    PlotPanel1->OnPaint = [this](TPlotPanel&, Canvas& canvas, const TRect&) { paintPlot(canvas); };

    // SyncList changes items and the current row itself, which emits these same signals. Without
    // the m_syncing test each refresh would start another through listChanged.
    connect(ListView1, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        if (!m_syncing) listChanged();
    });
    connect(ListView1, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_syncing) listChanged();
    });
    connect(ListView1, &QListWidget::customContextMenuRequested, this, [this](const QPoint&) {
        m_model.PopupMenu1Popup();
        SyncList();
    });
    connect(btnGo, &QPushButton::clicked, this, [this] {
        m_model.btnGoClick();
        SyncButtons();
    });
    // OK and Cancel just tell the model; neither handler closes the window itself.
    connect(btnOK, &QPushButton::clicked, this, [this] { m_model.btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { m_model.btnCancelClick(); });
}

FrmModifyWidget::~FrmModifyWidget() = default;

void FrmModifyWidget::showEvent(QShowEvent* event) {
    // Once per dialog: a later show must not undo the user's sizes. The model is read here and not
    // in the constructor, so what is set on it in between still counts.
    if (!m_shown) {
        m_shown = true;
        PersistedDialog layout(*this);
        // The window comes before the pane, whose width is capped at the splitter's total and so
        // depends on the window's size.
        VerdanePersist().LoadForm(layout, TfrmModify::LayoutName);
        ModifyListPane pane(*m_splitter);
        VerdanePersist().LoadPanel(pane, TfrmModify::LayoutName);
        TPlotFrame& plot = PlotPanel1->Plot();
        plot.SetAspectRatio(1.618f);
        plot.AxisLeft().SetCaption1(m_model.YAxisLabel1());
        if (m_model.RightAxisVisible) {
            TPlotAxis& right = plot.AxisRight();
            right.SetShowCaptions(true);
            right.SetShowLabels(true);
            right.SetShowTickMarks(true);
            right.SetMinValue(0);
            right.SetMaxValue(20);
            right.SetAutoLabel(false);
            right.SetLabelSpace(4);
            right.SetCaption1(m_model.YAxisLabel2());
        }
        TPlotAxis& bottom = plot.AxisBottom();
        bottom.SetStartMonth(m_model.PlotStartMonth());
        bottom.SetMinValue(0);
        bottom.SetMaxValue(static_cast<float>(m_model.PlotDays()));
        bottom.SetCaption1(m_model.BottomCaption());
        setWindowTitle(modifyText(m_model.Caption));
    }
    SyncList();
    SyncButtons();
    QDialog::showEvent(event);
}

void FrmModifyWidget::closeEvent(QCloseEvent* event) {
    // QDialog::closeEvent goes on to call reject on a visible dialog, so a close by the window's
    // frame asks FormCloseQuery twice, and the query has to bear that.
    if (!m_model.FormCloseQuery()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape comes here without a close event, so the model has to be asked here as well.
void FrmModifyWidget::reject() {
    if (m_model.FormCloseQuery()) QDialog::reject();
}

// The layout is saved before the base class hides the window, whether the dialog was accepted or
// rejected.
void FrmModifyWidget::done(int result) {
    PersistedDialog layout(*this);
    VerdanePersist().SaveForm(layout, TfrmModify::LayoutName);
    ModifyListPane pane(*m_splitter);
    VerdanePersist().SavePanel(pane, TfrmModify::LayoutName);
    QDialog::done(result);
}

void FrmModifyWidget::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeButtons();
}

// The buttons stand in no layout, so they are moved by hand on each resize. In a panel 500 wide,
// Go and OK go to 348 and Cancel to 422, all at top (49 - 26) / 2 = 11. Go and OK share one place;
// the model's visibility flags decide which is seen.
void FrmModifyWidget::placeButtons() {
    const int right = Panel1->width();
    const int top = (ModifyPanelHeight - ModifyButtonHeight) / 2;
    btnGo->move(right - ModifyGoFromRight, top);
    btnOK->move(right - ModifyGoFromRight, top);
    btnCancel->move(right - ModifyCancelFromRight, top);
}

// Takes the check marks and the current row into the model before ListView1Click, which can then
// act on both. The list is written back afterwards, so that the window shows what the model made
// of the change. With no current row, ItemIndex becomes -1.
void FrmModifyWidget::listChanged() {
    for (int i = 0; i < ListView1->count() && i < static_cast<int>(m_model.ListView1.size()); ++i)
        m_model.ListView1[static_cast<std::size_t>(i)].Checked =
            ListView1->item(i)->checkState() == Qt::Checked;
    m_model.ItemIndex = ListView1->currentRow();
    m_model.ListView1Click();
    SyncList();
    SyncButtons();
}

void FrmModifyWidget::SyncList() {
    m_syncing = true;
    const bool frozen = m_model.State() != TModifyState::Ready;
    const int rows = static_cast<int>(m_model.ListView1.size());
    // Rows are rebuilt when their number differs, which is also when captions are set. Otherwise
    // the items stay, and with them the selection and scroll position.
    if (ListView1->count() != rows) {
        ListView1->clear();
        for (const TModifyListRow& row : m_model.ListView1)
            ListView1->addItem(modifyText(row.Caption));
    }
    for (int i = 0; i < rows; ++i) {
        QListWidgetItem* item = ListView1->item(i);
        const TModifyListRow& row = m_model.ListView1[static_cast<std::size_t>(i)];
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        // Outside the Ready state the boxes remain visible and rows can still be selected for the
        // plot, but the user cannot change a check mark.
        if (!frozen) flags |= Qt::ItemIsUserCheckable;
        item->setFlags(flags);
        item->setCheckState(row.Checked ? Qt::Checked : Qt::Unchecked);
    }
    if (ListView1->currentRow() != m_model.ItemIndex) ListView1->setCurrentRow(m_model.ItemIndex);
    // Cleared before the plot is refreshed, as nothing from there on writes to the list.
    m_syncing = false;
    SyncPlot();
}

void FrmModifyWidget::SyncButtons() {
    LabelHelp->setText(modifyText(m_model.LabelHelp));
    btnGo->setEnabled(m_model.btnGoEnabled);
    btnGo->setVisible(m_model.btnGoVisible);
    btnOK->setVisible(m_model.btnOKVisible);
    btnCancel->setVisible(m_model.btnCancelVisible);
    ProgressBar1->setVisible(m_model.ProgressBarVisible);
    ProgressBar1->setValue(m_model.ProgressBarPosition);
    // An optional hook, called after the standard controls are set so that it can adjust them.
    if (OnSyncButtons) OnSyncButtons();
    TPlotLegend& legend = LegendPanel1->Legend();
    // The legend is built anew each time; without the clearing, every refresh would append its
    // entries again.
    legend.Clear();
    for (const auto& [caption, red] : m_model.Legend)
        legend.Add(caption, red ? ModifyRed : clBlack);
    LegendPanel1->update();
    placeButtons();
}

void FrmModifyWidget::SyncPlot() {
    m_plotSide->setVisible(m_model.PlotVisible);
    PlotPanel1->Plot().AxisTop().SetCaption1(m_model.TopAxisCaption);
    // Before the paint: the frame paints its axes before the curves are drawn, so a range set
    // while drawing them would label the axis only from the next paint on.
    if (m_model.Selected()) PlotPanel1->Plot().AxisLeft().SetMaxValue(m_model.LeftAxisMax());
    SyncButtons();
    PlotPanel1->update();
}

void FrmModifyWidget::paintPlot(Canvas& canvas) {
    // Without a selection the frame stays empty, and SyncPlot leaves the left axis at its last
    // maximum.
    if (!m_model.Selected()) return;
    TPlotFrame& plot = PlotPanel1->Plot();
    // Half a millimetre in pixels, but at least one: 3.78 pixels per millimetre give 1.89, rounded
    // to 2, while 0.8 would round to 0 and is raised to 1.
    const int width =
        std::max(1, static_cast<int>(Round(0.5 * static_cast<double>(plot.PixelsPerMm()))));
    for (const TModifyPlotCurve& curve : m_model.PlotCurves()) {
        // Axis 1 means the left axis with a solid, thicker line; any other value means the right
        // axis with a thin dotted one. The colour is independent of this and tells after (red)
        // from before (black).
        const TPlotAxis& axis = curve.Axis == 1 ? plot.AxisLeft() : plot.AxisRight();
        canvas.pen().Color = plot.ProcessColor(curve.After ? ModifyRed : clBlack);
        canvas.pen().Style = curve.Axis == 1 ? PenStyle::Solid : PenStyle::Dot;
        canvas.pen().Width = curve.Axis == 1 ? width : 1;
        bool first = true;
        for (const TModifyPlotPoint& point : curve.Points) {
            const int x = plot.AxisBottom().Position(point.Day);
            // Pixels count downwards, so a lifted point at 200 is drawn at 199, one pixel higher.
            const int y = axis.Position(point.Value) - (point.Lifted ? 1 : 0);
            if (first)
                canvas.moveTo(x, y);
            else
                canvas.lineTo(x, y);
            first = false;
        }
    }
    // The canvas is the caller's, so the pen's style and width are put back; otherwise later
    // drawing could inherit the dots or the thick line.
    canvas.pen().Style = PenStyle::Solid;
    canvas.pen().Width = 1;
}

}  // namespace verdane
