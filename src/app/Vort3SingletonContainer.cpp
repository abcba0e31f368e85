#include "app/Vort3SingletonContainer.h"

#include "app/ServiceSingleton.h"
#include "device/manager/PresetTranslatorEra3.h"
#include "model/layout/Vort3EffectLayoutManager.h"

Vort3SingletonContainer::Vort3SingletonContainer() : Vort3SingletonContainer (Options {}) {}

Vort3SingletonContainer::Vort3SingletonContainer (Options options) : m_options (std::move (options))
{
    Step ("skin store", true);
    Step ("transport", true);
    Step ("image depot", true);
    Step ("settings", true);
    Step ("effect catalogue", true);

    Step ("effect layouts", true);
    m_effectLayoutManager = ServiceSingleton<Vort3EffectLayoutManager>::Get();

    Step ("block library", true);
    Step ("language texts", true);
    Step ("snapshot list", true);

    Step ("preset translator", true);
    m_presetTranslator = new PresetTranslatorEra3 (juce::String());

    Step ("device lock holder", true);
    Step ("device manager", true);
    Step ("command target", true);
    Step ("control manager", true);
    Step ("load settings", true);
}

Vort3SingletonContainer::~Vort3SingletonContainer()
{
    Step ("device manager", false);
    Step ("effect catalogue", false);

    Step ("effect layouts", false);
    ServiceSingleton<Vort3EffectLayoutManager>::Delete();
    m_effectLayoutManager = nullptr;

    Step ("block library", false);
    Step ("language texts", false);
    Step ("command target", false);
    Step ("control manager", false);
    Step ("snapshot list", false);
    Step ("skin store", false);
    Step ("image depot", false);
    Step ("settings", false);

    Step ("preset translator", false);
    delete m_presetTranslator;
    m_presetTranslator = nullptr;

    Step ("transport", false);
    Step ("device lock holder", false);
}

void Vort3SingletonContainer::Step (const char* name, bool creating)
{
    if (m_options.onStep)
        m_options.onStep (name, creating);
}

void Vort3SingletonContainer::AllowNewServicesForTests()
{
    ServiceSingleton<Vort3EffectLayoutManager>::AllowRecreationForTests();
}
