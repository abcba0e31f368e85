/*
 * Builds the application's widgets from skin XML elements or from property records filled earlier.
 * The small readers at the top turn attributes into values and settle what an absent one means;
 * the builders put these together, and most return null when the skin or the element is missing.
 * Some widgets go in two steps, first reading into a record and then creating from it, so a caller
 * can keep or change the record in between. The caller owns what it gets back, while listeners are
 * only registered. UseSkinLookAsDefault ties this to the look and feel, whose title bar gets its
 * buttons from here.
 */
#include "widgets/SkinWidgetFactory.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "skin/VexlLookAndFeel.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLLedComponent.h"
#include "widgets/VEXLOverlay.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLToggleButton.h"
#include "widgets/VEXLWindowSplitter.h"
#include "widgets/VortaneMeter.h"
#include "widgets/VortaneReadout.h"

namespace
{
juce::String Text (const juce::XmlElement& e, const char* name) { return e.getStringAttribute (name); }
float Real (const juce::XmlElement& e, const char* name, double fallback = 0.0)
{
    // An absent attribute gives the fallback, which is 0 unless the caller passes another.
    return (float) e.getDoubleAttribute (name, fallback);
}
bool Flag (const juce::XmlElement& e, const char* name) { return e.getBoolAttribute (name, false); }
juce::uint32 Colour (const juce::XmlElement& e, const char* name) { return ReadSkinColour (e, name); }

/** An empty or absent attribute is no image (callers tell the drawn kinds by it); a name
    the archive lacks is the placeholder. */
juce::Image Image (const SkinManager& skin, const juce::XmlElement& e, const char* name)
{
    const auto text = Text (e, name);
    // The store is asked by the hash of the name, not by the name itself.
    return text.isEmpty() ? juce::Image() : skin.GetImage (SkinManager::HashName (text));
}

/** The colour of `name`, else that of `fallback`, when the element gives one. */
juce::uint32 ColourOr (const juce::XmlElement& e, const char* name, juce::uint32 fallback)
{
    // Colour alone cannot tell an absent attribute from a given one, so the attribute is tested
    // first.
    return HasSkinValue (e, name) ? Colour (e, name) : fallback;
}

juce::Font Font (const SkinManager& skin, const juce::XmlElement& e, const char* name)
{
    // A default juce::Font is the fallback when the skin gives no usable font.
    return ReadSkinFont (&skin, Text (e, name), juce::Font());
}

int Justification (const juce::XmlElement& e, const char* name, int fallback)
{
    return HasSkinValue (e, name) ? ParseSkinJustification (Text (e, name)) : fallback;
}

juce::Rectangle<int> Rect (const juce::XmlElement& e, const char* name) { return ParseSkinRectangle (Text (e, name)); }

/** The framework-widget records keep their bounds when the element has none. */
template <typename Record>
void ReadRecordBounds (const juce::XmlElement& e, Record& out)
{
    // All four values are replaced or none, so a record never mixes its own position with the
    // element's size.
    if (! HasSkinValue (e, "bounds"))
        return;
    const auto bounds = Rect (e, "bounds");
    out.x = bounds.getX();
    out.y = bounds.getY();
    out.width = bounds.getWidth();
    out.height = bounds.getHeight();
}

/** ...and their font when the store lacks the one named; the size applies either way. */
template <typename Record>
void ReadRecordFont (const SkinManager& skin, const juce::XmlElement& e, Record& out)
{
    // The outer test leaves the record's font alone when no name is given, and the inner one when
    // the name is not found.
    if (HasSkinValue (e, "font"))
        if (auto* typeface = skin.FindTypeface (Text (e, "font")))
            out.font = juce::Font (juce::Typeface::Ptr (typeface));
    out.fontSize = Real (e, "fontSize");
    // Comes last because assigning a new font above also replaces the height. The record then
    // holds the size twice, and both values agree.
    out.font.setHeight (out.fontSize);
}

/** Also for no image: the framework's button wants a normal drawing, even an empty one. */
std::unique_ptr<juce::Drawable> DrawingOf (const juce::Image& image)
{
    auto drawing = std::make_unique<juce::DrawableImage>();
    drawing->setImage (image);
    return drawing;
}

void SetColourIfGiven (juce::Component& c, int id, const juce::String& text)
{
    // Empty text sets nothing, so the widget goes on using the colour of its look and feel.
    if (text.isNotEmpty())
        c.setColour (id, juce::Colour (ParseSkinColour (text)));
}

void SetColourIfGiven (juce::Component& c, int id, const juce::XmlElement& e, const char* name)
{
    SetColourIfGiven (c, id, Text (e, name));
}
} // namespace

