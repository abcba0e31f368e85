#include "updater/window/FirmletWidgets.h"

#include "core/Utf8Text.h"
#include "device/link/DeviceModelTables.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinRectangle.h"
#include "updater/ui/FirmletButtons.h"
#include "updater/device/FirmletConnection.h"
#include "updater/device/FirmletMenuRows.h"
#include "updater/ui/FirmletSkin.h"
#include "updater/window/FirmletMenuHeading.h"
#include "widgets/AboutBoxOverlay.h"
#include "widgets/RectTextButton.h"

#include <cmath>

namespace
{
juce::Justification ReadJustification (const juce::String& text)
{
    if (text == "centredRight")
        return juce::Justification::centredRight;
    if (text == "centred")
        return juce::Justification::centred;
    return juce::Justification::centredLeft;
}
} // namespace

juce::Colour SkinColour (const juce::XmlElement& e, const char* key, juce::Colour fallback)
{
    return HasSkinValue (e, key) ? juce::Colour (ReadSkinColour (e, key)) : fallback;
}

std::unique_ptr<juce::Label> MakeLabel (const SkinManager* skin, const juce::XmlElement& e)
{
    auto label = std::make_unique<juce::Label> (e.getStringAttribute ("name"), e.getStringAttribute ("text"));
    label->setBounds (ParseSkinRectangle (e.getStringAttribute ("bounds")));
    auto font = ReadSkinFont (skin, e.getStringAttribute ("font"), juce::Font());
    font.setHeight (HasSkinValue (e, "fontSize") ? (float) e.getDoubleAttribute ("fontSize") : 17.6f);
    label->setFont (font);
    label->setColour (juce::Label::textColourId, SkinColour (e, "fontColor", juce::Colour (0xffaaaaaa)));
    label->setJustificationType (ReadJustification (e.getStringAttribute ("textJustify")));
    label->setBorderSize ({});
    label->setInterceptsMouseClicks (false, false);
    return label;
}

std::unique_ptr<juce::Component> MakeImage (const SkinManager* skin, const juce::XmlElement& e)
{
    if (skin == nullptr)
        return nullptr;
    const auto entry = e.getStringAttribute ("image");
    std::unique_ptr<juce::Drawable> drawing;
    juce::Rectangle<float> natural;
    if (entry.endsWithIgnoreCase (".png"))
    {
        const auto image = skin->GetImage (entry.hashCode64());
        if (! image.isValid())
            return nullptr;
        auto d = std::make_unique<firmletDrawableImage> (image);
        natural = { (float) image.getWidth(), (float) image.getHeight() };
        drawing = std::move (d);
    }
    else
    {
        std::unique_ptr<juce::Drawable> d (skin->GetDrawable (entry, true));
        if (dynamic_cast<juce::DrawableComposite*> (d.get()) == nullptr)
            return nullptr;
        natural = { (float) d->getWidth(), (float) d->getHeight() };
        drawing = std::move (d);
    }
    auto r = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    if (r.getWidth() < 1 || r.getHeight() < 1)
        r = juce::Rectangle<float> ((float) e.getIntAttribute ("positionX"), (float) e.getIntAttribute ("positionY"),
                                    natural.getWidth(), natural.getHeight())
                .toNearestInt();
    drawing->setTransformToFit (r.toFloat(), juce::RectanglePlacement::stretchToFit);
    drawing->setInterceptsMouseClicks (false, false);
    if (e.getStringAttribute ("accessibilityLabel").isNotEmpty())
        drawing->setTitle (e.getStringAttribute ("accessibilityLabel"));
    return drawing;
}

std::unique_ptr<RectTextButton> MakeFooterButton (const SkinManager* skin, const juce::XmlElement& e)
{
    auto b = std::make_unique<RectTextButton> (e.getStringAttribute ("name"));
    const auto r = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    b->setBounds (r);
    b->setTooltip (e.getStringAttribute ("toolTip"));
    b->SetAlphaLevels (1.0f, 0.35f);
    b->SetDimLabelsWhenDisabled (false);
    RectTextButton::LABEL_STYLE label;
    label.text = e.getStringAttribute ("text");
    label.justification = juce::Justification::centredLeft;
    label.fontHeight = HasSkinValue (e, "fontSize") ? (float) e.getDoubleAttribute ("fontSize") : 14.1f;
    label.font = ReadSkinFont (skin, e.getStringAttribute ("font"), juce::Font());
    label.font.setHeight (label.fontHeight);
    label.rectangle = { 0.0f, 0.0f, (float) r.getWidth(), (float) r.getHeight() };
    for (int state = 0; state < 3; ++state)
        for (bool over : { false, true })
        {
            auto l = label;
            l.mouseOver = over;
            l.colour = (state == 0 && ! over) ? SkinColour (e, "fontColor", juce::Colour (0xff979797)).getARGB() : 0xffffffff;
            b->SetLayerStyle (state, l);
        }
    return b;
}


