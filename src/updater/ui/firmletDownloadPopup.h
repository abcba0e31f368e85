#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The box that frames a download's progress over the whole updater window, so nothing
    under it takes clicks while the download runs. It shows the content (not owned) and
    runs onEscape on Escape. Owned by the window; message thread. */
class firmletDownloadPopup : public juce::Component
{
public:
    explicit firmletDownloadPopup (juce::Component* content);
    ~firmletDownloadPopup() override;

    std::function<void()> onEscape;

    juce::Component* GetContent() const { return m_content; }

    void parentHierarchyChanged() override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void parentSizeChanged() override;

private:
    juce::Component* m_content = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (firmletDownloadPopup)
};
