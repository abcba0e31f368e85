/*
 * Runs the whole block editor against an emulated device and checks what its pages show, ask and
 * send. Most tests show a block, change the emulator's state or send the editor a notification,
 * and then poll with Until, because values arrive over several passes of the test clock. Checks
 * made without polling require the effect to be there when the call returns. Where a test replaces
 * a service, it builds the editor anew, or passes the service to the rig's constructor.
 */
#include "editor/block/Vort3EffectEditorContent.h"

#include "device/family/BlockIds.h"
#include "device/manager/NamDevice.h"
#include "editor/controls/NamMetadataText.h"
#include "editor/controls/NamModelDropdown.h"
#include "editor/controls/Vort3ControlManager.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "editor/controls/Vort3MeterCtrl.h"
#include "editor/controls/Vort3ReadoutCtrl.h"
#include "widgets/VortaneReadout.h"
#include "support/EditorOnEmulatorRig.h"
#include "support/EmulatorDefinitions.h"
#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"
#include "support/SharedData.h"
#include "support/RecordingCommands.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "model/library/BlockLibraryManager.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
constexpr int kCompressorType = 7, kAnalyserType = 52, kNamPlayerType = 60;

/** The block editor polling the emulator, on the rig's test clock. */
struct EditorOnEmulator : EditorOnEmulatorRig
{
    using EditorOnEmulatorRig::EditorOnEmulatorRig;

    // Walks the controls of the page shown, in their order, and returns the first whose component
    // is a CONTROL, together with the parameter it is bound to. Both pointers are null if there is
    // none. They own nothing, so they must not be used after the editor is reset.
    template <typename CONTROL>
    std::pair<VEXLEffectParam*, CONTROL*> First() const
    {
        for (const auto& c : editor->GetControls())
            if (auto* typed = dynamic_cast<CONTROL*> (GetControlComponent (c.get())))
                return { c.get(), typed };
        return { nullptr, nullptr };
    }
};
/** The device's NAM slots as the editor reads them: every slot holds `record`. */
struct OneRecordNam final : VEXL_NAM::NamDevice
{
    bool IsCommunicationEnabled() const override { return true; }
    bool IsNamSupported() override { return true; }
    int GetUserCabBank3Size() override { return 128; }
    uint8_t GetModel() const override { return 16; }
    // Ignores the slot number and copies the record as it stands at the time of the call, so a
    // test can change the record and have the next read return the new content.
    bool GetNamSlot (int, NAM_SLOT_INFO& out) const override
    {
        out = record;
        return true;
    }
    void GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const override { out = { record }; }
    bool DownloadNamData (const juce::MemoryBlock*) override { return false; }
    bool RefreshNamModels() override { return true; }
    bool IsDownloadBusy() const override { return false; }
    bool DidLastDownloadComplete() const override { return true; }
    double GetDownloadProgress() const override { return 0.0; }
    void SetNamCaptureMode (bool) override {}
    bool CanInstallNamModels() override { return true; }
    bool InstallNamModel (const NAM_MODEL_RECORD&) override { return false; }
    bool InstallNamFile (const juce::File&, NAM_FILE_INFO*) override { return false; }
    bool InstallNamDump (const juce::MemoryBlock*) override { return false; }
    bool SetNamSlot (const NAM_SLOT_INFO&) override { return true; }

    NAM_SLOT_INFO record;
};
} // namespace

// Issue 114: no layout used the NAM model drop-down or its metadata text, so the NAM
// Player's model was a plain drop-down and nothing said what the slot holds.
TEST (EffectEditorOnEmulator, TheNamPlayerPageChoosesItsModelInTheNamDropDownAndShowsWhatTheSlotHolds)
{
    // Declared before the rig, so it outlives the editor that reads from it.
    OneRecordNam nam;
    std::strcpy (nam.record.name, "Drive One");
    std::strcpy ((char*) nam.record.metadata + 96, "amp");
    EditorOnEmulator e;
    // The rig has already built an editor with the services it had then. That one goes first, the
    // NAM role is filled in, and the new editor is built from the changed services, so it has the
    // device from its construction on.
    e.editor.reset();
    e.parts.services.roles.nam = &nam;
    e.editor = std::make_unique<Vort3EffectEditorContent> (e.parts.services, e.panels.Services());
    e.Show (kNamPlayerType);

    const auto [model, dropdown] = e.First<NamModelDropdown>();
    ASSERT_NE (dropdown, nullptr) << "the model is chosen in the NAM drop-down";
    EXPECT_EQ (model->GetParamId(), 0);
    const auto [bound, text] = e.First<NamMetadataText>();
    ASSERT_NE (text, nullptr) << "the page says what the slot holds";
    EXPECT_EQ (bound->GetParamId(), 0);
    // The capture text = text makes a copy because C++17 does not let a lambda capture a
    // structured binding by name.
    ASSERT_TRUE (e.Until ([&, text = text] { return text->GetValueEditor().getText().contains ("Drive One"); }))
        << text->GetValueEditor().getText();

    // Notification 24 (the NAM models were read again) shows the slot's new record.
    std::strcpy (nam.record.name, "Drive Two");
    // The record was changed in place without telling the editor, so this notification is its cue
    // to read the slot again.
    e.editor->OnDeviceNotification (24);
    EXPECT_TRUE (e.Until ([&, text = text] { return text->GetValueEditor().getText().contains ("Drive Two"); }))
        << text->GetValueEditor().getText();
}

