/*
 * Handles the pseudo-controls of the Global block's scale page. OnControl either copies one stored
 * value into the page's note shifts or opens a menu that leads to ExportImport. Export gathers the
 * shifts' display texts before the file chooser opens, while import reads the file after the
 * choice and sends its numbers through the sender. Menus and choosers can outlast the page, so the
 * controls are watched through their components and filtered again before use. A token held by the
 * object tells the chooser callbacks whether it still exists.
 */
#include "editor/block/GlobalScaleCommands.h"

#include "core/Dialogs.h"
#include "core/SaveFileChoice.h"
#include "device/manager/roles/DeviceStatus.h"
#include "editor/block/GlobalScaleFile.h"
#include "editor/controls/Era3ControlManager.h"
#include "model/catalogue/EffectManager.h"
#include "model/settings/GlobalConfiguration.h"
#include "widgets/PopupMenuSeam.h"

namespace
{
const char* const kTitle = "Rigwright III";
const char* const kPattern = "*.glblscale";

/** The page's controls with a guard on each one's component: a modal menu or chooser
    may rebuild the page meanwhile. */
struct WATCHED_CONTROL
{
    VEXLEffectParam* control = nullptr;
    juce::Component::SafePointer<juce::Component> component;
    // Tells a control that had no component from the start (false) from one whose component has
    // been deleted since (true with a null pointer).
    bool guarded = false;
};
using WATCHED = std::vector<WATCHED_CONTROL>;

WATCHED Watch (const std::vector<VEXLEffectParam*>& page)
{
    WATCHED out;
    for (auto* c : page)
    {
        auto* component = GetControlComponent (c);
        out.push_back ({ c, component, component != nullptr });
    }
    return out;
}

// Drops the controls whose component has gone since Watch. Of three controls, one with a live
// component, one with a deleted component and one that never had any, the first and the third
// remain. The test looks at the component pointer and never dereferences the control.
std::vector<VEXLEffectParam*> Alive (const WATCHED& watched)
{
    std::vector<VEXLEffectParam*> out;
    for (const auto& w : watched)
        if (! w.guarded || w.component != nullptr)
            out.push_back (w.control);
    return out;
}
} // namespace

// The int behind m_alive carries no information. It is destroyed with this object, which makes the
// weak pointers held by chooser callbacks expire.
GlobalScaleCommands::GlobalScaleCommands (const EditorServices& services, Sender send)
    : m_services (services), m_send (std::move (send)), m_alive (std::make_shared<int> (0))
{
}

// Falls back to channel 0 when there is no status or it does not report the block's channel.
int GlobalScaleCommands::CurrentChannel() const
{
    uint32_t channel = 0;
    if (m_services.Status() == nullptr || ! m_services.Status()->GetBlockChannel (kGlobalBlock, channel))
        return 0;
    return (int) channel;
}

void GlobalScaleCommands::OnControl (VEXLEffectParam& control, const std::vector<VEXLEffectParam*>& page)
{
    if (control.GetParamId() == kSetAll)
    {
        // The value comes from the catalogue and not from the control that was clicked. If it is
        // not found, no shift is changed.
        PARAM_VALUE stored;
        if (m_services.effects == nullptr
            || ! m_services.effects->FindParameter (kGlobalBlock, kSetAllValue, CurrentChannel(), stored))
            return;
        for (auto* c : page)
            if (c != nullptr && IsShift (c->GetParamId()) && m_send)
                m_send ({ (uint16_t) kGlobalBlock, c->GetParamId(), 9, stored.floatValue });
        return;
    }
    if (control.GetParamId() != kMenu)
        return;
    juce::PopupMenu menu;
    menu.addItem (1, "Export...");
    menu.addItem (2, "Import...");
    juce::PopupMenu::Options options;
    if (auto* c = GetControlComponent (&control))
        options = options.withTargetComponent (c);
    // The controls are noted before the menu opens and filtered after it closes, so a page rebuilt
    // under the menu leaves no stale pointers in the list handed on.
    const auto watched = Watch (page);
    // Any result other than 1 or 2, such as the 0 of a dismissed menu, does nothing.
    const int chosen = PopupMenuSeam::Show (menu, options);
    if (chosen == 1 || chosen == 2)
        ExportImport (chosen == 1, Alive (watched));
}

