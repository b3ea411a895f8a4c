/*
 * Asks the user what to do after a drag or a rename in the tree, and returns the answer as a plain
 * value. QtTreeDialogs is the entry point: for a farmlet move or an enterprise merge it builds a
 * dialog on the stack, hands it the dragged and target objects, places it at the screen point and
 * runs it modally. The objects must be set before ShowModal, which composes its text from them.
 * The rename and block area dialogs come instead from makers registered in TreeDialogMakers, which
 * may be empty.
 */
#include "shell/qt/FrameTreeDialogs.h"

#include "Common/StoreObject.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "farm/Enterprise.h"
#include "farm/FarmletData.h"
#include "shell/TreeDialogMakers.h"
#include "shell/UnitMoveLayout.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdane {

namespace {

// The question's row and the buttons' row of "Change Farmlet".
constexpr int UnitMoveLabelTop = 10;
constexpr int UnitMoveLabelHeight = 17;
constexpr int UnitMoveButtonTop = 36;
constexpr int UnitMoveButtonHeight = 25;
// The label ends at 10 + 17 = 27, nine pixels above the buttons; these end at 36 + 25 = 61, nine
// above the bottom.
constexpr int UnitMoveClientHeight = 70;

// Puts the dialog's top-left corner at the screen point.
void treePlaceDialogAt(QDialog& dialog, TPoint screen) {
    // The size is settled before the move; a later resize in ShowModal keeps the same top-left
    // corner.
    dialog.adjustSize();
    dialog.move(screen.X, screen.Y);
}

PanelButtonWidget* unitMoveButton(QWidget* parent, const char* caption, bool isBold) {
    auto* widget = new PanelButtonWidget(parent);
    TPanelButton& button = widget->Button();
    button.SetCaption(caption);
    button.SetExtraShadow(true);
    if (isBold) {
        // The font is copied, changed and set back, so the button gets to know of the change.
        Font font = button.Font();
        font.Bold = true;
        button.SetFont(font);
    }
    return widget;
}

}  // namespace

TfrmConfirmUnitMove::TfrmConfirmUnitMove(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Change Farmlet");
    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    btnOK = unitMoveButton(this, "OK", true);
    btnCancel = unitMoveButton(this, "Cancel", false);
    btnOK->Button().OnClick = [this](TPanelButton&) { finish(true); };
    btnCancel->Button().OnClick = [this](TPanelButton&) { finish(false); };
    // A provisional size, replaced in ShowModal once the question's width is known.
    setFixedSize(TUnitMoveLayout::MinWidth, UnitMoveClientHeight);
}

int TfrmConfirmUnitMove::ShowModal() {
    // With either object unset the question is empty, but the dialog still opens.
    const std::string question =
        FDragObj && FDropObj ? UnitMoveQuestion(*FDragObj, *FDropObj) : std::string();
    Label1->setText(QString::fromStdString(question));
    // Width and button positions depend on the text as measured in the label's own font, so the
    // text must be set first.
    const TUnitMoveLayout layout =
        UnitMoveLayout(QFontMetrics(Label1->font()).horizontalAdvance(Label1->text()));
    setFixedSize(layout.ClientWidth, UnitMoveClientHeight);
    Label1->setGeometry(0, UnitMoveLabelTop, layout.ClientWidth, UnitMoveLabelHeight);
    btnOK->setGeometry(layout.OKLeft, UnitMoveButtonTop, TUnitMoveLayout::ButtonWidth,
                       UnitMoveButtonHeight);
    btnCancel->setGeometry(layout.CancelLeft, UnitMoveButtonTop, TUnitMoveLayout::ButtonWidth,
                           UnitMoveButtonHeight);
    return exec();
}

void TfrmConfirmUnitMove::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            finish(true);
            return;
        case Qt::Key_Escape:
            finish(false);
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void TfrmConfirmUnitMove::finish(bool isOK) {
    // Stored before accept or reject ends the modal loop, because the caller reads OK() once
    // ShowModal returns.
    FOK = isOK;
    if (isOK)
        accept();
    else
        reject();
}

TfrmEntMerge::TfrmEntMerge(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Enterprise Drag & Drop");
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel("Do you want to merge these enterprises, or rearrange them? ", this);
    layout->addWidget(Label1);
    btnMerge = new QPushButton("Merge them (into one enterprise)", this);
    btnRearrange = new QPushButton("Just rearrange them", this);
    btnCancel = new QPushButton("Cancel", this);
    // Enter therefore picks the choice that does not merge anything.
    btnRearrange->setDefault(true);
    int action = 0;
    for (QPushButton* button : {btnMerge, btnRearrange, btnCancel}) {
        layout->addWidget(button);
        // The number is captured by value, giving each button its own: 0 merges, 1 rearranges, 2
        // cancels. Capturing by reference would leave the handlers with a dead local.
        connect(button, &QPushButton::clicked, this, [this, action] {
            m_action = action;
            if (action == 2)
                reject();
            else
                accept();
        });
        ++action;
    }
}

int TfrmEntMerge::ShowModal() {
    // Enterprises of different species are not offered for merging: the dialog stays closed and
    // the answer is 1, rearrange.
    if (FDragEnt && FDropEnt && FDragEnt->Species() != FDropEnt->Species()) {
        m_action = 1;
        return m_action;
    }
    if (FDragEnt && FDropEnt)
        setWindowTitle(
            QString::fromStdString(FDragEnt->Name() + " dragged onto " + FDropEnt->Name()));
    // The result of exec is ignored, since accept covers both merging and rearranging; m_action
    // tells them apart.
    exec();
    return m_action;
}

QtTreeDialogs::QtTreeDialogs(QWidget* parent) : m_parent(parent) {}

bool QtTreeDialogs::ConfirmUnitMove(TStoreObject& object, TFarmlet& unit, TPoint screen) {
    TfrmConfirmUnitMove dialog(m_parent);
    dialog.SetDragObj(&object);
    dialog.SetDropObj(&unit);
    treePlaceDialogAt(dialog, screen);
    dialog.ShowModal();
    return dialog.OK();
}

int QtTreeDialogs::EnterpriseMerge(TEnterprise& dragged, TEnterprise& target, TPoint screen) {
    TfrmEntMerge dialog(m_parent);
    dialog.SetDragEnt(&dragged);
    dialog.SetDropEnt(&target);
    treePlaceDialogAt(dialog, screen);
    return dialog.ShowModal();
}

bool QtTreeDialogs::RenameMobAvailable() const {
    // True when a maker is registered, the same condition under which RenameMob does anything.
    return static_cast<bool>(TreeDialogMakers().RenameMob);
}

void QtTreeDialogs::RenameMob(TMob& mob) {
    const auto& make = TreeDialogMakers().RenameMob;
    if (!make) return;
    std::unique_ptr<TRenameMobDialog> dialog = make();
    dialog->SetMob(mob);
    dialog->ShowModal();
}

bool QtTreeDialogs::BlockArea(const std::string& caption, TBlock& block) {
    const auto& check = TreeDialogMakers().BlockArea;
    // Without a registered check the question falls back to the base class's answer.
    return check ? check(caption, block) : BasicTreeDialogs::BlockArea(caption, block);
}

}  // namespace verdane
