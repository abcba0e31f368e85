/*
 * Turns skin XML elements into live child widgets of an editor component. The builders for labels,
 * painted buttons, colour buttons and drop-downs follow the same path: read the skin properties,
 * create the widget, configure it while it is still a local, then hand it to its slot through
 * Replace and add it to the parent. The slot owns the widget and the parent only shows it, so the
 * caller has to keep the slots alive as long as the widgets are wanted. The small text parsers
 * supply positions, and ShowColourChoice later updates the buttons that ColourButtons made.
 */
#include "footctl/PedlWidgetMaking.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinManager.h"

namespace PedlWidgetMaking
{
namespace
{
// Takes the base class so that painted buttons and drop-downs share one way of registering; a null
// listener leaves the control unwired.
void WireChange (VEXLEffectParam& control, juce::ChangeListener* listener)
{
    if (listener != nullptr)
        control.addChangeListener (listener);
}
} // namespace

const juce::String& PrintableCharacters()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const juce::String printable = [] {
        juce::String s;
        for (juce::juce_wchar c = 0x20; c <= 0x7E; ++c)
            s += juce::String::charToString (c);
        return s;
    }();
    return printable;
}

// Empty pieces are dropped because a comma followed by a space counts as two separators: "12, 34,
// 80, 20" splits into 12, an empty piece, 34 and so on, and still gives (12, 34). Width and height
// are ignored.
juce::Point<int> BoundsOrigin (const juce::String& bounds)
{
    const auto pieces = juce::StringArray::fromTokens (bounds.trimStart(), ",; \t\r\n", {});
    juce::StringArray numbers;
    for (const auto& p : pieces)
        if (p.isNotEmpty())
            numbers.add (p);
    return { numbers.size() > 0 ? numbers[0].getIntValue() : 0, numbers.size() > 1 ? numbers[1].getIntValue() : 0 };
}

juce::Rectangle<int> Placement (const juce::String& text)
{
    const auto numbers = juce::StringArray::fromTokens (text, ",; ", {});
    return { numbers[0].getIntValue(), numbers[1].getIntValue(), numbers[2].getIntValue(), numbers[3].getIntValue() };
}

void ShowColourChoice (VEXLPaintedButton* byDefault,
                       const std::array<std::unique_ptr<VEXLPaintedButton>, kColourCount>& colours, VEXLPaintedButton* off,
                       int colour, const SkinManager* skin, const juce::String& selectionImage,
                       juce::Rectangle<int> placement)
{
    const auto* selection = skin != nullptr && selectionImage.isNotEmpty() ? skin->GetDrawable (selectionImage, false)
                                                                           : nullptr;
    // The position in this list is the colour number: 0 is the default button, 1 to 11 the
    // colours, 12 off. Null buttons stay in the list so that later ones keep their number. Colour
    // 3, for example, is colours[2].
    std::vector<VEXLPaintedButton*> buttons { byDefault };
    for (auto& b : colours)
        buttons.push_back (b.get());
    buttons.push_back (off);
    for (int i = 0; i < (int) buttons.size(); ++i)
    {
        auto* b = buttons[(size_t) i];
        if (b == nullptr)
            continue;
        // Sent without notification, so showing a colour is not reported as if the user had
        // clicked it. A colour outside 0 to 12 leaves every button toggled off.
        b->setToggleState (i == colour, juce::dontSendNotification);
        if (i >= 1 && i <= kColourCount)
        {
            const auto* image = i == colour ? selection : nullptr;
            b->SetImages (image, image, image, placement.toFloat());
        }
    }
}

bool Label (const SkinManager* skin, juce::Component& parent, std::unique_ptr<VEXLLabelComponent>& slot,
            const juce::XmlElement& e, bool fitted, bool hidden, juce::Point<int> offset)
{
    VEXLLabelComponent::PROPERTIES p;
    VEXLLabelComponent::ReadSkinProperties (skin, &e, &p);
    auto label = VEXLLabelComponent::CreateFromProperties (p);
    // On failure the slot keeps the widget it held, since Replace has not run yet.
    if (label == nullptr)
        return false;
    label->setName (e.getStringAttribute ("name"));
    label->setTopLeftPosition (label->getPosition() + offset);
    if (fitted)
        label->FitWidthToText();
    Replace (slot, std::move (label), parent);
    // Added without being shown, then given its visibility explicitly. The local pointer is empty
    // after the move, so the slot is used from here on.
    parent.addChildComponent (*slot);
    slot->setVisible (! hidden);
    return true;
}

