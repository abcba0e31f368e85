/*
 * Checks loading of layout files from a skin archive, from one file up to the whole built-in set.
 * LoadLayoutFile gives a root element only when the XML parses and its application and device data
 * fit; a failed check raises an alert, while an absent or unreadable file is skipped silently.
 * ReadLayoutFiles puts the accepted files into a manager, which the later tests query for
 * variants, pages and controls. ScriptedDialogs records the alerts, so each test creates one
 * before loading and counts what was shown.
 */
#include "model/layout/LayoutFileLoader.h"
#include "core/GeneralHelpers.h"
#include "model/layout/LayoutNameTables.h"
#include "model/layout/Vort3EffectLayoutManager.h"
#include "skin/BuiltInSkin.h"
#include "support/SkinTestArchives.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
const juce::String kAlert = "There was an error while trying to load the effect layouts: ";

// The attributes are passed as ready XML text, so a case can leave out or misspell any of them.
juce::String Config (const juce::String& rootAttributes, const juce::String& body = {})
{
    return "<?xml version=\"1.0\"?><CONFIG " + rootAttributes + ">" + body + "</CONFIG>";
}

/** Every EditorControl element of a layout file with a parameterName, and the effect
    type its EditorControls element names (or its effectName's). */
void CollectNamedControls (const juce::XmlElement& root, const EffectLayoutManager& manager,
                           std::vector<std::pair<int, juce::String>>& out)
{
    for (auto* layouts : root.getChildWithTagNameIterator ("EffectLayouts"))
        for (auto* controls : layouts->getChildWithTagNameIterator ("EditorControls"))
        {
            // The name list holds repeated names and the first number is taken, so for "Input"
            // this is 42.
            const int type = manager.FindNameValue (manager.GetEffectTypeNames(), controls->getStringAttribute ("name"));
            // A named std::function is needed because the lambda calls itself; it is captured by
            // reference and used only while this scope lives.
            std::function<void (const juce::XmlElement&)> walk = [&] (const juce::XmlElement& e) {
                for (auto* child : e.getChildIterator())
                {
                    if (child->hasTagName ("EditorControl") && child->hasAttribute ("parameterName"))
                    {
                        // A control naming another block looks its parameter up in that block's type.
                        const int id = LookupNameId (EFFECT_ID_NAMES, child->getStringAttribute ("effectName"));
                        out.push_back ({ id >= 0 ? manager.GetEffectTypeForId ((uint16_t) id) : type,
                                         child->getStringAttribute ("parameterName") });
                    }
                    // Descends into every child, controls included, so controls nested at any
                    // depth are counted.
                    walk (*child);
                }
            };
            walk (*controls);
        }
}
} // namespace

TEST (LayoutFileLoader, ChecksTheRootAndItsDevicesWithTheAlertOnFailure)
{
    const juce::String device16 = "<Device model=\"16\" majorVersion=\"3\" minorVersion=\"9\"/>";
    // A null reason marks a file that must load. A file without Device elements passes, and the
    // version is not compared as exact text, since " 1.5" passes. One wrong Device is enough for
    // refusal even after a good one. Major version 67 is 64 + 3, so a comparison of the low bits
    // alone would take it for 3.
    const struct { juce::String xml; const char* reason; } cases[] = {
        { Config ("name=\"Rigwright III\" version=\"1\"", device16), nullptr },
        { Config ("name=\"Rigwright III\" version=\"1\""), nullptr },
        { Config ("name=\"Rigwright III\" version=\" 1.5\" revision=\"9\"", device16), nullptr },
        { Config ("name=\"Rigwright II\" version=\"1\"", device16), "Invalid application name." },
        { Config ("version=\"1\""), "Invalid application name." },
        { Config ("name=\"Rigwright III\" version=\"2\"", device16), "Invalid application version." },
        { Config ("name=\"Rigwright III\""), "Invalid application version." },
        { Config ("name=\"Rigwright III\" version=\"1\"", device16 + "<Device model=\"17\" majorVersion=\"3\"/>"),
          "Invalid firmware model." },
        { Config ("name=\"Rigwright III\" version=\"1\"", "<Device model=\"16\" majorVersion=\"4\"/>"),
          "Invalid firmware version." },
        { Config ("name=\"Rigwright III\" version=\"1\"", "<Device model=\"16\" majorVersion=\"67\"/>"),
          "Invalid firmware version." },
    };
    for (const auto& c : cases)
    {
        // A new recorder for each case starts with no dialogs, so a count of one means this file
        // alone raised the alert.
        ScriptedDialogs dialogs;
        auto archive = MakeArchive ({ { "layout.xml", TextBlock (c.xml) } });
        auto root = LoadLayoutFile (archive->Zip(), "layout.xml");
        if (c.reason == nullptr)
        {
            EXPECT_NE (root, nullptr) << c.xml;
            EXPECT_TRUE (dialogs.GetShown().empty()) << c.xml;
            continue;
        }
        EXPECT_EQ (root, nullptr) << c.xml;
        // Asserted before reading entry 0, which would not exist if no alert had been shown.
        ASSERT_EQ (dialogs.GetShown().size(), 1u) << c.xml;
        EXPECT_EQ (dialogs.GetShown()[0].title, "Rigwright III");
        EXPECT_EQ (dialogs.LastText(), kAlert + "layout.xml: " + c.reason);
    }
}

