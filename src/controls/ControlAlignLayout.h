#pragma once

#include "Common/PanelAlign.h"

#include <QLayout>

#include <map>
#include <vector>

namespace verdane {

// The align layout as a QLayout: its widgets, in the order added, take the places AlignLayout
// gives them on every resize and whenever a child shows, hides, resizes or re-aligns. A
// ControlWidget's alignment is its control's; other widgets have the one set here (none unless
// set). No margins, no spacing; aligned widgets keep their heights or widths.
class ControlAlignLayout : public QLayout {
public:
    explicit ControlAlignLayout(QWidget* parent = nullptr);
    ~ControlAlignLayout() override;

    void setAlign(QWidget* widget, PanelAlign align);
    PanelAlign align(const QWidget* widget) const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override { return {0, 0}; }
    Qt::Orientations expandingDirections() const override { return {}; }

private:
    std::vector<QLayoutItem*> m_items;
    std::map<const QWidget*, PanelAlign> m_aligns;
};

}  // namespace verdane
