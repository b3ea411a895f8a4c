#pragma once

#include <QDialog>

#include <memory>
#include <string>

class QLabel;
class QProgressBar;
class QWidget;

namespace verdane {

class PleaseWaitHandler;

// The small stay-on-top window long operations show: a word-wrapped message over a progress
// bar, centred on its parent (the main form), without border icons, 345 x 56 and white.
class TfrmPleaseWait : public QDialog {
public:
    explicit TfrmPleaseWait(QWidget* parent = nullptr);

    std::string Message() const;
    void SetMessage(const std::string& message);
    int Progress() const;
    void SetProgress(int progress);
    int ProgressMax() const;
    void SetProgressMax(int progressMax);

    QLabel* lblMessage;
    QProgressBar* ProgressBar1;

protected:
    void showEvent(QShowEvent* event) override;
};

// Serves PleaseWait through the form for the handler's life: a task shows it (message and
// maximum, not modal) and lets the event loop run once, each step sets the bar and runs it
// again, and the task's end hides it, also when a step raised.
std::unique_ptr<PleaseWaitHandler> RegisterPleaseWait(TfrmPleaseWait& form);

}  // namespace verdane
