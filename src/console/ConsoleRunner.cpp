#include "console/ConsoleRunner.h"

#include "Common/ProductInfo.h"
#include "Common/StoreObject.h"
#include "Common/TimeKeeper.h"
#include "Common/UndoObject.h"
#include "console/ColumnDump.h"
#include "console/CommandLine.h"
#include "console/HelpText.h"
#include "console/OperandSource.h"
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
#include "platform/zip/Zip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <system_error>

namespace verdane {

namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t ZipSignature[] = {0x50, 0x4B, 0x03, 0x04};
constexpr std::uint8_t TaggedSignature[] = {0x54, 0x45, 0x04, 0x03};
// The older unzipped form: a 16-bit file version, then the product's signature in UTF-16LE (from
// version 6310) or the 32-bit file-type code (versions 6306 to 6309).
constexpr std::uint8_t LegacySignature[] = {0xA9, 0, 'V', 0, 'E', 0, 'R', 0, 'D', 0, 'A', 0};
constexpr std::uint8_t LegacyFileCode[] = {17, 0, 0, 0};
constexpr int FirstLegacyVersionWithFileCode = 6306;
constexpr int FirstLegacyVersionWithSignature = 6310;
constexpr int LastLegacyVersion = 10000;

bool startsWith(const std::vector<std::uint8_t>& bytes, const std::uint8_t (&prefix)[4]) {
    return bytes.size() >= 4 && std::equal(prefix, prefix + 4, bytes.begin());
}

// Same file: one file by identity when both exist, else the same normalised path.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code errorA;
    std::error_code errorB;
    if (fs::exists(a, errorA) && fs::exists(b, errorB)) {
        std::error_code error;
        return fs::equivalent(a, b, error);
    }
    const fs::path pathA = fs::weakly_canonical(a, errorA);
    const fs::path pathB = fs::weakly_canonical(b, errorB);
    if (errorA || errorB) return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
    return pathA == pathB;
}

// Lines end with this platform's line break.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

void writeOutput(const std::string& name, const std::string& bytes, std::ostream& out) {
    if (name.empty()) {
        out << bytes;
        out.flush();
        if (!out) throw Error("Cannot write the standard output.");
        return;
    }
    const std::string failed = "Cannot write the output file \"" + name + "\".";
    std::error_code error;
    // A file, new or old, is replaced whole, so that a failed write leaves the old one; a
    // device or a pipe is written to as it is.
    if (!fs::exists(name, error) || fs::is_regular_file(name, error)) {
        try {
            WriteFileAtomically(name, bytes);
        } catch (const FileError&) {
            throw Error(failed);
        }
        return;
    }
    if (fs::is_directory(name, error)) throw Error(failed);
    std::ofstream file(name, std::ios::binary);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file) file.close();
    if (!file) throw Error(failed);
}

}  // namespace

namespace {

// The forms the loader reads once an archive is unzipped: tagged, JSON or the older form.
bool isUnzippedFarmContent(const std::vector<std::uint8_t>& head) {
    if (startsWith(head, TaggedSignature)) return true;
    if (head.size() >= 2 + sizeof(LegacySignature)) {
        const int version = head[0] | (head[1] << 8);
        const auto mark = head.begin() + 2;
        if (version >= FirstLegacyVersionWithSignature && version <= LastLegacyVersion &&
            std::equal(std::begin(LegacySignature), std::end(LegacySignature), mark))
            return true;
        if (version >= FirstLegacyVersionWithFileCode &&
            version < FirstLegacyVersionWithSignature &&
            std::equal(std::begin(LegacyFileCode), std::end(LegacyFileCode), mark))
            return true;
    }
    MemoryStream text(head);
    return TUndoObject::IsJSONStream(text);
}

}  // namespace

bool IsFarmFileContent(const std::vector<std::uint8_t>& content) {
    if (!startsWith(content, ZipSignature)) return isUnzippedFarmContent(content);
    // The loader reads the first entry whatever its name, so its content decides.
    try {
        return isUnzippedFarmContent(
            UnzipFirstEntry(content, nullptr, ZipEntryCapFor(content.size())));
    } catch (const FileError&) {
        return false;
    }
}

void CheckOutputFile(const std::string& source, const std::string& output) {
    if (output.empty()) return;
    if (!source.empty() && sameFile(source, output))
        throw Error("The output file \"" + output + "\" is the source file.");
    std::error_code error;
    if (!fs::is_regular_file(output, error)) return;
    std::vector<std::uint8_t> content;
    try {
        content = ReadWholeFile(output);
    } catch (const FileError&) {
        return;  // a file that cannot be read cannot be opened as a farm either
    }
    if (IsFarmFileContent(content))
        throw Error("The output file \"" + output +
                    "\" is a farm file; choose another name for the output.");
}

