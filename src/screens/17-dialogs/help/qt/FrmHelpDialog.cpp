/*
 * Builds the separate help window: a filter field on top, two list panels beside a browser, and a
 * helpdesk footer. m_form holds the state and owns the panels that the list widgets display; it
 * reaches this window through the callbacks Navigate, ShowWindow and OnFilterChanged, which are
 * set before the groups are filled. The window's layout and the left panel's width are loaded in
 * the constructor and saved in the destructor.
 */
#include "screens/17-dialogs/help/qt/FrmHelpDialog.h"

#include "Common/Helpdesk.h"
#include "Common/VerdanePersist.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PersistedWidgetWindow.h"
#include "screens/17-dialogs/help/FFrameHelp.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace verdane {

namespace {

// Starting size, used unless a stored layout replaces it.
constexpr int HelpDialogWidth = 900;
constexpr int HelpDialogHeight = 600;
constexpr int HelpLeftPanelWidth = 360;

// The lowest byte is red, then green, then blue: 0x00FF8000 gives red 0, green 128 and blue 255.
QColor helpDialogColor(TColor color) {
    return {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
            static_cast<int>((color >> 16) & 0xFF)};
}

void helpDialogFill(QWidget& widget, TColor color) {
    // A plain child widget doesn't paint its own background, so without this the palette colour
    // wouldn't show.
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, helpDialogColor(color));
    widget.setPalette(palette);
}

}  // namespace

