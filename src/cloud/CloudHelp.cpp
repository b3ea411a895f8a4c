/*
 * Keeps local copies of the downloadable help modules in step with the cloud service and searches
 * the help on that service. UpdateIfNeeded drives the update: it compares Latest with Current, has
 * DownloadZip store the archive, unpacks that beside the live folder and swaps the two by renames.
 * Both versions are cached per module, with -1 meaning not determined yet. The stylesheet is
 * written after the swap, because the swap replaces the whole folder that holds it.
 */
#include "cloud/CloudHelp.h"

#include "Common/ProductInfo.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudReply.h"
#include "cloud/CloudText.h"
#include "farm/ActionLog.h"
#include "land/HelpModuleFolder.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/zip/Zip.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace verdane {

namespace fs = std::filesystem;

namespace {

// TCloudHelp gives its cloud module this value plus one; DirName and SearchOnServer treat any
// other code as cloud help.
constexpr int MainHelpCode = 3;

// Writes the bytes to a file, replacing it; raises Error when the file cannot be written.
void writeHelpFile(const fs::path& file, const void* bytes, std::size_t count) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(count));
    // Closing before the test flushes the buffered bytes, so a disk that fills up on the last
    // write is noticed too. A failed open leaves the same state set.
    out.close();
    if (!out) throw Error("Cannot write " + file.string());
}

void writeHelpLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    writeHelpFile(file, text.data(), text.size());
}

// The entry's stored path as a relative path inside the folder, or empty when it would lead
// outside it (absolute, a drive, a ".." step) or names nothing.
fs::path helpEntryPath(std::string name) {
    // Folding backslashes first lets the checks below see a single separator, so "a\..\b" is split
    // and refused just like "a/../b".
    for (char& c : name)
        if (c == '\\') c = '/';
    if (name.empty() || name.front() == '/' || name.find(':') != std::string::npos) return {};
    fs::path relative;
    std::size_t start = 0;
    // The bound includes the size, so "css/" yields "css" and then an empty segment at start 4,
    // which adds nothing.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string segment = name.substr(start, end - start);
        if (segment == "..") return {};
        if (!segment.empty() && segment != ".") relative /= segment;
        start = end + 1;
    }
    return relative;
}

// Unpacks the archive into an empty folder: folders and regular files only, each inside it.
void unpackHelp(const std::vector<std::uint8_t>& archive, const fs::path& folder) {
    for (const ZipEntry& entry : UnzipAllEntries(archive)) {
        if (entry.Type == ZipEntry::Kind::Other) continue;
        const fs::path relative = helpEntryPath(entry.Name);
        if (relative.empty()) continue;
        const fs::path target = folder / relative;
        if (entry.Type == ZipEntry::Kind::Folder) {
            fs::create_directories(target);
            continue;
        }
        // An archive may list a file before its folder, or without any entry for the folder, so
        // the parents are made here.
        fs::create_directories(target.parent_path());
        writeHelpFile(target, entry.Content.data(), entry.Content.size());
    }
}

// Removes a folder of ours: only one inside the program's local data folder.
void removeHelpFolder(const fs::path& folder) {
    // Resolving both paths removes links and ".." steps before the comparison, and
    // weakly_canonical accepts a path whose tail does not exist.
    const fs::path root = fs::weakly_canonical(GetLocalAppDir());
    const fs::path target = fs::weakly_canonical(folder);
    // Compares whole path components, not characters: with the root "/data/app", the folder
    // "/data/app2/Help" is refused although its text begins the same. The root itself is refused
    // too, as the target then has nothing left after the match.
    const auto [rootEnd, targetAt] =
        std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    if (rootEnd != root.end() || targetAt == target.end())
        throw Error("Refused to delete " + folder.string() + ": it lies outside " + root.string());
    fs::remove_all(target);
}

