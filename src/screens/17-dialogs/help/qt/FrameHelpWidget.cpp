/*
 * Builds the docked help pane and connects its Qt widgets to m_frame, which holds the pane's
 * state. User actions go to m_frame or straight to the browser; m_frame loads pages through its
 * Navigate callback, and the browser's signals report history and page changes back through
 * commandStateChange. syncLooks then copies the state onto the widgets, so a change to m_frame
 * shows only after it has run.
 */
#include "screens/17-dialogs/help/qt/FrameHelpWidget.h"

#include "Common/Helpdesk.h"
#include "platform/input/InputEvents.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Rounding.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace verdane {

namespace {

// Share of the top-level window's width taken on the first show: 360 pixels of a 1200 pixel
// window.
constexpr double HelpPaneWidthShare = 0.3;

// An active look is the button in the toolbar's colours, its inactive twin greyed.
QToolButton* helpPaneButton(QWidget* parent, const char* name, const char* caption, bool active) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromLatin1(caption));
    button->setAutoRaise(true);
    // The grey twin only looks inactive; it stays enabled and still emits clicks, which the index
    // pair relies on.
    if (!active) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, QColor(160, 160, 160));
        button->setPalette(palette);
    }
    return button;
}

// The initialiser stores the maker during static initialisation, and nothing reads the constant
// afterwards. The widget itself is made only when the maker is called, because a QWidget can't
// exist before the application object.
[[maybe_unused]] const bool helpPaneRegistered = [] {
    MainDialogs().HelpPane = []() -> std::unique_ptr<THelpPane> {
        return std::make_unique<TFrameHelpWidget>();
    };
    return true;
}();

}  // namespace

