/*
 * Shows a view's header band and acts as the view's host. Input on the header and its icons goes
 * to the plain view, and the view answers through host calls such as headerChanged, which read its
 * state back into the header. A process-wide set of these widgets lets one listener freeze them
 * all while a worker thread owns the model. Construction registers the widget as host and in that
 * set, and destruction undoes both before the children and the view go.
 */
#include "shell/qt/ViewFrameWidget.h"

#include "Common/WorkerOwnsModel.h"
#include "controls/ControlAlignLayout.h"
#include "controls/ControlWidget.h"
#include "controls/model/CustomPanel.h"
#include "platform/notify/Notify.h"
#include "platform/qt/QtInput.h"
#include "shell/FrameTitle.h"
#include "shell/ViewFrame.h"
#include "shell/frmEditTitle.h"
#include "shell/qt/EditTitleDialog.h"
#include "shell/qt/ViewControls.h"

#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <functional>
#include <set>

namespace verdane {

namespace {

constexpr int HeaderIconSize = 17;

// The header band: a panel that reports its double click and right press.
class HeaderPanelControl : public TCustomPanel {
public:
    void DblClick() override {
        if (onDblClick) onDblClick();
    }
    void MouseDown(const MouseEvent& event) override {
        // The point is in the header's own coordinates; the view widget's handler maps it to the
        // screen.
        if (event.Button == TMouseButton::mbRight && onRightPress) onRightPress({event.X, event.Y});
    }
    std::function<void()> onDblClick;
    std::function<void(TPoint)> onRightPress;
};

// Holds each view widget from its constructor to its destructor, visible or not. The
// function-local static is built at first use, so it is ready whenever the listener or a widget
// asks for it.
std::set<ViewFrameWidget*>& viewFramesShown() {
    static std::set<ViewFrameWidget*> views;
    return views;
}

// Swallows the paint events of a held view's content.
class ViewPaintHoldFilter final : public QObject {
protected:
    // Returning true stops the event before it reaches the watched widget; other events pass.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Paint; }
};

// Works by existing: its constructor takes the callback, and no code refers to it by name.
// HoldPaint must not create or delete view widgets, because the set is being walked.
[[maybe_unused]] const WorkerOwnsModelListener viewPaintHoldListener([](bool owned) {
    for (ViewFrameWidget* view : viewFramesShown()) view->HoldPaint(owned);
});

}  // namespace

// One of the header's two 17 x 17 transparent pictures.
class ViewFrameWidget::HeaderIcon : public QWidget {
public:
    enum class Kind { Popout, Close };
    HeaderIcon(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) {
        resize(HeaderIconSize, HeaderIconSize);
        setCursor(Qt::PointingHandCursor);
    }
    std::function<void(const QMouseEvent&)> onRelease;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(64, 64, 64), 1));
        // Each diagonal is drawn twice, one pixel apart, to make the cross thicker. It covers x 5
        // to 12 and y 5 to 11 of the 17 x 17 square.
        if (m_kind == Kind::Close) {
            painter.drawLine(5, 5, 11, 11);
            painter.drawLine(11, 5, 5, 11);
            painter.drawLine(6, 5, 12, 11);
            painter.drawLine(12, 5, 6, 11);
            return;
        }
        // A window with an arrow leaving it at the top right.
        painter.drawRect(3, 6, 8, 7);
        painter.drawLine(8, 8, 13, 3);
        painter.drawLine(10, 3, 13, 3);
        painter.drawLine(13, 3, 13, 6);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // A press with another button clears the flag, so its release cannot count as a click.
        m_isPressed = event->button() == Qt::LeftButton;
    }
    // onRelease runs for every release, whatever the button or position. onClick needs a left
    // press and a left release inside the icon, so dragging off it cancels the click. The click is
    // worked out before the flag is reset, and its callback runs last, with no member used
    // afterwards.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool isClick = m_isPressed && event->button() == Qt::LeftButton &&
                             rect().contains(event->position().toPoint());
        m_isPressed = false;
        if (onRelease) onRelease(*event);
        if (isClick && onClick) onClick();
    }

private:
    Kind m_kind;
    bool m_isPressed = false;
};

// m_owned is declared before m_view and so is initialised first; the raw pointer can therefore be
// read from it.
HeldView::HeldView(std::unique_ptr<TViewFrame> owned)
    : m_owned(std::move(owned)), m_view(m_owned.get()) {}

