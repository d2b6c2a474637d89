/*
 * Decides by platform and store whether game services are offered, and passes sign-in requests to
 * the statistics service when there is one.
 */
#include "screens/common/game_services.h"

#include "platform/device.h"
#include "platform/java/google_play_services.h"
#include "platform/java/ios_game_center.h"
#include "stats/game_center.h"

namespace UserInterface {

bool IsGameServiceOffered() {
    if (DeviceManager::IsPCPlatform()) return true;
    const auto* service = Statistics::GameCenter::Instance();
    if (!service) return false;
    // On this store being signed in is enough; the other stores need an available service and one
    // of the two platform extensions.
    if (DeviceManager::GetCurrentMarketResourceKind() == StoreBuildKind::Amazon) return service->IsAuthenticated();
    return service->IsAvailable() && (s3eIOSGameCenterAvailable() || s3eGooglePlayServicesAvailable());
}

void SignInToGameService() {
    if (auto* service = Statistics::GameCenter::Instance()) service->Authenticate();
}

}  // namespace UserInterface
