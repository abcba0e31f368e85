#include "model/settings/SettingsFile.h"

#include "core/DamagedFile.h"
#include "core/Dialogs.h"
#include "core/SafeFileWrite.h"
#include "core/SkinArchive.h"
#include "core/UntrustedXml.h"

namespace
{
const char* const kRootTag = "PROPERTIES";
const char* const kValueTag = "VALUE";

/** The text of a value the framework stored as an element. Its single-line writer
    writes a null line break when an element follows text inside another (issue 47:
    a crash on reading such a file), so line breaks are written empty instead; the
    text then differs from the framework's only by its indentation. */
juce::String TextOfElement (const juce::XmlElement& element)
{
    juce::XmlElement::TextFormat format;
    format.addDefaultHeader = false;
    format.newLineChars = "";
    format.lineWrapLength = 0;
    return element.toString (format);
}
} // namespace

SettingsFile::SettingsFile (const juce::File& file) : m_file (file)
{
}

juce::Result SettingsFile::Load()
{
    clear();
    m_changed = false;
    if (! m_file.exists())
        return juce::Result::ok();

    juce::MemoryBlock data;
    const auto read = ReadFileBounded (m_file, kMaxFileBytes, data);
    return read.wasOk() ? Read (data.getData(), data.getSize()) : read;
}

juce::Result SettingsFile::Read (const void* data, size_t size)
{
    clear();
    m_changed = false;
    juce::String why;
    const auto root = ParseUntrustedXml (data, size, &why);
    if (root == nullptr)
        return juce::Result::fail (why);
    if (root->getTagName() != kRootTag)
        return juce::Result::fail ("not a properties file");
    if (root->getNumChildElements() > kMaxValues)
        return juce::Result::fail ("more than " + juce::String (kMaxValues) + " values");

    auto& values = getAllProperties();
    for (auto* e : ChildrenTagged (*root, kValueTag))
    {
        const auto name = e->getStringAttribute ("name");
        if (name.isEmpty())
            continue;
        // Files the framework wrote may hold a value that looked like XML as an element.
        const auto* inner = e->getFirstChildElement();
        values.set (name, inner != nullptr ? TextOfElement (*inner) : e->getStringAttribute ("val"));
    }
    m_changed = false;
    return juce::Result::ok();
}

bool SettingsFile::LoadKeepingDamageAside (const juce::String& kind, const juce::String& instead)
{
    const auto loaded = Load();
    if (loaded.wasOk())
        return true;
    auto notice = KeepDamagedFileAside (m_file, kind, loaded.getErrorMessage());
    m_neverWrite = ! notice.keptAside;
    notice.text << "\n" << instead;
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Rigwright III", notice.text);
    return false;
}

juce::Result SettingsFile::SaveIfNeeded()
{
    return m_changed ? Save() : juce::Result::ok();
}

juce::MemoryBlock SettingsFile::Write() const
{
    // Every value as an attribute, whatever it looks like.
    const auto text = createXml (kRootTag)->toString();
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

juce::Result SettingsFile::Save()
{
    if (m_neverWrite)
        return juce::Result::ok();
    const auto written = ReplaceFileSafely (m_file, Write());
    if (written.wasOk())
        m_changed = false;
    return written;
}
