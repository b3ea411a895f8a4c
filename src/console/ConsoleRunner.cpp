/*
 * Carries out the one console action of a parsed command line and reports the outcome as an exit
 * status, with messages on the error stream. Execute first settles the actions that need no farm,
 * then checks the output name, opens the source file, builds the operands and hands over to
 * farmOutput, or to writePage for a catalogue page. The farm data and the operand list are members
 * that these steps share, so their order matters. Failures travel as exceptions up to Execute,
 * which turns them into a status.
 */
#include "console/ConsoleRunner.h"

#include "Common/FarmFileForm.h"
#include "Common/ProductInfo.h"
#include "Common/StoreObject.h"
#include "Common/TimeKeeper.h"
#include "Common/UndoObject.h"
#include "console/ColumnDump.h"
#include "console/CommandLine.h"
#include "console/CoverReport3.h"
#include "console/DataDumpFrame.h"
#include "console/HelpText.h"
#include "console/KPIDump.h"
#include "console/MetaDataDump.h"
#include "console/OperandSource.h"
#include "console/PageDump.h"
#include "console/TreeOutline.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "farm/Warnings.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace verdane {

namespace {

namespace fs = std::filesystem;

// Same file: one file by identity when both exist, else the same normalised path.
bool sameFile(const std::string& a, const std::string& b) {
    // Comparing identity finds a source named through a hard link or a symbolic link, which a
    // comparison of names could miss.
    std::error_code errorA;
    std::error_code errorB;
    if (fs::exists(a, errorA) && fs::exists(b, errorB)) {
        std::error_code error;
        return fs::equivalent(a, b, error);
    }
    // An output that does not exist yet still has a folder that does; weakly_canonical resolves
    // that part and tidies the rest. If either path cannot be resolved, both are compared by their
    // text alone.
    const fs::path pathA = fs::weakly_canonical(a, errorA);
    const fs::path pathB = fs::weakly_canonical(b, errorB);
    if (errorA || errorB) return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
    return pathA == pathB;
}

// Lines end with this platform's line break.
void writeLines(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) out << line << '\n';
}

void writeBytes(std::ostream& out, const std::vector<std::uint8_t>& bytes) {
    // An unformatted write, so zero bytes in zipped data go out like any others.
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// What a report name names, compared without regard to case: one of the console's own cover
// reports, or else a page of the screen catalogue, which goes to the page registry as it is.
enum class ConsoleReport : std::uint8_t { Cover3, Cover4, Page };

// The windowless cover report "cover4" builds, registered by the screens.
constexpr const char* Cover4Class = "TReportCover";

// An empty name also yields Page, so the result means something only when the action is a report.
ConsoleReport consoleReportOf(const std::string& name) {
    const std::string report = LowerCase(name);
    if (report == "cover3") return ConsoleReport::Cover3;
    if (report == "cover4") return ConsoleReport::Cover4;
    return ConsoleReport::Page;
}

// A page the screen catalogue knows whose screen this build does not have yet: status 2, as an
// action not carried out yet.
class ConsolePageNotAvailable : public Error {
public:
    using Error::Error;
};

// The first operand, which the dump needs to be the farm.
TFarm& farmOperand(const TConsoleOperandList& operands, const std::string& dump) {
    // Only the first operand counts; later ones are not looked at. Testing the count here gives a
    // plain message where GetOperand(0) would raise an index error.
    if (operands.Count() == 0) throw Error("No operand was selected.");
    auto* farm = dynamic_cast<TFarm*>(operands.GetOperand(0).Operand);
    if (!farm) throw Error("The " + dump + " needs the farm as its operand (/F, the default).");
    return *farm;
}

}  // namespace

bool IsFarmFileContent(const std::vector<std::uint8_t>& content) {
    return IsFarmForm(DetectFarmFileForm(content));
}

