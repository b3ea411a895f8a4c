/*
 * Shows a mating detail as Qt fields above the detail's own table and passes the user's input back
 * to it. Edits go to the model first, then showModel copies the whole state back into the widgets.
 * The table knows its column positions and row heights only after painting, so an event filter
 * queues the placing of the "DB" button and the height check behind each paint. One flag keeps a
 * refresh from starting another inside itself, and the destructor unhooks what the constructor
 * hung on the model. A dialog that asks for a pattern's name is installed here as well.
 */
#include "screens/19-reproduction/qt/DairyMatingWidgets.h"

#include "controls/DatePanel.h"
#include "controls/NumPanel.h"
#include "controls/PaintPanel.h"
#include "controls/PopupMenu.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "grid/cFairReport.h"
#include "screens/19-reproduction/CalvingSpreadDatabase.h"
#include "screens/19-reproduction/FrameDairyMating.h"
#include "screens/19-reproduction/qt/MatingFieldWidgets.h"
#include "shell/qt/ExpandImages.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>

namespace verdane {

namespace {

constexpr int MatingCaptionWidth = 80;
constexpr int MatingBarHeight = 26;

// Registered during static initialisation under the model's name. The factory's static_cast is
// unchecked, so the name must lead only to TFrameDairyMating models.
const EventDetailWidgetRegistration dairyMatingWidget(
    "TFrameDairyMating",
    [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        return new DairyMatingWidget(static_cast<TFrameDairyMating&>(model), parent);
    });

// The window program asks for a stored pattern's name in an input dialog.
class InputDialogSpreadNameQuestion : public CalvingSpreadNameQuestion {
public:
    std::optional<std::string> Ask(const std::string& title, const std::string& prompt,
                                   const std::string& proposed) override {
        bool isOk = false;
        const QString name =
            QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(title),
                                  QString::fromStdString(prompt), QLineEdit::Normal,
                                  QString::fromStdString(proposed), &isOk);
        // Cancelling gives no value, while accepting an empty line gives an empty string; the
        // caller can tell the two apart.
        if (!isOk) return std::nullopt;
        return name.toStdString();
    }
};

InputDialogSpreadNameQuestion& inputDialogSpreadNameQuestion() {
    // Built on first use, by the initialiser of the scope object below. It is therefore complete
    // before that object and destroyed after it, so the reference the scope was given holds for
    // its whole life.
    static InputDialogSpreadNameQuestion question;
    return question;
}

// Tests put their own answers in its place for a scope.
const CalvingSpreadNameQuestionScope inputDialogSpreadNameScope(inputDialogSpreadNameQuestion());

}  // namespace

DairyMatingWidget::DairyMatingWidget(TFrameDairyMating& model, QWidget* parent)
    : EventPropertiesWidget(model, parent), m_mating(model) {
    model.ImageListExpand = &ImageListExpand();
    // The cast is unchecked: the base class must have given PanelFront a QVBoxLayout before this
    // body runs.
    auto* frontLayout = static_cast<QVBoxLayout*>(PanelFront->layout());

    pnlFields = new QWidget(PanelFront);
    auto* fields = new QGridLayout(pnlFields);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setVerticalSpacing(2);
    chkMated = new QCheckBox("Mated", pnlFields);
    edtCalving = MakeMatingDate(pnlFields, "Calving", MatingCaptionWidth);
    edtCowsMated = MakeMatingNumber(pnlFields, "Cows Mated", MatingCaptionWidth);
    edtInCalf = MakeMatingNumber(pnlFields, "Cows in calf", MatingCaptionWidth);
    edtEmpty = MakeMatingNumber(pnlFields, "Empty ", MatingCaptionWidth);
    edtCost = MakeMatingNumber(pnlFields, "Cost", MatingCaptionWidth);
    fields->addWidget(chkMated, 0, 0);
    fields->addWidget(edtCalving, 0, 1);
    fields->addWidget(edtCowsMated, 1, 0);
    fields->addWidget(edtInCalf, 1, 1);
    fields->addWidget(edtEmpty, 2, 0);
    fields->addWidget(edtCost, 2, 1);
    frontLayout->addWidget(pnlFields);

    pnlCalvingPattern = new QWidget(PanelFront);
    pnlCalvingPattern->setFixedHeight(MatingBarHeight);
    lblCalvingPattern = new QLabel("Calving Pattern", pnlCalvingPattern);
    lblCalvingPattern->setAlignment(Qt::AlignCenter);
    btnDB = new QToolButton(pnlCalvingPattern);
    btnDB->setText("DB");
    btnDB->setArrowType(Qt::DownArrow);
    btnDB->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A provisional place at the left end; placeDBButton moves the button over its column after
    // the table has painted.
    btnDB->setGeometry(0, 1, 50, MatingBarHeight - 2);
    // The caption is centred over the bar at every width the layout gives it.
    pnlCalvingPattern->installEventFilter(this);
    frontLayout->addWidget(pnlCalvingPattern);

    FairReportSubmission = new ReportGridWidget(model.FairReportSubmission(), PanelFront);
    FairReportSubmission->paintPanel().installEventFilter(this);
    // The stretch of 1 gives the table the spare height, while the bar above keeps its fixed one.
    frontLayout->addWidget(FairReportSubmission, 1);

    connect(chkMated, &QCheckBox::toggled, this, [this](bool checked) {
        m_mating.chkMatedClick(checked);
        showModel();
    });
    // Reads the date from the panel member, not from the argument, and shows the model again
    // because the model may have settled on other values than those typed.
    edtCalving->OnValidate = [this](TEditPanel&) {
        m_mating.edtCalvingValidate(edtCalving->Date());
        showModel();
    };
    connect(btnDB, &QToolButton::clicked, this, [this] { openDBMenu(); });
    // Changes announced while showModel is filling the widgets are dropped, as that pass is
    // already under way.
    model.onContentChanged = [this] {
        if (!m_isShowing) showModel();
    };
}