void FIRMLET_DROPDOWN_STYLE::Read (const SkinManager* skin, const juce::XmlElement& e)
{
    disabledTextColour = SkinColour (e, "disabledTextColor", disabledTextColour);
    disabledAlpha = (float) e.getDoubleAttribute ("disabledAlpha", disabledAlpha);
    chevronBounds = ParseSkinFloatRectangle (e.getStringAttribute ("chevronBounds"));
    chevron.reset (skin->GetDrawable (e.getStringAttribute ("chevron"), true));
    chevronOver.reset (skin->GetDrawable (e.getStringAttribute ("chevron"), true));
    // The art is drawn in 0xff1d1d1d, which the style recolours.
    if (chevron != nullptr)
        chevron->replaceColour (juce::Colour (0xff1d1d1d), SkinColour (e, "chevronColor", juce::Colour (0xff1d1d1d)));
    if (chevronOver != nullptr)
        chevronOver->replaceColour (juce::Colour (0xff1d1d1d), SkinColour (e, "chevronColorOver", juce::Colour (0xff1d1d1d)));
}

void FIRMLET_DROPDOWN_STYLE::Apply (RectTextButton& dropDown) const
{
    const auto r = chevronBounds.withX (chevronBounds.getX() + (float) dropDown.getWidth());
    dropDown.SetLayerDrawable (0, chevron.get(), r, false, 1.0f);
    dropDown.SetLayerDrawable (1, chevronOver.get(), r, false, 1.0f);
    dropDown.SetLayerDrawable (2, chevronOver.get(), r, false, 1.0f);
    dropDown.SetAlphaLevels (1.0f, disabledAlpha);
    dropDown.SetDimLabelsWhenDisabled (false);
}

void FIRMLET_DROPDOWN_STYLE::SetEnabled (RectTextButton& dropDown, bool enabled) const
{
    dropDown.setEnabled (enabled);
    const auto colour = enabled ? juce::Colours::white : disabledTextColour;
    bool changed = false;
    for (int state = 0; state < 3; ++state)
    {
        auto style = dropDown.GetLayerStyle (state, false);
        if (juce::Colour (style.colour) != colour)
        {
            style.colour = colour.getARGB();
            dropDown.SetLayerStyle (state, style);
            changed = true;
        }
    }
    if (changed)
        dropDown.repaint();
}

void FIRMLET_FOOTER_STYLE::Read (const SkinManager* skin, const juce::XmlElement& e)
{
    bounds = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    separator = e.getStringAttribute ("separator");
    colour = SkinColour (e, "fontColor", juce::Colours::transparentBlack);
    font = ReadSkinFont (skin, e.getStringAttribute ("font"), juce::Font());
    font.setHeight ((float) e.getDoubleAttribute ("fontSize", 0.0));
}

juce::Rectangle<int> FIRMLET_FOOTER_STYLE::Place (RectTextButton& version, RectTextButton* check) const
{
    auto widthOf = [this] (const juce::String& text) { return (int) std::ceil (font.getStringWidthFloat (text)); };
    const int w1 = widthOf (version.GetLayerText (0, false));
    const int w2 = check != nullptr ? widthOf (separator) : 0;
    const int w3 = check != nullptr ? widthOf ("Check for New Version") : 0;
    const int x = bounds.getX() + (bounds.getWidth() - (w1 + w2 + w3)) / 2;

    auto place = [this] (RectTextButton& button, int left, int width)
    {
        button.setBounds (left - 5, bounds.getY(), width + 10, bounds.getHeight());
        for (int state = 0; state < 3; ++state)
            for (bool over : { false, true })
            {
                auto style = button.GetLayerStyle (state, over);
                style.rectangle = button.getLocalBounds().toFloat();
                button.SetLayerStyle (state, style);
            }
        button.repaint();
    };
    place (version, x, w1);
    if (check == nullptr)
        return {};
    place (*check, x + w1 + w2, w3);
    return { x + w1, bounds.getY(), w2, bounds.getHeight() };
}

