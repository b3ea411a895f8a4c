/*
 * Wraps the caller's target range editor in a widget that fills a modal form, and returns when the
 * form closes.
 */
#include "screens/21-pasture/cover/qt/CoverTargetsHostForm.h"

#include "controls/ControlAlignLayout.h"
#include "screens/21-pasture/cover/FrameTargetCover2.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/HostForm.h"

#include <QApplication>
#include <QString>

#include <memory>

namespace verdane {

void CoverTargetsHostForm::ShowModal(TFrameTargetCover2& editor, const TVerdanePalette& palette,
                                     int width, int height, const std::string& caption) {
    // With no active window the form has no parent and is not moved.
    QWidget* mainWindow = QApplication::activeWindow();
    TfrmHostForm form(mainWindow, palette);
    form.resize(width, height);
    form.setWindowTitle(QString::fromStdString(caption));
    // The editor's widget goes before the form, which frees its children.
    std::unique_ptr<FrameDisplayWidget> widget(MakeBorrowingFrameWidget(editor, &form));
    form.AlignLayout().setAlign(widget.get(), PanelAlign::Client);
    form.AlignLayout().addWidget(widget.get());
    editor.Refresh();
    if (mainWindow != nullptr) {
        const QRect owner = mainWindow->frameGeometry();
        // Uses the requested size, not the framed one: a centre of (960, 540) and a form of 800 x
        // 600 give the corner (560, 240).
        form.move(owner.center() - QPoint(width / 2, height / 2));
    }
    form.exec();
}

}  // namespace verdane
