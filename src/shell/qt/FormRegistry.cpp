/*
 * Keeps the floating view forms of the process in one list and frees them by one of two paths. A
 * form that is closed comes back through its OnClose handler and is freed later, while Clear frees
 * the remaining ones at once.
 */
#include "shell/qt/FormRegistry.h"

#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "controls/PanelWidget.h"
#include "shell/FrameDisplay.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ViewForm.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <memory>

namespace verdane {

namespace {

// Holding the registry by pointer lets ResetFormRegistry free it; a later FormRegistry call makes
// a new one, so references must not be kept across a reset.
std::unique_ptr<TFormRegistry>& formRegistryInstance() {
    static std::unique_ptr<TFormRegistry> instance;
    return instance;
}

void centreOnScreen(QWidget& form) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // In a free area of 1920 by 1040 at the origin, an 800 by 600 form goes to 560, 220. The form
    // must have its final size before this.
    form.move(area.x() + (area.width() - form.width()) / 2,
              area.y() + (area.height() - form.height()) / 2);
}

}  // namespace

TFormRegistry::TFormRegistry() = default;

TFormRegistry::~TFormRegistry() {
    Clear();
}

TViewForm& TFormRegistry::AddForm(const TFrameDisplayClass& viewClass) {
    auto* form = new TViewForm();
    form->OnActivate = [this](TViewForm& sender) { formActivate(sender); };
    form->OnClose = [this](TViewForm& sender) { formClose(sender); };
    FrameDisplayWidget* frame = MakeFrameWidget(viewClass.Create(), &form->Panel());
    frame->View().SetIsFloating(true);
    form->SetFrame(frame);
    form->resize(frame->View().DefaultWidth(), frame->View().DefaultHeight());
    centreOnScreen(*form);
    m_forms.push_back(form);
    return *form;
}

void TFormRegistry::CloseFormsFor(const TUndoObject* object) {
    // Iterates over a copy, since closing a form removes it from m_forms.
    const std::vector<TViewForm*> forms = m_forms;
    for (TViewForm* form : forms) {
        const TUndoObject* shown = form->View().SelObject();
        if (shown && shown->GetIsDescendantOf(object)) form->close();
    }
}

void TFormRegistry::Refresh() {
    for (TViewForm* form : m_forms) form->View().Refresh();
}

void TFormRegistry::Clear() {
    while (!m_forms.empty()) {
        TViewForm* form = m_forms.back();
        m_forms.pop_back();
        // With the handler gone, deleting the form cannot lead back into formClose, so TidyUp is
        // called here instead.
        form->OnClose = nullptr;
        form->View().TidyUp();
        delete form;
    }
}

void TFormRegistry::formActivate(TViewForm& form) {
    UndoLog().Add("", form.windowTitle().toStdString(), "");
}

void TFormRegistry::formClose(TViewForm& form) {
    form.View().TidyUp();
    m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), &form), m_forms.end());
    // The form is still inside its own close handling, so it must not be deleted at once.
    form.deleteLater();
}

TFormRegistry& FormRegistry() {
    std::unique_ptr<TFormRegistry>& instance = formRegistryInstance();
    if (!instance) instance = std::make_unique<TFormRegistry>();
    return *instance;
}

void ResetFormRegistry() {
    formRegistryInstance().reset();
}

}  // namespace verdane
