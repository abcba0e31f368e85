/*
 * Builds the panels of the editor's main area, wires them to each other and to the shared
 * services, and passes the main window's periodic calls on to them. Construction fills m_panels,
 * lets a replacer swap slots, and only then adds children, visibility bits and listeners. From
 * then on the window drives it: connection changes, panel handlers and device replies come in as
 * separate calls that walk the slots in a fixed order. Visibility bits let those calls skip hidden
 * panels cheaply. The firmware updater is launched from here too, in a modal loop that keeps its
 * launching call on the stack until the window is dismissed.
 */
#include "app/MainContentComponent.h"

#include "app/Era3Application.h"
#include "app/MainAppWindow.h"
#include "app/QuitQuestions.h"
#include "app/panels/PanelClosing.h"
#include "core/Dialogs.h"
#include "app/ProgressBarForDevice.h"
#include "app/Era3CommandTarget.h"
#include "app/panels/RackholdInSlot.h"
#include "app/LanguageTextTables.h"
#include "app/SingletonContainer.h"
#include "app/capture/CaptureSideTools.h"
#include "app/capture/SideToolFactories.h"
#include "app/panels/BlockLibrarySaveInSlot.h"
#include "app/panels/BrowserChooserInSlot.h"
#include "app/panels/BundleExportInSlot.h"
#include "app/panels/BundleImportInSlot.h"
#include "app/panels/ControlStripSlot.h"
#include "app/panels/EffectEditorInSlot.h"
#include "app/panels/FirmletUpdaterFactory.h"
#include "app/panels/IrCaptureInSlot.h"
#include "app/panels/Era3DeviceEnumeratorInSlot.h"
#include "app/panels/Vort3BubbleMessageSlot.h"
#include "app/panels/GridUnitPanel.h"
#include "app/panels/ModifierDialogInSlot.h"
#include "app/panels/MetersWindowInSlot.h"
#include "app/panels/PerformCtrlsInSlot.h"
#include "app/panels/PedlDialogInSlots.h"
#include "app/panels/PPSwitchEditorInSlot.h"
#include "app/panels/PedlSwitchEditorInSlot.h"
#include "app/panels/PickerInSlot.h"
#include "app/panels/PreferencesInSlot.h"
#include "app/panels/SceneManagerInSlot.h"
#include "app/panels/SequencerInSlot.h"
#include "app/panels/SongSetListInSlot.h"
#include "app/panels/SharewellInSlot.h"
#include "app/panels/TunerInSlot.h"
#include "app/panels/PausedCommContentInSlot.h"
#include "app/panels/PresetLevelingInSlot.h"
#include "app/panels/RecordingOverlayInSlot.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/Era3DeviceManager.h"
#include "editor/UndoManagerClient.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "skin/BuiltInSkin.h"
#include "skin/VexlLookAndFeel.h"
#include "widgets/AboutBoxOverlay.h"
#include "widgets/VEXLProgressBar.h"

namespace
{
// Has to equal MainAppWindow::kCommandPause, also 1404: the paused overlay is given this number as
// its command.
constexpr int kCommandPauseCommunications = 1404;
// Text ids for LookUp. The paused pair is passed on as found, even when empty, while the recording
// pair falls back to the built-in text.
constexpr int kTextPaused = 102, kTextPausedDetails = 103;
constexpr int kTextRecording = 127, kTextRecordingDetails = 128;

/** The block editor that takes dropped performance controls, when the slot holds one. */
EffectEditorContent* EditedContentOf (EffectEditorSlot* slot)
{
    // The cast gives null both for an empty slot and for a slot that holds another adapter, so
    // callers have one test for "no real block editor here".
    auto* inSlot = dynamic_cast<EffectEditorInSlot*> (slot);
    return inSlot != nullptr ? &inSlot->GetEditor() : nullptr;
}
} // namespace

// The services are borrowed raw pointers, and several may be null, which is why the code tests the
// device manager, settings, language, MIDI and command target before calling them. The settings go
// through dynamic_cast, so a configuration object of another type also ends up as null.
MainContentComponent::MainContentComponent (MainAppWindow* owner, SingletonContainer& services,
                                            PanelReplacer replacePanels)
    : m_owner (owner),
      m_skin (services.m_skinManager),
      m_deviceManager (services.m_deviceManager),
      m_effects (services.m_effectManager),
      m_commandTarget (services.m_commandTarget),
      m_settings (dynamic_cast<Era3GlobalConfiguration*> (services.m_globalConfiguration)),
      m_images (services.m_imageDepot),
      m_language (services.m_languageManager),
      m_midi (services.m_midiProcessing),
      m_snapshots (services.m_snapshotList)
{
    // Tells JUCE that nothing behind this component needs painting; paint() keeps that promise by
    // filling the whole area.
    setOpaque (true);
    if (m_skin != nullptr)
        MainContentSkin::Load (*m_skin, m_bubbleStyle, m_images, services.m_globalConfiguration);
    // Comes after the skin load, because the panels made here are handed m_images and m_skin.
    CreatePanels (replacePanels);
    // Must follow CreatePanels: setting the size calls resized(), which gives the new panels their
    // first scale. At the design width that scale is kWidth / kWidth = 1.0.
    setSize (kWidth, kHeight);
}

MainContentComponent::~MainContentComponent()
{
    // An updater still in its modal loop is told to end first. handleAsyncUpdate, which is further
    // up the stack in that case, finds its SafePointer null when the loop returns and leaves the
    // members alone.
    CloseUpdater();
    // Does nothing unless a capture is recording. If one is, this gives the polling pause and the
    // command target their normal state back, and it needs the overlay slot, so it runs before any
    // panel is torn down.
    OnCaptureRecordingChanged (false);
    // Its windows and the capture guard call back into the content: they go first.
    m_panels.sideTools.reset();
    // The shared picker goes before the block editor that borrows it.
    if (auto* inSlot = dynamic_cast<EffectEditorInSlot*> (m_panels.blockEditor.get()))
    {
        inSlot->ClosePickers();
        inSlot->GetEditor().SetPicker (nullptr);
    }
    // The device manager outlives this call and would keep a pointer to our progress adapter. The
    // comparison leaves the manager alone when another bar has been set since.
    if (m_deviceManager != nullptr && m_deviceManager->GetProgressBar() == m_progressForDevice.get())
        m_deviceManager->SetProgressBar (nullptr);
    // Undoes the links made at the end of CreatePanels while both ends of each link still exist;
    // the panels themselves are destroyed later, as members.
    RegisterListeners (false);
}