TEST (LayoutFileLoader, SkipsMissingAndDamagedFilesSilently)
{
    const juce::String good = Config ("name=\"Rigwright III\" version=\"1\"");
    // The entries are an empty file, plain text, 50000 nested elements that are never closed, and
    // a name built from entities. The last would expand to 48 letters and fail the name check with
    // an alert, so silence shows that it was dropped before that check.
    const juce::String entries[] = {
        "", "not xml",
        "<CONFIG name=\"Rigwright III\" version=\"1\">" + juce::String::repeatedString ("<Page>", 50000),
        "<!DOCTYPE CONFIG [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]><CONFIG name=\"&b;\"/>",
    };
    for (const auto& text : entries)
    {
        ScriptedDialogs dialogs;
        auto archive = MakeArchive ({ { "layout.xml", TextBlock (text) } });
        EXPECT_EQ (LoadLayoutFile (archive->Zip(), "layout.xml"), nullptr) << text.substring (0, 60);
        EXPECT_EQ (LoadLayoutFile (archive->Zip(), "absent.xml"), nullptr);
        EXPECT_EQ (LoadLayoutFile (archive->Zip(), "LAYOUT.XML"), nullptr);
        EXPECT_TRUE (dialogs.GetShown().empty()) << text.substring (0, 60);
    }
}

TEST (LayoutFileLoader, RefusesATruncatedFile)
{
    ScriptedDialogs dialogs;
    const juce::String good = Config ("name=\"Rigwright III\" version=\"1\"");
    // The text has 71 characters, so 35 are kept and the cut falls just after the opening quote of
    // the name attribute. The result must be null, but an alert is allowed.
    auto archive = MakeArchive ({ { "layout.xml", TextBlock (good.substring (0, good.length() / 2)) } });
    EXPECT_EQ (LoadLayoutFile (archive->Zip(), "layout.xml"), nullptr);
    // The parser may still see a root: its check then names the reason.
    for (const auto& shown : dialogs.GetShown())
        EXPECT_TRUE (shown.text.startsWith (kAlert + "layout.xml: Invalid application ")) << shown.text;
}

