#pragma once

#include "screens/17-dialogs/help/FHelp.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QSplitter;
class QTextBrowser;
class QToolButton;

namespace verdane {

class MenuPanelWidget;

// The cloud help window, shown without being modal: the filter, the group and topic lists and
// the browser over the cloud help pages. Keeps its layout and the left panel's width under
// "Help".
class TfrmHelpDialog : public QDialog {
public:
    explicit TfrmHelpDialog(QWidget* parent = nullptr);
    ~TfrmHelpDialog() override;

    TfrmHelp& Form() { return m_form; }
    void ShowTopicByName(const std::string& name) { m_form.ShowTopicByName(name); }

    QLineEdit& edtFilter() const { return *m_edtFilter; }
    QToolButton& btnClearSearch() const { return *m_btnClearSearch; }
    MenuPanelWidget& MenuPanel1() const { return *m_menuPanel1; }
    MenuPanelWidget& MenuPanel2() const { return *m_menuPanel2; }
    QTextBrowser& WebBrowser1() const { return *m_browser; }

private:
    void Splitter2Moved();
    void syncFilter();

    TfrmHelp m_form;
    QLineEdit* m_edtFilter;
    QToolButton* m_btnClearSearch;
    QWidget* m_pnlLeft;
    MenuPanelWidget* m_menuPanel1;
    MenuPanelWidget* m_menuPanel2;
    QSplitter* m_splitter2;
    QTextBrowser* m_browser;
};

}  // namespace verdane
