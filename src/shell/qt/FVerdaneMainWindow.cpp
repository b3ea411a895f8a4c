/*
 * Turns a plain form's lists of controls, slots and menu entries into Qt widgets and passes events
 * both ways between the two. The constructor makes the form, builds widgets, menus and shortcut
 * actions from it, and then attaches itself as the form's host. From then on the form drives the
 * window through the host methods, while Qt signals and the show and close events call the form.
 * Handlers of named menu entries keep the name, not a pointer, so they work on the menu data as it
 * is when they run.
 */
#include "shell/qt/FVerdaneMainWindow.h"

#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/ControlAlignLayout.h"
#include "controls/ControlWidget.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PersistedWidgetWindow.h"
#include "controls/SmallPanelWidgets.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTreeView.h"
#include "shell/MainDialogs.h"
#include "shell/qt/CalendarBox.h"
#include "shell/qt/FVerdaneMainWindowFarm.h"
#include "shell/qt/FVerdaneMainWindowViews.h"
#include "shell/qt/FormRegistry.h"
#include "shell/qt/FrameMenuPanelWidget.h"
#include "shell/qt/FrameTreeViewWidget.h"
#include "shell/qt/MainWindowCommands.h"
#include "shell/qt/PanelRegistry.h"
#include "shell/qt/StatusBox.h"
#include "shell/qt/WindowProgram.h"
#include "shell/qt/frmSplash2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace verdane {

namespace {

// A TColor may stand for a system colour, so it is resolved to plain red, green and blue before
// its bytes are taken apart.
QColor mainWindowColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

// A menu caption with its shortcut shown in the key column; the key itself is the window's.
QString mainMenuText(const TMainMenuItem& item) {
    QString text = QString::fromStdString(item.Caption);
    // The key is parsed from its portable spelling and shown in the platform's own. It is only
    // text here: setting it on the menu's action as well would make it ambiguous with the window's
    // action, and Qt would then trigger neither.
    if (!item.ShortCut.empty())
        text += '\t' + QKeySequence::fromString(QString::fromStdString(item.ShortCut))
                           .toString(QKeySequence::NativeText);
    return text;
}

}  // namespace

// The order matters. The build steps read the form, so it comes first; the views object hooks the
// calendar box, so it follows buildControls; and the host is attached once the widgets that its
// methods use exist.
FVerdaneMainWindow::FVerdaneMainWindow(const std::vector<std::string>& arguments,
                                       const TConsoleParams& params, QWidget* parent)
    : QMainWindow(parent), m_dialogs(this) {
    setObjectName("frmVerdaneDMain");
    m_form = std::make_unique<TfrmVerdaneDMain>(arguments, params, m_dialogs);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_form->FormShowTimer(); });
    buildControls();
    buildMenuBar();
    buildShortCuts();
    m_form->SetHost(this);
    m_views = std::make_unique<FVerdaneMainWindowViews>(*this);
    m_form->setViewsHost(m_views.get());
    InstallFarmCommandDialogs(*m_form, *this);
    InstallMainWindowCommands(*this);
    // The design size covers the client area alone, so the menu bar's height is added.
    resize(TfrmVerdaneDMain::DesignClientWidth,
           TfrmVerdaneDMain::DesignClientHeight + menuBar()->sizeHint().height());
    // Caption and menu visibility may have been set before the host was attached, so both are
    // fetched once here.
    SetCaption(m_form->Caption());
    MenusChanged();
}

// Detaching the host and views first keeps the form from calling into a window that is being taken
// apart. The registries outlive the window, so their forms and panels are cleared and their
// pointers to its widgets reset. The central widget is deleted by hand because Qt would free it in
// the base destructor, after m_form and its controls have gone.
FVerdaneMainWindow::~FVerdaneMainWindow() {
    m_timer.stop();
    m_form->SetHost(nullptr);
    m_form->setViewsHost(nullptr);
    FormRegistry().Clear();
    PanelRegistry().Clear();
    PanelRegistry().SetParentPanel(nullptr);
    PanelRegistry().SetParentSplitter(nullptr);
    // The help pane belongs to the form's command site, not to the client widget.
    if (auto* pane = dynamic_cast<QWidget*>(m_form->HelpPane())) pane->setParent(nullptr);
    // The widgets that show the plain controls go before the controls do.
    delete takeCentralWidget();
}