// The definition read empties the NAM model names and reads them again, ending with its
// own code, not the refresh's: an open NAM Player page kept the names it was built with.
TEST (EffectEditorOnEmulator, AnOpenNamPlayerPageTakesTheModelNamesTheDefinitionReadRead)
{
    // The transport, device manager and controls are declared after the rig and so are destroyed
    // before it, which is why the test ends by resetting the editor itself.
    EditorOnEmulator e;
    ScriptedTransport transport;
    TestDeviceManager device { &transport };
    // Three slots, as many as each list of names below.
    device.m_namSlotCount = 3;
    const auto controls = e.parts.MakeControls (e.panels.effects, e.panels.config, &device);
    constexpr uint16_t kModels = 206;
    // The names lambda dereferences this parameter's value list, so the test stops here if the
    // definition cannot be added.
    ASSERT_TRUE (AddEmulatorDefinition (e.panels.effects, kModels, 0));
    // Empties the value list and fills it again in the catalogue alone, without notifying the
    // editor, as a definition read does before its closing code.
    const auto names = [&] (juce::StringArray list) {
        e.panels.effects.GetValueList (kModels, 0)->ClearStrings();
        for (const auto& name : list)
            e.panels.effects.AppendValueString (kModels, 0, name);
    };
    names ({ "Old Plexi", "Old Recto", "Old Twin" });
    // The names are in the catalogue before the new editor is built, so the first list it shows is
    // the old one and the later change can be seen.
    e.editor.reset();
    e.parts.services.controls = controls.get();
    e.editor = std::make_unique<Vort3EffectEditorContent> (e.parts.services, e.panels.Services());
    e.Show (kNamPlayerType);
    // Looks the drop-down up on every call, so it holds no pointer that a rebuilt page would leave
    // behind. Without a drop-down the result is empty, which the polling takes as not there yet.
    const auto items = [&] {
        juce::StringArray out;
        if (auto* dropdown = e.First<NamModelDropdown>().second)
            for (int i = 0; i < dropdown->GetItemCount(); ++i)
                out.add (dropdown->GetItem (i)->text);
        return out.joinIntoString ("|");
    };
    ASSERT_TRUE (e.Until ([&] { return items() == "Old Plexi|Old Recto|Old Twin"; })) << items();

    names ({ "Plexi 2", "Recto 2", "Twin 2" });
    e.editor->OnDeviceNotification (16);   // the end of the definition read
    // Compared without polling: the drop-down must hold the new names by the time
    // OnDeviceNotification returns.
    EXPECT_EQ (items(), "Plexi 2|Recto 2|Twin 2");
    // Locals are destroyed in reverse order, so the controls would go before the rig and its
    // editor. Resetting the editor here makes it go while the controls it was given still exist.
    e.editor.reset();
}

