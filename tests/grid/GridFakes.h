/*
 * Replaces the host window, the two drop-downs and the cell editor with objects that keep what
 * they are told in public fields. The host counts its calls, while the drop-downs and the editor
 * add lines to a log that the test passes in. Given the same log, they show the order of events
 * across controls. Plain setters such as SetBounds and SetDate change fields without a log line.
 */
#pragma once

// Fakes of the grid's window seams: they log what the grid asks of them.

#include "grid/GridHost.h"

#include <string>
#include <utility>
#include <vector>

namespace verdane::testing {

class FakeGridHost : public ReportGridHost {
public:
    void RequestRepaint() override { ++repaints; }
    void RepaintRect(const TRect& rect) override { rects.push_back(rect); }
    bool HasFocus() const override { return hasFocus; }
    bool CanFocus() const override { return canFocus; }
    // Takes the focus whatever canFocus says, so a grid that skips the CanFocus question shows up
    // in focusTaken.
    void TakeFocus() override {
        ++focusTaken;
        hasFocus = true;
    }
    void BringToFront() override { ++broughtToFront; }
    TPoint PaintPanelOrigin() const override { return origin; }
    void SetPaintColor(TColor color) override { paintColor = color; }
    void PagingChanged() override { ++pagingWrites; }
    void TabsChanged() override { ++tabChanges; }
    void ScrollBarChanged() override { ++scrollBarChanges; }
    void SetSplitCursor(bool isSplit) override { splitCursor = isSplit; }

    int repaints = 0;
    std::vector<TRect> rects;
    // Both start false: a test that needs a host able to take the focus has to set canFocus first.
    bool hasFocus = false;
    bool canFocus = false;
    int focusTaken = 0;
    int broughtToFront = 0;
    TPoint origin;
    TColor paintColor = 0;
    int pagingWrites = 0;
    int tabChanges = 0;
    int scrollBarChanges = 0;
    bool splitCursor = false;
};

// Shared part of the two drop-downs. It has no virtual methods; the derived classes pass their
// Hide and Show on to hide and show here.
class FakeDropDown {
public:
    FakeDropDown(std::vector<std::string>& log, std::string name)
        : m_log(log), m_name(std::move(name)) {}
    void hide() {
        // Logged even when already hidden, so repeated calls can be seen.
        visible = false;
        m_log.push_back(m_name + " hidden");
    }
    void show() {
        visible = true;
        m_log.push_back(m_name + " shown");
    }
    bool visible = false;
    int left = 0;
    int top = 0;
    int width = 0;

protected:
    // Refers to the test's own vector, which must outlive the fake.
    std::vector<std::string>& m_log;
    std::string m_name;
};

class FakeListDropDown : public ReportListDropDown, public FakeDropDown {
public:
    using FakeDropDown::FakeDropDown;
    void Hide() override { hide(); }
    void Show() override { show(); }
    bool Visible() const override { return visible; }
    void SetBounds(int ALeft, int ATop, int AWidth) override {
        left = ALeft;
        top = ATop;
        width = AWidth;
    }
    // Leaves itemIndex as it was, so the index may point past the end of a shorter list.
    void SetItems(const std::vector<std::string>& AItems) override { items = AItems; }
    int ItemIndex() const override { return itemIndex; }
    void SetItemIndex(int AValue) override { itemIndex = AValue; }
    std::string Text() const override {
        // An index of -1 or one past the end gives an empty text: with two items, index 2 yields
        // "" rather than a read beyond the vector.
        return itemIndex >= 0 && itemIndex < static_cast<int>(items.size()) ? items[itemIndex] : "";
    }
    void SendKey(std::uint16_t AKey) override {
        // The key is logged as a decimal number, so key 13 gives "list key 13". The word "list" is
        // fixed and does not come from m_name.
        m_log.push_back("list key " + std::to_string(AKey));
    }
    void SendChar(const std::string& AText) override { m_log.push_back("list char " + AText); }
    std::vector<std::string> items;
    int itemIndex = -1;
};

class FakeDateDropDown : public ReportDateDropDown, public FakeDropDown {
public:
    using FakeDropDown::FakeDropDown;
    void Hide() override { hide(); }
    void Show() override { show(); }
    bool Visible() const override { return visible; }
    void SetBounds(int ALeft, int ATop, int AWidth) override {
        left = ALeft;
        top = ATop;
        width = AWidth;
    }
    double Date() const override { return date; }
    // Kept as given, with no clamping to minDate or maxDate, so a test sees just what the grid
    // sent.
    void SetDate(double AValue) override { date = AValue; }
    void SetMinDate(double AValue) override { minDate = AValue; }
    void SetMaxDate(double AValue) override { maxDate = AValue; }
    void SetCaption(const std::string& AValue) override { caption = AValue; }
    bool Checked() const override { return checked; }
    void SetChecked(bool AValue) override { checked = AValue; }
    double date = 0;
    double minDate = 0;
    double maxDate = 0;
    std::string caption;
    bool checked = false;
};

class FakeCellEditor : public ReportCellEditor {
public:
    explicit FakeCellEditor(std::vector<std::string>& log) : m_log(log) {}
    bool Active() const override { return active; }
    void Activate(bool ByMouse) override {
        active = true;
        // The flags become part of the line: "editor activated by mouse" here, and "editor
        // deactivated, saving, refocusing" when both flags are set below.
        m_log.push_back(std::string("editor activated") + (ByMouse ? " by mouse" : ""));
    }
    void DeActivate(bool DoSave, bool Refocus) override {
        active = false;
        m_log.push_back(std::string("editor deactivated") + (DoSave ? ", saving" : "") +
                        (Refocus ? ", refocusing" : ""));
    }
    void SetFocus() override { m_log.push_back("editor focused"); }
    void SendChar(const std::string& AText) override { m_log.push_back("editor char " + AText); }
    void SetScrollOffset(int AOffset) override { offset = AOffset; }
    bool active = false;
    int offset = 0;

private:
    std::vector<std::string>& m_log;
};

}  // namespace verdane::testing
