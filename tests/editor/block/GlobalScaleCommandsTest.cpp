/*
 * Runs the global scale commands on a page made of stub parameters and records what they would
 * send to the device. The fixture lines up a set-all button, twelve shifts and a menu button as
 * the page, and hands the commands a callback that collects each PARAM_SET. Dialog and menu
 * answers are scripted, so they must be queued before the command that asks for them. Files go to
 * a temporary folder.
 */
#include "editor/block/GlobalScaleCommands.h"

#include "editor/block/GlobalScaleFile.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/VEXLEffectParam_Impl.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPopupMenus.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// A parameter with a fixed id and display text. The text matters for export, which writes what a
// shift shows and not a stored value.
struct Param final : VEXLEffectParam_Impl
{
    Param (uint16_t param, const juce::String& shown = {}) : text (shown) { SetParamId (param); }
    void GetDisplayText (juce::String& out) override { out = text; }
    void NameChanged() override {}
    juce::String text;
};

class GlobalScale : public ::testing::Test
{
protected:
    // Builds the page in the order the commands receive it. The shifts have ids 902 to 913 and
    // show "-6 cents" to "5 cents", so shift 0 is id 902 with "-6 cents".
    GlobalScale()
    {
        services.effects = &effects;
        services.settings = &config;
        config.m_mruDirectory = (home / "exports").getFullPathName();
        (home / "exports").createDirectory();
        for (int i = 0; i < 12; ++i)
            shifts.push_back (std::make_unique<Param> ((uint16_t) (902 + i), juce::String (i - 6) + " cents"));
        page.push_back (&setAll);
        for (auto& s : shifts)
            page.push_back (s.get());
        page.push_back (&menu);
        commands = std::make_unique<GlobalScaleCommands> (services, [this] (const PARAM_SET& s) { sent.push_back (s); });
    }

    // Puts a value into the catalogue under effect id 1, the same id the sent sets are expected to
    // carry.
    void Store (uint16_t param, float f, int i)
    {
        PARAM_VALUE v;
        v.effectId = 1;
        v.paramId = param;
        v.floatValue = f;
        v.intValue = i;
        effects.StoreParamValue (0, v);
    }

    ScriptedDialogs dialogs;
    ScriptedPopupMenus menus;
    TempFolder home;
    Vort3GlobalConfiguration config { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    Vort3EffectManager effects;
    EditorServices services;
    // Declared before the commands, whose callback appends to it, so it outlives them.
    std::vector<PARAM_SET> sent;
    std::unique_ptr<GlobalScaleCommands> commands;
    Param setAll { 0xFFF0 }, menu { 0xFFF2 };
    std::vector<std::unique_ptr<Param>> shifts;
    std::vector<VEXLEffectParam*> page;
};
} // namespace

TEST_F (GlobalScale, SetAllWritesTheTypedValueIntoEveryShift)
{
    // The button is parameter 0xFFF0, but the value to write is read from the catalogue under
    // 0xFFF1, the field beside it.
    Store (0xFFF1, 50.0f, 50);
    commands->OnControl (setAll, page);
    ASSERT_EQ (sent.size(), 12u);
    for (size_t i = 0; i < sent.size(); ++i)
    {
        EXPECT_EQ (sent[i].effectId, 1);
        EXPECT_EQ (sent[i].paramId, 902 + i);
        EXPECT_EQ (sent[i].action, 9);
        EXPECT_FLOAT_EQ (sent[i].value, 50.0f);
    }
}

TEST_F (GlobalScale, ExportProposesTheShownScaleAndWritesTheShiftTexts)
{
    Store (96, 2.0f, 2);
    // Chosen without a suffix; the file is read back as mine.glblscale, so the export must have
    // added it.
    const auto chosen = (home / "exports").getChildFile ("mine");
    dialogs.ChooseNext (chosen);
    menus.Choose (1);
    commands->OnControl (menu, page);
    ASSERT_EQ (menus.Count(), 1);
    EXPECT_EQ (menus.Items (0)[0].text, "Export...");
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Export Global Scale");

    juce::StringArray values;
    GLOBAL_SCALE_HEADER header;
    ASSERT_EQ (GlobalScaleFile::Read ((home / "exports").getChildFile ("mine.glblscale"), values, header), "");
    EXPECT_EQ (values.size(), 12);
    EXPECT_EQ (values[0], "-6 cents");
    // Exporting only reads the page and must not write to the device.
    EXPECT_TRUE (sent.empty());
}

TEST_F (GlobalScale, ImportSendsTheLeadingIntegersAsFarAsThereAreShifts)
{
    const auto file = home / "in.glblscale";
    juce::StringArray values;
    // Twenty values "0 cents" to "57 cents" for twelve shifts. The last one used is index 11 with
    // 11 * 3 = 33, and only the leading number of its text is sent.
    for (int i = 0; i < 20; ++i)
        values.add (juce::String (i * 3) + " cents");
    ASSERT_EQ (GlobalScaleFile::Write (file, {}, values), "");
    dialogs.ChooseNext (file);
    commands->ExportImport (false, page);
    ASSERT_EQ (sent.size(), 12u) << "extra values are ignored";
    EXPECT_FLOAT_EQ (sent[11].value, 33.0f);
    // The folder of the imported file is remembered in a setting of its own, apart from the one
    // the fixture points at the exports folder.
    EXPECT_EQ (config.m_mruDirImport, home.Get().getFullPathName());
}

TEST_F (GlobalScale, ABadVersionIsReportedAndSendsNothing)
{
    const auto file = home / "v2.glblscale";
    // The file holds a usable value, so an import that skipped the version check would send 5 to
    // the first shift.
    file.replaceWithText ("<Global-Scale version=\"2\"><param value=\"5\"/></Global-Scale>");
    dialogs.ChooseNext (file);
    commands->ExportImport (false, page);
    EXPECT_TRUE (sent.empty());
    EXPECT_EQ (dialogs.LastText(), "Bad file version.");
}
