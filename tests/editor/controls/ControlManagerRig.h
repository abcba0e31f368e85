/*
 * Sets up a Vort3ControlManager for tests without the rest of the editor. The constructor points
 * the services at the rig's own members, builds the manager from them and loads the control styles
 * from the fixture's skin, so controls can be created as soon as the rig exists.
 */
#pragma once

#include "editor/controls/ControlSkinFixture.h"
#include "editor/controls/Vort3ControlManager.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/layout/LayoutNameTables.h"
#include "model/layout/Vort3EditorControl.h"
#include "model/settings/Vort3GlobalConfiguration.h"

#include <memory>

/** A control manager on a skin fixture, a catalogue, settings and a scene the test sets. */
struct ControlManagerRig
{
    explicit ControlManagerRig (const juce::String& widgets) : skin (widgets)
    {
        CONTROL_MANAGER_SERVICES services;
        services.skin = &skin.store;
        services.effects = &effects;
        services.settings = &settings;
        /* The callback captures this rig, so the rig must stay where it was built. It reads scene
           at each call, so a test can change the scene later. */
        services.currentScene = [this] (uint32_t& out) {
            out = scene;
            return true;
        };
        manager = std::make_unique<Vort3ControlManager> (services);
        manager->LoadControlStyles (&skin.store);
    }

    /** An element of that control type, named and bound to the parameter. */
    static std::unique_ptr<Vort3EditorControl> Element (const char* type, const char* name = "Gain",
                                                        uint16_t paramId = 10)
    {
        auto element = std::make_unique<Vort3EditorControl>();
        element->controlType = LookupNameId (CONTROL_TYPE_NAMES, type);
        element->name = name;
        element->hasParameter = true;
        element->parameterId = paramId;
        element->row = 0;
        element->col = 0;
        return element;
    }

    /* The manager is given pointers to these members and is declared last, so it is destroyed
       before them. */
    ControlSkinFixture skin;
    Vort3EffectManager effects;
    Vort3GlobalConfiguration settings;
    uint32_t scene = 0;
    std::unique_ptr<Vort3ControlManager> manager;
};
