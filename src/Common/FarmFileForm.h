#pragma once

#include "platform/rtl/Error.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace verdane {

class TUndoObject;

// The form of a file's content as the farm loader tells it: the tagged form (its 4-byte marker),
// JSON, the older fixed-order form (a file version of 6306 to 10000 followed by the product's
// signature or file-type code), or none of them. A JSON text written by a console action (a
// column dump, a KPI dump, a tree outline) is a console output, not a farm: it opens with its own
// keys ("objects", "periods", or "name" followed by "code"), which no farm holds. Older forms
// below 6306 carry no mark and count as no farm file here; the loader still reads them.
enum class TFarmFileForm : std::uint8_t { NotAFarm, Tagged, JSON, Legacy, ConsoleOutput };

// The form of unzipped content; only its head is looked at.
TFarmFileForm DetectUnzippedFarmFileForm(std::span<const std::uint8_t> content);
// The form of a file's whole content: of a zip archive, that of its first entry, whatever its
// name; a damaged archive, or one larger than the loader reads, is no farm file.
TFarmFileForm DetectFarmFileForm(const std::vector<std::uint8_t>& content);
// Tagged, JSON or the older form.
bool IsFarmForm(TFarmFileForm form);
// Whether the content begins as a zip archive, whose first entry holds the farm.
bool IsZipArchive(std::span<const std::uint8_t> content);

// The typed failures of reading a farm file; what() is the reader's message.
// The content is of no farm file's form, or a console action's output.
class NotAFarmFileError : public FileError {
public:
    using FileError::FileError;
};

// The older form's file version is outside what this program reads ("Unable to open this file
// (5999)").
class UnsupportedVersionError : public FileError {
public:
    explicit UnsupportedVersionError(std::int16_t version);
    std::int16_t Version() const { return m_version; }

private:
    std::int16_t m_version;
};

// An item of a mixed list whose type code has no class that reads it in the form being read (the
// fixed-order form has no size to pass over a body it cannot read). What() and Name() name it:
// "a stock event of kind 5".
class UnknownClassError : public FileError {
public:
    explicit UnknownClassError(std::string name);
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};

// Reads a farm file's whole content into `root` as the loader does, finding the form once: a
// console output is refused at once, and a read that fails on content of no farm file's form
// raises NotAFarmFileError with the reader's message. A damaged zip archive is no farm file.
void ReadFarmFileContent(TUndoObject& root, const std::vector<std::uint8_t>& content);

// What a failed open of a farm file tells the user, in the console's words: the reason after
// "Cannot open the farm file "<path>": ", such as "it is not a farm file." or "the file ends too
// soon; it is cut short." (the stream's read error, StreamReadError, is the cut-short failure; a
// value out of its range, StoredValueError, names the value and where it lies instead).
std::string FarmOpenFailureReason(const std::exception& error);
// The whole line: "Cannot open the farm file \"" + path + "\": " + the reason.
std::string FarmOpenFailureText(const std::string& path, const std::exception& error);

}  // namespace verdane
