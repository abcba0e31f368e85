/*
 * Tests the panel that installs a set of firmware files row by row, and also the firmware offer
 * panel and the download popup. The MultiPanel fixture builds a small zip in memory and a matching
 * file list, then plays the part of the owner: it reports the connection and transfer through
 * UpdateTransferState and confirms a complete file with MarkFileSent. The panel answers by
 * enabling rows, calling the listener with the unpacked file, or raising alerts that are recorded.
 * File dialogs and the launching of documents are replaced by recorders, so the tests can read
 * what would have been opened or saved.
 */
#include "updater/ui/VortaneIIIMultiFirmwarePanel.h"
#include "updater/ui/firmletDownloadPopup.h"
#include "updater/ui/firmletFirmwarePanel.h"

#include "core/ProgramLauncher.h"
#include "skin/TextWidth.h"
#include "updater/ui/FirmletSkin.h"
#include "widgets/RectTextButton.h"
#include "widgets/VEXLProgressBar.h"

#include "support/FirmletSheetRig.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>

namespace
{
// Keeps a copy of each image sent, so a test can compare the bytes long after the call.
struct RecordingListener final : firmletPanel::Listener
{
    void panelOkay() override { ++okays; }
    void panelCancel() override { ++cancels; }
    void panelSendData (const juce::MemoryBlock& image) override { sent.push_back (image); }
    void panelCancelTransfer() override { ++cancelTransfers; }
    void panelShowSendPage() override {}
    void panelShowReceivePage() override { ++receivePages; }
    int okays = 0, cancels = 0, cancelTransfers = 0, receivePages = 0;
    std::vector<juce::MemoryBlock> sent;
};

// Takes the place of the program-wide launcher while it lives and clears it on destruction, so two
// of these must not overlap.
struct OpeningLauncher final : ProgramLauncher
{
    OpeningLauncher() { ProgramLauncher::Install (this); }
    ~OpeningLauncher() override { ProgramLauncher::Install (nullptr); }
    bool Open (const juce::File& file) override
    {
        opened.push_back (file);
        // The text is read at once because the file sits in a folder that is gone once the panel
        // is destroyed.
        contents.add (file.loadFileAsString());
        return true;
    }
    juce::String StartInstaller (const juce::File&) override { return {}; }
    std::vector<juce::File> opened;
    juce::StringArray contents;
};

// The builder takes ownership of each stream, and the stream keeps its own copy of the text
// because of the true argument. The byte count leaves out the terminating zero, so an entry
// unpacks to exactly the text given.
juce::MemoryBlock Zip (const std::vector<std::pair<juce::String, juce::String>>& entries)
{
    juce::ZipFile::Builder builder;
    for (const auto& [name, text] : entries)
        builder.addEntry (new juce::MemoryInputStream (text.toRawUTF8(), text.getNumBytesAsUTF8(), true), 9, name, juce::Time());
    juce::MemoryOutputStream out;
    builder.writeToStream (out, nullptr);
    return out.getMemoryBlock();
}

FIRMWARE_INFO Set (int files, const juce::String& product = "Vortane III")
{
    FIRMWARE_INFO set;
    set.modelId = 16;
    set.productName = product;
    set.version = { 33, 2, false };
    set.isZip = true;
    // There are three names, so files must not be above 3. The third entry gets an empty notes
    // name, for the case of a file without notes.
    const char* names[] = { "one.syx", "two.syx", "three.syx" };
    for (int i = 0; i < files; ++i)
        set.zipAssets.add ({ names[i], "File " + juce::String (i + 1) + " 1.0", "About file " + juce::String (i + 1),
                             i == 0 ? "notes.pdf" : (i == 1 ? "readme.pdf" : "") });
    return set;
}

struct MultiPanel : ::testing::Test
{
    MultiPanel()
    {
        panel.LoadSkin (&skin.store);
        panel.SetListener (&listener);
        // The entry names must match those in Set, since the panel finds a row's data by name. The
        // last entry is called .pdf but holds HTML, to test that the content is looked at.
        archive = Zip ({ { "one.syx", "first" }, { "two.syx", "second" }, { "three.syx", "third" },
                         { "notes.pdf", "%PDF-1.4 the notes" }, { "readme.pdf", "<html>not a pdf</html>" } });
        panel.SetFirmwareSet (archive, Set (3));
        panel.setVisible (true);
    }

