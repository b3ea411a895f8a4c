/*
 * Builds the screen that pairs a supplement menu with the inventory of the selected supplement,
 * and keeps it in step with its view. The view calls back through the list host interface: one
 * call refills the menu, one copies widths, colour and visibility, and two create and remove the
 * nested inventory widget. In the other direction a menu choice goes to SelectSupplement and a
 * splitter drag to SplitterMoved. The constructor builds the panels before it registers as host,
 * because the callbacks use them, and the destructor unregisters before it takes anything down.
 */
#include "screens/22-farm/feeds/qt/FrameSuppInventoriesWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/ControlWidget.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "controls/model/Splitter.h"
#include "screens/22-farm/feeds/FrameSuppInventories.h"
#include "screens/22-farm/feeds/FrameSuppInventory.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& suppInventoriesWidget =
    RegisterFrameWidget<FrameSuppInventoriesWidget>(TFrameSuppInventories::Class());

// Reuses the align layout the widget already has, so that several controls added to one parent
// share it. A missing layout and a layout of another type both fail the cast and lead to a new
// one.
ControlAlignLayout& inventoriesLayoutOf(QWidget& widget) {
    if (auto* layout = dynamic_cast<ControlAlignLayout*>(widget.layout())) return *layout;
    return *new ControlAlignLayout(&widget);
}

PanelWidget* makeInventoriesPanel(QWidget& parent, PanelAlign align) {
    auto* panel = new PanelWidget(&parent);
    panel->Panel().SetAlign(align);
    panel->Panel().SetBevelOuter(TPanelBevel::bvNone);
    inventoriesLayoutOf(parent).addWidget(panel);
    return panel;
}

}  // namespace

FrameSuppInventoriesWidget::FrameSuppInventoriesWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameSuppInventories& inventories = Inventories();
    btnPrint11().control().SetVisible(false);
    // The view's own grid holds nothing.
    PanelFrame().control().SetVisible(false);

    m_display = makeInventoriesPanel(pnlDisplayBack(), PanelAlign::Client);
    m_menu = new MenuPanelWidget(m_display);
    TMenuPanel& menu = m_menu->Panel();
    menu.SetAlign(PanelAlign::Left);
    menu.SetWidth(inventories.MenuWidth());
    inventoriesLayoutOf(*m_display).addWidget(m_menu);
    m_splitter = new SplitterWidget(m_display);
    TSplitter& splitter = m_splitter->Splitter();
    splitter.SetAlign(PanelAlign::Left);
    // Reports the menu's width after the drag; controlsChanged reads the width back from the
    // view's MenuWidth.
    splitter.OnMoved = [this](TSplitter&) { Inventories().SplitterMoved(m_menu->Panel().Width()); };
    inventoriesLayoutOf(*m_display).addWidget(m_splitter);
    m_client = makeInventoriesPanel(*m_display, PanelAlign::Client);

    auto addButton = [this](TPanelButton& button, int left) {
        button.SetBounds(left, 1, button.Width(), 28);
        auto* widget = new ControlWidget(button, &pnlButtons11());
        pnlButtons11().addChild(widget);
        return widget;
    };
    m_new = addButton(inventories.btnNew(), 1);
    // Delete starts where New ends: with New 110 wide, New sits at 1 and Delete at 111.
    m_delete = addButton(inventories.btnDelete(), 1 + inventories.btnNew().Width());

    // The view may have its menu and a selected inventory before this widget exists, so the
    // callbacks are run once by hand to catch up.
    inventories.setListHost(this);
    if (inventories.Inventory()) subFrameCreated();
    menuFilled();
    controlsChanged();
}

// The host is cleared first so that the view can't call into a half-destroyed widget. The
// inventory widget goes next, while the panel that holds it still exists.
FrameSuppInventoriesWidget::~FrameSuppInventoriesWidget() {
    Inventories().setListHost(nullptr);
    subFrameFreeing();
    // The buttons belong to the view, which outlives this body.
    delete m_new;
    delete m_delete;
}

TFrameSuppInventories& FrameSuppInventoriesWidget::Inventories() const {
    return static_cast<TFrameSuppInventories&>(View());
}

// Rebuilds the menu from the view's entries. The flag is up during the rebuild so that marking the
// selected entry isn't taken for a user's choice and sent back to the view as a new selection.
void FrameSuppInventoriesWidget::menuFilled() {
    m_isFilling = true;
    TMenuPanel& menu = m_menu->Panel();
    menu.Clear();
    for (const TSuppMenuEntry& entry : Inventories().Menu()) {
        TMenuPanelItem& item = menu.Add(entry.Caption);
        // An entry whose picture has no width gets no glyph; the others get a heap copy, apart
        // from the entry's own bitmap.
        if (entry.Glyph.Width() > 0) item.SetGlyph(new Bitmap(entry.Glyph));
        TSupplement* supplement = entry.Supplement;
        item.OnSelect = [this, supplement](TMenuPanelItem&) {
            if (!m_isFilling) Inventories().SelectSupplement(supplement);
        };
        if (entry.Selected) item.SetSelected(true);
    }
    m_isFilling = false;
}

void FrameSuppInventoriesWidget::controlsChanged() {
    const TFrameSuppInventories& inventories = Inventories();
    m_menu->Panel().SetWidth(inventories.MenuWidth());
    m_menu->Panel().SetColor(inventories.MenuColor());
    m_client->Panel().SetVisible(inventories.ClientVisible());
    pnlButtons11().Frame().SetWidth(inventories.ToolBarWidth());
}

void FrameSuppInventoriesWidget::subFrameCreated() {
    TFrameSuppInventory* inventory = Inventories().Inventory();
    // Does nothing without an inventory or when its widget is already there, so a repeated call
    // can't make a second one.
    if (inventory == nullptr || m_inventory != nullptr) return;
    m_inventory = MakeBorrowingFrameWidget(*inventory, m_client);
    inventoriesLayoutOf(*m_client).addWidget(m_inventory);
    inventoriesLayoutOf(*m_client).setAlign(m_inventory, PanelAlign::Client);
    m_inventory->show();
}

// Deleting null is harmless, so this may run with no inventory shown. Resetting the pointer is
// what lets subFrameCreated build the next widget.
void FrameSuppInventoriesWidget::subFrameFreeing() {
    delete m_inventory;
    m_inventory = nullptr;
}

}  // namespace verdane
