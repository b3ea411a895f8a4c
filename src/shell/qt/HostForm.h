#pragma once

#include <QDialog>

#include <memory>

class QPushButton;

namespace verdane {

class ControlAlignLayout;
class PanelWidget;
class TVerdanePalette;

// A modal dialog that a screen fills with a view of its own, with "OK" and, when allowed,
// "Cancel" at the bottom and its own copy of the colour palette. The caller sets size, position
// and caption, puts its view in the client area (the form's align layout), shows it modally and
// reads OK.
class TfrmHostForm : public QDialog {
public:
    TfrmHostForm(QWidget* owner, const TVerdanePalette& palette);
    ~TfrmHostForm() override;

    bool OK = false;
    bool AllowCancel = false;

    TVerdanePalette& Palette() const { return *m_palette; }
    ControlAlignLayout& AlignLayout() const { return *m_layout; }
    PanelWidget& pnlHeader() const { return *m_header; }
    PanelWidget& pnlBottom() const { return *m_bottom; }
    QPushButton& btnOK() const { return *m_ok; }
    QPushButton& btnCancel() const { return *m_cancel; }
    // The light cross, shown on a white header text, and the dark one, shown otherwise.
    QWidget& imgCloseLight() const;
    QWidget& imgCloseDark() const;

    void btnOKClick();
    // Cancel and either close image.
    void btnCancelClick();

protected:
    // Places the buttons for the form's width.
    void showEvent(QShowEvent* event) override;

private:
    class CloseImage;

    std::unique_ptr<TVerdanePalette> m_palette;
    ControlAlignLayout* m_layout;
    PanelWidget* m_header;
    PanelWidget* m_bottom;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    CloseImage* m_closeLight;
    CloseImage* m_closeDark;
};

}  // namespace verdane
