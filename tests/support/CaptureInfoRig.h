#pragma once

#include "capture/NamCaptureEngine.h"
#include "capture/tabs/CapturePage.h"
#include "capture/view/NamCaptureView.h"
#include "support/FakeCaptureTabDevice.h"

#include <functional>
#include <memory>
#include <utility>

/** An engine that the test drives: a start keeps its callbacks and runs until the test ends
    it or `Stop`, which ends it as stopped, at once, as the real engine does outside its
    tick. The settings panel is a plain component of the height asked, or none. Message
    thread. */
struct ScriptedCaptureEngine final : NamCaptureEngine
{
    enum MODE
    {
        IDLE,
        TEST,
        CAPTURE,
        PLAYBACK
    };

    double GetSweepSeconds() override { return 190.0; }

    bool StartTest (std::function<void (const LEVELS&)>, std::function<void (const TEST_RESULT&)> onResult) override
    {
        if (mode != IDLE)
            return false;
        mode = TEST;
        m_onTest = std::move (onResult);
        return true;
    }

    bool StartCapture (std::function<void (double, const LEVELS&)>, std::function<void (const CAPTURE_RESULT&)> onResult) override
    {
        if (mode != IDLE)
            return false;
        mode = CAPTURE;
        m_onCapture = std::move (onResult);
        return true;
    }

    bool StartPlayback (const std::shared_ptr<juce::AudioBuffer<float>>&, std::function<void (double, float)>,
                        std::function<void (const juce::String&)> onEnd) override
    {
        if (mode != IDLE)
            return false;
        mode = PLAYBACK;
        m_onPlayback = std::move (onEnd);
        return true;
    }

    void Stop() override { End (false); }
    bool IsRunning() override { return mode != IDLE; }

    std::unique_ptr<juce::Component> CreateSettingsPanel (int width) override
    {
        ++panelsAsked;
        if (panelHeight <= 0 || mode != IDLE)
            return nullptr;
        auto panel = std::make_unique<juce::Component> ("Audio settings");
        panel->setSize (width, panelHeight);
        return panel;
    }

    /** Ends the run: a test completed with that peak, or (stopped) as `Stop` does. */
    void End (bool completed, float peakDb = -12.0f)
    {
        const auto was = mode;
        mode = IDLE;
        if (was == TEST)
        {
            TEST_RESULT result;
            result.completed = completed;
            result.peakDb = peakDb;
            if (auto done = std::exchange (m_onTest, nullptr))
                done (result);
        }
        else if (was == CAPTURE)
        {
            CAPTURE_RESULT result;
            result.stopped = ! completed;
            if (auto done = std::exchange (m_onCapture, nullptr))
                done (result);
        }
        else if (was == PLAYBACK)
        {
            if (auto done = std::exchange (m_onPlayback, nullptr))
                done ({});
        }
    }

    MODE mode = IDLE;
    int panelHeight = 0;
    int panelsAsked = 0;

private:
    std::function<void (const TEST_RESULT&)> m_onTest;
    std::function<void (const CAPTURE_RESULT&)> m_onCapture;
    std::function<void (const juce::String&)> m_onPlayback;
};

/** The view's host for tests: every call logged in order; a restore notes whether the
    engine and the Capture tab were still busy at that moment. Its Capture tab device gives
    the engine and no level ranges. */
struct RecordingCaptureHost final : NamCaptureView::Listener
{
    explicit RecordingCaptureHost (NamCaptureEngine* engineToGive = nullptr) : engine (engineToGive), device (engineToGive)
    {
        device.hasRanges = false;
    }

    /** Hosts the view and hands it the device. */
    void Attach (NamCaptureView& view)
    {
        view.m_listener = this;
        view.SetCaptureDevice (&device);
    }

    void namCaptureApplySettings (NamCaptureView&, ApplyCompletion completion) override
    {
        calls.add ("apply");
        completion (true, {});
    }
    void namCaptureRestoreSettings (NamCaptureView& view) override
    {
        const bool running = engine != nullptr && engine->IsRunning();
        const bool busy = view.GetCapturePage().GetState() != ncu::CapturePage::IDLE;
        calls.add (juce::String ("restore") + (running ? " under a running engine" : "") + (busy ? " while busy" : ""));
    }
    void namCaptureClosed (NamCaptureView&) override { calls.add ("closed"); }

    NamCaptureEngine* engine;
    FakeCaptureTabDevice device;
    juce::StringArray calls;
};
