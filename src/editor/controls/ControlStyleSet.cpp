/*
 * Keeps the skin's named control styles as typed records behind one common slot interface. The
 * constructor makes a slot for every name in the style table, MakeSlot pairing a record type with
 * the function that reads it, and Load then sends each matching skin element to its slot. Load
 * fills records in place and never replaces a slot, so a pointer obtained from Find stays valid
 * for the life of the set, though a later Load can change what it points to. Find succeeds only
 * when asked for the record type that MakeSlot chose.
 */
#include "editor/controls/ControlStyleSet.h"

#include "editor/controls/AttributedLabel.h"
#include "editor/controls/CabNumReadout.h"
#include "editor/controls/DropDownStyle.h"
#include "editor/controls/NamMetadataText.h"
#include "editor/controls/SpherovaControl.h"
#include "editor/controls/ToggleStyle.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "editor/controls/Vort3MeterCtrl.h"
#include "editor/controls/Vort3PaintedButton.h"
#include "editor/controls/Vort3ReadoutCtrl.h"
#include "editor/controls/Vort3RotaryKnob.h"
#include "editor/controls/Vort3SliderComponent.h"
#include "skin/SkinManager.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VortaneReadout.h"

namespace
{
// This and the functions after it adapt each control's own reader to the one signature RecordSlot
// stores. The adapters are needed because those readers differ: some take the record by pointer
// and others by reference, and the cab number's returns an int.
void ReadLabel (const SkinManager* skin, const juce::XmlElement& e, VEXLLabelComponent::PROPERTIES& r)
{
    VEXLLabelComponent::ReadSkinProperties (skin, &e, &r);
}

void ReadPaintedButton (const SkinManager* skin, const juce::XmlElement& e, VEXLPaintedButton::PROPERTIES& r)
{
    VEXLPaintedButton::ReadSkinProperties (skin, &e, r);
}

void ReadReadout (const SkinManager* skin, const juce::XmlElement& e, VortaneReadout::PROPERTIES& r)
{
    VortaneReadout::ReadSkinProperties (skin, &e, &r);
}

void ReadSliderBar (const SkinManager* skin, const juce::XmlElement& e, VEXLSliderBar::PROPERTIES& r)
{
    VEXLSliderBar::ReadSkinProperties (skin, &e, &r);
}

void ReadDropDown (const SkinManager* skin, const juce::XmlElement& e, DROPDOWN_STYLE& r) { ReadDropDownStyle (skin, &e, &r); }

void ReadToggle (const SkinManager* skin, const juce::XmlElement& e, TOGGLE_STYLE& r) { ReadToggleStyle (skin, &e, &r); }

void ReadBlockButton (const SkinManager* skin, const juce::XmlElement& e, Vort3PaintedButton::PROPERTIES& r)
{
    Vort3PaintedButton::ReadSkinProperties (skin, &e, &r);
}

void ReadReadoutCtrl (const SkinManager* skin, const juce::XmlElement& e, Vort3ReadoutCtrl::PROPERTIES& r)
{
    Vort3ReadoutCtrl::ReadSkinProperties (skin, &e, &r);
}

void ReadKnob (const SkinManager* skin, const juce::XmlElement& e, Vort3RotaryKnob::PROPERTIES& r)
{
    Vort3RotaryKnob::ReadSkinProperties (skin, &e, &r);
}

void ReadSlider (const SkinManager* skin, const juce::XmlElement& e, Vort3SliderComponent::PROPERTIES& r)
{
    Vort3SliderComponent::ReadSkinProperties (skin, &e, &r);
}

void ReadGraph (const SkinManager* skin, const juce::XmlElement& e, Vort3GraphCtrl::PROPERTIES& r)
{
    Vort3GraphCtrl::ReadSkinProperties (skin, &e, &r);
}

void ReadMeter (const SkinManager* skin, const juce::XmlElement& e, Vort3MeterCtrl::PROPERTIES& r)
{
    Vort3MeterCtrl::ReadSkinProperties (skin, &e, &r);
}

void ReadCabNumber (const SkinManager* skin, const juce::XmlElement& e, CabNumReadout::PROPERTIES& r)
{
    CabNumReadout::ReadSkinProperties (skin, &e, &r);
}

void ReadSpherova (const SkinManager* skin, const juce::XmlElement& e, SpherovaControl::PROPERTIES& r)
{
    SpherovaControl::ReadSkinProperties (skin, &e, &r);
}

void ReadAttributedLabel (const SkinManager* skin, const juce::XmlElement& e, AttributedLabel::PROPERTIES& r)
{
    AttributedLabel::ReadSkinProperties (skin, &e, &r);
}

void ReadNamMetadataText (const SkinManager* skin, const juce::XmlElement& e, NamMetadataText::PROPERTIES& r)
{
    NamMetadataText::ReadSkinProperties (skin, &e, r);
}

// Takes a deep copy, so the record does not depend on the skin's XML document staying alive.
// Reading again replaces the earlier copy.
void KeepElement (const SkinManager*, const juce::XmlElement& e, PENDING_CONTROL_STYLE& r)
{
    r.element = std::make_unique<juce::XmlElement> (e);
}

constexpr const char* kMhzStyle = "dropdown1mhz";
} // namespace

// Every slot exists before any skin is loaded, so Find returns a default-constructed record, not
// null, for a known name the skin leaves out.
ControlStyleSet::ControlStyleSet()
{
    const auto* names = GetControlStyleNames();
    for (int i = 0; i < GetControlStyleCount(); ++i)
        m_slots[names[i].name] = MakeSlot (names[i].kind);
}

ControlStyleSet::~ControlStyleSet() = default;

