#include "shell/qt/FrameTreeDialogs.h"

#include "Common/StoreObject.h"
#include "farm/Enterprise.h"
#include "shell/TreeDialogMakers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdane {

namespace {

// Puts the dialog's top-left corner at the screen point.
void treePlaceDialogAt(QDialog& dialog, TPoint screen) {
    dialog.adjustSize();
    dialog.move(screen.X, screen.Y);
}

}  // namespace

TfrmConfirmUnitMove::TfrmConfirmUnitMove(const std::string& objectName, const std::string& unitName,
                                         QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Change Farmlet");
    auto* layout = new QVBoxLayout(this);
    m_label =
        new QLabel(QString::fromStdString("Move " + objectName + " into " + unitName + "?"), this);
    layout->addWidget(m_label);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK", this);
    auto* cancel = new QPushButton("Cancel", this);
    ok->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmEntMerge::TfrmEntMerge(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Enterprise Drag & Drop");
    auto* layout = new QVBoxLayout(this);
    const char* const captions[] = {"Merge them (into one enterprise)", "Just rearrange them",
                                    "Cancel"};
    for (int action = 0; action < 3; ++action) {
        auto* button = new QPushButton(captions[action], this);
        if (action == 2) button->setDefault(true);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, action] {
            m_action = action;
            if (action == 2)
                reject();
            else
                accept();
        });
    }
}

QtTreeDialogs::QtTreeDialogs(QWidget* parent) : m_parent(parent) {
    OnConfirmUnitMove = [this](TStoreObject& object, const std::string& unitName, TPoint screen) {
        TfrmConfirmUnitMove dialog(object.Name(), unitName, m_parent);
        treePlaceDialogAt(dialog, screen);
        dialog.exec();
        return dialog.OK();
    };
    OnEnterpriseMerge = [this](TEnterprise& /*dragged*/, TEnterprise& /*target*/, TPoint screen) {
        TfrmEntMerge dialog(m_parent);
        treePlaceDialogAt(dialog, screen);
        dialog.exec();
        return dialog.Action();
    };
}

bool QtTreeDialogs::BlockArea(const std::string& caption, TBlock& block) {
    const auto& check = TreeDialogMakers().BlockArea;
    return check ? check(caption, block) : BasicTreeDialogs::BlockArea(caption, block);
}

}  // namespace verdane
