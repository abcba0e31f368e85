#pragma once

#include "device/family/BlockIds.h"
#include "editor/block/Vort3EffectEditorContent.h"
#include "support/BlockEditorParts.h"
#include "support/DispatchUntil.h"
#include "support/PanelRig.h"
#include "support/ScriptedDialogs.h"

#include <functional>
#include <memory>

/** The block editor polling the emulator on the rig's test clock, with no window. */
struct EditorOnEmulatorRig
{
    explicit EditorOnEmulatorRig (CommandInvoker* commands = nullptr, BlockLibraryManager* library = nullptr)
    {
        panels.config.UpdatePollIntervals();
        parts.services.commands = commands;
        parts.services.library = library;
        editor = std::make_unique<Vort3EffectEditorContent> (parts.services, panels.Services());
    }
    virtual ~EditorOnEmulatorRig() { editor.reset(); }

    /** The emulated preset holds the first block of that type; the editor shows it. */
    uint16_t Show (int effectType)
    {
        const auto block = (uint16_t) GetEffectIdOfType (effectType);
        panels.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { s.blocks[block].effectType = effectType; });
        editor->SelectBlock (block, false);
        return block;
    }

    /** Shows every block type the device has, and each of its pages in turn, calling
        visit (where, block) on each page ("Amp page 2", the block shown). The page count. */
    int ForEachPage (const std::function<void (const juce::String&, uint16_t)>& visit)
    {
        int pages = 0;
        for (const auto& layout : parts.layouts.GetEffectLayouts())
        {
            const int type = layout->effectType;
            if (GetEffectIdOfType (type) <= 0)
                continue;
            const auto block = Show (type);
            const int shown = editor->GetPageTabs().GetShownCount();
            for (int step = 0; step < juce::jmax (1, shown); ++step)
            {
                if (step > 0)
                    editor->ChangePage (true);
                ++pages;
                visit (layout->name + " page " + juce::String (step + 1), block);
            }
        }
        return pages;
    }

    /** Ticks the editor, moving the test clock one tick once the emulator has answered
        what it took, until the condition holds. */
    bool Until (const std::function<bool()>& condition)
    {
        return DispatchUntil ([&] {
            editor->UpdateFromDevice();
            if (condition())
                return true;
            panels.rig.emulator.WaitUntilIdle (5000);
            panels.rig.Advance (kTickMs);
            return false;
        });
    }
    static constexpr uint32_t kTickMs = 34;

    ScriptedDialogs dialogs;
    PanelRig panels;
    BlockEditorParts parts { panels.effects, panels.config };
    std::unique_ptr<Vort3EffectEditorContent> editor;
};

/** The same editor on a window of the display, for tests that move the real pointer. */
struct EditorWindowRig : EditorOnEmulatorRig
{
    EditorWindowRig()
    {
        window.setSize (editor->getWidth(), editor->getHeight());
        editor->setTopLeftPosition (0, 0);
        window.addAndMakeVisible (*editor);
        window.setVisible (true);
        window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
        window.setTopLeftPosition (300, 740); // below the other pointer tests' windows
        window.toFront (false);
    }
    ~EditorWindowRig() override
    {
        window.removeFromDesktop();
        editor.reset();
    }

    juce::Component window;
};
