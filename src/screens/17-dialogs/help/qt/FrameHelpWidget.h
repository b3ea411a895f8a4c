#pragma once

#include "screens/17-dialogs/help/FFrameHelp.h"
#include "shell/MainDialogs.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QToolButton;

namespace verdane {

// The docked help pane: a toolbar of active and inactive button pairs with the search, the
// browser over the local help pages and the helpdesk footer, over the pane's state. Made hidden
// by the main window through MainDialogs().HelpPane, which docks it at its right edge.
class TFrameHelpWidget : public QWidget, public THelpPane {
public:
    explicit TFrameHelpWidget(QWidget* parent = nullptr);
    ~TFrameHelpWidget() override;

    std::string HelpPage() const override { return m_frame.HelpPage(); }
    void SetHelpPage(const std::string& page) override;
    bool Visible() const override { return !isHidden(); }
    // The first show takes 30 % of the window's width.
    void SetVisible(bool on) override;
    void SetOnCloseClick(std::function<void()> handler) override;

    TFrameHelp& Frame() { return m_frame; }
    bool ClientVisible() const;
    // Reloads the page when the pane shows.
    void Refresh();

    QTextBrowser& WebBrowser1() const { return *m_browser; }
    QLineEdit& edtSearch() const { return *m_edtSearch; }
    QToolButton& btnBack() const { return *m_btnBack; }
    QToolButton& btnBackOff() const { return *m_btnBackOff; }
    QToolButton& btnForward() const { return *m_btnForward; }
    QToolButton& btnForwardOff() const { return *m_btnForwardOff; }
    QToolButton& btnIndex() const { return *m_btnIndex; }
    QToolButton& btnIndexOff() const { return *m_btnIndexOff; }
    QToolButton& btnSearch() const { return *m_btnSearch; }
    QToolButton& btnSearchOff() const { return *m_btnSearchOff; }
    QToolButton& btnClose() const { return *m_btnClose; }
    QLabel& lblHelpDesk() const { return *m_lblHelpDesk; }
    QWidget& pnlFooter() const { return *m_footer; }
    QLabel& lblMissing() const { return *m_lblMissing; }
    QPushButton& btnDownload() const { return *m_btnDownload; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void syncLooks();
    void FrameResize();
    void commandStateChange(int command, bool enabled);

    TFrameHelp m_frame;
    std::function<void()> m_onCloseClick;
    bool m_isSized = false;
    QTextBrowser* m_browser;
    QLineEdit* m_edtSearch;
    QToolButton* m_btnBack;
    QToolButton* m_btnBackOff;
    QToolButton* m_btnForward;
    QToolButton* m_btnForwardOff;
    QToolButton* m_btnIndex;
    QToolButton* m_btnIndexOff;
    QToolButton* m_btnSearch;
    QToolButton* m_btnSearchOff;
    QToolButton* m_btnClose;
    QWidget* m_footer;
    QLabel* m_lblHelpDesk;
    QWidget* m_pnlMissing;
    QLabel* m_lblMissing;
    QPushButton* m_btnDownload;
};

}  // namespace verdane
