/*
 * Holds what one running editor shares and gives the rest of the program static access to its
 * services. A static getter finds the running application, takes its container and returns one
 * member, so a caller gets either the service or null. ClaimInstance keeps a lock object whose
 * callback raises the alert about a refused start. The tooltip windows are remembered apart from
 * the tooltip object, so tips can be switched off and on again without registering the windows
 * anew. ClaimInstance, the alert and the tooltip methods assert the message thread.
 */
#include "app/Era3Application.h"

#include "app/Era3CommandTarget.h"
#include "core/Dialogs.h"
#include "core/ProgramVersion.h"
#include "model/settings/GlobalConfiguration.h"

namespace
{
constexpr int kTooltipDelayMs = 1250;
} // namespace

Era3Application::Era3Application (SingletonContainer* container, juce::String instanceName)
    : m_container (container), m_instanceName (std::move (instanceName))
{
}

Era3Application::~Era3Application()
{
    // The claim's callback uses this object and m_instanceAlertOpen, a later member that would
    // otherwise be destroyed before the claim.
    m_singleInstance.reset();
    // Tooltips, then command manager, then look-and-feel.
    m_tooltips.reset();
    // JUCE keeps a pointer to the default look-and-feel, so it is withdrawn before m_lookAndFeel
    // is destroyed. A default that is some other object stays in place.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == &m_lookAndFeel)
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

const juce::String Era3Application::getApplicationName() { return kApplicationName; }
const juce::String Era3Application::getApplicationVersion() { return ProgramVersion::Text(); }

bool Era3Application::ClaimInstance()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* settings = m_container != nullptr ? m_container->m_globalConfiguration : nullptr;
    // Nothing is claimed on this path, so HoldsInstance can be false although the start is
    // allowed. Without a container or settings the one-instance rule applies.
    if (settings != nullptr && settings->m_allowMoreThanOne)
        return true;
    // A repeated call keeps the claim already held and answers true.
    if (m_singleInstance == nullptr)
        m_singleInstance = SingleInstance::Claim (m_instanceName, [this] { anotherInstanceStarted ({}); });
    return m_singleInstance != nullptr;
}

void Era3Application::anotherInstanceStarted (const juce::String&)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (*m_instanceAlertOpen)
        return;
    *m_instanceAlertOpen = true;
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kApplicationName,
                                juce::String ("Another instance of ") + kApplicationName
                                    + " was trying to start.\nOnly one instance can execute at a time.",
                                [open = m_instanceAlertOpen] { *open = false; });
}

void Era3Application::EnableTooltips (bool on)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! on)
    {
        m_tooltips.reset();
        return;
    }
    if (m_tooltips != nullptr)
        return;
    m_tooltips = std::make_unique<HoverTooltips> (kTooltipDelayMs);
    // Windows registered while tips were off are picked up here. An entry whose window has been
    // deleted reads null and is passed over.
    for (auto& window : m_tooltipWindows)
        if (window != nullptr)
            m_tooltips->Watch (*window);
}

void Era3Application::ShowTooltipsIn (juce::Component& window)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_tooltipWindows.addIfNotAlreadyThere (&window);
    if (m_tooltips != nullptr)
        m_tooltips->Watch (window);
}

void Era3Application::StopTooltipsIn (juce::Component& window)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_tooltipWindows.removeAllInstancesOf (&window);
    if (m_tooltips != nullptr)
        m_tooltips->Unwatch (window);
}

Era3Application* Era3Application::GetRunning()
{
    return dynamic_cast<Era3Application*> (juce::JUCEApplicationBase::getInstance());
}

SingletonContainer* Era3Application::GetServices()
{
    auto* app = GetRunning();
    return app != nullptr ? app->m_container : nullptr;
}

// Defines one static getter per use: (SkinManager, GetSkinManager, m_skinManager) returns the
// container's m_skinManager, or null without a container. The container is looked up on each call,
// so no pointer is cached here.
#define RW_SERVICE_GETTER(Type, Getter, member)    \
    Type* Era3Application::Getter()                \
    {                                              \
        auto* c = GetServices();                        \
        return c != nullptr ? c->member : nullptr; \
    }

RW_SERVICE_GETTER (MidiProcessing, GetMidiProcessing, m_midiProcessing)
RW_SERVICE_GETTER (SkinManager, GetSkinManager, m_skinManager)
RW_SERVICE_GETTER (ImageDepot, GetImageDepot, m_imageDepot)
RW_SERVICE_GETTER (EffectManager, GetEffectManager, m_effectManager)
RW_SERVICE_GETTER (EffectLayoutManager, GetEffectLayoutManager, m_effectLayoutManager)
RW_SERVICE_GETTER (BlockLibraryManager, GetBlockLibraryManager, m_blockLibraryManager)
RW_SERVICE_GETTER (SnapshotList, GetSnapshotList, m_snapshotList)
RW_SERVICE_GETTER (PresetTranslatorEra3, GetPresetTranslator, m_presetTranslator)
RW_SERVICE_GETTER (GlobalConfiguration, GetGlobalConfiguration, m_globalConfiguration)
RW_SERVICE_GETTER (LanguageManager, GetLanguageManager, m_languageManager)
RW_SERVICE_GETTER (Era3CommandTarget, GetCommandTarget, m_commandTarget)
RW_SERVICE_GETTER (Era3DeviceManager, GetDeviceManager, m_deviceManager)
RW_SERVICE_GETTER (Era3ControlManager, GetControlManager, m_controlManager)
RW_SERVICE_GETTER (DeviceInUseLock, GetDeviceInUseLock, m_deviceInUseLock)

#undef RW_SERVICE_GETTER

std::unique_ptr<juce::PopupMenu> Era3Application::CreateInsertBlockMenu()
{
    auto* target = GetCommandTarget();
    return target != nullptr ? target->CreateInsertBlockMenu() : nullptr;
}

std::unique_ptr<juce::PopupMenu> Era3Application::CreateBlockLibraryMenu()
{
    auto* target = GetCommandTarget();
    return target != nullptr ? target->CreateBlockLibraryMenu() : nullptr;
}
