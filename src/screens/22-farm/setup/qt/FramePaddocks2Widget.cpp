/*
 * Shows a list of paddocks beside an embedded frame for the selected one. User actions go to the
 * view as commands, and the view answers through three callbacks: OnFrameCreated and
 * OnFrameFreeing make and delete the embedded widget, and OnChanged refills the list and the
 * button states. The constructor connects these and then shows the current state once; the
 * destructor detaches them before the widget goes.
 */
#include "screens/22-farm/setup/qt/FramePaddocks2Widget.h"

#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "screens/22-farm/setup/FramePaddocks2.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& framePaddocks2Widget =
    RegisterFrameWidget<FramePaddocks2Widget>(TFramePaddocks2::Class());

constexpr int TotalAreaWidth = 160;

}  // namespace

FramePaddocks2Widget::FramePaddocks2Widget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    SetCaptionButtonHeight(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    TFramePaddocks2& paddocks = Paddocks();

    pnlToolBar1().Panel().SetVisible(true);
    pnlButtons11().hide();
    int left = 4;
    // The pointers to the members serve both to store each button and to tell which one is being
    // made.
    for (QPushButton** button : {&m_new, &m_duplicate, &m_delete}) {
        const char* caption =
            button == &m_new ? "New Paddock" : (button == &m_duplicate ? "Duplicate" : "Delete");
        *button = new QPushButton(caption, &pnlToolBar1());
        const int width = button == &m_new ? 100 : 80;
        (*button)->setGeometry(left, 3, width, 24);
        // Two pixels separate the buttons, which puts them at 4, 4 + 102 = 106 and 106 + 82 = 188.
        left += width + 2;
    }
    m_total = new QLabel(&pnlToolBar1());
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTotal();

    auto* back = new QHBoxLayout(&pnlDisplayBack());
    back->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, &pnlDisplayBack());
    back->addWidget(m_splitter);
    m_list = new QListWidget(m_splitter);
    m_list->setViewMode(QListView::ListMode);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_splitter->addWidget(m_list);
    m_properties = new QWidget(m_splitter);
    m_splitter->addWidget(m_properties);
    // The property area at index 1 takes the extra width when the splitter grows, while the list
    // keeps its factor of 0.
    m_splitter->setStretchFactor(1, 1);

    auto* menu = new QMenu(this);
    QAction* add = menu->addAction("New Paddock");
    menu->addSeparator();
    QAction* duplicate = menu->addAction("Duplicate");
    QAction* remove = menu->addAction("Delete");
    // The list and the property area share one menu, so a right click in either offers the same
    // commands.
    for (QWidget* area : {static_cast<QWidget*>(m_list), m_properties}) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, menu, add, duplicate, remove, area](const QPoint& point) {
                    // The states are read at each opening, since what the view allows can change
                    // between two openings.
                    add->setEnabled(Paddocks().CanAdd());
                    duplicate->setEnabled(Paddocks().CanChange());
                    remove->setEnabled(Paddocks().CanChange());
                    menu->popup(area->mapToGlobal(point));
                });
    }
    // Commands run once the event that asked for them is done: they refresh the list under it.
    const auto later = [this](void (TFramePaddocks2::*command)()) {
        // The timer has this widget as its context, so a command still waiting when the widget is
        // destroyed is dropped. The view is looked up when the command runs.
        return [this, command] {
            QTimer::singleShot(0, this, [this, command] { (Paddocks().*command)(); });
        };
    };
    connect(m_new, &QPushButton::clicked, this, later(&TFramePaddocks2::NewPaddockClick));
    connect(add, &QAction::triggered, this, later(&TFramePaddocks2::NewPaddockClick));
    connect(m_duplicate, &QPushButton::clicked, this, later(&TFramePaddocks2::DuplicateClick));
    connect(duplicate, &QAction::triggered, this, later(&TFramePaddocks2::DuplicateClick));
    connect(m_delete, &QPushButton::clicked, this, later(&TFramePaddocks2::DeleteClick));
    connect(remove, &QAction::triggered, this, later(&TFramePaddocks2::DeleteClick));
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Unlike the commands, a selection goes to the view at once. The row is -1 when the list
        // has no current item.
        if (!m_isFilling) Paddocks().SelectItem(row);
    });
    connect(m_splitter, &QSplitter::splitterMoved, this,
            [this](int position, int) { Paddocks().Splitter1Moved(position); });

    // Needs a frame in the view. It overwrites m_frame without deleting the previous widget, so
    // OnFrameFreeing has to run between two creations.
    paddocks.OnFrameCreated = [this] {
        m_frame = MakeBorrowingFrameWidget(*Paddocks().Frame(), m_properties);
        placeFrame();
        m_frame->show();
    };
    paddocks.OnFrameFreeing = [this] {
        // The embedded widget only borrows the frame, so it has to go before the frame does.
        // Clearing the pointer lets placeFrame and the destructor run without one.
        delete m_frame;
        m_frame = nullptr;
    };
    paddocks.OnChanged = [this] { showList(); };
    // The view may have opened a frame before this widget was attached; that creation is made up
    // for here.
    if (paddocks.Frame()) paddocks.OnFrameCreated();
    showList();
}