//==============================================================================
std::unique_ptr<VEXLWindowSplitter> CreateWindowSplitterFromSkin (const juce::XmlElement* element)
{
    // A splitter uses no images or fonts, so the element is all that can be missing.
    if (element == nullptr)
        return nullptr;
    const auto& e = *element;
    // One rectangle has two uses: its corner places the splitter, and the whole of it limits the
    // drag. The splitter's own size comes from the width and height attributes.
    const auto limits = Rect (e, "windowBounds");
    auto splitter = std::make_unique<VEXLWindowSplitter>();
    splitter->setBounds (limits.getX(), limits.getY(), e.getIntAttribute ("width"), e.getIntAttribute ("height"));
    splitter->SetHorizontal (Flag (e, "vertical"));
    splitter->SetDragLimits (limits);
    splitter->SetBarThickness (e.getIntAttribute ("centerStripeWidth"));
    splitter->SetGripSize (e.getIntAttribute ("centerDotWidth"), e.getIntAttribute ("centerDotHeight"));
    // Read as a double, so a fraction in the skin is kept.
    splitter->SetDefaultPosition (e.getDoubleAttribute ("defaultPosition"));
    splitter->SetColours (Colour (e, "clrBackground"), Colour (e, "clrCenterStripe"), Colour (e, "clrCenterDot"));
    splitter->SetGripHighlightColour (Colour (e, "clrCenterDotOver"));
    return splitter;
}

std::unique_ptr<VEXLToggleButton> CreateToggleButtonFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                              bool wantsKeyboardFocus)
{
    // Both are needed: the element names the images and fonts, and the skin holds them.
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    auto toggle = std::make_unique<VEXLToggleButton> (Rect (e, "ctrlBounds"), e.getIntAttribute ("positionBtnX"),
                                                      e.getIntAttribute ("positionBtnY"), Image (*skin, e, "imageOff"),
                                                      Image (*skin, e, "imageOn"));
    // The label font decides whether there is a label at all: without it the text, its rectangle
    // and its colour are not read.
    if (HasSkinValue (e, "labelFont"))
    {
        const auto font = Font (*skin, e, "labelFont");
        toggle->SetContent (Rect (e, "labelTextRect"), Justification (e, "labelTextJustify", 36), &font,
                            Colour (e, "labelFontColor"), Text (e, "text"), Real (e, "labelFontSize"));
    }
    // One state colour is enough to set all four. States without their own take the on colour, so
    // an element with just On and Over shows On for off and down too.
    if (HasSkinValue (e, "labelFontColorOn") || HasSkinValue (e, "labelFontColorOff")
        || HasSkinValue (e, "labelFontColorOver") || HasSkinValue (e, "labelFontColorDown"))
    {
        const auto on = Colour (e, "labelFontColorOn");
        toggle->SetStateColours (ColourOr (e, "labelFontColorOff", on), ColourOr (e, "labelFontColorOver", on),
                                 ColourOr (e, "labelFontColorDown", on), on);
    }
    toggle->setWantsKeyboardFocus (wantsKeyboardFocus);
    return toggle;
}

std::unique_ptr<VEXLLedComponent> CreateLedFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                     const juce::String& name)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    const auto position = ReadSkinPosition (e);
    // The on image picks the kind of LED. With one, the skin gives only a position and the images;
    // without one, the LED is drawn from size, stroke and two fill colours.
    const auto on = Image (*skin, e, "imageOn");
    std::unique_ptr<VEXLLedComponent> led;
    if (on.isValid())
        led = std::make_unique<VEXLLedComponent> (position.getX(), position.getY(), name, on,
                                                  Image (*skin, e, "imageOff"));
    else
        led = std::make_unique<VEXLLedComponent> (position.getX(), position.getY(), position.getWidth(),
                                                  position.getHeight(), Colour (e, "strokeColor"),
                                                  Real (e, "strokeWidth"), Colour (e, "fillColorOn"),
                                                  Colour (e, "fillColorOff"));
    // An element without a tooltip leaves the LED's tooltip as the constructor made it.
    if (HasSkinValue (e, "toolTip"))
        led->setTooltip (Text (e, "toolTip"));
    return led;
}

