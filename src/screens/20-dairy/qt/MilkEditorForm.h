#pragma once

#include "screens/17-dialogs/qt/PersistedDialog.h"
#include "screens/20-dairy/MilkEditorDialog.h"

#include <QDialog>

#include <memory>
#include <string>

namespace verdane {

class FrameDisplayWidget;

// The modal form of a milk editor: the editor's widget filling a plain dialog with the caption
// given, which it keeps (the editor shows without its header, as a floating view, and such a
// view would caption its form with its own title). The editor closes it from its own buttons; while
// the editor cannot close (its search runs) the form is disabled and refuses every close, Escape
// and the window's close button included. Its placement is what the window layouts keep; placing it
// keeps it inside the work area of the screen at the point. The editor must outlive the form.
class MilkEditorForm : public QDialog, public MilkEditorWindow {
public:
    MilkEditorForm(TFrameReport& view, TMilkEditor& editor, const std::string& caption,
                   QWidget* owner = nullptr);
    ~MilkEditorForm() override;

    TFrameReport& View() const { return m_view; }
    TMilkEditor& Editor() const { return m_editor; }
    FrameDisplayWidget& EditorWidget() const { return *m_widget; }

    WindowBounds bounds() const override { return m_persisted.bounds(); }
    bool isMaximised() const override { return m_persisted.isMaximised(); }
    void SetBounds(const WindowBounds& bounds) override { m_persisted.SetBounds(bounds); }
    void setMaximised(bool maximised) override { m_persisted.setMaximised(maximised); }
    void PlaceAt(int x, int y) override;
    void ShowModal() override;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    TFrameReport& m_view;
    TMilkEditor& m_editor;
    QString m_caption;
    PersistedDialog m_persisted{*this};
    std::unique_ptr<FrameDisplayWidget> m_widget;
};

// The window program's milk editor forms.
class MilkEditorForms : public MilkEditorDialog {
public:
    std::unique_ptr<MilkEditorWindow> CreateForm(TFrameReport& view, TMilkEditor& editor,
                                                 const std::string& caption) override;
};

}  // namespace verdane
