/*
 * Checks how the view lists Tone Packs, loads one into the session and fetches suggestions, with a
 * loopback server answering for the service. A test scripts its replies in the rig's catalogue,
 * makes a call on the view, runs the message loop until the answer is in, and then compares the
 * session with the requests the server saw. Replies have to be scripted before the request leaves,
 * and results may be read only after the dispatching. Some replies are held at the server and
 * released later, which lets a test decide the order in which answers land.
 */
#include "capture/kit/FormattedText.h"
#include "capture/kit/Placeholders.h"
#include "support/CapturePacksRig.h"
#include "support/OffscreenRendering.h"
#include "t3k/DisplayTexts.h"

#include <gtest/gtest.h>

namespace
{
using Reply = LoopbackHttpServer::Reply;
using Catalogue = PackCatalogue;

// The JSON is joined from plain strings without escaping, so a name must not contain quotes or
// backslashes. The tone_id is 7 whichever pack the model is scripted for.
std::string Model (int id, const std::string& name)
{
    return "{\"id\": " + std::to_string (id) + ", \"tone_id\": 7, \"name\": \"" + name
           + "\", \"model_url\": \"https://models.invalid/" + std::to_string (id) + ".nam\"}";
}

/** Tone 7 in full: details, two images, makes and tags, three captures. */
void ScriptFullPack (PackCatalogue& catalogue, int id = 7, const std::string& gear = "amp-cab")
{
    // The model ids come as 30, 10, 20, neither rising nor falling, so a session that sorted them
    // by id would be caught. Two images are given to show which one becomes the photo.
    catalogue.Pack (id,
                    Reply::Json (200, Catalogue::Tone (id, "Plexi " + std::to_string (id), gear, "nam",
                                                       "\"description\": \"Four settings\", \"url\": \"https://www.example.invalid/t/"
                                                           + std::to_string (id)
                                                           + "\", \"images\": [\"https://img.invalid/a.png\", "
                                                             "\"https://img.invalid/b.png\"], \"links\": [\"https://a.invalid\"], "
                                                             "\"is_public\": true, \"makes\": [{\"id\": 1, \"name\": \"Marshall\"}, "
                                                             "{\"id\": 2, \"name\": \"Plexi\"}], \"tags\": [{\"id\": 3, \"name\": "
                                                             "\"crunch\"}, {\"id\": 4, \"name\": \"rock\"}]")),
                    { Model (30, "Clean"), Model (10, "Edge"), Model (20, "Lead") });
}

/** A session with new-pack details typed, a row recorded and the settings applied. */
void TypeNewPack (ncu::SESSION& s)
{
    // Activity 1 is adding to an existing pack and 0 is making a new one. The details below are
    // nevertheless those of a new pack, which is what a load has to put aside.
    s.activity = 1;
    s.settingsApplied = true;
    s.make = "Fender";
    s.model = "Twin";
    s.title = "My Twin";
    s.titleSet = true;
    s.makes = { "Fender Twin" };
    s.makesEdited = true;
    s.tags = { "clean" };
    s.description = "Typed";
    s.links = { "https://mine.invalid" };
    s.tonesToLink = { { 99, "Linked" } };
    // Used as a path to compare; the tests do not need the file to exist.
    s.photoFile = juce::File ("/tmp/photo.png");
    s.isPublic = true;
    s.withPedal = true;
    // Relies on a new session starting with a row already in its list.
    s.captures[0].status = ncu::kNotTrained;
    s.captures[0].name = "Row A";
}
} // namespace

