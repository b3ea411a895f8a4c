/*
 * Puts a block's name and area fields over a splitter that hosts two more frame widgets. An edit
 * travels from a field's OnValidate into the model, and the model's onFieldsChanged brings its
 * values back through showFields. The model also decides how the splitter divides the width at
 * each resize. The model calls into this widget through a callback, so the destructor has to
 * detach it.
 */
#include "screens/21-pasture/wedge/qt/FrameWedgeBlockWidget.h"

#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/StringPanel.h"
#include "screens/21-pasture/growth/FramePastureGrowth2.h"
#include "screens/21-pasture/wedge/FrameWedgeBlocks.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& wedgeBlockWidgetRegistered =
    RegisterFrameWidget<FrameWedgeBlockWidget>(TFrameWedgeBlock::Class());

// Fills the caller's member through hosted and returns the panel around it, so one call sets both
// pnlLeft and FramePaddocks, for example.
QWidget* wedgeBlockPanel(QWidget* parent, FrameDisplayWidget*& hosted, TFrameDisplay& view) {
    auto* panel = new QWidget(parent);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    hosted = MakeBorrowingFrameWidget(view, panel);
    layout->addWidget(hosted);
    return panel;
}

}  // namespace

FrameWedgeBlockWidget::FrameWedgeBlockWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameWedgeBlock& model = Page();
    auto* back = new QVBoxLayout(&pnlDisplayBack());
    back->setContentsMargins(0, 0, 0, 0);
    back->setSpacing(0);
    Panel1 = new QWidget(&pnlDisplayBack());
    auto* strip = new QHBoxLayout(Panel1);
    strip->setContentsMargins(4, 4, 4, 4);
    edtName = new TStringPanel(Panel1);
    edtName->SetCaption("Name");
    edtName->SetFieldWidth(150);
    edtArea = new TNumPanel(Panel1);
    edtArea->SetCaption("Area");
    edtArea->SetSuffix("ha");
    edtArea->SetDecimals(1);
    edtArea->SetFieldWidth(70);
    strip->addWidget(edtName);
    strip->addWidget(edtArea);
    strip->addStretch(1);
    back->addWidget(Panel1);
    Splitter1 = new QSplitter(Qt::Horizontal, &pnlDisplayBack());
    pnlLeft = wedgeBlockPanel(Splitter1, FramePaddocks, model.FramePaddocks());
    pnlRight = wedgeBlockPanel(Splitter1, FrameGrowth, model.FrameGrowth());
    Splitter1->addWidget(pnlLeft);
    Splitter1->addWidget(pnlRight);
    back->addWidget(Splitter1, 1);
    // The text is stored first because edtNameValidate takes no argument and finds the entry in
    // the model; the area field follows the same order.
    edtName->OnValidate = [this](TEditPanel&) {
        Page().edtNameText = edtName->GetText();
        Page().edtNameValidate();
    };
    edtArea->OnValidate = [this](TEditPanel&) {
        Page().edtAreaValue = edtArea->Value();
        Page().edtAreaValidate();
    };
    model.onFieldsChanged = [this] { showFields(); };
    resize(model.DefaultWidth(), model.DefaultHeight());
    showFields();
}

FrameWedgeBlockWidget::~FrameWedgeBlockWidget() {
    // The callback captures this, so it is cleared while the base part that View() belongs to
    // still exists.
    Page().onFieldsChanged = nullptr;
}

TFrameWedgeBlock& FrameWedgeBlockWidget::Page() const {
    // The cast is unchecked and rests on the constructor's rule about the view's type.
    return static_cast<TFrameWedgeBlock&>(View());
}

void FrameWedgeBlockWidget::showFields() {
    TFrameWedgeBlock& model = Page();
    edtName->SetText(model.edtNameText);
    edtArea->SetValue(model.edtAreaValue);
    const bool isEditable = !model.IsLocked();
    edtName->setEnabled(isEditable);
    edtArea->setEnabled(isEditable);
}

void FrameWedgeBlockWidget::resizeEvent(QResizeEvent* event) {
    FrameDisplayWidget::resizeEvent(event);
    TFrameWedgeBlock& model = Page();
    // The width goes in before FrameResize, which takes no argument, and LeftWidth is read after
    // it. With a LeftWidth of 300, a width of 900 asks for 300 and 600, while a width of 200 asks
    // for 300 and 0, as max keeps the right size from going negative.
    model.ClientWidth = event->size().width();
    model.FrameResize();
    Splitter1->setSizes(
        {model.LeftWidth(), std::max(event->size().width() - model.LeftWidth(), 0)});
}

}  // namespace verdane
