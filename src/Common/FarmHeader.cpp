#include "Common/FarmHeader.h"

#include "Common/FileVersion.h"
#include "Common/ProductInfo.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Random.h"

namespace verdane {

namespace {

constexpr std::int32_t FileCodeBeforeStored = 17;
constexpr std::int16_t FirstVersionWithFileCode = 6306;

void skipPadding(MemoryStream& s, int paddingCount) {
    for (int i = 0; i < paddingCount; ++i) s.ReadInt32();
}

void checkFileCode(std::int32_t code) {
    if (code == ProductInfo().FileCode()) return;
    throw FileError(TProductInfo::Name() + " cannot open " + TProductInfo::FileTypeName(code) + " files.");
}

}  // namespace

void WriteFarmHeader(MemoryStream& s, int paddingCount) {
    for (int i = 0; i < paddingCount; ++i) s.WriteInt32(Random(0x7FFFFFFF));
    s.WriteInt16(WriteFileVersion());
    s.WriteInt32(ProductInfo().FileCode());
}

void ReadFarmHeader2(MemoryStream& s, ReadingFileScope& scope, int paddingCount) {
    skipPadding(s, paddingCount);
    scope.SetVersion(s.ReadInt16());
    checkFileCode(s.ReadInt32());
}

void ReadFarmHeaderLegacy(MemoryStream& s, ReadingFileScope& scope, int paddingCount) {
    skipPadding(s, paddingCount);
    const std::int16_t version = s.ReadInt16();
    scope.SetVersion(version);
    if (version < 6000 || version > 10000)
        throw FileError("Unable to open this file (" + std::to_string(version) + ")");
    if (version > CurrentFileVersion)
        throw FileError(
            "You will need to upgrade to a newer version in order to open this file - try \"Check for "
            "Updates\" in the Help menu.");
    checkFileCode(version >= FirstVersionWithFileCode ? s.ReadInt32() : FileCodeBeforeStored);
}

}  // namespace verdane
