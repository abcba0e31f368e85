/*
 * Provokes JUCE assertions and expects each as a nonfatal test failure.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

TEST (TestMain, AFailedJuceAssertionFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE ({ jassertfalse; }, "JUCE Assertion failure");
    // JUCE's message also names the asserting file.
    EXPECT_NONFATAL_FAILURE ({ jassert (1 + 1 == 3); }, "TestMainTest.cpp");
}
