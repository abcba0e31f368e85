#pragma once

#include "capture/kit/RemotePhotos.h"
#include "capture/kit/ToggleControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ncu
{
/** The Tone Pack tab's photo area: takes one dropped image file or opens a chooser, and
    shows the chosen photo, the pack's photo on TONE3000, or a prompt. The tab checks the
    file and writes the session. Message thread. */
class TonePackPhotoBox final : public juce::Component, public juce::FileDragAndDropTarget
{
public:
    /** Null uses the newest image loader for the remote photo. */
    explicit TonePackPhotoBox (ui::ImageLoader* loader = nullptr);
    ~TonePackPhotoBox() override;

    std::function<void (const juce::File&)> onFile;
    std::function<void()> onRemove;

    /** Takes the session's photo state; decodes the file again only when something differs. */
    void SetState (const juce::File& file, bool showRemote, const juce::String& remoteUrl);
    const juce::Image& GetImage() const { return m_image; }
    bool IsDragOver() const { return m_dragOver; }
    const HelpTip& GetTip() const { return m_tip; }

    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray& files, int x, int y) override;
    void fileDragExit (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

private:
    void Decode();

    HelpTip m_tip;
    juce::File m_file;
    juce::Image m_image;
    bool m_showRemote = false;
    juce::String m_remoteUrl;
    RemotePhotos m_photos;
    bool m_dragOver = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (TonePackPhotoBox)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TonePackPhotoBox)
};
} // namespace ncu
