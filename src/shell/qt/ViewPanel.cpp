/*
 * Holds one view on a panel without bevels and carries a top-aligned splitter for use beside it.
 * SetFrame relies on the align layout made in the constructor, and View may be called only after
 * SetFrame.
 */
#include "shell/qt/ViewPanel.h"

#include "controls/ControlAlignLayout.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/Splitter.h"
#include "shell/qt/FrameDisplayWidget.h"

namespace verdane {

TViewPanel::TViewPanel() : PanelWidget(nullptr) {
    TCustomPanel& panel = Panel();
    panel.SetBevelOuter(TPanelBevel::bvNone);
    panel.SetBevelInner(TPanelBevel::bvNone);
    new ControlAlignLayout(this);
    // Made without a parent, so no Qt owner frees it unless it is given one later; the destructor
    // covers that case.
    m_splitter = new SplitterWidget(nullptr);
    m_splitter->Splitter().SetAlign(PanelAlign::Top);
}

TViewPanel::~TViewPanel() {
    // The pane may have freed the splitter already.
    delete m_splitter.data();
}

void TViewPanel::SetFrame(FrameDisplayWidget* frame) {
    m_frame = frame;
    frame->setParent(this);
    auto* layout = static_cast<ControlAlignLayout*>(this->layout());
    layout->addWidget(frame);
    layout->setAlign(frame, PanelAlign::Client);
    frame->show();
}

TFrameDisplay& TViewPanel::View() {
    return m_frame->View();
}

}  // namespace verdane