// Works in two passes: first a widget for each control in the form's list, then the richer widgets
// that fill named slots inside those panels. The slots must include the tree, menu, status box and
// calendar box, because later methods use those four pointers without a null test.
void FVerdaneMainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette background = client->palette();
    background.setColor(QPalette::Window, mainWindowColor(TfrmVerdaneDMain::DesignColor));
    client->setPalette(background);
    setCentralWidget(client);
    std::map<QWidget*, ControlAlignLayout*> layouts;
    // Gives each parent one align layout. A layout that the parent already has is reused, and the
    // map remembers the result for the next child.
    const auto layoutOf = [&layouts](QWidget* parent) {
        ControlAlignLayout*& layout = layouts[parent];
        if (!layout) layout = dynamic_cast<ControlAlignLayout*>(parent->layout());
        if (!layout) layout = new ControlAlignLayout(parent);
        return layout;
    };
    std::vector<QWidget*> shown;
    // Parent is an index into this same list, negative for the client area: an entry with Parent 0
    // goes inside the widget made for the first entry. A parent must come before its children,
    // since shown holds just the widgets made so far.
    for (const TFormControl& entry : m_form->Controls()) {
        QWidget* parent = entry.Parent < 0 ? client : shown[static_cast<std::size_t>(entry.Parent)];
        QWidget* widget = nullptr;
        // The first matching type wins, so a control that fits several of these tests gets the
        // widget of the earliest one; ControlWidget takes the rest.
        if (auto* button = dynamic_cast<TPanelButton*>(entry.Control))
            widget = new PanelButtonWidget(*button, parent);
        else if (auto* frame = dynamic_cast<TPanelFrame*>(entry.Control))
            widget = new PanelFrameWidget(*frame, parent);
        else if (auto* splitter = dynamic_cast<TSplitter*>(entry.Control))
            widget = new SplitterWidget(*splitter, parent);
        else if (auto* panel = dynamic_cast<TCustomPanel*>(entry.Control))
            widget = new PanelWidget(*panel, parent);
        else
            widget = new ControlWidget(*entry.Control, parent);
        widget->setObjectName(QString::fromStdString(entry.Name));
        layoutOf(parent)->addWidget(widget);
        m_widgets[entry.Name] = widget;
        shown.push_back(widget);
    }
    for (const TFormSlot& slot : m_form->Slots()) {
        // The slot's panel must be a control from the first pass; at() throws for an unknown name.
        QWidget* panel = m_widgets.at(slot.Panel);
        QWidget* widget = nullptr;
        PanelAlign align = PanelAlign::Client;
        if (slot.Name == "FTree") {
            widget = m_tree = new FrameTreeViewWidget(m_form->Tree(), panel);
        } else if (slot.Name == "FMenu") {
            widget = m_menu = new FrameMenuPanelWidget(m_form->Menu(), panel);
        } else if (slot.Name == "FStatusBox") {
            widget = m_statusBox = new TStatusBox(panel);
        } else if (slot.Name == "FCalendarBox") {
            widget = m_calendarBox = new TCalendarBox(panel);
        } else if (slot.Name == "cbxAlign") {
            widget = m_alignYears = new QCheckBox(panel);
            m_alignYears->setFixedWidth(18);
            align = PanelAlign::Right;
        } else {
            // A slot name not handled above gets no widget.
            continue;
        }
        widget->setObjectName(QString::fromStdString(slot.Name));
        // A widget over a control is laid out by the control's own alignment.
        if (auto* control = dynamic_cast<ControlWidget*>(widget))
            control->control().SetAlign(align);
        ControlAlignLayout* layout = layoutOf(panel);
        layout->addWidget(widget);
        layout->setAlign(widget, align);
    }
    dockHelpPane(*client, *layoutOf(client));
    // The side view panels live in pnlRight1, beside their splitter.
    PanelRegistry().SetParentPanel(static_cast<PanelWidget*>(m_widgets.at("pnlRight1")));
    PanelRegistry().SetParentSplitter(m_widgets.at("splRight1"));
}

// Since the layout can only append here, everything from the splitter on is taken out and put back
// after the pane. With A, spHelp, B the splitter is at 1: spHelp and B come out, pnlHelp is added,
// and the order becomes A, pnlHelp, spHelp, B. Taking at the same index works because the later
// items move down. Each item's align is saved first and set again afterwards. The pane starts
// hidden.
void FVerdaneMainWindow::dockHelpPane(QWidget& client, ControlAlignLayout& layout) {
    auto* pane = dynamic_cast<QWidget*>(m_form->HelpPane());
    if (!pane) return;
    // The pane takes the right edge, outside its splitter: it goes before the splitter in the
    // align order.
    const int splitter = layout.indexOf(m_widgets.at("spHelp"));
    std::vector<std::pair<QLayoutItem*, PanelAlign>> after;
    while (layout.count() > splitter) {
        QLayoutItem* item = layout.itemAt(splitter);
        const PanelAlign align = layout.align(item->widget());
        after.emplace_back(layout.takeAt(splitter), align);
    }
    pane->setParent(&client);
    pane->setObjectName("pnlHelp");
    pane->hide();
    layout.addWidget(pane);
    layout.setAlign(pane, PanelAlign::Right);
    for (const auto& [item, align] : after) {
        layout.addItem(item);
        if (item->widget()) layout.setAlign(item->widget(), align);
    }
}

