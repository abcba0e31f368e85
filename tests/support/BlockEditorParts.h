#pragma once

#include "editor/EditorServices.h"
#include "editor/controls/Vort3ControlManager.h"
#include "model/layout/LayoutFileLoader.h"
#include "model/layout/Vort3EffectLayoutManager.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"

#include <memory>

/** What a block editor is built from in a test program: the built-in skin, its layouts
    and a control manager over the given catalogue and settings, and the services that
    name them. */
struct BlockEditorParts
{
    BlockEditorParts (EffectManager& effects, GlobalConfiguration& settings)
    {
        archive = OpenBuiltInSkinArchive();
        if (archive != nullptr && LoadSkinFromArchive (skin, *archive).wasOk())
            ReadLayoutFiles (layouts, *archive);
        controls = MakeControls (effects, settings, nullptr);
        services.skin = &skin;
        services.effects = &effects;
        services.layouts = &layouts;
        services.settings = &settings;
        services.controls = controls.get();
    }

    /** A control manager over these parts; with a device manager its drop-downs list
        what the device manager's answers and the catalogue give, as in the application. */
    std::unique_ptr<Vort3ControlManager> MakeControls (EffectManager& effects, GlobalConfiguration& settings,
                                                       Era3DeviceManager* device)
    {
        CONTROL_MANAGER_SERVICES c;
        c.skin = &skin;
        c.effects = &effects;
        c.layouts = &layouts;
        c.settings = &settings;
        c.deviceManager = device;
        auto made = std::make_unique<Vort3ControlManager> (c);
        made->LoadControlStyles (&skin);
        return made;
    }

    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager skin;
    Vort3EffectLayoutManager layouts;
    std::unique_ptr<Vort3ControlManager> controls;
    EditorServices services;
};
