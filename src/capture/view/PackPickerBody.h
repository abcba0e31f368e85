#pragma once

#include "capture/kit/DialogPanel.h"
#include "capture/kit/RemotePhotos.h"
#include "capture/view/NamCaptureView.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace t3k
{
struct Tone;
}

/** The body of the "CHOOSE TONE PACK" dialog: a search box over the account's Tone Packs,
    one row each with photo, title, gear, captures, visibility and date. A search waits
    300 ms after the last key; only the newest load's answer is shown. The dialog panel
    owns it; message thread. */
class NamCaptureView::PackPickerBody final : public juce::Component, private juce::Timer
{
public:
    /** One row, made from a tone of the account. */
    struct PACK
    {
        int id = 0;
        juce::String title;
        juce::String gear;
        int captures = 0;
        bool isPublic = false;
        juce::String date; // "Mar 05, 2024", or empty
        juce::String photoUrl;
    };

    using Answer = std::function<void (const juce::Array<PACK>& packs, const juce::String& error)>;
    using Loader = std::function<void (const juce::String& search, Answer answer)>;

    class List;

    static constexpr int kWidth = 804;
    static constexpr int kHeight = 404;
    static constexpr int kPanelWidth = 860;
    static constexpr int kRowHeight = 66;
    static constexpr int kSearchDelayMs = 300;

    PackPickerBody();
    ~PackPickerBody() override;

    /** The "CHOOSE TONE PACK" panel over a new picker, which `body` is set to: Cancel, and
        a row's click closes it and hands on the pack's id. */
    static std::unique_ptr<ncu::DialogPanel> CreatePanel (Loader loader, std::function<void (int toneId)> onChosen,
                                                         PackPickerBody*& body);

    /** The rows of a page of tones: NAM tones of the five Tone Pack gears, in its order. */
    static juce::Array<PACK> PacksOf (const juce::Array<t3k::Tone>& tones);
    /** A time stamp of TONE3000 as "%b %d, %Y" in local time; empty when it is empty or
        not a real date. */
    static juce::String FormatDate (const juce::String& iso8601);

    /** Starts a load for the trimmed search text; an older load's answer is dropped. */
    void Load();

    /** Fetches the packs for a search text; the answer may come at once or later. */
    Loader loader;
    /** A row was clicked. */
    std::function<void (const PACK& pack)> onChoose;

    juce::TextEditor& GetSearch() { return m_search; }
    juce::Viewport& GetViewport() { return m_viewport; }
    List& GetList() { return *m_list; }
    const juce::Array<PACK>& GetPacks() const { return m_packs; }
    const juce::String& GetStatus() const { return m_status; }
    int GetGeneration() const { return m_generation; }
    bool IsSearchPending() const { return isTimerRunning(); }
    /** Loads whose answer has not come yet, the dropped ones included. */
    int GetPendingLoads() const { return m_pendingLoads; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void timerCallback() override;
    void OnAnswer (int generation, const juce::Array<PACK>& packs, const juce::String& error);
    void SizeList();

    juce::TextEditor m_search;
    juce::Viewport m_viewport;
    std::unique_ptr<List> m_list;
    juce::Array<PACK> m_packs;
    juce::String m_status;
    int m_generation = 0;
    int m_pendingLoads = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PackPickerBody)
};

/** The picker's rows; hovering shows the hand, a click chooses. Its photos are fetched
    once per URL and dropped with it. */
class NamCaptureView::PackPickerBody::List final : public juce::Component
{
public:
    explicit List (PackPickerBody& picker);

    int GetHoveredRow() const { return m_hovered; }
    void ClearHover();

    void paint (juce::Graphics& g) override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    ncu::RemotePhotos photos;

private:
    int RowAt (int y) const;
    void PaintRow (juce::Graphics& g, const PACK& pack, int y0, bool hovered);

    PackPickerBody& m_picker;
    int m_hovered = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (List)
};
