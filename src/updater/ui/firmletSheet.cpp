/*
 * Builds dialogs as a list of content blocks, lays them out over a registered host component and
 * reports which button or key closed them. The host, its skin and the queued test answers are
 * process-wide state, read on the message thread and kept without a lock. A caller adds blocks,
 * sets the buttons and then shows the sheet; showing sizes it to the host and lays it out first,
 * since painting relies on the stored geometry. Clicks and keys meet in Close(), whose result
 * comes back through a modal loop or a callback. The alert functions at the end wrap this sequence
 * and turn to the installed fallback when no sheet can show.
 */
#include "updater/ui/firmletSheet.h"

#include "skin/TextWidth.h"
#include "updater/ui/FirmletButtons.h"
#include "updater/ui/FirmletSkin.h"

#include <cmath>
#include <deque>

namespace
{
struct SHEET_HOST
{
    // A SafePointer reads as null once the host component is deleted, so a host that goes away
    // without ClearHost() simply counts as no host. The skin beside it is a bare pointer with no
    // such protection.
    juce::Component::SafePointer<juce::Component> host;
    SkinManager* skin = nullptr;
    firmletSheet::OverlayCallback overlay;
};

SHEET_HOST& Host()
{
    static SHEET_HOST host;
    return host;
}

struct TEST_ANSWER
{
    // Zero or above. The showing methods read a negative value as "no answer queued", although the
    // entry would already have been taken off the queue.
    int result;
    std::function<void (const std::vector<SHEET_BLOCK>&)> onBlocks;
};

std::deque<TEST_ANSWER>& TestAnswers()
{
    static std::deque<TEST_ANSWER> answers;
    return answers;
}

const juce::Colour kBoldColour { 0xfff47125 };
const juce::Colour kHighlightColour { 0xffd2d2d2 };
} // namespace

// Host -----------------------------------------------------------------------------------

void firmletSheet::SetHost (juce::Component* host, SkinManager* skin, OverlayCallback overlay)
{
    auto& h = Host();
    h.host = host;
    h.skin = skin;
    h.overlay = std::move (overlay);
}

void firmletSheet::ClearHost (juce::Component* host)
{
    auto& h = Host();
    // Clearing with a component that is not the registered one changes nothing, so an old window
    // closing late can't unregister its successor. The null test matters because a deleted host
    // also reads as null and would otherwise match a null argument.
    if (host == nullptr || h.host.getComponent() != host)
        return;
    h.host = nullptr;
    h.skin = nullptr;
    h.overlay = nullptr;
}

bool firmletSheet::IsHostShowing()
{
    // The thread first: the host is the message thread's to read.
    auto* mm = juce::MessageManager::getInstanceWithoutCreating();
    return mm != nullptr && mm->isThisTheMessageThread() && Host().host != nullptr && Host().host->isShowing();
}

void firmletSheet::NotifyHost (juce::Component* component, bool shown)
{
    if (Host().overlay)
        Host().overlay (component, shown);
}

juce::Component* firmletSheet::GetHost() { return Host().host.getComponent(); }
// The skin is handed out only while the host component lives, which ties the use of the bare
// pointer to the host's lifetime.
SkinManager* firmletSheet::GetHostSkin() { return Host().host != nullptr ? Host().skin : nullptr; }

void firmletSheet::AnswerNextSheet (int result, std::function<void (const std::vector<SHEET_BLOCK>&)> onBlocks)
{
    TestAnswers().push_back ({ result, std::move (onBlocks) });
}

void firmletSheet::ClearSheetAnswers() { TestAnswers().clear(); }

// Takes one answer per showing, in queue order. It has to run after Attach(), so that the callback
// sees blocks that are already laid out.
int firmletSheet::TakeTestAnswer() const
{
    auto& answers = TestAnswers();
    if (answers.empty())
        return -1;
    // The answer is moved out and popped before its callback runs, so a callback that queues
    // another answer or shows another sheet works on the rest of the queue and not on this entry.
    auto answer = std::move (answers.front());
    answers.pop_front();
    if (answer.onBlocks)
        answer.onBlocks (m_blocks);
    return answer.result;
}

// Building -------------------------------------------------------------------------------

