#include "controls/ControlAlignLayout.h"
#include "screens/18-herd/events/FrameAcquire.h"
#include "screens/18-herd/events/FrameDairyMatings.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/HostForm.h"

#include <QApplication>
#include <QScreen>
#include <QString>

#include <memory>

namespace verdane {

namespace {

// The arrival details' mating-history window: the list's widget in a host form of the window's
// size and caption, centred on the screen.
class MatingHistoryHostForm : public MatingHistoryWindow {
public:
    void ShowModal(TFrameDairyMatings& list, const TMatingHistoryForm& form,
                   const TVerdanePalette& palette) override {
        TfrmHostForm window(QApplication::activeWindow(), palette);
        window.resize(form.Width, form.Height);
        window.setWindowTitle(QString::fromStdString(form.Caption));
        // The list's widget goes before the form, which frees its children.
        std::unique_ptr<FrameDisplayWidget> widget(MakeBorrowingFrameWidget(list, &window));
        window.AlignLayout().setAlign(widget.get(), PanelAlign::Client);
        window.AlignLayout().addWidget(widget.get());
        list.Refresh();
        if (const QScreen* screen = window.screen())
            window.move(screen->availableGeometry().center() -
                        QPoint(form.Width / 2, form.Height / 2));
        window.exec();
    }
};

MatingHistoryHostForm matingHistoryHostForm;
const MatingHistoryWindowScope matingHistoryHostFormScope(matingHistoryHostForm);

}  // namespace

}  // namespace verdane