// Knows the widgets of the form's control list only. Slot widgets and the help pane are not in the
// map and have their own accessors or object names.
QWidget* FVerdaneMainWindow::WidgetOf(const std::string& name) const {
    const auto found = m_widgets.find(name);
    return found == m_widgets.end() ? nullptr : found->second;
}

QMenu* FVerdaneMainWindow::TopMenu(const std::string& name) const {
    const auto found = m_topMenus.find(name);
    return found == m_topMenus.end() ? nullptr : found->second;
}

QAction* FVerdaneMainWindow::ShortCutAction(const std::string& key) const {
    const auto found = m_shortCuts.find(key);
    return found == m_shortCuts.end() ? nullptr : found->second;
}

void FVerdaneMainWindow::buildMenuBar() {
    for (const TMainMenuItem& top : m_form->MainMenu1.Items) {
        QMenu* menu = menuBar()->addMenu(QString::fromStdString(top.Caption));
        menu->setObjectName(QString::fromStdString(top.Name));
        const std::string name = top.Name;
        // The menu stays empty until it opens. MenuPopup runs first so that the form can bring its
        // entries up to date before RebuildMenu reads them.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, name] {
            m_form->MenuPopup(name);
            RebuildMenu(*menu, name);
        });
        m_topMenus[name] = menu;
    }
}

void FVerdaneMainWindow::RebuildMenu(QMenu& menu, const std::string& name) {
    const TMainMenuItem* entry = m_form->MainMenu1.Find(name);
    if (!entry) return;
    // Clearing a QMenu removes the actions but leaves submenus alive as its children, so they are
    // freed separately, or they would pile up with each opening. Deletion waits for the event loop
    // in case a submenu is still handling an event.
    for (QMenu* old : menu.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        old->deleteLater();
    menu.clear();
    for (const TMainMenuItem& item : entry->Items) {
        if (!item.Visible) continue;
        if (item.IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        const std::string itemName = item.Name;
        if (item.IsSubmenu()) {
            QMenu* sub = menu.addMenu(mainMenuText(item));
            sub->setObjectName(QString::fromStdString(itemName));
            sub->setEnabled(item.Enabled);
            // A submenu is filled the same way, when it opens. The name is captured by value
            // because the entry may be replaced before then.
            connect(sub, &QMenu::aboutToShow, this, [this, sub, itemName] {
                m_form->MenuPopup(itemName);
                RebuildMenu(*sub, itemName);
            });
            continue;
        }
        QAction* action = menu.addAction(mainMenuText(item));
        action->setObjectName(QString::fromStdString(itemName));
        action->setEnabled(item.CanChoose());
        // An entry is checkable just while it is checked. Qt toggles such an action on a click,
        // but the next opening rebuilds it from the menu data, so the two cannot drift apart for
        // long.
        action->setCheckable(item.Checked);
        action->setChecked(item.Checked);
        if (!item.Hint.empty()) action->setToolTip(QString::fromStdString(item.Hint));
        if (itemName.empty()) {
            // An entry without a name (a Scenario menu farm) runs its own copy.
            connect(action, &QAction::triggered, this, [sender = item]() mutable {
                if (sender.OnClick) sender.OnClick(sender);
            });
            continue;
        }
        // The entry is looked up again at the click, so one that has since gone or can no longer
        // be chosen does nothing.
        connect(action, &QAction::triggered, this, [this, itemName] { runEntry(itemName); });
    }
}

void FVerdaneMainWindow::runEntry(const std::string& name) {
    const TMainMenuItem* item = m_form->MainMenu1.Find(name);
    if (!item || !item->CanChoose() || !item->OnClick) return;
    // A copy: the command may rebuild the submenu that holds the entry.
    TMainMenuItem sender = *item;
    sender.OnClick(sender);
}

// Shortcuts belong to actions on the window itself because the menus' own actions exist only after
// a menu was opened and are replaced each time. The addAction call is needed: Qt ignores the
// shortcut of an action that is on no widget.
void FVerdaneMainWindow::buildShortCuts() {
    for (const std::string& key : m_form->MainMenu1.ShortCuts()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromStdString(key));
        action->setShortcut(QKeySequence::fromString(QString::fromStdString(key)));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, key] { m_form->ShortCut(key); });
        addAction(action);
        m_shortCuts[key] = action;
    }
}

