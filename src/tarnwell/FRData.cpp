/*
 * Converts the archives of a source folder into CSV files, one archive at a time. RunTarnwell
 * builds a TFRData and turns its result or an exception into an exit status. For each archive,
 * ImportAll has ImportArchive unpack it and read its farms into the shared list, writeFarms sort
 * and write them, and Clear empty the list. The clearing keeps the output right as well:
 * writeFarms writes whatever the list holds, so farms left behind would be written again with the
 * next archive.
 */
#include "tarnwell/FRData.h"

#include "Common/ProductInfo.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/Strings.h"
#include "tarnwell/ArchiveExtract.h"
#include "tarnwell/FRFarm.h"
#include "tarnwell/FRSequence.h"
#include "tarnwell/FolderListing.h"
#include "tarnwell/TempFolder.h"
#include "tarnwell/Termination.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>
#include <typeinfo>
#include <vector>

namespace tarnwell {

namespace fs = std::filesystem;

namespace {

bool isArchiveName(const std::string& name) {
    static const std::string suffix = ".tar.gz";
    // Strictly longer, so a file named just ".tar.gz" is no archive; the test also keeps the
    // substr offset from wrapping below zero.
    return name.size() > suffix.size() &&
           verdane::SameText(std::string_view(name).substr(name.size() - suffix.size()), suffix);
}

// The archives of the source folder, regular files only, by name.
std::vector<std::string> archivesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that is missing or cannot be examined gives an empty list, not an exception.
    if (!fs::is_directory(folder, error)) return names;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Kept apart from the loop's own error, so that an entry whose kind cannot be read is
        // skipped without ending the listing.
        std::error_code kindError;
        if (isArchiveName(name) && it->is_regular_file(kindError)) names.push_back(name);
    }
    // A directory is listed in no particular order; sorting makes the order of conversion
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TFRFolders TFRFolders::FromProductIdentity() {
    const verdane::TProductInfo& product = verdane::ProductInfo();
    return {product.AppRoot(), product.FeedReaderSrc()};
}

TFRData::TFRData(TFRFolders folders) : m_folders(std::move(folders)) {}

// Defined here because the header only declares TFRFarm, and destroying the owned farms needs the
// complete type.
TFRData::~TFRData() = default;

void TFRData::Clear() {
    m_farms.Clear();
}

TFRFarm& TFRData::Add(std::unique_ptr<TFRFarm> farm) {
    return m_farms.Add(std::move(farm));
}

void TFRData::ImportArchive(const std::string& path) {
    const TempFolder temp(m_folders.OutputFolder());
    // Unpacked one level down, so that no entry of the archive can replace the folder's marker.
    const std::string unpacked = temp.Path() + "/archive";
    std::error_code error;
    // create_directory answers false without an error when the folder already exists, and that
    // counts as a failure too.
    if (!fs::create_directory(unpacked, error) || error)
        throw verdane::FileSystemError(
            "Unable to create the folder " + unpacked + ": " + error.message(), error.message());
    ExtractTarGz(path, unpacked);
    // Farms gather here first, so that a failure while reading the third leaves the first two out
    // of the shared list as well.
    std::vector<std::unique_ptr<TFRFarm>> farms;
    // Messages name the archive and the entry: the temporary folder is gone when they are read.
    const TFREntryName farmsEntry{path, "var/farm"};
    for (const ListedEntry& entry : ListFolder(unpacked + "/var/farm")) {
        auto farm = std::make_unique<TFRFarm>(entry.Name);
        farm->ReadData(entry.Path, farmsEntry.Child(entry.Name));
        farms.push_back(std::move(farm));
    }
    for (auto& farm : farms) Add(std::move(farm));
}

void TFRData::writeFarms() {
    // Every farm's order first: a paddock number out of range fails the archive before any of
    // its files is written.
    for (int i = 0; i < Count(); ++i) GetFarm(i).Paddocks().Sort();
    // Each farm puts its own files in place, so when the second farm fails, the files of the first
    // stay.
    for (int i = 0; i < Count(); ++i) GetFarm(i).WriteCSVFiles(m_folders.OutputFolder());
}

int TFRData::ImportAll(std::ostream& errors) {
    RemoveStaleTempFolders(m_folders.OutputFolder());
    int failures = 0;
    for (const std::string& name : archivesIn(m_folders.FeedReaderSrc)) {
        // Outside the try block, so that a request to end leaves the loop and is not counted as a
        // failed archive.
        CheckTermination();
        try {
            ImportArchive(m_folders.FeedReaderSrc + "/" + name);
            writeFarms();
        } catch (const std::exception& e) {
            errors << MessageLine(e) << '\n';
            ++failures;
        }
        // The archive's readings go before the next archive is opened.
        Clear();
    }
    return failures;
}

std::string ExceptionClassName(const std::exception& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    // The demangled text is allocated with malloc, hence the release through free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // If demangling fails, the mangled name is used, so the message still names a class.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // The last name of a qualified class; template arguments do not occur here.
    const std::size_t colon = name.rfind("::");
    // "verdane::FileSystemError" has its last "::" at 7, so the name from 9 on is
    // "FileSystemError".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string EscapedForLine(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        // Unsigned, because a UTF-8 byte from 0x80 up could be negative as a char and would pass
        // for a control character below.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\t':
                escaped += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    static const char digits[] = "0123456789ABCDEF";
                    // Two hexadecimal digits, high half first: byte 0x1B becomes \x1B.
                    escaped += "\\x";
                    escaped += digits[byte >> 4];
                    escaped += digits[byte & 0xF];
                } else {
                    escaped += c;
                }
        }
    }
    return escaped;
}

std::string MessageLine(const std::exception& e) {
    return ExceptionClassName(e) + ": " + EscapedForLine(e.what());
}

int RunTarnwell(const TFRFolders& folders, std::ostream& errors) {
    try {
        TFRData data(folders);
        const int failures = data.ImportAll(errors);
        // A signal after the last check still ends the run as a signal does.
        if (const int signal = TerminationSignal()) return 128 + signal;
        return failures == 0 ? 0 : 1;
    } catch (const TTerminated& terminated) {
        // The stack has unwound by now, so the data and its temporary folders are gone; SIGTERM,
        // signal 15, gives 143.
        return 128 + terminated.Signal;
    } catch (const std::exception& e) {
        // Reached by failures outside the guard of a single archive.
        errors << MessageLine(e) << '\n';
        return 1;
    }
}

}  // namespace tarnwell