namespace {

// The head of a file that decides whether it is a farm file, or the whole file for a zip
// archive, whose first entry decides. A zip archive larger than the loader reads is no farm file
// it opens. Raises FileSystemError when the file cannot be read.
std::optional<std::vector<std::uint8_t>> farmCheckContent(const std::string& path) {
    // 65536 bytes; a file that does not start as a zip archive is judged by these alone, however
    // large it is.
    constexpr std::size_t HeadSize = 1 << 16;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const std::string reason = std::strerror(errno);
        throw FileSystemError("Unable to open " + path + ": " + reason, reason);
    }
    std::vector<std::uint8_t> head(HeadSize);
    std::size_t filled = 0;
    // A read may return fewer bytes than asked for, so it is repeated until the head is full or
    // the file ends. A read interrupted by a signal is simply tried again.
    while (filled < head.size()) {
        const ssize_t n = ::read(fd, head.data() + filled, head.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Taken before the descriptor is closed, because close may change errno.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            throw FileSystemError("Unable to read " + path + ": " + reason, reason);
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the unread zeros, so a 10-byte file is judged as 10 bytes.
    head.resize(filled);
    if (!IsZipArchive(head)) return head;
    try {
        // Opens the path a second time, as the descriptor above is closed by now. A
        // FileSystemError passes on to the caller, and just the other file errors become the empty
        // result.
        return ReadWholeFile(path);
    } catch (const FileSystemError&) {
        throw;
    } catch (const FileError&) {
        return std::nullopt;  // too large for the loader
    }
}

}  // namespace

void CheckOutputFile(const std::string& source, const std::string& output) {
    // Without an output name there is no file that could be overwritten.
    if (output.empty()) return;
    if (!source.empty() && sameFile(source, output))
        throw Error("The output file \"" + output + "\" is the source file.");
    std::error_code error;
    // A new name passes, since nothing is replaced, and so does a target such as /dev/null, which
    // is no regular file.
    if (!fs::is_regular_file(output, error)) return;
    std::optional<std::vector<std::uint8_t>> content;
    try {
        content = farmCheckContent(output);
    } catch (const FileSystemError& e) {
        // What cannot be read might be a farm file, so the output is refused instead of being
        // taken for harmless.
        throw Error("The output file \"" + output +
                    "\" cannot be read, so it cannot be checked: " + e.Reason() + ".");
    }
    // Empty content means a zip archive beyond the loader's size, which counts as no farm file and
    // passes.
    if (content && IsFarmFileContent(*content))
        throw Error("The output file \"" + output +
                    "\" is a farm file; choose another name for the output.");
    // The file is replaced by a rename, which its own permissions would not stop.
    if (::faccessat(AT_FDCWD, output.c_str(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM || errno == EROFS))
        throw Error("The output file \"" + output +
                    "\" cannot be written: " + std::strerror(errno) + ".");
}

// Tests the path step by step so that each common mistake gets its own message, and only then
// calls the loader. The tests raise outside the try block, so their messages reach the user
// unchanged, while loader errors are reworded by FarmOpenFailureText.
TFarm& OpenSourceFile(TFarmData& root, const std::string& path) {
    const std::string failed = "Cannot open the farm file \"" + path + "\": ";
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) throw Error(failed + std::strerror(errno) + ".");
    if (S_ISDIR(info.st_mode)) throw Error(failed + "it is a folder.");
    // A pipe would wait for a writer for ever, a device may never end.
    if (!S_ISREG(info.st_mode)) throw Error(failed + NotARegularFile + ".");
    // AT_EACCESS tests with the effective user and group, the ones an open would use, where a
    // plain access call takes the real ones.
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0)
        throw Error(failed + std::strerror(errno) + ".");
    if (info.st_size == 0) throw Error(failed + "the file is empty.");
    try {
        return OpenFarmFile(root, path);
    } catch (const Error& e) {
        throw Error(FarmOpenFailureText(path, e));
    }
}