// Works in three stages: make the slots, let replacePanels swap some, then wire and add what is in
// m_panels. The order of creation matters, since several panels take raw pointers to dialogs made
// before them. Where a panel needs one made later, it gets a lambda that looks in m_panels when
// called.
void MainContentComponent::CreatePanels (const PanelReplacer& replacePanels)
{
    auto& p = m_panels;
    // A panel plugs in here by swapping its placeholder for its adapter.
    p.bubble = std::make_unique<Vort3BubbleMessageSlot>();
    ControlStripSlot::WIRING strip;
    strip.deviceManager = m_deviceManager;
    strip.snapshots = m_snapshots;
    // The strip gets the address of the whole set, not single panels, because nearly all slots are
    // still empty at this point.
    strip.panels = &m_panels;
    strip.isDialogOpen = [this] { return IsDialogVisible(); };
    auto controlStrip = std::make_unique<ControlStripSlot> (strip);
    // Asked for while the strip still has its concrete type; after the move below only the slot
    // interface is reachable through p.controlStrip.
    auto ampInfo = controlStrip->CreateAmpInfoPopupSlot();
    p.controlStrip = std::move (controlStrip);
    auto editor = std::make_unique<EffectEditorInSlot>();
    editor->SetWindows (std::make_unique<EditorWindowsOfContent> (*this));
    // This dialog and the modifier dialog are made early because the block editor's commands need
    // them, and stay in locals until their own slots are filled further down. Moving a unique_ptr
    // does not move the object, so the raw dialog pointers handed out in between remain valid.
    auto librarySave = std::make_unique<BlockLibrarySaveInSlot> (m_skin, EditorServices::Current().library);
    auto modifier = std::make_unique<ModifierDialogInSlot>();
    auto& editorCommands = editor->GetEditor().GetCommands();
    editorCommands.Library().SetDialog (&librarySave->GetDialog());
    editorCommands.Library().SetBubble ([this] (const juce::String& text, int ms) { ShowBubbleMessage (text, ms); });
    editorCommands.Params().SetModifierDialog (&modifier->GetDialog());
    p.blockEditor = std::move (editor);
    p.grid = std::make_unique<GridUnitPanel> (*this);
    p.quickBuild = std::make_unique<QuickBuildInSlot> (EditorServices::Current());
    // The modifier slot is still empty here, so the scene manager gets a function that finds the
    // dialog when it is needed. It returns null if the slot holds another adapter. The second
    // function yields block id 0 when there is no grid.
    p.sceneManager = std::make_unique<SceneManagerInSlot> (
        EditorServices::Current(),
        [this]() -> ModifierDialog* {
            auto* slot = dynamic_cast<ModifierDialogInSlot*> (m_panels.modifier.get());
            return slot != nullptr ? &slot->GetDialog() : nullptr;
        },
        [this] { return m_panels.grid != nullptr ? m_panels.grid->GetSelectedBlockId() : 0; });
    // This wiring outlives its first use: the per-preset switch editor takes its base part, and
    // its picker function is reused by the pedal dialogs and the song list.
    PedlSwitchEditorInSlot::WIRING switchEditor;
    switchEditor.skin = m_skin;
    switchEditor.deviceManager = m_deviceManager;
    switchEditor.controls = EditorServices::Current().controls;
    switchEditor.comm = VORT3_COMM_SERVICES::FromProcess();
    switchEditor.isDialogOpen = [this] { return IsDialogVisible(); };
    // Resolved at each call because the picker is made near the end of this method. The caller
    // gets null until then, or when the slot holds something else.
    switchEditor.picker = [this]() -> EditorPicker* {
        auto* picker = dynamic_cast<PickerInSlot*> (m_panels.picker.get());
        return picker != nullptr ? &picker->GetWindow() : nullptr;
    };
    switchEditor.openConfig = [this] { m_panels.pedlConfig->ShowDialog(); };
    switchEditor.openDevices = [this] (uint8_t model) { m_panels.pedlDevices->ShowDialog (model); };
    switchEditor.openCsMidi = [this] (uint8_t model) { m_panels.pedlCsMidi->ShowDialog (model); };
    switchEditor.openLinks = [this] (uint8_t model, int layout, int s) {
        m_panels.pedlLayoutLinks->ShowDialog (model, layout, s);
        return true;
    };
    // False tells the caller there is no per-preset editor. Page and switch are chosen before the
    // command is sent, so the editor is already on the requested switch when it shows.
    switchEditor.editPresetSwitch = [this] (int presetSwitch) {
        auto* presetEditor = m_panels.presetSwitchEditor.get();
        if (presetEditor == nullptr)
            return false;
        presetEditor->ShowPage (1);
        presetEditor->ClickSwitch (presetSwitch);
        // Shows the per-preset editor and closes the other panels, this one with them.
        if (auto* commands = EditorServices::Current().commands)
            commands->InvokeCommand (2513);
        return true;
    };
    // The text is overwritten even when nothing is found: the caller then gets an empty string and
    // false.
    switchEditor.lookUpText = [this] (int id, juce::String& text) {
        text = LookUp (id);
        return text.isNotEmpty();
    };
    p.switchEditor = std::make_unique<PedlSwitchEditorInSlot> (switchEditor);
    // The per-preset editor takes the switch editor's services and links dialog.
    p.presetSwitchEditor = std::make_unique<PPSwitchEditorInSlot> (static_cast<const PEDL_EDITOR_WIRING&> (switchEditor));
    // Needs p.blockEditor filled above, since the edited content is fetched once, here, and not
    // looked up again. The library dialog is likewise taken by pointer while librarySave is still
    // a local.
    p.performControls = std::make_unique<PerformCtrlsInSlot> (PerformCtrlsPanel::SERVICES {
        EditorServices::Current(), VORT3_COMM_SERVICES::FromProcess(), EditedContentOf (p.blockEditor.get()),
        &librarySave->GetDialog(), [this] { return GetVisibleDialog() != nullptr; } });
    p.ampInfo = std::move (ampInfo);
    p.preferences = std::make_unique<PreferencesInSlot> (EditorServices::Current());
    p.tuner = std::make_unique<TunerInSlot> (EditorServices::Current());
    // Made before the librarian, which takes a pointer to its dialog as the file chooser, and
    // moved into its slot afterwards.
    auto fileBrowser = std::make_unique<BrowserChooserInSlot> (m_language, m_settings, m_skin);
    RackholdInSlot::WIRING librarian;
    librarian.services.chooser = &fileBrowser->GetDialog();
    librarian.device = m_deviceManager;
    librarian.target = m_commandTarget;
    librarian.controls = EditorServices::Current().controls;
    librarian.comm = VORT3_COMM_SERVICES::FromProcess();
    librarian.services.skin = m_skin;
    librarian.services.settings = m_settings;
    librarian.services.language = m_language;
    librarian.services.images = m_images;
    librarian.services.mainWindow = [this] { return getTopLevelComponent(); };
    // Holds a SafePointer where most callbacks here capture this directly, so a message that
    // arrives after the content is deleted is dropped. The -1 asks for the skin's own display
    // time.
    librarian.services.showBubble = [safe = juce::Component::SafePointer<MainContentComponent> (this)] (const juce::String& text) {
        if (safe != nullptr)
            safe->ShowBubbleMessage (text, -1);
    };
    p.librarian = std::make_unique<RackholdInSlot> (librarian);
    p.fileBrowser = std::move (fileBrowser);
    p.pausedOverlay = std::make_unique<PausedCommContentInSlot> (m_skin, LookUp (kTextPaused), LookUp (kTextPausedDetails),
                                                                 kCommandPauseCommunications, true);
    // The overlay stands in for the whole editor while it records: never without its texts.
    const auto recordingText = [this] (int id) { return LookUp (id).isNotEmpty() ? LookUp (id) : GetBuiltInText (id); };
    p.recordingOverlay = std::make_unique<RecordingOverlayInSlot> (m_skin, recordingText (kTextRecording),
                                                                   recordingText (kTextRecordingDetails));
    p.sequencer = std::make_unique<SequencerInSlot> (EditorServices::Current(), [this]() -> ModifierDialog* {
        auto* slot = dynamic_cast<ModifierDialogInSlot*> (m_panels.modifier.get());
        return slot != nullptr ? &slot->GetDialog() : nullptr;
    });
    p.blockLibrarySave = std::move (librarySave);
    p.deviceList = std::make_unique<Era3DeviceEnumeratorInSlot> (m_skin);
    // One set of services for both the configuration and the device dialogs; it borrows the picker
    // function from the switch editor's wiring.
    PedlPageDlg::SERVICES configServices { EditorServices::Current(), VORT3_COMM_SERVICES::FromProcess(), switchEditor.picker };
    configServices.editor.skin = m_skin;
    configServices.editor.deviceManager = m_deviceManager;
    p.pedlConfig = std::make_unique<PedlConfigInSlot> (configServices);
    p.pedlDevices = std::make_unique<PedlDevicesInSlot> (configServices);
    p.pedlCsMidi = std::make_unique<PedlCsMidiInSlot> (
        PedlCsMidiDlg::SERVICES { m_skin, EditorServices::Current().controls, VORT3_COMM_SERVICES::FromProcess() });
    PedlLayoutLinksDlg::SERVICES linkServices { m_skin, VORT3_COMM_SERVICES::FromProcess(), nullptr };
    // Without a device manager the function stays unset, so the links dialog has no test for
    // layout views to call. The lambda captures the manager itself and does not depend on this
    // component.
    if (auto* dm = m_deviceManager)
        linkServices.supportsViews = [dm] (juce::String& reason) { return dm->SupportsLayoutLinkView (reason); };
    p.pedlLayoutLinks = std::make_unique<PedlLayoutLinksInSlot> (linkServices);
    IrCaptureDialog::SERVICES capture { m_skin, EditorServices::Current().layouts, EditorServices::Current().controls,
                                        m_settings, nullptr, VORT3_COMM_SERVICES::FromProcess() };
    p.irCapture = std::make_unique<IrCaptureInSlot> (capture, m_deviceManager, m_settings);
    p.bundleExport = std::make_unique<BundleExportInSlot> (
        PresetCabBundleExport::SERVICES { m_skin, nullptr, m_settings, m_images, m_language }, m_deviceManager);
    auto bundleImport = std::make_unique<BundleImportInSlot> (
        PresetCabBundleImport::SERVICES { m_skin, nullptr, m_settings, EditorServices::Current().controls }, m_deviceManager);
    // Kept as a raw pointer because the picker it needs does not exist yet, and because the move
    // below hides GetDialog behind the slot interface.
    auto* importDialog = &bundleImport->GetDialog();
    p.bundleImport = std::move (bundleImport);
    p.songs = std::make_unique<SongSetListInSlot> (m_skin, m_deviceManager, switchEditor.picker);
    p.modifier = std::move (modifier);
    p.picker = std::make_unique<PickerInSlot> (kWidth, kHeight, m_skin, m_settings, m_images);
    // A static_cast is enough: the slot was filled with a PickerInSlot on the line before, and the
    // replacer has not run yet.
    importDialog->SetPicker (&static_cast<PickerInSlot*> (p.picker.get())->GetWindow());
    p.presetExchange = std::make_unique<SharewellInSlot> (EditorServices::Current());
    LevelingPanel::SERVICES levelingServices { EditorServices::Current(), VORT3_COMM_SERVICES::FromProcess() };
    levelingServices.editor.skin = m_skin;
    levelingServices.editor.settings = m_settings;
    levelingServices.editor.midi = m_midi;
    levelingServices.editor.deviceManager = m_deviceManager;
    p.presetLeveling = std::make_unique<PresetLevelingInSlot> (levelingServices);
    MetersPanel::SERVICES meterServices;
    meterServices.editor.skin = m_skin;
    meterServices.editor.settings = m_settings;
    meterServices.editor.midi = m_midi;
    meterServices.comm = VORT3_COMM_SERVICES::FromProcess();
    p.meters = std::make_unique<MetersWindowInSlot> (meterServices);
    // The function passed to the factories tells whether the MIDI output goes to the emulator. It
    // asks for the port at each call, so a later change of port is seen, and it answers false
    // without MIDI processing or without an output port.
    p.sideTools = std::make_unique<CaptureSideTools> (MakeSideToolHost(), MakeSideToolFactories ([midi = m_midi]
    {
        juce::String port;
        return midi != nullptr && midi->GetPortIdentifier (false, port)
            && port == Vort3EmulatorPortBackend::kPortIdentifier;
    }));
    p.updater = std::make_unique<FirmletUpdaterFactory>();

    // Runs before anything is wired by slot, added as a child or given a visibility bit, so the
    // steps below see the swapped panels. A replacer may empty many slots, but p.meters has to
    // stay filled because it is dereferenced next.
    if (replacePanels)
        replacePanels (p);
    SetupMeters (*p.meters);
    // The block editor's long drop-downs, cab prompt and batch setter open the shared picker.
    if (auto* inSlot = dynamic_cast<EffectEditorInSlot*> (p.blockEditor.get()))
        if (auto* picker = dynamic_cast<PickerInSlot*> (p.picker.get()))
            inSlot->GetEditor().SetPicker (&picker->GetWindow());
    // Gives the block editor what it needs from outside itself: the other panels, the bubble, and
    // a way to queue an action for the window's tick. Without an owner the action is dropped. A
    // replaced block editor that is not an EffectEditorInSlot is skipped.
    if (auto* inSlot = dynamic_cast<EffectEditorInSlot*> (p.blockEditor.get()))
        inSlot->AttachShell ({ &m_panels, [this] (const juce::String& text, int ms) { ShowBubbleMessage (text, ms); },
                               [this] (int action) { if (m_owner != nullptr) m_owner->QueueAction (action); } });

    // The three of the home screen show; every other panel waits hidden.
    AddPanel (p.bubble.get(), false);
    AddPanel (p.controlStrip.get(), true);
    AddPanel (p.blockEditor.get(), true);
    AddPanel (p.grid.get(), true);
    // The order is also the stacking order, since JUCE puts each added child in front of the
    // earlier ones. The picker comes last and so lies over the panels that open it; the about box
    // and progress bar are added later still.
    for (PanelSlot* slot : std::initializer_list<PanelSlot*> {
             p.quickBuild.get(), p.sceneManager.get(), p.switchEditor.get(), p.presetSwitchEditor.get(),
             p.performControls.get(), p.ampInfo.get(), p.preferences.get(), p.tuner.get(), p.librarian.get(),
             p.fileBrowser.get(), p.pausedOverlay.get(), p.recordingOverlay.get(), p.sequencer.get(),
             p.blockLibrarySave.get(), p.deviceList.get(), p.pedlDevices.get(), p.pedlConfig.get(),
             p.pedlCsMidi.get(), p.pedlLayoutLinks.get(), p.irCapture.get(), p.bundleExport.get(),
             p.bundleImport.get(), p.songs.get(), p.modifier.get(), p.picker.get() })
        AddPanel (slot, false);
    // Has to come after the replacer, because the bits are tied to the slot objects present now.
    WatchTickedPanels();

    if (auto* c = p.pausedOverlay != nullptr ? p.pausedOverlay->GetComponent() : nullptr)
        c->setBounds (p.pausedOverlay->GetBackgroundBounds());
    if (auto* c = p.recordingOverlay != nullptr ? p.recordingOverlay->GetComponent() : nullptr)
        c->setBounds (p.recordingOverlay->GetBackgroundBounds());
    // The overlay's button sends its command through the application's manager. When the running
    // application is not an Era3Application, the overlay is left without one.
    if (p.pausedOverlay != nullptr)
        if (auto* app = dynamic_cast<Era3Application*> (juce::JUCEApplicationBase::getInstance()))
            p.pausedOverlay->SetCommandManager (&app->GetCommandManager());

    m_aboutBox = std::make_unique<AboutBoxOverlay> (kWidth, kHeight);
    addChildComponent (*m_aboutBox);

    m_progressBar = std::make_unique<VEXLProgressBar>();
    m_progressBar->setColour (juce::ProgressBar::foregroundColourId, juce::Colour (0x22909090));
    m_progressBar->setColour (juce::ProgressBar::backgroundColourId, juce::Colour (0xff222222));
    addChildComponent (*m_progressBar);
    // The device manager sees only this adapter, not the widget. The destructor takes it back
    // before both are destroyed.
    m_progressForDevice = std::make_unique<ProgressBarForDevice> (*m_progressBar);
    if (m_deviceManager != nullptr)
        m_deviceManager->SetProgressBar (m_progressForDevice.get());
    // Windows (preset exchange, leveling, meters) are top-level: not children.

    RegisterListeners (true);
}

