#include "model/ModelDeviceServices.h"

#include <atomic>

namespace
{
std::atomic<ModelDeviceServices*> g_services { nullptr };
}

ModelDeviceServices* ModelDeviceServices::Get()
{
    return g_services.load (std::memory_order_acquire);
}

void ModelDeviceServices::Install (ModelDeviceServices* services)
{
    g_services.store (services, std::memory_order_release);
}
