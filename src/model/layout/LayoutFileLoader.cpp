/*
 * Reads the layout files out of the skin archive one after another and hands each parsed root to
 * the layout manager. A file goes through three stages: the archive entry is read, its text is
 * parsed as XML, and the root's attributes and Device children are checked. Only a failure in the
 * last stage is shown to the user. Each file stands alone, so one that is missing or refused does
 * not stop the rest.
 */
#include "model/layout/LayoutFileLoader.h"

#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "core/SkinArchive.h"
#include "core/SkinValueParsers.h"
#include "core/UntrustedXml.h"

// ReadLayoutFiles walks the rows from the top until it meets the null name, so a new file needs a
// row above that one.
const LAYOUT_FILE LAYOUT_FILES[] = {
    { "__block_layout.xml", 0 },       { "__amp_layout.xml", 1 },        { "__amp_layout_v24p00.xml", 1 },
    { "__amp_layout_v24p05.xml", 1 },  { "__amp_layout_v28p09.xml", 1 }, { nullptr, -1 },
};

namespace
{
// Used both as the name the root element must carry and as the title of the warning alert.
const char* const kApplicationName = "Rigwright III";

// Lowest firmware per device model that the layout files may be written for.
const LIBRARY_MODEL_ROW kMinimumFirmware[] = {
    { 16, 3, 2, 0 },
    { -1, 0, 0, 0 },
};

// Returns the reason for the first check that fails, or an empty string when all pass.
// LoadLayoutFile puts the reason at the end of its alert text.
juce::String CheckRoot (const juce::XmlElement& root)
{
    if (root.getStringAttribute ("name") != kApplicationName)
        return "Invalid application name.";
    if (ParseSkinInteger (root.getStringAttribute ("version")) != 1)
        return "Invalid application version.";
    for (auto* device : ChildrenTagged (root, "Device"))
    {
        int major = 0, minor = 0;
        // A device model for which the lookup finds no firmware refuses the whole file, even if
        // its other Device elements are good.
        if (! LookupModelFirmware (kMinimumFirmware, ParseSkinInteger (device->getStringAttribute ("model")), major,
                                   minor))
            return "Invalid firmware model.";
        // Bit 64 is cleared from the looked-up major number before the comparison, so 67 would be
        // compared as 3. Only the major number is compared; the minor one is fetched because the
        // lookup fills both.
        if (ParseSkinInteger (device->getStringAttribute ("majorVersion")) != (major & ~64))
            return "Invalid firmware version.";
    }
    // A root without any Device element gets here too and passes.
    return {};
}
} // namespace

std::unique_ptr<juce::XmlElement> LoadLayoutFile (juce::ZipFile& archive, const juce::String& fileName)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::MemoryBlock data;
    // A null result here, or after the parse below, comes without an alert, so the caller cannot
    // tell which stage failed.
    if (! ReadArchiveEntry (archive, fileName, data))
        return nullptr;
    auto root = ParseUntrustedXml (data);
    if (root == nullptr)
        return nullptr;

    const auto reason = CheckRoot (*root);
    if (reason.isEmpty())
        return root;
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kApplicationName,
                                "There was an error while trying to load the effect layouts: " + fileName + ": "
                                    + reason);
    return nullptr;
}

void ReadLayoutFiles (EffectLayoutManager& manager, juce::ZipFile& archive)
{
    JUCE_ASSERT_MESSAGE_THREAD
    manager.AddLayoutNameTables();
    // The parsed tree lives only for one turn of the loop, so the manager may not keep pointers
    // into it after ReadEffectLayouts returns.
    for (const auto* file = LAYOUT_FILES; file->fileName != nullptr; ++file)
        if (auto root = LoadLayoutFile (archive, file->fileName))
            manager.ReadEffectLayouts (*root);
}