    bool Enabled (int row) { return panel.GetRow (row)->begin->isEnabled(); }

    TempHome home;
    FirmletTestSkin skin;
    RecordingAlertFallback alerts;
    RecordingListener listener;
    juce::MemoryBlock archive;
    // Declared last and so destroyed first, while the skin, the listener and the archive it was
    // given are still there.
    firmletMultiFirmwarePanel panel;
};
} // namespace

TEST (MultiFirmwareNames, TheTrailingVersionIsSplitOff)
{
    // The last word counts as a version only if it is made of digits and dots, has at least one
    // digit and leaves a name in front of it. So ".." and "v1.0" stay in the name, and " 1.0"
    // becomes the name itself with no version. Spaces around the whole are trimmed.
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        { "Vortane III Firmware 33.02", "Vortane III Firmware", "33.02" },
        { "Cab Pack Beta", "Cab Pack Beta", "" },
        { "Firmware", "Firmware", "" },
        { "  Data 2  ", "Data", "2" },
        { "Pack ..", "Pack ..", "" },
        { "Pack v1.0", "Pack v1.0", "" },
        { " 1.0", "1.0", "" },
    };
    for (const auto& [name, display, version] : cases)
    {
        juce::String d, v;
        firmletMultiFirmwarePanel::SplitNameAndVersion (name, d, v);
        EXPECT_EQ (d, display) << name;
        EXPECT_EQ (v, version) << name;
    }
}

TEST_F (MultiPanel, SubtitleAndStatusNameTheSetAndTheDevice)
{
    EXPECT_EQ (panel.GetSubtitle(), "Vortane III firmware 33.02 contains 3 files. Install them in order.");
    // The dash is given as UTF-8 bytes, and CharPointer_UTF8 is needed because a juce::String made
    // from a plain char pointer expects ASCII.
    EXPECT_EQ (panel.GetStatusText(), juce::String (juce::CharPointer_UTF8 ("Not connected \xe2\x80\x94 Vortane III")));
    // A second set replaces the first, rows included. Without a product name the subtitle says
    // "device", and a single file drops both the plural and the advice about order.
    panel.SetFirmwareSet (archive, Set (1, ""));
    EXPECT_EQ (panel.GetSubtitle(), "device firmware 33.02 contains 1 file.");
    EXPECT_EQ (panel.GetStatusText(), "Not connected");
    EXPECT_EQ (panel.GetRowCount(), 1);
}

TEST_F (MultiPanel, OnlyTheNextRowMayBeginUnlessShiftAndCtrlAreHeld)
{
    // The three flags stand for connected, sending and programming, as the tests use them.
    // Connected and otherwise idle is the state in which a row may begin.
    panel.UpdateTransferState (true, false, false);
    EXPECT_TRUE (Enabled (0));
    EXPECT_FALSE (Enabled (1));
    EXPECT_FALSE (Enabled (2));

    const auto saved = juce::ModifierKeys::currentModifiers;
    // The keys are looked at during the update, so the modifiers can be restored straight after it
    // and the rows stay enabled until the next update.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys (juce::ModifierKeys::shiftModifier | juce::ModifierKeys::ctrlModifier);
    panel.UpdateTransferState (true, false, false);
    juce::ModifierKeys::currentModifiers = saved;
    EXPECT_TRUE (Enabled (0) && Enabled (1) && Enabled (2));

    panel.UpdateTransferState (false, false, false);
    EXPECT_FALSE (Enabled (0));
}