// Issue 114: a .nam dropped on the grid's NAM Player was read as a block file. The block's
// page takes it as a drop on its model box: it asks before installing into the slot played.
TEST (EffectEditorOnEmulator, ANamFileForTheNamPlayerBlockGoesToItsModelBox)
{
    const auto file = SharedDataFile ("nam/A2.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (file);
    EditorOnEmulator e;
    const auto block = e.Show (kNamPlayerType);
    ASSERT_TRUE (e.Until ([&] { return e.First<NamModelDropdown>().second != nullptr; }));
    // The drop names the compressor's block while the NAM Player is shown, so it must be refused
    // and no question asked.
    EXPECT_FALSE (e.editor->DropNamModelOnBlock ((uint16_t) GetEffectIdOfType (kCompressorType), file));
    // The answer is queued before the drop, so the question is declined as soon as it comes up and
    // nothing is installed.
    e.dialogs.AnswerNext (false);
    ASSERT_TRUE (e.editor->DropNamModelOnBlock (block, file));
    // The drop returns true before the question need have appeared, so the test waits for the
    // dialog.
    ASSERT_TRUE (e.Until ([&] { return ! e.dialogs.GetShown().empty(); }));
    const auto& asked = e.dialogs.GetShown().back();
    // Either question passes; what matters is that the user is asked and that the text names the
    // model.
    EXPECT_TRUE (asked.title == "Install NAM Model?" || asked.title == "Audition NAM Model?") << asked.title;
    EXPECT_TRUE (asked.text.startsWith ("Model: ")) << asked.text;
}

TEST (EffectEditorOnEmulator, AMeterFollowsTheLevelTheDeviceReports)
{
    EditorOnEmulator e;
    const auto block = e.Show (kCompressorType);
    const auto [binding, meter] = e.First<Vort3MeterCtrl>();
    ASSERT_NE (meter, nullptr) << "the compressor's first page shows its gain reduction";
    ASSERT_NE (e.editor->GetGraphViews().MeterOf (binding), nullptr);
    const int param = binding->GetParamId();

    // The emulator keeps levels by block and parameter, so the key must be the binding's own
    // parameter for this meter to move.
    e.panels.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { s.editing.levels[{ block, param }] = 0.9f; });
    // Read before any polling, so this is still the level from before the change, and any
    // difference from it shows that a report arrived.
    const float start = meter->GetMeter()->GetLevel();
    ASSERT_TRUE (e.Until ([&] { return meter->GetMeter()->GetLevel() != start; }))
        << "the first level shows";
    const float high = meter->GetMeter()->GetLevel();

    // The test compares levels instead of expecting exact ones, so it does not depend on how the
    // meter scales or smooths them. Going from 0.9 to 0.05 leaves a clear fall to see.
    e.panels.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { s.editing.levels[{ block, param }] = 0.05f; });
    EXPECT_TRUE (e.Until ([&] { return meter->GetMeter()->GetLevel() < high; })) << "a lower level follows";
    bool asked = false;
    // Other messages of the same action may be in the list, so it is searched for one that names
    // both this block and this parameter.
    for (const auto& m : e.panels.Received (25))
        asked = asked || (m.effectId == block && m.paramId == param);
    EXPECT_TRUE (asked) << "the meter pass asks action 25 of the meter's parameter";
}

TEST (EffectEditorOnEmulator, TheAnalyserGraphGetsItsSpectrumAfterTheCounterMoves)
{
    EditorOnEmulator e;
    const auto block = e.Show (kAnalyserType);
    const auto [binding, graph] = e.First<Vort3GraphCtrl>();
    ASSERT_NE (graph, nullptr) << "the analyser's page shows its spectrum";
    ASSERT_NE (e.editor->GetGraphViews().GraphOf (binding), nullptr);
    e.panels.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { s.editing.lineBumps[{ block, 0 }] = 5; });

    // Gives null while the graph has no display yet, so callers check the pointer before the
    // count.
    auto line = [&] { return graph->GetDisplay() != nullptr ? graph->GetDisplay()->GetLine (0) : nullptr; };
    ASSERT_TRUE (e.Until ([&] { return line() != nullptr && line()->count > 0; })) << "line data reached the graph";
    EXPECT_EQ (line()->count, 32) << "resolution 0: 32 << 0 points";
    // The first bin is -10 dB: (-10 + 110) / 120 of the height.
    EXPECT_NEAR (line()->values[0], 100.0f / 120.0f, 1e-3f);
    EXPECT_FALSE (e.panels.Received (34).empty());
    EXPECT_FALSE (e.panels.Received (35).empty());
}

TEST (EffectEditorOnEmulator, ACoveredEditorSendsNoPollingPasses)
{
    // Stands in for whoever knows that the editor is covered. It counts the questions, and own
    // starts as true so that the check for false proves the editor passed its own answer.
    struct Coverage final : public EditorCoverage
    {
        bool IsEditorCovered (bool ownPickerOpen) override
        {
            ++asked;
            own = ownPickerOpen;
            return covered;
        }
        bool covered = false, own = true;
        int asked = 0;
    };
    struct CASE
    {
        bool withCoverage, covered, sends;
    };
    // No coverage object and an object that says uncovered must both let the editor poll; the
    // passes stop only when the object reports it covered.
    const CASE cases[] = { { false, false, true }, { true, false, true }, { true, true, false } };
    for (const auto& c : cases)
    {
        EditorOnEmulator e;
        Coverage coverage;
        coverage.covered = c.covered;
        if (c.withCoverage)
            e.editor->SetCoverage (&coverage);
        // No replies come back: what the tick asked for stays pending.
        e.panels.rig.emulator.Unplug();
        e.Show (kCompressorType);
        // One pass by hand. The count of 1 below also shows that Show did not ask, and that a pass
        // asks once however many requests it makes.
        e.editor->UpdateFromDevice();
        EXPECT_EQ (e.editor->GetNumPending() > 0, c.sends) << "coverage " << c.withCoverage << " covered " << c.covered;
        if (c.withCoverage)
        {
            EXPECT_EQ (coverage.asked, 1);
            EXPECT_FALSE (coverage.own) << "no cab picker of the editor's is open";
        }
        e.panels.rig.emulator.Plug();
    }
}

