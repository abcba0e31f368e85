#pragma once

#include "app/Era3CommandTarget.h"
#include "app/MainAppWindow.h"
#include "app/capture/CaptureSideTools.h"
#include "app/capture/NamCaptureWindowAdapter.h"

#include "support/CaptureWindowRig.h"

#include <gtest/gtest.h>

#include "support/AppOnEmulator.h"

/** The application on the emulator with its main window up, connected and idle, for tests
    that open the capture tool with the real pointer. */
struct CaptureAppRealPointer : ::testing::Test, AppOnEmulator
{
    /** False (the test skips) without a display. */
    bool ShowConnected()
    {
        if (! CanShowWindow())
            return false;
        EXPECT_TRUE (started);
        CaptureWindowRig::WriteSignalsBesideTheProgram();
        EXPECT_TRUE (ShowWindow());
        EXPECT_TRUE (DispatchUntil ([&] {
            return window->GetContent()->IsDeviceConnected() && window->GetTick().IsCommunicating()
                   && services->m_commandTarget->IsDeviceIdle();
        }));
        tools = dynamic_cast<CaptureSideTools*> (window->GetContent()->GetPanels().sideTools.get());
        EXPECT_NE (tools, nullptr);
        return tools != nullptr;
    }

    NamCaptureWindow* CaptureWindow() const
    {
        auto* adapter = dynamic_cast<NamCaptureWindowAdapter*> (tools->GetCaptureWindow());
        return adapter != nullptr ? &adapter->GetWindow() : nullptr;
    }

    CaptureSideTools* tools = nullptr;
};
