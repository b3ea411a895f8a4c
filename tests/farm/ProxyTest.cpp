/*
 * Checks how the proxy settings are saved, loaded and handed to an HTTP client. The fixture gives
 * each test a scratch folder and an in-memory map of secrets, and open() builds a settings store
 * over both. TProxy is given no store, so the override installed by open() is what leads it to
 * this one. The tests then look at the text of the ini files, at the map and at the count of
 * secret writes: the ordinary settings belong in app/settings.ini and the password in the secrets.
 */
#include "farm/Proxy.h"

#include "../platform/ScratchFolder.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "platform/http/HttpProxy.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace verdane::test {
namespace {

using verdane::testing::readFile;
using verdane::testing::ScratchFolder;

// A secret store that counts its writes, so a test can see what reached it.
class CountingSecretStore : public SecretStore {
public:
    // Keeps references, not copies, so a test can read and change the entries while the settings
    // store owns this object. Both must outlive it.
    explicit CountingSecretStore(std::map<std::string, std::string>& entries, int& writes)
        : m_entries(entries), m_writes(writes) {}
    std::optional<std::string> lookup(std::string_view name) const override {
        const auto found = m_entries.find(std::string(name));
        if (found == m_entries.end()) return std::nullopt;
        return found->second;
    }
    void store(std::string_view name, std::string_view secret) override {
        // Counts every call, erasures and repeated values included, so a write that the caller
        // spared shows as an unchanged count.
        ++m_writes;
        // An empty secret removes the entry, so a lookup afterwards finds nothing rather than an
        // empty text.
        if (secret.empty())
            m_entries.erase(std::string(name));
        else
            m_entries[std::string(name)] = std::string(secret);
    }

private:
    std::map<std::string, std::string>& m_entries;
    int& m_writes;
};

class ProxyTest : public ::testing::Test {
protected:
    // The folders exist before the test body runs, so a test can put files in them ahead of
    // open().
    ProxyTest() {
        folder.makeFolder("app");
        folder.makeFolder("exe");
    }
    // Opens the store after the test has written its files.
    TVerdanePersist& open() {
        store = std::make_unique<TVerdanePersist>(
            folder / "app", folder / "exe",
            std::make_unique<CountingSecretStore>(secrets, secretWrites));
        // Comes after the store is built, since the override refers to it.
        scope = std::make_unique<VerdanePersistOverride>(*store);
        return *store;
    }
    // A missing file reads as empty text.
    std::string fileText(const char* name) const { return readFile(folder / name).value_or(""); }

