/*
 * Checks the chip box, link list, photo box and the whole tone pack page without a desktop window,
 * through measured bounds, painted pixels, key presses and made-up mouse events. Widget tests set
 * the items or state directly and listen on callbacks such as onRemove. Page tests build a
 * PageRig, change its session, call Refresh where the page must see the change, and read back the
 * widgets, the session and the host's notices. Files, menus, dialogs and the HTTP server are test
 * doubles or temporary, and are made before the rig so that they outlive it.
 */
#include "capture/kit/FormattedText.h"
#include "capture/kit/KitFields.h"
#include "capture/tabs/TonePackPage.h"
#include "support/DispatchUntil.h"
#include "support/FakeTabHost.h"
#include "support/LoopbackHttpServer.h"
#include "support/MouseEvents.h"
#include "support/ScriptedAsyncMenus.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "t3b/KitText.h"

#include <gtest/gtest.h>

namespace
{
// Measured rather than written as a number, because the width depends on the font in use.
int Width15 (const juce::String& text)
{
    return t3b::TextWidth (ncu::MakeFont (0, 15.0f), text);
}

// Fills the file with zeros up to size and lays head over the start, cut to size so that it cannot
// overrun the block. With size 600 and a 12 byte head, 588 zeros follow. The file is returned so
// that the call can sit inside another.
juce::File WriteBytes (const juce::File& file, size_t size, const void* head = nullptr, size_t headSize = 0)
{
    juce::MemoryBlock data (size, true);
    if (head != nullptr)
        data.copyFrom (head, 0, juce::jmin (size, headSize));
    file.replaceWithData (data.getData(), data.getSize());
    return file;
}

// One colour throughout, so that a test can sample any point the picture covers and know what to
// expect.
juce::MemoryBlock PngBytes (juce::Colour colour)
{
    juce::Image image (juce::Image::RGB, 40, 40, true);
    image.clear (image.getBounds(), colour);
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (image, out);
    return out.getMemoryBlock();
}

struct PageRig
{
    // Does not call Refresh, so a test that changes the session afterwards does so itself. The
    // page works on the rig's copy of start, and a loader passed in must outlive the rig.
    explicit PageRig (ncu::SESSION start = {}, ui::ImageLoader* loader = nullptr)
        : session (start), page (session, loader), host (page)
    {
        page.setBounds (0, 0, 1280, 900);
    }
    ncu::SESSION session;
    ncu::TonePackPage page;
    FakeTonePackHost host;
};

// JUCE recognises a menu click by popupMenuClickModifier, which on macOS includes Ctrl as well, so
// both flags are set.
const juce::ModifierKeys kRightUp { juce::ModifierKeys::rightButtonModifier | juce::ModifierKeys::popupMenuClickModifier };
} // namespace

TEST (TonePackChipBox, LayoutKeepsTheInputBesideAShortChipAndWrapsAfterAFullRow)
{
    ncu::TonePackChipBox box;
    box.setSize (300, 80);
    // With no chips the input starts at 8 and is 28 high with 8 below: 8 + 28 + 8 = 44. Its width
    // is 300 less 10 on either side.
    EXPECT_EQ (box.Layout (300), 44);
    EXPECT_EQ (box.GetInput().getBounds(), juce::Rectangle<int> (10, 8, 280, 28));

    box.SetItems ({ "Amp" });
    // Beside a chip the input starts at 6 instead, so the height is 6 + 28 + 8 = 42.
    EXPECT_EQ (box.Layout (300), 42);
    EXPECT_EQ (box.GetInput().getY(), 6);
    EXPECT_EQ (box.GetInput().getX(), box.GetItemBounds (0).getRight() + 6);

    // A chip leaving 159 px or less sends the input to the next row.
    const juce::String wide = "Alder Amplification Ten Fifty";
    // Guards the test's own text: the chip, taken as its text plus 42, must exceed 300 - 20 - 159
    // = 121 px in the font in use, or the wrap below would not be due.
    ASSERT_GT (Width15 (wide) + 42, 300 - 20 - 159);
    box.SetItems ({ wide });
    // The input moves down to y 36 and takes the full 280 px again: 36 + 28 + 8 = 72.
    EXPECT_EQ (box.Layout (300), 72);
    EXPECT_EQ (box.GetInput().getBounds(), juce::Rectangle<int> (10, 36, 280, 28));

    box.SetItems ({ "A chip whose text is far wider than the whole box it sits in" });
    box.Layout (300);
    // An overlong chip is capped at the 280 px inside the margins, and its close mark must still
    // be reachable within it. The mark's area may stick out by up to 4 px.
    EXPECT_EQ (box.GetItemBounds (0).getWidth(), 280);
    EXPECT_TRUE (box.GetItemBounds (0).contains (box.GetCloseArea (0).reduced (4)));

    box.SetItems ({ "One", "Two", "Three", "Four", "Five", "Six" });
    const int h = box.Layout (300);
    EXPECT_GT (box.GetItemBounds (5).getY(), box.GetItemBounds (0).getY());
    // The same rule as in the cases above, whatever the number of rows: 28 px of input and 8 px
    // below it.
    EXPECT_EQ (h, box.GetInput().getY() + 36);
}

