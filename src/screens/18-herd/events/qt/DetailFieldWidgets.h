#pragma once

class QLabel;
class QWidget;

namespace verdane {

class TListPanel;
class TNumPanel;
class TStringPanel;
struct TDetailField;
struct TDetailList;
struct TDetailText;

// Copy an event detail's field state into its control without firing the control's handlers.
// A caption the model leaves empty keeps the control's own.
void ShowDetailField(TNumPanel& panel, const TDetailField& field);
void ShowDetailList(TListPanel& panel, const TDetailList& list);
void ShowDetailText(TStringPanel& panel, const TDetailText& text);
void ShowDetailLabel(QLabel& label, const TDetailText& text);

// A number, list or text field of a detail, captioned, of the details' row height.
TNumPanel* MakeDetailNumber(QWidget* parent, const char* caption, int captionWidth);
TListPanel* MakeDetailList(QWidget* parent, const char* caption, int captionWidth);
TStringPanel* MakeDetailString(QWidget* parent, const char* caption, int captionWidth);

}  // namespace verdane
