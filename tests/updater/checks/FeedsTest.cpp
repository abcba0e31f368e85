/*
 * Serves small feeds from a loopback server and checks what the firmware reader, the update reader
 * and the background check make of them. The readers fill a record passed in by the caller, so
 * tests preset fields to tell a value that was written from one left alone. ClassifyUpdate turns
 * an update record, the running version and the device firmware into a code: 0 for nothing newer,
 * 1 for a download, 3 for a manual install, 4 when the device firmware is too old. The thread test
 * expects the same codes. Routes are set before the read that needs them.
 */
#include "updater/checks/FirmwareFeed.h"
#include "updater/checks/UpdateFeed.h"

#include "support/LoopbackHttpServer.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
using Reply = LoopbackHttpServer::Reply;

// Also used for plain-text notes, which are accepted although they arrive as text/xml.
Reply Xml (std::string body)
{
    Reply reply;
    reply.headers = { { "Content-Type", "text/xml" } };
    reply.body = std::move (body);
    return reply;
}

// Model 16 matches more than its literal id: 65552 is 65536 + 16, so its low 16 bits are 16 and
// the entry applies as well. The product with id 3 is passed over, and the last entry matches but
// has no VERSION, so it changes nothing.
const char* kFirmwareFeed = R"(<?xml version="1.0"?>
<FEED>
  <PRODUCT modelID="3" name="Other"><VERSION major="9" revision="9"/></PRODUCT>
  <PRODUCT modelID="16" name="Vortane III">
    <VERSION major="28" revision="3" compatibility="1" encrypted="0">
      <FIRMWARE url="https://korrinaudio.example/fw1.zip" isZip="yes">
        <zipAsset name="Main" filename="main.syx" description="first" releaseNotes="n1"/>
      </FIRMWARE>
      <RELEASENOTES url=""/>
      <EOLNOTES url="/eol"/>
      <FACTORYPRESETS url=""/>
    </VERSION>
  </PRODUCT>
  <PRODUCT modelID="65552" name="Vortane III again">
    <VERSION major="28" revision="4" compatibility="t">
      <FIRMWARE url="https://korrinaudio.example/fw2.zip">
        <zipAsset name="Second" filename="second.syx"/>
      </FIRMWARE>
      <RELEASENOTES url="@NOTES@"/>
    </VERSION>
  </PRODUCT>
  <PRODUCT modelID="16" name="No version"/>
</FEED>)";
} // namespace

TEST (FirmwareFeed, EveryEntryOfTheModelAppliesInOrderAndItsAssetsAddUp)
{
    LoopbackHttpServer server;
    std::string feed = kFirmwareFeed;
    // The server's address is known only at run time, so it replaces the 7 characters of the
    // placeholder.
    feed.replace (feed.find ("@NOTES@"), 7, server.Url().toStdString() + "/notes.txt");
    server.Route ("/rss/firmware/firmware.xml", Xml (feed));
    server.Route ("/notes.txt", Xml ("Fixed the <HTML> tag handling."));

    FIRMWARE_INFO info;
    // Preset to true so that the first entry's "0" has something to clear.
    info.encrypted = true;
    ASSERT_TRUE (ReadFirmwareFeed (16, info, 0, server.Url()));
    EXPECT_EQ (info.modelId, 16);
    // The later matching entry overwrites the earlier one. The name of the entry without a VERSION
    // does not get through.
    EXPECT_EQ (info.productName, "Vortane III again");
    EXPECT_EQ (info.version.major, 28);
    EXPECT_EQ (info.version.minor, 4);
    EXPECT_FALSE (info.version.beta);
    EXPECT_TRUE (info.compatibility);
    EXPECT_FALSE (info.encrypted) << "\"0\" cleared it; the second entry without the attribute kept that";
    EXPECT_EQ (info.firmwareUrl, "https://korrinaudio.example/fw2.zip");
    // The first entry said "yes" and the second has no isZip attribute, so a missing isZip means
    // false. This differs from encrypted, which keeps its earlier value.
    EXPECT_FALSE (info.isZip);
    // Assets are appended, one from each matching entry, while the single-valued fields are
    // replaced.
    ASSERT_EQ (info.zipAssets.size(), 2);
    EXPECT_EQ (info.zipAssets[0].filename, "main.syx");
    EXPECT_EQ (info.zipAssets[0].releaseNotes, "n1");
    EXPECT_EQ (info.zipAssets[1].name, "Second");
    EXPECT_EQ (info.releaseNotes, "Fixed the <HTML> tag handling.") << "only a lower-case <html marks a web page";
    EXPECT_TRUE (info.eolNotes.isEmpty()) << "end-of-life notes only with eol";
    EXPECT_FALSE (info.hasFactoryPresets);
    EXPECT_TRUE (info.factoryPresetsUrl.isEmpty());
    EXPECT_EQ (info.factoryPresetsVersion.major, 28) << "set from the first entry's VERSION though its url is empty";
    EXPECT_EQ (info.factoryPresetsVersion.minor, 3);

    const auto requests = server.Requests();
    ASSERT_FALSE (requests.empty());
    EXPECT_EQ (requests[0].method, "GET");
    EXPECT_EQ (requests[0].target, "/rss/firmware/firmware.xml") << "no query";
}