// An empty slot, or one without a component, is skipped, so a panel may be missing without special
// handling by the caller.
void MainContentComponent::AddPanel (PanelSlot* slot, bool show)
{
    if (slot == nullptr)
        return;
    if (auto* component = slot->GetComponent())
    {
        // addChildComponent leaves the visible flag as it is. A panel added with show false is
        // hidden only because JUCE components start out invisible, so an adapter must not make its
        // component visible beforehand.
        if (show)
            addAndMakeVisible (component);
        else
            addChildComponent (component);
    }
}

// Adding and removing run through the same list of links, so what the constructor connects is
// exactly what the destructor disconnects. A new link belongs in this method and not elsewhere.
void MainContentComponent::RegisterListeners (bool add)
{
    auto& p = m_panels;
    // A link with either end missing is left out, which covers empty slots and slots that offer no
    // broadcaster or listener.
    auto link = [add] (juce::ChangeBroadcaster* from, juce::ChangeListener* to)
    {
        if (from == nullptr || to == nullptr)
            return;
        if (add)
            from->addChangeListener (to);
        else
            from->removeChangeListener (to);
    };
    auto listenerOf = [] (const auto& slot) { return slot != nullptr ? slot->GetChangeListener() : nullptr; };
    auto broadcasterOf = [] (const auto& slot) { return slot != nullptr ? slot->GetChangeBroadcaster() : nullptr; };

    link (broadcasterOf (p.fileBrowser), listenerOf (p.librarian));
    if (auto* inSlot = dynamic_cast<EffectEditorInSlot*> (p.blockEditor.get()))
        link (broadcasterOf (p.preferences), inSlot->GetShell());
    // No device state goes by change message: the command target, the main window, the
    // preferences, the block editor, the strip, the grid and the librarian take the
    // manager's events themselves, and the pause reaches the grid and the block editor
    // with the overlay.
}

