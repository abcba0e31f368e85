#pragma once

#include "skin/Vort3SkinManager.h"
#include "support/SkinTestArchives.h"

#include <gtest/gtest.h>

#include <memory>

/** A skin store whose component XML holds one "GenericControls" section with the widgets
    given, and an archive with "a.svg", "b.svg" and the placeholder image. */
struct ControlSkinFixture
{
    explicit ControlSkinFixture (const juce::String& widgets, const juce::String& otherSections = {})
    {
        const juce::String xml = "<SKIN skinEngineVersion=\"2.0\" skin=\"r.zip\"><GenericControls>" + widgets
                                 + "</GenericControls>" + otherSections + "</SKIN>";
        EXPECT_TRUE (store.LoadSkinXml (TextBlock (xml), 2.0).wasOk());
        archive = MakeArchive ({ { "a.svg", TextBlock (kTestSvg) },
                                 { "b.svg", TextBlock (kTestSvg) },
                                 { "pic.png", MakePng (juce::Colours::red, 6, 6) },
                                 { SkinManager::kMissingImageName, MakePng (juce::Colours::blue, 3, 3) } });
        EXPECT_TRUE (store.LoadResources (archive->Zip()).wasOk());
    }

    Vort3SkinManager store;
    std::unique_ptr<SkinTestArchive> archive;
};