TEST_F (MultiPanel, ARowIsDoneOnlyWhenItsFileWasSentWholeAndTheDeviceHasProgrammedIt)
{
    panel.UpdateTransferState (true, false, false);
    panel.buttonClicked (panel.GetRow (0)->begin.get());
    // Begin unpacks the row's entry and hands it over within the click, so there is nothing to
    // wait for.
    ASSERT_EQ (listener.sent.size(), 1u);
    EXPECT_EQ (listener.sent[0].toString(), "first");

    // Cancelled: never marked sent, so it stays to do.
    panel.UpdateTransferState (true, true, false);
    EXPECT_FALSE (panel.GetRow (0)->begin->isVisible());
    EXPECT_TRUE (panel.GetRow (0)->cancel->isVisible());
    panel.buttonClicked (panel.GetRow (0)->cancel.get());
    EXPECT_EQ (listener.cancelTransfers, 1);
    // Going from sending back to idle looks the same after a cancel as after a success.
    // MarkFileSent is what tells them apart, and as it was not called here, the row can begin
    // again.
    panel.UpdateTransferState (true, false, false);
    EXPECT_FALSE (panel.GetRow (0)->done);
    EXPECT_TRUE (Enabled (0));
    EXPECT_TRUE (panel.GetRow (0)->begin->isVisible());

    // Sent whole, then programmed.
    panel.buttonClicked (panel.GetRow (0)->begin.get());
    panel.UpdateTransferState (true, true, false);
    // Must come before the transfer is reported as over, or the panel would take the end for a
    // cancel.
    panel.MarkFileSent();
    panel.UpdateTransferState (true, false, true);
    // While the device is programming, the bar is full but has no text, the row is not done and
    // the next row stays locked, so a second file cannot be started too early.
    EXPECT_FALSE (panel.GetRow (0)->done);
    EXPECT_EQ (panel.GetRow (0)->progress->m_progress, 1.0);
    EXPECT_EQ (panel.GetRow (0)->progress->GetText(), "");
    EXPECT_FALSE (Enabled (1));
    EXPECT_TRUE (panel.GetStatusText().startsWith ("Please wait"));
    // The change to idle after a file marked as sent completes row 0 and unlocks row 1. The
    // finished row itself cannot be started again without the modifier keys.
    panel.UpdateTransferState (true, false, false);
    EXPECT_TRUE (panel.GetRow (0)->done);
    EXPECT_EQ (panel.GetRow (0)->begin->GetLayerText (0, false), "Done");
    EXPECT_EQ (panel.GetRow (0)->progress->GetText(), "100%");
    EXPECT_FALSE (Enabled (0));
    EXPECT_TRUE (Enabled (1));
}

TEST_F (MultiPanel, ClosingWhileSendingIsRefused)
{
    panel.UpdateTransferState (true, true, false);
    panel.buttonClicked (panel.GetCloseButton());
    // The click is answered with an alert and the listener hears nothing, so the owner keeps the
    // panel open during a transfer. After the return to idle the same click gets through.
    EXPECT_EQ (listener.okays, 0);
    ASSERT_EQ (alerts.GetShown().size(), 1u);
    EXPECT_EQ (alerts.GetShown()[0].message,
               "A file is currently being sent to the Vortane III.\nPlease cancel the transmission before closing the panel.");
    panel.UpdateTransferState (true, false, false);
    panel.buttonClicked (panel.GetCloseButton());
    EXPECT_EQ (listener.okays, 1);
}

TEST_F (MultiPanel, NotesOpenOnlyAPdfFromAPrivateFolderThatGoesWithThePanel)
{
    OpeningLauncher launcher;
    juce::File folder;
    {
        // A panel of its own in an inner scope, so that the test can look at the folder after the
        // panel's destructor has run.
        firmletMultiFirmwarePanel own;
        own.LoadSkin (&skin.store);
        own.SetFirmwareSet (archive, Set (3));
        // The answer is queued first because ShowFileNotes asks its question and acts on the reply
        // before it returns.
        alerts.AnswerNext (true);
        own.ShowFileNotes (0);
        ASSERT_EQ (launcher.opened.size(), 1u);
        EXPECT_EQ (launcher.contents[0], "%PDF-1.4 the notes");
        folder = own.GetNotesFolder();
        EXPECT_TRUE (launcher.opened[0].isAChildOf (folder));
        struct stat info {};
        ASSERT_EQ (stat (folder.getFullPathName().toRawUTF8(), &info), 0);
        // The mask strips the file type from the mode. What remains, 0700, gives access to the
        // owner alone.
        EXPECT_EQ (info.st_mode & 0777, 0700u);

        alerts.AnswerNext (true);
        own.ShowFileNotes (1); // a web page is no PDF
        alerts.AnswerNext (false);
        own.ShowFileNotes (0); // Close
        // Still the one file from the first call: the HTML was turned down in spite of its name
        // and the user declined the other.
        EXPECT_EQ (launcher.opened.size(), 1u);
        // With no notes to offer there is a plain message and no question, so no answer is queued.
        own.ShowFileNotes (2); // no notes: the description only
        EXPECT_EQ (alerts.GetShown().back().message, "About file 3");
        EXPECT_EQ (alerts.GetShown().back().kind, "message");
    }
    EXPECT_FALSE (folder.exists());
}

