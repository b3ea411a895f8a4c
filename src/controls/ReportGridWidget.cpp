/*
 * Connects a plain report grid to Qt in both directions. Input that reaches the widget, its panel,
 * scroll bar or tab strip is forwarded to the grid, and the grid calls back through the host
 * methods to repaint, move the focus or copy its paging, tab and scroll state into the child
 * widgets. While that state is copied, m_isSyncing keeps the children's signals from returning to
 * the grid as user input. Both constructors go through attachGrid, which builds the children
 * before the grid learns of its host, and the destructor takes the grid's parts down before Qt
 * deletes the children.
 */
#include "controls/ReportGridWidget.h"

#include "controls/FairDateForm.h"
#include "controls/FairDateForm1.h"
#include "controls/FairListForm.h"
#include "controls/PaintPanel.h"
#include "controls/RAdudIvaruvEdit.h"
#include "grid/cFairReport.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/qt/QtInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace verdane {

// ---- TFairTabControl ----

TFairTabControl::TFairTabControl(RAdudIvaruv& grid, QWidget* parent)
    : QTabBar(parent), m_grid(grid) {
    // A click on a tab must not take the keyboard focus away from the grid widget.
    setFocusPolicy(Qt::NoFocus);
    setDrawBase(false);
    hide();
}

void TFairTabControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterCanvas canvas(painter);
    for (int index = 0; index < count(); ++index) {
        const QRect rect = tabRect(index);
        // QRect's right and bottom name the last pixel inside, while the grid gets edges one past
        // it: a tab at left 0 and 80 wide has right() 79 and is passed as 80.
        m_grid.DrawTab(canvas, index,
                       {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}, width());
    }
}

// ---- ReportGridWidget ----

ReportGridWidget::ReportGridWidget(QWidget* parent)
    : QWidget(parent), m_ownedGrid(std::make_unique<RAdudIvaruv>()), m_grid(m_ownedGrid.get()) {
    attachGrid();
}

ReportGridWidget::ReportGridWidget(RAdudIvaruv& grid, QWidget* parent)
    : QWidget(parent), m_grid(&grid) {
    attachGrid();
}

void ReportGridWidget::attachGrid() {
    setFocusPolicy(Qt::StrongFocus);
    m_tabs = new TFairTabControl(*m_grid, this);
    m_panel = new TPaintPanel(this);
    m_panel->setFocusPolicy(Qt::NoFocus);
    m_scrollBar = new QScrollBar(Qt::Vertical, m_panel);
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->hide();

    m_panel->OnPaint = [this](TPaintPanel&, Canvas& canvas) { m_grid->Paint(canvas); };
    m_panel->OnMouseDown = [this](TPaintPanel&, const MouseEvent& event) {
        m_grid->MouseDown(event);
    };
    m_panel->OnMouseMove = [this](TPaintPanel&, const MouseEvent& event) {
        m_grid->MouseMove(event);
    };
    m_panel->OnMouseUp = [this](TPaintPanel&, const MouseEvent& event) { m_grid->MouseUp(event); };
    m_panel->OnClick = [this](TPaintPanel&) { m_grid->Click(); };
    m_panel->OnDblClick = [this](TPaintPanel&) { m_grid->DblClick(); };
    m_panel->OnMouseWheel = [this](TPaintPanel&, const MouseWheelEvent& event) {
        return m_grid->MouseWheel(event);
    };
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        // Setting the bar's value from ScrollBarChanged emits this signal too; the flag and the
        // position check let through only a move that the grid does not know yet.
        if (!m_isSyncing && value != m_grid->VScrollBar().Position) m_grid->VScrollChange(value);
    });
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        // QTabBar reports index -1 when no tab is left, which is not a page to change to.
        if (!m_isSyncing && index >= 0) m_grid->TabChange(index);
    });
    auto editor = std::make_unique<RAdudIvaruvEdit>(*m_grid);
    editor->SetParentPanel(m_panel);
    // The plain pointer is taken before the move, since the grid owns the editor from the next
    // line on. The three drop-downs below follow the same pattern.
    m_editor = editor.get();
    m_grid->SetFairReportEdit(std::move(editor));
    auto listForm = std::make_unique<TFairListForm>(m_grid);
    listForm->OnSelect = [this](TFairListForm&) { m_grid->FairListFormSelect(); };
    m_listForm = listForm.get();
    m_grid->SetFairListForm(std::move(listForm));
    auto dateForm = std::make_unique<TFairDateForm>(m_grid);
    dateForm->OnSelect = [this](TFairDateForm&) { m_grid->FairDateFormSelect(); };
    m_dateForm = dateForm.get();
    m_grid->SetFairDateForm(std::move(dateForm));
    auto dateForm1 = std::make_unique<TFairDateForm1>(m_grid);
    dateForm1->OnSelect = [this](TFairDateForm1&) { m_grid->FairDateForm1Select(); };
    m_dateForm1 = dateForm1.get();
    m_grid->SetFairDateForm1(std::move(dateForm1));
    // The grid is hosted only once the children it reaches through the host exist.
    m_grid->SetHost(this);
    SetPaintColor(m_grid->BackColor1);
    layoutChildren();
}

// The grid's drop-downs and editor go first: they may refer to the child windows. An outside
// grid keeps nothing of this widget.
ReportGridWidget::~ReportGridWidget() {
    if (m_ownedGrid) {
        // QWidget's destructor deletes the child widgets only after this body, so the panel and
        // the bars still exist while the grid is torn down.
        m_ownedGrid.reset();
        return;
    }
    m_grid->SetFairListForm(nullptr);
    m_grid->SetFairDateForm(nullptr);
    m_grid->SetFairDateForm1(nullptr);
    m_grid->SetFairReportEdit(nullptr);
    m_grid->SetHost(nullptr);
}

