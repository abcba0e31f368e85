#pragma once

#include "editor/EditorShellViews.h"
#include "editor/block/Vort3EffectEditorContent.h"
#include "support/BlockEditorParts.h"
#include "support/PanelRig.h"
#include "support/GridRig.h"
#include "support/ScriptedDialogs.h"

#include <algorithm>
#include <memory>
#include <vector>

/** The main window as the block editor sees it: a performance panel and a sequencer
    that are there when the test says so, and the bubbles and actions it was asked for. */
struct FakeShellViews final : EditorShellViews
{
    bool IsPerformPanelVisible() override { return performVisible; }
    bool IsSequencerVisible() override { return sequencerVisible; }
    juce::Component* GetSequencerFocus() override { return sequencerFocus; }
    void ShowBubbleMessage (const juce::String& text, int ms) override { bubbles.push_back ({ text, ms }); }
    void QueueWindowActionOnce (int action) override
    {
        if (std::find (actions.begin(), actions.end(), action) == actions.end())
            actions.push_back (action);
    }

    bool performVisible = false, sequencerVisible = false;
    juce::Component* sequencerFocus = nullptr;
    std::vector<std::pair<juce::String, int>> bubbles;
    std::vector<int> actions;
};

/** The device editor on the built-in skin and layouts: its own requests go to the
    emulator, its device manager is a test manager whose polled records the test writes. */
struct EditorToolsRig
{
    EditorToolsRig()
    {
        panels.config.UpdatePollIntervals();
        services = parts.services;
        services.deviceManager = &dm;
        services.commands = &commands;
        dm.SetCommunicationEnabled (true);
        editor = std::make_unique<Vort3EffectEditorContent> (services, panels.Services());
        editor->SetShellViews (&shell);
        editor->setVisible (true);
    }
    ~EditorToolsRig() { editor.reset(); }

    /** The emulator's status and block states, as polling would bring them. */
    void Poll() { grid.Poll (panels.rig.emulator.GetState()); }

    /** The first page control the predicate accepts. */
    VEXLEffectParam* FindControl (const std::function<bool (VEXLEffectParam&)>& accept) const
    {
        for (const auto& c : editor->GetControls())
            if (accept (*c))
                return c.get();
        return nullptr;
    }

    bool Pump (const std::function<bool()>& done) { return PanelRig::PumpUntil (*editor, done); }

    ScriptedDialogs dialogs;
    PanelRig panels;
    BlockEditorParts parts { panels.effects, panels.config };
    GridServicesRig grid;
    TestDeviceManager& dm = grid.dm;
    RecordingCommands& commands = grid.commands;
    FakeShellViews shell;
    EditorServices services;
    std::unique_ptr<Vort3EffectEditorContent> editor;
};
