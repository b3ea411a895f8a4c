#pragma once

#include "grid/PrintLogo.h"
#include "platform/canvas/Bitmap.h"

#include <QWidget>

class QLabel;

namespace verdane {

// The hidden form holding the program's logo, 1216 by 324 pixels. While it lives, its picture
// (on white, 24 bits) is the logo printed blocks carry.
class TfrmLogo : public QWidget {
public:
    explicit TfrmLogo(QWidget* parent = nullptr);
    // The logo's width over its height.
    static double AspectRatio() { return 3.7530863; }
    QLabel& imgNewLogo4() const { return *m_logo; }
    const Bitmap& PrintedLogo() const { return m_printed; }

private:
    QLabel* m_logo;
    Bitmap m_printed;
    PrintLogoRegistration m_registration{m_printed};
};

}  // namespace verdane
