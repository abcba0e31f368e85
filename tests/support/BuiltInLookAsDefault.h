#pragma once

#include "skin/BuiltInSkin.h"
#include "skin/VexlLookAndFeel.h"
#include "skin/Vort3SkinManager.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"

#include <memory>

/** The built-in skin with the title-bar buttons the application builds, as the
    default look while it lives. */
struct DefaultBuiltInLook
{
    DefaultBuiltInLook()
    {
        archive = OpenBuiltInSkinArchive();
        if (archive == nullptr || ! LoadSkinFromArchive (store, *archive).wasOk())
            return;
        UseSkinLookAsDefault (look, &store);
    }
    ~DefaultBuiltInLook() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager store;
    VexlLookAndFeel look;
};