TEST (TonePackChipBox, BackspaceInTheEmptyInputRemovesTheLastChipAndTabOnBlanksPassesOn)
{
    ncu::TonePackChipBox box;
    box.setSize (300, 80);
    std::vector<int> removed;
    box.onRemove = [&] (int i) { removed.push_back (i); };
    int commits = 0;
    box.GetInput().onCommit = [&] { ++commits; };
    auto& input = box.GetInput();

    // With neither text nor chips, backspace must not report a removal; there is no last index to
    // give.
    input.keyPressed (juce::KeyPress (juce::KeyPress::backspaceKey));
    EXPECT_TRUE (removed.empty());

    box.SetItems ({ "a", "b", "c" });
    EXPECT_TRUE (input.keyPressed (juce::KeyPress (juce::KeyPress::backspaceKey)));
    EXPECT_EQ (removed, std::vector<int> ({ 2 }));

    // Tab on blanks is returned as not handled, so it can move the focus on. With " x " it is
    // consumed and commits once. Passing false keeps setText from sending a change message.
    input.setText ("   ", false);
    EXPECT_FALSE (input.keyPressed (juce::KeyPress (juce::KeyPress::tabKey)));
    EXPECT_EQ (commits, 0);
    input.setText (" x ", false);
    EXPECT_TRUE (input.keyPressed (juce::KeyPress (juce::KeyPress::tabKey)));
    EXPECT_EQ (commits, 1);
}

TEST (TonePackChipBox, CloseMarkClickRemovesAndHoverFollowsThePointer)
{
    ncu::TonePackChipBox box;
    box.setSize (300, 80);
    box.SetItems ({ "Alder Ten", "Bog" });
    int removed = -1;
    box.onRemove = [&] (int i) { removed = i; };
    // Taken in the box's own coordinates, which the made-up mouse events use as well.
    const auto close = box.GetCloseArea (1).getCentre().toFloat();
    box.mouseMove (mouse::At (box, close.x, close.y));
    EXPECT_EQ (box.GetHovered(), 1);
    box.mouseUp (mouse::At (box, close.x, close.y, 1, mouse::kLeft));
    EXPECT_EQ (removed, 1);
    // Leaving clears the hover, so the snapshot below shows the chips in their resting colour.
    box.mouseExit (mouse::At (box, 0, 0));
    EXPECT_EQ (box.GetHovered(), -1);

    const auto shot = box.createComponentSnapshot (box.getLocalBounds(), true, 1.0f);
    const auto chip = box.GetItemBounds (0);
    EXPECT_EQ (shot.getPixelAt (chip.getX() + 6, chip.getCentreY()).getARGB(), 0xff3a3a3eu);
    // x 5 lies in the 10 px margin to the left of the chips, so this is the box's own background.
    EXPECT_EQ (shot.getPixelAt (5, 70).getARGB(), 0xff000000u);
}

