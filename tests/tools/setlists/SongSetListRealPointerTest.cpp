#include "app/Era3CommandTarget.h"
#include "app/MainAppWindow.h"
#include "app/RigwrightApplication.h"
#include "app/Vort3SingletonContainer.h"
#include "app/panels/SongSetListInSlot.h"
#include "device/manager/Era3DeviceManager.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/emulator/Vort3EmulatorSongAnswers.h"
#include "device/family/PedlParamIds.h"
#include "device/family/TextParamEncoding.h"
#include "skin/BuiltInSkin.h"
#include "skin/VexlLookAndFeel.h"
#include "tools/setlists/SongSetListWidgets.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLLabelComponent.h"

#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// Last: X11's macros would rename what the headers above declare.
#include "support/XServerPointer.h"

namespace
{
int SongName (int song) { uint16_t b, p = 0; SongNameParam (song, b, p); return p; }
int SectionName (int song, int k) { uint16_t b, p = 0; SongSectionNameParam (song, k, b, p); return p; }
int Slot (int list, int slot) { uint16_t b, p = 0; SetListEntryParam (list, slot, b, p); return p; }

void Name (VORT3_EMULATOR_STATE& s, int first, const char* name)
{
    const auto words = EncodeTextParams (name, kNameParamChars);
    for (int k = 0; k < (int) words.size(); ++k)
        s.songs.values[first + k] = words[(size_t) k];
}

/** The application on the emulated device with the main window on the display; a user
    opens the songs and set lists from the Tools menu's command. */
struct SongSetListRealPointer : ::testing::Test
{
    SongSetListRealPointer()
    {
        Vort3SingletonContainer::AllowNewServicesForTests();
        Vort3SingletonContainer::Options o;
        o.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
        o.deviceManagerLocksDevice = false;
        o.makePortBackend = [this] {
            auto backend = std::make_unique<Vort3EmulatorPortBackend>();
            emulator = &backend->GetEmulator();
            // A firmware the editor accepts, or the first exchange forgets the ports.
            backend->GetEmulator().WithState ([] (VORT3_EMULATOR_STATE& state) {
                state.firmwareMajor = 33;
                state.firmwareMinor = 4;
                Name (state, SongName (0), "Opener");
                Name (state, SongName (3), "Ballad");
                Name (state, SongName (7), "Encore");
                Name (state, SectionName (0, 0), "Intro");
            });
            return backend;
        };
        services = std::make_unique<Vort3SingletonContainer> (std::move (o));
        archive = OpenBuiltInSkinArchive();
        started = archive != nullptr && RigwrightApplication::InitialiseServices (*services, *archive, nullptr, false);
        UseSkinLookAsDefault (look, services->m_skinManager);
        services->m_globalConfiguration->m_midiIn = services->m_globalConfiguration->m_midiOut = "Vortane III Emulator";
    }

    ~SongSetListRealPointer() override
    {
        if (window != nullptr)
            window->PrepareQuit();
        window.reset();
        RigwrightApplication::ShutdownServices (*services, false);
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    void SetUp() override
    {
        if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
            GTEST_SKIP() << "a real pointer needs a display (scripts/test runs under Xvfb)";
        ASSERT_TRUE (started);
        window = std::make_unique<MainAppWindow> (*services, &commands);
        window->setTopLeftPosition (20, 20);
        window->toFront (true);
        ASSERT_TRUE (DispatchUntil ([&] { return window->isShowing() && window->getPeer() != nullptr; }));
        slot = dynamic_cast<SongSetListInSlot*> (window->GetContent()->GetPanels().songs.get());
        ASSERT_NE (slot, nullptr);
    }

    SongSetListDlg& Dialog() { return slot->GetDialog(); }

    static bool Until (const std::function<bool()>& condition, int ms = 30000) { return DispatchUntil (condition, ms); }

    static void WaitOutDoubleClick()
    {
        const auto source = juce::Desktop::getInstance().getMainMouseSource();
        Until ([&] {
            return (juce::Time::getCurrentTime() - source.getLastMouseDownTime()).inMilliseconds()
                   > juce::MouseEvent::getDoubleClickTimeout() + 50;
        });
    }

    void Click (juce::Component& c)
    {
        pointer.MoveTo (c, c.getLocalBounds().getCentre());
        WaitOutDoubleClick();
        Until ([&] { return c.isEnabled() && c.isShowing(); });
        pointer.Press();
        pointer.Release();
    }

    int Value (int param) const { return GetVort3EmulatorSongValue (emulator->GetState(), param); }
    juce::String NameOnDevice (int first) const { return GetVort3EmulatorSongName (emulator->GetState(), first); }

    void Keep (const char* step)
    {
        lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()),
                                juce::String ("songs_walk_") + step + ".png");
    }

