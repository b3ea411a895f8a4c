#pragma once

#include "shell/qt/SplashBox.h"

#include <QTimer>

#include <string>

class QLabel;

namespace verdane {

// The splash box of the start-up: the product and version over the picture, shown modally until
// its timer has fired once (1000 ms with CloudSync, else 1500 ms). Version and CloudSync are set
// before it shows; SubTitle is taken and ignored.
class TfrmSplash2 : public TSplashBox {
public:
    explicit TfrmSplash2(QWidget* parent = nullptr);

    std::string Version;
    bool CloudSync = false;
    std::string SubTitle;

    QLabel& lblVersion() const { return *m_version; }
    QTimer& Timer1() { return m_timer; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Timer1Timer();

    QLabel* m_version;
    QTimer m_timer;
};

}  // namespace verdane
