#pragma once

#include "app/Era3CommandTarget.h"
#include "app/MainAppWindow.h"
#include "app/capture/CaptureSideTools.h"
#include "app/capture/NamCaptureListener.h"
#include "app/capture/NamCaptureWindowAdapter.h"
#include "support/CaptureWindowRig.h"

#include <gtest/gtest.h>

#include "support/AppOnEmulator.h"

/** The application's main window on the emulator, connected and idle, with its side tools
    at hand for the capture tool; skipped without a display. Message thread. */
struct CaptureAppRealPointer : ::testing::Test, AppOnEmulator
{
    void SetUp() override
    {
        if (! CanShowWindow())
            GTEST_SKIP() << "a real pointer needs a display (scripts/test runs under Xvfb)";
        ASSERT_TRUE (started);
        CaptureWindowRig::WriteSignalsBesideTheProgram();
        ASSERT_TRUE (ShowWindow());
        ASSERT_TRUE (DispatchUntil ([&] {
            return window->GetContent()->IsDeviceConnected() && window->GetTick().IsCommunicating()
                   && services->m_commandTarget->IsDeviceIdle();
        }));
        tools = dynamic_cast<CaptureSideTools*> (window->GetContent()->GetPanels().sideTools.get());
        ASSERT_NE (tools, nullptr);
    }

    NamCaptureWindow* CaptureWindow() const
    {
        auto* adapter = dynamic_cast<NamCaptureWindowAdapter*> (tools->GetCaptureWindow());
        return adapter != nullptr ? &adapter->GetWindow() : nullptr;
    }

    CaptureSideTools* tools = nullptr;
};
