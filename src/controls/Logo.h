#pragma once

#include <QWidget>

class QLabel;

namespace verdane {

// The hidden form holding the program's logo, 1216 by 324 pixels.
class TfrmLogo : public QWidget {
public:
    explicit TfrmLogo(QWidget* parent = nullptr);
    // The logo's width over its height.
    static double AspectRatio() { return 3.7530863; }
    QLabel& imgNewLogo4() const { return *m_logo; }

private:
    QLabel* m_logo;
};

}  // namespace verdane
