/*
 * Shows the plan and block Overseer pages as a column of edit controls and feeds the user's
 * entries back to them. The constructor builds one control per entry of the plain fields' All(),
 * and the same index selects the control and its validator, so the three lists must keep one
 * order. Data goes out through showFields, at construction and again when the page reports changed
 * content. It comes back through takeField, which updates the plain field before calling the
 * page's handler.
 */
#include "overseer/forms/FrameOverseerFieldsWidget.h"

#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/StringPanel.h"
#include "overseer/pages/FrameOverseerBlockFields.h"
#include "overseer/pages/FrameOverseerPlanFields.h"
#include "platform/notify/Notify.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QLabel>

#include <exception>
#include <utility>

namespace verdane {

namespace {

constexpr int overseerFieldsLeft = 8;
constexpr int overseerFieldsIndent = 16;
constexpr int overseerFieldsTop = 8;
constexpr int overseerFieldsPitch = 24;
constexpr int overseerFieldsCaptionWidth = 130;
constexpr int overseerFieldsWidth = 340;

// Nothing reads these references; initialising them at program start registers each factory under
// the frame class that the factory casts its view to.
[[maybe_unused]] const TFrameDisplayClass& frameOverseerPlanFieldsWidget =
    RegisterFrameWidget(TFrameOverseerPlanFields::Class(), &FrameOverseerFieldsWidget::MakePlan);
[[maybe_unused]] const TFrameDisplayClass& frameOverseerBlockFieldsWidget =
    RegisterFrameWidget(TFrameOverseerBlockFields::Class(), &FrameOverseerFieldsWidget::MakeBlock);

}  // namespace

FrameOverseerFieldsWidget::FrameOverseerFieldsWidget(HeldView view, TOverseerPageFields& fields,
                                                     std::vector<std::function<void()>> validators,
                                                     QWidget* parent)
    : FramePropertiesWidget(std::move(view), parent),
      m_fields(fields),
      m_validators(std::move(validators)) {
    QWidget* front = &PanelFrame1();
    const std::vector<TOverseerPageField*> all = m_fields.All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const TOverseerPageField& field = *all[i];
        TEditPanel* control = nullptr;
        // showFields and takeField later tell numbers from the rest by the control's type, so only
        // Number fields may get a TNumPanel.
        if (field.FieldKind == TOverseerPageField::Kind::List && field.ChooseOnly) {
            auto* list = new TListPanel(front);
            list->SetItems(field.Items);
            list->SetDropDownCount(30);
            control = list;
        } else if (field.FieldKind == TOverseerPageField::Kind::List) {
            // A list that takes typed text, so that it can show "(multiple)".
            auto* typed = new TStringPanel(front);
            typed->SetItems(field.Items);
            control = typed;
        } else if (field.FieldKind == TOverseerPageField::Kind::Number) {
            auto* number = new TNumPanel(front);
            // Missing is a state apart from zero, so the panel has to accept an empty entry and
            // still show 0.
            number->SetAllowMissing(true);
            number->SetDisplayZero(true);
            number->SetDecimals(field.Decimals);
            number->SetRangeMin(-1e20f);
            number->SetRangeMax(1e20f);
            control = number;
        } else {
            control = new TStringPanel(front);
        }
        control->SetCaption(field.Caption);
        control->SetSuffix(field.Suffix);
        // An indented row starts 16 further right and gives up 16 of both its width and its
        // caption, which keeps its right edge in line with the other rows. Row 6, indented, gets
        // left 24, top 8 + 6 * 24 = 152, width 340 - 16 - 16 = 308 and caption width 114.
        const int indent = field.Indented ? overseerFieldsIndent : 0;
        control->setGeometry(overseerFieldsLeft + indent,
                             overseerFieldsTop + static_cast<int>(i) * overseerFieldsPitch,
                             overseerFieldsWidth - 2 * overseerFieldsLeft - indent, 21);
        control->SetCaptionWidth(overseerFieldsCaptionWidth - indent);
        control->SetFieldWidth(field.FieldWidth);
        const int index = static_cast<int>(i);
        // The index is copied into the lambda, which runs long after the loop has ended.
        control->OnValidate = [this, index](TEditPanel&) { takeField(index); };
        m_controls.push_back(control);
    }
    // With 15 fields this is 8 + 15 * 24 = 368, so Label2 starts at 372 and Label1 at 408.
    const int labelsTop = overseerFieldsTop + static_cast<int>(all.size()) * overseerFieldsPitch;
    Label2 = new QLabel(QString::fromUtf8(TOverseerPageFields::Label2), front);
    Label1 = new QLabel(QString::fromUtf8(TOverseerPageFields::Label1), front);
    for (QLabel* label : {Label2, Label1}) label->setWordWrap(true);
    Label2->setGeometry(overseerFieldsLeft, labelsTop + 4, overseerFieldsWidth - 16, 32);
    Label1->setGeometry(overseerFieldsLeft, labelsTop + 40, overseerFieldsWidth - 16, 32);
    // Set only after the loop, because showFields indexes m_controls without a check and needs a
    // control for each field.
    m_fields.onContentChanged = [this] { showFields(); };
    showFields();
}