TfrmHelpDialog::TfrmHelpDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmHelp");
    setWindowTitle(QString::fromLatin1(TfrmHelp::Caption));
    // Non-modal, so the other windows stay usable while help is open.
    setModal(false);
    resize(HelpDialogWidth, HelpDialogHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new QWidget(this);
    top->setObjectName("pnlTop");
    helpDialogFill(*top, TfrmHelp::PanelColor);
    auto* topRow = new QHBoxLayout(top);
    topRow->addWidget(new QLabel(QString::fromLatin1(TfrmHelp::FilterCaption), top));
    m_edtFilter = new QLineEdit(top);
    m_edtFilter->setObjectName("edtFilter");
    topRow->addWidget(m_edtFilter);
    m_btnClearSearch = new QToolButton(top);
    m_btnClearSearch->setObjectName("btnClearSearch");
    m_btnClearSearch->setText("X");
    topRow->addWidget(m_btnClearSearch);
    topRow->addStretch(1);
    column->addWidget(top);

    m_splitter2 = new QSplitter(Qt::Horizontal, this);
    m_splitter2->setObjectName("Splitter2");
    m_pnlLeft = new QWidget(m_splitter2);
    m_pnlLeft->setObjectName("pnlLeft");
    auto* lists = new QHBoxLayout(m_pnlLeft);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(0);
    // Both widgets refer to panels inside m_form and must be gone before m_form is destroyed; the
    // destructor sees to that.
    m_menuPanel1 = new MenuPanelWidget(m_form.MenuPanel1(), m_pnlLeft);
    m_menuPanel1->setObjectName("MenuPanel1");
    m_menuPanel2 = new MenuPanelWidget(m_form.MenuPanel2(), m_pnlLeft);
    m_menuPanel2->setObjectName("MenuPanel2");
    lists->addWidget(m_menuPanel1);
    lists->addWidget(m_menuPanel2);
    m_browser = new QTextBrowser(m_splitter2);
    m_browser->setObjectName("WebBrowser1");
    m_browser->setOpenExternalLinks(true);
    // The order of these two calls makes the lists index 0 and the browser index 1, and
    // Splitter2Moved reads the lists' width at index 0.
    m_splitter2->addWidget(m_pnlLeft);
    m_splitter2->addWidget(m_browser);
    m_splitter2->setHandleWidth(4);
    QPalette handle = m_splitter2->palette();
    handle.setColor(QPalette::Window, helpDialogColor(TfrmHelp::SplitterColor));
    m_splitter2->setPalette(handle);
    column->addWidget(m_splitter2, 1);

    auto* footer = new QWidget(this);
    footer->setObjectName("pnlFooter");
    helpDialogFill(*footer, TfrmHelp::PanelColor);
    auto* footerRow = new QHBoxLayout(footer);
    const QString helpdesk = QString::fromStdString(HelpdeskLine());
    auto* helpdeskLabel = new QLabel(helpdesk, footer);
    helpdeskLabel->setObjectName("lblHelpDesk");
    footerRow->addWidget(helpdeskLabel);
    footerRow->addStretch(1);
    column->addWidget(footer);
    footer->setVisible(!helpdesk.isEmpty());

    // The window layout is loaded before the splitter is set, because the browser gets what
    // remains of width(): 900 with a left part of 360 leaves 540. The lower bound of 1 covers a
    // stored left width that is as wide as the window or wider.
    PersistedWidgetWindow layout(*this);
    VerdanePersist().LoadForm(layout, TfrmHelp::LayoutName);
    int leftWidth = HelpLeftPanelWidth;
    PersistedLeftWidth left(leftWidth);
    VerdanePersist().LoadPanel(left, TfrmHelp::LayoutName);
    m_splitter2->setSizes({leftWidth, std::max(1, width() - leftWidth)});
    // Called by hand, as setSizes doesn't emit splitterMoved.
    Splitter2Moved();

    // The string is parsed as a complete address, unlike in the docked pane, which gets a file
    // path. A page already shown is reloaded.
    m_form.Navigate = [this](const std::string& address) {
        const QUrl url(QString::fromStdString(address));
        if (m_browser->source() == url)
            m_browser->reload();
        else
            m_browser->setSource(url);
    };
    // raise() brings a window that is already open but covered to the front.
    m_form.ShowWindow = [this] {
        show();
        raise();
    };
    m_form.OnFilterChanged = [this] { syncFilter(); };
    connect(m_edtFilter, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_form.edtFilterChange(text.toStdString()); });
    // Clearing the field emits textChanged, so the form's filter is reset by the same path as
    // typing.
    connect(m_btnClearSearch, &QToolButton::clicked, this, [this] { m_edtFilter->clear(); });
    connect(m_splitter2, &QSplitter::splitterMoved, this, [this] { Splitter2Moved(); });
    // The index was read and the lists filled before the browser could show the first topic.
    m_form.FillGroups();
    // Sets the starting state of the clear button and the second list, without relying on a filter
    // change having been reported.
    syncFilter();
}

// The left width is read and both layouts are saved while the widgets still exist. Deleting the
// splitter takes the list widgets and the browser with it and removes it from the dialog's
// children, so it isn't deleted a second time.
TfrmHelpDialog::~TfrmHelpDialog() {
    int leftWidth = m_pnlLeft->width();
    PersistedLeftWidth left(leftWidth);
    VerdanePersist().SavePanel(left, TfrmHelp::LayoutName);
    PersistedWidgetWindow layout(*this);
    VerdanePersist().SaveForm(layout, TfrmHelp::LayoutName);
    // The list widgets show the form's panels, which go with the form before the children would.
    delete m_splitter2;
}

// The first list gets half of the left part, rounded down, and the second takes the rest: 361
// gives 180 and 181. The default width applies only if the splitter reports no sizes.
void TfrmHelpDialog::Splitter2Moved() {
    const int left = m_splitter2->sizes().value(0, HelpLeftPanelWidth);
    m_menuPanel1->setFixedWidth(left / 2);
}

// The form decides both visibilities; this only copies them to the widgets, at the start and after
// each filter change it reports.
void TfrmHelpDialog::syncFilter() {
    m_btnClearSearch->setVisible(m_form.ClearButtonVisible());
    m_menuPanel2->setVisible(m_form.MenuPanel2().Visible());
}

}  // namespace verdane
