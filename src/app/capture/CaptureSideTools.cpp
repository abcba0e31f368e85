#include "app/capture/CaptureSideTools.h"

#include "app/capture/NamCaptureListener.h"
#include "app/capture/Tone3000Listener.h"
#include "capture/NamCaptureEngine.h"
#include "capture/view/NamCaptureView.h"
#include "device/manager/Era3DeviceManager.h"
#include "t3b/Tone3000View.h"

CaptureSideTools::CaptureSideTools (SIDE_TOOL_HOST host, SIDE_TOOL_FACTORIES factories)
    : m_host (std::move (host)), m_factories (std::move (factories))
{
}

CaptureSideTools::~CaptureSideTools()
{
    DeleteCaptureWindow();
    m_captureListener.reset();
    if (m_tone3000Window != nullptr)
        m_tone3000Window->GetView().listener = nullptr;
    // The installer works on the window's picker and view: it goes first.
    m_tone3000Listener.reset();
    m_tone3000Window.reset();
}

std::unique_ptr<NamModelInstallerSlot> CaptureSideTools::MakeInstaller (juce::Component* picker,
                                                                        juce::Component& dialogParent)
{
    if (! m_factories.installer)
        return nullptr;
    auto installer = m_factories.installer (m_host.deviceManager, picker, m_host.images, dialogParent);
    if (installer != nullptr)
        installer->onInstalled = m_host.onModelsInstalled;
    return installer;
}

bool CaptureSideTools::CreateTone3000Window()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_tone3000Window != nullptr)
        return true;
    if (! m_factories.tone3000Window)
        return false;
    auto window = m_factories.tone3000Window ("Rigwright III", m_host.skin, m_host.settings);
    if (window == nullptr)
        return false;
    m_tone3000Window = std::move (window);
    auto& view = m_tone3000Window->GetView();
    m_tone3000Listener = std::make_unique<MainContentComponent::Tone3000Listener> (
        MakeInstaller (m_tone3000Window->GetPicker(), view));
    view.listener = m_tone3000Listener.get();
    return true;
}

void CaptureSideTools::ShowTone3000Browser (juce::Component& anchor)
{
    if (CreateTone3000Window())
        m_tone3000Window->Show (anchor);
}

void CaptureSideTools::RereadAuditionGuidance()
{
    if (m_tone3000Window != nullptr)
        m_tone3000Window->RereadAuditionGuidance();
}

void CaptureSideTools::OpenNamCapture (juce::Component& anchor)
{
    JUCE_ASSERT_MESSAGE_THREAD
    // The capture view reaches the TONE3000 client that the browser's view owns.
    if (! CreateTone3000Window())
    {
        if (m_captureWindow != nullptr)
            m_captureWindow->Show (anchor);
        return;
    }
    if (m_captureWindow == nullptr)
    {
        if (! m_factories.captureWindow)
            return;
        auto window = m_factories.captureWindow (m_host.skin, m_host.settings);
        if (window == nullptr)
            return;
        m_captureWindow = std::move (window);
        if (m_captureListener == nullptr)
            m_captureListener = std::make_unique<MainContentComponent::NamCaptureListener> (*this);
        m_captureListener->SetWindow (m_captureWindow.get());
    }
    m_captureWindow->Show (anchor);
}

void CaptureSideTools::StopCaptureActivity()
{
    if (m_captureWindow != nullptr)
        m_captureWindow->GetView().StopActivity();
}

bool CaptureSideTools::CloseTone3000Window()
{
    if (m_tone3000Window == nullptr || ! m_tone3000Window->IsVisible())
        return false;
    m_tone3000Window->PressCloseButton();
    return true;
}

void CaptureSideTools::OnCaptureClosed()
{
    // The view reports from inside its own handling: its window goes on a later turn.
    juce::WeakReference<CaptureSideTools> self (this);
    juce::MessageManager::callAsync ([self]
    {
        if (auto* tools = self.get())
            tools->DeleteCaptureWindow();
    });
}

void CaptureSideTools::DeleteCaptureWindow()
{
    if (m_captureWindow == nullptr)
        return;
    if (m_captureListener != nullptr)
        m_captureListener->SetWindow (nullptr);
    m_captureWindow->GetView().m_listener = nullptr;
    m_captureWindow->GetView().SetCaptureDevice (nullptr);
    m_captureWindow.reset();
    if (m_captureListener != nullptr)
        m_captureListener->ReleaseEngineSignals();
}

bool CaptureSideTools::AskToCloseCapture (std::function<void (bool exited)> answered)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_captureWindow == nullptr || ! m_captureWindow->IsVisible())
        return false;
    m_captureWindow->GetView().ShowExit (std::move (answered));
    return true;
}

bool CaptureSideTools::RestoreBeforeQuit (std::function<void()> continuation)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_captureListener == nullptr || ! m_captureListener->GetSettings().IsRestoreNeeded())
        return false;
    if (m_captureWindow != nullptr)
    {
        if (auto* window = m_captureWindow->GetComponent())
            window->setVisible (false);
        DeleteCaptureWindow();
    }
    // The quit asks again on a later turn, after the restore ended however it ended.
    m_captureListener->GetSettings().Restore ([continuation = std::move (continuation)]
    {
        if (continuation)
            juce::MessageManager::callAsync (continuation);
    });
    return true;
}
