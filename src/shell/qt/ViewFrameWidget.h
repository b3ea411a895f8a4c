#pragma once

#include "Common/PanelAlign.h"
#include "shell/ViewFrame.h"
#include "shell/ViewHost.h"

#include <QWidget>

#include <memory>

namespace verdane {

class ControlAlignLayout;
class ControlWidget;
class TCustomPanel;

// The view a widget shows: owned by the widget, or borrowed from a plain view that holds it (a
// container's tab, a list's detail view) and frees it only after the widget has gone.
class HeldView {
public:
    HeldView(std::unique_ptr<TViewFrame> owned);
    template <class View>
    HeldView(std::unique_ptr<View> owned)
        : HeldView(std::unique_ptr<TViewFrame>(std::move(owned))) {}
    static HeldView Borrowed(TViewFrame& view);
    HeldView(HeldView&& other) noexcept;
    HeldView& operator=(HeldView&& other) noexcept;
    ~HeldView();

    TViewFrame& view() const { return *m_view; }
    bool isOwned() const { return m_owned != nullptr; }
    // Owned: hands the view on; borrowed: null.
    std::unique_ptr<TViewFrame> release() { return std::move(m_owned); }

private:
    HeldView() = default;
    std::unique_ptr<TViewFrame> m_owned;
    TViewFrame* m_view = nullptr;
};

// The widget of a view: owns the plain view and is its host. It shows the header band (a panel
// aligned to the top with the caption in bold Arial, the pop-out icon at its left and the close
// icon at its right) from the view's state, and forwards the header's double click, the pop-out
// icon's release and the close icon's click. Its children sit in an align layout in the order
// added, so descendants add their bands and content after the header. The owner calls the
// view's TidyUp before freeing the widget. A borrowed view must outlive the widget.
class ViewFrameWidget : public QWidget, public ViewHost {
public:
    ViewFrameWidget(HeldView view, QWidget* parent = nullptr);
    ~ViewFrameWidget() override;

    TViewFrame& View() const { return *m_view; }
    // Whether the widget frees its view.
    bool OwnsView() const { return m_owned != nullptr; }
    ControlWidget& pnlHeader() const { return *m_header; }
    TCustomPanel& HeaderPanel() const;
    QWidget& imgPopout() const;
    QWidget& imgClose() const;
    ControlAlignLayout& AlignLayout() const { return *m_layout; }
    // Adds a child to the end of the view's align layout; a control widget is aligned as its
    // control says, any other widget as `align` says.
    void addAligned(QWidget* child, PanelAlign align = PanelAlign::None);

    // The form that holds the view.
    QWidget* ParentForm() const { return window(); }
    // When the view can take the focus and has a form, the form's focus goes to control.
    void MakeActive(QWidget* control);

    // The host: the header from the view's state, the floating form's caption, the layout.
    void headerChanged() override;
    void setFormCaption(const std::string& caption) override;
    void arrangeBars() override;
    void applyColors(const TVerdanePalette& palette) override {}
    void rescaleControls(int oldSize, int newSize) override;
    void outputsChanged() override {}
    void repaint() override { update(); }
    std::optional<std::string> chooseSaveFile(const SaveFileRequest& request) override;
    bool editTitle(TfrmEditTitle& editor) override;
    void showMessage(const std::string& text) override;

    // While a worker thread holds the model the view shows the picture it had when the worker
    // started, and its content, which reads the model, gets no paint events. Every view of the
    // process follows the worker's start and end by itself.
    void HoldPaint(bool hold);
    bool PaintHeld() const { return m_heldPicture != nullptr; }

protected:
    // A right press on the header (the header's popup menu), at a point on the screen.
    virtual void headerMenuRequested(QPoint screenPoint) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class HeaderIcon;
    void placeIcons();

    std::unique_ptr<TViewFrame> m_owned;
    TViewFrame* m_view;
    ControlAlignLayout* m_layout;
    ControlWidget* m_header;
    HeaderIcon* m_popout;
    HeaderIcon* m_close;
    // The miniature state the header's height, font and icon tops were last set for.
    int m_headerMiniature = -1;
    QWidget* m_heldPicture = nullptr;
    std::unique_ptr<QObject> m_paintHold;
};

}  // namespace verdane
