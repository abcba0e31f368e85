/*
 * Checks the library's save dialog by itself: its layout from the skin, what each mode shows,
 * which characters the name box takes, how keys and buttons reach the listener, and its painting.
 * The dialog is built once and stays hidden; Show fills it and creates the name box, and Close
 * removes that box and forgets the listener while keeping the name typed. The dialog only reports
 * save and cancel, so closing it is up to the caller. Keys are sent by hand along the path a
 * window would use, from the name box up through its parents.
 */
#include "editor/block/BlockLibrarySaveDlg.h"

#include "model/library/BlockLibraryManager.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "support/OffscreenRendering.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

namespace
{
// Notes the calls in order and does nothing else, so whatever closes the dialog in a test is the
// test itself.
struct RecordingListener final : BlockLibrarySaveDlg::Listener
{
    void SaveRequested (BlockLibrarySaveDlg&) override { calls.add ("save"); }
    void CancelRequested (BlockLibrarySaveDlg&) override { calls.add ("cancel"); }
    juce::StringArray calls;
};

class SaveDialog : public ::testing::Test
{
protected:
    SaveDialog()
    {
        // The skin has to be loaded before the dialog is made, because the dialog takes its bounds
        // and controls from it while being built.
        archive = OpenBuiltInSkinArchive();
        if (archive != nullptr)
            LoadSkinFromArchive (skin, *archive);
        dialog = std::make_unique<BlockLibrarySaveDlg> (&skin, &library);
    }

    /** A key as the window would deliver it: to the name box, then up its parents; to
        the dialog itself once closed, as the name box goes with it. */
    bool Press (const juce::KeyPress& key)
    {
        juce::Component* focused = dialog->GetNameBox();
        if (focused == nullptr)
            focused = dialog.get();
        // The first component that takes the key ends the walk; false means that not even the
        // topmost parent wanted it.
        for (juce::Component* c = focused; c != nullptr; c = c->getParentComponent())
            if (c->keyPressed (key))
                return true;
        return false;
    }
    void Type (const juce::String& text)
    {
        // Each character goes as a key press with key code 0 and only its text set. The result is
        // ignored, since some tests type characters that are refused.
        for (auto ch : text)
            Press (juce::KeyPress (0, juce::ModifierKeys(), ch));
    }

    std::unique_ptr<juce::ZipFile> archive;
    // The dialog holds pointers to the skin and the library, so both are declared before it and
    // outlive it.
    Vort3SkinManager skin;
    BlockLibraryManager library;
    std::unique_ptr<BlockLibrarySaveDlg> dialog;
    RecordingListener listener;
};
} // namespace

TEST_F (SaveDialog, IsBuiltHiddenFromItsSkinSection)
{
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (0, 0, 1280, 932));
    ASSERT_NE (dialog->GetCloseButton(), nullptr);
    ASSERT_NE (dialog->GetSaveButton(), nullptr);
    ASSERT_NE (dialog->GetCurrentChannelCheck(), nullptr);
    // Issue 45: a hidden dialog holds no text editor, whose pointer watch and caret
    // timer would wake the idle application ten times a second.
    EXPECT_EQ (dialog->GetNameBox(), nullptr);
    // Two rounds, because the name box has to be made anew at every Show and not only at the
    // first.
    for (int round = 0; round < 2; ++round)
    {
        dialog->Show (&listener, 1, juce::Uuid::null(), "Lead");
        ASSERT_NE (dialog->GetNameBox(), nullptr);
        // 402, 347 is the panel's corner, the same as the title's, and the rest is the offset
        // within the panel: the box starts at 453, 422.
        EXPECT_EQ (dialog->GetNameBox()->getBounds(), juce::Rectangle<int> (402 + 51, 347 + 75, 350, 24));
        EXPECT_EQ (dialog->GetNameBox()->getParentComponent(), dialog.get());
        dialog->GetNameBox()->setText ("Lead 2", juce::dontSendNotification);
        dialog->Close();
        EXPECT_EQ (dialog->GetNameBox(), nullptr);
        EXPECT_EQ (dialog->GetName(), "Lead 2") << "the name typed is kept past closing";
    }
    EXPECT_EQ (dialog->GetCloseButton()->getPosition(), juce::Point<int> (402 + 447, 347 + 6));
    EXPECT_FALSE (dialog->GetCloseButton()->getWantsKeyboardFocus());
    EXPECT_EQ (dialog->GetTitleLabel()->getBounds(), juce::Rectangle<int> (402, 347, 477, 28));
    EXPECT_TRUE (dialog->GetCurrentChannelCheck()->getToggleState());
    EXPECT_EQ (dialog->GetCurrentChannelCheck()->getRadioGroupId(), 100);
}

