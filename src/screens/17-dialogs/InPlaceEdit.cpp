/*
 * Suspends before the snapshot and resumes after any undo, so both run with notification off; the
 * moment is taken once the snapshot exists.
 */
#include "screens/17-dialogs/InPlaceEdit.h"

#include "Common/UndoClock.h"
#include "Common/UndoObject.h"

namespace verdane {

InPlaceEditGuard::InPlaceEditGuard(TUndoObject& edited) : m_edited(edited), m_moment(0) {
    m_edited.SetSuspended(true);
    m_edited.SaveSnapshot();
    m_moment = UndoNow();
}

InPlaceEditGuard::~InPlaceEditGuard() {
    if (!m_isConfirmed) m_edited.Undo(m_moment);
    m_edited.SetSuspended(false);
}

}  // namespace verdane
