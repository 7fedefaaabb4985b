#include "world/CloudObject.h"

#include "platform/FieldVisitor.h"
#include "world/TriggerBirdInCloud.h"

void CloudObject::Fields(FieldVisitor& v) {
    PhysicSpriteGameobj::Fields(v);
    v.Field("trigger", trigger);
}

void CloudObject::Start() {
    PhysicSpriteGameobj::Start();
    if (TriggerBirdInCloud* t = trigger.Get()) {
        Ref<CloudObject> self(this);
        // The first animal through uses the cloud up; it is gone at the end of that frame.
        t->onBirdEnter = [self] {
            if (CloudObject* cloud = self.Get(); cloud && !cloud->IsDestroying()) cloud->Die();
        };
    }
}