TEST (LayoutFileLoader, ASkippedFileDoesNotStopTheOthers)
{
    ScriptedDialogs dialogs;
    // Each file adds one variant to the same "Reverb" layout. The variant name then tells which
    // file it came from, and different names keep the layout from refusing the later one as a
    // duplicate.
    const auto layout = [] (const char* variant) {
        return "<EffectLayouts><EditorControls name=\"Reverb\"><EffectVariants><EffectVariant name=\"" + juce::String (variant)
               + "\"/></EffectVariants></EditorControls></EffectLayouts>";
    };
    auto archive = MakeArchive ({
        { "__block_layout.xml", TextBlock (Config ("name=\"Rigwright III\" version=\"1\"", layout ("A"))) },
        { "__amp_layout.xml", TextBlock (Config ("name=\"Rigwright III\" version=\"2\"", layout ("B"))) },
        { "__amp_layout_v24p05.xml", TextBlock ("damaged") },
        { "__amp_layout_v28p09.xml", TextBlock (Config ("name=\"Rigwright III\" version=\"1\"", layout ("C"))) },
    });
    Vort3EffectLayoutManager manager;
    ReadLayoutFiles (manager, archive->Zip());
    // Two files are skipped but only the one with version 2 gives an alert; the damaged one leaves
    // no trace.
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.LastText(), kAlert + "__amp_layout.xml: Invalid application version.");
    auto* reverb = manager.GetEffectLayout (12);
    ASSERT_NE (reverb, nullptr);
    // Variants appear in the order the files were read, A then C. The files after the two skipped
    // ones were therefore still processed, and added to the layout the first file had created.
    ASSERT_EQ (reverb->GetVariants().size(), 2u);
    EXPECT_EQ (reverb->GetVariants()[0]->GetName(), "A");
    EXPECT_EQ (reverb->GetVariants()[1]->GetName(), "C");
}

TEST (LayoutFileLoader, TheBuiltInLayoutsPassAndEveryControlResolves)
{
    ScriptedDialogs dialogs;
    auto archive = OpenBuiltInSkinArchive();
    Vort3EffectLayoutManager manager;
    ReadLayoutFiles (manager, *archive);
    EXPECT_TRUE (dialogs.GetShown().empty()) << dialogs.LastText();

    // Every control's parameter name resolves in its effect type's table, and no
    // control was dropped on the way into the model.
    int named = 0;
    // The file table ends with an entry whose name is null. Each file is loaded a second time here
    // to get its raw XML, which is compared with the model filled above.
    for (const auto* file = LAYOUT_FILES; file->fileName != nullptr; ++file)
    {
        auto root = LoadLayoutFile (*archive, file->fileName);
        ASSERT_NE (root, nullptr) << file->fileName;
        std::vector<std::pair<int, juce::String>> controls;
        CollectNamedControls (*root, manager, controls);
        // Without this check an empty list would pass the loop below without testing anything.
        EXPECT_FALSE (controls.empty()) << file->fileName;
        for (const auto& [type, name] : controls)
            EXPECT_GE (manager.LookupParameterId (type, name), 0) << file->fileName << ": " << type << " " << name;
        // Sums up the named controls in the XML of all files, to be compared with the count taken
        // from the model.
        named += (int) controls.size();
    }

    // Counts over every variant, whatever its firmware gate, because the XML count also covers all
    // the files and not just those for one version.
    int read = 0;
    for (const auto& layout : manager.GetEffectLayouts())
        for (const auto& variant : layout->GetVariants())
            for (int p = 0; p < variant->GetPageCount(); ++p)
            {
                auto* page = variant->GetPage (p);
                // A page starts with kind 0, so at least 1 shows that the file's kind was
                // recognised. Page numbers have to stay within 0 to 9, since pages outside that
                // range are never shown on a tab.
                EXPECT_GE (page->layoutKind, 1) << layout->name;
                EXPECT_GE (page->pageNum, 0);
                EXPECT_LE (page->pageNum, 9);
                for (const auto* list : { &page->pageControls, &page->parameterControls, &page->mixerControls })
                    for (const auto& control : *list)
                        read += control->hasParameter ? 1 : 0;
            }
    // A control lost while reading makes the model's count smaller, even if the loader reported
    // nothing.
    EXPECT_EQ (read, named);

    // Every effect type of the family has an editor page.
    for (int type = 1; type <= 60; ++type)
    {
        // Types that share a name may get the same layout here, so 60 types do not mean 60 stored
        // layouts.
        auto* layout = manager.GetEffectLayout (type);
        ASSERT_NE (layout, nullptr) << type;
        // Selector value 0 and firmware 30.0 stand for one recent device. This shows that the
        // gates leave a variant with at least one page for it, not that they do so for every
        // version.
        auto* variant = layout->SelectVariantForFirmware (0, 30, 0);
        ASSERT_NE (variant, nullptr) << type;
        EXPECT_GE (variant->GetPageCount(), 1) << type;
    }
}