// The callbacks capture this widget, so they are detached before anything is torn down. The
// embedded widget is deleted here because, as a Qt child, it would otherwise last until the
// QWidget destructor, after the members of FrameDisplayWidget are gone.
FramePaddocks2Widget::~FramePaddocks2Widget() {
    TFramePaddocks2& paddocks = Paddocks();
    paddocks.OnChanged = nullptr;
    paddocks.OnFrameCreated = nullptr;
    paddocks.OnFrameFreeing = nullptr;
    delete m_frame;
    m_frame = nullptr;
}

TFramePaddocks2& FramePaddocks2Widget::Paddocks() const {
    return static_cast<TFramePaddocks2&>(View());
}

// Keeps the label 8 pixels from the right edge: a bar 500 wide puts it at 500 - 160 - 8 = 332. A
// bar narrower than 168 puts it at 0.
void FramePaddocks2Widget::placeTotal() {
    m_total->setGeometry(std::max(0, pnlToolBar1().width() - TotalAreaWidth - 8), 3, TotalAreaWidth,
                         24);
}

void FramePaddocks2Widget::placeFrame() {
    if (!m_frame) return;
    // Centred in the property area, its top 7 pixels down.
    const TCustomPanel& area = Paddocks().PanelBack();
    // An area 800 wide with a panel of 600 gives 100 on each side; a panel wider than the area
    // starts at 0, so its left edge stays in view.
    const int left = std::max(0, (m_properties->width() - area.Width()) / 2);
    m_frame->setGeometry(left, area.Top(), area.Width(), area.Height());
}

void FramePaddocks2Widget::resizeEvent(QResizeEvent* event) {
    FrameDisplayWidget::resizeEvent(event);
    placeTotal();
    placeFrame();
}

void FramePaddocks2Widget::showList() {
    const TFramePaddocks2& paddocks = Paddocks();
    m_isFilling = true;
    {
        // Clearing and refilling change the current row. Without the blocker and the flag these
        // changes would reach SelectItem as if the user had picked a paddock.
        const QSignalBlocker detached(m_list);
        m_list->clear();
        const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
        for (const std::string& caption : paddocks.ItemCaptions())
            m_list->addItem(new QListWidgetItem(icon, QString::fromStdString(caption)));
        // Set after the items are in, as a row can only become current once it exists; -1 leaves
        // none current.
        m_list->setCurrentRow(paddocks.ItemIndex());
    }
    m_isFilling = false;
    // With a list width of 200 in a widget of 900 the sizes are 200 and 700. The property area is
    // given at least 1 pixel.
    m_splitter->setSizes({paddocks.ListWidth(), std::max(1, width() - paddocks.ListWidth())});
    placeTotal();
    // Follows setSizes, which can change the width that the frame is centred in.
    placeFrame();
    m_total->setText(QString::fromStdString(paddocks.lblTotalArea()));
    m_new->setEnabled(paddocks.CanAdd());
    m_duplicate->setEnabled(paddocks.CanChange());
    m_delete->setEnabled(paddocks.CanChange());
}

}  // namespace verdane
