// libFuzzer target: hostile Overseer templates read, then used as the export uses them (the
// blocks container asked, the stock and supplement objects written, the tree saved). Bad input
// must end in a file error, never a crash, hang or large allocation.
#include "overseer/OverseerBlocks.h"
#include "overseer/OverseerFile.h"
#include "overseer/OverseerStockRec.h"
#include "overseer/OverseerSupps.h"
#include "platform/rtl/Error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The supplements object reads the user's own list: none here.
    ::setenv("XDG_DOCUMENTS_DIR", "/nonexistent-fuzz-documents", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        verdane::TOverseerFile file;
        file.LoadFromBytes(std::vector<std::uint8_t>(data, data + size));
        if (verdane::TOverseerBlocks* blocks = file.Blocks()) {
            (void)blocks->FirstPastoralBlock();
            (void)blocks->FirstFodderCropBlock();
            (void)blocks->OldBlockCountByClass(verdane::TBlockClass::bcFodder);
        }
        (void)file.RegionAsString();
        (void)file.GetIntByName("Region");
        (void)file.SaveToBytes();
    } catch (const verdane::Error&) {
    }
    return 0;
}
