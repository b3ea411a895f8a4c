#pragma once

class QCheckBox;
class QPushButton;
class QWidget;

namespace verdane {

class TDatePanel;
class TNumPanel;
struct TMatingButton;
struct TMatingCheckBox;
struct TMatingDateField;
struct TMatingNumberField;

// Copy a mating screen's field state into its control without firing the control's handlers.
void ShowMatingNumber(TNumPanel& panel, const TMatingNumberField& field);
void ShowMatingDate(TDatePanel& panel, const TMatingDateField& field);
void ShowMatingCheck(QCheckBox& box, const TMatingCheckBox& state);
void ShowMatingButton(QPushButton& button, const TMatingButton& state);

// A captioned number or date field of the mating screens' row height.
TNumPanel* MakeMatingNumber(QWidget* parent, const char* caption, int captionWidth);
TDatePanel* MakeMatingDate(QWidget* parent, const char* caption, int captionWidth);

}  // namespace verdane
