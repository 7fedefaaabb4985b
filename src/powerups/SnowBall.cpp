#include "powerups/SnowBall.h"

#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "services/AudioManager.h"

void SnowBall::OnTriggerEnter2D(Collider2D& other) {
    // Before the launch it sits in the launcher; after the burst it is already on its way out.
    if (!isFlying || gameObject().IsDestroying()) return;
    // The devices of the snow layer let it through; whatever else it meets first, a piece, an enemy, a
    // friend or the ground, it bursts on.
    if (other.gameObject().layer() == GameConstants::layerSnowB) return;
    RemoveBird();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySnowHit();
    GameEvents::Get().onChillingCloudBurst.Push({});
}
