/*
 * Walks the set-list export twice under the same typed name and checks that the second pass asks
 * before it replaces the first file. The fixture swaps the scripted dialogs for on-screen ones
 * that log their texts, so the walk clicks real windows and can still compare wording. Each pass
 * runs in a fixed order: ChooseExport opens the chooser, TypeName fills and closes it, NextAlert
 * waits for the alert that follows, and Press answers it. The steps find their window through the
 * current modal component.
 */
#include "app/JuceDialogs.h"
#include "app/panels/ControlStripSlot.h"
#include "app/panels/SongSetListInSlot.h"
#include "tools/setlists/SongSetListWidgets.h"
#include "widgets/PopupMenuSeam.h"

// Last: X11's macros would rename what the headers above declare.
#include "support/EditorAppRealPointer.h"

// Issue 157: "mysongs" typed twice in the Export Setlist chooser replaced
// "mysongs.vexl-setlist" the second time without a question: the chooser had checked the
// name as typed, and the extension was added after it.
namespace
{
// Null both when nothing is modal and when the modal component is something else, such as an
// alert.
juce::FileChooserDialogBox* OpenChooser()
{
    return dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());
}

juce::AlertWindow* OpenAlert()
{
    return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
}

// Depth-first search below the parent, which is not tested itself: a child is tried before its own
// descendants, and the first showing match wins.
template <typename T>
T* FirstIn (juce::Component& parent, const std::function<bool (T&)>& wanted)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* c = dynamic_cast<T*> (child); c != nullptr && c->isShowing() && wanted (*c))
            return c;
        if (auto* found = FirstIn<T> (*child, wanted))
            return found;
    }
    return nullptr;
}

juce::Button* ButtonIn (juce::Component& parent, const juce::String& text)
{
    return FirstIn<juce::Button> (parent, [&] (juce::Button& b) { return b.getButtonText() == text; });
}

struct ExportReplaceRealPointer : EditorAppRealPointer
{
    /** The framework's own chooser and alerts for the walk, as the running editor has them
        where no desktop chooser is installed; the texts they showed are kept. */
    struct RealDialogs final : Dialogs
    {
        // Installs itself on construction and puts the scripted dialogs back on destruction, so
        // those must outlive this object.
        explicit RealDialogs (Dialogs& scripted) : m_scripted (scripted) { Dialogs::Install (this); }
        ~RealDialogs() override { Dialogs::Install (&m_scripted); }

        void ShowMessage (Icon icon, const juce::String& title, const juce::String& text,
                          std::function<void()> onClosed) override
        {
            // Logged before the alert opens, so once an alert is on screen its text is already the
            // last entry.
            texts.add (text);
            m_real.ShowMessage (icon, title, text, std::move (onClosed));
        }
        void AskYesNo (Icon icon, const juce::String& title, const juce::String& text, const juce::String& yes,
                       const juce::String& no, std::function<void (bool)> onAnswer) override
        {
            texts.add (text);
            m_real.AskYesNo (icon, title, text, yes, no, std::move (onAnswer));
        }
        void ChooseFile (bool forSaving, const juce::String& title, const juce::File& start, const juce::String& patterns,
                         std::function<void (juce::File)> onChosen) override
        {
            // Nothing is logged here, so texts holds only messages and questions, and a chooser
            // never shifts the last entry.
            m_real.ChooseFile (forSaving, title, start, patterns, std::move (onChosen));
        }

        juce::StringArray texts;
        Dialogs& m_scripted;
        JuceDialogs m_real { false };
    };

    SongSetListDlg& Songs()
    {
        // The cast is to a reference, so a panel of another type throws instead of giving null.
        return dynamic_cast<SongSetListInSlot&> (*window->GetContent()->GetPanels().songs).GetDialog();
    }

