#pragma once

#include "platform/canvas/Canvas.h"

#include <QListWidget>
#include <QStyledItemDelegate>

#include <cstdint>
#include <functional>

namespace verdane {

// The list box of the drop-down list forms (the fields' and the report grid's): hover selects
// the entry under the mouse, a press chooses it, Enter chooses and Escape hides, through the
// form's own handlers. Its entries are drawn by DropDownEntryDelegate.
class DropDownListBox : public QListWidget {
public:
    DropDownListBox(QWidget* parent, std::function<void()> choose, std::function<void()> hide);

    // A key the field passes on while the list is open: Enter chooses, Escape hides, Up and Down
    // move the selection one entry within the list. False for any other key code.
    bool SendKey(std::uint16_t key);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> m_choose;
    std::function<void()> m_hide;
};

// Entries 16 pixels high on `background` (the selected one in the selection colour), text 2
// pixels in; a "-" entry is a 3-pixel divider drawn as a line 2 pixels below its top. Drawn
// through the canvas.
class DropDownEntryDelegate : public QStyledItemDelegate {
public:
    DropDownEntryDelegate(QObject* parent, const verdane::Font& font, TColor background);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    static constexpr int EntryHeight = 16;
    static constexpr int DividerHeight = 3;
    static constexpr const char* Divider = "-";

private:
    verdane::Font m_font;
    TColor m_background;
};

}  // namespace verdane
