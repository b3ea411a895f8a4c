/*
 * Tells which form a file's bytes have, reads them into an object tree and words a failure for the
 * user. Detection tries the leading binary marks first and looks at JSON keys only when they do
 * not match. Reading unzips where needed, detects the form once, and uses it both to refuse
 * console output and to decide how a failed read is reported. The error's type then selects the
 * reason shown to the user.
 */
#include "Common/FarmFileForm.h"

#include "Common/FarmHeader.h"
#include "Common/ProductInfo.h"
#include "Common/ReadBudget.h"
#include "Common/StoredValueError.h"
#include "Common/UndoObject.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/zip/Zip.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace verdane {

namespace {

template <std::size_t N>
bool startsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& prefix) {
    // The size is tested first, so content shorter than the prefix is no match and is not read
    // past its end.
    return bytes.size() >= N && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// The little-endian bytes of a 32-bit value.
constexpr std::array<std::uint8_t, 4> bytesOf(std::uint32_t value) {
    // Shifting makes the result independent of the machine's byte order: 0x04030201 gives 01, 02,
    // 03, 04.
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

constexpr std::array<std::uint8_t, 4> ZipSignature = bytesOf(ZipArchiveMark);
constexpr std::array<std::uint8_t, 4> TaggedSignature = bytesOf(TaggedStreamMark);

// The older form: a 16-bit file version, then the product's signature or the program's file-type
// code as its header holds them at that version. Versions below the file-type code carry no mark.
bool isLegacyHead(std::span<const std::uint8_t> head) {
    if (head.size() < 2) return false;
    // The low byte comes first: A2 18 is 0x18A2, version 6306. Two bytes alone would match much
    // unrelated content, so the mark after them must fit too.
    const int version = head[0] | (head[1] << 8);
    const std::span<const std::uint8_t> mark = head.subspan(2);
    if (version >= FirstLegacyVersionWithSignature && version <= NewestLegacyVersion)
        return startsWith(mark, LegacySignature);
    if (version >= FirstLegacyVersionWithFileCode && version < FirstLegacyVersionWithSignature)
        return startsWith(mark, bytesOf(static_cast<std::uint32_t>(ProductInfo().FileCode())));
    return false;
}

// A scanner over the head of a JSON text, enough to read its first two keys.
class KeyScanner {
public:
    explicit KeyScanner(std::span<const std::uint8_t> text) : m_text(text) {}

    // True means that a byte is left at m_at, so the caller may read it without another check.
    bool skipBlanks() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' ||
                                        m_text[m_at] == '\r' || m_text[m_at] == '\n'))
            ++m_at;
        return m_at < m_text.size();
    }
    // On a mismatch only blanks have been passed, and the character found is still there to be
    // read.
    bool take(char c) {
        if (!skipBlanks() || m_text[m_at] != static_cast<std::uint8_t>(c)) return false;
        ++m_at;
        return true;
    }
    // A JSON string's raw text (escapes kept).
    std::optional<std::string> string() {
        if (!take('"')) return std::nullopt;
        std::string out;
        while (m_at < m_text.size()) {
            const char c = static_cast<char>(m_text[m_at++]);
            if (c == '"') return out;
            out += c;
            // The character after a backslash is taken along with it, so an escaped quote does not
            // end the string.
            if (c == '\\' && m_at < m_text.size()) out += static_cast<char>(m_text[m_at++]);
        }
        // The text ended before the closing quote, as when the head is cut inside a string.
        return std::nullopt;
    }
    // Sets the position outright, so it must come before any other scanning.
    void skipByteOrderMark() {
        static constexpr std::array<std::uint8_t, 3> Mark = {0xEF, 0xBB, 0xBF};
        if (startsWith(m_text, Mark)) m_at = Mark.size();
    }

private:
    std::span<const std::uint8_t> m_text;
    std::size_t m_at = 0;
};

// The keys a console action's JSON output opens with: a column dump's "objects", a KPI dump's
// "periods", a tree outline's "name" then "code". A farm's children bear none of these names.
bool isConsoleOutput(std::span<const std::uint8_t> text) {
    KeyScanner scan(text);
    scan.skipByteOrderMark();
    if (!scan.take('{')) return false;
    const std::optional<std::string> first = scan.string();
    if (!first || !scan.take(':')) return false;
    if (*first == "objects" || *first == "periods") return true;
    // The order of the tests matters, because each one consumes text: the value of "name" must be
    // a string and a comma must follow before the second key is read. An object with "name"
    // followed by "area" is therefore not taken for console output.
    if (*first != "name" || !scan.string() || !scan.take(',')) return false;
    const std::optional<std::string> second = scan.string();
    return second && *second == "code";
}

}  // namespace

