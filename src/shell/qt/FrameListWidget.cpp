/*
 * Shows a list view as an item menu beside the detail of the selected item, reusing the report
 * base's grid on a page control. Control runs in a circle: a click on a menu row calls the view's
 * SelectItem, and the view answers through the host methods that refill the menu, update widths
 * and visibility, or create and free the detail widget. The view owns the entries, the buttons and
 * the detail view, while this class owns only the widgets around them. The constructor registers
 * as host and then replays the present state through those same methods.
 */
#include "shell/qt/FrameListWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/ControlAlignLayout.h"
#include "controls/ControlWidget.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "controls/model/Splitter.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QTabBar>
#include <QTabWidget>

namespace verdane {

namespace {

ControlAlignLayout& listLayoutOf(QWidget& widget) {
    if (auto* layout = dynamic_cast<ControlAlignLayout*>(widget.layout())) return *layout;
    return *new ControlAlignLayout(&widget);
}

PanelWidget* makeListPanel(QWidget& parent, PanelAlign align) {
    auto* panel = new PanelWidget(&parent);
    panel->Panel().SetAlign(align);
    panel->Panel().SetBevelOuter(TPanelBevel::bvNone);
    listLayoutOf(parent).addWidget(panel);
    return panel;
}

// Shared by top-level rows and their cells. The two colours are optional, and an entry without one
// leaves the item's colour untouched.
void fillMenuItem(TMenuPanelItem& item, const TListMenuEntry& entry) {
    item.SetCaption(entry.Caption);
    item.SetStyle(entry.Style);
    item.Data = entry.Item;
    item.SetImageIndex(entry.ImageIndex);
    item.SetBold(entry.Bold);
    if (entry.Color) item.SetColor(*entry.Color);
    if (entry.TextColor) item.SetColorText(*entry.TextColor);
}

}  // namespace

FrameListWidget::FrameListWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameList& list = View();
    btnPrint11().control().SetVisible(false);

    // The grid moves onto the table sheet of the hidden page control.
    m_pages = new QTabWidget(&pnlDisplayBack());
    // The order of the sheets matters: Map becomes index 0 and Table index 1, which is how
    // ActiveSheet is read in controlsChanged.
    m_pages->addTab(new QWidget(), "Map");
    auto* tableSheet = new QWidget();
    m_pages->addTab(tableSheet, "Table");
    auto* sheetLayout = new ControlAlignLayout(tableSheet);
    // The grid was made by the report base inside its panel frame. Once it has moved, that frame
    // is hidden, but FairReport() still returns the same widget.
    FairReport().setParent(tableSheet);
    sheetLayout->addWidget(&FairReport());
    sheetLayout->setAlign(&FairReport(), PanelAlign::Client);
    PanelFrame().control().SetVisible(false);
    m_pages->tabBar()->hide();
    m_pages->hide();
    // The report base has already put a layout on this panel, so the helper finds that one instead
    // of making a second.
    listLayoutOf(pnlDisplayBack()).addWidget(m_pages);
    listLayoutOf(pnlDisplayBack()).setAlign(m_pages, PanelAlign::Client);

    m_display = makeListPanel(pnlDisplayBack(), PanelAlign::Client);
    m_menu = new MenuPanelWidget(m_display);
    TMenuPanel& menu = m_menu->Panel();
    menu.SetAlign(PanelAlign::Left);
    menu.SetWidth(list.MenuWidth());
    menu.SetPopupMenu(&list.mnuList());
    listLayoutOf(*m_display).addWidget(m_menu);
    m_splitter = new SplitterWidget(m_display);
    TSplitter& splitter = m_splitter->Splitter();
    splitter.SetAlign(PanelAlign::Left);
    // Dragging changes the menu's width directly; the view is told so that its MenuWidth, which
    // controlsChanged applies again, can follow.
    splitter.OnMoved = [this](TSplitter&) { View().Splitter2Moved(m_menu->Panel().Width()); };
    listLayoutOf(*m_display).addWidget(m_splitter);
    m_client = makeListPanel(*m_display, PanelAlign::Client);