TEST (LayoutFileLoader, TheAmpFileOfTheConnectedFirmwareIsChosen)
{
    ScriptedDialogs dialogs;
    auto archive = OpenBuiltInSkinArchive();
    Vort3EffectLayoutManager manager;
    ReadLayoutFiles (manager, *archive);

    // The versions sit on both sides of each boundary: 24.4 and 24.5, 28.8 and 28.9. Names and
    // gates come from the shipped files here, so reordering the files or changing a gate shows up
    // as a wrong name.
    const struct { uint32_t major, minor; const char* variant; } cases[] = {
        { 23, 9, "Amp" },
        { 24, 0, "Amp GTE 24 and LT 24.05" },
        { 24, 4, "Amp GTE 24 and LT 24.05" },
        { 24, 5, "Amp GTE 24.05 and LT 28.09" },
        { 28, 8, "Amp GTE 24.05 and LT 28.09" },
        { 28, 9, "Amp GTE 28.09" },
        { 32, 0, "Amp GTE 28.09" },
    };
    for (const auto& c : cases)
    {
        // Goes through the block id, so the id must also lead to the Amp type for the variant to
        // be found.
        auto* variant = manager.FindVariantForEffect (58, 0, c.major, c.minor);
        ASSERT_NE (variant, nullptr) << c.major << "." << c.minor;
        EXPECT_EQ (variant->GetName(), c.variant) << c.major << "." << c.minor;
    }
}

// The Global block's settings stand on pages named for what they hold: the tuner's with the
// tuner's, the inputs and outputs together, each EQ with its type, the outputs' EQ bands
// together and their levels with the other levels, the IR capture's apart;
// no page is named after the first word of a mixed bag, and no label reads as an identifier.
TEST (LayoutFileLoader, TheGlobalBlockGroupsItsSettingsByWhatTheyAreFor)
{
    ScriptedDialogs dialogs;
    auto archive = OpenBuiltInSkinArchive();
    Vort3EffectLayoutManager manager;
    ReadLayoutFiles (manager, *archive);
    auto* layout = manager.GetEffectLayout (1);
    ASSERT_NE (layout, nullptr);
    auto* variant = layout->SelectVariantForFirmware (0, 30, 0);
    ASSERT_NE (variant, nullptr);
    // Keyed by parameter id, so a parameter that stands on several pages keeps only the last page
    // and label read.
    std::map<int, std::pair<juce::String, juce::String>> placed; // parameter: page, label
    juce::StringArray pages;
    for (int p = 0; p < variant->GetPageCount(); ++p)
    {
        auto* page = variant->GetPage (p);
        pages.add (page->name);
        // A page spreads its controls over three lists, and all of them must be searched or a
        // setting would seem to be missing.
        for (const auto* list : { &page->pageControls, &page->parameterControls, &page->mixerControls })
            for (const auto& control : *list)
                if (control->hasParameter)
                    placed[control->parameterId] = { page->name, control->name };
    }
    EXPECT_FALSE (pages.contains ("Out")) << pages.joinIntoString (", ");
    EXPECT_FALSE (pages.contains ("Out 2")) << pages.joinIntoString (", ");

    struct CASE
    {
        const char* parameter;
        const char* page;
        const char* label; // null: any
    };
    // The rows are samples of each group, often its first and last member, such as band 1 of
    // output 1 and band 10 of output 4. A setting that is not listed is not checked.
    const CASE cases[] = {
        { "GLOBAL_TUNER_SOURCE", "Main", nullptr },       { "GLOBAL_TUNERACCIDENTALS", "Main", nullptr },
        { "GLOBAL_DOWNTUNE", "Main", nullptr },           { "GLOBAL_CUSTOM_SCALE", "Main", nullptr },
        { "GLOBAL_LOGO", "Main", "Logo" },                { "GLOBAL_LOGO_COLOR", "Main", nullptr },
        { "GLOBAL_IRCAPTURE_METHOD", "IR Capture", nullptr }, { "GLOBAL_IRCAPTURE_DELAY", "IR Capture", nullptr },
        { "GLOBAL_IN1_TRIM", "I/O", nullptr },            { "GLOBAL_OUT4_PHASE", "I/O", nullptr },
        { "GLOBAL_USB_OUTEP_BUFF_SIZE", "I/O", "USB Output Buffer Size" },
        { "GLOBAL_OUT1EQ1", "Out EQ", nullptr },          { "GLOBAL_OUT2EQ10", "Out EQ", nullptr },
        { "GLOBAL_OUT3EQ1", "Out EQ", nullptr },          { "GLOBAL_OUT4EQ10", "Out EQ", nullptr },
        { "GLOBAL_LEVEL1", "Levels", nullptr },           { "GLOBAL_LEVEL2", "Levels", nullptr },
        { "GLOBAL_LEVEL3", "Levels", nullptr },           { "GLOBAL_LEVEL4", "Levels", nullptr },
        { "GLOBAL_EQ1_TYPE", "EQ 1-2", nullptr },         { "GLOBAL_EQ2_FREQ5", "EQ 1-2", nullptr },
        { "GLOBAL_EQ3_TYPE", "EQ 3-4", nullptr },         { "GLOBAL_EQ4_GAIN5", "EQ 3-4", nullptr },
        { "GLOBAL_PEDL_FS_INVERT", "Pedal", nullptr },
    };
    for (const auto& c : cases)
    {
        const int id = manager.LookupParameterId (1, c.parameter);
        // An unknown parameter name gives -1, which is caught here so that it is not reported as a
        // setting without a page.
        ASSERT_GE (id, 0) << c.parameter;
        // The count is checked before the map is indexed, because operator[] would insert an empty
        // entry for a missing id and hide the real reason.
        ASSERT_EQ (placed.count (id), 1u) << c.parameter << " is on no page";
        EXPECT_EQ (placed[id].first, juce::String (c.page)) << c.parameter;
        if (c.label != nullptr)
            EXPECT_EQ (placed[id].second, juce::String (c.label)) << c.parameter;
    }
}