TEST (NamCaptureViewPacks, SignedOutTheChoiceAsksToSignInAndSendsNothing)
{
    // The argument leaves the rig signed out; the other tests use the default, which is signed in.
    CapturePacksRig rig (false);
    rig.view->ChooseTonePack();
    ASSERT_EQ (rig.view->GetDialogCount(), 1);
    auto& dialog = *rig.view->GetTopDialog();
    EXPECT_EQ (dialog.GetTitle(), "SIGN IN");
    ASSERT_EQ (dialog.GetButtonCount(), 2);
    EXPECT_EQ (dialog.GetButton (0)->getButtonText(), "Cancel");
    EXPECT_EQ (dialog.GetButton (1)->getButtonText(), "Sign in");
    auto* text = dynamic_cast<ncu::FormattedText*> (dialog.GetBody());
    ASSERT_NE (text, nullptr);
    EXPECT_TRUE (text->GetText().contains ("You must be signed in to TONE3000 to add captures to an existing Tone Pack."));
    dialog.PressDefault();
    EXPECT_EQ (rig.view->GetDialogCount(), 0);
    // Checked after the dialog has closed, so it covers the button press as well as the opening.
    EXPECT_TRUE (rig.RequestsTo ("/api/v1/tones/created").empty());
}

TEST (NamCaptureViewPacks, ThePickerListsTheFirst25OfTheAccountsNamPacks)
{
    CapturePacksRig rig;
    // Four tones are served and two are listed: the second is an impulse response and the third a
    // full rig, and both are left out. Fuzz therefore moves up from fourth place to index 1.
    rig.catalogue.Created ("", Catalogue::Page ({ Catalogue::Tone (1, "Plexi", "amp", "nam", "\"models_count\": 1"),
                                                  Catalogue::Tone (2, "Cab IR", "amp", "ir"),
                                                  Catalogue::Tone (3, "Rig", "full-rig"),
                                                  Catalogue::Tone (4, "Fuzz", "pedal", "nam",
                                                                   "\"created_at\": \"2024-03-05T10:00:00Z\"") }));
    auto* picker = rig.OpenPicker();
    ASSERT_NE (picker, nullptr);
    auto& dialog = *rig.view->GetTopDialog();
    EXPECT_EQ (dialog.GetTitle(), "CHOOSE TONE PACK");
    EXPECT_EQ (dialog.GetBodyHeight(), 404);
    EXPECT_EQ (dialog.GetCardBounds().getWidth(), 860);
    ASSERT_EQ (dialog.GetButtonCount(), 1);
    EXPECT_EQ (dialog.GetButton (0)->getButtonText(), "Cancel");
    // The card's width less 28 pixels on each side: 860 - 56 = 804.
    EXPECT_EQ (picker->getWidth(), 804);

    const auto requests = rig.RequestsTo ("/api/v1/tones/created");
    ASSERT_EQ (requests.size(), 1u);
    // With an empty search box the request carries no query parameter at all.
    EXPECT_EQ (requests[0].target, "/api/v1/tones/created?page=1&page_size=25");
    ASSERT_EQ (picker->GetPacks().size(), 2);
    EXPECT_EQ (picker->GetPacks()[0].title, "Plexi");
    EXPECT_EQ (picker->GetPacks()[1].date, "Mar 05, 2024");

    // Choosing closes the dialog before the pack is asked for.
    ScriptFullPack (rig.catalogue, 4, "pedal");
    // A pack's answer is dropped when the session is set to make a new pack, so the activity has
    // to be 1 for the choice to take effect.
    rig.view->GetSession().activity = 1;
    picker->onChoose (picker->GetPacks()[1]);
    // No messages are dispatched between the choice and this check, so the dialog must close
    // within the call itself.
    EXPECT_EQ (rig.view->GetDialogCount(), 0);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetPendingPackLoads() == 0; }));
    EXPECT_EQ (rig.view->GetSession().existingToneId, 4);
    // The pack's gear is a pedal, which makes the capture type 1.
    EXPECT_EQ (rig.view->GetSession().captureKind, 1);
}

TEST (NamCaptureViewPacks, AFailedListingShowsItsErrorInTheList)
{
    CapturePacksRig rig;
    // The first listing is answered with a server error; the picker stays open and reports it
    // where its rows would be.
    rig.catalogue.Created ("", Reply::Json (500, "{\"error\": \"boom\"}"));
    auto* picker = rig.OpenPicker();
    ASSERT_NE (picker, nullptr);
    EXPECT_TRUE (picker->GetPacks().isEmpty());
    EXPECT_TRUE (picker->GetStatus().startsWith ("Loading your Tone Packs failed (HTTP 500)")) << picker->GetStatus();
}

