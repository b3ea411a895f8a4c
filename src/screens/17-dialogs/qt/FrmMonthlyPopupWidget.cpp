/*
 * Shows a monthly popup model as a frameless modal dialog: the model supplies size, colours,
 * caption and grid, and the window passes clicks back to it. Geometry flows both ways: showEvent
 * lets the model work out its place and applies it, while resizeEvent stores the real size in the
 * model before layoutPanels asks it for rectangles. Accepting, rejecting and closing all end in
 * done, which tells the model if it is not closed yet.
 */
#include "screens/17-dialogs/qt/FrmMonthlyPopupWidget.h"

#include "controls/ReportGridWidget.h"
#include "grid/cFairReport.h"
#include "screens/17-dialogs/FMonthlyPopup1.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>

namespace verdane {

namespace {

constexpr int popupCloseImageSize = 16;
constexpr int popupButtonGap = 8;

// A cross in the colour on a clear square: the close image of the title bar.
QLabel* popupCloseImage(QWidget* parent, const QColor& ink) {
    QPixmap picture(popupCloseImageSize, popupCloseImageSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(ink, 2));
    // With a size of 16 the strokes run between 4 and 11 on both axes, which leaves a clear border
    // of about four pixels.
    painter.drawLine(4, 4, popupCloseImageSize - 5, popupCloseImageSize - 5);
    painter.drawLine(popupCloseImageSize - 5, 4, 4, popupCloseImageSize - 5);
    // Painting has to end before the pixmap is handed to the label, as a pixmap should not be
    // copied under an active painter.
    painter.end();
    auto* image = new QLabel(parent);
    image->setPixmap(picture);
    image->resize(popupCloseImageSize, popupCloseImageSize);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

QToolButton* popupArrow(QWidget* parent, Qt::ArrowType direction) {
    auto* arrow = new QToolButton(parent);
    arrow->setArrowType(direction);
    arrow->setAutoRaise(true);
    // Paging with the mouse leaves the keyboard focus where it was, normally in the grid.
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->resize(16, 16);
    return arrow;
}

[[maybe_unused]] const bool monthlyPopupRegistered = [] {
    ValueEditorWindows().MonthlyPopup = [](TMonthlyPopupBase& model) {
        FrmMonthlyPopupWidget window(model, QApplication::activeWindow());
        window.exec();
    };
    return true;
}();

}  // namespace

FrmMonthlyPopupWidget::FrmMonthlyPopupWidget(TMonthlyPopupBase& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_model(model) {
    FillEditorBackground(*this, clBlack);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    setFont(arial);

    pnlBack = new QWidget(this);
    pnlTop = new QWidget(pnlBack);
    lblCaption = new QLabel(pnlTop);
    QFont bold = arial;
    bold.setBold(true);
    lblCaption->setFont(bold);
    // For a model that is not paged both arrows stay null, which layoutPanels tests before it
    // makes room for them.
    if (auto* paged = dynamic_cast<TfrmMonthlyPopup1*>(&m_model)) {
        btnPrev = popupArrow(pnlTop, Qt::LeftArrow);
        btnNext = popupArrow(pnlTop, Qt::RightArrow);
        // An open cell edit is finished before the page changes, so it is not carried over to the
        // next page.
        const auto page = [this, paged](void (TfrmMonthlyPopup1::*step)()) {
            m_model.FairReport1().FinishEditing();
            (paged->*step)();
        };
        connect(btnPrev, &QToolButton::clicked, this,
                [page] { page(&TfrmMonthlyPopup1::btnPrevClick); });
        connect(btnNext, &QToolButton::clicked, this,
                [page] { page(&TfrmMonthlyPopup1::btnNextClick); });
    }
    imgCloseWhite = popupCloseImage(pnlTop, Qt::white);
    imgCloseBlack = popupCloseImage(pnlTop, Qt::black);
    // A QLabel has no clicked signal, so eventFilter watches the images for mouse releases.
    imgCloseWhite->installEventFilter(this);
    imgCloseBlack->installEventFilter(this);

    FairReport1 = new ReportGridWidget(m_model.FairReport1(), pnlBack);
    pnlBottom = new QWidget(pnlBack);
    btnOK = EditorButton("OK", pnlBottom, true);
    btnCancel = EditorButton("Cancel", pnlBottom);
    // The model acts first; accept then leads to done, which skips FormClose if the model is
    // closed by then.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        m_model.btnOKClick();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_model.btnCancelClick();
        reject();
    });
    resize(m_model.Width, m_model.Height);
}

FrmMonthlyPopupWidget::~FrmMonthlyPopupWidget() {
    // Deleted here, ahead of the other child widgets, which the base destructor removes. A deleted
    // child leaves its parent's list, so it is not deleted twice.
    delete FairReport1;
    FairReport1 = nullptr;
}

void FrmMonthlyPopupWidget::done(int result) {
    // Escape and the window manager's close come here without the model: they cancel.
    if (!m_model.Closed()) m_model.FormClose();
    QDialog::done(result);
}

bool FrmMonthlyPopupWidget::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == imgCloseWhite || watched == imgCloseBlack) &&
        event->type() == QEvent::MouseButtonRelease) {
        m_model.btnCancelClick();
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmMonthlyPopupWidget::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and must not run FormShow again.
    if (!event->spontaneous()) {
        // Has to come first: the colours, caption and position read below are the model's state
        // after FormShow.
        m_model.FormShow(VirtualScreenRect());
        FillEditorBackground(*pnlBack, m_model.BottomColor());
        FillEditorBackground(*pnlBottom, m_model.BottomColor());
        FillEditorBackground(*pnlTop, m_model.TitleColor());
        QPalette text = lblCaption->palette();
        text.setColor(QPalette::WindowText, EditorColor(m_model.TitleTextColor()));
        lblCaption->setPalette(text);
        lblCaption->setText(EditorText(m_model.Caption));
        imgCloseWhite->setVisible(m_model.WhiteCloseImage());
        imgCloseBlack->setVisible(!m_model.WhiteCloseImage());
        setGeometry(m_model.Left, m_model.Top, m_model.Width, m_model.Height);
        // Setting an unchanged size brings no resize event, so the panels are laid out here as
        // well.
        layoutPanels();
        FairReport1->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void FrmMonthlyPopupWidget::resizeEvent(QResizeEvent* event) {
    m_model.Width = width();
    m_model.Height = height();
    layoutPanels();
    QDialog::resizeEvent(event);
}

// The back panel is placed in the dialog's coordinates, everything else within its own parent
// panel.
void FrmMonthlyPopupWidget::layoutPanels() {
    const TRect back = m_model.BackRect();
    pnlBack->setGeometry(back.Left, back.Top, back.Width(), back.Height());
    const int w = back.Width();
    pnlTop->setGeometry(0, 0, w, TMonthlyPopupBase::TitleBarHeight);
    int captionLeft = 4;
    if (btnPrev) {
        btnPrev->move(2, 2);
        btnNext->move(20, 2);
        captionLeft = 40;
    }
    // For w = 300 the image starts at 282, and beside the arrows the caption gets 282 - 40 - 2 =
    // 240 pixels. A very narrow window gives the caption width zero, not a negative one.
    const int closeLeft = w - popupCloseImageSize - 2;
    lblCaption->setGeometry(captionLeft, 0, std::max(0, closeLeft - captionLeft - 2),
                            TMonthlyPopupBase::TitleBarHeight);
    imgCloseWhite->move(closeLeft, 2);
    // Both images share one place because showEvent makes just one of them visible.
    imgCloseBlack->move(closeLeft, 2);
    const TRect grid = m_model.GridRect();
    FairReport1->setGeometry(grid.Left, grid.Top, grid.Width(), grid.Height());
    const int bottomTop = back.Height() - TMonthlyPopupBase::ButtonPanelHeight;
    pnlBottom->setGeometry(0, bottomTop, w, TMonthlyPopupBase::ButtonPanelHeight);
    // Cancel is placed first, since OK takes its position from Cancel's left edge.
    btnCancel->move(w - btnCancel->width() - popupButtonGap, 4);
    btnOK->move(btnCancel->x() - btnOK->width() - popupButtonGap, 4);
}

}  // namespace verdane