std::unique_ptr<VEXLCheckBox> CreateCheckBoxFromSkin (const SkinManager* skin, const juce::XmlElement* element)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    // The size is read as an integer here, so "12.5" counts as 12.
    auto box = std::make_unique<VEXLCheckBox> (Text (e, "text"), Font (*skin, e, "font"), e.getIntAttribute ("fontSize"));
    box->setBounds (ReadSkinPosition (e));
    // An element that gives no opacity dims a disabled box to one half.
    box->SetDisabledOpacity (Real (e, "disabledOpacity", 0.5));
    // These four go through the text form, so a colour the skin leaves out stays with the look and
    // feel and is not turned into a parsed default.
    SetColourIfGiven (*box, juce::ToggleButton::textColourId, e, "fontColor");
    SetColourIfGiven (*box, juce::TextEditor::focusedOutlineColourId, e, "focusedOutlineColor");
    SetColourIfGiven (*box, juce::TextButton::buttonColourId, e, "buttonColor");
    SetColourIfGiven (*box, juce::ToggleButton::tickColourId, e, "tickColor");
    return box;
}

//==============================================================================
void ApplyTextEditorSkin (const SkinManager* skin, const juce::XmlElement* element, TEXT_EDITOR_PROPERTIES& out)
{
    // The record is left as it was, so a caller's defaults survive a missing skin section.
    if (skin == nullptr || element == nullptr)
        return;
    const auto& e = *element;
    // Bounds and typeface may keep the record's values. The texts, colours and flags below are
    // overwritten either way: an absent one becomes an empty string or false.
    ReadRecordBounds (e, out);
    out.colorBackground = Text (e, "colorBackground");
    out.colorText = Text (e, "colorText");
    out.colorHighlight = Text (e, "colorHighlight");
    out.colorHighlightText = Text (e, "colorHighlightText");
    out.colorBoxOutline = Text (e, "colorBoxOutline");
    out.colorFocusOutline = Text (e, "colorFocusOutline");
    out.colorBoxShadow = Text (e, "colorBoxShadow");
    out.toolTip = Text (e, "toolTip");
    out.emptyText = Text (e, "emptyText");
    out.emptyTextColor = Text (e, "emptyTextColor");
    // Needs the skin to look up the typeface, which is why this reader takes both pointers.
    ReadRecordFont (*skin, e, out);
    out.multiline = Flag (e, "multiline");
    out.caretVisible = Flag (e, "caretVisible");
    out.readOnly = Flag (e, "readOnly");
    out.selectAllWhenFocused = Flag (e, "selectAllWhenFocused");
    out.justification = Justification (e, "textJustify", juce::Justification::topLeft);
}

std::unique_ptr<juce::TextEditor> CreateTextEditorFromProperties (const TEXT_EDITOR_PROPERTIES& p)
{
    // The character 0 means that this is no password box, so the text is shown as typed.
    auto editor = std::make_unique<juce::TextEditor> (juce::String(), (juce::juce_wchar) 0);
    editor->setMultiLine (p.multiline, true);
    editor->setCaretVisible (p.caretVisible);
    editor->setReadOnly (p.readOnly);
    editor->setSelectAllWhenFocused (p.selectAllWhenFocused);
    // Tab is left to move the focus. With the next call, Escape and Return also travel on to the
    // parent, so a dialog can close or confirm from inside the editor.
    editor->setTabKeyUsedAsCharacter (false);
    editor->setEscapeAndReturnKeysConsumed (false);
    editor->setTooltip (p.toolTip);
    editor->setJustification (juce::Justification (p.justification));
    // The hint text shows only when it has a colour too; emptyText by itself has no effect.
    if (p.emptyTextColor.isNotEmpty())
        editor->setTextToShowWhenEmpty (p.emptyText, juce::Colour (ParseSkinColour (p.emptyTextColor)));
    editor->setFont (p.font);
    editor->setBounds (p.x, p.y, p.width, p.height);
    // Return starts a new line in a multiline editor. A single line is centred by its top indent:
    // height 24 and font height 14 give 12 - 7 = 5.
    if (p.multiline)
        editor->setReturnKeyStartsNewLine (true);
    else
        // Centres one line: the framework puts single-line text at the top.
        editor->setIndents (4, (int) ((float) p.height * 0.5f - p.font.getHeight() * 0.5f));

    SetColourIfGiven (*editor, juce::TextEditor::backgroundColourId, p.colorBackground);
    SetColourIfGiven (*editor, juce::TextEditor::textColourId, p.colorText);
    // The caret takes the text colour, as the record has none of its own for it.
    SetColourIfGiven (*editor, juce::CaretComponent::caretColourId, p.colorText);
    SetColourIfGiven (*editor, juce::TextEditor::highlightColourId, p.colorHighlight);
    SetColourIfGiven (*editor, juce::TextEditor::highlightedTextColourId, p.colorHighlightText);
    SetColourIfGiven (*editor, juce::TextEditor::outlineColourId, p.colorBoxOutline);
    SetColourIfGiven (*editor, juce::TextEditor::focusedOutlineColourId, p.colorFocusOutline);
    SetColourIfGiven (*editor, juce::TextEditor::shadowColourId, p.colorBoxShadow);
    return editor;
}