firmletSheet::firmletSheet()
    : m_regular (GetFirmletTypeface (GetHostSkin(), "regular")), m_bold (GetFirmletTypeface (GetHostSkin(), "bold"))
{
    // The layer is translucent, so the host beneath has to be painted as well.
    setOpaque (false);
    setWantsKeyboardFocus (true);
}

firmletSheet::~firmletSheet()
{
    for (auto& b : m_blocks)
        for (auto* c : b.components)
            if (c != nullptr)
                removeChildComponent (c);
}

void firmletSheet::Append (SHEET_BLOCK block) { m_blocks.push_back (std::move (block)); }

void firmletSheet::AddHeading (const juce::String& text) { Append (MakeSheetBlock (BLOCK_HEADING, text)); }
void firmletSheet::AddFileLine (const juce::String& text) { Append (MakeSheetBlock (BLOCK_FILE, text)); }
void firmletSheet::AddDetailLine (const juce::String& text) { Append (MakeSheetBlock (BLOCK_DETAIL, text)); }
void firmletSheet::AddBullet (const juce::String& text) { Append (MakeSheetBlock (BLOCK_BULLET, text)); }

void firmletSheet::AddParagraph (const juce::String& text, bool isAction)
{
    Append (MakeSheetBlock (BLOCK_PARAGRAPH, text, isAction));
}

// The block keeps bare pointers that each layout follows again, so the components must stay alive
// for as long as the sheet may be laid out. Null entries are stored and skipped wherever the row
// is walked.
void firmletSheet::AddControlRow (const juce::String& label, const std::vector<juce::Component*>& components)
{
    auto block = MakeSheetBlock (BLOCK_CONTROLS, {});
    block.label = label;
    block.components = components;
    for (auto* c : components)
        if (c != nullptr)
            addAndMakeVisible (c);
    Append (std::move (block));
}

void firmletSheet::AddMarkupText (const juce::String& title, const juce::String& text)
{
    AppendMarkupBlocks (m_blocks, title, text);
}

std::unique_ptr<juce::Button> CreateSheetButton (const SkinManager* skin, const juce::String& widgetName,
                                                 const juce::String& text)
{
    auto* element = FindFirmletWidget (skin, "firmletSheet", widgetName);
    if (element == nullptr)
        return nullptr;
    auto button = CreateFirmletButton (skin, element);
    button->SetAllTexts (text);
    // A focused JUCE button treats Return as its own click. Without focus here, Return and Escape
    // reach the sheet's keyPressed(), where Return means the primary button.
    button->setWantsKeyboardFocus (false);
    // The skin position is stored negated, and PlaceSheetButton() subtracts it again. A widget at
    // x = -5 gets faceX 5, so an anchor at 160 puts the button at 155. It is kept as a property
    // because moving the button overwrites its original position.
    button->getProperties().set ("faceX", -button->getX());
    button->getProperties().set ("faceY", -button->getY());
    return button;
}

void PlaceSheetButton (juce::Button* button, int x, int y)
{
    if (button == nullptr)
        return;
    button->setTopLeftPosition (x - (int) button->getProperties()["faceX"], y - (int) button->getProperties()["faceY"]);
}

void firmletSheet::SetButtons (const juce::String& primaryText, const juce::String& cancelText)
{
    // Calling this again destroys the earlier buttons and builds new ones, so an enabled state set
    // through SetPrimaryEnabled() is not carried over; set it after the buttons.
    m_primary = CreateSheetButton (GetHostSkin(), "btnPrimary", primaryText);
    m_cancel.reset();
    if (cancelText.isNotEmpty())
        m_cancel = CreateSheetButton (GetHostSkin(), "btnCancel", cancelText);
    for (auto* b : { m_primary.get(), m_cancel.get() })
        if (b != nullptr)
        {
            b->addListener (this);
            addAndMakeVisible (b);
        }
}

void firmletSheet::SetPrimaryEnabled (bool enabled)
{
    if (m_primary != nullptr)
        m_primary->setEnabled (enabled);
}

// Layout and painting ---------------------------------------------------------------------

juce::Font firmletSheet::FontOf (bool bold, float height) const
{
    return MakeFirmletFont (bold ? m_bold : m_regular, height);
}

// Uses the same FontOf() as paint(), so the widths that place the words match the words as drawn.
float firmletSheet::Measure (const juce::String& word, bool bold, float height) const
{
    return GetTextWidth (FontOf (bold, height), word);
}

