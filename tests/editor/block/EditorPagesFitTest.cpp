// Every page of every block's built-in layout, built by the block editor at its design
// size against the emulator: no control leaves the editor or lies over another control's
// name (issue 58).
#include "editor/block/Vort3EffectEditorContent.h"

#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/family/BlockIds.h"
#include "editor/controls/Vort3ReadoutCtrl.h"
#include "support/EditorOnEmulatorRig.h"

#include <gtest/gtest.h>

namespace
{
using EditorOnEmulator = EditorOnEmulatorRig;

/** The control's name label, when it shows one. */
juce::Component* NameLabelOf (VEXLEffectParam& control)
{
    juce::Component* label = control.GetNameLabel();
    if (label == nullptr)
        if (auto* readout = dynamic_cast<Vort3ReadoutCtrl*> (GetControlComponent (&control)))
            label = readout->GetLabel();
    auto* text = dynamic_cast<VEXLLabelComponent*> (label);
    if (text == nullptr || ! text->isVisible() || text->getText().trim().isEmpty() || text->getWidth() <= 0)
        return nullptr;
    return text;
}

juce::Rectangle<int> InEditor (juce::Component& editor, juce::Component& c)
{
    return editor.getLocalArea (&c, c.getLocalBounds());
}

juce::String Describe (VEXLEffectParam& control)
{
    auto* c = GetControlComponent (&control);
    return c->getName() + " (" + juce::String (control.GetParamId()) + ") at " + c->getBounds().toString();
}
} // namespace

TEST (EditorPagesFit, EveryPageOfEveryBlockKeepsItsControlsInsideAndOffEachOthersNames)
{
    EditorOnEmulator e;
    auto& editor = *e.editor;
    const int pages = e.ForEachPage ([&] (const juce::String& where, uint16_t) {
        std::vector<VEXLEffectParam*> controls;
        for (const auto& c : editor.GetControls())
            if (auto* component = GetControlComponent (c.get()); component != nullptr && component->isVisible())
                controls.push_back (c.get());
        for (auto* control : controls)
        {
            auto* component = GetControlComponent (control);
            EXPECT_TRUE (editor.getLocalBounds().contains (component->getBounds()))
                << where << ": " << Describe (*control) << " leaves the editor";
            for (auto* other : controls)
            {
                if (other == control)
                    continue;
                auto* otherLabel = NameLabelOf (*other);
                if (otherLabel == nullptr)
                    continue;
                EXPECT_FALSE (component->getBounds().intersects (InEditor (editor, *otherLabel)))
                    << where << ": " << Describe (*control) << " lies over the name of " << Describe (*other);
            }
        }
    });
    EXPECT_GT (pages, 100);
}

// Issue 58: every number box of the list pages shows the text the device gives with the
// value, also for a parameter nothing has set yet (the emulator answers its default).
TEST (EditorPagesFit, TheNumberBoxesOfTheListPagesShowTheDevicesText)
{
    constexpr int kGlobalType = 1, kControllersType = 2;
    EditorOnEmulator e;
    auto& editor = *e.editor;
    int boxes = 0;
    for (const int type : { kControllersType, kGlobalType })
    {
        const auto block = (uint16_t) GetEffectIdOfType (type);
        e.Show (type);
        const int shown = editor.GetPageTabs().GetShownCount();
        for (int step = 0; step < shown; ++step)
        {
            if (step > 0)
                editor.ChangePage (true);
            const juce::String where = juce::String (type) + " page " + juce::String (step + 1);
            const auto state = e.panels.rig.emulator.GetState();
            std::vector<std::pair<Vort3ReadoutCtrl*, juce::String>> readouts;
            for (const auto& c : editor.GetControls())
            {
                auto* readout = dynamic_cast<Vort3ReadoutCtrl*> (GetControlComponent (c.get()));
                VORT3_EMULATOR_PARAM p;
                VORT3_EMULATOR_EDITING::STORED held;
                // The tempo is the strip's: its reads answer the beats per minute the tap and the
                // header set, not a channel value (its own test checks the box).
                const bool tempo = type == kControllersType && c->GetParamId() == 32;
                if (readout == nullptr || readout->GetReadout() == nullptr || c->GetEffectId() != block || tempo
                    || ! GetVort3EmulatorParam (type, c->GetParamId(), p)
                    || ! GetVort3EmulatorChannelValue (state, block, 0, c->GetParamId(), held))
                    continue;
                EXPECT_TRUE (held.text.trim().isNotEmpty()) << where << ": the device has no text for " << readout->getName();
                readouts.emplace_back (readout, held.text.trim());
            }
            boxes += (int) readouts.size();
            auto allShown = [&] {
                for (const auto& [readout, text] : readouts)
                    if (readout->GetReadout()->GetText().trim() != text)
                        return false;
                return true;
            };
            if (! e.Until (allShown))
            {
                for (const auto& [readout, text] : readouts)
                    EXPECT_EQ (readout->GetReadout()->GetText().trim(), text) << where << ": " << readout->getName();
            }
        }
    }
    EXPECT_GT (boxes, 100);
}