TFarmFileForm DetectUnzippedFarmFileForm(std::span<const std::uint8_t> content) {
    if (startsWith(content, TaggedSignature)) return TFarmFileForm::Tagged;
    if (isLegacyHead(content)) return TFarmFileForm::Legacy;
    // At most the first 65536 bytes are copied for the JSON check, so the cost does not grow with
    // the file.
    constexpr std::size_t HeadSize = 1 << 16;
    const std::span<const std::uint8_t> head = content.first(std::min(content.size(), HeadSize));
    MemoryStream text(std::vector<std::uint8_t>(head.begin(), head.end()));
    if (!TUndoObject::IsJSONStream(text)) return TFarmFileForm::NotAFarm;
    return isConsoleOutput(head) ? TFarmFileForm::ConsoleOutput : TFarmFileForm::JSON;
}

TFarmFileForm DetectFarmFileForm(const std::vector<std::uint8_t>& content) {
    if (!startsWith(std::span<const std::uint8_t>(content), ZipSignature))
        return DetectUnzippedFarmFileForm(content);
    try {
        // The entry is examined as unzipped content, so an archive inside the archive is not
        // opened in turn. Only a FileError becomes an answer; other exceptions reach the caller.
        return DetectUnzippedFarmFileForm(
            UnzipFirstEntry(content, nullptr, ZipEntryCapFor(content.size())));
    } catch (const FileError&) {
        return TFarmFileForm::NotAFarm;
    }
}

bool IsZipArchive(std::span<const std::uint8_t> content) {
    return startsWith(content, ZipSignature);
}

bool IsFarmForm(TFarmFileForm form) {
    return form == TFarmFileForm::Tagged || form == TFarmFileForm::JSON ||
           form == TFarmFileForm::Legacy;
}

UnsupportedVersionError::UnsupportedVersionError(std::int16_t version)
    : FileError("Unable to open this file (" + std::to_string(version) + ")"), m_version(version) {}

// The base class is initialised before m_name, so the message is built while name still holds its
// text.
UnknownClassError::UnknownClassError(std::string name)
    : FileError("The file holds " + name + ", which has no class that reads it."),
      m_name(std::move(name)) {}

void ReadFarmFileContent(TUndoObject& root, const std::vector<std::uint8_t>& content) {
    std::vector<std::uint8_t> unzipped;
    const bool zipped = startsWith(std::span<const std::uint8_t>(content), ZipSignature);
    if (zipped) {
        try {
            unzipped = UnzipFirstEntry(content, nullptr, ZipEntryCapFor(content.size()));
        } catch (const FileError& e) {
            // Keeps the unzipper's message but changes the type, so that FarmOpenFailureReason
            // reports a damaged archive as no farm file.
            throw NotAFarmFileError(e.what());
        }
    }
    MemoryStream stream(zipped ? std::move(unzipped) : content);
    const TFarmFileForm form = DetectUnzippedFarmFileForm(stream.Bytes());
    // Only console output is refused up front. NotAFarm content still goes to the reader, because
    // the oldest versions carry no mark that detection could find.
    if (form == TFarmFileForm::ConsoleOutput)
        throw NotAFarmFileError("The file is the output of a console action, not a farm file.");
    // Both guards last until the function returns and so cover the whole read. The budget is based
    // on the unzipped size, not on the archive's.
    const ReadBudgetGuard budget(stream.Size());
    const ReadRootScope readRoot(root);
    try {
        root.ReadStreamUnzipped(stream);
    } catch (const Error& e) {
        // The older form's reader takes the first two bytes of anything for its version.
        if (form == TFarmFileForm::NotAFarm && !dynamic_cast<const Cancelled*>(&e))
            throw NotAFarmFileError(e.what());
        // Rethrows the same exception with its type intact, which FarmOpenFailureReason needs.
        // This covers a cancelled read and any failure on content whose form was recognised.
        throw;
    }
}

// Tests the error's type, not its text, and falls back to the error's own message for a type not
// listed. Version 5999 gives "it is of file version 5999, which this program does not read."
std::string FarmOpenFailureReason(const std::exception& error) {
    if (const auto* system = dynamic_cast<const FileSystemError*>(&error))
        return system->Reason() + ".";
    if (dynamic_cast<const NotAFarmFileError*>(&error)) return "it is not a farm file.";
    if (const auto* version = dynamic_cast<const UnsupportedVersionError*>(&error))
        return "it is of file version " + std::to_string(version->Version()) +
               ", which this program does not read.";
    if (const auto* unknown = dynamic_cast<const UnknownClassError*>(&error))
        return "it holds " + unknown->Name() + ", which this program cannot read.";
    if (dynamic_cast<const StreamReadError*>(&error))
        return "the file ends too soon; it is cut short.";
    return error.what();
}

std::string FarmOpenFailureText(const std::string& path, const std::exception& error) {
    // The reasons worded here start in lower case because they continue this sentence after the
    // colon.
    return "Cannot open the farm file \"" + path + "\": " + FarmOpenFailureReason(error);
}

}  // namespace verdane
