#pragma once

#include <QSizeGrip>

namespace verdane {

// The system size grip, 11 x 11, in the bottom-right corner of its parent (at client width - 12,
// client height - 12), behind its siblings, and kept there whenever the parent resizes.
class TSizeGrip : public QSizeGrip {
public:
    explicit TSizeGrip(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveToCorner();
};

}  // namespace verdane