TEST_F (MultiPanel, ShiftClickOnANameSavesThatFile)
{
    ScriptedDialogs dialogs;
    TempFolder folder;
    dialogs.ChooseNext (folder / "copy.syx");
    panel.setBounds (0, 0, 610, 502);
    // The event is built by hand at y = 208 in the panel's own coordinates, which falls on the
    // name in the second row. The bounds set above give the panel the size that this position
    // assumes.
    const juce::MouseEvent press (juce::Desktop::getInstance().getMainMouseSource(), { 100.0f, 48.0f + 160.0f }, juce::ModifierKeys::shiftModifier,
                                  0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &panel, &panel, juce::Time(), { 100.0f, 208.0f }, juce::Time(), 1, false);
    panel.mouseDown (press);
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Save File");
    // The dialog suggests the entry's own name, but the bytes go to the file the user picked, here
    // copy.syx.
    EXPECT_EQ (dialogs.GetShown()[0].start.getFileName(), "two.syx");
    EXPECT_EQ (dialogs.GetShown()[0].patterns, "*.syx");
    EXPECT_EQ ((folder / "copy.syx").loadFileAsString(), "second");
}

TEST (FirmwareOfferPanel, BoxWidthFollowsItsLabelAndSetInfoReplacesEverything)
{
    TempHome home;
    FirmletTestSkin skin;
    firmletFirmwarePanel panel (&skin.store);
    auto* box = panel.GetSkipBox();
    ASSERT_NE (box, nullptr);
    const auto font = MakeFirmletFont (GetFirmletTypeface (&skin.store, "regular"), 16.4f);
    // The width is the label's width at the font size of 16.4, rounded up, plus 24 pixels for the
    // box and its gap.
    EXPECT_EQ (box->getWidth(), (int) std::ceil (GetTextWidth (font, box->getButtonText())) + 24);
    EXPECT_EQ (box->getPosition(), juce::Point<int> (25, 418));

    DEVICE_INFO installed;
    installed.major = 32;
    installed.minor = 10;
    installed.model = 0x10;
    FIRMWARE_INFO offered;
    offered.modelId = 16;
    offered.version = { 33, 2, false };
    offered.releaseNotes = "first notes";
    panel.SetInfo (installed, offered);
    // Ticked between the two calls, so the last check shows that a new offer clears the choice
    // made for the previous one.
    box->setToggleState (true, juce::dontSendNotification);
    offered.version = { 34, 0, false };
    offered.releaseNotes = "second notes";
    panel.SetInfo (installed, offered);
    EXPECT_EQ (panel.GetVersionLine(), "Firmware 34.00 is available. You have 32.10 installed.");
    EXPECT_EQ (panel.GetNotesEditor()->getText(), "second notes");
    EXPECT_FALSE (panel.IsSkipChecked());
}

TEST (FirmwareOfferPanel, KeysWithoutTheirButtonsPassOnAndThePopupTakesEscape)
{
    TempHome home;
    // With an empty skin the panel has no buttons to act on, so Return and Escape must be reported
    // as unhandled and stay free for others.
    SkinManager empty;
    firmletFirmwarePanel bare (&empty);
    EXPECT_FALSE (bare.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_FALSE (bare.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (bare.IsSkipChecked());

    juce::Component content;
    {
        firmletDownloadPopup popup (&content);
        EXPECT_EQ (content.getBounds(), juce::Rectangle<int> (384, 217, 300, 84));
        // Escape is consumed even while no handler is set, and the empty callback must not be
        // called. Return is passed on.
        EXPECT_TRUE (popup.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
        int escapes = 0;
        popup.onEscape = [&] { ++escapes; };
        EXPECT_TRUE (popup.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
        EXPECT_FALSE (popup.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
        EXPECT_EQ (escapes, 1);
    }
    // The popup places and sizes the content but does not own it: its destructor detaches the
    // component, which lives on outside the scope.
    EXPECT_EQ (content.getParentComponent(), nullptr) << "the content is left to its owner";
}
