#pragma once

#include "Common/VerdanePersist.h"
#include "platform/canvas/Canvas.h"

#include <functional>
#include <memory>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TFrameReport;

// What the modal form of a milk editor asks of the editor it hosts. The editor closes its form
// from its own buttons through OnCloseForm; while CanClose is false (a search is running) the
// form refuses every close, and OnBusyChanged tells the form to disable or enable itself. Its
// "Help" asks OnShowHelpPage for its page, telling whether it is the first time.
class TMilkEditor {
public:
    virtual ~TMilkEditor() = default;
    // The form height that shows the whole editor without scrolling.
    virtual int RequiredHeight() = 0;
    virtual bool CanClose() const { return true; }

    std::function<void()> OnCloseForm;
    std::function<void(bool busy)> OnBusyChanged;
    std::function<void(const std::string& page, bool firstTime)> OnShowHelpPage;

protected:
    void closeForm() {
        if (OnCloseForm) OnCloseForm();
    }
};

// The modal form of a milk editor, as the window program makes it: its placement is what the
// window layouts keep.
class MilkEditorWindow : public PersistedWindow {
public:
    // Puts the form's top-left corner at (x, y) on the screen, moved back into the work area of
    // the screen there where it would leave it.
    virtual void PlaceAt(int x, int y) = 0;
    // Returns once the form has closed.
    virtual void ShowModal() = 0;
};

// Makes the milk editors' forms. The window program registers its form for its lifetime; with
// none registered the production part opens no editor.
class MilkEditorDialog {
public:
    virtual ~MilkEditorDialog() = default;
    // A form with that caption holding the editor's widget; the editor outlives the form.
    virtual std::unique_ptr<MilkEditorWindow> CreateForm(TFrameReport& view, TMilkEditor& editor,
                                                         const std::string& caption) = 0;
};
MilkEditorDialog* RegisteredMilkEditorDialog();
class MilkEditorDialogScope {
public:
    explicit MilkEditorDialogScope(MilkEditorDialog& dialog);
    ~MilkEditorDialogScope();
    MilkEditorDialogScope(const MilkEditorDialogScope&) = delete;
    MilkEditorDialogScope& operator=(const MilkEditorDialogScope&) = delete;

private:
    MilkEditorDialog* m_previous;
};

// The grid's height on the screen without scrolling, also before its first paint (the screen's
// canvases have 96 pixels per inch, which the grid then keeps).
int ScreenGridHeight(RAdudIvaruv& grid);

// The top-left corner of a form of that size put at `at`, moved left and up so that it ends
// inside the work area, then right and down so that it starts inside it (a form larger than
// the area keeps its top-left corner in it).
TPoint KeepFormInWorkArea(TPoint at, int width, int height, const TRect& workArea);

}  // namespace verdane
