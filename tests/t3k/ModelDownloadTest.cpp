/*
 * Runs the client's two model downloads, one into memory and one into a cache file, against a
 * loopback HTTP server, and checks the results, the requests the server saw and the files on disk.
 * A download test sets the reply for a path, builds a model and waits for the callback through a
 * slot. The cache home is a temporary folder, so a file stored by one call is what a later call in
 * the same test finds. Tests that expect a fetch sign in first, because a signed-out client
 * answers 401 by itself.
 */
#include "t3k/Client.h"

#include "core/UserFolders.h"
#include "support/T3kClientRig.h"
#include "support/TempCacheHome.h"
#include "support/TempFolder.h"
#include "t3k/ModelCache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using Reply = LoopbackHttpServer::Reply;

using CacheHome = TempCacheHome;

// The default host ends in .invalid, a reserved name that does not resolve, so a request that
// arrives at the rig's server shows that the client replaced the host and kept the path.
t3k::Model MakeModel (int id, const char* name, const char* url = "https://files.invalid/a/42.nam?sig=x")
{
    t3k::Model model;
    model.id = id;
    model.name = juce::String::fromUTF8 (name);
    model.model_url = url;
    return model;
}

class T3kModelDownload : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Destroying the client first means that lines logged during its teardown are checked too.
        rig.client.reset();
        // The rig's access token is "SECRET-access", so this text in a log line would mean that a
        // token was logged.
        for (const auto& line : rig.logger.Lines())
            EXPECT_FALSE (line.contains ("SECRET")) << line;
    }

    // Makes the callback download synchronous. If the wait runs out, the slot is still empty and a
    // default result is returned, so the test reports the failure instead of reading an empty
    // optional.
    t3k::Result<juce::MemoryBlock> Data (const t3k::Model& model)
    {
        auto [slot, callback] = T3kClientRig::Slot<juce::MemoryBlock>();
        rig.client->downloadModelData (model, callback);
        EXPECT_TRUE (T3kClientRig::Await (slot));
        return slot->value_or (t3k::Result<juce::MemoryBlock> {});
    }

    t3k::Result<juce::File> File (const t3k::Model& model)
    {
        auto [slot, callback] = T3kClientRig::Slot<juce::File>();
        rig.client->downloadModelFile (model, callback);
        EXPECT_TRUE (T3kClientRig::Await (slot));
        return slot->value_or (t3k::Result<juce::File> {});
    }

    // Declared before the rig on purpose: members are built in order and destroyed in reverse, so
    // the temporary cache home is there for the rig's whole life.
    CacheHome cache;
    T3kClientRig rig;
};
} // namespace

TEST_F (T3kModelDownload, TheFileComesFromTheServicesHostUnderItsPathWithTheToken)
{
    rig.SignIn (3600000);
    rig.server.Route ("/a/42.nam", Reply::Json (200, "MODEL-BYTES"));
    const auto result = Data (MakeModel (42, "Blue Room"));
    ASSERT_TRUE (result.ok());
    EXPECT_EQ (result.value->toString(), "MODEL-BYTES");
    ASSERT_EQ (rig.server.RequestCount(), 1u);
    const auto request = rig.server.Requests()[0];
    EXPECT_EQ (request.method, "GET");
    // The route was registered by its path alone, while the request still has to carry the model
    // URL's query.
    EXPECT_EQ (request.target, "/a/42.nam?sig=x");
    EXPECT_EQ (request.Header ("Authorization"), "Bearer SECRET-access");
}