bool Painted (const SkinManager* skin, juce::Component& parent, std::unique_ptr<VEXLPaintedButton>& slot,
              const juce::XmlElement& e, bool toggles, bool hidden, juce::ChangeListener* listener, juce::Point<int> offset)
{
    VEXLPaintedButton::PROPERTIES p;
    VEXLPaintedButton::ReadSkinProperties (skin, &e, p);
    auto button = VEXLPaintedButton::CreateFromProperties (p);
    if (button == nullptr)
        return false;
    button->setName (e.getStringAttribute ("name"));
    button->setTopLeftPosition (button->getPosition() + offset);
    button->setWantsKeyboardFocus (true);
    button->SetUseFocusRect (true);
    if (toggles)
        button->setClickingTogglesState (true);
    WireChange (*button, listener);
    Replace (slot, std::move (button), parent);
    parent.addChildComponent (*slot);
    slot->setVisible (! hidden);
    return true;
}

void ColourButtons (const SkinManager* skin, juce::Component& parent, const juce::XmlElement& section,
                    const juce::XmlElement& e, juce::Point<int> origin, juce::ChangeListener* listener,
                    std::array<std::unique_ptr<VEXLPaintedButton>, kColourCount>& buttons)
{
    VEXLPaintedButton::PROPERTIES style;
    VEXLPaintedButton::ReadSkinProperties (skin, &e, style);
    // An unusable style ends the build before any slot is touched.
    if (! style.valid)
        return;
    int made = 0;
    for (const auto* c : section.getChildWithTagNameIterator ("Widget-color"))
    {
        if (made >= kColourCount)
            break;
        auto button = VEXLPaintedButton::CreateFromProperties (style);
        const auto colour = ParseSkinColour (c->getStringAttribute ("fillColor"));
        button->setName (c->getStringAttribute ("name"));
        button->setTopLeftPosition (origin + BoundsOrigin (c->getStringAttribute ("bounds")));
        button->setTooltip (c->getStringAttribute ("name"));
        button->SetFillColours (colour, colour);
        button->SetOverColours (style.borderOver, colour, style.labelOver);
        button->setWantsKeyboardFocus (true);
        button->SetUseFocusRect (true);
        WireChange (*button, listener);
        // Ids run from 1 to 11 and match the numbering in ShowColourChoice, which leaves 0 for the
        // default button.
        button->SetSecondaryParamId ((uint16_t) (made + 1));
        auto& slot = buttons[(size_t) made];
        Replace (slot, std::move (button), parent);
        parent.addAndMakeVisible (*slot);
        ++made;
    }
}

void FunctionDropDowns (const SkinManager* skin, juce::Component& parent, const juce::XmlElement& section,
                        const juce::XmlElement& e, juce::Point<int> origin, juce::ChangeListener* listener, SIDE& tap,
                        SIDE& hold)
{
    DropDownCtrl::PROPERTIES style;
    DropDownCtrl::ReadSkinProperties (skin, &e, &style);
    for (const auto* d : section.getChildWithTagNameIterator ("Widget-dd"))
    {
        const auto name = d->getStringAttribute ("name");
        std::unique_ptr<Vort3DropDownCtrl>* slot = nullptr;
        bool shown = true, custom = false;
        // Matches the element name against both prefixes: "ddTapValue3" selects tap.values[2] and
        // starts hidden, "ddHoldCustom" selects hold.custom and turns on text entry. A name that
        // fits neither side leaves the slot null and the element is skipped.
        for (auto* side : { &tap, &hold })
        {
            const juce::String prefix = side == &tap ? "ddTap" : "ddHold";
            if (name == prefix + "Category")
                slot = &side->category;
            else if (name == prefix + "Function")
                slot = &side->function;
            else if (name == prefix + "Display")
                slot = &side->display;
            else if (name == prefix + "Custom")
                slot = &side->custom, custom = true;
            else
                for (int v = 0; v < kValueCount; ++v)
                    if (name == prefix + "Value" + juce::String (v + 1))
                        slot = &side->values[(size_t) v], shown = false;
        }
        if (slot == nullptr)
            continue;
        auto dropDown = Vort3DropDownCtrl::CreateFromProperties (style);
        dropDown->setName (name);
        dropDown->setTopLeftPosition (origin + BoundsOrigin (d->getStringAttribute ("bounds")));
        dropDown->SetName (d->getStringAttribute ("label"));
        dropDown->setWantsKeyboardFocus (true);
        WireChange (*dropDown, listener);
        if (custom)
        {
            dropDown->SetNumericEntry (1);
            dropDown->SetChangeSynchronous (true);
            // Limits typing to the 11 characters the device keeps, all from the printable ASCII
            // set.
            dropDown->SetInputRestrictions (kCustomLabelLength, PrintableCharacters());
            dropDown->SetDisabledText ("  ");
        }
        Replace (*slot, std::move (dropDown), parent);
        parent.addChildComponent (**slot);
        (*slot)->setVisible (shown);
    }
}
} // namespace PedlWidgetMaking
