/*
 * Shows the survey form's pages in a stacked widget and passes clicks on to the form. The form
 * answers through the TNPSSite interface, telling the window to change page, repaint, start a
 * timer or close; the window is its site from the end of the constructor until the destructor. The
 * two grids are painted by hand from the form's texts and colours, and turn a mouse position back
 * into a column and row with the same measures they paint with. Both registered entry points, from
 * the menu and at shut-down, show the form through npsShowModal.
 */
#include "screens/17-dialogs/qt/FrmNPSDialog.h"

#include "cloud/CloudData.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "shell/MainDialogs.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QString>
#include <QTimer>

#include <cmath>
#include <string>
#include <vector>

namespace verdane {

namespace {

constexpr int NPSMargin = 40;
constexpr int NPSButtonWidth = 150;
constexpr int NPSButtonHeight = 32;
constexpr int NPSGridWidth = TfrmNPS::ClientWidth - 2 * NPSMargin;
// Tag columns are three units wide and the gaps one: 4 x 3 + 5 x 1.
constexpr int NPSTagUnits = 17;

// The channels are taken out one by one because QColor's integer constructor expects red in the
// high byte, the reverse of a TColor.
QColor npsQColor(TColor color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// The length is passed along because a string_view need not end in a null character.
QString npsText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* npsLabel(std::string_view text, int pointSize, bool isBold, QWidget* parent) {
    auto* label = new QLabel(npsText(text), parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(isBold);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

QPushButton* npsButton(std::string_view caption, QWidget* parent) {
    auto* button = new QPushButton(npsText(caption), parent);
    button->setFixedSize(NPSButtonWidth, NPSButtonHeight);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one by accident.
    button->setAutoDefault(false);
    return button;
}

// Blocks until the window is closed; the form belongs to the caller and outlives the dialog.
void npsShowModal(TfrmNPS& form) {
    FrmNPSDialog dialog(form, QApplication::activeWindow());
    dialog.exec();
}

[[maybe_unused]] const bool npsRegistered = [] {
    MainDialogs().NetPromoterScore = [] {
        // Without farm data there is no cloud connection to use, and the menu command does
        // nothing.
        if (TFarmData* root = FarmData()) FrmNPSDialog::RunDiagnostic(root->Cloud().Connect());
    };
    MainDialogs().NetPromoterScoreAtClose = [](TCloudConnect& connect) {
        FrmNPSDialog::Run(connect);
    };
    return true;
}();

}  // namespace

NPSScoreGrid::NPSScoreGrid(TfrmNPS& form, QWidget* parent) : QWidget(parent), m_form(form) {}

// The centre lies on the border between rows 2 and 3, as the circle spans both. With five rows in
// 240 pixels a row is 48 high, so the centre is at y = 144.
QPoint NPSScoreGrid::CircleCentre(int column) const {
    const double cellWidth = width() / double(TfrmNPS::ScoreColCount);
    const double cellHeight = height() / double(TfrmNPS::ScoreRowCount);
    return QPoint(static_cast<int>(std::lrint((column + 0.5) * cellWidth)),
                  static_cast<int>(std::lrint(3 * cellHeight)));
}

void NPSScoreGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const double cellWidth = width() / double(TfrmNPS::ScoreColCount);
    const double cellHeight = height() / double(TfrmNPS::ScoreRowCount);
    QFont bold = font();
    bold.setPointSize(12);
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    // The scores sit in columns 1 to 10; column 0 stays blank as a margin.
    for (int column = 1; column <= 10; ++column) {
        const QRectF number(column * cellWidth, cellHeight, cellWidth, cellHeight);
        painter.drawText(number, Qt::AlignCenter, npsText(m_form.ScoreText(column, 1)));
        // Rows 2 and 3 as one cell; the circle's diameter is half its height.
        const double diameter = cellHeight;
        const QPointF centre(CircleCentre(column));
        painter.setPen(QPen(npsQColor(TfrmNPS::CaptionColor), 1));
        painter.setBrush(npsQColor(m_form.CircleColor(column)));
        painter.drawEllipse(centre, diameter / 2, diameter / 2);
    }
    QFont small = font();
    small.setPointSize(10);
    painter.setFont(small);
    painter.setPen(npsQColor(TfrmNPS::CaptionColor));
    // The two captions cover columns 1 to 4 and 7 to 10, so their outer edges line up with the
    // first and last score.
    const QRectF low(cellWidth, 4 * cellHeight, 4 * cellWidth, cellHeight);
    painter.drawText(low, Qt::AlignLeft | Qt::AlignVCenter, npsText(m_form.ScoreText(1, 4)));
    const QRectF high(7 * cellWidth, 4 * cellHeight, 4 * cellWidth, cellHeight);
    painter.drawText(high, Qt::AlignRight | Qt::AlignVCenter, npsText(m_form.ScoreText(7, 4)));
}

void NPSScoreGrid::mousePressEvent(QMouseEvent* event) {
    // The reverse of the painting scale. In a grid 240 high with five rows, y = 100 gives 100 * 5
    // / 240 = 2.08, so row 2.
    const int column = static_cast<int>(event->position().x() * TfrmNPS::ScoreColCount / width());
    const int row = static_cast<int>(event->position().y() * TfrmNPS::ScoreRowCount / height());
    // The whole height of the circle rows counts as a hit, not just the circle itself. The column
    // goes on as it is, margins included, for the form to judge.
    if (row == 2 || row == 3) m_form.clickScore(column);
}

NPSTagGrid::NPSTagGrid(TfrmNPS& form, QWidget* parent) : QWidget(parent), m_form(form) {}

// Has to run when the tag list changes, since the height follows the number of rows. The update is
// needed too: a list of equal height would cause no resize and so no repaint.
void NPSTagGrid::LayOut() {
    setFixedHeight(m_form.TagRowCount() * RowHeight);
    update();
}

int NPSTagGrid::columnLeft(int column) const {
    // Units before the column: a tag column (odd) is three units, a gap one.
    const int units = column / 2 + 3 * ((column + 1) / 2);
    return units * width() / NPSTagUnits;
}

// A QRect built from two points includes both corners, hence the - 1: row 1 covers y = 10 to 19,
// and neighbouring cells meet without overlapping.
QRect NPSTagGrid::CellRect(int column, int row) const {
    return QRect(QPoint(columnLeft(column), row * RowHeight),
                 QPoint(columnLeft(column + 1) - 1, (row + 1) * RowHeight - 1));
}

void NPSTagGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QFont bold = font();
    bold.setPointSize(11);
    bold.setBold(true);
    painter.setFont(bold);
    const TNPSTagList& list = *m_form.Data.SelList();
    for (int k = 0; k < list.RowCount(); ++k) {
        for (int c = 0; c < list.ColCount(); ++c) {
            const TNPSTag* tag = m_form.TagOf(c, k);
            // A place in the list without a tag stays white.
            if (!tag) continue;
            const int column = 2 * c + 1;
            // Each tag row takes six grid rows: four for the box, with a blank one above and
            // below. For k = 1 the box covers rows 7 to 10, which is y = 70 to 109.
            const QRect cell = CellRect(column, 6 * k + 1).united(CellRect(column, 6 * k + 4));
            painter.fillRect(cell, npsQColor(m_form.TagColor(*tag)));
            // Raised like a button: light along the top and left, shadow along the bottom and
            // right.
            painter.setPen(QColor(240, 240, 240));
            painter.drawLine(cell.topLeft(), cell.topRight());
            painter.drawLine(cell.topLeft(), cell.bottomLeft());
            painter.setPen(QColor(128, 128, 128));
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
            painter.drawLine(cell.topRight(), cell.bottomRight());
            const std::vector<std::string> lines = TfrmNPS::TagLines(*tag);
            // Both entries are read directly, so TagLines has to return at least two. An empty
            // second one adds no line break, which keeps a single line centred in the box.
            QString text = npsText(lines[0]);
            if (!lines[1].empty()) text += QLatin1Char('\n') + npsText(lines[1]);
            painter.setPen(Qt::black);
            painter.drawText(cell, Qt::AlignCenter, text);
        }
    }
}

// Compares x with the same left edges that painting uses. The form gets the raw grid cell and
// decides whether it belongs to a tag; a press outside the columns is dropped.
void NPSTagGrid::mousePressEvent(QMouseEvent* event) {
    const int x = static_cast<int>(event->position().x());
    const int row = static_cast<int>(event->position().y()) / RowHeight;
    for (int column = 0; column < m_form.TagColCount(); ++column) {
        if (x >= columnLeft(column) && x < columnLeft(column + 1)) {
            m_form.clickTag(column, row);
            return;
        }
    }
}

FrmNPSDialog::FrmNPSDialog(TfrmNPS& form, QWidget* parent) : QDialog(parent), m_form(form) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(TfrmNPS::ClientWidth, TfrmNPS::ClientHeight);
    // The style sheet below selects by this name, which keeps its white background rule from
    // applying to the child widgets.
    setObjectName(QStringLiteral("frmNPS"));
    setStyleSheet(QStringLiteral("QDialog#frmNPS { background: white; }"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    pages = new QStackedWidget(this);
    pages->setGeometry(0, 0, TfrmNPS::ClientWidth, TfrmNPS::ClientHeight);
    // Together with buttonRight this puts a button's lower right corner one margin, 40 pixels,
    // from the window's edges.
    const int buttonTop = TfrmNPS::ClientHeight - NPSMargin - NPSButtonHeight;
    const int buttonRight = TfrmNPS::ClientWidth - NPSMargin - NPSButtonWidth;

    auto* score = new QWidget(pages);
    QLabel* scoreHeading = npsLabel(TfrmNPS::ScoreHeading, 16, true, score);
    scoreHeading->setGeometry(NPSMargin, NPSMargin, NPSGridWidth, 40);
    QLabel* question = npsLabel(TfrmNPS::ScoreQuestion, 13, false, score);
    question->setGeometry(NPSMargin, NPSMargin + 60, NPSGridWidth, 30);
    grdScore = new NPSScoreGrid(m_form, score);
    grdScore->setGeometry(NPSMargin, NPSMargin + 110, NPSGridWidth, 240);
    btnLater = npsButton(TfrmNPS::LaterCaption, score);
    btnLater->move(buttonRight - NPSButtonWidth - 20, buttonTop);
    btnNever = npsButton(TfrmNPS::NeverCaption, score);
    btnNever->move(buttonRight, buttonTop);
    // The order of the addWidget calls must match the values of NPSPage, because ShowPage uses the
    // value as the index in the stack.
    pages->addWidget(score);

    auto* tags = new QWidget(pages);
    // Empty until ShowPage fills in the caption, which depends on the form's data.
    lblTagsHeading = npsLabel("", 16, true, tags);
    lblTagsHeading->setGeometry(NPSMargin, NPSMargin, NPSGridWidth, 40);
    QLabel* hint = npsLabel(TfrmNPS::TagsHint, 11, false, tags);
    hint->setGeometry(NPSMargin, NPSMargin + 50, NPSGridWidth, 24);
    grdTags = new NPSTagGrid(m_form, tags);
    // The height of one row is a placeholder; LayOut sets the real one when the page is shown.
    grdTags->setGeometry(NPSMargin, NPSMargin + 90, NPSGridWidth, NPSTagGrid::RowHeight);
    btnTagsOK = npsButton("OK", tags);
    btnTagsOK->move(buttonRight, buttonTop);
    pages->addWidget(tags);

    auto* custom = new QWidget(pages);
    QLabel* customQuestion = npsLabel(TfrmNPS::CustomQuestion, 14, true, custom);
    customQuestion->setGeometry(NPSMargin, NPSMargin, NPSGridWidth, 40);
    memCustom = new QPlainTextEdit(custom);
    memCustom->setGeometry(NPSMargin, NPSMargin + 60, NPSGridWidth, 260);
    btnCustomOK = npsButton("OK", custom);
    btnCustomOK->move(buttonRight, buttonTop);
    pages->addWidget(custom);

    auto* thanks = new QWidget(pages);
    QLabel* thankYou = npsLabel(TfrmNPS::ThankYouHeading, 24, true, thanks);
    thankYou->setAlignment(Qt::AlignCenter);
    thankYou->setGeometry(NPSMargin, 170, NPSGridWidth, 60);
    QLabel* helps = npsLabel(TfrmNPS::ThankYouText, 13, false, thanks);
    helps->setAlignment(Qt::AlignCenter);
    helps->setGeometry(NPSMargin, 250, NPSGridWidth, 40);
    pages->addWidget(thanks);

    connect(btnLater, &QPushButton::clicked, this, [this] { m_form.clickLater(); });
    connect(btnNever, &QPushButton::clicked, this, [this] { m_form.clickNever(); });
    connect(btnTagsOK, &QPushButton::clicked, this, [this] { m_form.clickTagsOK(); });
    connect(btnCustomOK, &QPushButton::clicked, this, [this] {
        std::vector<std::string> lines;
        const QString text = memCustom->toPlainText();
        // Splitting an empty string would give one empty line, so the form gets an empty list
        // instead. Blank lines within a text are kept.
        if (!text.isEmpty())
            for (const QString& line : text.split(QLatin1Char('\n')))
                lines.push_back(line.toStdString());
        m_form.clickCustomOK(lines);
    });

    // The form may call back as soon as it has a site, so this waits until all widgets exist.
    m_form.SetSite(this);
    ShowPage();
}

FrmNPSDialog::~FrmNPSDialog() {
    // The form outlives the window and must not call a destroyed site.
    m_form.SetSite(nullptr);
}

// The form class drives the survey and receives npsShowModal as a callback, so it needs no
// knowledge of this window.
void FrmNPSDialog::Run(TCloudConnect& connect) {
    TfrmNPS::Run(connect, npsShowModal);
}

void FrmNPSDialog::RunDiagnostic(TCloudConnect& connect) {
    TfrmNPS::RunDiagnostic(connect, npsShowModal);
}

void FrmNPSDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The available geometry leaves out task bars. With no screen the window stays where Qt put
    // it.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Called by the constructor and by the form at a page change. Page contents that depend on the
// form's data are refreshed here, not when the widgets are built.
void FrmNPSDialog::ShowPage() {
    pages->setCurrentIndex(static_cast<int>(m_form.Page()));
    switch (m_form.Page()) {
        case NPSPage::Score:
            break;
        case NPSPage::Tags:
            lblTagsHeading->setText(npsText(m_form.Data.Caption()));
            grdTags->LayOut();
            break;
        case NPSPage::Custom:
            memCustom->setFocus();
            break;
        case NPSPage::ThankYou:
            break;
    }
    // repaint draws at once instead of waiting for the event loop, so the new page is seen even if
    // the caller goes on to block.
    if (isVisible()) pages->currentWidget()->repaint();
}

void FrmNPSDialog::Repaint() {
    grdScore->update();
    grdTags->update();
}

void FrmNPSDialog::StartTimer(int milliseconds, std::function<void()> fired) {
    // With the dialog as context object, a timer still pending when the window is destroyed does
    // not fire its callback.
    QTimer::singleShot(milliseconds, this, std::move(fired));
}

void FrmNPSDialog::Close() {
    // Ends the exec call in npsShowModal; the dialog object is destroyed when that function
    // returns.
    done(QDialog::Accepted);
}

}  // namespace verdane