    ScriptedDialogs dialogs;
    TempFolder home;
    Vort3Emulator* emulator = nullptr;
    std::unique_ptr<Vort3SingletonContainer> services;
    std::unique_ptr<juce::ZipFile> archive; // the skin store reads from it while it lives
    VexlLookAndFeel look;
    bool started = false;
    juce::ApplicationCommandManager commands;
    XServerPointer pointer;
    std::unique_ptr<MainAppWindow> window;
    SongSetListInSlot* slot = nullptr;
};
} // namespace

TEST_F (SongSetListRealPointer, SearchDragASongIntoTheSetListAndRenameASection)
{
    ASSERT_TRUE (Until ([&] { return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle(); }));
    ASSERT_NE (emulator, nullptr);
    juce::String reason;
    ASSERT_TRUE (Until ([&] { return services->m_deviceManager->SupportsSetLists (reason); })) << reason;

    // 1. Tools > Songs / Setlists.
    services->m_commandTarget->perform (juce::ApplicationCommandTarget::InvocationInfo (2547));
    ASSERT_TRUE (Until ([&] { return Dialog().isShowing(); })) << dialogs.LastText();
    auto& w = Dialog().GetWidgets();
    ASSERT_TRUE (Until ([&] {
        return Dialog().GetSongsModel().GetSongName (3).trim() == "Ballad" && Dialog().GetSectionName (0).trim() == "Intro";
    }));
    Keep ("0_open");

    // 2. A search: only the ballad is left.
    ASSERT_NE (w.search, nullptr);
    Click (*w.search);
    ASSERT_TRUE (Until ([&] { return w.search->hasKeyboardFocus (true); }));
    pointer.Type ("bal");
    ASSERT_TRUE (Until ([&] { return Dialog().GetSongsModel().getNumRows() == 1 && Dialog().GetSelectedSong() == 3; }));
    Keep ("1_search");

    // 3. The song dragged onto the third slot of the active set list.
    auto& songs = Dialog().GetSongsTable();
    auto& setList = Dialog().GetSetListTable();
    auto* songRow = songs.getComponentForRowNumber (0);
    auto* targetRow = setList.getComponentForRowNumber (2);
    ASSERT_NE (songRow, nullptr);
    ASSERT_NE (targetRow, nullptr);
    pointer.MoveTo (*songRow, { 100, songRow->getHeight() / 2 });
    WaitOutDoubleClick();
    pointer.Press();
    pointer.MoveTo (*songRow, { 130, songRow->getHeight() / 2 });
    ASSERT_TRUE (Until ([&] { return Dialog().isDragAndDropActive(); }, 5000));
    pointer.MoveTo (*targetRow, { 100, targetRow->getHeight() / 2 }); // the middle third: onto
    EXPECT_TRUE (Until ([&] { return setList.GetModel().GetIndicatorPosition() == DROP_ONTO; }, 5000));
    pointer.Release();
    EXPECT_TRUE (Until ([&] { return Value (Slot (0, 2)) == 4; })) << "on the device";
    EXPECT_TRUE (Until ([&] { return setList.GetModel().GetSlotText (2) == "Ballad"; })) << "read back";
    EXPECT_TRUE (Until ([] { return ! juce::Desktop::getInstance().getAnimator().isAnimating(); }, 5000));
    Keep ("2_dropped");

    // 4. Section 1 of the ballad renamed: click, type, Return; the device's name comes back.
    auto* name = w.rows[0].name.get();
    ASSERT_NE (name, nullptr);
    Click (*name);
    ASSERT_TRUE (Until ([&] { return name->isBeingEdited(); }, 5000));
    pointer.TapKey (XK_BackSpace);
    pointer.Type ("Chorus");
    pointer.TapKey (XK_Return);
    EXPECT_TRUE (Until ([&] { return NameOnDevice (SectionName (3, 0)) == "Chorus"; })) << "on the device";
    EXPECT_TRUE (Until ([&] { return Dialog().GetSectionName (0).trim() == "Chorus" && name->getText().trim() == "Chorus"; }));
    Keep ("3_renamed");

    // 5. Escape closes it.
    Dialog().grabKeyboardFocus();
    pointer.TapKey (XK_Escape);
    EXPECT_TRUE (Until ([&] { return ! Dialog().isVisible(); }, 5000));
}
