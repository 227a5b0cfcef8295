#pragma once

#include "game/prelude.h"

/// Fires an event for the state of the network: at first, and whenever the device goes on or off line.
class NetworkManager : public Component {
public:
    Event onNetworkConnected, onNetworkDisconnected;
    bool networkConnected = false, networkConnectedPrevFrame = false;
    /// Whether it runs on those phones. On a desktop it always does.
    bool excuteOnAndroid = false, excuteOnIOS = false;

private:
    void on_create() override;
    void on_frame() override;
    void Announce() const { (networkConnected ? onNetworkConnected : onNetworkDisconnected)(); }
};
