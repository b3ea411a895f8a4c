#pragma once

namespace verdane {

class TUndoObject;

// The calling protocol of the in-place editors (the monthly popups, the rate and cost editors,
// the expense timing): while it lives the edited object's change notification is suspended, so
// the model runs once afterwards; it takes the object's snapshot and remembers that moment. When
// it ends without Confirm (the editor was not confirmed, or showing it threw) the object is
// undone back to the moment; notification is resumed in every case.
class InPlaceEditGuard {
public:
    explicit InPlaceEditGuard(TUndoObject& edited);
    ~InPlaceEditGuard();
    InPlaceEditGuard(const InPlaceEditGuard&) = delete;
    InPlaceEditGuard& operator=(const InPlaceEditGuard&) = delete;

    // The editor was confirmed: its edits stay.
    void Confirm() { m_isConfirmed = true; }
    bool Confirmed() const { return m_isConfirmed; }
    double Moment() const { return m_moment; }

private:
    TUndoObject& m_edited;
    double m_moment;
    bool m_isConfirmed = false;
};

}  // namespace verdane