HeldView::HeldView(HeldView&& other) noexcept = default;
HeldView& HeldView::operator=(HeldView&& other) noexcept = default;
HeldView::~HeldView() = default;

// Leaves m_owned null, so release() gives null and the widget will not free the view.
HeldView HeldView::Borrowed(TViewFrame& view) {
    HeldView held;
    held.m_view = &view;
    return held;
}

ViewFrameWidget::ViewFrameWidget(HeldView view, QWidget* parent)
    : QWidget(parent), m_view(&view.view()), m_layout(new ControlAlignLayout(this)) {
    // m_view serves owned and borrowed views alike; m_owned stays null for a borrowed one and just
    // decides who frees it.
    m_owned = view.release();
    auto headerControl = std::make_unique<HeaderPanelControl>();
    // Taken before the pointer is moved into the ControlWidget, which keeps the control alive at
    // the same address.
    HeaderPanelControl& header = *headerControl;
    header.SetAlign(PanelAlign::Top);
    header.SetBevelOuter(TPanelBevel::bvNone);
    header.SetHeight(18);
    verdane::Font font = ScreenFont("Arial", 10);
    font.Bold = true;
    header.SetFont(font);
    header.SetColor(clInactiveCaption);
    header.onDblClick = [this] { m_view->HeaderDblClick(); };
    // m_header is not set yet at this point; the lambda reads it through this when a press
    // arrives.
    header.onRightPress = [this](TPoint point) {
        headerMenuRequested(m_header->mapToGlobal(QPoint(point.X, point.Y)));
    };
    m_header = new ControlWidget(std::move(headerControl), this);
    m_layout->addWidget(m_header);
    // The filter calls placeIcons when the header is resized, which uses both icons, so they must
    // be made before a resize event arrives.
    m_header->installEventFilter(this);

    m_popout = new HeaderIcon(HeaderIcon::Kind::Popout, m_header);
    m_popout->onRelease = [this](const QMouseEvent& event) {
        // On a release, Qt's buttons() no longer holds the button that was let go, so the shift
        // state tells of modifiers and buttons still down.
        m_view->imgPopoutMouseUp(ShiftStateFromQt(static_cast<int>(event.modifiers()),
                                                  static_cast<int>(event.buttons())));
    };
    m_close = new HeaderIcon(HeaderIcon::Kind::Close, m_header);
    m_close->onClick = [this] { m_view->imgCloseClick(); };

    // From here on the view can call the host, and headerChanged needs the header and both icons.
    m_view->setHost(this);
    viewFramesShown().insert(this);
    // A widget made while a worker is running has missed the listener's start call, so it enters
    // the held state itself.
    if (WorkerOwnsModel()) HoldPaint(true);
}

// Freezes the widget by laying a picture of it over filtered children. The picture's pointer is
// also the held flag, so repeated calls with the same value do nothing.
void ViewFrameWidget::HoldPaint(bool hold) {
    if (hold == PaintHeld()) return;
    if (!hold) {
        // Goes through all descendants, not just direct children. The picture never had the
        // filter, so it is skipped.
        for (QWidget* child : findChildren<QWidget*>())
            if (child != m_heldPicture) child->removeEventFilter(m_paintHold.get());
        delete m_heldPicture;
        m_heldPicture = nullptr;
        m_paintHold.reset();
        // Paint events were swallowed during the hold, so the content is asked to draw its present
        // state.
        update();
        return;
    }
    // The grab has to come before the filter, since it renders the children through paint events
    // that the filter would swallow. The label is made after the filter is installed and so can
    // still paint.
    const QPixmap picture = grab();
    m_paintHold = std::make_unique<ViewPaintHoldFilter>();
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(m_paintHold.get());
    auto* label = new QLabel(this);
    label->setPixmap(picture);
    label->setGeometry(rect());
    label->setAutoFillBackground(true);
    label->show();
    label->raise();
    m_heldPicture = label;
}

