#pragma once

#include "controls/PlotPanel.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace verdane {

class TDragHandleList;
class TDragPanel;
class TXORLines;

// The panels that hear of another panel's drags; not owned, and a panel that goes drops out.
class TPartnerList {
public:
    void Add(TDragPanel* APartner);
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    // Null for a partner that no longer exists.
    TDragPanel* GetPartner(int AIndex) const;

private:
    std::vector<QPointer<TDragPanel>> FList;
};

// A plot panel whose owner drags handles on it: the mouse first fires the panel's own mouse
// events, then drives the handle list, whatever the button. A drag event fires on the panel with
// itself as Sender, then on each partner in the order added with Sender null (owners change the
// model only for a Sender). Rubber-band feedback is drawn over the picture of the last paint and
// shown from it, without painting the plot again, until it is erased.
class TDragPanel : public TPlotPanel {
public:
    using TDragEvent = std::function<void(TDragPanel* Sender)>;

    explicit TDragPanel(QWidget* parent = nullptr);
    ~TDragPanel() override;

    TPartnerList& Partners() { return *FPartners; }
    TDragHandleList& Handles() { return *FHandles; }

    TDragEvent OnDragStart;
    TDragEvent OnDragMove;
    TDragEvent OnDragEnd;
    TDragEvent OnDragClick;
    TDragEvent OnDragCancel;

    // Draws the lines (TXORLines::Draw) over the last picture and shows the result.
    void DrawRubberBand(TXORLines& ALines);
    // Erases them (TXORLines::Erase); the next paint draws the plot again.
    void EraseRubberBand(TXORLines& ALines);
    // Draws anything over the last picture and shows the result.
    void DrawOverlay(const std::function<void(Canvas&)>& ADraw);
    // The picture of the last paint with what was drawn over it.
    const QImage& OverlayImage() const { return m_overlay; }
    bool IsOverlayShown() const { return m_isOverlayShown; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fanOut(TDragEvent TDragPanel::*event);
    void renderPicture();

    std::unique_ptr<TPartnerList> FPartners;
    std::unique_ptr<TDragHandleList> FHandles;
    QImage m_picture;
    QImage m_overlay;
    bool m_isOverlayShown = false;
};

}  // namespace verdane