std::vector<std::uint8_t> readHelpArchive(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError("Cannot open " + file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// pugixml does not resolve namespaces, so the prefix is matched literally. A missing attribute
// reads as empty text and gives false.
bool isNilElement(const pugi::xml_node& node) {
    return std::string_view(node.attribute("i:nil").value()) == "true";
}

}  // namespace

TCloudHelpModule::TCloudHelpModule(TCloudConnect& connect, int code)
    : FConnect(connect), FCode(code) {}

// TargetDB 0 and 1 share one folder and other values use another, so each group has its own files
// and version. For the main help, cache code "X" and TargetDB 2 give "MainXT".
std::string TCloudHelpModule::DirName() const {
    const bool isProduction = FConnect.TargetDB() == 0 || FConnect.TargetDB() == 1;
    return std::string(FCode == MainHelpCode ? "Main" : "Cloud") + ProductInfo().CacheCode() +
           (isProduction ? "P" : "T");
}

std::string TCloudHelpModule::helpRoot() const {
    return GetLocalAppDir() + "/Help";
}

std::string TCloudHelpModule::LocalPath() const {
    return helpRoot() + "/" + DirName();
}

std::string TCloudHelpModule::ZipFilePath() const {
    return helpRoot() + "/Help" + std::to_string(FCode) + ".zip";
}

void TCloudHelpModule::log(const std::string& line) const {
    if (FConnect.ActionLog() != nullptr) FConnect.ActionLog()->LogToFile(line);
}

int TCloudHelpModule::Current() {
    if (FCurrent >= 0) return FCurrent;
    // Set before reading, so a missing file is remembered as 0 and not looked up again.
    FCurrent = 0;
    std::ifstream in(fs::path(LocalPath()) / "version.txt", std::ios::binary);
    std::string line;
    // Negative numbers are raised to 0, because a stored -1 would read as not determined yet.
    if (in && std::getline(in, line)) FCurrent = std::max(ReplyAsInteger(line).value_or(0), 0);
    return FCurrent;
}

int TCloudHelpModule::Latest() {
    if (FLatest >= 0) return FLatest;
    // Stored ahead of the request, so being offline or failing counts as the answer for this
    // object's lifetime; later calls return 0 without asking again.
    FLatest = 0;
    if (FConnect.Offline()) return FLatest;
    const WaitCursor busy;
    PrepareServiceRequest(FConnect, "help/version/" + std::to_string(FCode));
    std::string reply;
    if (FConnect.Get1(reply)) {
        FLatest = std::max(ReplyAsInteger(reply).value_or(0), 0);
    } else {
        FConnect.DisplayErrorMessage();
    }
    return FLatest;
}

bool TCloudHelpModule::DownloadZip() {
    if (FConnect.Offline()) return false;
    log("Downloading Help File " + std::to_string(FCode));
    const WaitCursor busy;
    PrepareServiceRequest(FConnect, "help/zipfile/" + std::to_string(FCode));
    MemoryStream archive;
    if (!FConnect.Get2(archive)) {
        FConnect.DisplayErrorMessage();
        return false;
    }
    // Disk failures become a log line and false, so the caller handles them like a failed request.
    try {
        fs::create_directories(helpRoot());
        writeHelpFile(ZipFilePath(), archive.Bytes().data(), archive.Size());
    } catch (const std::exception& e) {
        log(e.what());
        return false;
    }
    return true;
}

void TCloudHelpModule::UpdateIfNeeded() {
    const int latest = Latest();
    const int current = Current();
    // With latest 12, a current version of 0 (no help on disk) is due and 12 is not; a latest of 0
    // never is.
    const bool isDue = latest != 0 && current < latest;
    log("Help File " + DirName() + " Current " + std::to_string(current) + " Latest " +
        std::to_string(latest));
    if (!isDue) return;
    std::error_code ignored;
    fs::create_directories(helpRoot(), ignored);
    if (!DownloadZip()) return;
    const fs::path target = LocalPath();
    // Both are siblings of the live folder, so the swap is two renames in one directory and copies
    // no files.
    const fs::path fresh = target.string() + ".new";
    const fs::path previous = target.string() + ".old";
    try {
        // Files left by an interrupted run would otherwise mix with the new ones.
        if (fs::exists(fresh)) removeHelpFolder(fresh);
        fs::create_directories(fresh);
        unpackHelp(readHelpArchive(ZipFilePath()), fresh);
        // Written after the archive's entries, so the number Current reads later is the service's,
        // even if the archive carries a "version.txt" of its own.
        writeHelpLines(fresh / "version.txt", {std::to_string(latest)});
        // The old name must be free, as a folder cannot be renamed onto one that still has files.
        if (fs::exists(previous)) removeHelpFolder(previous);
        if (fs::exists(target)) fs::rename(target, previous);
        fs::rename(fresh, target);
        if (fs::exists(previous)) removeHelpFolder(previous);
        FCurrent = latest;
    } catch (const std::exception& e) {
        // The old help stays; the next start tries again, as Current is still below Latest.
        log(e.what());
        // Covers a failure between the two renames, when the live folder has already been set
        // aside and nothing has taken its place.
        if (!fs::exists(target) && fs::exists(previous)) fs::rename(previous, target, ignored);
        if (fs::exists(fresh, ignored)) fs::remove_all(fresh, ignored);
    }
    fs::remove(ZipFilePath(), ignored);
    // Runs after a failed unpacking as well; RefreshCSSFile creates the folder if there is none.
    RefreshCSSFile();
}

void TCloudHelpModule::RefreshCSSFile() {
    const int s = VerdanePersist().ScreenText();
    // A setting of 12 gives 15px body text and 18px headings.
    const std::string text = std::to_string(s + 3);
    const std::string heading = std::to_string(s + 6);
    std::error_code ignored;
    // A failure here is not reported by itself; the write below then raises Error, which leaves
    // this method.
    fs::create_directories(LocalPath(), ignored);
    writeHelpLines(
        fs::path(LocalPath()) / "vdnhlp.css",
        {"BODY            { background-color : #FFFFCC;",
         "  font-family      : geneva, verdana, arial, sans-serif;",
         "  font-size        : " + text + "px;", "  font-weight      : 400;",
         "  font-style       : normal;", "  text-decoration  : none;",
         "  color            : #444444 ", "  }",
         "H1              { font-family      : geneva, verdana, arial, sans-serif;",
         "  font-size        : " + heading + "px;", "  font-weight      : 700;",
         "  font-style       : normal;", "  text-decoration  : none;",
         "   color            : #000088 ", " }", "A               { color            : #0000AA;",
         "  text-decoration  : underline;", " }"});
}

bool TCloudHelpModule::SearchOnServer(const std::string& text, HelpSearchSink& results) {
    const std::string term = StripSpecialChars(text);
    // Done before the offline test, so earlier results disappear even when no search can be made.
    results.Reset(term);
    if (FConnect.Offline()) return false;
    const WaitCursor busy;
    PrepareServiceRequest(FConnect, "help/search/" + EncodePathSegment(term) + "/40/" +
                                        (FCode == MainHelpCode ? "0/1" : "1/1"));
    FConnect.ExpectXml();
    std::string reply;
    if (!FConnect.Get1(reply)) {
        FConnect.DisplayErrorMessage();
        return false;
    }
    pugi::xml_document document;
    // An unreadable reply still counts as a successful request and simply leaves the results
    // empty.
    if (!document.load_string(reply.c_str())) return true;
    for (pugi::xml_node record = document.document_element().first_child(); record;
         record = record.next_sibling()) {
        // Any child element of the root is taken as a record, whatever its name. One without a
        // code or title is still added, with that text empty.
        if (record.type() != pugi::node_element) continue;
        std::string code;
        std::string title;
        for (pugi::xml_node field = record.first_child(); field; field = field.next_sibling()) {
            if (field.type() != pugi::node_element || isNilElement(field)) continue;
            const std::string_view name = field.name();
            if (name == "Code") code = field.child_value();
            if (name == "Title") title = field.child_value();
        }
        results.AddResult(code, title);
    }
    return true;
}

TCloudHelp::TCloudHelp(TCloudConnect& connect)
    : FMain(connect, MainHelpCode), FCloud(connect, MainHelpCode + 1) {}

// Defined here because destroying the unique_ptr needs the complete HelpModuleFolder, which the
// header only declares.
TCloudHelp::~TCloudHelp() = default;

void TCloudHelp::RefreshCSSFiles() {
    FMain.RefreshCSSFile();
    FCloud.RefreshCSSFile();
}

void TCloudHelp::RegisterHelpFolder() {
    // The lambda holds this object's address and works out the path when called. The class cannot
    // be copied, and m_folderLookup, declared last, is destroyed before the FMain that the lambda
    // uses.
    m_folderLookup = std::make_unique<HelpModuleFolder>(
        [this] { return std::optional<std::string>(FMain.LocalPath()); });
}

}  // namespace verdane
