#include "app/ModelDeviceServicesForApp.h"

#include "app/MenuEntries.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"

#include "support/TempFolder.h"
#include "support/TestDeviceManager.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
constexpr uint16_t kPresetNamesEffect = 1, kPresetNamesParam = 0xFFFF;

/** The device manager over a real catalogue and settings, answering the model's
    questions as the running editor's services do. */
struct RecentPresetsRig
{
    RecentPresetsRig()
    {
        ModelDeviceServices::Install (&model);
        for (const auto* name : { "Clean Room", "Lead Stack", "Ambient Wash" })
            effects.AppendValueString (kPresetNamesEffect, kPresetNamesParam, name);
    }
    ~RecentPresetsRig() { ModelDeviceServices::Install (nullptr); }

    DEVICE_MANAGER_SERVICES Services()
    {
        DEVICE_MANAGER_SERVICES s;
        s.effectManager = &effects;
        s.config = &settings;
        return s;
    }

    /** The menu's rows, joined by '|'. */
    juce::String MenuTexts() const
    {
        juce::PopupMenu menu;
        BuildRecentPresetsMenu (dm->GetRecentPresets(), menu);
        juce::StringArray texts;
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            if (! it.getItem().isSeparator)
                texts.add (it.getItem().text);
        return texts.joinIntoString ("|");
    }

    TempFolder home;
    Vort3EffectManager effects;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    std::unique_ptr<TestDeviceManager> dm = std::make_unique<TestDeviceManager> (Services());
    ModelDeviceServicesForApp model { *dm, &settings };
};
} // namespace

// Issue 58: the menu showed "000:" and "001:" with no names, also after a restart; the
// editor's answer to the model never looked the names up.
TEST (RecentPresetsMenu, ShowsThePresetNamesAlsoAfterTheSettingsAreReadAgain)
{
    RecentPresetsRig rig;
    rig.dm->LoadRecentPresets ("1,0,");
    const juce::String expected = "001: Lead Stack|000: Clean Room|Clear";
    EXPECT_EQ (rig.MenuTexts(), expected);

    // As at shut-down and the next start: the list goes through the settings file.
    rig.dm->SaveRecentPresets (rig.settings.m_presetMru);
    ASSERT_TRUE (rig.settings.Save());
    Vort3GlobalConfiguration reread (GlobalConfiguration::Folders::UnderHome (rig.home.Get()));
    reread.Load();
    EXPECT_EQ (reread.m_presetMru, "1,0,");
    rig.dm->ClearRecentPresets();
    rig.dm->LoadRecentPresets (reread.m_presetMru);
    EXPECT_EQ (rig.MenuTexts(), expected);
}

TEST (RecentPresetsMenu, TheCurrentPresetIsNamedBeforeTheNamesAreRead)
{
    RecentPresetsRig rig;
    rig.effects.ClearValueLists();
    rig.dm->EditStatus ([] (PRESET_STATUS& status) {
        status.preset = 7;
        std::strncpy (status.name, "Live Rig", sizeof (status.name));
    });
    rig.dm->LoadRecentPresets ("7,2,");
    const juce::String expected = "007: Live Rig|002: |Clear";
    EXPECT_EQ (rig.MenuTexts(), expected);
}