// The Controllers block's Stage page held LFO Run and scene values among the 32 stages.
TEST (LayoutFileLoader, TheControllersStagePageHoldsTheStagesOnly)
{
    ScriptedDialogs dialogs;
    auto archive = OpenBuiltInSkinArchive();
    Vort3EffectLayoutManager manager;
    ReadLayoutFiles (manager, *archive);
    auto* layout = manager.GetEffectLayout (2);
    ASSERT_NE (layout, nullptr);
    auto* variant = layout->SelectVariantForFirmware (0, 30, 0);
    ASSERT_NE (variant, nullptr);
    // onStage collects labels in page and list order, without sorting or removing repeats, so the
    // comparison below also sees order and duplicates.
    juce::StringArray onStage, pages;
    for (int p = 0; p < variant->GetPageCount(); ++p)
    {
        auto* page = variant->GetPage (p);
        pages.add (page->name);
        for (const auto* list : { &page->pageControls, &page->parameterControls, &page->mixerControls })
            for (const auto& control : *list)
                if (control->hasParameter && page->name == "Stage")
                    onStage.add (control->name);
    }
    juce::StringArray stages;
    for (int k = 1; k <= 32; ++k)
        stages.add ("Stage " + juce::String (k));
    // The arrays are equal only if they have the same length and order. An extra control, a
    // missing stage or "Stage 10" placed before "Stage 2" all fail.
    EXPECT_EQ (onStage, stages) << onStage.joinIntoString (", ");
    auto unique = pages;
    // Works on a copy, so the message can still list the full set of pages. The false keeps case
    // significant: names that differ only in case count as different tabs.
    unique.removeDuplicates (false);
    EXPECT_EQ (unique.size(), pages.size()) << "two tabs of one name: " << pages.joinIntoString (", ");
}
