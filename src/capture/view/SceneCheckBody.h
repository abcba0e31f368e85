#pragma once

#include "capture/kit/FormattedText.h"
#include "capture/kit/ToggleControl.h"
#include "capture/view/NamCaptureView.h"

/** The body of "SELECT A CAPTURE SCENE": why Scene 1 matters, the choice between loading it
    and keeping the current scene, and "Don’t ask again this session". Built for one scene
    index (from 0) and laid out for its width; owned by its dialog panel; message thread. */
class NamCaptureView::SceneCheckBody final : public juce::Component
{
public:
    static constexpr int kWidth = 564;

    explicit SceneCheckBody (int scene);

    /** h + 134, h being the text's height at the body's width. */
    int GetIdealHeight() const { return m_idealHeight; }
    bool LoadsScene1() const { return m_loadScene1.getToggleState(); }
    bool SkipsLaterChecks() const { return m_dontAsk.getToggleState(); }

    ncu::FormattedText& GetText() { return m_text; }
    ncu::ToggleControl& GetLoadScene1() { return m_loadScene1; }
    ncu::ToggleControl& GetKeepScene() { return m_keepScene; }
    ncu::ToggleControl& GetDontAsk() { return m_dontAsk; }

private:
    // Declared in the order they are added, so they go the last first.
    ncu::FormattedText m_text;
    ncu::ToggleControl m_loadScene1 { "Load Scene 1", ncu::ToggleControl::RADIO };
    ncu::ToggleControl m_keepScene { "Continue with current scene", ncu::ToggleControl::RADIO };
    ncu::ToggleControl m_dontAsk { juce::CharPointer_UTF8 ("Don\xe2\x80\x99t ask again this session"),
                                   ncu::ToggleControl::CHECK };
    int m_idealHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SceneCheckBody)
};
