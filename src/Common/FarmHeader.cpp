#include "Common/FarmHeader.h"

#include "Common/FarmFileForm.h"
#include "Common/FileVersion.h"
#include "Common/ProductInfo.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Random.h"

#include <array>

namespace verdane {

namespace {

constexpr std::int32_t FileCodeBeforeStored = 17;
constexpr std::int16_t FirstVersionWithFileCode = 6306;
constexpr std::int16_t FirstVersionWithSignature = 6310;
// "\u00a9VERDA", the first six characters of the product's signature, in UTF-16LE.
constexpr std::array<std::uint8_t, 12> Signature = {0xA9, 0, 'V', 0, 'E', 0,
                                                    'R',  0, 'D', 0, 'A', 0};

void skipPadding(MemoryStream& s, int paddingCount) {
    for (int i = 0; i < paddingCount; ++i) s.ReadInt32();
}

void checkFileCode(std::int32_t code) {
    if (code == ProductInfo().FileCode()) return;
    throw FileError(TProductInfo::Name() + " cannot open " + TProductInfo::FileTypeName(code) +
                    " files.");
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

void WriteFarmHeaderLegacy(MemoryStream& s, int paddingCount) {
    for (int i = 0; i < paddingCount; ++i) s.WriteInt32(Random(0x7FFFFFFF));
    s.WriteInt16(WriteFileVersion());
    s.Write(Signature.data(), Signature.size());
    s.WriteInt32(ProductInfo().FileCode());
    s.WriteInt32(0);
}

std::int16_t ReadFarmHeaderLegacy(MemoryStream& s, ReadingFileScope& scope, int paddingCount) {
    skipPadding(s, paddingCount);
    const std::int16_t version = s.ReadInt16();
    scope.SetVersion(version);
    if (version < 6000 || version > 10000) throw UnsupportedVersionError(version);
    if (version > CurrentFileVersion)
        throw FileError(
            "You will need to upgrade to a newer version in order to open this file - try \"Check "
            "for "
            "Updates\" in the Help menu.");
    if (version >= FirstVersionWithSignature) s.Skip(Signature.size());
    std::int32_t fileCode = FileCodeBeforeStored;
    if (version >= FirstVersionWithFileCode) {
        fileCode = s.ReadInt32();
        s.ReadInt32();
    }
    checkFileCode(fileCode);
    return version;
}

}  // namespace verdane