TEST (NamCaptureViewPacks, TypingSearchesOnceAndAnOlderSearchLandingLastIsIgnored)
{
    CapturePacksRig rig;
    auto* picker = rig.OpenPicker();
    ASSERT_NE (picker, nullptr);

    // The reply is scripted for the text without its trailing space, so the search has to trim
    // what was typed to find it.
    rig.catalogue.Created ("ab c", Catalogue::Page ({ Catalogue::Tone (5, "Ab C", "amp") }));
    // Five key presses arrive in a row and must end in a single search. Each KeyPress carries just
    // its character, with no key code or modifiers.
    for (auto c : juce::String ("ab c "))
        picker->GetSearch().keyPressed (juce::KeyPress (0, {}, c));
    ASSERT_TRUE (DispatchUntil ([&] { return picker->GetPacks().size() == 1; }));
    auto searches = rig.RequestsTo ("/api/v1/tones/created");
    ASSERT_EQ (searches.size(), 2u) << "the first load and one search";
    EXPECT_EQ (Catalogue::QueryValue (searches[1], "query"), "ab c");

    // The older search is held at the server and has one result where the newer has two, so the
    // size of the list tells which one was applied.
    rig.catalogue.Created ("old", Catalogue::Held (Catalogue::Page ({ Catalogue::Tone (6, "Old", "amp") })));
    rig.catalogue.Created ("new", Catalogue::Page ({ Catalogue::Tone (7, "New", "amp"), Catalogue::Tone (8, "Newer", "amp") }));
    picker->GetSearch().setText ("old", false);
    picker->Load();
    // The older request must have reached the server before the newer one is sent, or the order
    // under test would be left to chance.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.web.server.HeldCount() == 1; }));
    picker->GetSearch().setText ("new", false);
    picker->Load();
    ASSERT_TRUE (DispatchUntil ([&] { return picker->GetPacks().size() == 2; }));
    // Now the older answer lands last. Waiting for no pending loads makes sure it was handled, and
    // not merely still on its way, before the list is checked again.
    rig.web.server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] { return picker->GetPendingLoads() == 0; }));
    ASSERT_EQ (picker->GetPacks().size(), 2);
    EXPECT_EQ (picker->GetPacks()[0].title, "New");
}

