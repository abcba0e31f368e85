#pragma once

#include "capture/kit/FormattedText.h"
#include "capture/kit/KitButton.h"
#include "capture/kit/RemotePhotos.h"
#include "capture/kit/Session.h"
#include "capture/kit/ToggleControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace ncu
{
/** The "Save / Upload" tab: the final review of the Tone Pack, the upload controls (training
    time, the upload button, status line, Public/Private) and the list of new and existing
    captures with renames and removals. It holds no upload logic: it edits the session it
    shares with the capture view and hands every action to the view's callbacks. Built once
    by the view; message thread. */
class SaveUploadPage final : public juce::Component, private juce::Timer
{
public:
    class Row;
    class ExistingRow;
    class RowList;
    class Switch;
    class LockIcon;
    class WhyBox;

    /** Seven column spans (start, end) of a list of width W. */
    struct ColumnLayout
    {
        explicit ColumnLayout (int width);
        juce::Range<int> columns[7];
        int Start (int column) const { return columns[column].getStart(); }
        int Width (int column) const { return columns[column].getLength(); }
    };

    explicit SaveUploadPage (SESSION& session);
    ~SaveUploadPage() override;

    std::function<void()> onUploadTrain;
    std::function<void (int row)> onShowLog;
    std::function<void (int row)> onDownload;
    std::function<void (int index)> onDownloadExisting;
    std::function<void (int index, bool existing)> onAudition;
    std::function<void (int index, bool existing)> onInstall;
    std::function<void (const juce::String& title, const juce::String& body, const juce::String& confirmLabel,
                        std::function<void()> confirm, std::function<void()> cancel)>
        onShowDialog;
    std::function<void()> onChanged;
    std::function<void (const juce::String& target)> onReviewLink;
    std::function<void (const juce::String& target)> onGuidelinesLink;
    std::function<void()> onBack;
    std::function<void()> onNext;

    /** Runs a call after a delay; the why-box's hide goes through it so tests can step it. */
    std::function<void (int ms, std::function<void()> call)> schedule;

    static constexpr int kWhyMs = 4500;
    static constexpr int kDotsMs = 500;

    void Refresh();
    void SetBusy (bool busy);
    void SetNextEnabled (bool enabled);
    void FlashNeeded();

    void OnRenameCapture (int row, const juce::String& name);
    void OnRenameExisting (int index, const juce::String& name);
    void OnRemoveExisting (int index);

    SESSION& GetSession() { return m_session; }
    bool IsBusy() const { return m_busy; }
    bool IsExistingExpanded() const { return m_existingExpanded; }
    void ToggleExistingExpanded();

    /** The status line as drawn, dots included. */
    juce::String GetStatusLine() const;
    bool IsAnimating() const { return m_animating; }
    /** One animation step, as the 500 ms timer takes it. */
    void StepAnimation() { timerCallback(); }

    Button& GetUploadButton() { return m_uploadButton; }
    Button& GetBackButton() { return m_backButton; }
    Button& GetNextButton() { return m_nextButton; }
    juce::ComboBox& GetTrainingTime() { return m_trainingTime; }
    Switch& GetVisibility() { return *m_visibility; }
    /** Where the switch's label is painted. */
    juce::Rectangle<int> GetVisibilityLabelArea() const { return m_visibilityLabel; }
    LockIcon& GetTrainingLock() { return *m_trainingLock; }
    LockIcon& GetVisibilityLock() { return *m_visibilityLock; }
    WhyBox& GetWhyBox() { return *m_whyBox; }
    FormattedText& GetGuidelines() { return m_guidelines; }
    FormattedText& GetReviewNote() { return m_reviewNote; }
    RowList& GetRows() { return *m_rows; }
    juce::Viewport& GetViewport() { return m_viewport; }
    juce::Rectangle<int> GetPhotoBox() const { return m_photoBox; }
    juce::Rectangle<int> GetTitleArea() const { return m_titleArea; }
    juce::Rectangle<int> GetStatusArea() const { return m_statusArea; }
    /** The pack title's font size (18 past 50 characters, else 22). */
    float GetTitleFontSize() const;
    /** The title as drawn: trimmed, "—" when empty. */
    juce::String GetShownTitle() const;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void CreateReview();
    void CreateUpload();
    void RebuildRows();
    void UpdateStatus();
    void ShowWhy (const juce::String& text);
    void timerCallback() override;
    juce::Image CurrentPhoto();
    void PaintReview (juce::Graphics& g);
    void PaintUpload (juce::Graphics& g);
    void PaintListHeader (juce::Graphics& g);

    SESSION& m_session;
    bool m_busy = false;
    bool m_existingExpanded = true;
    FormattedText m_reviewNote;
    juce::File m_photoFile;
    juce::Image m_photo;
    RemotePhotos m_photos;
    std::unique_ptr<HelpTip> m_uploadTip;
    juce::ComboBox m_trainingTime { "Training Time" };
    std::unique_ptr<LockIcon> m_trainingLock;
    Button m_uploadButton { "Upload & Train / Save", 4 };
    std::unique_ptr<Switch> m_visibility;
    std::unique_ptr<LockIcon> m_visibilityLock;
    FormattedText m_guidelines;
    std::unique_ptr<WhyBox> m_whyBox;
    juce::String m_status;
    bool m_animating = false;
    int m_dots = 0;
    int m_whyGeneration = 0;
    std::unique_ptr<HelpTip> m_nameTip, m_esrTip;
    juce::Viewport m_viewport;
    std::unique_ptr<RowList> m_rows;
    Button m_backButton { juce::String::fromUTF8 ("\xe2\x80\xb9 Tone Pack"), 0 };
    Button m_nextButton { juce::String::fromUTF8 ("Next: Your Captures \xe2\x80\xba"), 8 };

    juce::Rectangle<int> m_reviewPanel, m_uploadPanel, m_listPanel, m_photoBox, m_reviewHeading, m_titleArea,
        m_detailsArea, m_noteArea, m_uploadHeading, m_trainingLabel, m_statusArea, m_visibilityLabel, m_listHeader;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SaveUploadPage)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SaveUploadPage)
};

/** The colour of an ESR value's band. */
juce::Colour EsrColour (double esr);
/** The rating text of an ESR value's band. */
juce::String EsrRating (double esr);
/** The first 31 characters bright, the rest grey right after them. */
void DrawCaptureName (juce::Graphics& g, const juce::String& name, juce::Rectangle<int> area);
/** Marks the editor when another capture bears its text. */
void CheckNameEditor (class NameEditor& editor, const SESSION& session, const juce::String& currentName);
} // namespace ncu
