// ./scripts/run is run with stand-ins for cmake, dpkg-query and the built editor on the PATH
// and in its build folder: what it asks cmake to build, and that it starts the editor after.
#include "support/TempFolder.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

namespace
{
void WriteScript (const juce::File& file, const juce::String& body)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText ("#!/usr/bin/env bash\n" + body, false, false, "\n"));
    ASSERT_TRUE (file.setExecutePermission (true));
}
} // namespace

TEST (ScriptsRun, BuildsTheEditorAloneThenStartsIt)
{
    const TempFolder folder;
    const auto& root = folder.Get();
    const auto bin = root.getChildFile ("bin");
    const auto buildDir = root.getChildFile ("build");
    const auto log = root.getChildFile ("log.txt");
    const auto logPath = log.getFullPathName().quoted ('\'');

    // Every package counts as installed, so nothing is installed; should the script try,
    // it reaches only stand-ins that note it.
    WriteScript (bin.getChildFile ("dpkg-query"), "printf 'install ok installed'\n");
    for (const auto* installer : { "apt-get", "sudo" })
        WriteScript (bin.getChildFile (installer), "echo \"" + juce::String (installer) + " $*\" >> " + logPath + "\nexit 1\n");
    WriteScript (bin.getChildFile ("cmake"), "echo \"cmake $*\" >> " + logPath + "\n");
    WriteScript (buildDir.getChildFile ("src/RigwrightApp_artefacts/Release/Rigwright III"),
                 "echo \"editor $*\" >> " + logPath + "\n");

    const auto script = juce::File (RW_SOURCE_DIR).getSiblingFile ("scripts").getChildFile ("run");
    ASSERT_TRUE (script.existsAsFile());
    const auto path = bin.getFullPathName() + ":" + juce::SystemStats::getEnvironmentVariable ("PATH", "/usr/bin:/bin");
    juce::ChildProcess run;
    ASSERT_TRUE (run.start (juce::StringArray { "env", "PATH=" + path, "BUILD_DIR=" + buildDir.getFullPathName(),
                                                "bash", script.getFullPathName(), "--with-an-argument" }));
    const auto output = run.readAllProcessOutput();
    ASSERT_EQ (run.getExitCode(), 0u) << output;

    juce::StringArray lines;
    lines.addLines (log.loadFileAsString().trim());
    ASSERT_EQ (lines.size(), 3) << lines.joinIntoString ("\n");
    EXPECT_TRUE (lines[0].startsWith ("cmake -S ")) << lines[0];
    EXPECT_TRUE (lines[1].startsWith ("cmake --build " + buildDir.getFullPathName() + " ")) << lines[1];
    EXPECT_TRUE (lines[1].endsWith (" --target RigwrightApp")) << lines[1];
    EXPECT_EQ (lines[1].indexOf ("--target"), lines[1].lastIndexOf ("--target")) << lines[1];
    EXPECT_EQ (lines[2], "editor --with-an-argument");
}
