#pragma once

#include "editor/block/Vort3EffectEditorContent.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/BlockEditorParts.h"

#include <memory>

/** A block editor on the built-in skin and layouts over a catalogue and settings of its
    own and no device, as the showcase programs put it on screen. */
struct StandaloneBlockEditor
{
    StandaloneBlockEditor()
    {
        comm.effects = &effects;
        comm.config = &settings;
        editor = std::make_unique<Vort3EffectEditorContent> (parts.services, comm);
    }
    ~StandaloneBlockEditor() { editor.reset(); }

    Vort3EffectManager effects;
    Vort3GlobalConfiguration settings;
    BlockEditorParts parts { effects, settings };
    VORT3_COMM_SERVICES comm;
    std::unique_ptr<Vort3EffectEditorContent> editor;
};