// Every session field the pack fills, from the tone and its models; what it leaves alone.
TEST (NamCaptureViewPacks, APackFillsTheSessionFromItsToneAndModels)
{
    CapturePacksRig rig;
    ScriptFullPack (rig.catalogue);
    auto& s = rig.view->GetSession();
    // Every field is filled with something different from the pack's values, so a field the load
    // forgets to set shows up below.
    TypeNewPack (s);
    s.trainedMovedToPack = true;
    ASSERT_TRUE (rig.UsePack (7));

    // The pack is asked for with an architecture filter in the address.
    EXPECT_EQ (rig.RequestsTo ("/api/v1/tones/7").at (0).target, "/api/v1/tones/7?architecture=2");
    EXPECT_EQ (s.activity, 1);
    EXPECT_EQ (s.existingToneId, 7);
    // The session had no pack before, so pack 7 counts as a different one and the delivered mark
    // is cleared.
    EXPECT_FALSE (s.trainedMovedToPack) << "delivered to another pack";
    EXPECT_EQ (s.loadedTitle, "Plexi 7");
    EXPECT_EQ (s.loadedGear, "amp-cab");
    // The saved fields and the editable ones start out equal after a load.
    EXPECT_EQ (s.savedTitle, "Plexi 7");
    EXPECT_EQ (s.savedDescription, "Four settings");
    EXPECT_EQ (s.savedMakes, juce::StringArray ({ "Marshall", "Plexi" }));
    EXPECT_EQ (s.savedTags, juce::StringArray ({ "crunch", "rock" }));
    EXPECT_EQ (s.savedLinks, juce::StringArray ({ "https://a.invalid" }));
    EXPECT_TRUE (s.savedIsPublic);
    EXPECT_EQ (s.title, "Plexi 7");
    EXPECT_TRUE (s.titleSet);
    EXPECT_EQ (s.makes, s.savedMakes);
    // The makes now come from the pack, so the mark left by typing them must go.
    EXPECT_FALSE (s.makesEdited);
    EXPECT_EQ (s.tags, s.savedTags);
    EXPECT_EQ (s.description, "Four settings");
    EXPECT_EQ (s.links, s.savedLinks);
    EXPECT_TRUE (s.isPublic);
    // The tones to link and the local photo belonged to the new pack's details and must not follow
    // into this one.
    EXPECT_TRUE (s.tonesToLink.empty());
    EXPECT_EQ (s.photoFile, juce::File());
    EXPECT_TRUE (s.hasRemotePhoto);
    // Of the pack's two images the first is taken.
    EXPECT_EQ (s.remotePhotoUrl, "https://img.invalid/a.png");
    EXPECT_EQ (s.createdTonePageUrl, "https://www.example.invalid/t/7");
    EXPECT_FALSE (s.photoRemoved);
    ASSERT_EQ (s.existing.size(), 3u);
    // The order of the reply, which must be kept as it came.
    const std::pair<int, const char*> order[] = { { 30, "Clean" }, { 10, "Edge" }, { 20, "Lead" } };
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ (s.existing[i].modelId, order[i].first);
        EXPECT_EQ (s.existing[i].name, order[i].second);
        EXPECT_EQ (s.existing[i].modelUrl, "https://models.invalid/" + juce::String (order[i].first) + ".nam");
        // The scripted models carry no ESR, so each capture starts at -1.0.
        EXPECT_DOUBLE_EQ (s.existing[i].esr, -1.0);
        EXPECT_TRUE (s.existing[i].newName.isEmpty());
        EXPECT_FALSE (s.existing[i].removed);
    }
    EXPECT_EQ (s.captureKind, 0);
    // The gear "amp-cab" gives type 0 with the cab on, and the pedal switched on beforehand is
    // switched off.
    EXPECT_TRUE (s.withCab);
    EXPECT_FALSE (s.withPedal);
    EXPECT_FALSE (s.settingsApplied) << "the settings go on again for this pack";
    // The rows, Make and Model are the session's own.
    EXPECT_EQ (s.make, "Fender");
    ASSERT_EQ (s.captures.size(), 1u);
    EXPECT_EQ (s.captures[0].name, "Row A");
    EXPECT_EQ (s.captures[0].status, ncu::kNotTrained);
    // The captures' ESRs are asked for that pack.
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.RequestsTo ("/api/v1/trainings").empty(); }));
    // This request goes out by itself after the load, which is why it is waited for and not read
    // at once.
    EXPECT_EQ (Catalogue::QueryValue (rig.RequestsTo ("/api/v1/trainings")[0], "tone_id"), "7");

    // The new pack's details went aside once; a second pack does not overwrite them.
    ScriptFullPack (rig.catalogue, 8, "pedal");
    ASSERT_TRUE (rig.UsePack (8));
    EXPECT_EQ (s.existingToneId, 8);
    // Had the second load saved the session again, the draft would now hold the first pack's
    // title, "Plexi 7", in place of "My Twin".
    const auto& draft = rig.view->GetNewPackDraft();
    EXPECT_TRUE (draft.valid);
    EXPECT_EQ (draft.title, "My Twin");
    EXPECT_TRUE (draft.titleSet);
    EXPECT_EQ (draft.makes, juce::StringArray ({ "Fender Twin" }));
    EXPECT_TRUE (draft.makesEdited);
    EXPECT_EQ (draft.tags, juce::StringArray ({ "clean" }));
    EXPECT_EQ (draft.description, "Typed");
    EXPECT_EQ (draft.links, juce::StringArray ({ "https://mine.invalid" }));
    ASSERT_EQ (draft.tonesToLink.size(), 1u);
    EXPECT_EQ (draft.tonesToLink[0].toneId, 99);
    EXPECT_EQ (draft.photoFile, juce::File ("/tmp/photo.png"));
    EXPECT_TRUE (draft.isPublic);
}