std::unique_ptr<RectTextButton> MakeDialogButton (const SkinManager* skin, juce::XmlElement* e)
{
    const auto name = e->getStringAttribute ("name");
    const bool footer = name == "btnCopyright" || name == "btnCheckUpdate";
    auto button = footer ? MakeFooterButton (skin, *e) : CreateFirmletButton (skin, e);
    button->setMouseCursor (juce::MouseCursor::PointingHandCursor);
    if (name == "ddInput")
        button->SetAllTexts ("Select an Input Port");
    else if (name == "ddOutput")
        button->SetAllTexts ("Select an Output Port");
    if (name.startsWith ("dd"))
        for (int state = 0; state < 3; ++state)
        {
            auto style = button->GetLayerStyle (state, false);
            style.justification = juce::Justification::centredLeft;
            style.rectangle = style.rectangle.withTrimmedLeft (6.0f).withTrimmedRight (26.0f);
            button->SetLayerStyle (state, style);
        }
    return button;
}

juce::Image MakeLogoImage (const SkinManager* skin, const juce::XmlElement& e)
{
    if (skin == nullptr)
        return {};
    const auto bounds = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    const auto entry = e.getStringAttribute ("image");
    auto logo = skin->GetImage (entry.hashCode64());
    if (! logo.isValid() && bounds.getWidth() > 0 && bounds.getHeight() > 0)
        if (std::unique_ptr<juce::Drawable> art { skin->GetDrawable (entry, true) })
        {
            logo = juce::Image (juce::Image::ARGB, bounds.getWidth() * 2, bounds.getHeight() * 2, true);
            juce::Graphics g (logo);
            art->drawWithin (g, logo.getBounds().toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
        }
    return logo;
}

std::unique_ptr<juce::Button> MakeAboutButton (juce::Rectangle<int> bounds)
{
    struct ClearButton final : juce::Button
    {
        ClearButton() : juce::Button ("About") {}
        void paintButton (juce::Graphics&, bool, bool) override {}
    };
    auto button = std::make_unique<ClearButton>();
    button->setBounds (bounds);
    button->setMouseCursor (juce::MouseCursor::PointingHandCursor);
    button->setWantsKeyboardFocus (false);
    button->setTooltip ("About Firmlet");
    return button;
}

std::unique_ptr<juce::Slider> MakeDelaySlider (const juce::XmlElement& e)
{
    auto slider = std::make_unique<juce::Slider> ("MIDI Buffer Delay");
    slider->setBounds (ParseSkinRectangle (e.getStringAttribute ("bounds")));
    slider->setRange (0.0, 1000.0, 10.0);
    slider->setSliderStyle (juce::Slider::LinearHorizontal);
    slider->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    slider->setPopupDisplayEnabled (false, false, nullptr, 2000);
    slider->setColour (juce::Slider::backgroundColourId, SkinColour (e, "trackColor", juce::Colour (0xff0c0c0c)));
    slider->setColour (juce::Slider::trackColourId, SkinColour (e, "fillColor", juce::Colour (0xff2a8362)));
    slider->setColour (juce::Slider::thumbColourId, SkinColour (e, "thumbColor", juce::Colour (0xffd2d2d2)));
    return slider;
}

std::unique_ptr<juce::TextEditor> MakePathField (const SkinManager* skin, const juce::XmlElement& e)
{
    auto field = std::make_unique<juce::TextEditor> (e.getStringAttribute ("name"));
    field->setBounds (ParseSkinRectangle (e.getStringAttribute ("bounds")));
    field->setReadOnly (true);
    field->setCaretVisible (false);
    auto font = ReadSkinFont (skin, e.getStringAttribute ("font"), juce::Font());
    font.setHeight (HasSkinValue (e, "fontSize") ? (float) e.getDoubleAttribute ("fontSize") : 15.2f);
    field->setFont (font);
    field->getProperties().set ("firmletFieldRadius", 3);
    field->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff0c0c0c));
    field->setColour (juce::TextEditor::textColourId, juce::Colours::white);
    field->setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    field->setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    field->setColour (juce::TextEditor::shadowColourId, juce::Colours::transparentBlack);
    field->setBorder ({});
    field->setIndents (e.getIntAttribute ("leftIndent", 11), 0);
    field->setJustification (juce::Justification::centredLeft);
    field->setMouseCursor (juce::MouseCursor::NormalCursor);
    return field;
}