    // Holds only until controlsChanged at the end of this constructor sets the view's
    // ButtonPanelWidth.
    pnlButtons11().Frame().SetWidth(402);
    auto addButton = [this](TPanelButton& button) {
        auto* widget = new ControlWidget(button, &pnlButtons11());
        pnlButtons11().addChild(widget);
        return widget;
    };
    m_new = addButton(list.btnNew11());
    m_duplicate = addButton(list.btnDuplicate11());
    m_delete = addButton(list.btnDelete11());

    list.setListHost(this);
    // A view may already have a detail when its widget is made, and no host call would announce
    // that one again.
    if (list.SubFrame()) subFrameCreated();
    menuFilled();
    controlsChanged();
}

FrameListWidget::~FrameListWidget() {
    View().setListHost(nullptr);
    // The detail widget only borrows its view, so it goes while the list view is still held by the
    // base.
    subFrameFreeing();
    // The buttons belong to the view, which outlives this body.
    delete m_new;
    delete m_duplicate;
    delete m_delete;
}

TFrameList& FrameListWidget::View() const {
    return static_cast<TFrameList&>(FrameReportWidget::View());
}

void FrameListWidget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    m_menu->Panel().SetColor(palette.ListView.Face());
    m_display->Panel().SetColor(palette.Properties.Face());
}

void FrameListWidget::menuFilled() {
    // Setting a selection below can run OnSelect. The flag keeps that from reaching the view as a
    // user's choice, which could start another refill in the middle of this one.
    m_isFilling = true;
    TMenuPanel& menu = m_menu->Panel();
    menu.Clear();
    TFrameList& list = View();
    for (const TListMenuEntry& entry : list.Menu()) {
        TMenuPanelItem& item = menu.Add(entry.Caption);
        fillMenuItem(item, entry);
        // The handlers keep pointers into the view's own entries, so those must stay in place
        // until the next menuFilled clears the rows. An entry with two children, the second
        // selected, gives one row and two cells, and marking that cell sends no SelectItem.
        const TListMenuEntry* source = &entry;
        item.OnSelect = [this, source](TMenuPanelItem&) {
            if (!m_isFilling && source->Item) View().SelectItem(*source);
        };
        for (const TListMenuEntry& cellEntry : entry.Children) {
            TMenuPanelItem& cell = item.Add();
            fillMenuItem(cell, cellEntry);
            // A cell without an item stays visible but cannot be chosen.
            cell.SetEnabled(cellEntry.Item != nullptr);
            const TListMenuEntry* cellSource = &cellEntry;
            cell.OnSelect = [this, cellSource](TMenuPanelItem&) {
                if (!m_isFilling && cellSource->Item) View().SelectItem(*cellSource);
            };
            if (cellEntry.Selected) cell.SetSelected(true);
        }
        if (entry.Selected) item.SetSelected(true);
    }
    m_isFilling = false;
}

void FrameListWidget::controlsChanged() {
    TFrameList& list = View();
    m_menu->Panel().SetWidth(list.MenuWidth());
    m_client->Panel().SetVisible(list.ClientVisible());
    m_pages->tabBar()->setVisible(list.SheetTabsVisible());
    m_pages->setCurrentIndex(list.ActiveSheet());
    pnlButtons11().Frame().SetWidth(list.ButtonPanelWidth());
}

void FrameListWidget::subFrameCreated() {
    TFrameDisplay* detail = View().SubFrame();
    // Repeated calls are harmless, but a new detail is picked up only after subFrameFreeing has
    // cleared the old widget.
    if (detail == nullptr || m_subFrame != nullptr) return;
    m_subFrame = MakeBorrowingFrameWidget(*detail, m_client);
    listLayoutOf(*m_client).addWidget(m_subFrame);
    listLayoutOf(*m_client).setAlign(m_subFrame, PanelAlign::Client);
    m_subFrame->show();
}

void FrameListWidget::subFrameFreeing() {
    delete m_subFrame;
    // Cleared so that the destructor's call after one from the view deletes nothing twice, and so
    // that subFrameCreated can build again.
    m_subFrame = nullptr;
}

}  // namespace verdane
