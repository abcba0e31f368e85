/*
 * Shows the account's tones as a paged, searchable list and swaps a detail page into the same
 * scroll area when one is opened. Reload resets the paging counters and sends the first request;
 * the reply adds rows and asks for the next page when too little is left below the view, as does
 * scrolling. The list and the detail page share one viewport, so IsAssetOpen decides whose
 * position a scroll event carries. Replies are wrapped in one scope for the list and one for the
 * detail page, reset when their content is replaced. Sign-in state gates loading, and a stale list
 * waits until the detail page closes.
 */
#include "capture/upload/YourCapturesPage.h"

#include "capture/kit/KitFields.h"
#include "capture/kit/Placeholders.h"
#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3k/Client.h"
#include "t3k/DisplayTexts.h"

namespace ncu
{
namespace
{
// Also taken off the detail page's width and the flyout's area. The w - 17 in resized is the
// scroll area's w - 3 less these 14 pixels, so the two must change together.
constexpr int kScrollBar = 14;
// Pixels left below the view at which the next page is requested. Content 2000 high seen through a
// 600 high view at 1100 leaves exactly 300, which already loads.
constexpr int kLoadAhead = 300;

// Shared by paintButton and LayoutTop, so the measured width matches the drawn word. The kerning
// is a share of the font height: 16 x 0.03125 adds half a pixel per letter.
juce::Font BackFont()
{
    return t3b::MakeFont (16.0f, t3b::FONT_BOLD).withExtraKerningFactor (0.03125f);
}

FormattedText::STYLE CardStyle()
{
    return { .fontSize = 17.0f,
             .lineSpacing = 1.45f,
             .textColour = juce::Colour (0xfff2f2f2),
             .paragraphGap = 4,
             .justification = juce::Justification::centredTop };
}
} // namespace

YourCapturesPage::BackButton::BackButton() : juce::Button ("BACK")
{
    setTitle ("Back to Your Captures");
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void YourCapturesPage::BackButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto colour = juce::Colour (highlighted || down ? 0xff33b3e0 : 0xff0099cc);
    const auto font = BackFont();
    const int textW = t3b::TextWidth (font, "BACK");
    const int w = getWidth(), h = getHeight();
    // Icon and word are set from the right edge: the 16 pixel arrow ends 6 pixels before the text.
    // LayoutTop makes the button textW + 23 wide, which puts the arrow at x 0.
    t3b::DrawIcon (g, t3b::ARROW_LEFT, colour, { (float) (w - textW - 23), (h - 16) / 2.0f, 16.0f, 16.0f }, false);
    g.setColour (colour);
    g.setFont (font);
    g.drawText ("BACK", juce::Rectangle<int> (w - textW - 1, 0, textW + 1, h), juce::Justification::centredLeft, false);
    if (highlighted || down)
        g.fillRect ((float) (w - textW - 1), h / 2.0f + font.getHeight() / 2.0f + 2.0f, (float) textW, 1.0f);
}

YourCapturesPage::ScrollArea::ScrollArea()
{
    setScrollBarsShown (true, false);
    setScrollBarThickness (kScrollBar);
    // The bar stays even when the content fits, so the width left for rows does not depend on how
    // many there are.
    getVerticalScrollBar().setAutoHide (false);
}

// The viewport calls this for size changes of the view or its content too, not just for scrolling,
// so OnScrolled can run in the middle of a layout.
void YourCapturesPage::ScrollArea::visibleAreaChanged (const juce::Rectangle<int>&)
{
    if (onScroll)
        onScroll();
}

YourCapturesPage::SignInCard::SignInCard() : m_text (CardStyle())
{
    m_button.onClick = [this] { if (onSignIn) onSignIn(); };
    addAndMakeVisible (m_text);
    addAndMakeVisible (m_button);
    SetRunning (false);
}

YourCapturesPage::SignInCard::~SignInCard() = default;

void YourCapturesPage::SignInCard::SetRunning (bool running)
{
    m_text.SetText (running ? "Finish signing in in the web browser. This window updates when sign-in is done."
                            : "Sign in to TONE3000 to see the tones in the account.");
    m_button.setButtonText (running ? "Cancel" : "Sign in");
    // The two texts may wrap to different heights while the card's own bounds stay the same, so no
    // resize would come by itself.
    resized();
    repaint();
}

int YourCapturesPage::SignInCard::CardHeight()
{
    // 114 is the space around the text: 30 above it, 18 down to the button, the button's 36 and 30
    // below.
    return m_text.HeightForWidth (396) + 114;
}

void YourCapturesPage::SignInCard::paint (juce::Graphics& g)
{
    const int h = CardHeight();
    // The same rectangle as in resized, which places the text and button inside it; a change to
    // one needs the other.
    const auto card = juce::Rectangle<int> (460, h).withCentre (getLocalBounds().getCentre()).toFloat();
    g.setColour (juce::Colour (0x99000000));
    g.fillRoundedRectangle (card.expanded (8.0f), 18.0f);
    g.setColour (juce::Colour (0xff191919));
    g.fillRoundedRectangle (card, 12.0f);
    g.setColour (juce::Colour (0xff2a2a2a));
    g.drawRoundedRectangle (card.reduced (0.5f), 12.0f, 1.0f);
}

void YourCapturesPage::SignInCard::resized()
{
    const int h = CardHeight();
    const auto card = juce::Rectangle<int> (460, h).withCentre (getLocalBounds().getCentre());
    const int textH = m_text.HeightForWidth (396);
    m_text.setBounds (card.getCentreX() - 198, card.getY() + 30, 396, textH);
    const int buttonW = juce::jmax (m_button.GetIdealWidth(), 140);
    m_button.setBounds (card.getCentreX() - buttonW / 2, m_text.getBottom() + 18, buttonW, 36);
}

YourCapturesPage::YourCapturesPage()
{
    schedule = [] (int ms, std::function<void()> call) { juce::Timer::callAfterDelay (ms, std::move (call)); };
    StyleEditor (m_search, false, juce::String::fromUTF8 ("Search captures\xe2\x80\xa6"), 16.0f);
    m_search.setTitle ("Search your captures");
    m_search.onTextChange = [this] { OnSearchChanged(); };
    m_search.onReturnKey = [this] { OnSearchReturn(); };
    addAndMakeVisible (m_search);

    m_back.onClick = [this] { CloseAsset(); };
    addChildComponent (m_back);

    m_results.SetOwnMode (true);
    m_results.onOpen = [this] (const t3k::Tone& tone) { OpenAsset (tone); };
    m_results.onHover = [this] (t3b::ResultRow* row, bool entered) { OnHover (row, entered); };
    // A failed request leaves m_nextPage as it was, so this asks for the same page again and keeps
    // the rows already loaded.
    m_results.onRetry = [this]
    {
        m_results.SetError ({});
        m_results.SetLoading (true);
        RequestBatch();
    };
    // The false keeps ownership here: the viewport must not delete a member.
    m_scroll.setViewedComponent (&m_results, false);
    m_scroll.onScroll = [this] { OnScrolled(); };
    addAndMakeVisible (m_scroll);

    // Letting the mouse through keeps the flyout from taking the hover away from the row it
    // belongs to.
    m_flyout.setInterceptsMouseClicks (false, false);
    addChildComponent (m_flyout);

    m_signInCard.onSignIn = [this] { if (onSignIn) onSignIn(); };
    addChildComponent (m_signInCard);
    // m_signedIn is already false, so this skips the reset and just shows the card and dims the
    // list.
    SetSignedIn (false, false);
}

YourCapturesPage::~YourCapturesPage()
{
    stopTimer();
    // Cleared before the content is detached, so the detach can't run OnScrolled during
    // destruction.
    m_scroll.onScroll = nullptr;
    m_scroll.setViewedComponent (nullptr, false);
}

// Clears the list only when signedIn itself changes; a sign-in starting or being cancelled just
// updates the card. Nothing is loaded here: clearing m_loadedOnce makes the next ReloadIfNeeded do
// it.
void YourCapturesPage::SetSignedIn (bool signedIn, bool signInRunning)
{
    if (signedIn != m_signedIn)
    {
        // Set before CloseAsset, which reloads a stale list while m_signedIn holds; on sign-out it
        // therefore sends no request.
        m_signedIn = signedIn;
        CloseAsset();
        m_listScope.reset();
        m_results.Clear();
        m_loadedOnce = m_stale = false;
        m_hasMore = m_loading = false;
        m_shown = m_total = 0;
        m_listScrollTop = 0;
        m_countText.clear();
        m_results.UpdateLayout();
        repaint();
    }
    m_signInCard.SetRunning (signInRunning);
    m_signInCard.setVisible (! signedIn);
    m_signInCard.toFront (false);
    for (juce::Component* c : { (juce::Component*) &m_search, (juce::Component*) &m_scroll })
    {
        c->setAlpha (signedIn ? 1.0f : 0.3f);
        c->setEnabled (signedIn);
    }
}

// Loads the first time, or again once marked stale. With a detail page open a stale list is left
// alone, and CloseAsset reloads it.
void YourCapturesPage::ReloadIfNeeded()
{
    if (m_signedIn && (! m_loadedOnce || (m_stale && ! IsAssetOpen())))
        Reload();
}

void YourCapturesPage::Reload()
{
    HideFlyout();
    // Reset together with m_loading below: RequestBatch refuses while m_loading is set, and a new
    // search must go out even if an earlier request is still under way.
    m_listScope.reset();
    m_total = 0;
    m_loadedOnce = true;
    m_stale = false;
    // With this false, the size changes below can't start a request through OnScrolled.
    m_hasMore = false;
    m_loading = false;
    m_nextPage = 1;
    m_shown = 0;
    m_results.Clear();
    m_results.SetLoading (true);
    m_results.UpdateLayout();
    m_listScrollTop = 0;
    // A delayed search can land here with a detail page open. The view then belongs to that page
    // and stays put, while the zeroed m_listScrollTop makes the list open at its top later.
    if (! IsAssetOpen())
        m_scroll.setViewPosition (0, 0);
    UpdateCountText();
    RequestBatch();
}

void YourCapturesPage::RequestBatch()
{
    // Captured by the reply, so the notice for an empty result fits the search that was sent and
    // not what has been typed since.
    const auto query = m_search.getText().trim();
    auto* client = t3k::Client::instance();
    if (m_loading || client == nullptr)
        return;
    m_loading = true;
    t3k::ListQuery request;
    request.page = m_nextPage;
    request.page_size = kPageSize;
    request.query = query;
    client->listCreatedTones (request, m_listScope.wrap ([this, query] (t3k::Result<t3k::Page<t3k::Tone>> result) {
        m_loading = false;
        if (! result.ok())
        {
            m_results.SetLoading (false);
            m_results.SetError (t3k::describeError (result.error, "Loading your captures"));
            m_results.UpdateLayout();
            return;
        }
        const auto& page = *result.value;
        // The total comes from the first page; every page then takes off its tones in other
        // formats. With a total of 60 and 25 tones of which 3 are not "nam", m_total becomes 57
        // and m_shown 22. A second page of 25 "nam" tones gives 47 of 57, and a last page of 10
        // with one other format gives 56 of 56, which ends the list.
        if (m_nextPage == 1)
            m_total = page.total;
        juce::Array<t3k::Tone> kept;
        for (const auto& tone : page.data)
            if (tone.format == "nam")
                kept.add (tone);
        const int dropped = page.data.size() - kept.size();
        m_total = juce::jmax (0, m_total - dropped);
        m_nextPage += 1;
        m_shown += kept.size();
        // An empty page ends the paging even if the total promises more; otherwise the requests
        // would go on without end.
        const bool more = m_total > m_shown && ! page.data.isEmpty();
        // The list's size changes below move the scroll area, whose handler must not ask for
        // the next page before these rows are in.
        m_hasMore = false;
        m_results.SetLoading (false);
        m_results.AddTones (kept);
        if (m_shown > 0 && ! more)
            m_results.SetEnd (true);
        // A page whose tones were all dropped leaves m_shown at 0 with more to come, so the notice
        // waits until the last page has been seen.
        if (m_shown == 0 && ! more)
            m_results.SetNotice (query.isNotEmpty() ? "No Tone Packs match this search." : "No Tone Packs yet.");
        m_results.UpdateLayout();
        m_hasMore = more;
        UpdateCountText();
        // Rows that don't fill the view give the user nothing to scroll, so the next page is
        // requested from here.
        LoadMoreIfNeeded();
    }));
}

void YourCapturesPage::LoadMoreIfNeeded()
{
    if (IsAssetOpen() || ! m_hasMore || m_loading || m_results.IsLoading())
        return;
    if (m_results.GetContentHeight() - m_scroll.getViewPositionY() - m_scroll.getHeight() > kLoadAhead)
        return;
    m_results.SetLoading (true);
    m_results.UpdateLayout();
    RequestBatch();
}

void YourCapturesPage::UpdateCountText()
{
    if (m_shown == 0)
        m_countText.clear();
    else
        m_countText = (m_hasMore ? "Showing " + t3b::FormatCount (m_shown) + " of " : juce::String())
                      + t3b::FormatCount (m_total) + (m_total == 1 ? " Tone Pack" : " Tone Packs");
    repaint();
}

void YourCapturesPage::OnSearchChanged()
{
    // Three quick edits schedule three calls with generations 1, 2 and 3; when they run, just the
    // third still matches. The weak reference covers a page destroyed during the wait.
    const int generation = ++m_filterGeneration;
    if (schedule)
        schedule (kSearchDelayMs, [weak = juce::WeakReference<YourCapturesPage> (this), generation]
                  {
                      // Only the last edit's call reloads: typing restarts the wait.
                      if (auto* page = weak.get(); page != nullptr && page->m_filterGeneration == generation && page->m_signedIn)
                          page->Reload();
                  });
}

void YourCapturesPage::OnSearchReturn()
{
    // Outdates a pending delayed call, so Return doesn't cause a second reload shortly after this
    // one.
    ++m_filterGeneration;
    if (m_signedIn)
        Reload();
}

void YourCapturesPage::OnScrolled()
{
    HideFlyout();
    const int y = m_scroll.getViewPositionY();
    // The position is the detail page's now and must not overwrite the list's saved place.
    if (IsAssetOpen())
    {
        m_asset->SetScrollTop (y);
        return;
    }
    m_listScrollTop = y;
    m_results.SetScrollTop (y);
    LoadMoreIfNeeded();
}

void YourCapturesPage::OnHover (t3b::ResultRow* row, bool entered)
{
    if (entered)
    {
        m_hoverRow = row;
        // Restarts a running timer, so moving on to another row begins a new wait. An exit from a
        // row that is no longer m_hoverRow is ignored.
        startTimer (kHoverMs);
    }
    else if (row != nullptr && m_hoverRow.get() == row)
    {
        HideFlyout();
    }
}

void YourCapturesPage::HideFlyout()
{
    stopTimer();
    m_hoverRow = nullptr;
    m_flyout.setVisible (false);
}

void YourCapturesPage::timerCallback()
{
    stopTimer();
    // The weak reference turns null if the row was deleted during the wait, for example by a
    // reload.
    auto* row = dynamic_cast<t3b::ResultRow*> (m_hoverRow.get());
    if (row == nullptr || IsAssetOpen() || ! row->isShowing())
        return;
    const auto& images = row->GetTone().images;
    m_flyout.GetArt().SetUrl (images.isEmpty() ? juce::String() : images[0]);
    auto area = m_scroll.getBounds();
    area.setWidth (juce::jmax (0, area.getWidth() - kScrollBar));
    m_flyout.PlaceNear (getLocalArea (row, row->getLocalBounds()), area);
    m_flyout.setVisible (true);
    m_flyout.toFront (false);
    m_signInCard.toFront (false);
}

void YourCapturesPage::OpenAsset (const t3k::Tone& tone)
{
    HideFlyout();
    m_listScrollTop = m_scroll.getViewPositionY();
    m_assetScope.reset();
    auto asset = std::make_unique<t3b::AssetPage>();
    asset->onAudition = [this] (const t3k::Model& model) { if (onAudition) onAudition (model); };
    asset->onInstall = [this] (const juce::Array<t3k::Model>& models) { if (onInstall) onInstall (models); };
    asset->onLayoutChanged = [this] { OnScrolled(); };
    asset->setSize (juce::jmax (1, m_scroll.getWidth() - kScrollBar), 100);
    // The tone from the list fills the page at once; the reply below replaces it and adds the
    // models.
    asset->SetTone (tone);
    asset->UpdateLayout();
    if (m_asset != nullptr)
        m_scroll.setViewedComponent (nullptr, false);
    // Stored before the swap, so IsAssetOpen is already true when the swap's scroll events arrive
    // and the list's saved place survives.
    m_asset = std::move (asset);
    m_scroll.setViewedComponent (m_asset.get(), false);
    m_scroll.setViewPosition (0, 0);
    LayoutTop();

    if (auto* client = t3k::Client::instance())
        client->getToneWithModels (tone.id, m_assetScope.wrap ([this] (t3k::Result<t3k::ToneWithModels> result) {
            if (m_asset == nullptr)
                return;
            if (result.ok())
            {
                m_asset->SetTone (result.value->tone);
                m_asset->SetModels (result.value->models);
            }
            else
            {
                m_asset->ShowModelsMessage (t3k::describeError (result.error, "Loading the models"));
            }
            m_asset->UpdateLayout();
            LayoutTop();
        }));
}

void YourCapturesPage::CloseAsset()
{
    if (m_asset == nullptr)
        return;
    m_assetScope.reset();
    // Swapping the content scrolls to the top, which the list must not take as its place.
    const int listTop = m_listScrollTop;
    m_scroll.setViewedComponent (&m_results, false);
    // The close may come from inside the asset page's own callbacks: it dies after this
    // event, or with this page if that goes first.
    m_asset->setVisible (false);
    m_closing.push_back (std::move (m_asset));
    juce::MessageManager::callAsync ([weak = juce::WeakReference<YourCapturesPage> (this)] {
        if (auto* page = weak.get())
            page->m_closing.clear();
    });
    m_listScrollTop = listTop;
    LayoutTop();
    // LayoutTop has just run OnScrolled and overwritten m_listScrollTop with the current position,
    // hence the local copy.
    m_scroll.setViewPosition (0, listTop);
    if (m_stale && m_signedIn)
        Reload();
}

void YourCapturesPage::LayoutTop()
{
    const int textW = t3b::TextWidth (BackFont(), "BACK");
    // Without a detail page this is the search field's right edge: w - 342 + 320 = w - 22.
    const int right = IsAssetOpen() ? m_scroll.getX() + m_asset->GetContentRight() : getWidth() - 22;
    m_back.setBounds (right - textW - 23, 20, textW + 23, 36);
    m_back.setVisible (IsAssetOpen());
    m_search.setVisible (! IsAssetOpen());
    OnScrolled();
    repaint();
}

void YourCapturesPage::resized()
{
    const int w = getWidth(), h = getHeight();
    m_search.setBounds (w - 342, 20, 320, 36);
    m_scroll.setBounds (1, 56, juce::jmax (0, w - 3), juce::jmax (0, h - 56));
    m_signInCard.setBounds (getLocalBounds());
    m_results.setSize (juce::jmax (1, w - 17), juce::jmax (1, m_results.getHeight()));
    m_results.UpdateLayout();
    if (m_asset != nullptr)
    {
        m_asset->setSize (juce::jmax (1, w - 17), juce::jmax (1, m_asset->getHeight()));
        m_asset->UpdateLayout();
    }
    // Last, because it reads the scroll area's bounds and the detail page's content edge set
    // above.
    LayoutTop();
}

void YourCapturesPage::paint (juce::Graphics& g)
{
    if (m_countText.isEmpty() || IsAssetOpen())
        return;
    // Runs from x 22 to 24 pixels before the search field: in a page 1000 wide the field starts at
    // 658 and the text area ends at 634.
    t3b::DrawText (g, m_countText, t3b::MakeFont (16.0f), juce::Colour (0xffbdbdbd),
                   { 22, 20, m_search.getX() - 46, 36 }, juce::Justification::centredLeft);
}
} // namespace ncu
