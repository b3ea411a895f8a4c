/*
 * Describes the window's layout as a flat list of controls, each with the index of its parent, and
 * places them from that list. buildDesign sets sizes and captions, registers controls parent first
 * through addControl, and ends with a layout pass at the design size. AlignAll can be run again
 * for another client size, as it works from the same list. Slots are kept apart: they pair a name
 * with the panel it belongs to and take no part in the alignment.
 */
#include "controls/model/AlignLayout.h"
#include "shell/FVerdaneMain.h"

#include <stdexcept>

namespace verdane {

namespace {

constexpr int LayoutToolButtonWidth = 80;
constexpr int LayoutToolButtonHeight = 28;

// The position of 0, 0 is a placeholder, as the alignment pass places the button; the width and
// height give its starting size.
void designToolButton(TPanelButton& button, const std::string& caption) {
    button.SetCaption(caption);
    button.SetBounds(0, 0, LayoutToolButtonWidth, LayoutToolButtonHeight);
    button.SetArrow(true);
    button.SetArrowStyle(TArrowStyle::asMini);
    button.SetArrowDir(TArrowDir::adDown);
}

void designLabel(TCustomPanel& label, const std::string& caption, TAlignment alignment) {
    label.SetCaption(caption);
    label.SetBevelOuter(TPanelBevel::bvNone);
    label.SetAlignment(alignment);
    label.SetParentBackground(true);
}

// Resets both bevel and caption, so a panel that needs either must set it after this call.
void designPlain(TCustomPanel& panel) {
    panel.SetBevelOuter(TPanelBevel::bvNone);
    panel.SetCaption({});
}

}  // namespace

// An empty parent stands for the window itself and is stored as -1. A named parent must already be
// registered, otherwise std::logic_error is thrown, so a parent's index is lower than those of its
// children. The list keeps a bare pointer, and the control must outlive it.
void TfrmVerdaneDMain::addControl(const std::string& name, TControl& control,
                                  const std::string& parent, PanelAlign align) {
    int parentIndex = -1;
    if (!parent.empty()) {
        for (std::size_t i = 0; i < m_controls.size(); ++i)
            if (m_controls[i].Name == parent) parentIndex = static_cast<int>(i);
        // Throwing here turns a misspelt name or a wrong order of calls into an immediate failure
        // instead of a control attached to the window.
        if (parentIndex < 0) throw std::logic_error("No parent " + parent + " for " + name + ".");
    }
    control.SetAlign(align);
    m_controls.push_back({name, &control, parentIndex});
}

// The panel name is stored without being looked up, so a wrong one is not noticed here.
void TfrmVerdaneDMain::addSlot(const std::string& name, const std::string& panel) {
    m_slots.push_back({name, panel});
}

// Returns null for an unknown name, and slot names are not searched. Names should be unique: this
// takes the first match, while the parent lookup in addControl takes the last.
TControl* TfrmVerdaneDMain::FindControl(const std::string& name) const {
    for (const TFormControl& entry : m_controls)
        if (entry.Name == name) return entry.Control;
    return nullptr;
}

void TfrmVerdaneDMain::AlignAll(int clientWidth, int clientHeight) {
    // Starts at -1, the window, and goes up through the list. As parents come before their
    // children, a container has its new bounds by the time its own children are placed in it.
    for (int parent = -1; parent < static_cast<int>(m_controls.size()); ++parent) {
        std::vector<TControl*> children;
        // Children are gathered in the order they were registered, so that order is what
        // AlignControls receives.
        for (const TFormControl& entry : m_controls)
            if (entry.Parent == parent) children.push_back(entry.Control);
        if (children.empty()) continue;
        TRect client{0, 0, clientWidth, clientHeight};
        if (parent >= 0) {
            TControl* owner = m_controls[static_cast<std::size_t>(parent)].Control;
            // The frame's size is worked out first, before the rectangle for its children is read.
            if (auto* frame = dynamic_cast<TPanelFrame*>(owner)) frame->CalcSize();
            auto* panel = dynamic_cast<TCustomPanel*>(owner);
            client = panel ? panel->AlignRect() : owner->ClientRect();
        }
        AlignControls(client, children);
    }
}

void TfrmVerdaneDMain::buildDesign() {
    const auto right = PanelAlign::Right;
    const auto left = PanelAlign::Left;
    const auto client = PanelAlign::Client;

    // The tool bar across the top.
    designPlain(pnlToolBar11);
    pnlToolBar11.SetHeight(30);
    addControl("pnlToolBar11", pnlToolBar11, {}, PanelAlign::Top);
    designPlain(pnlButtonsLeft);
    pnlButtonsLeft.SetWidth(561);
    addControl("pnlButtonsLeft", pnlButtonsLeft, "pnlToolBar11", left);
    designPlain(pnlBar);
    pnlBar.SetWidth(140);
    addControl("pnlBar", pnlBar, "pnlButtonsLeft", left);
    addControl("barMode", barMode, "pnlBar", client);
    designPlain(pnlToolsBack);
    pnlToolsBack.SetBevelOuter(TPanelBevel::bvLowered);
    // Room for five buttons and 2 pixels more: 5 * 80 + 2 = 402. The two front panels take 160
    // each and Help takes 80, which makes 400.
    pnlToolsBack.SetWidth(5 * LayoutToolButtonWidth + 2);
    addControl("pnlToolsBack", pnlToolsBack, "pnlButtonsLeft", left);
    designPlain(pnlToolsFront1);
    pnlToolsFront1.SetWidth(2 * LayoutToolButtonWidth);
    addControl("pnlToolsFront1", pnlToolsFront1, "pnlToolsBack", left);
    designToolButton(btnUndo1, "Undo");
    addControl("btnUndo1", btnUndo1, "pnlToolsFront1", left);
    designToolButton(btnOpen1, "Open");
    addControl("btnOpen1", btnOpen1, "pnlToolsFront1", left);
    designPlain(pnlToolsFront2);
    // Four buttons of 80 go into this panel of 160, so two fit side by side at full width.
    pnlToolsFront2.SetWidth(2 * LayoutToolButtonWidth);
    addControl("pnlToolsFront2", pnlToolsFront2, "pnlToolsBack", left);
    designToolButton(btnSaveAll, "Save All");
    addControl("btnSaveAll", btnSaveAll, "pnlToolsFront2", left);
    designToolButton(btnSave1, "Save");
    addControl("btnSave1", btnSave1, "pnlToolsFront2", left);
    designToolButton(btnCloseAll, "Close All");
    addControl("btnCloseAll", btnCloseAll, "pnlToolsFront2", left);
    designToolButton(btnClose1, "Close");
    addControl("btnClose1", btnClose1, "pnlToolsFront2", left);
    // Saving and closing start out disabled, while Undo, Open and Help keep their default state.
    for (TPanelButton* button : {&btnSaveAll, &btnSave1, &btnCloseAll, &btnClose1})
        button->SetEnabled(false);
    designToolButton(btnHelp1, "Help");
    addControl("btnHelp1", btnHelp1, "pnlToolsBack", right);

    designPlain(pnlButtonsRight);
    // Matches the panels that start visible: 100 for the years, 130 for the calendar, 93 for the
    // status and 60 for the term make 383. The hidden pnlUnstableMob would need 100 more.
    pnlButtonsRight.SetWidth(383);
    addControl("pnlButtonsRight", pnlButtonsRight, "pnlToolBar11", right);
    designPlain(pnlOffline);
    // Has to follow designPlain, which empties the caption.
    pnlOffline.SetCaption("Offline");
    pnlOffline.SetColor(OfflineColor);
    pnlOffline.SetVisible(false);
    addControl("pnlOffline", pnlOffline, "pnlToolBar11", client);

    designPlain(pnlUnstableMob);
    pnlUnstableMob.SetWidth(100);
    pnlUnstableMob.SetVisible(false);
    addControl("pnlUnstableMob", pnlUnstableMob, "pnlButtonsRight", left);
    designLabel(lblUnstableMob, "Unstable Mob", TAlignment::taCenter);
    lblUnstableMob.SetHeight(15);
    addControl("lblUnstableMob", lblUnstableMob, "pnlUnstableMob", PanelAlign::Top);
    designLabel(Label2, "Learn more", TAlignment::taCenter);
    // Blue and underlined, so that the label reads as a link.
    Label2.SetFont([] {
        verdane::Font font = ScreenFont("Arial", 8);
        font.Underline = true;
        font.Color = RGB(0, 0, 255);
        return font;
    }());
    addControl("Label2", Label2, "pnlUnstableMob", client);
    designPlain(pnlAlignYears);
    pnlAlignYears.SetWidth(100);
    addControl("pnlAlignYears", pnlAlignYears, "pnlButtonsRight", left);
    designLabel(lblAlignYears1, "  Align Years", TAlignment::taLeftJustify);
    lblAlignYears1.SetHeight(14);
    addControl("lblAlignYears1", lblAlignYears1, "pnlAlignYears", PanelAlign::Top);
    designLabel(lblAlignYears2, "  for Reporting", TAlignment::taLeftJustify);
    addControl("lblAlignYears2", lblAlignYears2, "pnlAlignYears", client);
    addSlot("cbxAlign", "pnlAlignYears");
    designPlain(pnlCalendarBox);
    pnlCalendarBox.SetWidth(130);
    addControl("pnlCalendarBox", pnlCalendarBox, "pnlButtonsRight", left);
    addSlot("FCalendarBox", "pnlCalendarBox");
    designPlain(pnlStatusBox);
    pnlStatusBox.SetWidth(93);
    addControl("pnlStatusBox", pnlStatusBox, "pnlButtonsRight", left);
    addSlot("FStatusBox", "pnlStatusBox");
    designPlain(pnlTermLabel);
    pnlTermLabel.SetWidth(60);
    addControl("pnlTermLabel", pnlTermLabel, "pnlButtonsRight", left);
    designLabel(pnlTermLabel1, "Short", TAlignment::taCenter);
    pnlTermLabel1.SetHeight(14);
    addControl("pnlTermLabel1", pnlTermLabel1, "pnlTermLabel", PanelAlign::Top);
    designLabel(pnlTermLabel2, "Term", TAlignment::taCenter);
    addControl("pnlTermLabel2", pnlTermLabel2, "pnlTermLabel", client);

    // The tree column, the help splitter and the page menu with the view area.
    designPlain(pnlLeft);
    pnlLeft.SetWidth(185);
    addControl("pnlLeft", pnlLeft, {}, left);
    designPlain(StatusBar1);
    StatusBar1.SetHeight(19);
    StatusBar1.SetVisible(false);
    addControl("StatusBar1", StatusBar1, "pnlLeft", PanelAlign::Bottom);
    addSlot("FTree", "pnlLeft");
    addControl("Splitter1", Splitter1, {}, left);
    spHelp.SetVisible(false);
    addControl("spHelp", spHelp, {}, right);
    designPlain(pnlRight);
    addControl("pnlRight", pnlRight, {}, client);
    designPlain(pnlMenu);
    pnlMenu.SetWidth(129);
    addControl("pnlMenu", pnlMenu, "pnlRight", left);
    addSlot("FMenu", "pnlMenu");
    addControl("Splitter2", Splitter2, "pnlRight", left);
    designPlain(pnlPlot1);
    addControl("pnlPlot1", pnlPlot1, "pnlRight", client);
    designPlain(pnlRight1);
    pnlRight1.SetWidth(453);
    // The side panel and its splitter both start hidden and should be shown or hidden together.
    pnlRight1.SetVisible(false);
    addControl("pnlRight1", pnlRight1, "pnlPlot1", right);
    splRight1.SetVisible(false);
    addControl("splRight1", splRight1, "pnlPlot1", right);
    designPlain(pnlPlot);
    addControl("pnlPlot", pnlPlot, "pnlPlot1", client);
    addSlot("FFrameDisplay", "pnlPlot");

    // Gives the controls real bounds at once, before the window reports a size of its own.
    AlignAll(DesignClientWidth, DesignClientHeight);
}

}  // namespace verdane
