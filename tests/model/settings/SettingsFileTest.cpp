/*
 * Saves and reads named values as XML that juce::PropertiesFile also understands, and checks which
 * input is refused. Load and SaveIfNeeded work on a file, while Read takes bytes from memory, so
 * the refusal tests need no file at all. A change marks the settings as needing a save, and a
 * successful save clears that mark.
 */
#include "model/settings/SettingsFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <juce_data_structures/juce_data_structures.h>

TEST (SettingsFile, WritesWhatTheFrameworkReadsAndReadsItBack)
{
    TempFolder folder;
    // The folder "a" does not exist yet, so the save has to create it too.
    const auto file = folder.Get().getChildFile ("a/b.settings");
    // Markup, both kinds of quotes, a control character and a two-byte UTF-8 letter all need care
    // in XML. An unescaped tab or line break in an attribute would come back as a space from a
    // conforming reader.
    const juce::String awkward = juce::String::fromUTF8 ("<a><?b?>x</a> \"q\" & 'p'\t\x01\n\xc3\xa9");
    {
        SettingsFile settings (file);
        ASSERT_TRUE (settings.Load().wasOk()); // no file yet: no values
        EXPECT_FALSE (settings.NeedsSaving());
        EXPECT_TRUE (settings.SaveIfNeeded().wasOk());
        EXPECT_FALSE (file.exists()); // nothing changed, nothing written
        settings.setValue ("PLAIN", "value");
        settings.setValue ("AWKWARD", awkward);
        EXPECT_TRUE (settings.NeedsSaving());
        ASSERT_TRUE (settings.SaveIfNeeded().wasOk());
        EXPECT_FALSE (settings.NeedsSaving());
    }
    juce::PropertiesFile framework (file, {});
    EXPECT_EQ (framework.getValue ("AWKWARD"), awkward);

    SettingsFile again (file);
    ASSERT_TRUE (again.Load().wasOk());
    EXPECT_EQ (again.getValue ("PLAIN"), "value");
    EXPECT_EQ (again.getValue ("AWKWARD"), awkward);
    // Values that come from the file do not count as changes.
    EXPECT_FALSE (again.NeedsSaving());
}

TEST (SettingsFile, RefusesWhatIsNotASettingsFile)
{
    juce::String many = "<PROPERTIES>";
    // The bound is inclusive on purpose: k0 to k4096 makes 4097 values, one above the limit.
    for (int i = 0; i <= SettingsFile::kMaxValues; ++i)
        many << "<VALUE name=\"k" << i << "\" val=\"\"/>";
    many << "</PROPERTIES>";
    const struct { juce::String text; const char* why; } cases[] = {
        { "<CONFIG/>", "not a properties file" },
        { "<properties/>", "not a properties file" }, // the framework's match, ignoring case, asserted
        { many, "more than 4096 values" },
        { "<PROPERTIES><?a?>x</PROPERTIES>", "processing instruction inside the document (line 1)" },
    };
    for (const auto& c : cases)
    {
        SettingsFile settings ({});
        // A value set beforehand shows that a refused read leaves no old values behind.
        settings.setValue ("STALE", "1");
        EXPECT_EQ (settings.Read (c.text.toRawUTF8(), c.text.getNumBytesAsUTF8()).getErrorMessage(), c.why);
        EXPECT_TRUE (settings.getAllProperties().size() == 0) << c.why;
    }
}

// Issue 47: the framework's single-line writer wrote a null line break for an element
// after text inside another, a crash on reading such a settings file.
TEST (SettingsFile, AValueStoredAsAnElementReadsAsItsText)
{
    const juce::String file = "<PROPERTIES><VALUE name=\"A\"><b>x<c><d/></c></b></VALUE>"
                              "<VALUE name=\"B\"><e f=\"1\"/></VALUE></PROPERTIES>";
    SettingsFile settings ({});
    ASSERT_TRUE (settings.Read (file.toRawUTF8(), file.getNumBytesAsUTF8()).wasOk());
    // Spaces the writer may put between elements are dropped before comparing, but line breaks are
    // not. B is compared as it stands, because its attribute needs its space.
    EXPECT_EQ (settings.getValue ("A").removeCharacters (" "), "<b>x<c><d/></c></b>");
    EXPECT_EQ (settings.getValue ("B"), "<e f=\"1\"/>");
}
