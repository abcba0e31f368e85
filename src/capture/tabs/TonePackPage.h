#pragma once

#include "capture/flows/CaptureSuggestions.h"
#include "capture/kit/FormattedText.h"
#include "capture/kit/KitButton.h"
#include "capture/kit/Session.h"
#include "capture/kit/SuggestList.h"
#include "capture/kit/ToggleControl.h"
#include "capture/tabs/TonePackChipBox.h"
#include "capture/tabs/TonePackLinkList.h"
#include "capture/tabs/TonePackPhotoBox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace ncu
{
/** The capture tool's third tab: the Tone Pack's title, makes and models, tags, description,
    photo, web links and linked tones, written straight into the view's session, with
    TONE3000 suggestions after a pause in typing. Reaches the view only through its
    callbacks. Owned by the capture view; message thread. */
class TonePackPage final : public juce::Component, private juce::Timer
{
public:
    using ChipBox = TonePackChipBox;
    using LinkList = TonePackLinkList;
    using LinksContent = TonePackLinksContent;
    using PhotoBox = TonePackPhotoBox;

    enum SUGGEST
    {
        MAKES = CaptureSuggestions::MAKES,
        TAGS = CaptureSuggestions::TAGS,
        TONES = CaptureSuggestions::TONES
    };

    using SUGGESTION = PACK_SUGGESTION;
    using Reply = CaptureSuggestions::Reply;

    /** The loader is the photo box's; null uses the newest image loader. */
    explicit TonePackPage (SESSION& session, ui::ImageLoader* loader = nullptr);
    ~TonePackPage() override;

    std::function<void (SUGGEST kind, const juce::String& query, Reply reply)> onSuggest;
    std::function<void (const juce::String& title, const juce::String& message)> onNotice;
    std::function<void()> onChanged;
    std::function<void()> onFaq;
    std::function<void()> onBack;
    std::function<void()> onNext;

    void SetSignedIn (bool signedIn) { m_signedIn = signedIn; }
    /** Brings every field in line with the session; a focused field keeps what is typed. */
    void Refresh();
    /** Marks and flashes the title while the pack would have none. */
    void FlashNeeded();

    /** The web link field's text checked and stored; refusals go to onNotice. */
    void AddWebLink();
    /** A dropped or chosen photo checked and stored; refusals go to onNotice. */
    void SetPhoto (const juce::File& file);
    void RemovePhoto();
    void LayoutLinks (int width);

    // The parts tests drive.
    ChipBox& GetMakes() { return m_makes; }
    ChipBox& GetTags() { return m_tags; }
    LinkList& GetWebLinks() { return m_webLinks; }
    LinkList& GetLinkedTones() { return m_linkedTones; }
    LinksContent& GetLinksContent() { return m_links; }
    PhotoBox& GetPhoto() { return m_photo; }
    juce::TextEditor& GetTitle() { return m_title; }
    juce::TextEditor& GetDescription();
    juce::TextEditor& GetWebLink() { return m_webLink; }
    juce::TextEditor& GetToneSearch() { return m_toneSearch; }
    SuggestList& GetSuggestList() { return m_suggestList; }
    Button& GetNext() { return m_next; }
    FormattedText& GetBanner() { return m_banner; }
    juce::Rectangle<int> GetBannerBox() const { return m_bannerBox; }
    juce::Rectangle<int> GetHeadingRow() const { return m_headingRow; }
    const juce::Array<SUGGESTION>& GetShown() const { return m_shown; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void timerCallback() override;
    void CreateLeft();
    void CreateRight();
    void StartSuggest (int kind);
    void Suggest (int kind, const juce::String& query, const juce::Array<SUGGESTION>& suggestions);
    void ChooseSuggestion (int row);
    void AddChip (int kind, const juce::String& text);
    void RemoveChip (int kind, int index);
    void TitleEdited();
    void NotifyChanged();
    juce::TextEditor& EditorFor (int kind);
    bool IsLocked() const { return m_session.trainingsStarted || m_session.uploaderBusy; }

    SESSION& m_session;
    bool m_signedIn = false;
    PhotoBox m_photo;
    juce::Viewport m_linksView;
    LinksContent m_links;
    HelpTip m_webLinksTip;
    juce::TextEditor m_webLink;
    Button m_addLink;
    LinkList m_webLinks;
    HelpTip m_linkedTip;
    juce::TextEditor m_toneSearch;
    LinkList m_linkedTones;
    FormattedText m_faq;
    HelpTip m_titleTip;
    juce::TextEditor m_title;
    HelpTip m_makesTip;
    ChipBox m_makes;
    HelpTip m_tagsTip;
    ChipBox m_tags;
    HelpTip m_descriptionTip;
    std::unique_ptr<juce::TextEditor> m_description;
    FormattedText m_banner;
    juce::Rectangle<int> m_bannerBox;
    Button m_back;
    Button m_next;
    int m_pendingKind = -1;
    SuggestList m_suggestList;
    int m_shownKind = -1;
    juce::Array<SUGGESTION> m_shown;
    juce::String m_shownQuery;
    juce::Rectangle<int> m_panel, m_headingRow, m_gearLabel, m_gearValue, m_titleLabel, m_makesLabel, m_tagsLabel,
        m_descriptionLabel;

    JUCE_DECLARE_WEAK_REFERENCEABLE (TonePackPage)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TonePackPage)
};
} // namespace ncu
