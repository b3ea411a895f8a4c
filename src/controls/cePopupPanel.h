#pragma once

#include "platform/canvas/Color.h"

#include <QWidget>

#include <functional>

namespace verdane {

// The base of the drop-downs: a frameless top-level tool window that a field shows under
// itself, on top and without activation, so that the field keeps the keyboard focus. The field
// that uses it creates and frees it. One popup is open per process: while it is open an
// application-wide event filter swallows any mouse press or double click on a widget that is
// neither the popup nor inside it and sends the popup the close request instead. The popup also
// closes when the application becomes inactive and when the focus moves from it to a widget
// outside it. Showing a second popup makes it the open one. Shown while a modal dialog runs, it
// belongs to the dialog's windows, so that the dialog's modality lets its input through.
class TcePopupPanel : public QWidget {
public:
    TcePopupPanel();
    ~TcePopupPanel() override;

    // Shows the popup at (Left, Top) in screen coordinates.
    virtual void Show();
    // Hides it; fires OnHide when it was shown and not hidden since.
    virtual void Hide();
    // The popup that outside presses close, null for none.
    static TcePopupPanel* OpenPopup();
    bool IsOpen() const { return OpenPopup() == this; }

    int Left() const { return x(); }
    void SetLeft(int left) { move(left, y()); }
    int Top() const { return y(); }
    void SetTop(int top) { move(x(), top); }
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    bool HasRaisedBevel() const { return m_hasRaisedBevel; }
    void SetRaisedBevel(bool isRaised);

    // What the popup does when the focus moves from `from` to `to` (the application's focus
    // changes come here).
    void FocusMoved(QWidget* from, QWidget* to);

    std::function<void(TcePopupPanel& sender)> OnHide;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // After the focus left the popup for a widget outside it (and the popup closed).
    virtual void DoExit() {}
    bool contains(const QWidget* widget) const;

private:
    TColor m_color = clBtnFace;
    bool m_hasRaisedBevel = true;
    // From Show to Hide.
    bool m_isShown = false;
    QMetaObject::Connection m_focusConnection;
};

}  // namespace verdane