// Leaving the set and clearing the host come first, so neither the listener nor the view calls a
// widget that is being torn down. The children are deleted by hand because QWidget would do it
// only after the members, m_owned among them, were destroyed.
ViewFrameWidget::~ViewFrameWidget() {
    viewFramesShown().erase(this);
    m_view->setHost(nullptr);
    // Children that show the view's parts go before the view does.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

QWidget& ViewFrameWidget::imgPopout() const {
    return *m_popout;
}

QWidget& ViewFrameWidget::imgClose() const {
    return *m_close;
}

TCustomPanel& ViewFrameWidget::HeaderPanel() const {
    // The cast holds because the constructor put a HeaderPanelControl into this widget.
    return static_cast<TCustomPanel&>(m_header->control());
}

void ViewFrameWidget::addAligned(QWidget* child, PanelAlign align) {
    if (child->parentWidget() != this) child->setParent(this);
    m_layout->addWidget(child);
    if (dynamic_cast<ControlWidget*>(child) == nullptr) m_layout->setAlign(child, align);
}

// Does nothing for a null control or while the view is hidden or disabled; the request is dropped,
// not kept for later.
void ViewFrameWidget::MakeActive(QWidget* control) {
    if (control == nullptr || !isVisible() || !isEnabled() || ParentForm() == nullptr) return;
    control->setFocus();
}

void ViewFrameWidget::headerChanged() {
    TCustomPanel& header = HeaderPanel();
    const TViewFrame& view = *m_view;
    // m_headerMiniature starts at -1, which equals neither 0 nor 1, so the first call sets the
    // sizes in either state.
    const int miniature = view.Miniature() ? 1 : 0;
    // Height, font size and icon tops are set when the miniature state changes, so a rescale
    // in between keeps its sizes.
    if (miniature != m_headerMiniature) {
        m_headerMiniature = miniature;
        header.SetHeight(view.HeaderHeight());
        verdane::Font font = header.Font();
        // Just the height is copied, which keeps the face and bold set in the constructor.
        font.Height = ScreenFont("Arial", view.HeaderFontSize()).Height;
        header.SetFont(font);
        // Moves the icons vertically only; their x belongs to placeIcons, which in turn keeps y.
        m_popout->move(m_popout->x(), view.IconTop());
        m_close->move(m_close->x(), view.IconTop());
    }
    verdane::Font font = header.Font();
    font.Color = view.HeaderText();
    header.SetFont(font);
    header.SetColor(view.HeaderFace());
    header.SetCaption(SingleAmpersands(view.HeaderCaption()));
    header.SetVisible(view.HeaderVisible());
    m_popout->setVisible(view.PopoutVisible());
    m_close->setVisible(view.CloseVisible());
}

void ViewFrameWidget::placeIcons() {
    // With a header 200 wide, the 17-wide close icon lands at x = 183.
    m_popout->move(0, m_popout->y());
    m_close->move(m_header->width() - m_close->width(), m_close->y());
}

bool ViewFrameWidget::eventFilter(QObject* watched, QEvent* event) {
    // The resize is only observed; the header still handles it itself.
    if (watched == m_header && event->type() == QEvent::Resize) placeIcons();
    return QWidget::eventFilter(watched, event);
}

void ViewFrameWidget::setFormCaption(const std::string& caption) {
    // window() returns the widget itself when it is top-level, and then there is no surrounding
    // form to caption.
    if (QWidget* form = window(); form != nullptr && form != this)
        form->setWindowTitle(QString::fromStdString(SingleAmpersands(caption)));
}

void ViewFrameWidget::arrangeBars() {
    // Drops what the layout has cached, so that activate places the children again at once.
    m_layout->invalidate();
    m_layout->activate();
}

void ViewFrameWidget::rescaleControls(int oldSize, int newSize) {
    RescaleViewControls(*this, oldSize, newSize);
}

std::optional<std::string> ViewFrameWidget::chooseSaveFile(const SaveFileRequest& request) {
    const QString chosen = QFileDialog::getSaveFileName(this, QString::fromStdString(request.Title),
                                                        QString::fromStdString(request.FileName),
                                                        QString::fromStdString(request.Filter));
    // A cancelled dialog returns an empty name, which becomes nullopt.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

bool ViewFrameWidget::editTitle(TfrmEditTitle& editor) {
    EditTitleDialog dialog(editor, this);
    // Blocks until the dialog closes; the answer is then read from the editor, not from the
    // dialog's return code.
    dialog.exec();
    return editor.OK();
}

void ViewFrameWidget::showMessage(const std::string& text) {
    NotifyHandler::Message(text);
}

}  // namespace verdane
