#pragma once

#include "t3k/AsyncScope.h"
#include "t3k/Records.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ui
{
/** One model of a tone as a card row: name, detail line, Download (into a host's
    ModelInstaller for NAM tones, else saved where the user chooses) and the preview button
    of the preview player, when there is one. Owned by its ModelList; message thread. */
class ModelRow : public juce::Component, private juce::ChangeListener
{
public:
    ModelRow (t3k::Model model, t3k::Tone tone, bool showDownload);
    ~ModelRow() override;

    std::function<void (const juce::String&)> onError;
    const t3k::Model model;
    const t3k::Tone tone;
    juce::TextButton previewButton;
    juce::TextButton downloadButton { "Download" };
    juce::Label nameLabel;
    juce::Label detailLabel;
    double progress = 0.0;

    /** "standard  ·  A2  ·  NAM": size, architecture, file type, each when known. */
    static juce::String detailText (const t3k::Model& model, const t3k::Tone& tone);
    /** The row's key in the preview player. */
    juce::String previewKey() const { return "model-" + juce::String (model.id); }

    void download();
    void saveDataToFile (juce::MemoryBlock data);
    void refreshPreviewState();
    juce::File defaultSaveFile() const;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void fail (const juce::String& text);
    void writeChosen (const juce::File& file, const juce::MemoryBlock& data);

    juce::String m_lastError;
    bool m_listening = false;
    t3k::AsyncScope m_scope;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModelRow)
};
} // namespace ui