// The callbacks capture this without a guard. That holds because the destructor resets the side
// tools before the panels go. They look up the block editor when called, so they do not depend on
// it being there when the host is made.
SIDE_TOOL_HOST MainContentComponent::MakeSideToolHost()
{
    SIDE_TOOL_HOST host;
    host.content = this;
    host.deviceManager = m_deviceManager;
    host.effects = m_effects;
    host.images = m_images;
    host.skin = m_skin;
    host.settings = m_settings;
    host.onRecordingChanged = [this] (bool recording) { OnCaptureRecordingChanged (recording); };
    host.onModelsInstalled = [this]
    {
        if (auto* editor = m_panels.blockEditor.get())
        {
            editor->RefreshNamPlayerDefinition();
            editor->UpdateNamModelName();
        }
    };
    host.onCaptureSent = [this]
    {
        if (auto* editor = m_panels.blockEditor.get())
            editor->SelectNamScratchSlot();
    };
    return host;
}

// Switches the editor between normal work and capture recording: polling, commands and the
// covering overlay change together. The early return matters because AdjustPollingPause is told
// about a change, not a state; a repeated call would adjust it twice.
void MainContentComponent::OnCaptureRecordingChanged (bool recording)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (recording == m_captureRecording)
        return;
    m_captureRecording = recording;
    if (m_settings != nullptr)
    {
        // Called with false when a recording starts and with true when it ends, so each start
        // needs its matching end. The destructor supplies the end if a recording is still running.
        m_settings->AdjustPollingPause (! recording);
        if (recording)
            m_settings->ClearPollIntervals();
    }
    if (m_commandTarget != nullptr)
        m_commandTarget->SetCaptureRecording (recording);
    if (auto* overlay = m_panels.recordingOverlay.get())
        overlay->ShowOverlay (recording);
}