std::unique_ptr<juce::ProgressBar> MakeTransferBar (const juce::XmlElement& e, double& progress)
{
    auto bar = std::make_unique<juce::ProgressBar> (progress);
    bar->setBounds (ParseSkinRectangle (e.getStringAttribute ("bounds")));
    bar->setColour (juce::ProgressBar::backgroundColourId, SkinColour (e, "color", juce::Colours::transparentBlack));
    bar->setColour (juce::ProgressBar::foregroundColourId, SkinColour (e, "progressBarColor", juce::Colour (0xff2a8362)));
    bar->setPercentageDisplay (false);
    return bar;
}

void PaintDropTarget (juce::Graphics& g, juce::Rectangle<int> target)
{
    const juce::Colour colour (0xff7e90f9);
    const float radius = 8.0f, stroke = 2.0f, half = stroke / 2.0f;
    auto r = target.toFloat();
    g.setColour (colour.withAlpha (0.08f));
    g.fillRoundedRectangle (r, radius);
    juce::Path outline;
    outline.addRoundedRectangle (r.getX() + half, r.getY() + half, juce::jmax (0.0f, r.getWidth() - stroke),
                                 juce::jmax (0.0f, r.getHeight() - stroke), radius - half);
    const float dashes[] = { 6.0f, 4.0f };
    juce::Path dashed;
    juce::PathStrokeType (stroke).createDashedStroke (dashed, outline, dashes, 2);
    g.setColour (colour);
    g.fillPath (dashed);
    g.setFont (juce::Font (17.6f));
    g.drawText ("Drop the file to choose it.", target, juce::Justification::centred, false);
}

juce::String ReadFirmletReleaseNotes()
{
    juce::String notes;
    const auto data = GetFirmletSkinArchive();
    juce::ZipFile archive (new juce::MemoryInputStream (data, false), true);
    if (const auto* entry = archive.getEntry ("Firmlet-Release-Notes.txt"))
        if (std::unique_ptr<juce::InputStream> in { archive.createStreamForEntry (*entry) })
        {
            juce::MemoryBlock bytes;
            in->readIntoMemoryBlock (bytes);
            DecodeUtf8 (bytes, notes);
        }
    return notes;
}

juce::PopupMenu MakeFirmletMenu (const std::vector<FIRMLET_MENU_ROW>& rows)
{
    juce::PopupMenu menu;
    for (const auto& row : rows)
        if (row.kind == FIRMLET_MENU_ROW::Kind::Separator)
            menu.addSeparator();
        else if (row.kind == FIRMLET_MENU_ROW::Kind::Heading)
            menu.addCustomItem (row.id, std::make_unique<firmletMenuHeading> (row.text, 20), nullptr);
        else
            menu.addItem (row.id, row.text, true, row.ticked);
    return menu;
}

ABOUT_INFO MakeFirmletAboutInfo (const FirmletConnection& c, const juce::String& versionText, const juce::Image& logo)
{
    ABOUT_INFO info;
    info.name = "Firmlet";
    info.versionText = versionText;
    info.footerText = juce::String (juce::CharPointer_UTF8 ("\xc2\xa9 2012-")) + juce::String (juce::Time::getCurrentTime().getYear())
                      + " Korrin Audio Systems, Inc.";
    info.linkText = "Visit the Firmlet page for updates:";
    info.linkUrl = "https://korrinaudio.example/firmlet";
    info.logo = logo;
    info.invertLogo = 0;
    info.logoScale = 0.5f;
    if (c.IsFirmwareReplyOk() && c.IsFirmwareKnown())
    {
        info.devicePresent = true;
        info.device = c.GetDeviceInfo();
        juce::String version;
        FormatFirmwareVersion (info.device, info.deviceName, version, c.IsCapsReplyOk() ? &c.GetDeviceCaps() : nullptr);
        if (info.device.model == 3 || info.device.model == 6 || info.device.model == 7)
            info.firmwareText = version;
    }
    info.showUsbFirmware = true;
    info.showFpga = true;
    return info;
}