TEST (FirmwareFeed, NotesFallBackForAnEmptyAddressOrAWebPage)
{
    struct CASE
    {
        const char* notesAttr;
        const char* served;
        const char* expected;
    };
    // The four rows are an empty address, a web page, plain text and a 404. The first two get the
    // fallback text, but a failed read gives empty notes, not the fallback.
    const CASE cases[] = {
        { "", "", "No release notes available." },
        { "/page", "<!DOCTYPE x><html><body>hi</body></html>", "No release notes available." },
        { "/page", "Plain notes", "Plain notes" },
        { "/missing", "", "" }, // a notes address that cannot be read leaves the notes empty
    };
    for (const auto& c : cases)
    {
        LoopbackHttpServer server;
        // An empty attribute must stay empty in the feed; joined to the server address it would
        // become a real address and test something else.
        const auto url = juce::String (c.notesAttr).isEmpty() ? juce::String() : server.Url() + c.notesAttr;
        server.Route ("/rss/firmware/firmware.xml",
                      Xml ("<F><PRODUCT modelID=\"16\"><VERSION major=\"1\" eol=\"1\"><RELEASENOTES url=\""
                           + url.toStdString() + "\"/><EOLNOTES url=\"\"/></VERSION></PRODUCT></F>"));
        server.Route ("/page", Xml (c.served));
        server.Route ("/missing", Reply::Json (404, "gone"));
        FIRMWARE_INFO info;
        ASSERT_TRUE (ReadFirmwareFeed (16, info, 0, server.Url())) << c.notesAttr;
        EXPECT_EQ (info.releaseNotes, c.expected) << c.notesAttr << " " << c.served;
        // With eol="1" and an empty address, the end-of-life notes get a fallback text of their
        // own, whatever the release notes did.
        EXPECT_EQ (info.eolNotes, "No notes available.");
    }
}

TEST (FirmwareFeed, NoMatchingEntryOrNoFeedLeavesTheRecordUntouched)
{
    // The matching entry of the first answer has no VERSION, and its VERSION belongs to another
    // model. The last body would be a valid match, so only its status 500 makes the read fail.
    const std::pair<int, std::string> answers[] = {
        { 200, "<F><PRODUCT modelID=\"16\"/><PRODUCT modelID=\"3\"><VERSION major=\"2\"/></PRODUCT></F>" },
        { 200, "<F/>" },
        { 200, "not xml at all" },
        { 200, "" },
        { 500, "<F><PRODUCT modelID=\"16\"><VERSION major=\"2\"/></PRODUCT></F>" },
    };
    for (const auto& [status, body] : answers)
    {
        LoopbackHttpServer server;
        auto reply = Xml (body);
        reply.status = status;
        server.Route ("/rss/firmware/firmware.xml", reply);
        FIRMWARE_INFO info;
        // Preset values that would be lost if the reader reset or partly filled the record before
        // failing.
        info.productName = "kept";
        info.version.major = 7;
        EXPECT_FALSE (ReadFirmwareFeed (16, info, 0, server.Url())) << body;
        EXPECT_EQ (info.productName, "kept");
        EXPECT_EQ (info.version.major, 7);
    }
}

