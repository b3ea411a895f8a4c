#pragma once

#include <functional>

namespace verdane {

// Shows the busy cursor for a scope and puts back the cursor of before in every outcome. The
// window program registers how its cursor is set for its lifetime; with none registered (the
// console, tests) the guard does nothing. The handler answers the cursor in force before the
// change, which the guard hands back to it at the end.
class WaitCursor {
public:
    using Handler = std::function<int(bool busy, int previous)>;
    // The handler in force until the next call; an empty one stops cursor changes.
    static void SetHandler(Handler handler);

    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    int m_previous = 0;
};

}  // namespace verdane
