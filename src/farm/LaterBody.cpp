/*
 * Passes over one whole JSON value by tracking bracket depth.
 */
#include "farm/LaterBody.h"

#include "Common/JsonText.h"

namespace verdane {

char SkipJSONValue(MemoryStream& s) {
    JSONItem item;
    int depth = 0;
    char result = '\0';
    do {
        // For [{}] the depth goes 1000, 1001, 1000, 0.
        const char c = ReadJSONItem(s, item);
        if (c == '[')
            depth += 1000;
        else if (c == ']')
            depth -= 1000;
        else if (c == '{')
            depth += 1;
        else if (c == '}')
            depth -= 1;
        // A closing bracket met first belongs to the enclosing container, so it is returned to the
        // caller.
        if (depth < 0) result = c;
    } while (depth > 0);
    return result;
}

}  // namespace verdane