bool MainContentComponent::NamCaptureRestoreBeforeQuit (std::function<void()> continuation)
{
    auto* tools = m_panels.sideTools.get();
    // Without side tools the answer is false and the continuation is not called, so the caller has
    // to go on by itself. Otherwise the tools take the continuation and their answer is returned.
    return tools != nullptr && tools->RestoreBeforeQuit (std::move (continuation));
}

// Puts up to two questions, in this order: closing an open capture, then leaving an edited preset.
// Each function reports whether it asked; the preset one returns true only after handing its
// answer callback to the dialog. Both hold a SafePointer, since an answer may take long enough for
// the content to be gone.
void MainContentComponent::AskBeforeUpdateQuit (std::function<void (bool quit)> answered)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::Component::SafePointer<MainContentComponent> self (this);
    QuitQuestions::Ask (
        { [self] (QuitQuestions::Answer answer) {
              auto* tools = self != nullptr ? self->m_panels.sideTools.get() : nullptr;
              return tools != nullptr && tools->AskToCloseCapture (std::move (answer));
          },
          [self] (QuitQuestions::Answer answer) {
              // As the editor asks before leaving an edited preset, when its preference says so.
              PRESET_STATUS status;
              // The order of the tests matters: GetPresetStatus fills status, and edited is read
              // only if that succeeded. With the preference off, the device manager is not asked
              // at all.
              if (self == nullptr || self->m_deviceManager == nullptr || self->m_settings == nullptr
                  || ! self->m_settings->m_promptEdited || ! self->m_deviceManager->GetPresetStatus (status)
                  || status.edited == 0)
                  return false;
              Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, "Software Update",
                                       "The current preset is edited and not saved.\nDo you want to quit Rigwright III "
                                       "and install the update?",
                                       "OK", "Cancel", std::move (answer));
              return true;
          } },
        std::move (answered));
}

double MainContentComponent::GetScale() const
{
    // The owner's scale counts only once the owner holds this content. Before that, as in the
    // layout caused by the constructor, the width is used: a content twice kWidth wide gives 2.0.
    if (m_owner != nullptr && m_owner->GetContent() == this)
        return m_owner->GetScale();
    return (double) getWidth() / (double) kWidth;
}

void MainContentComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2a2a2a));
}

void MainContentComponent::resized()
{
    // Calculated once and passed to everything below, so that look-and-feel, panels, about box and
    // progress bar agree on one zoom. The shared look-and-feel gets it first, before any panel
    // lays itself out.
    const double scale = GetScale();
    if (auto* look = dynamic_cast<VexlLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()))
        look->SetScaleFactor (scale);

    auto& p = m_panels;
    // Covers the panels that live inside the content. The preset exchange, leveling and meters
    // windows are top-level and do not follow this scale, so they are not listed.
    for (PanelSlot* slot : std::initializer_list<PanelSlot*> {
             p.controlStrip.get(), p.grid.get(), p.blockEditor.get(), p.picker.get(), p.preferences.get(),
             p.tuner.get(), p.modifier.get(), p.pausedOverlay.get(), p.recordingOverlay.get(), p.sequencer.get(),
             p.irCapture.get(), p.bundleExport.get(), p.bundleImport.get(), p.librarian.get(), p.fileBrowser.get(),
             p.blockLibrarySave.get(), p.quickBuild.get(), p.sceneManager.get(), p.deviceList.get(),
             p.ampInfo.get(), p.switchEditor.get(), p.presetSwitchEditor.get(), p.pedlDevices.get(),
             p.pedlConfig.get(), p.pedlCsMidi.get(), p.pedlLayoutLinks.get(), p.performControls.get(),
             p.songs.get() })
        if (slot != nullptr)
            slot->ScalePanel (scale);
    if (m_aboutBox != nullptr)
        m_aboutBox->SetScaleFactor (true, scale);

    if (m_progressBar != nullptr)
    {
        juce::Rectangle<int> bounds;
        // Scales from the stored design rectangle each time and not from the current bounds, so
        // rounding does not add up over many resizes.
        VEXLResizableComponent::ScaleRectangle (m_progressRectangle, bounds, scale);
        m_progressBar->setBounds (bounds);
    }
}

// Receives command messages posted to this component by number. Cases that need the side tools do
// nothing without them, and unknown numbers go on to JUCE's own handler.
void MainContentComponent::handleCommandMessage (int commandId)
{
    auto* tools = m_panels.sideTools.get();
    switch (commandId)
    {
        case kCommandTone3000:
            if (tools != nullptr)
                tools->ShowTone3000Browser (*this);
            break;
        case kCommandMeters:
            ToggleMetersWindow();
            break;
        // The three guidance choices share one path: the number itself is not passed on, the tools
        // just read the guidance setting again.
        case kCommandGuidanceEveryTime:
        case kCommandGuidanceEveryTime + 1:
        case kCommandGuidanceNever:
            if (tools != nullptr)
                tools->RereadAuditionGuidance();
            break;
        case kCommandNamCapture:
            if (tools != nullptr)
                tools->OpenNamCapture (*this);
            break;
        default:
            juce::Component::handleCommandMessage (commandId);
            break;
    }
}

// Defines what counts as a dialog, both for the visibility mask and for GetVisibleDialog. The
// order decides which one is reported when several show, so the picker wins over the dialog that
// opened it. A new entry also needs the array size raised, here and in the declaration.
std::array<PanelSlot*, 17> MainContentComponent::DialogSlots()
{
    auto& p = m_panels;
    return { p.picker.get(),     p.preferences.get(),      p.tuner.get(),        p.modifier.get(),
             p.sequencer.get(),  p.librarian.get(),        p.fileBrowser.get(),  p.blockLibrarySave.get(),
             p.pedlDevices.get(), p.pedlConfig.get(),      p.pedlCsMidi.get(),   p.pedlLayoutLinks.get(),
             p.irCapture.get(),  p.bundleExport.get(),     p.bundleImport.get(), p.deviceList.get(),
             p.songs.get() };
}

// The mask settles the common case with one AND: with dialog bits 1100 and visible bits 0011 the
// result is 0 and the walk is skipped. While m_dialogBits is still 0, before WatchTickedPanels has
// run, the mask proves nothing and the slots are walked.
juce::Component* MainContentComponent::GetVisibleDialog()
{
    // Asked on every tick, nearly always with nothing up: the first one shown ends the walk.
    if (m_dialogBits != 0 && (m_panels.visible.Visible() & m_dialogBits) == 0)
        return nullptr;
    for (PanelSlot* slot : DialogSlots())
        if (m_panels.Shows (slot))
            return slot->GetComponent();
    return nullptr;
}

