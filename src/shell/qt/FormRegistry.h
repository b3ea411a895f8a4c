#pragma once

#include <vector>

namespace verdane {

class TUndoObject;
class TViewForm;
struct TFrameDisplayClass;

// The floating view forms, in the order opened. The registry owns them: a form that closes
// leaves the list and is freed after closing; the ones left go with the registry.
class TFormRegistry {
public:
    TFormRegistry();
    ~TFormRegistry();
    TFormRegistry(const TFormRegistry&) = delete;
    TFormRegistry& operator=(const TFormRegistry&) = delete;

    // A new stay-on-top form, centred on the screen and sized to the view's defaults, holding a
    // floating view of the class. The caller sets the view's object and unit, the caption, and
    // shows it.
    TViewForm& AddForm(const TFrameDisplayClass& viewClass);
    // Closes every form whose view shows the object or something inside it.
    void CloseFormsFor(const TUndoObject* object);
    void Refresh();
    // Frees every form.
    void Clear();

    int Count() const { return static_cast<int>(m_forms.size()); }
    TViewForm& GetForm(int index) const { return *m_forms.at(static_cast<std::size_t>(index)); }

private:
    // An undo-log entry under the form's caption, so that edits in it are entered under it.
    void formActivate(TViewForm& form);
    // The view tidies up; the form leaves the list and is freed once its close is done.
    void formClose(TViewForm& form);

    std::vector<TViewForm*> m_forms;
};

// The process's one form registry, made on first use.
TFormRegistry& FormRegistry();
// Frees the registry and its forms (program end, tests).
void ResetFormRegistry();

}  // namespace verdane