std::unique_ptr<juce::TextEditor> CreateTextEditorFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                            const juce::String& name)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    // A fresh record, so whatever the element leaves out falls back to the record's own defaults.
    TEXT_EDITOR_PROPERTIES p;
    ApplyTextEditorSkin (skin, element, p);
    auto editor = CreateTextEditorFromProperties (p);
    // The name comes from the caller, not from the skin.
    editor->setName (name);
    return editor;
}

//==============================================================================
std::unique_ptr<VEXLPaintedButton> CreatePaintedButtonFromSkin (const SkinManager* skin,
                                                                const juce::XmlElement* element,
                                                                bool wantsKeyboardFocus)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    const auto position = ReadSkinPosition (e);
    // The normal colours are read first because over and down fall back to them. An element with
    // nothing but borderNormalColor has the same border in all three states.
    const auto borderNormal = Colour (e, "borderNormalColor");
    const auto borderOver = ColourOr (e, "borderOverColor", borderNormal);
    const auto borderDown = ColourOr (e, "borderDownColor", borderNormal);
    const auto fillNormal1 = Colour (e, "fillNormalColor1");
    const auto fillOver1 = ColourOr (e, "fillOverColor1", fillNormal1);
    const auto fillDown1 = ColourOr (e, "fillDownColor1", fillNormal1);
    // The second colours matter only to the gradients set further down; the flat fill uses the
    // first ones.
    const auto fillNormal2 = Colour (e, "fillNormalColor2");
    const auto fillOver2 = ColourOr (e, "fillOverColor2", fillNormal2);
    const auto fillDown2 = ColourOr (e, "fillDownColor2", fillNormal2);
    const auto labelNormal = Colour (e, "labelNormalColor");
    const auto labelOver = ColourOr (e, "labelOverColor", labelNormal);
    const auto labelDown = ColourOr (e, "labelDownColor", labelNormal);
    // The fonts carry the label size, so that a width measured in them is the painted one.
    const float labelSize = Real (e, "labelFontSize");
    const auto font = Font (*skin, e, "labelFont").withHeight (labelSize);
    const auto secondaryFont = Font (*skin, e, "labelFontSecondary").withHeight (labelSize);

    auto button = std::make_unique<VEXLPaintedButton> (position.getX(), position.getY(), position.getWidth(),
                                                       position.getHeight());
    button->setClickingTogglesState (Flag (e, "toggleMode"));
    // The values go in as normal, down, over, and an absent one is 1.0, which is opaque.
    button->SetOpacity (Flag (e, "useOpacity"), Real (e, "opacityNormal", 1.0), Real (e, "opacityDown", 1.0),
                        Real (e, "opacityOver", 1.0));
    // Unlike the opacities, an absent alpha reads as 0, so an element that turns useAlpha on has
    // to give both.
    button->SetAlpha (Flag (e, "useAlpha"), Real (e, "alphaEnabled"), Real (e, "alphaDisabled"));
    button->SetCornerSize (Real (e, "buttonCornerSize"));
    button->SetBorderThickness (Real (e, "borderThickness"));
    // Only normal and down go in here and in the next two calls; the over colours have a call of
    // their own.
    button->SetBorderColours (borderNormal, borderDown);
    button->SetFillColours (fillNormal1, fillDown1);
    button->SetLabelColours (labelNormal, labelDown);
    button->SetLabelFont (&font, Justification (e, "labelJustify", 36), labelSize);
    // The alternate label uses the same font as the main one; only the secondary label has its
    // own.
    button->SetAlternateLabelFont (&font);
    button->SetSecondaryLabelFont (&secondaryFont);
    button->SetName (Text (e, "labelText"));
    // Over colours are set when the skin names at least one of them. The colours it leaves out are
    // then the normal ones, through the fallbacks above.
    if (HasSkinValue (e, "borderOverColor") || HasSkinValue (e, "fillOverColor1") || HasSkinValue (e, "fillOverColor2")
        || HasSkinValue (e, "labelOverColor"))
        button->SetOverColours (borderOver, fillOver1, labelOver);
    // Each gradient has its own flag, so a button can be flat at rest and shaded while pressed.
    if (Flag (e, "fillNormalGradient"))
        button->SetNormalGradient (fillNormal1, fillNormal2);
    if (Flag (e, "fillDownGradient"))
        button->SetDownGradient (fillDown1, fillDown2);
    if (Flag (e, "fillOverGradient"))
        button->SetOverGradient (fillOver1, fillOver2);
    button->SetUseFocusRect (Flag (e, "useFocusRect"));
    // As the button's own reader: a toggle may keep its on look under the pointer.
    button->SetOverWhenToggledOn (e.getBoolAttribute ("overWhenToggledOn", true));
    // The face's drawings (the snapshot button has no label, only its camera).
    const auto drawing = [&] (const char* name) { return HasSkinValue (e, name) ? skin->GetDrawable (Text (e, name), false) : nullptr; };
    // The normal drawing is the condition: without it, imageDown, imageOver and imageBounds are
    // ignored.
    if (auto* normal = drawing ("imageNormal"))
        button->SetImages (normal, drawing ("imageDown"), drawing ("imageOver"), ParseSkinFloatRectangle (Text (e, "imageBounds")));
    if (HasSkinValue (e, "toolTip"))
        button->setTooltip (Text (e, "toolTip"));
    button->setWantsKeyboardFocus (wantsKeyboardFocus);
    return button;
}

