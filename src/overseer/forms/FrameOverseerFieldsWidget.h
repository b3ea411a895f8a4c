#pragma once

#include "shell/qt/FramePropertiesWidget.h"

#include <functional>
#include <vector>

class QLabel;

namespace verdane {

class TEditPanel;
struct TOverseerPageField;
struct TOverseerPageFields;

// The widget of an Overseer property page: one field control per field of the plain half, top
// to bottom on the page's panel (the irrigation months indented), and the two labels below.
// Each control's validation copies what the user left into the plain field and runs the page's
// handler of that field; every refresh shows the fields again.
class FrameOverseerFieldsWidget : public FramePropertiesWidget {
public:
    // The handlers in the fields' order.
    FrameOverseerFieldsWidget(HeldView view, TOverseerPageFields& fields,
                              std::vector<std::function<void()>> validators,
                              QWidget* parent = nullptr);

    static FrameDisplayWidget* MakePlan(HeldView view, QWidget* parent);
    static FrameDisplayWidget* MakeBlock(HeldView view, QWidget* parent);

    // The controls in the fields' order.
    const std::vector<TEditPanel*>& Controls() const { return m_controls; }
    QLabel* Label2;
    QLabel* Label1;

private:
    void showFields();
    void takeField(int i);

    TOverseerPageFields& m_fields;
    std::vector<std::function<void()>> m_validators;
    std::vector<TEditPanel*> m_controls;
};

}  // namespace verdane
