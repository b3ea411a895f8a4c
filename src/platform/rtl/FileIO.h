#pragma once

#include "platform/rtl/Error.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace verdane {

// A file operation the system refused: the message names what was done and the file, Reason is
// the system's word for why (such as "Permission denied").
class FileSystemError : public FileError {
public:
    FileSystemError(const std::string& message, std::string reason)
        : FileError(message), m_reason(std::move(reason)) {}
    const std::string& Reason() const { return m_reason; }

private:
    std::string m_reason;
};

// Largest file read whole into memory.
inline constexpr std::size_t DefaultFileReadCap = std::size_t{1} << 30;

// The reason a reader of files gives for a pipe, a device or a folder.
inline constexpr const char* NotARegularFile = "it is not a regular file";

// The whole file; raises FileError when it cannot be read or is larger than `cap`. Only a regular
// file is read (a link is followed): a pipe, which would wait for a writer for ever, a device,
// which may never end, or a folder is refused at once with FileSystemError, "Unable to open
// <path>: it is not a regular file".
std::vector<std::uint8_t> ReadWholeFile(const std::string& path,
                                        std::size_t cap = DefaultFileReadCap);

// A file replaced whole: bytes go to a temporary file "<name>.<pid>.<n>.tmp" in the same folder,
// which Commit renames over the file, so that a failed write never leaves a half-written file
// where a good one was. A symbolic link is followed: its target is replaced and the link stays.
// The temporary file has the file's final mode before any byte is written: an existing file's
// own, or for a new file the mode the umask gives. An existing file the user may not write is
// refused. Temporary files of the same name left by processes that no longer run are removed.
// Every failure raises FileError naming the file and the reason; a writer destroyed before its
// Commit removes its temporary file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(const void* data, std::size_t size);
    // Flushes to the disk and puts the file in place; the writer is done afterwards.
    void Commit();
    // The same, except that a file already at the path (however it got there) is kept: then the
    // temporary file is removed and the answer is false. The path's own name is created, links
    // are not followed.
    bool CommitIfAbsent();
    const std::string& TemporaryPath() const { return m_temp; }

private:
    void discard();

    std::string m_path;
    std::string m_target;
    std::string m_temp;
    int m_fd = -1;
};

// An output stream into an AtomicFileWriter. A failed write sets badbit; with badbit among the
// stream's exceptions the writer's FileError itself is raised. Commit flushes and puts the file
// in place; without it the file is left as it was.
class AtomicFileStream : public std::ostream {
public:
    explicit AtomicFileStream(const std::string& path);
    ~AtomicFileStream() override;

    void Commit();
    // The first failed write; null when none failed.
    const FileSystemError* Failure() const;

private:
    class Buffer;
    std::unique_ptr<Buffer> m_buffer;
};

// Writes the bytes through an AtomicFileWriter. Raises FileError on failure.
void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
void WriteFileAtomically(const std::string& path, const std::string& bytes);
// Writes a new file whole: false, with nothing changed, when the path already names a file.
bool WriteNewFileAtomically(const std::string& path, const std::string& bytes);

// An output that WriteOutputFile could not write, or whose old bytes it could not read to write
// after them: "Cannot write the output file "out.txt": it is a folder.", "Cannot append to the
// output file "out.txt": it does not exist.", "Cannot write the standard output.".
class OutputFileError : public FileSystemError {
public:
    OutputFileError(const std::string& path, std::string reason, bool keepingOldBytes);
    // The failure was in reading the old bytes.
    bool KeepingOldBytes() const { return m_keepingOldBytes; }

private:
    bool m_keepingOldBytes;
};

// Writes an output through `write`. An empty path is `standardOutput`. A regular file, or a new
// one, is written through an AtomicFileStream and put in place only once all is written: anew,
// or after the file's old bytes when `afterOldBytes` (the file must exist then), so that a
// failure leaves the file as it was. A device or pipe, which cannot be replaced, is written as
// it is. Raises OutputFileError when the output cannot be written or its old bytes read; what
// `write` itself raises passes on unchanged.
void WriteOutputFile(const std::string& path, std::ostream& standardOutput, bool afterOldBytes,
                     const std::function<void(std::ostream&)>& write);

// Renames a file, never replacing one: false when `to` exists already. Raises FileSystemError
// for any other failure.
bool MoveFileIfAbsent(const std::string& from, const std::string& to);

}  // namespace verdane