// Needs the sheet's final height, so the bounds are set before it is called. It stores the panel
// and button row for paint() and moves the child components itself; run it again after changing
// blocks, buttons or size.
juce::Rectangle<int> firmletSheet::LayoutContent()
{
    const auto geometry = LayoutSheetContent (
        m_blocks, [this] (const juce::String& w, bool bold, float h) { return Measure (w, bold, h); }, getHeight());
    m_panel = geometry.panel;
    m_buttonRowY = geometry.buttonRowY;

    for (const auto& b : m_blocks)
    {
        if (b.kind != BLOCK_CONTROLS)
            continue;
        int cursor = m_panel.getX() + 24;
        // The label width is rounded up so the first control never overlaps it. A label 50.3 wide
        // takes 51 plus a gap of 12, which starts the first control 24 + 63 = 87 from the panel's
        // left edge.
        if (b.label.isNotEmpty())
            cursor += (int) std::ceil (Measure (b.label, false, kSheetTextHeight)) + 12;
        for (auto* c : b.components)
        {
            if (c == nullptr)
                continue;
            // Set on each layout in both directions, so a row cut at one size shows again when a
            // later layout has room. paint() skips cut blocks, but child components draw
            // themselves and have to be hidden.
            c->setVisible (! b.cut);
            // Centres the control in the 26 pixel row: one 20 high sits 3 below the row's top. A
            // taller one gets a negative offset and extends beyond the row on both sides.
            c->setTopLeftPosition (cursor, m_panel.getY() + b.y + (26 - c->getHeight()) / 2);
            cursor += c->getWidth() + 12;
        }
    }

    const int row = m_panel.getY() + m_buttonRowY;
    if (m_cancel != nullptr)
    {
        PlaceSheetButton (m_cancel.get(), m_panel.getX() + 113, row);
        PlaceSheetButton (m_primary.get(), m_panel.getX() + 207, row);
    }
    else
        PlaceSheetButton (m_primary.get(), m_panel.getX() + 160, row);
    return m_panel;
}

void firmletSheet::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha (0.55f));

    const auto panel = m_panel.toFloat();
    juce::Path shape;
    shape.addRoundedRectangle (panel, 10.0f);
    juce::DropShadow (juce::Colours::black.withAlpha (0.7f), 32, { 0, 10 }).drawForPath (g, shape);
    g.setColour (juce::Colour (0xff262626));
    g.fillPath (shape);
    g.setColour (juce::Colour (0xff3a3a3a));
    // A one pixel stroke is centred on its path, so insetting by half a pixel keeps it on whole
    // pixels inside the panel; the radius shrinks from 10 to 9.5 to match. The jmax calls keep the
    // size from going negative while the panel is still empty.
    g.drawRoundedRectangle (panel.getX() + 0.5f, panel.getY() + 0.5f, juce::jmax (0.0f, panel.getWidth() - 1.0f),
                            juce::jmax (0.0f, panel.getHeight() - 1.0f), 9.5f, 1.0f);

    const int px = m_panel.getX(), py = m_panel.getY();
    for (const auto& b : m_blocks)
    {
        if (b.cut)
            continue;
        const int top = py + b.y;
        // Only the label is drawn here; the controls are child components and paint themselves.
        // The row height of 26 matches the one LayoutContent() centres them in.
        if (b.kind == BLOCK_CONTROLS)
        {
            if (b.label.isNotEmpty())
            {
                g.setColour (juce::Colour (b.colour));
                g.setFont (FontOf (false, kSheetTextHeight));
                g.drawText (b.label, px + 24, top, 352, 26, juce::Justification::centredLeft, false);
            }
            continue;
        }
        const bool heading = b.kind == BLOCK_HEADING;
        const int left = px + (b.kind == BLOCK_BULLET ? 40 : 24);
        const int lineHeight = heading ? 22 : 20;
        if (b.kind == BLOCK_BULLET)
        {
            g.setColour (juce::Colour (0xff8c8c8c));
            g.fillEllipse ((float) (px + 27), (float) (top + 8), 5.0f, 5.0f);
        }
        for (size_t i = 0; i < b.lines.size(); ++i)
            for (const auto& run : b.lines[i])
            {
                // Run positions are relative to the block's text edge, which is 40 for bullets and
                // 24 otherwise. A bullet run with x 100 on its second line is drawn at px + 140,
                // 20 below the block's top.
                const int x = left + run.x;
                if (heading)
                {
                    g.setColour (juce::Colour (b.colour));
                    g.setFont (FontOf (true, kSheetHeadingHeight));
                }
                else
                {
                    // Bold wins over highlight, and highlight over the block's own colour.
                    // Headings ignore both flags and are bold throughout.
                    g.setColour (run.bold ? kBoldColour : run.highlight ? kHighlightColour : juce::Colour (b.colour));
                    g.setFont (FontOf (run.bold, kSheetTextHeight));
                }
                // The width runs to the shared right edge and not to the measured width, so
                // rounding does not shorten a word; text that would pass the edge gets an
                // ellipsis.
                g.drawText (run.text, x, top + (int) i * lineHeight, juce::jmax (0, px + kSheetTextRight - x), lineHeight,
                            juce::Justification::centredLeft, true);
            }
    }
}