// Only the top entries need work here; changes below them show when their menu is next opened and
// rebuilt.
void FVerdaneMainWindow::MenusChanged() {
    for (const TMainMenuItem& top : m_form->MainMenu1.Items)
        if (QMenu* menu = TopMenu(top.Name)) menu->menuAction()->setVisible(top.Visible);
}

void FVerdaneMainWindow::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

// The namespace prefix is needed: without it the method would call itself.
void FVerdaneMainWindow::SetApplicationTitle(const std::string& title) {
    // Kept apart from Qt's display name, which Qt would append to the title of every window.
    verdane::SetApplicationTitle(title);
}

// Calling this while the timer runs starts the wait again. The timer is single-shot, so
// FormShowTimer runs once for each completed wait.
void FVerdaneMainWindow::StartTimer(int milliseconds) {
    m_timer.start(milliseconds);
}

void FVerdaneMainWindow::StopTimer() {
    m_timer.stop();
}

// The splash is modal, so the call returns after it has closed.
void FVerdaneMainWindow::ShowSplash(const std::string& version, bool cloudSync) {
    TfrmSplash2 splash(this);
    splash.Version = version;
    splash.CloudSync = cloudSync;
    splash.exec();
}

// Asks the system for the keys held now; the modifiers Qt keeps from the last event could be out
// of date during start-up.
bool FVerdaneMainWindow::ShiftDown() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

// Goes through closeEvent, so the form's close query can still refuse.
void FVerdaneMainWindow::CloseWindow() {
    close();
}

void FVerdaneMainWindow::LoadWindowLayout(const std::string& name) {
    PersistedWidgetWindow layout(*this);
    VerdanePersist().LoadForm(layout, name);
}

void FVerdaneMainWindow::SaveWindowLayout(const std::string& name) {
    const PersistedWidgetWindow layout(*this);
    VerdanePersist().SaveForm(layout, name);
}

void FVerdaneMainWindow::StatusBoxChanged() {
    m_statusBox->Status() = m_form->StatusBox();
    m_statusBox->update();
}

void FVerdaneMainWindow::CalendarBoxChanged(TCalendar* cal) {
    m_calendarBox->SetCal(cal);
    m_calendarBox->Refresh();
}

// Replaces the design colour set in buildControls with the palette's, then has the slot widgets
// take up the new colours.
void FVerdaneMainWindow::ColoursChanged() {
    const TVerdanePalette& palette = VerdanePalette();
    QWidget* client = centralWidget();
    QPalette background = client->palette();
    background.setColor(QPalette::Window, mainWindowColor(palette.Background.Face()));
    client->setPalette(background);
    const TColor button = palette.Button.Face();
    m_statusBox->SetColor(button);
    m_calendarBox->SetColor(button);
    m_tree->RefreshColor();
    m_menu->update();
}

void FVerdaneMainWindow::ClearViewForms() {
    FormRegistry().Clear();
    PanelRegistry().Clear();
}

void FVerdaneMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_isShown) return;
    // Qt sends a show event each time the window reappears after being hidden, but FormShow must
    // run once. The flag is set before the call so that a show event raised inside FormShow does
    // not start it again.
    m_isShown = true;
    m_form->FormShow();
}

void FVerdaneMainWindow::closeEvent(QCloseEvent* event) {
    // A value typed into a field and not yet left is taken as leaving the field takes it, so
    // that the save question knows of it.
    if (QWidget* focused = focusWidget(); focused != nullptr && focused->hasFocus())
        focused->clearFocus();
    // A refusal keeps the window open and skips FormClose, which runs only for a close that goes
    // ahead.
    if (!m_form->FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    m_form->FormClose();
}

std::unique_ptr<FVerdaneMainWindow> ShowMainWindow(const std::vector<std::string>& arguments,
                                                   const TConsoleParams& params) {
    auto window = std::make_unique<FVerdaneMainWindow>(arguments, params);
    // Showing the window is what leads to FormShow, through showEvent. A window left hidden is
    // returned without it having run.
    if (window->FormShown()) window->show();
    return window;
}

}  // namespace verdane