bool ReportGridWidget::event(QEvent* event) {
    // Tab and Backtab reach the grid as keys unless they are to move the focus.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Backtab is Tab with Shift, so the grid is asked about VK_TAB for both.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            m_grid->WantsKey(VK_TAB)) {
            // QWidget::event would first try to move the focus with this key, so it is handed over
            // directly and reported as handled.
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void ReportGridWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
}

void ReportGridWidget::layoutChildren() {
    int top = 0;
    if (m_grid->TabsShown()) {
        m_tabs->setGeometry(0, 0, width(), m_tabs->sizeHint().height());
        m_tabs->show();
        top = m_tabs->height();
    } else {
        m_tabs->hide();
    }
    // The panel takes what the strip leaves: in a widget 300 high, a strip of 24 gives it top 24
    // and height 276. A widget lower than the strip gives height 0, not a negative one.
    m_panel->setGeometry(0, top, width(), std::max(0, height() - top));
    m_grid->SetPanelSize(m_panel->width(), m_panel->height());
}

void ReportGridWidget::keyPressEvent(QKeyEvent* event) {
    KeyEvent key = KeyEventFromQt(*event);
    m_grid->KeyDown(key);
    // Accepted whatever the grid did with the key, so Qt does not offer it to the parent widget as
    // well.
    event->accept();
}

void ReportGridWidget::keyReleaseEvent(QKeyEvent* event) {
    KeyEvent key = KeyEventFromQt(*event);
    m_grid->KeyUp(key);
    event->accept();
}

void ReportGridWidget::focusInEvent(QFocusEvent* event) {
    m_grid->DoEnter();
    QWidget::focusInEvent(event);
}

void ReportGridWidget::focusOutEvent(QFocusEvent* event) {
    // The focus passing to the in-place editor stays within the grid.
    const QWidget* now = QApplication::focusWidget();
    if (now != nullptr && isAncestorOf(now)) {
        QWidget::focusOutEvent(event);
        return;
    }
    // Reached when the focus goes to a widget outside this one, and also when no widget of the
    // application has it, as focusWidget() is then null.
    m_grid->DoExit();
    QWidget::focusOutEvent(event);
}

// ---- The host ----

void ReportGridWidget::RequestRepaint() {
    m_panel->update();
}

void ReportGridWidget::RepaintRect(const TRect& rect) {
    m_panel->update(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
}

bool ReportGridWidget::HasFocus() const {
    return hasFocus();
}

bool ReportGridWidget::CanFocus() const {
    const QWidget* form = window();
    return form != nullptr && form->isVisible() && form->isEnabled() && isVisible() &&
           isEnabled() && focusPolicy() != Qt::NoFocus;
}

void ReportGridWidget::TakeFocus() {
    setFocus(Qt::OtherFocusReason);
}

void ReportGridWidget::BringToFront() {
    if (QWidget* form = window(); form != nullptr && form->isVisible() && form->isEnabled())
        form->raise();
}

TPoint ReportGridWidget::PaintPanelOrigin() const {
    const QPoint origin = m_panel->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y()};
}

void ReportGridWidget::SetPaintColor(TColor color) {
    if (m_panel->Color() != color) m_panel->setColor(color);
}

void ReportGridWidget::PagingChanged() {
    // The panel is null until attachGrid has made it, and before that there is nothing to lay out.
    if (m_panel == nullptr) return;
    // The strip takes its height from its tabs.
    if (m_grid->TabsShown()) m_grid->SyncTabs();
    layoutChildren();
}

void ReportGridWidget::TabsChanged() {
    // Adding, removing and selecting tabs can each emit currentChanged; the flag keeps these from
    // calling TabChange.
    m_isSyncing = true;
    const std::vector<std::string>& captions = m_grid->TabCaptions();
    // Tabs are added or removed at the end until the counts match: with 5 tabs and 3 captions,
    // index 4 and then index 3 go. The remaining tabs are reused, so the loop after that rewrites
    // every caption.
    const int count = static_cast<int>(captions.size());
    while (m_tabs->count() > count) m_tabs->removeTab(m_tabs->count() - 1);
    while (m_tabs->count() < count) m_tabs->addTab(QString());
    for (int index = 0; index < count; ++index)
        m_tabs->setTabText(index, QString::fromStdString(captions[index]));
    m_tabs->setCurrentIndex(m_grid->TabIndex());
    m_isSyncing = false;
    m_tabs->update();
}

void ReportGridWidget::ScrollBarChanged() {
    const TGridScrollBar& bar = m_grid->VScrollBar();
    m_isSyncing = true;
    // The range comes before the value because the bar clamps a value to the range it has: with an
    // old maximum of 50, a new position of 80 would be cut to 50.
    m_scrollBar->setRange(0, bar.Max);
    m_scrollBar->setPageStep(bar.Page());
    m_scrollBar->setSingleStep(bar.SmallChange);
    m_scrollBar->setValue(bar.Position);
    // The bar is a child of the panel, so the grid's panel coordinates serve unchanged.
    m_scrollBar->setGeometry(bar.Left, bar.Top, bar.Width, bar.Height);
    m_scrollBar->setVisible(bar.Visible);
    m_isSyncing = false;
}

void ReportGridWidget::SetSplitCursor(bool isSplit) {
    if (isSplit)
        m_panel->setCursor(Qt::SplitHCursor);
    else
        m_panel->unsetCursor();
}

}  // namespace verdane