// The about box is passed separately because it is a plain child of the content and has no slot in
// m_panels.
bool MainContentComponent::CloseDialogs (bool includePreferences, bool includeDeviceList)
{
    JUCE_ASSERT_MESSAGE_THREAD
    return PanelClosing::CloseDialogs (m_panels, m_aboutBox.get(), includePreferences, includeDeviceList);
}

bool MainContentComponent::ClosePanels (bool includePerformView)
{
    JUCE_ASSERT_MESSAGE_THREAD
    return PanelClosing::ClosePanels (m_panels, includePerformView);
}

bool MainContentComponent::CloseWindows()
{
    JUCE_ASSERT_MESSAGE_THREAD
    return PanelClosing::CloseWindows (m_panels);
}

// Decides which history an undo acts on. The first showing panel with the keyboard focus, in
// itself or in a child, gives the answer even if that is null. With no such panel, the block
// editor is used, provided it shows and the focus has not gone to another window.
UndoManagerClient* MainContentComponent::FindUndoClient()
{
    auto& p = m_panels;
    for (PanelSlot* slot : std::initializer_list<PanelSlot*> {
             p.blockEditor.get(), p.sequencer.get(), p.modifier.get(), p.pedlDevices.get(), p.pedlConfig.get(),
             p.pedlCsMidi.get(), p.picker.get(), p.preferences.get(), p.tuner.get(), p.librarian.get(),
             p.fileBrowser.get(), p.blockLibrarySave.get(), p.pedlLayoutLinks.get(), p.irCapture.get(),
             p.bundleExport.get(), p.bundleImport.get(), p.presetLeveling.get(), p.songs.get() })
    {
        // Must come before the focus test, which uses the slot's component without checking it.
        if (slot == nullptr || ! slot->IsShowing())
            continue;
        auto* client = slot->GetUndoClient();
        if (slot->GetComponent()->hasKeyboardFocus (true))
            return client; // null for a panel without a history: its keys are its own
    }
    // No panel holds the keys: the focused knob went with the page a channel or block
    // change rebuilt, or the user clicked the grid or the strip. What Ctrl+Z takes back
    // then is the block editor's last change (issue 58). A click on the menu bar with no
    // knob focused gives the keys to the main window itself (issue 138: Undo was grey
    // after a channel change).
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    auto* window = getTopLevelComponent();
    // Focus on nothing counts as being in this window. The equality test is needed because
    // isParentOf is false for the window itself. Focus in a separate top-level window fails all
    // three tests, and the result is then null.
    const bool keysInTheWindow = focused == nullptr || focused == window || window->isParentOf (focused);
    if (auto* editor = p.blockEditor.get(); editor != nullptr && editor->IsShowing() && keysInTheWindow)
        return editor->GetUndoClient();
    return nullptr;
}

// Registers panels for the tick and collects the bits that later calls test. It adds to
// m_dialogBits and is meant to run once, after the panels are final.
void MainContentComponent::WatchTickedPanels()
{
    auto& p = m_panels;
    // In the order the tick visits them; the reply pass leaves out the two that only
    // have a handler.
    for (TickedSlot* slot : std::initializer_list<TickedSlot*> {
             p.tuner.get(), p.modifier.get(), p.sequencer.get(), p.quickBuild.get(), p.ampInfo.get(),
             p.switchEditor.get(), p.pedlDevices.get(), p.pedlConfig.get(), p.pedlCsMidi.get(),
             p.pedlLayoutLinks.get(), p.presetSwitchEditor.get(), p.performControls.get(), p.sceneManager.get(),
             p.irCapture.get(), p.bundleImport.get() })
    {
        // These two still get their update call but are left out when ProcessPanelReplies passes
        // replies round.
        const bool takesReplies = slot != p.quickBuild.get() && slot != p.bundleImport.get();
        const auto bit = m_ticked.Add (slot, takesReplies);
        // This bit comes from m_ticked, yet KeepPanelsToConnection tests it against
        // m_panels.visible, so both have to number their panels from the same set.
        if (slot == p.ampInfo.get())
            m_ampInfoBit = bit;
    }
    m_levelingBit = m_panels.visible.Add (p.presetLeveling.get());
    m_metersBit = m_panels.visible.Add (p.meters.get());
    m_librarianBit = m_panels.visible.Add (p.librarian.get());
    m_pickerBit = m_panels.visible.Add (p.picker.get());
    m_preferencesBit = m_panels.visible.Add (p.preferences.get());
    // The strip lights the button of the panel that shows.
    m_panels.visible.Add (p.songs.get());
    // What counts as a dialog up, asked on every poll.
    for (PanelSlot* slot : DialogSlots())
        m_dialogBits |= m_panels.visible.Add (slot);
}

void MainContentComponent::SetDeviceConnected (bool connected)
{
    // Told on every tick: the unchanged state returns before anything else is read.
    if (connected == m_deviceConnected)
        return;
    JUCE_ASSERT_MESSAGE_THREAD
    m_deviceConnected = connected;
    // Runs on either change, connect as well as disconnect: a capture activity begun under the old
    // state is not carried into the new one.
    if (m_panels.sideTools != nullptr)
        m_panels.sideTools->StopCaptureActivity();
}

// Tells panels the connection state without opening or closing anything itself; the closing is
// done by KeepPanelsToConnection. The slots used here are called without a null test, so a
// replacer must leave them filled.
void MainContentComponent::TellPanelsConnected (bool connected)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto& p = m_panels;
    p.grid->SetConnected (connected);
    p.blockEditor->SetConnected (connected);
    p.controlStrip->SetConnected (connected);
    // The overlay is told only when the state differs from the last one it got, while the other
    // panels are told on each call. The state is kept here as 1 or 0.
    if (const int state = connected ? 1 : 0; state != m_overlayState)
    {
        m_overlayState = state;
        p.pausedOverlay->OnConnectionStateChanged (state);
    }
    p.presetExchange->OnConnectionChanged (connected);
    p.meters->SetConnected (connected);
}

void MainContentComponent::KeepPanelsToConnection (bool connected)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto& p = m_panels;
    // Opened while there is no device, these close again on the next tick.
    // Each of them is asked only when it shows: a hidden one has nothing to close.
    const auto visible = m_panels.visible.Visible();
    if (! connected)
    {
        if ((visible & m_pickerBit) != 0)
            p.picker->Close();
        if ((visible & m_librarianBit) != 0)
            p.librarian->OnConnectionChanged (false);
        if ((visible & m_ampInfoBit) != 0)
            p.ampInfo->Close();
    }
    // The port marks follow the ports, which open and close without a change of state;
    // the page reads them again when it opens.
    if ((visible & m_preferencesBit) != 0 && p.preferences->IsShowing())
        p.preferences->RefreshPages();
}