TEST (UpdateFeed, ClassifiesAgainstTheRunningVersionAndTheDeviceFirmware)
{
    struct CASE
    {
        UPDATE_VERSION offered;
        bool compatible;
        UPDATE_VERSION needs, device;
        int expected;
        // Rows that leave this out offer an installer; only the first two set it empty.
        const char* url = "https://l.example/dl/rw.run";
    };
    // The running version is 1.15.7 throughout. An offer of 1.15.7 gives 0 even with an empty
    // address, so the version decides before the address does. Needing firmware 28.3.0 gives 4 on
    // a 28.2.0 device and 1 on a 28.3.0 device, since an equal version is enough. A device major
    // of -1 skips the firmware check. In the last row a minor of -1 becomes the largest unsigned
    // value and so beats 15.
    const CASE cases[] = {
        // issue 115: a feed with only other platforms' installers is a manual install, not a download of "".
        { { 1, 16, 0 }, true, { 0, 0, 0 }, { 28, 2, 0 }, 3, "" },
        { { 1, 15, 7 }, true, { 0, 0, 0 }, { 28, 2, 0 }, 0, "" },
        { { 1, 15, 7 }, true, { 0, 0, 0 }, { -1, 0, 0 }, 0 },
        { { 1, 16, 0 }, true, { 0, 0, 0 }, { 28, 2, 0 }, 1 },
        { { 2, 0, 0 }, false, { 0, 0, 0 }, { 28, 2, 0 }, 3 },
        { { 1, 16, 0 }, true, { 28, 3, 0 }, { 28, 2, 0 }, 4 },
        { { 1, 16, 0 }, true, { 28, 3, 0 }, { 28, 3, 0 }, 1 },
        { { 1, 16, 0 }, true, { 28, 3, 0 }, { -1, 0, 0 }, 1 },
        { { 1, 15, 6 }, true, { 0, 0, 0 }, { -1, 0, 0 }, 0 },
        { { 1, -1, 0 }, true, { 0, 0, 0 }, { -1, 0, 0 }, 1 }, // numbers compare unsigned
    };
    for (const auto& c : cases)
    {
        UPDATE_PROPERTIES p;
        std::tie (p.major, p.minor, p.revision) = std::tuple (c.offered[0], c.offered[1], c.offered[2]);
        std::tie (p.firmwareMajor, p.firmwareMinor, p.firmwareRevision) = std::tuple (c.needs[0], c.needs[1], c.needs[2]);
        p.compatibility = c.compatible;
        p.url = c.url;
        EXPECT_EQ (UpdateFeed::ClassifyUpdate (p, { 1, 15, 7 }, c.device), c.expected)
            << c.offered[0] << "." << c.offered[1] << "." << c.offered[2] << " device " << c.device[0];
    }
}

TEST (UpdateFeed, FeedUrlsFollowTheProductAndTheHostSetting)
{
    // Starts with a known address to show that a refused GetFeedUrl does not write to its
    // argument.
    juce::URL url ("https://unchanged.example/");
    for (const int product : { 0, 7, -1 })
    {
        EXPECT_FALSE (UpdateFeed (product, "https://h.example").GetFeedUrl (url)) << product;
        UPDATE_PROPERTIES p;
        EXPECT_FALSE (UpdateFeed (product, "https://h.example").ReadUpdateFeed ({}, p));
    }
    EXPECT_EQ (url.toString (true), "https://unchanged.example/");
    // The host's trailing slash does not end up doubled in the path.
    ASSERT_TRUE (UpdateFeed (2, "https://h.example/").GetFeedUrl (url));
    EXPECT_EQ (url.toString (true), "https://h.example/rss/qolvantiswebrk/Rigwright/rigwright.xml");
    // An empty host setting falls back to the default host.
    ASSERT_TRUE (Vort3UpdateFeed ("").GetFeedUrl (url));
    EXPECT_EQ (url.toString (true), "https://korrinaudio.example/rss/qolvantiswebrk/Rigwright-III/rigwright-iii.xml");
}

