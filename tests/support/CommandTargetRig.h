/*
 * Builds a command target over members that record or script what it asks of them, so a test can
 * invoke commands and read back what arrived. The constructor gives the target pointers to those
 * members, then the window and panels. The rig must therefore stay where it was built, and the
 * target, declared last, is destroyed first.
 */
#pragma once

#include "app/Era3CommandTarget.h"
#include "model/library/BlockLibraryManager.h"
#include "model/settings/SnapshotList.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/RecordingCommandDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

/** The target on recording roles, with the window and the fake panels wired. */
struct TargetRig
{
    TargetRig()
    {
        Era3CommandTarget::Services services;
        services.device = &device;
        services.transport = &transport;
        services.settings = &settings;
        services.library = &library;
        services.snapshots = &snapshots;
        target = std::make_unique<RecordingTarget> (services);
        target->SetMainWindow (&window);
        target->SetPanels (&panels);
    }

    /** Records every command that reaches perform. */
    struct RecordingTarget final : public Era3CommandTarget
    {
        using Era3CommandTarget::Era3CommandTarget;
        bool perform (const InvocationInfo& info) override
        {
            /* Noted before the base acts, so a command the base refuses is listed too. */
            performed.add (info.commandID);
            return Era3CommandTarget::perform (info);
        }
        juce::Array<int> performed;
    };

    ScriptedDialogs dialogs;
    TempFolder home;
    /* Built from home's folder, so it must be declared after home. */
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    BlockLibraryManager library;
    SnapshotList snapshots;
    RecordingCommandDevice device;
    FixedCommandTransport transport;
    RecordingCommandWindow window;
    FakeCommandPanels panels;
    std::unique_ptr<RecordingTarget> target;
};