// Returns 0 when the action was carried out, 1 when it failed and 2 when the report or page is not
// available yet.
int TVerdaneConsole::Execute(const TConsoleParams& params, std::ostream& out, std::ostream& err) {
    try {
        // Comes first, so a faulty command line ends with status 1 before a file is opened or
        // written. The throw lands in this function's own handlers.
        if (!params.UsageError().empty()) throw Error(params.UsageError());
        const std::string output = params.OutFile().Name();
        const ConsoleReport report = consoleReportOf(params.Report().Name());
        // The test of the action is needed because consoleReportOf answers Page for an empty
        // report name too.
        const bool isPage = params.Output() == TCSOutput::csReport && report == ConsoleReport::Page;
        switch (params.Output()) {
            case TCSOutput::csVersion:
                // The source is not opened for this action, but one may be named on the command
                // line and must not be overwritten either.
                CheckOutputFile(params.InFile().Name(), output);
                WriteOutputFile(output, out, false,
                                [](std::ostream& to) { writeLines(to, {GetDisplayVersion()}); });
                return 0;
            case TCSOutput::csHelp:
                CheckOutputFile(params.InFile().Name(), output);
                WriteOutputFile(output, out, false,
                                [](std::ostream& to) { writeLines(to, HelpTextLines()); });
                return 0;
            case TCSOutput::csNone:
            case TCSOutput::csOpenFile:
                err << "No console action was given.\n";
                return 1;
            case TCSOutput::csJSON:
            case TCSOutput::csVdn:
            case TCSOutput::csName:
            case TCSOutput::csTree:
                break;
            case TCSOutput::csColHelp:
                // Handled ahead of the farm actions because columnHelp makes its own farm and
                // needs no source file.
                CheckOutputFile(params.InFile().Name(), output);
                WriteOutputFile(output, out, false,
                                [&](std::ostream& to) { columnHelp(params, to); });
                return 0;
            case TCSOutput::csColumnDump:
                break;
            case TCSOutput::csMeta:
            case TCSOutput::csKPI:
                break;
            case TCSOutput::csReport:
                // A page needs the page registry's writer, "cover4" the screens' report.
                if (isPage ? PageDumpWriter() == nullptr
                           : report == ConsoleReport::Cover4 && !FindDataDumpFrame(Cover4Class)) {
                    // Found out before the source is opened, so no time goes into loading a farm
                    // for a report that cannot be written. "cover3" needs no registration and
                    // passes.
                    err << "This console action is not available yet.\n";
                    return 2;
                }
                break;
        }
        // An output that is refused ends the action before the source file is loaded.
        CheckOutputFile(params.InFile().Name(), output);
        // What the loader would show in a message box; its line breaks are carriage returns.
        const WarningHandler warnings([&err](std::string text) {
            std::replace(text.begin(), text.end(), '\r', '\n');
            err << text << "\n";
        });
        // The warning handler above has to be in place by now, since opening the file is when the
        // loader has something to report.
        TFarm& farm = OpenSourceFile(m_root, params.InFile().Name());
        farm.SetReadOnly(true);
        SplitPlans(m_root, false);
        m_root.ResolveAllTransfers();
        // Made after the plans are split and the transfers resolved, so the positions on the
        // command line are looked up in the plan as those steps leave it.
        const std::unique_ptr<OperandSource> lists = MakePlanOperandSource(farm);
        m_operands.ParseOperands(*lists, params.Operands());
        m_operands.ParseFarmlets(*lists, params.Farmlets());
        // Needs the results of both parse calls. The same lists serve all three steps and later
        // the tree output.
        m_operands.Build(*lists);
        // A page is written by the page registry, into the output it names.
        if (isPage)
            writePage(params, out);
        else
            WriteOutputFile(output, out, false,
                            [&](std::ostream& to) { farmOutput(params, farm, *lists, to); });
        // The times go to the standard stream even when the result went to a file, and come after
        // the result so that its own writing is done.
        if (params.Timer()) {
            out << "\n";
            m_root.TimeKeeper().WriteAll(out);
            out.flush();
        }
        return 0;
    } catch (const ConsolePageNotAvailable& e) {
        // The specific handlers must stay ahead of the one for std::exception, which would report
        // this case with status 1.
        err << e.what() << "\n";
        return 2;
    } catch (const std::bad_alloc&) {
        // Running out of memory gets a line of its own in place of the exception's what().
        err << ConsoleOutOfMemoryLine << "\n";
        return 1;
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return 1;
    }
}