TEST_F (SaveDialog, ShowFillsTitleNameAndChannelChoiceByMode)
{
    auto* entry = library.CreateEntry (10);
    entry->SetName ("Crunch Rhythm");
    struct Case
    {
        int mode;
        bool withEntry;
        juce::String given, title, name;
        bool choiceShown;
    };
    // A given name wins over the entry's own, as in the second case; an empty one falls back to
    // it, as in the third and fourth. Only Rename, mode 3, hides the channel choice.
    const Case cases[] = {
        { 1, false, "Lead", "Library: Save", "Lead", true },
        { 2, true, "Other", "Library: Save As", "Other", true },
        { 3, true, "", "Library: Rename", "Crunch Rhythm", false },
        { 1, true, "", "Library: Save", "Crunch Rhythm", true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.title + " " + c.given);
        // Ticking the other choice first proves that Show itself goes back to the current channel,
        // rather than keeping what the last round left.
        dialog->GetEntireBlockCheck()->setToggleState (true, juce::dontSendNotification);
        dialog->Show (&listener, c.mode, c.withEntry ? entry->GetUuid() : juce::Uuid::null(), c.given);
        EXPECT_TRUE (dialog->isVisible());
        EXPECT_EQ (dialog->GetTitleLabel()->getText(), c.title);
        EXPECT_EQ (dialog->GetName(), c.name);
        EXPECT_EQ (dialog->GetMode(), c.mode);
        EXPECT_EQ (dialog->GetCurrentChannelCheck()->isVisible(), c.choiceShown);
        EXPECT_EQ (dialog->IsCurrentChannelOnly(), c.choiceShown) << "hidden choice means the entire block";
        dialog->Close();
        EXPECT_FALSE (dialog->isVisible());
        EXPECT_EQ (dialog->GetListener(), nullptr);
    }
}

// Latin-1 letters stay, as in the unit's names: an accented name lost its accents.
TEST_F (SaveDialog, NameBoxTakesThirtyOnePrintableLatinCharacters)
{
    dialog->Show (&listener, 1, juce::Uuid::null(), "");
    Type (juce::String::repeatedString ("a", 31));
    // A different letter from the rest, so a box that replaced its last character instead of
    // refusing would be noticed.
    Type ("b");
    EXPECT_EQ (dialog->GetName(), juce::String::repeatedString ("a", 31)) << "a 32nd character is refused";

    dialog->GetNameBox()->setText ({}, juce::dontSendNotification);
    // 18 characters are typed and 16 kept, well below the limit of 31, so what is missing was
    // refused for its kind and not for the length.
    Type (juce::String::fromUTF8 ("Cr\xc3\xa8me Drive") + "\t~ 1!" + juce::String::fromUTF8 ("\xe2\x82\xac\xc3\x9c"));
    EXPECT_EQ (dialog->GetName(), juce::String::fromUTF8 ("Cr\xc3\xa8me Drive~ 1!\xc3\x9c"))
        << "a tab and a character Latin-1 cannot hold are refused";
}

TEST_F (SaveDialog, EnterAndEscapeReachTheListenerAndCloseNothing)
{
    dialog->Show (&listener, 2, juce::Uuid::null(), "Lead");
    EXPECT_TRUE (Press (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_TRUE (Press (juce::KeyPress (juce::KeyPress::escapeKey)));
    // The two keys act within the call, while the three clicks are only posted and arrive in this
    // order once the message loop runs. That gives the five calls expected below.
    dialog->GetSaveButton()->triggerClick();
    dialog->GetCancelButton()->triggerClick();
    dialog->GetCloseButton()->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_EQ (listener.calls.joinIntoString (","), "save,cancel,save,cancel,cancel");
    EXPECT_TRUE (dialog->isVisible());

    dialog->Close();
    // The name box is gone after closing, so Press starts at the dialog itself. It still takes
    // Enter, with nobody left to tell, but lets F5 pass.
    EXPECT_TRUE (Press (juce::KeyPress (juce::KeyPress::returnKey))) << "consumed without a listener";
    EXPECT_FALSE (Press (juce::KeyPress (juce::KeyPress::F5Key)));
}

TEST_F (SaveDialog, PaintsTheShadedOverlayAndItsPanels)
{
    dialog->Show (&listener, 1, juce::Uuid::null(), "Lead");
    const auto image = lfrender::Render (*dialog);
    // The image keeps its transparency, so the shade is compared as half-transparent black and not
    // as a colour mixed with a background.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (100, 100), juce::Colour (0x7f000000))) << "shade";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (410, 366), juce::Colour (0xff444444))) << "outer panel strip";
    // Two pixels in from the panel's left edge and just below the 28-pixel title; a rounded corner
    // would let another colour through here.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (404, 376), juce::Colour (0xff2d2d2d))) << "square top of the inner panel";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (420, 570), juce::Colour (0xff2d2d2d))) << "inner panel";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (390, 570), juce::Colour (0x7f000000))) << "left of the panel";
    // Looks at a column one pixel wide and 16 high beginning at 527, 552. More than 12 matches are
    // asked for, which leaves room for a few blended pixels at the ends.
    EXPECT_GT (lfrender::CountNear (image, { 402 + 125, 347 + 205, 1, 16 }, juce::Colour (0xff101010)), 12)
        << "the save button's slot shows around it";
    lfrender::KeepForALook (image, "block_library_save_dialog.png");
}