int TVerdaneConsole::Execute(const TConsoleParams& params, std::ostream& out, std::ostream& err) {
    try {
        if (!params.UnknownSwitch().empty())
            throw Error("Unknown switch " + params.UnknownSwitch() + ".");
        const std::string output = params.OutFile().Name();
        switch (params.Output()) {
        case TCSOutput::csVersion:
            CheckOutputFile(params.InFile().Name(), output);
            writeOutput(output, joinLines({GetDisplayVersion()}), out);
            return 0;
        case TCSOutput::csHelp:
            CheckOutputFile(params.InFile().Name(), output);
            writeOutput(output, joinLines(HelpTextLines()), out);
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
            CheckOutputFile(params.InFile().Name(), output);
            writeOutput(output, columnHelp(params), out);
            return 0;
        case TCSOutput::csColumnDump:
            break;
        case TCSOutput::csMeta:
        case TCSOutput::csKPI:
        case TCSOutput::csReport:
            err << "This console action is not available yet.\n";
            return 2;
        }
        CheckOutputFile(params.InFile().Name(), output);
        // What the loader would show in a message box; its line breaks are carriage returns.
        const WarningHandler warnings([&err](std::string text) {
            std::replace(text.begin(), text.end(), '\r', '\n');
            err << text << "\n";
        });
        TFarm& farm = OpenFarmFile(m_root, params.InFile().Name());
        farm.SetReadOnly(true);
        SplitPlans(m_root, false);
        m_root.ResolveAllTransfers();
        writeOutput(output, farmOutput(params, farm), out);
        if (params.Timer()) {
            out << "\n";
            m_root.TimeKeeper().WriteAll(out);
            out.flush();
        }
        return 0;
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return 1;
    }
}

std::string TVerdaneConsole::columnHelp(const TConsoleParams& params) {
    TFarm& farm = *m_root.AddFarm();
    farm.LoadDefaultLibraries();
    TColumnDump columns;
    columns.Operand = &farm;
    std::ostringstream help;
    columns.WriteAvailableColumnList(help, params.ColHelp().Name(), params.CompactHelp());
    return help.str();
}

std::string TVerdaneConsole::farmOutput(const TConsoleParams& params, TFarm& farm) {
    const std::unique_ptr<OperandSource> lists = MakePlanOperandSource(farm);
    m_operands.ParseOperands(*lists, params.Operands());
    m_operands.ParseFarmlets(*lists, params.Farmlets());
    m_operands.Build(*lists);
    std::string text;
    switch (params.Output()) {
    case TCSOutput::csJSON: {
        if (m_operands.Count() == 0) throw Error("No operand was selected.");
        TStoreObject& object = *m_operands.GetOperand(0).Operand;
        if (params.Zipped().Inactive()) {
            object.WriteJSON(text, {}, 0, {}, {});
            return text;
        }
        MemoryStream zipped;
        object.WriteJSONZipped(zipped, {}, 0, {}, {});
        return std::string(zipped.Bytes().begin(), zipped.Bytes().end());
    }
    case TCSOutput::csVdn: {
        MemoryStream zipped;
        farm.WriteStreamZipped2(zipped);
        return std::string(zipped.Bytes().begin(), zipped.Bytes().end());
    }
    case TCSOutput::csName:
        for (int i = 0; i < m_operands.Count(); ++i)
            text += m_operands.GetOperand(i).Operand->Name() + "\n";
        return text;
    case TCSOutput::csColumnDump: {
        std::ostringstream dump;
        for (int i = 0; i < m_operands.Count(); ++i) {
            const TConsoleOperand& operand = m_operands.GetOperand(i);
            TColumnDump columns;
            columns.Operand = operand.Operand;
            columns.Farmlet = operand.Farmlet;
            columns.OpCode = operand.Code;
            columns.Interval = params.Interval();
            columns.Format = params.Format();
            columns.Params = params.ColDump().Name();
            columns.WriteTo(dump, i == 0, i + 1 == m_operands.Count());
        }
        return dump.str();
    }
    case TCSOutput::csTree:
        for (int i = 0; i < m_operands.Count(); ++i) {
            const TConsoleOperand& operand = m_operands.GetOperand(i);
            if (params.Format() == TColumnDumpFormat::cfJSON)
                ShowTreeJSON(text, *lists, "", *operand.Operand, operand.Farmlet, true);
            else
                ShowTree(text, *lists, "", *operand.Operand, operand.Farmlet);
        }
        return text;
    default:
        throw Error("This console action is not available yet.");
    }
}

}  // namespace verdane