void GlobalScaleCommands::ExportImport (bool exportShifts, const std::vector<VEXLEffectParam*>& page)
{
    std::weak_ptr<int> alive = m_alive;
    auto* config = m_services.settings;
    if (! exportShifts)
    {
        juce::String start;
        if (config != nullptr)
            config->GetMruImportDirectory (start);
        const auto watched = Watch (page);
        Dialogs::Get().ChooseFile (false, "Import Global Scale", juce::File (start), kPattern,
                                   [this, alive, watched, config] (juce::File chosen) {
                                       // The token is tested first because Import needs this
                                       // object. An empty File means there is nothing to read.
                                       if (alive.expired() || chosen == juce::File())
                                           return;
                                       // Stored before the file is read, so the folder is
                                       // remembered even when the import fails.
                                       if (config != nullptr)
                                           config->m_mruDirImport = chosen.getParentDirectory().getFullPathName();
                                       Import (Alive (watched), chosen);
                                   });
        return;
    }

    // The texts are copied now, so the file holds the shifts as they were when export was asked
    // for, and the callback needs neither the controls nor this object.
    juce::StringArray values;
    for (auto* c : page)
        if (c != nullptr && IsShift (c->GetParamId()))
        {
            juce::String text;
            c->GetDisplayText (text);
            values.add (text);
        }
    juce::String folder;
    if (config != nullptr)
        config->GetMruDirectory (folder);
    juce::File start (folder);
    if (folder.isEmpty() || ! start.isDirectory())
        start = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    PARAM_VALUE scale;
    // A missing parameter counts as scale 0, which Propose turns into number 01.
    const int shown = m_services.effects != nullptr && m_services.effects->FindParameter (kGlobalBlock, kCustomScaleParam, 0, scale)
                          ? scale.intValue
                          : 0;
    // Stays all zeros when the device's version is not available; the export goes ahead
    // regardless.
    GLOBAL_SCALE_HEADER device;
    DEVICE_INFO info;
    if (m_services.Status() != nullptr && m_services.Status()->GetDeviceVersion (info, false))
        device = { info.model, (int) info.major, (int) info.minor };
    ChooseFileToSave ("Export Global Scale", GlobalScaleFile::Propose (start, shown), kPattern,
                      [alive, config, device, values] (juce::File chosen) {
                          if (alive.expired() || chosen == juce::File())
                              return;
                          if (config != nullptr)
                              config->m_mruDirectory = chosen.getParentDirectory().getFullPathName();
                          const auto result = GlobalScaleFile::Write (GlobalScaleFile::WithSuffix (chosen), device, values);
                          if (result.isNotEmpty())
                              Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, result);
                      });
}

void GlobalScaleCommands::Import (const std::vector<VEXLEffectParam*>& page, const juce::File& file)
{
    juce::StringArray values;
    GLOBAL_SCALE_HEADER header;
    const auto result = GlobalScaleFile::Read (file, values, header);
    if (result.isNotEmpty())
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, result);
        return;
    }
    // Counts the shifts filled, not the controls passed. With the controls button, shift, shift
    // and the values 3 and -2, the button is skipped, the first shift gets 3 and the second -2.
    // Values are matched by position because the file holds no parameter ids, so the page's order
    // matters. Spare shifts keep their value and spare values are ignored.
    int k = 0;
    for (auto* c : page)
    {
        if (k >= values.size())
            break;
        if (c != nullptr && IsShift (c->GetParamId()) && m_send)
            m_send ({ (uint16_t) kGlobalBlock, c->GetParamId(), 9, (float) values[k++].getIntValue() });
    }
}
