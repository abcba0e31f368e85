#pragma once

#include "device/manager/Vort3DeviceManager.h"
#include "editor/controls/Vort3ControlManager.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/layout/LayoutFileLoader.h"
#include "model/layout/Vort3EffectLayoutManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"

#include <memory>

/** What the control factory builds the built-in pages from in a program of its own: the
    built-in skin and layouts, a catalogue, settings, a device manager without a device
    (the value lists ask it) and the control manager over them. `loaded` is false when
    the skin did not load. */
struct LayoutControlParts
{
    LayoutControlParts()
    {
        archive = OpenBuiltInSkinArchive();
        loaded = archive != nullptr && LoadSkinFromArchive (skin, *archive).wasOk();
        if (! loaded)
            return;
        ReadLayoutFiles (layouts, *archive);
        DEVICE_MANAGER_SERVICES deviceServices;
        deviceServices.effectManager = &effects;
        deviceServices.config = &settings;
        device = std::make_unique<Vort3DeviceManager> (deviceServices);
        CONTROL_MANAGER_SERVICES services;
        services.skin = &skin;
        services.effects = &effects;
        services.layouts = &layouts;
        services.settings = &settings;
        services.deviceManager = device.get();
        controls = std::make_unique<Vort3ControlManager> (services);
        controls->LoadControlStyles (&skin);
    }

    /** Gives the parameter a definition of `count` value names, as the device reports them. */
    void DefineNames (uint16_t block, uint16_t paramId, const juce::StringArray& names)
    {
        PARAM_DEFINITION d;
        d.paramId = paramId;
        d.highLimit = (float) juce::jmax (0, names.size() - 1);
        d.multiplier = 1.0f;
        effects.StoreParamDefinition (block, d);
        for (const auto& name : names)
            effects.AppendValueString (block, paramId, name);
    }

    std::unique_ptr<juce::ZipFile> archive;
    bool loaded = false;
    Vort3SkinManager skin;
    Vort3EffectLayoutManager layouts;
    Vort3EffectManager effects;
    Vort3GlobalConfiguration settings;
    std::unique_ptr<Vort3DeviceManager> device;
    std::unique_ptr<Vort3ControlManager> controls;
};
