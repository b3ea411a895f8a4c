/*
 * Shows a TPaddockSelect as a framed column of top line, list and bottom line, and turns left
 * clicks into its Click call. An event filter on the child widgets takes the mouse events before
 * they do, while mouseReleaseEvent covers the bare frame around them. The model's OnChange calls
 * showModel, which renews the bottom caption and repaints the list.
 */
#include "screens/17-dialogs/qt/PaddockSelectWidget.h"

#include "controls/MenuPanelWidget.h"
#include "screens/17-dialogs/cPaddockSelect.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QString>
#include <QVBoxLayout>

namespace verdane {

namespace {

QLabel* paddockFieldLine(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setFixedHeight(TPaddockSelect::PanelHeight);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

PaddockSelectWidget::PaddockSelectWidget(TPaddockSelect& model, QWidget* parent)
    : QFrame(parent), m_model(model) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    pnlTop = paddockFieldLine(
        QString::fromUtf8(TPaddockSelect::TopCaption.data(),
                          static_cast<qsizetype>(TPaddockSelect::TopCaption.size())),
        this);
    List = new MenuPanelWidget(model.List(), this);
    pnlBottom = paddockFieldLine(QString(), this);
    layout->addWidget(pnlTop);
    layout->addWidget(List, 1);
    layout->addWidget(pnlBottom);
    // The list's surface is filtered along with the list, because a filter on a widget does not
    // see events sent to its children.
    for (QObject* part : {static_cast<QObject*>(pnlTop), static_cast<QObject*>(pnlBottom),
                          static_cast<QObject*>(List), static_cast<QObject*>(&List->Surface())})
        part->installEventFilter(this);
    m_model.OnChange = [this] { showModel(); };
    showModel();
}

PaddockSelectWidget::~PaddockSelectWidget() {
    // The handler captures this widget and the model outlives it; left set, the next change would
    // call into a destroyed object.
    m_model.OnChange = nullptr;
}

void PaddockSelectWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_model.Click();
    QFrame::mouseReleaseEvent(event);
}

// The list only shows: its presses select nothing, and a click anywhere on the field opens the
// map.
bool PaddockSelectWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) m_model.Click();
        // Returning true ends the release here. Passed on, a label would let it through to the
        // parent, and mouseReleaseEvent would call Click a second time.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void PaddockSelectWidget::showModel() {
    pnlBottom->setText(QString::fromStdString(m_model.BottomCaption()));
    List->update();
    List->Surface().update();
}

}  // namespace verdane