std::unique_ptr<VortaneReadout> CreateReadoutFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                       const juce::String& name, juce::ChangeListener* listener)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    const auto position = ReadSkinPosition (e);
    const auto font = Font (*skin, e, "font");
    // The readout's text box, textRect, is read apart from its position on the parent, and an
    // absent background gives an empty image.
    auto readout = std::make_unique<VortaneReadout> (
        position.getX(), position.getY(), position.getWidth(), position.getHeight(), name, Real (e, "fontSize"),
        Image (*skin, e, "background"), &font, juce::Colour (Colour (e, "fontColor")),
        juce::Justification (Justification (e, "textJustify", 0)), Rect (e, "textRect"));
    // JUCE keeps a plain pointer to the listener, so the listener has to outlive the readout or
    // remove itself first.
    if (listener != nullptr)
        readout->addChangeListener (listener);
    if (HasSkinValue (e, "toolTip"))
        readout->setTooltip (Text (e, "toolTip"));
    const auto overlay = Image (*skin, e, "overlay");
    // overlayBounds counts only together with a valid image.
    if (overlay.isValid())
        readout->SetOverlayImage (overlay, Rect (e, "overlayBounds"));
    // 1.0 as fallback means the text is not squeezed unless the skin allows it.
    readout->SetMinimumHorizontalScale (Real (e, "minHorzScaling", 1.0));
    // Where the Pedl's scribble strip ends: without it the mask button dimmed nothing.
    readout->SetCharMask (Flag (e, "useCharMask"), e.getIntAttribute ("charMaskIndex"), Real (e, "charMaskAlpha", 1.0));
    return readout;
}

std::unique_ptr<VEXLDrawableButton> CreateDrawableButtonFromSkin (const SkinManager* skin,
                                                                  const juce::XmlElement* element,
                                                                  const juce::String& name,
                                                                  juce::Button::Listener* listener,
                                                                  bool acceptRightButton)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    // upImage decides first: an element with both attributes is read as an image button, and
    // imageNormal is then ignored.
    if (! HasSkinValue (e, "upImage") && HasSkinValue (e, "imageNormal"))
    {
        // Drawings rather than images (the control strip's steps and pickers): read as the
        // button reads its own skin element, sized by the drawing when no bounds are given.
        VEXLDrawableButton::PROPERTIES p;
        VEXLDrawableButton::ReadSkinProperties (skin, &e, p);
        auto button = VEXLDrawableButton::CreateFromProperties (p);
        button->setName (name);
        if (listener != nullptr)
            button->addListener (listener);
        // The left button is accepted in both branches; the right one is up to the caller.
        button->SetAcceptedMouseButtons (true, acceptRightButton);
        return button;
    }
    const auto up = Image (*skin, e, "upImage");
    const auto over = Image (*skin, e, "overImage");
    const auto down = Image (*skin, e, "downImage");
    // An on image the skin leaves out becomes the off image of the same state, so a button without
    // on images looks the same either way. The disabled pair does not use this.
    const auto orOff = [&] (const char* attribute, const juce::Image& off)
    { return HasSkinValue (e, attribute) ? Image (*skin, e, attribute) : off; };
    const auto style = HasSkinValue (e, "style") ? ParseDrawableButtonStyle (Text (e, "style"), false)
                                                 : (int) juce::DrawableButton::ImageStretched;

    auto button = std::make_unique<VEXLDrawableButton> (name, style);
    // Held in locals because JUCE's setImages makes its own copies; the originals go when the
    // function returns.
    const auto normalD = DrawingOf (up), overD = DrawingOf (over), downD = DrawingOf (down);
    const auto disabledD = DrawingOf (Image (*skin, e, "disabledImage"));
    const auto normalOnD = DrawingOf (orOff ("upImageOn", up)), overOnD = DrawingOf (orOff ("overImageOn", over));
    const auto downOnD = DrawingOf (orOff ("downImageOn", down));
    // With no disabledImageOn this is an empty drawing, not the disabled image.
    const auto disabledOnD = DrawingOf (Image (*skin, e, "disabledImageOn"));
    button->setImages (normalD.get(), overD.get(), downD.get(), disabledD.get(), normalOnD.get(), overOnD.get(),
                       downOnD.get(), disabledOnD.get());
    if (HasSkinValue (e, "toolTip"))
        button->setTooltip (Text (e, "toolTip"));
    auto bounds = ReadSkinPosition (e);
    // Width and height are filled in separately. With an up image of 32 by 20, a given width of 50
    // and a height of 0 make the button 50 by 20.
    if (bounds.getWidth() == 0)
        bounds.setWidth (up.getWidth());
    if (bounds.getHeight() == 0)
        bounds.setHeight (up.getHeight());
    button->setBounds (bounds);
    if (listener != nullptr)
        button->addListener (listener);
    // Mere presence of the attribute asks for a label here; the other label attributes do not
    // count without it.
    if (e.hasAttribute ("labelTextRect"))
    {
        const auto font = Font (*skin, e, "labelFont");
        const auto normal = Colour (e, "labelFontColor");
        button->SetLabel (Rect (e, "labelTextRect"), Justification (e, "labelTextJustify", 0), &font, normal,
                          Real (e, "labelFontSize"));
        // Over and down take the normal label colour when the skin does not set them.
        button->SetLabelColours (normal, ColourOr (e, "labelFontColorOver", normal),
                                 ColourOr (e, "labelFontColorDown", normal));
    }
    button->SetAcceptedMouseButtons (true, acceptRightButton);
    return button;
}