// The update half of a tick. Strip, grid and block editor go first and unconditionally, then the
// registered panels, then the windows and the librarian, each only if its bit is set.
void MainContentComponent::RunPanelHandlers()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto& p = m_panels;
    p.controlStrip->UpdateFromDevice (true);
    p.grid->UpdateFromDevice();
    p.blockEditor->UpdateFromDevice();
    // The mask names the two windows whose bits are wanted back. They are not in the ticked list,
    // so their updates are called below, when the bit is set either in this result or in the
    // current visible mask. That mask is read again before each test, so a window shown by an
    // earlier update still gets its turn.
    const uint64_t out = m_ticked.RunUpdates (m_levelingBit | m_metersBit);
    if (((out | m_panels.visible.Visible()) & m_levelingBit) != 0)
        p.presetLeveling->PeriodicUpdate();
    if (((out | m_panels.visible.Visible()) & m_metersBit) != 0)
        p.meters->PeriodicUpdate();
    if (m_panels.visible.IsVisible (m_librarianBit))
        p.librarian->RefreshAll();
    // Its jobs run on with the dialog closed.
    p.songs->PeriodicUpdate();
}

// The reply half of a tick. Unlike RunPanelHandlers it calls the librarian whether or not it
// shows, and it has no grid, leveling or meters call.
void MainContentComponent::ProcessPanelReplies()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto& p = m_panels;
    p.controlStrip->ProcessReplies();
    p.blockEditor->ProcessReplies();
    m_ticked.ProcessReplies();
    p.librarian->ProcessReplies();
    p.songs->ProcessReplies();
}

// An empty result means either no language manager or no such text; callers that must show
// something, such as ShowPauseRefused, supply their own fallback.
juce::String MainContentComponent::LookUp (int textId) const
{
    juce::String text;
    if (m_language == nullptr || ! m_language->LookupText (textId, text))
        return {};
    return text;
}

Era3DeviceEnumerator* MainContentComponent::GetDeviceList() const
{
    // Null if the slot is empty, has no component, or holds a component of another type.
    return m_panels.deviceList != nullptr ? dynamic_cast<Era3DeviceEnumerator*> (m_panels.deviceList->GetComponent())
                                          : nullptr;
}

PausedCommContent* MainContentComponent::GetPauseOverlay() const
{
    return m_panels.pausedOverlay != nullptr ? m_panels.pausedOverlay->GetOverlay() : nullptr;
}

// Gives one flag to three parties so that they cannot disagree: the overlay that covers the
// editor, the block editor and the grid. Code that pauses or resumes has to go through here and
// not show the overlay directly.
void MainContentComponent::ShowPausedOverlay (bool show)
{
    auto* overlay = m_panels.pausedOverlay.get();
    overlay->ShowOverlay (show);
    // The overlay shows exactly while paused.
    if (m_panels.blockEditor != nullptr)
        m_panels.blockEditor->SetCommunicationPaused (show);
    if (m_panels.grid != nullptr)
        m_panels.grid->SetCommunicationPaused (show);
}

void MainContentComponent::ShowBubbleMessage (const juce::String& text, int durationMs)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* bubble = m_panels.bubble.get();
    if (bubble == nullptr)
        return;
    // A negative time stands for the skin's pop time; 0 and above are passed on unchanged.
    if (durationMs < 0)
        durationMs = m_bubbleStyle.popTimeMs;

    // The bubble takes its font at final size, so the scale is applied here: a style size of 14 at
    // scale 1.5 gives a height of 21.
    const auto font = m_bubbleStyle.font.withHeight (m_bubbleStyle.fontSize * (float) GetScale());
    juce::AttributedString message;
    message.setJustification (juce::Justification::left);
    message.append (text, font, juce::Colour (m_bubbleStyle.textColour));

    // Set again on each message. Panels added after the bubble would lie over it, and
    // always-on-top lifts it above ordinary siblings.
    if (auto* component = bubble->GetComponent())
    {
        component->setAlwaysOnTop (true);
        component->setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (m_bubbleStyle.backgroundColour));
    }
    bubble->ShowText (BubbleTarget(), message, durationMs);
}

void MainContentComponent::HideBubbleMessage()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (auto* component = m_panels.bubble != nullptr ? m_panels.bubble->GetComponent() : nullptr)
        component->setVisible (false);
}

bool MainContentComponent::IsBubbleMessageShowing() const
{
    auto* component = m_panels.bubble != nullptr ? m_panels.bubble->GetComponent() : nullptr;
    return component != nullptr && component->isShowing();
}

juce::Rectangle<int> MainContentComponent::BubbleTarget()
{
    // Without a block the editor shows its overview: help and names down its left side,
    // nothing right of them. A notice there covers nothing (from the content's top edge
    // it hid the preset name for as long as it showed).
    auto* editor = m_panels.blockEditor.get();
    auto* area = editor != nullptr ? editor->GetComponent() : nullptr;
    if (area != nullptr && area->isVisible() && editor->GetBlockId() <= 0)
    {
        // Converted to the content's coordinates, because the block editor may lie deeper in the
        // component tree.
        const auto e = getLocalArea (area, area->getLocalBounds());
        // The target is a line one pixel high in the right part of the overview. For an area at 0,
        // 0 of 1000 by 400, x is 600, y is 100 and the width is 1000 - 600 - 20 = 380, so it ends
        // at 980, just short of the right edge.
        const int x = e.getX() + e.proportionOfWidth (0.6f);
        return { x, e.getY() + e.proportionOfHeight (0.25f), e.getRight() - x - e.proportionOfWidth (0.02f), 1 };
    }
    // Points down at the middle of the content's top edge.
    return { getX() + getWidth() / 2, 0, 1, 1 };
}

void MainContentComponent::ShowPauseRefused()
{
    auto text = LookUp (104);
    if (text.isEmpty())
        text = "Communications can only be paused from the Rigwright home screen.";
    ShowBubbleMessage (text, -1);
}

void MainContentComponent::ToggleMetersWindow()
{
    auto& meters = *m_panels.meters;
    if (meters.IsVisible())
    {
        // Closes by way of the window's own close button, so whatever that button does also
        // happens on a toggle.
        meters.PressCloseButton();
        return;
    }
    DEVICE_INFO info;
    if (m_deviceManager != nullptr)
        m_deviceManager->GetDeviceVersion (info, false);
    meters.Open (info);
}

namespace
{
/** The updater's modal window: its close button and Escape ask the updater first, so a
    running transfer is not cut off unasked. */
class UpdaterWindow final : public juce::DialogWindow
{
public:
    // The window shows the dialog's component without owning it: m_updaterDialog must outlive the
    // window. The content is set first with resizing on, since the centring uses the size that
    // results from it.
    explicit UpdaterWindow (UpdaterDialog& dialog)
        // Escape is not made the close button's shortcut: a shortcut fires on the key's
        // release whatever has the keyboard, the download popup that took the key included.
        : juce::DialogWindow ("Firmlet", juce::Colour (0xffd3d3d3), false, true), m_dialog (dialog)
    {
        setContentNonOwned (&dialog.GetComponent(), true);
        centreAroundComponent (nullptr, getWidth(), getHeight());
        setResizable (false, false);
        setUsingNativeTitleBar (false);
    }

