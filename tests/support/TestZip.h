#pragma once

#include <zip.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace verdane::testing {

// One entry of a test archive: a file, a folder or a symbolic link to `content`.
struct TestEntry {
    std::string name;
    std::string content;
    enum class Kind { File, Folder, Link } kind = Kind::File;
};

// A ZIP archive of the entries, made as an archiver on Unix makes it (links keep their mode).
inline std::string testArchive(const std::vector<TestEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_source_keep(target);
    for (const TestEntry& entry : entries) {
        zip_int64_t index = 0;
        if (entry.kind == TestEntry::Kind::Folder) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* data =
                zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        }
        if (entry.kind == TestEntry::Kind::Link)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    zip_close(archive);
    zip_source_open(target);
    zip_source_seek(target, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(target);
    zip_source_seek(target, 0, SEEK_SET);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    zip_source_read(target, bytes.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

}  // namespace verdane::testing
