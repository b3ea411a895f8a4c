#pragma once

#include "shell/ClipboardCommand.h"

class QWidget;

namespace verdane {

// Runs the command on the focused control: an edit box cuts, copies or pastes its selected
// text, a report grid (or a part of one) its current cell. Any other control, or none, is left
// alone; the answer says whether a control took the command.
bool RunClipboardCommand(QWidget* focused, TClipboardCommand command);

}  // namespace verdane
