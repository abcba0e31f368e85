#pragma once

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

/** A file of the outside test data beside the checkout (tests/data/README.md), by its
    path below that folder. */
inline juce::File SharedDataFile (const char* relativePath)
{
    return juce::File (RW_SHARED_DATA_DIR).getChildFile (relativePath);
}

/** Skips the test, naming the path, when the outside test data is not there. */
#define RW_SKIP_WITHOUT_SHARED_FILE(file)                                                             \
    do                                                                                                \
    {                                                                                                 \
        if (! (file).existsAsFile())                                                                  \
        {                                                                                             \
            GTEST_SKIP() << "needs the shared test data: " << (file).getFullPathName().toStdString(); \
        }                                                                                             \
    } while (false)
