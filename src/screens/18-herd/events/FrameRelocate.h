#pragma once

#include "screens/18-herd/events/DetailFields.h"
#include "screens/18-herd/events/FrameEventProperties.h"

#include <string>

namespace verdane {

class TRelocate;

// The detail of a relocation: sending cows off the farm, bringing them back, or setting the
// number away, by a rule (none, a number, a percentage of all, or all); the head counts away
// after it and the number it moved; and its comment. A relocation the run made itself is shown
// read-only without its comment.
class TFrameRelocate : public TFrameEventProperties {
public:
    TFrameRelocate();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TRelocate* Relocate() const { return FRelocate; }
    // lblVerb and lblMoved: by the direction; a relocation that sets the number keeps the
    // form's.
    const std::string& lblVerb() const { return m_verb; }
    const std::string& lblMoved() const { return m_moved; }
    // The rule: "None", "Number", "Percent", "All"; a percentage of the dries has no item.
    const TDetailList& edtNewRule() const { return m_rule; }
    const TDetailField& edtNewVal() const { return m_value; }
    TColor DateColor() const { return m_dateColor; }
    // The group "Off-Farm": "Dries", "Milkers", "Total".
    const TDetailField& edtDries() const { return m_dries; }
    const TDetailField& edtMilkers() const { return m_milkers; }
    const TDetailField& edtTotal() const { return m_total; }
    const TDetailField& edtMoved() const { return m_movedField; }
    // The live weight moved, "0.00"; shown only in diagnostic mode.
    const TDetailText& lblLwt() const { return m_liveWeight; }

    // The comment panel and its field.
    bool pnlCommentVisible() const { return m_isCommentVisible; }
    const std::string& CommentText() const { return m_comment; }
    bool CommentEnabled() const { return m_isCommentEnabled; }
    bool CommentReadOnly() const { return m_isCommentReadOnly; }
    TColor CommentColor() const { return m_commentColor; }

    void edtNewRuleValidate(int itemIndex);
    void edtNewValValidate(float value);
    // The text typed: kept and marked changed, stored on exit.
    void edtCommentChange(const std::string& text);
    // Stores a changed comment in the event.
    virtual void edtCommentExit();

    void Refresh() override;
    // Stores a comment still being typed.
    void TidyUp() override;

private:
    TRelocate* FRelocate = nullptr;
    bool FCommentChanged = false;
    std::string m_verb;
    std::string m_moved;
    TDetailList m_rule;
    TDetailField m_value;
    TColor m_dateColor = clWindow;
    TDetailField m_dries;
    TDetailField m_milkers;
    TDetailField m_total;
    TDetailField m_movedField;
    TDetailText m_liveWeight;
    bool m_isCommentVisible = true;
    std::string m_comment;
    bool m_isCommentEnabled = true;
    bool m_isCommentReadOnly = false;
    TColor m_commentColor = clWindow;
};

}  // namespace verdane