TEST (EffectEditorOnEmulator, ALibraryChoiceIsInsertedIntoTheBlock)
{
    // Declared before the rig that is given its address, so it outlives the editor that sends
    // commands to it.
    RecordingCommands commands;
    EditorOnEmulator e (&commands);
    auto* library = e.editor->GetLibraryDropDown();
    ASSERT_NE (library, nullptr) << "the skin's library drop-down";
    e.Show (kCompressorType);
    EXPECT_TRUE (library->isVisible()) << "the compressor's page lists its library entries";
    ASSERT_TRUE (library->SetItems (nullptr, { "01  ", "02  " }, { "Soft", "Hard" }, { 3, 8 }, {}, -1));
    // Index 1 is the second entry, "Hard", whose id is 8. The command must carry that id and not
    // the index.
    library->NotifySelection (1);
    // The insert is not there when NotifySelection returns; it arrives while messages are
    // dispatched.
    ASSERT_TRUE (DispatchUntil ([&] { return ! commands.libraryInserts.empty(); }));
    EXPECT_EQ (commands.libraryInserts.front(), 8);
    EXPECT_EQ (library->GetCurrentItemId(), 8) << "the chosen entry shows";

    // Selecting block 0 leaves no library to list, so the drop-down is hidden.
    e.editor->SelectBlock (0, false);
    EXPECT_FALSE (library->isVisible());
}

TEST (EffectEditorOnEmulator, TheSkinsGlobalBlockControlStandsInTheHeader)
{
    EditorOnEmulator e;
    auto* control = e.editor->GetGlobalBlockControl();
    ASSERT_NE (control, nullptr);
    EXPECT_EQ (control->getBounds(), juce::Rectangle<int> (10, 347, 154, 55));
    // Sets the number from code, which must not be taken for a request of the user.
    control->SetLinkedNumber (3);
    int index = -1;
    EXPECT_EQ (control->GetRequest (index), EditorGlobalBlockControl::GBR_NONE) << "no request before the user's";
}

TEST (EffectEditorOnEmulator, APresetChangeRefillsTheLibraryListAndAPasteDoesNot)
{
    struct CASE
    {
        int code;
        bool refilled;
    };
    // 26, 28, 30: Change, Revert, Clear Preset end; 44: Paste Preset end; 52: a scene's name.
    const CASE cases[] = { { 26, true }, { 28, true }, { 30, true }, { 44, false }, { 52, false } };
    for (const auto& c : cases)
    {
        BlockLibraryManager library; // no entries: a refill empties the list
        EditorOnEmulator e (nullptr, &library);
        e.Show (kCompressorType);
        auto* list = e.editor->GetLibraryDropDown();
        ASSERT_NE (list, nullptr);
        // This entry is not in the library, so the list can become empty only by a refill and
        // stays at one item otherwise.
        ASSERT_TRUE (list->SetItems (nullptr, { "01  " }, { "Old" }, { 3 }, {}, 0));
        e.editor->OnDeviceNotification (c.code);
        EXPECT_EQ (list->GetItemCount() == 0, c.refilled) << "notification " << c.code;
    }
}

// The Controllers page's Tempo stayed blank: a drop-down of note values for a parameter
// that holds beats per minute.
TEST (EffectEditorOnEmulator, TheControllersTempoShowsTheDevicesBeatsPerMinute)
{
    EditorOnEmulator e;
    constexpr uint16_t kControllersBlock = 2, kTempoParam = 32;
    e.editor->SelectBlock (kControllersBlock, false);
    VEXLEffectParam* tempo = nullptr;
    // The tempo is found by its parameter id and not by control type, so a control of the wrong
    // kind is still found and then fails the cast below.
    for (const auto& c : e.editor->GetControls())
        if (c->GetParamId() == kTempoParam)
            tempo = c.get();
    ASSERT_NE (tempo, nullptr) << "the first Controllers page shows the tempo";
    auto* readout = dynamic_cast<Vort3ReadoutCtrl*> (GetControlComponent (tempo));
    ASSERT_NE (readout, nullptr) << "a value, not a list";
    ASSERT_NE (readout->GetReadout(), nullptr);
    // The text appears once the device's value has been read, so it is polled for.
    EXPECT_TRUE (e.Until ([&] { return readout->GetReadout()->GetText() == "120 BPM"; }))
        << readout->GetReadout()->GetText();
}
