#pragma once

#include <juce_core/juce_core.h>

#include <vector>

class FirmletConnection;
class FirmletFirmwareOffer;
class FirmletSendFlow;

/** What the updater window's controls show on each tick: which tab is on, which controls
    may be used or are shown while a transfer runs or a panel covers them, and the texts of
    the steps and of the path field. Pure: the window gathers the state, asks, and shows the
    answer. Message thread. */
class FirmletControls
{
public:
    struct STATE
    {
        bool sendMode = true;
        bool transferring = false;
        bool panelOpen = false;
        bool firmwarePanelOpen = false;
        bool modelSelected = false;
        bool deviceChosen = false;
        bool usesInput = false, usesOutput = false;
        bool inputOpen = false, outputOpen = false;
        bool showBufferDelay = false; // the chosen row's own setting
        bool standalone = false;
        bool fileChosen = false;
        bool singleItemFile = false; // one preset or one cab: sent at once, no cancel
        bool downloadedFirmware = false;
        bool offered = false;
        juce::String filePath, receiveFolder, offerVersionText;
    };

    /** A widget by its skin name and whether it is on. */
    struct SWITCH
    {
        const char* name;
        bool on;
    };

    struct CONTROLS
    {
        bool sendTabOn = true, sendTabEnabled = true, receiveTabEnabled = true;
        juce::String modeText, chooseText, beginText; // the mode line and steps 2 and 3
        bool deviceEnabled = true;
        juce::String pathText;
        bool noticeOffered = false, noticeDone = false;
        bool footerEnabled = true;
        std::vector<SWITCH> visible, enabled;
    };

    /** The state as the connection, the send and the offer know it; the window adds its part. */
    static STATE Read (const FirmletConnection& connection, const FirmletSendFlow& send, const FirmletFirmwareOffer& offer);
    static CONTROLS Decide (const STATE& state);
};
