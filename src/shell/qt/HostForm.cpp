/*
 * Builds a modal dialog shell around a middle area that the caller fills: a header panel that
 * starts hidden, a button strip below and an align layout that holds them. The constructor copies
 * the palette first, because the window, header and strip colours are read from that copy. Both
 * buttons and both crosses end in btnOKClick or btnCancelClick, which record the answer in OK and
 * close the dialog. Positions that depend on the final width wait for showEvent.
 */
#include "shell/qt/HostForm.h"

#include "Common/VerdanePalette.h"
#include "controls/ControlAlignLayout.h"
#include "controls/PanelWidget.h"
#include "controls/model/CustomPanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

#include <functional>

namespace verdane {

namespace {

constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 25;
constexpr int CloseImageSize = 17;

// The colour is resolved to plain RGB before it is split, since a TColor may name a system colour.
// Red is the low byte, so 0x0000FF gives (255, 0, 0).
QColor qtColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

PanelWidget* makeHostPanel(QWidget* parent, PanelAlign align, int height) {
    auto* panel = new PanelWidget(parent);
    TCustomPanel& face = panel->Panel();
    face.SetAlign(align);
    face.SetBevelOuter(TPanelBevel::bvNone);
    face.SetHeight(height);
    return panel;
}

}  // namespace

// A 17 x 17 cross that closes the form when clicked.
class TfrmHostForm::CloseImage : public QWidget {
public:
    CloseImage(QColor color, QWidget* parent) : QWidget(parent), m_color(color) {
        resize(CloseImageSize, CloseImageSize);
        setCursor(Qt::PointingHandCursor);
    }
    // Empty until the form sets it, so mouseReleaseEvent tests it before the call.
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(m_color, 2));
        painter.drawLine(5, 5, 12, 12);
        painter.drawLine(12, 5, 5, 12);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it. The rect test lets the user drag off the cross to back out.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onClick)
            onClick();
    }

private:
    QColor m_color;
};

TfrmHostForm::TfrmHostForm(QWidget* owner, const TVerdanePalette& palette)
    : QDialog(owner), m_palette(std::make_unique<TVerdanePalette>()) {
    m_palette->Assign(palette);
    QPalette colours = this->palette();
    colours.setColor(QPalette::Window, qtColor(m_palette->Background.Face()));
    setPalette(colours);
    setAutoFillBackground(true);

    m_layout = new ControlAlignLayout(this);
    m_header = makeHostPanel(this, PanelAlign::Top, 24);
    TCustomPanel& header = m_header->Panel();
    verdane::Font font = ScreenFont("Arial", 8);
    font.Bold = true;
    font.Color = m_palette->Header.Text();
    header.SetFont(font);
    header.SetColor(m_palette->Header.Face());
    // While the header is hidden the crosses are hidden too, since they are its children.
    header.SetVisible(false);
    m_layout->addWidget(m_header);

    m_closeLight = new CloseImage(QColor(255, 255, 255), m_header);
    m_closeDark = new CloseImage(QColor(0, 0, 0), m_header);
    // Compared after ColorToRGB, so a system colour that resolves to white counts as white. Any
    // other text colour, even 0x00FFFFFE, gets the dark cross.
    const bool isWhiteText = ColorToRGB(m_palette->Header.Text()) == 0x00FFFFFF;
    m_closeLight->setVisible(isWhiteText);
    m_closeDark->setVisible(!isWhiteText);
    for (CloseImage* image : {m_closeLight, m_closeDark})
        image->onClick = [this] { btnCancelClick(); };

    m_bottom = makeHostPanel(this, PanelAlign::Bottom, 40);
    m_bottom->Panel().SetColor(m_palette->Background.Face());
    m_layout->addWidget(m_bottom);
    m_ok = new QPushButton("OK", m_bottom);
    m_cancel = new QPushButton("Cancel", m_bottom);
    for (QPushButton* button : {m_ok, m_cancel}) button->resize(ButtonWidth, ButtonHeight);
    connect(m_ok, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

TfrmHostForm::~TfrmHostForm() = default;

QWidget& TfrmHostForm::imgCloseLight() const {
    return *m_closeLight;
}

QWidget& TfrmHostForm::imgCloseDark() const {
    return *m_closeDark;
}

void TfrmHostForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // AllowCancel must be set before the dialog is shown, as it is read here. In a form 400 wide,
    // Cancel goes to x = 280 and OK to x = 180, 20 pixels apart; without Cancel, OK takes 280. The
    // 40 here and the 24 below repeat the panel heights given in the constructor and must change
    // with them.
    const int top = (40 - ButtonHeight) / 2;
    m_cancel->setVisible(AllowCancel);
    if (AllowCancel) {
        m_cancel->move(width() - 120, top);
        m_ok->move(width() - 220, top);
    } else {
        m_ok->move(width() - 120, top);
    }
    // The close images sit at the header's right.
    for (CloseImage* image : {m_closeLight, m_closeDark})
        image->move(m_header->width() - CloseImageSize - 4, (24 - CloseImageSize) / 2);
}

void TfrmHostForm::btnOKClick() {
    // Callers must read OK and not the result of exec(): close() ends a visible QDialog as
    // rejected, even on this path.
    OK = true;
    close();
}

void TfrmHostForm::btnCancelClick() {
    OK = false;
    close();
}

}  // namespace verdane
