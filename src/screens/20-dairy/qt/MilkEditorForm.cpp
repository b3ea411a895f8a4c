/*
 * Hosts a milk editor in a modal dialog and supplies such dialogs through a form factory installed
 * at start-up. The editor drives the form through two callbacks, one to close it and one to
 * disable it while busy. Closing by the user goes through reject or closeEvent, which both ask the
 * editor first.
 */
#include "screens/20-dairy/qt/MilkEditorForm.h"

#include "screens/17-dialogs/qt/EditorWidgets.h"
#include "shell/FrameReport.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QString>
#include <QVBoxLayout>

namespace verdane {

namespace {

// The production part opens its editors in these forms wherever this file is linked; a test's
// own dialog scope takes their place while it lasts.
MilkEditorForms milkEditorForms;
// Declared after the factory it refers to, so it is also destroyed before it.
const MilkEditorDialogScope milkEditorFormsScope(milkEditorForms);

}  // namespace

MilkEditorForm::MilkEditorForm(TFrameReport& view, TMilkEditor& editor, const std::string& caption,
                               QWidget* owner)
    : QDialog(owner), m_view(view), m_editor(editor), m_caption(QString::fromStdString(caption)) {
    setWindowTitle(m_caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_widget.reset(MakeBorrowingFrameWidget(view, this));
    layout->addWidget(m_widget.get());
    // Closing from the editor goes through accept, which does not pass the CanClose test in
    // reject.
    m_editor.OnCloseForm = [this] { accept(); };
    m_editor.OnBusyChanged = [this](bool busy) { setEnabled(!busy); };
}

MilkEditorForm::~MilkEditorForm() {
    // Both callbacks capture this form, and the editor outlives it, so they are cleared first.
    m_editor.OnCloseForm = nullptr;
    m_editor.OnBusyChanged = nullptr;
    // The editor's widget goes before the dialog frees its other children.
    m_widget.reset();
}

void MilkEditorForm::PlaceAt(int x, int y) {
    const TRect area = WorkAreaAt({x, y});
    // The current size is kept and just the position is corrected, so size the form before placing
    // it.
    const TPoint place = KeepFormInWorkArea({x, y}, width(), height(), area);
    setGeometry(place.X, place.Y, width(), height());
}

void MilkEditorForm::ShowModal() {
    exec();
}

void MilkEditorForm::reject() {
    if (!m_editor.CanClose()) return;
    QDialog::reject();
}

bool MilkEditorForm::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // Setting the title raises another title change event; by then the title equals the caption,
    // which ends the recursion.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != m_caption)
        setWindowTitle(m_caption);
    return handled;
}

void MilkEditorForm::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open.
    if (!m_editor.CanClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

std::unique_ptr<MilkEditorWindow> MilkEditorForms::CreateForm(TFrameReport& view,
                                                              TMilkEditor& editor,
                                                              const std::string& caption) {
    // With no active window the owner is null and the form stands on its own.
    return std::make_unique<MilkEditorForm>(view, editor, caption, QApplication::activeWindow());
}

}  // namespace verdane