TEST (TonePackLinkList, ItemsAreCappedAndWrapped)
{
    ncu::TonePackLinkList list (juce::Colour (0xff7fb0ff));
    EXPECT_EQ (list.Layout (400), 0);
    juce::String longText;
    const auto font = ncu::MakeFont (0, 13.0f);
    // Stops at exactly 300 px or at 400 and more; either way the text is wider than the 291 px an
    // item may take.
    while (t3b::TextWidth (font, longText) != 300 && t3b::TextWidth (font, longText) < 400)
        longText << "w";
    list.SetItems ({ longText });
    EXPECT_EQ (list.Layout (400), 21);
    EXPECT_EQ (list.GetItemBounds (0).getWidth(), 291);
    // A list narrower than the cap limits the item to its own width, still in one row of 21.
    EXPECT_EQ (list.Layout (200), 21);
    EXPECT_EQ (list.GetItemBounds (0).getWidth(), 200);

    list.SetItems ({ longText, "b" });
    // The long item leaves 300 - 291 = 9 px, too little for "b", which goes to a second row at 21
    // + 6 = 27; 27 + 21 makes 48.
    EXPECT_EQ (list.Layout (300), 48);
    EXPECT_EQ (list.GetItemBounds (1).getY(), 27);

    list.setSize (300, 48);
    const auto inside = list.GetItemBounds (0).getCentre().toFloat();
    // 50 px left of the centre keeps the pointer off the close mark. The tip there is the whole
    // text, which the item has no room to show.
    list.mouseMove (mouse::At (list, inside.x - 50, inside.y));
    EXPECT_EQ (ncu::GetTip (list), longText);
    const auto close = list.GetCloseArea (1).getCentre().toFloat();
    list.mouseMove (mouse::At (list, close.x, close.y));
    EXPECT_EQ (ncu::GetTip (list), "Remove");
    int removed = -1;
    list.onRemove = [&] (int i) { removed = i; };
    list.mouseUp (mouse::At (list, close.x, close.y, 1, mouse::kLeft));
    EXPECT_EQ (removed, 1);
    list.mouseExit (mouse::At (list, 0, 0));
    EXPECT_EQ (ncu::GetTip (list), "");
}

TEST (TonePackPage, LinksAreaPlacesLinkedTonesBelowTheWebLinks)
{
    PageRig rig;
    rig.page.LayoutLinks (282);
    auto& content = rig.page.GetLinksContent();
    // The tone search sits 22 px below this heading and the linked tones 42 px below the search.
    // That list is empty and takes no height, so the content also ends at 156.
    EXPECT_EQ (content.linkedTonesHeading.getY(), 92);
    EXPECT_EQ (rig.page.GetToneSearch().getY(), 114);
    EXPECT_EQ (rig.page.GetLinkedTones().getY(), 156);
    EXPECT_EQ (content.getHeight(), 156);
    EXPECT_EQ (rig.page.GetWebLink().getBounds(), juce::Rectangle<int> (0, 36, 282 - 64 - 8, 36));

    rig.session.links.add ("https://example.org/x");
    rig.page.Refresh();
    rig.page.LayoutLinks (282);
    // One link adds a row of 21 px between the fixed 78 and 14. Without links the same sum gives
    // the 92 checked above.
    EXPECT_EQ (content.linkedTonesHeading.getY(), 78 + 21 + 14);
}