// The page's address is taken before the view is moved into the widget, and the lambdas keep it,
// so the page must stay alive for as long as they can be called.
FrameDisplayWidget* FrameOverseerFieldsWidget::MakePlan(HeldView view, QWidget* parent) {
    auto& page = static_cast<TFrameOverseerPlanFields&>(view.view());
    TFrameOverseerPlanFields* p = &page;
    return new FrameOverseerFieldsWidget(
        std::move(view), page,
        {[p] { p->edtRegionValidate(); }, [p] { p->edtTopographyValidate(); },
         [p] { p->edtKmFromCoastValidate(); }, [p] { p->edtRainfallValdiate(); },
         [p] { p->edtTemperatureValidate(); }, [p] { p->edtIrrigRateValidate(); },
         [p] { p->edtIrrigMonth1Validate(); }, [p] { p->edtIrrigMonth2Validate(); },
         [p] { p->edtSoilOrderValidate(); }, [p] { p->edtFertPValidate(); },
         [p] { p->edtFertKValidate(); }, [p] { p->edtFertCaValidate(); },
         [p] { p->edtFertMgValidate(); }, [p] { p->edtFertNaValidate(); },
         [p] { p->edtFertSValidate(); }},
        parent);
}

// Works as MakePlan does. A handler out of step with All() would run for another field's entry.
FrameDisplayWidget* FrameOverseerFieldsWidget::MakeBlock(HeldView view, QWidget* parent) {
    auto& page = static_cast<TFrameOverseerBlockFields&>(view.view());
    TFrameOverseerBlockFields* p = &page;
    return new FrameOverseerFieldsWidget(
        std::move(view), page,
        {[p] { p->edtRegionValidate(); }, [p] { p->edtTopographyValidate(); },
         [p] { p->edtKmFromCoastValidate(); }, [p] { p->edtRainfallValidate(); },
         [p] { p->edtTemperatureValidate(); }, [p] { p->edtIrrigRateValidate(); },
         [p] { p->edtIrrigMonth1Validate(); }, [p] { p->edtIrrigMonth2Validate(); },
         [p] { p->edtSoilOrderValidate(); }, [p] { p->edtFertPValidate(); },
         [p] { p->edtFertKValidate(); }, [p] { p->edtFertCaValidate(); },
         [p] { p->edtFertMgValidate(); }, [p] { p->edtFertNaValidate(); },
         [p] { p->edtFertSValidate(); }},
        parent);
}

void FrameOverseerFieldsWidget::showFields() {
    const std::vector<TOverseerPageField*> all = m_fields.All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const TOverseerPageField& field = *all[i];
        // A number goes over as a value, narrowed to float, and a missing flag instead of as text.
        if (auto* number = dynamic_cast<TNumPanel*>(m_controls[i])) {
            number->SetValue(static_cast<float>(field.Value));
            number->SetIsMissing(field.IsMissing);
        } else {
            m_controls[i]->SetText(field.Text);
        }
    }
}

// The handlers take no arguments and read the plain field, so the entry has to be copied there
// before the call.
void FrameOverseerFieldsWidget::takeField(int i) {
    TOverseerPageField& field = *m_fields.All()[static_cast<std::size_t>(i)];
    TEditPanel& control = *m_controls[static_cast<std::size_t>(i)];
    if (auto* number = dynamic_cast<TNumPanel*>(&control)) {
        field.IsMissing = number->IsMissing();
        field.Value = number->Value();
    }
    field.Text = control.GetText();
    try {
        m_validators[static_cast<std::size_t>(i)]();
    } catch (const std::exception& error) {
        // Qt cannot carry an exception through its event loop: report it as the program's hook
        // does.
        NotifyHandler::Message(error.what());
    }
}

}  // namespace verdane
