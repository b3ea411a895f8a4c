/*
 * Writes and reads the fields that stand before a farm's tree, in a tagged and a legacy form. Both
 * readers pass over the padding, put the version into the caller's scope, where version-dependent
 * reading finds it, and then refuse a file code other than the running product's. The header does
 * not record paddingCount, so writer and reader must be given the same number.
 */
#include "Common/FarmHeader.h"

#include "Common/FarmFileForm.h"
#include "Common/FileVersion.h"
#include "Common/ProductInfo.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Random.h"

namespace verdane {

namespace {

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
    // Follows WriteFileVersionGuard: under a guard for 6605 the header says 6605, a version for
    // which the reader expects both signature and file code.
    s.WriteInt16(WriteFileVersion());
    s.Write(LegacySignature.data(), LegacySignature.size());
    s.WriteInt32(ProductInfo().FileCode());
    s.WriteInt32(0);
}

std::int16_t ReadFarmHeaderLegacy(MemoryStream& s, ReadingFileScope& scope, int paddingCount) {
    skipPadding(s, paddingCount);
    const std::int16_t version = s.ReadInt16();
    // Set before the checks below; if they throw, the scope's destructor puts the current version
    // back.
    scope.SetVersion(version);
    if (version < OldestLegacyVersion || version > NewestLegacyVersion)
        throw UnsupportedVersionError(version);
    // Reached only by versions the range check let through: 8002 passes, 8003 to 10000 raise this
    // message, 10001 has already raised the other error.
    if (version > CurrentFileVersion)
        throw FileError(
            "You will need to upgrade to a newer version in order to open this file - try \"Check "
            "for "
            "Updates\" in the Help menu.");
    // The order is signature, then code: 6310 skips 12 bytes first, 6308 goes straight to the
    // code, and 6300 reads neither and is checked with 17.
    if (version >= FirstLegacyVersionWithSignature) s.Skip(LegacySignature.size());
    std::int32_t fileCode = LegacyFileCodeBeforeStored;
    if (version >= FirstLegacyVersionWithFileCode) {
        fileCode = s.ReadInt32();
        s.ReadInt32();
    }
    checkFileCode(fileCode);
    return version;
}

}  // namespace verdane
