/*
 * Checks the data built into the capture tool: two preset dumps, the SVG drawings and pictures,
 * and the device names and gear makes. The dumps are walked message by message for size and
 * checksum and then parsed as a preset; the drawings are looked up by name, parsed as XML and
 * passed through the SVG check. Sizes and counts are written out as numbers, so a replaced dump,
 * drawing or make list needs them changed here too.
 */
#include "capture/engine/CaptureArt.h"
#include "capture/engine/CaptureNames.h"
#include "capture/engine/CapturePresets.h"
#include "device/link/SysExMessageWalker.h"
#include "device/link/SysExUtils.h"
#include "device/presets/PresetTranslator.h"
#include "skin/SkinSvgReader.h"

#include <gtest/gtest.h>

#include <set>

TEST (CapturePresets, BothDumpsAreWholeAndNamedNamCapture)
{
    struct CASE
    {
        uint8_t model;
        juce::MemoryBlock dump;
        size_t messages, bytes;
    };
    // The byte totals follow from the message sizes checked below: 13 + 16 * 3082 + 11 = 49336 for
    // 18 messages, and 13 + 8 * 3082 + 11 = 24680 for 10.
    for (const auto& c : { CASE { 0x10, GetCapturePresetSyx10(), 18, 49336 },
                           CASE { 0x12, GetCapturePresetSyx12(), 10, 24680 } })
    {
        SCOPED_TRACE ((int) c.model);
        ASSERT_EQ (c.dump.getSize(), c.bytes);
        SysExMessageWalker walker (c.dump.getData(), (int) c.dump.getSize(), c.model);
        const uint8_t* m = nullptr;
        int size = 0;
        std::vector<std::pair<int, int>> messages;
        while (walker.Next (m, size))
        {
            messages.emplace_back (m[5], size);
            EXPECT_EQ (m[size - 2], ComputeSysExChecksum (m, size - 2)) << messages.size();
        }
        // Asserted, not expected: front() and back() on an empty list are undefined.
        ASSERT_EQ (messages.size(), c.messages);
        EXPECT_EQ (messages.front(), std::make_pair (0x77, 13));
        for (size_t i = 1; i + 1 < messages.size(); ++i)
            EXPECT_EQ (messages[i], std::make_pair (0x78, 3082));
        EXPECT_EQ (messages.back(), std::make_pair (0x79, 11));

        PresetTranslator translator;
        ASSERT_TRUE (translator.ParsePresetDump (c.dump, c.model)) << translator.GetErrorText();
        juce::String name;
        translator.GetPresetName (name);
        EXPECT_EQ (name, "NAM Capture");
    }
}

TEST (CaptureArt, DrawingsAreFoundByExactNameAndPassTheSvgCheck)
{
    const char* codes[] = { "amp", "amp+pedal", "amp+cab", "amp+pedal+cab", "pedal", "outboard", "experimental" };
    std::vector<std::string> names { "logo", "quick-tip" };
    for (const char* prefix : { "diagram-", "kova9-diagram-" })
        for (const auto* code : codes)
            names.push_back (std::string (prefix) + code);
    // Holds the texts, not the names, so two names that lead to the same drawing leave it smaller
    // than the 16 names (2 + 2 * 7).
    std::set<std::string> texts;
    for (const auto& name : names)
    {
        SCOPED_TRACE (name);
        const char* svg = FindCaptureSvg (name.c_str());
        // Stops here on a miss, because building a std::string from null is undefined.
        ASSERT_NE (svg, nullptr);
        texts.insert (svg);
        auto xml = juce::parseXML (juce::String::fromUTF8 (svg));
        ASSERT_NE (xml, nullptr);
        EXPECT_TRUE (CheckSvgDrawing (*xml).wasOk()) << CheckSvgDrawing (*xml).getErrorMessage();
        const auto viewBox = xml->getStringAttribute ("viewBox");
        if (name == "logo")
            EXPECT_EQ (viewBox, "0 0 218.508 33.644");
        else if (name == "quick-tip")
            EXPECT_EQ (viewBox, "0 0 42.686 36.974");
        else
            EXPECT_EQ (viewBox, "0 0 586 280");
    }
    EXPECT_EQ (texts.size(), names.size());
    for (const char* missing : { "Logo", "diagram-", "diagram-amp ", "kova9-logo", "" })
        EXPECT_EQ (FindCaptureSvg (missing), nullptr) << missing;
    EXPECT_EQ (FindCaptureSvg (nullptr), nullptr);
}

TEST (CaptureArt, PicturesDecodeAtTheirSizes)
{
    for (const char* name : { "audition-scene5", "audition-scene6", "audition-scene7" })
    {
        const auto image = GetCaptureImage (name);
        EXPECT_EQ (image.getWidth(), 709) << name;
        EXPECT_EQ (image.getHeight(), 69) << name;
    }
    const auto art = GetCaptureImage ("signal-flow-art@2x");
    EXPECT_EQ (art.getWidth(), 1272);
    EXPECT_EQ (art.getHeight(), 924);
    EXPECT_FALSE (GetCaptureImage ("audition-scene8").isValid());
    EXPECT_FALSE (GetCaptureImage (nullptr).isValid());
}

TEST (CaptureNames, DeviceNamesAndMakes)
{
    EXPECT_EQ (CaptureDeviceName(), "Vortane III");
    EXPECT_EQ (CaptureUnitName(), "Vortane");
    EXPECT_EQ (CaptureUsbOutputSettingName(), "USB Output 7/8 Source");

    auto makes = GetGearMakes();
    ASSERT_EQ (makes.size(), 174);
    EXPECT_EQ (makes[0], "Aguilar");
    EXPECT_EQ (makes[25], "D'Addario");
    EXPECT_EQ (makes[173], "Zoom");
    // Strictly less between neighbours means sorted without regard to case and also free of
    // duplicates, even ones that differ only in case.
    for (int i = 1; i < makes.size(); ++i)
        EXPECT_LT (makes[i - 1].compareIgnoreCase (makes[i]), 0) << makes[i];
    // Changing the returned list must leave the one the next call gives as it was.
    makes.set (0, "changed");
    EXPECT_EQ (GetGearMakes()[0], "Aguilar");
}