// Keys and buttons -------------------------------------------------------------------------

bool firmletSheet::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::returnKey)
    {
        if (m_primary != nullptr && m_primary->isEnabled())
            Close (1);
        // Return is consumed even when the primary button is disabled or absent, so it doesn't
        // travel on to a parent component.
        return true;
    }
    if (key == juce::KeyPress::escapeKey)
    {
        // With a single button there is nothing to refuse, so Escape counts as acknowledging it
        // and gives 1.
        Close (m_cancel != nullptr ? 0 : 1);
        return true;
    }
    return false;
}

void firmletSheet::buttonClicked (juce::Button* button)
{
    if (button == m_primary.get())
        Close (1);
    else if (button == m_cancel.get())
        Close (0);
}

// Showing ----------------------------------------------------------------------------------

bool firmletSheet::Attach()
{
    auto* host = GetHost();
    if (host == nullptr)
        return false;
    setBounds (host->getLocalBounds());
    LayoutContent();
    return true;
}

// The sheet must come from new and must not be touched after this call, since each path ends in
// its deletion.
void firmletSheet::ShowAsync (std::function<void (int)> onResult)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! Attach())
    {
        delete this;
        return;
    }
    const int answer = TakeTestAnswer();
    if (answer >= 0)
    {
        // Answered on a later turn, as a click would be.
        juce::MessageManager::callAsync ([onResult, answer] { if (onResult) onResult (answer); });
        delete this;
        return;
    }
    GetHost()->addAndMakeVisible (this);
    toFront (true);
    // The last argument hands the sheet to JUCE's modal manager, which deletes it on dismissal.
    // The callback therefore captures only onResult.
    enterModalState (true, juce::ModalCallbackFunction::create ([onResult] (int result) {
                         if (onResult)
                             onResult (result);
                     }),
                     true);
}

bool firmletSheet::Show()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! Attach())
        return false;
    GetHost()->addAndMakeVisible (this);
    toFront (true);
    return true;
}

// Blocks in a nested message loop, so other messages are handled meanwhile and the caller's state
// may have changed on return. The sheet is not deleted here and can live on the stack.
int firmletSheet::ShowModal()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! Attach())
        return 0;
    const int answer = TakeTestAnswer();
    // An answered sheet is laid out but never added to the host, so no loop runs and there is no
    // parent to leave.
    if (answer >= 0)
        return answer;
    GetHost()->addAndMakeVisible (this);
    toFront (true);
    enterModalState (true);
    const int result = runModalLoop();
    // Looked up again because the parent may have changed or gone while the loop ran.
    if (auto* parent = getParentComponent())
        parent->removeChildComponent (this);
    return result;
}

void firmletSheet::Close (int result)
{
    // Ends the modal state, which delivers the result. A sheet put up by Show() has none, so this
    // leaves it on screen and its owner has to take it down.
    exitModalState (result);
}

// Alert functions ---------------------------------------------------------------------------

