#include "t3b/Tone3000Window.h"

#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"

#include <cmath>

Tone3000Window::ScaledContent::ScaledContent (Tone3000View& view) : m_view (view)
{
    setOpaque (true);
    addAndMakeVisible (m_view);
}

void Tone3000Window::ScaledContent::SetOverlay (juce::Component* overlay, int designWidth, int designHeight)
{
    if (m_overlay != nullptr)
        removeChildComponent (m_overlay);
    m_overlay = overlay;
    m_overlayWidth = designWidth;
    m_overlayHeight = designHeight;
    if (m_overlay != nullptr)
        addChildComponent (m_overlay);
    resized();
}

void Tone3000Window::ScaledContent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void Tone3000Window::ScaledContent::resized()
{
    FitChild (m_view, kDesignWidth, kDesignHeight);
    if (m_overlay != nullptr)
        FitChild (*m_overlay, m_overlayWidth, m_overlayHeight);
}

void Tone3000Window::ScaledContent::FitChild (juce::Component& child, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    const float scale = juce::jmin ((float) getWidth() / (float) w, (float) getHeight() / (float) h);
    if (scale <= 0.0f)
        return;
    child.setBounds (0, 0, w, h);
    child.setTransform (juce::AffineTransform::scale (scale).translated (((float) getWidth() - (float) w * scale) / 2.0f,
                                                                         ((float) getHeight() - (float) h * scale) / 2.0f));
}

void Tone3000Window::ScaleConstrainer::checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                                                    const juce::Rectangle<int>& limits, bool top, bool left, bool bottom,
                                                    bool right)
{
    const auto border = m_window.getContentComponentBorder();
    const int bw = border.getLeftAndRight();
    const int bh = border.getTopAndBottom();
    const double sx = (double) (bounds.getWidth() - bw) / kDesignWidth;
    const double sy = (double) (bounds.getHeight() - bh) / kDesignHeight;
    double t;
    if (left || right)
        t = (top || bottom) ? juce::jmax (sx, sy) : sx;
    else if (top || bottom)
        t = sy;
    else
        t = juce::jmax (sx, sy);
    const double largest = limits.getWidth() < 1 || limits.getHeight() < 1
                               ? 1000.0
                               : juce::jmax (0.5, juce::jmin ((double) (limits.getHeight() - bh) / kDesignHeight,
                                                              (double) (limits.getWidth() - bw) / kDesignWidth));
    const double scale = t < 0.5 ? 0.5 : juce::jmin (t, largest);
    // Half to even, so 0.5 of an odd side rounds the same way every time.
    const int w = bw + (int) std::nearbyint (kDesignWidth * scale);
    const int h = bh + (int) std::nearbyint (kDesignHeight * scale);
    const int x = left ? previous.getRight() - w : bounds.getX();
    const int y = top ? previous.getBottom() - h : bounds.getY();
    bounds = { x, y, w, h };
    juce::ComponentBoundsConstrainer::checkBounds (bounds, previous, limits, top, left, bottom, right);
}

Tone3000Window::Tone3000Window (const juce::String& title, SkinManager* skin, Era3GlobalConfiguration* config)
    : juce::DocumentWindow ("TONE3000", juce::Colours::black, juce::DocumentWindow::allButtons, true),
      m_view (title, skin),
      m_config (config)
{
    setResizable (false, false);
    setUsingNativeTitleBar (false);
    m_view.onClose = [this] { setVisible (false); };
    if (m_config != nullptr)
    {
        m_view.onAuditionGuidanceChanged = [this] (Tone3000View::AUDITION_GUIDANCE guidance) {
            if (m_config != nullptr)
                m_config->m_tone3000AuditionGuidance = Tone3000View::GuidanceToText (guidance);
        };
    }
    ReadAuditionGuidance();
    CreateNetbookButton (skin);

    m_view.setSize (kDesignWidth, kDesignHeight);
    m_scaledContent = std::make_unique<ScaledContent> (m_view);
    m_scaledContent->setSize (kDesignWidth, kDesignHeight);
    setContentNonOwned (m_scaledContent.get(), true);

    m_constrainer = std::make_unique<ScaleConstrainer> (*this);
    m_constrainer->setMinimumOnscreenAmounts (0xffff, 64, 64, 64);
    setConstrainer (m_constrainer.get());
    m_border = std::make_unique<juce::ResizableBorderComponent> (this, m_constrainer.get());
    m_border->setBorderThickness (juce::BorderSize<int> (6));
    addAndMakeVisible (*m_border);
    m_grip = std::make_unique<GripResizer> (this, m_constrainer.get());
    addAndMakeVisible (*m_grip);
    resized();

    if (m_config != nullptr && m_config->m_tone3000WindowState.isNotEmpty())
        m_placed = restoreWindowStateFromString (m_config->m_tone3000WindowState);
}