TEST (TonePackPage, AddWebLinkChecksAndCompletesTheAddress)
{
    struct CASE
    {
        const char* typed;
        const char* stored; // null: refused
    };
    // A missing scheme, a bare "//" and http in capitals all end up as https, while the host keeps
    // its case and blanks around the address go. The refused ones have another scheme, a host
    // without a dot, or a blank inside.
    const CASE cases[] = {
        { "example.org/x", "https://example.org/x" },
        { "//example.org/x", "https://example.org/x" },
        { "HTTP://A.B", "https://A.B" },
        { "  https://example.org  ", "https://example.org" },
        { "ftp://a.b", nullptr },
        { "word", nullptr },
        { "https://localhost", nullptr },
        { "https:// x", nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        // A new rig for each case, so that the links, notices and change count start from nothing.
        PageRig rig;
        rig.page.GetWebLink().setText (c.typed, false);
        rig.page.AddWebLink();
        if (c.stored != nullptr)
        {
            EXPECT_EQ (rig.session.links, juce::StringArray ({ c.stored }));
            EXPECT_TRUE (rig.page.GetWebLink().isEmpty());
            EXPECT_TRUE (rig.host.notices.empty());
            EXPECT_EQ (rig.host.changed, 1);
            EXPECT_EQ (rig.page.GetWebLinks().GetItems(), rig.session.links);
        }
        else
        {
            EXPECT_TRUE (rig.session.links.isEmpty());
            ASSERT_EQ (rig.host.notices.size(), 1u);
            EXPECT_EQ (rig.host.notices[0].title, "INVALID WEB LINK");
            EXPECT_EQ (rig.host.notices[0].message, "Enter a full URL starting with http:// or https://.");
            // A refused text stays in the field as typed, so it can be corrected, and the host is
            // not told of a change.
            EXPECT_EQ (rig.page.GetWebLink().getText(), c.typed);
            EXPECT_EQ (rig.host.changed, 0);
        }
    }

    // Duplicates are kept: the same address added twice gives two entries.
    PageRig twice;
    for (int i = 0; i < 2; ++i)
    {
        twice.page.GetWebLink().setText ("example.org", false);
        twice.page.AddWebLink();
    }
    EXPECT_EQ (twice.session.links, juce::StringArray ({ "https://example.org", "https://example.org" }));
    twice.page.AddWebLink(); // empty field: nothing
    EXPECT_TRUE (twice.host.notices.empty());
    // Removal goes by index, so one of the two equal links remains; removing by value would take
    // both.
    twice.page.GetWebLinks().onRemove (0);
    EXPECT_EQ (twice.session.links.size(), 1);
}

TEST (TonePackPage, SetPhotoTakesJpegPngAndWebPUpToFiveMegabytes)
{
    TempFolder folder;
    struct CASE
    {
        const char* name;
        size_t size;
        const char* refusal;
    };
    // The limit is 5 * 1024 * 1024 = 5242880 bytes, still accepted; one byte more is refused. The
    // files hold only zeros, so the decision rests on name and size. The extension's case does not
    // matter, and a name without one is refused.
    const CASE cases[] = {
        { "PIC.JPEG", 1024 * 1024, nullptr },
        { "anim.gif", 1000, "UNSUPPORTED PHOTO" },
        { "photo", 1000, "UNSUPPORTED PHOTO" },
        { "exact.png", 5242880, nullptr },
        { "over.png", 5242881, "PHOTO TOO LARGE" },
        { "gear.webp", 2000, nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        PageRig rig;
        // Set beforehand so that both outcomes show: an accepted photo must clear it, a refused
        // one must leave it.
        rig.session.photoRemoved = true;
        const auto file = WriteBytes (folder / c.name, c.size);
        rig.page.SetPhoto (file);
        if (c.refusal == nullptr)
        {
            EXPECT_EQ (rig.session.photoFile, file);
            EXPECT_FALSE (rig.session.photoRemoved);
            EXPECT_TRUE (rig.host.notices.empty());
            EXPECT_EQ (ncu::GetTip (rig.page.GetPhoto()), c.name);
        }
        else
        {
            EXPECT_EQ (rig.session.photoFile, juce::File());
            EXPECT_TRUE (rig.session.photoRemoved);
            ASSERT_EQ (rig.host.notices.size(), 1u);
            EXPECT_EQ (rig.host.notices[0].title, c.refusal);
        }
    }
}

// issue 95: a file is decoded by what it holds, through the bounded PNG and JPEG readers.
TEST (TonePackPhotoBox, DecodesPngAndShowsAnythingElseByItsName)
{
    TempFolder folder;
    ncu::TonePackPhotoBox box;
    box.setSize (300, 300);
    const auto png = PngBytes (juce::Colours::lime);
    const auto real = folder / "real.png";
    real.replaceWithData (png.getData(), png.getSize());
    box.SetState (real, false, {});
    EXPECT_TRUE (box.GetImage().isValid());
    EXPECT_FALSE (box.GetTip().isVisible());
    auto shot = box.createComponentSnapshot (box.getLocalBounds(), true, 1.0f);
    // Lime is fully green, so this pixel shows that the decoded picture is painted and not merely
    // held.
    EXPECT_EQ (shot.getPixelAt (150, 150).getARGB(), 0xff00ff00u);

    // The head contains zero bytes, so its length comes from sizeof less the closing zero, 12 in
    // all; strlen would stop at the first zero byte.
    const char gif[] = "GIF89a\x28\x00\x28\x00\xff\xff";
    const auto fake = WriteBytes (folder / "fake.png", 600, gif, sizeof (gif) - 1);
    box.SetState (fake, false, {});
    // The name ends in .png but the content starts as a GIF, so no image is made and the box falls
    // back to the file's name.
    EXPECT_FALSE (box.GetImage().isValid());
    EXPECT_EQ (ncu::GetTip (box), "fake.png");
    shot = box.createComponentSnapshot (box.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (shot.getPixelAt (150, 150).getARGB(), 0xff161616u);

    // With no photo at all the prompt comes back, and the file name of the previous state must not
    // linger as a tip.
    box.SetState ({}, false, {});
    EXPECT_TRUE (box.GetTip().isVisible());
    EXPECT_EQ (ncu::GetTip (box), "");
}

TEST (TonePackPhotoBox, DragsOfOneFileOnlyAndNotWhileDisabled)
{
    ncu::TonePackPhotoBox box;
    juce::File dropped;
    box.onFile = [&] (const juce::File& f) { dropped = f; };
    EXPECT_TRUE (box.isInterestedInFileDrag ({ "/tmp/a.png" }));
    EXPECT_FALSE (box.isInterestedInFileDrag ({ "/tmp/a.png", "/tmp/b.png" }));
    box.fileDragEnter ({ "/tmp/a.png" }, 5, 5);
    EXPECT_TRUE (box.IsDragOver());
    box.fileDragExit ({ "/tmp/a.png" });
    EXPECT_FALSE (box.IsDragOver());
    // A drop is not followed by a drag exit, so filesDropped has to end the drag state itself.
    box.fileDragEnter ({ "/tmp/a.png" }, 5, 5);
    box.filesDropped ({ "/tmp/a.png" }, 5, 5);
    EXPECT_FALSE (box.IsDragOver());
    EXPECT_EQ (dropped, juce::File ("/tmp/a.png"));
    box.setEnabled (false);
    EXPECT_FALSE (box.isInterestedInFileDrag ({ "/tmp/a.png" }));
}

TEST (TonePackPage, RemoveImageTakesTheLocalPhotoFirstThenMarksTheRemoteRemoved)
{
    TempFolder folder;
    ScriptedAsyncMenus menus;
    PageRig rig;
    auto& box = rig.page.GetPhoto();
    box.mouseUp (mouse::At (box, 20, 20, 1, kRightUp));
    EXPECT_EQ (menus.Count(), 0); // empty box: no menu

    rig.session.hasRemotePhoto = true;
    rig.session.remotePhotoUrl = "http://127.0.0.1:1/none.png";
    rig.session.photoFile = WriteBytes (folder / "local.jpg", 100);
    rig.page.Refresh();
    // The choice is set up before the click that opens the menu. Its result comes through the
    // message loop, hence the wait below.
    menus.Choose (1);
    box.mouseUp (mouse::At (box, 20, 20, 1, kRightUp));
    ASSERT_EQ (menus.Count(), 1);
    ASSERT_EQ (menus.LastItems().size(), 1u);
    EXPECT_EQ (menus.LastItems()[0].text, "Remove image");
    ASSERT_TRUE (DispatchUntil ([&] { return rig.session.photoFile == juce::File(); }));
    // With both photos present only the local one goes, so the remote one counts as shown again
    // and takes a second removal.
    EXPECT_FALSE (rig.session.photoRemoved);

    menus.Choose (1);
    box.mouseUp (mouse::At (box, 20, 20, 1, kRightUp));
    ASSERT_TRUE (DispatchUntil ([&] { return rig.session.photoRemoved; }));
    // One change per removal.
    EXPECT_EQ (rig.host.changed, 2);

    // Now nothing is shown: the menu stays shut.
    box.mouseUp (mouse::At (box, 20, 20, 1, kRightUp));
    EXPECT_EQ (menus.Count(), 2);
}

TEST (TonePackPage, ClickOpensTheChooserAndTakesAnExistingFile)
{
    TempFolder folder;
    ScriptedDialogs dialogs;
    PageRig rig;
    auto& box = rig.page.GetPhoto();
    const auto photo = WriteBytes (folder / "amp.png", 100);
    // The answer must be queued before the click, as the chooser has already returned when mouseUp
    // is done.
    dialogs.ChooseNext (photo);
    box.mouseUp (mouse::At (box, 20, 20, 1, mouse::kLeft));
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].kind, "chooser");
    EXPECT_EQ (dialogs.GetShown()[0].title, "Choose a photo of the gear");
    EXPECT_EQ (dialogs.GetShown()[0].patterns, "*.jpg;*.jpeg;*.png;*.webp");
    EXPECT_EQ (rig.session.photoFile, photo);

    // The next chooser starts beside it; a file gone by the time it returns is ignored.
    dialogs.ChooseNext (folder / "gone.png");
    box.mouseUp (mouse::At (box, 20, 20, 1, mouse::kLeft));
    // The start folder comes from the photo chosen before, not from the missing file now being
    // returned.
    EXPECT_EQ (dialogs.GetShown()[1].start, folder.Get());
    EXPECT_EQ (rig.session.photoFile, photo);
}

TEST (TonePackPage, RemotePhotoShowsItsPromptUntilTheDownloadArrives)
{
    LoopbackHttpServer server;
    ui::ImageLoader loader;
    const auto png = PngBytes (juce::Colours::lime);
    LoopbackHttpServer::Reply reply;
    reply.headers = { { "Content-Type", "image/png" } };
    reply.body = std::string (static_cast<const char*> (png.getData()), png.getSize());
    // Keeps the answer back until ReleaseHeld, so that the prompt can be checked without racing
    // the download.
    reply.holdBeforeHead = true;
    server.Route ("/pack.png", reply);

    ncu::SESSION s;
    s.hasRemotePhoto = true;
    s.remotePhotoUrl = server.Url() + "/pack.png";
    PageRig rig (s, &loader);
    auto& box = rig.page.GetPhoto();
    // Paints the box anew on each call, so the wait at the end notices when the picture has
    // replaced the prompt.
    auto centre = [&] {
        return box.createComponentSnapshot (box.getLocalBounds(), true, 1.0f)
            .getPixelAt (box.getWidth() / 2, box.getHeight() / 2 - 40)
            .getARGB();
    };
    EXPECT_EQ (centre(), 0xff161616u); // the prompt's background
    EXPECT_FALSE (box.GetTip().isVisible());
    // The request must have reached the server first, or there would be nothing held to release.
    ASSERT_TRUE (DispatchUntil ([&] { return server.HeldCount() == 1; }));
    server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] { return centre() == 0xff00ff00u; }));
}

