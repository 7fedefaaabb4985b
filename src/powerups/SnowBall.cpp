#include "powerups/SnowBall.h"

#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "shell/AudioManager.h"

void SnowBall::OnTriggerEnter2D(Collider2D& other) {
    // Before the launch it sits in the launcher; after the burst it is already on its way out.
    if (!isFlying || gameObject().IsDestroying()) return;
    const int layer = other.gameObject().layer();
    if (layer == GameConstants::layerTriggerA || layer == GameConstants::layerSnowA) {
        RemoveBird();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySnowHit();
        GameEvents::Get().onChillingCloudBurst.Push(true);
        return;
    }
    if (layer != GameConstants::layerSnowB) RemoveBird();
}
