#pragma once

#include "device/manager/Vort3ComponentComm.h"

#include <functional>

class CommandInvoker;
class EffectLayoutManager;
class Era3ControlManager;
class ImageDepot;
class LanguageManager;
class ModifierDialog;
class SceneManagerDevice;
class SkinManager;

/** What the scene manager, its rows and the quick-build panel take from the application;
    none is owned and any may be missing (every use checks). */
struct SCENE_MANAGER_SERVICES
{
    SkinManager* skin = nullptr;
    Era3ControlManager* controls = nullptr;
    EffectLayoutManager* layouts = nullptr;
    LanguageManager* language = nullptr;
    CommandInvoker* commands = nullptr;
    ImageDepot* images = nullptr;
    SceneManagerDevice* device = nullptr;
    VORT3_COMM_SERVICES comm;
    /** The main content's modifier editor; null without one. */
    std::function<ModifierDialog*()> modifier;
    /** The routing grid's selected block (0 none); the scene manager's tracking follows it. */
    std::function<int()> selectedGridBlock;
};