void TVerdaneConsole::columnHelp(const TConsoleParams& params, std::ostream& to) {
    // A farm with just the default libraries stands in as the operand, so the columns can be
    // listed without a farm file. It is added to m_root, the same data a source file is opened
    // into.
    TFarm& farm = *m_root.AddFarm();
    farm.LoadDefaultLibraries();
    TColumnDump columns;
    columns.Operand = &farm;
    columns.WriteAvailableColumnList(to, params.ColHelp().Name(), params.CompactHelp());
}

// Writes the result of one farm action to the given stream. It may raise midway; Execute then
// reports the message and returns 1.
void TVerdaneConsole::farmOutput(const TConsoleParams& params, TFarm& farm,
                                 const OperandSource& lists, std::ostream& to) {
    switch (params.Output()) {
        case TCSOutput::csJSON: {
            // JSON describes a single object: the first operand is written, and further operands
            // and the unit are not used.
            if (m_operands.Count() == 0) throw Error("No operand was selected.");
            TStoreObject& object = *m_operands.GetOperand(0).Operand;
            if (params.Zipped().Inactive()) {
                std::string text;
                object.WriteJSON(text, {}, 0, {}, {});
                to << text;
                return;
            }
            // The archive is completed in memory and then copied to the stream in one piece.
            MemoryStream zipped;
            object.WriteJSONZipped(zipped, {}, 0, {}, {});
            writeBytes(to, zipped.Bytes());
            return;
        }
        case TCSOutput::csVdn: {
            // Takes the farm itself, so the operand selection has no effect on this action.
            MemoryStream zipped;
            farm.WriteStreamZipped2(zipped);
            writeBytes(to, zipped.Bytes());
            return;
        }
        case TCSOutput::csName:
            // One line for each operand, not each object: a block that belongs to two selected
            // units is named twice.
            for (int i = 0; i < m_operands.Count(); ++i)
                to << m_operands.GetOperand(i).Operand->Name() << '\n';
            return;
        case TCSOutput::csColumnDump:
            // Each operand's rows are written as they are read; nothing holds the whole dump.
            for (int i = 0; i < m_operands.Count() && to; ++i) {
                const TConsoleOperand& operand = m_operands.GetOperand(i);
                TColumnDump columns;
                columns.Operand = operand.Operand;
                columns.Farmlet = operand.Farmlet;
                columns.OpCode = operand.Code;
                columns.Interval = params.Interval();
                columns.Format = params.Format();
                columns.Params = params.ColDump().Name();
                // The flags mark the first and the last operand. Three operands give true/false,
                // false/false and false/true; a single one gets true for both.
                columns.WriteTo(to, i == 0, i + 1 == m_operands.Count());
            }
            return;
        case TCSOutput::csTree:
            for (int i = 0; i < m_operands.Count() && to; ++i) {
                const TConsoleOperand& operand = m_operands.GetOperand(i);
                // Each operand's tree is collected in a fresh string and written before the next
                // is started, so only one is held at a time.
                std::string text;
                if (params.Format() == TColumnDumpFormat::cfJSON)
                    ShowTreeJSON(text, lists, "", *operand.Operand, operand.Farmlet, true);
                else
                    ShowTree(text, lists, "", *operand.Operand, operand.Farmlet);
                to << text;
            }
            return;
        case TCSOutput::csMeta: {
            // Text and JSON set the format; with CSV or graph the dump keeps the format it was
            // constructed with.
            TMetaDataDump dump;
            if (params.Format() == TColumnDumpFormat::cfText)
                dump.Format = TMetaDataDumpFormat::mfText;
            if (params.Format() == TColumnDumpFormat::cfJSON)
                dump.Format = TMetaDataDumpFormat::mfJSON;
            // A first operand other than the farm, such as a block, raises here before anything is
            // written.
            dump.Build(farmOperand(m_operands, "metadata dump"));
            dump.WriteTo(to);
            return;
        }
        case TCSOutput::csKPI: {
            // Monthly and ten-daily set the interval; daily and annual leave the dump's initial
            // one. The format is treated the same way for CSV and graph.
            TKPIDump dump;
            if (params.Interval() == TColumnDumpInterval::ciMonthly)
                dump.Interval = TKPIInterval::kpMonth;
            if (params.Interval() == TColumnDumpInterval::ciTenDaily)
                dump.Interval = TKPIInterval::kpTenDay;
            if (params.Format() == TColumnDumpFormat::cfText) dump.Format = TKPIDumpFormat::kfText;
            if (params.Format() == TColumnDumpFormat::cfJSON) dump.Format = TKPIDumpFormat::kfJSON;
            dump.Build(farmOperand(m_operands, "KPI dump"));
            dump.WriteTo(to);
            return;
        }
        case TCSOutput::csReport: {
            // A page goes to writePage; "cover4" writes the comma lines of its table.
            if (consoleReportOf(params.Report().Name()) == ConsoleReport::Cover4) {
                if (m_operands.Count() == 0) throw Error("No operand was selected.");
                // Looked up again here, so the pointer is tested again before it is called.
                const TDataDumpFrameClass maker = FindDataDumpFrame(Cover4Class);
                if (!maker) throw Error("This console action is not available yet.");
                // The frame is owned here and freed on return, also when GetCSV1 raises.
                const std::unique_ptr<TDataDumpFrame> report = maker();
                report->SetSelObject(m_operands.GetOperand(0).Operand);
                std::vector<std::string> lines;
                report->GetCSV1(lines);
                writeLines(to, lines);
                return;
            }
            // Works from the farm directly and does not look at the operands.
            TCoverReport3 cover;
            cover.Farm = &farm;
            cover.WriteTo(to);
            return;
        }
        // Reached by actions without a case above; Execute has already returned for those.
        default:
            throw Error("This console action is not available yet.");
    }
}

