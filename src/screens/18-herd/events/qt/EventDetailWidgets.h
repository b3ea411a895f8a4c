#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace verdane {

class TDatePanel;
class TFrameEventProperties;
class TFrameTransactionProperties;
class THistPanel;
class TNumPanel;

// The widget of an event detail screen, over the screen's model half, which the event list owns
// and which outlives the widget. showModel copies what the model holds into the controls.
class EventPropertiesWidget : public QWidget {
public:
    EventPropertiesWidget(TFrameEventProperties& model, QWidget* parent);
    TFrameEventProperties& Model() const { return m_model; }
    virtual void showModel();

    QWidget* PanelBack;
    QWidget* PanelFront;
    QWidget* pnlEventHeader;
    QLabel* lblEventHeader;
    QLabel* lblEventMob;
    QLabel* lblUID;
    // Its release opens the detail again in a side panel.
    QToolButton* imgPopout2;
    TDatePanel* edtDate;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TFrameEventProperties& m_model;
};

// The transaction detail: the view toggles, the three histogram panels (one shows), the means
// and counts, and the plain-text comment.
class TransactionPropertiesWidget : public EventPropertiesWidget {
public:
    TransactionPropertiesWidget(TFrameTransactionProperties& model, QWidget* parent);
    ~TransactionPropertiesWidget() override;
    TFrameTransactionProperties& Transaction() const { return m_transaction; }
    void showModel() override;

    // The fields and plots; the left part beside the plots is empty here: the details put their
    // fields in it.
    QWidget* Panel1;
    QWidget* panel3;
    QWidget* pnlShow;
    QPushButton* pnlShowWeight;
    QPushButton* pnlShowBCS;
    QPushButton* pnlShowCalving;
    THistPanel* pnlPlotLwt;
    THistPanel* pnlPlotBCS;
    THistPanel* pnlPlotCalving;
    QLabel* lblBefore1;
    QLabel* lblAfter1;
    QLabel* lblEmptyDry;
    QLabel* edtPreMean;
    QLabel* edtPostMean;
    QLabel* edtPreCount;
    QLabel* edtPostCount;
    TNumPanel* edtSold;
    QWidget* pnlComment;
    QPlainTextEdit* edtComment;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFrameTransactionProperties& m_transaction;
    bool m_isShowing = false;
};

// Makes the widget of a detail screen; the widget does not take the model.
using EventDetailWidgetFactory =
    std::function<EventPropertiesWidget*(TFrameEventProperties& model, QWidget* parent)>;

// Registers the widget of the detail class of that name for a scope; a registration puts back
// the one it replaced when it ends.
class EventDetailWidgetRegistration {
public:
    EventDetailWidgetRegistration(std::string className, EventDetailWidgetFactory factory);
    ~EventDetailWidgetRegistration();
    EventDetailWidgetRegistration(const EventDetailWidgetRegistration&) = delete;
    EventDetailWidgetRegistration& operator=(const EventDetailWidgetRegistration&) = delete;

private:
    std::string m_className;
    EventDetailWidgetFactory m_previous;
};

// The widget registered for the detail's class, else for its nearest base that has one, else the
// base detail's own.
EventPropertiesWidget* MakeEventDetailWidget(TFrameEventProperties& model, QWidget* parent);

}  // namespace verdane
