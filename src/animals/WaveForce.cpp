/*
 * Spawns two opposed force areas from a template, widens their box colliders from nothing to full
 * size and then destroys them. Start reads the target size once, and CreateWave hands the copies
 * to two coroutines that run side by side, one growing the boxes and one removing the objects.
 * Both test each handle before use, since frames pass between the spawn and their work.
 */
#include "animals/WaveForce.h"

#include "platform/AreaEffector2D.h"
#include "platform/BoxCollider2D.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "services/AudioManager.h"

void WaveForce::Fields(FieldVisitor& v) {
    v.Field("forceMagnitude", forceMagnitude);
    v.Asset("forceTemplate", forceTemplate);
}

// With no template, or one without a box collider, fullSize keeps the value it had.
void WaveForce::Start() {
    TemplatePtr tpl = forceTemplate.empty() ? nullptr : Resources::Load(forceTemplate);
    if (!tpl) return;
    if (auto size = tpl->ComponentField<Vector2>("", "BoxCollider2D", "size")) fullSize = *size;
}

void WaveForce::CreateWave() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayExplosion();
    TemplatePtr tpl = forceTemplate.empty() ? nullptr : Resources::Load(forceTemplate);
    if (!tpl) {
        Log::Error("WaveForce on " + gameObject().name() + " has no force template");
        return;
    }
    Transform* parent = transform().parent();
    std::vector<Ref<BoxCollider2D>> boxes;
    std::vector<Ref<GameObject>> copies;
    for (float side : {90.0f, -90.0f}) {
        GameObject& copy = Instantiate(*tpl, transform().position(), 0);
        copy.transform().SetParent(parent);
        copy.transform().SetLocalRotation(side);
        if (auto* box = copy.GetComponent<BoxCollider2D>()) {
            // The box starts empty and gets its first size from Grow at the end of a frame.
            box->SetSize({0, 0});
            boxes.emplace_back(box);
        }
        if (auto* effector = copy.GetComponent<AreaEffector2D>()) effector->SetForceMagnitude(forceMagnitude);
        copies.emplace_back(&copy);
    }
    StartRoutine(*this, Grow(std::move(boxes)));
    StartRoutine(*this, RemoveLater(std::move(copies)));
}

Routine WaveForce::Grow(std::vector<Ref<BoxCollider2D>> boxes) {
    float elapsed = 0;
    while (elapsed < kGrowSeconds) {
        co_await EndOfFrame{};
        elapsed += Time::deltaTime();
        // The last step is held at 1 so the box ends at exactly fullSize: 0.98 s plus a 0.05 s
        // frame would otherwise give a share of 1.03.
        const float share = elapsed < kGrowSeconds ? elapsed / kGrowSeconds : 1.0f;
        for (auto& box : boxes)
            if (box) box->SetSize(fullSize * share);
    }
}

Routine WaveForce::RemoveLater(std::vector<Ref<GameObject>> copies) {
    co_await WaitForSeconds{kLifeSeconds};
    for (auto& copy : copies)
        if (copy) Destroy(*copy);
}