// Passes a page request to the registered writer and translates its answer. The request carries
// both the file name and the standard stream because Execute does not wrap pages in
// WriteOutputFile.
void TVerdaneConsole::writePage(const TConsoleParams& params, std::ostream& standardOutput) {
    const std::string name = params.Report().Name();
    if (m_operands.Count() == 0) throw Error("No operand was selected.");
    TPageDumpRequest request;
    request.SelObject = m_operands.GetOperand(0).Operand;
    request.SelUnit = -1;
    request.PageName = name;
    request.FileName = params.OutFile().Name();
    request.DataBandOnly = params.DataBandOnly().Active();
    request.Append = params.Append().Active();
    TPageDumpWriter* writer = PageDumpWriter();
    // A missing writer is treated as an unknown page, so the pointer is never followed when null.
    const TPageDumpResult result =
        writer ? writer->DataDumpPage(request, standardOutput) : TPageDumpResult::NoPage;
    // This type leads to status 2 in Execute, while the plain Error below, for every other result
    // but Written, leads to status 1.
    if (result == TPageDumpResult::NotAvailable)
        throw ConsolePageNotAvailable("The page \"" + name + "\" is not available yet.");
    if (result != TPageDumpResult::Written) throw Error("No page is named \"" + name + "\".");
}

}  // namespace verdane