    // Members are destroyed in reverse order: the override goes first, then the store, and last
    // the count, the secrets and the folder that the store uses.
    ScratchFolder folder;
    std::map<std::string, std::string> secrets;
    int secretWrites = 0;
    std::unique_ptr<TVerdanePersist> store;
    std::unique_ptr<VerdanePersistOverride> scope;
};

TEST_F(ProxyTest, SaveAndLoadTheFiveSettings) {
    open();
    TProxy proxy;
    EXPECT_FALSE(proxy.Loaded());
    proxy.UseProxy = true;
    proxy.Server = "proxy.example.net";
    proxy.Port = 3128;
    proxy.Authenticate = true;
    proxy.Username = "milker";
    proxy.Save();
    // Saving does not count as loading; the flag stays false until the settings have been read.
    EXPECT_FALSE(proxy.Loaded());
    // The whole text is compared, which fixes the key names, their order, booleans written as 1
    // and the absence of any password line.
    EXPECT_EQ(fileText("app/settings.ini"),
              "[GENERAL]\nuseproxy=1\nproxyserver=proxy.example.net\nproxyport=3128\nproxyauth=1\n"
              "proxyusername=milker\n");

    proxy.Clear();
    EXPECT_FALSE(proxy.UseProxy || proxy.Authenticate);
    EXPECT_EQ(proxy.Server + proxy.Username, "");
    EXPECT_EQ(proxy.Port, 0);

    // A separate object, so its values can come only from the store.
    TProxy loaded;
    loaded.Load();
    EXPECT_TRUE(loaded.Loaded());
    EXPECT_TRUE(loaded.UseProxy);
    EXPECT_EQ(loaded.Server, "proxy.example.net");
    EXPECT_EQ(loaded.Port, 3128);
    EXPECT_TRUE(loaded.Authenticate);
    EXPECT_EQ(loaded.Username, "milker");
}

TEST_F(ProxyTest, PasswordNeverReachesASettingsFile) {
    const std::string password = "Wh3y-S3cret!";
    open();
    TProxy proxy;
    proxy.Load();
    proxy.UseProxy = true;
    proxy.Authenticate = true;
    proxy.Server = "proxy";
    proxy.SetPassword(password);
    proxy.Save();
    // Further settings are written after the password, so the files are searched as they stand
    // after later saves too.
    store->SetAsBool("AutoBackup", false);
    store->SetAsString2("Token1", "");

    EXPECT_EQ(proxy.Password(), password);
    EXPECT_EQ(fileText("app/settings.ini").find(password), std::string::npos);
    EXPECT_EQ(fileText("app/forms.ini").find(password), std::string::npos);
    EXPECT_EQ(secrets.at("proxypassword"), password);
}

TEST_F(ProxyTest, PasswordIsWrittenOnlyWhenItDiffers) {
    open();
    TProxy proxy;
    proxy.SetPassword("one");
    // The baseline is taken after the first password, so the checks below rest on differences and
    // not on what the first write costs.
    const int afterFirst = secretWrites;
    proxy.SetPassword("one");
    EXPECT_EQ(secretWrites, afterFirst);
    proxy.SetPassword("two");
    EXPECT_EQ(secretWrites, afterFirst + 1);
    EXPECT_EQ(proxy.Password(), "two");
}

TEST_F(ProxyTest, LoadEmptiesTheLegacyTokens) {
    folder.write("app/forms.ini", "[GENERAL]\ntoken2=5A3F\ntoken1=77C1\n");
    // An old token may sit in the secrets as well as in the file, and loading must clear both
    // places.
    secrets["token1"] = "left over";
    TVerdanePersist& settings = open();
    TProxy proxy;
    proxy.Load();
    EXPECT_EQ(settings.GetAsString2("Token1"), "");
    EXPECT_EQ(settings.GetAsString2("Token2"), "");
    EXPECT_EQ(fileText("app/forms.ini").find("token"), std::string::npos);
    // Shows that the token entry was erased and that no password was stored in its place.
    EXPECT_TRUE(secrets.empty());
    EXPECT_EQ(proxy.Password(), "");

    const int writes = secretWrites;
    TProxy again;
    again.Load();
    EXPECT_EQ(secretWrites, writes) << "with the tokens empty a load writes no secret";
}

TEST_F(ProxyTest, ApplySetsTheClientsProxy) {
    open();
    // Works after open() because the store reads this same map by reference.
    secrets["proxypassword"] = "pw";
    struct Row {
        const char* name;
        bool useProxy;
        bool authenticate;
        THttpProxy expected;
    };
    // Without a proxy the client goes back to its defaults even though authentication is on.
    // Without authentication the user name and password stay blank although both are known.
    for (const Row& row :
         {Row{"no proxy", false, true, THttpProxy{}},
          Row{"no authentication", true, false, THttpProxy{"gate", 8080, false, "", ""}},
          Row{"authentication", true, true, THttpProxy{"gate", 8080, true, "milker", "pw"}}}) {
        SCOPED_TRACE(row.name);
        TProxy proxy;
        // Loaded first, because Apply on an unloaded proxy would read the settings itself and
        // replace the fields set below.
        proxy.Load();
        proxy.UseProxy = row.useProxy;
        proxy.Authenticate = row.authenticate;
        proxy.Server = "gate";
        proxy.Port = 8080;
        proxy.Username = "milker";
        // Filled with old values, so any field that Apply failed to overwrite would show.
        THttpProxy client{"old", 1, true, "old user", "old password"};
        proxy.Apply(client);
        EXPECT_EQ(client.Server, row.expected.Server);
        EXPECT_EQ(client.Port, row.expected.Port);
        EXPECT_EQ(client.BasicAuthentication, row.expected.BasicAuthentication);
        EXPECT_EQ(client.Username, row.expected.Username);
        EXPECT_EQ(client.Password, row.expected.Password);
    }
}

TEST_F(ProxyTest, ApplyLoadsOnceWhenNotLoaded) {
    folder.write("app/settings.ini", "[GENERAL]\nuseproxy=1\nproxyserver=first\nproxyport=81\n");
    TVerdanePersist& settings = open();
    TProxy proxy;
    THttpProxy client;
    proxy.Apply(client);
    EXPECT_TRUE(proxy.Loaded());
    EXPECT_EQ(client.Server, "first");
    EXPECT_EQ(client.Port, 81);

    // Changes the store behind a proxy that is already loaded. Apply keeps using the loaded
    // values, so the client still gets "first".
    settings.SetAsString("ProxyServer", "second");
    proxy.Apply(client);
    EXPECT_EQ(client.Server, "first");
}

}  // namespace
}  // namespace verdane::test
