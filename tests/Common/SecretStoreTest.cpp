/*
 * Runs the file-backed secret store against real files in a scratch folder, checking what lookup
 * returns, what the file holds and which permission bits it carries. The tests create their own
 * folder and usually put the store on a file named secrets in it, so no state passes from one test
 * to the next. Several prepare or alter that file directly before calling the store. The last test
 * checks that the factory chooses this store when the environment names no session bus.
 */
#include "Common/SecretStore.h"

#include "../platform/ScratchFolder.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace verdane {
namespace {

namespace fs = std::filesystem;
using testing::EnvironmentGuard;
using testing::readFile;
using testing::ScratchFolder;

mode_t permissions(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    // st_mode also carries the file type, so the mask is needed for a plain comparison with 0600.
    return status.st_mode & 0777;
}

TEST(UserFileSecretStore, KeepsSecretsInAPrivateFileAndNotInTheClear) {
    const ScratchFolder folder;
    UserFileSecretStore store(folder / "secrets");
    EXPECT_EQ(store.lookup("token1"), std::nullopt);
    EXPECT_FALSE(fs::exists(folder / "secrets"));

    store.store("token1", "pa55=word\nwith a line");
    store.store("token2", "user");
    EXPECT_EQ(store.lookup("token1"), "pa55=word\nwith a line");
    EXPECT_EQ(store.lookup("token2"), "user");
    EXPECT_EQ(permissions(folder / "secrets"), 0600u);
    const std::string text = readFile(folder / "secrets").value_or("");
    EXPECT_EQ(text.find("pa55"), std::string::npos);
    EXPECT_EQ(text.find("user"), std::string::npos);

    // Another store on the same file sees the secrets.
    EXPECT_EQ(UserFileSecretStore(folder / "secrets").lookup("token2"), "user");
    // Storing an empty value acts as removal: lookup then gives nullopt, not an empty string, and
    // the other secret stays.
    store.store("token1", "");
    EXPECT_EQ(store.lookup("token1"), std::nullopt);
    EXPECT_EQ(store.lookup("token2"), "user");
}

TEST(UserFileSecretStore, NarrowsAFileOthersCouldRead) {
    const ScratchFolder folder;
    UserFileSecretStore store(folder / "secrets");
    store.store("token1", "x");
    // An ASSERT, because the test proves nothing unless the mode was widened first. The lookup
    // alone, without a store, has to bring it back to 0600.
    ASSERT_EQ(::chmod((folder / "secrets").c_str(), 0644), 0);
    EXPECT_EQ(store.lookup("token1"), "x");
    EXPECT_EQ(permissions(folder / "secrets"), 0600u);
}

TEST(UserFileSecretStore, RefusesWhatIsNotItsOwnFile) {
    const ScratchFolder folder;
    // The target holds a well-formed line, so the refusal comes from the link and not from the
    // content.
    folder.write("elsewhere", "token1=78\n");
    fs::create_symlink(folder / "elsewhere", folder / "secrets");
    UserFileSecretStore linked(folder / "secrets");
    EXPECT_THROW(linked.lookup("token1"), Error);
    EXPECT_THROW(linked.store("token1", "y"), Error);
    EXPECT_EQ(readFile(folder / "elsewhere"), "token1=78\n");

    UserFileSecretStore missingFolder(folder / "missing/secrets");
    // Reading under a folder that does not exist means no secret, while storing there is an error.
    EXPECT_EQ(missingFolder.lookup("token1"), std::nullopt);
    EXPECT_THROW(missingFolder.store("token1", "y"), Error);
}

TEST(UserFileSecretStore, RejectsNamesThatWouldBreakItsLines) {
    const ScratchFolder folder;
    UserFileSecretStore store(folder / "secrets");
    // An equals sign ends the name and a newline ends the entry, so either inside a name would
    // change how the line reads back.
    for (const char* name : {"", "a=b", "a\nb"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(store.store(name, "x"), Error);
        EXPECT_THROW(store.lookup(name), Error);
    }
}

TEST(UserFileSecretStore, SkipsDamagedLines) {
    const ScratchFolder folder;
    // In order: an odd number of hex digits, digits that are not hex, no equals sign, an empty
    // name, and one good line where 68 69 decodes to "hi".
    folder.write("secrets", "token1=7a7\ntoken2=zz\nno equals\n=61\ntoken3=6869\n");
    ::chmod((folder / "secrets").c_str(), 0600);
    UserFileSecretStore store(folder / "secrets");
    EXPECT_EQ(store.lookup("token1"), std::nullopt);
    EXPECT_EQ(store.lookup("token2"), std::nullopt);
    EXPECT_EQ(store.lookup("token3"), "hi");
}

TEST(MakeSecretStore, WithoutASessionBusUsesThePrivateFile) {
    const ScratchFolder folder;
    const EnvironmentGuard bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    const EnvironmentGuard runtime("XDG_RUNTIME_DIR", folder.path());
    const std::unique_ptr<SecretStore> store = MakeSecretStore(folder.path());
    const auto* file = dynamic_cast<const UserFileSecretStore*>(store.get());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->fileName(), folder / "secrets");
}

}  // namespace
}  // namespace verdane