// Widgets come first, then the callbacks of m_frame, then the signal connections, since the later
// steps use the widgets. The parent widgets own everything created with new here.
TFrameHelpWidget::TFrameHelpWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("FrameHelp");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* toolbar = new QWidget(this);
    toolbar->setObjectName("pnlTools");
    auto* tools = new QHBoxLayout(toolbar);
    tools->setContentsMargins(2, 2, 2, 2);
    tools->setSpacing(2);
    m_btnBack = helpPaneButton(toolbar, "btnBack", "Back", true);
    m_btnBackOff = helpPaneButton(toolbar, "btnBackOff", "Back", false);
    m_btnForward = helpPaneButton(toolbar, "btnForward", "Forward", true);
    m_btnForwardOff = helpPaneButton(toolbar, "btnForwardOff", "Forward", false);
    m_btnIndex = helpPaneButton(toolbar, "btnIndex", "Help Index", true);
    m_btnIndexOff = helpPaneButton(toolbar, "btnIndexOff", "Help Index", false);
    m_edtSearch = new QLineEdit(toolbar);
    m_edtSearch->setObjectName("edtSearch");
    m_btnSearch = helpPaneButton(toolbar, "btnSearch", "Search", true);
    m_btnSearchOff = helpPaneButton(toolbar, "btnSearchOff", "Search", false);
    m_btnClose = helpPaneButton(toolbar, "btnClose", "X", true);
    // This order is the order on screen. The twins of a pair sit side by side, and as a hidden
    // widget takes no room in the layout, swapping their visibility looks like one button
    // changing.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_btnBack), static_cast<QWidget*>(m_btnBackOff),
          static_cast<QWidget*>(m_btnForward), static_cast<QWidget*>(m_btnForwardOff),
          static_cast<QWidget*>(m_btnIndex), static_cast<QWidget*>(m_btnIndexOff),
          static_cast<QWidget*>(m_edtSearch), static_cast<QWidget*>(m_btnSearch),
          static_cast<QWidget*>(m_btnSearchOff)})
        tools->addWidget(widget);
    tools->addStretch(1);
    tools->addWidget(m_btnClose);
    column->addWidget(toolbar);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName("WebBrowser1");
    // Links that are neither file nor resource addresses open in the system's browser instead of
    // this one.
    m_browser->setOpenExternalLinks(true);
    column->addWidget(m_browser, 1);

    // In the browser's place while no help pages are installed.
    m_pnlMissing = new QWidget(this);
    m_pnlMissing->setObjectName("pnlMissing");
    auto* missing = new QVBoxLayout(m_pnlMissing);
    m_lblMissing = new QLabel(m_pnlMissing);
    m_lblMissing->setObjectName("lblMissing");
    m_lblMissing->setWordWrap(true);
    missing->addWidget(m_lblMissing);
    m_btnDownload = new QPushButton(QString::fromLatin1(TFrameHelp::DownloadCaption), m_pnlMissing);
    m_btnDownload->setObjectName("btnDownload");
    missing->addWidget(m_btnDownload, 0, Qt::AlignLeft);
    missing->addStretch(1);
    // Has the same stretch as the browser, so whichever of the two is visible fills the space
    // between toolbar and footer.
    column->addWidget(m_pnlMissing, 1);
    m_pnlMissing->setVisible(false);

    m_footer = new QWidget(this);
    m_footer->setObjectName("pnlFooter");
    auto* footer = new QHBoxLayout(m_footer);
    footer->setContentsMargins(4, 2, 4, 2);
    // The one helpdesk line of the settings; no footer without one.
    const QString helpdesk = QString::fromStdString(HelpdeskLine());
    m_lblHelpDesk = new QLabel(helpdesk, m_footer);
    m_lblHelpDesk->setObjectName("lblHelpDesk");
    footer->addWidget(m_lblHelpDesk);
    footer->addStretch(1);
    column->addWidget(m_footer);
    m_footer->setVisible(!helpdesk.isEmpty());

    // The path is a plain file path, not an address, so it is converted with fromLocalFile.
    m_frame.Navigate = [this](const std::string& path) {
        const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
        // The page is read again even when it is the one shown (a new search page).
        if (m_browser->source() == url)
            m_browser->reload();
        else
            m_browser->setSource(url);
        // Runs after the load so that m_frame gets the title of the new document.
        commandStateChange(0, false);
    };
    m_frame.OpenAddress = [](const std::string& address) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
    };

    // The browser keeps the history; m_frame only learns from these two signals whether each
    // direction is available.
    connect(m_browser, &QTextBrowser::backwardAvailable, this,
            [this](bool on) { commandStateChange(TFrameHelp::NavigateBack, on); });
    connect(m_browser, &QTextBrowser::forwardAvailable, this,
            [this](bool on) { commandStateChange(TFrameHelp::NavigateForward, on); });
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this](const QUrl&) { commandStateChange(0, false); });
    // The error is caught inside the slot because exceptions must not pass through Qt's event
    // loop. The looks are synced on success and failure alike, as either may change what is
    // installed or offered.
    connect(m_btnDownload, &QPushButton::clicked, this, [this] {
        try {
            m_frame.btnDownloadClick();
        } catch (const Error& error) {
            NotifyHandler::Message(error.what());
        }
        syncLooks();
    });
    // Both go directly to the browser, and the resulting signals bring m_frame and the buttons up
    // to date.
    connect(m_btnBack, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_btnForward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    // Both twins of the index button act, unlike those of the other pairs, where only the active
    // one is connected.
    for (QToolButton* index : {m_btnIndex, m_btnIndexOff})
        connect(index, &QToolButton::clicked, this, [this] { m_frame.btnIndexClick(); });
    connect(m_edtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_frame.edtSearchChange(text.toStdString());
        syncLooks();
    });
    // Shared by the Enter key and the button, which differ only in the call made on m_frame. The
    // connections copy this lambda, so it may be a local of the constructor.
    const auto search = [this](bool byEnter) {
        try {
            if (byEnter)
                m_frame.edtSearchKeyDown(VK_RETURN);
            else
                m_frame.btnSearchClick();
        } catch (const Error& error) {
            NotifyHandler::Message(error.what());
        }
    };
    connect(m_edtSearch, &QLineEdit::returnPressed, this, [search] { search(true); });
    connect(m_btnSearch, &QToolButton::clicked, this, [search] { search(false); });
    connect(m_btnClose, &QToolButton::clicked, this, [this] {
        if (m_onCloseClick) m_onCloseClick();
    });

    syncLooks();
    // Hides the pane explicitly, so Visible(), which tests isHidden(), is false until
    // SetVisible(true) is called.
    QWidget::setVisible(false);
}

