#pragma once

#include <QFrame>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace verdane {

class TDatePanel;
class TEditPanel;
class TListPanel;
class TNumPanel;
class TStringPanel;
struct TEventComment;
struct TEventField;
struct TEventHeader;

// The window halves of the crop and nitrogen editors' fields: each control made with its
// caption, and each field shown from what the plain half holds, without firing the control's
// handlers.
TNumPanel* MakeEventNumber(QWidget* parent, const std::string& caption, int captionWidth);
TListPanel* MakeEventList(QWidget* parent, const std::string& caption, int captionWidth);
TStringPanel* MakeEventText(QWidget* parent, const std::string& caption, int captionWidth);
TDatePanel* MakeEventDate(QWidget* parent, const std::string& caption, int captionWidth,
                          const char* format);

void ShowEventNumber(TNumPanel& panel, const TEventField& field);
void ShowEventList(TListPanel& panel, const TEventField& field);
void ShowEventText(TStringPanel& panel, const TEventField& field);
void ShowEventDate(TDatePanel& panel, const TEventField& field);
void ShowEventLabel(QLabel& label, const TEventField& field);

// The grey band with the event's and the block's names, bevelled, and the hidden "Actual" box.
class EventHeaderWidget : public QFrame {
public:
    explicit EventHeaderWidget(QWidget* parent);
    void showHeader(const TEventHeader& header);

    QLabel* lblHeader1;
    QLabel* lblHeader2;
    QCheckBox* cbxActual;
};

// The comment panel: "Comment:" over a text box whose typing and leaving go to the handlers.
class EventCommentWidget : public QWidget {
public:
    explicit EventCommentWidget(QWidget* parent);
    ~EventCommentWidget() override;
    void showComment(const TEventComment& comment);

    std::function<void(const std::string& text)> onChange;
    std::function<void()> onExit;
    QPlainTextEdit* edtComment;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_isShowing = false;
};

}  // namespace verdane
