/*
 * Hosts one view in a top-level window that stays above others. The constructor builds two nested
 * align layouts, the form's for the panel and the panel's for the view, and SetFrame then puts the
 * view's widget into the inner one. View needs SetFrame to have been called, since it dereferences
 * the frame.
 */
#include "shell/qt/ViewForm.h"

#include "controls/ControlAlignLayout.h"
#include "controls/PanelWidget.h"
#include "controls/model/CustomPanel.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTitle.h"
#include "shell/qt/FrameDisplayWidget.h"

#include <QCloseEvent>

namespace verdane {

TViewForm::TViewForm() : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint) {
    auto* layout = new ControlAlignLayout(this);
    m_panel = new PanelWidget(this);
    TCustomPanel& panel = m_panel->Panel();
    panel.SetAlign(PanelAlign::Client);
    panel.SetBevelOuter(TPanelBevel::bvNone);
    panel.SetBevelInner(TPanelBevel::bvNone);
    panel.SetCaption({});
    layout->addWidget(m_panel);
    // The panel takes ownership of this layout, and SetFrame casts to its type unchecked, so it
    // must not be replaced by another kind.
    new ControlAlignLayout(m_panel);
}

TViewForm::~TViewForm() = default;

void TViewForm::SetFrame(FrameDisplayWidget* frame) {
    m_frame = frame;
    frame->setParent(m_panel);
    auto* layout = static_cast<ControlAlignLayout*>(m_panel->layout());
    layout->addWidget(frame);
    layout->setAlign(frame, PanelAlign::Client);
    frame->show();
}

TFrameDisplay& TViewForm::View() {
    return m_frame->View();
}

void TViewForm::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(SingleAmpersands(caption)));
}

void TViewForm::SetSize(int width, int height) {
    resize(width, height);
}

void TViewForm::Show() {
    show();
}

bool TViewForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && OnActivate) OnActivate(*this);
    return QWidget::event(event);
}

void TViewForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Called last, so nothing here touches the form after the callback.
    if (OnClose) OnClose(*this);
}

}  // namespace verdane