TEST (NamCaptureViewPacks, TheGearGivesTheCaptureTypeAndDeliveredStaysOnlyForTheSamePack)
{
    // One row for each gear: the amp types share type 0 and differ only in the cab, and the others
    // have a type of their own without a cab.
    const struct
    {
        const char* gear;
        int kind;
        bool withCab;
    } gears[] = { { "amp", 0, false }, { "amp-cab", 0, true }, { "pedal", 1, false }, { "outboard", 2, false },
                  { "experimental", 3, false } };
    for (const auto& g : gears)
    {
        SCOPED_TRACE (g.gear);
        CapturePacksRig rig;
        ScriptFullPack (rig.catalogue, 7, g.gear);
        auto& s = rig.view->GetSession();
        s.activity = 1;
        // Switched on beforehand, so finding it off proves that the load cleared it.
        s.withPedal = true;
        ASSERT_TRUE (rig.UsePack (7));
        EXPECT_EQ (s.captureKind, g.kind);
        EXPECT_EQ (s.withCab, g.withCab);
        EXPECT_FALSE (s.withPedal);

        // Set by hand while pack 7 is already in the session. Loading pack 7 again must keep the
        // mark, where a different pack would clear it.
        s.trainedMovedToPack = true;
        ASSERT_TRUE (rig.UsePack (7));
        EXPECT_TRUE (s.trainedMovedToPack) << "the same pack again";
    }
}

TEST (NamCaptureViewPacks, AFailedLoadSaysSoEscapedAndLeavesTheSessionAlone)
{
    CapturePacksRig rig;
    // The error text is full of markup: asterisks, a link and a name in braces. It must be shown
    // as written and not be formatted.
    rig.catalogue.Pack (7, Reply::Json (500, "{\"error\": \"*down* [here](x) {device}\"}"));
    auto& s = rig.view->GetSession();
    TypeNewPack (s);
    // A copy, because s refers to the live session and would change along with it.
    const ncu::SESSION before = s;
    // True here means that the load has finished, not that it succeeded.
    ASSERT_TRUE (rig.UsePack (7));

    ASSERT_EQ (rig.view->GetDialogCount(), 1);
    auto& notice = *rig.view->GetTopDialog();
    EXPECT_EQ (notice.GetTitle(), "CHOOSE TONE PACK");
    auto* text = dynamic_cast<ncu::FormattedText*> (notice.GetBody());
    ASSERT_NE (text, nullptr);
    // The expected wording is built with the same describeError call and the same escaping, so the
    // test follows changes to the general error text.
    const auto error = t3k::describeError ({ 500, "*down* [here](x) {device}", {} }, "Loading the Tone Pack");
    EXPECT_TRUE (text->GetText().contains (ncu::EscapeMarkup (error))) << text->GetText();
    EXPECT_EQ (s.existingToneId, 0);
    EXPECT_EQ (s.title, before.title);
    EXPECT_EQ (s.makes, before.makes);
    EXPECT_TRUE (s.settingsApplied);
    EXPECT_EQ (s.captures[0].name, "Row A");
    // The typed details are put aside only when a pack is really applied; a failure leaves them in
    // the session and the draft empty.
    EXPECT_FALSE (rig.view->GetNewPackDraft().valid);
}

