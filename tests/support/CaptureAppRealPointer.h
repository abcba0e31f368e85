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
    /** Skips without a display. */
    void SetUp() override
    {
        if (! ShowConnected())
            GTEST_SKIP() << "a real pointer needs a display (scripts/test runs under Xvfb)";
    }

    /** False (the test skips) without a display. Tests that script the stand-in first call
        it from their own set-up. */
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
