#include "editor/block/Vort3EffectEditorContent.h"

#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/emulator/Vort3EmulatorStripAnswers.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "device/manager/Vort3DeviceManager.h"
#include "editor/controls/Vort3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "support/BlockEditorParts.h"
#include "support/ControlUnitRig.h"
#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kAmpType = 10;
constexpr uint16_t kAmp1 = 58;

/** The amp's definitions and value names as a definitions read from the emulator
    leaves them in the catalogue. */
void LoadAmpDefinitions (EffectManager& effects)
{
    for (int p = 0; p < GetVort3EmulatorParamCount (kAmpType); ++p)
    {
        VORT3_EMULATOR_PARAM param;
        if (! GetVort3EmulatorParam (kAmpType, p, param))
            continue;
        ASSERT_TRUE (effects.AddParamDefinition (kAmp1, (uint16_t) p, BuildVort3EmulatorDefinition (kAmpType, p, param)));
        juce::String name;
        for (int i = 0; param.deviceNames && GetVort3EmulatorValueName (kAmpType, p, i, name); ++i)
            effects.AppendValueString (kAmp1, (uint16_t) p, name);
    }
}

juce::String SelectedText (Vort3DropDownCtrl* dropDown)
{
    juce::String text;
    if (dropDown != nullptr && dropDown->GetSelectedIndex() >= 0)
        dropDown->GetSelectedItemText (text);
    return text;
}

/** The strip and a block editor on the emulator that holds the factory presets, with
    the first one ("Split Rig") loaded. */
struct FactoryPresetOnEmulator : ::testing::Test, ControlUnitRig
{
    FactoryPresetOnEmulator()
    {
        panels.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            PlaceVort3EmulatorDemoPresets (s);
            s.blocks[kAmp1].effectType = kAmpType;
        });
        Connect();
        device.SetPreset (0, 0, "Split Rig");
        const auto state = panels.rig.emulator.GetState();
        for (int i = 0; i < 84; ++i)
            device.status.cells[i] = state.edit.current.cells[i];
        // The value lists ask a device manager (here one without a device).
        controls = parts.MakeControls (panels.effects, panels.config, &deviceManager);
        auto services = parts.services;
        services.controls = controls.get();
        editor = std::make_unique<Vort3EffectEditorContent> (services, panels.Services());
    }
    ~FactoryPresetOnEmulator() override { editor.reset(); }

    /** The page's drop-down of the amp's type parameter. */
    Vort3DropDownCtrl* PageTypeDropDown() const
    {
        for (const auto& c : editor->GetControls())
            if (c->GetParamId() == GetTypeParamId (kAmp1))
                if (auto* d = dynamic_cast<Vort3DropDownCtrl*> (GetControlComponent (c.get())))
                    return d;
        return nullptr;
    }

    /** Ticks the strip and the editor on the test clock until the condition holds. */
    bool Until (const std::function<bool()>& condition)
    {
        return DispatchUntil ([&] {
            strip->UpdateFromDevice();
            editor->UpdateFromDevice();
            if (condition())
                return true;
            panels.rig.emulator.WaitUntilIdle (5000);
            panels.rig.Advance (34);
            return false;
        });
    }

    static DEVICE_MANAGER_SERVICES DeviceServices (PanelRig& p)
    {
        DEVICE_MANAGER_SERVICES d;
        d.effectManager = &p.effects;
        d.config = &p.config;
        return d;
    }

    BlockEditorParts parts { panels.effects, panels.config };
    Vort3DeviceManager deviceManager { DeviceServices (panels) };
    std::unique_ptr<Vort3ControlManager> controls;
    std::unique_ptr<Vort3EffectEditorContent> editor;
};
} // namespace

// issue 57: on a factory preset the strip named one amp model and the block editor's
// TYPE field and Type drop-down another; all three show the model the preset holds.
TEST_F (FactoryPresetOnEmulator, StripHeaderAndPageNameTheAmpModelThePresetHolds)
{
    const int stored = GetVort3EmulatorAmpModel (panels.rig.emulator.GetState(), kAmp1, 0);
    ASSERT_GE (stored, 0);
    const auto name = GetVort3EmulatorAmpModelName (stored);
    ASSERT_TRUE (name.isNotEmpty());
    LoadAmpDefinitions (panels.effects);

    editor->SelectBlock (kAmp1, false);
    auto* header = editor->GetTypeDropDown();
    ASSERT_NE (header, nullptr);
    // Until the device's value is applied the drop-downs show the first of their sorted
    // names ("Cinder Drive"), the text of the report; the preset's model is another one.
    EXPECT_NE (SelectedText (header), name) << "a drop-down that never takes the device's value must fail here";
    const auto stripText = [&] { return strip->GetLabel ("labelInfoAmp1")->getText(); };
    const bool shown = Until ([&] {
        return stripText() == "Amp 1: (A) " + name && SelectedText (header) == name
               && SelectedText (PageTypeDropDown()) == name;
    });
    EXPECT_TRUE (shown) << "expected " << name << "; strip \"" << stripText() << "\", TYPE field \""
                        << SelectedText (header) << "\", Type drop-down \"" << SelectedText (PageTypeDropDown()) << "\"";
    EXPECT_TRUE (header->isVisible());
    ASSERT_NE (PageTypeDropDown(), nullptr) << "the amp's first page shows its type";
    EXPECT_EQ (header->GetCurrentItemId(), stored);
    EXPECT_EQ (PageTypeDropDown()->GetCurrentItemId(), stored);
}