//==============================================================================
void ApplyComboBoxSkin (const SkinManager* skin, const juce::XmlElement* element, COMBO_BOX_PROPERTIES& out)
{
    // As with the text editor, the record stays untouched when there is nothing to read from.
    if (skin == nullptr || element == nullptr)
        return;
    const auto& e = *element;
    // Bounds stay as they are when the element has none, while the strings below are replaced, by
    // empty ones if need be.
    ReadRecordBounds (e, out);
    out.colorBackground = Text (e, "colorBackground");
    out.colorText = Text (e, "colorText");
    out.colorBoxOutline = Text (e, "colorBoxOutline");
    out.colorButton = Text (e, "colorButton");
    out.colorArrow = Text (e, "colorArrow");
    out.colorFocusOutline = Text (e, "colorFocusOutline");
    out.toolTip = Text (e, "toolTip");
    // The font is stored in the record only; CreateComboBoxFromProperties does not set it on the
    // box.
    ReadRecordFont (*skin, e, out);
}

std::unique_ptr<juce::ComboBox> CreateComboBoxFromProperties (const COMBO_BOX_PROPERTIES& p)
{
    auto box = std::make_unique<juce::ComboBox>();
    box->setTooltip (p.toolTip);
    box->setBounds (p.x, p.y, p.width, p.height);
    // Colours are still text in the record and are parsed here, so an empty one leaves the look
    // and feel in charge.
    SetColourIfGiven (*box, juce::ComboBox::backgroundColourId, p.colorBackground);
    SetColourIfGiven (*box, juce::ComboBox::textColourId, p.colorText);
    SetColourIfGiven (*box, juce::ComboBox::outlineColourId, p.colorBoxOutline);
    SetColourIfGiven (*box, juce::ComboBox::buttonColourId, p.colorButton);
    SetColourIfGiven (*box, juce::ComboBox::arrowColourId, p.colorArrow);
    SetColourIfGiven (*box, juce::TextEditor::focusedOutlineColourId, p.colorFocusOutline);
    return box;
}

std::unique_ptr<juce::ComboBox> CreateComboBoxFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                        const juce::String& name)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    COMBO_BOX_PROPERTIES p;
    // Both pointers were tested above, so the record is sure to be filled before the box is made
    // from it.
    ApplyComboBoxSkin (skin, element, p);
    auto box = CreateComboBoxFromProperties (p);
    box->setName (name);
    return box;
}

std::unique_ptr<VEXLOverlay> CreateOverlayFromSkin (const SkinManager* skin, const juce::XmlElement* element)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    const auto image = Image (*skin, e, "image");
    // Without an image the overlay is a plain area of one colour, and the position and text
    // attributes are not read.
    if (! image.isValid())
        return std::make_unique<VEXLOverlay> (Colour (e, "color"), e.getIntAttribute ("height"),
                                              e.getIntAttribute ("width"));
    // The font goes in by name together with the skin, not as a ready juce::Font as for the other
    // widgets.
    return std::make_unique<VEXLOverlay> (skin, e.getStringAttribute ("name"), image, e.getIntAttribute ("positionX"),
                                          e.getIntAttribute ("positionY"), Real (e, "fontSize"), Text (e, "font"),
                                          Colour (e, "fontColor"), e.getIntAttribute ("textPositionX"),
                                          e.getIntAttribute ("textPositionY"), e.getIntAttribute ("textWidth"),
                                          e.getIntAttribute ("textHeight"), Justification (e, "textJustify", 0));
}