    void closeButtonPressed() override
    {
        // Hiding is enough to end the launch: JUCE ends the modal state of a component that stops
        // showing, and with it the loop in handleAsyncUpdate. While the updater refuses, the click
        // has no effect.
        if (m_dialog.CanClose())
            setVisible (false);
    }

    bool escapeKeyPressed() override
    {
        // Whatever has the keyboard, Escape in a download's popup cancels the download only.
        if (! m_dialog.TakeEscape())
            closeButtonPressed();
        // Reports the key as handled in each case, also when the updater refused to close, so
        // Escape goes no further.
        return true;
    }

private:
    UpdaterDialog& m_dialog;
};
} // namespace

// Only notes the file and posts the launch, so the caller returns before the modal loop starts.
// Requests while an updater is open are dropped, their file included. Several requests before the
// launch lead to one updater, as JUCE merges pending async updates.
void MainContentComponent::OpenUpdater (const juce::String& filePath)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (IsUpdaterOpen())
        return;
    // Until the launch begins the last request wins.
    m_updaterFile = filePath;
    triggerAsyncUpdate();
}

bool MainContentComponent::IsUpdaterInstallingFirmware() const
{
    return m_updaterDialog != nullptr && m_updaterDialog->IsInstallingFirmware();
}

// Ends the modal loop without asking CanClose, unlike the close button. It does not delete the
// dialog: handleAsyncUpdate does that once its loop has returned, so m_updaterDialog is still set
// when this method ends.
void MainContentComponent::CloseUpdater()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_updaterDialog == nullptr)
        return;
    // The window is not stored anywhere, so it is found from the dialog's component upward. Before
    // the component is in its window there is nothing to end.
    if (auto* window = m_updaterDialog->GetComponent().findParentComponentOfClass<juce::DialogWindow>())
        window->exitModalState (0);
}

// Reads back from the device only what the updater changed. It needs the dialog's record of what
// was sent, so it has to run before m_updaterDialog is reset.
void MainContentComponent::RefreshAfterUpdater()
{
    if (m_updaterDialog == nullptr || m_deviceManager == nullptr)
        return;
    const auto sent = m_updaterDialog->GetSent();
    if (sent.restart)
        return; // new firmware: the device starts over and is read again anyway
    if (sent.presets)
        m_deviceManager->RefreshPresetNames();
    if (sent.cabs)
        m_deviceManager->Content().RefreshCabinetNames (false);
    if (sent.namModels && m_deviceManager->IsNamSupported())
        m_deviceManager->RefreshNamModels();
}

// Runs a whole updater session in one call: load the skin, make the dialog, show it modally, then
// refresh and clean up. The skin and the look are locals that live through the modal loop because
// this call stays on the stack. Each early return before the dialog is made leaves nothing open.
void MainContentComponent::handleAsyncUpdate()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* factory = m_panels.updater.get();
    // Asked again although OpenUpdater already did, since the state can change between posting the
    // launch and running it.
    if (factory == nullptr || IsUpdaterOpen())
        return;

    juce::String inputId, outputId;
    if (m_midi != nullptr)
    {
        // True asks for the input port and false for the output. Without MIDI processing both stay
        // empty and are passed on like that.
        m_midi->GetPortIdentifier (true, inputId);
        m_midi->GetPortIdentifier (false, outputId);
    }

    // An unusable archive ends the launch without a word; a later request tries again.
    const auto archiveData = factory->GetArchive();
    if (archiveData.isEmpty())
        return;
    // The memory stream reads archiveData in place, without a copy, so the data must live longer
    // than the archive; being declared first, it is destroyed after it. The last argument makes
    // the zip file delete the stream.
    juce::ZipFile archive (new juce::MemoryInputStream (archiveData, false), true);
    SkinManager skin;
    if (! LoadSkinFromArchive (skin, archive, kSkinEngineVersion).wasOk())
        return;

    auto look = factory->CreateLookAndFeel (skin);
    m_updaterDialog = factory->CreateDialog (m_midi, skin);
    if (m_updaterDialog == nullptr)
        return;
    auto& dialog = m_updaterDialog->GetComponent();
    dialog.setLookAndFeel (look.get()); // this dialog only; the editor's look stays
    m_updaterDialog->SetManagePorts (false);
    if (m_settings != nullptr)
        m_updaterDialog->SetHost (m_settings->m_updateHost);
    m_updaterDialog->SetVersion (true, 3, 1, 0);
    m_updaterDialog->SelectDevice (16, inputId, outputId);

    if (m_updaterFile.isNotEmpty())
    {
        // A relative path is taken from the current working directory; JUCE uses an absolute one
        // as it stands. The member is cleared at once so that the next launch does not send the
        // same file again.
        const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (m_updaterFile);
        m_updaterFile.clear();
        // Handed over once the window is up; the dialog may be gone by then.
        juce::Component::SafePointer<MainContentComponent> self (this);
        juce::Component::SafePointer<juce::Component> target (&dialog);
        // The posted function is run by the modal loop started below. It checks that the content
        // and the dialog still exist and that this dialog is the current one, so a file meant for
        // one session cannot reach a later one.
        juce::MessageManager::callAsync ([self, target, file]
        {
            if (self != nullptr && target != nullptr && self->m_updaterDialog != nullptr
                && &self->m_updaterDialog->GetComponent() == target.getComponent())
                self->m_updaterDialog->LoadFileToSend (file);
        });
    }

    // Deleted by the modal manager when dismissed; the dialog stays ours.
    auto* window = new UpdaterWindow (*m_updaterDialog);
    // The last argument hands deletion of the window to JUCE's modal manager, which is why it is a
    // bare new with no delete here. The pointer must not be used after the loop below.
    window->enterModalState (true, nullptr, true);

    juce::Component::SafePointer<MainContentComponent> self (this);
    window->runModalLoop(); // the message loop, the main window's tick included, runs on
    // The content may have been destroyed while the loop ran. Nothing that belongs to it may be
    // touched then, m_updaterDialog and the dialog reference included.
    if (self == nullptr)
        return;

    // The order of the last steps is fixed: the refresh reads the dialog's record, then the look
    // is detached from a component that still exists, then the dialog is deleted. The look itself
    // is destroyed only when this method returns.
    RefreshAfterUpdater();
    dialog.setLookAndFeel (nullptr);
    m_updaterDialog.reset();
}