// Issue 99: the answer that came last won, whichever request was newest.
TEST (NamCaptureViewPacks, OnlyTheNewestPackRequestIsApplied)
{
    const struct
    {
        const char* name;
        std::function<void (CapturePacksRig&)> meanwhile;
        // The pack the session must end up with, where 0 means that none was applied.
        int expectedTone;
    } cases[] = {
        { "a second pack", [] (CapturePacksRig& rig) { rig.view->UsePack (8); }, 8 },
        { "the load given up (Start New, leaving the pack)", [] (CapturePacksRig& rig) { rig.view->CancelPackLoad(); }, 0 },
        { "Setup turned back to a new pack", [] (CapturePacksRig& rig) { rig.view->GetSession().activity = 0; }, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        CapturePacksRig rig;
        ScriptFullPack (rig.catalogue, 7);
        ScriptFullPack (rig.catalogue, 8, "pedal");
        // Keeps back the whole answer for pack 7, so what happens meanwhile is sure to come before
        // it.
        rig.catalogue.tones["7"].holdBeforeHead = true;
        rig.view->GetSession().activity = 1;
        // The view's own call returns at once; the rig's UsePack would wait for the load and never
        // see the held answer.
        rig.view->UsePack (7);
        ASSERT_TRUE (DispatchUntil ([&] { return rig.web.server.HeldCount() == 1; }));
        c.meanwhile (rig);
        // Pack 8 is not held, so the count falls from 2 to 1 when it is done while pack 7 still
        // waits. The other cases start no second load.
        if (c.expectedTone != 0)
        {
            ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetPendingPackLoads() == 1; }));
        }
        rig.web.server.ReleaseHeld();
        ASSERT_TRUE (DispatchUntil ([&] { return rig.view->GetPendingPackLoads() == 0; }));
        EXPECT_EQ (rig.view->GetSession().existingToneId, c.expectedTone);
        // An answer that is dropped must not raise a notice either.
        EXPECT_EQ (rig.view->GetDialogCount(), 0);
    }
}

