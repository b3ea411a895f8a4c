#pragma once

#include "controls/model/MiniButtonLook.h"

#include <vector>

namespace verdane::testing_support {

// The pixel rectangles of each arrow and ellipsis face on a 16 x 19 button (centre (8, 9)).
struct MiniButtonGlyph {
    const char* name;
    TButtonFace face;
    std::vector<TRect> ink;
};

inline std::vector<MiniButtonGlyph> miniButtonGlyphs() {
    return {
        {"left",
         TButtonFace::bfLeft,
         {{6, 9, 7, 10}, {7, 8, 8, 11}, {8, 7, 9, 12}, {9, 6, 10, 13}}},
        {"right",
         TButtonFace::bfRight,
         {{6, 6, 7, 13}, {7, 7, 8, 12}, {8, 8, 9, 11}, {9, 9, 10, 10}}},
        {"down",
         TButtonFace::bfDown,
         {{5, 8, 12, 9}, {6, 9, 11, 10}, {7, 10, 10, 11}, {8, 11, 9, 12}}},
        {"ellipsis", TButtonFace::bfEllipsis, {{5, 9, 7, 11}, {8, 9, 10, 11}, {11, 9, 13, 11}}},
    };
}

}  // namespace verdane::testing_support
