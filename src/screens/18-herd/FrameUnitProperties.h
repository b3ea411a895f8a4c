#pragma once

#include "platform/canvas/Color.h"
#include "shell/FrameProperties.h"
#include "shell/PropertyCard.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

class TFarmlet;
class TPlan;

// The page "properties" of a plan or one of its farm units: the name and display colour of the
// farm unit the view follows (the whole farm for -1) and its areas. Owns its two cards and their
// fields; the unit belongs to the plan.
class TFrameUnitProperties : public TFrameProperties {
public:
    TFrameUnitProperties();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // As the last refresh found them; null without a selected plan.
    TPlan* Plan() const { return FPlan; }
    TFarmlet* Unit() const { return FUnit; }

    PropertyCard& pnlName() { return m_nameCard; }
    PropertyCard& pnlArea() { return m_areaCard; }
    std::vector<PropertyCard*> CardsInOrder() { return {&m_nameCard, &m_areaCard}; }
    const PropertyCardHost& PanelFront() const { return m_front; }
    TColor PanelFrontColor() const { return m_frontColor; }

    const PropertyField& edtName() const { return m_name; }
    const PropertyField& pnlColor() const { return m_color; }
    const PropertyField& imgHelpArea() const { return m_helpArea; }
    const PropertyField& edtTotalArea() const { return m_totalArea; }
    const PropertyField& edtFarmArea() const { return m_farmArea; }
    const PropertyField& edtEffectiveArea() const { return m_effectiveArea; }
    const PropertyField& edtGrazingArea() const { return m_grazingArea; }

    void Refresh() override;
    // Stores a name being typed by the name field's rule.
    void TidyUp() override;

    // What the window half types into the name field, kept until it is validated or tidied up.
    void edtNameChange(const std::string& text);
    // A text that differs from the unit's name and is not empty is stored with an upper-case
    // first letter; an empty one is ignored.
    void edtNameValidate(const std::string& text);
    // Nothing for the whole farm or while locked; otherwise the colour chooser opens on the
    // unit's colour, and a confirmed colour is stored.
    void pnlColorClick();
    // Asks the view's help handler for the page "Area".
    void imgHelpAreaClick();

    // The colour chooser: the colour chosen, nothing when cancelled. Without one, nothing is
    // chosen.
    std::function<std::optional<TColor>(TColor current)> OnChooseColor;
    // The widget shows the fields again after a refresh.
    std::function<void()> onContentChanged;

private:
    void fillName();
    void fillAreas();
    void layOut();

    TPlan* FPlan = nullptr;
    TFarmlet* FUnit = nullptr;
    std::optional<std::string> m_typedName;
    TColor m_frontColor = clBtnFace;
    PropertyCardHost m_front;

    PropertyCard m_nameCard{"pnlName"};
    PropertyCard m_areaCard{"pnlArea"};
    PropertyField m_nameHeading;
    PropertyField m_name;
    PropertyField m_colorHeading;
    PropertyField m_color;
    PropertyField m_areaHeading;
    PropertyField m_helpArea;
    PropertyField m_totalArea;
    PropertyField m_farmArea;
    PropertyField m_effectiveArea;
    PropertyField m_grazingArea;
};

}  // namespace verdane