TEST_F (T3kModelDownload, FailuresSayWhatWentWrong)
{
    rig.SignIn (3600000);
    rig.server.Route ("/a/42.nam", Reply::Json (404, "{}"));
    auto result = Data (MakeModel (42, "x"));
    EXPECT_FALSE (result.ok());
    EXPECT_EQ (result.error.status, 404);
    EXPECT_EQ (result.error.message, "Model download");
    EXPECT_FALSE (File (MakeModel (42, "x")).ok());

    // issue 137: an answer without bytes is no model, in memory or in the cache.
    rig.server.Route ("/a/42.nam", Reply::Json (200, ""));
    result = Data (MakeModel (42, "x"));
    // The server did answer 200, but the error has status 0: the refusal is the client's own and
    // not an HTTP failure.
    EXPECT_EQ (result.error.status, 0);
    EXPECT_EQ (result.error.message, t3k::Client::kEmptyModelText);
    const auto empty = File (MakeModel (42, "x"));
    EXPECT_EQ (empty.error.message, t3k::Client::kEmptyModelText);
    EXPECT_FALSE (t3k::Client::modelCacheFolder().getChildFile ("42-x.nam").exists());

    // No model is held in memory past the bound.
    rig.server.Route ("/a/42.nam", Reply::Json (200, std::string ((size_t) t3k::Client::kMaxModelBytes + 1, 'x')));
    // One byte over the limit is the smallest body that has to be refused.
    result = Data (MakeModel (42, "x"));
    EXPECT_EQ (result.error.status, 0);
    EXPECT_TRUE (result.error.message.startsWith ("Answer too large from")) << result.error.message;
}

