#include "Game/Service/Templates/ServiceTemplates.h"

#include "Game/Core/HapticManager.h"
#include "Game/Service/LocalManager.h"
#include "Game/Service/SecretManager.h"
#include "Game/Service/Templates/KenroTemplates.h"
#include "Game/Shop/Templates/AdTemplates.h"

namespace fizz {

Node& BuildServices(Node& root)
{
    Node& services = root.AddChild("Services");
    services.AddChild("SecretManager").Add<SecretManager>();
    services.AddChild("LocalManager").Add<LocalManager>();
    services.AddChild("HapticManager").Add<HapticManager>();
    BuildAdService(services);
    BuildKenroSdk(services);
    return services;
}

} // namespace fizz