TFrameHelpWidget::~TFrameHelpWidget() = default;

void TFrameHelpWidget::SetHelpPage(const std::string& page) {
    m_frame.SetHelpPage(page);
    syncLooks();
}

// The width is set once, so later shows keep the width the user has given the pane. While the pane
// has no parent, window() is the pane itself and there is nothing to take a share of; the flag
// then stays false and a show after docking does the sizing.
void TFrameHelpWidget::SetVisible(bool on) {
    if (on && !m_isSized && window() != this) {
        m_isSized = true;
        resize(static_cast<int>(Round(HelpPaneWidthShare * window()->width())), height());
    }
    QWidget::setVisible(on);
}

void TFrameHelpWidget::SetOnCloseClick(std::function<void()> handler) {
    m_onCloseClick = std::move(handler);
}

// Unlike Visible(), this needs all parent widgets to be shown as well, and it is false while the
// missing-pages panel stands in for the browser.
bool TFrameHelpWidget::ClientVisible() const {
    return m_browser->isVisible();
}

void TFrameHelpWidget::Refresh() {
    if (Visible()) m_browser->reload();
}

// Passes a browser event on to m_frame together with the current document title, then refreshes
// the widgets.
void TFrameHelpWidget::commandStateChange(int command, bool enabled) {
    m_frame.WebBrowser1CommandStateChange(command, enabled,
                                          m_browser->documentTitle().toStdString());
    syncLooks();
}

// Reads everything anew from m_frame and keeps nothing itself, so it may be called at any time and
// repeatedly. Each pair of twins gets opposite values from one query, except the search pair, for
// which m_frame answers separately.
void TFrameHelpWidget::syncLooks() {
    const bool isInstalled = m_frame.PagesInstalled();
    m_browser->setVisible(isInstalled);
    m_pnlMissing->setVisible(!isInstalled);
    m_lblMissing->setText(QString::fromStdString(m_frame.MissingText()));
    m_btnDownload->setVisible(m_frame.DownloadVisible());
    m_btnBack->setVisible(m_frame.BackActive());
    m_btnBackOff->setVisible(!m_frame.BackActive());
    m_btnForward->setVisible(m_frame.ForwardActive());
    m_btnForwardOff->setVisible(!m_frame.ForwardActive());
    m_btnIndex->setVisible(m_frame.IndexActive());
    m_btnIndexOff->setVisible(!m_frame.IndexActive());
    m_edtSearch->setVisible(m_frame.SearchFieldVisible());
    m_btnSearch->setVisible(m_frame.SearchActiveVisible());
    m_btnSearchOff->setVisible(m_frame.SearchInactiveVisible());
}

void TFrameHelpWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FrameResize();
}

// A line wider than the pane is cut with an ellipsis; the whole line is the tool tip.
void TFrameHelpWidget::FrameResize() {
    // Starts from the full line, not from the label's text, which an earlier resize may have cut;
    // otherwise the text couldn't grow back when the pane widens.
    const QString line = QString::fromStdString(HelpdeskLine());
    const QFontMetrics metrics(m_footer->font());
    // 30 pixels of the width are held back: a pane of 200 leaves 170 for the text, and one
    // narrower than 30 gives 0, not a negative width.
    m_lblHelpDesk->setText(metrics.elidedText(line, Qt::ElideRight, std::max(0, width() - 30)));
    m_lblHelpDesk->setToolTip(line);
}

}  // namespace verdane