std::unique_ptr<VEXLToggleButton> CreateSimpleToggleFromSkin (const SkinManager* skin,
                                                              const juce::XmlElement* element,
                                                              bool wantsKeyboardFocus)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    const auto off = Image (*skin, e, "imageOff");
    // The off image gives the size. Without one, width and height are 0, as an empty juce::Image
    // has no extent.
    const juce::Rectangle<int> bounds (e.getIntAttribute ("positionX"), e.getIntAttribute ("positionY"),
                                       off.getWidth(), off.getHeight());
    // The button sits at 0, 0 inside those bounds, and no label is set, which is the difference
    // from CreateToggleButtonFromSkin.
    auto toggle = std::make_unique<VEXLToggleButton> (bounds, 0, 0, off, Image (*skin, e, "imageOn"));
    toggle->setWantsKeyboardFocus (wantsKeyboardFocus);
    return toggle;
}

std::unique_ptr<VEXLLabelComponent> CreateLabelFromSkin (const SkinManager* skin, const juce::XmlElement* element,
                                                         const juce::String& name)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    VEXLLabelComponent::PROPERTIES p;
    // The label reads its own element; this function adds the null checks and the name.
    VEXLLabelComponent::ReadSkinProperties (skin, element, &p);
    auto label = VEXLLabelComponent::CreateFromProperties (p);
    // An empty name keeps whatever name the label got from its record.
    if (name.isNotEmpty())
        label->setName (name);
    return label;
}

std::unique_ptr<VortaneMeter> CreateMeterFromSkin (const SkinManager* skin, const juce::XmlElement* element)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    // Just a position is read, no size, and either image may be empty.
    auto meter = std::make_unique<VortaneMeter> (e.getIntAttribute ("positionX"), e.getIntAttribute ("positionY"),
                                                 e.getStringAttribute ("name"), Text (e, "text"),
                                                 Image (*skin, e, "imageOn"), Image (*skin, e, "imageOff"));
    if (HasSkinValue (e, "toolTip"))
        meter->SetTooltipText (Text (e, "toolTip"));
    return meter;
}

std::unique_ptr<juce::HyperlinkButton> CreateHyperlinkButtonFromSkin (const SkinManager* skin,
                                                                      const juce::XmlElement* element,
                                                                      const juce::String& name)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const auto& e = *element;
    // The address is wrapped as text from the skin and is not tested here.
    auto link = std::make_unique<juce::HyperlinkButton> (Text (e, "labelText"), juce::URL (Text (e, "url")));
    link->setName (name);
    link->setBounds (ParseSkinRectangle (Text (e, "bounds")));
    // The height is set on the font itself. With resizeToFit the button fits its font to its own
    // height, and the given size no longer decides.
    link->setFont (Font (*skin, e, "labelFont").withHeight (Real (e, "labelFontSize")), Flag (e, "resizeToFit"),
                   juce::Justification (Justification (e, "labelJustify", juce::Justification::horizontallyCentred)));
    link->setColour (juce::HyperlinkButton::textColourId, juce::Colour (Colour (e, "labelFontColor")));
    return link;
}

void ReadKnobSkin (const SkinManager* skin, const juce::XmlElement* element, KNOB_PROPERTIES& out)
{
    // valid is not touched on this path, so a record that was never filled still makes
    // CreateKnobFromProperties return null.
    if (skin == nullptr || element == nullptr)
        return;
    const auto& e = *element;
    out.width = e.getIntAttribute ("controlWidth");
    out.height = e.getIntAttribute ("controlHeight");
    out.background = Image (*skin, e, "background");
    out.knobTop = Image (*skin, e, "knobTop");
    out.knobX = e.getIntAttribute ("knobPlacementX");
    out.knobY = e.getIntAttribute ("knobPlacementY");
    // The offsets are relative to the knob's place and are added to it when the knob is built.
    out.knobTopOffsetX = e.getIntAttribute ("knobTopOffsetX");
    out.knobTopOffsetY = e.getIntAttribute ("knobTopOffsetY");
    out.fieldBackground = Image (*skin, e, "fieldBackground");
    out.fieldX = e.getIntAttribute ("fieldPositionX");
    out.fieldY = e.getIntAttribute ("fieldPositionY");
    out.fieldFont = Font (*skin, e, "fieldFont");
    out.fieldFontColour = Colour (e, "fieldFontColor");
    out.fieldFontSize = Real (e, "fieldFontSize");
    // Field and label are centred unless the skin says otherwise.
    out.fieldJustification = Justification (e, "fieldTextJustify", juce::Justification::centred);
    out.fieldTextRect = Rect (e, "fieldTextRect");
    out.labelFont = Font (*skin, e, "labelFont");
    out.labelFontColour = Colour (e, "labelFontColor");
    out.labelFontSize = Real (e, "labelFontSize");
    out.labelJustification = Justification (e, "labelTextJustify", juce::Justification::centred);
    out.labelTextRect = Rect (e, "labelTextRect");
    // Set after all the fields, as the mark that an element was read. It does not say that the
    // images were found.
    out.valid = true;
}

