#pragma once

#include "app/SingletonContainer.h"

#include <functional>
#include <memory>

/** Fills the registry with the third-generation editor's services, in a fixed order,
    and deletes them in another. Entries up to the control manager are process-wide
    singletons that are never made twice; the preset translator and the device lock
    holder belong to the container. Built inside the application object's constructor;
    message thread. */
class Vort3SingletonContainer final : public SingletonContainer
{
public:
    struct Options
    {
        /** Told the name of each step as it creates or deletes a service. */
        std::function<void (const char* step, bool creating)> onStep;
    };

    Vort3SingletonContainer();
    explicit Vort3SingletonContainer (Options options);
    ~Vort3SingletonContainer() override;

    /** The services' holders forget that they were made once. Tests only. */
    static void AllowNewServicesForTests();

private:
    void Step (const char* name, bool creating);

    Options m_options;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3SingletonContainer)
};