DairyMatingWidget::~DairyMatingWidget() {
    // The callback captures this widget, so it must be gone before the widgets it would refresh
    // are.
    m_mating.onContentChanged = nullptr;
    m_mating.ImageListExpand = nullptr;
    // The grid widget hands the detail's grid its editor and drop-downs back while the detail
    // lives.
    delete FairReportSubmission;
}

void DairyMatingWidget::openDBMenu() {
    // Runs before the menu is shown, so that the entries taken from mnuDB are the current ones.
    m_mating.btnDBClick();
    ShowPopupMenu(m_mating.mnuDB(), btnDB->mapToGlobal(QPoint(0, btnDB->height())), this);
    showModel();
}

bool DairyMatingWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == pnlCalvingPattern)
        lblCalvingPattern->setGeometry(0, 0, pnlCalvingPattern->width(), MatingBarHeight);
    // The grid lays its columns out and learns its rows' heights as it paints: the button and
    // the card's height follow once it has.
    if (event->type() == QEvent::Paint && watched == &FairReportSubmission->paintPanel()) {
        // A filter sees the event before the grid handles it, so a direct call would still read
        // the old layout. The queued call runs from the event loop after this paint, and the guard
        // reads null if the widget has been destroyed by then.
        const QPointer<DairyMatingWidget> guard(this);
        QMetaObject::invokeMethod(
            this,
            [guard] {
                if (!guard) return;
                guard->placeDBButton();
                guard->fitToTable();
            },
            Qt::QueuedConnection);
    }
    // Nothing is consumed here; the watched widgets still get their resize and paint events.
    return EventPropertiesWidget::eventFilter(watched, event);
}

void DairyMatingWidget::placeDBButton() {
    RAdudIvaruvBand& header = m_mating.FairReportSubmission().GetGroups(0).ColHeader();
    const int column = header.GetColLeft(m_mating.CalvingColumn());
    // Without a positive column position the button stays where it is.
    if (column <= 0) return;
    const QPoint origin = FairReportSubmission->paintPanel().mapTo(
        pnlCalvingPattern->parentWidget(), QPoint(column, 0));
    // The column is measured in the paint panel, the button in the bar, so both go through the
    // bar's parent. With the column at 120, the paint panel at 14 and the bar at 10, the button
    // lands at 14 + 120 - 10 = 124.
    const QPoint place(origin.x() - pnlCalvingPattern->x(), 1);
    // This runs after each paint of the table, so an unchanged place is not set again.
    if (btnDB->pos() != place) btnDB->move(place);
}

void DairyMatingWidget::fitToTable() {
    const int needed = m_mating.FairReportSubmission().MinHeightWithoutScrolling();
    // showModel sets the minimum height to the needed one, so the check after the next paint finds
    // them equal and the cycle ends.
    if (FairReportSubmission->minimumHeight() != needed) showModel();
}

void DairyMatingWidget::showModel() {
    // A nested call returns at once; the outer pass finishes the refresh.
    if (m_isShowing) return;
    m_isShowing = true;
    m_mating.FitPanelToTable();
    EventPropertiesWidget::showModel();
    TFrameDairyMating& model = m_mating;
    ShowMatingCheck(*chkMated, model.chkMated());
    ShowMatingDate(*edtCalving, model.edtCalving());
    ShowMatingNumber(*edtCowsMated, model.edtCowsMated());
    ShowMatingNumber(*edtInCalf, model.edtInCalf());
    ShowMatingNumber(*edtEmpty, model.edtEmpty());
    ShowMatingNumber(*edtCost, model.edtCost());
    btnDB->setEnabled(model.btnDB().Enabled());
    lblCalvingPattern->setGeometry(0, 0, pnlCalvingPattern->width(), MatingBarHeight);
    RAdudIvaruv& grid = model.FairReportSubmission();
    FairReportSubmission->setMinimumHeight(grid.MinHeightWithoutScrolling());
    // The repaint this asks for leads through the event filter to another placing of the button
    // and another height check.
    grid.Invalidate();
    m_isShowing = false;
}

}  // namespace verdane
