#pragma once

#include "controls/model/MiniButtonLook.h"
#include "platform/canvas/Canvas.h"

#include <QWidget>

#include <functional>
#include <string>

namespace verdane {

class TEditPanel;

// One of a field's small buttons (tick, more, down, next, previous). The field owns and places
// it. Ellipsis and down faces act on a click (left press and release inside), the others on any
// press; while acting the button is drawn in clBtnShadow, which a press face keeps for 100 ms.
// OnClick gets the field as sender; the colour comes back also when the handler raises.
class TMiniButton : public QWidget {
public:
    TMiniButton(TEditPanel& field, TButtonFace face);

    TButtonFace Face() const { return FFace; }
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    bool Enabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool isVisible) { setVisible(isVisible); }
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    MiniButtonLook Look() const;

    std::function<void(TEditPanel& sender)> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void act(bool isPressFace);

    TEditPanel& m_field;
    TButtonFace FFace;
    std::string m_caption;
    bool m_isEnabled = true;
    TColor m_color = clBtnFace;
    // The colour to come back to while a press face waits; unset when none waits.
    bool m_isRestorePending = false;
    TColor m_restoreColor = clBtnFace;
    bool m_isLeftDown = false;
};

}  // namespace verdane