TEST (UpdateFeed, ReadsTheLinuxInstallerItsDigestNotesAndFirmwareNeed)
{
    LoopbackHttpServer server;
    server.Route ("/rss/qolvantiswebrk/Rigwright-III/rigwright-iii.xml",
                  Xml ("<U><VERSION major=\"1\" minor=\"16\" revision=\"2\" compatibility=\"Y\" eol=\"0\">"
                       "<URL mac=\"https://m.example/a.dmg\" macExtension=\".dmg\" linux=\"https://l.example/dl/rw.run\""
                       " linuxExtension=\".run\" linuxSha256=\" ABCDEF \"/></VERSION>"
                       "<RELEASENOTES url=\"" + server.Url().toStdString() + "/notes\"/><EOLNOTES url=\"/x\"/>"
                       "<FIRMWARE major=\"28\" minor=\"3\" revision=\"1\"/></U>"));
    server.Route ("/notes", Xml ("What's new"));
    UPDATE_PROPERTIES p;
    // Preset to true because the feed has no encrypted attribute, so a reader that reset the flag
    // would show.
    p.encrypted = true;
    ASSERT_TRUE (Vort3UpdateFeed (server.Url()).ReadUpdateFeed ({}, p));
    EXPECT_EQ (std::tuple (p.major, p.minor, p.revision), std::tuple (1, 16, 2));
    EXPECT_TRUE (p.compatibility);
    EXPECT_TRUE (p.encrypted) << "no attribute keeps the default";
    EXPECT_EQ (p.url, "https://l.example/dl/rw.run") << "never another system's installer";
    EXPECT_EQ (p.extension, ".run");
    // The digest is trimmed and lower-cased: " ABCDEF " becomes "abcdef".
    EXPECT_EQ (p.sha256, "abcdef");
    EXPECT_EQ (p.releaseNotes, "What's new");
    // eol="0" leaves these empty even though the feed names an address for them.
    EXPECT_TRUE (p.eolNotes.isEmpty());
    EXPECT_EQ (std::tuple (p.firmwareMajor, p.firmwareMinor, p.firmwareRevision), std::tuple (28, 3, 1));

    // A feed without any of it still counts as read.
    server.Route ("/rss/qolvantiswebrk/Rigwright-III/rigwright-iii.xml", Xml ("<U/>"));
    UPDATE_PROPERTIES empty;
    EXPECT_TRUE (Vort3UpdateFeed (server.Url()).ReadUpdateFeed ({}, empty));
    // An untouched record offers nothing above 1.15.7, so an empty feed ends as no update, not as
    // an error.
    EXPECT_EQ (UpdateFeed::ClassifyUpdate (empty, { 1, 15, 7 }, { -1, 0, 0 }), 0);
}

TEST (AutoUpdateThread, ChecksInTheBackgroundAndRefusesASecondStart)
{
    LoopbackHttpServer server;
    auto held = Xml ("<U><VERSION major=\"1\" minor=\"16\" compatibility=\"1\"><URL linux=\"https://l.example/rw.run\"/>"
                     "</VERSION></U>");
    // Holding the reply keeps the check running while the next lines look at it. An immediate
    // answer could finish the thread first, and the refusals below would then depend on timing.
    held.holdBeforeHead = true;
    server.Route ("/rss/qolvantiswebrk/Rigwright-III/rigwright-iii.xml", held);

    Vort3AutoUpdateThread thread;
    ASSERT_TRUE (thread.StartCheck (0, server.Url(), { 1, 15, 7 }, { -1, 0, 0 }, {}));
    int result = -5;
    // The refused call passes 9.0.0 as the running version. Had it replaced the first check's
    // 1.15.7, the offered 1.16 would not be newer and the result would be 0 instead of 1.
    EXPECT_FALSE (thread.StartCheck (0, server.Url(), { 9, 0, 0 }, { -1, 0, 0 }, {}));
    EXPECT_FALSE (thread.GetResult (result)) << "no answer while it runs";
    server.ReleaseHeld();
    // GetResult returns false until the check has finished, so polling it both waits and fetches
    // the code.
    ASSERT_TRUE (WaitFor ([&] { return thread.GetResult (result); }, 30000));
    EXPECT_EQ (result, 1);
    UPDATE_PROPERTIES info;
    ASSERT_TRUE (thread.GetUpdateInfo (info));
    EXPECT_EQ (info.minor, 16);

    // Deleting a thread in the middle of a read aborts the read instead of waiting it out.
    server.HoldAgain();
    auto second = std::make_unique<Vort3AutoUpdateThread>();
    ASSERT_TRUE (second->StartCheck (0, server.Url(), { 1, 15, 7 }, { -1, 0, 0 }, {}));
    // Waits until the server holds the request, so that the deletion meets a read in progress and
    // not a thread that has yet to connect.
    ASSERT_TRUE (WaitFor ([&] { return server.HeldCount() == 1; }, 30000));
    // The held reply is not released before this, so the destructor cannot count on an answer to
    // end the read.
    second.reset();
    SUCCEED();
}
