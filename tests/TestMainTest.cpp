#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <pwd.h>
#include <unistd.h>

TEST (TestMain, AFailedJuceAssertionFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE ({ jassertfalse; }, "JUCE Assertion failure");
    EXPECT_NONFATAL_FAILURE ({ jassert (1 + 1 == 3); }, "TestMainTest.cpp");
}

// Tests write settings and caches under the home (the updater's settings, the effect
// definitions cache); two test processes, or two suites run side by side, must never
// share them, nor reach the user's own.
TEST (TestMain, EachTestProcessHasAHomeOfItsOwn)
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const auto* account = ::getpwuid (::getuid());
    ASSERT_NE (account, nullptr);
    EXPECT_NE (home, juce::File (juce::String (account->pw_dir)));
    EXPECT_TRUE (home.getFileName().startsWith ("rigwright-home-")) << home.getFullPathName();
    EXPECT_TRUE (home.isDirectory());
    EXPECT_EQ (juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory), home.getChildFile (".config"));
    EXPECT_EQ (juce::File ("~/Korrin Audio"), home.getChildFile ("Korrin Audio"));
}