std::unique_ptr<VEXLRotaryKnob> CreateKnobFromProperties (const KNOB_PROPERTIES& p, bool wantsKeyboardFocus)
{
    // The one check needed here: the record carries its images and fonts, so the skin is not used
    // any more.
    if (! p.valid)
        return nullptr;
    // The top is placed from the knob: a knob at x 10 with an offset of 3 puts it at 13. The
    // bounds start at 0, 0, so the caller has to position the knob.
    auto knob = std::make_unique<VEXLRotaryKnob> (juce::Rectangle<int> (0, 0, p.width, p.height), p.background, p.knobTop,
                                                  p.knobX, p.knobY, p.knobX + p.knobTopOffsetX,
                                                  p.knobY + p.knobTopOffsetY);
    knob->CreateLabel (p.labelTextRect, p.labelJustification, p.labelFont, juce::Colour (p.labelFontColour),
                       p.labelFontSize);
    // The field's size is its background's; the readout takes the colour where it takes flags.
    knob->CreateReadout ({ p.fieldX, p.fieldY, p.fieldBackground.getWidth(), p.fieldBackground.getHeight() },
                         p.fieldBackground, p.fieldFont, p.fieldJustification, (int) p.fieldFontColour,
                         p.fieldFontSize, 1.0f, p.fieldTextRect);
    knob->setWantsKeyboardFocus (wantsKeyboardFocus);
    return knob;
}

std::unique_ptr<VEXLLabelComponent> CreateLabelFromRecord (const VEXLLabelComponent::PROPERTIES& record)
{
    return VEXLLabelComponent::CreateFromProperties (record);
}

std::unique_ptr<VortaneReadout> CreateReadoutFromProperties (const VortaneReadout::PROPERTIES& properties,
                                                             juce::ChangeListener* listener)
{
    auto readout = VortaneReadout::CreateFromProperties (properties);
    // The record may give no readout, so both pointers are tested before the listener is added.
    if (readout != nullptr && listener != nullptr)
        readout->addChangeListener (listener);
    return readout;
}

std::unique_ptr<VEXLDrawableButton> CreateDrawableButtonFromProperties (const VEXLDrawableButton::PROPERTIES& properties,
                                                                        juce::Button::Listener* listener)
{
    auto button = VEXLDrawableButton::CreateFromProperties (properties);
    if (button == nullptr)
        return nullptr;
    // Set after creation, so it replaces whatever style the record asked for.
    button->setButtonStyle (juce::DrawableButton::ImageStretched);
    // As with the readouts, the listener is not owned and must be removed before it goes away.
    if (listener != nullptr)
        button->addListener (listener);
    return button;
}

std::unique_ptr<VEXLLedComponent> CreateLedFromProperties (const LED_PROPERTIES& p)
{
    // A record gives an image LED in every case; the drawn kind can come only from
    // CreateLedFromSkin.
    auto led = std::make_unique<VEXLLedComponent> (p.x, p.y, p.name, p.on, p.off);
    if (p.toolTip.isNotEmpty())
        led->setTooltip (p.toolTip);
    return led;
}

void UseSkinLookAsDefault (VexlLookAndFeel& look, SkinManager* skin)
{
    // Installed before the sections are loaded, so the title bar has its builder from then on. The
    // lambda captures nothing and gets the skin at each call; title bar buttons start without a
    // listener and ignore the right mouse button.
    look.GetTitleBar().SetButtonBuilder (
        [] (const SkinManager& store, const juce::XmlElement& element,
            const juce::String& name) -> std::unique_ptr<juce::DrawableButton>
        { return CreateDrawableButtonFromSkin (&store, &element, name, nullptr, false); });
    look.LoadSkinSections (skin);
    // JUCE does not take ownership, so the look has to live as long as components may use it. It
    // becomes the default last, when its skin sections are loaded.
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
}
