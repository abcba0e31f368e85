/*
 * Checks how the sign-in tokens turn into one line of JSON and back, and how that line is stored,
 * read and removed in a keyring. The first two tests call the code in this process. The others
 * start a helper program through PrivateKeyring and compare what it prints, partly against
 * secret-tool, which reads the same keyring independently. Those tests skip where the tools are
 * missing, and need the keyring ready before they run a command.
 */
#include "t3k/TokenStore.h"

#include "support/PrivateKeyring.h"

#include <gtest/gtest.h>

namespace
{
// The directory macro is joined to the file name as adjacent string literals, so it must expand to
// a quoted string.
const std::string kHelper = RW_TEST_HELPER_DIR "/t3k_keyring_helper";
// The tests compare this text whole, so key order and the space after each colon matter.
const char* const kSecret = "{\"access_token\": \"a\", \"refresh_token\": \"r\", \"expires_at\": 1700000000000}";
} // namespace

TEST (T3kTokenStore, TokensRoundTripThroughOneLineOfJson)
{
    const t3k::TOKENS tokens { "a", "r", 1700000000000 };
    EXPECT_EQ (t3k::tokensToJson (tokens), kSecret);
    const auto back = t3k::tokensFromJson (kSecret);
    EXPECT_EQ (back.accessToken, "a");
    EXPECT_EQ (back.refreshToken, "r");
    EXPECT_EQ (back.expiresAt, 1700000000000);

    // The first three hold no object at all; the last is a good object that lacks only its expiry.
    for (const char* bad : { "", "not json", "[1]", "{\"access_token\": \"a\", \"refresh_token\": \"r\"}" })
    {
        const auto read = t3k::tokensFromJson (bad);
        EXPECT_EQ (read.expiresAt, 0) << bad;
        // True for the first three inputs, which do not start with a brace, and false for the
        // last: a missing expiry reads as 0 but does not throw away the tokens beside it.
        EXPECT_EQ (read.accessToken.isEmpty(), juce::String (bad).isEmpty() || ! juce::String (bad).startsWith ("{")) << bad;
    }
}

TEST (T3kTokenStore, WithoutTheLibraryNothingIsKeptAndNothingFails)
{
    // The test main opens "libsecret-absent.so.0" in its place.
    const t3k::TokenStore store ("Korrin Audio/TONE3000", "oauth-tokens");
    EXPECT_FALSE (store.store (kSecret));
    EXPECT_EQ (store.load(), "");
    store.clear();
}

TEST (T3kTokenStore, ThePrivateKeyringKeepsTheSecretUnderItsSchemaAndClearRemovesIt)
{
    if (! PrivateKeyring::ToolsInstalled())
        GTEST_SKIP() << "dbus-daemon, gnome-keyring or libsecret-tools missing (scripts/setup.sh installs them)";
    const PrivateKeyring keyring;
    ASSERT_TRUE (keyring.IsReady());

    EXPECT_EQ (keyring.Run ({ kHelper, "store", kSecret }).output, "stored\n");
    EXPECT_EQ (keyring.Run ({ kHelper, "load" }).output, kSecret);
    // A lookup by another program shows that the attributes really are service and account, which
    // the helper reading back its own entry could not.
    const auto looked = keyring.Run ({ "/usr/bin/secret-tool", "lookup", "service", "Korrin Audio/TONE3000", "account", "oauth-tokens" });
    EXPECT_EQ (looked.output, kSecret);
    const auto found = keyring.Run ({ "/usr/bin/secret-tool", "search", "--all", "service", "Korrin Audio/TONE3000" });
    EXPECT_NE (found.output.find ("label = TONE3000 tokens"), std::string::npos) << found.output;
    EXPECT_NE (found.output.find ("schema = com.KorrinAudio.T3K.Tokens"), std::string::npos) << found.output;
    EXPECT_NE (found.output.find ("secret = " + std::string (kSecret)), std::string::npos) << found.output;

    EXPECT_EQ (keyring.Run ({ kHelper, "clear" }).exitCode, 0);
    EXPECT_EQ (keyring.Run ({ kHelper, "load" }).output, "");
    EXPECT_EQ (keyring.Run ({ "/usr/bin/secret-tool", "lookup", "service", "Korrin Audio/TONE3000", "account", "oauth-tokens" }).output, "");
}

TEST (T3kTokenStore, ARefusedRefreshEmptiesTheKeyring)
{
    if (! PrivateKeyring::ToolsInstalled())
        GTEST_SKIP() << "dbus-daemon, gnome-keyring or libsecret-tools missing (scripts/setup.sh installs them)";
    const PrivateKeyring keyring;
    ASSERT_TRUE (keyring.IsReady());
    // Expired, so the first request refreshes.
    ASSERT_EQ (keyring.Run ({ kHelper, "store", "{\"access_token\": \"SECRET-a\", \"refresh_token\": \"SECRET-r\", \"expires_at\": 0}" }).output,
               "stored\n");

    // The helper reports on a single line, and nothing after "keyring=" means the stored tokens
    // are gone.
    const auto outcome = keyring.Run ({ kHelper, "refused-refresh" });
    EXPECT_EQ (outcome.output, "connected=0 status=401 keyring=\n");
}

TEST (T3kTokenStore, ABusLeadingNowhereOrNoLibraryRefusesQuietly)
{
    if (! PrivateKeyring::ToolsInstalled())
        GTEST_SKIP() << "dbus-daemon, gnome-keyring or libsecret-tools missing (scripts/setup.sh installs them)";
    const PrivateKeyring keyring;
    const std::map<std::string, std::string> nowhere { { "DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/rigwright-bus" } };
    struct CASE
    {
        std::vector<std::string> store;
        std::vector<std::string> load;
        std::map<std::string, std::string> environment;
    };
    const CASE cases[] = {
        { { kHelper, "store", kSecret }, { kHelper, "load" }, nowhere },
        { { kHelper, "--library", "libsecret-absent.so.0", "store", kSecret }, { kHelper, "--library", "libsecret-absent.so.0", "load" }, {} },
    };
    for (const auto& c : cases)
    {
        // The second argument is "store" in the first case and "--library" in the second, so a
        // failure names its case.
        SCOPED_TRACE (c.store[1]);
        // A bound against D-Bus's own 25 s time-out, not a speed goal.
        EXPECT_EQ (keyring.Run (c.store, 20000, c.environment).output, "refused\n");
        // A load that cannot reach a keyring looks like an empty one: exit code 0 and no output.
        const auto loaded = keyring.Run (c.load, 20000, c.environment);
        EXPECT_EQ (loaded.exitCode, 0);
        EXPECT_EQ (loaded.output, "");
    }
}
