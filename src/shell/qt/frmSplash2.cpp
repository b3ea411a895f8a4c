/*
 * Shows the version under the product name and closes itself from a timer. The timer starts when
 * the box is shown, and its tick runs the cloud work, if wanted, before accepting the dialog.
 */
#include "shell/qt/frmSplash2.h"

#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "shell/SplashCloud.h"

#include <QApplication>
#include <QFont>
#include <QLabel>

namespace verdane {

TfrmSplash2::TfrmSplash2(QWidget* parent) : TSplashBox(parent) {
    m_version = new QLabel(this);
    m_version->setObjectName("lblVersion");
    QFont font("Arial");
    font.setPixelSize(12);
    m_version->setFont(font);
    m_version->setStyleSheet("color: white;");
    m_version->setGeometry(172, 104, BoxWidth - BarWidth - 182, 18);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TfrmSplash2::showEvent(QShowEvent* event) {
    TSplashBox::showEvent(event);
    // Version and CloudSync are read here, so changing them once the box is up does not alter the
    // label or the interval.
    lblVersion().setText(QString::fromStdString(Version));
    SetBarColor(QColor(50, 110, 148));
    lblProduct().setText("Dairy");
    QApplication::processEvents();
    m_timer.start(CloudSync ? 1000 : 1500);
}

// The box stays up for its interval and as long as the cloud's requests take.
void TfrmSplash2::Timer1Timer() {
    // The timer repeats; stopping it first keeps one showing to one tick.
    m_timer.stop();
    if (CloudSync)
        if (TFarmData* root = FarmData()) splashCloudWork(root->Cloud());
    accept();
}

}  // namespace verdane
