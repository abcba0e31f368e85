#pragma once

#include "app/MainWindowTick.h"

/** A window for the tick that has nothing open and only notes whether it was told the
    device is connected. */
struct QuietTickHost final : MainWindowTick::Host
{
    bool connected = false;
    bool IsUpdaterOpen() const override { return false; }
    bool IsUpdaterInstallingFirmware() const override { return false; }
    void CloseUpdater() override {}
    bool IsUpdateDialogShowing() const override { return false; }
    void SetDeviceConnected (bool c) override { connected = c; }
    void CloseDialogsAndPanels() override {}
    void TellPanelsConnected (bool) override {}
    void KeepPanelsToConnection (bool) override {}
    void RunPanelHandlers() override {}
    void ProcessPanelReplies() override {}
    bool IsOverlayVisible() const override { return false; }
    void ShowOverlay (bool) override {}
    void SetPauseButtonToggle (bool) override {}
    void SendNotification (int) override {}
    bool IsDialogVisible() const override { return false; }
    void ShowPauseRefused() override {}
    void OpenPreferences() override {}
};