TEST_F (T3kModelDownload, CacheNamesAreTheIdAndTheCleanedName)
{
    struct CASE
    {
        const char* name;
        const char* url;
        const char* expected;
    };
    // Letters become lower case, spaces become hyphens and other punctuation is dropped, while
    // inner underscores stay. Hyphens and spaces at the ends go, so " --Amp__Two-- " gives
    // "amp__two". A name with nothing left becomes "model". The extension comes from the URL's
    // path without its query, and "download" has none to give. Dropping slashes and dots keeps the
    // result a single file name.
    const CASE cases[] = {
        { "Blue Room (Clean)", "https://files.invalid/a/42.nam?sig=x", "42-blue-room-clean.nam" },
        { " --Amp__Two-- ", "https://files.invalid/a/42.nam", "42-amp__two.nam" },
        { "!!!", "https://files.invalid/a/42.nam", "42-model.nam" },
        { "\xc3\x9c\xc3\xaf\xc3\xa7", "https://files.invalid/a/42.nam", "42-model.nam" },
        { "../../etc/passwd", "https://files.invalid/a/download", "42-etcpasswd" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (t3k::modelCacheName (MakeModel (42, c.name, c.url)), c.expected) << c.name;
}

TEST_F (T3kModelDownload, ACachedFileIsHandedOutAgainButAnEmptyOneIsFetched)
{
    rig.SignIn (3600000);
    rig.server.Route ("/a/42.nam", Reply::Json (200, "MODEL-BYTES"));
    const auto expected = cache.Get().getChildFile ("Korrin Audio/TONE3000/models/42-blue-room-clean.nam");
    EXPECT_EQ (t3k::Client::modelCacheFolder(), expected.getParentDirectory());

    auto first = File (MakeModel (42, "Blue Room (Clean)"));
    ASSERT_TRUE (first.ok()) << first.error.message;
    EXPECT_EQ (*first.value, expected);
    EXPECT_EQ (expected.loadFileAsString(), "MODEL-BYTES");
    for (const char* folder : { "Korrin Audio", "Korrin Audio/TONE3000", "Korrin Audio/TONE3000/models" })
    {
        // Checked at all three levels, since the client makes each of them. The mask removes the
        // file type bits from the mode.
        struct stat info {};
        ASSERT_EQ (::stat (cache.Get().getChildFile (folder).getFullPathName().toRawUTF8(), &info), 0);
        EXPECT_EQ (info.st_mode & 0777, 0700u) << folder;
    }

    EXPECT_TRUE (File (MakeModel (42, "Blue Room (Clean)")).ok());
    // The count is still 1, so the second call was answered from disk.
    EXPECT_EQ (rig.server.RequestCount(), 1u);

    // An empty file under the right name must count as a miss: the count goes to 2 and the content
    // is restored.
    ASSERT_TRUE (expected.replaceWithText (""));
    EXPECT_TRUE (File (MakeModel (42, "Blue Room (Clean)")).ok());
    EXPECT_EQ (rig.server.RequestCount(), 2u);
    EXPECT_EQ (expected.loadFileAsString(), "MODEL-BYTES");

    // Signed out: nothing is fetched, but the cache still serves.
    rig.client->signOut();
    EXPECT_TRUE (File (MakeModel (42, "Blue Room (Clean)")).ok());
    const auto data = Data (MakeModel (42, "Blue Room (Clean)"));
    EXPECT_EQ (data.error.status, 401);
    EXPECT_EQ (data.error.message, "Not connected to TONE3000.");
    const auto uncached = File (MakeModel (43, "Other"));
    EXPECT_EQ (uncached.error.status, 401);
    // Still the two fetches from above: neither the 401 for data nor the one for the uncached
    // model reached the service.
    EXPECT_EQ (rig.ServiceRequestCount(), 2u);
}

TEST_F (T3kModelDownload, ALinkedOrForeignCacheFolderIsNotUsed)
{
    rig.SignIn (3600000);
    rig.server.Route ("/a/42.nam", Reply::Json (200, "MODEL-BYTES"));
    const TempFolder elsewhere;
    // Someone else's folder with a model planted under the name we would pick.
    elsewhere.Get().getChildFile ("TONE3000/models").createDirectory();
    ASSERT_TRUE (elsewhere.Get().getChildFile ("TONE3000/models/42-x.nam").replaceWithText ("PLANTED"));
    const auto korrin = cache.Get().getChildFile ("Korrin Audio");
    // The link stands in for the topmost folder below the cache home, so a plain existence check
    // on the full path would find the planted file.
    ASSERT_TRUE (elsewhere.Get().createSymbolicLink (korrin, true));

    const auto linked = File (MakeModel (42, "x"));
    EXPECT_FALSE (linked.ok());
    EXPECT_EQ (linked.error.status, 0);
    EXPECT_EQ (linked.error.message, "Could not write " + korrin.getFullPathName() + "/TONE3000/models/42-x.nam");
    // The planted file is neither handed out nor overwritten, although the server had a good
    // answer ready.
    EXPECT_EQ (elsewhere.Get().getChildFile ("TONE3000/models/42-x.nam").loadFileAsString(), "PLANTED");

    if (::geteuid() != 0)
        return; // only root can hand a folder to another user
    ASSERT_TRUE (korrin.deleteFile());
    ASSERT_TRUE (korrin.createDirectory());
    // Now the folder is a real one, so ownership alone has to cause the refusal.
    ASSERT_EQ (::chown (korrin.getFullPathName().toRawUTF8(), 65534, 65534), 0);
    const auto foreign = File (MakeModel (42, "x"));
    EXPECT_FALSE (foreign.ok());
    EXPECT_TRUE (foreign.error.message.startsWith ("Could not write "));
}

TEST (T3kModelCache, TheCacheRootIsTheUsersOwn)
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const char* old = std::getenv ("XDG_CACHE_HOME");
    // Copied into a string because later changes to the environment may invalidate the pointer
    // from getenv. The optional keeps an unset variable apart from an empty one, so the end of the
    // test can restore either.
    const std::optional<std::string> previous = old != nullptr ? std::optional<std::string> (old) : std::nullopt;
    ::unsetenv ("XDG_CACHE_HOME");
    EXPECT_EQ (userfolders::CacheHome(), home.getChildFile (".cache"));
    ::setenv ("XDG_CACHE_HOME", "relative/cache", 1);
    // A relative path is treated as if the variable were unset.
    EXPECT_EQ (userfolders::CacheHome(), home.getChildFile (".cache"));
    ::setenv ("XDG_CACHE_HOME", "/somewhere/cache", 1);
    EXPECT_EQ (userfolders::CacheHome(), juce::File ("/somewhere/cache"));
    EXPECT_EQ (t3k::modelCacheFolderIn (juce::File ("/somewhere/cache")), juce::File ("/somewhere/cache/Korrin Audio/TONE3000/models"));
    if (previous)
        ::setenv ("XDG_CACHE_HOME", previous->c_str(), 1);
    else
        ::unsetenv ("XDG_CACHE_HOME");
}