std::unique_ptr<ControlStyleSet::Slot> ControlStyleSet::MakeSlot (CONTROL_STYLE_KIND kind)
{
    // CabNumReadout::PROPERTIES is an alias of Vort3ReadoutCtrl::PROPERTIES, so this slot has the
    // same type as a readoutCtrl slot and differs only in its reader. Find therefore accepts
    // either spelling of the record type for "readoutCabNumber".
    if (kind == CONTROL_STYLE_KIND::cabNumber)
        return std::make_unique<RecordSlot<CabNumReadout::PROPERTIES>> (ReadCabNumber);
    if (kind == CONTROL_STYLE_KIND::spherova)
        return std::make_unique<RecordSlot<SpherovaControl::PROPERTIES>> (ReadSpherova);
    if (kind == CONTROL_STYLE_KIND::attributedLabel)
        return std::make_unique<RecordSlot<AttributedLabel::PROPERTIES>> (ReadAttributedLabel);
    if (kind == CONTROL_STYLE_KIND::namMetadataText)
        return std::make_unique<RecordSlot<NamMetadataText::PROPERTIES>> (ReadNamMetadataText);
    // A new kind needs its record type and its reader named together here; the compiler rejects a
    // reader whose record parameter does not match the slot's.
    switch (kind)
    {
        case CONTROL_STYLE_KIND::label: return std::make_unique<RecordSlot<VEXLLabelComponent::PROPERTIES>> (ReadLabel);
        case CONTROL_STYLE_KIND::paintedButton:
            return std::make_unique<RecordSlot<VEXLPaintedButton::PROPERTIES>> (ReadPaintedButton);
        case CONTROL_STYLE_KIND::readout: return std::make_unique<RecordSlot<VortaneReadout::PROPERTIES>> (ReadReadout);
        case CONTROL_STYLE_KIND::sliderBar: return std::make_unique<RecordSlot<VEXLSliderBar::PROPERTIES>> (ReadSliderBar);
        case CONTROL_STYLE_KIND::dropDown: return std::make_unique<RecordSlot<DROPDOWN_STYLE>> (ReadDropDown);
        case CONTROL_STYLE_KIND::toggle: return std::make_unique<RecordSlot<TOGGLE_STYLE>> (ReadToggle);
        case CONTROL_STYLE_KIND::blockButton:
            return std::make_unique<RecordSlot<Vort3PaintedButton::PROPERTIES>> (ReadBlockButton);
        case CONTROL_STYLE_KIND::readoutCtrl:
            return std::make_unique<RecordSlot<Vort3ReadoutCtrl::PROPERTIES>> (ReadReadoutCtrl);
        case CONTROL_STYLE_KIND::rotaryKnob: return std::make_unique<RecordSlot<Vort3RotaryKnob::PROPERTIES>> (ReadKnob);
        case CONTROL_STYLE_KIND::slider: return std::make_unique<RecordSlot<Vort3SliderComponent::PROPERTIES>> (ReadSlider);
        case CONTROL_STYLE_KIND::graph: return std::make_unique<RecordSlot<Vort3GraphCtrl::PROPERTIES>> (ReadGraph);
        case CONTROL_STYLE_KIND::meter: return std::make_unique<RecordSlot<Vort3MeterCtrl::PROPERTIES>> (ReadMeter);
        // Kinds whose controls come later keep their element for their own reader.
        case CONTROL_STYLE_KIND::attributedLabel:
        case CONTROL_STYLE_KIND::namMetadataText:
        case CONTROL_STYLE_KIND::cabNumber:
        case CONTROL_STYLE_KIND::spherova:
            break;
    }
    return std::make_unique<RecordSlot<PENDING_CONTROL_STYLE>> (KeepElement);
}

void ControlStyleSet::Load (const SkinManager* skin)
{
    // Without a skin, its XML or the section, the records keep whatever they held before.
    if (skin == nullptr || skin->GetSkinXml() == nullptr)
        return;
    const auto* section = skin->GetSkinXml()->getChildByName ("GenericControls");
    if (section == nullptr)
        return;

    // Only direct "Widget" children are visited, in document order. If two share a name, both are
    // read into the same record, the later one last.
    for (auto* widget : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = widget->getStringAttribute ("name");
        auto found = m_slots.find (name);
        // Names outside the style table are skipped, so the skin may hold widgets this set does
        // not know.
        if (found == m_slots.end())
            continue;
        // This style must not go through its slot's reader, which would take the whole style from
        // its own element and not from "dropdown1".
        if (name == kMhzStyle)
            CopyIntoDropdown1Mhz (*widget);
        else
            found->second->Read (skin, *widget);
    }
}

void ControlStyleSet::CopyIntoDropdown1Mhz (const juce::XmlElement& element)
{
    // Both names are rows of the style table with kind dropDown, so the lookups find existing
    // slots and the casts succeed. The assertion checks this in debug builds only, and the lines
    // after it rely on it.
    auto* source = dynamic_cast<RecordSlot<DROPDOWN_STYLE>*> (m_slots[juce::String ("dropdown1")].get());
    auto* target = dynamic_cast<RecordSlot<DROPDOWN_STYLE>*> (m_slots[juce::String (kMhzStyle)].get());
    jassert (source != nullptr && target != nullptr);
    // Document order matters: if "dropdown1" comes later in the section, this copies the record
    // from before this load, which is the default one the first time.
    target->record = source->record;
    // The scale is always overwritten, even when the attribute is absent. If "dropdown1" has 0.5
    // and this element gives none, the result is 0.7, not 0.5.
    target->record.label.minHorzScale = element.getDoubleAttribute ("minHorzScale", 0.7);
}
