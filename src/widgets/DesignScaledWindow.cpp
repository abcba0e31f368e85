/*
 * Scales a view of fixed design size to fill a resizable window and keeps that window at the
 * view's ratio. InstallDesignScaling wires the parts together: the constrainer corrects each
 * proposed window size, and the content then refits the view and any overlay through a transform,
 * so both keep working in design coordinates. The placing functions only choose where a window
 * first appears.
 */
#include "widgets/DesignScaledWindow.h"

#include "skin/SkinManager.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"

#include <cmath>

DesignScaledContent::DesignScaledContent (juce::Component& view, int designWidth, int designHeight)
    : m_view (view), m_width (designWidth), m_height (designHeight)
{
    setOpaque (true);
    addAndMakeVisible (m_view);
}

void DesignScaledContent::SetOverlay (std::unique_ptr<juce::Component> overlay, int designWidth, int designHeight)
{
    if (m_overlay != nullptr)
        removeChildComponent (m_overlay.get());
    m_overlay = std::move (overlay);
    m_overlayWidth = designWidth;
    m_overlayHeight = designHeight;
    if (m_overlay != nullptr)
        addChildComponent (*m_overlay);
    // The content's own size has not changed, so JUCE would not call this; without it a new
    // overlay would have no bounds or transform.
    resized();
}

void DesignScaledContent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void DesignScaledContent::resized()
{
    FitChild (m_view, m_width, m_height);
    if (m_overlay != nullptr)
        FitChild (*m_overlay, m_overlayWidth, m_overlayHeight);
}

void DesignScaledContent::FitChild (juce::Component& child, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    // The smaller ratio makes the whole child fit, and the rest stays as black bars. An 800 x 400
    // child in a 1000 x 600 content gets min(1.25, 1.5) = 1.25, becomes 1000 x 500 and is moved
    // down by 50.
    const float scale = juce::jmin ((float) getWidth() / (float) w, (float) getHeight() / (float) h);
    if (scale <= 0.0f)
        return;
    child.setBounds (0, 0, w, h);
    child.setTransform (juce::AffineTransform::scale (scale).translated (((float) getWidth() - (float) w * scale) / 2.0f,
                                                                         ((float) getHeight() - (float) h * scale) / 2.0f));
}

void DesignScaleConstrainer::checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                                          const juce::Rectangle<int>& limits, bool top, bool left, bool bottom,
                                          bool right)
{
    const auto border = m_window.getContentComponentBorder();
    const int bw = border.getLeftAndRight();
    const int bh = border.getTopAndBottom();
    // Scales are measured on the content without the window's border, since only the content has
    // the design ratio; the border is added back to the final size.
    const double sx = (double) (bounds.getWidth() - bw) / m_width;
    const double sy = (double) (bounds.getHeight() - bh) / m_height;
    double t;
    // A side drag follows the axis being dragged and a corner drag the larger scale. With an 800 x
    // 400 design, pulling the right edge to a content width of 1000 gives 1.25, so the height
    // becomes 500.
    if (left || right)
        t = (top || bottom) ? juce::jmax (sx, sy) : sx;
    else if (top || bottom)
        t = sy;
    else
        t = juce::jmax (sx, sy);
    // Limits without an area count as no limit. The cap never drops below 0.5, so half size wins
    // even on a display too small for it.
    const double largest = limits.getWidth() < 1 || limits.getHeight() < 1
                               ? 1000.0
                               : juce::jmax (0.5, juce::jmin ((double) (limits.getHeight() - bh) / m_height,
                                                              (double) (limits.getWidth() - bw) / m_width));
    const double scale = t < 0.5 ? 0.5 : juce::jmin (t, largest);
    // Half to even, so 0.5 of an odd side rounds the same way every time.
    const int w = bw + (int) std::nearbyint (m_width * scale);
    const int h = bh + (int) std::nearbyint (m_height * scale);
    // Dragging the left or top edge moves the origin, so it is worked back from the previous right
    // or bottom edge.
    const int x = left ? previous.getRight() - w : bounds.getX();
    const int y = top ? previous.getBottom() - h : bounds.getY();
    bounds = { x, y, w, h };
    juce::ComponentBoundsConstrainer::checkBounds (bounds, previous, limits, top, left, bottom, right);
}

void InstallDesignScaling (juce::DocumentWindow& window, juce::Component& view, int designWidth, int designHeight,
                           std::unique_ptr<DesignScaledContent>& content,
                           std::unique_ptr<DesignScaleConstrainer>& constrainer,
                           std::unique_ptr<juce::ResizableBorderComponent>& border)
{
    view.setSize (designWidth, designHeight);
    content = std::make_unique<DesignScaledContent> (view, designWidth, designHeight);
    // The size must be set before the next call, which resizes the window to fit its content.
    content->setSize (designWidth, designHeight);
    window.setContentNonOwned (content.get(), true);
    constrainer = std::make_unique<DesignScaleConstrainer> (window, designWidth, designHeight);
    // The huge top amount keeps the title bar from leaving the top of the screen; on the other
    // sides 64 px must stay visible.
    constrainer->setMinimumOnscreenAmounts (0xffff, 64, 64, 64);
    window.setConstrainer (constrainer.get());
    border = std::make_unique<juce::ResizableBorderComponent> (&window, constrainer.get());
    border->setBorderThickness (juce::BorderSize<int> (6));
    window.addAndMakeVisible (*border);
}

void PlaceWindowNear (juce::Component& window, juce::Component& anchor)
{
    const auto a = anchor.getScreenBounds();
    int x = a.getX() + 60;
    int y = a.getY() + 60;
    const int w = window.getWidth();
    const int h = window.getHeight();
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (a);
    if (display == nullptr)
    {
        window.setBounds (x, y, w, h);
        return;
    }
    const auto area = display->userArea;
    // With the anchor at x 1500, a 600 px wide window and a right edge of 1920, 2160 is too far,
    // so x becomes 1440 and the limit below pulls it to 1320.
    if (a.getX() + 60 + w > area.getRight())
        x = a.getX() - 60;
    x = juce::jlimit (area.getX(), area.getX() + juce::jmax (0, area.getWidth() - w), x);
    y = juce::jlimit (area.getY(), area.getY() + juce::jmax (0, area.getHeight() - h), y);
    window.setBounds (x, y, juce::jmin (w, area.getWidth()), juce::jmin (h, area.getHeight()));
}

void PlaceOnFirstShow (juce::Component& window, bool& placed, juce::Component* anchor)
{
    if (placed)
        return;
    placed = true;
    if (anchor != nullptr)
        PlaceWindowNear (window, *anchor->getTopLevelComponent());
    else
        window.centreWithSize (window.getWidth(), window.getHeight());
}

std::unique_ptr<juce::Button> CreateNetbookButton (SkinManager* skin)
{
    if (skin == nullptr || skin->GetSkinXml() == nullptr)
        return nullptr;
    auto* section = skin->GetSkinXml()->getChildByName ("TitlebarSkin");
    if (section == nullptr)
        return nullptr;
    auto* element = section->getChildByAttribute ("name", "netbookButton");
    if (element == nullptr)
        return nullptr;
    auto button = CreateDrawableButtonFromSkin (skin, element, "netbookButton", nullptr, false);
    if (button == nullptr)
        return nullptr;
    button->setWantsKeyboardFocus (false);
    return std::unique_ptr<juce::Button> (std::move (button));
}