namespace
{
class FrameworkAlerts final : public firmletAlertFallback
{
public:
    void ShowMessage (Icon icon, const juce::String& title, const juce::String& message, const juce::String& buttonText,
                      juce::Component* associated) override
    {
        juce::AlertWindow::showMessageBox (icon, title, message, buttonText, associated);
    }
    void ShowMessageAsync (Icon icon, const juce::String& title, const juce::String& message,
                           const juce::String& buttonText, juce::Component* associated) override
    {
        juce::AlertWindow::showMessageBoxAsync (icon, title, message, buttonText, associated);
    }
    bool ShowOkCancel (Icon icon, const juce::String& title, const juce::String& message, const juce::String& okText,
                       const juce::String& cancelText, juce::Component* associated) override
    {
        // The null callback makes JUCE block and return the answer itself; with a callback it
        // would return at once.
        return juce::AlertWindow::showOkCancelBox (icon, title, message, okText, cancelText, associated, nullptr);
    }
};

// The pointer is not owned. Whoever installs a fallback keeps it alive until another one, or
// nullptr, is installed.
firmletAlertFallback*& InstalledFallback()
{
    static firmletAlertFallback* installed = nullptr;
    return installed;
}

bool OnMessageThread()
{
    auto* mm = juce::MessageManager::getInstanceWithoutCreating();
    return mm != nullptr && mm->isThisTheMessageThread();
}

/** A sheet can show: the host is usable, or a test has answered the next sheet over a
    registered host (on screen or not). */
bool SheetUsable()
{
    // The thread is tested before the host and the answer queue are read, because neither has a
    // lock.
    return firmletSheet::IsHostShowing()
        || (OnMessageThread() && firmletSheet::GetHost() != nullptr && ! TestAnswers().empty());
}

juce::String OrDefault (const juce::String& text, const char* fallback)
{
    return text.isNotEmpty() ? text : juce::String (fallback);
}
} // namespace

firmletAlertFallback& firmletAlertFallback::Get()
{
    static FrameworkAlerts framework;
    auto* installed = InstalledFallback();
    return installed != nullptr ? *installed : framework;
}

void firmletAlertFallback::Install (firmletAlertFallback* fallback) { InstalledFallback() = fallback; }

void ShowSheetMessage (juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message,
                       const juce::String& buttonText, juce::Component* associated)
{
    if (! OnMessageThread())
    {
        // A blocking alert off the message thread would run a modal loop there.
        ShowSheetMessageAsync (icon, title, message, buttonText, associated);
        return;
    }
    if (! SheetUsable())
    {
        firmletAlertFallback::Get().ShowMessage (icon, title, message, buttonText, associated);
        return;
    }
    // Neither the icon nor the associated component reaches the sheet; they serve only the
    // fallback.
    firmletSheet sheet;
    sheet.AddMarkupText (title, message);
    sheet.SetButtons (OrDefault (buttonText, "OK"), {});
    sheet.ShowModal();
}

void ShowSheetMessageAsync (juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message,
                            const juce::String& buttonText, juce::Component* associated)
{
    if (! OnMessageThread())
    {
        // The component may be deleted before the posted call runs; the SafePointer then yields
        // null. The strings are captured by value because the caller's references may be gone by
        // then.
        juce::Component::SafePointer<juce::Component> target (associated);
        juce::MessageManager::callAsync ([=] {
            ShowSheetMessageAsync (icon, title, message, buttonText, target.getComponent());
        });
        return;
    }
    if (! SheetUsable())
    {
        firmletAlertFallback::Get().ShowMessageAsync (icon, title, message, buttonText, associated);
        return;
    }
    auto* sheet = new firmletSheet();
    sheet->AddMarkupText (title, message);
    sheet->SetButtons (OrDefault (buttonText, "OK"), {});
    sheet->ShowAsync ({});
}

bool ShowSheetOkCancel (juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message,
                        const juce::String& okText, const juce::String& cancelText, juce::Component* associated)
{
    // Off the message thread no answer can be waited for safely: the question is answered
    // no, and the caller does nothing it was asking leave for.
    if (! OnMessageThread())
        return false;
    if (! SheetUsable())
        return firmletAlertFallback::Get().ShowOkCancel (icon, title, message, okText, cancelText, associated);
    firmletSheet sheet;
    sheet.AddMarkupText (title, message);
    sheet.SetButtons (OrDefault (okText, "OK"), OrDefault (cancelText, "Cancel"));
    // Only 1 counts as consent. Cancel, or a host that has gone before the sheet attaches, gives 0
    // and so a no.
    return sheet.ShowModal() == 1;
}
