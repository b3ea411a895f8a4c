#pragma once

#include "shell/qt/FrameDisplayWidget.h"

#include <vector>

class QScrollBar;

namespace verdane {

class FrameDairyIntakeWidget;
class FrameDairyProdWidget;
class TFrameDairy;

// The widget of the performance page: no header of its own once the page has refreshed; in the
// display area the widgets of the feeding, production and cover parts, each at the rectangle
// the page's layout gives (no alignment). The production part's widget enters the display area
// on the page's first refresh. The feeding and production plots are each other's drag partners.
// The Print button's menu shows the page's export, copy-text and copy-image sub-menus.
class FrameDairyWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameDairy.
    explicit FrameDairyWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameDairyWidget() override;

    TFrameDairy& Dairy() const;
    FrameDairyIntakeWidget& IntakeWidget() const { return *m_intake; }
    FrameDairyProdWidget& ProdWidget() const { return *m_prod; }
    FrameDisplayWidget& CoverWidget() const { return *m_cover; }
    // Shown where the page is taller than its display area; it moves the parts up.
    QScrollBar& PageScrollBar() const { return *m_scroll; }

    void headerChanged() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeParts();

    FrameDairyIntakeWidget* m_intake = nullptr;
    FrameDairyProdWidget* m_prod = nullptr;
    FrameDisplayWidget* m_cover = nullptr;
    QScrollBar* m_scroll = nullptr;
    std::vector<QWidget*> m_grids;
};

}  // namespace verdane