Tone3000Window::~Tone3000Window()
{
    if (m_overlay != nullptr)
        m_scaledContent->SetOverlay (nullptr, 0, 0);
    m_overlay.reset();
    m_netbookButton.reset();
    m_grip.reset();
    m_border.reset();
    setConstrainer (nullptr);
    clearContentComponent();
}

void Tone3000Window::ReadAuditionGuidance()
{
    if (m_config != nullptr)
        m_view.auditionGuidance = Tone3000View::GuidanceFromText (m_config->m_tone3000AuditionGuidance);
}

void Tone3000Window::CreateNetbookButton (SkinManager* skin)
{
    if (skin == nullptr || skin->GetSkinXml() == nullptr)
        return;
    auto* section = skin->GetSkinXml()->getChildByName ("TitlebarSkin");
    if (section == nullptr)
        return;
    auto* element = section->getChildByAttribute ("name", "netbookButton");
    if (element == nullptr)
        return;
    auto button = CreateDrawableButtonFromSkin (skin, element, "netbookButton", nullptr, false);
    if (button == nullptr)
        return;
    button->setWantsKeyboardFocus (false);
    button->onClick = [this] {
        const auto border = getContentComponentBorder();
        setBoundsConstrained ({ getX(), getY(), kDesignWidth + border.getLeftAndRight(), kDesignHeight + border.getTopAndBottom() });
    };
    m_netbookX = button->getX();
    m_netbookButton = std::move (button);
    Component::addAndMakeVisible (*m_netbookButton);
}

void Tone3000Window::resized()
{
    juce::DocumentWindow::resized();
    if (m_netbookButton != nullptr)
        m_netbookButton->setTopLeftPosition (m_netbookX + getTitleBarArea().getWidth(), m_netbookButton->getY());
    if (m_border != nullptr)
    {
        m_border->setBounds (getLocalBounds());
        m_border->toFront (false);
    }
    if (m_grip != nullptr && m_scaledContent != nullptr)
    {
        const auto area = m_scaledContent->getLocalArea (&m_view, Tone3000View::GripBounds())
                              .translated (m_scaledContent->getX(), m_scaledContent->getY());
        m_grip->setBounds (area);
        m_grip->toFront (false);
    }
}

void Tone3000Window::SetContent (std::unique_ptr<juce::Component> content, int designWidth, int designHeight)
{
    if (m_overlay != nullptr)
        m_scaledContent->SetOverlay (nullptr, 0, 0);
    m_overlay = std::move (content);
    if (m_overlay != nullptr)
        m_scaledContent->SetOverlay (m_overlay.get(), designWidth, designHeight);
}

void Tone3000Window::Show (juce::Component* anchor)
{
    if (! m_placed)
    {
        m_placed = true;
        if (anchor != nullptr)
            PlaceNear (*anchor->getTopLevelComponent());
        else
            centreWithSize (getWidth(), getHeight());
    }
    setVisible (true);
    m_view.ViewShown();
    toFront (true);
}

void Tone3000Window::PlaceNear (juce::Component& anchor)
{
    const auto a = anchor.getScreenBounds();
    int x = a.getX() + 60;
    int y = a.getY() + 60;
    int w = getWidth();
    int h = getHeight();
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (a);
    if (display == nullptr)
    {
        setBounds (x, y, w, h);
        return;
    }
    const auto area = display->userArea;
    if (a.getX() + 60 + w > area.getRight())
        x = a.getX() - 60;
    x = juce::jlimit (area.getX(), area.getX() + juce::jmax (0, area.getWidth() - w), x);
    y = juce::jlimit (area.getY(), area.getY() + juce::jmax (0, area.getHeight() - h), y);
    setBounds (x, y, juce::jmin (w, area.getWidth()), juce::jmin (h, area.getHeight()));
}

void Tone3000Window::closeButtonPressed()
{
    if (m_config != nullptr)
        m_config->m_tone3000WindowState = getWindowStateAsString();
    m_view.Close();
}

void Tone3000Window::maximiseButtonPressed()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getScreenBounds());
    if (display != nullptr)
        setBoundsConstrained (display->userArea);
}
