#include "model/settings/SettingsFile.h"

#include "core/DamagedFile.h"
#include "core/Dialogs.h"
#include "core/SafeFileWrite.h"
#include "core/UntrustedXml.h"

namespace
{
const char* const kRootTag = "PROPERTIES";
const char* const kValueTag = "VALUE";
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

    juce::String why;
    const auto root = ParseUntrustedXmlFile (m_file, kMaxFileBytes, &why);
    if (root == nullptr)
        return juce::Result::fail (why);
    if (! root->hasTagName (kRootTag))
        return juce::Result::fail ("not a properties file");

    auto& values = getAllProperties();
    for (auto* e : root->getChildWithTagNameIterator (kValueTag))
    {
        const auto name = e->getStringAttribute ("name");
        if (name.isEmpty())
            continue;
        // Files the framework wrote may hold a value that looked like XML as an element.
        const auto* inner = e->getFirstChildElement();
        values.set (name, inner != nullptr ? inner->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader())
                                           : e->getStringAttribute ("val"));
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

juce::Result SettingsFile::Save()
{
    if (m_neverWrite)
        return juce::Result::ok();

    juce::XmlElement root (kRootTag);
    const auto& values = getAllProperties();
    for (int i = 0; i < values.size(); ++i)
    {
        auto* e = root.createNewChildElement (kValueTag);
        e->setAttribute ("name", values.getAllKeys()[i]);
        e->setAttribute ("val", values.getAllValues()[i]);
    }
    const auto text = root.toString();
    const auto written = ReplaceFileSafely (m_file, text.toRawUTF8(), text.getNumBytesAsUTF8());
    if (written.wasOk())
        m_changed = false;
    return written;
}