TEST (TonePackPage, PaintsThePanelAndTheBannerBoxOnlyWhileLocked)
{
    ncu::SESSION s;
    // A busy uploader is enough to lock the page, without any training having started.
    s.uploaderBusy = true;
    PageRig rig (s);
    rig.page.Refresh();
    auto shot = rig.page.createComponentSnapshot (rig.page.getLocalBounds(), true, 1.0f);
    // Copied while locked, so that the same spot can be sampled again after the banner has gone.
    const auto banner = rig.page.GetBannerBox();
    ASSERT_FALSE (banner.isEmpty());
    EXPECT_EQ (shot.getPixelAt (banner.getX() + 3, banner.getCentreY()).getARGB(), 0xff0d1b2eu);
    EXPECT_EQ (shot.getPixelAt (30, 880 - 60).getARGB(), 0xff1f1f1fu);

    rig.session.uploaderBusy = false;
    rig.page.Refresh();
    shot = rig.page.createComponentSnapshot (rig.page.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (shot.getPixelAt (banner.getX() + 3, banner.getCentreY()).getARGB(), 0xff1f1f1fu);
    // The heading row moves up into the space the banner took.
    EXPECT_LT (rig.page.GetHeadingRow().getY(), banner.getBottom());
}

TEST (TonePackPhotoBox, AMenuAnsweredAfterTheBoxIsGoneDoesNothing)
{
    TempFolder folder;
    ScriptedAsyncMenus menus;
    // Must come before the menu opens, so that its answer is still waiting when the box is
    // destroyed.
    menus.Hold();
    // Lives outside the block, because the callback refers to it and may be tried after the box is
    // gone.
    int removed = 0;
    {
        ncu::TonePackPhotoBox box;
        box.setSize (300, 300);
        box.onRemove = [&] { ++removed; };
        box.SetState (WriteBytes (folder / "local.jpg", 100), false, {});
        menus.Choose (1);
        box.mouseUp (mouse::At (box, 20, 20, 1, kRightUp));
        ASSERT_EQ (menus.Count(), 1);
    }
    // The held choice arrives only now. It would have removed the photo, but must neither reach
    // the destroyed box nor call its onRemove.
    menus.Release();
    EXPECT_EQ (removed, 0);
}