    /** Set List > Export... from the set-list section's arrow, clicked. */
    ::testing::AssertionResult ChooseExport()
    {
        auto* arrow = Songs().GetWidgets().setListArrow.get();
        if (arrow == nullptr)
            return ::testing::AssertionFailure() << "the set-list section has no menu arrow";
        PopupMenuSeam::ScopedPresenter realMenu ([] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
            // Arranged before showMenu, which does not return until the menu is closed; afterwards
            // would be too late to pick the item.
            openmenus::TakeWhenShown ("Export...", 50);
            // The menu arrives const and showMenu is not a const method, hence the copy.
            auto shown = menu;
            return shown.showMenu (options);
        });
        ClickOnce (*arrow);
        if (! Until ([&] { return OpenChooser() != nullptr && OpenChooser()->isShowing(); }))
            return ::testing::AssertionFailure() << "the export chooser never opened";
        return ::testing::AssertionSuccess();
    }

    /** Types the name into the open chooser's name box and presses Return. */
    ::testing::AssertionResult TypeName (const juce::String& name, const char* keepAs)
    {
        auto* chooser = OpenChooser();
        auto* nameBox = chooser != nullptr ? FirstIn<juce::TextEditor> (*chooser, [] (juce::TextEditor&) { return true; }) : nullptr;
        if (nameBox == nullptr)
            return ::testing::AssertionFailure() << "the chooser has no name box";
        pointer.Click (*nameBox);
        // Keys go to whichever component has the focus, so typing waits until the box has it.
        if (! Until ([&] { return nameBox->hasKeyboardFocus (false); }, 10000))
            return ::testing::AssertionFailure() << "the name box never took the keyboard";
        // Selects what the box already holds, so that the typed name replaces it instead of being
        // added to it.
        pointer.TapKey (XK_a, true);
        pointer.Type (name);
        if (! Until ([&] { return nameBox->getText() == name; }, 10000))
            return ::testing::AssertionFailure() << "the name box holds '" << nameBox->getText() << "'";
        // Taken before Return, because the chooser is gone afterwards.
        lfrender::KeepForALook (chooser->createComponentSnapshot (chooser->getLocalBounds()), keepAs);
        pointer.TapKey (XK_Return);
        // An alert that has taken the chooser's place also ends this wait, so it is left open for
        // NextAlert.
        if (! Until ([&] { return OpenChooser() == nullptr; }, 10000))
            return ::testing::AssertionFailure() << "Return left the chooser open";
        return ::testing::AssertionSuccess();
    }

    /** The text of the alert that comes next; empty when none came. */
    juce::String NextAlert (const RealDialogs& real)
    {
        if (! Until ([&] { return OpenAlert() != nullptr && OpenAlert()->isShowing(); }, 20000))
            return {};
        return real.texts[real.texts.size() - 1];
    }

    /** Clicks the open alert's button of that text; true once the alert has gone. */
    bool Press (const juce::String& text, const char* keepAs)
    {
        auto* alert = OpenAlert();
        auto* button = alert != nullptr ? ButtonIn (*alert, text) : nullptr;
        if (button == nullptr)
            return false;
        lfrender::KeepForALook (alert->createComponentSnapshot (alert->getLocalBounds()), keepAs);
        ClickOnce (*button);
        // Compared with the old alert, not with null, so a further alert opening straight away
        // still counts as this one gone.
        return Until ([&] { return OpenAlert() != alert; }, 10000);
    }

    juce::File folder = home.Get().getChildFile ("Gigs");
};
} // namespace

TEST_F (ExportReplaceRealPointer, ExportSetlistTypedWithoutItsExtensionAsksBeforeReplacingTheFile)
{
    ASSERT_TRUE (Until ([&] { return IsStartUpReadOver() && ConnectedAndIdle(); }, 60000));
    ASSERT_TRUE (folder.createDirectory());
    // The typed name carries no path, so the file lands in this folder only if the chooser starts
    // here.
    services->m_globalConfiguration->m_mruDirectory = folder.getFullPathName();
    RealDialogs real (dialogs);

    auto* strip = dynamic_cast<ControlStripSlot*> (window->GetContent()->GetPanels().controlStrip.get());
    ASSERT_NE (strip, nullptr);
    auto* songsButton = strip->GetStrip().GetButton (ControlUnitContent::kSetlists);
    ASSERT_NE (songsButton, nullptr);
    ClickOnce (*songsButton);
    ASSERT_TRUE (Until ([&] { return Songs().isShowing() && DeviceIdle(); }));
    // The null test comes first because the arrow is dereferenced right after it.
    ASSERT_TRUE (Until ([&] { return Songs().GetWidgets().setListArrow != nullptr && Songs().GetWidgets().setListArrow->isEnabled(); }));

    const auto saved = folder.getChildFile ("mysongs.vexl-setlist");
    ASSERT_TRUE (ChooseExport());
    ASSERT_TRUE (TypeName ("mysongs", "export_replace_0_typed.png"));
    const auto first = NextAlert (real);
    // The folder has no such file yet, so the first alert is the saved message and not a question.
    EXPECT_TRUE (first.startsWith ("Saved 1 set list to")) << first;
    ASSERT_TRUE (Press ("OK", "export_replace_1_saved.png"));
    ASSERT_TRUE (saved.existsAsFile());

    // The set list the player keeps in that file.
    const juce::String kept ("<SETLISTS><Setlist name=\"Gig One\"/></SETLISTS>");
    // Known contents stand in for the exported ones, so a replaced file shows up as a difference
    // in the final comparison.
    ASSERT_TRUE (saved.replaceWithText (kept));

    ASSERT_TRUE (Until ([&] { return DeviceIdle() && Songs().GetWidgets().setListArrow->isEnabled(); }));
    ASSERT_TRUE (ChooseExport());
    ASSERT_TRUE (TypeName ("mysongs", "export_replace_2_typed_again.png"));
    const auto question = NextAlert (real);
    // Typed as "mysongs", asked about as "mysongs.vexl-setlist": the question must name the file
    // that would really be written. It stops the test on a mismatch, since the Cancel below needs
    // this question open.
    ASSERT_EQ (question, "mysongs.vexl-setlist already exists. Do you want to replace it?")
        << "the second export did not ask; the file now holds " << saved.loadFileAsString().substring (0, 80);
    ASSERT_TRUE (Press ("Cancel", "export_replace_3_question.png"));
    Keep ("export_replace_4_cancelled.png");

    // The answer writes or refuses at once: a message it led to would be up now.
    EXPECT_EQ (OpenAlert(), nullptr) << "Cancel went on to " << real.texts.joinIntoString (" | ");
    EXPECT_EQ (saved.loadFileAsString(), kept) << "Cancel kept the file's bytes";
    // One file in all: an export written beside it under another name, such as plain "mysongs",
    // would make two.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);
}
