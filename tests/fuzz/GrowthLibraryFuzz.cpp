// libFuzzer target: hostile growth-rate libraries, "pgr.lib" (the first byte's lowest bit set,
// its next bits the country asked for) or "pgr.txt", read as the library dialogs read them and
// then used (every site's months, totals, ranges and captions). Bad input must end in the
// reader's error, never a crash, hang or large allocation; a library holds no more sites than
// its lines.
#include "land/PGRLibrary.h"
#include "land/PGRegionList.h"
#include "land/PastureSite.h"
#include "land/TextLines.h"
#include "platform/rtl/Error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void useRegions(verdane::TPGRegionList& regions, std::size_t lines) {
    std::size_t sites = 0;
    for (int r = 0; r < regions.Count(); ++r) {
        verdane::TPGRegion& region = *regions.GetRegion(r);
        sites += static_cast<std::size_t>(region.Count());
        for (int s = 0; s < region.Count(); ++s) {
            verdane::TPastureSite& site = *region.GetSite(s);
            for (int m = 1; m <= 12; ++m) (void)site.GetByMonth(m, 0);
            (void)site.TotDMAsString();
            (void)site.YAxisRange();
            (void)site.Name1();
            (void)site.GetRange(1, 0);
        }
    }
    if (sites > lines) std::abort();
}

void useLibrary(const verdane::TPGRLibrary& library, std::size_t lines) {
    std::size_t sites = 0;
    for (int r = 0; r < library.Count(); ++r) {
        const verdane::TPGRRegion& region = library.GetRegion(r);
        sites += static_cast<std::size_t>(region.Count());
        for (int s = 0; s < region.Count(); ++s) {
            const verdane::TPGRSite& site = region.GetSite(s);
            (void)site.MaxPGR();
            (void)site.TotalAsString();
            (void)site.YAxisRange();
            (void)site.NamePlusComment();
        }
        if (library.FindByName(region.Name) == nullptr) std::abort();
    }
    if (sites > lines) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<std::string> lines =
        verdane::TextFileLines(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    if (data[0] & 1) {
        verdane::TPGRegionList regions(nullptr, 0);
        try {
            regions.FillFromLines(lines, (data[0] >> 1) % 3);
        } catch (const verdane::Error&) {
        }
        useRegions(regions, lines.size());
    } else {
        verdane::TPGRLibrary library;
        try {
            library.LoadFromLines(lines);
        } catch (const verdane::Error&) {
        }
        useLibrary(library, lines.size());
    }
    return 0;
}
