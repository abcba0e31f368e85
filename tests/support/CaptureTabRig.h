#pragma once

#include "capture/tabs/CapturePage.h"
#include "capture/tabs/CaptureRow.h"
#include "support/CaptureAudioRig.h"
#include "support/CaptureRig.h"
#include "support/DispatchUntil.h"
#include "support/FakeCaptureView.h"

#include <cmath>
#include <memory>

/** The Capture tab at the size the view gives it (1280 x 814), on a real engine over the
    emulated USB audio, with the fake view's callbacks; Make and Model are filled in. With a
    device rig the levels, ranges and knob sets go to its capture guard, and `Until` turns
    the rig beside the message loop. */
struct CaptureTabRig
{
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 814;

    explicit CaptureTabRig (CaptureRig* deviceRig = nullptr, double sweepSeconds = CaptureAudioRig::kSweepSeconds)
        : device (deviceRig)
    {
        if (sweepSeconds != CaptureAudioRig::kSweepSeconds)
        {
            audio.sweep = CaptureSignals::MakeSweep (sweepSeconds);
            CaptureSignals::WriteWav (audio.sweepFile, audio.sweep, 32);
        }
        session.make = "Fender";
        session.model = "Twin";
        session.namePrefix = session.MakeModel();
        page = std::make_unique<ncu::CapturePage> (session);
        page->setSize (kWidth, kHeight);
        view = std::make_unique<FakeCaptureView> (*page, &audio.Engine(), device != nullptr ? device->guard.get() : nullptr);
        page->Refresh();
    }

    ~CaptureTabRig()
    {
        // The tab asks the view for the engine as it goes.
        page.reset();
        view.reset();
    }

    /** Runs the message loop (and the device rig) until the condition holds. */
    bool Until (const std::function<bool()>& done, int maxMs = 30000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maxMs;
        while (! done())
        {
            if ((juce::int32) (juce::Time::getMillisecondCounter() - end) >= 0)
                return false;
            if (device != nullptr)
                device->Turn();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
        }
        return true;
    }

    ncu::CapturePage::STATE State() const { return page->GetState(); }

    /** Test, run to its result. */
    bool RunTest()
    {
        page->OnTestClicked();
        return Until ([this] { return State() != ncu::CapturePage::TESTING; });
    }

    /** Start Capture, run to its result. */
    bool RunCapture()
    {
        page->OnStartCapture();
        return Until ([this] { return State() != ncu::CapturePage::CAPTURING; });
    }

    /** A passing test, then a capture of the selected row. */
    bool Record()
    {
        return RunTest() && page->AreLevelsOk() && RunCapture()
            && session.captures[(size_t) session.selectedRow].status == ncu::kNotTrained;
    }

    /** Stepped blocks from now on; the size the device opened with, once it runs. */
    void HoldAudio() { audio.switches->pacing = EmulatedAudioPacing::stepped; }
    int BlockSize() const { return audio.switches->openedBufferSize.load(); }
    /** Grants the blocks that take a run to `seconds` (from its start). */
    void AllowUntil (double seconds, int64_t& granted)
    {
        const int block = BlockSize();
        const auto wanted = (int64_t) std::ceil (seconds * 48000.0 / block);
        if (wanted > granted)
        {
            audio.switches->AllowBlocks (wanted - granted);
            granted = wanted;
        }
    }

    CaptureRig* device;
    CaptureAudioRig audio;
    ncu::SESSION session;
    std::unique_ptr<ncu::CapturePage> page;
    std::unique_ptr<FakeCaptureView> view;
};
