/*
 * Polls the connection every frame and announces a change against the frame before. Creation sets
 * both flags alike, so the first frame announces again only if the state has changed since.
 */
#include "game/core/services/network_manager.h"

#include "engine/platform/cloud.h"

DESCRIBE(NetworkManager, onNetworkConnected, onNetworkDisconnected, networkConnected, networkConnectedPrevFrame,
         excuteOnAndroid, excuteOnIOS)

void NetworkManager::on_create() {
    networkConnected = networkConnectedPrevFrame = cloud::online();
    Announce();
}

void NetworkManager::on_frame() {
    networkConnectedPrevFrame = std::exchange(networkConnected, cloud::online());
    if (networkConnected != networkConnectedPrevFrame) Announce();
}
