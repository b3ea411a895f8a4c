#pragma once

// The boxes of what a widget shows, for layout checks offscreen: the visible leaf widgets under
// it (those with no visible child of their own) in its coordinates, the pairs of them that
// overlap, and the widgets that reach outside their parent.
#include <QRect>
#include <QWidget>

#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>
#include <vector>

namespace verdane::test {

struct ShownBox {
    QWidget* Widget;
    QRect Rect;
};

inline std::string boxName(const QWidget& widget) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(widget).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(widget).name();
    std::free(demangled);
    if (!widget.objectName().isEmpty()) name += " " + widget.objectName().toStdString();
    return name;
}

inline void collectShownLeaves(QWidget& root, QWidget& widget, std::vector<ShownBox>& boxes) {
    bool hasShownChild = false;
    for (QWidget* child : widget.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->isWindow()) continue;
        hasShownChild = true;
        collectShownLeaves(root, *child, boxes);
    }
    if (!hasShownChild && &widget != &root)
        boxes.push_back({&widget, QRect(widget.mapTo(&root, QPoint(0, 0)), widget.size())});
}

inline std::vector<ShownBox> shownLeaves(QWidget& root) {
    std::vector<ShownBox> boxes;
    collectShownLeaves(root, root, boxes);
    return boxes;
}

// "A over B" for every two leaves under root that share pixels.
inline std::vector<std::string> overlappingLeaves(QWidget& root) {
    const std::vector<ShownBox> boxes = shownLeaves(root);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].Rect.intersects(boxes[j].Rect))
                found.push_back(boxName(*boxes[i].Widget) + " over " + boxName(*boxes[j].Widget));
    return found;
}

// Every visible widget under root that reaches outside its parent's client area.
inline std::vector<std::string> widgetsOutsideTheirParents(QWidget& root) {
    std::vector<std::string> found;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow()) continue;
        const QWidget* parent = widget->parentWidget();
        if (!parent || parent->rect().contains(widget->geometry())) continue;
        found.push_back(boxName(*widget) + " outside " + boxName(*parent));
    }
    return found;
}

}  // namespace verdane::test
