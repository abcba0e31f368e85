/*
 * Maps a type name from a layout to a newly built control, using the style the manager holds under
 * that same name. Each branch looks up its own PROPERTIES type, has the control's class build it,
 * and passes the result through Created, which splits it into an owner and a plain component
 * pointer. A missing style or a creator that returns null ends as an empty CREATED_CONTROL, so
 * callers have one case to test.
 */
#include "editor/controls/CabAndTextControls.h"

#include "editor/controls/AttributedLabel.h"
#include "editor/controls/CabNameLabel.h"
#include "editor/controls/CabNumReadout.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/NamMetadataText.h"
#include "editor/controls/SpherovaControl.h"
#include "model/layout/Vort3EditorControl.h"

namespace
{
template <typename Control>
CREATED_CONTROL Created (std::unique_ptr<Control> control)
{
    CREATED_CONTROL made;
    if (control == nullptr)
        return made;
    // Both members point at the same object through different base classes. Only binding owns it,
    // so component is valid no longer than binding is.
    made.component = control.get();
    made.binding.reset (control.release());
    return made;
}
} // namespace

CREATED_CONTROL CreateCabOrTextControl (const Era3ControlManager& manager, const juce::String& type,
                                        const EditorControl& element)
{
    const auto& styles = manager.GetStyles();
    if (type == "readoutCabNumber")
    {
        const auto* style = styles.Find<CabNumReadout::PROPERTIES> (type);
        return style != nullptr ? Created (CabNumReadout::CreateFromProperties (*style)) : CREATED_CONTROL();
    }
    if (type == "spherovaControl")
    {
        const auto* style = styles.Find<SpherovaControl::PROPERTIES> (type);
        return style != nullptr ? Created (SpherovaControl::CreateFromProperties (*style)) : CREATED_CONTROL();
    }
    if (type == "labelCabName")
    {
        const auto* style = styles.Find<VEXLLabelComponent::PROPERTIES> (type);
        return style != nullptr ? Created (CabNameLabel::CreateFromProperties (*style)) : CREATED_CONTROL();
    }
    // The two types share a record type but not a style, since the lookup goes by the type name.
    if (type == "textNamMetadata" || type == "textNamNote")
    {
        const auto* style = styles.Find<NamMetadataText::PROPERTIES> (type);
        return style != nullptr ? Created (NamMetadataText::CreateFromProperties (*style)) : CREATED_CONTROL();
    }
    if (type == "labelAttributed")
    {
        const auto* style = styles.Find<AttributedLabel::PROPERTIES> (type);
        // Text, width and height are members of Vort3EditorControl, so an element of another class
        // cannot supply them.
        const auto* v = dynamic_cast<const Vort3EditorControl*> (&element);
        if (style == nullptr || v == nullptr)
            return {};
        return Created (AttributedLabel::CreateFromProperties (manager.GetServices().skin, *style, v->text, v->width,
                                                               v->height));
    }
    return {};
}