TEST (NamCaptureViewPacks, SuggestionsAskOnePageAndKeepTheServicesOrder)
{
    CapturePacksRig rig;
    // Builds one page of id and name entries, the shape used here for both makes and tags.
    const auto taxonomy = [] (const std::vector<std::pair<int, std::string>>& entries) {
        std::vector<std::string> items;
        for (const auto& [id, name] : entries)
            items.push_back ("{\"id\": " + std::to_string (id) + ", \"name\": \"" + name + "\"}");
        return Catalogue::Page (items);
    };
    // The ids are out of order and Fender appears twice, so sorting the answer or removing
    // duplicates would show.
    rig.catalogue.Makes ("fen", taxonomy ({ { 5, "Fender" }, { 2, "Fender Custom" }, { 9, "Fender" } }));
    rig.catalogue.Tags ("cr", taxonomy ({ { 3, "crunch" }, { 1, "crisp" } }));
    // An impulse response and a full rig, which the picker leaves out, are kept as suggestions.
    rig.catalogue.Created ("tw", Catalogue::Page ({ Catalogue::Tone (4, "Twin IR", "cab", "ir"),
                                                    Catalogue::Tone (6, "Twin rig", "full-rig") }));
    rig.catalogue.Makes ("Fender Tw", taxonomy ({ { 5, "Fender" }, { 8, "Two-Rock" } }));

    using SUGGEST = ncu::TonePackPage::SUGGEST;
    const struct
    {
        // A plain int, so that the last case can pass 7, which is none of the named kinds; it is
        // answered like a request for makes.
        int kind;
        const char* text;
        const char* target;
        std::vector<std::pair<juce::String, int>> answer;
    } cases[] = {
        { SUGGEST::MAKES, "fen", "/api/v1/makes?page=1&page_size=16&query=fen&sort=tones",
          { { "Fender", 5 }, { "Fender Custom", 2 }, { "Fender", 9 } } },
        { SUGGEST::TAGS, "cr", "/api/v1/tags?page=1&page_size=16&query=cr&sort=tones", { { "crunch", 3 }, { "crisp", 1 } } },
        { SUGGEST::TONES, "tw", "/api/v1/tones/created?page=1&page_size=25&query=tw", { { "Twin IR", 4 }, { "Twin rig", 6 } } },
        { 7, "fen", "/api/v1/makes?page=1&page_size=16&query=fen&sort=tones",
          { { "Fender", 5 }, { "Fender Custom", 2 }, { "Fender", 9 } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        const auto path = juce::String (c.target).upToFirstOccurrenceOf ("?", false, false).toStdString();
        // The count before the call matters because the first and last cases ask for the same
        // address and the rig keeps every request.
        const auto sent = rig.RequestsTo (path).size();
        // An optional tells an answer that has not come yet from one that came back empty.
        std::optional<juce::Array<ncu::TonePackPage::SUGGESTION>> got;
        rig.view->SuggestTonePack ((SUGGEST) c.kind, c.text, [&] (const auto& s) { got = s; });
        ASSERT_TRUE (DispatchUntil ([&] { return got.has_value(); }));
        const auto requests = rig.RequestsTo (path);
        // One more request than before means that a single page was asked for.
        ASSERT_EQ (requests.size(), sent + 1);
        EXPECT_EQ (requests.back().target, c.target);
        ASSERT_EQ ((size_t) got->size(), c.answer.size());
        for (int i = 0; i < got->size(); ++i)
        {
            EXPECT_EQ ((*got)[i].text, c.answer[(size_t) i].first);
            EXPECT_EQ ((*got)[i].id, c.answer[(size_t) i].second);
        }
    }

    std::optional<juce::StringArray> models;
    rig.view->SuggestModels ("Fender Tw", [&] (const juce::StringArray& names) { models = names; });
    ASSERT_TRUE (DispatchUntil ([&] { return models.has_value(); }));
    // Models are looked up among the makes, but with a page of 25 instead of 16, and the space in
    // the text is sent as %20.
    EXPECT_EQ (rig.RequestsTo ("/api/v1/makes").back().target, "/api/v1/makes?page=1&page_size=25&query=Fender%20Tw&sort=tones");
    // The callback for models gets the names alone, without their ids.
    EXPECT_EQ (*models, juce::StringArray ({ "Fender", "Two-Rock" }));
}

TEST (NamCaptureViewPacks, SuggestionsOfAnUnreachableServiceAreEmpty)
{
    CapturePacksRig rig;
    // A client made while the service's address has nobody listening.
    rig.web.client->removeChangeListener (&rig.web.changes);
    // The listener is taken off first, since the client it was registered with is destroyed here.
    rig.web.client.reset();
    {
        // The server lives just for this block. Its address is noted while it runs, and once it is
        // destroyed nothing answers there.
        const LoopbackHttpServer gone;
        rig.web.service.baseUrl = gone.Url() + "/";
    }
    rig.web.client = std::make_unique<t3k::Client>();
    // Signed in again with the new client, so that the empty answers come from the dead address
    // and not from a missing sign-in.
    rig.web.SignIn (3600000);

    int answered = 0;
    bool anyFilled = false;
    // Covers the kinds 0, 1 and 2; together with the models below that makes the four answers
    // waited for.
    for (int kind = 0; kind < 3; ++kind)
        rig.view->SuggestTonePack ((ncu::TonePackPage::SUGGEST) kind, "fen", [&] (const auto& s) {
            ++answered;
            anyFilled = anyFilled || ! s.isEmpty();
        });
    rig.view->SuggestModels ("Fender Tw", [&] (const juce::StringArray& names) {
        ++answered;
        anyFilled = anyFilled || ! names.isEmpty();
    });
    // A failed request still has to call back, with an empty list, or the field that asked would
    // go on waiting.
    ASSERT_TRUE (DispatchUntil ([&] { return answered == 4; }));
    EXPECT_FALSE (anyFilled);
    EXPECT_EQ (rig.view->GetDialogCount(), 0) << "nothing is shown";
}

TEST (NamCaptureViewPacks, AnAnswerAfterTheViewIsGoneIsDropped)
{
    CapturePacksRig rig;
    // Held, so that the view can be destroyed while the answer is outstanding.
    rig.catalogue.Makes ("fen", Catalogue::Held (Catalogue::Page ({ "{\"id\": 5, \"name\": \"Fender\"}" })));
    bool called = false;
    // The callback takes a copy of this pointer, so the number lives for as long as the callback
    // or this test holds it.
    auto witness = std::make_shared<int> (0);
    rig.view->SuggestTonePack (ncu::TonePackPage::MAKES, "fen", [&called, witness] (const auto&) { called = true; });
    ASSERT_TRUE (DispatchUntil ([&] { return rig.web.server.HeldCount() == 1; }));
    // The request has reached the server by now, so the view goes away with its answer still to
    // come.
    rig.view.reset();
    const std::weak_ptr<int> watch = witness;
    // Gives up the test's own hold; with it in place the watch could never expire and the wait
    // below would time out.
    witness.reset();
    rig.web.server.ReleaseHeld();
    // The reply was delivered and thrown away once nothing holds the callback any more.
    ASSERT_TRUE (DispatchUntil ([&] { return watch.expired(); }));
    EXPECT_FALSE (called);
}

// Off-screen, the picker as the view shows it: the card centred below the header with the
// search box and rows; the picture goes to the temporary folder to be looked at.
TEST (NamCaptureViewPacks, ThePickerSitsInItsCardBelowTheHeader)
{
    CapturePacksRig rig;
    rig.catalogue.Created ("", Catalogue::Page ({ Catalogue::Tone (1, "Plexi", "amp", "nam", "\"models_count\": 1"),
                                                  Catalogue::Tone (2, "Twin", "amp-cab", "nam", "\"is_public\": false") }));
    auto* picker = rig.OpenPicker();
    ASSERT_NE (picker, nullptr);
    const auto image = lfrender::Render (*rig.view);
    const auto out = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("pack-picker-view.png");
    // juce::FileOutputStream appends to a file that exists, so an older picture is deleted first.
    out.deleteFile();
    // A picture that cannot be written is skipped without failing the test, because the checks
    // below read the image in memory.
    if (juce::FileOutputStream stream (out); stream.openedOk())
        juce::PNGImageFormat().writeImageToStream (image, stream);

    const auto card = rig.view->GetTopDialog()->GetCardBounds();
    EXPECT_EQ (card.getWidth(), 860);
    EXPECT_EQ (card.getCentreX(), 640);
    // The area below the header starts at 118 and is 814 high, so the centre is 118 + 407 = 525,
    // give or take one for rounding.
    EXPECT_NEAR (card.getCentreY(), 118 + 814 / 2, 1);
    // Going through screen positions turns the list's place, deep inside the dialog, into the
    // view's own coordinates, which are those of the image.
    const auto list = picker->GetList().getScreenBounds().translated (-rig.view->getScreenX(), -rig.view->getScreenY());
    EXPECT_TRUE (card.contains (list.getTopLeft()));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (list.getX() + 400, list.getY() + 65), juce::Colour (0xff333333)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (list.getX() + 14, list.getY() + 12), juce::Colour (0xff3a3a3e)));
}

TEST (NamCaptureViewPacks, TheChooseATonePackNoticeOpensThePicker)
{
    CapturePacksRig rig;
    // Set to add to an existing pack with none chosen yet, which is what stops the way to the
    // Capture tab.
    rig.view->GetSession().activity = 1;
    rig.view->RequestTab (NamCaptureView::CAPTURE);
    ASSERT_EQ (rig.view->GetDialogCount(), 1);
    auto& notice = *rig.view->GetTopDialog();
    EXPECT_EQ (notice.GetTitle(), "CHOOSE A TONE PACK");
    notice.Press (1);
    // The picker takes the notice's place, so the top dialog is fetched again below instead of
    // being read through the old reference.
    ASSERT_NE (rig.Picker(), nullptr);
    EXPECT_EQ (rig.view->GetTopDialog()->GetTitle(), "CHOOSE TONE PACK");
    // Opening the picker must not let the refused tab change through.
    EXPECT_EQ (rig.view->GetCurrentTab(), NamCaptureView::SETUP);
    // The picker began loading when it opened; its request is waited for, so nothing is
    // outstanding when the rig is torn down.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.Picker()->GetPendingLoads() == 0; }));
}
