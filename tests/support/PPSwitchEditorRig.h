#pragma once

#include "footctl/PPSwitchEditor.h"
#include "skin/LookAndFeelSkins.h"
#include "support/FakePedlEditorDevice.h"
#include "support/PanelRig.h"
#include "support/PedlEditorReplies.h"
#include "support/ScriptedDialogs.h"

#include <algorithm>
#include <memory>

/** The per-preset switch editor on the shipped skin, opened, talking to the emulated
    device through a running transport on the manual clock. A fixture derives from it
    beside ::testing::Test. */
struct PPSwitchEditorRig
{
    PPSwitchEditorRig()
    {
        PPSwitchEditor::SERVICES services;
        services.skin = &skin.store;
        services.device = &device;
        services.owner = &owner;
        services.comm = rig.Services();
        editor = std::make_unique<PPSwitchEditor> (services);
        editor->ShowDialog();
    }
    virtual ~PPSwitchEditorRig()
    {
        editor->CloseDialog();
        editor.reset();
    }

    /** Requests of the action to the parameter the emulator took after the mark. */
    int Asked (int action, int block, int param, size_t since = 0) const
    {
        const auto all = rig.Received (action);
        return (int) std::count_if (all.begin() + (long) std::min (since, all.size()), all.end(),
                                    [&] (const PARAM_MESSAGE& m) { return m.effectId == block && m.paramId == param; });
    }
    size_t Mark (int action) const { return rig.Received (action).size(); }

    BuiltInLook skin;
    PanelRig rig;
    ScriptedDialogs dialogs;
    FakePedlEditorDevice device;
    FakePedlEditorOwner owner;
    std::unique_ptr<PPSwitchEditor> editor;
};
